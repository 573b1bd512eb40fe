/*
 * Turns mouse, Space and focus events into one pressed flag and a click call for a derived class.
 * A mouse press sets m_bTracking and captures the mouse, after which moves and the release are
 * checked against the client rectangle. Space acts only while no mouse press is tracked. Each
 * change of the flag repaints, and every paint goes through CMemoryDC over the parent's background
 * colour.
 */
#include "controls/OwnerDrawButton.h"

#include <wx/dcclient.h>

#include "controls/MemoryDC.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

bool COwnerDrawButton::CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style)) return false;
    SetLabel(label);
    Bind(wxEVT_PAINT, &COwnerDrawButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COwnerDrawButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &COwnerDrawButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &COwnerDrawButton::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &COwnerDrawButton::OnLeave, this);
    Bind(wxEVT_KEY_DOWN, &COwnerDrawButton::OnKey, this);
    Bind(wxEVT_KEY_UP, &COwnerDrawButton::OnKey, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &COwnerDrawButton::OnCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Losing the focus lets go of a press held with Space.
        m_bSpaceDown = false;
        // A mouse press being tracked keeps its state; its release or a lost capture ends it.
        if (!m_bTracking) SetPressed(false);
        Refresh();
        e.Skip();
    });
    return true;
}

COwnerDrawButton::ItemState COwnerDrawButton::CurrentState() const
{
    ItemState state;
    state.focused = GetHandle() && HasFocus();
    state.pressed = m_bPressed;
    state.disabled = GetHandle() && !IsEnabled();
    return state;
}

void COwnerDrawButton::SetPressed(bool pressed)
{
    // An unchanged state causes no repaint, so every motion event can call this.
    if (pressed == m_bPressed) return;
    m_bPressed = pressed;
    Refresh();
}

void COwnerDrawButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    wxColour back = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    CMemoryDC dc(&paint, back);
    PaintButton(dc, CurrentState());
}

void COwnerDrawButton::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    m_bTracking = true;
    // Capture keeps moves and the release coming after the pointer leaves the button.
    if (!HasCapture()) CaptureMouse();
    SetPressed(true);
    event.Skip();
}

void COwnerDrawButton::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (!m_bTracking) return;
    m_bTracking = false;
    if (HasCapture()) ReleaseMouse();
    // A click needs the press still shown and the release inside, so pressing, dragging out and
    // releasing outside gives none.
    const bool click = m_bPressed && GetClientRect().Contains(event.GetPosition());
    SetPressed(false);
    if (click) OnClicked();
}

void COwnerDrawButton::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!OnPointerMove(event)) return;
    if (m_bTracking) SetPressed(GetClientRect().Contains(event.GetPosition()));
}

void COwnerDrawButton::OnLeave(wxMouseEvent& event)
{
    // While the button holds the mouse, its moves say where the pointer is.
    if (!m_bTracking) OnPointerLeave();
    event.Skip();
}

void COwnerDrawButton::OnKey(wxKeyEvent& event)
{
    // Other keys, and Space during a mouse press, are passed on unhandled.
    if (event.GetKeyCode() != WXK_SPACE || m_bTracking) {
        event.Skip();
        return;
    }
    if (event.GetEventType() == wxEVT_KEY_DOWN) {
        m_bSpaceDown = true;
        SetPressed(true);
    } else if (m_bSpaceDown) {
        m_bSpaceDown = false;
        SetPressed(false);
        OnClicked();
    }
}

void COwnerDrawButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A lost capture cancels the press without a click.
    m_bTracking = false;
    SetPressed(false);
}

}  // namespace pelagora::controls
