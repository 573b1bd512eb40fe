#pragma once
#include <memory>
#include "scene/Namespace.h"

namespace pelagora::scene {

// One bubble: position, velocity and acceleration per step, life, size and a
// colour that is drawn but never used.
struct BubbleParticle {
    float x, y, z;
    float vx, vy, vz;
    float ax, ay, az;
    float life;
    float fade;
    float size;
    float r, g, b;
};

// A store of particles, allocated once by Init and reused in place.
class CParticleSystem {
public:
    CParticleSystem() = default;
    virtual ~CParticleSystem() = default;
    CParticleSystem(const CParticleSystem&) = delete;
    CParticleSystem& operator=(const CParticleSystem&) = delete;

    // n particles with position, velocity and acceleration zeroed; false when
    // they cannot be had.
    virtual bool Init(int n);
    virtual void Update() = 0;

    int Count() const { return m_nCount; }
    // The particles that exist, whatever m_nCount says.
    int Capacity() const { return m_nCapacity; }
    BubbleParticle* Particles() { return m_pParticles.get(); }
    const BubbleParticle* Particles() const { return m_pParticles.get(); }

protected:
    int m_nCount = 0;
    std::unique_ptr<BubbleParticle[]> m_pParticles;
    int m_nCapacity = 0;
};

}  // namespace pelagora::scene
