/*
 * An owner-drawn push button for dialogs, with a rounded white body, a 64-step gradient inside it,
 * a coloured frame, an optional icon and a caption with a mnemonic. Create binds every mouse, key,
 * focus, capture and timer handler. Resting the mouse starts a one-shot timer that sets the hover
 * flag, and a press captures the mouse so the pressed look follows the pointer until release. A
 * release inside the button, or a Space key up after a key down, sends wxEVT_BUTTON through Click.
 * OnPaint gathers an ItemState and hands it to DrawItem, which stores the focus and lit flags in
 * members that FillGradient and DrawFrame then read, so DrawItem must set them before calling
 * those two.
 */
#include "controls/HoverButton.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/tooltip.h>

#include "controls/DrawTools.h"
#include "controls/MemoryDC.h"
#include "res/UiArt.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {

// The orange frame colours, used while the mouse rests on the button and chosen in DrawFrame.
const wxColour kHoverLeft(250, 196, 88), kHoverRight(251, 202, 106), kHoverTop(252, 210, 121), kHoverBottom(229, 151, 0);
// The blue frame colours, used when the button has the focus and the mouse is not on it.
const wxColour kFocusLeft(153, 198, 252), kFocusRight(162, 189, 252), kFocusTop(162, 201, 255), kFocusBottom(162, 201, 255);
// Windows' edge size, by which the gradient sits inside the outline.
constexpr int kEdgeX = 2, kEdgeY = 2;

}  // namespace

CHoverButton::CHoverButton() = default;

CHoverButton::CHoverButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size)
    : CHoverButton()
{
    // Delegating to the default constructor leaves every member at its default before the window
    // is made.
    Create(parent, id, label, pos, size);
}

bool CHoverButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size)
{
    // The paint handler covers every pixel through the memory DC, so the system is told not to
    // erase the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS asks for all key events, so Space reaches OnKey and is not used up by dialog
    // navigation first.
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS)) return false;
    SetLabel(label);
    SetCursor(LoadUiCursor(IDC_LINK_HAND));
    Bind(wxEVT_PAINT, &CHoverButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CHoverButton::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CHoverButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CHoverButton::OnMouse, this);
    Bind(wxEVT_MOTION, &CHoverButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHoverButton::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CHoverButton::OnKey, this);
    Bind(wxEVT_KEY_UP, &CHoverButton::OnKey, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CHoverButton::OnCaptureLost, this);
    // The timer belongs to this window and sends its events here. Binding by its id keeps any
    // other timer from reaching OnHoverTimer.
    m_hoverTimer = std::make_unique<wxTimer>(this);
    Bind(wxEVT_TIMER, &CHoverButton::OnHoverTimer, this, m_hoverTimer->GetId());
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    // Losing the focus drops a press made with Space, so a later key up elsewhere does not click
    // this button.
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        m_bPressed = false;
        Refresh();
        e.Skip();
    });
    return true;
}

// The best size is fixed at 86 by 28 pixels whatever the label is.
wxSize CHoverButton::DoGetBestSize() const { return wxSize(86, 28); }

