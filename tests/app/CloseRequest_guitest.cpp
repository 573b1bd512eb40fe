// A window manager's close request to each top-level window the program
// shows: the window does what its close does, the program goes on drawing or
// ends with status 0, and what the close writes is in the settings file.
// With no window manager the test sends the request (WM_DELETE_WINDOW)
// through the X server as Alt+F4, a close button or `wmctrl -c` sends it;
// under one (PELAGORA_TEST_WM, tests/support/xvfb.sh) the window is made the
// active one and Alt+F4 is pressed on the server's keyboard, so the request
// comes only if the window manager offers the window a close. And a stop signal while a settings dialog
// holds changes it has not saved yet: the changes are in the settings file.
//
// The program runs in a child process (this binary again, running only the
// child's case), since some closes and the stop end it. The child says which
// X window to close; the parent sends the request.
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "app/MainFrame.h"
#include "app/StopSignals.h"
#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "common/ViewTestAccess.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AppAboutDlg.h"
#include "dialogs/AquariumSettingsDlg.h"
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
#include "wx/ChildProgram.h"
#include "wx/RunningAquarium.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace pelagora::app;
using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

const char* const kChildCase = "CloseRequestChild.DISABLED_HoldsTheWindow";

// The commands of the aquarium dialog's first colour swatch and About icon.
constexpr int kFrontColourCommand = 1015;
constexpr int kAboutIconCommand = 1005;

// Files of the child's folder the two processes talk through.
std::string Target(const std::string& dir) { return dir + "/target"; }    // the X window to close
std::string Result(const std::string& dir) { return dir + "/result"; }    // "ok", or what failed
std::string Expected(const std::string& dir) { return dir + "/expect"; }  // section, key, value a line
std::string Seen(const std::string& dir) { return dir + "/seen"; }        // the close reached the program

// What a close request to the row's window does to the program.
enum class Closing { EndsTheProgram, LeavesItRunning, Stop };

struct WindowRow {
    const char* id;
    const char* name;
    Closing closing;
};

const WindowRow kCloseRows[] = {
    {"StatusStrip", "the status strip", Closing::LeavesItRunning},
    {"MainFrame", "the main frame", Closing::EndsTheProgram},
    {"MainFrameOverMusic", "the main frame with the music dialog open", Closing::EndsTheProgram},
    {"ToolBar", "the tool bar", Closing::LeavesItRunning},
    {"FishDialog", "the fish dialog", Closing::LeavesItRunning},
    {"PlantsDialog", "the plants dialog", Closing::LeavesItRunning},
    {"AquariumDialog", "the aquarium dialog", Closing::LeavesItRunning},
    {"MusicDialog", "the music dialog", Closing::LeavesItRunning},
    {"PicturesDialog", "the pictures' dialog", Closing::LeavesItRunning},
    {"PictureChooser", "the pictures' file chooser", Closing::LeavesItRunning},
    {"MusicChooser", "the music's file chooser", Closing::LeavesItRunning},
    {"ColourChooser", "the aquarium dialog's colour chooser", Closing::LeavesItRunning},
    {"WebPageBox", "the box F1 shows without a browser", Closing::LeavesItRunning},
    {"GameOver", "the game-over dialog", Closing::EndsTheProgram},
    {"AboutBox", "the aquarium dialog's About box", Closing::LeavesItRunning},
    {"AppAboutBox", "the application's About box", Closing::LeavesItRunning},
};

const WindowRow kStopRows[] = {
    {"StopInFishDialog", "the fish dialog", Closing::Stop},
    {"StopInPlantsDialog", "the plants dialog", Closing::Stop},
    {"StopInAquariumDialog", "the aquarium dialog", Closing::Stop},
};

// ---- The child: the aquarium with the row's window open ----

template <typename T>
T* ShownTopLevel()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<T*>(window); found && found->IsShown() && !found->IsBeingDeleted()) return found;
    return nullptr;
}

// A dialog's button, pressed as a click presses it.
void Press(wxWindow* dialog, int id) { CGuiDriver::SendCommand(dialog->FindWindow(id), wxEVT_BUTTON); }

