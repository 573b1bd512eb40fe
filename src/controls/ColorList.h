#pragma once
#include <functional>
#include <unordered_map>

#include <wx/listctrl.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// A report-view list that chooses its rows' colours itself, each time it
// paints a row: black text on a sand band, and a light grey band for the
// playing row. A row takes its band when the list paints it, so after
// SetPlayingRow the owner refreshes the rows that are to show the change
// (RefreshItem).
//
// The rows are not stored in the control: it asks its owner for the text of
// the rows it shows, so a list of thousands of long paths costs nothing
// until a row comes into view. A row's text too wide for its column is cut
// in its middle, and its tail (a state such as "can't be played") is always
// shown whole.
class CColorList : public wxListCtrl {
public:
    static const wxColour kTextColour;
    static const wxColour kRowColour;
    static const wxColour kPlayingColour;

    struct RowText {
        wxString text;
        wxString tail;  // shown whole after the text
    };
    using RowSource = std::function<RowText(long row, long column)>;

    CColorList() = default;
    CColorList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxLC_REPORT);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxLC_REPORT);

    // Where the rows' texts come from; then SetRowCount.
    void SetRowSource(RowSource source);
    // The number of rows; the selection of rows past the end goes. Rows in
    // view are asked for their text again when painted.
    void SetRowCount(long count);

    // The row drawn as playing; -1, or any index that is not a row, marks none.
    void SetPlayingRow(int row) { m_nPlayingRow = row; }
    int PlayingRow() const { return m_nPlayingRow; }
    // The text and band colours of row `item` while row `playing` is marked.
    static void ItemColours(long item, int playing, wxColour* text, wxColour* back);

    // The text in a column `width` pixels wide, as measure gives a text's
    // width: whole when it fits, else cut in its middle with "…" so that it
    // fits with the tail, which stays whole.
    static wxString FitText(const wxString& text, const wxString& tail, int width,
                            const std::function<int(const wxString&)>& measure);

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    // The width of the column's text that shows whole.
    int ShownWidth(int column) const;
    struct Shown {
        wxString text, tail;
        int width = 0;
        wxString fitted;
    };
    RowSource m_source;
    int m_nPlayingRow = -1;
    mutable wxItemAttr m_rowAttr, m_playingAttr;
    // The fitted texts of the rows lately shown: measuring a long text takes
    // long, and a row is asked for its text at every paint.
    mutable std::unordered_map<long long, Shown> m_shown;
};

}  // namespace pelagora::controls
