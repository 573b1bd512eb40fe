#include "FishMedakaCatfishNeonTetraPaleChubRecKit.h"

// The catfish turns by 2 degrees on every 3rd call: 270 calls from 0 to 180,
// one draw each; then its segments step by a drawn 1 to 1.89 degrees.
TEST_F(RecorderTest, CatfishTurnsSlowly)
{
    std::unique_ptr<CFishBase> fish = MakeFish(Named("catfish"), 180);
    for (int call = 1; call < 270; ++call) {
        CGlRecorder::ClearRecording();
        const uint64_t before = CRuntimeRand::DrawCount();
        DrawAtCentre(*fish);
        ASSERT_EQ(CRuntimeRand::DrawCount() - before, 1u) << "call " << call;
        ASSERT_LT(fish->m_fSwimAngle, 180.0f);
    }
    const uint64_t before = CRuntimeRand::DrawCount();
    DrawAtCentre(*fish);
    EXPECT_EQ(fish->m_fSwimAngle, 180.0f);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 2u);
    for (int i = 0; i < 17; ++i) EXPECT_GE(fish->m_segHeadings[i], 176) << i;
    for (int call = 0; call < 10; ++call) DrawAtCentre(*fish);
    EXPECT_EQ(fish->m_bSegmentsSettled, 1);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(fish->m_segHeadings[i], 180) << i;
}

// The catfish's jaw timer counts twice a frame: from a counter of 14 its jaws
// first open in frame 19 and turn every 26 frames; in the frame that turns them
// the upper jaw's tip columns (fed by the first call) still show the old state.
TEST_F(RecorderTest, CatfishJawsTurnEvery26Frames)
{
    std::unique_ptr<CFishBase> fish = MakeFish(Named("catfish"), 0, 14);
    std::vector<int> turns;
    unsigned char last = fish->m_bMouthClosed;
    for (int frame = 1; frame <= 80; ++frame) {
        DrawAtCentre(*fish);
        if (fish->m_bMouthClosed != last) turns.push_back(frame);
        last = fish->m_bMouthClosed;
    }
    EXPECT_EQ(turns, (std::vector<int>{19, 45, 71}));
}

// The catfish's slow follower lags one degree a segment at most, and the rest
// of the turn divided among its 16 gaps when less than that remains.
TEST_F(RecorderTest, CatfishBodyLagsAtMostADegreePerSegment)
{
    std::unique_ptr<CFishBase> fish = MakeFish(Named("catfish"), 180);
    struct Case {
        float swimAngle, lag;
    };
    const Case cases[] = {{150.0f, 1.0f}, {172.0f, 0.5f}, {179.0f, 1.0f / 16.0f}};
    for (const Case& c : cases) {
        fish->m_fSwimAngle = c.swimAngle;
        fish->m_bHeadingSettled = 0;
        fish->m_nFollowCount = 0;
        float values[17] = {};
        fish->m_fSwimAngle = c.swimAngle;
        fish->m_nFollowCount = 0;
        fish->FollowHeading(values, 17, 180.0f);
        for (int i = 0; i < 17; ++i) EXPECT_FLOAT_EQ(values[i], c.swimAngle - c.lag * i) << c.swimAngle << " " << i;
    }
}

// The frame in which the catfish's first jaw call turns the jaws: its lower
// jaw and the upper jaw's columns fed by the second call (2 to 5) show the new,
// open state; the upper jaw's tip columns (fed by the first call) the old one.
TEST_F(RecorderTest, CatfishJawsTurnMidFrame)
{
    // From a counter of 13 the 39th call turns them: the first call of frame 20.
    std::unique_ptr<CFishBase> fish = MakeFish(Named("catfish"), 0, 13);
    auto upperJaw = [&] {
        CGlRecorder::ClearRecording();
        DrawAtCentre(*fish);
        const auto& prims = CGlRecorder::Primitives();
        std::vector<float> z;
        const auto v = CGlRecorder::VerticesOf(prims[10]); // the upper jaw's first strip
        for (const GlVertex& q : v) z.push_back(q.position[2]);
        return z;
    };
    for (int frame = 1; frame < 19; ++frame) DrawAtCentre(*fish);
    const std::vector<float> shut = upperJaw(); // frame 19
    ASSERT_EQ(fish->m_bMouthClosed, 1);
    const std::vector<float> turning = upperJaw(); // frame 20
    EXPECT_EQ(fish->m_bMouthClosed, 0);
    const float lift[6] = {0, 0, 4 * 0.009f, 4 * 0.006f, 4 * 0.003f, 0};
    for (int k = 0; k < 6; ++k)
        for (int e = 0; e < 2; ++e) EXPECT_NEAR(turning[2 * k + e] - shut[2 * k + e], lift[k], 1e-6) << "column " << k;
}
