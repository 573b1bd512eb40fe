#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantAjisai.h"
#include "plants/PlantBed.h"
#include "plants/PlantGrass.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {

std::unique_ptr<CPlantBed> InitBed()
{
    auto bed = std::make_unique<CPlantBed>();
    bed->Init(20.5f, 20.4f, 20.05f, 0, 0, 0);
    return bed;
}

}  // namespace

// Vertices and strips per call, random numbers taken, and the matrix stack
// left as deep as it was found.
TEST_F(RecorderTest, BedGrassAndAjisaiVerticesPerDraw)
{
    CRuntimeRand::Reset();
    auto bed = InitBed();
    auto grass = std::make_unique<CPlantGrass>();
    grass->Init(52.5f, 51.4f, 53.05f, 0, 0, 0);
    auto ajisai = std::make_unique<CPlantAjisai>();
    struct Case {
        const char* name;
        std::function<void()> draw;
        size_t vertices, strips, perStrip;
    };
    const Case cases[] = {
        {"bed 0", [&] { bed->Draw(0); }, 12122, 19 * 29, 22},
        {"bed 1", [&] { bed->Draw(1); }, 176, 8, 22},
        {"bed other", [&] { bed->Draw(2); }, 0, 0, 0},
        {"grass", [&] { grass->Draw(); }, 8640, 540 * 2, 8},
        {"ajisai", [&] { ajisai->Draw(); }, 160, 8, 20},
    };
    for (const Case& c : cases) {
        CGlRecorder::ClearRecording();
        const uint64_t before = CRuntimeRand::DrawCount();
        const int depth = CGlRecorder::StackDepth(GL_MODELVIEW);
        c.draw();
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), depth) << c.name;
        EXPECT_EQ(CRuntimeRand::DrawCount(), before) << c.name;
        EXPECT_EQ(CGlRecorder::Vertices().size(), c.vertices) << c.name;
        ASSERT_EQ(CGlRecorder::Primitives().size(), c.strips) << c.name;
        for (const GlPrimitive& p : CGlRecorder::Primitives()) {
            EXPECT_EQ(p.mode, static_cast<GLenum>(GL_QUAD_STRIP)) << c.name;
            EXPECT_EQ(p.vertexCount, c.perStrip) << c.name;
        }
        glLoadIdentity();
    }
}

// Modes 0 and 1 each step the sway once; any other mode leaves it alone.
TEST_F(RecorderTest, BedStepsItsSwayOncePerDrawnMode)
{
    CRuntimeRand::Reset();
    auto bed = InitBed();
    for (CPlantBed::PlantStem& s : bed->m_stems) {
        s.sway = 1.0f;
        s.swayStep = 0.1f;
        s.swayUp = true;
        s.swayLimit = 50;
    }
    const struct {
        int mode;
        float sway;
    } cases[] = {{0, 1.2f}, {1, 1.4f}, {7, 1.4f}, {-1, 1.4f}, {0, 1.6f}};
    for (const auto& c : cases) {
        glPushMatrix();
        bed->Draw(c.mode);
        glPopMatrix();
        for (int n : {0, 24, 99}) EXPECT_NEAR(bed->m_stems[n].sway, c.sway, 1e-5) << c.mode << " stem " << n;
    }
}

