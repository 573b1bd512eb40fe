#include "plants/PlantCattleya.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantMotion.h"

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
    if (n > 0) values[0] = 0.0f;
}

void CPlantCattleya::SpreadBend(float* values, int n, float total)
{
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
    glTranslatef(k * 0.1131f, k * 0.0528293f, k * -0.0006896f);
    glRotatef(180, 0, 0, 1);
    DrawLongLeaf(bend, wave);
    glPopMatrix();

    glPushMatrix();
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

// The three part meshes arrive with the plant meshes; until then they emit nothing.
void CPlantCattleya::DrawStem(const float*, const float*) {}

void CPlantCattleya::DrawLongLeaf(const float*, const float*) {}

void CPlantCattleya::DrawShortLeaf(const float*, const float*) {}
