#include <gtest/gtest.h>

#include "fish/FishPerch.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

using FishPerchRec = RecorderTest;

TEST_F(FishPerchRec, OneDrawEmitsEveryPart)
{
    CFishPerch fish;
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    CGlRecorder::ClearRecording();
    fish.Draw();
    EXPECT_EQ(CGlRecorder::Vertices().size(), 574u);
    size_t strips = 0;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) strips += p.mode == GL_QUAD_STRIP;
    // body 8, upper jaw 6, lower jaw 2, three fins, pectoral 2, pelvic 2, tail 1, eyes 4
    EXPECT_EQ(strips, 8u + 6 + 2 + 3 + 2 + 2 + 1 + 4);
}

TEST_F(FishPerchRec, RandomDrawsPerFrame)
{
    // Heading 180 from a swim angle of 0: one draw each for the mouth and the
    // follower until the 12th frame, then two while the segments catch up.
    CRuntimeRand::Reset();
    CRuntimeRand::Script({2, 0, 0, 0});
    CFishPerch fish;
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    int frame = 0;
    for (int expect : {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3}) {
        const uint64_t before = CRuntimeRand::DrawCount();
        fish.Draw();
        ++frame;
        EXPECT_EQ(CRuntimeRand::DrawCount() - before, static_cast<uint64_t>(expect)) << frame;
    }
    EXPECT_EQ(fish.m_fSwimAngle, 180.0f);
}
