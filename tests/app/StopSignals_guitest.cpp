// SIGTERM while a loop other than the main one runs (the game-over dialog's,
// the command menu's, a file chooser's) ends the program within a second and
// lets go of the single-instance lock. The program runs in a child process
// (this binary again, running only the child's case), since the signal ends it.
#include <csignal>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/MainFrame.h"
#include "app/StopSignals.h"
#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "platform/Toolkit.h"
#include "wx/GuiDriver.h"
#include "wx/RunningAquarium.h"
#include "common/ViewTestAccess.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/MusicDlg.h"
#include "view/AquariumCanvas.h"
#include "view/EffectSoundPlayer.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>

using namespace pelagora::app;
using namespace pelagora::platform;
using namespace pelagora::dialogs;
using namespace pelagora::view;

extern char** environ;

namespace {

const char* const kChildCase = "StopSignalChild.DISABLED_HeldUntilASignal";

// A viewable top-level window of that title on the X server.
bool WindowShown(const char* title)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool found = false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            XWindowAttributes a;
            if (XFetchName(display, children[i], &name) && name) {
                found = std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &a) &&
                        a.map_state == IsViewable;
                XFree(name);
            }
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

// Writes the file once a loop of its own runs (for the parent to send the signal).
class CNestedLoopProbe : public wxTimer {
public:
    explicit CNestedLoopProbe(std::string path) : m_path(std::move(path)) { Start(20); }
    void Notify() override
    {
        if (!InNestedToolkitLoop()) return;
        Stop();
        if (FILE* f = std::fopen(m_path.c_str(), "w")) std::fclose(f);
    }

private:
    std::string m_path;
};

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// What the child holds open when the signal comes.
enum class Held { GameOver, CommandMenu, PictureChooser, MusicChooser };

bool PollFor(const std::function<bool()>& condition, int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (!condition()) {
        if (wxGetLocalTimeMillis() > end) return false;
        usleep(10000);
    }
    return true;
}

}  // namespace

// The child: the program's locks and signal handling and the aquarium, held
// in the state PELAGORA_STOP_CHILD names. Only a signal ends it.
TEST(StopSignalChild, DISABLED_HeldUntilASignal)
{
    const char* held = std::getenv("PELAGORA_STOP_CHILD");
    if (!held) GTEST_SKIP() << "run by SignalWhileModal.*";
    const Held state = static_cast<Held>(std::atoi(held));
    ResetPlatformSeams();
    ASSERT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    ASSERT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
    StopSignals::Install();
    CMainFrame* frame = StartAquariumWithoutHunters();
    ASSERT_NE(frame, nullptr);
    CNestedLoopProbe probe(std::getenv("PELAGORA_STOP_READY"));
    CAquariumView& view = frame->View();
    // A button of a dialog, pressed as a click would press it.
    auto press = [](wxWindow* dialog, int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->GetEventHandler()->ProcessEvent(click);
    };
    switch (state) {
    case Held::GameOver:
        GameTestAccess::SetLives(ViewTestAccess::Game(view), 1);
        GameTestAccess::Player(ViewTestAccess::Game(view)).m_bHidden = 1;
        break;
    case Held::CommandMenu:
        // By the Menu key, as the user opens it: the toolkit pops a menu up
        // only for an input event.
        frame->CallAfter([] { wxUIActionSimulator().Char(WXK_MENU); });
        break;
    case Held::PictureChooser:
        frame->CallAfter([&view, press] {
            view.OnCommand(1052);
            press(view.BackgroundDlg(), CBackgroundDlg::IDC_ADD);
        });
        break;
    case Held::MusicChooser:
        frame->CallAfter([&view, press] {
            view.OnCommand(1050);
            press(view.MusicDlg(), CMusicDlg::IDC_ADD_MUSIC);
        });
        break;
    }
    // The program's own main loop, as the program runs it, and its end when
    // that loop returns.
    wxTheApp->SetTopWindow(frame);
    wxTheApp->SetExitOnFrameDelete(true);
    const int code = wxTheApp->MainLoop();
    CEffectSoundPlayer::Shutdown();
    std::exit(code);
}

namespace {

// shown: the title of a window that must be on the screen first (null: the
// child says when its loop runs); id: the test's name.
struct ModalCase {
    Held held;
    const char* name;
    const char* shown;
    const char* id;
};
const ModalCase kModalCases[] = {
    {Held::GameOver, "the game-over dialog", "Game Over", "GameOverDialog"},
    {Held::CommandMenu, "the command menu", nullptr, "CommandMenu"},
    {Held::PictureChooser, "the pictures' file chooser", "Select a file", "PictureChooser"},
    {Held::MusicChooser, "the music's file chooser", "Open", "MusicChooser"},
};

void PrintTo(const ModalCase& c, std::ostream* os) { *os << c.name; }

std::string ModalCaseName(const ::testing::TestParamInfo<ModalCase>& info) { return info.param.id; }

// One loop a test: each starts the whole program in a child.
class SignalWhileModal : public TestEnvironment, public ::testing::WithParamInterface<ModalCase> {};

}  // namespace

TEST_P(SignalWhileModal, SigtermInTheLoopEndsTheProgramAndFreesTheLock)
{
    const ModalCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const std::string ready = Root() + "/nested-loop-" + std::to_string(static_cast<int>(c.held));
    setenv("PELAGORA_STOP_CHILD", std::to_string(static_cast<int>(c.held)).c_str(), 1);
    setenv("PELAGORA_STOP_READY", ready.c_str(), 1);
    setenv("PELAGORA_TEST_SHARED_HOME", "1", 1);
    const std::string filter = std::string("--gtest_filter=") + kChildCase;
    std::vector<char*> argv = {const_cast<char*>("/proc/self/exe"),
                               const_cast<char*>("--gtest_also_run_disabled_tests"),
                               const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
    unsetenv("PELAGORA_STOP_CHILD");
    unsetenv("PELAGORA_STOP_READY");
    unsetenv("PELAGORA_TEST_SHARED_HOME");
    ASSERT_EQ(spawned, 0);

    int status = 0;
    auto ended = [&] { return waitpid(child, &status, WNOHANG) == child; };
    auto held = [&] { return c.shown ? WindowShown(c.shown) : FileExists(ready); };
    // The child starts the whole aquarium: minutes when sanitized on a loaded
    // machine. The bound only catches one that never gets there, within the
    // test's own limit.
    const bool shown = PollFor([&] { return held() || ended(); }, 400000);
    if (!shown || !held()) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the child never held " << c.name;
    }
    // The lock is held while it runs.
    EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::AlreadyHeld);

    const wxLongLong sent = wxGetLocalTimeMillis();
    kill(child, SIGTERM);
    // A second on a quiet machine; the deadline leaves room for a loaded one.
    const bool gone = PollFor(ended, 10000);
    const long took = (wxGetLocalTimeMillis() - sent).ToLong();
    if (!gone) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "SIGTERM did not end the program behind " << c.name;
    }
    std::printf("%s: ended %ld ms after SIGTERM\n", c.name, took);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The next start can take the lock.
    EXPECT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
    CNamedLock::ReleaseAll();
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, SignalWhileModal, ::testing::ValuesIn(kModalCases), ModalCaseName);
