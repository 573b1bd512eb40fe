/*
 * Builds the end-of-game dialog from places given in dialog units under a skinned caption, and
 * ends it with IDOK or IDCANCEL from the buttons, the keys or the close box. The caller sets
 * m_bWon and m_strTime before ShowModal, and OnInitDialog then puts them into the labels.
 */
#include "dialogs/GameOverDlg.h"

#include "controls/DrawTools.h"
#include "platform/PlatformSeams.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {
enum { IDC_TRY_AGAIN = 1057, IDC_SORRY = 1058, IDC_TIME = 1059 };
wxRect Du(int x, int y, int w, int h)
{
    // Each dialog unit is two pixels, offset by the caption's client origin: Du(7, 39, 43, 14) is
    // origin + (14, 78), 86 by 28.
    return wxRect(CSkinnedCaption::ClientOrigin() + wxPoint(x * 2, y * 2), wxSize(w * 2, h * 2));
}
const wxColour kClientColour(222, 238, 246);
}  // namespace

CGameOverDlg::CGameOverDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Game Over", wxDefaultPosition, CSkinnedCaption::WindowSizeFor(wxSize(151 * 2, 55 * 2)),
               wxBORDER_NONE | wxCLOSE_BOX),
      m_caption("Game Over", 60, wxColour(0, 0, 255), false)
{
    SetFont(DialogFont());
    SetBackgroundColour(kClientColour);
    // Created in template order, which is also the tab order.
    m_btnRestart.Create(this, IDOK, "&Restart", Du(7, 39, 43, 14).GetPosition(), Du(7, 39, 43, 14).GetSize());
    m_btnExit.Create(this, IDCANCEL, "&Exit", Du(101, 39, 43, 14).GetPosition(), Du(101, 39, 43, 14).GetSize());
    auto text = [this](int id, const char* s, const wxRect& r) {
        return new wxStaticText(this, id, s, r.GetPosition(), r.GetSize(), wxST_NO_AUTORESIZE);
    };
    m_text1058 = text(IDC_SORRY, "Sorry!", Du(43, 4, 87, 11));
    m_text1057 = text(IDC_TRY_AGAIN, "Please try again!", Du(43, 16, 87, 11));
    m_text1059 = text(IDC_TIME, "Time: 00:00:00", Du(42, 26, 87, 11));

    m_caption.Attach(this, nullptr);
    Bind(wxEVT_INIT_DIALOG, &CGameOverDlg::OnInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &CGameOverDlg::OnCharHook, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDOK); }, IDOK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDCANCEL); }, IDCANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // EndModal applies only inside ShowModal; otherwise the dialog is just hidden.
        if (IsModal()) EndModal(IDCANCEL);
        else Hide();
    });
    CentreOnScreen();
}

void CGameOverDlg::OnInitDialog(wxInitDialogEvent&)
{
    // Only the value 1 counts as a win; any other value keeps the texts for a lost game.
    if (m_bWon == 1) {
        m_text1058->SetLabel("Congratulations!");
        m_text1057->SetLabel("You are winner!");
    }
    // The time label shows m_strTime as given, replacing the "Time: " text it starts with.
    m_text1059->SetLabel(m_strTime);
    m_btnRestart.SetFocus();
}

wxString CGameOverDlg::GetItemText(int id) const
{
    switch (id) {
    case IDC_TRY_AGAIN: return m_text1057->GetLabel();
    case IDC_SORRY: return m_text1058->GetLabel();
    case IDC_TIME: return m_text1059->GetLabel();
    default: return wxString();
    }
}

void CGameOverDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
        EndModal(IDCANCEL);
    } else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // Enter presses the focused button, otherwise the default one.
        auto* focused = dynamic_cast<CHoverButton*>(FindFocus());
        // A focused Exit button thus exits on Enter, while focus anywhere outside this dialog's
        // buttons restarts.
        if (focused && focused->GetParent() == this) focused->Click();
        else EndModal(IDOK);
    } else if (!CHoverButton::DispatchMnemonic(this, event)) {
        // Keys that match no button mnemonic go on to the default handling.
        event.Skip();
    }
}

}  // namespace pelagora::dialogs