// What the child does for its row.
struct ChildRow {
    // Steps that open the window, each once its condition holds; each runs
    // from the event loop and may stay in a modal loop of its own.
    struct Step {
        std::function<bool()> when;
        std::function<void()> run;
    };
    std::vector<Step> open;
    // The window the request goes to; null until it is on the screen.
    std::function<wxWindow*()> window;
    // Or, for a dialog of the toolkit's own, that one.
    bool toolkitDialog = false;
    // The user's last change, made as the request arrives, before the window handles it.
    std::function<void()> atClose;
    // What must hold once the request was handled: empty, or what did not.
    std::function<std::string()> after;
};

class CCloseChild : public wxTimer, public wxEventFilter {
public:
    CCloseChild(CMainFrame* frame, const std::string& row, const std::string& dir)
        : m_frame(frame), m_view(frame->View()), m_dir(dir), m_row(Make(row))
    {
        wxEvtHandler::AddFilter(this);
        Start(20);
    }
    ~CCloseChild() override { wxEvtHandler::RemoveFilter(this); }

private:
    enum class Phase { Opening, Waiting, Drawing };

    // What the close of a count dialog saves: its counts, in its section and
    // in what they are applied to.
    ChildRow CountDialog(int command, IKindCounts& applied)
    {
        ChildRow r;
        r.open = {{nullptr, [this, command] { m_view.OnCommand(command); }}};
        r.window = [] { return ShownTopLevel<CGridSettingsDlg>(); };
        r.atClose = [this] { ChangeGrid(); };
        r.after = [this, &applied] {
            if (ShownTopLevel<CGridSettingsDlg>()) return std::string("the dialog is still open");
            for (size_t k = 0; k < m_counts.size(); ++k)
                if (applied.Count(static_cast<int>(k)) != m_counts[k])
                    return "count " + std::to_string(k) + " is " + std::to_string(applied.Count(static_cast<int>(k))) +
                           ", not " + std::to_string(m_counts[k]);
            return std::string();
        };
        return r;
    }

    // The file chooser of a dialog's Add button: the request cancels it, no
    // chooser is left on the screen, and the dialog stays open with nothing added.
    ChildRow ChooserRow(int command, std::function<wxDialog*()> dialog, int addButton,
                        std::function<bool()> nothingAdded)
    {
        ChildRow r;
        r.open = {{nullptr, [this, command, dialog, addButton] {
                       m_view.OnCommand(command);
                       Press(dialog(), addButton);
                   }}};
        r.toolkitDialog = true;
        r.after = [dialog, nothingAdded] {
            if (ShownToolkitDialog()) return std::string("a chooser is still open");
            if (!dialog() || !dialog()->IsShown()) return std::string("its dialog closed too");
            return nothingAdded() ? std::string() : "the chooser added a file";
        };
        return r;
    }

