#pragma once
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <string>

class wxWindow;
class wxTopLevelWindow;

// Drives the wx event loop and the X server (Xvfb) for window tests: waiting,
// simulated input (real X events through XTest, or events handed straight to
// a window), finding windows and taking screenshots.
class CGuiDriver {
public:
    // Handles everything pending (X events, timers, posted events, idle) once.
    static void Yield();
    // How long a wait for something that should happen may take. Passing
    // waits end as soon as their condition holds, so this only costs time
    // when a test fails; it is long because a loaded machine (or a sanitized
    // build) can stall the program and the X server for seconds.
    static constexpr int kPatience = 60000;
    // Runs the event loop for the given time. Only for a gap that must pass
    // (clicks further apart than a double click); to wait for something, use
    // RunUntil, and to let given input take effect, Settle.
    static void RunFor(int milliseconds);
    // Runs the event loop until the predicate holds; false when the time ran out.
    static bool RunUntil(const std::function<bool()>& predicate, int timeoutMilliseconds = kPatience);
    // Lets everything the input sent so far causes happen: the X server has
    // handled every request and the events it sent back, the posted events and
    // the idle handlers have run. After it, "nothing happened" is a fact, not
    // a guess about how long something would take.
    static void Settle();
    // Waits until the window is mapped and has settled at its place on screen.
    static bool WaitShown(wxWindow* window, int timeoutMilliseconds = kPatience);
    // Waits until the server shows the window's top-level window (a window
    // manager maps and places it after the toolkit calls it shown), at a
    // place that has stopped changing and that holds the window.
    static bool WaitPlaced(wxWindow* window, int timeoutMilliseconds = kPatience);

    // Real input through the X server, as a user gives it.
    static void MoveMouse(const wxPoint& screenPoint);
    // A single click: it comes ClicksApartMs() after the previous Click's press
    // at the earliest, so that it is never read as part of a double click.
    static void Click(const wxPoint& screenPoint, int button = 1);   // 1 left, 2 middle, 3 right
    static void Click(wxWindow* window, int button = 1);             // at the window's centre, once placed
    static void PressKey(int keyCode, int modifiers = 0);            // WXK_* or a character; wxMOD_*
    // How far apart presses must be to be single clicks. GTK reads a press
    // within the double-click time of the last one as a double click, and
    // within twice that time of the one before as a triple click.
    static int ClicksApartMs();
    // Input handed straight to a window's handlers (no X server involved).
    static bool SendMouse(wxWindow* window, int eventType, const wxPoint& clientPoint);
    static bool SendKey(wxWindow* window, int eventType, int keyCode);
    static bool SendCommand(wxWindow* control, int eventType);   // e.g. wxEVT_BUTTON

    static wxTopLevelWindow* FindTopLevel(const wxString& title);
    // Destroys every top-level window still open and lets the deletions happen.
    static void CloseAllTopLevels();

    // What the X server shows: the whole screen, a rectangle of it, or the
    // client area of a window.
    static wxImage ScreenShot();
    static wxImage ScreenShot(const wxRect& screenRect);
    static wxImage WindowShot(wxWindow* window);
    static bool SavePng(const wxImage& image, const std::string& path);

    // Whether a wxGLCanvas with a compatibility (legacy) context can be made
    // and made current here; renderer and version when it can.
    struct GlSupport {
        bool ok = false;
        std::string renderer, version, why;
    };
    static GlSupport GlCanvasSupport();
};

// Colour helpers for screenshots.
struct Rgb {
    int r, g, b;
};
Rgb PixelAt(const wxImage& image, int x, int y);
// Share of the pixels of a rectangle within `tolerance` of a colour (0..1).
double ShareOf(const wxImage& image, const wxRect& rect, Rgb colour, int tolerance = 8);
