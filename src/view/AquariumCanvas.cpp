#include "view/AquariumCanvas.h"

#include <utility>

#include <wx/dcclient.h>
#include <wx/display.h>
#include "dialogs/AquariumSettingsDlg.h"
#include "dialogs/FishSettingsDlg.h"
#include "dialogs/GameOverDlg.h"
#include "dialogs/PlantsSettingsDlg.h"
#include "res/UiArt.h"

#include <wx/math.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/time.h>

#include <algorithm>

#include "platform/KeyStateTable.h"

#include "platform/PlatformSeams.h"
#include "platform/Toolkit.h"
#include "view/AquariumView.h"
#include "view/Namespace.h"

namespace pelagora::view {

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
      m_timer([this] { OnTimer(); }),
      m_clicks(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) > 0 ? wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC)
                                                                     : 400,
               std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_X), 4),
               std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_Y), 4))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CAquariumCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &CAquariumCanvas::OnSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CAquariumCanvas::OnEraseBackground, this);
    Bind(wxEVT_MOTION, &CAquariumCanvas::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CAquariumCanvas::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CAquariumCanvas::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CAquariumCanvas::OnMouse, this);
    Bind(wxEVT_MIDDLE_UP, &CAquariumCanvas::OnMouse, this);
    Bind(wxEVT_KILL_FOCUS, &CAquariumCanvas::OnFocusLost, this);
    Bind(wxEVT_RIGHT_DOWN, &CAquariumCanvas::OnRightDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CAquariumCanvas::OnContextMenu, this);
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
        ShowMessageBox("ChoosePixelFormat failed", "Pelagora", MB_OK);
        return false;
    }
    wxGLContextAttrs ctxAttrs;
    ctxAttrs.PlatformDefaults().CompatibilityProfile().EndList();
    m_pContext = new wxGLContext(this, nullptr, &ctxAttrs);
    if (!m_pContext->IsOK() || !SetCurrent(*m_pContext)) {
        delete m_pContext;
        m_pContext = nullptr;
        ShowMessageBox("SetPixelFormat failed", "Pelagora", MB_OK);
        return false;
    }
    return true;
}

void CAquariumCanvas::MakeContextCurrent()
{
    if (m_pContext) SetCurrent(*m_pContext);
}

void CAquariumCanvas::ReleaseContext()
{
    delete m_pContext;
    m_pContext = nullptr;
}

void CAquariumCanvas::PresentFrame()
{
    SwapBuffers();
    ++m_nFrames;
}

// The toolkit's scale: 2 on a HiDPI desktop (GDK_SCALE=2), where a logical
// pixel covers two of the surface's each way.
int CAquariumCanvas::ToPixels(int logical) const { return wxRound(logical * GetContentScaleFactor()); }

int CAquariumCanvas::FromPixels(int pixels) const { return wxRound(pixels / GetContentScaleFactor()); }

wxSize CAquariumCanvas::PixelSize() const
{
    const wxSize size = GetClientSize();
    return {ToPixels(size.x), ToPixels(size.y)};
}

void CAquariumCanvas::ScreenSize(int& width, int& height) const
{
    wxDisplay display(wxDisplay::GetFromWindow(this) == wxNOT_FOUND ? 0u
                                                                    : static_cast<unsigned>(wxDisplay::GetFromWindow(this)));
    const wxRect r = display.GetGeometry();
    width = ToPixels(r.width);
    height = ToPixels(r.height);
}

void CAquariumCanvas::WarpPointer(int x, int y) { wxGLCanvas::WarpPointer(FromPixels(x), FromPixels(y)); }

void CAquariumCanvas::StartFrameTimer(int milliseconds)
{
    m_nPeriodMs = milliseconds;
    m_bTimerRunning = true;
    m_timer.StartOnce(milliseconds);
}

void CAquariumCanvas::StopFrameTimer()
{
    m_bTimerRunning = false;
    m_timer.Stop();
}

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
        const wxSize size = PixelSize();
        m_view.OnSize(size.x, size.y);
    }
}

// The tick waits while the toolkit has input or drawing to hand on (a
// low-priority timer): a key pressed during the start-up once
// stood a whole frame behind each window event queued before it, and the
// pointer's motion, held by the toolkit until it draws, never came at all.
void CAquariumCanvas::OnTimer()
{
    if (!m_pContext) return;
    const wxLongLong start = wxGetLocalTimeMillis();
    SetCurrent(*m_pContext);
    m_view.OnTimer(1);
    // Asked of the server only while something waits.
    if (!m_waitingForUser.empty() && !KeyboardHeldElsewhere())
        for (auto& work : std::exchange(m_waitingForUser, {})) CallAfter(std::move(work));
    // The next tick is due a period after this one began. A frame that took
    // longer gets the next tick at once, but never a queue of them: ticks
    // that would have piled up meanwhile are dropped.
    if (m_bTimerRunning) {
        const long elapsed = (wxGetLocalTimeMillis() - start).ToLong();
        m_timer.StartOnce(std::max(1L, static_cast<long>(m_nPeriodMs) - elapsed));
    }
}

