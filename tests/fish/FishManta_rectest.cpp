#include <gtest/gtest.h>

#include <cmath>

#include "fish/FishManta.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"
#include "SpeciesTestKit.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

using MantaProbe = Probe<CFishManta>;

MantaProbe MakeManta(int heading) { return MadeFacing<CFishManta>(heading, 2); }

// The point turned back about z by the angle (degrees).
void Unturn(const float p[3], float angle, float out[3])
{
    const double a = -angle * 0.017453292519943295;
    out[0] = static_cast<float>(p[0] * std::cos(a) - p[1] * std::sin(a));
    out[1] = static_cast<float>(p[0] * std::sin(a) + p[1] * std::cos(a));
    out[2] = p[2];
}

} // namespace

// The first six frames show both waves at phase 0; the seventh advances both.
TEST_F(RecorderTest, MantaFirstFramesWaves)
{
    MantaProbe manta = MakeManta(0);
    for (int call = 1; call <= 7; ++call) {
        FishFrame f;
        manta.Animate(f);
        const float p = call < 7 ? 0.0f : 0.52359873f;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(f.wave[0][i], (i + 1) * 0.01 * std::sin(i * 0.7853981 + p), 1e-6) << call << " rim " << i;
        EXPECT_EQ(f.tail[0], 0.0f);
        EXPECT_NEAR(f.tail[1], 0.5 * 0.03 * std::sin(0.3141592 + p), 1e-6) << call;
        for (int i = 2; i < 10; ++i)
            EXPECT_NEAR(f.tail[i], 0.03 * std::sin(i * 0.3141592 + p), 1e-6) << call << " tail " << i;
    }
    EXPECT_FLOAT_EQ(manta.m_wave1.phase, 0.52359873f);
    EXPECT_FLOAT_EQ(manta.m_wave2.phase, 0.52359873f);
}

// Twelve steps of pi/6 stay at or below 6.283185: the phase returns to 0 only
// at the thirteenth advance, so a full cycle lasts 91 draws.
TEST_F(RecorderTest, MantaWaveCycleLasts91Draws)
{
    MantaProbe manta = MakeManta(0);
    FishFrame f;
    for (int call = 1; call <= 98; ++call) {
        manta.Animate(f);
        if (call == 84 || call == 90) {
            EXPECT_GT(manta.m_wave1.phase, 6.28f) << call;
            EXPECT_LE(manta.m_wave1.phase, 6.283185f) << call;
        }
        if (call >= 91 && call <= 97) {
            EXPECT_EQ(manta.m_wave1.phase, 0.0f) << call;
        }
    }
    EXPECT_FLOAT_EQ(manta.m_wave1.phase, 0.52359873f);
    EXPECT_EQ(manta.m_wave2.phase, manta.m_wave1.phase);
}

TEST_F(RecorderTest, MantasDrawnTogetherBeatInStep)
{
    MantaProbe a = MakeManta(0), b = MakeManta(180);
    for (int i = 0; i < 40; ++i) {
        DrawInPlace(a, 1);
        DrawInPlace(b, 1);
    }
    EXPECT_EQ(a.m_wave1.phase, b.m_wave1.phase);
    EXPECT_EQ(a.m_wave1.counter, b.m_wave1.counter);
    EXPECT_EQ(a.m_wave2.phase, b.m_wave2.phase);
}

