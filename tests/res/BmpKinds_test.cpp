// BMPs of every kind the format has come out of the picture's own BMP
// reading as wxImage decodes them; the damaged and odd ones wxImage gets
// wrong (writes outside the picture, palette indexes it has no colour for,
// masks after a short header) come out sound.
#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "common/UserPictureTestAccess.h"
#include "res/PictureFiles.h"
#include "res/UserPicture.h"

using namespace pelagora::res;
using namespace picture_files;

// Each case names only the fields it sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using Colour = std::array<uint8_t, 3>;  // red, green, blue
using PixelAt = std::function<uint32_t(int x, int y)>;

void Le(Bytes& b, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A BMP file as a writer lays it out; the pixels are given as stored.
struct Bmp {
    int w = 0, h = 0;
    int header = 40;  // 12, 40, 108 or 124 bytes
    int bpp = 24;
    int compression = 0;  // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
    bool topFirst = false;
    int colours = 0;  // the header's count; 0 for all that the depth holds
    std::vector<Colour> palette;
    std::vector<uint32_t> masks;  // red, green, blue: after a 40-byte header, else in it
    uint32_t gap = 0;             // unused bytes before the pixels
    Bytes pixels;

    Bytes File() const
    {
        const uint32_t entry = header == 12 ? 3 : 4;
        const uint32_t maskBytes = header == 40 && !masks.empty() ? 12 : 0;
        const uint32_t offset = 14 + header + maskBytes + entry * uint32_t(palette.size()) + gap;
        Bytes b{'B', 'M'};
        Le(b, offset + uint32_t(pixels.size()), 4);
        Le(b, 0, 4);
        Le(b, offset, 4);
        Le(b, header, 4);
        if (header == 12) {
            Le(b, w, 2), Le(b, topFirst ? -h : h, 2), Le(b, 1, 2), Le(b, bpp, 2);
        } else {
            Le(b, w, 4), Le(b, uint32_t(topFirst ? -h : h), 4), Le(b, 1, 2), Le(b, bpp, 2);
            Le(b, compression, 4), Le(b, uint32_t(pixels.size()), 4), Le(b, 2835, 4), Le(b, 2835, 4);
            Le(b, colours, 4), Le(b, 0, 4);
            for (uint32_t m : masks) Le(b, m, 4);
            b.resize(14 + header + maskBytes, 0);
        }
        for (const Colour& c : palette) {
            b.push_back(c[2]), b.push_back(c[1]), b.push_back(c[0]);
            if (entry == 4) b.push_back(0);
        }
        b.resize(b.size() + gap, 0);
        b.insert(b.end(), pixels.begin(), pixels.end());
        return b;
    }
};

// Rows as stored: bottom row first unless top first; each row padded to
// whole 32-bit words; values of fewer than 8 bits packed from the top bit.
Bytes Packed(int w, int h, int bpp, bool topFirst, const PixelAt& at)
{
    Bytes b;
    for (int r = 0; r < h; ++r) {
        const int y = topFirst ? r : h - 1 - r;
        const size_t start = b.size();
        if (bpp < 8) {
            const int perByte = 8 / bpp;
            for (int x = 0; x < w; x += perByte) {
                uint8_t byte = 0;
                for (int k = 0; k < perByte && x + k < w; ++k) byte |= uint8_t(at(x + k, y) << (8 - bpp * (k + 1)));
                b.push_back(byte);
            }
        } else {
            for (int x = 0; x < w; ++x) Le(b, at(x, y), bpp / 8);
        }
        while ((b.size() - start) % 4) b.push_back(0);
    }
    return b;
}

// Run-length rows: runs of one index, indexes as they stand (an odd count
// padded to a whole word), a move right over each hole inside a row and the
// row's end marker where a hole ends it; the picture's end marker last.
Bytes RunLength(int w, int h, bool four, bool topFirst, const PixelAt& at,
                const std::function<bool(int, int)>& hole = [](int, int) { return false; })
{
    Bytes b;
    for (int r = 0; r < h; ++r) {
        const int y = topFirst ? r : h - 1 - r;
        int x = 0;
        bool ended = false;
        while (x < w && !ended) {
            if (hole(x, y)) {
                int k = 0;
                while (x + k < w && hole(x + k, y) && k < 255) ++k;
                if (x + k == w) {
                    b.insert(b.end(), {0, 0});
                    ended = true;
                } else {
                    b.insert(b.end(), {0, 2, uint8_t(k), 0});
                }
                x += k;
                continue;
            }
            int run = 1;
            while (x + run < w && run < 255 && !hole(x + run, y) && at(x + run, y) == at(x, y)) ++run;
            if (run >= 2) {
                b.push_back(uint8_t(run));
                b.push_back(uint8_t(four ? at(x, y) << 4 | at(x, y) : at(x, y)));
                x += run;
                continue;
            }
            // Pixels unlike their right neighbour, taken as they stand.
            int n = 0;
            while (x + n < w && n < 255 && !hole(x + n, y) && (x + n + 1 >= w || at(x + n, y) != at(x + n + 1, y))) ++n;
            if (n < 3) {
                b.push_back(1);
                b.push_back(uint8_t(four ? at(x, y) << 4 : at(x, y)));
                x += 1;
                continue;
            }
            b.push_back(0);
            b.push_back(uint8_t(n));
            const size_t start = b.size();
            for (int k = 0; k < n; ++k) {
                if (four && (k & 1)) b.back() |= uint8_t(at(x + k, y));
                else b.push_back(uint8_t(four ? at(x + k, y) << 4 : at(x + k, y)));
            }
            if ((b.size() - start) & 1) b.push_back(0);
            x += n;
        }
        if (!ended) b.insert(b.end(), {0, 0});
    }
    b.insert(b.end(), {0, 1});
    return b;
}

std::vector<Colour> Palette(int n)
{
    std::vector<Colour> p;
    for (int i = 0; i < n; ++i) p.push_back({uint8_t(i * 53 + 7), uint8_t(255 - i * 29), uint8_t(i * 97 + 40)});
    return p;
}

// Both go through the same scaling, so the texels agree exactly when the
// pixels do.
void ExpectSameTexels(const Bytes& bmp, const Bytes& png, const std::string& name)
{
    CUserPicture got, want;
    std::string why;
    ASSERT_TRUE(got.Decode(bmp.data(), bmp.size(), 512, &why)) << name << ": " << why;
    ASSERT_TRUE(want.Decode(png.data(), png.size(), 512, &why)) << name << ": " << why;
    EXPECT_EQ(got.width, want.width) << name;
    EXPECT_EQ(got.height, want.height) << name;
    EXPECT_EQ(got.channels, want.channels) << name;
    EXPECT_TRUE(got.texels == want.texels) << name;
}

}  // namespace

