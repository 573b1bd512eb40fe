// BMPs of every kind the format has, made here with pixels known from how
// each file was made, come out of the picture's BMP reading as those pixels;
// damaged and hostile ones (runs and moves past every edge, moves that would
// wrap a row count round) draw nothing outside the picture.
#include <gtest/gtest.h>

#include <wx/init.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "res/PictureFiles.h"
#include "res/UserPicture.h"

using namespace pelagora::res;
using namespace picture_files;

// Each case names only the fields it sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using Colour = std::array<uint8_t, 3>;  // red, green, blue
using PixelAt = std::function<uint32_t(int x, int y)>;
using ColourAt = std::function<Colour(int x, int y)>;
using AlphaAt = std::function<uint8_t(int x, int y)>;

void Le(Bytes& b, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A BMP file as a writer lays it out; the pixels are given as stored.
struct Bmp {
    int w = 0, h = 0;
    int header = 40;  // 12, 40, 56, 108 or 124 bytes
    int bpp = 24;
    int compression = 0;  // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
    bool topFirst = false;
    uint32_t colours = 0;  // the header's count; 0 for all that the depth holds
    std::vector<Colour> palette;
    // Red, green, blue (and alpha in a header that holds it): after a 40-byte
    // header, else in it.
    std::vector<uint32_t> masks;
    uint32_t gap = 0;  // unused bytes before the pixels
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

// How a run-length writer lays its rows out besides their pixels.
struct RunLengthStyle {
    bool four = false;
    bool topFirst = false;
    // Pixels a move right skips; a hole that reaches the row's end ends it early.
    std::function<bool(int, int)> hole = [](int, int) { return false; };
    // Each row written out to its stored width (a whole number of 32-bit
    // words), the extra pixels in this index, as common writers do.
    int padWith = -1;
    // Rows of index 0 alone written as a bare end-of-row marker.
    bool emptyRows = false;
};

// Run-length rows: runs of one index, indexes as they stand (an odd count
// padded to a whole word), a move right over each hole inside a row and the
// row's end marker after every row; the picture's end marker last.
Bytes RunLength(int w, int h, const PixelAt& pixel, const RunLengthStyle& style = {})
{
    const bool four = style.four;
    const int stored = style.padWith < 0 ? w : int((uint64_t(w) * (four ? 4 : 8) + 31) / 32 * 32 / (four ? 4 : 8));
    const auto at = [&](int x, int y) { return x < w ? pixel(x, y) : uint32_t(style.padWith); };
    const auto hole = [&](int x, int y) { return x < w && style.hole(x, y); };
    Bytes b;
    for (int r = 0; r < h; ++r) {
        const int y = style.topFirst ? r : h - 1 - r;
        bool empty = style.emptyRows;
        for (int x = 0; x < w; ++x) empty = empty && pixel(x, y) == 0 && !hole(x, y);
        int x = empty ? stored : 0;
        while (x < stored) {
            if (hole(x, y)) {
                int k = 0;
                while (x + k < w && hole(x + k, y) && k < 255) ++k;
                if (x + k == stored) break;
                b.insert(b.end(), {0, 2, uint8_t(k), 0});
                x += k;
                continue;
            }
            int run = 1;
            while (x + run < stored && run < 255 && !hole(x + run, y) && at(x + run, y) == at(x, y)) ++run;
            if (run >= 2) {
                b.push_back(uint8_t(run));
                b.push_back(uint8_t(four ? at(x, y) << 4 | at(x, y) : at(x, y)));
                x += run;
                continue;
            }
            // Pixels unlike their right neighbour, taken as they stand.
            int n = 0;
            while (x + n < stored && n < 255 && !hole(x + n, y) && (x + n + 1 >= stored || at(x + n, y) != at(x + n + 1, y)))
                ++n;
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
        b.insert(b.end(), {0, 0});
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

// The picture a file was made from, as a plain PNG: both go through the same
// scaling to a texture, so the texels agree exactly when the pixels do.
Bytes Want(int w, int h, const ColourAt& colour, const AlphaAt& alpha = {})
{
    wxImage image(w, h, false);
    if (alpha) image.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c = colour(x, y);
            image.SetRGB(x, y, c[0], c[1], c[2]);
            if (alpha) image.SetAlpha(x, y, alpha(x, y));
        }
    return AsPlainPng(image);
}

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

// A field of `bits` bits made a byte: a full field is 255.
uint8_t Scaled(uint32_t v, int bits) { return uint8_t((v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1)); }

}  // namespace

class BmpKindsTest : public TestEnvironment {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
};

TEST_F(BmpKindsTest, EveryKindComesOutAsThePixelsItWasMadeFrom)
{
    // 37 x 23: rows that are no whole number of words at any depth, scaled
    // up in both directions.
    const int w = 37, h = 23;
    // Pixels unlike their neighbours on the left, runs of three on the right.
    const auto index = [](int n) {
        return PixelAt([n](int x, int y) { return uint32_t(x < 13 ? x + y : x / 3 + y * 5) % n; });
    };
    const auto red = [](int x, int) { return uint8_t(x * 7); };
    const auto green = [](int, int y) { return uint8_t(y * 11); };
    const auto blue = [](int x, int y) { return uint8_t((x * y) % 256); };
    const auto opacity = [](int x, int y) { return uint8_t((x + y) % 3 == 0 ? 0 : (x * 9 + y) % 256); };
    const auto rgb = [&](int x, int y) { return uint32_t(red(x, y)) << 16 | uint32_t(green(x, y)) << 8 | blue(x, y); };
    const auto argb = [&](int x, int y) { return rgb(x, y) | uint32_t(opacity(x, y)) << 24; };
    const ColourAt colour = [&](int x, int y) { return Colour{red(x, y), green(x, y), blue(x, y)}; };
    const auto dots = [](int x, int y) { return (x % 11 > 6 && x < 33) || (x > 30 && y % 4 == 1); };
    const auto from = [](const std::vector<Colour>& p, const PixelAt& i) {
        return ColourAt([p, i](int x, int y) { return p[i(x, y)]; });
    };
    const std::vector<Colour> p2 = Palette(2), p16 = Palette(16), p40 = Palette(40), p256 = Palette(256);
    // 5-5-5 and 5-6-5 words, and a 10-10-10-2 one with its 2 bits on top.
    const auto c5 = [](int x, int y) { return std::array<uint32_t, 3>{uint32_t(x % 32), uint32_t(y % 32), uint32_t(x + y) % 32}; };
    const auto c6 = [](int x, int y) { return uint32_t(x + 2 * y) % 64; };
    const auto c10 = [](int x, int y) { return std::array<uint32_t, 4>{uint32_t(x * 27 + y), uint32_t(y * 44 + x), uint32_t(x * y) % 1024, uint32_t(x + y) % 4}; };

    struct Case {
        std::string name;
        Bmp bmp;
        ColourAt want;
        AlphaAt alpha;
    };
    std::vector<Case> cases;
    const auto add = [&](std::string name, Bmp b, ColourAt want, AlphaAt alpha = {}) {
        b.w = w, b.h = h;
        cases.push_back({std::move(name), std::move(b), std::move(want), std::move(alpha)});
    };
    add("1 bit", {.bpp = 1, .palette = p2, .pixels = Packed(w, h, 1, false, index(2))}, from(p2, index(2)));
    add("4 bits", {.bpp = 4, .palette = p16, .pixels = Packed(w, h, 4, false, index(16))}, from(p16, index(16)));
    add("8 bits", {.bpp = 8, .palette = p256, .pixels = Packed(w, h, 8, false, index(256))}, from(p256, index(256)));
    add("8 bits, 40 colours", {.bpp = 8, .colours = 40, .palette = p40, .pixels = Packed(w, h, 8, false, index(40))},
        from(p40, index(40)));
    // With no count, the pixels' offset tells how many colours there are.
    add("8 bits, 16 colours and no count", {.bpp = 8, .palette = p16, .pixels = Packed(w, h, 8, false, index(16))},
        from(p16, index(16)));
    add("oldest header, 8 bits, 16 colours", {.header = 12, .bpp = 8, .palette = p16, .pixels = Packed(w, h, 8, false, index(16))},
        from(p16, index(16)));
    // A count above 256 gives the first 256 colours.
    add("8 bits, a count of 300", {.bpp = 8, .colours = 300, .palette = Palette(300), .pixels = Packed(w, h, 8, false, index(256))},
        from(p256, index(256)));
    add("8 bits, the largest count", {.bpp = 8, .colours = 0xFFFFFFFF, .palette = p256, .pixels = Packed(w, h, 8, false, index(256))},
        from(p256, index(256)));
    add("8 bits, a gap before the pixels", {.bpp = 8, .palette = p256, .gap = 10, .pixels = Packed(w, h, 8, false, index(256))},
        from(p256, index(256)));
    add("8 bits, top row first", {.bpp = 8, .topFirst = true, .palette = p256, .pixels = Packed(w, h, 8, true, index(256))},
        from(p256, index(256)));
    add("RLE8", {.bpp = 8, .compression = 1, .palette = p256, .pixels = RunLength(w, h, index(7))}, from(p256, index(7)));
    add("RLE8 with moves and early row ends",
        {.bpp = 8, .compression = 1, .palette = p256, .pixels = RunLength(w, h, index(9), {.hole = dots})},
        [&](int x, int y) { return p256[dots(x, y) ? 0 : index(9)(x, y)]; });
    add("RLE8, top row first",
        {.bpp = 8, .compression = 1, .topFirst = true, .palette = p256, .pixels = RunLength(w, h, index(5), {.topFirst = true})},
        from(p256, index(5)));
    add("RLE4", {.bpp = 4, .compression = 2, .palette = p16, .pixels = RunLength(w, h, index(16), {.four = true})},
        from(p16, index(16)));
    add("RLE4 with moves and early row ends",
        {.bpp = 4, .compression = 2, .palette = p16, .pixels = RunLength(w, h, index(6), {.four = true, .hole = dots})},
        [&](int x, int y) { return p16[dots(x, y) ? 0 : index(6)(x, y)]; });
    add("16 bits", {.bpp = 16, .pixels = Packed(w, h, 16, false, [&](int x, int y) {
                        const auto c = c5(x, y);
                        return c[0] << 10 | c[1] << 5 | c[2];
                    })},
        [&](int x, int y) {
            const auto c = c5(x, y);
            return Colour{Scaled(c[0], 5), Scaled(c[1], 5), Scaled(c[2], 5)};
        });
    const auto word565 = [&](int x, int y) { return c5(x, y)[0] << 11 | c6(x, y) << 5 | c5(x, y)[2]; };
    const ColourAt colour565 = [&](int x, int y) { return Colour{Scaled(c5(x, y)[0], 5), Scaled(c6(x, y), 6), Scaled(c5(x, y)[2], 5)}; };
    add("16 bits, 5-6-5 fields in a V5 header",
        {.header = 124, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .pixels = Packed(w, h, 16, false, word565)},
        colour565);
    // Most writers put the three masks after the 40-byte header.
    add("16 bits, 5-6-5 fields after a 40-byte header",
        {.bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .pixels = Packed(w, h, 16, false, word565)}, colour565);
    add("24 bits", {.pixels = Packed(w, h, 24, false, rgb)}, colour);
    add("24 bits, top row first", {.topFirst = true, .pixels = Packed(w, h, 24, true, rgb)}, colour);
    add("32 bits with alpha", {.bpp = 32, .pixels = Packed(w, h, 32, false, argb)}, colour, opacity);
    add("32 bits, all alpha clear", {.bpp = 32, .pixels = Packed(w, h, 32, false, rgb)}, colour);
    add("32 bits, fields in a V4 header, no alpha mask",
        {.header = 108, .bpp = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}, .pixels = Packed(w, h, 32, false, argb)},
        colour);
    add("32 bits, fields and an alpha mask in a V5 header",
        {.header = 124, .bpp = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
         .pixels = Packed(w, h, 32, false, argb)},
        colour, opacity);
    add("32 bits, fields after a 40-byte header in another order",
        {.bpp = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000},
         .pixels = Packed(w, h, 32, false, [&](int x, int y) { return uint32_t(blue(x, y)) << 16 | uint32_t(green(x, y)) << 8 | red(x, y); })},
        colour);
    add("32 bits, 10-10-10-2 fields and alpha mask in a V4 header",
        {.header = 108, .bpp = 32, .compression = 3, .masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
         .pixels = Packed(w, h, 32, false, [&](int x, int y) {
             const auto c = c10(x, y);
             return c[3] << 30 | c[0] << 20 | c[1] << 10 | c[2];
         })},
        [&](int x, int y) {
            const auto c = c10(x, y);
            return Colour{uint8_t(c[0] >> 2), uint8_t(c[1] >> 2), uint8_t(c[2] >> 2)};
        },
        [&](int x, int y) { return Scaled(c10(x, y)[3], 2); });
    add("oldest header, 24 bits", {.header = 12, .pixels = Packed(w, h, 24, false, rgb)}, colour);
    add("oldest header, 8 bits", {.header = 12, .bpp = 8, .palette = p256, .pixels = Packed(w, h, 8, false, index(256))},
        from(p256, index(256)));

    for (const Case& c : cases) ExpectSameTexels(c.bmp.File(), Want(w, h, c.want, c.alpha), c.name);
}

TEST_F(BmpKindsTest, WhiteIsWhiteInFieldsOfEveryWidth)
{
    // 4 x 2, shown at its own size: white above, each field's smallest step below.
    const struct Case {
        const char* name;
        int bpp;
        std::vector<uint32_t> masks;
        uint32_t white, least;
        Colour leastColour;
    } cases[] = {
        {"5-5-5", 16, {}, 0x7FFF, 0x0421, {8, 8, 8}},
        {"5-6-5", 16, {0xF800, 0x07E0, 0x001F}, 0xFFFF, 0x0821, {8, 4, 8}},
        {"4-4-4", 16, {0x0F00, 0x00F0, 0x000F}, 0x0FFF, 0x0111, {17, 17, 17}},
        {"1-bit fields", 16, {0x4, 0x2, 0x1}, 0x7, 0x5, {255, 0, 255}},
        {"10-10-10", 32, {0x3FF00000, 0x000FFC00, 0x000003FF}, 0x3FFFFFFF, 0x00401004, {1, 1, 1}},
        {"12-bit fields", 32, {0xFFF00000, 0x000FFF00, 0x000000FF}, 0xFFFFFFFF, 0x00100101, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Bmp bmp{.w = 4, .h = 2, .header = 124, .bpp = c.bpp, .compression = c.masks.empty() ? 0 : 3, .masks = c.masks,
                      .pixels = Packed(4, 2, c.bpp, false, [&](int, int y) { return y == 0 ? c.white : c.least; })};
        ExpectSameTexels(bmp.File(),
                         Want(4, 2, [&](int, int y) { return y == 0 ? Colour{255, 255, 255} : c.leastColour; }), c.name);
    }
}

TEST_F(BmpKindsTest, PaddedAndEmptyRunLengthRowsKeepEveryRowInItsPlace)
{
    // Every width from 1 to 9 in both kinds: each row written out to its
    // stored width, whose extra run the reader drops at the end-of-row
    // marker; and rows of the first colour alone as a bare marker.
    const int h = 5;
    const std::vector<Colour> pal = Palette(16);
    const PixelAt index = [](int x, int y) { return uint32_t(y == 2 ? 0 : (x + 3 * y) % 5 + 1); };
    for (const bool four : {false, true})
        for (int w = 1; w <= 9; ++w)
            for (const bool emptyRows : {false, true}) {
                const std::string name = std::string(four ? "RLE4" : "RLE8") + " width " + std::to_string(w) +
                                         (emptyRows ? ", empty rows" : ", padded rows");
                const RunLengthStyle style{.four = four, .padWith = emptyRows ? -1 : 9, .emptyRows = emptyRows};
                const Bmp bmp{.w = w, .h = h, .bpp = four ? 4 : 8, .compression = four ? 2 : 1, .colours = 16,
                              .palette = pal, .pixels = RunLength(w, h, index, style)};
                ExpectSameTexels(bmp.File(), Want(w, h, [&](int x, int y) { return pal[index(x, y)]; }), name);
            }
}

TEST_F(BmpKindsTest, RunsAndMovesPastEveryEdgeDrawOnlyInsideThePicture)
{
    // 8 x 6 pictures; the expected pixels are drawn directly, y from the top.
    const int w = 8, h = 6;
    const std::vector<Colour> pal = Palette(8);
    // Run-length rows made by hand, as stored (bottom row first unless top first).
    const auto rows = [](std::initializer_list<Bytes> parts) {
        Bytes b;
        for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    const Colour black{0, 0, 0};
    const struct Case {
        const char* name;
        bool four, topFirst;
        uint32_t colours;
        Bytes pixels;
        ColourAt want;
    } cases[] = {
        // Its last stored row is its top: indexes as they stand for 11
        // pixels of an 8-pixel row; the 3 past the end are dropped.
        {"RLE8, indexes as they stand past the row's end", false, false, 8,
         rows({{8, 1, 0, 0}, {8, 1, 0, 0}, {8, 1, 0, 0}, {8, 1, 0, 0}, {8, 1, 0, 0},
               {0, 11, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 0}, {0, 1}}),
         [&](int, int y) { return y == 0 ? pal[2] : pal[1]; }},
        {"RLE8, a run past the row's end, then the next row", false, false, 8,
         rows({{5, 4, 200, 6, 0, 0}, {3, 5, 0, 0}, {0, 1}}),
         [&](int x, int y) { return y == 5 ? pal[x < 5 ? 4 : 6] : y == 4 && x < 3 ? pal[5] : pal[0]; }},
        {"RLE4, indexes as they stand past the row's end", true, false, 8,
         rows({{0, 13, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0}, {0, 1}}),
         [&](int x, int y) { return y == h - 1 ? pal[x & 1 ? 6 : 5] : pal[0]; }},
        {"RLE4, a run past the row's end, then the next row", true, false, 8,
         rows({{255, 0x37, 0, 0}, {2, 0x22, 0, 1}}),
         [&](int x, int y) { return y == 5 ? pal[x & 1 ? 7 : 3] : y == 4 && x < 2 ? pal[2] : pal[0]; }},
        // Top row first, moved 200 rows down: the picture ends there.
        {"RLE8, a move past the last row", false, true, 8,
         rows({{8, 3, 0, 0}, {0, 2, 0, 200}, {8, 4, 8, 4, 0, 0}, {0, 1}}),
         [&](int, int y) { return y == 0 ? pal[3] : pal[0]; }},
        {"RLE8, a move to the last row exactly, then past it", false, false, 8,
         rows({{2, 1}, {0, 2, 1, 5}, {2, 2}, {0, 2, 0, 1}, {8, 3}, {0, 1}}),
         [&](int x, int y) { return y == 5 && x < 2 ? pal[1] : y == 0 && (x == 3 || x == 4) ? pal[2] : pal[0]; }},
        {"RLE8, a move past the row's end", false, false, 8,
         rows({{2, 1}, {0, 2, 250, 0}, {3, 2}, {0, 0}, {2, 3}, {0, 1}}),
         [&](int x, int y) { return y == 5 && x < 2 ? pal[1] : y == 4 && x < 2 ? pal[3] : pal[0]; }},
        {"RLE8, end-of-row markers past the last row", false, false, 8,
         rows({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {8, 2}, {0, 0}, {0, 0}, {8, 3}, {0, 1}}),
         [&](int, int y) { return y == 0 ? pal[2] : pal[0]; }},
        {"RLE4, a move past the last row", true, false, 8,
         rows({{8, 0x11}, {0, 2, 0, 6}, {8, 0x22}, {0, 1}}),
         [&](int, int y) { return y == 5 ? pal[1] : pal[0]; }},
        {"RLE8, indexes past the palette", false, false, 4,
         rows({{0, 8, 0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}}),
         [&](int x, int y) { return y == 5 ? (x < 4 ? pal[x] : black) : pal[0]; }},
    };
    for (const Case& c : cases) {
        const Bmp bmp{.w = w, .h = h, .bpp = c.four ? 4 : 8, .compression = c.four ? 2 : 1, .topFirst = c.topFirst,
                      .colours = c.colours, .palette = {pal.begin(), pal.begin() + c.colours}, .pixels = c.pixels};
        ExpectSameTexels(bmp.File(), Want(w, h, c.want), c.name);
    }
}

TEST_F(BmpKindsTest, MovesThatWouldWrapTheRowCountEndThePicture)
{
    // 2^32 / 255 moves of 255 rows, from the bottom row: a row count kept in
    // an int comes round to -1, one row past the picture, where the runs
    // after them would be written. The picture ends at the first move.
    const int w = 8, h = 8;
    const uint64_t moves = 16843009;
    const std::vector<Colour> pal = Palette(8);
    Bytes pixels{4, 3};
    pixels.resize(2 + moves * 4);
    static const uint8_t kMove[4] = {0, 2, 0, 255};
    for (uint64_t i = 0; i < moves; ++i) std::memcpy(&pixels[2 + i * 4], kMove, 4);
    pixels.insert(pixels.end(), {8, 5, 8, 5, 8, 5, 0, 1});
    const Bmp bmp{.w = w, .h = h, .bpp = 8, .compression = 1, .colours = 8, .palette = pal, .pixels = std::move(pixels)};
    ExpectSameTexels(bmp.File(), Want(w, h, [&](int x, int y) { return pal[y == h - 1 && x < 4 ? 3 : 0]; }),
                     "moves of 255 rows 2^32 / 255 times");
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
        {"no end: the data stops after a row's marker", Bytes(good.begin(), good.end() - 4)},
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
    // Its last row full, with no marker after it.
    const Bytes unmarked(good.begin(), good.end() - 2);
    EXPECT_TRUE(p.Decode(unmarked.data(), unmarked.size(), 512, &why)) << why;
    for (const Case& c : cases) {
        EXPECT_FALSE(p.Decode(c.bytes.data(), c.bytes.size(), 512, &why)) << c.name;
        EXPECT_EQ(why, "BMP picture cut short") << c.name;
    }
}

TEST_F(BmpKindsTest, PalettesThatCannotBeInTheFileAreRefused)
{
    const Bytes pixels = Packed(4, 2, 8, false, [](int x, int) { return uint32_t(x); });
    const struct Case {
        const char* name;
        Bmp bmp;
    } cases[] = {
        // 40 colours counted, 4 in the file and the pixels after them.
        {"a count past the file's end", {.w = 4, .h = 2, .bpp = 8, .colours = 40, .palette = Palette(4), .pixels = pixels}},
        {"the largest count, no colours", {.w = 4, .h = 2, .bpp = 24, .colours = 0xFFFFFFFF}},
    };
    for (const Case& c : cases) {
        Bytes file = c.bmp.File();
        if (c.bmp.pixels.empty()) file.resize(file.size() + 32, 0);
        else file.resize(14 + 40 + 4 * 4 + 8);  // just the pixels' bytes after four colours
        CUserPicture p;
        std::string why;
        EXPECT_FALSE(p.Decode(file.data(), file.size(), 512, &why)) << c.name;
        EXPECT_EQ(why, "BMP picture cut short") << c.name;
    }
}
