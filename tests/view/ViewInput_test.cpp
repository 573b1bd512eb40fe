/*
 * Drives a CAquariumView made without a drawing context through mouse, key and command input,
 * reading its internal flags through ViewTestAccess and its calls out through CRecordingViewHost.
 * The fixture clears the static key-state table before each view is made and after it is gone,
 * because that table outlives any one view and test. Table-driven tests reset the flags they check
 * before every row, so a row never depends on the one before it. A standalone CClickClassifier is
 * checked for the time, distance and wrap rules that decide a second press.
 */
#include <gtest/gtest.h>
#include <wx/defs.h>

#include <vector>

#include "common/TestEnvironment.h"
#include "platform/KeyStateTable.h"
#include "platform/PlatformSeams.h"
#include "view/AquariumView.h"
#include "view/ClickClassifier.h"
#include "view/RecordingViewHost.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::platform;
using namespace pelagora::view;

class ViewInput : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Cleared before the view exists so arrows left held by an earlier test can't turn the
        // player on the view's first event.
        CKeyStateTable::Clear();
        m_view = std::make_unique<CAquariumView>();
        m_view->OnCreate(&m_host);  // no context: input still works
    }
    void TearDown() override
    {
        CKeyStateTable::Clear();
        // The view goes before the base TearDown so it is destroyed while the environment it was
        // made in is still set up.
        m_view.reset();
        TestEnvironment::TearDown();
    }
    // Declared before m_view, so the host is destroyed after the view that holds a pointer to it.
    CRecordingViewHost m_host;
    std::unique_ptr<CAquariumView> m_view;
};

TEST_F(ViewInput, FacingTurnsAfterMoreThanTwoPixelsFromTheLastTurn)
{
    // The first row expects 1, so the view starts facing left and the first move leaves that
    // alone.
    struct Step {
        int x, facesLeft;
    } steps[] = {
        {500, 1},  // the first move only sets the reference
        {502, 1},  // 2 to the right: no turn
        {503, 0},  // 3 to the right: faces right, reference 503
        {501, 0},  // 2 back: no turn
        {500, 1},  // 3 back: faces left, reference 500
        {502, 1},
        {503, 0},
        {503, 0},  // vertical moves change nothing
    };
    // Every row also checks that the x position follows every move and that the moved flag is set,
    // whether or not the facing turned.
    for (const Step& s : steps) {
        m_view->OnMouseMove(s.x, 100);
        EXPECT_EQ(ViewTestAccess::PlayerFacesLeft(*m_view), s.facesLeft) << "x " << s.x;
        EXPECT_EQ(ViewTestAccess::MouseX(*m_view), s.x);
        EXPECT_EQ(ViewTestAccess::MouseMoved(*m_view), 1);
    }
}

