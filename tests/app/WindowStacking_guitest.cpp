// The aquarium's own windows as the X server stacks them, with no window
// manager or under one (PELAGORA_TEST_WM): the dialogs take the keyboard,
// after any box the status strip and the open dialogs are still above the
// full-screen frame, and a modal window that comes over an open one is on top.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/filedlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/MainFrame.h"
#include "common/TestEnvironment.h"
#include "controls/HyperLink.h"
#include "common/GameTestAccess.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/GameOverDlg.h"
#include "dialogs/GridSettingsDlg.h"
#include "dialogs/MusicDlg.h"
#include "dialogs/StatusStripDlg.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "platform/Toolkit.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumCanvas.h"
#include "wx/GuiDriver.h"
#include "wx/RunningAquarium.h"
#include "common/ViewTestAccess.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace pelagora::app;
using namespace pelagora::controls;
using namespace pelagora::dialogs;
using namespace pelagora::game;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

unsigned long XidOf(wxWindow* window) { return window ? XWindowOf(window->GetHandle()) : 0; }

// Closes a box still open when it fires: a box the test never saw as it
// wants would otherwise hold it in the box's loop. `forced` tells the test.
class BoxCloser : public wxTimer {
public:
    bool forced = false;
    void Notify() override
    {
        if (!MessageBoxOpen()) return;
        forced = true;
        wxUIActionSimulator().Char(WXK_RETURN);
    }
};

// The root's children as the server stacks them, bottom first.
class XStack {
public:
    XStack() : m_display(XOpenDisplay(nullptr)) {}
    ~XStack()
    {
        if (m_display) XCloseDisplay(m_display);
    }
    bool Ok() const { return m_display != nullptr; }

    std::vector<Window> Order() const
    {
        std::vector<Window> order;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XSync(m_display, False);
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
            order.assign(children, children + count);
            XFree(children);
        }
        return order;
    }
    bool Viewable(Window w) const
    {
        XWindowAttributes a;
        return XGetWindowAttributes(m_display, w, &a) && a.map_state == IsViewable;
    }
    // Each of the windows is viewable and above the frame.
    bool AllAbove(wxWindow* frame, const std::vector<wxWindow*>& windows) const
    {
        const std::vector<Window> order = Order();
        auto at = [&](wxWindow* w) {
            const unsigned long xid = XidOf(w);
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == xid) return static_cast<long>(i);
            return -1L;
        };
        const long frameAt = at(frame);
        if (frameAt < 0) return false;
        for (wxWindow* w : windows)
            if (at(w) <= frameAt || !Viewable(XidOf(w))) return false;
        return true;
    }
    // The child of the root that holds the window: its manager's frame, or
    // itself with none.
    Window TopOf(Window w) const
    {
        for (;;) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(m_display, w, &root, &parent, &children, &count)) return 0;
            if (children) XFree(children);
            if (parent == root || parent == 0) return w;
            w = parent;
        }
    }
    // The window is viewable and stacked above each of the others, its
    // manager's frame above theirs.
    bool OnTopOf(Window window, const std::vector<Window>& others) const
    {
        if (!window || !Viewable(window)) return false;
        const std::vector<Window> order = Order();
        auto at = [&](Window w) {
            const Window top = TopOf(w);
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == top) return static_cast<long>(i);
            return -1L;
        };
        const long above = at(window);
        for (Window w : others)
            if (w && w != window && at(w) >= above) return false;
        return true;
    }
    // The topmost viewable window, when it is none of the known ones: a box.
    bool ForeignWindowOnTop(const std::vector<wxWindow*>& known) const
    {
        const std::vector<Window> order = Order();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (!Viewable(*it)) continue;
            XWindowAttributes a;
            XGetWindowAttributes(m_display, *it, &a);
            if (a.width < 50 || a.height < 30) continue;  // the toolkit's helper windows
            for (wxWindow* w : known)
                if (XidOf(w) == *it) return false;
            return true;
        }
        return false;
    }

private:
    Display* m_display;
};

