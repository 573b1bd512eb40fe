#include "FishGuppyLoachBluegillRecKit.h"

using FishGuppyRec = FishGuppyLoachBluegillRec;

// The guppy's eyes: three strips each and a cap over the four points of the outer ring.
TEST_F(FishGuppyRec, GuppyEyeCapsCloseTheOuterRing)
{
    std::unique_ptr<CFishBase> fish = Built("guppy", {1, 0, 0, 0});
    fish->m_fJitter = 0.0f;
    CGlRecorder::ClearRecording();
    fish->Draw(0);
    const PartMesh& eye = CFishGuppy::Mesh(CFishGuppy::kLeftEye);
    int cap = 0;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        if (p.mode != GL_QUADS) continue;
        const auto v = CGlRecorder::VerticesOf(p);
        const float side = cap == 0 ? 1.0f : -1.0f;
        for (int c = 0; c < 4; ++c) {
            const PartVertex& ring = eye.table[2 * c];
            EXPECT_NEAR(v[static_cast<size_t>(c)].position[1], side * 4 * ring.y, 1e-5) << cap << c;
        }
        ++cap;
    }
    EXPECT_EQ(cap, 2);
    // The ring's eight columns hold four points, two columns each.
    for (int c = 0; c < 8; c += 2) EXPECT_EQ(eye.table[c].x, eye.table[c + 1].x) << c;
    EXPECT_EQ(eye.table[8].z, eye.table[0].z);
}
