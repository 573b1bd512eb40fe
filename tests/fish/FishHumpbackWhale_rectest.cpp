#include <gtest/gtest.h>

#include <cmath>

#include "fish/FishHumpbackWhale.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"
#include "SpeciesTestKit.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

using HumpbackWhaleProbe = Probe<CFishHumpbackWhale>;

HumpbackWhaleProbe MakeHumpbackWhale(int heading) { return MadeFacing<CFishHumpbackWhale>(heading, 4); }

const PartVertex& At(int mesh, int row, int col) { return TableAt(CFishHumpbackWhale::Mesh(mesh), row, col); }

} // namespace

// Each side of the head cap goes out in strips of its own: five strips of ten
// vertices on the stored side, then five on the mirrored side. No strip runs
// on from one side's last column into the other side's first, which drew a
// stray quad through the head.
TEST_F(RecorderTest, HumpbackWhaleHeadCapSidesAreSeparateStrips)
{
    HumpbackWhaleProbe fish = MakeHumpbackWhale(0);
    CGlRecorder::ClearRecording();
    fish.Draw(0);
    const auto& prims = CGlRecorder::Primitives();
    ASSERT_EQ(prims.size(), 23u);
    int vertices = 0;
    for (size_t p = 10; p < 20; ++p) {
        const auto verts = CGlRecorder::VerticesOf(prims[p]);
        ASSERT_EQ(verts.size(), 10u);
        vertices += 10;
        const bool stored = p < 15;
        for (size_t i = 0; i < verts.size(); ++i) {
            const PartVertex& v = At(CFishHumpbackWhale::kHeadCap, static_cast<int>(p - (stored ? 10 : 15)) + static_cast<int>(i % 2),
                                     static_cast<int>(i / 2));
            // The frame is segment angle 0, which stands at 0 for a settled heading of 0.
            EXPECT_NEAR(verts[i].position[1], stored ? 9.0f * v.y : -9.0f * v.y, 1e-5) << "strip " << p << " vertex " << i;
            if (stored) {
                EXPECT_LE(verts[i].position[1], 1e-6f);
            } else {
                EXPECT_GE(verts[i].position[1], -1e-6f);
            }
        }
        // Column 0 is the snout's profile on the mid-plane.
        EXPECT_EQ(verts[0].position[1], 0.0f);
    }
    EXPECT_EQ(vertices, 100);
}

// The cap's last column is the body's first (rows in reverse) and the tail
// wave is 0 up to segment 5, so the seam stays closed in every frame.
TEST_F(RecorderTest, HumpbackWhaleHeadCapMeetsTheBodyInEveryFrame)
{
    for (int r = 0; r < 6; ++r) {
        const PartVertex& cap = At(CFishHumpbackWhale::kHeadCap, r, 4);
        const PartVertex& body = At(CFishHumpbackWhale::kBody, 5 - r, 0);
        EXPECT_EQ(cap.x, body.x);
        EXPECT_EQ(cap.y, body.y);
        EXPECT_EQ(cap.z, body.z);
        EXPECT_EQ(At(CFishHumpbackWhale::kHeadCap, r, 0).y, 0.0f);
    }
    EXPECT_NEAR(At(CFishHumpbackWhale::kBody, 0, 0).z, 0.111f, 1e-6);
    EXPECT_NEAR(At(CFishHumpbackWhale::kBody, 5, 0).z, 0.011f, 1e-6);
    HumpbackWhaleProbe fish = MakeHumpbackWhale(0);
    bool swung = false;
    for (int call = 0; call < 200; ++call) {
        FishFrame f;
        fish.Animate(f);
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(f.tail[i], 0.0f) << "segment " << i;
        // The ramp: 0.005 per segment beyond 5, halved; segment 19 swings at most 0.035.
        for (int i = 6; i < 20; ++i) EXPECT_LE(std::fabs(f.tail[i]), (i - 5) * 0.005f * 0.5f + 1e-7f);
        swung = swung || f.tail[6] != 0.0f;
    }
    EXPECT_TRUE(swung);
}

// The pectoral wave is symmetric about index 6 with a flat middle.
TEST_F(RecorderTest, HumpbackWhalePectoralWaveIsSymmetric)
{
    HumpbackWhaleProbe fish = MakeHumpbackWhale(0);
    for (int call = 0; call < 120; ++call) {
        FishFrame f;
        fish.Animate(f);
        const float* p = f.wave[0];
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p[i], p[12 - i]) << call;
        EXPECT_EQ(p[5], p[6]);
        EXPECT_EQ(p[7], p[6]);
    }
}

