#include "plants/PlantAjisai.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantMotion.h"

bool CPlantAjisai::s_bBendUp = true;

CPlantAjisai::CPlantAjisai()
{
    m_fDrift = static_cast<float>(rt_rand() % 100);
    m_fWaveFreq = PlantPiOver(rt_rand() % 5 + 10);
    m_fBendStep = static_cast<float>((rt_rand() % 5 + 1) * 0.025);
    m_fBendStepBase = m_fBendStep;
    m_fBendStepSpare = static_cast<float>((rt_rand() % 5 + 1) * 0.005);
    m_fBend = static_cast<float>(rt_rand() % 10);
    m_fPhaseStep = PlantPiOver(rt_rand() % 5 + 15);
    m_fPhaseStepBase = m_fPhaseStep;
    m_fPhaseStepSpare = static_cast<float>(m_fPhaseStepBase * 0.2);
    for (float& s : m_plantScale) s = static_cast<float>((rt_rand() % 10) * 0.2 + 0.1);
}

void CPlantAjisai::StepWave(float* out, int n)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fPhaseStep);
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(0.02 * std::sin(i * m_fWaveFreq + m_fWavePhase));
    if (n > 0) out[0] = 0.0f;
}

void CPlantAjisai::StepBend(float* out, int n, float limit)
{
    StepPlantBend(m_nBendCount, m_fBend, s_bBendUp, m_fBendStep, limit);
    for (int i = 0; i < n; ++i) out[i] = 4.0f * i * m_fBend / static_cast<float>(n);
}

void CPlantAjisai::Draw()
{
    m_fBendStep = m_fBendStepBase;
    m_fPhaseStep = m_fPhaseStepBase;
    glPushMatrix();
    glScalef(0.8f * m_plantScale[0], 0.8f * m_plantScale[1], 0.8f * m_plantScale[2]);
    float wave[13] = {};
    float bend[13] = {};
    StepWave(wave, 13);
    StepBend(bend, 13, 10);
    for (int a = 90; a <= 405; a += 45) {
        glPushMatrix();
        glTranslatef(m_offset[0], 0, 0);
        glTranslatef(0, m_offset[1], 0);
        glTranslatef(0, 0, m_offset[2]);
        glRotatef(m_rotation[0] + 60.0f, 1, 0, 0);
        glRotatef(m_rotation[1], 0, 1, 0);
        glRotatef(m_rotation[2] - 160.0f + a, 0, 0, 1);
        SetPartScale(10, 2, 10);
        glTranslatef(-0.474594f * m_partScale[0], 0.0955728f * m_partScale[1], -0.123621f * m_partScale[2]);
        DrawLeafMesh(bend, wave);
        glPopMatrix();
    }
    glPopMatrix();
}

// The leaf mesh arrives with the plant meshes; until then a leaf emits nothing.
void CPlantAjisai::DrawLeafMesh(const float*, const float*) {}
