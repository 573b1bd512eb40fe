#pragma once
#include <string>

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "controls/HoverButton.h"
#include "controls/HyperLink.h"
#include "controls/SkinnedCaption.h"
#include "dialogs/CountGrid.h"
#include "dialogs/SavesOnClose.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The modal dialog of a grid of counts on a grey ground, under a skinned
// caption: a cell is selected with the mouse or the arrow keys, and its count
// changed with Add, Delete, Random and Clear (buttons, letter keys A, D, R,
// C), a double click (left adds, right deletes) and the wheel. Every 500 ms,
// and once more on every way out (OK, the close box, Escape), the counts are
// written to the settings file and applied, so the tank follows them while
// the dialog is open.
class CGridSettingsDlg : public wxDialog, public ISavesOnClose {
public:
    static constexpr int kClientWidth = 512;
    static constexpr int kClientHeight = 540;

    // The link's top-left corner in client pixels; counts: whose counts the grid changes.
    CGridSettingsDlg(wxWindow* parent, const wxString& title, const CountGridRules& rules, IKindCounts* counts,
                     int pictureId, const wxPoint& linkAt);
    ~CGridSettingsDlg() override;

    CCountGrid& Grid() { return m_grid; }
    // The client area: the grid, its counts and the controls.
    wxWindow* GridWindow() const { return m_pClient; }
    CSkinnedCaption& Caption() { return m_caption; }

    void OnAdd();
    void OnDelete();
    void OnRandom();
    void OnClear();
    // Save, apply, and end with IDOK or IDCANCEL.
    void OnOK();
    void OnCancel();
    void SaveCounts();
    void SaveAsOnClose() override { SaveCounts(); }

    // The client area as painted: ground, picture, counts, total and the
    // selected cell's ellipse inverted.
    wxImage RenderClient() const;
    // Inverts every pixel whose centre lies in the ellipse inscribed in rect.
    static void InvertEllipse(wxImage& image, const wxRect& rect);
    // "Total(Max:50): 12" where the total has a limit, else empty.
    wxString TotalText() const;

    CHoverButton m_btnAdd;
    CHoverButton m_btnDelete;
    CHoverButton m_btnRandom;
    CHoverButton m_btnClear;
    CHyperLink m_link;

private:
    void End(int code);
    void Changed();
    void OnCharHook(wxKeyEvent& event);
    void OnClientMouse(wxMouseEvent& event);

    CCountGrid m_grid;
    std::string m_strSettingsFile;
    CSkinnedCaption m_caption;
    wxWindow* m_pClient = nullptr;
    wxBitmap m_bmpPicture;
    wxTimer m_timer;
};

}  // namespace pelagora::dialogs
