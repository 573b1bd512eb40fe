#pragma once
#include <GL/gl.h>

#include "scene/AssetTextureLoader.h"
#include "scene/ParticleSystem.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

// The rising bubbles: each drawn as a jittered textured square, moved one step
// per draw, and respawned near the emitter when it leaves the water or dies.
class CBubbleEmitter : public CParticleSystem {
public:
    CBubbleEmitter() = default;

    void SetTextureLoader(AssetTextureLoader loader) { m_loadTexture = std::move(loader); }

    // Allocates and spawns n particles, then loads the textures.
    bool Init(int n) override;
    void Update() override;

    void SetHidden(bool hidden) { m_bHidden = hidden ? 1 : 0; }
    // Draws and advances the first count particles.
    void Draw(int count, bool drawRays, int speedDivisor);
    // What Draw does to the particles and the random sequence, with nothing
    // sent to GL: the warm-up before the first frame, whose pictures the
    // first frame's clear would only wipe away.
    void Advance(int count, int speedDivisor);

    bool IsHidden() const { return m_bHidden != 0; }
    float SpeedFactor() const { return m_fSpeedFactor; }
    GLuint Texture1() const { return m_texBubble1; }
    GLuint Texture2() const { return m_texBubble2; }
    GLuint RaysTexture() const { return m_texRays; }

private:
    void Spawn(BubbleParticle& p, bool withSize);
    void DrawRays();
    void Step(int count, bool drawRays, int speedDivisor, bool send);

    unsigned char m_bHidden = 1;
    GLuint m_texBubble1 = 0;
    GLuint m_texBubble2 = 0;
    GLuint m_texRays = 0;
    float m_fSpeedFactor = 1.0f;
    float m_fRayOffset = 0.0f;
    bool m_bRaysRising = true;
    AssetTextureLoader m_loadTexture;
};

}  // namespace pelagora::scene
