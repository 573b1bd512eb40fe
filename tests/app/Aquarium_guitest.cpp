#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include <wx/time.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "common/GameTestAccess.h"
#include "app/MainFrame.h"
#include "controls/HoverButton.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/FishSettingsDlg.h"
#include "dialogs/PlantsSettingsDlg.h"
#include "dialogs/StatusStripDlg.h"
#include "platform/PrivateProfile.h"
#include "platform/PlatformSeams.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumCanvas.h"
#include "wx/GuiTest.h"
#include "wx/RunningAquarium.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::app;
using namespace pelagora::controls;
using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

// The aquarium as the user sees it, under the X server of the test run.
class AquariumWindow : public RunningAquariumTest {
protected:
    CAquariumView& View() { return m_frame->View(); }
    // A right click at the point: the tool bar once it is on the screen, else null.
    wxWindow* OpenToolBar(const wxPoint& at)
    {
        CGuiDriver::MoveMouse(at);
        CGuiDriver::Click(at, 3);
        if (!CGuiDriver::RunUntil([&] { return ViewTestAccess::ToolPopup(View()).IsOpen(); })) return nullptr;
        wxWindow* bar = ViewTestAccess::ToolPopup(View()).Window();
        return CGuiDriver::WaitShown(bar) ? bar : nullptr;
    }
    CAquariumCanvas& Canvas() { return *m_frame->Canvas(); }

};

TEST_F(AquariumWindow, FramesRunOnTheTimerAndBehindTheGameOverDialog)
{
    const long start = Canvas().FramesPresented();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= start + 10; }));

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
    GameTestAccess::SetLives(ViewTestAccess::Game(View()), 1);
    GameTestAccess::Player(ViewTestAccess::Game(View())).m_bHidden = 1;
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return done; })) << "frames stood still behind the dialog";
    watch.Stop();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return CGuiDriver::FindTopLevel("Game Over") == nullptr; }));
    EXPECT_EQ(title, "Game Over");
    EXPECT_GE(after, behind + 3);
    EXPECT_EQ(ViewTestAccess::Game(View()).Snapshot().lives, 3);
    EXPECT_FALSE(ViewTestAccess::Game(View()).Snapshot().playerHidden);
    EXPECT_TRUE(m_exits.empty());
}

TEST_F(AquariumWindow, TheTimeDisplayRepaintsWhenTheTimeChangesNotEveryFrame)
{
    // The game sets the time every frame; a repaint for each would cost every
    // frame a repaint of the strip.
    ASSERT_NE(ViewTestAccess::StatusStrip(View()), nullptr);
    ASSERT_TRUE(CGuiDriver::WaitShown(ViewTestAccess::StatusStrip(View())));
    CLedDigits& time = ViewTestAccess::StatusStrip(View())->m_ledTime;
    const long start = Canvas().FramesPresented();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= start + 5; }));
    // Shared with the handler, which outlives the test: the strip still
    // paints while the windows are torn down.
    const auto paints = std::make_shared<int>(0);
    time.Bind(wxEVT_PAINT, [paints](wxPaintEvent& e) {
        ++*paints;
        e.Skip();
    });
    const wxLongLong began = wxGetLocalTimeMillis();
    const long from = Canvas().FramesPresented();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= from + 60; }, 4 * CGuiDriver::kPatience));
    const long seconds = ((wxGetLocalTimeMillis() - began) / 1000).ToLong();
    EXPECT_LE(*paints, seconds + 2) << "over " << Canvas().FramesPresented() - from << " frames";
}

TEST_F(AquariumWindow, RightClickOpensTheToolBarAtTheCursor)
{
    const wxPoint at(700, 500);
    wxWindow* bar = OpenToolBar(at);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetScreenPosition(), at);
    EXPECT_EQ(bar->GetSize(), wxSize(405, 40));

    // "Feed Fish" sets the tool and closes the bar; the next tick makes it the view's.
    wxWindow* feed = bar->FindWindow(1001);
    ASSERT_NE(feed, nullptr);
    CGuiDriver::Click(feed, 1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !ViewTestAccess::ToolPopup(View()).IsOpen(); }));
    EXPECT_EQ(ViewTestAccess::ToolPopup(View()).m_nTool, 1036);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return ViewTestAccess::ToolMode(View()) == 1036; }));
}

// The background dialog's "Use your own image" reaches the scene's frames.
TEST_F(AquariumWindow, OwnPicturesSwitchReachesTheScene)
{
    CBackgroundDlg* dlg = View().BackgroundDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(ViewTestAccess::CurrentSceneFrame(View()).ownBackgrounds);
    dlg->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(dlg));
    CGuiDriver::Click(&dlg->m_chkOwnImages);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return ViewTestAccess::CurrentSceneFrame(View()).ownBackgrounds; }));
    CGuiDriver::Click(&dlg->m_chkOwnImages);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !ViewTestAccess::CurrentSceneFrame(View()).ownBackgrounds; }));
    dlg->Hide();
}

