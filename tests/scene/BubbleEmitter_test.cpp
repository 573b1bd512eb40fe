/*
 * Checks CBubbleEmitter's simulation without drawing. It covers the random draws that Init, spawns
 * and respawns take and where each lands, the respawn bounds, the order of motion in Update, how
 * Draw clamps and stores the count, and how Draw sets the speed factor. It also covers the hidden
 * state that keeps Draw from moving anything. Textures hands Init three recorded names for the
 * emitter's pictures, and StillParticle pins one particle so a single Update depends only on its
 * height, life and fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "platform/RuntimeRand.h"
#include "scene/BubbleEmitter.h"

using namespace pelagora::platform;
using namespace pelagora::scene;

namespace {

class BubbleEmitterTest : public TestEnvironment {
protected:
    struct Load {
        int id;
        std::string name;
    };
    // The textures the view would make for the emitter, recorded.
    BubbleTextures Textures()
    {
        GLuint names[3] = {};
        for (int i = 0; i < 3; ++i) {
            const ScenePicture& picture = CBubbleEmitter::kPictures[i];
            m_loads.push_back({picture.resourceId, picture.name});
            // Names are 100 plus the loads recorded so far: a first call gives 101, 102 and 103,
            // and later calls keep counting up.
            names[i] = static_cast<GLuint>(100 + m_loads.size());
        }
        return {names[0], names[1], names[2]};
    }
    // One particle standing still at height y with the given life loss.
    BubbleParticle& StillParticle(int i, float y, float life, float fade)
    {
        BubbleParticle& p = m_bubbles.Particles()[i];
        // Zero speed and acceleration keep y at the set value, so the bound check sees exactly
        // that height.
        p.vx = p.vy = p.vz = p.ax = p.ay = p.az = 0.0f;
        p.y = y;
        p.life = life;
        p.fade = fade;
        return p;
    }
    CBubbleEmitter m_bubbles;
    std::vector<Load> m_loads;
};

}  // namespace

TEST_F(BubbleEmitterTest, InitTakesTwelveDrawsPerParticleThenLoadsTheTextures)
{
    ASSERT_TRUE(m_bubbles.Init(200, Textures()));
    // Twelve draws per spawned particle: 200 particles give 2400.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 200u * 12u);
    EXPECT_EQ(m_bubbles.Count(), 200);
    ASSERT_EQ(m_loads.size(), 3u);
    EXPECT_EQ(m_loads[0].id, 166);
    EXPECT_EQ(m_loads[0].name, "Particle1");
    EXPECT_EQ(m_loads[1].id, 308);
    EXPECT_EQ(m_loads[1].name, "Particle2");
    EXPECT_EQ(m_loads[2].id, 164);
    EXPECT_EQ(m_loads[2].name, "GuangXian");
    EXPECT_EQ(m_bubbles.Texture1(), 101u);
    EXPECT_EQ(m_bubbles.Texture2(), 102u);
    EXPECT_EQ(m_bubbles.RaysTexture(), 103u);
    // A fresh emitter starts hidden, and Draw moves nothing until SetHidden(false).
    EXPECT_TRUE(m_bubbles.IsHidden());
}

TEST_F(BubbleEmitterTest, SpawnUsesEachDrawInItsPlace)
{
    // x, y, z, vx first, vx second, vy, vz, size, fade, r, g, b
    CRuntimeRand::Script({8, 4, 11, 9005, 3, 1000, 500, 9, 49, 254, 255, 300});
    ASSERT_TRUE(m_bubbles.Init(1, Textures()));
    const BubbleParticle& p = m_bubbles.Particles()[0];
    EXPECT_FLOAT_EQ(p.x, 0.04f);
    EXPECT_FLOAT_EQ(p.y, -0.98f);
    EXPECT_FLOAT_EQ(p.z, 0.025f);
    EXPECT_FLOAT_EQ(p.vx, 0.000014f);  // (5 - 3) * 0.000007: first draw minus second
    // vy is the draw times 0.000042 times the speed factor, so 1000 gives 0.042; ay is 0.005 times
    // the same factor.
    EXPECT_FLOAT_EQ(p.vy, 0.042f);
    EXPECT_FLOAT_EQ(p.vz, 0.0005f);
    EXPECT_FLOAT_EQ(p.ay, 0.005f);
    EXPECT_EQ(p.ax, 0.0f);
    EXPECT_EQ(p.az, 0.0f);
    // Life starts at 200 whatever the draws.
    EXPECT_FLOAT_EQ(p.life, 200.0f);
    EXPECT_FLOAT_EQ(p.size, 1.0f);
    EXPECT_FLOAT_EQ(p.fade, 2.45f);
    EXPECT_EQ(p.r, 254.0f);
    EXPECT_EQ(p.g, 0.0f);
    EXPECT_EQ(p.b, 45.0f);
}

TEST_F(BubbleEmitterTest, RespawnBoundsTakeElevenDrawsAndKeepTheSize)
{
    // A particle respawns at y -25 or below, at 140 or above, or when subtracting fade leaves life
    // at or below zero; 0.6 - 0.5 leaves 0.1 and survives.
    struct Case {
        float y, life, fade;
        bool respawned;
    } cases[] = {
        {-25.0f, 200.0f, 0.0f, true},    // at the bottom bound exactly
        {-24.99f, 200.0f, 0.0f, false},
        {139.99f, 200.0f, 0.0f, false},
        {140.0f, 200.0f, 0.0f, true},    // risen out of the water
        {0.0f, 0.5f, 0.5f, true},        // life spent exactly
        {0.0f, 0.6f, 0.5f, false},
        {0.0f, 0.0f, 0.0f, true},        // no life left and no loss
    };
    for (const Case& c : cases) {
        // Init again per case gives a fresh particle; its draws happen before the count is read.
        ASSERT_TRUE(m_bubbles.Init(1, Textures()));
        BubbleParticle& p = StillParticle(0, c.y, c.life, c.fade);
        p.size = 7.0f;
        const uint64_t before = CRuntimeRand::DrawCount();
        m_bubbles.Update();
        // A respawn takes one draw fewer than a spawn because it skips the size draw, so size
        // stays 7.
        EXPECT_EQ(CRuntimeRand::DrawCount() - before, c.respawned ? 11u : 0u) << "y " << c.y << " life " << c.life;
        EXPECT_EQ(p.size, 7.0f);
        if (c.respawned) {
            EXPECT_FLOAT_EQ(p.life, 200.0f);
        }
    }
}

TEST_F(BubbleEmitterTest, UpdateMovesThenAccelerates)
{
    ASSERT_TRUE(m_bubbles.Init(1, Textures()));
    BubbleParticle& p = StillParticle(0, 1.0f, 200.0f, 1.5f);
    p.vy = 0.5f;
    p.ay = 0.25f;
    p.vx = 0.125f;
    p.x = 0.0f;
    // Update moves by the old velocity, adds acceleration, then subtracts fade from life: y 1 +
    // 0.5, vy 0.5 + 0.25, life 200 - 1.5.
    m_bubbles.Update();
    EXPECT_FLOAT_EQ(p.y, 1.5f);   // the old speed moves it
    EXPECT_FLOAT_EQ(p.vy, 0.75f);
    EXPECT_FLOAT_EQ(p.x, 0.125f);
    EXPECT_FLOAT_EQ(p.life, 198.5f);
}

TEST_F(BubbleEmitterTest, CountIsClampedToTheParticlesThatExist)
{
    ASSERT_TRUE(m_bubbles.Init(200, Textures()));
    struct Case {
        int asked, stored;
    } cases[] = {{10, 10}, {200, 200}, {250, 200}, {0, 0}, {-30, 0}};
    for (const Case& c : cases) {
        // Hidden: the count is stored, nothing is drawn or moved.
        m_bubbles.Draw(c.asked, false, 1);
        // Counts clamp to 0 through 200: 250 gives 200 and -30 gives 0.
        EXPECT_EQ(m_bubbles.Count(), c.stored) << c.asked;
    }
    m_bubbles.Draw(250, false, 1);
    const uint64_t before = CRuntimeRand::DrawCount();
    for (int i = 0; i < 200; ++i) StillParticle(i, 200.0f, 200.0f, 0.0f);
    m_bubbles.Update();  // all 200 leave the water; none past them is touched
    // Eleven draws for each of the 200 respawns make 2200.
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 200u * 11u);
}

TEST_F(BubbleEmitterTest, HiddenDrawTakesNoDrawsAndMovesNothing)
{
    ASSERT_TRUE(m_bubbles.Init(20, Textures()));
    const BubbleParticle first = m_bubbles.Particles()[0];
    const uint64_t before = CRuntimeRand::DrawCount();
    m_bubbles.Draw(10, false, 4);
    EXPECT_EQ(CRuntimeRand::DrawCount(), before);
    EXPECT_EQ(m_bubbles.Particles()[0].y, first.y);
    // Hidden, Draw leaves the speed factor at its starting 1 though the divisor is 4.
    EXPECT_EQ(m_bubbles.SpeedFactor(), 1.0f);
    EXPECT_EQ(m_bubbles.Count(), 10);
}

TEST_F(BubbleEmitterTest, SpeedFactorIsSetEvenWithNoBubblesAndAppliesToLaterSpawns)
{
    ASSERT_TRUE(m_bubbles.Init(1, Textures()));
    m_bubbles.SetHidden(false);
    struct Case {
        int divisor;
        float factor;
    } cases[] = {{0, 0.01f}, {1, 1.0f}, {4, 0.25f}};
    // The factor is one over the divisor, and 0.01 for divisor 0.
    for (const Case& c : cases) {
        const BubbleParticle before = m_bubbles.Particles()[0];
        m_bubbles.Draw(0, false, c.divisor);  // 200 - bubbleNum of 200: nothing drawn or moved
        EXPECT_FLOAT_EQ(m_bubbles.SpeedFactor(), c.factor);
        EXPECT_EQ(m_bubbles.Particles()[0].y, before.y);
    }
    // The next respawn rises at a quarter of the speed.
    CRuntimeRand::Script({0, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0});
    m_bubbles.Draw(0, false, 4);
    m_bubbles.SetHidden(true);
    m_bubbles.Draw(1, false, 1);  // brings the count back without touching the factor
    StillParticle(0, 500.0f, 200.0f, 0.0f);
    m_bubbles.Update();
    // 1000 × 0.000042 × 0.25 = 0.0105, and ay 0.005 × 0.25 = 0.00125.
    EXPECT_FLOAT_EQ(m_bubbles.Particles()[0].vy, 1000 * 0.000042f * 0.25f);
    EXPECT_FLOAT_EQ(m_bubbles.Particles()[0].ay, 0.25f * 0.005f);
}

TEST_F(BubbleEmitterTest, FailedInitLeavesNothingToStep)
{
    // A negative particle count fails and leaves the count at 0.
    EXPECT_FALSE(m_bubbles.Init(-1));
    EXPECT_EQ(m_bubbles.Count(), 0);
    EXPECT_TRUE(m_loads.empty());
    // Count 0 leaves Update nothing to step; returning is the check.
    m_bubbles.Update();
}
