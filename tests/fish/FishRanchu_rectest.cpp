#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "fish/FishRanchu.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"
#include "SpeciesTestKit.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

using RanchuProbe = Probe<CFishRanchu>;

RanchuProbe MakeRanchu(int heading) { return MadeFacing<CFishRanchu>(heading, 4); }

const PartVertex& At(int mesh, int row, int col) { return TableAt(CFishRanchu::Mesh(mesh), row, col); }

} // namespace

// The whole fish turns by segment angle 0: in the 4th frame of a turn from 0
// to 180, when the segments behind segment 0 lag back, every vertex of every part
// lies at its place turned by 45 degrees.
TEST_F(RecorderTest, RanchuTurnsRigidly)
{
    RanchuProbe fish = RecordedMidTurn<CFishRanchu>(4);
    ASSERT_EQ(fish.m_fSwimAngle, 45.0f);
    const double c = std::cos(0.7853981633974483), s = std::sin(0.7853981633974483);
    size_t prim = 0;
    const auto& prims = CGlRecorder::Primitives();
    for (int m = 0; m < CFishRanchu::kMeshCount; ++m) {
        const PartMesh& mesh = CFishRanchu::Mesh(m);
        for (int half = 0; half < 2; ++half)
            for (int r = 0; r + 1 < mesh.rows; ++r, ++prim) {
                const auto verts = CGlRecorder::VerticesOf(prims[prim]);
                for (size_t i = 0; i < verts.size(); ++i) {
                    const PartVertex& v = mesh.table[(r + static_cast<int>(i % 2)) * mesh.cols + static_cast<int>(i / 2)];
                    const float* p = verts[i].position;
                    // Turned back by 45 degrees, x and z are the stored ones at size 4.
                    EXPECT_NEAR(p[0] * c + p[1] * s, 4.0f * v.x, 1e-4) << mesh.name;
                    EXPECT_NEAR(p[2], 4.0f * v.z, 1e-5) << mesh.name;
                }
            }
    }
    EXPECT_EQ(prim, prims.size());
}

// The tail wave is 0 up to segment 19, so only body columns 20 to 22 swing,
// by at most 0.0025, 0.005 and 0.0075 (0.03 at size 4 for the last); the fin
// waves' first value is 0.02 sin(phase), not 0.
TEST_F(RecorderTest, RanchuWaveValues)
{
    RanchuProbe fish = MakeRanchu(0);
    bool swung = false;
    for (int call = 1; call <= 200; ++call) {
        FishFrame f;
        fish.Animate(f);
        for (int i = 0; i <= 19; ++i) EXPECT_EQ(f.tail[i], 0.0f);
        for (int i = 20; i < 23; ++i) EXPECT_LE(std::fabs(f.tail[i]), (i - 19) * 0.0025f + 1e-7f);
        swung = swung || f.tail[22] != 0.0f;
        if (call == 7) {
            for (int w = 0; w < 3; ++w) EXPECT_NEAR(f.wave[w][0], 0.02 * std::sin(0.5235988), 1e-7) << w;
        }
    }
    EXPECT_TRUE(swung);
    // The fourth fin wave steps by pi/4.
    EXPECT_EQ(fish.m_wave4.step, fish.m_tailWave.step);
}

