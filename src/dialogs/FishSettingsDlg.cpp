/*
 * Gives the fish grid its rules (at most 50 fish per cell and 50 in all, with the section left to
 * the population) and places the link at client pixel (18, 490).
 */
#include "dialogs/FishSettingsDlg.h"

#include "res/UiArt.h"
#include "settings/AquariumSettings.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

const CountGridRules CFishSettingsDlg::kRules = {kFishKinds, 50, 50, "Fish Number", "Fish", false};

CFishSettingsDlg::CFishSettingsDlg(wxWindow* parent, IKindCounts& fishCounts)
    : CGridSettingsDlg(parent, "Pelagora - Fish Settings", kRules, &fishCounts, IDB_FISH_GRID, wxPoint(9 * 2, 245 * 2))
{
}

}  // namespace pelagora::dialogs
