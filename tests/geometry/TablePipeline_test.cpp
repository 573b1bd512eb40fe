#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/PartTableTools.h"
#include "geometry/ShapedTables.h"

using namespace pelagora::geometry;

// Each step of making a part's table, fed a small table and held to the table
// it must give, to the bit where the step's arithmetic is the point.

namespace {

MeshSpec Box(int rows, int cols, float x0, float x1, float y0, float y1, float z0, float z1)
{
    return BoxSpec("part", MeshShape::Fin, rows, cols, x0, x1, y0, y1, z0, z1, 0.0f, 1.0f, 0.0f, 1.0f);
}

PartVertex At(float x, float y, float z) { return {x, y, z, 0, 0, 0, 0, 0}; }

void ExpectPositions(const std::vector<PartVertex>& got, const std::vector<PartVertex>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << what << " point " << i;
        EXPECT_EQ(got[i].y, want[i].y) << what << " point " << i;
        EXPECT_EQ(got[i].z, want[i].z) << what << " point " << i;
    }
}

} // namespace

TEST(TablePipeline, PointTableLaysRowsOneAfterTheOther)
{
    const std::vector<PartVertex> t =
        PointTable(2, 3, [](int r, int k, float p[3]) { p[0] = float(k), p[1] = -float(r), p[2] = float(10 * r + k); });
    ExpectPositions(t, {At(0, 0, 0), At(1, 0, 1), At(2, 0, 2), At(0, -1, 10), At(1, -1, 11), At(2, -1, 12)}, "2 x 3");
    for (const PartVertex& v : t) EXPECT_TRUE(v.nx == 0 && v.ny == 0 && v.nz == 0 && v.s == 0 && v.t == 0);
    ExpectPositions(PointTable(1, 1, [](int, int, float p[3]) { p[0] = 1, p[1] = 2, p[2] = 3; }), {At(1, 2, 3)}, "1 x 1");
}

// One value through each arithmetic: the same formula rounds four ways (and
// the box runs from high to low, which only mirrors the map).
TEST(TablePipeline, FitValueRoundsAsItsArithmeticSays)
{
    const float v = 0x1.6da50cp-10f, lo = -0x1.04956ap-2f, hi = 0x1.c5aac0p-2f;
    const float b0 = 0x1.398732p-3f, b1 = -0x1.2d1bbcp-2f;
    struct Case {
        FitRule rule;
        float want;
    } const cases[] = {
        {kFitInFloat, -0x1.6662p-7f},
        {kFitFloatSpans, -0x1.6661ep-7f},
        {kFitFloatWidthKeepMidPlane, -0x1.6661d2p-7f},
        {{FitArithmetic::Double, kOnlyZeroIsFlat}, -0x1.6661dep-7f},
    };
    for (const Case& c : cases) EXPECT_EQ(FitValue(v, lo, hi, b0, b1, c.rule), c.want) << int(c.rule.arithmetic);
    // The ends of the extent land on the ends of the box, in any arithmetic.
    for (const Case& c : cases) {
        EXPECT_EQ(FitValue(lo, lo, hi, b0, b1, c.rule), b0);
        EXPECT_EQ(FitValue(hi, lo, hi, b0, b1, c.rule), b1);
    }
    // Points kept in double stay in double.
    EXPECT_EQ(FitValue(1.0 / 3.0, 0.0, 1.0, 0.0, 1.0, kFitInDouble), 1.0 / 3.0);
}

