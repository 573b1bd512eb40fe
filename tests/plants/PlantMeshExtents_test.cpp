#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "plants/PlantGroupParts.h"
#include "plants/PlantMeshShapes.h"
#include "plants/PlantPartGrids.h"

using namespace pelagora::plants;

// Every plant and decoration mesh fills the box its description gives, model
// units before any size: a mesh that falls short of its box or passes it
// draws a plant of another size or shape than the layout expects. The boxes
// are given to three decimals, so a face may lie half a thousandth off.

namespace {

using Points = std::vector<std::array<float, 3>>;

Points OfGrid(const PlantGrid& g)
{
    Points p;
    for (const PartVertex& v : g.v) p.push_back({v.x, v.y, v.z});
    return p;
}

Points OfGrids(std::initializer_list<const PlantGrid*> grids)
{
    Points p;
    for (const PlantGrid* g : grids) {
        const Points more = OfGrid(*g);
        p.insert(p.end(), more.begin(), more.end());
    }
    return p;
}

Points OfMesh(const CIndexedMesh& m)
{
    Points p;
    for (int i = 0; i < m.VertexCount(); ++i)
        p.push_back({m.vertices[static_cast<size_t>(i * 3)], m.vertices[static_cast<size_t>(i * 3 + 1)],
                     m.vertices[static_cast<size_t>(i * 3 + 2)]});
    return p;
}

struct ExtentCase {
    const char* name;
    std::function<Points()> points;
    float lo[3], hi[3];
};

}  // namespace

TEST(PlantMeshExtents, EveryMeshFillsItsBox)
{
    const ExtentCase cases[] = {
        {"Syaga leaf", [] { return OfGrid(SyagaLeafGrid()); }, {-0.499f, -0.413f, -0.449f}, {0.5f, 0.413f, 0.449f}},
        {"Katakuri leaf", [] { return OfGrid(KatakuriLeafGrid()); }, {-0.303f, -0.285f, -0.5f}, {0.313f, 0.263f, 0.194f}},
        {"TeteTete leaf", [] { return OfGrid(TeteTeteLeafGrid()); }, {-0.125f, -0.096f, -0.5f}, {0.126f, 0.096f, 0.5f}},
        {"Tuwabuki leaf", [] { return OfGrids({&TuwabukiLeafHalf(0), &TuwabukiLeafHalf(1)}); },
         {-0.5f, -0.466f, -0.012f}, {0.5f, 0.465f, 0.248f}},
        {"Ajisai leaf", [] { return OfGrid(AjisaiLeafGrid()); }, {-0.5f, -0.267f, -0.216f}, {0.475f, 0.267f, 0.126f}},
        {"bed stem", [] { return OfGrid(BedStemGrid()); }, {-0.298f, -0.5f, -0.4f}, {0.298f, 0.5f, 0.4f}},
        {"leaf cluster", [] { return OfMesh(MakeLeafClusterMesh()); }, {-0.5f, -0.415f, -0.285f}, {0.5f, 0.415f, 0.285f}},
        {"HoteiAT mesh", [] { return OfMesh(MakeHoteiATMesh()); }, {-0.5f, -0.28f, -0.461f}, {0.5f, 0.28f, 0.461f}},
        {"crown blade", [] { return OfGrid(MakeCrownBladeGrid()); }, {-0.209f, -0.153f, 0.425f}, {0.099f, 0.153f, 0.5f}},
        {"filament", [] { return OfGrid(MakeFilamentGrid()); }, {-0.052f, -0.058f, 0.353f}, {0.020f, -0.013f, 0.5f}},
        {"blossom", [] { return OfMesh(MakeBlossomMesh()); }, {-0.347f, -0.342f, -0.5f}, {0.347f, 0.342f, 0.5f}},
        {"Hasu stalk", [] { return OfGrid(MakeHasuStalkGrid()); }, {0.002f, -0.006f, -0.22f}, {0.06f, 0.047f, -0.045f}},
        // The kinds whose meshes this system supplies, in the boxes they were made for.
        {"driftwood", [] { return OfMesh(MakeDriftwoodMesh()); }, {-0.5f, -0.5f, -0.33f}, {0.5f, 0.5f, -0.12f}},
        {"water hyacinth leaf", [] { return OfGrids({&HoteiATFloatGrid(), &HoteiATBladeGrid()}); },
         {0.014f, -0.161f, -0.010f}, {0.432f, 0.161f, 0.311f}},
        {"water hyacinth spike", [] { return OfGrid(HoteiATSpikeGrid()); }, {-0.012f, -0.014f, -0.002f},
         {0.046f, 0.014f, 0.6f}},
        {"water hyacinth floret", [] { return OfGrid(HoteiATFloretGrid()); }, {-0.006f, -0.034f, -0.029f},
         {0.004f, 0.034f, 0.029f}},
    };
    for (const ExtentCase& c : cases) {
        const Points p = c.points();
        ASSERT_FALSE(p.empty()) << c.name;
        for (int axis = 0; axis < 3; ++axis) {
            float lo = 1e9f, hi = -1e9f;
            for (const auto& q : p) {
                lo = std::fmin(lo, q[static_cast<size_t>(axis)]);
                hi = std::fmax(hi, q[static_cast<size_t>(axis)]);
            }
            EXPECT_NEAR(lo, c.lo[axis], 5.5e-4) << c.name << ", axis " << axis;
            EXPECT_NEAR(hi, c.hi[axis], 5.5e-4) << c.name << ", axis " << axis;
        }
    }
}

// The draws place each leaf by its base (and the Syaga leaf by its tip too):
// fitted to its box, a leaf keeps them exactly, in every row.
TEST(PlantMeshExtents, FittedLeavesKeepTheirBaseAndTip)
{
    struct Kept {
        const char* name;
        const PlantGrid& grid;
        int col;
        float x, y, z;
    };
    const Kept cases[] = {
        {"Syaga base", SyagaLeafGrid(), 0, -0.492957f, 0.403705f, -0.379808f},
        {"Syaga tip", SyagaLeafGrid(), 12, 0.5f, -0.413f, 0.449f},
        {"Katakuri base", KatakuriLeafGrid(), 0, -0.283128f, 0.263121f, 0.193716f},
        {"TeteTete base", TeteTeteLeafGrid(), 0, 0.0980393f, 0.0957351f, 0.497306f},
    };
    for (const Kept& k : cases)
        for (int r = 0; r < k.grid.rows; ++r) {
            const PartVertex& v = k.grid.At(r, k.col);
            EXPECT_EQ(v.x, k.x) << k.name << ", row " << r;
            EXPECT_EQ(v.y, k.y) << k.name << ", row " << r;
            EXPECT_EQ(v.z, k.z) << k.name << ", row " << r;
        }
    // The Tuwabuki halves end on one stem point and one rim point.
    for (int h = 0; h < 2; ++h) {
        const PartVertex& stem = TuwabukiLeafHalf(h).At(1, 11);
        EXPECT_EQ(stem.x, 0.052f);
        EXPECT_EQ(stem.y, 0.1f);
        EXPECT_EQ(stem.z, -0.012f);
    }
    const PartVertex& a = TuwabukiLeafHalf(0).At(0, 11);
    const PartVertex& b = TuwabukiLeafHalf(1).At(0, 11);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}