// Answers real boxes from a timer that runs inside their own loop: once a box
// of the program is open and on top of the screen, Return closes it.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<std::vector<wxWindow*>()> known) : m_known(std::move(known))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!MessageBoxOpen()) {
                m_wasOpen = false;
                return;
            }
            if (m_wasOpen || !m_stack.ForeignWindowOnTop(m_known())) return;
            ++m_answered;
            m_wasOpen = true;
            wxUIActionSimulator().Char(WXK_RETURN);
        });
        m_timer.Start(50);
    }
    int Answered() const { return m_answered; }

private:
    std::function<std::vector<wxWindow*>()> m_known;
    XStack m_stack;
    wxTimer m_timer;
    bool m_wasOpen = false;
    int m_answered = 0;
};

class WindowStacking : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        // Real boxes, as the user gets them; the browser never opens.
        GetPlatformSeams().messageBox = ResetAndGetRealBox();
        GetPlatformSeams().openUrl = [this](const std::string& u, const std::function<void()>& notOpened) {
            m_urls.push_back(u);
            notOpened();
        };
        ASSERT_TRUE(m_stack.Ok());
    }
    void TearDown() override
    {
        CGuiDriver::CloseAllTopLevels();
        TestEnvironment::TearDown();
    }
    static std::function<int(const std::string&, const std::string&, long)> ResetAndGetRealBox()
    {
        PlatformSeams recorded = GetPlatformSeams();
        ResetPlatformSeams();
        auto real = GetPlatformSeams().messageBox;
        GetPlatformSeams() = recorded;
        return real;
    }
    void Start()
    {
        m_frame = StartAquariumWithoutHunters();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_TRUE(CGuiDriver::WaitShown(ViewTestAccess::StatusStrip(View())));
    }
    CAquariumView& View() { return m_frame->View(); }
    // The program's own windows; a box is none of them.
    static std::vector<wxWindow*> Known()
    {
        CMainFrame* frame = CMainFrame::Live();
        if (!frame) return {};
        CAquariumView& view = frame->View();
        return {frame, ViewTestAccess::StatusStrip(view), ViewTestAccess::MusicDlg(view), ViewTestAccess::BackgroundDlg(view)};
    }
    // Command 1050 or 1052, as the menu sends it; the dialog once it has the
    // keyboard and the server shows it.
    wxDialog* OpenModeless(int command)
    {
        m_frame->Canvas()->CallAfter([this, command] { View().OnCommand(command); });
        wxDialog* dialog = command == 1050 ? static_cast<wxDialog*>(ViewTestAccess::MusicDlg(View()))
                                           : static_cast<wxDialog*>(ViewTestAccess::BackgroundDlg(View()));
        const bool focused = CGuiDriver::RunUntil(
            [&] {
                wxWindow* focus = wxWindow::FindFocus();
                return dialog->IsShownOnScreen() && focus && wxGetTopLevelParent(focus) == dialog;
            });
        // A window manager maps and places the dialog in its own time (mutter
        // takes half a second), after the toolkit calls it shown and focused.
        return focused && CGuiDriver::WaitPlaced(dialog) ? dialog : nullptr;
    }
    bool FramesGoOn()
    {
        const long from = m_frame->Canvas()->FramesPresented();
        return CGuiDriver::RunUntil([&] { return m_frame->Canvas()->FramesPresented() >= from + 5; });
    }

    XStack m_stack;
    CMainFrame* m_frame = nullptr;
};

TEST_F(WindowStacking, EscapeHidesTheOpenDialogAndTheGameGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int command : {1050, 1052}) {
        SCOPED_TRACE(command);
        wxDialog* dialog = OpenModeless(command);
        ASSERT_NE(dialog, nullptr) << "the dialog did not take the keyboard";
        EXPECT_TRUE(m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), dialog}));
        wxUIActionSimulator().Char(WXK_ESCAPE);
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !dialog->IsShown(); }));
        EXPECT_TRUE(FramesGoOn());
        EXPECT_EQ(CMainFrame::Live(), m_frame);
        EXPECT_TRUE(m_exits.empty());
    }
}

