#include "controls/ColorList.h"

#include <algorithm>
#include "controls/Namespace.h"

namespace pelagora::controls {

const wxColour CColorList::kTextColour(0, 0, 0);
const wxColour CColorList::kRowColour(196, 184, 130);
const wxColour CColorList::kPlayingColour(200, 200, 200);

CColorList::CColorList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CColorList::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxListCtrl::Create(parent, id, pos, size, style)) return false;
    // The list scrolls the window that paints its rows.
    m_rows = GetTargetWindow();
    if (m_rows == this) m_rows = nullptr;
    // Bound handlers run before the list's own painting.
    if (m_rows) m_rows->Bind(wxEVT_PAINT, &CColorList::OnRowsPaint, this);
    return true;
}

void CColorList::ItemColours(long item, int playing, wxColour* text, wxColour* back)
{
    *text = kTextColour;
    *back = item == playing ? kPlayingColour : kRowColour;
}

void CColorList::OnRowsPaint(wxPaintEvent& event)
{
    event.Skip();
    const wxRect exposed = m_rows->GetUpdateRegion().GetBox();
    // Only the rows in view can be painted.
    const long first = std::max(GetTopItem(), 0L);
    const long last = std::min(long(GetItemCount()), first + GetCountPerPage() + 2);
    for (long item = first; item < last; ++item) {
        wxRect row;
        if (!GetItemRect(item, row)) continue;
        row.SetPosition(m_rows->ScreenToClient(ClientToScreen(row.GetPosition())));
        if (!row.Intersects(exposed)) continue;
        wxColour text, back;
        ItemColours(item, m_nPlayingRow, &text, &back);
        // Setting a colour repaints the row; only a change is set, so the
        // repaint it asks for finds nothing more to change.
        if (GetItemTextColour(item) != text) SetItemTextColour(item, text);
        if (GetItemBackgroundColour(item) != back) SetItemBackgroundColour(item, back);
    }
}

}  // namespace pelagora::controls
