#include "scene/ParticleSystem.h"

#include <new>
#include "scene/Namespace.h"

namespace pelagora::scene {

bool CParticleSystem::Init(int n)
{
    m_nCount = n;
    m_pParticles.reset();
    m_nCapacity = 0;
    if (n >= 0) m_pParticles.reset(new (std::nothrow) BubbleParticle[n]());
    if (!m_pParticles) {
        // Nothing to step: a count without particles would be read past.
        m_nCount = 0;
        return false;
    }
    m_nCapacity = n;
    for (int i = 0; i < n; ++i) {
        BubbleParticle& p = m_pParticles[i];
        p.x = p.y = p.z = 0.0f;
        p.vx = p.vy = p.vz = 0.0f;
        p.ax = p.ay = p.az = 0.0f;
    }
    return true;
}

}  // namespace pelagora::scene
