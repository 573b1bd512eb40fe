/*
 * Records the GL calls and random draws of single Draw calls on the telescope goldfish. A visible
 * frame must emit every part with fixed vertex and primitive counts and take exactly two draws. A
 * hidden fish must emit and change nothing. A fish that passes a wall must already face the other
 * way on its next frame.
 */
#include <gtest/gtest.h>

#include "fish/FishTelescopeGoldfish.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

using FishTelescopeGoldfishRec = RecorderTest;

TEST_F(FishTelescopeGoldfishRec, OneDrawEmitsEveryPartAndTakesTwoDraws)
{
    CFishTelescopeGoldfish fish;
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    fish.m_fPosX = 0.0f;
    // Cleared after setup so that only this frame's calls are counted.
    CGlRecorder::ClearRecording();
    const uint64_t before = CRuntimeRand::DrawCount();
    fish.Draw(320, 200);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 2u);  // StepJitter's two
    // 940 is the sum of the per-part vertex counts checked in the unit tests.
    EXPECT_EQ(CGlRecorder::Vertices().size(), 940u);
    EXPECT_EQ(CGlRecorder::Count("glVertex3fv"), 940u);
    // Body 16 strips, jaws 6 each, eyes 3 strips and a quad each, nine one-strip fins.
    size_t strips = 0, quads = 0;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        if (p.mode == GL_QUAD_STRIP) ++strips;
        if (p.mode == GL_QUADS) {
            ++quads;
            const auto v = CGlRecorder::VerticesOf(p);
            ASSERT_EQ(v.size(), 4u);
            // All four vertices of each quad share their second texture coordinate.
            for (const GlVertex& c : v) EXPECT_EQ(c.texCoord[1], v[0].texCoord[1]);
        }
    }
    EXPECT_EQ(strips, 16u + 6 + 6 + 3 + 3 + 9);
    EXPECT_EQ(quads, 2u);
}

TEST_F(FishTelescopeGoldfishRec, HiddenFishDrawsNothingAndKeepsItsState)
{
    CFishTelescopeGoldfish fish;
    fish.m_bHidden = 1;
    const FishWave wave = fish.m_wave1;
    const float x = fish.m_fPosX;
    CGlRecorder::ClearRecording();
    const uint64_t before = CRuntimeRand::DrawCount();
    fish.Draw(0, 0);
    fish.Draw(0);
    EXPECT_EQ(CRuntimeRand::DrawCount(), before);
    EXPECT_TRUE(CGlRecorder::Calls().empty());
    EXPECT_EQ(fish.m_wave1.counter, wave.counter);
    EXPECT_EQ(fish.m_fPosX, x);
}

TEST_F(FishTelescopeGoldfishRec, TurnedRoundAtOnceAfterAWall)
{
    CRuntimeRand::Reset();
    // The constructor draws five times, so this script feeds exactly those draws.
    CRuntimeRand::Script({1, 1, 0, 0, 0});
    CFishTelescopeGoldfish fish;
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    fish.m_fPosX = -50.0f;  // heading 0: passes the wall in this frame
    fish.Draw(0, 0);
    EXPECT_EQ(fish.m_nHeading, 180);
    CGlRecorder::ClearRecording();
    fish.Draw(0, 0);
    // Every vertex is the table turned half round about the vertical axis.
    const PartVertex& t = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kBody).table[3 * 17 + 0];
    // Body strips hold 34 vertices each, two for each of the 17 columns.
    const GlVertex& first = CGlRecorder::Vertices()[(2 * 3) * 34];  // strip 3-4, column 0, row 3
    // The fish is drawn at scale 4, and the half turn negates x and y but keeps z.
    EXPECT_NEAR(first.position[0], -4 * t.x, 1e-5);
    EXPECT_NEAR(first.position[1], -4 * t.y, 1e-5);
    EXPECT_NEAR(first.position[2], 4 * t.z, 1e-5);
    EXPECT_EQ(fish.m_fSwimAngle, 0.0f);
}
