/*
 * Draws a clump of stalks and blades that sway together and flutter. The static s_fSway is shared
 * by every instance and moves by 0.01 between about -5 and 5 on each Draw. FillSwayRamp turns it
 * into per-row blade angles, and StepWave gives per-column ripples. The stalk and blade tables are
 * built once at a fifth of their size, and DrawStalk and DrawBlade scale them back up by
 * m_nMeshScale. Variant 0 draws only the main clump, and variant 1 adds two mirrored side
 * clusters.
 */
#include "plants/PlantCalla.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Static: a Draw on any instance steps it, so several callas on screen make the shared sway move
// faster.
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
        // Only entries 3 to 6 are set, as sway * i / 7, and entries 0 to 2 keep the caller's
        // zeros. For example, sway 3.5 gives values[3] = 1.5.
        for (int i = 3; i < 7; ++i) values[i] = sway * 0.14285715f * i;
    } else if (count == 29) {
        // Each entry is sway * 5 * i / 29: with sway 5, values[28] is about 24.1. Any count other
        // than 7 or 29 leaves the values untouched.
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
    // Variant 1 draws at the same 5x scale: the clusters sit 8 units along -x, and the main clump
    // moves back 1 unit to -7. Any other variant draws nothing, but the shared sway and this
    // instance's wave still step forward.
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

namespace {

const PlantTexBand kStalkTex{0.835f, 0.962f, 1.677f, 1.962f};
const PlantTexBand kBladeTex{0.51f, 0.95f, 1.01f, 1.67f};

struct StalkShape {
    PlantPoint root, tip;
    int rings;
    bool pointTip;
};
const StalkShape kStalks[7] = {
    {{0.17f, -0.55f, -1.41f}, {-1.17f, 0.28f, -0.73f}, 8, true},
    {{0.17f, -0.55f, -1.41f}, {-0.38f, -1.29f, -1.07f}, 7, false},
    {{0.17f, -0.55f, -1.41f}, {0.70f, -1.53f, -0.89f}, 8, true},
    {{0.17f, -0.55f, -1.41f}, {1.40f, -0.26f, -0.94f}, 8, true},
    {{0.17f, -0.54f, -1.36f}, {-0.38f, -0.07f, 0.34f}, 8, true},
    {{0.17f, -0.54f, -1.36f}, {-0.77f, -1.12f, 0.20f}, 8, true},
    {{0.17f, -0.54f, -1.36f}, {0.56f, -1.66f, -0.23f}, 8, true},
};

struct BladeShape {
    PlantPoint base, end;
    float width;
    int rows;
};
const BladeShape kBlades[8] = {
    {{-0.68f, -0.03f, -0.75f}, {-1.98f, 0.89f, -0.52f}, 0.85f, 6},
    {{-0.21f, -1.06f, -1.04f}, {-0.73f, -1.94f, -1.01f}, 1.02f, 6},
    {{0.47f, -1.09f, -1.00f}, {0.80f, -1.92f, -0.78f}, 0.98f, 7},
    {{0.89f, -0.36f, -1.01f}, {2.00f, -0.22f, -0.86f}, 0.91f, 7},
    {{0.41f, -0.04f, -0.39f}, {1.09f, 1.06f, 0.45f}, 1.17f, 7},
    {{-0.08f, -0.32f, -0.05f}, {-0.91f, 0.21f, 1.31f}, 1.05f, 7},
    {{-0.37f, -0.86f, -0.13f}, {-1.47f, -1.68f, 1.08f}, 0.81f, 6},
    {{0.38f, -1.15f, -0.36f}, {0.91f, -2.37f, 0.33f}, 0.69f, 6},
};

// The stored tables, made once: positions are kept at a fifth of their drawn size.
const std::vector<PlantGrid>& StalkGrids()
{
    static const std::vector<PlantGrid> grids = [] {
        std::vector<PlantGrid> g;
        for (const StalkShape& s : kStalks)
            g.push_back(MakePlantTube(s.root, s.tip, s.rings, 5, 0.03f, s.pointTip, kStalkTex, 5.0f));
        return g;
    }();
    return grids;
}

const std::vector<PlantGrid>& BladeGrids()
{
    static const std::vector<PlantGrid> grids = [] {
        std::vector<PlantGrid> g;
        for (const BladeShape& b : kBlades)
            g.push_back(MakePlantBlade(b.base, b.end, b.width, b.rows, 5, false, false, kBladeTex, 5.0f));
        return g;
    }();
    return grids;
}

}  // namespace

void CPlantCalla::DrawMainClump(const float* angles, const float* wave)
{
    for (int i = 1; i <= 7; ++i) DrawStalk(i);
    // Blade 5 appears only in the side clusters.
    for (int i : {1, 2, 3, 4, 6, 7, 8}) DrawBlade(i, angles, wave);
}

void CPlantCalla::DrawSideClusters(const float* angles, const float* wave)
{
    // The two clusters are mirror images, turned a quarter turn either way about z.
    for (float angle : {-90.0f, 90.0f}) {
        glPushMatrix();
        glRotatef(angle, 0, 0, 1);
        for (int i = 4; i <= 7; ++i) DrawStalk(i);
        for (int i = 5; i <= 8; ++i) DrawBlade(i, angles, wave);
        glPopMatrix();
    }
}

void CPlantCalla::DrawStalk(int number)
{
    const float k = static_cast<float>(m_nMeshScale);
    SetPartFrame(0, 0, 0, 1);
    // Numbers run from 1, so number - 1 indexes the table; only 1 to 7 are in range.
    EmitPlantGrid(*this, StalkGrids()[static_cast<size_t>(number - 1)], [k](int, int, PartVertex& v) {
        v.x *= k;
        v.y *= k;
        v.z *= k;
    });
}

void CPlantCalla::DrawBlade(int number, const float* angles, const float* wave)
{
    const float k = static_cast<float>(m_nMeshScale);
    EmitPlantGrid(*this, BladeGrids()[static_cast<size_t>(number - 1)], [&](int r, int c, PartVertex& v) {
        // The middle column is the midrib: it never flutters.
        const float w = c == 2 ? 0.0f : wave[c];
        SetPartFrame(angles[r], 0, 1, 0);
        v.x *= k;
        v.y *= k;
        // The flutter is added after scaling, so its size does not grow with m_nMeshScale.
        v.z = v.z * k + w;
    });
}

}  // namespace pelagora::plants
