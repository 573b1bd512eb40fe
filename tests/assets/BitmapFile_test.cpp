/*
 * Checks the BMP readers against files built byte by byte by the fixtures and written under the
 * test environment's root folder. The readers covered are the row-stride helper, the RGB and RGBA
 * pixel loaders, and the bitmap-file loader and in-memory parser. Each test writes its bytes with
 * Put and reads them back through a loader, then compares sizes, header fields and single bytes.
 * The malformed-file test also expects the in-memory parser and the path loader to give the same
 * verdict on every case, and both pixel loaders to return nothing.
 */
#include <gtest/gtest.h>

#include "assets/BitmapFile.h"
#include "assets/BmpFixtures.h"
#include "common/TestEnvironment.h"

using namespace pelagora::assets;

using bmpfix::Rgb;

class BitmapFileTest : public TestEnvironment {
protected:
    // Joins the name onto Root() and writes the bytes there. A failed write is recorded as a
    // non-fatal failure, and the path is still returned, so the load that follows fails where it
    // can be seen.
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::string path = Root() + "/" + name;
        EXPECT_TRUE(bmpfix::Write(path, bytes));
        return path;
    }
};

// Rows are padded up to a multiple of four bytes. For example, 24 bits by 5 pixels is 15 bytes,
// which gives a stride of 16. At 8 bits, 5 pixels give 8. 32-bit rows never need padding, so 3
// pixels give 12.
TEST(DibRowStride, PadsRowsToFourBytes)
{
    struct Case {
        int bits, width, stride;
    } cases[] = {{24, 1, 4}, {24, 3, 12}, {24, 5, 16}, {24, 640, 1920}, {8, 1, 4}, {8, 5, 8}, {8, 64, 64}, {32, 3, 12}};
    for (const Case& c : cases) EXPECT_EQ(DibRowStride(c.bits, c.width), c.stride) << c.bits << " bits, " << c.width;
}

TEST_F(BitmapFileTest, RgbRowsSkipTheirPadding)
{
    // 3 pixels of 24 bits leave 3 bytes of padding in every row.
    auto bytes = bmpfix::Make(3, 2, 24, [](int x, int y) { return Rgb{uint8_t(10 * x + 1), uint8_t(100 + y), 7}; });
    BmpInfoHeader info;
    // The result holds three bytes per pixel with the padding dropped: 3 wide by 2 high by 3 bytes
    // is 18.
    std::vector<uint8_t> rgb = LoadBmpRgb(Put("pad.bmp", bytes), info);
    ASSERT_EQ(rgb.size(), 18u);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    // The bytes come out in red-green-blue order, in stored row order. Pixel x = 2 of row 0 traces
    // to r = 21, g = 100, b = 7, and row 1 repeats the reds with g = 101.
    const uint8_t expected[18] = {1, 100, 7, 11, 100, 7, 21, 100, 7, 1, 101, 7, 11, 101, 7, 21, 101, 7};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(rgb[i], expected[i]) << i;
}

TEST_F(BitmapFileTest, RgbOfPaletteAndFourBytePictures)
{
    std::vector<Rgb> palette = {{1, 2, 3}, {200, 150, 100}};
    // Each pixel's r is its palette index, so pixel 0 reads entry 0 and pixel 1 reads entry 1.
    auto eight = bmpfix::Make(2, 1, 8, [](int x, int) { return Rgb{uint8_t(x), 0, 0}; }, palette);
    auto four = bmpfix::Solid(1, 1, 32, {9, 8, 7});
    BmpInfoHeader info;
    EXPECT_EQ(LoadBmpRgb(Put("p8.bmp", eight), info), (std::vector<uint8_t>{1, 2, 3, 200, 150, 100}));
    // The 32-bit file's fourth byte per pixel (0xFF from the fixture) is dropped, which leaves
    // three bytes.
    EXPECT_EQ(LoadBmpRgb(Put("p32.bmp", four), info), (std::vector<uint8_t>{9, 8, 7}));
}

TEST_F(BitmapFileTest, PureBlackBecomesTransparent)
{
    // Only the exact black of pixel 0 is keyed. The near-blacks (0,0,1) and (1,0,0) must stay
    // opaque.
    const Rgb colours[4] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {255, 255, 255}};
    auto bytes = bmpfix::Make(4, 1, 24, [&](int x, int) { return colours[x]; });
    BmpInfoHeader info;
    std::vector<uint8_t> rgba = LoadBmpRgba(Put("key.bmp", bytes), info);
    ASSERT_EQ(rgba.size(), 16u);
    // Alpha is every fourth byte, so bytes 3, 7, 11 and 15 are the alphas of pixels 0 to 3.
    EXPECT_EQ(rgba[3], 0);
    EXPECT_EQ(rgba[7], 255);
    EXPECT_EQ(rgba[11], 255);
    EXPECT_EQ(rgba[15], 255);
    EXPECT_EQ(rgba[8], 1); // colours pass unchanged
}

