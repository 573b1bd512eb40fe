/*
 * Draws eleven turned groups of three stalks, each a stem and a blade, bent and rippled by arrays
 * stepped once per draw, under its own material and texture. Draw steps the wave and bend, then
 * DrawStalks places each stalk. DrawStem and DrawBlade then emit their function-local grids,
 * offset per column. The material and texture tables are static and shared by every instance.
 * LoadTexture fills the texture id that SetMaterial later binds.
 */
#include "plants/PlantKikuM.h"

#include <cmath>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// One material, textured with s_textures[0]; SetMaterial indexes this table directly, so 0 is the
// only valid index.
CPlantKikuM::ModelMaterial CPlantKikuM::s_materials[1] = {
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 1.0f, 24.2515f, 0}};
CPlantKikuM::ModelTexture CPlantKikuM::s_textures[1] = {{"KikuM0", 0}};
// Static, so every instance's StepBend passes the same direction flag to StepPlantBend.
bool CPlantKikuM::s_bBendUp = true;

CPlantKikuM::CPlantKikuM()
{
    m_fSway = static_cast<float>(rt_rand() % 100);
    // The argument is 4 to 8 here and 16 to 20 for the wave step. The bend step is (1 to 5) *
    // 0.05, giving 0.05 to 0.25, and the bend value is 0 to 9.
    m_fWaveFreq = PlantPiOver(rt_rand() % 5 + 4);
    m_fBendStep = static_cast<float>((rt_rand() % 5 + 1) * 0.05);
    m_fBendValue = static_cast<float>(rt_rand() % 10);
    m_fWaveStep = PlantPiOver(rt_rand() % 5 + 16);
    // 2 * (0.05 + 0.1 * (0 to 9)) gives 0.1 to 1.9 per axis.
    for (float& s : m_plantScale) s = static_cast<float>(2 * (0.05 + 0.1 * (rt_rand() % 10)));
}

int CPlantKikuM::LoadTexture(const PlantTextureLoader& load)
{
    ModelTexture& tex = s_textures[0];
    // Without a loader the id comes from MakeEmptyPlantTexture; either way 1 is returned.
    if (load)
        load(tex.name, &tex.id);
    else
        MakeEmptyPlantTexture(&tex.id);
    return 1;
}

void CPlantKikuM::SetMaterialColor(GLenum pname, const float* rgb, float alpha)
{
    // The shared alpha becomes the fourth component of each colour.
    const float c[4] = {rgb[0], rgb[1], rgb[2], alpha};
    glMaterialfv(GL_FRONT_AND_BACK, pname, c);
}

void CPlantKikuM::SetMaterial(int index)
{
    const ModelMaterial& r = s_materials[index];
    SetMaterialColor(GL_AMBIENT, r.ambient, r.alpha);
    SetMaterialColor(GL_DIFFUSE, r.diffuse, r.alpha);
    SetMaterialColor(GL_SPECULAR, r.specular, r.alpha);
    SetMaterialColor(GL_EMISSION, r.emission, r.alpha);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, r.shininess);
    // A negative texture index turns 2D texturing off for whatever is drawn after.
    if (r.texture >= 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, s_textures[r.texture].id);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void CPlantKikuM::StepWave(float* values, int n)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < n; ++i) values[i] = static_cast<float>(std::sin(i * m_fWaveFreq + m_fWavePhase) * 0.05);
    // The first value is zeroed so the stem's first column gets no wave offset.
    if (n > 0) values[0] = 0.0f;
}

void CPlantKikuM::StepBend(float* values, int n, float limit)
{
    StepPlantBend(m_nBendCount, m_fBendValue, s_bBendUp, m_fBendStep, limit);
    // A straight ramp from zero: for n = 13 and a bend value of 6.5, value i is exactly i, ending
    // at 12.
    for (int i = 0; i < n; ++i) values[i] = 2.0f * i * (m_fBendValue / static_cast<float>(n));
}

void CPlantKikuM::Draw()
{
    glPushMatrix();
    glScalef(m_plantScale[0], m_plantScale[1], m_plantScale[2]);
    float wave[13] = {};
    float bend[13] = {};
    StepWave(wave, 13);
    StepBend(bend, 13, 10);
    // Eleven passes, a = 0, 36, ... 360, each turning the three stalks about y. All of them share
    // the wave and bend stepped once above.
    for (int a = 0; a <= 360; a += 36) {
        glPushMatrix();
        glRotatef(static_cast<float>(a), 0, 1, 0);
        DrawStalks(bend, wave);
        glPopMatrix();
    }
    glPopMatrix();
}

