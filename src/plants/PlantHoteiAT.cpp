#include "plants/PlantHoteiAT.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/PlantGrid.h"
#include "plants/PlantMotion.h"
#include "plants/PlantPartGrids.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

CPlantHoteiAT::CPlantHoteiAT()
{
    m_fDrift = static_cast<float>(rt_rand() % 100);
    m_fWaveFreq = PlantPiOver(10 + rt_rand() % 5);
    DrawRipple();
}

void CPlantHoteiAT::StepWave(float* out, int n)
{
    StepPlantPhase(m_nWaveCount, m_fWavePhase, m_fWaveStep);
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(std::sin(i * m_fWaveFreq + m_fWavePhase) * 0.02);
}

void CPlantHoteiAT::FillSway(float* out, int n, float value)
{
    for (int i = 0; i < n; ++i) out[i] = (n - i) * (value / static_cast<float>(n));
    if (n == 7) out[5] = out[6] = 0.0f;
}

void CPlantHoteiAT::Draw(int mode)
{
    glRotatef(-90, 1, 0, 0);
    float sway[7] = {}, wave[7] = {}, sway2[17] = {}, wave2[7] = {};
    m_fLeafSway += m_bLeafSwayUp ? 0.08f : -0.08f;
    if (m_fLeafSway > 5.0f) m_bLeafSwayUp = 0;
    if (m_fLeafSway < -5.0f) m_bLeafSwayUp = 1;
    FillSway(sway, 7, m_fLeafSway);
    StepWave(wave, 7);
    FillSway(sway2, 17, m_fLeafSway);
    StepWave(wave2, 7);
    if (mode == 1) {
        glPushMatrix();
        glScalef(15, 15, 15);
        DrawGroup1(sway, wave);
        glPopMatrix();
    } else if (mode == 2) {
        glPushMatrix();
        glTranslatef(62.356f, 11.8f, -1.2f);
        glScalef(10, 10, 10);
        DrawGroup2(sway, wave);
        glPopMatrix();
    } else if (mode == 0) {
        glPushMatrix();
        glTranslatef(62.356f, 11.8f, 10.2f);
        DrawGroup0(sway, wave);
        glPopMatrix();
    }
}

void CPlantHoteiAT::DrawGroup0(const float* sway, const float* wave)
{
    for (int i = 0; i < 10; ++i) DrawEmptyPart(sway, wave, i);
}

void CPlantHoteiAT::DrawGroup1(const float* sway, const float* wave)
{
    for (int i = 0; i < 4; ++i) DrawEmptyPiece(3, i);
    for (int i = 0; i < 16; ++i) DrawEmptyPart(sway, wave, i);
}

void CPlantHoteiAT::DrawGroup2(const float* sway, const float* wave)
{
    for (int i = 0; i < 2; ++i) DrawEmptyPart(sway, wave, i);
}

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRows = 7;  // one per entry of the sway and ripple arrays
constexpr int kSides = 8;

// The float's end, where the blade's near edge sits.
constexpr PlantPoint kFloatRoot{0.015f, 0.0f, 0.0f};
constexpr PlantPoint kFloatEnd{0.235f, 0.0f, 0.126f};

