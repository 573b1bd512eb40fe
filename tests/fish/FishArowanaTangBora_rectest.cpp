#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fish/FishAsiaArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishBora.h"
#include "FishRecording.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using FishArowanaTangBoraRec = FishRecorderTest;

TEST_F(FishArowanaTangBoraRec, StripsPerDrawInPartOrder)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFishBase>()> make;
        std::vector<uint32_t> strips;
        size_t vertices;
    };
    const Case cases[] = {
        // body 8 of 18, upper and lower jaw 4 of 10 each, dorsal 18, pectorals 2 of 12,
        // pelvics 2 of 10, anal 14, tail 18, eyes 4 of 10, barbels 2 of 8
        {"arowana", [] { return MakeFacingLeft<CFishAsiaArowana>(); },
         Repeat({{8, 18}, {8, 10}, {1, 18}, {2, 12}, {2, 10}, {1, 14}, {1, 18}, {4, 10}, {2, 8}}), 374},
        // body 16 of 28, lower jaw 6 of 8, upper jaw 10 of 8, dorsal 22, pectorals
        // 16 and 16, pelvics 30 and 30, anal 12, tail 12, eyes 2 + 2 of 18
        {"blue tang", [] { return MakeFacingLeft<CFishBlueTang>(); },
         Repeat({{16, 28}, {16, 8}, {1, 22}, {2, 16}, {2, 30}, {2, 12}, {4, 18}}), 786},
        // body 10 of 32, upper jaw 8 of 14, lower jaw 2 of 14, dorsal 12, pectorals
        // and pelvics 2 of 24 each, anal 16, tail 40, eyes 4 of 12
        {"bora", [] { return MakeFacingLeft<CFishBora>(); },
         Repeat({{10, 32}, {8, 14}, {2, 14}, {1, 12}, {4, 24}, {1, 16}, {1, 40}, {4, 12}}), 672},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFishBase> fish = c.make();
        CGlRecorder::ClearRecording();
        Frame(*fish);
        EXPECT_EQ(PrimitiveSizes(), c.strips) << c.name;
        EXPECT_EQ(CGlRecorder::Vertices().size(), c.vertices) << c.name;
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1) << c.name;
    }
}

TEST_F(FishArowanaTangBoraRec, RandomDrawsPerFrame)
{
    // A fish turning from 0 to 180: the follower draws one until its 12th
    // frame, then two while the segments catch up, then one again.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFishBase>()> make;
        int own;  // the class's draws in every frame besides the follower's
    };
    const Case cases[] = {
        {"arowana: the mouth timer", [] { return std::make_unique<CFishAsiaArowana>(); }, 1},
        {"blue tang: one per eye", [] { return std::make_unique<CFishBlueTang>(); }, 2},
        {"bora: the jitter's two", [] { return std::make_unique<CFishBora>(); }, 2},
    };
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    for (const Case& c : cases) {
        CRuntimeRand::Reset();
        CRuntimeRand::Script({2, 0, 0, 0});  // heading 180 (and the counters, the spare timer)
        std::unique_ptr<CFishBase> fish = c.make();
        fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
        // Draws of 7 keep the blue tang's eyes from twitching.
        CRuntimeRand::Reset();
        CRuntimeRand::Script(std::vector<int>(200, 7));
        const int follower[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};
        for (int frame = 0; frame < 15; ++frame) {
            const uint64_t before = CRuntimeRand::DrawCount();
            Frame(*fish);
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, static_cast<uint64_t>(follower[frame] + c.own))
                << c.name << " frame " << frame + 1;
        }
        EXPECT_EQ(fish->m_fSwimAngle, 180.0f) << c.name;
    }
}

