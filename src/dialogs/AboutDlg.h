#pragma once
#include <wx/dialog.h>

#include "controls/SkinnedCaption.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The About box of the aquarium settings: name, version and a legal notice,
// under a skinned caption bar with a close box. Escape or the close box end it.
class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);
    CSkinnedCaption& Caption() { return m_caption; }

private:
    CSkinnedCaption m_caption;
};

}  // namespace pelagora::dialogs