void CAquariumCanvas::SetToolCursor(int cursorId)
{
    if (cursorId < 0) {
        SetCursor(wxCursor(wxCURSOR_BLANK));
        return;
    }
    // A tool whose cursor the program does not have shows none.
    const wxCursor cursor = cursorId > 0 ? LoadUiCursor(cursorId) : wxCursor(wxCURSOR_ARROW);
    SetCursor(cursor.IsOk() ? cursor : wxCursor(wxCURSOR_BLANK));
}

void CAquariumCanvas::OnRightDown(wxMouseEvent& event)
{
    // Not skipped: the click is ours, and no second menu follows it.
    if (event.ControlDown()) ShowCommandMenu(event.GetPosition());
    else m_view.ToolPopup().Popup(this);
}

void CAquariumCanvas::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxPoint(GetClientSize().x / 2, GetClientSize().y / 2) : ScreenToClient(at);
    ShowCommandMenu(at);
}

void CAquariumCanvas::ShowCommandMenu(const wxPoint& at)
{
    // Every command of the aquarium that the tool bar does not carry.
    wxMenu menu;
    menu.Append(1034, "Add/Delete Fish...");
    menu.Append(1053, "Plants...");
    menu.Append(1040, "Aquarium Settings...");
    menu.Append(1052, "Background Pictures...");
    menu.Append(1050, "Music...");
    menu.AppendSeparator();
    menu.Append(1042, "Exit");
    const int id = GetPopupMenuSelectionFromUser(menu, at);
    if (id != wxID_NONE) m_view.OnCommand(id);
}

void CAquariumCanvas::PreTranslateKey(const wxKeyEvent& event)
{
    const bool down = event.GetEventType() == wxEVT_KEY_DOWN;
    if (down || event.GetEventType() == wxEVT_KEY_UP) CKeyStateTable::SetDown(event.GetKeyCode(), down);
    if (down) m_view.PreTranslateKey(event.GetKeyCode());
    else m_view.SampleArrowKeys();
}

void CAquariumCanvas::OnFocusLost(wxFocusEvent& event)
{
    CKeyStateTable::Clear();
    event.Skip();
}

void CAquariumCanvas::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    // The view places the player's fish and picks in the surface's pixels;
    // the double click's distance is the desktop's, in logical ones.
    const int x = ToPixels(event.GetX()), y = ToPixels(event.GetY());
    const wxEventType type = event.GetEventType();
    m_view.SampleArrowKeys();
    if (type == wxEVT_MOTION) {
        m_view.OnMouseMove(x, y);
    } else if (type == wxEVT_LEFT_DOWN) {
        // The second press of a double click belongs to the double click.
        if (m_clicks.IsSecondPress(static_cast<uint32_t>(event.GetTimestamp()), event.GetX(), event.GetY())) {
            m_bSkipNextDClick = true;
            m_view.OnLButtonDblClk(x, y);
        } else {
            m_view.OnLButtonDown(x, y);
        }
    } else if (type == wxEVT_LEFT_DCLICK) {
        if (!m_bSkipNextDClick) m_view.OnLButtonDblClk(x, y);
        m_bSkipNextDClick = false;
    } else if (type == wxEVT_LEFT_UP) {
        m_view.OnLButtonUp(x, y);
    } else if (type == wxEVT_MIDDLE_UP) {
        m_view.OnMButtonUp(x, y);
    }
}

void CAquariumCanvas::CallAfterTick(std::function<void()> work) { CallAfter(std::move(work)); }

void CAquariumCanvas::CallAfterTickWithUserHere(std::function<void()> work) { m_waitingForUser.push_back(std::move(work)); }

int CAquariumCanvas::RunGameOverDialog(bool won, const std::string& time)
{
    CGameOverDlg dialog(nullptr);
    dialog.m_bWon = won ? 1 : 0;
    dialog.m_strTime = wxString::FromUTF8(time);
    return dialog.ShowModal();
}

void CAquariumCanvas::RunSettingsDialog(int command)
{
    if (command == 1034) {
        CFishSettingsDlg dialog(nullptr, m_view.FishCounts());
        dialog.ShowModal();
    } else if (command == 1053) {
        CPlantsSettingsDlg dialog(nullptr, m_view.LiveSettings().PlantCounts());
        dialog.ShowModal();
    } else if (command == 1040) {
        CAquariumSettingsDlg dialog(nullptr, m_view.LiveSettings());
        dialog.ShowModal();
    }
}

}  // namespace pelagora::view
