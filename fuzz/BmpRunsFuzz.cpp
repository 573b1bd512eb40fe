// The reader of the user's own pictures on BMP files of any size it accepts,
// from a compact form: a file's first bytes as they stand, then pieces each
// repeated a given number of times. Run-length data that is only dangerous
// at length (millions of runs or moves, counts that would wrap) is reached
// from a few bytes.
//
// Input: a 16-bit little-endian length L, L bytes taken as they stand, then
// pieces: a repeat count (7 bits a byte, low first, at most 4 bytes), a
// length n and n bytes. The file stops growing at the largest size a picture
// file may have. It is decoded from a buffer of exactly its size, so that a
// read past its end leaves the allocation and the sanitizer sees it.
#include <wx/init.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "PictureOutput.h"
#include "res/UserPicture.h"

using namespace pelagora::res;

namespace {

// Walks the file an input of two bytes or more stands for as
// `put(from, bytes, n, repeat)` calls, the head first, and returns the
// file's size: a first walk sizes the buffer, a second fills it.
template <typename Put>
size_t Lay(const uint8_t* data, size_t size, Put&& put)
{
    const size_t head = std::min<size_t>(size_t(data[0]) | size_t(data[1]) << 8, size - 2);
    put(0, data + 2, head, 1);
    size_t length = head, at = 2 + head;
    const size_t cap = CUserPicture::kMaxFileBytes;
    while (at < size && length < cap) {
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
        repeat = std::min<uint64_t>(repeat, (cap - length) / n);
        put(length, piece, n, repeat);
        length += repeat * n;
    }
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    if (size < 2) return 0;
    const size_t length = Lay(data, size, [](size_t, const uint8_t*, size_t, uint64_t) {});
    // new[] rather than a vector: no spare capacity past the end, and no
    // zeroing of what is written over anyway. An empty file has no buffer at
    // all, as the sanitizer leaves a byte readable behind new[] of none.
    const std::unique_ptr<uint8_t[]> file(length ? new uint8_t[length] : nullptr);
    Lay(data, size, [&](size_t from, const uint8_t* piece, size_t n, uint64_t repeat) {
        // Doubling what is copied: tens of millions of small pieces cost a few copies.
        const size_t total = repeat * n;
        if (total) std::memcpy(&file[from], piece, n);
        for (size_t done = std::min(n, total); done < total; done *= 2)
            std::memcpy(&file[from + done], &file[from], std::min(done, total - done));
    });
    CUserPicture picture;
    if (!picture.Decode(file.get(), length, 256)) return 0;
    CheckPictureOutput(picture, 256);
    return 0;
}
