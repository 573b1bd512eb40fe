#pragma once
#include <functional>
#include <optional>
#include <string>
#include "platform/Namespace.h"

// The GUI toolkit under wx (GTK 3 on X11), for what wx offers no call of its
// own. Only Toolkit.cpp includes the toolkit's headers.
namespace pelagora::platform {

// A window of the toolkit: a wx window's handle (wxWindow::GetHandle()), or
// one that wx does not list (a file chooser on the screen). Each call does
// nothing, or answers no, for a null one or one not yet on the screen.
using ToolkitWindow = void*;

// Raises the top-level window in the stacking order and nothing else: wx's
// Raise presents the window, which also takes the keyboard.
void RaiseWindow(ToolkitWindow window);
// Whether the keyboard is another program's: the server gives it to a window
// that is not the program's own (a window manager's own window counts as
// another's). No when nobody holds it, or with no X display.
bool KeyboardHeldElsewhere();
// Whether the server stacks the top-level window above the other: the
// windows a window manager frames them in are compared. No when either is
// not on the screen.
bool StackedAbove(ToolkitWindow upper, ToolkitWindow lower);
// Raises each message box of the toolkit that is on the screen.
void RaiseMessageBoxes();
// Tells the window manager never to give the top-level window the keyboard
// (ICCCM input hint): its buttons still take clicks.
void RefuseKeyboard(ToolkitWindow window);
// The X window of a top-level window; 0 for none.
unsigned long XWindowOf(ToolkitWindow window);

// Called with each X event (an XEvent) the server sends for the window's own
// X window, before the toolkit handles it as ever.
using XEventWatcher = void (*)(const void* xevent, void* data);
void WatchXEvents(ToolkitWindow window, XEventWatcher watcher, void* data);
void UnwatchXEvents(ToolkitWindow window, XEventWatcher watcher, void* data);

// Handles the toolkit's events, waiting for each, until the window's X
// window is viewable on the server: true then, false as soon as `stop` says
// so after an event. A window manager maps a top-level window in its own
// time, and the toolkit may hold the show back until the manager has told
// it the window's decorations.
bool WaitUntilViewable(ToolkitWindow window, const std::function<bool()>& stop);

// A one-shot timer of the main loop that fires only once no input or drawing
// waits, as a system's timer message does; posted work (wx's idle) runs at
// its level. At the loop's default
// priority a timer due on every turn (a frame longer than its period) keeps the
// toolkit from ever drawing, and the toolkit hands on the pointer's motion only
// after a drawing turn: the motion waited for good. Fires and is stopped on the
// main thread only.
class LowPriorityTimer {
public:
    explicit LowPriorityTimer(std::function<void()> fire);
    ~LowPriorityTimer();
    LowPriorityTimer(const LowPriorityTimer&) = delete;
    LowPriorityTimer& operator=(const LowPriorityTimer&) = delete;
    // Fires once, no sooner than the milliseconds from now; a start while
    // running starts again from now.
    void StartOnce(int milliseconds);
    void Stop();
    bool IsRunning() const { return m_source != 0; }

private:
    static int Fire(void* self);
    std::function<void()> m_fire;
    unsigned m_source = 0;
};
// Whether the display holds events read from the X connection, or the
// connection some, that the toolkit has not handed out yet.
bool DisplayEventsPending();
// Whether a loop of the toolkit's own runs inside the main loop (a popup
// menu, a file or colour chooser): it is no wx modal loop, and only its own
// end returns to the main loop.
bool InNestedToolkitLoop();

// File choosers. Adds to each filter of the chooser a rule that takes a local
// file whose name, as its bytes, `takes` takes; the filter's patterns still
// take what they take.
void AddToChooserFilters(ToolkitWindow chooser, std::function<bool(const std::string& nameBytes)> takes);
// The bytes of the name chosen; empty for none.
std::string ChooserFileName(ToolkitWindow chooser);
// Whether the filter chosen in the chooser takes a file of the name (its
// bytes; null for a file that is not local) shown as displayName; none when
// the chooser has no filter.
std::optional<bool> ChooserFilterTakes(ToolkitWindow chooser, const char* nameBytes, const char* displayName);
// The file chooser on the screen, the latest listed; null for none.
ToolkitWindow ShownFileChooser();
// The dialog of the toolkit's own on the screen (a message box, a file or
// colour chooser), the latest listed; null for none.
ToolkitWindow ShownToolkitDialog();
// Selects the file in the chooser; false when the chooser refused.
bool SelectChooserFile(ToolkitWindow chooser, const std::string& path);
// Answers the chooser as its Open or its Cancel button would.
void AnswerChooser(ToolkitWindow chooser, bool open);

// Hands the address to the desktop's handler of its scheme, as the desktop's
// own settings name it (GIO); false when none took it. A handler started for
// it that then ends with a failure (an opener that found no browser) has not
// opened it: failed runs then, from the main loop. One still running (a
// browser) or ended well has opened it. Nothing waits for the handler.
bool OpenWithDesktopHandler(const std::string& address, std::function<void()> failed);
// How many handlers started by OpenWithDesktopHandler have not ended yet, or
// whose end has not been handled.
int DesktopHandlersRunning();

}  // namespace pelagora::platform
