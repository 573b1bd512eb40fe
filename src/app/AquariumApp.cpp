#include "app/AquariumApp.h"

#include <csignal>
#include <cstdio>

#include <wx/evtloop.h>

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

void ReportAlreadyRunning()
{
    std::fprintf(stderr, "Pelagora is already running (its lock in %s is held); this start ends.\n",
                 CNamedLock::LockFolder().c_str());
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
    // A closed frame would not end a modal loop (a box, a settings or the
    // game-over dialog, a box of the start-up): the process would stay, holding
    // its lock. Inside one the program ends at once, as its Exit command does.
    const bool modal = !IsMainLoopRunning() || wxEventLoopBase::GetActive() != GetMainLoop() || MessageBoxOpen();
    if (!modal) {
        if (wxWindow* top = GetTopWindow()) top->Close(true);
        else ExitMainLoop();
        return;
    }
    if (CMainFrame* frame = CMainFrame::Live()) frame->ReleaseView();
    CEffectSoundPlayer::Shutdown();
    ExitProcess(0);
}

bool CAquariumApp::OnInit()
{
    SetAppName("Pelagora");
    InstallStopSignals();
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
