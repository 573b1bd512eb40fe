#include "FishSculpinYellowfinTunaOceanSunfishRecKit.h"

using FishOceanSunfishRec = FishSculpinYellowfinTunaOceanSunfishRec;

// The sunfish's pectoral fins turn with segment 0 like the rest of the fish:
// during a turn, when segment 4 points elsewhere, they stay on the body.
TEST_F(FishOceanSunfishRec, SunfishPectoralsTurnWithTheHead)
{
    float seg[64] = {};
    for (int i = 0; i < 16; ++i) seg[i] = 90.0f - 45.0f * static_cast<float>(i);  // segment 4 at -90
    float head[64];
    std::fill(head, head + 64, 90.0f);
    const std::vector<GlVertex> turning = Rest(CFishOceanSunfish::Mesh(CFishOceanSunfish::kPectoralFins), seg);
    const std::vector<GlVertex> straight = Rest(CFishOceanSunfish::Mesh(CFishOceanSunfish::kPectoralFins), head);
    ASSERT_EQ(turning.size(), straight.size());
    for (size_t i = 0; i < turning.size(); ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(turning[i].position[c], straight[i].position[c]);
}

// The sunfish's pectoral fins paddle: their wave is a sine like the tail's,
// advancing every 7th frame, and moves the fins' free edge.
TEST_F(FishOceanSunfishRec, SunfishPectoralsPaddle)
{
    CRuntimeRand::Reset();
    CFishOceanSunfish fish;
    float values[12] = {};
    const float freq = 0.39269906f, amp = 0.03f, step = 0.52359873f;
    for (int call = 1; call <= 20; ++call) {
        fish.StepWave1(values, CFishOceanSunfish::kWaveCount);
        const float phase = call < 7 ? 0.0f : (call < 14 ? step : 2 * step);
        for (int i = 0; i < CFishOceanSunfish::kWaveCount; ++i)
            EXPECT_NEAR(values[i], std::sin(i * freq + phase) * amp, 1e-6) << "call " << call << " value " << i;
    }
    EXPECT_NE(values[1], 0.0f);
    EXPECT_EQ(values[9], 0.0f);  // the array's last three entries stay 0
}