    ChildRow Make(const std::string& id)
    {
        CAquariumView& view = m_view;
        ChildRow r;
        auto never = [] { return std::string(); };
        r.after = never;
        if (id == "StatusStrip") {
            r.window = [&view] { return view.StatusStrip(); };
            r.after = [&view] {
                CStatusStripDlg* strip = view.StatusStrip();
                return strip && strip->IsShown() && !strip->IsBeingDeleted() ? std::string() : "the strip is gone";
            };
        } else if (id == "MainFrame") {
            r.window = [this] { return m_frame; };
        } else if (id == "MainFrameOverMusic") {
            r.open = {{nullptr, [&view] { view.OnCommand(1050); }}};
            r.window = [this, &view] { return view.MusicDlg() && view.MusicDlg()->IsShown() ? m_frame : nullptr; };
            r.atClose = [this, &view] { ChangeMusicMode(view); };
        } else if (id == "ToolBar") {
            r.open = {{nullptr, [this] { m_view.ToolPopup().Popup(m_frame->Canvas()); }}};
            r.window = [&view] { return view.ToolPopup().IsOpen() ? view.ToolPopup().Window() : nullptr; };
            r.after = [&view] {
                if (view.ToolPopup().IsOpen()) return std::string("the bar is still open");
                if (!view.ToolPopup().Window()) return std::string("the bar's window is gone");
                return view.ToolPopup().m_nTool == kToolGame ? std::string() : "the bar's tool changed";
            };
        } else if (id == "FishDialog" || id == "StopInFishDialog") {
            r = CountDialog(1034, view.FishCounts());
        } else if (id == "PlantsDialog" || id == "StopInPlantsDialog") {
            r = CountDialog(1053, view.LiveSettings().PlantCounts());
        } else if (id == "AquariumDialog" || id == "StopInAquariumDialog") {
            r.open = {{nullptr, [&view] { view.OnCommand(1040); }}};
            r.window = [] { return ShownTopLevel<CAquariumSettingsDlg>(); };
            r.atClose = [this] {
                CAquariumSettingsDlg* dialog = ShownTopLevel<CAquariumSettingsDlg>();
                dialog->m_form.OnShowTerra();
                m_terra = dialog->m_form.m_bShowTerra;
                Expect("Aquarium Settings", "Show Terra", std::to_string(m_terra));
            };
            r.after = [this, &view] {
                if (ShownTopLevel<CAquariumSettingsDlg>()) return std::string("the dialog is still open");
                return view.Settings().showTerra == m_terra ? std::string() : "the tank did not take the change";
            };
        } else if (id == "MusicDialog") {
            r.open = {{nullptr, [&view] { view.OnCommand(1050); }}};
            r.window = [&view] { return view.MusicDlg() && view.MusicDlg()->IsShown() ? view.MusicDlg() : nullptr; };
            r.atClose = [this, &view] { ChangeMusicMode(view); };
            r.after = [&view] {
                if (!view.MusicDlg()) return std::string("the dialog is gone");
                return view.MusicDlg()->IsShown() ? std::string("the dialog is still shown") : std::string();
            };
        } else if (id == "PicturesDialog") {
            r.open = {{nullptr, [&view] { view.OnCommand(1052); }}};
            r.window = [&view] {
                return view.BackgroundDlg() && view.BackgroundDlg()->IsShown() ? view.BackgroundDlg() : nullptr;
            };
            r.atClose = [this, &view] {
                view.BackgroundDlg()->OnRandom();
                Expect("Custom Images", "RandomImage", "1");
                Expect("Custom Images", "RepeatImage", "0");
            };
            r.after = [&view] {
                if (!view.BackgroundDlg()) return std::string("the dialog is gone");
                return view.BackgroundDlg()->IsShown() ? std::string("the dialog is still shown") : std::string();
            };
        } else if (id == "PictureChooser") {
            r = ChooserRow(1052, [&view] { return view.BackgroundDlg(); }, CBackgroundDlg::IDC_ADD,
                           [&view] { return view.BackgroundDlg()->Images().Count() == 0; });
        } else if (id == "MusicChooser") {
            r = ChooserRow(1050, [&view] { return view.MusicDlg(); }, CMusicDlg::IDC_ADD_MUSIC,
                           [&view] { return view.MusicDlg()->Playlist().Rows().empty(); });
        } else if (id == "ColourChooser" || id == "AboutBox") {
            const bool about = id == "AboutBox";
            r.open = {{nullptr, [&view] { view.OnCommand(1040); }},
                      {[] { return ShownTopLevel<CAquariumSettingsDlg>() != nullptr; },
                       [this, about] {
                           CAquariumSettingsDlg* dialog = ShownTopLevel<CAquariumSettingsDlg>();
                           m_colour = *dialog->m_form.ColourOf(kFrontColourCommand);
                           Press(dialog, about ? kAboutIconCommand : kFrontColourCommand);
                       }}};
            if (about) r.window = [] { return ShownTopLevel<CAboutDlg>(); };
            r.toolkitDialog = !about;
            r.after = [this, about] {
                CAquariumSettingsDlg* dialog = ShownTopLevel<CAquariumSettingsDlg>();
                if (!dialog || !dialog->IsModal()) return std::string("the aquarium dialog closed too");
                if (about && ShownTopLevel<CAboutDlg>()) return std::string("the About box is still open");
                return *dialog->m_form.ColourOf(kFrontColourCommand) == m_colour ? std::string() : "the colour changed";
            };
        } else if (id == "WebPageBox") {
            GetPlatformSeams().openUrl = [](const std::string&, const std::function<void()>& notOpened) { notOpened(); };
            r.open = {{nullptr, [&view] { view.PreTranslateKey(WXK_F1); }}};
            r.toolkitDialog = true;
            r.after = [] { return MessageBoxOpen() ? std::string("the box is still open") : std::string(); };
        } else if (id == "GameOver") {
            r.open = {{nullptr, [&view] {
                           GameTestAccess::SetLives(ViewTestAccess::Game(view), 1);
                           GameTestAccess::Player(ViewTestAccess::Game(view)).m_bHidden = 1;
                       }}};
            r.window = [] { return ShownTopLevel<CGameOverDlg>(); };
        } else if (id == "AppAboutBox") {
            r.open = {{nullptr, [] {
                           CAppAboutDlg about(nullptr);
                           about.ShowModal();
                       }}};
            r.window = [] { return ShownTopLevel<CAppAboutDlg>(); };
            r.after = [] { return ShownTopLevel<CAppAboutDlg>() ? std::string("the box is still open") : std::string(); };
        }
        return r;
    }

