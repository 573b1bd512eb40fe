/*
 * A clickable link drawn as text. Create takes the address from the label unless SetAddress came
 * first, underlines the font and shrinks the window to the text. The first mouse motion captures
 * the mouse so that a later motion outside the window is seen as leaving; the text colour follows
 * that state. A release inside calls OnClicked, which marks the link opened and asks the platform
 * layer to open the address. A failure callback reaches NotOpened through a weak reference, or
 * shows the message with no owner when the link is already gone.
 */
#include "controls/HyperLink.h"

#include <wx/dcclient.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "controls/BackgroundPainter.h"
#include "controls/DrawTools.h"
#include "controls/MemoryDC.h"
#include "platform/PlatformSeams.h"
#include "res/UiArt.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {
// The open reports only whether the page was opened; a failure reads as "no
// program for this kind of address", the usual reason on a desktop without a browser.
constexpr int kNoAssociation = 31;

// Every failure shows the same message, built from kNoAssociation. A null owner is allowed for a
// link that no longer exists.
void ShowOpenError(wxWindow* owner)
{
    const wxString text = "Unable to open hyperlink:\n\n" + CHyperLink::OpenErrorText(kNoAssociation);
    ShowMessageBox(text.utf8_string(), "Pelagora", MB_OK | MB_ICONEXCLAMATION, owner);
}
}  // namespace

// The under-mouse colour is read from the system highlight once, at construction.
CHyperLink::CHyperLink() : m_crUnderMouse(SysColour(wxSYS_COLOUR_HIGHLIGHT)) {}

bool CHyperLink::Create(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size, Align align,
                        bool centreVertically)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE)) return false;
    m_align = align;
    m_bCentreVertically = centreVertically;
    SetLabel(text);
    // An address set by SetAddress before Create is kept; otherwise the label becomes the address.
    // An empty label then shows the address.
    if (m_strAddress.empty()) m_strAddress = GetLabel();
    if (GetLabel().empty()) SetLabel(m_strAddress);
    // The link font falls back to the dialog font, and it is underlined when m_bUnderlined is set.
    wxFont font = GetFont().IsOk() ? GetFont() : DialogFont();
    font.SetUnderlined(m_bUnderlined);
    m_linkFont = font;
    SetFont(m_linkFont);
    // Fitting comes after the font is set, because the text is measured in the link font.
    FitToText();
    SetCursor(LoadUiCursor(IDC_LINK_HAND));
    SetToolTip(m_strAddress);
    Bind(wxEVT_PAINT, &CHyperLink::OnPaint, this);
    Bind(wxEVT_MOTION, &CHyperLink::OnMouseMove, this);
    Bind(wxEVT_LEFT_UP, &CHyperLink::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CHyperLink::OnCaptureLost, this);
    return true;
}

void CHyperLink::FitToText()
{
    // Without a window, or with fitting turned off, the size is left alone.
    if (!GetHandle() || !m_bFitToText) return;
    wxRect r = GetRect();
    wxClientDC dc(this);
    dc.SetFont(m_linkFont);
    wxSize text = dc.GetTextExtent(GetLabel());
    if (m_bCentreVertically) {
        // Keeps the text centred in the old height. For example, a height of 20 with text 14 high
        // moves y down by 3 and sets the height to 14.
        r.y += (r.height - text.y) / 2;
        r.height = text.y;
    } else {
        r.height = text.y;
    }
    if (m_align == AlignCentre) {
        r.x += (r.width - text.x) / 2;
        r.width = text.x;
    } else if (m_align == AlignRight) {
        // The right edge stays put. For example, x 10, width 100 and text 40 give a right edge of
        // 110 and a new x of 70.
        r.x = r.GetRight() + 1 - text.x;
        r.width = text.x;
    } else {
        r.width = text.x;
    }
    SetSize(r);
}

void CHyperLink::MarkOpened(bool opened)
{
    m_bOpened = opened;
    if (GetHandle()) Refresh();
}

void CHyperLink::SetColourOverride(const std::optional<wxColour>& colour)
{
    m_override = colour;
    if (GetHandle()) Refresh();
}

wxColour CHyperLink::CurrentTextColour() const
{
    // The colour is chosen in this order: the override, then the under-mouse colour, then the
    // opened or fresh colour.
    if (m_override) return *m_override;
    if (m_bMouseInside) return m_crUnderMouse;
    return m_bOpened ? m_crOpened : m_crFresh;
}

void CHyperLink::DrawLink(wxDC& dc, const wxRect& rect, const wxString& text, const wxFont& font) const
{
    if (font.IsOk()) dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(CurrentTextColour());
    dc.DrawText(text, rect.GetTopLeft());
}

void CHyperLink::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    CMemoryDC dc(&paint, GetParent()->GetBackgroundColour());
    // The parent's look is painted first and the text is drawn over it with a transparent
    // background.
    PaintParentBackground(dc, this);
    DrawLink(dc, GetClientRect(), GetLabel(), m_linkFont);
}

void CHyperLink::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (!m_bMouseInside) {
        m_bMouseInside = true;
        Refresh();
        // Update repaints at once so the colour changes on entry.
        Update();
        // Holding the capture makes motions outside the window still arrive, which is how leaving
        // is noticed below.
        if (!HasCapture()) CaptureMouse();
    } else if (!GetClientRect().Contains(event.GetPosition())) {
        m_bMouseInside = false;
        if (HasCapture()) ReleaseMouse();
        Refresh();
        Update();
    }
}

void CHyperLink::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A lost capture clears the under-mouse state, since leaving would no longer be seen.
    m_bMouseInside = false;
    Refresh();
}

void CHyperLink::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // Only a release inside the link opens it.
    if (GetClientRect().Contains(event.GetPosition())) OnClicked();
}

void CHyperLink::OnClicked()
{
    // Opened unless the desktop's handler says otherwise, which may come
    // after the link's dialog has closed: the user is told all the same.
    MarkOpened(true);
    // The weak reference becomes null if the link is destroyed before the callback runs.
    const wxWeakRef<CHyperLink> link(this);
    OpenWebPage(m_strAddress.utf8_string(), [link] {
        if (link) link->NotOpened();
        else ShowOpenError(nullptr);
    });
}

void CHyperLink::NotOpened()
{
    MarkOpened(false);
    // There is no bell and no owner window once the native window is gone.
    if (GetHandle()) wxBell();
    ShowOpenError(GetHandle() ? wxGetTopLevelParent(this) : nullptr);
}

wxString CHyperLink::OpenErrorText(int error)
{
    // Known numbers map to fixed messages. Any other number is shown in the text, so 99 gives
    // "Unknown Error (99) occurred.".
    switch (error) {
    case 0: return "The operating system is out\nof memory or resources.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 5: return "The operating system denied\naccess to the specified file.";
    case 8: return "There was not enough memory to complete the operation.";
    case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26: return "A sharing violation occurred. ";
    case 27: return "The filename association is\nincomplete or invalid.";
    case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30: return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
    case 31: return "There is no application associated\nwith the given filename extension.";
    case 32: return "The specified dynamic-link library was not found.";
    default: return wxString::Format("Unknown Error (%d) occurred.", error);
    }
}

}  // namespace pelagora::controls
