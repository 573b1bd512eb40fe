#pragma once
#include <algorithm>
#include <iterator>

#include "app/MainFrame.h"
#include "settings/AquariumSettings.h"
#include "wx/GuiDriver.h"

using namespace pelagora::app;
using namespace pelagora::settings;

// Starts the aquarium as the user starts it, but with no hunters: on a slow
// machine they could end the game while a test waits, and the game-over
// dialog would hold the test's event loop. Null when the frame did not come up
// (a sanitized build on a loaded machine took over a minute to show it, so
// the wait is a good part of a window test's limit).
inline CMainFrame* StartAquariumWithoutHunters()
{
    auto* frame = new CMainFrame();
    if (!frame->CreateView()) return nullptr;
    IKindCounts& fish = frame->View().FishCounts();
    int counts[kFishKinds];
    for (int k = 0; k < kFishKinds; ++k) counts[k] = fish.Count(k);
    counts[8] = counts[10] = 0;
    fish.SetCounts(counts);
    return CGuiDriver::WaitShown(frame, 4 * CGuiDriver::kPatience) ? frame : nullptr;
}
