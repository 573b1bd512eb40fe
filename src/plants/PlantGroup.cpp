/*
 * Draws three plant arrangements from shared stored parts: a crown of blade rings on stems with a
 * blossom and two pads, a pair of rosettes with pads, a stem and a blossom, and a clump of crowns
 * with a blossom, filaments and an optional side pad. Setup builds the blossom list and fills the
 * 22 blade rings that DrawRing animates. Each DrawRing call moves its ring's angle one step
 * between two bounds, so the blades open and close over successive frames. Stems, blades and
 * filaments go straight to GL, scaled by m_meshScale, which each drawing step sets before it
 * emits; pads go through the part frame. The ripple phase, its counter and the rosette tilt
 * direction are statics shared by every object.
 */
#include "plants/PlantGroup.h"

#include <cmath>

#include "plants/PlantGroupParts.h"
#include "plants/PlantMotion.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

float CPlantGroup::s_fRipplePhase = 0.0f;
int CPlantGroup::s_nRippleCount = 0;
// Shared by every object, so the rosette pair that crosses a bound turns the tilt for all others.
unsigned char CPlantGroup::s_bTiltDown = 1;

namespace {
// A ring's x rotation bounds in degrees and its scale at each bound; the angle swings from upper
// down to lower and back.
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
// Each entry gives the first ring, the ring count and the first ring's step; {4, 5, 0.1f} covers
// rings 4 to 8.
const RingGroup kGroups[4] = {{0, 4, 0.05f}, {4, 5, 0.1f}, {9, 5, 0.1f}, {14, 2, 0.1f}};

void FillRing(CPlantGroup::BladeRing& r, float upper, float lower, float step, const float* upperScale,
              const float* lowerScale)
{
    r.upper = upper;
    r.lower = lower;
    r.step = step;
    r.angle = upper;
    // Every ring starts at its upper bound, moving down.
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
        // n is how many leader steps it takes to cross the leader's range. In group 0 that is (-10
        // - -80) / 0.05 = 1400, so ring 1 steps (-5 - -30) / 1400, about 0.0179, and reaches -30
        // together with ring 0.
        const float n = (lead.upper - lead.lower) / g.leaderStep;
        for (int k = g.first; k < g.first + g.count; ++k) {
            const RingSpec& s = kRings[k];
            const float step = k == g.first ? g.leaderStep : (s.upper - s.lower) / n;
            FillRing(m_rings[k], s.upper, s.lower, step, s.upperScale, s.lowerScale);
        }
    }
    static const float kSpareUpper[3] = {0.25f, 0.4f, 0.5f};
    static const float kSpareLower[3] = {0.7f, 1.0f, 0.5f};
    // Rings 16 to 21 share one spec, each swinging from 1 to -80 by 0.1.
    for (int k = 16; k < 22; ++k) FillRing(m_rings[k], 1, -80, 0.1f, kSpareUpper, kSpareLower);
}

namespace {

// The stored parts, made once.
const PlantGrid& StemGrid()
{
    static const PlantGrid grid = MakeStemGrid();
    return grid;
}
const PlantGrid& BladeGrid()
{
    static const PlantGrid grid = MakeCrownBladeGrid();
    return grid;
}
const PlantGrid& FilamentGrid()
{
    static const PlantGrid grid = MakeFilamentGrid();
    return grid;
}
const PlantPad& GroupPad()
{
    static const PlantPad pad = MakePlantPad(PadCentre::Point);
    return pad;
}

void Rx(float a) { glRotatef(a, 1, 0, 0); }
void Ry(float a) { glRotatef(a, 0, 1, 0); }
void Rz(float a) { glRotatef(a, 0, 0, 1); }

}  // namespace

GLuint CPlantGroup::BuildBlossomList()
{
    const CIndexedMesh blossom = MakeBlossomMesh();
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    // The scale is read only when the list is compiled, so later SetMeshScale calls do not change
    // the blossom; half of m_meshScale is used.
    blossom.EmitTriangles(m_meshScale[0] * 0.5f, m_meshScale[1] * 0.5f, m_meshScale[2] * 0.5f);
    glEnd();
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
    // The phase and count are static, so each call moves the ripple of every group.
    StepPlantPhase(s_nRippleCount, s_fRipplePhase, 0.15707962f, 10);
    // Amplitude 0.005, with neighbouring entries 0.314 radians apart in phase.
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(0.005 * std::sin(0.31415924f * i + s_fRipplePhase));
    // The rim's closing point moves with its first; an empty array has neither.
    if (count > 0) values[0] = values[count - 1];
}

