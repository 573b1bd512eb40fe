#include "plants/PlantTuwabuki.h"

#include <GL/gl.h>

#include "platform/RuntimeRand.h"

CPlantTuwabuki::CPlantTuwabuki()
{
    const int moduli[5] = {100, 5, 5, 10, 5};
    for (int i = 0; i < 5; ++i) m_spareDraws[i] = rt_rand() % moduli[i];
    for (float& s : m_plantScale) s = static_cast<float>((rt_rand() % 10 * 0.1 + 0.05) * 2);
}

void CPlantTuwabuki::Draw()
{
    glPushMatrix();
    glScalef(m_plantScale[0], m_plantScale[1], m_plantScale[2]);
    for (int i = 1; i <= 4; ++i) {
        glPushMatrix();
        glTranslatef(m_offset[0], 0, 0);
        glTranslatef(0, m_offset[1], 0);
        glTranslatef(0, 0, m_offset[2]);
        glRotatef(m_fTiltX - 90.0f, 1, 0, 0);
        glRotatef(m_fTurn - 90.0f * (i - 1), 0, 0, 1);
        glRotatef(m_fTiltZ, 0, 0, 1);
        // Placed with the size of the leaf before, then grown: the leaves step up.
        glTranslatef(-0.0905328f * m_partScale[0], -0.184795f * m_partScale[1], 0.232735f * m_partScale[2]);
        SetPartScale(10, 10, 5.0f * i);
        DrawLeaf();
        glPopMatrix();
    }
    glPopMatrix();
}

// The leaf mesh arrives with the plant meshes; until then a leaf emits nothing.
void CPlantTuwabuki::DrawLeaf() {}
