#include <gtest/gtest.h>

#include <memory>

#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "fish/FishSample.h"
#include "platform/PlatformSeams.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"
#include "view/OffscreenViewHost.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::fish;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

// The end of a game as the view shows it: the dialog after the tick, then a
// new game or the end of the program.
class GameOverDialog : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CEffectSoundPlayer::SetSeam({[](const std::string&, uint32_t) {}, [] {}});
        m_host = std::make_unique<COffscreenViewHost>(320, 200);
        m_view = std::make_unique<CAquariumView>();
        ViewTestAccess::Game(*m_view).SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
        ASSERT_TRUE(m_view->OnCreate(m_host.get()));
    }
    void TearDown() override
    {
        m_view->OnDestroy();
        m_view.reset();
        m_host.reset();
        CEffectSoundPlayer::ClearSeam();
        TestEnvironment::TearDown();
    }
    CFishSockeyeSalmon& Player() { return GameTestAccess::Player(ViewTestAccess::Game(*m_view)); }

    std::unique_ptr<COffscreenViewHost> m_host;
    std::unique_ptr<CAquariumView> m_view;
};

TEST_F(GameOverDialog, OpensOnceAfterTheTickThenRestartsOrEnds)
{
    auto hit = [&] {
        Player().m_bHidden = 1;
        m_view->DrawFishPass();
    };
    hit();
    hit();
    EXPECT_TRUE(m_host->m_after.empty());
    hit();  // the third hit ends the game
    ASSERT_EQ(m_host->m_after.size(), 1u);
    // Further passes while the dialog is up open no second one.
    m_view->DrawFishPass();
    EXPECT_EQ(m_host->m_after.size(), 1u);
    GameTestAccess::SetScore(ViewTestAccess::Game(*m_view), 40);
    m_host->m_gameOverAnswer = IDOK;
    m_host->RunAfterTick();
    ASSERT_EQ(m_host->m_gameOvers.size(), 1u);
    EXPECT_FALSE(m_host->m_gameOvers[0].won);
    // Restart.
    const GameSnapshot restarted = ViewTestAccess::Game(*m_view).Snapshot();
    EXPECT_EQ(restarted.lives, 3);
    EXPECT_EQ(restarted.score, 0);
    EXPECT_EQ(restarted.level, 0);
    EXPECT_TRUE(restarted.gameOverAllowed);
    EXPECT_EQ(Player().m_bHidden, 0);
    EXPECT_EQ(ViewTestAccess::Game(*m_view).FishInKind(0), 15);

    // A won game: score 1000 with lives left; cancel ends the program.
    GameTestAccess::SetScore(ViewTestAccess::Game(*m_view), 1000);
    m_view->DrawFishPass();
    m_host->m_gameOverAnswer = IDCANCEL;
    EXPECT_THROW(m_host->RunAfterTick(), ProcessExit);
    ASSERT_EQ(m_host->m_gameOvers.size(), 2u);
    EXPECT_TRUE(m_host->m_gameOvers[1].won);
    EXPECT_EQ(m_exits, std::vector<int>{0});
}

// A tool chosen in the bar during a game (each of them hides the player's
// fish) is put down by Restart: the new game starts with the play tool, in the
// bar too, so the next ticks keep it and the fish follows the mouse again.
TEST_F(GameOverDialog, RestartPutsDownTheToolChosenBefore)
{
    struct Case {
        int button, tool;
    } cases[] = {{1001, 1036}, {1000, 1035}, {1004, 1044}, {1005, 1045}, {1006, 1046}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        ViewTestAccess::ToolPopup(*m_view).OnButton(c.button);
        m_view->OnTimer(1);
        ASSERT_EQ(ViewTestAccess::ToolMode(*m_view), c.tool);
        for (int hit = 0; hit < 3; ++hit) {
            Player().m_bHidden = 1;
            m_view->DrawFishPass();
        }
        ASSERT_EQ(m_host->m_after.size(), 1u);
        m_host->m_gameOverAnswer = IDOK;
        m_host->RunAfterTick();
        EXPECT_EQ(ViewTestAccess::ToolMode(*m_view), 1047);
        EXPECT_EQ(ViewTestAccess::ToolPopup(*m_view).m_nTool, 1047);
        ASSERT_FALSE(m_host->m_cursors.empty());
        EXPECT_EQ(m_host->m_cursors.back(), 379);
        // The restarted fish waits at the centre until it is drawn at the mouse.
        ASSERT_EQ(Player().m_fPosX, 0.0f);
        ViewTestAccess::MouseX(*m_view) = 20;
        ViewTestAccess::MouseY(*m_view) = 30;
        m_view->OnTimer(1);
        m_view->OnTimer(1);
        EXPECT_EQ(ViewTestAccess::ToolMode(*m_view), 1047);
        EXPECT_NE(Player().m_fPosX, 0.0f) << "the player's fish was not drawn";
        EXPECT_EQ(Player().m_bHidden, 0);
    }
}