// The body's columns swing with the tail wave, both halves to the same side;
// each fin's free edge flaps with its wave (the mirrored fin as the mirror
// image) while its root stays; face, mouth and eyes never move.
TEST_F(RecorderTest, RanchuWavesMoveTheirRows)
{
    const float zeros[40] = {};
    float tail[40] = {}, wave[40];
    for (int i = 0; i < 40; ++i) {
        tail[i] = 0.0005f * static_cast<float>(i);
        wave[i] = 0.01f - 0.0002f * static_cast<float>(i);
    }
    PartInputs rest, moved;
    rest.seg = moved.seg = zeros;
    rest.tail = rest.wave = zeros;
    moved.tail = tail;
    moved.wave = wave;
    rest.size = moved.size = 4.0f;
    using R = CFishRanchu;
    struct Case {
        int mesh, row;
        bool mirrored;
        float fromTail, fromWave;
    };
    const Case cases[] = {
        {R::kBody, 0, false, 1, 0},         {R::kBody, 4, true, 1, 0},        {R::kFaceCap, 1, false, 0, 0},
        {R::kMouth, 0, true, 0, 0},         {R::kEyes, 1, true, 0, 0},        {R::kPectoralFins, 0, false, 0, 1},
        {R::kPectoralFins, 0, true, 0, -1}, {R::kPectoralFins, 1, false, 0, 0}, {R::kPelvicFins, 0, true, 0, -1},
        {R::kAnalFins, 0, false, 0, 1},     {R::kTailFin, 0, true, 0, -1},    {R::kTailFin, 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        const PartMesh& mesh = CFishRanchu::Mesh(c.mesh);
        for (int col = 0; col < mesh.cols; ++col) {
            float a[3], b[3];
            PartPoint(mesh, rest, c.row, col, c.mirrored, a);
            PartPoint(mesh, moved, c.row, col, c.mirrored, b);
            EXPECT_EQ(b[0], a[0]) << mesh.name;
            EXPECT_NEAR(b[1] - a[1], 4.0f * (c.fromTail * tail[col] + c.fromWave * wave[col]), 1e-6)
                << mesh.name << " row " << c.row << " col " << col;
            EXPECT_EQ(b[2], a[2]) << mesh.name;
        }
    }
}

// The grids' rows as the model has them: the body's top and bottom lines on
// the mid-plane, meeting in one point at the tail's root; the fins' free
// edges distinct in every column and their roots repeating points; the eye
// closing in a ring and a cap point.
TEST_F(RecorderTest, RanchuGridRows)
{
    using R = CFishRanchu;
    for (int k = 0; k < 23; ++k) {
        EXPECT_EQ(At(R::kBody, 0, k).y, 0.0f);
        EXPECT_EQ(At(R::kBody, 5, k).y, 0.0f);
    }
    const PartVertex& top = At(R::kBody, 0, 22);
    const PartVertex& bottom = At(R::kBody, 5, 22);
    EXPECT_EQ(top.x, bottom.x);
    EXPECT_EQ(top.z, bottom.z);
    EXPECT_NEAR(top.x, 0.2857f, 1e-5);
    EXPECT_NEAR(top.z, 0.1076f, 2e-3);
    EXPECT_LT(At(R::kBody, 0, 0).x, At(R::kBody, 0, 1).x) << "column 0 at the head";

    struct Fin {
        int mesh;
        size_t rootPoints;
    };
    for (const Fin& f : {Fin{R::kPectoralFins, 2}, Fin{R::kPelvicFins, 8}, Fin{R::kAnalFins, 5}, Fin{R::kTailFin, 19}}) {
        const PartMesh& m = CFishRanchu::Mesh(f.mesh);
        std::set<std::tuple<float, float, float>> edge, root;
        for (int k = 0; k < m.cols; ++k) {
            edge.insert({At(f.mesh, 0, k).x, At(f.mesh, 0, k).y, At(f.mesh, 0, k).z});
            root.insert({At(f.mesh, 1, k).x, At(f.mesh, 1, k).y, At(f.mesh, 1, k).z});
        }
        EXPECT_EQ(edge.size(), static_cast<size_t>(m.cols)) << m.name;
        EXPECT_EQ(root.size(), f.rootPoints) << m.name;
    }
    for (int k = 1; k < 7; ++k) {
        EXPECT_EQ(At(R::kEyes, 2, k).x, At(R::kEyes, 2, 0).x);
        EXPECT_EQ(At(R::kEyes, 2, k).z, At(R::kEyes, 2, 0).z);
    }
    EXPECT_EQ(At(R::kEyes, 0, 6).x, At(R::kEyes, 0, 0).x);
    EXPECT_EQ(At(R::kEyes, 0, 6).z, At(R::kEyes, 0, 0).z);
}

// The size scales positions and wave offsets, never normals or texture coordinates.
TEST_F(RecorderTest, RanchuSizeScalesPositionsOnly)
{
    RanchuProbe small = MakeRanchu(0), large = MakeRanchu(0);
    large.AdjustSize(4.0f, true);
    ASSERT_EQ(large.m_nSize, 8);
    CGlRecorder::ClearRecording();
    small.Draw(0);
    const std::vector<GlVertex> a(CGlRecorder::Vertices().begin(), CGlRecorder::Vertices().end());
    CGlRecorder::ClearRecording();
    large.Draw(0);
    const auto& b = CGlRecorder::Vertices();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b[i].position[k], 2.0f * a[i].position[k], 1e-5);
            EXPECT_EQ(b[i].normal[k], a[i].normal[k]);
        }
        EXPECT_EQ(b[i].texCoord[0], a[i].texCoord[0]);
    }
}