// Whatever had the keyboard, Escape while a dialog is up is the dialog's.
TEST_F(WindowStacking, EscapeOnTheTankWhileADialogIsUpHidesTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    wxDialog* dialog = OpenModeless(1050);
    ASSERT_NE(dialog, nullptr);
    // The tank takes the keyboard back, as it does after a box of its own.
    m_frame->Raise();
    ASSERT_TRUE(CGuiDriver::RunUntil(
        [&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && wxGetTopLevelParent(focus) == m_frame;
        }));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !dialog->IsShown(); }));
    EXPECT_TRUE(FramesGoOn());
    EXPECT_EQ(CMainFrame::Live(), m_frame);
}

// A left click in the tank, as the player gives it while a dialog is up: the
// tank takes the click (and the keyboard), but the strip and the dialog stay
// above it, and the dialog is still there for Escape.
TEST_F(WindowStacking, AClickInTheTankLeavesTheStripAndTheDialogAbove)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    int pressesSeen = 0;
    m_frame->Canvas()->Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& e) {
        ++pressesSeen;
        e.Skip();
    });
    for (int command : {1050, 1052}) {
        SCOPED_TRACE(command);
        wxDialog* dialog = OpenModeless(command);
        ASSERT_NE(dialog, nullptr) << "the dialog did not take the keyboard";
        ASSERT_TRUE(m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), dialog}));
        // Below the strip, left of the centred dialog: the bare tank.
        const wxRect screen = m_frame->GetScreenRect();
        const wxPoint tank(screen.x + 40, screen.y + screen.height - 60);
        ASSERT_FALSE(dialog->GetScreenRect().Contains(tank));
        ASSERT_FALSE(ViewTestAccess::StatusStrip(View())->GetScreenRect().Contains(tank));
        for (int click = 0; click < 3; ++click) {
            const int before = pressesSeen;
            CGuiDriver::Click(tank);
            ASSERT_TRUE(CGuiDriver::RunUntil([&] { return pressesSeen > before; })) << "the tank saw no click";
            CGuiDriver::Settle();
            EXPECT_TRUE(FramesGoOn());
            CGuiDriver::Settle();
            EXPECT_TRUE(m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), dialog})) << "click " << click;
        }
        // Escape is still the dialog's, and the game goes on.
        wxUIActionSimulator().Char(WXK_ESCAPE);
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !dialog->IsShown(); }));
        EXPECT_TRUE(FramesGoOn());
        EXPECT_EQ(CMainFrame::Live(), m_frame);
        EXPECT_TRUE(m_exits.empty());
    }
}

// F1 with no browser, and a corrupt picture added: one box each, and after
// it the strip and the open dialog are above the tank again.
TEST_F(WindowStacking, BoxesLeaveTheStripAndTheDialogAboveTheTank)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    BoxAnswerer answerer(Known);
    wxDialog* background = OpenModeless(1052);
    ASSERT_NE(background, nullptr);

    const std::string corrupt = Root() + "/corrupt.jpg";
    std::ofstream(corrupt) << "not a picture at all";
    struct Path {
        const char* name;
        std::function<void()> act;
    } paths[] = {
        {"F1", [] { wxUIActionSimulator().Char(WXK_F1); }},
        {"corrupt picture",
         [&] {
             ViewTestAccess::BackgroundDlg(View())->CallAfter([this, corrupt] { ViewTestAccess::BackgroundDlg(View())->AddBackgroundImage(corrupt); });
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        const int before = answerer.Answered();
        path.act();
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return answerer.Answered() == before + 1 && !MessageBoxOpen(); }))
            << "no box was answered";
        EXPECT_TRUE(CGuiDriver::RunUntil(
            [&] { return m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), background}); }));
        // One box, not two.
        CGuiDriver::RunUntil([] { return MessageBoxOpen(); }, 500);
        EXPECT_FALSE(MessageBoxOpen());
        EXPECT_EQ(answerer.Answered(), before + 1);
    }
    EXPECT_EQ(m_urls.size(), 1u);
}

