// SIGTERM while a loop other than the main one runs (the game-over dialog's,
// the command menu's, a file chooser's) ends the program by its orderly end, and lets go of the single-instance lock; a main thread that
// is stuck is ended by the watchdog, with a status of its own. The program
// runs in a child process (this binary again, running only the child's case),
// since the signal ends it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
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
#include "platform/PrivateProfile.h"
#include "platform/Toolkit.h"
#include "wx/ChildProgram.h"
#include "wx/GuiDriver.h"
#include "wx/RunningAquarium.h"
#include "common/ViewTestAccess.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/MusicDlg.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumCanvas.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>

using namespace pelagora::app;
using namespace pelagora::platform;
using namespace pelagora::dialogs;
using namespace pelagora::settings;
using namespace pelagora::view;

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

// What the child holds open when the signal comes; Stuck: a main thread that
// never returns to any loop. SizeBox: the plants dialog, whose first save the
// settings file's size limit refused, and the box that says so.
// SettingsGone: the pictures' dialog, and the settings file just replaced by
// a folder; the child sends itself the signal.
enum class Held { GameOver, CommandMenu, PictureChooser, MusicChooser, ToolBar, PicturesDialog, Stuck, SizeBox,
                  SettingsGone };

// Each box the child puts up names itself on stderr.
const char* const kBoxShown = "box shown: ";
int BoxesShown(const std::string& errors)
{
    int count = 0;
    for (size_t at = errors.find(kBoxShown); at != std::string::npos; at = errors.find(kBoxShown, at + 1)) ++count;
    return count;
}

// The settings file 60 bytes short of the limit and without the plants'
// section, which the plants dialog's first save then adds: a growth the
// limit refuses.
constexpr size_t kNearlyFull = kMaxProfileBytes - 60;
void FillTheSettingsFile()
{
    const std::string ini = SettingsFilePath();
    std::string text;
    bool skipping = false;
    std::istringstream lines(TestEnvironment::ReadFile(ini));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[') skipping = line == "[Plants Number]";
        if (!skipping) text += line + "\n";
    }
    text.append(kNearlyFull - text.size() - 1, ';');
    text.push_back('\n');
    WriteFileText(ini + ".new", text);
    std::rename((ini + ".new").c_str(), ini.c_str());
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
    GetPlatformSeams().messageBox = [real = GetPlatformSeams().messageBox](const std::string& text,
                                                                           const std::string& caption, long style) {
        std::fprintf(stderr, "%s%s\n", kBoxShown, caption.c_str());
        return real(text, caption, style);
    };
    ASSERT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    ASSERT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
    StopSignals::Install();
    CMainFrame* frame = StartAquariumWithoutHunters();
    ASSERT_NE(frame, nullptr);
    CNestedLoopProbe probe(std::getenv("PELAGORA_STOP_READY"));
    CAquariumView& view = frame->View();
    // For the parent: what the child holds is open.
    auto ready = [] {
        if (FILE* f = std::fopen(std::getenv("PELAGORA_STOP_READY"), "w")) std::fclose(f);
    };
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
    case Held::ToolBar:
        frame->CallAfter([&view, frame, ready] {
            view.ToolPopup().Popup(frame->Canvas());
            ready();
        });
        break;
    case Held::PicturesDialog:
        frame->CallAfter([&view, ready] {
            view.OnCommand(1052);
            ready();
        });
        break;
    case Held::Stuck:
        frame->CallAfter([ready] {
            ready();
            for (;;) pause();
        });
        break;
    case Held::SizeBox:
        frame->CallAfter([&view] {
            FillTheSettingsFile();
            view.OnCommand(1053);
        });
        break;
    case Held::SettingsGone:
        frame->CallAfter([&view] {
            view.OnCommand(1052);
            const std::string ini = SettingsFilePath();
            std::rename(ini.c_str(), (ini + ".moved").c_str());
            mkdir(ini.c_str(), 0700);
            std::raise(SIGTERM);
        });
        break;
    }
    RunAsTheProgram(frame);
}

namespace {

// shown: the title of a window that must be on the screen first (null: the
// child says when its loop runs or its window is open); id: the test's name.
// The tool bar and the pictures' dialog leave the main loop running.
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
    {Held::ToolBar, "the tool bar", nullptr, "ToolBar"},
    {Held::PicturesDialog, "the pictures' dialog", nullptr, "PicturesDialog"},
};

void PrintTo(const ModalCase& c, std::ostream* os) { *os << c.name; }

std::string ModalCaseName(const ::testing::TestParamInfo<ModalCase>& info) { return info.param.id; }

// A child of the program and its end.
class StopSignalTest : public TestEnvironment {
protected:
    // Starts the child and waits until it holds the state (the window of the
    // title is shown or, with none, the child says so); false if it never does.
    bool StartHolding(Held held, const char* shown)
    {
        const std::string ready = Root() + "/held-" + std::to_string(static_cast<int>(held));
        if (!m_child.Start(kChildCase,
                           {{"PELAGORA_STOP_CHILD", std::to_string(static_cast<int>(held))}, {"PELAGORA_STOP_READY", ready}},
                           Root() + "/child-stderr"))
            return false;
        auto holds = [&] { return shown ? WindowShown(shown) : FileExists(ready); };
        // The child starts the whole aquarium: minutes when sanitized on a
        // loaded machine. The bound only catches one that never gets there,
        // within the test's own limit.
        const bool there = PollFor([&] { return holds() || m_child.Ended(); }, 400000);
        if (there && holds()) return true;
        m_child.Kill();
        return false;
    }
    // Sends SIGTERM and waits for the end; false (the child killed) if none
    // came within ten seconds of the watchdog's time.
    bool Terminate()
    {
        const wxLongLong sent = wxGetLocalTimeMillis();
        kill(m_child.Pid(), SIGTERM);
        const bool gone = m_child.WaitEnd(StopSignals::kWatchdogMilliseconds + 10000);
        m_took = (wxGetLocalTimeMillis() - sent).ToLong();
        return gone;
    }
    int ExitStatus() const { return m_child.ExitStatus(); }
    std::string Errors() const { return m_child.Errors(); }
    void ExpectLocksFree()
    {
        EXPECT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
        EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
        CNamedLock::ReleaseAll();
    }

