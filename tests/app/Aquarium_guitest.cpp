#include <algorithm>
#include <iterator>

#include <wx/timer.h>
#include <wx/toplevel.h>

#include "common/TestEnvironment.h"
#include "app/MainFrame.h"
#include "controls/HoverButton.h"
#include "dialogs/StatusStripDlg.h"
#include "platform/PlatformSeams.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumCanvas.h"
#include "wx/GuiTest.h"
#include "wx/RunningAquarium.h"

// The aquarium as the user sees it, under the X server of the test run.
class AquariumWindow : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        m_frame = StartAquariumWithoutHunters();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        CGuiDriver::CloseAllTopLevels();
        TestEnvironment::TearDown();
    }
    CAquariumView& View() { return m_frame->View(); }
    CAquariumCanvas& Canvas() { return *m_frame->Canvas(); }

    CMainFrame* m_frame = nullptr;
};

TEST_F(AquariumWindow, FramesRunOnTheTimerAndBehindTheGameOverDialog)
{
    const long start = Canvas().FramesPresented();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= start + 10; }, 30000));

    // The third hit: the fish pass ends the game inside a tick. The dialog is
    // modal, so what happens while it is up is watched from a timer that runs
    // inside its loop.
    long behind = -1, after = -1;
    wxString title;
    wxTimer watch;
    bool done = false;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxTopLevelWindow* dialog = CGuiDriver::FindTopLevel("Game Over");
        if (done || !dialog || !dialog->IsShown()) return;
        if (behind < 0) {
            behind = Canvas().FramesPresented();
            title = dialog->GetTitle();
        } else if (Canvas().FramesPresented() >= behind + 3) {
            after = Canvas().FramesPresented();
            done = true;
            if (wxWindow* restart = dialog->FindWindow(IDOK)) CGuiDriver::SendCommand(restart, wxEVT_BUTTON);
        }
    });
    watch.Start(50);
    View().m_game.m_nLives = 1;
    View().m_game.m_playerFish.m_fish.m_bHidden = 1;
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return done; }, 30000)) << "frames stood still behind the dialog";
    watch.Stop();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return CGuiDriver::FindTopLevel("Game Over") == nullptr; }, 10000));
    EXPECT_EQ(title, "Game Over");
    EXPECT_GE(after, behind + 3);
    EXPECT_EQ(View().m_game.m_nLives, 3);
    EXPECT_EQ(View().m_game.m_playerFish.m_fish.m_bHidden, 0);
    EXPECT_TRUE(m_exits.empty());
}

TEST_F(AquariumWindow, RightClickOpensTheToolBarAtTheCursor)
{
    const wxPoint at(700, 500);
    CGuiDriver::MoveMouse(at);
    CGuiDriver::Click(at, 3);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return View().m_toolPopup.IsOpen(); }));
    wxWindow* bar = View().m_toolPopup.Window();
    ASSERT_TRUE(CGuiDriver::WaitShown(bar));
    EXPECT_EQ(bar->GetScreenPosition(), at);
    EXPECT_EQ(bar->GetSize(), wxSize(405, 40));

    // "Feed Fish" sets the tool and closes the bar; the next tick makes it the view's.
    wxWindow* feed = bar->FindWindow(1001);
    ASSERT_NE(feed, nullptr);
    CGuiDriver::Click(feed, 1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !View().m_toolPopup.IsOpen(); }));
    EXPECT_EQ(View().m_toolPopup.m_nTool, 1036);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return View().m_nToolMode == 1036; }));
}

TEST_F(AquariumWindow, KeysReachTheViewWhileTheStatusStripHasTheFocus)
{
    ASSERT_NE(View().m_pStatusStrip, nullptr);
    ASSERT_TRUE(CGuiDriver::WaitShown(View().m_pStatusStrip));
    View().m_pStatusStrip->m_btnExitGame.SetFocus();
    CGuiDriver::Yield();
    CGuiDriver::PressKey(WXK_F1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !m_urls.empty(); }));
    EXPECT_EQ(m_urls[0], kMakerWebPage);
    EXPECT_EQ(View().m_bWebToggle, 0);
    EXPECT_TRUE(m_exits.empty());
}

// The player steers onto prey: the score grows and a score text stands
// where the prey was eaten.
TEST_F(AquariumWindow, EatingPreyScores)
{
    const int cx = View().m_nScreenWidth / 2, cy = View().m_nScreenHeight / 2;
    auto pixelOf = [&](float x, float y) {
        return wxPoint(cx + static_cast<int>(x * cx / 50.0f), cy - static_cast<int>(y * cy / 28.0f));
    };
    bool scored = false;
    for (int attempt = 0; attempt < 300 && !scored; ++attempt) {
        // A visible slot-0 prey inside the tank; come at it from its right, facing left.
        CFishBase* prey = nullptr;
        for (auto& fish : View().m_game.m_fishArrays[0])
            if (!fish->m_bHidden && fish->m_fPosX > -40.0f && fish->m_fPosX < 40.0f) {
                prey = fish.get();
                break;
            }
        if (!prey) {
            CGuiDriver::RunFor(20);
            continue;
        }
        const wxPoint target = pixelOf(prey->m_fPosX + 1.0f, prey->m_fPosY);
        CGuiDriver::MoveMouse(wxPoint(target.x + 12, target.y));
        CGuiDriver::MoveMouse(target);
        // Two frames: the first stores the new place, the second tests from it.
        const long frames = Canvas().FramesPresented();
        CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= frames + 2; }, 5000);
        scored = View().m_game.m_nScore > 0;
    }
    ASSERT_TRUE(scored);
    // The catch put up a score text with its points (it may have run its 50
    // frames by now on a fast machine).
    int texts = 0;
    for (const ScorePopup& text : View().m_game.m_scorePopups) {
        if (text.points == 0) continue;
        ++texts;
        EXPECT_LE(text.points, View().m_game.m_nScore);
        EXPECT_EQ(text.z, -75.0f);
    }
    EXPECT_GT(texts, 0);
    if (const char* shot = std::getenv("PELAGORA_SHOT")) CGuiDriver::SavePng(CGuiDriver::ScreenShot(), shot);
}
