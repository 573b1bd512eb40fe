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
    // Runs the event loop for the given time.
    static void RunFor(int milliseconds);
    // Runs the event loop until the predicate holds; false when the time ran out.
    static bool RunUntil(const std::function<bool()>& predicate, int timeoutMilliseconds = 3000);
    // Waits until the window is mapped and has settled at its place on screen.
    static bool WaitShown(wxWindow* window, int timeoutMilliseconds = 3000);

    // Real input through the X server, as a user gives it.
    static void MoveMouse(const wxPoint& screenPoint);
    static void Click(const wxPoint& screenPoint, int button = 1);   // 1 left, 2 middle, 3 right
    static void Click(wxWindow* window, int button = 1);             // at the window's centre
    static void PressKey(int keyCode, int modifiers = 0);            // WXK_* or a character; wxMOD_*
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
