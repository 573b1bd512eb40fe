// The reader of the user's own background pictures on any bytes: it must
// refuse or decode without reading outside the buffer, and whatever it
// accepts must come out as power-of-two texels of the size it says.
#include <wx/init.h>

#include <cstdint>
#include <cstdlib>

#include "res/UserPicture.h"

using namespace pelagora::res;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    CUserPicture picture;
    if (!picture.Decode(data, size, 256)) return 0;
    const auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    if (!pow2(picture.width) || !pow2(picture.height) || picture.width > 256 || picture.height > 256) std::abort();
    if (picture.channels != 3 && picture.channels != 4) std::abort();
    if (picture.texels.size() != size_t(picture.width) * picture.height * picture.channels) std::abort();
    return 0;
}
