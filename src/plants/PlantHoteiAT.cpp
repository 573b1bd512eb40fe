#include "plants/PlantHoteiAT.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantMotion.h"

float g_fHoteiATSway = 0.0f;
unsigned char g_bHoteiATSwayUp = 1;

CPlantHoteiAT::CPlantHoteiAT()
{
    m_fDrift = static_cast<float>(rt_rand() % 100);
    m_fWaveFreq = PlantPiOver(10 + rt_rand() % 5);
    DrawRipple();
}

void CPlantHoteiAT::StepWave(float* out, int n)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(std::sin(i * m_fWaveFreq + m_fWavePhase) * 0.02);
}

void CPlantHoteiAT::FillSway(float* out, int n, float value)
{
    for (int i = 0; i < n; ++i) out[i] = (n - i) * (value / static_cast<float>(n));
    if (n == 7) out[5] = out[6] = 0.0f;
}

void CPlantHoteiAT::Draw(int mode)
{
    glRotatef(-90, 1, 0, 0);
    float sway[7] = {}, wave[7] = {}, sway2[17] = {}, wave2[7] = {};
    g_fHoteiATSway += g_bHoteiATSwayUp ? 0.08f : -0.08f;
    if (g_fHoteiATSway > 5.0f) g_bHoteiATSwayUp = 0;
    if (g_fHoteiATSway < -5.0f) g_bHoteiATSwayUp = 1;
    FillSway(sway, 7, g_fHoteiATSway);
    StepWave(wave, 7);
    FillSway(sway2, 17, g_fHoteiATSway);
    StepWave(wave2, 7);
    if (mode == 1) {
        glPushMatrix();
        glScalef(15, 15, 15);
        DrawGroup1(sway, wave);
        glPopMatrix();
    } else if (mode == 2) {
        glPushMatrix();
        glTranslatef(62.356f, 11.8f, -1.2f);
        glScalef(10, 10, 10);
        DrawGroup2(sway, wave);
        glPopMatrix();
    } else if (mode == 0) {
        glPushMatrix();
        glTranslatef(62.356f, 11.8f, 10.2f);
        DrawGroup0(sway, wave);
        glPopMatrix();
    }
}

void CPlantHoteiAT::DrawGroup0(const float* sway, const float* wave)
{
    for (int i = 0; i < 10; ++i) DrawEmptyPart(sway, wave);
}

void CPlantHoteiAT::DrawGroup1(const float* sway, const float* wave)
{
    for (int i = 0; i < 4; ++i) DrawEmptyPiece(3);
    for (int i = 0; i < 16; ++i) DrawEmptyPart(sway, wave);
}

void CPlantHoteiAT::DrawGroup2(const float* sway, const float* wave)
{
    for (int i = 0; i < 2; ++i) DrawEmptyPart(sway, wave);
}
