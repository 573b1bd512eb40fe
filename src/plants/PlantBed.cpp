/*
 * Sets up and animates a bed of swaying stems topped by bulbs. Init stores the placement, builds
 * the layer lists and gives each of the 100 stems random sway settings. Every Draw first calls
 * StepSway, which moves each stem's sway back and forth and turns it into per-ring twist angles.
 * Mode 0 draws a grid of stems with their bulbs, and mode 1 draws one bulb on its own. Both meshes
 * come from one ring-tube table built once, and ReduceBulbPoint shrinks the rows at or past
 * kFirstBulbRow.
 */
#include "plants/PlantBed.h"

#include <cmath>

#include "geometry/PartTableTools.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantGridStrips.h"
#include "plants/PlantLayerLists.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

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
        // Ranges: sway 0 to 9, swayStep 0.1 to 0.19, heightOffset 0 to 0.09 and swayLimit 10 to
        // 99.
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
        // The direction flips only after the limit or zero is crossed, so sway can pass either
        // bound by one step; for example, with limit 50, sway 49.8 and step 0.15, sway goes to
        // 50.1, flips, and returns to 49.8.
        if (s.sway > s.swayLimit) s.swayUp = false;
        if (s.sway < 0) s.swayUp = true;
        // The twist ramps up linearly to ring 20 and then holds: with sway 8, ring r turns r
        // degrees, and rings 20 to 30 all turn 20.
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
        // Every entry is zero, so the raise in DrawStemMesh adds nothing here.
        const float lift[31] = {};
        StepSway();
        glPushMatrix();
        glScalef(1, 2.5f, 1);
        int n = 0;
        for (int j = 0; j <= 8; j += 2) {
            for (int k = 0; k <= 8; k += 2, ++n) {
                // n counts each of the 25 grid spots, including skipped ones, because it is
                // increased in the loop step. Skipping spots 0, 1, 2, 7, 8 and 9 leaves 19 stems
                // drawn.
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

namespace {

constexpr int kFirstBulbRow = 20;
constexpr int kRows = 29;

}  // namespace

// The stem and its bulb in model units: 30 rings of ten faces from the foot
// (ring 0, y = 0.5) leaning up to ring 20, where the bulb swells from and
// closes again at ring 29 (y = -0.5).
const PlantGrid& BedStemGrid()
{
    static const PlantGrid g = [] {
        std::vector<PlantRing> rings;
        const float kPi = 3.14159265f;
        for (int r = 0; r <= 20; ++r) {
            const float f = static_cast<float>(r) / 20.0f;
            // A slight bow sideways, so the stem does not stand dead straight.
            rings.push_back({{0.26f - 0.29f * f - 0.03f * std::sin(kPi * f), 0.5f - 0.57f * f, 0.39f - 0.44f * f},
                             0.04f - 0.01f * f, 1.658f + 0.157f * f});
        }
        const float bulbRadius[10] = {0.03f, 0.11f, 0.16f, 0.19f, 0.2f, 0.195f, 0.175f, 0.14f, 0.09f, 0.03f};
        for (int r = 21; r <= 29; ++r) {
            // f runs from 1/9 to 1, and these rings use bulbRadius entries 1 to 9.
            const float f = static_cast<float>(r - 20) / 9.0f;
            rings.push_back({{-0.03f - 0.07f * f, -0.07f - 0.43f * f, -0.05f - 0.15f * f}, bulbRadius[r - 20],
                             1.519f + 0.107f * static_cast<float>(r - 21) / 8.0f});
        }
        PlantGrid grid = MakePlantRingTube(rings, 10, 0.447f, 0.588f, 1.0f);
        FitToBox(grid.v, InBox(GridSpec("bed stem", MeshShape::Tube, 30, 11), -0.298f, 0.298f, -0.5f, 0.5f, -0.4f,
                               0.4f, 0.447f, 0.588f, 1.519f, 1.815f), kFitFloatSpans);
        return grid;
    }();
    return g;
}

namespace {

const PlantGrid& StemGrid() { return BedStemGrid(); }

}  // namespace

// The bulb is drawn at half width and a fifth of its height, lowered by the
// mesh's y factor, so it sits as a round head on the stem's top.
void CPlantBed::ReduceBulbPoint(PartVertex& v, float lift) const
{
    v.x = v.x * static_cast<float>(m_meshScale[0]) * 0.5f;
    // Example: with m_meshScale[1] = 10, a point at y = -0.5 and a lift of 0, the result is -0.5 *
    // 10 * 0.2 - 0.3 = -1.3.
    v.y = v.y * static_cast<float>(m_meshScale[1]) * 0.2f + lift - static_cast<float>(m_meshScale[1]) * 0.03f;
    v.z = v.z * static_cast<float>(m_meshScale[2]) * 0.5f;
}

void CPlantBed::DrawStemMesh(const float* ringAngles, const float* lift)
{
    EmitPlantGridStrips(*this, StemGrid(), 0, kRows, [&](int strip, int ring, int, PartVertex& v) {
        SetPartFrame(ringAngles[ring], 0, 1, 0);
        // Only points on the strip's upper ring, strip + 1, take the lift.
        const float raise = ring == strip + 1 ? lift[ring] : 0.0f;
        // Strips from kFirstBulbRow upward are the bulb and get the reduced scale; lower strips
        // keep the full mesh scale.
        if (strip >= kFirstBulbRow) {
            ReduceBulbPoint(v, raise);
        } else {
            v.x *= static_cast<float>(m_meshScale[0]);
            v.y = v.y * static_cast<float>(m_meshScale[1]) + raise;
            v.z *= static_cast<float>(m_meshScale[2]);
        }
    });
}

void CPlantBed::DrawBulbMesh()
{
    EmitPlantGridStrips(*this, StemGrid(), kFirstBulbRow + 1, kRows, [&](int, int, int, PartVertex& v) {
        // The angle is zero, so the lone bulb does not twist.
        SetPartFrame(0, 0, 1, 0);
        ReduceBulbPoint(v, 0.0f);
    });
}

}  // namespace pelagora::plants
