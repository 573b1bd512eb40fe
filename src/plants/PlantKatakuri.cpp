/*
 * Draws four copies of one leaf sheet, a quarter turn apart, scaled by a random per-instance plant
 * scale. Draw sets up each copy's transform and calls DrawLeaf. DrawLeaf walks the leaf grid,
 * which is built once, strip by strip, and emits each vertex with the part scale set in the
 * constructor.
 */
#include "plants/PlantKatakuri.h"

#include <GL/gl.h>

#include "platform/RuntimeRand.h"
#include "plants/PlantGrid.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

CPlantKatakuri::CPlantKatakuri()
{
    SetPartScale(5, 15, 25);
    const int moduli[5] = {100, 5, 5, 10, 5};
    // Each draw is taken modulo its own bound: 0 to 99 first, then 0 to 4, 0 to 4, 0 to 9 and 0 to
    // 4.
    for (int i = 0; i < 5; ++i) m_spareDraws[i] = rt_rand() % moduli[i];
    // rt_rand() % 10 gives 0 to 9, so each axis gets (0.05 to 0.95) * 2, which is 0.1 to 1.9 in
    // steps of 0.2.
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
        // This is the leaf grid's base point negated and multiplied by the part scale (5, 15, 25),
        // giving (1.41564, -3.946815, -4.8429). The base, scaled the same way, therefore sits at
        // the point the rotations turn about.
        glTranslatef(0.283128f * m_partScale[0], -0.263121f * m_partScale[1], -0.193716f * m_partScale[2]);
        DrawLeaf();
        glPopMatrix();
    }
    glPopMatrix();
}

const PlantGrid& KatakuriLeafGrid()
{
    static const PlantGrid g = [] {
        // The base is the leaf's highest and rearmost point.
        const PlantPoint base{-0.283128f, 0.263121f, 0.193716f};
        PlantGrid sheet = MakePlantSheet({base, {0.3f, -0.285f, -0.5f}, {1.0f, 0.4f, 0.0f}, 0.13f, 0.4f, 0.05f, 0.15f},
                                         2, 14, {0.287f, 0.806f, 1.21f, 1.99f});
        // The box's upper y and z are the base's own, and the base is also passed to FitPlantGrid
        // alongside the box.
        const float lo[3] = {-0.303f, -0.285f, -0.5f}, hi[3] = {0.313f, base.y, base.z};
        FitPlantGrid(sheet, lo, hi, {base});
        return sheet;
    }();
    return g;
}

namespace {

const PlantGrid& LeafGrid() { return KatakuriLeafGrid(); }

}  // namespace

void CPlantKatakuri::DrawLeaf()
{
    EachPlantStrip(LeafGrid(), -1,
                   [this](int, int, bool, const PartVertex& v) { EmitScaledVertex(v, m_partScale); });
}

}  // namespace pelagora::plants
