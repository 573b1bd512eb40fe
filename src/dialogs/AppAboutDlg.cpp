/*
 * Builds the plain About box as a decorated dialog holding the program's icon and one OK button,
 * placed in doubled dialog units.
 */
#include "dialogs/AppAboutDlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>

#include "platform/PlatformSeams.h"
#include "res/UiArt.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

CAppAboutDlg::CAppAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About  Pelagora", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    SetClientSize(235 * 2, 55 * 2);
    new wxStaticBitmap(this, wxID_ANY, LoadUiBitmap(IDI_APP), wxPoint(11 * 2, 17 * 2), wxSize(20 * 2, 20 * 2));
    auto* ok = new wxButton(this, IDOK, "OK", wxPoint(178 * 2, 7 * 2), wxSize(50 * 2, 14 * 2));
    ok->SetDefault();
    SetAffirmativeId(IDOK);
    // With OK as both the affirmative and the escape id, Enter and Escape both end the dialog with
    // IDOK.
    SetEscapeId(IDOK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDOK); }, IDOK);
    CentreOnScreen();
}

}  // namespace pelagora::dialogs
