#include "app/AquariumApp.h"

#include <csignal>
#include <cstdio>

#include "app/MainFrame.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "view/EffectSoundPlayer.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void NoteStopSignal(int signal) { g_stopSignal = signal; }

// Without a usable lock folder a second copy could run beside this one.
bool ReportLockFailure()
{
    const std::string text = "Cannot take the single-instance lock in " + CNamedLock::LockFolder() + ".";
    std::fprintf(stderr, "%s\n", text.c_str());
    ShowMessageBox(text, "ERROR", MB_OK);
    return false;
}

}  // namespace

void CAquariumApp::InstallStopSignals()
{
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    m_stopTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &CAquariumApp::OnStopTimer, this, m_stopTimer.GetId());
    m_stopTimer.Start(50);
}

void CAquariumApp::OnStopTimer(wxTimerEvent&)
{
    if (!g_stopSignal) return;
    m_stopTimer.Stop();
    if (wxWindow* top = GetTopWindow()) top->Close(true);
    else ExitMainLoop();
}

bool CAquariumApp::OnInit()
{
    SetAppName("Pelagora");
    InstallStopSignals();
    // Another instance runs: leave at once, silently, before any window exists.
    const LockResult first = CNamedLock::Acquire("RerovIdUreduzi");
    if (first == LockResult::AlreadyHeld) ExitProcess(0);
    if (first == LockResult::Failed) return ReportLockFailure();
    const LockResult second = CNamedLock::Acquire("Pelagora");
    if (second == LockResult::AlreadyHeld) return false;
    if (second == LockResult::Failed) return ReportLockFailure();

    CMainFrame* frame = new CMainFrame();
    SetTopWindow(frame);
    if (!frame->CreateView()) {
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