// Init's nine draws per stem, stem 0 first: draw 9n + i - 1 fills field i of
// stem n. The script hands out 0, 1, 2, ... so every field shows its draw.
TEST_F(RecorderTest, BedInitDrawsFillStemRecordsInOrder)
{
    CRuntimeRand::Reset();
    std::vector<int> script(900);
    for (int i = 0; i < 900; ++i) script[static_cast<size_t>(i)] = i;
    CRuntimeRand::Script(script);
    auto bed = InitBed();
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    EXPECT_EQ(CRuntimeRand::DrawCount(), 900u);
    for (int n = 0; n < 100; ++n) {
        const CPlantBed::PlantStem& s = bed->m_stems[n];
        const int d = 9 * n;
        EXPECT_FLOAT_EQ(s.sway, static_cast<float>(d % 10)) << n;
        EXPECT_FLOAT_EQ(s.swayStep, static_cast<float>(((d + 1) % 10) * 0.01 + 0.1)) << n;
        EXPECT_FLOAT_EQ(s.heightOffset, static_cast<float>(((d + 2) % 10) * 0.01)) << n;
        EXPECT_EQ(s.swayUp, (d + 3) % 2 == 1) << n;
        EXPECT_EQ(s.countSpareA, (d + 4) % 10 + 1) << n;
        EXPECT_EQ(s.flagSpare, (d + 5) % 2 == 1) << n;
        EXPECT_EQ(s.countSpareB, (d + 6) % 10 + 1) << n;
        EXPECT_FLOAT_EQ(s.swayLimit, static_cast<float>((d + 7) % 90 + 10)) << n;
        EXPECT_FLOAT_EQ(s.sizeSpare, static_cast<float>((d + 8) % 10 + 1)) << n;
        EXPECT_FLOAT_EQ(s.stepSpare, 0.01f) << n;
        EXPECT_FLOAT_EQ(s.scaleSpare[2], 1.0f) << n;
    }
}

// Cell n of the 5 x 5 grid shows stem record n; cells 0, 1, 2, 7, 8 and 9
// stay empty. Each record is given its own height to tell them apart.
TEST_F(RecorderTest, BedCellsShowTheirOwnStemRecords)
{
    CRuntimeRand::Reset();
    auto bed = InitBed();
    for (int n = 0; n < 100; ++n) bed->m_stems[n].heightOffset = 0.01f * static_cast<float>(n);
    CGlRecorder::ClearRecording();
    glPushMatrix();
    bed->Draw(0);
    glPopMatrix();
    const std::vector<GlCall>& calls = CGlRecorder::Calls();
    std::vector<int> shown;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != GlOp::glTranslatef) continue;
        const int j = static_cast<int>(std::lround(calls[i][0] / 2.5));
        const int k = static_cast<int>(std::lround(calls[i][2] / 3.3));
        const int record = static_cast<int>(std::lround((calls[i][1] + 1.0) / 5.0 / 0.01));
        EXPECT_NEAR(calls[i][0], j * 2.5, 1e-5);
        EXPECT_NEAR(calls[i][2], k * 3.3f, 1e-5);
        EXPECT_EQ(record, (j / 2) * 5 + k / 2) << "cell at " << j << ", " << k;
        shown.push_back(record);
        // The stem follows its translation: 29 strips of 22 vertices.
        size_t strips = 0, next = i + 1;
        while (next < calls.size() && calls[next].op != GlOp::glTranslatef) {
            if (calls[next].op == GlOp::glBegin) ++strips;
            ++next;
        }
        EXPECT_EQ(strips, 29u) << record;
    }
    const std::vector<int> want = {3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    EXPECT_EQ(shown, want);
}