void CPlantGroup::FillBendArray(float* values, int count, float freq, float amp)
{
    // Entry i is amp * sin(freq * i). With freq 0.1256637 over 51 entries, freq * i reaches about
    // 6.28 at i = 50, one full sine.
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(amp * std::sin(freq * i));
}

void CPlantGroup::Draw(int kind, GLuint tex0, GLuint tex1, GLuint tex2)
{
    // The values are dropped; the call only advances the shared phase, and each drawing below
    // advances it once more.
    float unused[33];
    StepRipple(unused, 33);
    // A kind other than 0, 1 or 2 draws nothing.
    if (kind == 0) {
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, tex1);
        glTranslatef(-14, -5, -9.4f);
        glScalef(0.6f, 0.6f, 0.6f);
        DrawCrownClump(3);
        glPopMatrix();
    } else if (kind == 1) {
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, tex2);
        glTranslatef(7.5f, -5, 20);
        glPushMatrix();
        glScalef(0.3f, 0.3f, 0.3f);
        DrawRosettePair();
        glPopMatrix();
        glPopMatrix();
    } else if (kind == 2) {
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, tex0);
        glTranslatef(26, 0, -9.4f);
        DrawCrown();
        glPopMatrix();
    }
}

void CPlantGroup::Stem(float freq, float amp, int sx, int sy, int sz, int firstRow, int endRow, bool turn)
{
    float bend[51];
    FillBendArray(bend, 51, freq, amp);
    Rx(-90);
    // These rotations land on the caller's current matrix; callers wrap Stem in BracedStem or in
    // their own push and pop.
    if (turn) Rz(45);
    SetMeshScale(sx, sy, sz);
    DrawStem(bend, firstRow, endRow);
}

void CPlantGroup::Pad(const float* ripple, int sx, int sy, int sz)
{
    SetMeshScale(sx, sy, sz);
    DrawPad(ripple);
}

void CPlantGroup::BladeOffset()
{
    // Scaled by the current mesh scale, so this must follow the SetMeshScale it belongs to.
    glTranslatef(m_meshScale[0] * -0.068951f, m_meshScale[1] * 0.114618f, m_meshScale[2] * -0.494455f);
}

float CPlantGroup::RingWidth(int k) const
{
    const BladeRing& r = m_rings[k];
    // Linear in the angle's progress from upper to lower. Ring 0 at -45 degrees: (-45 + 10) / (-80
    // + 10) = 0.5, times 0.5 is 0.25, so the width is 0.75. The fabs makes the width only grow
    // from scaleAtUpper[0].
    return r.scaleAtUpper[0] +
           std::fabs((r.angle - r.upper) / (r.lower - r.upper) * (r.scaleAtLower[0] - r.scaleAtUpper[0]));
}

void CPlantGroup::DrawRing(int k, int blades, float yaw, float stepScale)
{
    BladeRing& r = m_rings[k];
    // The direction flips only once the angle has passed a bound, so it overshoots by up to one
    // step before turning.
    if (r.angle > r.upper) r.falling = 1;
    if (r.angle < r.lower) r.falling = 0;
    // A stepScale of 0.5, as the clump passes, halves the swing speed.
    const float step = r.step * stepScale;
    r.angle = r.falling ? r.angle - step : r.angle + step;
    const float width = RingWidth(k);
    for (int j = 0; j < blades; ++j) {
        glPushMatrix();
        Ry(static_cast<float>(j * 360 / blades) + yaw);
        glPushMatrix();
        // Only the width follows the angle; y and z use r.scale as Setup set it.
        glScalef(width, r.scale[1], r.scale[2]);
        Rx(r.angle);
        Rz(-45);
        BladeOffset();
        DrawBlade();
        glPopMatrix();
        glPopMatrix();
    }
}

