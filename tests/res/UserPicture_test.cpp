/*
 * Tests that CUserPicture turns PNG, JPEG and BMP files into upright, power-of-two texels, with
 * colours kept within 16..235. Malformed, cut, oversized or unsupported files, things that are not
 * files, and stopped loads must all be refused with a reason and no texels. Pictures are encoded
 * in memory with the picture_files helpers and damaged by cutting them or by rewriting their
 * header fields. Put then writes them under the test root, and Load reads them back. Decode is
 * used on the bytes directly where no file is needed.
 */
#include <gtest/gtest.h>

#include <wx/init.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <sys/stat.h>

#include "common/TestEnvironment.h"
#include "res/PictureFiles.h"
#include "res/UserPicture.h"

using namespace pelagora::res;

namespace {

using namespace picture_files;

// 48 x 20, red above blue; texture sizing rounds this up to 64 x 32.
wxImage Picture(bool alpha = false) { return TwoBands(48, 20, *wxRED, *wxBLUE, alpha); }

Bytes Cut(Bytes b, size_t keep)
{
    // A keep past the end leaves the bytes whole.
    b.resize(std::min(keep, b.size()));
    return b;
}

void PutBe32(Bytes& b, size_t at, uint32_t v)
{
    // Big-endian, as PNG stores IHDR width and height at offsets 16 and 20, after the 8-byte
    // signature and the chunk's length and type.
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
}

void PutLe32(Bytes& b, size_t at, uint32_t v)
{
    // Little-endian, as a BMP info header stores width at offset 18 and height at 22.
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// The place of the first frame header of a JPEG.
size_t JpegFrame(const Bytes& b)
{
    // Starts after the 2-byte start marker and looks for 0xFF 0xC0, the baseline frame marker.
    // Zero means none, since no frame can start at 0. In the frame, height is at +5..+6 and width
    // at +7..+8, both big-endian.
    for (size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) return i;
    return 0;
}

size_t JpegScan(const Bytes& b)
{
    // 0xFF 0xDA starts the scan; the compressed pixel data follows it.
    for (size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xDA) return i;
    return 0;
}

}  // namespace

class UserPictureTest : public TestEnvironment {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
    // The case name becomes the file name, so a failing case names its file.
    std::string Put(const std::string& name, const Bytes& bytes) const { return WriteFile(Root() + "/" + name, bytes); }
};

TEST_F(UserPictureTest, GoodPicturesBecomeUprightPowerOfTwoTexels)
{
    struct Case {
        const char* name;
        Bytes bytes;
        int maxSize, width, height, channels;
    } cases[] = {
        {"p.png", Encode(Picture(), wxBITMAP_TYPE_PNG), 512, 64, 32, 3},
        {"p.jpg", Encode(Picture(), wxBITMAP_TYPE_JPEG), 512, 64, 32, 3},
        {"p.bmp", Encode(Picture(), wxBITMAP_TYPE_BMP), 512, 64, 32, 3},
        {"alpha.png", Encode(Picture(true), wxBITMAP_TYPE_PNG), 512, 64, 32, 4},
        // Sides above the largest texture are halved until they fit.
        {"small cap.png", Encode(Picture(), wxBITMAP_TYPE_PNG), 16, 16, 16, 3},
        // The content tells the format, not the name.
        {"named.bmp", Encode(Picture(), wxBITMAP_TYPE_PNG), 512, 64, 32, 3},
    };
    for (const Case& c : cases) {
        CUserPicture p;
        std::string why;
        ASSERT_TRUE(p.Load(Put(c.name, c.bytes), c.maxSize, &why)) << c.name << ": " << why;
        EXPECT_EQ(p.width, c.width) << c.name;
        EXPECT_EQ(p.height, c.height) << c.name;
        ASSERT_EQ(p.channels, c.channels) << c.name;
        ASSERT_EQ(p.texels.size(), size_t(p.width) * p.height * p.channels) << c.name;
        // Bottom row first: the blue half comes first, and colours keep within 16..235.
        const uint8_t* bottom = &p.texels[size_t(p.width / 2) * p.channels];
        // Rows are stored bottom first, so the first row (bottom) is the blue band and the last
        // (top) the red band. Full 255 maps to about 235 and 0 to about 16; the tolerance of 6
        // covers JPEG loss.
        const uint8_t* top = &p.texels[(size_t(p.height - 1) * p.width + p.width / 2) * p.channels];
        EXPECT_NEAR(top[0], 235, 6) << c.name;
        EXPECT_NEAR(top[2], 16, 6) << c.name;
        if (c.channels == 4) {
            // The clear half has no colour to speak of.
            EXPECT_NEAR(bottom[3], 0, 2) << c.name;
            EXPECT_NEAR(top[3], 255, 2) << c.name;
        } else {
            EXPECT_NEAR(bottom[2], 235, 6) << c.name;
            EXPECT_NEAR(bottom[0], 16, 6) << c.name;
        }
        for (size_t i = 0; i < p.texels.size(); ++i) {
            // Only colour channels are squeezed into 16..235; alpha keeps 0..255.
            if (c.channels == 4 && i % 4 == 3) continue;  // alpha keeps its range
            ASSERT_TRUE(p.texels[i] >= 16 && p.texels[i] <= 235) << c.name << " " << i;
        }
    }
}

TEST_F(UserPictureTest, MalformedFilesAreRefusedWithoutHarm)
{
    const Bytes png = Encode(Picture(), wxBITMAP_TYPE_PNG);
    const Bytes jpeg = Encode(Picture(), wxBITMAP_TYPE_JPEG);
    const Bytes bmp = Encode(Picture(), wxBITMAP_TYPE_BMP);
    auto hugePng = [&](uint32_t w, uint32_t h) {
        Bytes b = png;
        PutBe32(b, 16, w);
        PutBe32(b, 20, h);
        return b;
    };
    auto hugeJpeg = [&](int w, int h) {
        Bytes b = jpeg;
        const size_t f = JpegFrame(b);
        // Left unchanged if no frame is found; the assertion below makes sure it is found.
        if (f == 0 || b.size() < f + 9) return b;  // no frame header: left as it is
        b[f + 5] = uint8_t(h >> 8), b[f + 6] = uint8_t(h);
        b[f + 7] = uint8_t(w >> 8), b[f + 8] = uint8_t(w);
        return b;
    };
    auto hugeBmp = [&](uint32_t w, uint32_t h) {
        Bytes b = bmp;
        PutLe32(b, 18, w);
        PutLe32(b, 22, h);
        return b;
    };
    // These guard the offsets the cases rely on: a frame exists, and the scan lies after it, so a
    // cut between the scan and the end falls inside compressed data.
    ASSERT_GT(JpegFrame(jpeg), 0u);
    ASSERT_GT(JpegScan(jpeg), JpegFrame(jpeg));
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty.png", {}},
        {"text.png", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"png signature only.png", Cut(png, 8)},
        {"png header only.png", Cut(png, 33)},
        {"png cut in its data.png", Cut(png, png.size() / 2)},
        {"png without its end.png", Cut(png, png.size() - 12)},
        {"png huge.png", hugePng(100000, 100000)},
        {"png wider than an int.png", hugePng(0x80000000u, 1)},
        {"png no pixels.png", hugePng(0, 0)},
        {"jpeg markers only.jpg", Cut(jpeg, 4)},
        {"jpeg cut before its frame.jpg", Cut(jpeg, JpegFrame(jpeg) + 4)},
        {"jpeg cut in its scan.jpg", Cut(jpeg, (JpegScan(jpeg) + jpeg.size()) / 2)},
        {"jpeg without its end.jpg", Cut(jpeg, jpeg.size() - 2)},
        {"jpeg huge.jpg", hugeJpeg(65000, 65000)},
        {"jpeg no pixels.jpg", hugeJpeg(0, 20)},
        {"bmp header only.bmp", Cut(bmp, 30)},
        {"bmp cut in its pixels.bmp", Cut(bmp, bmp.size() - 100)},
        {"bmp huge.bmp", hugeBmp(1u << 30, 1u << 30)},
        {"bmp negative width.bmp", hugeBmp(0xFFFFFF00u, 20)},
        {"bmp tallest top-down.bmp", hugeBmp(48, 0x80000000u)},
        {"gif.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'}},
    };
    for (const Case& c : cases) {
        CUserPicture p;
        std::string why;
        // Each case must fail, say why, and leave no texels behind.
        EXPECT_FALSE(p.Load(Put(c.name, c.bytes), 512, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_TRUE(p.texels.empty()) << c.name;
    }

    // Not files at all: a folder, a FIFO no one writes to (which must not
    // hang the program), a name that is not there.
    const std::string folder = Root() + "/folder.png";
    std::filesystem::create_directory(folder);
    const std::string fifo = Root() + "/fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder, fifo, Root() + "/missing.png"}) {
        // Loaded on another thread, so a Load that blocks opening the FIFO shows up as a timeout
        // instead of hanging the whole run.
        auto loaded = std::async(std::launch::async, [path] {
            CUserPicture p;
            return p.Load(path, 512);
        });
        ASSERT_EQ(loaded.wait_for(std::chrono::seconds(10)), std::future_status::ready) << path;
        EXPECT_FALSE(loaded.get()) << path;
    }
}

TEST_F(UserPictureTest, TextureSidesFollowThePowersOfTwo)
{
    struct Case {
        int side, max, expected;
    } cases[] = {{1, 512, 1}, {2, 512, 2}, {3, 512, 4}, {48, 512, 64}, {512, 512, 512}, {513, 512, 512},
                 {600, 2048, 1024}, {16384, 16384, 16384}, {16384, 4096, 4096}, {5, 0, 1}};
    // The result is the smallest power of two at least side, capped to the largest power of two
    // not above max. For example, 600 rounds to 1024 within 2048, and 513 rounds to 1024 and is
    // capped to 512. A max of 0 still gives 1.
    for (const Case& c : cases) EXPECT_EQ(CUserPicture::TextureSide(c.side, c.max), c.expected) << c.side << " " << c.max;
}

TEST_F(UserPictureTest, SidesPastTheLimitAreRefusedBeforeAnythingIsDecoded)
{
    // A picture of 8 x 8 whose header claims more: the decoder would fill the
    // claimed size with grey, and the texture would then be twice as large.
    const Bytes small = Encode(TwoBands(8, 8, *wxRED, *wxBLUE), wxBITMAP_TYPE_JPEG);
    auto claiming = [&](int w, int h) {
        Bytes b = small;
        const size_t f = JpegFrame(b);
        // A big-endian height at frame offset 5..6 and width at 7..8; only the header changes, the
        // 8 x 8 scan stays.
        b[f + 5] = uint8_t(h >> 8), b[f + 6] = uint8_t(h);
        b[f + 7] = uint8_t(w >> 8), b[f + 8] = uint8_t(w);
        return b;
    };
    ASSERT_GT(JpegFrame(small), 0u);
    struct Case {
        const char* name;
        Bytes bytes;
        bool loads;
        int width, height;
    } cases[] = {
        {"liar 8193x8191.jpg", claiming(8193, 8191), false, 0, 0},
        {"liar 8191x8193.jpg", claiming(8191, 8193), false, 0, 0},
        {"liar 20000x2.jpg", claiming(20000, 2), false, 0, 0},
        // At the limit a lying header costs no more than a real picture of its size.
        {"liar 8192x2.jpg", claiming(8192, 2), true, 8192, 2},
        {"liar 3000x5.jpg", claiming(3000, 5), true, 4096, 8},
    };
    for (const Case& c : cases) {
        CUserPicture p;
        std::string why;
        // The texture cap of 16384 is above 8192, so refusals here come from a separate limit on
        // the picture's own sides. A refused load leaves width and height at 0. 3000 x 5 rounds up
        // to 4096 x 8.
        EXPECT_EQ(p.Load(Put(c.name, c.bytes), 16384, &why), c.loads) << c.name << ": " << why;
        EXPECT_EQ(p.width, c.width) << c.name;
        EXPECT_EQ(p.height, c.height) << c.name;
        if (!c.loads) {
            EXPECT_EQ(why, "picture size out of range") << c.name;
        }
    }
}

TEST_F(UserPictureTest, ScalingKeepsEachBandWhereItWasOnceAtTheTextureSize)
{
    // Three bands across and down, scaled up on one side and down on the
    // other: each band lands on the same share of the texture, in its colour.
    wxImage image(300, 90);
    const wxColour bands[3] = {*wxRED, *wxGREEN, *wxBLUE};
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 90; ++y) {
            const wxColour& c = bands[x / 100];
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    struct Case {
        int maxSize, width, height;
    } cases[] = {{1024, 512, 128}, {256, 256, 128}, {64, 64, 64}};
    const Bytes png = Encode(image, wxBITMAP_TYPE_PNG);
    for (const Case& c : cases) {
        CUserPicture p;
        ASSERT_TRUE(p.Decode(png.data(), png.size(), c.maxSize)) << c.maxSize;
        ASSERT_EQ(p.width, c.width);
        ASSERT_EQ(p.height, c.height);
        for (int band = 0; band < 3; ++band) {
            // The middle of each band, on the middle row.
            const int x = (2 * band + 1) * c.width / 6;
            const uint8_t* t = &p.texels[(size_t(c.height / 2) * c.width + x) * 3];
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(t[k], k == band ? 235 : 16) << c.maxSize << " band " << band << " channel " << k;
        }
    }
}

TEST_F(UserPictureTest, ALoadAskedToStopGivesUp)
{
    const std::string path = Put("stop.png", Encode(Picture(), wxBITMAP_TYPE_PNG));
    std::atomic<bool> stop{true};
    CUserPicture p;
    std::string why;
    // Stop is already set, so Load gives up with "stopped" and leaves no texels.
    EXPECT_FALSE(p.Load(path, 512, &why, &stop));
    EXPECT_EQ(why, "stopped");
    EXPECT_TRUE(p.texels.empty());
    // With stop cleared, the same object loads the same file, so a stopped load leaves it usable.
    stop = false;
    EXPECT_TRUE(p.Load(path, 512, &why, &stop)) << why;
}
