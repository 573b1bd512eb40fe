// The game model alone: no window, no view and no GL context.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/GameEventLog.h"
#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "fish/FishSample.h"
#include "game/AquariumGame.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::fish;
using namespace pelagora::game;
using namespace pelagora::settings;

namespace {

// A game model with its event log and no view; the factory gives every slot sample fish, so counts
// can be set on any kind and all fish share one class.
class AquariumGameTest : public TestEnvironment {
protected:
    AquariumGameTest() { m_game.MakePlayerFish(); }
    void SetUp() override
    {
        TestEnvironment::SetUp();
        m_game.SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
    }

    CGameEventLog m_events;
    // Declared after m_events, so the log is built before the game takes its address; members are
    // destroyed in reverse order, so the game goes before the log.
    CAquariumGame m_game{&m_events};
};

TEST_F(AquariumGameTest, ShowAllFishReachesSlotsBelowTwentyWithinTheirArrays)
{
    for (int k = 0; k < kFishKindsUsed; ++k) {
        // Kind 5 gets two fish and every other used kind three; all start hidden, so only the fish
        // ShowAllFish brings back are counted.
        m_game.SetSpeciesCount(k, k == 5 ? 2 : 3);
        for (int i = 0; CFishBase* f = m_game.FishAt(k, i); ++i) f->m_bHidden = 1;
    }
    m_game.ShowAllFish();
    int shown = 0;
    for (int k = 0; k < kFishKindsUsed; ++k)
        for (int i = 0; CFishBase* f = m_game.FishAt(k, i); ++i)
            if (!f->m_bHidden) {
                ++shown;
                EXPECT_LT(k, 20);
            }
    // Twenty kinds below 20 come back: nineteen with three fish and kind 5 with two, so 19 * 3 + 2
    // = 59. Any shown fish of kind 20 or above fails the check above.
    EXPECT_EQ(shown, 19 * 3 + 2);
}

TEST_F(AquariumGameTest, SpeciesCountIgnoresKindsOutsideTheTable)
{
    struct Case {
        int kind, count;
        size_t expected24;
    } cases[] = {{25, 4, 0}, {-1, 4, 0}, {1000, 2, 0}, {24, 1, 1}};
    for (const Case& c : cases) {
        m_game.SetSpeciesCount(c.kind, c.count);
        EXPECT_EQ(m_game.Snapshot().fishMade[24], static_cast<int>(c.expected24)) << c.kind;
    }
}

TEST_F(AquariumGameTest, OneCallChangesTheCountAndTheArray)
{
    struct Case {
        int kind, count, stored;
    } cases[] = {{3, 5, 5}, {3, 2, 2}, {3, 99, 50}, {7, -4, 0}, {24, 1, 1}};
    for (const Case& c : cases) {
        m_game.SetFishCount(c.kind, c.count);
        EXPECT_EQ(m_game.FishInKind(c.kind), c.stored) << c.kind << " " << c.count;
        EXPECT_EQ(m_game.Snapshot().fishMade[c.kind], c.stored) << c.kind << " " << c.count;
    }
}

TEST_F(AquariumGameTest, CountsSetThroughTheDialogsInterfaceReachTheArraysAtOnce)
{
    int counts[kFishKinds] = {};
    counts[2] = 4;
    counts[9] = 1;
    m_game.FishCounts().SetCounts(counts);
    EXPECT_EQ(m_game.Snapshot().fishMade[2], 4);
    EXPECT_EQ(m_game.Snapshot().fishMade[9], 1);
    EXPECT_EQ(m_game.FishCounts().Count(2), 4);
}

TEST_F(AquariumGameTest, CatchReportsTheSoundThenTheScore)
{
    m_game.SetSpeciesCount(kPlayerKind, 1);
    m_game.SetSpeciesCount(0, 1);
    CFishBase& prey = *m_game.FishAt(0, 0);
    CFishSockeyeSalmon& player = GameTestAccess::Player(m_game);
    player.m_bFacingLeft = 1;
    player.m_headPoint[0] = 10.0f;
    player.m_headPoint[1] = 0.0f;
    prey.m_fPosX = 9.0f;
    prey.m_fPosY = 1.0f;
    // The left-facing player's head is at (10, 0) and the prey is one unit ahead of it and one up,
    // close enough to be eaten, so the catch scores kind 0's points.
    m_game.CheckPlayerCatch(0, 0);
    const int points = kSpeciesSlotTable[0].points;
    EXPECT_EQ(m_game.Snapshot().score, points);
    EXPECT_EQ(m_events.m_log, (std::vector<std::string>{"sound", "score " + std::to_string(points)}));
    // The prey is put back at one side of the tank.
    EXPECT_TRUE(prey.m_fPosX == -50.0f || prey.m_fPosX == 50.0f);
}

}  // namespace
