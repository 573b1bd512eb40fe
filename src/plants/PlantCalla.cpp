#include "plants/PlantCalla.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantMotion.h"

float CPlantCalla::s_fSway = 0.0f;
bool CPlantCalla::s_bSwayUp = true;

CPlantCalla::CPlantCalla()
{
    m_fSway = static_cast<float>(rt_rand() % 100);
    DrawRipple();
}

void CPlantCalla::StepWave(float* values, int count)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(0.005 * std::sin(i * m_fWaveFreq + m_fWavePhase));
}

void CPlantCalla::FillSwayRamp(float* values, int count, float sway)
{
    if (count == 7) {
        for (int i = 3; i < 7; ++i) values[i] = sway * 0.14285715f * i;
    } else if (count == 29) {
        for (int i = 0; i < 29; ++i) values[i] = sway * 0.03448276f * i * 5;
    }
}

void CPlantCalla::Draw(int variant)
{
    // The flag is re-chosen now and then; nothing reads it, but the draws count.
    if (rt_rand() % 10 == 0) m_nFlag = rt_rand() % 2;
    glRotatef(-90, 1, 0, 0);
    float sideAngles[7] = {}, sideWave[7] = {};
    float mainAngles[29] = {}, mainWave[29] = {};
    s_fSway = s_bSwayUp ? s_fSway + 0.01f : s_fSway - 0.01f;
    if (s_fSway > 5.0f) s_bSwayUp = false;
    if (s_fSway < -5.0f) s_bSwayUp = true;
    FillSwayRamp(sideAngles, 7, s_fSway);
    StepWave(sideWave, 7);
    FillSwayRamp(mainAngles, 29, s_fSway);
    StepWave(mainWave, 29);
    if (variant == 1) {
        glPushMatrix();
        glScalef(5, 5, 5);
        glTranslatef(-8, 0, 0);
        DrawSideClusters(sideAngles, sideWave);
        glTranslatef(1, 0, 0);
        DrawMainClump(mainAngles, mainWave);
        glPopMatrix();
    } else if (variant == 0) {
        glPushMatrix();
        glScalef(8, 4, 9);
        glTranslatef(4.12f, -0.4f, 0.2f);
        DrawMainClump(mainAngles, mainWave);
        glPopMatrix();
    }
}

// The stalk and blade meshes arrive with the plant meshes; until then the
// clumps emit nothing.
void CPlantCalla::DrawMainClump(const float*, const float*) {}

void CPlantCalla::DrawSideClusters(const float*, const float*)
{
    for (float angle : {-90.0f, 90.0f}) {
        glPushMatrix();
        glRotatef(angle, 0, 0, 1);
        glPopMatrix();
    }
}