    void ChangeGrid()
    {
        CGridSettingsDlg* dialog = ShownTopLevel<CGridSettingsDlg>();
        dialog->OnRandom();
        const CCountGrid& grid = dialog->Grid();
        m_counts.assign(grid.Counts(), grid.Counts() + grid.Cells());
        for (int k = 0; k < grid.Cells(); ++k)
            Expect(grid.Rules().section, grid.Rules().keyPrefix + std::to_string(k), std::to_string(m_counts[k]));
    }

    void ChangeMusicMode(CAquariumView& view)
    {
        view.MusicDlg()->Playlist().OnRandom();
        Expect("Custom Settings", "RandomMusic", "1");
        Expect("Custom Settings", "RepeatMusic", "0");
    }

    // Written at once: a close may end the program next.
    void Expect(const std::string& section, const std::string& key, const std::string& value)
    {
        m_expected += section + "\t" + key + "\t" + value + "\n";
        WriteFileText(Expected(m_dir), m_expected);
    }

    // The toolkit's handle of the window on the screen, or null.
    void* TargetHandle()
    {
        if (m_row.toolkitDialog) return ShownToolkitDialog();
        wxWindow* window = m_row.window ? m_row.window() : nullptr;
        return window && window->IsShownOnScreen() ? window->GetHandle() : nullptr;
    }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_CLOSE_WINDOW && m_phase == Phase::Waiting && !m_row.toolkitDialog &&
            m_row.window && event.GetEventObject() == m_row.window()) {
            if (m_row.atClose) m_row.atClose();
            m_closeSeen = true;
            WriteFileText(Seen(m_dir), "1");
        }
        return Event_Skip;
    }

    void Notify() override
    {
        if (m_phase == Phase::Opening) {
            // Each step from the event loop: one that opens a modal loop must not hold this timer.
            if (m_step < m_row.open.size() && (!m_row.open[m_step].when || m_row.open[m_step].when()))
                m_frame->CallAfter(m_row.open[m_step++].run);
            if (m_step < m_row.open.size()) return;
            m_target = TargetHandle();
            if (!m_target || !XWindowOf(m_target)) return;
            if (std::getenv("PELAGORA_CLOSE_STOP")) return StopWithChanges();
            m_phase = Phase::Waiting;
            WriteFileText(Target(m_dir), std::to_string(XWindowOf(m_target)));
        } else if (m_phase == Phase::Waiting) {
            const bool seen = m_row.toolkitDialog ? ShownToolkitDialog() != m_target : m_closeSeen;
            if (!seen) return;
            WriteFileText(Seen(m_dir), "1");
            m_phase = Phase::Drawing;
            m_frames = m_frame->Canvas()->FramesPresented();
        } else {
            // Still drawing: frames go on and the strip's time goes on (two changes of it).
            CStatusStripDlg* strip = m_view.StatusStrip();
            if (!strip) return Finish("the strip is gone");
            const wxImage& time = strip->m_ledTime.Surface();
            if (time.IsOk() && (!m_time.IsOk() || time.GetSize() != m_time.GetSize() ||
                                std::memcmp(time.GetData(), m_time.GetData(), size_t(time.GetWidth()) * time.GetHeight() * 3))) {
                m_time = time.Copy();
                ++m_timeChanges;
            }
            if (m_frame->Canvas()->FramesPresented() < m_frames + 10 || m_timeChanges < 3) return;
            Finish(m_row.after());
        }
    }

    void Finish(const std::string& failed)
    {
        Stop();
        WriteFileText(Result(m_dir), failed.empty() ? "ok" : failed);
        ExitProcess(0);
    }

    // A stop signal comes with changes the dialog has not saved: its timer
    // saves them soon, and the stop acts first, as its own timer would.
    void StopWithChanges()
    {
        Stop();
        m_row.atClose();
        std::raise(SIGTERM);
        if (StopSignals::Requested()) StopSignals::EndNow();
    }

    CMainFrame* m_frame;
    CAquariumView& m_view;
    std::string m_dir;
    ChildRow m_row;
    Phase m_phase = Phase::Opening;
    size_t m_step = 0;
    void* m_target = nullptr;
    bool m_closeSeen = false;
    long m_frames = 0;
    wxImage m_time;
    int m_timeChanges = 0;
    std::vector<int> m_counts;
    int m_terra = 0;
    COLORREF m_colour = 0;
    std::string m_expected;
};

}  // namespace

