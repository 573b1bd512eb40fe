#include <gtest/gtest.h>

#include <cmath>

#include "fish/FishRedBetta.h"

using namespace pelagora::fish;

namespace {

const PartVertex& At(const PartMesh& m, int r, int k) { return m.table[static_cast<size_t>(r) * m.cols + k]; }

// The points the model names: where the head pieces start, the eye's apex,
// the caudal fin's root and the ends of its edge. NAN: not pinned.
TEST(RedBettaPoints, NamedPointsHold)
{
    struct Case {
        int mesh, row, col;
        float x, y, z;
    };
    const Case cases[] = {
        {CFishRedBetta::kHeadTop, 0, 0, -0.486f, NAN, 0.077f},        // near the snout
        {CFishRedBetta::kHeadTop, 0, 6, -0.427f, NAN, 0.038f},        // back and down on the body
        {CFishRedBetta::kHeadBottom, 0, 0, -0.4993f, 0.0f, 0.0736f},  // the snout tip
        {CFishRedBetta::kHeadBottom, 0, 7, -0.4267f, 0.0f, 0.0015f},  // the chin
        {CFishRedBetta::kEyes, 2, 0, -0.4377f, -0.0422f, 0.0713f},    // the apex, all seven
        {CFishRedBetta::kEyes, 2, 3, -0.4377f, -0.0422f, 0.0713f},
        {CFishRedBetta::kEyes, 2, 6, -0.4377f, -0.0422f, 0.0713f},
        {CFishRedBetta::kCaudalFin, 0, 0, 0.106f, NAN, 0.172f},       // edge: the front of the upper rim
        {CFishRedBetta::kCaudalFin, 0, 24, 0.074f, NAN, NAN},         // edge: forward below the body
        {CFishRedBetta::kCaudalFin, 1, 0, 0.042f, NAN, 0.121f},       // root: top of the body's end
        {CFishRedBetta::kCaudalFin, 1, 24, 0.072f, NAN, 0.014f},      // root: bottom of the body's end
    };
    for (const Case& c : cases) {
        const PartMesh& m = CFishRedBetta::Mesh(c.mesh);
        ASSERT_LT(c.row, m.rows);
        ASSERT_LT(c.col, m.cols);
        const PartVertex& v = At(m, c.row, c.col);
        const float want[3] = {c.x, c.y, c.z}, got[3] = {v.x, v.y, v.z};
        for (int a = 0; a < 3; ++a) {
            if (std::isnan(want[a])) continue;
            EXPECT_NEAR(got[a], want[a], 1e-3) << CFishRedBetta::Spec(c.mesh).name << " (" << c.row << ", " << c.col
                                                   << ") axis " << a;
        }
    }
}

}  // namespace