class BmpKindsTest : public TestEnvironment {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
};

TEST_F(BmpKindsTest, EveryKindComesOutAsWxImageDecodesIt)
{
    // 37 x 23: rows that are no whole number of words at any depth, scaled
    // up in both directions.
    const int w = 37, h = 23;
    // Pixels unlike their neighbours on the left, runs of three on the right.
    const auto index = [](int n) {
        return PixelAt([n](int x, int y) { return uint32_t(x < 13 ? x + y : x / 3 + y * 5) % n; });
    };
    const auto rgb = [](int x, int y) { return uint32_t((x * 7) << 16 | (y * 11) << 8 | (x * y) % 256); };
    const auto argb = [&](int x, int y) { return rgb(x, y) | uint32_t((x + y) % 3 == 0 ? 0 : (x * 9 + y) % 256) << 24; };
    const auto word555 = [](int x, int y) { return uint32_t((x % 32) << 10 | (y % 32) << 5 | (x + y) % 32); };
    const auto word565 = [](int x, int y) { return uint32_t((x % 32) << 11 | ((x + 2 * y) % 64) << 5 | y % 32); };
    const auto dots = [](int x, int y) { return (x % 11 > 6 && x < 33) || (x > 30 && y % 4 == 1); };

    std::vector<std::pair<std::string, Bmp>> cases;
    const auto add = [&](std::string name, Bmp b) {
        b.w = w, b.h = h;
        cases.emplace_back(std::move(name), std::move(b));
    };
    add("1 bit", {.bpp = 1, .palette = Palette(2), .pixels = Packed(w, h, 1, false, index(2))});
    add("4 bits", {.bpp = 4, .palette = Palette(16), .pixels = Packed(w, h, 4, false, index(16))});
    add("8 bits", {.bpp = 8, .palette = Palette(256), .pixels = Packed(w, h, 8, false, index(256))});
    add("8 bits, 40 colours", {.bpp = 8, .colours = 40, .palette = Palette(40), .pixels = Packed(w, h, 8, false, index(40))});
    add("8 bits, a gap before the pixels", {.bpp = 8, .palette = Palette(256), .gap = 10, .pixels = Packed(w, h, 8, false, index(256))});
    add("8 bits, top row first", {.bpp = 8, .topFirst = true, .palette = Palette(256), .pixels = Packed(w, h, 8, true, index(256))});
    add("RLE8", {.bpp = 8, .compression = 1, .palette = Palette(256), .pixels = RunLength(w, h, false, false, index(7))});
    add("RLE8 with moves and early row ends",
        {.bpp = 8, .compression = 1, .palette = Palette(256), .pixels = RunLength(w, h, false, false, index(9), dots)});
    add("RLE8, top row first",
        {.bpp = 8, .compression = 1, .topFirst = true, .palette = Palette(256), .pixels = RunLength(w, h, false, true, index(5))});
    add("RLE4", {.bpp = 4, .compression = 2, .palette = Palette(16), .pixels = RunLength(w, h, true, false, index(16))});
    add("RLE4 with moves and early row ends",
        {.bpp = 4, .compression = 2, .palette = Palette(16), .pixels = RunLength(w, h, true, false, index(6), dots)});
    add("16 bits", {.bpp = 16, .pixels = Packed(w, h, 16, false, word555)});
    add("16 bits, 5-6-5 fields in a V5 header",
        {.header = 124, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .pixels = Packed(w, h, 16, false, word565)});
    add("24 bits", {.pixels = Packed(w, h, 24, false, rgb)});
    add("24 bits, top row first", {.topFirst = true, .pixels = Packed(w, h, 24, true, rgb)});
    add("32 bits with alpha", {.bpp = 32, .pixels = Packed(w, h, 32, false, argb)});
    add("32 bits, all alpha clear", {.bpp = 32, .pixels = Packed(w, h, 32, false, rgb)});
    add("32 bits, fields in a V4 header",
        {.header = 108, .bpp = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}, .pixels = Packed(w, h, 32, false, argb)});
    add("oldest header, 24 bits", {.header = 12, .pixels = Packed(w, h, 24, false, rgb)});
    add("oldest header, 8 bits", {.header = 12, .bpp = 8, .palette = Palette(256), .pixels = Packed(w, h, 8, false, index(256))});

    for (const auto& [name, bmp] : cases) {
        const Bytes file = bmp.File();
        wxImage decoded;
        {
            wxBMPHandler handler;
            wxLogNull quiet;
            wxMemoryInputStream in(file.data(), file.size());
            ASSERT_TRUE(handler.LoadFile(&decoded, in, false)) << name;
        }
        ASSERT_EQ(decoded.GetWidth(), w) << name;
        ExpectSameTexels(file, AsPlainPng(decoded), name);
    }
}

