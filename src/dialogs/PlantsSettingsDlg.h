#pragma once
#include "dialogs/GridSettingsDlg.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// Which of the 17 plant kinds the tank shows: one cell per kind, 0 off and 1
// on. The values live in section "Plants Number", which only this dialog
// reads and writes, and reach the tank through the live settings' plant counts.
class CPlantsSettingsDlg : public CGridSettingsDlg {
public:
    CPlantsSettingsDlg(wxWindow* parent, IKindCounts& plantCounts);
    static const CountGridRules kRules;
};

}  // namespace pelagora::dialogs
