#pragma once
#include "dialogs/GridSettingsDlg.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// How many fish swim per species slot: 25 cells, slots 0 to 23 and the
// player's fish kind, at most 50 fish in all. The grid reads section "Fish
// Number" and hands the counts to the fish population, which sizes the
// arrays and keeps the section in step.
class CFishSettingsDlg : public CGridSettingsDlg {
public:
    CFishSettingsDlg(wxWindow* parent, IKindCounts& fishCounts);
    static const CountGridRules kRules;
};

}  // namespace pelagora::dialogs