// The child: the program's signal handling and the aquarium, with the window
// of PELAGORA_CLOSE_ROW open.
TEST(CloseRequestChild, DISABLED_HoldsTheWindow)
{
    const char* row = std::getenv("PELAGORA_CLOSE_ROW");
    const char* dir = std::getenv("PELAGORA_CLOSE_DIR");
    if (!row || !dir) GTEST_SKIP() << "run by CloseRequest.* and StopWithChanges.*";
    // The real boxes, choosers and end of the process.
    ResetPlatformSeams();
    StopSignals::Install();
    CMainFrame* frame = StartAquariumWithoutHunters();
    ASSERT_NE(frame, nullptr);
    CCloseChild child(frame, row, dir);
    RunAsTheProgram(frame);
}

namespace {

// A viewable window of the X server.
bool Viewable(Display* display, Window window)
{
    XWindowAttributes a;
    return XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable;
}

// A client message about the window, of the type and first datum, with the
// time left to the receiver, sent to `to` (the window or the root).
void SendClientMessage(Display* display, Window to, Window window, const char* type, long first, long mask)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, to, False, mask, &event);
    XSync(display, False);
}

// WM_DELETE_WINDOW as a window manager sends it (ICCCM 4.2.8.1).
void SendDeleteWindow(Display* display, Window window)
{
    SendClientMessage(display, window, window, "WM_PROTOCOLS",
                      static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False)), NoEventMask);
}

// The window manager the test runs under, or null for none.
const char* WindowManager()
{
    const char* wm = std::getenv("PELAGORA_TEST_WM");
    return wm && *wm && std::strcmp(wm, "none") != 0 ? wm : nullptr;
}

// The window the window manager holds active (_NET_ACTIVE_WINDOW), or None.
Window ActiveWindow(Display* display)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0,
                           1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        active = static_cast<Window>(*reinterpret_cast<const unsigned long*>(data));
    if (data) XFree(data);
    return active;
}

// Asks the window manager to make the window active, as a pager or a task
// bar asks (EWMH _NET_ACTIVE_WINDOW, source 2): no focus-stealing rule holds it back.
void AskToActivate(Display* display, Window window)
{
    SendClientMessage(display, DefaultRootWindow(display), window, "_NET_ACTIVE_WINDOW", 2,
                      SubstructureRedirectMask | SubstructureNotifyMask);
}

// Alt+F4 on the server's keyboard, as a user presses it.
void PressAltF4(Display* display)
{
    const unsigned alt = XKeysymToKeycode(display, XK_Alt_L), f4 = XKeysymToKeycode(display, XK_F4);
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XTestFakeKeyEvent(display, f4, True, CurrentTime);
    XTestFakeKeyEvent(display, f4, False, CurrentTime);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
}

void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.name; }
std::string RowName(const ::testing::TestParamInfo<WindowRow>& info) { return info.param.id; }

class ChildTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
    }
    void TearDown() override
    {
        m_child.Kill();
        if (m_display) XCloseDisplay(m_display);
        TestEnvironment::TearDown();
    }
    bool StartChild(const WindowRow& row)
    {
        CChildProgram::Environment environment = {{"PELAGORA_CLOSE_ROW", row.id}, {"PELAGORA_CLOSE_DIR", Root()}};
        if (row.closing == Closing::Stop) environment.emplace_back("PELAGORA_CLOSE_STOP", "1");
        return m_child.Start(kChildCase, environment, Root() + "/child-stderr");
    }
    // Each line the child expects of the settings file, as the file holds it now.
    void ExpectSettingsKept()
    {
        std::istringstream lines(ReadFile(Expected(Root())));
        std::string section, key, value;
        int kept = 0;
        while (std::getline(lines, section, '\t') && std::getline(lines, key, '\t') && std::getline(lines, value)) {
            EXPECT_EQ(GetPrivateProfileString(section, key, "(none)", SettingsFilePath()), value)
                << "[" << section << "] " << key;
            ++kept;
        }
        m_kept = kept;
    }

    Display* m_display = nullptr;
    CChildProgram m_child;
    int m_kept = 0;
};

// The child starts the whole aquarium: minutes when sanitized on a loaded
// machine. The bounds only catch a child that never gets there.
constexpr int kStartBound = 400000;
constexpr int kEndBound = 240000;

class CloseRequest : public ChildTest, public ::testing::WithParamInterface<WindowRow> {};
class StopWithChanges : public ChildTest, public ::testing::WithParamInterface<WindowRow> {};

}  // namespace

TEST_P(CloseRequest, TheWindowDoesWhatItsCloseDoes)
{
    const WindowRow& row = GetParam();
    if (WindowManager() && std::strcmp(row.id, "StatusStrip") == 0)
        GTEST_SKIP() << "the strip offers a window manager no close: its Exit Game is the way out";
    ASSERT_TRUE(StartChild(row));
    ASSERT_TRUE(PollFor([&] { return FileExists(Target(Root())) || m_child.Ended(); }, kStartBound))
        << "the child never opened " << row.name;
    ASSERT_FALSE(m_child.Ended()) << "the child ended (" << m_child.ExitStatus() << ") before it opened " << row.name
                                  << ": " << m_child.Errors();
    const Window window = std::stoul(ReadFile(Target(Root())));
    ASSERT_TRUE(PollFor([&] { return Viewable(m_display, window); }, CGuiDriver::kPatience)) << row.name << " never shown";

    if (!WindowManager()) {
        SendDeleteWindow(m_display, window);
    } else {
        // A window manager now and then drops a shortcut (kwin the first one
        // after it starts; the active window may change under the press): it
        // is pressed again while the close has not reached the program. A
        // window it offers no close never gets one however often it is pressed.
        for (int press = 1;; ++press) {
            // Gone meanwhile: the close came after all.
            if (press > 1 && !Viewable(m_display, window)) break;
            AskToActivate(m_display, window);
            ASSERT_TRUE(PollFor([&] { return ActiveWindow(m_display) == window; }, CGuiDriver::kPatience))
                << WindowManager() << " never made " << row.name << " the active window";
            PressAltF4(m_display);
            if (press == 3 || PollFor([&] { return m_child.Ended() || FileExists(Seen(Root())); }, 30000)) break;
        }
    }

    ASSERT_TRUE(m_child.WaitEnd(kEndBound)) << "the program neither ended nor went on drawing after " << row.name
                                            << " was asked to close: " << m_child.Errors();
    EXPECT_EQ(m_child.ExitStatus(), 0) << m_child.Errors();
    if (row.closing == Closing::EndsTheProgram) {
        EXPECT_FALSE(FileExists(Result(Root()))) << "the program went on: " << ReadFile(Result(Root()));
    } else {
        EXPECT_EQ(ReadFile(Result(Root())), "ok") << m_child.Errors();
    }
    ExpectSettingsKept();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CloseRequest, ::testing::ValuesIn(kCloseRows), RowName);

TEST_P(StopWithChanges, TheChangesAreInTheSettingsFile)
{
    const WindowRow& row = GetParam();
    ASSERT_TRUE(StartChild(row));
    ASSERT_TRUE(m_child.WaitEnd(kStartBound)) << "the stop did not end the program: " << m_child.Errors();
    EXPECT_EQ(m_child.ExitStatus(), 0) << m_child.Errors();
    ExpectSettingsKept();
    EXPECT_GT(m_kept, 0) << "the child changed nothing";
}

INSTANTIATE_TEST_SUITE_P(SettingsDialogs, StopWithChanges, ::testing::ValuesIn(kStopRows), RowName);
