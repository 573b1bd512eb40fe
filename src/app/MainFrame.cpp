#include "app/MainFrame.h"
#include "app/StopSignals.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <wx/display.h>

#include "dialogs/BackgroundDlg.h"
#include "dialogs/MusicDlg.h"
#include "dialogs/StatusStripDlg.h"
#include "platform/PlatformSeams.h"
#include "platform/TempFolder.h"
#include "platform/Toolkit.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumCanvas.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include "app/Namespace.h"

namespace pelagora::app {

CMainFrame* CMainFrame::s_pLive = nullptr;

namespace {

// Whether a window manager runs that announces full-screen windows
// (_NET_WM_STATE_FULLSCREEN in the root window's _NET_SUPPORTED).
bool WindowManagerDoesFullScreen()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;  // not X: leave it to the toolkit
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    bool found = false;
    if (supported != None && fullScreen != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 32) {
            const Atom* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullScreen;
        }
        if (data) XFree(data);
    }
    XCloseDisplay(display);
    return found;
}

// Raises a top-level window in the stacking order and nothing else: wx's
// Raise presents the window, which also takes the keyboard from the tank.
void RaiseWithoutFocus(wxWindow* window)
{
    if (window && window->IsShown()) RaiseWindow(window->GetHandle());
}

// Calls back on every X event the server sends for the frame's own window.
// Without a window manager nothing else tells the program that the frame went
// up the stacking order: wxGTK presents (raises) the frame whenever one of its
// windows takes the keyboard while another top-level window is active, as a
// click in the tank does while a dialog is open, and before each box it shows.
void WatchWindow(wxWindow* window, XEventWatcher watcher, void* data, bool watch)
{
    if (!window) return;
    if (watch) WatchXEvents(window->GetHandle(), watcher, data);
    else UnwatchXEvents(window->GetHandle(), watcher, data);
}

}  // namespace

// Close and minimise are in the window's hints for the window manager, which
// offers (mutter: allows at all) only what those name; the frame draws none.
CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, "Pelagora", wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxWANTS_CHARS | wxCLOSE_BOX | wxMINIMIZE_BOX)
{
    s_pLive = this;
    wxEvtHandler::AddFilter(this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_SET_FOCUS, &CMainFrame::OnSetFocus, this);
    // A window manager may raise the frame when it activates it.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        if (event.GetActive()) KeepToolWindowsAboveSoon();
        event.Skip();
    });
    SetMessageBoxClosedHook([this] { KeepToolWindowsAbove(); });
}

CMainFrame::~CMainFrame()
{
    // Events still arrive while the window tree is torn down.
    s_pLive = nullptr;
    wxEvtHandler::RemoveFilter(this);
    if (m_bWatchingStacking) WatchWindow(this, &CMainFrame::OnFrameXEvent, this, false);
    SetMessageBoxClosedHook(nullptr);
    // The windows go before the view they show: the frame's own destruction
    // of its children would come after its members are gone.
    if (m_pCanvas) m_pCanvas->DestroyView();
    DestroyChildren();
    m_pCanvas = nullptr;
}

int CMainFrame::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SHOW && s_pLive == this && m_pCanvas) {
        wxWindow* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        const bool shown = static_cast<wxShowEvent&>(event).IsShown();
        if (window && window->IsTopLevel()) {
            const bool modeless = window == m_view.MusicDlg() || window == m_view.BackgroundDlg();
            if (modeless) {
                m_shownOrder.erase(std::remove(m_shownOrder.begin(), m_shownOrder.end(), window), m_shownOrder.end());
                if (shown) m_shownOrder.push_back(window);
            } else if (!shown && !IsToolWindow(window) && window != this && !IsBeingDeleted()) {
                // A dialog closed: it may have belonged to the frame and lifted it.
                CallAfter([this] { KeepToolWindowsAbove(); });
            }
        }
    }
    if (s_pLive != this || !m_pCanvas || (type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP)) return Event_Skip;
    for (wxWindow* w = wxDynamicCast(event.GetEventObject(), wxWindow); w; w = w->GetParent()) {
        if (w == this) {
            auto& key = static_cast<wxKeyEvent&>(event);
            // A control that hands its keys on to its parent (the list of the
            // background dialog) sends the one key press twice.
            const KeySeen seen{type, key.GetKeyCode(), key.GetTimestamp()};
            if (seen.timestamp != 0 && seen == m_lastKey) break;
            m_lastKey = seen;
            m_pCanvas->PreTranslateKey(key);
            break;
        }
    }
    return Event_Skip;
}

