#include "plants/PlantKatakuri.h"

#include <GL/gl.h>

#include "platform/RuntimeRand.h"

CPlantKatakuri::CPlantKatakuri()
{
    SetPartScale(5, 15, 25);
    const int moduli[5] = {100, 5, 5, 10, 5};
    for (int i = 0; i < 5; ++i) m_spareDraws[i] = rt_rand() % moduli[i];
    for (float& s : m_plantScale) s = static_cast<float>((rt_rand() % 10 * 0.1 + 0.05) * 2);
}

void CPlantKatakuri::Draw()
{
    glPushMatrix();
    glScalef(m_plantScale[0], m_plantScale[1], m_plantScale[2]);
    for (int a = 0; a < 360; a += 90) {
        glPushMatrix();
        glTranslatef(m_offset[0], 0, 0);
        glTranslatef(0, m_offset[1], 0);
        glTranslatef(0, 0, m_offset[2]);
        glRotatef(m_fTiltX + 90.0f, 1, 0, 0);
        glRotatef(m_fTurnY, 0, 1, 0);
        glRotatef(static_cast<float>(a), 0, 0, 1);
        glTranslatef(0.283128f * m_partScale[0], -0.263121f * m_partScale[1], -0.193716f * m_partScale[2]);
        DrawLeaf();
        glPopMatrix();
    }
    glPopMatrix();
}

// The leaf mesh arrives with the plant meshes; until then a leaf emits nothing.
void CPlantKatakuri::DrawLeaf() {}
