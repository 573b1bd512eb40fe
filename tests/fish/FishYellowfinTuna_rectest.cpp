#include "FishSculpinYellowfinTunaOceanSunfishRecKit.h"

using FishYellowfinTunaRec = FishSculpinYellowfinTunaOceanSunfishRec;

// The tuna's eyes: each strip has an even count, and its last pair closes the
// ring on its first, so OpenGL draws every quad of it.
TEST_F(FishYellowfinTunaRec, TunaEyeStripsCloseTheirRings)
{
    for (int e : {CFishYellowfinTuna::kLeftEye, CFishYellowfinTuna::kRightEye}) {
        const std::vector<GlVertex> v = Rest(CFishYellowfinTuna::Mesh(e));
        const auto& prims = CGlRecorder::Primitives();
        ASSERT_EQ(prims.size(), 2u);
        for (const GlPrimitive& p : prims) {
            const auto s = CGlRecorder::VerticesOf(p);
            ASSERT_EQ(s.size() % 2, 0u);
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(s[s.size() - 2].position[c], s[0].position[c]);
                EXPECT_EQ(s[s.size() - 1].position[c], s[1].position[c]);
            }
        }
        // The apex row is one point.
        const auto cap = CGlRecorder::VerticesOf(prims[1]);
        for (size_t i = 1; i < cap.size(); i += 2) EXPECT_EQ(cap[i].position[0], cap[1].position[0]);
    }
}

// The tuna's interpolated frames: the first dorsal fin from segment 4 toward 7
// in tenths, the finlets' pairs in steps of two from the mean of 8 and 9
// toward that of 12 and 13, neither reaching its far end.
TEST_F(FishYellowfinTunaRec, TunaInterpolatedFrames)
{
    float seg[16] = {}, tail[16] = {};
    seg[4] = 10.0f, seg[7] = 100.0f;
    seg[8] = 0.0f, seg[9] = 20.0f, seg[12] = 100.0f, seg[13] = 120.0f;
    tail[8] = 0.0f, tail[9] = 0.0f, tail[12] = 0.01f, tail[13] = 0.03f;
    float dorsal[10];
    CFishYellowfinTuna::DorsalAngles(seg, dorsal);
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(dorsal[k], 10.0f + 9.0f * k, 1e-4) << k;
    float angle[20], sway[20];
    CFishYellowfinTuna::FinletFrames(seg, tail, angle, sway);
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(angle[i], 10.0f + 10.0f * (i / 2), 1e-4) << i;
        EXPECT_NEAR(sway[i], 0.002f * (i / 2), 1e-7) << i;
    }
    // All segments alike: every frame angle is that one.
    std::fill(seg, seg + 16, 33.0f);
    CFishYellowfinTuna::DorsalAngles(seg, dorsal);
    CFishYellowfinTuna::FinletFrames(seg, tail, angle, sway);
    for (float a : dorsal) EXPECT_EQ(a, 33.0f);
    for (float a : angle) EXPECT_EQ(a, 33.0f);
}