TEST_F(AquariumWindow, KeysReachTheViewWhileTheStatusStripHasTheFocus)
{
    ASSERT_NE(ViewTestAccess::StatusStrip(View()), nullptr);
    ASSERT_TRUE(CGuiDriver::WaitShown(ViewTestAccess::StatusStrip(View())));
    ViewTestAccess::StatusStrip(View())->m_btnExitGame.SetFocus();
    CGuiDriver::Yield();
    CGuiDriver::PressKey(WXK_F1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !m_urls.empty(); }));
    EXPECT_EQ(m_urls[0], kMakerWebPage);
    EXPECT_EQ(ViewTestAccess::WebToggle(View()), 0);
    EXPECT_TRUE(m_exits.empty());
}

// The player steers onto prey: the score grows and a score text stands
// where the prey was eaten.
TEST_F(AquariumWindow, EatingPreyScores)
{
    const int cx = ViewTestAccess::ScreenWidth(View()) / 2, cy = ViewTestAccess::ScreenHeight(View()) / 2;
    auto pixelOf = [&](float x, float y) {
        return wxPoint(cx + static_cast<int>(x * cx / 50.0f), cy - static_cast<int>(y * cy / 28.0f));
    };
    bool scored = false;
    for (int attempt = 0; attempt < 300 && !scored; ++attempt) {
        // A visible slot-0 prey inside the tank; come at it from its right, facing left.
        CFishBase* prey = nullptr;
        for (int i = 0; CFishBase* fish = ViewTestAccess::Game(View()).FishAt(0, i); ++i)
            if (!fish->m_bHidden && fish->m_fPosX > -40.0f && fish->m_fPosX < 40.0f) {
                prey = fish;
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
        CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= frames + 2; });
        scored = ViewTestAccess::Game(View()).Snapshot().score > 0;
    }
    ASSERT_TRUE(scored);
    // The catch put up a score text with its points (it may have run its 50
    // frames by now on a fast machine).
    int texts = 0;
    const GameSnapshot game = ViewTestAccess::Game(View()).Snapshot();
    for (const ScorePopup& text : game.scorePopups) {
        if (text.points == 0) continue;
        ++texts;
        EXPECT_LE(text.points, game.score);
        EXPECT_EQ(text.z, -75.0f);
    }
    EXPECT_GT(texts, 0);
    if (const char* shot = std::getenv("PELAGORA_SHOT")) CGuiDriver::SavePng(CGuiDriver::ScreenShot(), shot);
}

namespace {

// Steps run one after another from a timer inside the modal dialog's own
// loop: each waits until its condition holds, then acts.
struct ModalScript {
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Step> steps;
    size_t next = 0;
    wxTimer timer;

    void Start()
    {
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (next < steps.size() && steps[next].ready()) {
                const size_t step = next++;
                steps[step].act();
            }
        });
        timer.Start(50);
    }
    bool Done() const { return next == steps.size(); }
};

