#pragma once
#include <algorithm>
#include <iterator>

#include "app/MainFrame.h"
#include "settings/AquariumSettings.h"
#include "wx/GuiDriver.h"

// Starts the aquarium as the user starts it, but with no hunters: on a slow
// machine they could end the game while a test waits, and the game-over
// dialog would hold the test's event loop. Null when the frame did not come up.
inline CMainFrame* StartAquariumWithoutHunters()
{
    auto* frame = new CMainFrame();
    if (!frame->CreateView()) return nullptr;
    int counts[kFishKinds];
    std::copy(std::begin(g_settings.fishCounts), std::end(g_settings.fishCounts), counts);
    counts[8] = counts[10] = 0;
    ApplyFishCounts(counts);
    return CGuiDriver::WaitShown(frame) ? frame : nullptr;
}
