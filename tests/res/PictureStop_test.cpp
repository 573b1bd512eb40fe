// A PNG or BMP whose load is stopped gives up at the decoder's next read,
// not after decoding the whole picture; and PNGs of every kind come out of
// the picture's own PNG decoding as wxImage decodes them.
#include <gtest/gtest.h>

#include <png.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "common/UserPictureTestAccess.h"
#include "res/PictureFiles.h"
#include "res/UserPicture.h"

using namespace pelagora::res;

namespace {

using namespace picture_files;

Bytes ReadWhole(const std::string& path)
{
    Bytes b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        b.resize(static_cast<size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(b.data(), 1, b.size(), f) != b.size()) b.clear();
        std::fclose(f);
    }
    return b;
}

// Colours that compress little, so that the file is large and its pixel
// data spread through it.
wxImage Busy(int w, int h)
{
    wxImage image(w, h, false);
    uint8_t* p = image.GetData();
    uint32_t s = 12345;
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) {
        s = s * 1103515245u + 12345u;
        p[i] = static_cast<uint8_t>(s >> 24);
    }
    return image;
}

// A PNG written with libpng itself, of any colour type, depth and interlace:
// sample(x, y, c) gives each channel's sample, within the depth.
template <class Sample>
Bytes WritePng(int w, int h, int type, int depth, bool interlaced, Sample sample, int paletteSize = 0,
               int transparentEntries = 0)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the fixture";
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            Bytes& o = *static_cast<Bytes*>(png_get_io_ptr(p));
            o.insert(o.end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, depth, type, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(paletteSize);
    for (int i = 0; i < paletteSize; ++i)
        palette[i] = {png_byte(i * 53 % 256), png_byte(i * 97 % 256), png_byte(255 - i * 31 % 256)};
    if (paletteSize) png_set_PLTE(png, info, palette.data(), paletteSize);
    // Palette entries from clear to opaque; for RGB, a negative count asks for a colour key instead.
    const int entries = std::max(0, transparentEntries);
    std::vector<png_byte> alphas(entries);
    for (int i = 0; i < entries; ++i) alphas[i] = png_byte(i * 255 / std::max(1, entries - 1));
    if (entries) png_set_tRNS(png, info, alphas.data(), entries, nullptr);
    if (type == PNG_COLOR_TYPE_RGB && transparentEntries < 0) {
        // A colour key: the RGB sample (1, 2, 3) is clear.
        png_color_16 key{};
        key.red = 1, key.green = 2, key.blue = 3;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<Bytes> rows(h, Bytes(rowBytes, 0));
    for (int y = 0; y < h; ++y) {
        size_t bit = 0;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c, bit += depth) {
                const unsigned v = sample(x, y, c);
                if (depth == 16) {
                    rows[y][bit / 8] = png_byte(v >> 8);
                    rows[y][bit / 8 + 1] = png_byte(v);
                } else {
                    rows[y][bit / 8] |= png_byte(v << (8 - depth - bit % 8));
                }
            }
    }
    std::vector<png_bytep> lines(h);
    for (int y = 0; y < h; ++y) lines[y] = rows[y].data();
    png_write_image(png, lines.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

CUserPicture::RowSink Noting(bool& begun)
{
    CUserPicture::RowSink sink;
    sink.begin = [&begun](int, int, int) { return begun = true; };
    sink.row = [](int, const uint8_t*) {};
    return sink;
}

}  // namespace

class PictureStopTest : public TestEnvironment {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
};

TEST_F(PictureStopTest, AStopEndsAPngOrBmpDecodeAtItsNextRead)
{
    // 1024 x 1024: 3 MB of pixels, which every decoder reads in pieces.
    const wxImage busy = Busy(1024, 1024);
    const struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"png", SaveFile(busy, wxBITMAP_TYPE_PNG, Root() + "/busy.png")},
        {"bmp", SaveFile(busy, wxBITMAP_TYPE_BMP, Root() + "/busy.bmp")},
    };
    const size_t kStopAt = 64 << 10;
    for (const Case& c : cases) {
        const Bytes b = ReadWhole(c.path);
        ASSERT_GT(b.size(), size_t(3) << 20) << c.name;
        std::atomic<bool> stop{false};
        size_t readAtStop = 0, read = 0;
        const auto reading = [&](size_t soFar) {
            read = soFar;
            if (!stop && soFar >= kStopAt) {
                readAtStop = soFar;
                stop = true;
            }
        };
        bool begun = false;
        std::string why;
        EXPECT_FALSE(UserPictureTestAccess::DecodeRows(b.data(), b.size(), 8192, Noting(begun), &why, &stop, reading))
            << c.name;
        EXPECT_EQ(why, "stopped") << c.name;
        EXPECT_FALSE(begun) << c.name;
        ASSERT_GT(readAtStop, 0u) << c.name << ": the decoder read no piece after the first " << kStopAt << " bytes";
        // Not a byte more once the stop was set: the rest of the file, and
        // the decoding of its pixels, are left alone.
        EXPECT_EQ(read, readAtStop) << c.name << " read " << read << " of " << b.size() << " bytes";

        // Unstopped, the same file decodes, read through to its end.
        stop = false;
        EXPECT_TRUE(UserPictureTestAccess::DecodeRows(b.data(), b.size(), 8192, Noting(begun), &why, &stop,
                                                      [&](size_t soFar) { read = soFar; }))
            << c.name << ": " << why;
        EXPECT_TRUE(begun) << c.name;
        EXPECT_GT(read, b.size() - (64 << 10)) << c.name;
    }
}