TEST_F(BmpKindsTest, DamagedAndOddFilesComeOutSound)
{
    // 8 x 6 pictures; the expected pixels are drawn directly.
    const int w = 8, h = 6;
    const std::vector<Colour> pal = Palette(8);
    const auto picture = [&](const std::function<Colour(int, int)>& colour) {
        wxImage image(w, h, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Colour c = colour(x, y);
                image.SetRGB(x, y, c[0], c[1], c[2]);
            }
        return image;
    };
    // Run-length rows made by hand, as stored (bottom row first unless top first).
    const auto rows = [](std::initializer_list<Bytes> parts) {
        Bytes b;
        for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    const Colour black{0, 0, 0};
    const struct Case {
        const char* name;
        Bmp bmp;
        wxImage want;
    } cases[] = {
        // Its last stored row is its top: indexes as they stand for 11
        // pixels of an 8-pixel row, whose last 3 wxImage wraps onto the row
        // below the top.
        {"RLE8, a row that runs past its end",
         {.w = w, .h = h, .bpp = 8, .compression = 1, .colours = 8, .palette = pal,
          .pixels = rows({{8, 1, 0, 0}, {8, 1, 0, 0}, {8, 1, 0, 0}, {8, 1, 0, 0}, {8, 1, 0, 0},
                          {0, 11, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 0}, {0, 1}})},
         picture([&](int, int y) { return y == 0 ? pal[2] : pal[1]; })},
        // Top row first, moved 200 rows down, where wxImage writes far past
        // the picture's end.
        {"RLE8, a move past the last row",
         {.w = w, .h = h, .bpp = 8, .compression = 1, .topFirst = true, .colours = 8, .palette = pal,
          .pixels = rows({{8, 3, 0, 0}, {0, 2, 0, 200}, {8, 4, 8, 4, 0, 0}, {0, 1}})},
         picture([&](int, int y) { return y == 0 ? pal[3] : pal[0]; })},
        {"RLE4, a row that runs past its end",
         {.w = w, .h = h, .bpp = 4, .compression = 2, .colours = 8, .palette = pal,
          .pixels = rows({{0, 13, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0}, {0, 1}})},
         picture([&](int x, int y) { return y == h - 1 ? pal[x & 1 ? 6 : 5] : pal[0]; })},
        // Indexes 4 to 7 of a 4-colour palette.
        {"8 bits, indexes past the palette",
         {.w = w, .h = h, .bpp = 8, .colours = 4, .palette = {pal.begin(), pal.begin() + 4},
          .pixels = Packed(w, h, 8, false, [](int x, int) { return uint32_t(x); })},
         picture([&](int x, int) { return x < 4 ? pal[x] : black; })},
        // Most writers put the three masks after the 40-byte header.
        {"16 bits, 5-6-5 fields after a 40-byte header",
         {.w = w, .h = h, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = Packed(w, h, 16, false, [](int x, int y) { return uint32_t((x * 3) << 11 | (y * 9) << 5 | 31); })},
         picture([](int x, int y) { return Colour{uint8_t(x * 3 << 3), uint8_t(y * 9 << 2), 248}; })},
        // Fields wider than 8 bits keep their top 8.
        {"16 bits, a 10-bit field",
         {.w = w, .h = h, .header = 124, .bpp = 16, .compression = 3, .masks = {0xFFC0, 0x003F, 0},
          .pixels = Packed(w, h, 16, false, [](int x, int y) { return uint32_t((x * 100 + y) << 6 | 63); })},
         picture([](int x, int y) { return Colour{uint8_t((x * 100 + y) >> 2), 252, 0}; })},
    };
    for (const Case& c : cases) ExpectSameTexels(c.bmp.File(), AsPlainPng(c.want), c.name);
}

TEST_F(BmpKindsTest, RunLengthFilesCutShortOrBrokenAreRefused)
{
    const Bytes good = Bmp{.w = 8, .h = 4, .bpp = 8, .compression = 1, .colours = 4, .palette = Palette(4),
                           .pixels = {8, 1, 0, 0, 8, 2, 0, 0, 8, 3, 0, 0, 8, 1, 0, 1}}
                           .File();
    const struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"no end: the data stops inside a row", Bytes(good.begin(), good.end() - 8)},
        {"a move cut off", [&] {
             Bytes b(good.begin(), good.end() - 16);
             b.insert(b.end(), {0, 2, 3});
             return b;
         }()},
        {"indexes as they stand, cut off", [&] {
             Bytes b(good.begin(), good.end() - 16);
             b.insert(b.end(), {0, 6, 1, 2, 3});
             return b;
         }()},
    };
    CUserPicture p;
    std::string why;
    ASSERT_TRUE(p.Decode(good.data(), good.size(), 512, &why)) << why;
    for (const Case& c : cases) {
        EXPECT_FALSE(p.Decode(c.bytes.data(), c.bytes.size(), 512, &why)) << c.name;
        EXPECT_EQ(why, "BMP picture cut short") << c.name;
    }
}