// The rim rows 4 and 5 beat at columns 3 to 9 with the value 3 - |j - 6|,
// both halves alike; nothing else of the disc moves.
TEST_F(RecorderTest, MantaRimBeatsAtTheWingTip)
{
    const float zeros[16] = {};
    const float rim[4] = {0.001f, 0.002f, 0.003f, 0.004f};
    PartInputs rest, beat;
    rest.seg = beat.seg = rest.tail = beat.tail = zeros;
    rest.wave = zeros;
    beat.wave = rim;
    rest.size = beat.size = 9.0f;
    const PartMesh& disc = CFishManta::Mesh(CFishManta::kDisc);
    for (int r = 0; r < disc.rows; ++r)
        for (int j = 0; j < disc.cols; ++j)
            for (bool mirrored : {false, true}) {
                float a[3], b[3];
                PartPoint(disc, rest, r, j, mirrored, a);
                PartPoint(disc, beat, r, j, mirrored, b);
                const bool moves = (r == 4 || r == 5) && j >= 3 && j <= 9;
                const float want = moves ? 9.0f * rim[3 - std::abs(j - 6)] : 0.0f;
                EXPECT_NEAR(b[2] - a[2], want, 1e-6) << r << ", " << j;
                EXPECT_EQ(b[0], a[0]);
                EXPECT_EQ(b[1], a[1]);
            }
    // The wing tip is column 6 of the rim, half a unit out at size 1.
    EXPECT_EQ(disc.table[4 * 13 + 6].y, 0.5f);
    for (int j = 0; j < 13; ++j) {
        EXPECT_EQ(disc.table[j].y, 0.0f);
        EXPECT_EQ(disc.table[7 * 13 + j].y, 0.0f);
        EXPECT_LT(disc.table[j].nz, 0.0f) << "underside faces down";
        EXPECT_GT(disc.table[7 * 13 + j].nz, 0.0f) << "back faces up";
    }
}

// Every vertex of the front patch carries the one normal and texel.
TEST_F(RecorderTest, MantaFrontPatchIsOneFlatPiece)
{
    const PartMesh& patch = CFishManta::Mesh(CFishManta::kPatch);
    for (int i = 0; i < 6; ++i) {
        const PartVertex& v = patch.table[i];
        EXPECT_EQ(v.nx, -0.57272f);
        EXPECT_EQ(v.ny, -0.819601f);
        EXPECT_EQ(v.nz, -0.0156847f);
        EXPECT_EQ(v.s, 0.024698f);
        EXPECT_EQ(v.t, 1.62222f);
    }
}

// The tail turns column by column with the segment angles and wags with the
// tail wave; its root stays put, the disc, fin, lobes and eyes turn with
// segment angle 0. Drawn in the 4th frame of a turn from 0 to 180, where
// segment i of the 10 stands at 45 - 5 i (the tail lags back to 0).
TEST_F(RecorderTest, MantaTailTrailsInTurnsAndTheRestTurnsRigidly)
{
    MantaProbe manta = RecordedMidTurn<CFishManta>(2);
    ASSERT_EQ(manta.m_fSwimAngle, 45.0f);
    const auto& prims = CGlRecorder::Primitives();
    // Primitives: patch 2, disc 14, tail 4, fin 2, lobes 7 + 7, eyes 2 + 2.
    auto check = [&](size_t prim, int mesh, bool columnAngles, bool mirrored, int row = 0) {
        const PartMesh& m = CFishManta::Mesh(mesh);
        const auto verts = CGlRecorder::VerticesOf(prims[prim]);
        for (size_t i = 0; i < verts.size(); ++i) {
            const int col = static_cast<int>(i / 2);
            const float angle = columnAngles ? 45.0f - 5.0f * static_cast<float>(col) : 45.0f;
            float back[3];
            Unturn(verts[i].position, angle, back);
            const PartVertex& v = m.table[(row + static_cast<int>(i % 2)) * m.cols + col];
            EXPECT_NEAR(back[0], 9.0f * v.x + (mesh == CFishManta::kEye || mesh == CFishManta::kEyeMirrored
                                                   ? 9.0f * manta.m_fJitter : 0.0f),
                        1e-4)
                << m.name << " vertex " << i;
            if (!columnAngles) {
                EXPECT_NEAR(back[1], mirrored ? -9.0f * v.y : 9.0f * v.y, 1e-4) << m.name;
            } else if (col == 0) {
                EXPECT_NEAR(back[1], 9.0f * v.y, 1e-4) << "the tail's root never wags";
            }
        }
    };
    check(0, CFishManta::kPatch, false, false);
    check(2, CFishManta::kDisc, false, false);
    check(3, CFishManta::kDisc, false, true);
    for (int s = 0; s < 4; ++s) check(16 + static_cast<size_t>(s), CFishManta::kTail, true, false, s);
    check(20, CFishManta::kFin, false, false);
    check(22, CFishManta::kLobe, false, false);
    check(29 + 3, CFishManta::kLobeMirrored, false, true, 3);
    check(36, CFishManta::kEye, false, false);
    check(38, CFishManta::kEyeMirrored, false, true);
}

