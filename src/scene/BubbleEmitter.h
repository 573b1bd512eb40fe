#pragma once
#include <GL/gl.h>

#include "scene/ParticleSystem.h"
#include "scene/ScenePicture.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

// The bubbles' textures, in the order of CBubbleEmitter::kPictures.
struct BubbleTextures {
    GLuint bubble1 = 0;
    GLuint bubble2 = 0;
    GLuint rays = 0;
};

// The rising bubbles: each drawn as a jittered textured square, moved one step
// per draw, and respawned near the emitter when it leaves the water or dies.
class CBubbleEmitter : public CParticleSystem {
public:
    CBubbleEmitter() = default;

    // The pictures the bubbles are drawn with, in the order they are made.
    static constexpr ScenePicture kPictures[3] = {{166, "Particle1"}, {308, "Particle2"}, {164, "GuangXian"}};

    // Allocates and spawns n particles, then takes the textures; the spawns
    // send nothing to GL, so textures made just before are made in the same
    // place. Without them each is a bare name, made after the spawns.
    bool Init(int n) override;
    bool Init(int n, const BubbleTextures& textures);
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
    GLuint Texture1() const { return m_textures.bubble1; }
    GLuint Texture2() const { return m_textures.bubble2; }
    GLuint RaysTexture() const { return m_textures.rays; }

private:
    bool SpawnAll(int n);
    void Spawn(BubbleParticle& p, bool withSize);
    void DrawRays();
    void Step(int count, bool drawRays, int speedDivisor, bool send);

    unsigned char m_bHidden = 1;
    BubbleTextures m_textures;
    float m_fSpeedFactor = 1.0f;
    float m_fRayOffset = 0.0f;
    bool m_bRaysRising = true;
};

}  // namespace pelagora::scene
