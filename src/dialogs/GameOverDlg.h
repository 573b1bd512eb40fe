#pragma once
#include <wx/dialog.h>
#include <wx/stattext.h>

#include "controls/HoverButton.h"
#include "controls/SkinnedCaption.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The modal dialog that ends a game: lost or won, the time played, and
// "&Restart" (IDOK) or "&Exit" (IDCANCEL). Set m_bWon and m_strTime, then
// ShowModal returns IDOK or IDCANCEL. Enter restarts, Escape exits.
class CGameOverDlg : public wxDialog {
public:
    explicit CGameOverDlg(wxWindow* parent);

    int m_bWon = 0;
    wxString m_strTime = "00:00:00";
    CHoverButton m_btnExit;
    CHoverButton m_btnRestart;

    // The text of static control 1057, 1058 or 1059.
    wxString GetItemText(int id) const;
    CSkinnedCaption& Caption() { return m_caption; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);

    CSkinnedCaption m_caption;
    wxStaticText* m_text1057 = nullptr;
    wxStaticText* m_text1058 = nullptr;
    wxStaticText* m_text1059 = nullptr;
};

}  // namespace pelagora::dialogs
