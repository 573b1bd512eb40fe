/*
 * Runs CFoodDrop's three pellets in an offscreen context. Init takes eleven random draws per
 * pellet and builds the pellet display list, and Drop re-initialises at a new origin and replaces
 * that list. FallStep sinks pellets to the floor at -40. Draw records world positions and goes
 * inactive once every pellet is at rest. Feedback capture checks the drawn pellets and the list's
 * mesh and colour.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/TestEnvironment.h"
#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "scene/FoodDrop.h"
#include "scene/GlFeedback.h"

using namespace pelagora::platform;
using namespace pelagora::scene;

namespace {

class FoodDropGlTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(m_ctx.Ok());
    }
    COffscreenContext m_ctx{64, 64};
    CFoodDrop m_drop;
};

}  // namespace

TEST_F(FoodDropGlTest, InitDrawsThirtyThreeAndPlacesEachPellet)
{
    // Pellet 0: x pair, z pair, rotX pair, pair A, pair B, fall.
    CRuntimeRand::Script({20000, 10000, 300, 0, 32767, 0, 100, 0, 0, 50, 19});
    m_drop.Init();
    EXPECT_EQ(CRuntimeRand::DrawCount(), 33u);
    const FoodPellet& p = m_drop.Pellet(0);
    EXPECT_FLOAT_EQ(p.x, 10000 * 4.211554e-5f);
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 300 * 1.1597033e-5f);
    EXPECT_NEAR(p.rotX, 180.0f, 1e-3);
    EXPECT_FLOAT_EQ(p.rotY, -50 * 0.0054933317f + 100 * 0.0054933317f);
    EXPECT_FLOAT_EQ(p.fallSpeed, 0.0095f);
    EXPECT_EQ(p.active, 1.0f);
    // Pellets 1 and 2 take unscripted draws, so only their fall-speed range is checked.
    for (int i = 1; i < 3; ++i) {
        EXPECT_GE(m_drop.Pellet(i).fallSpeed, 0.005f);
        EXPECT_LE(m_drop.Pellet(i).fallSpeed, 0.0095f);
    }
}

TEST_F(FoodDropGlTest, ANewInitReplacesThePelletList)
{
    m_drop.Init();
    const GLuint first = m_drop.List();
    EXPECT_EQ(glIsList(first), GL_TRUE);
    m_drop.Drop(1.0f, 2.0f, -70.0f);
    EXPECT_EQ(glIsList(m_drop.List()), GL_TRUE);
    // Drop may reuse the freed name; only a new name lets the old one be checked as deleted.
    if (m_drop.List() != first) {
        EXPECT_EQ(glIsList(first), GL_FALSE);
    }
    EXPECT_EQ(m_drop.Origin().x, 1.0f);
    EXPECT_EQ(m_drop.Origin().y, 2.0f);
    // Ten drops at start leave ten lists, however often they are dropped again.
    CFoodDrop drops[10];
    for (CFoodDrop& d : drops) d.Init();
    for (int round = 0; round < 5; ++round)
        for (CFoodDrop& d : drops) d.Drop(0.0f, 0.0f, -70.0f);
    int live = 0;
    for (GLuint id = 1; id < 200; ++id) live += glIsList(id) ? 1 : 0;
    // One list for m_drop and one per array element, so each Drop deletes its previous list.
    EXPECT_EQ(live, 11);
}

TEST_F(FoodDropGlTest, PelletsLandAfterTheStepsTheirSpeedGives)
{
    struct Case {
        int fallDraw;
        int steps;
    } cases[] = {{9, 4316}, {10, 8201}};  // 0.0095 and 0.005 per step
    for (const Case& c : cases) {
        std::vector<int> script(33, 0);
        // Draws 10, 21 and 32 are each pellet's fall draw, eleven draws per pellet.
        script[10] = script[21] = script[32] = c.fallDraw;
        CRuntimeRand::Script(script);
        m_drop.Init();
        int steps = 0;
        while (m_drop.Pellet(0).y > -40.0f) {
            m_drop.FallStep();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.fallDraw;
        EXPECT_EQ(m_drop.Pellet(0).active, 1.0f);  // cleared on the next step
        m_drop.FallStep();
        EXPECT_EQ(m_drop.Pellet(0).y, -40.0f);
        EXPECT_EQ(m_drop.Pellet(0).active, 0.0f);
    }
}

TEST_F(FoodDropGlTest, DrawRecordsWorldPositionsAndStopsOneFrameAfterLanding)
{
    // Drop initialises the pellets itself; SetActive turns drawing on.
    m_drop.Drop(10.0f, 5.0f, -70.0f);
    m_drop.SetActive(true);
    const FoodPellet start = m_drop.Pellet(0);
    auto polys = CapturePolygons([&] { m_drop.Draw(); });
    EXPECT_FALSE(polys.empty());
    EXPECT_FLOAT_EQ(m_drop.PelletWorld(0).x, 10.0f + start.x);
    // World y is origin 5 plus pellet y 1, lowered by 0.2.
    EXPECT_FLOAT_EQ(m_drop.PelletWorld(0).y, 5.0f + 1.0f - 0.2f);
    EXPECT_FLOAT_EQ(m_drop.PelletWorld(0).z, -70.0f + start.z);
    // Just above the floor, one draw steps each pellet below -40, the next clamps it and clears
    // its flag, and the third finds none active.
    for (int i = 0; i < 3; ++i) m_drop.Pellet(i).y = -39.999f;
    glLoadIdentity();
    m_drop.Draw();  // drawn, lands below the floor
    EXPECT_EQ(m_drop.IsActive(), 1);
    glLoadIdentity();
    m_drop.Draw();  // drawn, put to rest
    EXPECT_EQ(m_drop.IsActive(), 1);
    EXPECT_EQ(m_drop.Pellet(2).active, 0.0f);
    polys = CapturePolygons([&] { m_drop.Draw(); });
    EXPECT_TRUE(polys.empty());
    EXPECT_EQ(m_drop.IsActive(), 0);
}

TEST_F(FoodDropGlTest, PelletMeshIsAHalfSizeBumpyCapInCream)
{
    m_drop.Init();
    // Grey colour and texturing set first show that the list sets its own colour and leaves
    // texturing on.
    glColor3f(0.3f, 0.3f, 0.3f);
    glEnable(GL_TEXTURE_2D);
    auto polys = CapturePolygons([&] { glCallList(m_drop.List()); });
    ASSERT_FALSE(polys.empty());
    for (const FeedbackPolygon& poly : polys) {
        for (const FeedbackVertex& v : poly.v) {
            const float r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            EXPECT_GT(r, 0.4f);
            EXPECT_LT(r, 0.52f);
            EXPECT_GT(v.y, 0.3f);  // near the top of the sphere
            EXPECT_NEAR(v.r, 1.0f, 1e-3);
            EXPECT_NEAR(v.b, 200.0f / 255.0f, 1e-3);
        }
    }
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // The list leaves the current blue at 1, not the 0.3 set before the call.
    EXPECT_EQ(colour[2], 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}
