#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/TestEnvironment.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/OffscreenViewHost.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::settings;
using namespace pelagora::view;

using ScoreText = TestEnvironment;

// A score text shows in the frame where the prey was eaten.
TEST_F(ScoreText, ShowsInTheFrame)
{
    COffscreenViewHost host(960, 540);
    auto view = std::make_unique<CAquariumView>();
    ASSERT_TRUE(view->OnCreate(&host));
    view->OnSize(960, 540);  // as the window does: the first size runs the shadow pass
    for (int k = 0; k < 25; ++k) ViewTestAccess::Game(*view).SetSpeciesCount(k, 0);  // nothing in front of it
    view->OnTimer(1);
    view->OnTimer(1);
    const std::vector<uint8_t> before = host.m_context.ReadRgba();
    // The player's fish may have caught a prey already (where it swims depends
    // on what ran before in this process): read the text this test adds.
    const int slot = ViewTestAccess::Game(*view).Snapshot().nextScorePopup;
    ViewTestAccess::Game(*view).AddScorePopup(-20.0f, 0.0f, -75.0f, 5);
    view->OnTimer(1);
    const std::vector<uint8_t> after = host.m_context.ReadRgba();
    if (const char* shot = std::getenv("PELAGORA_SHOT")) host.m_context.SavePng(shot);
    // The text " +5" stands half a unit above the place, at x -20 to -18.5:
    // about 9.6 pixels a unit at this size, away from the rising bubbles.
    int changed = 0;
    for (int y = 265; y < 295; ++y)
        for (int x = 270; x < 320; ++x) {
            const size_t i = (static_cast<size_t>(y) * 960 + x) * 4;
            if (std::abs(before[i] - after[i]) + std::abs(before[i + 1] - after[i + 1]) > 60) ++changed;
        }
    EXPECT_GT(changed, 15);
    EXPECT_EQ(ViewTestAccess::Game(*view).Snapshot().scorePopups[slot].life, 49);
    view->OnDestroy();
}
