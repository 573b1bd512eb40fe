/*
 * Tests how part meshes are built and checked. Part frames rotate points about a normalised axis.
 * Column rules and displacement rules map a column index and the per-frame input arrays to values.
 * Vertex counts follow from rows, columns, mirroring and caps. Generated tables must be repeatable
 * without random draws, and the validator must reject tables or rules that leave their description
 * or read past their arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fish/FishSample.h"
#include "geometry/MeshGenerator.h"
#include "geometry/MeshValidator.h"
#include "geometry/PartMesh.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

TEST(PartMesh, PartFrameTurnsPositionsOnly)
{
    CPartFrame frame;
    frame.SetPartFrame(90.0f, 0.0f, 0.0f, 1.0f);
    const float in[3] = {1.0f, 0.0f, 0.0f};
    float out[3];
    // Rotating (1, 0, 0) by 90 degrees about z gives (0, 1, 0).
    frame.Transform(in, out);
    EXPECT_NEAR(out[0], 0.0f, 1e-6);
    EXPECT_NEAR(out[1], 1.0f, 1e-6);
    EXPECT_NEAR(out[2], 0.0f, 1e-6);

    // Axes (0, 0, 2) and (0, 0, 1) must give the same matrix, so the axis is normalised before
    // use.
    CPartFrame a, b;
    a.SetPartFrame(30.0f, 0.0f, 0.0f, 2.0f);
    b.SetPartFrame(30.0f, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(a.m_partMatrix[i], b.m_partMatrix[i]);
}

TEST(PartMesh, MirroredStripKeepsOrNegatesTheTailValue)
{
    const PartVertex table[2] = {{0.1f, 0.05f, 0.0f, 0, -1, 0, 0.5f, 1.5f}, {0.1f, 0.05f, 0.1f, 0, -1, 0, 0.5f, 1.6f}};
    const float tail[1] = {0.01f};
    const DispRule keep[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
    const DispRule negate[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, true}};
    PartMesh mesh;
    mesh.rows = 2;
    mesh.cols = 1;
    mesh.table = table;
    mesh.disps = keep;
    mesh.dispCount = 1;
    PartInputs in;
    in.tail = tail;
    in.size = 4.0f;
    float p[3];
    PartPoint(mesh, in, 0, 0, false, p);
    // Unmirrored, the table y 0.05 plus the tail value 0.01 gives 0.06, then scaled by size 4.
    EXPECT_NEAR(p[1], 4 * 0.06f, 1e-6);
    PartPoint(mesh, in, 0, 0, true, p);
    // Mirrored, y is negated to -0.05 but the tail is still added, giving -0.04. With the rule
    // whose last flag is set, the tail is negated too, giving -0.06.
    EXPECT_NEAR(p[1], 4 * -0.04f, 1e-6);
    mesh.disps = negate;
    PartPoint(mesh, in, 0, 0, true, p);
    EXPECT_NEAR(p[1], 4 * -0.06f, 1e-6);
}

TEST(PartMesh, ColumnRules)
{
    const float seg[16] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
    const float tail[16] = {0, 0, 0, 0, 0, 0, 0.02f, 0, 0.1f};
    PartInputs in;
    in.seg = seg;
    in.tail = tail;
    in.jitter = -0.008f;
    const Pick map[3] = {SegAt(7), SegAt(7, 8), SegAt(8)};
    struct Case {
        const char* name;
        ColumnRule rule;
        int k;
        float expect;
    };
    // Worked cases. SegAt(1, 2) is the mean of 10 and 20 at any k. ColumnOf(Seg, 6) at k 3 reads
    // seg[9]. The reversed column reads seg[2 - 2]. The divisor 3 reads seg[8 / 3] = seg[2]. The
    // map's entry 1 is the mean of seg 7 and 8. Lerp at step 1/14 and k 7 is halfway between 90
    // and 100. The blend weight at k 9 is 1, giving the mean of 110 and 120. Delta adds (0.1 -
    // 0.02) times 14 steps of 1/14 to 80.
    const Case cases[] = {
        {"fixed mean", Fixed(SegAt(1, 2)), 5, 15.0f},
        {"column", ColumnOf(ValueSrc::Seg, 6), 3, 90.0f},
        {"reversed column", ColumnOf(ValueSrc::Seg, 2, -1), 2, 0.0f},
        {"column / 3", ColumnOf(ValueSrc::Seg, 0, 1, 3), 8, 20.0f},
        {"map", MapOf(map), 1, 75.0f},
        {"lerp", LerpOf(SegAt(9), SegAt(10), 0.0714285746f), 7, 95.0f},
        {"blend", BlendOf(SegAt(9, 10), SegAt(11, 12), 0.11111111f), 9, 115.0f},
        {"delta", DeltaOf(SegAt(8), TailAt(8), TailAt(6), 0.0714285746f), 14, 80.08f},
        {"jitter", Fixed(JitterValue()), 3, -0.008f},
        {"constant", Fixed(ConstValue(0.01f)), 3, 0.01f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvalRule(c.rule, c.k, in), c.expect, 1e-4) << c.name;
}

TEST(PartMesh, VertexCounts)
{
    PartMesh body;
    body.rows = 9;
    body.cols = 14;
    body.mirror = Mirror::StripByStrip;
    // Setting StripByStrip mirroring is part of this mesh's count, and the sample mesh 0 must
    // match that count.
    EXPECT_EQ(PartVertexCount(body), 448);
    PartMesh eye;
    eye.rows = 4;
    eye.cols = 8;
    eye.cap.row = 0;
    EXPECT_EQ(PartVertexCount(eye), 52);
    EXPECT_EQ(PartVertexCount(CFishSample::Mesh(0)), 448);
}

namespace {

// Each sample gives a row, a column and exact values for x, y, z, the normal and s, t. The table
// generator copies them into vertex row * cols + column.
const SamplePoint kPectoralSamples[] = {
    {0, 0, {-0.327f, -0.020f, -0.067f, -0.721f, -0.560f, -0.408f, 0.322f, 1.241f}},
    {1, 5, {-0.216f, -0.083f, -0.093f, -0.455f, -0.495f, -0.740f, 0.581f, 1.162f}},
};

MeshSpec TestFin()
{
    MeshSpec s;
    s.name = "test fin";
    s.shape = MeshShape::Fin;
    s.rows = 2;
    s.cols = 6;
    s.along = Axis::X;
    s.out = Axis::Y;
    s.outNegative = true;
    s.outline = FinOutline::Falling;
    // Box and texture region that the generated table must stay within; the samples above lie
    // inside them.
    s.xMin = -0.327f, s.xMax = -0.206f, s.yMin = -0.164f, s.yMax = -0.020f, s.zMin = -0.093f, s.zMax = -0.021f;
    s.sMin = 0.322f, s.sMax = 0.683f, s.tMin = 1.162f, s.tMax = 1.379f;
    s.samples = kPectoralSamples;
    s.sampleCount = 2;
    return s;
}

} // namespace

TEST(MeshGenerator, TablesFitTheirDescriptionWithoutDraws)
{
    // Reset the draw counter so the final check sees only the draws made by this test.
    CRuntimeRand::Reset();
    MeshSpec bare = TestFin();
    // The same fin without samples, so its table is fitted to the box alone and its extents can be
    // checked below.
    bare.sampleCount = 0;
    MeshSpec shapes[5] = {TestFin(), bare, CFishSample::Spec(0), CFishSample::Spec(8), CFishSample::Spec(7)};
    for (const MeshSpec& spec : shapes) {
        const std::vector<PartVertex> a = GeneratePartTable(spec);
        const std::vector<PartVertex> b = GeneratePartTable(spec);
        ASSERT_EQ(a.size(), static_cast<size_t>(spec.rows * spec.cols));
        // Two generations must be byte for byte identical and must pass the validator.
        EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(PartVertex))) << spec.name;
        EXPECT_TRUE(ValidatePartTable(spec, a.data(), static_cast<int>(a.size())).empty()) << spec.name;
        if (spec.sampleCount) continue;  // exact points may lie inside the box's edges
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const PartVertex& v : a) {
            const float p[3] = {v.x, v.y, v.z};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], p[i]);
                hi[i] = std::max(hi[i], p[i]);
            }
        }
        EXPECT_NEAR(lo[0], spec.xMin, 1e-4) << spec.name;
        EXPECT_NEAR(hi[0], spec.xMax, 1e-4) << spec.name;
        EXPECT_NEAR(lo[2], spec.zMin, 1e-4) << spec.name;
        EXPECT_NEAR(hi[2], spec.zMax, 1e-4) << spec.name;
    }
    // No generation may draw a random number.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 0u);
    const std::vector<PartVertex> fin = GeneratePartTable(TestFin());
    // Sample (0, 0) sets vertex 0's normal x, and sample (1, 5) sets vertex 1 * 6 + 5 = 11's t.
    EXPECT_EQ(fin[0].nx, -0.721f);
    EXPECT_EQ(fin[11].t, 1.162f);
}

TEST(MeshValidator, FindsFaults)
{
    const MeshSpec spec = TestFin();
    const std::vector<PartVertex> good = GeneratePartTable(spec);
    struct Case {
        const char* name;
        void (*spoil)(std::vector<PartVertex>&);
    };
    const Case cases[] = {
        {"out of the box", [](std::vector<PartVertex>& t) { t[3].x = 0.5f; }},
        {"normal not unit", [](std::vector<PartVertex>& t) { t[4].nx = t[4].ny = t[4].nz = 1.0f; }},
        {"texture outside its region", [](std::vector<PartVertex>& t) { t[2].t = 1.9f; }},
        {"sample changed", [](std::vector<PartVertex>& t) { t[0].s = 0.33f; }},
        {"not a number", [](std::vector<PartVertex>& t) { t[6].z = std::nanf(""); }},
    };
    // Each case spoils one field of a copy of the valid table, and the validator must report at
    // least one fault for it.
    for (const Case& c : cases) {
        std::vector<PartVertex> table = good;
        c.spoil(table);
        EXPECT_FALSE(ValidatePartTable(spec, table.data(), static_cast<int>(table.size())).empty()) << c.name;
    }
    // Passing 11 vertices for a 2 by 6 mesh is itself a fault.
    EXPECT_FALSE(ValidatePartTable(spec, good.data(), 11).empty());

    // A mesh whose rules read past the arrays it is drawn with.
    PartMesh mesh;
    mesh.rows = 2;
    mesh.cols = 6;
    mesh.table = good.data();
    // Over 6 columns, a per-column frame starting at segment 12 reads indices 12 to 17, past a
    // 15-long array. Starting at 9, it reads 9 to 14 and fits.
    mesh.frame = {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 12), nullptr};
    EXPECT_FALSE(ValidatePartTable(spec, good.data(), 12, &mesh, {15, 15, 6}).empty());
    mesh.frame = {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 9), nullptr};
    EXPECT_TRUE(ValidatePartTable(spec, good.data(), 12, &mesh, {15, 15, 6}).empty());

    // A displacement read backward from column 3 over the columns it moves
    // (0 to 3) stays in the array; over every column it would read below 0.
    const DispRule backToFront[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 3, -1), 0, 0, 1, true, false}};
    const DispRule overAll[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 3, -1), 0, 0, 1, true, false}};
    mesh.disps = backToFront;
    mesh.dispCount = 1;
    EXPECT_TRUE(ValidatePartTable(spec, good.data(), 12, &mesh, {15, 15, 6}).empty());
    mesh.disps = overAll;
    EXPECT_FALSE(ValidatePartTable(spec, good.data(), 12, &mesh, {15, 15, 6}).empty());
}

TEST(MeshValidator, SampleFishTablesFitTheirDescriptions)
{
    // Array lengths for each sample mesh, indexed by mesh number, so this table needs a row for
    // every mesh that MeshCount reports.
    const int lengths[][3] = {{15, 15, 0}, {15, 15, 4}, {15, 15, 4}, {15, 15, 14}, {15, 15, 6},
                              {15, 15, 6}, {15, 15, 14}, {15, 15, 20}, {15, 15, 0}, {15, 15, 0}};
    for (int i = 0; i < CFishSample::MeshCount(); ++i) {
        const PartMesh& mesh = CFishSample::Mesh(i);
        const auto faults = ValidatePartTable(CFishSample::Spec(i), mesh.table, mesh.rows * mesh.cols, &mesh,
                                              {lengths[i][0], lengths[i][1], lengths[i][2]});
        // Print the first fault so a failure names what the validator found.
        EXPECT_TRUE(faults.empty()) << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
    }
}
