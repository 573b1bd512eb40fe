#pragma once
#include <algorithm>
#include <iterator>

#include <cstdlib>

#include <wx/app.h>

#include "app/MainFrame.h"
#include "common/TestEnvironment.h"
#include "settings/AquariumSettings.h"
#include "view/EffectSoundPlayer.h"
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

// The program's own main loop with the frame as its window, as the program
// runs it, and the end of the process when that loop returns: for a child
// process that holds the program in a state for its parent.
[[noreturn]] inline void RunAsTheProgram(CMainFrame* frame)
{
    wxTheApp->SetTopWindow(frame);
    wxTheApp->SetExitOnFrameDelete(true);
    const int code = wxTheApp->MainLoop();
    pelagora::view::CEffectSoundPlayer::Shutdown();
    std::exit(code);
}

// A test of the aquarium's frame, started as above, with no other top-level
// window before or after it.
class RunningAquariumTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        m_frame = StartAquariumWithoutHunters();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        CGuiDriver::CloseAllTopLevels();
        TestEnvironment::TearDown();
    }
    CMainFrame* m_frame = nullptr;
};