// While a box is open over the tank (F1 with no browser), the strip and the
// open dialog stay above the tank and the box above them all: the box is
// answered only once it has been seen so a few times running.
TEST_F(WindowStacking, WhileABoxIsOpenTheStripAndTheDialogStayAboveTheTank)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int command : {1050, 1052}) {
        SCOPED_TRACE(command);
        wxDialog* dialog = OpenModeless(command);
        ASSERT_NE(dialog, nullptr) << "the dialog did not take the keyboard";
        ASSERT_TRUE(m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), dialog}));
        int looksRight = 0, answered = 0;
        wxTimer watch;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!MessageBoxOpen() || looksRight < 0) return;
            const bool right = m_stack.ForeignWindowOnTop(Known()) &&
                               m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), dialog});
            looksRight = right ? looksRight + 1 : 0;
            if (looksRight >= 3) {
                looksRight = -1;
                ++answered;
                wxUIActionSimulator().Char(WXK_RETURN);
            }
        });
        // A box never seen so is closed at last, and the test fails.
        BoxCloser giveUp;
        watch.Start(50);
        giveUp.Start(CGuiDriver::kPatience);
        const size_t urls = m_urls.size();
        wxUIActionSimulator().Char(WXK_F1);
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_urls.size() == urls + 1 && !MessageBoxOpen(); },
                                         CGuiDriver::kPatience * 2))
            << "no box was answered";
        watch.Stop();
        giveUp.Stop();
        EXPECT_FALSE(giveUp.forced) << "the strip or the dialog was under the tank, or the box not on top, while it was open";
        EXPECT_EQ(answered, 1);
        wxUIActionSimulator().Char(WXK_ESCAPE);
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !dialog->IsShown(); }));
    }
}

// A music file whose name the settings file cannot keep, added as the file
// chooser adds it: right after a modal window of the program closed. Its box
// is on top of everything, and once it is answered the music dialog is above
// the tank again and takes clicks.
TEST_F(WindowStacking, TheMusicListBoxIsOnTopAndTheDialogTakesClicksAfter)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    wxDialog* music = OpenModeless(1050);
    ASSERT_NE(music, nullptr);
    CMusicDlg* dialog = ViewTestAccess::MusicDlg(View());
    // The box must come on top and stay there: it is answered after a few
    // looks at the stacking that all found it on top. One that never comes on
    // top would hold the test in its loop, so it is closed at last, and the
    // test fails.
    bool seenOnTop = false, pushedUnder = false;
    int looksOnTop = 0, answered = 0;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!MessageBoxOpen() || looksOnTop < 0) return;
        if (m_stack.ForeignWindowOnTop(Known())) {
            seenOnTop = true;
            ++looksOnTop;
        } else if (seenOnTop) {
            pushedUnder = true;
        }
        if (looksOnTop >= 5 || pushedUnder) {
            looksOnTop = -1;
            ++answered;
            wxUIActionSimulator().Char(WXK_RETURN);
        }
    });
    BoxCloser giveUp;
    // The Add Music button, clicked: its chooser (closed by the test once it
    // is up) hands back a name with a line break.
    bool added = false;
    dialog->Bind(
        wxEVT_BUTTON,
        [&](wxCommandEvent&) {
            wxFileDialog chooser(nullptr, "Open", Root());
            wxTimer close;
            close.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (chooser.IsModal() && chooser.IsShownOnScreen()) chooser.EndModal(wxID_OK);
            });
            close.Start(20);
            chooser.ShowModal();
            close.Stop();
            watch.Start(50);
            giveUp.Start(CGuiDriver::kPatience);
            dialog->AddMusicFile(Root() + "/two\nlines.mp3");
            added = true;
        },
        CMusicDlg::IDC_ADD_MUSIC);
    wxWindow* add = music->FindWindow(CMusicDlg::IDC_ADD_MUSIC);
    ASSERT_NE(add, nullptr);
    CGuiDriver::Click(add);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return added && !MessageBoxOpen(); }, CGuiDriver::kPatience * 2));
    watch.Stop();
    giveUp.Stop();
    EXPECT_FALSE(giveUp.forced) << "the box never came on top";
    EXPECT_FALSE(pushedUnder) << "the box was put under other windows";
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(dialog->Playlist().GetTrackCount(), 0);
    EXPECT_TRUE(CGuiDriver::RunUntil(
        [&] { return m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), music}) && music->IsEnabled(); }));
    // A real click on the dialog's Repeat All picture.
    wxWindow* repeatAll = music->FindWindow(CMusicDlg::IDC_REPEAT_ALL);
    ASSERT_NE(repeatAll, nullptr);
    ASSERT_NE(dialog->Playlist().GetMode(), CMusicPlaylist::RepeatAll);
    CGuiDriver::Click(repeatAll);
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return dialog->Playlist().GetMode() == CMusicPlaylist::RepeatAll; }));
}

