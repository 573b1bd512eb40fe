#pragma once
#include "app/Namespace.h"

namespace pelagora::app {

// A logout, kill or Ctrl+C (SIGTERM, SIGHUP, SIGINT) ends the program. The
// handlers only note the signal; a timer on the main thread acts on it, also
// inside a modal loop (a box, a dialog, a box of the start-up) and inside the
// toolkit's own loops (a popup menu, a file chooser), and a frame under way
// stops at its next step. Should the main thread not end the program within its
// bound (a long start-up step), a watchdog thread ends the process.
namespace StopSignals {
// How long the orderly end may take before the watchdog ends the process.
// On a machine loaded to three times its cores, steps the main thread cannot
// leave (the shaders the renderer compiles for the first frames, one after
// another) held the orderly end past a second built for use and past three
// seconds sanitized: the watchdog is for a main thread that never returns,
// and waits well past those.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kWatchdogMilliseconds = 8000;
#else
constexpr int kWatchdogMilliseconds = 3000;
#endif
// The watchdog's end, told apart from the orderly end's 0: what the orderly
// end would have done (the view's and the sound's end, the exit handlers) has
// not been done.
constexpr int kWatchdogExitStatus = 3;
void Install();
// Whether a stop signal came: for the start-up, which runs before the event
// loop that acts on it.
bool Requested();
// Ends the program at once with status 0, as its Exit command does, but
// leaving the view's context for the process's end to let go. Each window on
// the screen that writes the user's settings as it closes writes them first.
void EndNow();
}

}  // namespace pelagora::app
