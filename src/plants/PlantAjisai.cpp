#include "plants/PlantAjisai.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "geometry/PartTableTools.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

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

// The leaf in model units: edge A (row 0) and edge B (row 1), ten points each
// from the base (x = 0.475) to the tip (x = -0.5). It is widest at pairs 4 to
// 6, cupped across and drooping toward the tip; the base point of edge A is
// where the rosette's leaves meet. t runs from the base to the tip, so the
// green of the picture lies inward and its florets outward.
const PlantGrid& AjisaiLeafGrid()
{
    static const PlantGrid g = [] {
        const MeshSpec box = InBox(GridSpec("ajisai leaf", MeshShape::Blade, 2, 10), -0.5f, 0.475f, -0.267f, 0.267f,
                                   -0.216f, 0.126f, 0.006f, 0.392f, 1.006f, 1.994f);
        const float halfWidth[10] = {0.03f, 0.1f, 0.17f, 0.23f, 0.267f, 0.267f, 0.262f, 0.21f, 0.12f, 0.0f};
        PlantGrid grid{2, 10, {}};
        for (int edge = 0; edge < 2; ++edge)
            for (int i = 0; i < 10; ++i) {
                const float f = static_cast<float>(i) / 9.0f;
                const float w = halfWidth[i];
                // The midrib starts a little to edge A's side and runs to the middle by pair 3.
                const float mid = -0.0656f * std::max(0.0f, 1.0f - static_cast<float>(i) / 3.0f);
                const float x = 0.475f - 0.975f * f;
                const float y = mid + (edge == 0 ? -w : w);
                const float z = 0.12f - 0.35f * f * f + 0.15f * w;
                grid.v.push_back({x, y, z, 0, 0, 1, 0.006f + 0.386f * static_cast<float>(edge), 1.006f + 0.988f * f});
            }
        FitToBox(grid.v, box, kFitFloatSpans);
        // The leaf's upper face looks up its z axis.
        GridNormals(grid.v, grid.rows, grid.cols, [](const PartVertex& p, float in[3]) {
            in[0] = p.x;
            in[1] = p.y;
            in[2] = p.z - 1.0f;
        });
        grid.v[0].x = 0.474594f;
        grid.v[0].y = -0.0955728f;
        grid.v[0].z = 0.123621f;
        return grid;
    }();
    return g;
}

namespace {

const PlantGrid& LeafGrid() { return AjisaiLeafGrid(); }

}  // namespace

// One strip from base to tip; each pair turns by its bend about the diagonal
// axis, and the ripple lifts edge A by the pair's wave and edge B by the next.
void CPlantAjisai::DrawLeafMesh(const float* bend, const float* wave)
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    EmitPlantGrid(*this, LeafGrid(), [&](int edge, int pair, PartVertex& v) {
        if (edge == 0) SetPartFrame(bend[pair], 1, 1, 1);
        const float w = wave[pair + edge];
        v.x = v.x * sx + 0.5f * sx * w;
        v.y = v.y * sy + sy * w;
        v.z *= sz;
    });
}

}  // namespace pelagora::plants
