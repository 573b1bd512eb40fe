#include "wx/GuiDriver.h"

#include <wx/evtloop.h>
#include <wx/glcanvas.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wx.h>

#include "platform/Toolkit.h"

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace pelagora::platform;

void CGuiDriver::Yield()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop) {
        // On a slow machine a frame can outlast the frame timer's period, so
        // something is always pending: hand back after a while regardless.
        wxStopWatch watch;
        while (loop->Pending() && watch.Time() < 50)
            loop->Dispatch();
    }
    wxTheApp->ProcessPendingEvents();
    if (loop)
        loop->ProcessIdle();
}

bool CGuiDriver::RunUntil(const std::function<bool()>& predicate, int timeoutMilliseconds)
{
    wxStopWatch watch;
    for (;;) {
        Yield();
        if (predicate())
            return true;
        if (watch.Time() >= timeoutMilliseconds)
            return false;
        wxMilliSleep(2);
    }
}

void CGuiDriver::Settle()
{
    Display* display = wxGetX11Display();
    wxStopWatch watch;
    // Quiet twice running: handling one batch (a press) can queue the next
    // (the click it makes) behind it.
    int quiet = 0;
    while (quiet < 2 && watch.Time() < kPatience) {
        XSync(display, False);
        // Not the loop's own Pending(): a running frame timer keeps that true.
        // One loop iteration hands out one of the display's events.
        const bool busy = DisplayEventsPending() || wxTheApp->HasPendingEvents();
        quiet = busy ? 0 : quiet + 1;
        Yield();
    }
}

void CGuiDriver::RunFor(int milliseconds)
{
    RunUntil([] { return false; }, milliseconds);
}

bool CGuiDriver::WaitShown(wxWindow* window, int timeoutMilliseconds)
{
    if (!RunUntil([window] { return window->IsShownOnScreen(); }, timeoutMilliseconds))
        return false;
    // Mapping, the first configure and the first paint follow each other closely:
    // wait until the place on screen has stopped changing.
    wxRect last = window->GetScreenRect();
    int stable = 0;
    return RunUntil(
        [&] {
            const wxRect now = window->GetScreenRect();
            stable = now == last ? stable + 1 : 0;
            last = now;
            return stable >= 5;
        },
        timeoutMilliseconds);
}

void CGuiDriver::MoveMouse(const wxPoint& screenPoint)
{
    wxUIActionSimulator sim;
    sim.MouseMove(screenPoint);
    // The X server keeps the pointer on the screen: a point beyond its edge
    // ends at the edge.
    int w = 0, h = 0;
    wxDisplaySize(&w, &h);
    const wxPoint lands(std::clamp(screenPoint.x, 0, w - 1), std::clamp(screenPoint.y, 0, h - 1));
    RunUntil([&] { return wxGetMousePosition() == lands; });
}

int CGuiDriver::ClicksApartMs()
{
    const int dclick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    return 2 * (dclick > 0 ? dclick : 400) + 100;
}

void CGuiDriver::Click(const wxPoint& screenPoint, int button)
{
    static wxStopWatch sinceLastPress;
    static bool pressedBefore = false;
    MoveMouse(screenPoint);
    if (pressedBefore) {
        const long left = ClicksApartMs() - sinceLastPress.Time();
        if (left > 0) RunFor(static_cast<int>(left));
    }
    const int wxButton = button == 2 ? wxMOUSE_BTN_MIDDLE : button == 3 ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT;
    wxUIActionSimulator sim;
    sim.MouseDown(wxButton);
    sinceLastPress.Start();
    pressedBefore = true;
    Yield();
    sim.MouseUp(wxButton);
    Yield();
}

namespace {

// Where the server has the window's top-level X window on the screen: none
// until it is viewable (a window manager maps it in its own time, after the
// toolkit calls it shown) or before it is on a screen.
bool ServerRect(Display* display, unsigned long xid, wxRect& rect)
{
    XWindowAttributes attributes;
    if (!xid || !XGetWindowAttributes(display, xid, &attributes) || attributes.map_state != IsViewable) return false;
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, xid, DefaultRootWindow(display), 0, 0, &x, &y, &child)) return false;
    rect = wxRect(x, y, attributes.width, attributes.height);
    return true;
}

}  // namespace

bool CGuiDriver::WaitPlaced(wxWindow* window, int timeoutMilliseconds)
{
    wxWindow* top = wxGetTopLevelParent(window);
    if (!top) return false;
    Display* display = wxGetX11Display();
    wxRect last;
    int stable = 0;
    return RunUntil(
        [&] {
            XSync(display, False);
            wxRect now;
            // The toolkit reads a child's place from the server too, but
            // through the window's own origin: it is where the server has
            // the window only once the window manager has placed it.
            const bool placed = ServerRect(display, XWindowOf(top->GetHandle()), now) &&
                                now.Contains(window->GetScreenRect().GetTopLeft());
            stable = placed && now == last ? stable + 1 : 0;
            last = now;
            return stable >= 3;
        },
        timeoutMilliseconds);
}

void CGuiDriver::Click(wxWindow* window, int button)
{
    WaitPlaced(window);
    const wxRect r = window->GetScreenRect();
    Click(wxPoint(r.x + r.width / 2, r.y + r.height / 2), button);
}

