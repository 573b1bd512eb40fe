#include "plants/PlantBed.h"

#include "platform/RuntimeRand.h"
#include "plants/PlantLayerLists.h"

void CPlantBed::Init(float sx, float sy, float sz, float rx, float ry, float rz)
{
    StorePlacement(sx, sy, sz, rx, ry, rz);
    m_lists[0] = 0;
    CPlantLayerLists::BuildLayerLists(m_lists);
    for (PlantStem& s : m_stems) {
        s.ringSpare[0] = 0.0f;
        s.swaySpare = 0.0f;
        s.stepSpare = 0.01f;
        s.scaleSpare[0] = s.scaleSpare[1] = s.scaleSpare[2] = 1.0f;
        s.sway = static_cast<float>(rt_rand() % 10);
        s.swayStep = static_cast<float>((rt_rand() % 10) * 0.01 + 0.1);
        s.heightOffset = static_cast<float>((rt_rand() % 10) * 0.01);
        s.swayUp = (rt_rand() & 1) != 0;
        s.countSpareA = rt_rand() % 10 + 1;
        s.flagSpare = (rt_rand() & 1) != 0;
        s.countSpareB = rt_rand() % 10 + 1;
        s.swayLimit = static_cast<float>(rt_rand() % 90 + 10);
        s.sizeSpare = static_cast<float>(rt_rand() % 10 + 1);
    }
}

void CPlantBed::StepSway()
{
    for (PlantStem& s : m_stems) {
        if (s.swayUp)
            s.sway += 2 * s.swayStep;
        else
            s.sway -= 2 * s.swayStep;
        if (s.sway > s.swayLimit) s.swayUp = false;
        if (s.sway < 0) s.swayUp = true;
        for (int r = 0; r < 31; ++r) s.ringAngles[r] = s.sway * 0.125f * static_cast<float>(r < 20 ? r : 20);
    }
}

void CPlantBed::Draw(int mode)
{
    if (mode == 0) {
        // These turns stay on the caller's matrix; the caller pops them.
        glRotatef(-180, 1, 0, 0);
        glRotatef(135, 0, 1, 0);
        glRotatef(20, 0, 0, 1);
        const float lift[31] = {};
        StepSway();
        glPushMatrix();
        glScalef(1, 2.5f, 1);
        int n = 0;
        for (int j = 0; j <= 8; j += 2) {
            for (int k = 0; k <= 8; k += 2, ++n) {
                if (n <= 2 || n == 7 || n == 8 || n == 9) continue;
                glPushMatrix();
                glTranslatef(j * 2.5f, m_stems[n].heightOffset * 5 - 1, k * 3.3f);
                DrawStemMesh(m_stems[n].ringAngles, lift);
                glPopMatrix();
            }
        }
        glPopMatrix();
    } else if (mode == 1) {
        glRotatef(-45, 0, 1, 0);
        glRotatef(-15, 1, 0, 0);
        StepSway();
        glPushMatrix();
        glScalef(2.5f, 2, 2);
        glPushMatrix();
        glTranslatef(13.3f, -3.7f, 4.7f);
        DrawBulbMesh();
        glPopMatrix();
        glPopMatrix();
    }
}

// The stem mesh arrives with the plant meshes; until then a stem emits nothing.
void CPlantBed::DrawStemMesh(const float*, const float*) {}

void CPlantBed::DrawBulbMesh() {}
