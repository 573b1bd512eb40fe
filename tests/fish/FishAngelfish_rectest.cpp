/*
 * Checks through the recorder that an angelfish's frame ends with the current colour white and
 * every vertex's green at 1, while an amago's frame keeps the colour set before it.
 */
#include "FishAmagoAngelfishSockeyeSalmonRecKit.h"

using FishAngelfishRec = FishAmagoAngelfishSockeyeSalmonRec;

TEST_F(FishAngelfishRec, AngelLeavesTheColourWhite)
{
    auto angel = FacingLeft<CFishAngelfish>();
    glColor3f(0.2f, 0.3f, 0.4f);
    Frame(*angel);
    const GlVec4 colour = CGlRecorder::CurrentColor();
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[1], 1.0f);
    EXPECT_EQ(colour[2], 1.0f);
    for (const GlVertex& v : CGlRecorder::Vertices()) ASSERT_EQ(v.color[1], 1.0f);
    // The amago leaves the colour alone.
    auto amago = FacingLeft<CFishAmago>();
    glColor3f(0.2f, 0.3f, 0.4f);
    Frame(*amago);
    EXPECT_EQ(CGlRecorder::CurrentColor()[1], 0.3f);
}
