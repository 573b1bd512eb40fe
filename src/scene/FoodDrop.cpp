/*
 * Drops three food pellets from a point. Drop sets the origin, and Init randomises each pellet and
 * compiles the pellet mesh into a display list. Each Draw call then renders the pellets still in
 * play at the origin, records their world points and calls FallStep. FallStep sinks each pellet
 * with a little random drift and tumble until it reaches kFloorY; there it is clamped, keeps
 * turning at random and is taken out of play. The drop turns itself inactive once no pellet is
 * drawn.
 */
#include "scene/FoodDrop.h"

#include <cmath>

#include "platform/RuntimeRand.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

namespace {

// The first draw minus the second.
int DrawPair()
{
    // Separate statements fix the order of the two draws, which a single subtraction would leave
    // unspecified.
    const int first = rt_rand();
    const int second = rt_rand();
    return first - second;
}

constexpr float kSpreadX = 4.211554e-5f;    // 1.38 / 32767
constexpr float kSpreadZ = 1.1597033e-5f;   // 0.38 / 32767
constexpr float kTumble = 0.0054933317f;    // 180 / 32767
constexpr float kDrift = 6.103702e-8f;      // 0.002 / 32767
constexpr float kSettleX = 6.103702e-6f;    // 0.2 / 32767
constexpr float kSettleY = 3.0518509e-5f;   // 1 / 32767

constexpr float kDegree = 0.017453333f;

// a*a/14 - 14: it gives -14 at a = 0 and about 1.02 at a = ±14.5.
float Bump(float a) { return a * a * 0.071428575f - 14.0f; }

}  // namespace

void CFoodDrop::Init()
{
    for (int i = 0; i < kPellets; ++i) {
        FoodPellet& p = m_pellets[i];
        p.x = DrawPair() * kSpreadX;
        p.y = 1.0f;
        p.z = DrawPair() * kSpreadZ;
        p.rotX = DrawPair() * kTumble;
        // pairA is drawn before pairB, which keeps the draw order fixed.
        const int pairA = DrawPair();
        const int pairB = DrawPair();
        p.rotY = pairB * kTumble + pairA * kTumble;
        // Fall speed is 0.005 to 0.0095 per step. Sinking from y = 1 to the floor at -40 takes
        // 8200 steps at the slowest and about 4316 at the fastest.
        p.fallSpeed = static_cast<float>((rt_rand() % 10) * 0.0005 + 0.005);
        p.active = 1.0f;
        m_pelletWorld[i] = {0.0f, 0.0f, 0.0f};
    }
    // A drop that is used again gets a fresh list; the old one goes.
    if (m_nList != 0) glDeleteLists(m_nList, 1);
    m_nList = glGenLists(1);
    glNewList(m_nList, GL_COMPILE);
    glScalef(0.5f, 0.5f, 0.5f);
    BuildPelletMesh();
    glEndList();
}

void CFoodDrop::Drop(float x, float y, float z)
{
    m_origin = {x, y, z};
    Init();
}

void CFoodDrop::BuildPelletMesh()
{
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    glColor3ub(255, 255, 200);
    float a = -14.5f;
    // Thirty quad strips, each joining the meridian at theta to the one a degree further on; a
    // steps through -14.5..14.5, so Bump gives each strip its own height.
    for (int b = 0; b < 30; ++b) {
        const float theta = b * kDegree;
        const float theta2 = theta + kDegree;
        const float h = Bump(a);
        const float h2 = Bump(a + 1.0f);
        glBegin(GL_QUAD_STRIP);
        for (int l = 0; l < 35; ++l) {
            const float w = 1.0f - l * 0.028571429f;
            const float phi = l * kDegree + h * 0.016534736f + 1.0472f;
            // Each strip stops once its latitude reaches a quarter turn, so strips whose Bump
            // value is negative start lower and get more segments.
            if (!(phi < 1.5708f)) break;
            const float rho = w * h * 0.01f + 1.0f;
            glVertex3f(rho * std::cos(phi) * std::cos(theta), rho * std::sin(phi),
                       -rho * std::cos(phi) * std::sin(theta));
            const float phi2 = l * kDegree + h2 * 0.016534736f + 1.0472f;
            const float rho2 = w * h2 * 0.01f + 1.0f;
            glVertex3f(rho2 * std::cos(phi2) * std::cos(theta2), rho2 * std::sin(phi2),
                       -rho2 * std::cos(phi2) * std::sin(theta2));
        }
        glEnd();
        a += 1.0f;
        if (a >= 15.5f) a = -14.5f;
    }
    glColor3ub(255, 255, 255);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
}

void CFoodDrop::Draw()
{
    glTranslatef(m_origin.x, m_origin.y, m_origin.z);
    glRotated(0.0, 1.0, 0.0, 0.0);
    glPushMatrix();
    bool anyActive = false;
    for (int i = 0; i < kPellets; ++i) {
        const FoodPellet& p = m_pellets[i];
        // Landed pellets are skipped here, but FallStep below still advances all three.
        if (static_cast<int>(p.active) == 0) continue;
        anyActive = true;
        const float y = static_cast<float>(p.y - 0.2);
        glPushMatrix();
        glRotated(p.rotY, 0.0, 1.0, 0.0);
        glTranslatef(p.x, y, p.z);
        glRotated(p.rotX, 1.0, 0.0, 0.0);
        glCallList(m_nList);
        glPopMatrix();
        RecordPellet(i, p.x, y, p.z);
    }
    glPopMatrix();
    // Nothing in this file sets the flag again; SetActive does.
    if (!anyActive) m_bActive = 0;
    FallStep();
}

void CFoodDrop::FallStep()
{
    for (int i = 0; i < kPellets; ++i) {
        FoodPellet& p = m_pellets[i];
        if (p.y > kFloorY) {
            p.x += DrawPair() * kDrift;
            p.y -= p.fallSpeed;
            p.z += DrawPair() * kDrift;
            p.rotX = static_cast<float>(p.rotX + 0.4);
            p.rotY += 2.0f;
        } else {
            p.y = kFloorY;
            p.rotX -= rt_rand() * kSettleX;
            p.rotY += rt_rand() * kSettleY;
            ClearPellet(i);
        }
    }
}

void CFoodDrop::RecordPellet(int i, float x, float y, float z)
{
    if (i < 0 || i >= kPellets) return;
    // The world point is the pellet's offset plus the origin; the rotY turn applied when drawing
    // is not included.
    m_pelletWorld[i] = {x + m_origin.x, y + m_origin.y, z + m_origin.z};
}

void CFoodDrop::ClearPellet(int i)
{
    if (i < 0 || i >= kPellets) return;
    m_pellets[i].active = 0.0f;
}

void CFoodDrop::MovePellet(int i, float dx, float dy, float dz)
{
    if (i < 0 || i >= kPellets) return;
    m_pellets[i].x += dx;
    m_pellets[i].y += dy;
    m_pellets[i].z += dz;
}

}  // namespace pelagora::scene