void CPlantGroup::DrawCrown()
{
    float ripple[33];
    StepRipple(ripple, 33);

    glPushMatrix();
    Rz(1);
    // The arguments are the bend frequency and amplitude, the mesh scale on x, y and z, and stem
    // rows 0 to 50.
    BracedStem(0.1256637f, 0.005f, 30, 30, 20, 0, 50);
    glPushMatrix();
    // Set before the rings, because the blade offset and blade emission both read it.
    SetMeshScale(20, 20, 20);
    glTranslatef(-0.2f, 9.9f, 0.8f);
    Ry(-55);
    DrawRing(0, 3, 0, 1.0f);
    DrawRing(1, 4, 45, 1.0f);
    DrawRing(2, 5, 0, 1.0f);
    DrawRing(3, 6, 45, 1.0f);
    glPopMatrix();
    glPopMatrix();

    glPushMatrix();
    glScalef(0.8f, 0.8f, 0.8f);
    glTranslatef(0.15f, 2.9f, 0.9f);
    Ry(-190);
    Rz(-2);
    BracedStem(0.15707962f, 0.1f, 30, 30, 30, 20, 50);
    glPushMatrix();
    glTranslatef(-1.2f, 4.7f, -0.3f);
    Rx(-99);
    Ry(-25);
    CallBlossomList();
    glPopMatrix();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-6.3f, -0.8f, 0);
    Rz(22.5f);
    BracedStem(0.07853981f, 0.1f, 20, 20, 20, 0, 50);
    glPushMatrix();
    glTranslatef(0, 10.1f, 1);
    Rx(-64.5f);
    Ry(-22);
    Rz(180);
    Pad(ripple, 10, 10, 10);
    glPopMatrix();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(6.4f, -1.4f, 0);
    Rz(-30.5f);
    BracedStem(0.15707962f, 0.01f, 20, 20, 20, 0, 50, false);
    glPushMatrix();
    glTranslatef(-0.5f, 10.4f, 0);
    Rx(-81);
    Pad(ripple, 10, 10, 10);
    glPopMatrix();
    glPopMatrix();
}

void CPlantGroup::DrawRosette(bool second)
{
    const float tilt = m_fTilt;
    // g = -tilt / 180: a tilt of 0 gives 0, and a tilt of -80 gives about 0.444, which widens and
    // lengthens the blades as they lower.
    const double g = tilt * -0.011111111 * 0.5;
    // Rings 2 to 4 turn about x only while their angle stays within (-90, 0).
    auto turn = [](float b) {
        if (b > -90 && b < 0) Rx(b);
    };
    for (int i = 0; i < 360; i += 30) {
        glPushMatrix();
        if (second) glTranslatef(0, 0.2f, 0);
        Ry(static_cast<float>(i));
        glPushMatrix();
        glScalef(static_cast<float>((g + 0.5) * 0.25), static_cast<float>(g + 0.25), 0.5f);
        Rx(tilt);
        Rz(-45);
        BladeOffset();
        DrawBlade();
        glPopMatrix();
        glPopMatrix();
    }
    struct Ring {
        float lift, yaw;
        double width, height;
        float angle;
    };
    // Each later ring sits higher and has a smaller base height (0.25, 0.15, 0.1, each plus g),
    // and its turn angle grows by 10 degrees.
    const Ring rings[3] = {{0.2f, 45, 0.4, 0.25, 20}, {0.4f, 25, 0.4, 0.15, 30}, {0.6f, 45, 0.4, 0.1, 40}};
    for (const Ring& ring : rings)
        for (int i = 0; i < 360; i += 30) {
            glPushMatrix();
            glTranslatef(0, ring.lift, 0);
            Ry(static_cast<float>(i) + ring.yaw);
            glPushMatrix();
            glScalef(static_cast<float>((g + ring.width) * 0.25), static_cast<float>(g + ring.height), 0.5f);
            turn(tilt + ring.angle);
            Rz(-45);
            BladeOffset();
            DrawBlade();
            glPopMatrix();
            glPopMatrix();
        }
}

void CPlantGroup::MoveTilt()
{
    const double step = m_fTiltSpeed * 0.05;
    // Moves by m_fTiltSpeed * 0.05 per call and turns at -80 and 0, with the same one-step
    // overshoot as DrawRing.
    m_fTilt = static_cast<float>(s_bTiltDown ? m_fTilt - step : m_fTilt + step);
    if (m_fTilt < -80) s_bTiltDown = 0;
    if (m_fTilt > 0) s_bTiltDown = 1;
}