// The eyes sit m_fJitter x size off their stored place along x and z.
TEST_F(RecorderTest, MantaEyesShiftWithTheJitter)
{
    const float zeros[16] = {};
    PartInputs still, jittered;
    still.seg = jittered.seg = still.tail = jittered.tail = still.wave = jittered.wave = zeros;
    still.size = jittered.size = 9.0f;
    jittered.jitter = -0.008f;
    for (int mesh : {CFishManta::kEye, CFishManta::kEyeMirrored}) {
        const PartMesh& eye = CFishManta::Mesh(mesh);
        for (int r = 0; r < eye.rows; ++r)
            for (int c = 0; c < eye.cols; ++c) {
                float a[3], b[3];
                const bool mirrored = mesh == CFishManta::kEyeMirrored;
                PartPoint(eye, still, r, c, mirrored, a);
                PartPoint(eye, jittered, r, c, mirrored, b);
                EXPECT_NEAR(b[0] - a[0], -0.072f, 1e-6);
                EXPECT_EQ(b[1], a[1]);
                EXPECT_NEAR(b[2] - a[2], -0.072f, 1e-6);
            }
    }
}

// The jitter of a manta, whose target pitch is 0, drifts down to the limit
// and never leaves it; the scripted kicks move it by two steps.
TEST_F(RecorderTest, MantaJitterStaysWithinItsLimit)
{
    MantaProbe manta = MakeManta(0);
    CRuntimeRand::Script({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    const float want[] = {-0.002f, -0.004f, -0.006f, -0.008f, -0.008f};
    for (float w : want) {
        manta.StepJitter();
        EXPECT_FLOAT_EQ(manta.m_fJitter, w);
    }
    for (int i = 0; i < 200; ++i) {
        manta.StepJitter();
        EXPECT_GE(manta.m_fJitter, -0.008f);
        EXPECT_LE(manta.m_fJitter, 0.008f);
    }
}

// The box of the manta's extents: at size 9, heading 0, at the origin.
TEST_F(RecorderTest, MantaBoundingBox)
{
    MantaProbe manta = MakeManta(0);
    EXPECT_EQ(manta.m_box[0], 0.487638f);
    EXPECT_EQ(manta.m_headPoint[2], -0.0427788f);
    EXPECT_EQ(manta.m_tailPoint[1], -0.10103f);
    EXPECT_EQ(manta.m_boxExtent[1], 1.998394f);
    manta.m_fPosX = manta.m_fPosY = 0.0f;
    manta.m_fPosZ = 0.0f;
    manta.UpdateBoundingBox();
    const float L = 0.5f * 9 * 0.975276f;
    EXPECT_NEAR(manta.m_headPoint[0], -L, 1e-5);
    EXPECT_NEAR(manta.m_tailPoint[0], L, 1e-5);
    EXPECT_NEAR(manta.m_box[2], 0.5f * 9 * 1.95248f, 1e-5);
    EXPECT_NEAR(manta.m_box[4], 0.5f * 9 * 1.998394f, 1e-5);
}

// The tail is a closed tube (row 4 repeats row 0), the lobes and eyes closed
// rings (the last column repeats the first).
TEST_F(RecorderTest, MantaTubesAndRingsClose)
{
    const PartMesh& tail = CFishManta::Mesh(CFishManta::kTail);
    for (int k = 0; k < tail.cols; ++k) {
        EXPECT_EQ(TableAt(tail, 4, k).y, TableAt(tail, 0, k).y) << k;
        EXPECT_EQ(TableAt(tail, 4, k).z, TableAt(tail, 0, k).z) << k;
    }
    for (int mesh : {CFishManta::kLobe, CFishManta::kEye}) {
        const PartMesh& m = CFishManta::Mesh(mesh);
        for (int r = 0; r < m.rows; ++r) {
            EXPECT_EQ(TableAt(m, r, m.cols - 1).x, TableAt(m, r, 0).x) << m.name << " row " << r;
            EXPECT_EQ(TableAt(m, r, m.cols - 1).z, TableAt(m, r, 0).z) << m.name << " row " << r;
        }
    }
}