// The stem's model: rings of 11 points whose last repeats the first, the
// foot at y = 0.5 and the bulb's last ring at -0.5, within the box the bed
// is drawn from; the bulb drawn at half width and a fifth of the height,
// lowered by 0.3. The frame is the identity here (no sway).
TEST_F(RecorderTest, BedStemMeshClosesItsRingsAndKeepsToItsBox)
{
    CRuntimeRand::Reset();
    auto bed = InitBed();
    const float zeros[31] = {};
    CGlRecorder::ClearRecording();
    bed->DrawStemMesh(zeros, zeros);
    const std::vector<GlPrimitive>& strips = CGlRecorder::Primitives();
    ASSERT_EQ(strips.size(), 29u);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (size_t r = 0; r < strips.size(); ++r) {
        const auto v = CGlRecorder::VerticesOf(strips[r]);
        ASSERT_EQ(v.size(), 22u);
        for (int low : {0, 1}) {
            const GlVertex& first = v[static_cast<size_t>(low)];
            const GlVertex& last = v[static_cast<size_t>(20 + low)];
            for (int a = 0; a < 3; ++a) {
                EXPECT_FLOAT_EQ(first.position[a], last.position[a]) << "strip " << r;
                EXPECT_FLOAT_EQ(first.normal[a], last.normal[a]) << "strip " << r;
            }
            // t is the ring's own; s stays within its band.
            for (size_t j = static_cast<size_t>(low); j < v.size(); j += 2) {
                EXPECT_FLOAT_EQ(v[j].texCoord[1], first.texCoord[1]) << "strip " << r;
                EXPECT_GE(v[j].texCoord[0], 0.447f - 1e-6f);
                EXPECT_LE(v[j].texCoord[0], 0.588f + 1e-6f);
                const float n = std::sqrt(v[j].normal[0] * v[j].normal[0] + v[j].normal[1] * v[j].normal[1] +
                                          v[j].normal[2] * v[j].normal[2]);
                EXPECT_NEAR(n, 1.0f, 1e-5f);
            }
        }
        if (r < 20)
            for (const GlVertex& p : v)
                for (int a = 0; a < 3; ++a) {
                    lo[a] = std::min(lo[a], p.position[a]);
                    hi[a] = std::max(hi[a], p.position[a]);
                }
    }
    // The stem's rows, at the mesh scale of 10: the foot ring tops the box.
    EXPECT_NEAR(hi[1], 5.0f, 1e-4);
    EXPECT_GT(lo[1], -1.0f);
    EXPECT_LE(hi[0], 2.98f + 1e-4f);
    EXPECT_LE(hi[2], 4.0f + 1e-4f);
    EXPECT_GE(lo[0], -2.98f - 1e-4f);
    // Ring 20 is drawn twice: full size atop strip 19, reduced under strip 20.
    const GlVertex& full = CGlRecorder::VerticesOf(strips[19])[1];
    const GlVertex& reduced = CGlRecorder::VerticesOf(strips[20])[0];
    EXPECT_NEAR(reduced.position[0], full.position[0] * 0.5f, 1e-4);
    EXPECT_NEAR(reduced.position[1], full.position[1] * 0.2f - 0.3f, 1e-4);
    EXPECT_NEAR(reduced.position[2], full.position[2] * 0.5f, 1e-4);
    // The bulb's last ring closes at y = -0.5, drawn at -0.5 x 10 x 0.2 - 0.3.
    float bottom = 1e9f;
    for (const GlVertex& p : CGlRecorder::VerticesOf(strips[28])) bottom = std::min(bottom, p.position[1]);
    EXPECT_NEAR(bottom, -1.3f, 1e-4);
}

// Each ring turns by its own angle about the model's y axis, and the lift
// raises only the upper ring of each strip (the bulb's after its reduction,
// before its lowering).
TEST_F(RecorderTest, BedRingsTurnAndLiftByTheirOwnEntries)
{
    CRuntimeRand::Reset();
    auto bed = InitBed();
    const float zeros[31] = {};
    float angles[31], lift[31];
    for (int r = 0; r < 31; ++r) {
        angles[r] = 3.0f * static_cast<float>(r);
        lift[r] = 0.5f * static_cast<float>(r);
    }
    CGlRecorder::ClearRecording();
    bed->DrawStemMesh(zeros, zeros);
    const std::vector<GlVertex> still = CGlRecorder::Vertices();
    CGlRecorder::ClearRecording();
    bed->DrawStemMesh(angles, lift);
    const std::vector<GlVertex>& moved = CGlRecorder::Vertices();
    ASSERT_EQ(still.size(), moved.size());
    for (size_t i = 0; i < still.size(); ++i) {
        const bool upper = i % 2 == 1;
        const size_t ring = i / 22 + (upper ? 1 : 0);
        const double a = angles[ring] * 3.14159265358979 / 180.0;
        const float* p = still[i].position;
        EXPECT_NEAR(moved[i].position[0], p[0] * std::cos(a) + p[2] * std::sin(a), 1e-4) << i;
        EXPECT_NEAR(moved[i].position[1] - p[1], upper ? lift[ring] : 0.0f, 1e-4) << i;
        EXPECT_NEAR(moved[i].position[2], -p[0] * std::sin(a) + p[2] * std::cos(a), 1e-4) << i;
    }
}