void CPlantGroup::DrawRosettePair()
{
    float ripple[33];
    StepRipple(ripple, 33);

    glPushMatrix();
    glTranslatef(1.3f, 0, 0);
    Rz(1);
    BracedStem(0.06283185f, 0.005f, 30, 30, 20, 0, 50);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(1, 9.9f, 0.5f);
    Rz(20);
    SetMeshScale(30, 30, 30);
    DrawRosette(false);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-1.8f, 0.3f, -4.4f);
    Rz(12);
    glTranslatef(-0.2f, -4.4f, 4.4f);
    Ry(-355.5f);
    BracedStem(0.1256637f, 0.05f, 30, 30, 20, 15, 40);
    glPushMatrix();
    glTranslatef(-4.2f, -4.0999f, -5.8999f);
    Rx(33.5f);
    Rz(-19.5f);
    SetMeshScale(30, 30, 20);
    glTranslatef(-0.3f, 10.1f, 0);
    Rz(28.5f);
    DrawRosette(true);
    // The tilt moves only after the second rosette, so both rosettes drawn in one call share the
    // same tilt.
    MoveTilt();
    glPopMatrix();
    glPopMatrix();

    // Two pads on stalks, stretched upward, the second turned to face back.
    for (int side = 0; side < 2; ++side) {
        glPushMatrix();
        // The y stretch applies to both the stalk and the pad in this block.
        glScalef(1, 2, 1);
        if (side == 0) {
            glTranslatef(-4.4f, 5.8f, 0);
            Rz(1);
        } else {
            glTranslatef(7.8999f, 5.1f, -3.3f);
            Ry(-181);
            Rz(11);
        }
        glPushMatrix();
        glTranslatef(-2.9f, -7.1f, 0.3f);
        Rz(22.5f);
        BracedStem(0.08975979f, 0.1f, 20, 20, 10, 10, 50);
        glPopMatrix();
        glPushMatrix();
        glTranslatef(-5.3f, -4.3f, -0.7f);
        Rx(250);
        Ry(5);
        Pad(ripple, 10, 10, 20);
        glPopMatrix();
        glPopMatrix();
    }

    glPushMatrix();
    glTranslatef(-1, 0, 6);
    glPushMatrix();
    glPushMatrix();
    float bend[51];
    FillBendArray(bend, 51, 0.08975979f, 0.1f);
    glTranslatef(2.2f, -4.8f, -9.9f);
    Rx(-69);
    Ry(19);
    Rz(34);
    SetMeshScale(30, 30, 25);
    // Rows 0 to 40 only, so this stem is shorter than the 50-row stems.
    DrawStem(bend, 0, 40);
    glPopMatrix();
    glPopMatrix();
    glPushMatrix();
    glTranslatef(6.6f, 8.5f, -4.7f);
    Rx(-62);
    Ry(25);
    CallBlossomList();
    glPopMatrix();
    glPopMatrix();
}

void CPlantGroup::BracedStem(float freq, float amp, int sx, int sy, int sz, int firstRow, int endRow, bool turn)
{
    glPushMatrix();
    Stem(freq, amp, sx, sy, sz, firstRow, endRow, turn);
    glPopMatrix();
}

// One of the clump's first two crowns: five rings of six blades from ring
// first on, then its stem, moved stemX along x and bent at stemFreq.
void CPlantGroup::ClumpCrown(float tx, float ty, float tz, int first, float stemX, float stemFreq)
{
    const float yaws[5] = {0, 30, 0, 30, 0};
    glPushMatrix();
    SetMeshScale(20, 20, 20);
    glTranslatef(tx, ty, tz);
    // Draws rings first to first + 4; the alternating 0 and 30 degree yaws set each ring's six
    // blades between those of the ring before.
    for (int k = 0; k < 5; ++k) DrawRing(first + k, 6, yaws[k], 0.5f);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(stemX, 0.02f, 0);
    Stem(stemFreq, 0.1f, 30, 30, 20, 0, 50);
    glPopMatrix();
}

