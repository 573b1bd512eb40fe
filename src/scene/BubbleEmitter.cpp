/*
 * Runs the tank's bubbles on the store that CParticleSystem allocates. Init allocates and spawns
 * every particle, then Draw or Advance go through Step. Step clamps the active count, draws each
 * bubble as a textured square (or only makes the same random draws), may draw the sliding light
 * rays, sets the speed factor and calls Update to move and respawn the bubbles. Spawn and Step
 * both take draws from rt_rand, so the number and order of draws per frame decide every later
 * value.
 */
#include "scene/BubbleEmitter.h"

#include <algorithm>

#include "platform/RuntimeRand.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

void CBubbleEmitter::Spawn(BubbleParticle& p, bool withSize)
{
    // Every draw is taken in this order: the sequence is shared with the rest of the tank.
    p.x = static_cast<float>((rt_rand() % 9) * 0.005);
    p.y = static_cast<float>((rt_rand() % 9) * 0.005 - 1);
    p.z = static_cast<float>((rt_rand() % 6) * 0.005);
    // Two separate statements fix which draw is taken first; inside one expression the order would
    // be unspecified. The difference lies in -8999..8999, so vx stays within about ±0.063.
    const int vxA = rt_rand() % 9000;
    const int vxB = rt_rand() % 9000;
    p.vx = static_cast<float>((vxA - vxB) * 0.000007);
    // Rising speed scales with m_fSpeedFactor as set by the last Step: with a divisor of 4 the
    // factor is 0.25, and vy ranges from 0 to about 0.094.
    p.vy = static_cast<float>((rt_rand() % 9000) * 0.000042 * m_fSpeedFactor);
    p.vz = static_cast<float>((rt_rand() % 9000) * 0.000001);
    p.ax = 0.0f;
    p.ay = static_cast<float>(m_fSpeedFactor * 0.005);
    p.az = 0.0f;
    p.life = 200.0f;
    // A respawn keeps the old size and takes one draw fewer; a new size is 0.1 to 1.0.
    if (withSize) p.size = static_cast<float>(((rt_rand() % 10) + 1) * 0.1);
    // Fade is 0 to 2.45 per step: at 2.45 a life of 200 ends after 82 steps, and at 0 only leaving
    // the water respawns the bubble.
    p.fade = static_cast<float>((rt_rand() % 50) * 0.05);
    p.r = static_cast<float>(rt_rand() % 255);
    p.g = static_cast<float>(rt_rand() % 255);
    p.b = static_cast<float>(rt_rand() % 255);
}

bool CBubbleEmitter::SpawnAll(int n)
{
    if (!CParticleSystem::Init(n)) return false;
    for (int i = 0; i < n; ++i) Spawn(m_pParticles[i], true);
    return true;
}

bool CBubbleEmitter::Init(int n)
{
    if (!SpawnAll(n)) return false;
    // Braced: the names are made in the order listed.
    m_textures = BubbleTextures{BareTexture(), BareTexture(), BareTexture()};
    return true;
}

bool CBubbleEmitter::Init(int n, const BubbleTextures& textures)
{
    if (!SpawnAll(n)) return false;
    m_textures = textures;
    return true;
}

void CBubbleEmitter::Update()
{
    for (int i = 0; i < m_nCount; ++i) {
        BubbleParticle& p = m_pParticles[i];
        p.x += p.vx;
        p.y += p.vy;
        p.z += p.vz;
        p.vy += p.ay;
        p.life -= p.fade;
        if (p.y <= -25.0f || p.y >= 140.0f || p.life <= 0.0f) Spawn(p, false);
    }
}

void CBubbleEmitter::Draw(int count, bool drawRays, int speedDivisor) { Step(count, drawRays, speedDivisor, true); }

void CBubbleEmitter::Advance(int count, int speedDivisor) { Step(count, false, speedDivisor, false); }

void CBubbleEmitter::Step(int count, bool drawRays, int speedDivisor, bool send)
{
    // A negative bubble setting asks for more particles than exist.
    count = std::clamp(count, 0, m_nCapacity);
    m_nCount = count;
    // A hidden emitter draws nothing, takes no random draws and does not move its bubbles; only
    // the count is kept.
    if (m_bHidden) return;
    for (int i = 0; i < count; ++i) {
        const BubbleParticle& p = m_pParticles[i];
        // The jitter is not kept, so the bubbles shimmer.
        const float jx = static_cast<float>((rt_rand() % 20) * 0.01);
        const float jz = static_cast<float>((rt_rand() % 20) * 0.01);
        if (!send) continue;
        // Odd indices use bubble1, even ones bubble2.
        glBindTexture(GL_TEXTURE_2D, (i % 2) ? m_textures.bubble1 : m_textures.bubble2);
        const float x = p.x + jx;
        const float z = p.z + jz;
        const float s = p.size;
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(x - s, p.y - s, z);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(x - s, p.y + s, z);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(x + s, p.y + s, z);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(x + s, p.y - s, z);
        glEnd();
    }
    if (drawRays) DrawRays();
    // Set after drawing and before Update, so it reaches only bubbles spawned from now on; a
    // divisor of 0 gives 0.01.
    m_fSpeedFactor = speedDivisor != 0 ? 1.0f / speedDivisor : 0.01f;
    Update();
}

void CBubbleEmitter::DrawRays()
{
    // The offset swings by 0.0001 per call and turns back past ±0.01, about every 100 calls,
    // sliding the ray texture sideways.
    m_fRayOffset += m_bRaysRising ? 0.0001f : -0.0001f;
    if (m_fRayOffset > 0.01f) m_bRaysRising = false;
    if (m_fRayOffset < -0.01f) m_bRaysRising = true;
    const float u = m_fRayOffset;
    glBindTexture(GL_TEXTURE_2D, m_textures.rays);
    glBegin(GL_QUADS);
    glTexCoord2f(u, 0.0f);
    glVertex3f(-180.0f, -110.0f, -108.0f);
    glTexCoord2f(u + 1.0f, 0.0f);
    glVertex3f(200.0f, -110.0f, -108.0f);
    glTexCoord2f(u + 1.0f, 1.0f);
    glVertex3f(200.0f, 204.0f, -108.0f);
    glTexCoord2f(u, 1.0f);
    glVertex3f(-180.0f, 204.0f, -108.0f);
    glEnd();
}

}  // namespace pelagora::scene