    CChildProgram m_child;
    long m_took = 0;
};

// One loop a test: each starts the whole program in a child.
class SignalWhileModal : public StopSignalTest, public ::testing::WithParamInterface<ModalCase> {};

}  // namespace

TEST_P(SignalWhileModal, SigtermInTheLoopEndsTheProgramAndFreesTheLock)
{
    const ModalCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartHolding(c.held, c.shown)) << "the child never held " << c.name << ": " << Errors();
    // The lock is held while it runs.
    EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::AlreadyHeld);

    // A second on a quiet machine; the deadline leaves room for a loaded one.
    ASSERT_TRUE(Terminate()) << "SIGTERM did not end the program behind " << c.name;
    std::printf("%s: ended %ld ms after SIGTERM\n", c.name, m_took);
    // 0 is the orderly end's; the watchdog's would say the orderly end never came.
    EXPECT_EQ(ExitStatus(), 0) << Errors();
    // The next start can take the lock.
    ExpectLocksFree();
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, SignalWhileModal, ::testing::ValuesIn(kModalCases), ModalCaseName);

// A main thread that never gets back to a loop cannot act on the signal: the
// watchdog ends the process a while after it, with its own status and line,
// and the locks are free.
TEST_F(StopSignalTest, TheWatchdogEndsAStuckMainThread)
{
    ASSERT_TRUE(StartHolding(Held::Stuck, nullptr)) << "the child never got stuck: " << Errors();
    EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::AlreadyHeld);
    ASSERT_TRUE(Terminate()) << "SIGTERM did not end a stuck program";
    std::printf("stuck main thread: ended %ld ms after SIGTERM\n", m_took);
    EXPECT_EQ(ExitStatus(), StopSignals::kWatchdogExitStatus) << Errors();
    EXPECT_NE(Errors().find("did not end in time after the stop signal; it ends now with status 3."),
              std::string::npos)
        << Errors();
    EXPECT_GE(m_took, StopSignals::kWatchdogMilliseconds) << "the watchdog did not wait its time";
    ExpectLocksFree();
}

// A stop at the box of a refused save: the stop's own save of the open
// dialogs meets the same refusal, and ends in order all the same, with no
// second box and the file as it was.
TEST_F(StopSignalTest, AStopAtTheSettingsSizeBoxEndsInOrderWithoutASecondBox)
{
    ASSERT_TRUE(StartHolding(Held::SizeBox, "ERROR")) << "the size box never came: " << Errors();
    ASSERT_TRUE(Terminate()) << "SIGTERM did not end the program behind the size box";
    std::printf("the size box: ended %ld ms after SIGTERM\n", m_took);
    EXPECT_EQ(ExitStatus(), 0) << Errors();
    EXPECT_EQ(BoxesShown(Errors()), 1) << Errors();
    struct stat st {};
    ASSERT_EQ(stat(SettingsFilePath().c_str(), &st), 0);
    EXPECT_EQ(static_cast<size_t>(st.st_size), kNearlyFull);
    ExpectLocksFree();
}

// A stop in the loop of a box that a save brought up in the middle of its
// batch of writes (the pictures' dialog saves its lot in one): what the batch
// held is written as the program ends, and not again.
TEST_F(StopSignalTest, AStopInTheMiddleOfABatchOfWritesWritesWhatItHeld)
{
    const std::string ini = SettingsFilePath();
    ASSERT_TRUE(WritePrivateProfileString("Custom Images", "RandomImage", "0", ini));
    struct stat ended {};
    {
        CProfileWriteBatch save;
        ASSERT_TRUE(WritePrivateProfileString("Custom Images", "RandomImage", "1", ini));
        EXPECT_THROW(StopSignals::EndNow(), ProcessExit);
        ASSERT_EQ(m_exits, std::vector<int>{0});
        EXPECT_NE(ReadFile(ini).find("RandomImage=1\n"), std::string::npos) << ReadFile(ini);
        ASSERT_EQ(stat(ini.c_str(), &ended), 0);
    }
    struct stat after {};
    ASSERT_EQ(stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, ended.st_ino) << "written again";
    EXPECT_EQ(after.st_mtim.tv_nsec, ended.st_mtim.tv_nsec) << "written again";
}

// The stop's save of an open dialog finds the settings file gone (a folder in
// its place): what would be a box goes to stderr, and the end goes on.
TEST_F(StopSignalTest, AStopWhoseSaveFindsTheSettingsFileGoneShowsNoBox)
{
    ASSERT_TRUE(m_child.Start(kChildCase, {{"PELAGORA_STOP_CHILD", std::to_string(static_cast<int>(Held::SettingsGone))},
                                           {"PELAGORA_STOP_READY", Root() + "/held"}},
                              Root() + "/child-stderr"));
    // The child starts the whole aquarium first: minutes when sanitized on a loaded machine.
    ASSERT_TRUE(m_child.WaitEnd(400000)) << "the stop did not end the program: " << Errors();
    EXPECT_EQ(ExitStatus(), 0) << Errors();
    EXPECT_NE(Errors().find("is not a regular file"), std::string::npos) << "the stop's save never met the folder: "
                                                                         << Errors();
    EXPECT_EQ(BoxesShown(Errors()), 0) << Errors();
    ExpectLocksFree();
}
