#include "FishAsianArowanaBlueTangGreyMulletRecKit.h"

using FishGreyMulletRec = FishAsianArowanaBlueTangGreyMulletRec;

TEST_F(FishGreyMulletRec, GreyMulletMirrorsAllStripsAfterThem)
{
    // Its body's first five strips are the left half, the next five their
    // mirror images in the same order (seen on columns 0 to 8, which the tail
    // wave leaves still).
    auto fish = MakeFacingLeft<CFishGreyMullet>();
    CGlRecorder::ClearRecording();
    Frame(*fish);
    for (size_t s = 0; s < 5; ++s) {
        const auto left = Positions(s, 1), right = Positions(s + 5, 1);
        ASSERT_EQ(left.size(), right.size());
        for (size_t v = 0; v < 18; ++v) {
            EXPECT_LE(left[v][1], 1e-6f) << s;
            EXPECT_FLOAT_EQ(left[v][0], right[v][0]);
            EXPECT_NEAR(left[v][1], -right[v][1], 1e-6f);
            EXPECT_FLOAT_EQ(left[v][2], right[v][2]);
        }
    }
    // The arowana mirrors its body strip by strip and its jaws after both strips.
    auto arowana = MakeFacingLeft<CFishAsianArowana>();
    CGlRecorder::ClearRecording();
    Frame(*arowana);
    const auto a0 = Positions(0, 1), a1 = Positions(1, 1);
    for (size_t v = 0; v < 8; ++v) EXPECT_NEAR(a0[v][1], -a1[v][1], 1e-6f);  // columns 0 to 3 do not swing
    const auto j0 = Positions(8, 1), j2 = Positions(10, 1);
    for (size_t v = 0; v < j0.size(); ++v) EXPECT_NEAR(j0[v][1], -j2[v][1], 1e-6f);
}