TEST_F(FishArowanaTangBoraRec, BoraMirrorsAllStripsAfterThem)
{
    // Its body's first five strips are the left half, the next five their
    // mirror images in the same order (seen on columns 0 to 8, which the tail
    // wave leaves still).
    auto fish = MakeFacingLeft<CFishBora>();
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
    auto arowana = MakeFacingLeft<CFishAsiaArowana>();
    CGlRecorder::ClearRecording();
    Frame(*arowana);
    const auto a0 = Positions(0, 1), a1 = Positions(1, 1);
    for (size_t v = 0; v < 8; ++v) EXPECT_NEAR(a0[v][1], -a1[v][1], 1e-6f);  // columns 0 to 3 do not swing
    const auto j0 = Positions(8, 1), j2 = Positions(10, 1);
    for (size_t v = 0; v < j0.size(); ++v) EXPECT_NEAR(j0[v][1], -j2[v][1], 1e-6f);
}

TEST_F(FishArowanaTangBoraRec, BlueTangEyeTwitchCarriesOver)
{
    struct Case {
        std::vector<int> eyeDraws;  // after the follower's draw
        float left[2], right[2];    // the shifts of the two eyes at size 4
    };
    const Case cases[] = {
        {{1, 1}, {0, 0}, {0, 0}},
        {{40, 3, 7, 1}, {0.012f, 0.028f}, {0.012f, 0.028f}},  // the left eye's twitch moves the right one too
        {{1, 80, 9, 2}, {0, 0}, {0.036f, 0.008f}},
        {{0, 1, 2, 120, 3, 4}, {0.004f, 0.008f}, {0.016f, 0.024f}},  // both: the shifts add up
    };
    for (const Case& c : cases) {
        auto fish = BlueTangFrameWithEyeDraws(c.eyeDraws);
        const auto& prims = CGlRecorder::Primitives();
        ASSERT_EQ(prims.size(), 43u);
        // The eye strips are the last four: left 39, 40, right 41, 42.
        for (int eye = 0; eye < 2; ++eye) {
            const GlMatrix& m = *CGlRecorder::VerticesOf(prims[39 + 2 * eye])[0].modelview;
            const float* want = eye == 0 ? c.left : c.right;
            // The modelview's only translation is the twitch, turned with the
            // model by -90 about x: its y became -z.
            EXPECT_NEAR(m[12], want[0], 1e-6) << "eye " << eye;
            EXPECT_NEAR(m[13], 0.0, 1e-6) << "eye " << eye;
            EXPECT_NEAR(m[14], -want[1], 1e-6) << "eye " << eye;
        }
        // The body before them is drawn without a shift.
        const GlMatrix& body = *CGlRecorder::VerticesOf(prims[0])[0].modelview;
        EXPECT_EQ(body[12], 0.0);
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
    }
}

TEST_F(FishArowanaTangBoraRec, ArowanaJawsDisagreeInTheFrameOfTheTurn)
{
    auto fish = MakeFacingLeft<CFishAsiaArowana>();
    for (int i = 0; i < 3; ++i) Frame(*fish);
    fish->m_bMouthClosed = 1;
    fish->m_mouth.counter = 16;  // above 15 + 0: this frame's call turns the mouth
    CRuntimeRand::Script({0, 3});  // the timer's draw, then the follower's
    CGlRecorder::ClearRecording();
    Frame(*fish);
    EXPECT_EQ(fish->m_bMouthClosed, 0);
    // Upper jaw (strips 8..11): open already, its tip column raised by 0.06;
    // lower jaw (strips 12..15): still closed, at its table.
    const PartMesh& upper = CFishAsiaArowana::Mesh(CFishAsiaArowana::kUpperJaw);
    const PartMesh& lower = CFishAsiaArowana::Mesh(CFishAsiaArowana::kLowerJaw);
    const auto u = Positions(8, 1), l = Positions(12, 1);
    ASSERT_FALSE(u.empty());
    ASSERT_FALSE(l.empty());
    EXPECT_NEAR(u[0][2], 4 * upper.table[0].z + 0.06f, 1e-5f);
    EXPECT_NEAR(u[2][2], 4 * upper.table[1].z + 0.048f, 1e-5f);
    EXPECT_NEAR(l[0][2], 4 * lower.table[0].z, 1e-5f);
}
