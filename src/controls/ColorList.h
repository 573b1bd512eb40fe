#pragma once
#include <wx/listctrl.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// A report-view list that chooses its rows' colours itself, each time it
// paints a row: black text on a sand band, and a light grey band for the
// playing row. A row takes its band when the list paints it, so after
// SetPlayingRow the owner refreshes the rows that are to show the change
// (RefreshItem).
class CColorList : public wxListCtrl {
public:
    static const wxColour kTextColour;
    static const wxColour kRowColour;
    static const wxColour kPlayingColour;

    CColorList() = default;
    CColorList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxLC_REPORT);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxLC_REPORT);

    // The row drawn as playing; -1, or any index that is not a row, marks none.
    void SetPlayingRow(int row) { m_nPlayingRow = row; }
    int PlayingRow() const { return m_nPlayingRow; }
    // The text and band colours of row `item` while row `playing` is marked.
    static void ItemColours(long item, int playing, wxColour* text, wxColour* back);

private:
    void OnRowsPaint(wxPaintEvent& event);
    wxWindow* m_rows = nullptr;  // the list's own window that paints the rows
    int m_nPlayingRow = -1;
};

}  // namespace pelagora::controls