bool CMainFrame::CreateView()
{
    std::string why;
    if (FindTempFolder(&why).empty()) {
        ShowMessageBox(TempFolderErrorText(why), "ERROR", MB_OK);
        return false;
    }
    const wxRect screen = wxDisplay(0u).GetGeometry();
    SetSize(screen);
    m_pCanvas = new CAquariumCanvas(this, m_view);
    // Without a window manager that knows full screen, wxGTK's full screen
    // makes the frame one pixel larger than the screen each way, and the
    // picture sits a row low and loses its last row. The borderless frame is
    // already the display's rectangle: then it is only shown.
    if (WindowManagerDoesFullScreen()) ShowFullScreen(true, wxFULLSCREEN_ALL);
    else Show();
    // The keyboard is asked for in the same requests that put the frame on the
    // screen. Asked for later, the request waited unsent in the display's
    // buffer through the first start-up steps, while the frame was already
    // visible without the keyboard, and a key sent to it then was dropped by
    // the server: the toolkit takes keys through the input extension only.
    m_pCanvas->SetFocus();
    // The context needs the canvas's window on the screen. With no window
    // manager the server maps the frame at once; a window manager maps it
    // when it is ready (and the toolkit may not even ask before the manager
    // has answered about the frame's decorations).
    if (!WaitUntilViewable(m_pCanvas->GetHandle(), &StopSignals::Requested)) return false;
    WatchWindow(this, &CMainFrame::OnFrameXEvent, this, true);
    m_bWatchingStacking = true;
    // This waits until the server has both the frame and its focus.
    Update();
    if (!m_view.OnCreate(m_pCanvas, &StopSignals::Requested)) return false;
    const wxSize size = m_pCanvas->PixelSize();
    m_view.OnSize(size.x, size.y);
    StartAtBenchLevel();
    return true;
}

// The frame-rate benchmark (bench/framerate) measures a level's full tank
// without playing up to it: it names the level in PELAGORA_BENCH_LEVEL, and
// PELAGORA_BENCH_PLANTS=all switches every plant kind on as the plants dialog
// would. A user's start never has them, and then nothing changes.
void CMainFrame::StartAtBenchLevel()
{
    if (const char* text = std::getenv("PELAGORA_BENCH_LEVEL")) {
        char* end = nullptr;
        const long level = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && level >= 1 && level <= 9) m_view.SetupLevel(static_cast<int>(level));
    }
    if (const char* plants = std::getenv("PELAGORA_BENCH_PLANTS"); plants && std::strcmp(plants, "all") == 0) {
        int counts[kPlantKinds];
        std::fill(std::begin(counts), std::end(counts), 1);
        m_view.LiveSettings().PlantCounts().SetCounts(counts);
    }
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        // The game never ends from a key meant for an open dialog.
        if (!HideModelessDialogs()) Close(true);
        return;
    }
    event.Skip();
}

bool CMainFrame::IsToolWindow(const wxWindow* window)
{
    return window &&
           (window == m_view.StatusStrip() || window == m_view.MusicDlg() || window == m_view.BackgroundDlg());
}

bool CMainFrame::HideModelessDialogs()
{
    bool hidden = false;
    for (wxWindow* dialog : {static_cast<wxWindow*>(m_view.MusicDlg()), static_cast<wxWindow*>(m_view.BackgroundDlg())})
        if (dialog && dialog->IsShown()) {
            dialog->Close();
            hidden = true;
        }
    return hidden;
}

void CMainFrame::ReleaseView()
{
    if (m_pCanvas) m_view.OnEnd();
}

void CMainFrame::OnFrameXEvent(const void* xevent, void* data)
{
    // The frame restacked (or moved): the strip and the dialogs go back above it.
    CMainFrame* frame = Live();
    if (frame && frame == data && static_cast<const XEvent*>(xevent)->type == ConfigureNotify)
        frame->KeepToolWindowsAboveSoon();
}

void CMainFrame::KeepToolWindowsAboveSoon()
{
    if (m_bKeepAbovePending) return;
    m_bKeepAbovePending = true;
    CallAfter([this] {
        m_bKeepAbovePending = false;
        KeepToolWindowsAbove();
    });
}

void CMainFrame::KeepToolWindowsAbove()
{
    if (s_pLive != this || !m_pCanvas || IsBeingDeleted()) return;
    // A window destroyed on its own (as a test's teardown does) is gone from
    // the list while the view still names it.
    auto alive = [](wxWindow* w) {
        return w && !w->IsBeingDeleted() &&
               std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), w) != wxTopLevelWindows.end();
    };
    // Only those left beneath the tank: a raise is a request to the window
    // manager, and xfwm4 answers one by raising the window's group, the tank
    // too (over the program the user has just switched to, keys left
    // behind), and one of a dialog's by handing it the keyboard the tank had
    // just been given.
    auto raiseIfBelow = [this](wxWindow* window) {
        if (!StackedAbove(window->GetHandle(), GetHandle())) RaiseWithoutFocus(window);
    };
    if (alive(m_view.StatusStrip())) raiseIfBelow(m_view.StatusStrip());
    for (wxWindow* dialog : m_shownOrder)
        if (IsToolWindow(dialog) && alive(dialog)) raiseIfBelow(dialog);
    // A modal dialog still open stays above them all.
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->IsBeingDeleted()) continue;
        // Also a dialog whose destruction has begun is in the list.
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) RaiseWithoutFocus(dialog);
    }
    // And an open box above everything: wx presents the box's owner (the
    // frame) as it opens it, and the frame's restacking calls here.
    if (MessageBoxOpen()) RaiseMessageBoxes();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    s_pLive = nullptr;
    // The view lets go of its context and timer before any window goes.
    if (m_pCanvas) m_pCanvas->DestroyView();
    event.Skip();
}

void CMainFrame::OnSetFocus(wxFocusEvent& event)
{
    if (m_pCanvas) m_pCanvas->SetFocus();
    event.Skip();
}

}  // namespace pelagora::app