// The fish is eaten while the pictures dialog's file chooser is open: Game
// Over comes on top of every window of the program, the chooser's too, and
// takes the input: a real click on its Restart button restarts the game, and
// the chooser is there again after it.
TEST_F(WindowStacking, GameOverOverAnOpenChooserIsOnTopAndTakesTheClick)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    wxDialog* pictures = OpenModeless(1052);
    ASSERT_NE(pictures, nullptr);
    CAquariumGame& game = ViewTestAccess::Game(View());
    enum { kChooser, kGameOver, kAfter, kDone } step = kChooser;
    ToolkitWindow chooser = nullptr;
    int looksOnTop = 0;
    bool clicked = false, restarted = false;
    // A Game Over that never came on top, or did not take the click, would
    // hold the test in its loop: it is ended at last, as Restart would end
    // it, and the test fails. The patience counts from its showing, as on a
    // busy machine the chooser alone can take most of a minute to come up.
    bool forced = false;
    wxStopWatch overShown;
    bool overSeen = false;
    auto others = [&] {
        std::vector<Window> w;
        for (wxWindow* known : Known())
            if (known) w.push_back(XidOf(known));
        w.push_back(XWindowOf(chooser));
        return w;
    };
    wxTimer script;
    script.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (step == kChooser) {
            chooser = ShownFileChooser();
            if (!chooser || !m_stack.Viewable(XWindowOf(chooser))) return;
            GameTestAccess::SetLives(game, 1);
            GameTestAccess::Player(game).m_bHidden = 1;
            step = kGameOver;
        } else if (step == kGameOver) {
            CGameOverDlg* over = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* found = dynamic_cast<CGameOverDlg*>(window); found && found->IsModal()) over = found;
            if (over && !std::exchange(overSeen, true)) overShown.Start();
            if (over && overShown.Time() > CGuiDriver::kPatience) {
                forced = true;
                over->EndModal(IDOK);
                return;
            }
            if (clicked || forced) {
                if (!over) step = kAfter;
                return;
            }
            if (!over) return;
            looksOnTop = m_stack.OnTopOf(XidOf(over), others()) ? looksOnTop + 1 : 0;
            if (looksOnTop < 3) return;
            // Where the user clicks: the middle of the button, as the screen shows it.
            wxWindow* restart = over->FindWindow(IDOK);
            if (!restart) return;
            wxUIActionSimulator click;
            click.MouseMove(restart->GetScreenRect().GetPosition() + restart->GetSize() / 2);
            click.MouseClick();
            clicked = true;
        } else if (step == kAfter) {
            restarted = game.Snapshot().lives == 3;
            if (chooser) AnswerChooser(chooser, false);
            step = kDone;
        }
    });
    // A chooser that never comes on the screen would hold the test in its
    // loop as well: it is cancelled at last, and the test fails.
    bool chooserCancelled = false;
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (step != kChooser) return;
        if (ToolkitWindow shown = ShownFileChooser()) {
            chooserCancelled = true;
            AnswerChooser(shown, false);
        }
    });
    script.Start(50);
    giveUp.StartOnce(CGuiDriver::kPatience * 2);
    // The Add button, clicked as the user clicks it.
    CGuiDriver::Click(pictures->FindWindow(CBackgroundDlg::IDC_ADD));
    // Game Over's loop runs inside the chooser's: this loop sees the chooser's end.
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return (step == kDone || chooserCancelled) && !ShownFileChooser(); },
                                     CGuiDriver::kPatience * 3));
    script.Stop();
    giveUp.Stop();
    ASSERT_FALSE(chooserCancelled) << "the chooser never came on the screen";
    EXPECT_FALSE(forced) << "Game Over " << (clicked ? "did not take the click" : "was never on top");
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(m_exits.empty());
    EXPECT_TRUE(FramesGoOn());
}