namespace {
// Icons are loaded at the size asked for, as the system's icon loader does.
wxBitmap IconAtSize(int id, int cx, int cy)
{
    wxImage image = LoadUiImage(id);
    // A picture that fails to load gives an invalid bitmap, which DrawItem treats as "no icon".
    if (!image.IsOk()) return wxBitmap();
    // The image is rescaled only when both sizes are positive and differ from its own, so a cx or
    // cy of 0 keeps the native size.
    if (cx > 0 && cy > 0 && (image.GetWidth() != cx || image.GetHeight() != cy))
        image.Rescale(cx, cy, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}
}  // namespace

void CHoverButton::SetIcons(int hoverId, int normalId, int cx, int cy)
{
    wxBitmap hover = IconAtSize(hoverId, cx, cy);
    // With a normalId of 0 the hover bitmap is used again as the normal one.
    SetIcons(hover, normalId == 0 ? hover : IconAtSize(normalId, cx, cy), cx, cy);
}

void CHoverButton::SetIcons(const wxBitmap& hover, const wxBitmap& normal, int cx, int cy)
{
    m_hIconHot = hover;
    m_hIconNormal = normal;
    m_nIconWidth = cx;
    m_nIconHeight = cy;
    // Before Create there is no native window to repaint. Once there is, Update paints the new
    // icon at once instead of waiting for the next paint.
    if (GetHandle()) {
        Refresh();
        Update();
    }
}

void CHoverButton::SetTooltipText(const char* text, bool activate)
{
    if (!text) return;
    // A false activate removes any tooltip the button already has.
    if (activate) SetToolTip(wxString::FromUTF8(text));
    else UnsetToolTip();
}

bool CHoverButton::Enable(bool enable)
{
    if (!enable) {
        // A disabled window gets no leave event, so a pending hover timer is stopped here;
        // otherwise it would fire and turn the hover look back on.
        if (m_hoverTimer) m_hoverTimer->Stop();
        m_bLeaveArmed = false;
        m_bMouseOn = false;
    }
    return wxControl::Enable(enable);
}

void CHoverButton::SetMouseOn(bool on)
{
    m_bMouseOn = on;
    if (GetHandle()) Refresh();
}

wxColour CHoverButton::GradientColour(int i, bool mouseOn, bool lit)
{
    int rg, b;
    // Each channel falls from 205 as i rises. With i 0 every state gives (205,205,205). With i 63,
    // hover and lit give rg 205-15=190 and b 205-21=184, a warm (190,190,184); neither state gives
    // rg 184 and b 193, a cool (184,184,193).
    if (mouseOn && lit) rg = 205 - i / 4, b = 205 - i / 3;
    else if (mouseOn) rg = 205 - i / 4, b = 205 - i / 5;
    else if (lit) rg = 205 - i / 3, b = 205 - i / 4;
    else rg = 205 - i / 3, b = 205 - i / 5;
    return wxColour(rg, rg, b);
}

void CHoverButton::FillGradient(wxDC& dc, const wxRect& rect)
{
    const int w = rect.width, h = rect.height;
    // A zero height would divide by zero in the index below.
    if (h <= 0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    // One 1-pixel row is drawn per y, with the colour index scaled by y/h. For example, with h 24
    // the row at y 12 gets 63*12/24 = 31. Rows past y = h clamp to 63.
    for (int y = rect.y; y <= h + 2; ++y) {
        // The last rows would ask for brushes past the 64th; they keep the darkest.
        int index = std::clamp(63 * y / h, 0, 63);
        dc.SetBrush(wxBrush(GradientColour(index, m_bMouseOn, m_bLit)));
        dc.DrawRectangle(rect.x, y, w + 2 - rect.x, 1);
    }
}

void CHoverButton::DrawFrame(wxDC& dc, const wxRect& rect)
{
    // The hover look wins over the focus look: focus colours are used only while the mouse is not
    // on the button.
    const bool focusLook = m_bHadFocus && !m_bMouseOn;
    // Here right and bottom are one past the last pixel of rect.
    const int left = rect.GetLeft(), top = rect.GetTop(), right = rect.GetRight() + 1, bottom = rect.GetBottom() + 1;
    DrawThickLine(dc, focusLook ? kFocusLeft : kHoverLeft, 3, {left, bottom - 1}, {left, top + 1});
    DrawThickLine(dc, focusLook ? kFocusRight : kHoverRight, 3, {right - 1, bottom - 1}, {right - 1, top});
    DrawThickLine(dc, focusLook ? kFocusTop : kHoverTop, 2, {left - 1, top}, {right - 1, top});
    DrawThickLine(dc, focusLook ? kFocusBottom : kHoverBottom, 2, {left, bottom}, {right - 1, bottom});
}

void CHoverButton::DrawItem(wxDC& dc, const wxRect& itemRect, const ItemState& state, const wxString& text, const wxFont& font)
{
    wxRect rect = itemRect;
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    // The white rounded rectangle with its black outline is the button's body. The gradient and
    // frame are drawn inside it.
    dc.DrawRoundedRectangle(rect, 2.5);

    // These members must be set before FillGradient and DrawFrame, which read them. HadFocus and
    // IsLit also report them.
    m_bHadFocus = state.focused;
    m_bLit = state.focused || state.pressed || state.isDefault;

    // Moves the gradient 2 pixels inside the outline on every side.
    rect.Deflate(kEdgeX, kEdgeY);
    FillGradient(dc, rect);
    if (m_bMouseOn || m_bHadFocus) DrawFrame(dc, rect);

    const int left = rect.GetLeft(), top = rect.GetTop(), right = rect.GetRight() + 1, bottom = rect.GetBottom() + 1;
    if (font.IsOk()) dc.SetFont(font);
    // The caption is measured with its "&" marks, and sits 15 pixels right of the centre.
    wxSize extent = dc.GetTextExtent(text);
    // For example, with a client width of 86 the deflated left is 2 and right is 84; a 40-pixel
    // caption then gives 43 - 20 + 15 = 38.
    wxPoint at((left + right) / 2 - extent.x / 2 + 15, (top + bottom) / 2 - extent.y / 2);
    // The shift leaves room for an icon. A caption it would crowd against the
    // right edge is centred instead.
    constexpr int kMargin = 6;
    if (m_hIconHot.IsOk() && !text.empty()) {
        // Beside an icon the caption keeps to the room right of it (the icon
        // moves a pixel with the focus) and clear of the frame on the right,
        // as near its usual place as the room allows. What is drawn has no
        // "&", so that is what must fit.
        constexpr int kIconGap = 2, kFrameRoom = 4;
        const int shown = dc.GetTextExtent(StripMnemonic(text)).x;
        const int from = left + m_nIconWidth + 1 + kIconGap;
        const int to = right - kFrameRoom - shown;
        // The clamp keeps at.x between from and to. If the room is too narrow (to < from), from
        // wins and the caption starts just right of the icon. For example, with left 2 and a
        // 16-pixel icon, from is 2+16+1+2 = 21.
        at.x = std::max(from, std::min(at.x, to));
    } else if (at.x + extent.x > right - kMargin) {
        // Centring never puts the caption left of left + 3.
        at.x = std::max(left + 3, (left + right) / 2 - extent.x / 2);
    }
    // A pressed button moves its caption one pixel down and right.
    if (state.pressed) at += wxPoint(1, 1);
    DrawPrefixText(dc, text, at, *wxBLACK, state.disabled);

    if (m_hIconHot.IsOk()) {
        wxPoint image = rect.GetTopLeft();
        // With no caption the icon is centred across the button. Otherwise it sits at the
        // gradient's left edge.
        if (text.empty()) image.x += (rect.width - m_nIconWidth) / 2;
        image.y += (rect.height - m_nIconHeight) / 2 + 2;
        if (m_bHadFocus) image += wxPoint(1, 1);
        // The hot icon shows while hovered or focused. Otherwise the normal one shows, or the hot
        // one when no normal icon is set.
        const wxBitmap& icon = (m_bMouseOn || m_bHadFocus) ? m_hIconHot : (m_hIconNormal.IsOk() ? m_hIconNormal : m_hIconHot);
        dc.DrawBitmap(state.disabled ? icon.ConvertToDisabled() : icon, image, true);
    }
}

void CHoverButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    // The parent's background, or the system button face when there is no parent, fills the memory
    // DC around the rounded body.
    wxColour back = GetParent() ? GetParent()->GetBackgroundColour() : SysColour(wxSYS_COLOUR_BTNFACE);
    CMemoryDC dc(&paint, back);
    ItemState state;
    state.focused = HasFocus();
    state.pressed = m_bPressed;
    state.disabled = !IsEnabled();
    wxTopLevelWindow* tlw = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
    // The button counts as lit when it is its top-level window's default item.
    state.isDefault = tlw && tlw->GetDefaultItem() == this;
    DrawItem(dc, GetClientRect(), state, GetLabel(), GetFont());
}

void CHoverButton::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION) {
        // m_bLeaveArmed makes one timer start per stay. It is cleared on leaving, on disabling and
        // on a release outside.
        if (!m_bLeaveArmed) {
            // Hover is reported once the mouse has rested a millisecond.
            m_bLeaveArmed = true;
            m_hoverTimer->StartOnce(1);
        }
        // While the mouse is captured after a press, the pressed look follows whether the pointer
        // is inside.
        if (m_bTracking) {
            bool inside = GetClientRect().Contains(event.GetPosition());
            if (inside != m_bPressed) {
                m_bPressed = inside;
                Refresh();
            }
        }
    } else if (type == wxEVT_LEAVE_WINDOW) {
        // During a press the leave event is ignored so the hover look stays; a release outside
        // clears it instead.
        if (!m_bTracking) {
            m_hoverTimer->Stop();
            m_bLeaveArmed = false;
            SetMouseOn(false);
        }
    } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
        // A double click is two single clicks.
        SetFocus();
        m_bPressed = true;
        m_bTracking = true;
        // Capturing makes the left-up event arrive even when the pointer is released outside the
        // button.
        if (!HasCapture()) CaptureMouse();
        Refresh();
    } else if (type == wxEVT_LEFT_UP && m_bTracking) {
        m_bTracking = false;
        if (HasCapture()) ReleaseMouse();
        // A click needs the pressed look and a release inside the client area.
        bool click = m_bPressed && GetClientRect().Contains(event.GetPosition());
        m_bPressed = false;
        if (!GetClientRect().Contains(event.GetPosition())) {
            m_bLeaveArmed = false;
            m_bMouseOn = false;
        }
        Refresh();
        // The command is sent last, so its handler finds the button already released and
        // repainted.
        if (click) Click();
    }
    event.Skip();
}

void CHoverButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Losing the capture cancels the press without a click.
    m_bTracking = false;
    m_bPressed = false;
    Refresh();
}

void CHoverButton::OnHoverTimer(wxTimerEvent&) { SetMouseOn(true); }

void CHoverButton::OnKey(wxKeyEvent& event)
{
    // Other keys are skipped on so navigation and the dialog still see them. Space is consumed.
    if (event.GetKeyCode() != WXK_SPACE) {
        event.Skip();
        return;
    }
    if (event.GetEventType() == wxEVT_KEY_DOWN) {
        m_bPressed = true;
        Refresh();
    } else if (m_bPressed) {
        m_bPressed = false;
        Refresh();
        Click();
    }
}

void CHoverButton::Click()
{
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // ProcessWindowEvent lets this window handle the command first and then passes it up to the
    // parents, as a command event does.
    ProcessWindowEvent(click);
}

bool CHoverButton::DispatchMnemonic(wxWindow* dialog, const wxKeyEvent& event)
{
    // Control combinations are never taken as mnemonics, and only key codes 'A' to 'Z' are tried.
    if (event.ControlDown()) return false;
    int key = event.GetKeyCode();
    if (key < 'A' || key > 'Z') return false;
    // Only the dialog's direct children are searched, and the first match in child order is
    // clicked.
    for (wxWindow* child : dialog->GetChildren()) {
        auto* button = dynamic_cast<CHoverButton*>(child);
        if (!button || !button->IsShown() || !button->IsEnabled()) continue;
        if (MnemonicOf(button->GetLabel()) == wxChar(key)) {
            button->SetFocus();
            button->Click();
            return true;
        }
    }
    return false;
}

}  // namespace pelagora::controls
