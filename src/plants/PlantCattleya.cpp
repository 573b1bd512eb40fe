/*
 * Draws an orchid-like plant whose leaves bend together. The static s_fSway is shared by every
 * instance and moves by 0.04 between about -5 and 5 on each Draw. SpreadBend spreads it over 12
 * row angles. StepWave fills a ripple array that no draw method reads. Stem and leaf tables are
 * built once at a fifth of their size. EmitGrid scales them back up by m_nMeshScale and gives each
 * row its own turn. Variant 0 draws one stem with a long and a short leaf. Variant 1 draws that
 * plant plus extra long leaves and a half-size second stem.
 */
#include "plants/PlantCattleya.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

float CPlantCattleya::s_fSway = 0.0f;
bool CPlantCattleya::s_bSwayUp = true;

CPlantCattleya::CPlantCattleya()
{
    m_fSway = static_cast<float>(rt_rand() % 100);
    m_fWaveFreq = PlantPiOver(rt_rand() % 5 + 10);
    DrawRipple();
}

void CPlantCattleya::StepWave(float* values, int n)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < n; ++i) values[i] = static_cast<float>(std::sin(i * m_fWaveFreq + m_fWavePhase) * 0.02);
    // Entry 0 is zeroed so that the base does not ripple.
    if (n > 0) values[0] = 0.0f;
}

void CPlantCattleya::SpreadBend(float* values, int n, float total)
{
    // The last entry stays one step short of the total: with total 6 and n = 12, values[i] is 0.5i
    // and values[11] is 5.5.
    for (int i = 0; i < n; ++i) values[i] = i * (total / static_cast<float>(n));
}

void CPlantCattleya::Draw(int variant)
{
    glRotatef(-90, 1, 0, 0);
    s_fSway += s_bSwayUp ? 0.04f : -0.04f;
    if (s_fSway > 5.0f) s_bSwayUp = false;
    if (s_fSway < -5.0f) s_bSwayUp = true;
    float bend[12];
    float wave[12];
    SpreadBend(bend, 12, s_fSway);
    StepWave(wave, 12);
    // The sway and wave have already stepped, so other variants still advance the shared motion.
    if (variant != 0 && variant != 1) return;
    glPushMatrix();
    glScalef(m_plantScale[0], m_plantScale[1], m_plantScale[2]);
    if (variant == 1)
        DrawFullPlant(bend, wave);
    else
        DrawSimplePlant(bend, wave);
    glPopMatrix();
}

void CPlantCattleya::DrawFullPlant(const float* bend, const float* wave)
{
    const float k = static_cast<float>(m_nMeshScale);
    glPushMatrix();
    DrawSimplePlant(bend, wave);
    glPopMatrix();

    glPushMatrix();
    // This offset is multiplied by the mesh factor like the vertices, so the mirrored leaf stays
    // attached at any mesh scale.
    glTranslatef(k * 0.1131f, k * 0.0528293f, k * -0.0006896f);
    glRotatef(180, 0, 0, 1);
    DrawLongLeaf(bend, wave);
    glPopMatrix();

    glPushMatrix();
    // The half-size copy is rotated before it is moved, so the translation is taken in the turned,
    // half-scale frame.
    glScalef(0.5f, 0.5f, 0.5f);
    glRotatef(180, 0, 0, 1);
    glTranslatef(1.7f, -2.0f, -3.0f);
    DrawStem(bend, wave);
    DrawLongLeaf(bend, wave);
    glPushMatrix();
    glTranslatef(k * 0.1131f, k * 0.0528293f, k * -0.0006896f);
    glRotatef(180, 0, 0, 1);
    DrawLongLeaf(bend, wave);
    glPopMatrix();
    glPopMatrix();
}

void CPlantCattleya::DrawSimplePlant(const float* bend, const float* wave)
{
    DrawStem(bend, wave);
    DrawLongLeaf(bend, wave);
    DrawShortLeaf(bend, wave);
}

namespace {

// The stored tables, made once: positions are kept at a fifth of their drawn size.
const PlantGrid& StemGrid()
{
    static const PlantGrid g =
        MakePlantTube({-0.45f, 0.10f, -2.45f}, {0.31f, 0.14f, 0.06f}, 6, 5, 0.07f, false,
                      {0.154f, 0.827f, 1.791f, 1.948f}, 5.0f);
    return g;
}

// Row 0 is the tip, the last row the base.
const PlantGrid& LongLeafGrid()
{
    static const PlantGrid g = MakePlantBlade({0.26f, 0.15f, -0.25f}, {-1.74f, 0.88f, 1.10f}, 0.42f, 10, 3, false,
                                              true, {0.561f, 0.714f, 1.571f, 1.994f}, 5.0f);
    return g;
}

const PlantGrid& ShortLeafGrid()
{
    static const PlantGrid g = MakePlantBlade({0.26f, 0.14f, -0.08f}, {0.859f, 0.136f, 1.293f}, 0.36f, 7, 3, true,
                                              true, {0.725f, 0.836f, 1.557f, 1.780f}, 5.0f);
    return g;
}

}  // namespace

// Every vertex gets the frame of its row: angle(row) degrees about the axis.
template <class RowAngle>
void CPlantCattleya::EmitGrid(const PlantGrid& g, float ax, float ay, float az, RowAngle angle)
{
    const float k = static_cast<float>(m_nMeshScale);
    EmitPlantGrid(*this, g, [&](int r, int, PartVertex& v) {
        SetPartFrame(angle(r), ax, ay, az);
        v.x *= k;
        v.y *= k;
        v.z *= k;
    });
}

void CPlantCattleya::DrawStem(const float*, const float*)
{
    // The angle is always zero, so the stem stays rigid.
    EmitGrid(StemGrid(), 0, 0, 1, [](int) { return 0.0f; });
}

void CPlantCattleya::DrawLongLeaf(const float* bend, const float*)
{
    // Row j uses bend[10 - j], doubled, so the tip row 0 bends most and row 10 takes bend[0],
    // which is always zero.
    EmitGrid(LongLeafGrid(), 0, 1, 0, [bend](int j) { return 2.0f * bend[10 - j]; });
}

void CPlantCattleya::DrawShortLeaf(const float* bend, const float*)
{
    // The sign is negative, so the short leaf bends against the long one, with its rows counted
    // from bend[6].
    EmitGrid(ShortLeafGrid(), 0, 1, 0, [bend](int j) { return -2.0f * bend[6 - j]; });
}

}  // namespace pelagora::plants
