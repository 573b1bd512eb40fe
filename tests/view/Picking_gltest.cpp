#include <gtest/gtest.h>
#include <GL/glu.h>

#include <memory>

#include "common/TestEnvironment.h"
#include "fish/FishSample.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/OffscreenViewHost.h"
#include "common/SceneLayoutTestAccess.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::fish;
using namespace pelagora::plants;
using namespace pelagora::settings;
using namespace pelagora::view;

// Picking with the frame's camera on the offscreen context.
class Picking : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        m_view = std::make_unique<CAquariumView>();
        ViewTestAccess::Game(*m_view).SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
        ASSERT_TRUE(m_view->OnCreate(&m_host));
        // Only the fish a test places take part.
        for (int k = 0; k < 25; ++k) ViewTestAccess::Game(*m_view).SetSpeciesCount(k, 0);
        glViewport(0, 0, 320, 200);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 0, -5, 0, 0, -500, 0, 1, 0);
        ViewTestAccess::MouseX(*m_view) = 160;
        ViewTestAccess::MouseY(*m_view) = 100;
    }
    void TearDown() override
    {
        m_view->OnDestroy();
        m_view.reset();
        TestEnvironment::TearDown();
    }
    CFishBase& Put(int kind, int index, float x, float y)
    {
        if (ViewTestAccess::Game(*m_view).Snapshot().fishMade[kind] <= index)
            ViewTestAccess::Game(*m_view).SetSpeciesCount(kind, index + 1);
        CFishBase& f = *ViewTestAccess::Game(*m_view).FishAt(kind, index);
        f.m_fPosX = x;
        f.m_fPosY = y;
        f.m_fPosZ = -75.0f;
        f.m_nSize = 5;
        return f;
    }
    void Press(int tool)
    {
        ViewTestAccess::ToolMode(*m_view) = tool;
        ViewTestAccess::LButtonDown(*m_view) = 1;
    }
    static void ExpectCleanState(GLint modelDepth, GLint projDepth)
    {
        GLint mode = 0, md = 0, pd = 0, matrixMode = 0;
        glGetIntegerv(GL_RENDER_MODE, &mode);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &md);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &pd);
        glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
        EXPECT_EQ(mode, GL_RENDER);
        EXPECT_EQ(md, modelDepth);
        EXPECT_EQ(pd, projDepth);
        EXPECT_EQ(matrixMode, GL_MODELVIEW);
    }

    COffscreenViewHost m_host{320, 200};
    std::unique_ptr<CAquariumView> m_view;
};

TEST_F(Picking, TheFishUnderTheCursorIsPickedOthersAreNot)
{
    GLint md = 0, pd = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &md);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &pd);
    Put(2, 1, 0.0f, 0.0f);  // both fish exist before either is placed
    CFishBase& centre = Put(2, 0, 0.0f, 0.0f);
    CFishBase& aside = Put(2, 1, 20.0f, 0.0f);
    Press(1037);  // make larger
    m_view->PickFish();
    EXPECT_EQ(centre.m_nSize, 6);
    EXPECT_EQ(aside.m_nSize, 5);
    EXPECT_EQ(ViewTestAccess::LButtonDown(*m_view), 0);  // one press, one pick
    ExpectCleanState(md, pd);

    // No press: nothing happens.
    m_view->PickFish();
    EXPECT_EQ(centre.m_nSize, 6);

    // Nothing under the cursor: the press is still used up.
    ViewTestAccess::MouseX(*m_view) = 5;
    Press(1038);
    m_view->PickFish();
    EXPECT_EQ(ViewTestAccess::LButtonDown(*m_view), 0);
    EXPECT_EQ(centre.m_nSize, 6);
    EXPECT_EQ(aside.m_nSize, 5);
    ExpectCleanState(md, pd);
}

TEST_F(Picking, OverlappingFishGiveTheLowerKindAndIndex)
{
    Put(3, 1, 0.0f, 0.0f);
    CFishBase& slot8 = Put(8, 0, 0.0f, 0.0f);
    CFishBase& slot3a = Put(3, 0, 0.3f, 0.0f);
    CFishBase& slot3b = Put(3, 1, -0.3f, 0.0f);
    slot8.m_fPosZ = -40.0f;  // nearer the eye makes no difference
    Press(1038);  // make smaller
    m_view->PickFish();
    EXPECT_EQ(slot3a.m_nSize, 4);
    EXPECT_EQ(slot3b.m_nSize, 5);
    EXPECT_EQ(slot8.m_nSize, 5);
    // Hidden fish are picked too.
    slot3a.m_bHidden = 1;
    Press(1038);
    m_view->PickFish();
    EXPECT_EQ(slot3a.m_nSize, 3);
}

TEST_F(Picking, StripsGiveTheFirstHitOrTheLastValue)
{
    GLint md = 0, pd = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &md);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &pd);
    auto& sx = SceneLayoutTestAccess::StripsX(ViewTestAccess::Layout(*m_view));
    auto& sy = SceneLayoutTestAccess::StripsY(ViewTestAccess::Layout(*m_view));
    // The strips as laid out: x steps of 0.990099, y steps of 1.34.
    EXPECT_NEAR(sx[1].x - sx[0].x, 0.990099f, 1e-5);
    EXPECT_NEAR(sy[1].y - sy[0].y, 1.34f, 1e-5);
    EXPECT_EQ(m_view->PickWorldX(), m_view->PickWorldX());
    const float firstX = m_view->PickWorldX();
    // The pick region (15 pixels) spans several strips near the centre; the
    // first of them in index order is the leftmost.
    EXPECT_LT(firstX, 0.0f);
    EXPECT_GT(firstX, -3.0f);
    // Two strips over the cursor: the one of lower index wins.
    for (auto& s : sx) s.x = 500.0f;
    sx[40].x = 0.2f;
    sx[70].x = -0.2f;
    EXPECT_FLOAT_EQ(m_view->PickWorldX(), 0.2f);
    // None over the cursor: the last value found.
    sx[40].x = sx[70].x = 500.0f;
    EXPECT_FLOAT_EQ(m_view->PickWorldX(), 0.2f);
    for (auto& s : sy) s.y = 500.0f;
    sy[3].y = 0.1f;
    EXPECT_FLOAT_EQ(m_view->PickWorldY(), 0.1f);
    sy[3].y = 500.0f;
    EXPECT_FLOAT_EQ(m_view->PickWorldY(), 0.1f);
    ExpectCleanState(md, pd);
}
