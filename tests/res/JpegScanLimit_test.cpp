// What a JPEG may cost: its scans are counted and bounded, and a set stop
// ends its decoding in the middle of a scan, not after the whole picture.
#include <gtest/gtest.h>

#include <wx/init.h>

#include <atomic>
#include <string>

#include "common/ProgressiveJpeg.h"
#include "res/UserPicture.h"

using namespace pelagora::res;

namespace {

using namespace progressive_jpeg;

CUserPicture::RowSink Discard()
{
    CUserPicture::RowSink sink;
    sink.begin = [](int, int, int) { return true; };
    sink.row = [](int, const uint8_t*) {};
    return sink;
}

// A CMYK JPEG as Adobe writes it (the inks stored inverted): `top` over `bottom`.
Bytes CmykJpeg(int w, int h, const uint8_t (&top)[4], const uint8_t (&bottom)[4])
{
    return EncodeJpeg(w, h, 4, JCS_CMYK, false, 95, [&](int y, JSAMPLE* line) {
        const uint8_t* ink = y < h / 2 ? top : bottom;
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k) line[size_t(x) * 4 + k] = ink[k];
    });
}

}  // namespace

class JpegScanLimitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
};

TEST_F(JpegScanLimitTest, ScansPastTheLimitAreRefused)
{
    const int scans = Scans(ProgressiveJpeg(64, 48, 0));
    ASSERT_GT(scans, 1);
    ASSERT_LT(scans, CUserPicture::kMaxJpegScans);
    struct Case {
        const char* name;
        int repeats;
        bool loads;
    } cases[] = {
        {"as written", 0, true},
        {"at the limit", CUserPicture::kMaxJpegScans - scans, true},
        {"one past the limit", CUserPicture::kMaxJpegScans - scans + 1, false},
        {"ten thousand more", 10000, false},
    };
    for (const Case& c : cases) {
        const Bytes b = ProgressiveJpeg(64, 48, c.repeats);
        ASSERT_EQ(Scans(b), scans + c.repeats) << c.name;
        CUserPicture p;
        std::string why;
        EXPECT_EQ(p.Decode(b.data(), b.size(), 512, &why), c.loads) << c.name << ": " << why;
        if (c.loads) {
            EXPECT_EQ(p.width, 64) << c.name;
            EXPECT_EQ(p.height, 64) << c.name;
            EXPECT_EQ(p.channels, 3) << c.name;
        } else {
            EXPECT_EQ(why, "JPEG picture has too many scans") << c.name;
            EXPECT_TRUE(p.texels.empty()) << c.name;
        }
    }
}

TEST_F(JpegScanLimitTest, AStopEndsTheDecodingAtItsNextStep)
{
    // Thousands of scans ahead; the stop is set at the decoder's third step,
    // inside the first scan. Without a look at it there, the decoder would
    // go on to the end of the scans.
    const Bytes b = ProgressiveJpeg(64, 48, 10000);
    std::atomic<bool> stop{false};
    int steps = 0;
    const auto probe = [&] {
        if (++steps == 3) stop = true;
        return false;
    };
    std::string why;
    EXPECT_FALSE(CUserPicture::DecodeRows(b.data(), b.size(), 512, Discard(), &why, &stop, probe));
    EXPECT_EQ(why, "stopped");
    EXPECT_LE(steps, 4);

    // Giving way ends it the same way, with its own reason.
    steps = 0;
    const auto giveWay = [&] { return ++steps == 3; };
    why.clear();
    EXPECT_FALSE(CUserPicture::DecodeRows(b.data(), b.size(), 512, Discard(), &why, nullptr, giveWay));
    EXPECT_EQ(why, "gave way");
    EXPECT_EQ(steps, 3);
}

TEST_F(JpegScanLimitTest, CmykPicturesComeOutInTheirColours)
{
    // Inverted inks: cyan and black at 255 are no cyan and no black.
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    const Bytes b = CmykJpeg(32, 32, red, blue);
    CUserPicture p;
    std::string why;
    ASSERT_TRUE(p.Decode(b.data(), b.size(), 512, &why)) << why;
    ASSERT_EQ(p.channels, 3);
    const uint8_t* bottom = &p.texels[(size_t(4) * p.width + 16) * 3];
    const uint8_t* top = &p.texels[(size_t(p.height - 4) * p.width + 16) * 3];
    EXPECT_NEAR(top[0], 235, 6);
    EXPECT_NEAR(top[2], 16, 6);
    EXPECT_NEAR(bottom[0], 16, 6);
    EXPECT_NEAR(bottom[2], 235, 6);
}
