#pragma once
#include "app/Namespace.h"

namespace pelagora::app {

// A logout, kill or Ctrl+C (SIGTERM, SIGHUP, SIGINT) ends the program. The
// handlers only note the signal; a timer on the main thread acts on it, also
// inside a modal loop (a box, a dialog, a box of the start-up).
namespace StopSignals {
void Install();
}

}  // namespace pelagora::app
