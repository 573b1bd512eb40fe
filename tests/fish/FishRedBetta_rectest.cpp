/*
 * Checks CFishRedBetta through the GL recorder and through direct reads of its static mesh tables.
 * It covers what the constructor takes from the scripted random sequence and sets, how one Draw
 * lays out its quad strips, and how many draws each frame takes while the fish turns. It also
 * checks how the tables fit their specs, span their ranges, meet at shared points and move under
 * PartPoint. MakeBetta builds a fish whose heading comes from the parity of the first scripted
 * draw, At indexes a mesh table row by row, and SamePlace compares two stored points exactly.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "fish/FishRedBetta.h"
#include "fish/FishSpecies.h"
#include "fish/PartTableRanges.h"
#include "geometry/MeshValidator.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

namespace {

CFishRedBetta MakeBetta(int heading)
{
    CRuntimeRand::Reset();
    // Four values for the four construction draws, of which only the first matters here: 0 (even)
    // gives heading 180 and 1 (odd) gives heading 0, as the construction test's 6 giving 180
    // shows. Any heading argument other than 180 is taken as 0.
    CRuntimeRand::Script({heading == 180 ? 0 : 1, 0, 0, 0});
    CFishRedBetta betta;
    betta.SetSwimRange(-50, 50, 3, -22, -75, -75);
    // Reset again after construction, so the caller's draw counts start afresh; the construction
    // test shows DrawCount starting from 0 after a Reset.
    CRuntimeRand::Reset();
    return betta;
}

// Row-major lookup: with 7 columns, row 2 column 3 is entry 17. Neither index is range-checked
// here.
const PartVertex& At(int mesh, int row, int col)
{
    const PartMesh& m = CFishRedBetta::Mesh(mesh);
    return m.table[row * m.cols + col];
}

// Exact float comparison: points that meet must be stored as identical values, not merely close
// ones.
bool SamePlace(const PartVertex& a, const PartVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace

TEST_F(RecorderTest, RedBettaConstructionTakesFourDraws)
{
    CRuntimeRand::Reset();
    // ScriptRemaining of 0 shows each scripted value was taken, and a DrawCount of 4 shows no
    // unscripted draw followed.
    CRuntimeRand::Script({6, 1, 2, 3});
    CFishRedBetta betta;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    // The first draw, 6, is even, so the heading is 180 and the facing flag is clear. The other
    // three values are tied to no field checked here.
    EXPECT_EQ(betta.m_nHeading, 180);
    EXPECT_EQ(betta.m_bFacingLeft, 0);
    EXPECT_EQ(betta.m_nSize, 4);
    EXPECT_EQ(betta.m_fSpeed, 0.23f);
    EXPECT_EQ(betta.m_bScaleParts, 1);
    struct Record {
        const FishWave& wave;
        float freq, amp, step;
    };
    // Every value is compared exactly, so each constant must equal the constructor's float result
    // bit for bit. Each wave starts at phase 0 and counter 0.
    const Record records[] = {{betta.m_tailWave, 0.19634953f, 0.03f, 0.52359873f},
                              {betta.m_wave3, 0.31415924f, 0.02f, 0.52359873f},
                              {betta.m_wave6, 0.31415924f, 0.03f, 0.52359873f}};
    for (const Record& r : records) {
        EXPECT_EQ(r.wave.phase, 0.0f);
        EXPECT_EQ(r.wave.counter, 0);
        EXPECT_EQ(r.wave.freq, r.freq);
        EXPECT_EQ(r.wave.amp, r.amp);
        EXPECT_EQ(r.wave.step, r.step);
    }
}

// Six meshes in order, 666 vertices in 29 quad strips; nothing while the
// parts flag is clear.
TEST_F(RecorderTest, RedBettaDrawEmitsSixMeshesIn666Vertices)
{
    CFishRedBetta betta = MakeBetta(0);
    CGlRecorder::ClearRecording();
    betta.Draw(0);
    struct Expect {
        int strips, perStrip;
    };
    // Worked totals: 10 × 30 + 6 × 14 + 6 × 16 + 2 × 40 + 50 + 4 × 14 = 300 + 84 + 96 + 80 + 50 +
    // 56 = 666 vertices, over 10 + 6 + 6 + 2 + 1 + 4 = 29 strips.
    const Expect perMesh[CFishRedBetta::kMeshCount] = {{10, 30}, {6, 14}, {6, 16}, {2, 40}, {1, 50}, {4, 14}};
    const auto& prims = CGlRecorder::Primitives();
    size_t p = 0;
    int total = 0;
    for (int m = 0; m < CFishRedBetta::kMeshCount; ++m)
        for (int s = 0; s < perMesh[m].strips; ++s, ++p) {
            // The ASSERT ends the loop before prims[p] could read past a short recording.
            ASSERT_LT(p, prims.size());
            EXPECT_EQ(prims[p].mode, static_cast<GLenum>(GL_QUAD_STRIP));
            EXPECT_EQ(prims[p].vertexCount, static_cast<uint32_t>(perMesh[m].perStrip)) << "mesh " << m;
            total += static_cast<int>(prims[p].vertexCount);
        }
    // p equal to the recorded count means no strip follows the sixth mesh.
    EXPECT_EQ(p, prims.size());
    EXPECT_EQ(prims.size(), 29u);
    EXPECT_EQ(total, 666);

    // With the parts flag cleared, Draw still pushes its one matrix but records no strip. x goes
    // back to 0 first, as before every Draw in these tests.
    betta.m_bScaleParts = 0;
    betta.m_fPosX = 0.0f;
    CGlRecorder::ClearRecording();
    betta.Draw(0);
    EXPECT_TRUE(CGlRecorder::Primitives().empty());
    EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u);
}

// One draw per frame while turning, two while the 15 stored segment headings
// catch up (the last one from -495 to 180: calls 12 to 27), then one.
TEST_F(RecorderTest, RedBettaDrawsPerFrame)
{
    CFishRedBetta betta = MakeBetta(180);
    struct Span {
        int last;
        uint64_t draws;
    };
    // Each span runs the shared call counter up to its inclusive last call, so the spans must be
    // listed in ascending order: calls 1–11 take one draw, 12–27 take two, and 28–50 take one.
    const Span spans[] = {{11, 1}, {27, 2}, {50, 1}};
    int call = 0;
    for (const Span& s : spans)
        while (call < s.last) {
            ++call;
            // x goes back to 0 before each Draw so the fish never meets a wall of its swim range.
            betta.m_fPosX = 0.0f;
            const uint64_t before = CRuntimeRand::DrawCount();
            betta.Draw(0);
            // Only the difference is compared, so draws taken before this call don't count.
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, s.draws) << "call " << call;
        }
}

TEST_F(RecorderTest, RedBettaTablesFitTheirDescriptions)
{
    for (int i = 0; i < CFishRedBetta::kMeshCount; ++i) {
        const PartMesh& mesh = CFishRedBetta::Mesh(i);
        // The third argument is the entry count, rows × cols. The brace triple passes the segment
        // count twice, then the mesh's own wave length.
        const auto faults =
            ValidatePartTable(CFishRedBetta::Spec(i), mesh.table, mesh.rows * mesh.cols, &mesh,
                              {CFishRedBetta::kSegments, CFishRedBetta::kSegments, CFishRedBetta::WaveLength(i)});
        // Only the first fault is printed; any further faults show only as a non-empty list.
        EXPECT_TRUE(faults.empty()) << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
    }
}

// The stored tables span their ranges (the -y half of mirrored parts).
TEST_F(RecorderTest, RedBettaTableRanges)
{
    struct R {
        float x0, x1, y0, y1, z0, z1, s0, s1, t0, t1;
    };
    const R want[CFishRedBetta::kMeshCount] = {
        {-0.4284f, 0.0791f, -0.0468f, 0.0f, -0.0219f, 0.1586f, 0.1271f, 0.9816f, 1.0033f, 1.2211f},
        {-0.4862f, -0.4267f, -0.0391f, 0.0f, 0.0378f, 0.1071f, 0.0292f, 0.1868f, 1.0881f, 1.159f},
        {-0.5f, -0.4267f, -0.0391f, 0.0f, 0.0015f, 0.078f, 0.0059f, 0.152f, 1.0501f, 1.1345f},
        {-0.3292f, -0.2301f, -0.1091f, -0.0357f, 0.0043f, 0.078f, 0.6387f, 0.9921f, 1.8891f, 1.9971f},
        {0.042f, 0.5f, -0.0067f, -0.0003f, -0.1298f, 0.2047f, 0.0059f, 0.6262f, 1.7705f, 1.9971f},
        {-0.4555f, -0.4154f, -0.0422f, -0.0193f, 0.053f, 0.093f, 0.6387f, 0.8549f, 1.7748f, 1.8786f},
    };
    for (int m = 0; m < CFishRedBetta::kMeshCount; ++m) {
        const PartMesh& mesh = CFishRedBetta::Mesh(m);
        const PartTableRanges got(mesh);
        // Walks R's ten floats as one array. Field k (x, y, z, s, t) has its low value at 2k and
        // its high value at 2k + 1, so R's members must keep their declared order.
        const float* w = &want[m].x0;
        for (int k = 0; k < 5; ++k) {
            // 2e-4 allows for the four decimals to which the expected ranges are written.
            EXPECT_NEAR(got.lo[k], w[2 * k], 2e-4) << mesh.name << " field " << k;
            EXPECT_NEAR(got.hi[k], w[2 * k + 1], 2e-4) << mesh.name << " field " << k;
        }
    }
}

// Where the pieces meet: the head pieces on the body's head end and on each
// other, closed eye rings, the fans' repeated root points, the narrow end.
TEST_F(RecorderTest, RedBettaPiecesMeet)
{
    using B = CFishRedBetta;
    struct Join {
        int meshA, rowA, colA, meshB, rowB, colB;
    };
    std::vector<Join> joins;
    // Head-top column 6 runs down the body's column 0 in reverse: row 0 meets body row 3, and row
    // 3 meets body row 0.
    for (int r = 0; r < 4; ++r) joins.push_back({B::kHeadTop, r, 6, B::kBody, 3 - r, 0});
    // Head-bottom column 7 meets body rows 5 down to 2 in the same reversed way.
    for (int r = 0; r < 4; ++r) joins.push_back({B::kHeadBottom, r, 7, B::kBody, 5 - r, 0});
    // Head-bottom row 2 and head-top row 0 share points with a one-column shift: columns 3–7 match
    // columns 2–6.
    for (int c = 3; c <= 7; ++c) joins.push_back({B::kHeadBottom, 2, c, B::kHeadTop, 0, c - 1});
    // The eye's column 6 repeats column 0 in rows 0–2, closing each ring.
    for (int r = 0; r < 3; ++r) joins.push_back({B::kEyes, r, 6, B::kEyes, r, 0});
    // Every column of eye row 2 holds column 0's point, the apex.
    for (int c = 1; c < 7; ++c) joins.push_back({B::kEyes, 2, c, B::kEyes, 2, 0});
    for (const Join& j : joins)
        EXPECT_TRUE(SamePlace(At(j.meshA, j.rowA, j.colA), At(j.meshB, j.rowB, j.colB)))
            << CFishRedBetta::Mesh(j.meshA).name << " (" << j.rowA << ", " << j.colA << ")";

    struct Fan {
        int mesh;
        size_t distinct;
        int repeatedPairs;
    };
    // Root row 1 of each fan is checked two ways: the number of distinct points over all its
    // columns, and whether the first repeatedPairs column pairs, (0, 1), (2, 3) and so on,
    // coincide.
    const Fan fans[] = {{B::kPectoralFins, 11, 9}, {B::kCaudalFin, 13, 12}};
    for (const Fan& f : fans) {
        const PartMesh& m = CFishRedBetta::Mesh(f.mesh);
        std::set<std::tuple<float, float, float>> root;
        // The set drops exact duplicates, so its size counts the different root points.
        for (int c = 0; c < m.cols; ++c) root.insert({At(f.mesh, 1, c).x, At(f.mesh, 1, c).y, At(f.mesh, 1, c).z});
        EXPECT_EQ(root.size(), f.distinct) << m.name;
        for (int p = 0; p < f.repeatedPairs; ++p)
            EXPECT_TRUE(SamePlace(At(f.mesh, 1, 2 * p), At(f.mesh, 1, 2 * p + 1))) << m.name << " pair " << p;
    }
    // Over body rows 0–5, column 14 must lie within 0.004 of y = 0. Column 0's x must stay between
    // -0.4284, the body's lowest x in the ranges test, and -0.4267.
    for (int r = 0; r < 6; ++r) {
        EXPECT_LE(std::fabs(At(B::kBody, r, 14).y), 0.004f) << r;
        EXPECT_GE(At(B::kBody, r, 0).x, -0.4284f);
        EXPECT_LE(At(B::kBody, r, 0).x, -0.4267f);
    }
}

// The waves each mesh takes: the body bends with the tail wave, the caudal
// fin's edge with the last segment plus its ripple and its root with the one
// before; the pectoral edges move along x alike and along y as mirror images.
TEST_F(RecorderTest, RedBettaWavesMoveTheirRows)
{
    // Segment angles stay 0 in both inputs, so the only differences are tail (nonzero only at 13
    // and 14) and a flat wave of 0.01. Size 4 scales every shift.
    const float zeros[32] = {};
    float tail[32] = {}, wave[32];
    std::fill(wave, wave + 32, 0.01f);
    tail[13] = 0.002f;
    tail[14] = 0.005f;
    PartInputs rest, moved;
    rest.seg = moved.seg = zeros;
    rest.tail = rest.wave = zeros;
    moved.tail = tail;
    moved.wave = wave;
    rest.size = moved.size = 4.0f;
    struct Case {
        int mesh, row;
        bool mirrored;
        float dx, dy;
    };
    // Worked shifts: the caudal edge moves 4 × (0.005 + 0.01) = 0.06 in y and its root 4 × 0.002 =
    // 0.008. Pectoral row 0 moves 0.04 in x and ±0.04 in y, the sign flipping on the mirrored
    // side. The last three rows don't move.
    const Case cases[] = {
        {CFishRedBetta::kCaudalFin, 0, false, 0.0f, 4 * (0.005f + 0.01f)},
        {CFishRedBetta::kCaudalFin, 1, false, 0.0f, 4 * 0.002f},
        {CFishRedBetta::kPectoralFins, 0, false, 0.04f, 0.04f},
        {CFishRedBetta::kPectoralFins, 0, true, 0.04f, -0.04f},
        {CFishRedBetta::kPectoralFins, 1, true, 0.0f, 0.0f},
        {CFishRedBetta::kHeadTop, 2, true, 0.0f, 0.0f},
        {CFishRedBetta::kEyes, 1, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const PartMesh& mesh = CFishRedBetta::Mesh(c.mesh);
        for (int col = 0; col < mesh.cols; ++col) {
            float a[3], b[3];
            PartPoint(mesh, rest, c.row, col, c.mirrored, a);
            PartPoint(mesh, moved, c.row, col, c.mirrored, b);
            EXPECT_NEAR(b[0] - a[0], c.dx, 1e-6) << mesh.name << " row " << c.row;
            EXPECT_NEAR(b[1] - a[1], c.dy, 1e-6) << mesh.name << " row " << c.row;
            // z is compared exactly, because none of these inputs may change height.
            EXPECT_EQ(b[2], a[2]) << mesh.name;
        }
    }
    // Body columns move with their own segment, both halves to the same side.
    const PartMesh& body = CFishRedBetta::Mesh(CFishRedBetta::kBody);
    // Body row 2 takes tail[col] per column on both halves, so only columns 13 and 14 move, by
    // 0.008 and 0.02. body.cols must stay within tail's 32 entries.
    for (int col = 0; col < body.cols; ++col)
        for (int half = 0; half < 2; ++half) {
            float a[3], b[3];
            PartPoint(body, rest, 2, col, half == 1, a);
            PartPoint(body, moved, 2, col, half == 1, b);
            EXPECT_NEAR(b[1] - a[1], 4 * tail[col], 1e-6) << "column " << col;
        }
}

TEST_F(RecorderTest, RedBettaIsSlotFifteen)
{
    const FishSpeciesEntry* e = FindFishSpecies(15);
    ASSERT_NE(e, nullptr);
    // Slot 15 must exist and create a CFishRedBetta. The created fish is freed when fish leaves
    // scope.
    auto fish = e->create();
    EXPECT_NE(dynamic_cast<CFishRedBetta*>(fish.get()), nullptr);
}
