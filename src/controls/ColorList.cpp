#include "controls/ColorList.h"

#include <algorithm>
#include <utility>

#include "controls/Namespace.h"

namespace pelagora::controls {

const wxColour CColorList::kTextColour(0, 0, 0);
const wxColour CColorList::kRowColour(196, 184, 130);
const wxColour CColorList::kPlayingColour(200, 200, 200);

namespace {
// What the list keeps free of text in each column (wx's generic list: 8
// pixels), and a little more so that it never cuts the text again itself.
constexpr int kColumnMargin = 12;
// Beyond this many fitted texts the oldest go; a page holds a few dozen.
constexpr size_t kMaxShown = 512;
const wxString kCut = wxString::FromUTF8("\xE2\x80\xA6");
}  // namespace

CColorList::CColorList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CColorList::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_VIRTUAL)) return false;
    m_rowAttr.SetTextColour(kTextColour);
    m_rowAttr.SetBackgroundColour(kRowColour);
    m_playingAttr.SetTextColour(kTextColour);
    m_playingAttr.SetBackgroundColour(kPlayingColour);
    return true;
}

void CColorList::SetRowSource(RowSource source)
{
    m_source = std::move(source);
    m_shown.clear();
}

void CColorList::SetRowCount(long count)
{
    if (count != GetItemCount()) SetItemCount(count);
    Refresh();
}

void CColorList::ItemColours(long item, int playing, wxColour* text, wxColour* back)
{
    *text = kTextColour;
    *back = item == playing ? kPlayingColour : kRowColour;
}

wxItemAttr* CColorList::OnGetItemAttr(long item) const
{
    return item == m_nPlayingRow ? &m_playingAttr : &m_rowAttr;
}

wxString CColorList::FitText(const wxString& text, const wxString& tail, int width,
                             const std::function<int(const wxString&)>& measure)
{
    if (text.empty() || measure(text + tail) <= width) return text + tail;
    const int room = width - measure(tail);
    // The longest cut text that fits: its first half and its last characters.
    auto cut = [&text](size_t kept) { return text.Left((kept + 1) / 2) + kCut + text.Right(kept / 2); };
    size_t fits = 0, tooWide = text.length();
    while (tooWide - fits > 1) {
        const size_t kept = (fits + tooWide) / 2;
        if (measure(cut(kept)) <= room) fits = kept;
        else tooWide = kept;
    }
    return cut(fits) + tail;
}

int CColorList::ShownWidth(int column) const
{
    int left = 0;
    for (int c = 0; c < column; ++c) left += GetColumnWidth(c);
    const int width = GetColumnWidth(column);
    // The rows' window may be narrower than the columns (a scroll bar takes
    // its edge); the text is centred in the whole column, so what it may
    // fill is the part in view, as much again from the column's middle.
    const wxWindow* rows = GetTargetWindow();
    const int inView = std::min(left + width, rows->GetClientSize().x) - left;
    return inView >= width ? width : std::max(0, 2 * inView - width);
}

wxString CColorList::OnGetItemText(long item, long column) const
{
    if (!m_source) return wxString();
    RowText row = m_source(item, column);
    const int width = ShownWidth(static_cast<int>(column)) - kColumnMargin;
    const long long key = (static_cast<long long>(item) << 8) | (column & 0xFF);
    auto found = m_shown.find(key);
    if (found != m_shown.end() && found->second.width == width && found->second.text == row.text &&
        found->second.tail == row.tail)
        return found->second.fitted;
    auto measure = [this](const wxString& s) { return GetTextExtent(s).x; };
    wxString fitted = FitText(row.text, row.tail, width, measure);
    if (m_shown.size() >= kMaxShown) m_shown.clear();
    m_shown[key] = Shown{std::move(row.text), std::move(row.tail), width, fitted};
    return fitted;
}

}  // namespace pelagora::controls