// Which rows each wave moves, on the stored and the mirrored copies: the body
// swings both halves to one side; the flipper's edge rises and swings, the
// second flipper mirroring the swing; the fluke's edge follows the last
// segment and beats up and down, its root the segment before.
TEST_F(RecorderTest, HumpbackWhaleWavesMoveTheirRows)
{
    const float zeros[32] = {};
    float tail[32] = {}, wave[32];
    for (int i = 0; i < 32; ++i) {
        tail[i] = 0.001f * static_cast<float>(i);
        wave[i] = 0.002f + 0.0001f * static_cast<float>(i);
    }
    PartInputs rest, moved;
    rest.seg = moved.seg = zeros;
    rest.tail = rest.wave = zeros;
    moved.tail = tail;
    moved.wave = wave;
    rest.size = moved.size = 9.0f;
    struct Case {
        int mesh, row;
        bool mirrored;
        int tailIndex;  // -1: the column's own entry, -2: none
        float ySign, zFromWave, yFromWave;
    };
    using Z = CFishHumpbackWhale;
    const Case cases[] = {
        {Z::kBody, 0, false, -1, 1, 0, 0},         {Z::kBody, 3, true, -1, 1, 0, 0},
        {Z::kHeadCap, 2, false, -2, 0, 0, 0},      {Z::kHeadCap, 2, true, -2, 0, 0, 0},
        {Z::kPectoralFins, 0, false, -2, 0, 1, 1}, {Z::kPectoralFins, 0, true, -2, 0, 1, -1},
        {Z::kPectoralFins, 1, true, -2, 0, 0, 0},  {Z::kTailFin, 0, false, 19, 1, 1, 0},
        {Z::kTailFin, 1, false, 18, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const PartMesh& mesh = CFishHumpbackWhale::Mesh(c.mesh);
        for (int col = 0; col < mesh.cols; ++col) {
            float a[3], b[3];
            PartPoint(mesh, rest, c.row, col, c.mirrored, a);
            PartPoint(mesh, moved, c.row, col, c.mirrored, b);
            const float t = c.tailIndex == -2 ? 0.0f : tail[c.tailIndex == -1 ? col : c.tailIndex];
            EXPECT_NEAR(b[0] - a[0], 0.0f, 1e-6) << mesh.name;
            EXPECT_NEAR(b[1] - a[1], 9.0f * (c.ySign * t + c.yFromWave * wave[col]), 1e-6)
                << mesh.name << " row " << c.row << " col " << col;
            EXPECT_NEAR(b[2] - a[2], 9.0f * c.zFromWave * wave[col], 1e-6) << mesh.name;
        }
    }
}

// The game may open and fold the fins; the humpback draws the same either way.
TEST_F(RecorderTest, HumpbackWhaleIgnoresTheFinsFlag)
{
    HumpbackWhaleProbe a = MakeHumpbackWhale(0), b = MakeHumpbackWhale(0);
    b.m_bMouthClosed = 0;
    CGlRecorder::ClearRecording();
    a.Draw(0);
    const std::vector<GlVertex> first(CGlRecorder::Vertices().begin(), CGlRecorder::Vertices().end());
    CGlRecorder::ClearRecording();
    b.Draw(0);
    const auto& second = CGlRecorder::Vertices();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(first[i].position[k], second[i].position[k]);
}

// The tail fin spans both sides as one piece: its root is a short line across
// the midline, its edge reaches out to both tips and has the notch between.
TEST_F(RecorderTest, HumpbackWhaleFlukeSpansBothSides)
{
    const PartMesh& fluke = CFishHumpbackWhale::Mesh(CFishHumpbackWhale::kTailFin);
    EXPECT_EQ(fluke.mirror, Mirror::None);
    for (int k = 0; k < 23; ++k) EXPECT_NEAR(At(CFishHumpbackWhale::kTailFin, 1, k).x, 0.312f, 1e-6);
    EXPECT_GT(At(CFishHumpbackWhale::kTailFin, 1, 0).y, 0.04f);
    EXPECT_LT(At(CFishHumpbackWhale::kTailFin, 1, 22).y, -0.04f);
    // The notch: the edge at the midline lies forward of its neighbours.
    EXPECT_NEAR(At(CFishHumpbackWhale::kTailFin, 0, 11).y, 0.0f, 2e-3);
    EXPECT_LT(At(CFishHumpbackWhale::kTailFin, 0, 11).x, At(CFishHumpbackWhale::kTailFin, 0, 10).x);
    EXPECT_LT(At(CFishHumpbackWhale::kTailFin, 0, 11).x, At(CFishHumpbackWhale::kTailFin, 0, 12).x);
}
