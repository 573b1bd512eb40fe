#include "view/AquariumCanvas.h"

#include <wx/dcclient.h>
#include <wx/display.h>

#include "platform/PlatformSeams.h"
#include "view/AquariumView.h"

const wxGLAttributes& CAquariumCanvas::PixelFormat()
{
    // RGBA, double buffered, a 32-bit depth buffer where the display has one, else 24.
    static wxGLAttributes attrs = [] {
        wxGLAttributes a;
        a.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(8, 8, 8, 0).Depth(32).EndList();
        if (!wxGLCanvas::IsDisplaySupported(a)) {
            a.Reset();
            a.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(8, 8, 8, 0).Depth(24).EndList();
        }
        return a;
    }();
    return attrs;
}

CAquariumCanvas::CAquariumCanvas(wxWindow* parent, CAquariumView& view)
    : wxGLCanvas(parent, PixelFormat(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_NONE),
      m_view(view),
      m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CAquariumCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &CAquariumCanvas::OnSize, this);
    Bind(wxEVT_TIMER, &CAquariumCanvas::OnTimer, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CAquariumCanvas::OnEraseBackground, this);
}

CAquariumCanvas::~CAquariumCanvas()
{
    DestroyView();
    delete m_pContext;
}

void CAquariumCanvas::DestroyView()
{
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    m_view.OnDestroy();
}

bool CAquariumCanvas::CreateContext()
{
    if (!wxGLCanvas::IsDisplaySupported(PixelFormat())) {
        ShowMessageBox("ChoosePixelFormat failed", "", MB_OK);
        return false;
    }
    wxGLContextAttrs ctxAttrs;
    ctxAttrs.PlatformDefaults().CompatibilityProfile().EndList();
    m_pContext = new wxGLContext(this, nullptr, &ctxAttrs);
    if (!m_pContext->IsOK() || !SetCurrent(*m_pContext)) {
        delete m_pContext;
        m_pContext = nullptr;
        ShowMessageBox("SetPixelFormat failed", "", MB_OK);
        return false;
    }
    return true;
}

void CAquariumCanvas::ReleaseContext()
{
    delete m_pContext;
    m_pContext = nullptr;
}

void CAquariumCanvas::PresentFrame() { SwapBuffers(); }

void CAquariumCanvas::ScreenSize(int& width, int& height) const
{
    wxDisplay display(wxDisplay::GetFromWindow(this) == wxNOT_FOUND ? 0u
                                                                    : static_cast<unsigned>(wxDisplay::GetFromWindow(this)));
    const wxRect r = display.GetGeometry();
    width = r.width;
    height = r.height;
}

void CAquariumCanvas::WarpPointer(int x, int y) { wxGLCanvas::WarpPointer(x, y); }

void CAquariumCanvas::StartFrameTimer(int milliseconds) { m_timer.Start(milliseconds); }

void CAquariumCanvas::StopFrameTimer() { m_timer.Stop(); }

void CAquariumCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_pContext) {
        SetCurrent(*m_pContext);
        m_view.OnPaint();
    }
}

void CAquariumCanvas::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_pContext && IsShownOnScreen()) {
        SetCurrent(*m_pContext);
        const wxSize size = GetClientSize();
        m_view.OnSize(size.x, size.y);
    }
}

void CAquariumCanvas::OnTimer(wxTimerEvent&)
{
    if (!m_pContext) return;
    SetCurrent(*m_pContext);
    m_view.OnTimer(1);
}
