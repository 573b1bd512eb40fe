/*
 * Exercises CBubbleEmitter in a real GL context. Each test makes a 64x64 offscreen context and
 * scripts or counts CRuntimeRand so every random draw is pinned. CapturePolygons turns a draw into
 * eye-space vertices with texture coordinates. Freeze stops motion and ageing, so a draw's only
 * random draws are the per-bubble jitter. The last test runs one emitter through Draw and a twin
 * through Advance from the same reset generator, and requires identical particles and generator
 * position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/TestEnvironment.h"
#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "scene/BubbleEmitter.h"
#include "scene/GlFeedback.h"

using namespace pelagora::platform;
using namespace pelagora::scene;

namespace {

class BubbleEmitterGlTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Aborting here skips any test whose context could not be made, before a GL call is
        // issued.
        ASSERT_TRUE(m_ctx.Ok());
    }
    // Particles that neither move nor die, so a draw takes only the jitter.
    void Freeze()
    {
        for (int i = 0; i < m_bubbles.Capacity(); ++i) {
            BubbleParticle& p = m_bubbles.Particles()[i];
            p.vx = p.vy = p.vz = p.ax = p.ay = p.az = 0.0f;
            // With fade 0 life never drops, and y 0 sits inside the -25 to 140 band, so no
            // particle respawns and no spawn draws mix with the jitter draws.
            p.fade = 0.0f;
            p.y = 0.0f;
        }
    }
    // Declared before the emitter, so the context is built first and destroyed last.
    COffscreenContext m_ctx{64, 64};
    CBubbleEmitter m_bubbles;
};

}  // namespace

TEST_F(BubbleEmitterGlTest, EachBubbleIsAJitteredSquareWithItsCornersInOrder)
{
    ASSERT_TRUE(m_bubbles.Init(200));
    m_bubbles.SetHidden(false);
    Freeze();
    BubbleParticle& p = m_bubbles.Particles()[0];
    p.x = 1.0f;
    p.y = 2.0f;
    p.z = -3.0f;
    p.size = 0.5f;
    CRuntimeRand::Script({47, 5});  // jitter 0.07 across, 0.05 in depth
    // A count of 1 draws only particle 0, so every captured vertex belongs to its square.
    auto polys = CapturePolygons([&] { m_bubbles.Draw(1, false, 1); });
    ASSERT_FALSE(polys.empty());
    // Traced: x 1 + 0.07 ± 0.5 gives 0.57 and 1.57, y 2 ± 0.5 gives 1.5 and 2.5, and depth -3 +
    // 0.05 gives -2.95.
    struct Corner {
        float x, y, s, t;
    } expected[] = {{0.57f, 1.5f, 0, 0}, {0.57f, 2.5f, 1, 0}, {1.57f, 2.5f, 1, 1}, {1.57f, 1.5f, 0, 1}};
    // s follows y and t follows x: the bottom edge has s 0 and the top s 1, the left edge t 0 and
    // the right t 1.
    int found = 0;
    for (const FeedbackPolygon& poly : polys) {
        for (const FeedbackVertex& v : poly.v) {
            EXPECT_NEAR(v.z, -2.95f, 1e-3);
            for (const Corner& c : expected) {
                if (std::abs(v.x - c.x) < 1e-4 && std::abs(v.y - c.y) < 1e-4) {
                    EXPECT_EQ(v.s, c.s) << v.x << "," << v.y;
                    EXPECT_EQ(v.t, c.t) << v.x << "," << v.y;
                    ++found;
                }
            }
        }
    }
    // A corner shared by two polygons is counted each time, so four is a lower bound.
    EXPECT_GE(found, 4);
    // The jitter was not kept.
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.z, -3.0f);
}

TEST_F(BubbleEmitterGlTest, CountAboveTheParticlesDrawsTwoHundred)
{
    ASSERT_TRUE(m_bubbles.Init(200));
    m_bubbles.SetHidden(false);
    Freeze();
    // Freeze keeps Draw from respawning, so this difference counts jitter draws alone.
    const uint64_t before = CRuntimeRand::DrawCount();
    size_t polygons = 0;
    auto polys = CapturePolygons([&] { m_bubbles.Draw(250, false, 1); });
    for (const FeedbackPolygon& poly : polys) polygons += poly.v.size() >= 3 ? 1 : 0;
    // Two jitter draws per bubble drawn; a square is one or two polygons.
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 400u);
    EXPECT_GE(polygons, 200u);
    EXPECT_LE(polygons, 400u);
    // The asked-for 250 is stored as the 200 particles that exist.
    EXPECT_EQ(m_bubbles.Count(), 200);
}

TEST_F(BubbleEmitterGlTest, OddBubblesUseTheFirstTextureAndEvenOnesTheSecond)
{
    GLuint names[3] = {};
    glGenTextures(3, names);
    ASSERT_TRUE(m_bubbles.Init(4, BubbleTextures{names[0], names[1], names[2]}));
    m_bubbles.SetHidden(false);
    Freeze();
    GLint bound = 0;
    m_bubbles.Draw(1, false, 1);
    // The binding left after a draw is the last bubble's texture: one bubble leaves bubble 0's,
    // two leave bubble 1's.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[1]);  // bubble 0
    m_bubbles.Draw(2, false, 1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[0]);  // bubble 1
}

TEST_F(BubbleEmitterGlTest, RisingBubblesAreReplacedWhenTheyLeaveTheWater)
{
    ASSERT_TRUE(m_bubbles.Init(200));
    m_bubbles.SetHidden(false);
    // The warm-up: 200 draws of ten bubbles spread them over their paths.
    for (int i = 0; i < 200; ++i) m_bubbles.Draw(10, false, 1);
    for (int i = 0; i < 10; ++i) {
        const BubbleParticle& p = m_bubbles.Particles()[i];
        // Bubbles that crossed a bound or spent their life were respawned within that update, so
        // none is found outside the band or dead.
        EXPECT_GT(p.y, -25.0f);
        EXPECT_LT(p.y, 140.0f);
        EXPECT_GT(p.life, 0.0f);
    }
    // The 190 particles past the count never moved.
    for (int i = 10; i < 200; ++i) EXPECT_LT(m_bubbles.Particles()[i].y, -0.95f);
}

TEST_F(BubbleEmitterGlTest, AdvancingWithoutDrawingMovesTheBubblesAsDrawingDoes)
{
    // The warm-up before the first frame advances instead of drawing: the
    // particles and the random sequence must come out as the draws leave
    // them, at the set-up's count and at counts that respawn many bubbles.
    struct Case {
        int count, steps, speedDivisor;
    };
    // Divisor 0 gives speed factor 0.01, count 200 respawns every particle, and 450 steps at count
    // 37 make a longer run.
    const Case cases[] = {{10, 200, 5}, {200, 200, 1}, {37, 450, 0}};
    for (const Case& c : cases) {
        CBubbleEmitter drawn, advanced;
        CRuntimeRand::Reset();
        ASSERT_TRUE(drawn.Init(200));
        drawn.SetHidden(false);
        // Only the first frame is captured; it must yield polygons, while Advance over every step
        // must yield none.
        EXPECT_FALSE(CapturePolygons([&] { drawn.Draw(c.count, false, c.speedDivisor); }).empty());
        for (int i = 1; i < c.steps; ++i) drawn.Draw(c.count, false, c.speedDivisor);
        const uint64_t drawnDraws = CRuntimeRand::DrawCount();
        // One more value compares the generator's position, not just how many draws were taken.
        const int next = rt_rand();
        CRuntimeRand::Reset();
        ASSERT_TRUE(advanced.Init(200));
        advanced.SetHidden(false);
        EXPECT_TRUE(CapturePolygons([&] {
                        for (int i = 0; i < c.steps; ++i) advanced.Advance(c.count, c.speedDivisor);
                    }).empty())
            << c.count;
        EXPECT_EQ(CRuntimeRand::DrawCount(), drawnDraws) << c.count;
        EXPECT_EQ(rt_rand(), next) << c.count;
        EXPECT_EQ(advanced.Count(), drawn.Count());
        EXPECT_EQ(advanced.SpeedFactor(), drawn.SpeedFactor());
        for (int i = 0; i < 200; ++i) {
            const BubbleParticle& a = advanced.Particles()[i];
            const BubbleParticle& d = drawn.Particles()[i];
            // Exact equality rather than a tolerance: Advance must do the same float arithmetic in
            // the same order as Draw.
            EXPECT_TRUE(a.x == d.x && a.y == d.y && a.z == d.z && a.life == d.life && a.size == d.size)
                << "count " << c.count << ", particle " << i;
        }
    }
}
