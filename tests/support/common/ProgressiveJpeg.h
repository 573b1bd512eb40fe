#pragma once
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <cstdint>
#include <functional>
#include <vector>

// Progressive JPEG files made with libjpeg for the tests and benchmarks of
// the user's own pictures.
namespace progressive_jpeg {

using Bytes = std::vector<uint8_t>;

// The SOS markers of a JPEG: one a scan.
inline int Scans(const Bytes& b)
{
    int n = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i) n += b[i] == 0xFF && b[i + 1] == 0xDA;
    return n;
}

// A w x h JPEG of `components` samples a pixel in `space`, its rows filled by
// `fill` (row index, the row's samples); progressive when asked.
inline Bytes EncodeJpeg(int w, int h, int components, J_COLOR_SPACE space, bool progressive, int quality,
                        const std::function<void(int, JSAMPLE*)>& fill)
{
    jpeg_compress_struct c;
    jpeg_error_mgr errors;
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = components;
    c.in_color_space = space;
    jpeg_set_defaults(&c);
    if (quality > 0) jpeg_set_quality(&c, quality, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> line(static_cast<size_t>(w) * static_cast<size_t>(components));
    while (c.next_scanline < c.image_height) {
        fill(static_cast<int>(c.next_scanline), line.data());
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes b(out, out + size);
    std::free(out);
    return b;
}

// A grey progressive w x h picture (a flat grey when `flat`, else a
// gradient), its last scan then written `repeats` more times: each copy makes
// the decoder pass over the whole picture again, for a few bytes of file.
inline Bytes ProgressiveJpeg(int w, int h, int repeats, bool flat = false)
{
    const Bytes whole = EncodeJpeg(w, h, 1, JCS_GRAYSCALE, true, 0, [&](int y, JSAMPLE* line) {
        for (int x = 0; x < w; ++x) line[x] = static_cast<JSAMPLE>(flat ? 128 : (x + y) & 0xFF);
    });

    // The last scan runs from the last SOS marker to the end marker; the
    // Huffman tables it uses stay in force for its copies.
    size_t last = whole.size() - 2;
    while (last > 0 && !(whole[last] == 0xFF && whole[last + 1] == 0xDA)) --last;
    Bytes b(whole.begin(), whole.end() - 2);
    b.reserve(b.size() + (whole.size() - 2 - last) * static_cast<size_t>(repeats) + 2);
    for (int i = 0; i < repeats; ++i) b.insert(b.end(), whole.begin() + static_cast<long>(last), whole.end() - 2);
    b.push_back(0xFF);
    b.push_back(0xD9);
    return b;
}

}  // namespace progressive_jpeg