wxPoint ScreenCentre(wxWindow* w)
{
    const wxRect r = w->GetScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void XClick(const wxPoint& at)
{
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    sim.MouseClick();
}

// Where cell i's count stands on the screen: the badge's corner left free by the ellipse.
wxRect CountArea(CGridSettingsDlg* dlg, int i)
{
    const CCountGrid::CellRect r = dlg->Grid().Cell(i);
    return wxRect(dlg->GridWindow()->ClientToScreen(wxPoint(r.left, r.top)), wxSize(14, 14));
}

// The first step of a dialog's script: once the dialog with that title is on
// the screen and has stayed at its place for five ticks, a real click in the
// middle of the cell.
template <class Dialog>
ModalScript::Step ClickCellOnceShown(const wxString& title, Dialog*& dlg, int cell)
{
    auto last = std::make_shared<std::pair<wxRect, int>>();
    return {[&dlg, title, last] {
                dlg = dynamic_cast<Dialog*>(CGuiDriver::FindTopLevel(title));
                if (!dlg || !dlg->IsShownOnScreen()) return false;
                const wxRect now = dlg->GetScreenRect();
                last->second = now == last->first ? last->second + 1 : 0;
                last->first = now;
                return last->second >= 5;
            },
            [&dlg, cell] {
                const CCountGrid::CellRect r = dlg->Grid().Cell(cell);
                XClick(dlg->GridWindow()->ClientToScreen(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
            }};
}

void SaveShot(const char* name)
{
    if (const char* dir = std::getenv("PELAGORA_SHOT_DIR"))
        CGuiDriver::SavePng(CGuiDriver::ScreenShot(), std::string(dir) + "/" + name);
}

}  // namespace

// The user's way to more fish: a right click opens the tool bar, its fish
// button the dialog; a click on a cell and Add show the new count there, and
// half a second later one more fish of that species swims. Escape ends the
// dialog with the count in the settings file.
TEST_F(AquariumWindow, ToolBarFishButtonAddsAFishThatSwims)
{
    // The dialog reads its counts from the file: keep the hunters away there too.
    const std::string file = SettingsFilePath();
    WritePrivateProfileString("Fish Number", "Fish8", "0", file);
    WritePrivateProfileString("Fish Number", "Fish10", "0", file);
    constexpr int kSlot = 6;
    const int before = ViewTestAccess::Game(View()).FishInKind(kSlot);
    ASSERT_EQ(ViewTestAccess::Game(View()).Snapshot().fishMade[kSlot], before);

    CFishSettingsDlg* dlg = nullptr;
    wxImage countBefore, countAfter;
    ModalScript script;
    script.steps = {
        ClickCellOnceShown("Pelagora - Fish Settings", dlg, kSlot),
        {[&] { return dlg->Grid().Selected() == kSlot; },
         [&] {
             countBefore = CGuiDriver::ScreenShot(CountArea(dlg, kSlot));
             XClick(ScreenCentre(&dlg->m_btnAdd));
         }},
        // The cell repaints after the count changes: wait for the new picture
        // rather than read the screen at the first sight of the new count.
        {[&] {
             if (dlg->Grid().Count(kSlot) != before + 1 || ViewTestAccess::Game(View()).Snapshot().fishMade[kSlot] != before + 1)
                 return false;
             countAfter = CGuiDriver::ScreenShot(CountArea(dlg, kSlot));
             return countAfter.IsOk() &&
                    !std::equal(countAfter.GetData(), countAfter.GetData() + 14 * 14 * 3, countBefore.GetData());
         },
         [&] {
             SaveShot("fish-dialog.png");
             wxUIActionSimulator().Char(WXK_ESCAPE);
         }},
        {[&] { return CGuiDriver::FindTopLevel("Pelagora - Fish Settings") == nullptr; }, [] {}},
    };
    script.Start();

    wxWindow* bar = OpenToolBar(wxPoint(700, 500));
    ASSERT_NE(bar, nullptr);
    wxWindow* fishButton = bar->FindWindow(1002);
    ASSERT_NE(fishButton, nullptr);
    CGuiDriver::Click(fishButton, 1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return script.Done(); }, 120000)) << "stopped at step " << script.next;
    script.timer.Stop();

    // The count was drawn anew in its cell.
    ASSERT_TRUE(countBefore.IsOk() && countAfter.IsOk());
    EXPECT_NE(std::vector<unsigned char>(countBefore.GetData(), countBefore.GetData() + 14 * 14 * 3),
              std::vector<unsigned char>(countAfter.GetData(), countAfter.GetData() + 14 * 14 * 3));
    ForgetPrivateProfiles();
    EXPECT_EQ(GetPrivateProfileInt("Fish Number", "Fish6", -1, file), before + 1);
    EXPECT_EQ(ViewTestAccess::Game(View()).FishInKind(kSlot), before + 1);
    EXPECT_FALSE(ViewTestAccess::ToolPopup(View()).IsOpen());

    // The new fish is in the tank and swims.
    ASSERT_EQ(ViewTestAccess::Game(View()).Snapshot().fishMade[kSlot], before + 1);
    const CFishBase& fish = *ViewTestAccess::Game(View()).FishAt(kSlot, before);
    const float x0 = fish.m_fPosX, y0 = fish.m_fPosY;
    const long frames = Canvas().FramesPresented();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= frames + 20; }));
    EXPECT_EQ(fish.m_bHidden, 0);
    EXPECT_TRUE(fish.m_fPosX != x0 || fish.m_fPosY != y0);
    EXPECT_TRUE(m_exits.empty());
}

// Command 1053: a plant kind switched on with the keyboard reaches the tank
// while the dialog is open; after Escape the file holds it.
TEST_F(AquariumWindow, PlantsCommandSwitchesAKindOn)
{
    constexpr int kKind = 5;
    long frames = 0;
    CPlantsSettingsDlg* dlg = nullptr;
    ModalScript script;
    script.steps = {
        ClickCellOnceShown("Pelagora - Plants Settings", dlg, kKind),
        {[&] { return dlg->Grid().Selected() == kKind; }, [&] { wxUIActionSimulator().Char('a'); }},
        {[&] { return View().Settings().plantCounts[kKind] == 1; }, [&] { frames = Canvas().FramesPresented(); }},
        {[&] { return Canvas().FramesPresented() >= frames + 5; },
         [&] {
             SaveShot("plants-dialog.png");
             wxUIActionSimulator().Char(WXK_ESCAPE);
         }},
        {[&] { return CGuiDriver::FindTopLevel("Pelagora - Plants Settings") == nullptr; }, [] {}},
    };
    script.Start();
    Canvas().CallAfter([this] { View().OnCommand(1053); });
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return script.Done(); }, 120000)) << "stopped at step " << script.next;
    script.timer.Stop();
    ForgetPrivateProfiles();
    EXPECT_EQ(GetPrivateProfileInt("Plants Number", "Plants5", -1, SettingsFilePath()), 1);
    EXPECT_EQ(View().Settings().plantCounts[kKind], 1);
}
