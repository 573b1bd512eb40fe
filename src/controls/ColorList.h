#pragma once
#include <wx/listctrl.h>

// Index of the playlist row drawn as playing; -1, or any index that is not a
// row, marks none. Written by the music dialog.
extern int g_playingTrackRow;

// A report-view list that chooses its rows' colours itself, each time it
// paints a row: black text on a sand band, and a light grey band for the row
// of g_playingTrackRow. A row takes its band when the list paints it, so
// after a change of g_playingTrackRow the owner refreshes the rows that are
// to show the change (RefreshItem).
class CColorList : public wxListCtrl {
public:
    static const wxColour kTextColour;
    static const wxColour kRowColour;
    static const wxColour kPlayingColour;

    CColorList() = default;
    CColorList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxLC_REPORT);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxLC_REPORT);

    // The text and band colours of row `item` as g_playingTrackRow now stands.
    static void ItemColours(long item, wxColour* text, wxColour* back);

private:
    void OnRowsPaint(wxPaintEvent& event);
    wxWindow* m_rows = nullptr;  // the list's own window that paints the rows
};
