#include "app/AquariumApp.h"

#include <cstdio>

#include "app/MainFrame.h"
#include "app/StopSignals.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "view/EffectSoundPlayer.h"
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

void ReportAlreadyRunning()
{
    std::fprintf(stderr, "Pelagora is already running (its lock in %s is held); this start ends.\n",
                 CNamedLock::LockFolder().c_str());
}

}  // namespace

bool CAquariumApp::OnInit()
{
    SetAppName("Pelagora");
    StopSignals::Install();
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
