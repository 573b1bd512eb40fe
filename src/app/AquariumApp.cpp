#include "app/AquariumApp.h"

#include <cstdio>
#include <unistd.h>

#include "app/MainFrame.h"
#include "app/StopSignals.h"
#include "platform/FolderFile.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "platform/CrashMarker.h"
#include "platform/TempFolder.h"
#include "view/EffectSoundPlayer.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>
#include "app/Namespace.h"

namespace pelagora::app {

namespace {

// Without a usable lock folder a second copy could run beside this one.
bool ReportLockFailure()
{
    const std::string text = "Cannot take the single-instance lock: " + CNamedLock::LastFailure() + ".";
    std::fprintf(stderr, "%s\n", text.c_str());
    ShowMessageBox(text, "ERROR", MB_OK);
    return false;
}

XIOErrorHandler g_toolkitOnDisplayLost = nullptr;

// The display went away (the X server ended, the session's connection
// broke): the toolkit ends the process without the exit handlers. That is no
// crash of the music being played, so its marker goes first.
int OnDisplayLost(Display* display)
{
    RemoveLiveCrashMarkers();
    CNamedLock::ReleaseAll();
    if (g_toolkitOnDisplayLost) return g_toolkitOnDisplayLost(display);
    std::fprintf(stderr, "Pelagora lost its display; it ends.\n");
    _exit(1);
}

void ReportAlreadyRunning()
{
    std::fprintf(stderr, "Pelagora is already running (its lock %s is held); this start ends.\n",
                 CNamedLock::LastHeld().c_str());
}

}  // namespace

bool CAquariumApp::OnInit()
{
    SetAppName("Pelagora");
    StopSignals::Install();
    // The toolkit has opened the display and set its own handler by now.
    g_toolkitOnDisplayLost = XSetIOErrorHandler(OnDisplayLost);
    // Another instance runs: leave at once, before any window exists, saying
    // why on the terminal only.
    const LockResult first = CNamedLock::Acquire("RerovIdUreduzi");
    if (first == LockResult::AlreadyHeld) {
        ReportAlreadyRunning();
        ExitProcess(0);
    }
    if (first == LockResult::Failed) return ReportLockFailure();
    const LockResult second = CNamedLock::Acquire("Pelagora");
    if (second == LockResult::AlreadyHeld) {
        ReportAlreadyRunning();
        return false;
    }
    if (second == LockResult::Failed) return ReportLockFailure();
    // A save killed in the middle leaves its temporary file behind for good.
    if (const std::string folder = FindTempFolder(); !folder.empty()) RemoveStaleWriteFiles(folder);

    CMainFrame* frame = new CMainFrame();
    SetTopWindow(frame);
    if (!frame->CreateView()) {
        // A stop asked for while starting ends the program as it would later.
        if (StopSignals::Requested()) StopSignals::EndNow();
        frame->Destroy();
        return false;
    }
    return true;
}

int CAquariumApp::OnExit()
{
    CEffectSoundPlayer::Shutdown();
    return wxApp::OnExit();
}

}  // namespace pelagora::app
