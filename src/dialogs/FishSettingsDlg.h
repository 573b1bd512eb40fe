#pragma once
#include "dialogs/GridSettingsDlg.h"

// How many fish swim per species slot: 25 cells, slots 0 to 23 and the
// player's fish kind, at most 50 fish in all. The counts live in section
// "Fish Number" and reach the tank through ApplyFishCounts.
class CFishSettingsDlg : public CGridSettingsDlg {
public:
    explicit CFishSettingsDlg(wxWindow* parent);
    static const CountGridRules kRules;
};