float Len(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

const PlantGrid& HoteiATFloatGrid()
{
    static const PlantGrid g = [] {
        std::vector<PlantRing> rings;
        for (int j = 0; j < kRows; ++j) {
            const float u = static_cast<float>(j) / (kRows - 1);
            // Rising in a shallow arc; swollen just past its middle, slim at both ends.
            const PlantPoint c{kFloatRoot.x + (kFloatEnd.x - kFloatRoot.x) * u, 0.0f,
                               kFloatRoot.z + (kFloatEnd.z - kFloatRoot.z) * u * u + 0.03f * std::sin(kPi * u)};
            const float radius = 0.002f + 0.05f * std::pow(std::fmax(0.0f, std::sin(kPi * std::pow(u, 0.8f))), 1.3f);
            rings.push_back({c, radius, 0.3f + 0.1f * u});
        }
        return MakePlantRingTube(rings, kSides, 0.1f, 0.9f, 1.0f);
    }();
    return g;
}

const PlantGrid& HoteiATBladeGrid()
{
    static const PlantGrid g = [] {
        // The blade leans 35 degrees up from the float, its upper face toward the crown.
        const float lean = 35.0f * kPi / 180.0f;
        const float along[3] = {std::cos(lean), 0.0f, std::sin(lean)};
        const float face[3] = {-std::sin(lean), 0.0f, std::cos(lean)};
        const float radius = 0.14f;
        const float near = -0.92f * radius, far = 0.985f * radius;
        const float centre[3] = {kFloatEnd.x - along[0] * near, 0.0f, kFloatEnd.z - along[2] * near};
        PlantGrid grid{kRows, 7, {}};
        for (int j = 0; j < kRows; ++j) {
            const float d = near + (far - near) * static_cast<float>(j) / (kRows - 1);
            const float half = 1.15f * radius * std::sqrt(std::fmax(0.0f, 1.0f - (d / radius) * (d / radius)));
            for (int k = 0; k < 7; ++k) {
                const float v = static_cast<float>(k) / 3.0f - 1.0f;
                // A shallow bowl, its rim raised evenly all round; the first row
                // closes on the float's end.
                const float w = j == 0 ? 0.0f : v * half;
                const float rr = (d * d + w * w) / (radius * radius);
                const float lift = j == 0 ? 0.0f : radius * 0.28f * std::fmin(rr, 1.3f);
                PartVertex p{};
                p.x = centre[0] + along[0] * d + face[0] * lift;
                p.y = w;
                p.z = centre[2] + along[2] * d + face[2] * lift;
                p.s = 0.08f + 0.84f * static_cast<float>(k) / 6.0f;
                p.t = 0.06f + 0.36f * static_cast<float>(j) / (kRows - 1);
                grid.v.push_back(p);
            }
        }
        // Normals across the finished grid, toward the blade's upper face.
        for (int j = 0; j < kRows; ++j)
            for (int k = 0; k < 7; ++k) {
                const PartVertex& a = grid.At(std::max(j - 1, 0), k);
                const PartVertex& b = grid.At(std::min(j + 1, kRows - 1), k);
                const PartVertex& l = grid.At(j, std::max(k - 1, 0));
                const PartVertex& r = grid.At(j, std::min(k + 1, 6));
                const float du[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
                float dv[3] = {r.x - l.x, r.y - l.y, r.z - l.z};
                if (Len(dv) < 1e-6f) dv[1] = 1.0f;  // the closed first row: across is y
                float n[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
                if (n[0] * face[0] + n[1] * face[1] + n[2] * face[2] < 0)
                    for (float& x : n) x = -x;
                const float len = Len(n);
                PartVertex& p = grid.v[static_cast<size_t>(j * 7 + k)];
                p.nx = len > 0 ? n[0] / len : face[0];
                p.ny = len > 0 ? n[1] / len : face[1];
                p.nz = len > 0 ? n[2] / len : face[2];
            }
        return grid;
    }();
    return g;
}

void CPlantHoteiAT::DrawEmptyPart(const float* sway, const float* wave, int leaf)
{
    // The leaves round the crown by the golden angle, the outer ones first:
    // largest and lying lowest; the inner ones smaller and more upright.
    const float young = static_cast<float>(leaf) / 15.0f;
    glPushMatrix();
    glRotatef(137.50777f * static_cast<float>(leaf), 0, 0, 1);
    glScalef(1.0f - 0.45f * young, 1.0f - 0.45f * young, 1.0f - 0.45f * young);
    glRotatef(-28.0f * young, 0, 1, 0);
    // The sway bends each row about the leaf's cross axis, nothing at the
    // crown and most at the far edge; the ripple lifts the rows further out.
    auto place = [&](float u, int row, PartVertex& v) {
        const float at = 6.0f * (1.0f - u);
        const int i = std::min(static_cast<int>(at), 5);
        const float f = at - static_cast<float>(i);
        SetPartFrame(sway[i] + (sway[i + 1] - sway[i]) * f, 0, 1, 0);
        v.z += wave[row] * u * 0.5f;
    };
    const PlantGrid& floatGrid = HoteiATFloatGrid();
    EmitPlantGrid(*this, floatGrid, [&](int r, int, PartVertex& v) {
        place(0.45f * static_cast<float>(r) / (kRows - 1), r, v);
    });
    EmitPlantGrid(*this, HoteiATBladeGrid(), [&](int r, int, PartVertex& v) {
        place(0.45f + 0.55f * static_cast<float>(r) / (kRows - 1), r, v);
    });
    glPopMatrix();
}

const PlantGrid& HoteiATSpikeGrid()
{
    static const PlantGrid g = [] {
        std::vector<PlantRing> rings;
        for (int j = 0; j < 6; ++j) {
            const float u = static_cast<float>(j) / 5.0f;
            // Leaning a little and bowing, slimmer toward the top.
            rings.push_back({{0.03f * u + 0.02f * std::sin(kPi * u), 0.0f, 0.6f * u}, 0.014f - 0.006f * u,
                             0.12f + 0.28f * u});
        }
        return MakePlantRingTube(rings, 6, 0.3f, 0.6f, 1.0f);
    }();
    return g;
}

const PlantGrid& HoteiATFloretGrid()
{
    static const PlantGrid g = [] {
        PlantGrid grid{2, 7, {}};
        for (int k = 0; k < 7; ++k) grid.v.push_back({0.004f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.75f});
        for (int k = 0; k < 7; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k % 6) / 6.0f;
            // The petals' tips curl back a little, so the floret is a shallow cup.
            const float y = 0.034f * std::cos(a), z = 0.034f * std::sin(a);
            const float n[3] = {0.9f, 0.3f * std::cos(a), 0.3f * std::sin(a)};
            const float len = Len(n);
            grid.v.push_back({-0.006f, y, z, n[0] / len, n[1] / len, n[2] / len, 0.5f + 0.35f * std::cos(a),
                              0.75f + 0.15f * std::sin(a)});
        }
        return grid;
    }();
    return g;
}

void CPlantHoteiAT::DrawEmptyPiece(int, int piece)
{
    // Piece 0 is the spike's stalk, pieces 1 to 3 its whorls of florets, the
    // lowest first; the spike stands still while the leaves bob.
    SetPartFrame(0, 0, 0, 1);
    if (piece == 0) {
        EmitPlantGrid(*this, HoteiATSpikeGrid(), [](int, int, PartVertex&) {});
        return;
    }
    // Round the stalk where it passes the whorl's height.
    const float height = 0.4f + 0.06f * static_cast<float>(piece - 1);
    const float u = height / 0.6f;
    const float stalkX = 0.03f * u + 0.02f * std::sin(kPi * u);
    for (int f = 0; f < 6; ++f) {
        glPushMatrix();
        glTranslatef(stalkX, 0.0f, height);
        glRotatef(60.0f * static_cast<float>(f) + 30.0f * static_cast<float>(piece), 0, 0, 1);
        glTranslatef(0.026f, 0.0f, 0.0f);
        glRotatef(-25.0f, 0, 1, 0);
        EmitPlantGrid(*this, HoteiATFloretGrid(), [](int, int, PartVertex&) {});
        glPopMatrix();
    }
}

}  // namespace pelagora::plants
