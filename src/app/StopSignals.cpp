#include "app/StopSignals.h"

#include <csignal>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include "app/MainFrame.h"
#include "platform/PlatformSeams.h"
#include "view/EffectSoundPlayer.h"
#include "app/Namespace.h"

namespace pelagora::app {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void NoteStopSignal(int signal) { g_stopSignal = signal; }

class CStopTimer : public wxTimer {
public:
    void Notify() override
    {
        if (!g_stopSignal) return;
        Stop();
        wxAppConsole* app = wxAppConsole::GetInstance();
        // Outside a modal loop the frame closes as on Escape. A closed frame
        // would not end a modal loop: the process would stay, holding its lock.
        // Inside one the program ends at once, as its Exit command does.
        const bool modal = !app || !app->IsMainLoopRunning() || wxEventLoopBase::GetActive() != app->GetMainLoop() ||
                           MessageBoxOpen();
        if (!modal) {
            if (wxWindow* top = wxTheApp->GetTopWindow()) top->Close(true);
            else app->ExitMainLoop();
            return;
        }
        StopSignals::EndNow();
    }
};

}  // namespace

bool StopSignals::Requested() { return g_stopSignal != 0; }

void StopSignals::EndNow()
{
    if (CMainFrame* frame = CMainFrame::Live()) frame->ReleaseView();
    CEffectSoundPlayer::Shutdown();
    ExitProcess(0);
}

void StopSignals::Install()
{
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // Lives as long as the process.
    static CStopTimer* timer = new CStopTimer;
    timer->Start(50);
}

}  // namespace pelagora::app
