/*
 * Tests the koi species by recording its GL output and its random draws: how the constructor uses
 * its four draws, the order and vertex counts of one Draw, turning and the mouth timer over many
 * frames, exact and ranged table values, the jaw seam with the mouth open, and which table rows
 * and columns each wave moves. MakeKoi scripts the constructor's draws so a test gets a known
 * heading and mouth counter. PrimitiveOwners maps each recorded primitive back to its mesh by
 * counting strips. RestRanges draws one mesh alone with zero inputs. Tests that inspect primitives
 * clear the recording right before the Draw they read, so only that frame is examined.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fish/FishKoi.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

namespace {

// A koi whose construction draws give the heading and mouth counter asked for,
// in the swim range of the fish arrays, away from the walls.
CFishKoi MakeKoi(int heading, int mouthCounter = 0)
{
    // Reset comes before Script so the constructor's four draws take the scripted values in order.
    // As KoiConstructionTakesFourDraws shows, an even first draw gives heading 180 and an odd one
    // heading 0, hence 0 for 180 and 1 otherwise. The second value becomes the mouth counter
    // modulo 15.
    CRuntimeRand::Reset();
    CRuntimeRand::Script({heading == 180 ? 0 : 1, mouthCounter, 0, 0});
    CFishKoi koi;
    koi.SetSwimRange(-50, 50, 3, -22, -75, -75);
    // The second Reset means later draws are counted and produced apart from the construction
    // script.
    CRuntimeRand::Reset();
    return koi;
}

// Mesh index of each primitive of one Draw, in order.
std::vector<int> PrimitiveOwners()
{
    // Each mesh gives one strip per pair of adjacent rows, and mirrored meshes give twice that,
    // one set for each half. The 6-row body therefore owns 10 entries. This relies on Draw
    // emitting meshes in index order, which KoiDrawEmitsTenMeshesIn736Vertices checks.
    std::vector<int> owner;
    for (int i = 0; i < CFishKoi::kMeshCount; ++i) {
        const PartMesh& m = CFishKoi::Mesh(i);
        const int strips = (m.rows - 1) * (m.mirror == Mirror::None ? 1 : 2);
        owner.insert(owner.end(), strips, i);
    }
    return owner;
}

struct Range {
    float lo, hi;
};
struct MeshRanges {
    Range s, t, x, y, z;
};

// Ranges over every emitted vertex of a mesh at rest (waves 0, size 1).
MeshRanges RestRanges(int mesh)
{
    // Clearing first leaves Vertices holding only this mesh's output.
    CGlRecorder::ClearRecording();
    // Zero segment angles, tail and wave values give the rest pose, and size 1 leaves table units
    // unscaled.
    const float zeros[32] = {};
    PartInputs in;
    in.seg = zeros;
    in.tail = zeros;
    in.wave = zeros;
    in.size = 1.0f;
    CPartFrame frame;
    DrawPartMesh(frame, CFishKoi::Mesh(mesh), in);
    // Each range starts inverted, so the first vertex sets both ends; a mesh that emitted nothing
    // would keep 1e9 / -1e9 and fail the comparison.
    MeshRanges r{{1e9f, -1e9f}, {1e9f, -1e9f}, {1e9f, -1e9f}, {1e9f, -1e9f}, {1e9f, -1e9f}};
    auto note = [](Range& g, float v) {
        g.lo = std::min(g.lo, v);
        g.hi = std::max(g.hi, v);
    };
    for (const GlVertex& v : CGlRecorder::Vertices()) {
        note(r.s, v.texCoord[0]);
        note(r.t, v.texCoord[1]);
        note(r.x, v.position[0]);
        note(r.y, v.position[1]);
        note(r.z, v.position[2]);
    }
    return r;
}

} // namespace

TEST_F(RecorderTest, KoiConstructionTakesFourDraws)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({4, 22, 5, 9});
    CFishKoi koi;
    // Both checks together mean the constructor consumed exactly the four scripted values and no
    // more.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    EXPECT_EQ(koi.m_nHeading, 180);  // even first draw
    EXPECT_EQ(koi.m_bFacingLeft, 0);
    EXPECT_EQ(koi.m_mouth.counter, 7);  // 22 % 15
    // Construction also puts the mouth in its closed state and sets swim angle and target pitch to
    // 0.
    EXPECT_EQ(koi.m_mouth.amp, 0.003f);
    EXPECT_EQ(koi.m_nSize, 9);
    EXPECT_EQ(koi.m_fSpeed, 0.28999999f);
    EXPECT_EQ(koi.m_bMouthClosed, 1);
    EXPECT_EQ(koi.m_fSwimAngle, 0.0f);
    EXPECT_EQ(koi.m_fTargetPitch, 0.0f);

    // Each wave must start with phase and counter at 0. Its frequency, amplitude and step are
    // compared exactly as floats.
    struct Record {
        const char* name;
        const FishWave& wave;
        float freq, amp, step;
    };
    const Record records[] = {
        {"tail", koi.m_tailWave, 0.19634953f, 0.0f, 0.78539813f},
        {"dorsal", koi.m_wave1, 0.62831849f, 0.01f, 0.52359873f},
        {"pectoral", koi.m_wave2, 0.15707962f, 0.02f, 0.39269906f},
        {"pelvic", koi.m_wave3, 0.19634953f, 0.01f, 0.52359873f},
        {"tail fin", koi.m_wave4, 0.19634953f, 0.01f, 0.52359873f},
    };
    for (const Record& r : records) {
        EXPECT_EQ(r.wave.phase, 0.0f) << r.name;
        EXPECT_EQ(r.wave.counter, 0) << r.name;
        EXPECT_EQ(r.wave.freq, r.freq) << r.name;
        EXPECT_EQ(r.wave.amp, r.amp) << r.name;
        EXPECT_EQ(r.wave.step, r.step) << r.name;
    }

    // An odd first draw takes the other branch: heading 0 with the facing flag set.
    CRuntimeRand::Reset();
    CRuntimeRand::Script({3, 0, 0, 0});
    CFishKoi odd;
    EXPECT_EQ(odd.m_nHeading, 0);
    EXPECT_EQ(odd.m_bFacingLeft, 1);
}

// One Draw emits the ten meshes in order, 736 vertices in quad strips.
TEST_F(RecorderTest, KoiDrawEmitsTenMeshesIn736Vertices)
{
    CFishKoi koi = MakeKoi(0);
    CGlRecorder::ClearRecording();
    koi.Draw(0);
    struct Expect {
        int strips, perStrip;
    };
    // Strips times vertices per strip, by mesh index. Each quad strip holds two vertices per
    // column, so the body's 36 means 18 columns. Summed: 360+60+40+28+64+52+18+46+56+12 = 736.
    const Expect perMesh[CFishKoi::kMeshCount] = {{10, 36}, {6, 10}, {4, 10}, {1, 28}, {2, 32},
                                                  {2, 26},  {1, 18}, {1, 46}, {4, 14}, {2, 6}};
    const auto& prims = CGlRecorder::Primitives();
    size_t p = 0;
    int total = 0;
    for (int m = 0; m < CFishKoi::kMeshCount; ++m) {
        // The table-side count must agree with what Draw actually emits for the mesh.
        EXPECT_EQ(PartVertexCount(CFishKoi::Mesh(m)), perMesh[m].strips * perMesh[m].perStrip) << m;
        for (int s = 0; s < perMesh[m].strips; ++s, ++p) {
            ASSERT_LT(p, prims.size());
            EXPECT_EQ(prims[p].mode, static_cast<GLenum>(GL_QUAD_STRIP));
            EXPECT_EQ(prims[p].vertexCount, static_cast<uint32_t>(perMesh[m].perStrip)) << "mesh " << m;
            total += static_cast<int>(prims[p].vertexCount);
        }
    }
    // No primitives beyond the ten meshes' strips.
    EXPECT_EQ(p, prims.size());
    EXPECT_EQ(total, 736);
    // A single push/pop pair wraps the whole fish.
    EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u);
    EXPECT_EQ(CGlRecorder::Count("glPopMatrix"), 1u);
    EXPECT_EQ(CGlRecorder::Count("glRotatef"), 2u);  // upright, then the pitch
}

// Random draws per Draw of a fish built facing +x: one while turning, two
// while the stored segment headings catch up (calls 12 to 30), then one.
TEST_F(RecorderTest, KoiDrawsPerFrame)
{
    // A first draw of 0 is even, so this fish starts at heading 180 while its swim angle starts at
    // 0, and it must turn.
    CFishKoi koi = MakeKoi(180);
    struct Span {
        int first, last;
        uint64_t draws;
    };
    const Span spans[] = {{1, 11, 1}, {12, 30, 2}, {31, 60, 1}};
    int call = 0;
    for (const Span& s : spans)
        for (; call < s.last; ) {
            ++call;
            // Putting x back at 0 before every call stops the fish's travel from building up over
            // the 60 calls.
            koi.m_fPosX = 0.0f;
            // Taking the difference of the counts gives the draws made by this one call.
            const uint64_t before = CRuntimeRand::DrawCount();
            koi.Draw(0);
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, s.draws) << "call " << call;
        }
    // After 60 calls the turn is finished and the segments are marked settled.
    EXPECT_EQ(koi.m_fSwimAngle, 180.0f);
    EXPECT_EQ(koi.m_bSegmentsSettled, 1);
}

// The jaws open and close every 52nd frame from the counter the constructor drew.
TEST_F(RecorderTest, KoiMouthTimer)
{
    // With the counter scripted at 7, the first toggle comes at frame 52 − 7 = 45, then at 97 and
    // 149, 52 frames apart.
    CFishKoi koi = MakeKoi(0, 7);
    struct Case {
        int frames;
        int closed;
    };
    // The frame counts are cumulative; each case continues from where the previous one stopped.
    const Case cases[] = {{44, 1}, {45, 0}, {96, 0}, {97, 1}, {148, 1}, {149, 0}};
    int done = 0;
    for (const Case& c : cases) {
        for (; done < c.frames; ++done) {
            koi.m_fPosX = 0.0f;
            koi.Draw(0);
        }
        EXPECT_EQ(koi.m_bMouthClosed, c.closed) << "after " << c.frames << " frames";
    }
}

// The nine points of the body that are given exactly.
TEST_F(RecorderTest, KoiBodyKeepsItsExactPoints)
{
    struct Exact {
        int col, row;
        PartVertex v;
    };
    // Fields in order are position x, y, z, then normal nx, ny, nz, then texture s, t.
    const Exact points[] = {
        {0, 0, {-0.4647f, 0.0000f, -0.0021f, -0.7494f, 0.0000f, 0.6621f, 0.0471f, 1.2025f}},
        {0, 1, {-0.4507f, -0.0389f, -0.0023f, -0.6168f, -0.6668f, 0.4182f, 0.1001f, 1.2028f}},
        {0, 2, {-0.4557f, -0.0453f, -0.0369f, -0.4509f, -0.8915f, 0.0438f, 0.1008f, 1.1804f}},
        {0, 3, {-0.4542f, -0.0423f, -0.0679f, -0.3643f, -0.9015f, -0.2337f, 0.0995f, 1.1594f}},
        {0, 4, {-0.4456f, -0.0304f, -0.0838f, -0.1971f, -0.3619f, -0.9111f, 0.0977f, 1.1448f}},
        {0, 5, {-0.4433f, 0.0000f, -0.0896f, -0.1877f, 0.0000f, -0.9822f, 0.0722f, 1.1293f}},
        {17, 0, {0.3308f, 0.0000f, 0.0371f, 0.0000f, 1.0000f, 0.0000f, 0.9769f, 1.2352f}},
        {17, 1, {0.3431f, 0.0000f, 0.0229f, 0.2215f, 0.9705f, 0.0949f, 0.9913f, 1.2234f}},
        {17, 5, {0.3237f, 0.0000f, -0.0666f, 0.1867f, 0.9032f, -0.3866f, 0.9686f, 1.1485f}},
    };
    const PartMesh& body = CFishKoi::Mesh(CFishKoi::kBody);
    for (const Exact& e : points) {
        // Tables are row-major: entry row × cols + col. Column 17 is the body's last of 18.
        const PartVertex& v = body.table[e.row * body.cols + e.col];
        const float got[8] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t};
        const float want[8] = {e.v.x, e.v.y, e.v.z, e.v.nx, e.v.ny, e.v.nz, e.v.s, e.v.t};
        // Exact equality is intended: these values are stored as given, not computed.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << "column " << e.col << ", row " << e.row << ", field " << i;
    }
    // The narrow end lies on the mid-plane in all six rows.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(body.table[r * body.cols + 17].y, 0.0f) << r;
}

TEST_F(RecorderTest, KoiTablesFitTheirDescriptions)
{
    for (int i = 0; i < CFishKoi::kMeshCount; ++i) {
        const PartMesh& mesh = CFishKoi::Mesh(i);
        // Each table is checked against its description, using kSegments for the first two bounds
        // and the mesh's own WaveLength for the third. Only the first fault is printed.
        const auto faults = ValidatePartTable(CFishKoi::Spec(i), mesh.table, mesh.rows * mesh.cols, &mesh,
                                              {CFishKoi::kSegments, CFishKoi::kSegments, CFishKoi::WaveLength(i)});
        EXPECT_TRUE(faults.empty()) << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
    }
}

// The rest shape of every mesh spans the ranges the model is drawn in.
TEST_F(RecorderTest, KoiRestShapeRanges)
{
    // Per mesh, the ranges are given in field order s, t, x, y, z.
    const MeshRanges want[CFishKoi::kMeshCount] = {
        {{0.047f, 0.994f}, {1.097f, 1.313f}, {-0.465f, 0.345f}, {-0.086f, 0.086f}, {-0.129f, 0.130f}},
        {{0.006f, 0.101f}, {1.155f, 1.203f}, {-0.500f, -0.451f}, {-0.045f, 0.045f}, {-0.069f, -0.002f}},
        {{0.013f, 0.099f}, {1.129f, 1.159f}, {-0.494f, -0.443f}, {-0.042f, 0.042f}, {-0.090f, -0.064f}},
        {{0.006f, 0.991f}, {1.766f, 1.997f}, {-0.128f, 0.232f}, {-0.003f, 0.000f}, {0.043f, 0.211f}},
        {{0.006f, 0.516f}, {1.320f, 1.497f}, {-0.280f, -0.169f}, {-0.211f, 0.211f}, {-0.142f, -0.058f}},
        {{0.654f, 0.994f}, {1.319f, 1.496f}, {-0.101f, 0.007f}, {-0.127f, 0.127f}, {-0.211f, -0.107f}},
        {{0.451f, 0.993f}, {1.505f, 1.730f}, {0.107f, 0.240f}, {-0.002f, 0.000f}, {-0.181f, -0.065f}},
        {{0.006f, 0.438f}, {1.503f, 1.760f}, {0.276f, 0.499f}, {-0.003f, 0.000f}, {-0.137f, 0.129f}},
        {{0.006f, 0.189f}, {1.003f, 1.088f}, {-0.433f, -0.386f}, {-0.072f, 0.072f}, {-0.031f, 0.016f}},
        {{0.341f, 0.384f}, {1.023f, 1.044f}, {-0.464f, -0.446f}, {-0.060f, 0.060f}, {-0.090f, -0.064f}},
    };
    const float tol = 0.0011f;  // the ranges are given to three places
    for (int m = 0; m < CFishKoi::kMeshCount; ++m) {
        const MeshRanges got = RestRanges(m);
        // The five Range members of MeshRanges are walked as an array starting at s, which relies
        // on their declared order.
        const Range* g = &got.s;
        const Range* w = &want[m].s;
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(g[k].lo, w[k].lo, tol) << CFishKoi::Mesh(m).name << " field " << k;
            EXPECT_NEAR(g[k].hi, w[k].hi, tol) << CFishKoi::Mesh(m).name << " field " << k;
        }
    }
}

// The jaws' join columns lie on the body's head end; with the mouth open they
// stay there and the tips part, the upper one up and the lower one down.
TEST_F(RecorderTest, KoiJawJoinStaysOnTheBodyWhenTheMouthOpens)
{
    CFishKoi koi = MakeKoi(0);
    // With counter 0 the first toggle would come at frame 52, so after 40 frames the mouth is
    // still closed.
    for (int i = 0; i < 40; ++i) {
        koi.m_fPosX = 0.0f;
        koi.Draw(0);
    }
    // Forcing the mouth open with the counter at 0 keeps the next Draw from toggling it straight
    // back, which the ASSERT below confirms.
    koi.m_bMouthClosed = 0;
    koi.m_mouth.counter = 0;
    koi.m_fPosX = 0.0f;
    CGlRecorder::ClearRecording();
    koi.Draw(0);
    ASSERT_EQ(koi.m_bMouthClosed, 0);

    const auto& prims = CGlRecorder::Primitives();
    const std::vector<int> owner = PrimitiveOwners();
    ASSERT_EQ(prims.size(), owner.size());
    auto strip = [&](int mesh, int k) {
        // Finds the mesh's first strip in the owner list, then offsets by k within that mesh.
        int index = static_cast<int>(std::find(owner.begin(), owner.end(), mesh) - owner.begin()) + k;
        return CGlRecorder::VerticesOf(prims[static_cast<size_t>(index)]);
    };
    // Body row r, column 0 of one half: strip r's first vertex (row 5: strip 4's second).
    auto bodyHead = [&](int row, bool mirrored) {
        // The mirrored half's strips begin at 5 because each body half has 5 strips.
        const int half = mirrored ? 5 : 0;
        return row < 5 ? strip(CFishKoi::kBody, half + row)[0] : strip(CFishKoi::kBody, half + 4)[1];
    };
    auto same = [](const GlVertex& a, const GlVertex& b) {
        return a.position[0] == b.position[0] && a.position[1] == b.position[1] && a.position[2] == b.position[2];
    };
    const PartMesh& upper = CFishKoi::Mesh(CFishKoi::kUpperJaw);
    const PartMesh& lower = CFishKoi::Mesh(CFishKoi::kLowerJaw);
    for (int half = 0; half < 2; ++half) {
        const bool mirrored = half == 1;
        // Upper jaw strip k: its column 4 is the strip's last pair (rows k, k + 1) = body rows 3 - k, 2 - k.
        for (int k = 0; k < 3; ++k) {
            // The upper jaw has 3 strips per half (4 rows), so the mirrored half begins at strip
            // 3; the lower jaw has 2.
            const auto v = strip(CFishKoi::kUpperJaw, half * 3 + k);
            EXPECT_TRUE(same(v[8], bodyHead(3 - k, mirrored))) << "upper strip " << k << " half " << half;
            EXPECT_TRUE(same(v[9], bodyHead(2 - k, mirrored))) << "upper strip " << k << " half " << half;
            // Column j rises by size x 0.003 x (4 - j): most at the tip, not at all at the join.
            for (int j = 0; j < 5; ++j) {
                // The rest height is scaled by size 9. Opening lifts column j by 9 × 0.003 × (4 −
                // j), which is 0.108 at tip column 0 and 0 at join column 4.
                const float rest = 9.0f * upper.table[k * upper.cols + j].z;
                EXPECT_NEAR(v[2 * j].position[2] - rest, 9.0f * 0.003f * (4 - j), 1e-5) << "upper column " << j;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const auto v = strip(CFishKoi::kLowerJaw, half * 2 + k);
            EXPECT_TRUE(same(v[8], bodyHead(3 + k, mirrored))) << "lower strip " << k << " half " << half;
            EXPECT_TRUE(same(v[9], bodyHead(4 + k, mirrored))) << "lower strip " << k << " half " << half;
            for (int j = 0; j < 5; ++j) {
                // The lower jaw drops by the same amounts, so rest minus recorded is compared.
                const float rest = 9.0f * lower.table[k * lower.cols + j].z;
                EXPECT_NEAR(rest - v[2 * j].position[2], 9.0f * 0.003f * (4 - j), 1e-5) << "lower column " << j;
            }
        }
    }
    // The lips meet at column 3 and the slit opens in front of it.
    const auto up = strip(CFishKoi::kUpperJaw, 0), low = strip(CFishKoi::kLowerJaw, 0);
    // At column 3 the lips are level at rest, so the gap is just the opening, 2 × 0.027 = 0.054.
    // At column 0 the rest gap grows by 2 × 9 × 0.012 = 0.216.
    EXPECT_NEAR(up[6].position[2] - low[6].position[2], 2 * 9.0f * 0.003f, 1e-5);
    EXPECT_NEAR(up[0].position[2] - low[0].position[2],
                9.0f * (upper.table[0].z - lower.table[0].z) + 2 * 9.0f * 0.012f, 1e-5);
}

// Which columns a value of the body wave moves: dorsal, anal and tail fin
// follow the body segment that they stand on.
TEST_F(RecorderTest, KoiFinsFollowTheirBodySegments)
{
    const float zeros[32] = {};
    const int meshes[] = {CFishKoi::kDorsalFin, CFishKoi::kAnalFin, CFishKoi::kTailFin};
    // One tail entry of 0.01 at a time; at size 9 a point it moves must shift y by exactly 0.09.
    for (int seg = 0; seg < CFishKoi::kSegments; ++seg) {
        float tail[32] = {};
        tail[seg] = 0.01f;
        for (int m : meshes) {
            const PartMesh& mesh = CFishKoi::Mesh(m);
            for (int r = 0; r < mesh.rows; ++r)
                for (int c = 0; c < mesh.cols; ++c) {
                    PartInputs rest, moved;
                    rest.seg = moved.seg = zeros;
                    rest.wave = moved.wave = zeros;
                    rest.tail = zeros;
                    moved.tail = tail;
                    rest.size = moved.size = 9.0f;
                    float a[3], b[3];
                    PartPoint(mesh, rest, r, c, false, a);
                    PartPoint(mesh, moved, r, c, false, b);
                    bool expect = false;
                    // The dorsal fin gives two columns to each of segments 8–14 (columns 0–13),
                    // and the anal fin three to each of 13–15. On the tail fin, row 0 follows
                    // segment 16 and row 1 follows segment 17.
                    if (m == CFishKoi::kDorsalFin) expect = seg >= 8 && seg <= 14 && c / 2 == seg - 8;
                    if (m == CFishKoi::kAnalFin) expect = seg >= 13 && seg <= 15 && c / 3 == seg - 13;
                    if (m == CFishKoi::kTailFin) expect = (seg == 16 && r == 0) || (seg == 17 && r == 1);
                    // Every other point must keep its y exactly.
                    EXPECT_EQ(b[1] != a[1], expect) << mesh.name << " segment " << seg << " row " << r << " column " << c;
                    if (expect) {
                        EXPECT_NEAR(b[1] - a[1], 0.09f, 1e-6);
                    }
                }
        }
    }
}

// A positive pectoral wave moves both pectoral edges toward +y; a positive
// pelvic wave moves both pelvic edges toward the midline. Both raise the edge.
TEST_F(RecorderTest, KoiPairedFinsMirrorTheirWaves)
{
    const float zeros[32] = {};
    float wave[32];
    std::fill(wave, wave + 32, 0.01f);
    struct Case {
        int mesh;
        float storedDy, mirroredDy;
    };
    // At size 9, a wave of 0.01 moves a point by 0.09. The pelvic fin's mirrored half moves the
    // opposite way in y.
    const Case cases[] = {{CFishKoi::kPectoralFins, 0.09f, 0.09f}, {CFishKoi::kPelvicFins, 0.09f, -0.09f}};
    for (const Case& c : cases) {
        const PartMesh& mesh = CFishKoi::Mesh(c.mesh);
        PartInputs rest, moved;
        rest.seg = moved.seg = rest.tail = moved.tail = zeros;
        rest.wave = zeros;
        moved.wave = wave;
        rest.size = moved.size = 9.0f;
        for (int col = 0; col < mesh.cols; ++col)
            for (int half = 0; half < 2; ++half) {
                float a[3], b[3];
                PartPoint(mesh, rest, 0, col, half == 1, a);
                PartPoint(mesh, moved, 0, col, half == 1, b);
                EXPECT_NEAR(b[1] - a[1], half ? c.mirroredDy : c.storedDy, 1e-6) << mesh.name;
                // On both halves the edge rises by 0.09.
                EXPECT_NEAR(b[2] - a[2], 0.09f, 1e-6) << mesh.name;
                // Row 1 is the root, which keeps its y under the wave.
                PartPoint(mesh, rest, 1, col, half == 1, a);
                PartPoint(mesh, moved, 1, col, half == 1, b);
                EXPECT_EQ(a[1], b[1]) << mesh.name << ": the root stays";
            }
    }
}

TEST_F(RecorderTest, KoiIsSlotTen)
{
    // Species slot 10 must create a koi.
    const FishSpeciesEntry* e = FindFishSpecies(10);
    ASSERT_NE(e, nullptr);
    // Reset first so that the count covers only the new fish's four construction draws.
    CRuntimeRand::Reset();
    auto fish = e->create();
    EXPECT_NE(dynamic_cast<CFishKoi*>(fish.get()), nullptr);
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
}
