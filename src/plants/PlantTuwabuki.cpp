#include "plants/PlantTuwabuki.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/RuntimeRand.h"
#include "plants/PlantGrid.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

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

namespace {

constexpr float kStem[3] = {0.052f, 0.1f, -0.012f};

// The leaf is a shallow cup over its stem: the depth grows with the square of
// the distance from the stem, the rim at 0.248.
PartVertex CupPoint(float x, float y)
{
    const float rx = 0.55f, ry = 0.57f, depth = 0.26f;
    const float u = (x - kStem[0]) / rx, v = (y - kStem[1]) / ry;
    const float z = std::fmin(kStem[2] + depth * (u * u + v * v), 0.248f);
    const float dzdx = 2.0f * depth * u / rx, dzdy = 2.0f * depth * v / ry;
    const float l = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1.0f);
    const float s = 0.295f + (x + 0.5f) * 0.323f;
    const float t = 1.02f + (y + 0.466f) / 0.931f * 0.53f;
    return {x, y, z, -dzdx / l, -dzdy / l, 1.0f / l, s, t};
}

// One half of the leaf: row 0 its twelve rim points from the top round one
// side to the lowest point, row 1 the midrib point each rim point pairs with
// (four, each for three pairs, the last the stem). side is 1 or -1.
PlantGrid HalfGrid(float side)
{
    const float kPi = 3.14159265f;
    PlantGrid g{2, 12, {}};
    for (int k = 0; k < 12; ++k) {
        // From just off the top down to the bottom, which both halves share.
        const float deg = 90.0f - side * (2.0f + 178.0f * static_cast<float>(k) / 11.0f);
        const float a = deg * kPi / 180.0f;
        const float c = k == 11 ? 0.0f : std::cos(a), sn = k == 11 ? -1.0f : std::sin(a);
        g.v.push_back(CupPoint(0.5f * c, sn > 0 ? 0.465f * sn : 0.466f * sn));
    }
    const float midribY[3] = {0.33f, 0.24f, 0.16f};
    for (int k = 0; k < 12; ++k) {
        const int m = k / 3;
        if (m == 3) {
            g.v.push_back(CupPoint(kStem[0], kStem[1]));
            g.v.back().z = kStem[2];
        } else {
            // Each half keeps its own line of the midrib, a hair to its side.
            g.v.push_back(CupPoint(kStem[0] * (static_cast<float>(m) + 1.0f) / 4.0f + side * 0.004f, midribY[m]));
        }
    }
    return g;
}

}  // namespace

const PlantGrid& TuwabukiLeafHalf(int half)
{
    static const std::vector<PlantGrid> halves = [] {
        // Both halves fitted as one, so the points they share stay shared.
        const PlantGrid a = HalfGrid(1.0f), b = HalfGrid(-1.0f);
        PlantGrid both{a.rows + b.rows, a.cols, a.v};
        both.v.insert(both.v.end(), b.v.begin(), b.v.end());
        const float lo[3] = {-0.5f, -0.466f, kStem[2]}, hi[3] = {0.5f, 0.465f, 0.248f};
        FitPlantGrid(both, lo, hi, {{kStem[0], kStem[1], kStem[2]}});
        const auto middle = both.v.begin() + static_cast<std::ptrdiff_t>(a.v.size());
        return std::vector<PlantGrid>{{a.rows, a.cols, {both.v.begin(), middle}},
                                      {b.rows, b.cols, {middle, both.v.end()}}};
    }();
    return halves[static_cast<size_t>(half)];
}

namespace {

const PlantGrid& Half(int index) { return TuwabukiLeafHalf(index); }

}  // namespace

void CPlantTuwabuki::DrawLeaf()
{
    for (int h = 0; h < 2; ++h) {
        EachPlantStrip(Half(h), -1,
                       [this](int, int, bool, const PartVertex& v) { EmitScaledVertex(v, m_partScale); });
    }
}

}  // namespace pelagora::plants