TEST(TablePipeline, FitValueSendsAFlatExtentToTheMiddleOfTheBox)
{
    const float tinyLo = 0.001f, tinyHi = std::nextafter(tinyLo, 1.0f);  // an extent of about 1e-10
    struct Case {
        const char* name;
        float v, lo, hi;
        FitRule rule;
        float want;
    } const cases[] = {
        {"one value, in float", 0.5f, 0.5f, 0.5f, kFitInFloat, 1.0f},
        {"one value, float spans", 0.5f, 0.5f, 0.5f, kFitFloatSpans, 1.0f},
        {"one value, float width", 0.5f, 0.5f, 0.5f, kFitFloatWidthKeepMidPlane, 1.0f},
        {"one value, double", 0.5f, 0.5f, 0.5f, kFitInDouble, 1.0f},
        {"tiny extent, only zero is flat", tinyHi, tinyLo, tinyHi, kFitInFloat, 3.0f},
        {"tiny extent, tiny is flat", tinyHi, tinyLo, tinyHi, kFitInFloatTinyIsFlat, 1.0f},
        {"tiny extent, float spans", tinyHi, tinyLo, tinyHi, kFitFloatSpans, 1.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(FitValue(c.v, c.lo, c.hi, -1.0f, 3.0f, c.rule), c.want) << c.name;
}

TEST(TablePipeline, FitToBoxFillsTheBoxAxisByAxis)
{
    // A flat z, and one point alone: both go to the middle of the box.
    std::vector<PartVertex> t = {At(-1, 0, 5), At(1, -2, 5), At(0, -1, 5)};
    FitToBox(t, Box(1, 3, 0.0f, 0.5f, -0.25f, 0.75f, 2.0f, 4.0f), kFitFloatSpans);
    ExpectPositions(t, {At(0.0f, 0.75f, 3.0f), At(0.5f, -0.25f, 3.0f), At(0.25f, 0.25f, 3.0f)}, "three points");
    std::vector<PartVertex> one = {At(7, 8, 9)};
    FitToBox(one, Box(1, 1, -1.0f, 1.0f, -4.0f, 0.0f, 2.0f, 2.5f), kFitInFloat);
    ExpectPositions(one, {At(0.0f, -2.0f, 2.25f)}, "one point");
    // A box from high to low turns the axis round.
    std::vector<PartVertex> turned = {At(0, 0, 0), At(1, 1, 1)};
    FitToBox(turned, Box(1, 2, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f), kFitInFloat);
    ExpectPositions(turned, {At(1.0f, 0.0f, 0.0f), At(-1.0f, 1.0f, 1.0f)}, "turned box");
}

TEST(TablePipeline, FitRowsFitsEachBandAloneAndCanKeepTheMidPlane)
{
    std::vector<PartVertex> t = {At(0, 0, 0), At(2, -1, 1), At(0, -4, 0), At(4, 0, 2)};
    const float lo0[3] = {-1, -1, -1}, hi0[3] = {1, 0, 1};
    const float lo1[3] = {10, -2, 0}, hi1[3] = {12, 0, 0};
    std::vector<PartVertex> banded = t;
    FitRows(banded, 2, 0, 1, lo0, hi0, kFitInFloat);
    FitRows(banded, 2, 1, 2, lo1, hi1, kFitInFloat);
    ExpectPositions(banded, {At(-1, 0, -1), At(1, -1, 1), At(10, -2, 0), At(12, 0, 0)}, "two bands");
    // With the box ending at the mid-plane, a y of 0 stays 0 under the rule that
    // keeps it, and is stretched like any other y under the others.
    const float lo[3] = {0, -1, 0}, hi[3] = {1, 0, 1};
    std::vector<PartVertex> kept = {At(0, 0, 0), At(1, -2, 1), At(1, 1, 1)};
    FitRows(kept, 3, 0, 1, lo, hi, kFitFloatWidthKeepMidPlane);
    ExpectPositions(kept, {At(0, 0, 0), At(1, -1, 1), At(1, 0, 1)}, "mid-plane kept");
    std::vector<PartVertex> stretched = {At(0, 0, 0), At(1, -2, 1), At(1, 1, 1)};
    FitRows(stretched, 3, 0, 1, lo, hi, kFitInFloat);
    EXPECT_FLOAT_EQ(stretched[0].y, -1.0f / 3.0f);
}

TEST(TablePipeline, GridNormalsFaceAwayFromTheInsidePoint)
{
    // A square in the x-z plane: the grid's own normal, turned to face -y (LeftOf) or +y.
    const std::vector<PartVertex> square = {At(0, 0, 0), At(1, 0, 0), At(0, 0, 1), At(1, 0, 1)};
    for (float side : {1.0f, -1.0f}) {
        std::vector<PartVertex> t = square;
        GridNormals(t, 2, 2, [side](const PartVertex& p, float in[3]) { in[0] = p.x, in[1] = side, in[2] = p.z; });
        for (const PartVertex& v : t) {
            EXPECT_EQ(v.nx, 0.0f);
            EXPECT_EQ(v.ny, -side);
            EXPECT_EQ(v.nz, 0.0f);
        }
    }
    // One point has no grid: it faces away from the inside point, or -y when it is the inside point.
    std::vector<PartVertex> one = {At(1, 2, 3)};
    GridNormals(one, 1, 1, [](const PartVertex&, float in[3]) { in[0] = 1, in[1] = 2, in[2] = 1; });
    EXPECT_EQ(one[0].nz, 1.0f);
    GridNormals(one, 1, 1, [](const PartVertex& p, float in[3]) { in[0] = p.x, in[1] = p.y, in[2] = p.z; });
    EXPECT_EQ(one[0].ny, -1.0f);
}

TEST(TablePipeline, ProjectFromSideMapsXAndZByItsArithmetic)
{
    // The region's texture rectangle: s 0.125..0.875, t 0.25..0.75.
    MeshSpec region = Box(1, 1, -1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 2.0f);
    region.sMin = 0.125f, region.sMax = 0.875f, region.tMin = 0.25f, region.tMax = 0.75f;
    struct Case {
        const char* name;
        SideProjection map;
        PartVertex in;
        float s, t;
    } const cases[] = {
        {"middle", ProjectionOf(region), At(0, 0, 1), 0.5f, 0.5f},
        {"the box's corner", ProjectionOf(region), At(-1, 0, 2), 0.125f, 0.75f},
        {"outside the box: kept in the region", ProjectionOf(region), At(3, 0, -1), 0.875f, 0.25f},
        {"a range from high to low", {1, -1, 0.125f, 0.875f, 2, 0, 0.25f, 0.75f}, At(0.5f, 0, 0.5f), 0.3125f, 0.625f},
        {"a flat range: the middle", {0, 0, 0.125f, 0.875f, 1, 1, 0.25f, 0.75f}, At(0.5f, 0, 7), 0.5f, 0.5f},
        {"a given scale", SideByScale(-1, 0.25f, 0.25f, 0, 0.5f, -0.125f), At(1, 0, 1), 0.75f, 0.375f},
        {"a float ratio, a flat range", {0, 0, 0.125f, 0.875f, 1, 1, 0.25f, 0.75f, SideArithmetic::FloatRatio},
         At(0.5f, 0, 7), 0.5f, 0.5f},
        {"a float ratio, a range from high to low: the middle",
         {1, -1, 0.125f, 0.875f, 2, 0, 0.25f, 0.75f, SideArithmetic::FloatRatio}, At(0.5f, 0, 0.5f), 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        std::vector<PartVertex> t = {c.in};
        ProjectFromSide(t, c.map, region);
        EXPECT_EQ(t[0].s, c.s) << c.name;
        EXPECT_EQ(t[0].t, c.t) << c.name;
    }
    // Where the two float side views round apart (the ratio spread in double
    // or in float), each keeps its own; ProjectPoint keeps nothing in a region.
    SideProjection map{-0x1.5a3298p-1f, 0x1.34f06ap-3f, 0x1.4d4748p-1f, 0x1.128b30p+0f, 0, 1, 0, 1};
    PartVertex v = At(-0x1.dd26bap-3f, 0, 0);
    ProjectPoint(v, map);
    EXPECT_EQ(v.s, 0x1.c0ed34p-1f);
    map.arithmetic = SideArithmetic::FloatRatio;
    ProjectPoint(v, map);
    EXPECT_EQ(v.s, 0x1.c0ed36p-1f);
    PartVertex far = At(5, 0, 0);
    ProjectPoint(far, ProjectionOf(region));
    EXPECT_EQ(far.s, 2.375f);
}

TEST(TablePipeline, TextureByAndGridTextureKeepToTheRegion)
{
    MeshSpec region = Box(2, 2, 0, 1, 0, 0, 0, 1);
    region.sMin = 0.25f, region.sMax = 0.5f, region.tMin = 0.5f, region.tMax = 1.0f;
    std::vector<PartVertex> t(4, At(0, 0, 0));
    TextureBy(t, region, [](const PartVertex&, int r, int k, float st[2]) { st[0] = float(k), st[1] = 0.75f + r; });
    EXPECT_EQ(t[0].s, 0.25f);
    EXPECT_EQ(t[1].s, 0.5f);
    EXPECT_EQ(t[0].t, 0.75f);
    EXPECT_EQ(t[2].t, 1.0f);
    TextureBy(t, region, {});  // no rule: the texture stays
    EXPECT_EQ(t[2].t, 1.0f);
    GridTexture(t, region);
    const float want[4][2] = {{0.25f, 1.0f}, {0.5f, 1.0f}, {0.25f, 0.5f}, {0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t[i].s == want[i][0] && t[i].t == want[i][1]) << i;
}

TEST(TablePipeline, ApplySamplesPinsTheExactPointsInsideTheGrid)
{
    const SamplePoint samples[] = {
        {0, 1, {9, 8, 7, 0, 1, 0, 0.5f, 0.5f}},
        {2, 0, {1, 1, 1, 1, 0, 0, 0, 0}},   // past the last row
        {-1, 0, {1, 1, 1, 1, 0, 0, 0, 0}},  // before the first
    };
    MeshSpec spec = Box(2, 2, 0, 1, 0, 0, 0, 1);
    spec.samples = samples;
    spec.sampleCount = 3;
    std::vector<PartVertex> t(4, At(0, 0, 0));
    ApplySamples(t, spec);
    ExpectPositions(t, {At(0, 0, 0), At(9, 8, 7), At(0, 0, 0), At(0, 0, 0)}, "pinned");
    EXPECT_EQ(t[1].ny, 1.0f);
    EXPECT_EQ(t[1].s, 0.5f);
}

// A snout's row at its two ends and half way, by each profile: a is column 0's
// point, c the last column's.
TEST(TablePipeline, SnoutBlendRunsFromOneEndToTheOther)
{
    const PartVertex a = At(0, -1, 2), c = At(4, -3, 6);
    struct Case {
        const char* name;
        SnoutProfile profile;
        float power, u;
        float want[3];
    } const cases[] = {
        {"power, start", SnoutProfile::PowerOfBlend, 2, 0, {0, -1, 2}},
        {"power, half way", SnoutProfile::PowerOfBlend, 2, 0.5f, {2, -1.5f, 4}},
        {"power, end", SnoutProfile::PowerOfBlend, 2, 1, {4, -3, 6}},
        {"quarter sine, tip on the mid-plane", SnoutProfile::QuarterSine, 1, 0, {0, 0, 2}},
        {"quarter sine, end", SnoutProfile::QuarterSine, 1, 1, {4, -3, 6}},
        {"quarter ellipse, tip", SnoutProfile::QuarterEllipse, 1.4f, 0, {0, -1, 2}},
        {"quarter ellipse, ring", SnoutProfile::QuarterEllipse, 1.4f, 1, {4, -3, 6}},
        {"quarter ellipse, ring, power 1", SnoutProfile::QuarterEllipse, 1, 1, {4, -3, 6}},
    };
    for (const Case& c0 : cases) {
        float p[3];
        SnoutBlend(a, c, c0.u, c0.profile, c0.power, p);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c0.want[i], 1e-6f) << c0.name << " axis " << i;
    }
}

// The whole snout: rows from the ring to the tips, the ring's column taking
// the body's normals only or its whole points.
TEST(TablePipeline, SnoutTableJoinsTheBodyAsTheRecipeSays)
{
    const MeshSpec spec = Box(2, 3, -1, 0, -1, 0, 0, 1);
    PartVertex ring0{0, -1, 0, 0.6f, -0.8f, 0, 0.3f, 0.4f}, ring1{0, -1, 1, 0, -0.6f, 0.8f, 0.3f, 0.6f};
    SnoutRecipe recipe{.ring = {ring0, ring1}, .tips = {At(-1, 0, 0), At(-1, 0, 1)}};
    const std::vector<PartVertex> t = SnoutTable(spec, recipe);
    ExpectPositions(t, {At(0, -1, 0), At(-0.5f, -0.5f, 0), At(-1, 0, 0), At(0, -1, 1), At(-0.5f, -0.5f, 1), At(-1, 0, 1)},
                    "ring first");
    EXPECT_EQ(t[0].nx, 0.6f);
    EXPECT_EQ(t[3].nz, 0.8f);
    EXPECT_NE(t[0].s, ring0.s);  // its own side view
    recipe.ringFirst = false;
    recipe.join = SnoutJoin::WholePoints;
    recipe.given = [](int r, int k, float p[3]) {
        if (r != 1) return false;
        p[0] = -1.0f + 0.5f * k, p[1] = 0.0f, p[2] = 1.0f;
        return true;
    };
    const std::vector<PartVertex> w = SnoutTable(spec, recipe);
    EXPECT_EQ(w[0].x, -1.0f);  // the tip at column 0
    EXPECT_EQ(w[1].x, -0.5f);
    EXPECT_EQ(w[4].x, -0.5f);  // row 1 as given
    for (int r = 0; r < 2; ++r) {
        const PartVertex& v = w[static_cast<size_t>(r) * 3 + 2];
        const PartVertex& b = r == 0 ? ring0 : ring1;
        EXPECT_TRUE(v.x == b.x && v.y == b.y && v.z == b.z && v.nx == b.nx && v.ny == b.ny && v.nz == b.nz &&
                    v.s == b.s && v.t == b.t)
            << "row " << r;
    }
}
