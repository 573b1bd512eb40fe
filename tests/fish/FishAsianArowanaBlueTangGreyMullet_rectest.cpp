#include "FishAsianArowanaBlueTangGreyMulletRecKit.h"

TEST_F(FishAsianArowanaBlueTangGreyMulletRec, StripsPerDrawInPartOrder)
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
        {"arowana", [] { return MakeFacingLeft<CFishAsianArowana>(); },
         Repeat({{8, 18}, {8, 10}, {1, 18}, {2, 12}, {2, 10}, {1, 14}, {1, 18}, {4, 10}, {2, 8}}), 374},
        // body 16 of 28, lower jaw 6 of 8, upper jaw 10 of 8, dorsal 22, pectorals
        // 16 and 16, pelvics 30 and 30, anal 12, tail 12, eyes 2 + 2 of 18
        {"blue tang", [] { return MakeFacingLeft<CFishBlueTang>(); },
         Repeat({{16, 28}, {16, 8}, {1, 22}, {2, 16}, {2, 30}, {2, 12}, {4, 18}}), 786},
        // body 10 of 32, upper jaw 8 of 14, lower jaw 2 of 14, dorsal 12, pectorals
        // and pelvics 2 of 24 each, anal 16, tail 40, eyes 4 of 12
        {"greymullet", [] { return MakeFacingLeft<CFishGreyMullet>(); },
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

TEST_F(FishAsianArowanaBlueTangGreyMulletRec, RandomDrawsPerFrame)
{
    // A fish turning from 0 to 180: the follower draws one until its 12th
    // frame, then two while the segments catch up, then one again.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFishBase>()> make;
        int own;  // the class's draws in every frame besides the follower's
    };
    const Case cases[] = {
        {"arowana: the mouth timer", [] { return std::make_unique<CFishAsianArowana>(); }, 1},
        {"blue tang: one per eye", [] { return std::make_unique<CFishBlueTang>(); }, 2},
        {"mullet: the jitter's two", [] { return std::make_unique<CFishGreyMullet>(); }, 2},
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