void CPlantKikuM::DrawStalks(const float* bend, const float* wave)
{
    static const float kScale[3][3] = {{10, 10, 25}, {10, 10, 20}, {10, 10, 10}};
    static const float kTurn[3] = {0, 45, -45};
    for (int i = 0; i < 3; ++i) {
        glPushMatrix();
        // Stalk i rises 2 * i, and its z scale gives stem lengths of 25, 20 and 10.
        glTranslatef(0, 2.0f * i, 0);
        glRotatef(m_fTiltX - 120.0f, 1, 0, 0);
        SetPartScale(kScale[i][0], kScale[i][1], kScale[i][2]);
        if (i > 0) glRotatef(kTurn[i], 0, 1, 0);
        glRotatef(m_fTiltZ - 160.0f, 0, 0, 1);
        // This cancels the stem grid's first point once it is scaled. For stalk 0, with scale (10,
        // 10, 25), the move is (-0.0855551, 4.66179, 6.501175), so that point lands at the local
        // origin.
        glTranslatef(m_partScale[0] * -0.00855551f, m_partScale[1] * 0.466179f, m_partScale[2] * 0.260047f);
        DrawStem(bend, wave);
        // The blade gets its own scale but keeps the translation worked out from the stem's.
        SetPartScale(5, 10, 10);
        DrawBlade(bend, wave);
        glPopMatrix();
    }
}

namespace {

// Four rows across the stem (a closed three-sided tube) by eight columns
// along it; the first point sits where the stalk's translation expects it.
const PlantGrid& StemGrid()
{
    static const PlantGrid g = [] {
        PlantGrid t = TransposePlantGrid(MakePlantTube({0.0f, -0.45f, -0.24f}, {-0.012f, -0.39f, 0.355f}, 8, 3,
                                                       0.016f, false, {0.436f, 0.758f, 1.209f, 1.399f}, 1.0f));
        // Shifts the whole tube so its first vertex lands on that point, then sets it exactly so
        // no rounding remains.
        const float dx = 0.0085555f - t.v[0].x, dy = -0.466179f - t.v[0].y, dz = -0.260047f - t.v[0].z;
        for (PartVertex& v : t.v) {
            v.x += dx;
            v.y += dy;
            v.z += dz;
        }
        t.v[0].x = 0.0085555f;
        t.v[0].y = -0.466179f;
        t.v[0].z = -0.260047f;
        return t;
    }();
    return g;
}

// Two rows (the edges) by thirteen columns along the blade; the last column is the tip.
const PlantGrid& BladeGrid()
{
    static const PlantGrid g = TransposePlantGrid(MakePlantBlade({0.0f, -0.40f, 0.12f}, {-0.0092f, 0.5f, -0.4516f},
                                                                 0.66f, 13, 2, true, false,
                                                                 {0.641f, 0.989f, 1.063f, 1.624f}, 1.0f));
    return g;
}

}  // namespace

void CPlantKikuM::DrawStem(const float* bend, const float* wave)
{
    SetMaterial(s_nPartMaterial);
    EmitPlantGrid(*this, StemGrid(), [&](int, int k, PartVertex& v) {
        // Column k is bent by bend[k] and lifted in y by wave[k] before scaling; column 0 gets
        // zero from both.
        SetPartFrame(bend[k], 1, 1, 1);
        v.x *= m_partScale[0];
        v.y = (v.y + wave[k]) * m_partScale[1];
        v.z *= m_partScale[2];
    });
}

void CPlantKikuM::DrawBlade(const float*, const float* wave)
{
    SetMaterial(s_nPartMaterial);
    // The blade ignores the bend; wave[k] moves column k in both y and z.
    SetPartFrame(0, 0, 0, 1);
    EmitPlantGrid(*this, BladeGrid(), [&](int, int k, PartVertex& v) {
        v.x *= m_partScale[0];
        v.y = (v.y + wave[k]) * m_partScale[1];
        v.z = (v.z + wave[k]) * m_partScale[2];
    });
}

}  // namespace pelagora::plants
