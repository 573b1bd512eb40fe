/*
 * Draws and runs CCheckButton on top of COwnerDrawButton. PaintButton hands the client rectangle
 * to DrawItem, which records the pressed, focused and disabled state, paints background, focus
 * frame and the LED or icon, then has DrawCaption lay out the wrapped label. Pointer moves set and
 * clear m_bHover, and OnClicked flips m_bChecked before queueing the notification to the parent.
 */
#include "controls/CheckButton.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/utils.h>

#include "controls/DrawTools.h"
#include "res/UiArt.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {

// The caption's lines, broken between words where a word would cross the
// width, and at line breaks; a word wider than the width keeps its line.
std::vector<wxString> BreakLines(wxDC& dc, const wxString& text, int width)
{
    // wxSplit gets '\0' as escape, so no separator is escaped; each paragraph ends in one pushed
    // line, an empty paragraph giving an empty line.
    std::vector<wxString> lines;
    for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
            wxString longer = line.empty() ? word : line + " " + word;
            // Widths are measured after StripMnemonic; a line's first word is taken whatever its
            // width, so at width 50 a word of 80 pixels sits alone on its line.
            if (!line.empty() && dc.GetTextExtent(StripMnemonic(longer)).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

CCheckButton::CCheckButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                           long buttonStyle)
{
    Create(parent, id, label, pos, size, buttonStyle);
}

bool CCheckButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                          long buttonStyle)
{
    m_dwStyle = buttonStyle;
    return CreateButton(parent, id, label, pos, size, wxBORDER_NONE);
}

wxSize CCheckButton::DoGetBestSize() const
{
    // Measures in a client DC with the window's font.
    wxClientDC dc(const_cast<CCheckButton*>(this));
    dc.SetFont(GetFont());
    wxSize text = dc.GetTextExtent(StripMnemonic(GetLabel()));
    // LED, 3-pixel gap, text, 6 more: LED 15 with text 60 x 13 gives 84 x 21. m_nLedSize becomes
    // the checked icon's width only once DrawItem has run with both icons.
    return wxSize(m_nLedSize + 3 + text.x + 6, std::max(m_nLedSize, text.y) + 6);
}

void CCheckButton::Invalidate()
{
    // Without a handle (default-constructed, not yet created) there is nothing to refresh.
    if (GetHandle()) Refresh();
}

void CCheckButton::SetCheck(int nCheck, bool bRepaint)
{
    m_bChecked = nCheck;
    if (bRepaint) Invalidate();
}

void CCheckButton::OnSetCheck(int wParam) { SetCheck(wParam == 1 || wParam == 2 ? 1 : 0, true); }

bool CCheckButton::SetIcons(int checkedId, int uncheckedId)
{
    auto load = [](int id) {
        wxImage image = LoadUiImage(id);
        return image.IsOk() ? wxBitmap(image) : wxBitmap();
    };
    return SetIcons(load(checkedId), load(uncheckedId));
}

bool CCheckButton::SetIcons(const wxBitmap& checked, const wxBitmap& unchecked)
{
    // Both are dropped first, so one invalid bitmap leaves no icons drawn and the LED comes back.
    m_hIconChecked = m_hIconUnchecked = wxBitmap();
    // An icon's hot spot is its centre: twice it is the icon's size.
    if (checked.IsOk()) {
        m_hIconChecked = checked;
        m_cxIconChecked = checked.GetWidth();
        m_cyIconChecked = checked.GetHeight();
    }
    if (unchecked.IsOk()) {
        m_hIconUnchecked = unchecked;
        m_cxIconUnchecked = unchecked.GetWidth();
        m_cyIconUnchecked = unchecked.GetHeight();
    }
    Invalidate();
    return true;
}

bool CCheckButton::SetLedColors(const wxColour& on, const wxColour& off)
{
    m_crOn = on;
    m_crOff = off;
    Invalidate();
    return true;
}

void CCheckButton::ClearHover()
{
    m_bHover = false;
    Invalidate();
}

bool CCheckButton::OnPointerMove(const wxMouseEvent& event)
{
    // The window under the pointer in screen coordinates, so a window covering the button also
    // clears the hover.
    wxWindow* under = wxFindWindowAtPoint(ClientToScreen(event.GetPosition()));
    // A press that enters the button neither lights it nor pushes it in again.
    if (event.LeftIsDown() && !m_bHover) return false;
    if (under != this) {
        ClearHover();
    } else if (!m_bHover) {
        m_bHover = true;
        Invalidate();
    }
    return true;
}

void CCheckButton::OnPointerLeave() { ClearHover(); }

void CCheckButton::OnClicked()
{
    // The state flips before the event is queued, so the parent's handler reads the new value;
    // QueueEvent takes ownership of the heap-allocated event.
    m_bChecked = !m_bChecked;
    Invalidate();
    if (wxWindow* parent = GetParent()) {
        auto* command = new wxCommandEvent(wxEVT_CHECKBOX, GetId());
        command->SetInt(m_bChecked);
        parent->GetEventHandler()->QueueEvent(command);
    }
}

void CCheckButton::PaintButton(wxDC& dc, const ItemState& state)
{
    DrawItem(dc, GetClientRect(), state, GetLabel(), GetFont());
}

