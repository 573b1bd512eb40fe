// The reader of the user's own pictures on BMP files of any size it accepts,
// from a compact form: a file's first bytes as they stand, then pieces each
// repeated a given number of times. Run-length data that is only dangerous
// at length (millions of runs or moves, counts that would wrap) is reached
// from a few bytes.
//
// Input: a 16-bit little-endian length L, L bytes taken as they stand, then
// pieces: a repeat count (7 bits a byte, low first, at most 4 bytes), a
// length n and n bytes. The file stops growing at the largest size a picture
// file may have.
#include <wx/init.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PictureOutput.h"
#include "res/UserPicture.h"

using namespace pelagora::res;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    if (size < 2) return 0;
    const size_t head = std::min<size_t>(size_t(data[0]) | size_t(data[1]) << 8, size - 2);
    std::vector<uint8_t> file(data + 2, data + 2 + head);
    size_t at = 2 + head;
    const size_t cap = CUserPicture::kMaxFileBytes;
    while (at < size && file.size() < cap) {
        uint64_t repeat = 0;
        for (int shift = 0; shift < 28 && at < size; shift += 7) {
            const uint8_t b = data[at++];
            repeat |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (at >= size) break;
        const size_t want = data[at++];
        const size_t n = std::min(want, size - at);
        const uint8_t* piece = data + at;
        at += n;
        if (n == 0) continue;
        repeat = std::min<uint64_t>(repeat, (cap - file.size()) / n);
        const size_t from = file.size();
        file.resize(from + repeat * n);
        // Doubling what is copied: tens of millions of small pieces cost a few copies.
        const size_t total = repeat * n;
        if (total) std::memcpy(&file[from], piece, n);
        for (size_t done = std::min(n, total); done < total; done *= 2)
            std::memcpy(&file[from + done], &file[from], std::min(done, total - done));
    }
    CUserPicture picture;
    if (!picture.Decode(file.data(), file.size(), 256)) return 0;
    CheckPictureOutput(picture, 256);
    return 0;
}