TEST_F(BitmapFileTest, KeepsPaletteAndRowsOfAnEightBitFile)
{
    // The palette has 16 entries and only entry 5 is distinct. Every pixel holds index 5.
    std::vector<Rgb> palette(16, Rgb{0, 0, 0});
    palette[5] = {50, 60, 70};
    auto bytes = bmpfix::Make(5, 3, 8, [](int, int) { return Rgb{5, 0, 0}; }, palette);
    BitmapFile file;
    ASSERT_TRUE(LoadBitmapFile(Put("eight.bmp", bytes), file));
    EXPECT_EQ(file.info.bitCount, 8);
    EXPECT_EQ(file.paletteEntries, 16);
    ASSERT_NE(file.palette, nullptr);
    // Palette entries are four bytes each, stored blue, green, red, reserved. Red of entry 5 is
    // therefore byte 5 * 4 + 2 = 22.
    EXPECT_EQ(file.palette[5 * 4 + 2], 50); // red of entry 5
    // The header buffer starts at the 40-byte info header, and the rows follow the 16 four-byte
    // palette entries, so bits sits 104 bytes in.
    EXPECT_EQ(file.bits - file.header.data(), 40 + 16 * 4);
    // A width of 5 at 8 bits pads to a stride of 8, so row 2 pixel 4 is byte 2 * 8 + 4 = 20.
    EXPECT_EQ(file.bits[2 * 8 + 4], 5); // last pixel of the last row (stride 8)
}

// Every one of these must give no image, without reading outside the file.
TEST_F(BitmapFileTest, RejectsMalformedFiles)
{
    const auto good = bmpfix::Solid(4, 4, 24, {10, 20, 30});
    const auto good8 = bmpfix::Make(4, 4, 8, [](int, int) { return Rgb{1, 0, 0}; }, {{1, 1, 1}, {2, 2, 2}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"shorter than a file header", std::vector<uint8_t>(good.begin(), good.begin() + 10)});
    cases.push_back({"headers cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40)});
    auto magic = good;
    magic[0] = 'P';
    cases.push_back({"wrong magic", magic});
    auto small = good;
    // Offset 14 is the info-header size. Offset 18 is the width, 22 the height, 28 the bit count,
    // 30 the compression, 46 the colour count and 10 the pixel offset.
    bmpfix::Set32(small, 14, 12);
    cases.push_back({"12-byte info header", small});
    auto huge = good;
    bmpfix::Set32(huge, 14, 0x7FFFFFF0);
    cases.push_back({"info header larger than the file", huge});
    auto zero = good;
    bmpfix::Set32(zero, 18, 0);
    cases.push_back({"zero width", zero});
    auto negative = good;
    // A negative height, which BMP uses for top-down rows, must be refused.
    bmpfix::Set32(negative, 22, static_cast<uint32_t>(-4));
    cases.push_back({"negative height", negative});
    auto wide = good;
    bmpfix::Set32(wide, 18, 0x40000000);
    cases.push_back({"huge width", wide});
    auto tall = good;
    // A 4-pixel 24-bit row has a stride of 12, so 10000 rows would need 120000 bytes against the
    // 48 stored.
    bmpfix::Set32(tall, 22, 10000);
    cases.push_back({"height beyond the data", tall});
    cases.push_back({"truncated pixel data", std::vector<uint8_t>(good.begin(), good.end() - 5)});
    auto sixteen = good;
    bmpfix::Set16(sixteen, 28, 16);
    cases.push_back({"16 bits", sixteen});
    auto one = good;
    bmpfix::Set16(one, 28, 1);
    cases.push_back({"1 bit", one});
    auto rle = good8;
    bmpfix::Set32(rle, 30, 1);
    cases.push_back({"run-length compressed", rle});
    auto fields = good;
    bmpfix::Set32(fields, 30, 3);
    cases.push_back({"bit fields", fields});
    auto colours = good8;
    bmpfix::Set32(colours, 46, 300);
    cases.push_back({"more than 256 colours", colours});
    auto palette = good8;
    // 200 palette entries need 800 bytes, far more than the 126 bytes of good8.
    bmpfix::Set32(palette, 46, 200);
    cases.push_back({"palette beyond the file", palette});
    auto offset = good;
    // With the offset set to the file size, no pixel bytes are left after it.
    bmpfix::Set32(offset, 10, static_cast<uint32_t>(good.size()));
    cases.push_back({"pixel offset at the end", offset});

    for (size_t i = 0; i < cases.size(); ++i) {
        std::string path = Put("bad" + std::to_string(i) + ".bmp", cases[i].bytes);
        BitmapFile file;
        BmpInfoHeader info;
        bool read = LoadBitmapFile(path, file);
        // Bytes held in memory get the same verdict as the file.
        BitmapFile held;
        EXPECT_EQ(ParseBitmapFile(cases[i].bytes.data(), cases[i].bytes.size(), held), read) << cases[i].what;
        // The pixel offset is only read by the RGB reader; the bitmap reader finds rows after the header.
        if (std::string(cases[i].what) != "pixel offset at the end") {
            EXPECT_FALSE(read) << cases[i].what;
            EXPECT_EQ(file.bits, nullptr) << cases[i].what;
        }
        EXPECT_TRUE(LoadBmpRgb(path, info).empty()) << cases[i].what;
        EXPECT_TRUE(LoadBmpRgba(path, info).empty()) << cases[i].what;
    }
    BitmapFile file;
    BmpInfoHeader info;
    EXPECT_FALSE(LoadBitmapFile(Root() + "/missing.bmp", file));
    // A null pointer with a non-zero size must be refused rather than read.
    EXPECT_FALSE(ParseBitmapFile(nullptr, good.size(), file));
    EXPECT_TRUE(LoadBmpRgb(Root() + "/missing.bmp", info).empty());
    // None of the failing loads may leave an entry in m_boxes.
    EXPECT_TRUE(m_boxes.empty());
}