void CPlantGroup::DrawCrownClump(int withSidePad)
{
    float ripple[33];
    StepRipple(ripple, 33);

    ClumpCrown(-0.2f, 9.8f, 0.1f, 4, 0.02f, 0.06283185f);

    glPushMatrix();
    glTranslatef(-5.3f, -1.4f, 0);
    Rz(25);
    ClumpCrown(-0.1f, 10.1f, 0.1f, 9, 0.12f, 0.10471975f);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(1.8f, 5.1f, 21.9f);
    Rx(62.5f);
    Ry(-483);
    Rz(4.5f);
    glPushMatrix();
    Rx(180);
    glPushMatrix();
    Rx(105);
    Rx(90);
    SetMeshScale(20, 20, 20);
    glTranslatef(-0.1f, -5, 0);
    DrawRing(14, 6, 0, 0.5f);
    DrawRing(15, 9, 0, 0.5f);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0.04999f, 4.049999f, 1.05f);
    Rx(-90);
    Ry(180);
    glScalef(0.3f, 0.3f, 0.3f);
    CallBlossomList();
    glPopMatrix();
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0.1f, -14.7f, -1.8f);
    Stem(0.07853981f, 0.1f, 30, 30, 20, 0, 50);
    glPopMatrix();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(3.79f, 1.5f, 6.5f);
    Rz(-26);
    BracedStem(0.07853981f, 0.1f, 30, 30, 20, 0, 50);
    glPushMatrix();
    glPushMatrix();
    glTranslatef(0.1f, 14.7f, 3.4f);
    Rx(-162);
    SetMeshScale(30, 30, 30);
    glTranslatef(0.04999f, 4.049999f, 1.05f);
    Rx(-90);
    Ry(180);
    glScalef(0.7f, 0.7f, 0.7f);
    CallBlossomList();
    glPopMatrix();
    glPushMatrix();
    SetMeshScale(30, 30, 30);
    glTranslatef(-0.2f, 9.15f, 0.0999f);
    Rx(-162);
    glScalef(0.5f, 0.25f, 0.5f);
    // 36 filaments, one every 10 degrees; their offset is scaled by m_meshScale[0], which is 30
    // here.
    for (int i = 0; i < 360; i += 10) {
        glPushMatrix();
        Ry(static_cast<float>(i));
        Rx(90);
        const float k = static_cast<float>(m_meshScale[0]);
        glTranslatef(k * 0.0484923f, k * 0.0177504f, k * -0.352539f);
        DrawFilament();
        glPopMatrix();
    }
    glPopMatrix();
    glPopMatrix();
    glPopMatrix();

    // Draw passes 3 here, so its clump includes the side pad.
    if (withSidePad != 0) {
        glPushMatrix();
        glTranslatef(10, -1.4f, 0);
        BracedStem(0.15707962f, 0.01f, 30, 30, 20, 0, 50, false);
        glPushMatrix();
        glTranslatef(-0.5f, 0, 0);
        // The two moves add up to (-0.5, 10.4, 0), the same pad offset as in DrawCrown.
        glTranslatef(0, 10.4f, 0);
        Rx(-81);
        Pad(ripple, 10, 15, 1);
        glPopMatrix();
        glPopMatrix();
    }
}

void CPlantGroup::EmitScaled(const PlantGrid& grid, int firstRow, int endRow, const float* bend) const
{
    const float sx = static_cast<float>(m_meshScale[0]), sy = static_cast<float>(m_meshScale[1]),
                sz = static_cast<float>(m_meshScale[2]);
    EmitPlantGridDirect(grid, firstRow, endRow, [&](int r, int, PartVertex& v) {
        v.x *= sx;
        // bend is indexed by grid row, and rows up to endRow are emitted, so it needs endRow + 1
        // entries (51 for endRow 50). The bend is added before the y scale is applied.
        v.y = sy * (v.y + (bend ? bend[r] : 0.0f));
        v.z *= sz;
    });
}

// The bend shifts each ring along the stem's y axis, so that it curves along a sine.
void CPlantGroup::DrawStem(const float* bend, int firstRow, int endRow) { EmitScaled(StemGrid(), firstRow, endRow, bend); }

void CPlantGroup::DrawBlade()
{
    // When m_bBladesOn is off, nothing is emitted, though the caller's transforms have already
    // been applied.
    if (m_bBladesOn) EmitScaled(BladeGrid(), 0, 8, nullptr);
}

void CPlantGroup::DrawFilament()
{
    if (m_bBladesOn) EmitScaled(FilamentGrid(), 0, 2, nullptr);
}

void CPlantGroup::DrawPad(const float* ripple)
{
    SetPartFrame(0, 0, 0, 1);
    EmitPlantPad(*this, GroupPad(), ripple, static_cast<float>(m_meshScale[0]), static_cast<float>(m_meshScale[1]),
                 static_cast<float>(m_meshScale[2]));
}

}  // namespace pelagora::plants
