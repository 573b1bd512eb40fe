/*
 * A button that shows an icon, a caption or both, either flat or with a 3D edge. The constructor
 * takes its four colours from the system. In the flat look, mouse motion captures the mouse to
 * light the button and releases it on leaving. A press captures the mouse and tracks the pressed
 * look, and a release inside sends wxEVT_BUTTON. OnPaint builds an ItemState for DrawItem, which
 * draws the background, the edges, the icon through DrawIconImage (which also narrows the caption
 * area), the caption and the focus rectangle. The handlers and the drawing share m_bHot,
 * m_bPressed and m_bButtonDown.
 */
#include "controls/IconButton.h"

#include <wx/dcclient.h>

#include "controls/DrawTools.h"
#include "controls/MemoryDC.h"
#include "res/UiArt.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

CIconButton::CIconButton()
{
    // The colours start as the system button face and text. false skips the repaint, since no
    // window exists yet.
    ResetNormalBack(false);
    ResetNormalText(false);
    ResetHotBack(false);
    ResetHotText(false);
}

CIconButton::CIconButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size)
    : CIconButton()
{
    Create(parent, id, label, pos, size);
}

bool CIconButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE)) return false;
    SetLabel(label);
    Bind(wxEVT_PAINT, &CIconButton::OnPaint, this);
    Bind(wxEVT_MOTION, &CIconButton::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CIconButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CIconButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CIconButton::OnLeftUp, this);
    Bind(wxEVT_KILL_FOCUS, &CIconButton::OnKillFocus, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CIconButton::OnCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    return true;
}

void CIconButton::SetIcons(int hoverId, int normalId, int cx, int cy)
{
    // cx and cy are not passed to the loader; they are only used to place the icon and caption.
    wxBitmap hover = LoadUiBitmap(hoverId);
    SetIcons(hover, normalId == 0 ? hover : LoadUiBitmap(normalId), cx, cy);
}

void CIconButton::SetIcons(const wxBitmap& hover, const wxBitmap& normal, int cx, int cy)
{
    m_hIconHot = hover;
    m_hIconNormal = normal;
    m_nIconWidth = cx;
    m_nIconHeight = cy;
    if (GetHandle()) {
        Refresh();
        Update();
    }
}

void CIconButton::Invalidate()
{
    // Repaints only once the native window exists, so the colour setters can run before Create.
    if (GetHandle()) Refresh();
}

void CIconButton::ResetNormalBack(bool repaint)
{
    m_crNormalBack = SysColour(wxSYS_COLOUR_BTNFACE);
    if (repaint) Invalidate();
}
void CIconButton::ResetNormalText(bool repaint)
{
    m_crNormalText = SysColour(wxSYS_COLOUR_BTNTEXT);
    if (repaint) Invalidate();
}
void CIconButton::ResetHotBack(bool repaint)
{
    m_crHotBack = SysColour(wxSYS_COLOUR_BTNFACE);
    if (repaint) Invalidate();
}
void CIconButton::ResetHotText(bool repaint)
{
    m_crHotText = SysColour(wxSYS_COLOUR_BTNTEXT);
    if (repaint) Invalidate();
}

void CIconButton::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    // A press that enters the button does not light it.
    if (event.LeftIsDown() && !m_bHot) return;
    // Hot tracking happens only in the flat look.
    if (!m_bFlatLook) return;
    if (!GetParent()) return;
    // The first motion without capture means the pointer has entered: the button lights and
    // captures the mouse, so leaving will arrive as a motion outside.
    if (!HasCapture()) {
        m_bHot = true;
        CaptureMouse();
        Invalidate();
        return;
    }
    // While the left button is held, the pressed look follows whether the pointer is inside.
    if (m_bButtonDown) {
        bool inside = GetClientRect().Contains(event.GetPosition());
        if (inside != m_bPressed) {
            m_bPressed = inside;
            Invalidate();
        }
    }
    // A pointer still inside keeps the button hot and the capture held.
    if (GetClientRect().Contains(event.GetPosition())) return;
    if (m_bHot) {
        m_bHot = false;
        Invalidate();
    }
    // Outside, the button goes dark, but the capture is kept while the left button is held so the
    // release still arrives here.
    if (!event.LeftIsDown()) ReleaseMouse();
}

void CIconButton::OnLeftDown(wxMouseEvent& event)
{
    // A double click is bound here too, so it counts as a second press.
    SetFocus();
    m_bButtonDown = true;
    m_bPressed = true;
    if (!HasCapture()) CaptureMouse();
    Invalidate();
    event.Skip();
}

void CIconButton::OnLeftUp(wxMouseEvent& event)
{
    // A click needs a press seen here, the pressed look, and a release inside.
    bool click = m_bButtonDown && m_bPressed && GetClientRect().Contains(event.GetPosition());
    m_bButtonDown = false;
    m_bPressed = false;
    // A release inside keeps the capture so hot tracking goes on; a release outside drops both.
    if (HasCapture() && !GetClientRect().Contains(event.GetPosition())) {
        m_bHot = false;
        ReleaseMouse();
    }
    Invalidate();
    // The command is sent after the state is reset and a repaint is asked for.
    if (click) {
        wxCommandEvent cmd(wxEVT_BUTTON, GetId());
        cmd.SetEventObject(this);
        ProcessWindowEvent(cmd);
    }
    event.Skip();
}

void CIconButton::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // Losing the focus turns off the hot look of a flat button.
    if (m_bFlatLook && m_bHot) {
        m_bHot = false;
        Invalidate();
    }
}

void CIconButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A lost capture ends the press and the hot look with no click.
    m_bButtonDown = false;
    m_bPressed = false;
    m_bHot = false;
    Invalidate();
}

void CIconButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    // The memory DC is cleared to the normal background colour.
    CMemoryDC dc(&paint, m_crNormalBack);
    ItemState state;
    state.focused = HasFocus();
    state.pressed = m_bPressed;
    state.disabled = !IsEnabled();
    DrawItem(dc, GetClientRect(), state, GetLabel(), GetFont());
}

void CIconButton::DrawIconImage(wxDC& dc, const wxString& caption, const wxRect& item, wxRect& captionRect, bool pressed, bool disabled)
{
    wxPoint image = item.GetTopLeft();
    const int width = item.width, height = item.height;
    // With m_nIconPlace 0 the icon sits left of the caption, and the caption area starts
    // m_nIconWidth + 3 further right (19 pixels for a 16-pixel icon). Any other value puts the
    // icon above the caption and moves the caption area down by the icon height.
    if (m_nIconPlace == 0) {
        if (!caption.empty()) {
            image.x += 3;
            captionRect.x += m_nIconWidth + 3;
            captionRect.width -= m_nIconWidth + 3;
        } else {
            image.x += (width - m_nIconWidth) / 2;
        }
        image.y += (height - m_nIconHeight) / 2;
    } else {
        image.x += (width - m_nIconWidth) / 2;
        if (!caption.empty()) {
            captionRect.y += m_nIconHeight;
            captionRect.height -= m_nIconHeight;
        } else {
            image.y += (height - m_nIconHeight) / 2;
        }
    }
    // A pressed button moves its icon one pixel down and right.
    if (pressed) image += wxPoint(1, 1);
    // The hot icon shows when hot or pressed. Otherwise the normal one shows, or the hot one when
    // no normal icon is set.
    const wxBitmap& icon = (m_bHot || pressed) ? m_hIconHot : (m_hIconNormal.IsOk() ? m_hIconNormal : m_hIconHot);
    dc.DrawBitmap(disabled ? icon.ConvertToDisabled() : icon, image, true);
}

void CIconButton::DrawItem(wxDC& dc, const wxRect& rect, const ItemState& state, const wxString& text, const wxFont& font)
{
    wxRect item = rect;
    const bool pressed = state.pressed;
    // A focused 3D button gets a black 1-pixel frame, and the rest is drawn one pixel inside it.
    if (!m_bFlatLook && state.focused) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRectangle(item);
        item.Deflate(1);
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The background uses the hot colour when the button is hot or pressed.
    dc.SetBrush(wxBrush((m_bHot || pressed) ? m_crHotBack : m_crNormalBack));
    dc.DrawRectangle(item);

    // Here r and b are one past the last pixel. DrawAxisPolyline leaves out each segment's end
    // point, so a segment ending at r reaches the last column.
    const int l = item.GetLeft(), t = item.GetTop(), r = item.GetRight() + 1, b = item.GetBottom() + 1;
    if (pressed) {
        // Pressed, the 3D look draws a shadow frame; the flat look draws a sunken edge only when
        // m_bEdgeInFlat is set.
        if (!m_bFlatLook) {
            dc.SetPen(wxPen(SysColour(wxSYS_COLOUR_BTNSHADOW), 1));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(item);
        } else if (m_bEdgeInFlat) {
            DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_BTNSHADOW), {l, b - 1}, {l, t}, {r, t});
            DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_BTNHIGHLIGHT), {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
        }
    } else if (!m_bFlatLook) {
        // A raised 3D edge: two light lines on the top and left, two dark lines on the bottom and
        // right.
        DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_BTNHIGHLIGHT), {l, b - 1}, {l, t}, {r, t});
        DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_3DLIGHT), {l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1});
        DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_3DDKSHADOW), {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
        DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_BTNSHADOW), {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t});
    } else if (m_bHot && m_bEdgeInFlat) {
        DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_BTNHIGHLIGHT), {l, b - 1}, {l, t}, {r, t});
        DrawAxisPolyline(dc, SysColour(wxSYS_COLOUR_BTNSHADOW), {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
    }

    // With the caption turned off, the empty caption makes DrawIconImage centre the icon.
    wxString caption = m_bShowCaption ? text : wxString();
    wxRect captionRect = rect;
    // The icon is placed in the whole rect, not in the focus-deflated item.
    if (m_hIconHot.IsOk()) DrawIconImage(dc, caption, rect, captionRect, pressed, state.disabled);

    if (!caption.empty()) {
        if (pressed) captionRect.Offset(1, 1);
        if (font.IsOk()) dc.SetFont(font);
        const bool hot = m_bHot || pressed;
        // The caption is measured without its "&" marks, since that is what is drawn, and then
        // centred in the caption area.
        wxSize extent = dc.GetTextExtent(StripMnemonic(caption));
        wxPoint at(captionRect.x + (captionRect.width - extent.x) / 2, captionRect.y + (captionRect.height - extent.y) / 2);
        DrawPrefixText(dc, caption, at, hot ? m_crHotText : m_crNormalText, state.disabled);
    }

    // The dotted focus frame sits 3 pixels inside the item, in the 3D look or in the flat look
    // with m_bFocusInFlat.
    if ((!m_bFlatLook || m_bFocusInFlat) && state.focused) {
        wxRect focus = item;
        focus.Deflate(3);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(focus);
    }
}

}  // namespace pelagora::controls
