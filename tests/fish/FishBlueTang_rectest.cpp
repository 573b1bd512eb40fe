#include "FishAsianArowanaBlueTangGreyMulletRecKit.h"

using FishBlueTangRec = FishAsianArowanaBlueTangGreyMulletRec;

TEST_F(FishBlueTangRec, BlueTangEyeTwitchCarriesOver)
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
