#include "app/StopSignals.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <wx/timer.h>

#include "app/MainFrame.h"
#include "dialogs/SavesOnClose.h"
#include "platform/CrashMarker.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "view/EffectSoundPlayer.h"
#include "app/Namespace.h"

namespace pelagora::app {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
// Wakes the watchdog thread: the handler may only write to it.
int g_wakeWrite = -1;

void NoteStopSignal(int signal)
{
    if (g_stopSignal) return;
    g_stopSignal = signal;
    const int saved = errno;
    const char byte = 1;
    if (g_wakeWrite >= 0) (void)!write(g_wakeWrite, &byte, 1);
    errno = saved;
}

// Last resort: whatever loop the main thread is stuck in (one of the
// toolkit's own, a long start-up step), the process ends a while after the
// signal, its locks and music markers let go first, with a status that tells
// this end from the orderly one.
void Watchdog(int wakeRead)
{
    char byte = 0;
    while (read(wakeRead, &byte, 1) < 0 && errno == EINTR) {
    }
    // Only a process that outlives the wait comes back from here. The sleep
    // goes on after a signal handled on this thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(StopSignals::kWatchdogMilliseconds));
    static_assert(StopSignals::kWatchdogExitStatus == 3, "the line below names the status");
    static const char kSay[] = "Pelagora did not end in time after the stop signal; it ends now with status 3.\n";
    (void)!write(STDERR_FILENO, kSay, sizeof kSay - 1);
    RemoveLiveCrashMarkers();
    CNamedLock::ReleaseAll();
    _exit(StopSignals::kWatchdogExitStatus);
}

class CStopTimer : public wxTimer {
public:
    // In the main loop as in a modal one or the toolkit's own (a popup menu,
    // a file chooser), the program ends at once. Closing the
    // frame would end no modal loop, and in the main loop it waits for the
    // frame's deletion at idle time and the context's release, which on a
    // loaded machine took up to a second.
    void Notify() override
    {
        if (!g_stopSignal) return;
        Stop();
        StopSignals::EndNow();
    }
};

}  // namespace

bool StopSignals::Requested() { return g_stopSignal != 0; }

void StopSignals::EndNow()
{
    // Nothing the end does may wait for the user: a save refused now (the
    // settings file full or gone) says so on stderr only.
    ShowNoMoreBoxes();
    // What the user set in a window still open is kept, as its close would
    // keep it: before the view lets its dialogs go.
    SaveOpenWindows();
    // A save the stop came in the middle of (in a box's loop) holds its
    // writes for its batch's end, which never comes.
    SaveProfileWriteBatchesNow();
    if (CMainFrame* frame = CMainFrame::Live()) frame->ReleaseView();
    CEffectSoundPlayer::Shutdown();
    // The exit handlers can take a while on a busy machine: the next start
    // need not wait for them. Markers go before the lock that covers them.
    RemoveLiveCrashMarkers();
    CNamedLock::ReleaseAll();
    ExitProcess(0);
}

void StopSignals::Install()
{
    int wake[2] = {-1, -1};
    if (g_wakeWrite < 0 && pipe2(wake, O_CLOEXEC) == 0) {
        g_wakeWrite = wake[1];
        std::thread(Watchdog, wake[0]).detach();
    }
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // Lives as long as the process. The toolkit runs its timers in every
    // loop, its own nested ones too.
    static CStopTimer* timer = new CStopTimer;
    timer->Start(50);
}

}  // namespace pelagora::app
