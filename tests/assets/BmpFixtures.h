#pragma once
// Small BMP files written byte by byte, for the readers' tests.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bmpfix {

inline void Put16(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
inline void Set16(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

struct Rgb {
    uint8_t r, g, b;
};

// A bottom-up BMP: pixel(x, y) gives the colour of column x of stored row y (row 0 is
// stored first). For 8 bits, pixel gives the palette index in r and palette the colours.
inline std::vector<uint8_t> Make(int w, int h, int bits, const std::function<Rgb(int, int)>& pixel,
                                 const std::vector<Rgb>& palette = {})
{
    uint32_t stride = (bits * w + 31) / 32 * 4;
    uint32_t paletteBytes = bits == 8 ? static_cast<uint32_t>(palette.size()) * 4 : 0;
    uint32_t offset = 54 + paletteBytes;
    std::vector<uint8_t> b = {'B', 'M'};
    Put32(b, offset + stride * h);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, w);
    Put32(b, h);
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, 0);
    Put32(b, stride * h);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, bits == 8 ? static_cast<uint32_t>(palette.size()) : 0);
    Put32(b, 0);
    if (bits == 8)
        for (Rgb c : palette) {
            b.push_back(c.b);
            b.push_back(c.g);
            b.push_back(c.r);
            b.push_back(0);
        }
    for (int y = 0; y < h; ++y) {
        size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            Rgb c = pixel(x, y);
            if (bits == 8) {
                b.push_back(c.r);
            } else {
                b.push_back(c.b);
                b.push_back(c.g);
                b.push_back(c.r);
                if (bits == 32) b.push_back(0xFF);
            }
        }
        while (b.size() - start < stride) b.push_back(0xEE); // padding that must never show
    }
    return b;
}

inline std::vector<uint8_t> Solid(int w, int h, int bits, Rgb c)
{
    return Make(w, h, bits, [c](int, int) { return c; });
}

inline bool Write(const std::string& path, const std::vector<uint8_t>& data)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace bmpfix