// Tools 1036, 1037, 1038, 1048 and 1049 let go of the button on release; the others keep it down
// after release.
TEST_F(ViewInput, PressAndReleaseFlagsByTool)
{
    struct Case {
        int tool;
        int feed, click1046, player;  // flags after a press (all start clear but player's)
        int downAfterRelease;
    } cases[] = {
        {1036, 1, 0, 0, 0}, {1046, 0, 1, 0, 1}, {1047, 0, 0, 1, 1}, {1035, 0, 0, 0, 1},
        {1037, 0, 0, 0, 0}, {1038, 0, 0, 0, 0}, {1048, 0, 0, 0, 0}, {1049, 0, 0, 0, 0},
        {1045, 0, 0, 0, 1}, {1044, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CAquariumView& v = *m_view;
        ViewTestAccess::ToolMode(v) = c.tool;
        // The flags are zeroed before each row so a flag left by the previous tool can't hide a
        // wrong zero in this row.
        ViewTestAccess::FeedClick(v) = ViewTestAccess::Click1046(v) = ViewTestAccess::PlayerClick(v) = 0;
        ViewTestAccess::LButtonDown(v) = 0;
        v.OnLButtonDown(40, 50);
        EXPECT_EQ(ViewTestAccess::LButtonDown(v), 1) << c.tool;
        EXPECT_EQ(ViewTestAccess::MouseX(v), 40);
        EXPECT_EQ(ViewTestAccess::MouseY(v), 50);
        EXPECT_EQ(ViewTestAccess::FeedClick(v), c.feed) << c.tool;
        EXPECT_EQ(ViewTestAccess::Click1046(v), c.click1046) << c.tool;
        EXPECT_EQ(ViewTestAccess::PlayerClick(v), c.player) << c.tool;
        v.OnLButtonUp(40, 50);
        EXPECT_EQ(ViewTestAccess::LButtonDown(v), c.downAfterRelease) << c.tool;
        // The middle button's release always lets go.
        v.OnMButtonUp(0, 0);
        EXPECT_EQ(ViewTestAccess::LButtonDown(v), 0);
    }
}

TEST_F(ViewInput, DoubleClickSetsNoFlag)
{
    ViewTestAccess::ToolMode(*m_view) = 1036;
    // Even with tool 1036, which sets the feed flag on a plain press, the double-click handler
    // sets neither that flag nor the button-down state.
    m_view->OnLButtonDblClk(10, 10);
    EXPECT_EQ(ViewTestAccess::FeedClick(*m_view), 0);
    EXPECT_EQ(ViewTestAccess::LButtonDown(*m_view), 0);

    // GTK's order of a double click: press, release, press, double-click event.
    CClickClassifier clicks(400, 4, 4);
    struct Press {
        uint32_t t;
        int x, y;
        bool second;
    } presses[] = {
        {1000, 10, 10, false},
        {1200, 11, 12, true},   // within time and distance
        {1300, 11, 12, false},  // a third quick press is a plain press
        {2000, 11, 12, false},
        {2100, 30, 12, false},  // too far
        {2600, 30, 12, false},  // too late
        {0xFFFFFFF0u, 5, 5, false},
        {0x00000010u, 5, 5, true},  // across the tick counter's wrap
    };
    // Traced: 1200 is 200 after 1000 and off by (1,2), so it pairs; 1300 follows a pair, so it
    // starts over; 2100 is 19 pixels away; 2600 is 500 after 2100, beyond 400; 0x10 minus
    // 0xFFFFFFF0 is 0x20 in unsigned arithmetic, so it pairs.
    for (const Press& p : presses) EXPECT_EQ(clicks.IsSecondPress(p.t, p.x, p.y), p.second) << p.t;
}

TEST_F(ViewInput, ArrowKeysRightWinsWhenBothHeld)
{
    struct Case {
        bool left, right;
        int start, facesLeft;
    } cases[] = {{true, false, 0, 1}, {false, true, 1, 0}, {true, true, 1, 0}, {false, false, 1, 1},
                 {false, false, 0, 0}};
    for (const Case& c : cases) {
        CKeyStateTable::Clear();
        CKeyStateTable::SetDown(WXK_LEFT, c.left);
        CKeyStateTable::SetDown(WXK_RIGHT, c.right);
        ViewTestAccess::PlayerFacesLeft(*m_view) = static_cast<BYTE>(c.start);
        m_view->PreTranslateKey('A');  // any event samples the arrows
        EXPECT_EQ(ViewTestAccess::PlayerFacesLeft(*m_view), c.facesLeft);
    }
}

TEST_F(ViewInput, KeysEnterCountF1AndF2)
{
    const int keys[] = {WXK_RETURN, WXK_SPACE, WXK_RETURN, WXK_SPACE, 'X', WXK_UP};
    // Return and Space each add one and the count goes back to 0 after 2 (1, 2, 0, 1); other keys
    // leave it.
    const int counts[] = {1, 2, 0, 1, 1, 1};
    for (size_t i = 0; i < 6; ++i) {
        m_view->PreTranslateKey(keys[i]);
        EXPECT_EQ(ViewTestAccess::EnterCount(*m_view), counts[i]);
    }
    EXPECT_EQ(ViewTestAccess::WebToggle(*m_view), 1);
    m_view->PreTranslateKey(WXK_F1);
    m_view->PreTranslateKey(WXK_F1);
    m_view->PreTranslateKey(WXK_F1);
    // The toggle begins at 1 and three F1 presses flip it 1, 0, 1, 0.
    EXPECT_EQ(ViewTestAccess::WebToggle(*m_view), 0);
    // Each F1 press records one URL, whatever the toggle's value.
    ASSERT_EQ(m_urls.size(), 3u);
    EXPECT_EQ(m_urls[0], kMakerWebPage);
    // The page must be an https address: rfind from position 0 returns 0 only for a prefix.
    EXPECT_EQ(std::string(kMakerWebPage).rfind("https://", 0), 0u);
}

TEST_F(ViewInput, CommandsSetTheToolInBothPlaces)
{
    struct Case {
        int id;
        int toolAfter, barAfter;
    } cases[] = {
        {1036, 1036, 1036}, {1035, 1035, 1035}, {1045, 1045, 1045}, {1048, 1048, 1048},
        {1041, 1041, 1041},  // means nothing, still the tool
        {1034, 1047, 1047}, {1040, 1047, 1047}, {1050, 1047, 1047}, {1052, 1047, 1047},
        {1053, 1053, 1036},  // the bar keeps its tool; the next tick copies it back
    };
    for (const Case& c : cases) {
        // Both places start at 1036 so a row shows exactly what its command changes.
        ViewTestAccess::ToolMode(*m_view) = 1036;
        ViewTestAccess::ToolPopup(*m_view).m_nTool = 1036;
        m_view->OnCommand(c.id);
        EXPECT_EQ(ViewTestAccess::ToolMode(*m_view), c.toolAfter) << c.id;
        EXPECT_EQ(ViewTestAccess::ToolPopup(*m_view).m_nTool, c.barAfter) << c.id;
    }
}

TEST_F(ViewInput, FishAndPlantsSettingsRunFromTheirCommandsAndTheBarsFishButton)
{
    for (int id : {1034, 1036, 1047, 1053}) m_view->OnCommand(id);
    // Only 1034 and 1053 open a dialog, each recorded with its own id; 1036 and 1047 only set the
    // tool.
    EXPECT_EQ(m_host.m_settingsDialogs, (std::vector<int>{1034, 1053}));

    // The bar's fish button runs the same dialog and keeps the bar's tool.
    m_host.m_settingsDialogs.clear();
    ViewTestAccess::ToolPopup(*m_view).m_nTool = 1036;
    ViewTestAccess::ToolPopup(*m_view).OnButton(1002);
    EXPECT_EQ(m_host.m_settingsDialogs, (std::vector<int>{1034}));
    EXPECT_EQ(ViewTestAccess::ToolPopup(*m_view).m_nTool, 1036);
}

TEST_F(ViewInput, AquariumSettingsRunFromCommand1040AndTheBarsButton)
{
    m_view->OnCommand(1040);
    EXPECT_EQ(m_host.m_settingsDialogs, (std::vector<int>{1040}));
    m_host.m_settingsDialogs.clear();
    ViewTestAccess::ToolPopup(*m_view).m_nTool = 1036;
    ViewTestAccess::ToolPopup(*m_view).OnButton(1003);
    EXPECT_EQ(m_host.m_settingsDialogs, (std::vector<int>{1040}));
    EXPECT_EQ(ViewTestAccess::ToolPopup(*m_view).m_nTool, 1036);
}

TEST_F(ViewInput, ExitCommandReleasesTheViewThenEnds)
{
    // Command 1042 ends through ProcessExit, which the environment throws in place of leaving,
    // recording exit code 0.
    EXPECT_THROW(m_view->OnCommand(1042), ProcessExit);
    ASSERT_EQ(m_exits.size(), 1u);
    EXPECT_EQ(m_exits[0], 0);
    // The host's timer is stopped exactly once before the exit.
    EXPECT_EQ(m_host.m_timerStops, 1);
}

TEST_F(ViewInput, CursorPerToolAndButton)
{
    struct Case {
        int tool, up, down;
    } cases[] = {{1047, 379, 380}, {1035, 158, 159}, {1036, 163, 164}, {1037, 167, 177}, {1038, 169, 178},
                 {1039, 170, 176}, {1045, 234, 234}, {1048, 252, 249}, {1049, 250, 251}, {1043, -1, -1},
                 {1044, 0, 0},     {1046, 0, 0}};
    for (const Case& c : cases) {
        // CursorForTool is static, so the table is checked without the view; some tools give the
        // same id up and down.
        EXPECT_EQ(CAquariumView::CursorForTool(c.tool, false), c.up) << c.tool;
        EXPECT_EQ(CAquariumView::CursorForTool(c.tool, true), c.down) << c.tool;
    }
    // The default tool: down while pressed, and up again on the first move
    // after the press was used up.
    m_host.m_cursors.clear();
    ViewTestAccess::ToolMode(*m_view) = 1047;
    m_view->OnLButtonDown(1, 1);
    m_view->OnLButtonUp(1, 1);        // 1047 keeps the button down until picked
    ViewTestAccess::LButtonDown(*m_view) = 0;       // what the picking does
    m_view->OnMouseMove(2, 2);
    // Press shows 380; the release keeps 380 because tool 1047 leaves the button down; once the
    // flag is cleared, the move shows 379.
    EXPECT_EQ(m_host.m_cursors, (std::vector<int>{380, 380, 379}));
}