// Another program's window, on a connection of its own as another program
// has: one colour, and the keyboard when the window manager gives it.
class OtherProgramWindow {
public:
    OtherProgramWindow() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display) return;
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 200, 200, 800, 500, 0, 0, 0x00FF8000);
        XStoreName(m_display, m_window, "Other Program");
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = True;
        XSetWMHints(m_display, m_window, &hints);
        XSelectInput(m_display, m_window, PropertyChangeMask);
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
    }
    ~OtherProgramWindow()
    {
        if (!m_display) return;
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
    bool Ok() const { return m_display && m_window; }
    Window Id() const { return m_window; }
    // The user comes to the window (this one, or another program's), as a
    // panel brings it: the program notes the time of the user's last input
    // (_NET_WM_USER_TIME), by which a window manager tells a window the user
    // asked for from one that would take the keyboard away.
    void Activate(Window window)
    {
        // The server's time now: that of a change of a property of its own.
        const Atom userTime = XInternAtom(m_display, "_NET_WM_USER_TIME", False);
        long now = 0;
        XChangeProperty(m_display, m_window, userTime, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&now), 1);
        XEvent changed;
        XWindowEvent(m_display, m_window, PropertyChangeMask, &changed);
        now = static_cast<long>(changed.xproperty.time);
        XChangeProperty(m_display, m_window, userTime, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&now), 1);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = now;
        XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(m_display, False);
    }
    Window Focus() const
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return focus;
    }
    bool HasKeyboard() const { return Focus() == m_window; }

private:
    Display* m_display;
    Window m_window = 0;
};

// The game ends while the user is at another program: nothing of the game's
// comes over that program, which keeps the keyboard; Game Over waits until
// the user is back, and then comes on top of the tank.
TEST_F(WindowStacking, GameOverWhileAwayWaitsForTheUsersReturn)
{
    if (!std::getenv("PELAGORA_TEST_WM")) GTEST_SKIP() << "with no window manager nothing switches to another program";
    ASSERT_NO_FATAL_FAILURE(Start());
    OtherProgramWindow other;
    ASSERT_TRUE(other.Ok());
    wxWindow* strip = ViewTestAccess::StatusStrip(View());
    auto gameOver = [] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<CGameOverDlg*>(window); found && found->IsShown()) return found;
        return static_cast<CGameOverDlg*>(nullptr);
    };
    auto away = [&] {
        std::vector<Window> ours{XidOf(m_frame), XidOf(strip)};
        if (CGameOverDlg* over = gameOver()) ours.push_back(XidOf(over));
        return other.HasKeyboard() && m_stack.OnTopOf(other.Id(), ours);
    };
    other.Activate(other.Id());
    ASSERT_TRUE(CGuiDriver::RunUntil(away)) << "the other program never came on top with the keyboard";
    CAquariumGame& game = ViewTestAccess::Game(View());
    // Three seconds away once the game has ended, looked at every tick; then
    // back, as a panel brings the tank, until Game Over is on top of the
    // game's windows; then Restart. The script runs from a timer, as a Game
    // Over that comes early runs a loop of its own.
    enum { kPlaying, kAway, kBack, kDone } step = kPlaying;
    wxStopWatch watch;
    int looks = 0, wrong = 0;
    bool onTop = false;
    std::string first;
    wxTimer script;
    script.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CGameOverDlg* over = gameOver();
        if (step == kPlaying) {
            const GameSnapshot now = game.Snapshot();
            if (now.shownLives != 0 || now.gameOverAllowed) return;
            step = kAway;
            watch.Start();
        }
        if (step == kAway) {
            ++looks;
            if (!away() && ++wrong == 1)
                first = "after " + std::to_string(watch.Time()) + " ms, Game Over " + (over ? "shown" : "not shown") +
                        ", the keyboard " + (other.HasKeyboard() ? "the other program's" : "not the other program's");
            if (watch.Time() < 3000) return;
            step = kBack;
            watch.Start();
            other.Activate(XidOf(m_frame));
            return;
        }
        if (step != kBack || !over || !over->IsModal()) return;
        if (!onTop) onTop = m_stack.OnTopOf(XidOf(over), {XidOf(m_frame), XidOf(strip), other.Id()});
        // One never on top would hold the test in its loop: ended at last, as Restart would.
        if (onTop || watch.Time() > CGuiDriver::kPatience) {
            step = kDone;
            over->EndModal(IDOK);
        }
    });
    script.Start(50);
    GameTestAccess::SetLives(game, 1);
    GameTestAccess::Player(game).m_bHidden = 1;
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return step == kDone && game.Snapshot().lives == 3; },
                                     CGuiDriver::kPatience * 3))
        << "the game did not end, or Game Over never came";
    script.Stop();
    EXPECT_EQ(wrong, 0) << "of " << looks << " looks away, the other program was not on top with the keyboard; first "
                        << first;
    EXPECT_TRUE(onTop) << "back at the game, Game Over did not come on top";
    EXPECT_TRUE(m_exits.empty());
}

