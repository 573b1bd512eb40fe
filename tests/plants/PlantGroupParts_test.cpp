/*
 * Checks the vertex data of shared plant parts: the filament, pad and crown grids, and the indexed
 * blossom mesh. Each part is tested by counting distinct positions, measuring the extent of its
 * position and texture coordinates, and confirming unit-length normals. Closed rings repeat their
 * first point as their last, which is why distinct counts fall below row-times-column counts.
 * Several points the draws move parts from are pinned exactly, so offsets elsewhere keep lining
 * up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plants/PlantGroupParts.h"

using namespace pelagora::plants;

namespace {

using Pos = std::tuple<float, float, float>;
Pos PosOf(const PartVertex& v) { return {v.x, v.y, v.z}; }

// Running minimum and maximum of x, y, z, s, t. The ±1e9 starting values let the first vertex set
// both ends.
struct Extent {
    float lo[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
    float hi[5] = {-1e9f, -1e9f, -1e9f, -1e9f, -1e9f};
    void Add(const PartVertex& v)
    {
        const float c[5] = {v.x, v.y, v.z, v.s, v.t};
        for (int k = 0; k < 5; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    }
};

float Length(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

TEST(FilamentGrid, ThreeClosedRingsInItsBox)
{
    const PlantGrid g = MakeFilamentGrid();
    ASSERT_EQ(g.rows, 3);
    ASSERT_EQ(g.cols, 4);
    // 3 rows × 4 columns = 12 entries.
    ASSERT_EQ(g.v.size(), 12u);
    Extent e;
    std::set<Pos> distinct;
    for (const PartVertex& v : g.v) {
        e.Add(v);
        distinct.insert(PosOf(v));
        EXPECT_NEAR(Length(v.nx, v.ny, v.nz), 1.0f, 1e-5f);
        EXPECT_LE(std::hypot(v.x, v.y), 0.06f);
    }
    // Each ring's fourth point repeats its first, so 3 rings × 3 points = 9 distinct positions.
    EXPECT_EQ(distinct.size(), 9u);
    const float lo[5] = {-0.052f, -0.058f, 0.353f, 0.318f, 1.717f};
    const float hi[5] = {0.020f, -0.013f, 0.5f, 0.411f, 1.935f};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(e.lo[k], lo[k], 1e-6f) << k;
        EXPECT_NEAR(e.hi[k], hi[k], 1e-6f) << k;
    }
    // Each ring closes on its first point, and its three points lie at the
    // ring's radius from their centre: tip, middle, foot.
    const float radius[3] = {0.001f, 0.0017f, 0.0025f};
    for (int r = 0; r < 3; ++r) {
        const PartVertex &first = g.At(r, 0), &last = g.At(r, 3);
        EXPECT_EQ(PosOf(first), PosOf(last)) << r;
        EXPECT_EQ(std::make_tuple(first.nx, first.ny, first.nz), std::make_tuple(last.nx, last.ny, last.nz)) << r;
        float c[3] = {};
        for (int k = 0; k < 3; ++k) {
            c[0] += g.At(r, k).x / 3;
            c[1] += g.At(r, k).y / 3;
            c[2] += g.At(r, k).z / 3;
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Length(g.At(r, k).x - c[0], g.At(r, k).y - c[1], g.At(r, k).z - c[2]), radius[r], 1e-6f);
        // Row 0 is the tip, row 2 the foot.
        if (r != 1) {
            EXPECT_NEAR(c[2], r == 0 ? 0.5f : 0.353f, 1e-6f);
        }
    }
    // The point the crowns and the tuft move to the origin sits by the foot ring.
    float foot[2] = {};
    for (int k = 0; k < 3; ++k) {
        foot[0] += g.At(2, k).x / 3;
        foot[1] += g.At(2, k).y / 3;
    }
    // Only x and y are compared, within 0.004 of (-0.0484923, -0.0177504).
    EXPECT_LT(std::hypot(foot[0] + 0.0484923f, foot[1] + 0.0177504f), 0.004f);
}

TEST(PlantPad, BothCentresShareRimAndInnerRingAndTheirTexture)
{
    struct Case {
        PadCentre centre;
        int distinct;
        float zMin;
    };
    // For Point, 41 is 32 rim + 8 inner + 1 shared centre point. For Ring, 48 is 32 + 8 + 8,
    // because the centre has eight points of its own.
    const Case cases[] = {{PadCentre::Point, 41, -0.046f}, {PadCentre::Ring, 48, -0.051f}};
    // The Point pad serves as the reference, so the loop checks that neither centre choice changes
    // the rim or the inner ring.
    const PlantPad group = MakePlantPad(PadCentre::Point);
    for (const Case& c : cases) {
        const PlantPad pad = MakePlantPad(c.centre);
        std::set<Pos> distinct;
        Extent e;
        for (const PartVertex* ring : {pad.rim, pad.inner, pad.centre}) {
            // The rim holds 33 entries and the other rings 9, each ending on its first point.
            const int n = ring == pad.rim ? 33 : 9;
            EXPECT_EQ(PosOf(ring[0]), PosOf(ring[n - 1]));
            for (int i = 0; i < n; ++i) {
                distinct.insert(PosOf(ring[i]));
                e.Add(ring[i]);
                EXPECT_NEAR(Length(ring[i].nx, ring[i].ny, ring[i].nz), 1.0f, 1e-5f);
                EXPECT_GT(ring[i].nz, 0.0f);  // the cup opens toward +z
            }
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), c.distinct);
        // Rounding to three places lets the two centres' lowest z be compared with stated values.
        EXPECT_NEAR(std::round(e.lo[2] * 1000) / 1000, c.zMin, 1e-6f);
        EXPECT_NEAR(e.hi[2], 0.241f, 1e-6f);
        const float lo[2] = {0.425f, 1.174f}, hi[2] = {0.872f, 1.531f};
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(e.lo[3 + k], lo[k], 1e-6f);
            EXPECT_NEAR(e.hi[3 + k], hi[k], 1e-6f);
        }
        for (int i = 0; i < 33; ++i) {
            EXPECT_NEAR(std::hypot(pad.rim[i].x, pad.rim[i].y), 0.5f, 1e-6f);
            EXPECT_EQ(PosOf(pad.rim[i]), PosOf(group.rim[i]));
            EXPECT_EQ(pad.rim[i].s, group.rim[i].s);
        }
        for (int i = 0; i < 9; ++i) {
            EXPECT_NEAR(std::hypot(pad.inner[i].x, pad.inner[i].y), 0.2f, 1e-6f);
            EXPECT_EQ(PosOf(pad.inner[i]), PosOf(group.inner[i]));
        }
    }
    for (const PartVertex& v : group.centre) EXPECT_EQ(PosOf(v), Pos(0.015f, 0.023f, -0.046f));
    const PlantPad ring = MakePlantPad(PadCentre::Ring);
    for (const PartVertex& v : ring.centre) {
        EXPECT_NEAR(v.z, -0.05f, 0.0011f);
        EXPECT_NEAR(std::hypot(v.x - 0.031f, v.y - 0.0205f), 0.03f, 0.002f);
    }
}

TEST(PlantPad, RimPointsPairWithTheInnerRing)
{
    struct Case {
        int rim, inner;
    };
    // In these cases a rim point at a multiple of 8 pairs with inner point rim / 4 (8 → 2, 32 →
    // 8). Points between two multiples pair with the odd inner point of that span, for example 9
    // to 15 → 3.
    const Case cases[] = {{0, 0}, {1, 1}, {7, 1}, {8, 2}, {9, 3}, {15, 3}, {16, 4}, {23, 5}, {24, 6}, {31, 7}, {32, 8}};
    for (const Case& c : cases) EXPECT_EQ(PadInnerOf(c.rim), c.inner) << c.rim;
}

TEST(CrownParts, GridsHoldTheirStructureAndBounds)
{
    struct Case {
        const char* name;
        PlantGrid grid;
        int rows, cols, distinct;
        float lo[5], hi[5];
    };
    // The stem has 51 × 6 = 306 entries with 255 distinct, one repeat per closed ring. The blade
    // has 9 × 5 = 45 with 40 distinct: row 0 is a single point (4 repeats) and row 8 closes (1
    // more).
    const Case cases[] = {
        {"stem", MakeStemGrid(), 51, 6, 255, {-0.03f, -0.03f, -0.49f, 0.838f, 1.006f}, {0.03f, 0.03f, 0.5f, 0.979f, 1.162f}},
        {"blade", MakeCrownBladeGrid(), 9, 5, 40, {-0.209f, -0.153f, 0.425f, 0.017f, 1.006f},
         {0.099f, 0.153f, 0.5f, 0.399f, 1.707f}},
        {"stalk", MakeHasuStalkGrid(), 8, 4, 32, {0.002f, -0.006f, -0.22f, 0.838f, 1.037f},
         {0.06f, 0.047f, -0.045f, 0.994f, 1.162f}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.grid.rows, c.rows) << c.name;
        ASSERT_EQ(c.grid.cols, c.cols) << c.name;
        ASSERT_EQ(static_cast<int>(c.grid.v.size()), c.rows * c.cols) << c.name;
        std::set<Pos> distinct;
        Extent e;
        for (const PartVertex& v : c.grid.v) {
            distinct.insert(PosOf(v));
            e.Add(v);
            EXPECT_NEAR(Length(v.nx, v.ny, v.nz), 1.0f, 1e-5f) << c.name;
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), c.distinct) << c.name;
        // Positions to the stated three places; texture bands exactly.
        for (int k = 0; k < 5; ++k) {
            // Positions are checked to three decimal places, texture coordinates to within 1e-6.
            const float tol = k < 3 ? 0.0006f : 1e-6f;
            EXPECT_GE(e.lo[k], c.lo[k] - tol) << c.name << " " << k;
            EXPECT_LE(e.hi[k], c.hi[k] + tol) << c.name << " " << k;
            // For the stem, x and y are only bounded rather than matched exactly.
            if (std::string(c.name) != "stem" || k >= 2) {
                EXPECT_NEAR(e.lo[k], c.lo[k], tol) << c.name << " " << k;
                EXPECT_NEAR(e.hi[k], c.hi[k], tol) << c.name << " " << k;
            }
        }
    }
}

TEST(CrownParts, BasePointsSitWhereTheDrawsMoveThemFrom)
{
    // The blade's base row is one point, which the ring's offset brings to
    // the origin; the stalk's foot is the leaf's base point.
    const PlantGrid blade = MakeCrownBladeGrid();
    // All five base-row points sit at one position.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(PosOf(blade.At(0, c)), Pos(0.068951f, -0.114618f, 0.494455f)) << c;
    EXPECT_EQ(PosOf(blade.At(8, 0)), PosOf(blade.At(8, 4)));
    const PlantGrid stalk = MakeHasuStalkGrid();
    EXPECT_EQ(PosOf(stalk.At(0, 3)), Pos(0.0441879f, 0.0470131f, -0.215561f));
    // Stems close every ring; row 0 is the top.
    const PlantGrid stem = MakeStemGrid();
    for (int r = 0; r < 51; ++r) EXPECT_EQ(PosOf(stem.At(r, 0)), PosOf(stem.At(r, 5))) << r;
    EXPECT_FLOAT_EQ(stem.At(0, 0).z, 0.5f);
    EXPECT_FLOAT_EQ(stem.At(50, 0).z, -0.49f);
}

TEST(CrownParts, BlossomTablesAndBox)
{
    const CIndexedMesh m = MakeBlossomMesh();
    // Face, vertex, normal and texture-coordinate counts fix the sizes of the four tables.
    EXPECT_EQ(m.FaceCount(), 2456);
    EXPECT_EQ(m.VertexCount(), 1355);
    EXPECT_EQ(m.NormalCount(), 1955);
    EXPECT_EQ(m.TexCoordCount(), 266);
    EXPECT_TRUE(m.IndicesInside());
    // Every entry of every table is used by some face.
    std::vector<bool> used[3] = {std::vector<bool>(1355), std::vector<bool>(1955), std::vector<bool>(266)};
    // Each face takes nine indices: three into vertices, three into normals, then three into
    // texture coordinates. So (i % 9) / 3 selects the table.
    for (size_t i = 0; i < m.faces.size(); ++i) used[(i % 9) / 3][static_cast<size_t>(m.faces[i])] = true;
    for (const auto& u : used) EXPECT_EQ(std::count(u.begin(), u.end(), false), 0);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        // Vertices are packed x, y, z, so i % 3 is the axis.
        lo[i % 3] = std::min(lo[i % 3], m.vertices[i]);
        hi[i % 3] = std::max(hi[i % 3], m.vertices[i]);
    }
    const float box[3] = {0.347f, 0.342f, 0.5f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(lo[k], -box[k]) << k;
        EXPECT_FLOAT_EQ(hi[k], box[k]) << k;
    }
    float slo = 9, shi = -9, tlo = 9, thi = -9;
    // Texture coordinates are packed as s, t pairs.
    for (size_t i = 0; i < m.texCoords.size(); i += 2) {
        slo = std::min(slo, m.texCoords[i]);
        shi = std::max(shi, m.texCoords[i]);
        tlo = std::min(tlo, m.texCoords[i + 1]);
        thi = std::max(thi, m.texCoords[i + 1]);
    }
    EXPECT_NEAR(slo, 0.006f, 1e-6f);
    EXPECT_NEAR(shi, 0.658f, 1e-6f);
    EXPECT_NEAR(tlo, 1.014f, 1e-6f);
    EXPECT_NEAR(thi, 1.994f, 1e-6f);
    for (size_t i = 0; i < m.normals.size(); i += 3)
        EXPECT_NEAR(Length(m.normals[i], m.normals[i + 1], m.normals[i + 2]), 1.0f, 1e-5f);
}
