#include "dialogs/PlantsSettingsDlg.h"

#include "res/UiArt.h"
#include "settings/AquariumSettings.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The scene draws each kind once when its value is set, so a value above 1
// (only a hand-edited file holds one) is read as 1.
const CountGridRules CPlantsSettingsDlg::kRules = {kPlantKinds, 1, 0, "Plants Number", "Plants", true};

CPlantsSettingsDlg::CPlantsSettingsDlg(wxWindow* parent, IKindCounts& plantCounts)
    : CGridSettingsDlg(parent, "Pelagora - Plants Settings", kRules, &plantCounts, IDB_PLANTS_GRID, wxPoint(9 * 2, 240 * 2))
{
}

}  // namespace pelagora::dialogs
