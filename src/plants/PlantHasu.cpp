/*
 * Draws four stalked, rippled pads turned 90 degrees apart about one base and compiles that
 * drawing once into a display list. Init calls BuildList, which records Draw. Draw fills the wave
 * and ripple arrays from the shared phase fields, then sends each leaf through DrawLeaf to
 * DrawStalk and DrawPad. Those emit function-local grids built on first use. Because Draw runs
 * inside the list compile, the ripple values in effect at that moment are fixed into the list.
 */
#include "plants/PlantHasu.h"

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantGroupParts.h"
#include "plants/PlantMotion.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

CPlantHasu::CPlantHasu()
{
    // Zero part scale until Draw gives each leaf its own scale through SetPartScale.
    SetPartScale(0, 0, 0);
    m_fSway = static_cast<float>(rt_rand() % 100);
    // rt_rand() % 5 + 5 gives PlantPiOver an argument of 5 to 9; the two step values below get 30
    // to 34.
    m_fWaveFreq = PlantPiOver(rt_rand() % 5 + 5);
    // (1 to 5) * 0.0001, so 0.0001 to 0.0005.
    m_fSpareAmp = static_cast<float>((rt_rand() % 5 + 1) * 0.0001);
    m_fSpareCount = static_cast<float>(rt_rand() % 10);
    m_fWaveStep = PlantPiOver(rt_rand() % 5 + 30);
    m_fWaveStepBase = PlantPiOver(rt_rand() % 5 + 30);
}

int CPlantHasu::Init()
{
    BuildList();
    return 1;
}

void CPlantHasu::BuildList()
{
    // One list name is reserved and kept in m_nList; GL_COMPILE records Draw's calls into it.
    m_nList = glGenLists(1);
    glNewList(m_nList, GL_COMPILE);
    Draw();
    glEndList();
}

void CPlantHasu::StepWave(float* values, int count)
{
    // Sine of amplitude 0.02 sampled across count points; the per-instance step m_fWaveStep goes
    // to StepPlantPhase first.
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(0.02 * std::sin(i * m_fWaveFreq + m_fWavePhase));
    if (count > 0) values[0] = 0.0f;
}

void CPlantHasu::StepRipple(float* values, int count)
{
    // A fixed step and spacing rather than the random ones: 0.31415924 per point makes 20 points
    // one full turn, so 33 points span 32 * 0.314, about 10.05 radians.
    StepPlantPhase(m_nWaveCount, m_fWavePhase, 0.06283185f);
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(0.02 * std::sin(0.31415924f * i + m_fWavePhase));
    // The rim's closing point moves with its first.
    if (count > 0) values[0] = values[count - 1];
}

void CPlantHasu::Draw()
{
    static const float kStalkLength[4] = {13, 11, 8, 11};
    // Restores the step from its random base before StepWave uses it.
    m_fWaveStep = m_fWaveStepBase;
    glPushMatrix();
    float unused[17];
    // StepWave is called before StepRipple, and both hand m_nWaveCount and m_fWavePhase to
    // StepPlantPhase.
    StepWave(unused, 17);
    float ripple[33];
    StepRipple(ripple, 33);
    for (int k = 0; k < 4; ++k) {
        glPushMatrix();
        glScalef(0.6f * m_plantScale[0], 0.6f * m_plantScale[1], 0.6f * m_plantScale[2]);
        // Leaf k's stalk length along z comes from kStalkLength: 13, 11, 8, 11 for the four
        // quarter turns.
        SetPartScale(10, 10, kStalkLength[k]);
        glRotatef(90.0f * k, 0, 1, 0);
        DrawLeaf(ripple);
        glPopMatrix();
    }
    glPopMatrix();
}

void CPlantHasu::DrawLeaf(const float* ripple)
{
    glPushMatrix();
    glRotatef(120, 1, 0, 0);
    glRotatef(-160, 0, 0, 1);
    // The offset grows with the part scale; for leaf 0's (10, 10, 13) it is (-0.441879, -0.470131,
    // 14.011465).
    glTranslatef(m_partScale[0] * -0.0441879f, m_partScale[1] * -0.0470131f, m_partScale[2] * 1.077805f);
    DrawStalk();
    DrawPad(ripple);
    glPopMatrix();
}

void CPlantHasu::DrawStalk()
{
    // Built once on first call and shared by every instance.
    static const PlantGrid stalk = MakeHasuStalkGrid();
    SetPartFrame(0, 0, 0, 1);
    // Levels 1 to 3 are stretched along the stalk: the part scale's z sets its length.
    EmitPlantGrid(*this, stalk, [this](int, int level, PartVertex& v) {
        v.x *= m_partScale[0];
        v.y *= m_partScale[1];
        v.z = v.z * m_partScale[2] * (level == 0 ? 1.0f : 5.0f);
    });
}

void CPlantHasu::DrawPad(const float* ripple)
{
    static const PlantPad pad = MakePlantPad(PadCentre::Ring);
    SetPartFrame(0, 0, 0, 1);
    // The ripple array from Draw is passed on together with the current part scale.
    EmitPlantPad(*this, pad, ripple, m_partScale[0], m_partScale[1], m_partScale[2]);
}

}  // namespace pelagora::plants