void CGuiDriver::PressKey(int keyCode, int modifiers)
{
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    Yield();
}

bool CGuiDriver::SendMouse(wxWindow* window, int eventType, const wxPoint& clientPoint)
{
    wxMouseEvent event(static_cast<wxEventType>(eventType));
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(clientPoint);
    event.m_leftDown = eventType == wxEVT_LEFT_DOWN || eventType == wxEVT_MOTION;
    return window->GetEventHandler()->ProcessEvent(event);
}

bool CGuiDriver::SendKey(wxWindow* window, int eventType, int keyCode)
{
    wxKeyEvent event(static_cast<wxEventType>(eventType));
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.m_keyCode = keyCode;
    if (keyCode < WXK_START)
        event.m_uniChar = static_cast<wxChar>(keyCode);
    return window->GetEventHandler()->ProcessEvent(event);
}

bool CGuiDriver::SendCommand(wxWindow* control, int eventType)
{
    wxCommandEvent event(static_cast<wxEventType>(eventType), control->GetId());
    event.SetEventObject(control);
    return control->ProcessWindowEvent(event);
}

wxTopLevelWindow* CGuiDriver::FindTopLevel(const wxString& title)
{
    for (wxWindow* w : wxTopLevelWindows) {
        auto* top = wxDynamicCast(w, wxTopLevelWindow);
        if (top && !top->IsBeingDeleted() && top->GetTitle() == title)
            return top;
    }
    return nullptr;
}

void CGuiDriver::CloseAllTopLevels()
{
    std::vector<wxWindow*> open(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* w : open)
        if (!w->IsBeingDeleted())
            w->Destroy();
    RunUntil([] { return wxTopLevelWindows.empty(); });
    Settle();   // the X server has taken the windows off the screen
}

wxImage CGuiDriver::ScreenShot()
{
    int w = 0, h = 0;
    wxDisplaySize(&w, &h);
    return ScreenShot(wxRect(0, 0, w, h));
}

// Read straight from the X server: wxScreenDC under GTK 3 keeps serving the
// picture of its first use.
wxImage CGuiDriver::ScreenShot(const wxRect& wanted)
{
    Yield();
    Display* display = wxGetX11Display();
    XSync(display, False);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const wxRect rect = wanted.Intersect(wxRect(0, 0, attributes.width, attributes.height));
    if (rect.IsEmpty())
        return wxImage();
    XImage* x = XGetImage(display, root, rect.x, rect.y, rect.width, rect.height, AllPlanes, ZPixmap);
    if (!x)
        return wxImage();
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0)
            return 0;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const unsigned long max = mask >> shift;
        return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
    };
    wxImage image(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int px = 0; px < rect.width; ++px) {
            const unsigned long pixel = XGetPixel(x, px, y);
            image.SetRGB(px, y, channel(pixel, x->red_mask), channel(pixel, x->green_mask),
                         channel(pixel, x->blue_mask));
        }
    XDestroyImage(x);
    return image;
}

wxImage CGuiDriver::WindowShot(wxWindow* window)
{
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    return ScreenShot(wxRect(origin, window->GetClientSize()));
}

bool CGuiDriver::SavePng(const wxImage& image, const std::string& path)
{
    return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

CGuiDriver::GlSupport CGuiDriver::GlCanvasSupport()
{
    GlSupport support;
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    if (!wxGLCanvas::IsDisplaySupported(attributes)) {
        support.why = "no visual with RGBA, double buffer and a 24-bit depth buffer";
        return support;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "GL probe", wxPoint(0, 0), wxSize(64, 64));
    auto* canvas = new wxGLCanvas(frame, attributes, wxID_ANY, wxDefaultPosition, wxSize(64, 64));
    frame->Show();
    if (!WaitShown(canvas)) {
        support.why = "the canvas was never shown";
    } else {
        // A legacy context: Mesa gives its compatibility profile.
        wxGLContext context(canvas);
        if (!context.IsOK()) {
            support.why = "no context";
        } else if (!context.SetCurrent(*canvas)) {
            support.why = "the context cannot be made current";
        } else {
            auto text = [](GLenum name) {
                const GLubyte* s = glGetString(name);
                return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
            };
            support.renderer = text(GL_RENDERER);
            support.version = text(GL_VERSION);
            support.ok = !support.version.empty();
            if (!support.ok)
                support.why = "glGetString gives nothing";
        }
    }
    frame->Destroy();
    RunUntil([frame] { return !FindTopLevel("GL probe"); });
    (void)frame;
    return support;
}

Rgb PixelAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

double ShareOf(const wxImage& image, const wxRect& rect, Rgb colour, int tolerance)
{
    const wxRect r = rect.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    if (r.IsEmpty())
        return 0;
    long match = 0;
    for (int y = r.y; y < r.GetBottom() + 1; ++y)
        for (int x = r.x; x < r.GetRight() + 1; ++x) {
            const Rgb p = PixelAt(image, x, y);
            if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance)
                ++match;
        }
    return static_cast<double>(match) / (static_cast<double>(r.width) * r.height);
}
