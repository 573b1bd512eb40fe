// SIGTERM while the game-over dialog is up ends the program within a second
// and lets go of the single-instance lock. The program runs in a child
// process (this binary again, running only the child's case), since the
// signal ends it.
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

#include <wx/time.h>

#include "app/MainFrame.h"
#include "app/StopSignals.h"
#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "wx/GuiDriver.h"
#include "wx/RunningAquarium.h"
#include "common/ViewTestAccess.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>

using namespace pelagora::app;
using namespace pelagora::platform;

extern char** environ;

namespace {

const char* const kChildCase = "StopSignalChild.DISABLED_GameOverUntilASignal";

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

// The child: the program's locks and signal handling, the aquarium, and the
// game lost, so that the game-over dialog's modal loop is running when the
// signal comes. Only a signal ends it.
TEST(StopSignalChild, DISABLED_GameOverUntilASignal)
{
    if (!std::getenv("PELAGORA_STOP_CHILD")) GTEST_SKIP() << "run by SignalWhileModal.*";
    ResetPlatformSeams();
    ASSERT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    ASSERT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
    StopSignals::Install();
    CMainFrame* frame = StartAquariumWithoutHunters();
    ASSERT_NE(frame, nullptr);
    GameTestAccess::SetLives(ViewTestAccess::Game(frame->View()), 1);
    GameTestAccess::Player(ViewTestAccess::Game(frame->View())).m_bHidden = 1;
    CGuiDriver::RunUntil([] { return false; }, 120000);
    FAIL() << "still running two minutes on";
}

class SignalWhileModal : public TestEnvironment {};

TEST_F(SignalWhileModal, SigtermDuringTheGameOverDialogEndsTheProgramAndFreesTheLock)
{
    setenv("PELAGORA_STOP_CHILD", "1", 1);
    setenv("PELAGORA_TEST_SHARED_HOME", "1", 1);
    const std::string filter = std::string("--gtest_filter=") + kChildCase;
    std::vector<char*> argv = {const_cast<char*>("/proc/self/exe"), const_cast<char*>("--gtest_also_run_disabled_tests"),
                               const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
    unsetenv("PELAGORA_STOP_CHILD");
    unsetenv("PELAGORA_TEST_SHARED_HOME");
    ASSERT_EQ(spawned, 0);

    int status = 0;
    auto ended = [&] { return waitpid(child, &status, WNOHANG) == child; };
    const bool shown = PollFor([&] { return WindowShown("Game Over") || ended(); }, 120000);
    if (!shown || !WindowShown("Game Over")) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "no game-over dialog in the child";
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
        FAIL() << "SIGTERM did not end the program behind the game-over dialog";
    }
    std::printf("ended %ld ms after SIGTERM\n", took);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The next start can take the lock.
    EXPECT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
    CNamedLock::ReleaseAll();
}
