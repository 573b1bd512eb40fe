#include "plants/PlantGroup.h"
#include "plants/PlantMotion.h"

#include <cmath>

float CPlantGroup::s_fRipplePhase = 0.0f;
int CPlantGroup::s_nRippleCount = 0;
unsigned char CPlantGroup::s_bTiltDown = 1;

namespace {
struct RingSpec {
    float upper, lower;
    float upperScale[3], lowerScale[3];
};

// Four groups; the first ring of each leads with its own step, and the
// others step so that the whole group reaches its lower bounds together.
struct RingGroup {
    int first, count;
    float leaderStep;
};

const RingSpec kRings[16] = {
    {-10, -80, {0.5f, 0.4f, 1.0f}, {1.0f, 1.0f, 1.0f}},
    {-5, -30, {0.3f, 0.6f, 1.0f}, {0.8f, 1.0f, 1.0f}},
    {0, -20, {0.3f, 0.65f, 1.0f}, {0.45f, 1.0f, 1.0f}},
    {2.5f, -10, {0.1f, 0.7f, 1.0f}, {0.2f, 1.0f, 1.0f}},
    {-10, -80, {0.2f, 1.0f, 0.5f}, {0.3f, 1.0f, 0.5f}},
    {-5, -70, {0.15f, 0.9f, 0.5f}, {0.2f, 0.9f, 0.5f}},
    {-2, -60, {0.1f, 0.8f, 0.5f}, {0.15f, 0.8f, 0.5f}},
    {0, -40, {0.05f, 0.7f, 0.5f}, {0.1f, 0.7f, 0.5f}},
    {0, -20, {0.05f, 0.6f, 0.5f}, {0.1f, 0.6f, 0.5f}},
    {-10, -80, {0.2f, 0.4f, 0.5f}, {0.3f, 1.0f, 0.5f}},
    {-5, -70, {0.15f, 0.6f, 0.5f}, {0.2f, 1.0f, 0.5f}},
    {-2, -60, {0.1f, 0.65f, 0.5f}, {0.15f, 1.0f, 0.5f}},
    {0, -40, {0.05f, 0.7f, 0.5f}, {0.1f, 1.0f, 0.5f}},
    {0, -30, {0.05f, 0.75f, 0.5f}, {0.1f, 1.0f, 0.5f}},
    {-5, -80, {0.2f, 0.4f, 0.5f}, {0.3f, 1.0f, 0.5f}},
    {0, -40, {0.2f, 0.3f, 0.5f}, {0.3f, 0.3f, 0.5f}},
};
const RingGroup kGroups[4] = {{0, 4, 0.05f}, {4, 5, 0.1f}, {9, 5, 0.1f}, {14, 2, 0.1f}};

void FillRing(CPlantGroup::BladeRing& r, float upper, float lower, float step, const float* upperScale,
              const float* lowerScale)
{
    r.upper = upper;
    r.lower = lower;
    r.step = step;
    r.angle = upper;
    r.falling = 1;
    for (int i = 0; i < 3; ++i) {
        r.scaleAtUpper[i] = upperScale[i];
        r.scaleAtLower[i] = lowerScale[i];
        r.scale[i] = upperScale[i];
    }
}
}  // namespace

void CPlantGroup::Setup()
{
    m_nBlossomList = BuildBlossomList();
    for (const RingGroup& g : kGroups) {
        const RingSpec& lead = kRings[g.first];
        const float n = (lead.upper - lead.lower) / g.leaderStep;
        for (int k = g.first; k < g.first + g.count; ++k) {
            const RingSpec& s = kRings[k];
            const float step = k == g.first ? g.leaderStep : (s.upper - s.lower) / n;
            FillRing(m_rings[k], s.upper, s.lower, step, s.upperScale, s.lowerScale);
        }
    }
    static const float kSpareUpper[3] = {0.25f, 0.4f, 0.5f};
    static const float kSpareLower[3] = {0.7f, 1.0f, 0.5f};
    for (int k = 16; k < 22; ++k) FillRing(m_rings[k], 1, -80, 0.1f, kSpareUpper, kSpareLower);
}

GLuint CPlantGroup::BuildBlossomList()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    // The blossom mesh arrives with the plant meshes; until then the list is empty.
    glEndList();
    return id;
}

void CPlantGroup::SetMeshScale(int sx, int sy, int sz)
{
    m_meshScale[0] = sx;
    m_meshScale[1] = sy;
    m_meshScale[2] = sz;
}

void CPlantGroup::StepRipple(float* values, int count)
{
    StepPlantPhase(s_nRippleCount, s_fRipplePhase, 0.15707962f, 10);
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(0.005 * std::sin(0.31415924f * i + s_fRipplePhase));
    if (count > 0) values[0] = values[count - 1];
}

void CPlantGroup::Draw(int kind, GLuint tex0, GLuint tex1, GLuint tex2)
{
    float ripple[33];
    StepRipple(ripple, 33);
    if (kind < 0 || kind > 2) return;
    const GLuint tex[3] = {tex1, tex2, tex0};
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, tex[kind]);
    // Each kind routine takes its own ripple step; the crowns, rosettes,
    // stems and pads arrive with the plant meshes.
    float own[33];
    StepRipple(own, 33);
    glPopMatrix();
}