// All eight leaves grow from one point: the first vertex of every leaf, the
// base of its edge A, lands on the plant's origin whatever the bend and wave.
TEST_F(RecorderTest, AjisaiLeavesMeetAtTheOrigin)
{
    CRuntimeRand::Reset();
    auto ajisai = std::make_unique<CPlantAjisai>();
    ajisai->m_fBend = 7.0f;
    for (int frame = 0; frame < 4; ++frame) {
        CGlRecorder::ClearRecording();
        glLoadIdentity();
        ajisai->Draw();
        ASSERT_EQ(CGlRecorder::Primitives().size(), 8u);
        for (const GlPrimitive& p : CGlRecorder::Primitives()) {
            const auto eye = CGlRecorder::VerticesOf(p)[0].Eye();
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(eye[static_cast<size_t>(a)], 0.0, 1e-4) << frame;
        }
    }
    EXPECT_FLOAT_EQ(ajisai->m_partScale[0], 10.0f);
    EXPECT_FLOAT_EQ(ajisai->m_partScale[1], 2.0f);
}

// The leaf: pairs from base to tip, the bend turning pair i about the
// diagonal, the wave lifting edge A by wave[i] and edge B by wave[i + 1].
TEST_F(RecorderTest, AjisaiLeafBendsAndRipplesPairByPair)
{
    CRuntimeRand::Reset();
    auto ajisai = std::make_unique<CPlantAjisai>();
    ajisai->SetPartScale(10, 2, 10);
    const float none[13] = {};
    float wave[13];
    for (int i = 0; i < 13; ++i) wave[i] = 0.01f * static_cast<float>(i);
    CGlRecorder::ClearRecording();
    ajisai->DrawLeafMesh(none, none);
    const std::vector<GlVertex> flat = CGlRecorder::Vertices();
    ASSERT_EQ(flat.size(), 20u);
    // Base (pair 0, edge A) as stored, tip at x = -0.5.
    EXPECT_NEAR(flat[0].position[0], 4.74594f, 1e-4);
    EXPECT_NEAR(flat[0].position[1], -0.1911456f, 1e-5);
    EXPECT_NEAR(flat[0].position[2], 1.23621f, 1e-4);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const GlVertex& v : flat)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v.position[a]);
            hi[a] = std::max(hi[a], v.position[a]);
        }
    const float want[3][2] = {{-5.0f, 4.75f}, {-0.534f, 0.534f}, {-2.16f, 1.26f}};
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(lo[a], want[a][0], 1e-4) << a;
        EXPECT_NEAR(hi[a], want[a][1], 1e-4) << a;
    }
    CGlRecorder::ClearRecording();
    ajisai->DrawLeafMesh(none, wave);
    const std::vector<GlVertex> rippled = CGlRecorder::Vertices();
    for (size_t i = 0; i < 20; ++i) {
        const float w = wave[i / 2 + i % 2];
        EXPECT_NEAR(rippled[i].position[0] - flat[i].position[0], 5.0f * w, 1e-5) << i;
        EXPECT_NEAR(rippled[i].position[1] - flat[i].position[1], 2.0f * w, 1e-5) << i;
        EXPECT_FLOAT_EQ(rippled[i].position[2], flat[i].position[2]) << i;
    }
    // A bend of 120 degrees about the diagonal carries x onto y and y onto z.
    float bend[13];
    for (float& b : bend) b = 120.0f;
    bend[0] = 0.0f;
    CGlRecorder::ClearRecording();
    ajisai->DrawLeafMesh(bend, none);
    const std::vector<GlVertex>& bent = CGlRecorder::Vertices();
    for (size_t i = 0; i < 20; ++i) {
        const float* p = flat[i].position;
        const float* q = bent[i].position;
        if (i < 2) {
            for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(q[a], p[a]) << i;
        } else {
            EXPECT_NEAR(q[0], p[2], 1e-4) << i;
            EXPECT_NEAR(q[1], p[0], 1e-4) << i;
            EXPECT_NEAR(q[2], p[1], 1e-4) << i;
        }
    }
}

