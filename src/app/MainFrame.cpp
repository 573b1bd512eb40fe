#include "app/MainFrame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <wx/display.h>

#include "platform/PlatformSeams.h"
#include "platform/TempFolder.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumCanvas.h"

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

}  // namespace

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, "Pelagora", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS)
{
    s_pLive = this;
    wxEvtHandler::AddFilter(this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_SET_FOCUS, &CMainFrame::OnSetFocus, this);
}

CMainFrame::~CMainFrame()
{
    // Events still arrive while the window tree is torn down.
    s_pLive = nullptr;
    wxEvtHandler::RemoveFilter(this);
    // The windows go before the view they show: the frame's own destruction
    // of its children would come after its members are gone.
    if (m_pCanvas) m_pCanvas->DestroyView();
    DestroyChildren();
    m_pCanvas = nullptr;
}

int CMainFrame::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (s_pLive != this || !m_pCanvas || (type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP)) return Event_Skip;
    for (wxWindow* w = wxDynamicCast(event.GetEventObject(), wxWindow); w; w = w->GetParent()) {
        if (w == this) {
            m_pCanvas->PreTranslateKey(static_cast<wxKeyEvent&>(event));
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
    // The context needs the window on the screen.
    Update();
    m_pCanvas->SetFocus();
    if (!m_view.OnCreate(m_pCanvas)) return false;
    const wxSize size = m_pCanvas->GetClientSize();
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
        ApplyPlantCounts(counts);
    }
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Close(true);
        return;
    }
    event.Skip();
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