// A picture listed in the settings that is gone: its box comes before the
// first frame, and the strip is above the tank after it.
TEST_F(WindowStacking, StartUpBoxLeavesTheStripAboveTheTank)
{
    const std::string file = SettingsFilePath();
    WritePrivateProfileString("Custom Images", "ImageSum", "1", file);
    WritePrivateProfileString("Custom Images", "ImageList0", Root() + "/gone.jpg", file);
    BoxAnswerer answerer(Known);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return answerer.Answered() >= 1 && !MessageBoxOpen(); }));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View())}); }));
    EXPECT_TRUE(FramesGoOn());
}

// The fish dialog's link with no browser: one box, owned by the dialog; once
// it is closed the dialog takes the keyboard again (Escape ends it).
TEST_F(WindowStacking, TheLinkBoxGivesTheFishDialogBack)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    BoxAnswerer answerer(Known);
    bool linkClicked = false, escaped = false;
    wxTimer script;
    script.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxTopLevelWindow* dialog = CGuiDriver::FindTopLevel("Pelagora - Fish Settings");
        if (!dialog || !dialog->IsShownOnScreen()) return;
        if (!linkClicked) {
            if (auto* grid = dynamic_cast<CGridSettingsDlg*>(dialog)) {
                linkClicked = true;
                CHyperLink* link = &grid->m_link;
                link->CallAfter([link] { link->OnClicked(); });
            }
            return;
        }
        if (!escaped && answerer.Answered() == 1 && !MessageBoxOpen() &&
            m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View()), dialog}) && dialog->IsEnabled()) {
            escaped = true;
            wxUIActionSimulator().Char(WXK_ESCAPE);
        }
    });
    script.Start(50);
    m_frame->Canvas()->CallAfter([this] { View().OnCommand(1034); });
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return linkClicked; }));
    ASSERT_TRUE(CGuiDriver::RunUntil(
        [&] { return escaped && CGuiDriver::FindTopLevel("Pelagora - Fish Settings") == nullptr; }, 60000))
        << "answered " << answerer.Answered() << ", escaped " << escaped;
    script.Stop();
    EXPECT_EQ(answerer.Answered(), 1);
    EXPECT_EQ(m_urls.size(), 1u);
    EXPECT_TRUE(m_stack.AllAbove(m_frame, {ViewTestAccess::StatusStrip(View())}));
}

}  // namespace
