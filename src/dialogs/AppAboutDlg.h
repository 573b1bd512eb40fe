#pragma once
#include <wx/dialog.h>
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The plain About box: the program's icon and an OK button under the caption
// "About  Pelagora".
class CAppAboutDlg : public wxDialog {
public:
    explicit CAppAboutDlg(wxWindow* parent = nullptr);
};

}  // namespace pelagora::dialogs
