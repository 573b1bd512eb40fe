/*
 * Draws a tuft of grass blades. The constructor gives each of the 360 height slots a random value,
 * and Init stores the placement and builds the layer lists. Each Draw call advances a wave phase
 * held in statics that every grass object shares, then draws three crowns, each a fan of 180
 * blades set every second degree. Each blade is emitted from the filament grid through
 * DrawBladeMesh. Draw reads only the even height slots, one per blade's degree, while
 * DrawBladeMesh reads slots 0 to 2 by ring.
 */
#include "plants/PlantGrass.h"

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantGridStrips.h"
#include "plants/PlantGroupParts.h"
#include "plants/PlantLayerLists.h"
#include "plants/PlantMotion.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

float CPlantGrass::s_fWavePhase = 0.0f;
int CPlantGrass::s_nWaveCount = 0;

CPlantGrass::CPlantGrass()
{
    // rt_rand() % 100 gives 0 to 99, so each height falls between 0 and 0.099; a roll of 42 gives
    // 0.042.
    for (float& h : m_heights) h = static_cast<float>((rt_rand() % 100) * 0.001);
}

void CPlantGrass::Init(float sx, float sy, float sz, float rx, float ry, float rz)
{
    StorePlacement(sx, sy, sz, rx, ry, rz);
    m_lists[0] = 0;
    CPlantLayerLists::BuildLayerLists(m_lists);
}

void CPlantGrass::StepWave(float* out, int)
{
    // The phase and count are static, so each Draw of any grass object moves the wave of every
    // tuft.
    StepPlantPhase(s_nWaveCount, s_fWavePhase, 0.52359873f, 2);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<float>(std::sin(i * 0.7853981f + s_fWavePhase) * (3 - i) * 0.01 * m_meshScale[0]);
}

void CPlantGrass::Draw()
{
    float wave[4] = {};
    const float frameAngles[4] = {};
    StepWave(wave, 4);
    for (int crown = 0; crown < 3; ++crown) {
        glPushMatrix();
        for (int i = 0; i < 360; i += 2) {
            glPushMatrix();
            if (crown == 1) glRotatef(45, 0, 0, 1);
            if (crown == 2) glRotatef(-45, 0, 0, 1);
            glRotatef(static_cast<float>(i), 0, 1, 0);
            glRotatef(130, 0, 0, 1);
            // The stored height sets the blade's length: a height of 0.05 gives a y scale of 0.25.
            glScalef(0.01f, 5.0f * m_heights[i], 0.01f);
            glTranslatef(m_meshScale[0] * m_scale[0] * 0.0484923f, m_meshScale[1] * m_scale[1] * 0.0177504f,
                         m_meshScale[2] * m_scale[2] * -0.352539f);
            DrawBladeMesh(wave, frameAngles, i);
            glPopMatrix();
        }
        glPopMatrix();
    }
}

// A blade is the plant group's filament: ring 0 the tip, ring 2 the foot.
// Each strip's lower ring dips its point 2 by the height of that ring's
// entry, without the wave in z.
void CPlantGrass::DrawBladeMesh(const float* wave, const float* frameAngles, int)
{
    static const PlantGrid blade = MakeFilamentGrid();
    // Strips 0 and 1 cover rings 0 to 2. ring == strip marks a strip's lower ring, and only there
    // is the frame set from frameAngles[k], which Draw passes as zeros.
    EmitPlantGridStrips(*this, blade, 0, 2, [&](int strip, int ring, int k, PartVertex& v) {
        const bool lower = ring == strip;
        if (lower) SetPartFrame(frameAngles[k], 0, 0, 1);
        v.x = v.x * m_scale[0] * static_cast<float>(m_meshScale[0]);
        v.y = v.y * m_scale[1] * static_cast<float>(m_meshScale[1]) + wave[ring];
        v.z = v.z * m_scale[2] * static_cast<float>(m_meshScale[2]);
        if (lower && k == 2)
            v.y -= static_cast<float>(m_meshScale[1]) * m_heights[ring];
        else
            v.z += wave[ring];
    });
}

}  // namespace pelagora::plants