TEST_F(PictureStopTest, PngsOfEveryKindComeOutAsWxImageDecodesThem)
{
    // Each PNG against the same pixels as wxImage decodes them, written
    // again as plain 8-bit RGB or RGBA: both go through the same scaling, so
    // the texels agree exactly when the decoding does. 37 x 23 scales up in
    // both directions, and its rows are no whole number of bytes at depth 1.
    const int w = 37, h = 23;
    const auto ramp = [](int depth) {
        return [depth](int x, int y, int c) { return unsigned(x * 37 + y * 71 + c * 113) % (1u << depth); };
    };
    const auto someClear = [](int depth, int channels) {
        return [=](int x, int y, int c) {
            const unsigned max = (1u << depth) - 1;
            if (c == channels - 1) return (x + y) % 3 == 0 ? 0u : (x + y) % 3 == 1 ? max : max / 3;
            return unsigned(x * 37 + y * 71 + c * 113) % (1u << depth);
        };
    };
    const auto opaque = [](int depth, int channels) {
        return [=](int x, int y, int c) {
            return c == channels - 1 ? (1u << depth) - 1 : unsigned(x * 11 + y * 5 + c * 90) % (1u << depth);
        };
    };
    const auto keyed = [](int x, int y, int c) { return (x + y) % 4 == 0 ? unsigned(c + 1) : unsigned(x * 7 + y * c) % 256; };
    const struct Case {
        const char* name;
        Bytes png;
    } cases[] = {
        {"grey, 1 bit", WritePng(w, h, PNG_COLOR_TYPE_GRAY, 1, false, ramp(1))},
        {"grey, 4 bits", WritePng(w, h, PNG_COLOR_TYPE_GRAY, 4, false, ramp(4))},
        {"grey, 8 bits", WritePng(w, h, PNG_COLOR_TYPE_GRAY, 8, false, ramp(8))},
        {"grey, 16 bits", WritePng(w, h, PNG_COLOR_TYPE_GRAY, 16, false, ramp(16))},
        {"grey and alpha", WritePng(w, h, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, someClear(8, 2))},
        {"grey and alpha, 16 bits", WritePng(w, h, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, someClear(16, 2))},
        {"rgb", WritePng(w, h, PNG_COLOR_TYPE_RGB, 8, false, ramp(8))},
        {"rgb, 16 bits", WritePng(w, h, PNG_COLOR_TYPE_RGB, 16, false, ramp(16))},
        {"rgb with a colour key", WritePng(w, h, PNG_COLOR_TYPE_RGB, 8, false, keyed, 0, -1)},
        {"rgba, some clear", WritePng(w, h, PNG_COLOR_TYPE_RGBA, 8, false, someClear(8, 4))},
        {"rgba, all opaque", WritePng(w, h, PNG_COLOR_TYPE_RGBA, 8, false, opaque(8, 4))},
        {"rgba, 16 bits", WritePng(w, h, PNG_COLOR_TYPE_RGBA, 16, false, someClear(16, 4))},
        {"palette, 4 bits", WritePng(w, h, PNG_COLOR_TYPE_PALETTE, 4, false, ramp(4), 16)},
        {"palette with clear entries", WritePng(w, h, PNG_COLOR_TYPE_PALETTE, 8, false, ramp(5), 32, 7)},
        {"interlaced rgb", WritePng(w, h, PNG_COLOR_TYPE_RGB, 8, true, ramp(8))},
        {"interlaced rgba", WritePng(w, h, PNG_COLOR_TYPE_RGBA, 8, true, someClear(8, 4))},
        {"interlaced palette, 2 bits", WritePng(w, h, PNG_COLOR_TYPE_PALETTE, 2, true, ramp(2), 4, 2)},
    };
    for (const Case& c : cases) {
        wxImage decoded;
        {
            wxPNGHandler handler;
            wxLogNull quiet;
            wxMemoryInputStream in(c.png.data(), c.png.size());
            ASSERT_TRUE(handler.LoadFile(&decoded, in, false)) << c.name;
        }
        const Bytes again = AsPlainPng(decoded);
        CUserPicture got, want;
        std::string why;
        ASSERT_TRUE(got.Decode(c.png.data(), c.png.size(), 512, &why)) << c.name << ": " << why;
        ASSERT_TRUE(want.Decode(again.data(), again.size(), 512, &why)) << c.name << ": " << why;
        EXPECT_EQ(got.channels, decoded.HasAlpha() ? 4 : 3) << c.name;
        EXPECT_EQ(got.width, want.width) << c.name;
        EXPECT_EQ(got.height, want.height) << c.name;
        EXPECT_EQ(got.channels, want.channels) << c.name;
        EXPECT_TRUE(got.texels == want.texels) << c.name;
    }
}
