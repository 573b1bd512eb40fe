/*
 * Lays out and draws a ring plant from one cached leaf grid. The constructor draws its wave and
 * bend settings. Each animated Draw steps a sine ripple and a swinging bend, then places the
 * leaves. Mode 0 lays three rings of eight leaves, each ring with its own part scale and bend
 * limit. Mode 2 lays eleven unbent leaves 35 degrees apart, and any other mode only steps the
 * wave. DrawStatic lays the three rings without ripple or bend, at full rather than half scale.
 */
#include "plants/PlantSyaga.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// The rt_rand draws run in this order, so moving one changes the value every later member gets;
// the bend step comes out 0.01 to 0.05.
CPlantSyaga::CPlantSyaga()
{
    m_fDrift = static_cast<float>(rt_rand() % 100);
    m_fWaveFreq = PlantPiOver(4 + rt_rand() % 5);
    m_fBendStep = static_cast<float>((1 + rt_rand() % 5) * 0.01);
    m_fBendStepCopy = m_fBendStep;
    m_fBendSpare = static_cast<float>(rt_rand() % 5);
    m_fBendValue = static_cast<float>(rt_rand() % 10);
    m_fWaveStep = PlantPiOver(15 + rt_rand() % 5);
}

void CPlantSyaga::StepWave(float* out, int n)
{
    // With the default hold, the phase moves on every third call. Each entry is then a sine of
    // amplitude 0.01, shifted by the wave frequency per column.
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float>(std::sin(i * m_fWaveFreq + m_fWavePhase) * 0.01);
    // The base of every leaf stays still, whatever the ripple.
    if (n > 0) out[0] = 0.0f;
}

void CPlantSyaga::StepBend(float* out, int n, float limit)
{
    StepPlantBend(m_nBendCount, m_fBendValue, m_bBendUp, m_fBendStep, limit);
    // The bend rises linearly along the leaf. With n 13 and a bend of 0.65, d is 0.05 and the
    // columns run 0, 0.05, up to 0.6.
    const float d = m_fBendValue / static_cast<float>(n);
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(i) * d;
}

namespace {
struct Ring {
    float limit, sx, sy, sz;
};
// Per ring: the bend limit, then the part scale along x, y and z.
constexpr Ring kRings[3] = {{10, 10, 10, 10}, {20, 1, 8, 20}, {45, 1, 5, 30}};

void PlaceLeaf(float tiltX, float angle, float tiltZ, const float* s)
{
    glRotatef(tiltX - 90.0f, 1, 0, 0);
    glRotatef(angle, 0, 0, 1);
    glRotatef(tiltZ - 160.0f, 0, 0, 1);
    // This is the grid's base times the part scale, negated, so each leaf's base sits at the
    // plant's centre after the rotations.
    glTranslatef(0.492957f * s[0], -0.403705f * s[1], 0.379808f * s[2]);
}
}  // namespace

void CPlantSyaga::Draw(int mode)
{
    glPushMatrix();
    glScalef(m_plantScale[0] * 0.5f, m_plantScale[1] * 0.5f, m_plantScale[2] * 0.5f);
    float bend[13] = {};
    float wave[13] = {};
    StepWave(wave, 13);
    if (mode == 0) {
        for (const Ring& ring : kRings) {
            // There are three calls per draw on a counter that moves every third call, so the
            // shared bend takes one step per mode 0 draw.
            StepBend(bend, 13, ring.limit);
            for (int a = 0; a < 360; a += 45) {
                SetPartScale(ring.sx, ring.sy, ring.sz);
                glPushMatrix();
                PlaceLeaf(m_fTiltX, static_cast<float>(a), m_fTiltZ, m_partScale);
                DrawLeaf(bend, wave);
                glPopMatrix();
            }
        }
    } else if (mode == 2) {
        for (int a = 0; a <= 350; a += 35) {
            SetPartScale(5, 5, 5);
            glPushMatrix();
            PlaceLeaf(m_fTiltX, static_cast<float>(a), m_fTiltZ, m_partScale);
            DrawLeaf(bend, wave);
            glPopMatrix();
        }
    }
    glPopMatrix();
}

void CPlantSyaga::DrawStatic()
{
    glPushMatrix();
    glScalef(m_plantScale[0], m_plantScale[1], m_plantScale[2]);
    float bend[13] = {};
    for (int ring = 0; ring < 3; ++ring) {
        // The still draw only advances the bend state of the outer rings.
        if (ring > 0) StepBend(bend, 13, kRings[ring].limit);
        for (int a = 0; a < 360; a += 45) {
            SetPartScale(kRings[ring].sx, kRings[ring].sy, kRings[ring].sz);
            glPushMatrix();
            PlaceLeaf(m_fTiltX, static_cast<float>(a), m_fTiltZ, m_partScale);
            DrawLeafStatic();
            glPopMatrix();
        }
    }
    glPopMatrix();
}

const PlantGrid& SyagaLeafGrid()
{
    // Built on first use and then shared by every caller.
    static const PlantGrid g = [] {
        const PlantPoint base{-0.492957f, 0.403705f, -0.379808f}, tip{0.5f, -0.413f, 0.449f};
        // The clasping base reaches below and behind the leaf's foot.
        PlantGrid sheet = MakePlantSheet({base, tip, {0.635f, 0.772f, -0.3f}, 0.12f, 0.35f, 0.07f, 0.25f, 0.2f}, 4,
                                         13, {0.748f, 0.994f, 1.055f, 1.252f});
        const float lo[3] = {-0.499f, -0.413f, -0.449f}, hi[3] = {0.5f, 0.413f, 0.449f};
        FitPlantGrid(sheet, lo, hi, {base, tip});
        return sheet;
    }();
    return g;
}

namespace {

const PlantGrid& LeafGrid() { return SyagaLeafGrid(); }

// The grid has 13 columns. Drawing 12 lets the second point of column 11 read wave[12] without
// passing the array's end.
constexpr int kDrawnColumns = 12;

}  // namespace

void CPlantSyaga::DrawLeaf(const float* bend, const float* wave)
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    EachPlantStrip(LeafGrid(), kDrawnColumns, [&](int, int c, bool second, const PartVertex& v) {
        // The frame is set once per pair, on its first point, so both points of a column share one
        // bend.
        if (!second) SetPartFrame(bend[c], 0, 1, 0);
        // The second point of a pair takes the ripple of the next column.
        const float w = sy * wave[second ? c + 1 : c];
        EmitPartVertex(sx * v.x, sy * v.y + w, sz * v.z + w, v.nx, v.ny, v.nz, v.s, v.t);
    });
}

void CPlantSyaga::DrawLeafStatic()
{
    EachPlantStrip(LeafGrid(), kDrawnColumns,
                   [this](int, int, bool, const PartVertex& v) { EmitScaledVertex(v, m_partScale); });
}

}  // namespace pelagora::plants
