/*
 * Checks CFoodDrop's per-step pellet arithmetic without drawing: which random draws FallStep takes
 * for falling and landed pellets, how it drifts, sinks, tumbles and rests them, and that records
 * and moves ignore indices outside the three pellets.
 */
#include <gtest/gtest.h>

#include "common/TestEnvironment.h"
#include "platform/RuntimeRand.h"
#include "scene/FoodDrop.h"

using namespace pelagora::platform;
using namespace pelagora::scene;

namespace {

class FoodDropTest : public TestEnvironment {
protected:
    // Fields in order x, y, z, rotX, rotY, fall speed and active.
    void Place(int i, float y, float speed)
    {
        FoodPellet& p = m_drop.Pellet(i);
        p = {0.0f, y, 0.0f, 10.0f, 20.0f, speed, 1.0f};
    }
    CFoodDrop m_drop;
};

}  // namespace

TEST_F(FoodDropTest, FallingPelletDriftsSinksAndTumbles)
{
    Place(0, 1.0f, 0.0095f);
    Place(1, 1.0f, 0.005f);
    Place(2, 1.0f, 0.005f);
    // x pair, z pair for pellet 0; then four each for the others.
    CRuntimeRand::Script({30000, 10000, 5, 32767, 0, 0, 0, 0, 0, 0, 0, 0});
    m_drop.FallStep();
    EXPECT_EQ(CRuntimeRand::DrawCount(), 12u);
    const FoodPellet& p = m_drop.Pellet(0);
    // x moves by 30000 - 10000 and z by 5 - 32767, each times the drift scale; the tumble adds a
    // fixed 0.4 to rotX and 2 to rotY with no draws.
    EXPECT_FLOAT_EQ(p.x, 20000 * 6.103702e-8f);
    EXPECT_FLOAT_EQ(p.z, -32762 * 6.103702e-8f);
    EXPECT_FLOAT_EQ(p.y, 1.0f - 0.0095f);
    EXPECT_FLOAT_EQ(p.rotX, 10.4f);
    EXPECT_FLOAT_EQ(p.rotY, 22.0f);
    EXPECT_EQ(p.active, 1.0f);
}

TEST_F(FoodDropTest, LandedPelletRestsAtTheFloorAndLeavesPlay)
{
    struct Case {
        float y;
    } cases[] = {{-40.0f}, {-40.004f}};
    for (const Case& c : cases) {
        Place(0, c.y, 0.005f);
        Place(1, 5.0f, 0.005f);
        Place(2, 5.0f, 0.005f);
        CRuntimeRand::Reset();
        CRuntimeRand::Script({16000, 32000});
        m_drop.FallStep();
        // Two draws for the landed pellet, four for each falling one.
        EXPECT_EQ(CRuntimeRand::DrawCount(), 10u);
        const FoodPellet& p = m_drop.Pellet(0);
        // A landed pellet is clamped to -40, turns by its two draws instead of the fixed tumble,
        // keeps its x and leaves play.
        EXPECT_EQ(p.y, -40.0f);
        EXPECT_FLOAT_EQ(p.rotX, 10.0f - 16000 * 6.103702e-6f);
        EXPECT_FLOAT_EQ(p.rotY, 20.0f + 32000 * 3.0518509e-5f);
        EXPECT_EQ(p.active, 0.0f);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(m_drop.Pellet(1).active, 1.0f);
    }
}

TEST_F(FoodDropTest, RecordAddsTheOriginAndIndicesOutsideAreIgnored)
{
    m_drop.RecordPellet(1, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(m_drop.PelletWorld(1).x, 1.0f);
    EXPECT_EQ(m_drop.PelletWorld(1).y, 2.0f);
    // The default origin adds -70 to z: 3 - 70 = -67.
    EXPECT_EQ(m_drop.PelletWorld(1).z, -67.0f);
    // Index 3 is past the last pellet, like -1 and 7, and changes nothing.
    m_drop.RecordPellet(3, 1.0f, 2.0f, 3.0f);
    m_drop.ClearPellet(-1);
    m_drop.MovePellet(7, 1.0f, 1.0f, 1.0f);
    Place(2, 0.0f, 0.0f);
    m_drop.MovePellet(2, 1.0f, -2.0f, 0.5f);
    EXPECT_EQ(m_drop.Pellet(2).x, 1.0f);
    EXPECT_EQ(m_drop.Pellet(2).y, -2.0f);
    EXPECT_EQ(m_drop.Pellet(2).z, 0.5f);
    // A new drop starts inactive.
    EXPECT_FALSE(m_drop.IsActive());
    m_drop.SetActive(true);
    EXPECT_EQ(m_drop.IsActive(), 1);
}