void CCheckButton::DrawItem(wxDC& dc, const wxRect& itemRect, const ItemState& state, const wxString& text,
                            const wxFont& font)
{
    // These flags are stored only here, so they are as fresh as the last paint.
    m_bPressed = state.pressed;
    m_bFocused = state.focused;
    m_bDisabled = state.disabled;

    // Edges as the item rectangle gives them: right and bottom lie outside.
    int left = itemRect.x, top = itemRect.y, right = itemRect.GetRight() + 1, bottom = itemRect.GetBottom() + 1;
    // Hover draws a rounded frame in the highlight colour with a black pen; otherwise the face
    // colour fills the rectangle with no visible edge.
    if (m_bHover) {
        dc.SetBrush(wxBrush(SysColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRoundedRectangle(left, top, right - left, bottom - top, 2);
    } else {
        dc.SetBrush(wxBrush(SysColour(wxSYS_COLOUR_BTNFACE)));
        dc.SetPen(wxPen(SysColour(wxSYS_COLOUR_BTNFACE), 1));
        dc.DrawRectangle(left, top, right - left, bottom - top);
    }

    // 2 pixels in for the focus frame, then 1 more for the content.
    left += 2, top += 2, right -= 2, bottom -= 2;
    if (m_bFocused) DrawFocusRect(dc, wxRect(left, top, right - left, bottom - top));
    left += 1, top += 1, right -= 1, bottom -= 1;

    const bool icons = m_hIconChecked.IsOk() && m_hIconUnchecked.IsOk();
    if (icons) m_nLedSize = m_cxIconChecked;
    const int size = m_nLedSize;
    int boxLeft, boxRight;
    if (m_dwStyle & kLeftText) {
        boxLeft = right - size;
        boxRight = right;
        right = boxLeft - 3;
    } else {
        boxLeft = left;
        boxRight = left + size;
        left = boxRight + 3;
    }
    // With the item at 0..21 the content is 3..18 and boxTop = (18 - 15 - 3) / 2 + 2 = 2, so the
    // LED spans 2..17.
    int boxTop = (bottom - size - top) / 2 + 2;
    int boxBottom = boxTop + size;

    if (icons) {
        // The icon stands at the top in a square of the checked icon's width.
        boxTop = 0;
        boxBottom = m_cxIconChecked;
        if (m_bPressed) boxLeft += 1, boxRight += 1, boxTop += 1, boxBottom += 1;
        wxBitmap icon = m_bChecked ? m_hIconChecked : m_hIconUnchecked;
        // An icon whose size differs from the square, such as an unchecked icon narrower than the
        // checked one, is rescaled to fit.
        const int w = boxRight - boxLeft, h = boxBottom - boxTop;
        if (w > 0 && h > 0 && (icon.GetWidth() != w || icon.GetHeight() != h))
            icon = wxBitmap(icon.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_HIGH));
        dc.DrawBitmap(m_bDisabled ? icon.ConvertToDisabled() : icon, boxLeft, boxTop, true);
    } else {
        // A press moves the LED one pixel right and down; disabled fills with the shadow colour
        // whatever the state, then come a black outline and a ring in the off colour one pixel
        // inside.
        if (m_bPressed) boxLeft += 1, boxRight += 1, boxTop += 1, boxBottom += 1;
        const wxColour fill = m_bDisabled ? SysColour(wxSYS_COLOUR_BTNSHADOW) : m_bChecked ? m_crOn : m_crOff;
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(wxPen(*wxBLACK, 1));
        DrawGdiEllipse(dc, wxRect(boxLeft, boxTop, boxRight - boxLeft, boxBottom - boxTop));
        dc.SetPen(wxPen(m_crOff, 1));
        DrawGdiEllipse(dc, wxRect(boxLeft + 1, boxTop + 1, boxRight - boxLeft - 2, boxBottom - boxTop - 2));
    }

    if (text.empty()) return;
    if (font.IsOk()) dc.SetFont(font);
    DrawCaption(dc, wxRect(left, top, right - left, bottom - top), state, text);
}

void CCheckButton::DrawCaption(wxDC& dc, wxRect rect, const ItemState& state, const wxString& text)
{
    const std::vector<wxString> lines = BreakLines(dc, text, rect.width);
    // Every line gets the height of "Ag" in the current font.
    const int lineHeight = dc.GetTextExtent("Ag").y;
    int blockWidth = 0;
    for (const wxString& line : lines) blockWidth = std::max(blockWidth, dc.GetTextExtent(StripMnemonic(line)).x);
    const int blockHeight = lineHeight * int(lines.size());

    // The text's own box, placed in the caption's rectangle by the alignment.
    const long align = m_dwStyle & kAlignMask;
    wxRect block(rect.x, rect.y, blockWidth, blockHeight);
    // The block is always centred vertically; kAlignCentre centres it across, kAlignRight pushes
    // it right, and any other value, kAlignLeft included, keeps it left: width 100 with a block of
    // 60 centres at offset 20.
    if (align == kAlignCentre) block.Offset((rect.width - blockWidth) / 2, (rect.height - blockHeight) / 2);
    else if (align == kAlignRight) block.Offset(rect.width - blockWidth, (rect.height - blockHeight) / 2);
    else block.Offset(0, (rect.height - blockHeight) / 2);
    if (state.pressed) block.Offset(1, 1);

    int y = block.y;
    for (const wxString& line : lines) {
        const int width = dc.GetTextExtent(StripMnemonic(line)).x;
        int x = block.x;
        // Each line then aligns within the block the same way.
        if (align == kAlignCentre) x += (blockWidth - width) / 2;
        else if (align == kAlignRight) x += blockWidth - width;
        DrawPrefixText(dc, line, wxPoint(x, y), SysColour(wxSYS_COLOUR_BTNTEXT), state.disabled);
        y += lineHeight;
    }
}

}  // namespace pelagora::controls
