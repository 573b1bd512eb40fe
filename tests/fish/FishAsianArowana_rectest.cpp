#include "FishAsianArowanaBlueTangGreyMulletRecKit.h"

using FishAsianArowanaRec = FishAsianArowanaBlueTangGreyMulletRec;

TEST_F(FishAsianArowanaRec, ArowanaJawsDisagreeInTheFrameOfTheTurn)
{
    auto fish = MakeFacingLeft<CFishAsianArowana>();
    for (int i = 0; i < 3; ++i) Frame(*fish);
    fish->m_bMouthClosed = 1;
    fish->m_mouth.counter = 16;  // above 15 + 0: this frame's call turns the mouth
    CRuntimeRand::Script({0, 3});  // the timer's draw, then the follower's
    CGlRecorder::ClearRecording();
    Frame(*fish);
    EXPECT_EQ(fish->m_bMouthClosed, 0);
    // Upper jaw (strips 8..11): open already, its tip column raised by 0.06;
    // lower jaw (strips 12..15): still closed, at its table.
    const PartMesh& upper = CFishAsianArowana::Mesh(CFishAsianArowana::kUpperJaw);
    const PartMesh& lower = CFishAsianArowana::Mesh(CFishAsianArowana::kLowerJaw);
    const auto u = Positions(8, 1), l = Positions(12, 1);
    ASSERT_FALSE(u.empty());
    ASSERT_FALSE(l.empty());
    EXPECT_NEAR(u[0][2], 4 * upper.table[0].z + 0.06f, 1e-5f);
    EXPECT_NEAR(u[2][2], 4 * upper.table[1].z + 0.048f, 1e-5f);
    EXPECT_NEAR(l[0][2], 4 * lower.table[0].z, 1e-5f);
}
