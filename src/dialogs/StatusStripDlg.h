#pragma once
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/region.h>
#include <wx/timer.h>

#include "controls/BackgroundPainter.h"
#include "controls/HyperLink.h"
#include "controls/IconButton.h"
#include "controls/LedDigits.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The game's status bar across the top of the screen: score, level, lives and
// time in LED digits, the product line, the maker's link and "Exit Game".
// A borderless top-level window kept above its parent's frame, shaped by its
// picture (the key colour is cut out). The game writes m_nScore, m_nLevel and
// m_nLives; the strip's 500 ms timer shows them, and ShowLives/ShowTime show
// at once.
class CStatusStripDlg : public wxFrame, public IBackgroundPainter {
public:
    // Creates the window (hidden) over the top level window of parent.
    explicit CStatusStripDlg(wxWindow* parent);
    ~CStatusStripDlg() override;

    void ShowScore();
    void ShowLevel();
    void ShowLives();
    void ShowTime(int hours, int minutes, int seconds);

    // The window shape: for each row, the runs of pixels that differ from key.
    static wxRegion RegionFromImage(const wxImage& image, const wxColour& key);
    void SetRegionFromBitmap(const wxBitmap& bitmap, const wxColour& key);

    void PaintChildBackground(wxDC& dc, wxWindow* child) override;

    int m_nScore = 0;
    int m_nLevel = 0;  // shown as m_nLevel + 1
    int m_nLives = 3;

    CHyperLink m_link;
    CIconButton m_btnAddFish;
    CIconButton m_btnCustomMusic;
    CIconButton m_btnCustomImage;
    CIconButton m_btnExitGame;
    CLedDigits m_ledScore;
    CLedDigits m_ledLevel;
    CLedDigits m_ledLives;
    CLedDigits m_ledTime;

    static const wxColour kKeyColour;
    // Where the score display sits in the strip, in pixels.
    static wxRect ScoreLedRect();

private:
    void OnInitDialog();
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnExitGame(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    wxBitmap m_bmpStrip;
    wxTimer m_timer;
};

}  // namespace pelagora::dialogs
