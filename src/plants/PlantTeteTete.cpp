/*
 * Builds a fan-shaped plant by placing one shared leaf sheet again and again at turned angles. The
 * constructor draws the wave, bend and scale settings. Each Draw or DrawSmall first steps the wave
 * and bend arrays once, so all of its leaves share them. It then places every leaf with PlaceLeaf
 * and emits the sheet through DrawLeaf, which ripples the sheet by column. PlaceLeaf reads
 * m_partScale, so SetPartScale must come before it on every leaf.
 */
#include "plants/PlantTeteTete.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

CPlantTeteTete::CPlantTeteTete()
{
    // Each plant takes eight draws, always in this order. The scale draws give 0.1 to 1.9 per
    // axis: a draw of 3 gives (0.3 + 0.05) * 2 = 0.7.
    m_fDrift = static_cast<float>(rt_rand() % 100);
    m_fWaveFreq = PlantPiOver(4 + rt_rand() % 5);
    m_fBendStep = static_cast<float>((1 + rt_rand() % 5) * 0.1);
    m_fBendValue = static_cast<float>(rt_rand() % 10);
    m_fWaveStep = PlantPiOver(5 + rt_rand() % 4) * 0.5f;
    for (float& s : m_plantScale) s = static_cast<float>((rt_rand() % 10 * 0.1 + 0.05) * 2);
}

void CPlantTeteTete::StepWave(float* out, int n)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float>(std::sin(i * m_fWaveFreq + m_fWavePhase) * i * 0.00075);
    // The three columns nearest the base stay still; the i < n bound keeps an n below 3 in range.
    for (int i = 0; i < 3 && i < n; ++i) out[i] = 0.0f;
}

void CPlantTeteTete::StepBend(float* out, int n, float limit)
{
    StepPlantBend(m_nBendCount, m_fBendValue, m_bBendUp, m_fBendStep, limit);
    // A straight ramp up to the bend value: a value of 7 with n of 14 gives d of 0.5 and out[13]
    // of 6.5. An n of 0 writes nothing.
    const float d = m_fBendValue / static_cast<float>(n);
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(i) * d;
}

namespace {
void PlaceLeaf(const CPlantTeteTete& p, float angle)
{
    glTranslatef(p.m_offset[0], 0, 0);
    glTranslatef(0, p.m_offset[1], 0);
    glTranslatef(0, 0, p.m_offset[2]);
    glRotatef(p.m_fTiltX + 90.0f, 1, 0, 0);
    glRotatef(angle, 0, 0, 1);
    glRotatef(p.m_fTiltZ, 0, 0, 1);
    // This translate is applied last, so it acts first on the vertices. It moves the sheet's base
    // point, the same point the leaf grid is built around, scaled like the leaf, onto the pivot
    // the rotations turn about.
    glTranslatef(-0.0980393f * p.m_partScale[0], -0.0957351f * p.m_partScale[1], -0.497306f * p.m_partScale[2]);
}
}  // namespace

void CPlantTeteTete::Draw()
{
    glPushMatrix();
    glScalef(m_plantScale[0], m_plantScale[1], m_plantScale[2]);
    float bend[14] = {};
    float wave[14] = {};
    StepWave(wave, 14);
    StepBend(bend, 14, 10);
    // Six leaves 60 degrees apart: -150, -210, -270, -330, -390 and -450.
    for (int a = -150; a >= -450; a -= 60) {
        SetPartScale(10, 10, 20);
        glPushMatrix();
        PlaceLeaf(*this, static_cast<float>(a));
        DrawLeaf(bend, wave);
        glPopMatrix();
    }
    glPopMatrix();
}

void CPlantTeteTete::DrawSmall()
{
    float bend[14] = {};
    float wave[14] = {};
    StepWave(wave, 14);
    StepBend(bend, 14, 10);
    glPushMatrix();
    glRotatef(45, 1, 0, 0);
    // Nine leaves 40 degrees apart, from -150 to -470. Unlike Draw, this applies no plant scale.
    for (int a = -150; a >= -470; a -= 40) {
        SetPartScale(2, 2, 0.6f);
        glPushMatrix();
        PlaceLeaf(*this, static_cast<float>(a));
        DrawLeaf(bend, wave);
        glPopMatrix();
    }
    glPopMatrix();
}

const PlantGrid& TeteTeteLeafGrid()
{
    static const PlantGrid g = [] {
        const PlantPoint base{0.0980393f, 0.0957351f, 0.497306f};
        // The grid is built once. DrawLeaf uses its column index c to pick a wave entry, and the
        // wave arrays hold 14 entries.
        PlantGrid sheet = MakePlantSheet({base, {-0.12f, -0.09f, -0.5f}, {1.0f, 0.0f, 0.0f}, 0.035f, 0.3f, 0.0f, 0.3f,
                                          0.1f},
                                         4, 14, {0.837f, 0.994f, 1.30f, 1.99f});
        const float lo[3] = {-0.125f, -0.096f, -0.5f}, hi[3] = {0.126f, 0.096f, 0.5f};
        FitPlantGrid(sheet, lo, hi, {base});
        return sheet;
    }();
    return g;
}

namespace {

const PlantGrid& LeafGrid() { return TeteTeteLeafGrid(); }

}  // namespace

void CPlantTeteTete::DrawLeaf(const float*, const float* wave)
{
    SetPartFrame(0, 0, 0, 1);
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    EmitPlantGrid(*this, LeafGrid(), [&](int, int c, PartVertex& v) {
        // x and y take the column's wave before the part scale is applied; z is only scaled. The
        // bend array is ignored.
        v.x = sx * (v.x + wave[c]);
        v.y = sy * (v.y + wave[c]);
        v.z = sz * v.z;
    });
}

}  // namespace pelagora::plants
