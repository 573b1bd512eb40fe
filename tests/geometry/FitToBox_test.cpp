#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "geometry/PartTableTools.h"

using namespace pelagora::geometry;

namespace {

// A rough 2 x 3 grid: x and y vary, z is flat; one point lies on the mid-plane
// (y = 0) without being the highest y.
void Rough(int r, int k, float p[3])
{
    static const float y[2][3] = {{-1.0f, 0.0f, 0.5f}, {-0.5f, -0.25f, 0.25f}};
    p[0] = static_cast<float>(k) * 2.0f - 1.0f;
    p[1] = y[r][k];
    p[2] = 3.0f;
}

const MeshSpec kBox = BoxSpec("part", MeshShape::Fin, 2, 3, -0.4f, 0.2f, -0.3f, 0.1f, 0.05f, 0.15f, 0.1f, 0.9f, 1.1f, 1.9f);

struct Extent {
    float lo[3], hi[3];
};

Extent ExtentOf(const std::vector<PartVertex>& t, size_t from, size_t to)
{
    Extent e{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (size_t i = from; i < to; ++i) {
        const float p[3] = {t[i].x, t[i].y, t[i].z};
        for (int a = 0; a < 3; ++a) e.lo[a] = std::min(e.lo[a], p[a]), e.hi[a] = std::max(e.hi[a], p[a]);
    }
    return e;
}

} // namespace

// Every fit rule stretches x and y to fill the box exactly and centres the
// flat z; they differ at the mid-plane, which only the rule that keeps it
// leaves where it is when the box ends there.
TEST(FitToBox, EachRuleFillsTheBoxAndCentresAFlatAxis)
{
    struct Case {
        const char* name;
        std::function<std::vector<PartVertex>(const MeshSpec&)> build;
        bool keepsMidPlane;
    };
    const Case cases[] = {
        {"FitToBox", [](const MeshSpec& s) {
             std::vector<PartVertex> t = BuildPartTable(s, Rough, LeftOf);
             FitToBox(t, s, kFitFloatSpans);
             return t;
         }, false},
        {"float spans",
         [](const MeshSpec& s) { return BuildFittedPartTable(s, Rough, LeftOf, kFitFloatSpans); }, false},
        {"float width, mid-plane stays",
         [](const MeshSpec& s) { return BuildFittedPartTable(s, Rough, LeftOf, kFitFloatWidthKeepMidPlane); }, true},
        {"in float", [](const MeshSpec& s) { return BuildFittedPartTable(s, Rough, LeftOf, kFitInFloat); }, false},
        {"in float, tiny is flat",
         [](const MeshSpec& s) { return BuildFittedPartTable(s, Rough, LeftOf, kFitInFloatTinyIsFlat); }, false},
    };
    for (float yMax : {0.1f, 0.0f}) {
        MeshSpec box = kBox;
        box.yMax = yMax;
        for (const Case& c : cases) {
            const std::vector<PartVertex> t = c.build(box);
            ASSERT_EQ(t.size(), 6u) << c.name;
            const Extent e = ExtentOf(t, 0, t.size());
            EXPECT_NEAR(e.lo[0], box.xMin, 1e-6) << c.name;
            EXPECT_NEAR(e.hi[0], box.xMax, 1e-6) << c.name;
            EXPECT_NEAR(e.lo[1], box.yMin, 1e-6) << c.name;
            EXPECT_NEAR(e.hi[1], box.yMax, 1e-6) << c.name;
            EXPECT_NEAR(e.lo[2], 0.1f, 1e-6) << c.name;  // the flat z, centred
            EXPECT_NEAR(e.hi[2], 0.1f, 1e-6) << c.name;
            // Row 0, column 1 lies on the mid-plane in the rough grid.
            const bool kept = t[1].y == 0.0f;
            EXPECT_EQ(kept, c.keepsMidPlane && yMax == 0.0f) << c.name << " at yMax " << yMax;
        }
    }
}

// With row boxes, each band of rows fills its own box.
TEST(FitToBox, RowBoxesFitTheirRowsAlone)
{
    const std::vector<RowBox> boxes = {{0, 1, {-0.4f, -0.3f, 0.0f}, {0.2f, 0.1f, 0.2f}},
                                       {1, 2, {-0.1f, -0.05f, 0.3f}, {0.0f, 0.0f, 0.4f}}};
    const std::vector<PartVertex> t = BuildFittedPartTable(kBox, Rough, LeftOf, kFitInFloat, boxes);
    for (size_t b = 0; b < boxes.size(); ++b) {
        const Extent e = ExtentOf(t, b * 3, b * 3 + 3);
        for (int a = 0; a < 2; ++a) {
            EXPECT_NEAR(e.lo[a], boxes[b].lo[a], 1e-6) << b << a;
            EXPECT_NEAR(e.hi[a], boxes[b].hi[a], 1e-6) << b << a;
        }
        EXPECT_NEAR(e.lo[2], (boxes[b].lo[2] + boxes[b].hi[2]) * 0.5f, 1e-6) << b;
    }
}