// Every blade stands on its foot: the foot ring, drawn last in each blade,
// lies close to the tuft's origin while the tips reach out.
TEST_F(RecorderTest, GrassBladesStandOnTheOrigin)
{
    CRuntimeRand::Reset();
    auto grass = std::make_unique<CPlantGrass>();
    grass->Init(52.5f, 51.4f, 53.05f, 0, 0, 0);
    CGlRecorder::ClearRecording();
    glLoadIdentity();
    grass->Draw();
    const std::vector<GlPrimitive>& strips = CGlRecorder::Primitives();
    ASSERT_EQ(strips.size(), 1080u);
    double farthestFoot = 0, farthestTip = 0;
    for (size_t b = 0; b < strips.size(); b += 2) {
        const auto tipStrip = CGlRecorder::VerticesOf(strips[b]);
        const auto footStrip = CGlRecorder::VerticesOf(strips[b + 1]);
        for (size_t i = 1; i < footStrip.size(); i += 2) {
            const auto e = footStrip[i].Eye();
            farthestFoot = std::max(farthestFoot, std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
        }
        for (size_t i = 0; i < tipStrip.size(); i += 2) {
            const auto e = tipStrip[i].Eye();
            farthestTip = std::max(farthestTip, std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
        }
    }
    EXPECT_LT(farthestFoot, 1.5);
    EXPECT_GT(farthestTip, 5.0);
}

// The blade: the wave moves each ring in y and z, the lower ring's point 2
// dips by ten times its height entry and keeps its z out of the wave.
TEST_F(RecorderTest, GrassBladeWavesAndDips)
{
    CRuntimeRand::Reset();
    auto grass = std::make_unique<CPlantGrass>();
    grass->Init(50, 50, 50, 0, 0, 0);
    const float angles[4] = {};
    const float still[4] = {};
    const float wave[4] = {0.3f, 0.2f, 0.1f, 0.0f};
    auto blade = [&](const float* w, float h0, float h1) {
        grass->m_heights[0] = h0;
        grass->m_heights[1] = h1;
        CGlRecorder::ClearRecording();
        grass->DrawBladeMesh(w, angles, 0);
        return CGlRecorder::Vertices();
    };
    const std::vector<GlVertex> flat = blade(still, 0, 0);
    const std::vector<GlVertex> waved = blade(wave, 0, 0);
    const std::vector<GlVertex> dipped = blade(still, 0.05f, 0.02f);
    ASSERT_EQ(flat.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const size_t strip = i / 8;
        const bool upper = i % 2 == 1;
        const size_t ring = strip + (upper ? 1 : 0);
        const bool dipPoint = !upper && (i % 8) / 2 == 2;
        EXPECT_FLOAT_EQ(waved[i].position[0], flat[i].position[0]) << i;
        EXPECT_NEAR(waved[i].position[1] - flat[i].position[1], wave[ring], 1e-4) << i;
        EXPECT_NEAR(waved[i].position[2] - flat[i].position[2], dipPoint ? 0.0f : wave[ring], 1e-4) << i;
        const float dip = dipPoint ? (strip == 0 ? 0.5f : 0.2f) : 0.0f;
        EXPECT_NEAR(flat[i].position[1] - dipped[i].position[1], dip, 1e-4) << i;
    }
    // The foot ring sits beside the point the tuft turns its blades about.
    const float pivot[3] = {-0.0484923f * 500, -0.0177504f * 500, 0.352539f * 500};
    for (size_t i = 9; i < 16; i += 2)
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(flat[i].position[a], pivot[a], 500 * 0.005) << i;
}

// Blade b of each crown is as long as height entry 2b: the odd entries only
// ever set the dips of the first two rings.
TEST_F(RecorderTest, GrassBladesTakeTheEvenHeights)
{
    CRuntimeRand::Reset();
    auto grass = std::make_unique<CPlantGrass>();
    grass->Init(52.5f, 51.4f, 53.05f, 0, 0, 0);
    for (int i = 0; i < 360; ++i) grass->m_heights[i] = 0.0002f * static_cast<float>(i);
    CGlRecorder::ClearRecording();
    glPushMatrix();
    grass->Draw();
    glPopMatrix();
    std::vector<double> lengths;
    for (const GlCall& c : CGlRecorder::Calls())
        if (c.op == GlOp::glScalef) {
            EXPECT_FLOAT_EQ(static_cast<float>(c[0]), 0.01f);
            lengths.push_back(c[1]);
        }
    ASSERT_EQ(lengths.size(), 540u);
    for (size_t n = 0; n < lengths.size(); ++n)
        EXPECT_FLOAT_EQ(static_cast<float>(lengths[n]), 5.0f * grass->m_heights[2 * (n % 180)]) << n;
}
