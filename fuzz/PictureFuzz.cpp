// The reader of the user's own background pictures on any bytes: it must
// refuse or decode without reading outside the buffer, and whatever it
// accepts must come out as power-of-two texels of the size it says.
#include <wx/init.h>

#include <cstdint>
#include <cstdlib>

#include "PictureOutput.h"
#include "res/UserPicture.h"

using namespace pelagora::res;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    CUserPicture picture;
    if (!picture.Decode(data, size, 256)) return 0;
    CheckPictureOutput(picture, 256);
    return 0;
}
