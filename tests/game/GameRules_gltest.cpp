/*
 * Drives the game rules through a whole view created on an offscreen GL context, with every fish
 * slot built as sample fish. Before each test the fixture routes effect sounds into a counter,
 * resets the global settings and creates the view on a 320x200 host. After each test it destroys
 * them in reverse order and puts back the tick source. Tests reach straight into the view's game
 * (fish arrays, score, level, lives, grace frames). They read the outcome from g_settings, the
 * settings file, the random draw count, the sound counter and the host's queued after-tick work.
 * Draw counts show which creations and placements ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "common/TestEnvironment.h"
#include "fish/FishSample.h"
#include "fish/FishSpecies.h"
#include "game/GameClock.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "platform/TickCount.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"
#include "view/OffscreenViewHost.h"

// A running aquarium on the offscreen context whose every slot holds sample
// fish, so that the game's rules can be driven fish by fish.
class GameRules : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // The first callable counts every sound played, whatever its name and value; the second
        // does nothing.
        CEffectSoundPlayer::SetSeam({[this](const std::string&, uint32_t) { ++m_sounds; }, [] {}});
        // g_settings is global and OnCreate fills its counts, so each test starts from the
        // defaults rather than from what an earlier test left.
        g_settings = AquariumSettings{};
        m_host = std::make_unique<COffscreenViewHost>(320, 200);
        m_view = std::make_unique<CAquariumView>();
        // Set before OnCreate, so the level built while the view is created is already made of
        // sample fish.
        m_view->m_game.m_fishFactory = [](int) { return std::make_unique<CFishSample>(); };
        ASSERT_TRUE(m_view->OnCreate(m_host.get()));
    }
    void TearDown() override
    {
        // The view is destroyed while its host still exists; only then is the host released.
        m_view->OnDestroy();
        m_view.reset();
        m_host.reset();
        // The sound seam's lambda captures this fixture, so it must not outlive the test.
        CEffectSoundPlayer::ClearSeam();
        // ClockText installs its own tick source, and that source must not reach later tests.
        SetTickCountSource({});
        TestEnvironment::TearDown();
    }
    // Counts the random draws one CFishSample constructor makes, so expected totals can be written
    // as fish built times this, plus ten per placed fish.
    static uint64_t SampleConstructionDraws()
    {
        const uint64_t before = CRuntimeRand::DrawCount();
        CFishSample sample;
        return CRuntimeRand::DrawCount() - before;
    }
    CFishBenizake& Player() { return m_view->m_game.m_playerFish.m_fish; }
    // Puts the player's head at (x, y) facing the way given.
    void PlacePlayer(float x, float y, bool facingLeft)
    {
        Player().m_headPoint[0] = x;
        Player().m_headPoint[1] = y;
        Player().m_bFacingLeft = facingLeft;
        Player().m_bHidden = 0;
    }
    // Indexes the array without a bounds check, so i must be below that slot's current size.
    CFishBase& Fish(int kind, int i) { return *m_view->m_game.m_fishArrays[kind][i]; }

    std::unique_ptr<COffscreenViewHost> m_host;
    std::unique_ptr<CAquariumView> m_view;
    int m_sounds = 0;
};

TEST_F(GameRules, LevelZeroPopulationAndFishNumberKeys)
{
    // Level 0: slots 8 and 10 hold one predator each and slot 24 holds the player, so kinds below
    // 24 total 22, of which 20 are prey. These values must match in the settings, the arrays and
    // the "Fish Number" keys.
    const int expected[25] = {15, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(g_settings.fishCounts[k], expected[k]) << k;
        EXPECT_EQ(static_cast<int>(m_view->m_game.m_fishArrays[k].size()), expected[k]) << k;
        EXPECT_EQ(GetPrivateProfileInt("Fish Number", "Fish" + std::to_string(k), -1, SettingsFilePath()),
                  expected[k]);
    }
    // Plant kinds run 0..12; at level 0 only kind 12 is planted.
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(g_settings.plantCounts[k], k == 12 ? 1 : 0) << k;
    EXPECT_EQ(m_view->m_game.m_nLevel, 0);
}

TEST_F(GameRules, SetSpeciesCountDrawsTenPerFishAndKeepsSurvivors)
{
    const uint64_t ctor = SampleConstructionDraws();
    auto draws = [&](int kind, int count) {
        const uint64_t before = CRuntimeRand::DrawCount();
        m_view->m_game.SetSpeciesCount(kind, count);
        return CRuntimeRand::DrawCount() - before;
    };
    // Going from zero to zero builds and places nothing, so no draws.
    EXPECT_EQ(draws(12, 0), 0u);
    // Two fish built and both placed: 2 * ctor + 2 * 10 draws.
    EXPECT_EQ(draws(12, 2), 2 * ctor + 20);
    const float x0 = Fish(12, 0).m_fPosX, y1 = Fish(12, 1).m_fPosY;
    EXPECT_EQ(draws(12, 2), 20u);  // the same count: ten draws per fish, nothing moves
    EXPECT_EQ(Fish(12, 0).m_fPosX, x0);
    // Growing from 2 to 5 builds three new fish and places all five: 3 * ctor + 5 * 10. The first
    // two keep their positions.
    EXPECT_EQ(draws(12, 5), 3 * ctor + 50);  // grow: survivors stay
    EXPECT_EQ(Fish(12, 0).m_fPosX, x0);
    EXPECT_EQ(Fish(12, 1).m_fPosY, y1);
    // New fish land with x in -50..49, a whole-number y in -20..24, z at -75, and a swim bottom of
    // -17.
    for (int i = 2; i < 5; ++i) {
        const CFishBase& f = Fish(12, i);
        EXPECT_GE(f.m_fPosX, -50.0f);
        EXPECT_LE(f.m_fPosX, 49.0f);
        EXPECT_EQ(f.m_fPosY, static_cast<int>(f.m_fPosY));
        EXPECT_GE(f.m_fPosY, -20.0f);
        EXPECT_LE(f.m_fPosY, 24.0f);
        EXPECT_EQ(f.m_fPosZ, -75.0f);
        EXPECT_EQ(f.m_fSwimBottom, -17.0f);  // five above the range's bottom
    }
    CFishBase* keep = &Fish(12, 1);
    // Shrinking to two costs 20 draws, and the fish that remain are the same objects, not copies.
    EXPECT_EQ(draws(12, 2), 20u);  // shrink: fish 0 and 1 remain themselves
    EXPECT_EQ(&Fish(12, 1), keep);
    EXPECT_EQ(m_view->m_game.m_fishArrays[12].size(), 2u);

    // Emptying slot 24 first forces a fresh placement. Slot 24 has its own depth: y -30.5, with
    // the swim bottom five above at -25.5.
    m_view->m_game.SetSpeciesCount(24, 0);
    m_view->m_game.SetSpeciesCount(24, 1);
    EXPECT_EQ(Fish(24, 0).m_fPosY, -30.5f);
    EXPECT_EQ(Fish(24, 0).m_fPosZ, -75.0f);
    EXPECT_EQ(Fish(24, 0).m_fSwimBottom, -25.5f);
}

TEST_F(GameRules, SetSpeciesCountTakesNoKindAbove24)
{
    size_t sizes[25];
    for (int k = 0; k < 25; ++k) sizes[k] = m_view->m_game.m_fishArrays[k].size();
    const uint64_t before = CRuntimeRand::DrawCount();
    // Kinds above 24 and below 0 are all ignored before any fish is made or placed, so both the
    // draw count and every array size stay unchanged.
    for (int kind : {25, 28, 51, 70, 99, 100, -1}) m_view->m_game.SetSpeciesCount(kind, 5);
    EXPECT_EQ(CRuntimeRand::DrawCount(), before);  // nothing made, nothing placed
    for (int k = 0; k < 25; ++k) EXPECT_EQ(m_view->m_game.m_fishArrays[k].size(), sizes[k]) << k;
}

TEST_F(GameRules, LevelsPopulateTheArowanaTangAndMulletSlots)
{
    // With no factory the game builds each slot from the species table, so each fish's dynamic
    // type must match a fresh instance from FindFishSpecies.
    m_view->m_game.m_fishFactory = nullptr;  // the species table's own classes
    for (int level = 0; level <= 9; ++level) {
        m_view->m_game.SetupLevel(level);
        for (int slot : {5, 6, 17}) {
            const auto& fish = m_view->m_game.m_fishArrays[slot];
            EXPECT_EQ(static_cast<int>(fish.size()), g_settings.fishCounts[slot]) << level << " " << slot;
            // Slot 17 is stocked from level 1 on; slots 5 and 6 only at level 2 and from level 6
            // on.
            const bool listed = slot == 17 ? level >= 1 : (level == 2 || level >= 6);
            EXPECT_EQ(!fish.empty(), listed) << level << " " << slot;
            const std::unique_ptr<CFishBase> model = FindFishSpecies(slot)->create();
            for (const auto& f : fish) EXPECT_TRUE(typeid(*f) == typeid(*model)) << level << " " << slot;
        }
    }
}

TEST_F(GameRules, LevelTableRows)
{
    struct Row {
        int level, prey, allFish;
        std::vector<int> plants;
    } rows[] = {
        {0, 20, 22, {12}}, {1, 12, 16, {10}}, {2, 15, 21, {11}}, {3, 16, 24, {0}},  {4, 17, 27, {2}},
        {5, 18, 30, {1}},  {6, 20, 34, {3}},  {7, 20, 36, {7}},  {8, 21, 39, {5}},  {9, 18, 42, {1, 3, 12}},
    };
    for (const Row& r : rows) {
        // Goes through the view's SetupLevel. The counts are read back from g_settings, and
        // predator slots are left out of the prey total.
        m_view->SetupLevel(r.level);
        int prey = 0, all = 0;
        for (int k = 0; k < 24; ++k) {
            all += g_settings.fishCounts[k];
            if (!IsPredatorSlot(k)) prey += g_settings.fishCounts[k];
        }
        EXPECT_EQ(prey, r.prey) << r.level;
        EXPECT_EQ(all, r.allFish) << r.level;
        EXPECT_EQ(g_settings.fishCounts[24], 1);
        for (int k = 0; k <= 12; ++k) {
            const bool on = std::find(r.plants.begin(), r.plants.end(), k) != r.plants.end();
            EXPECT_EQ(g_settings.plantCounts[k], on ? 1 : 0) << "level " << r.level << " kind " << k;
        }
        if (r.level > 0) {
            EXPECT_EQ(m_view->m_game.m_nLevel, r.level);
        }
    }
}

TEST_F(GameRules, OnePassClimbsSeveralLevels)
{
    // A score of 250 at level 0 is enough for more than one level. A single pass stops at level 2,
    // whose table gives slot 4 seven fish.
    m_view->m_game.m_nScore = 250;
    m_view->m_game.m_nLevel = 0;
    m_view->DrawFishPass(true);
    EXPECT_EQ(m_view->m_game.m_nLevel, 2);
    EXPECT_EQ(g_settings.fishCounts[4], 7);
}

TEST_F(GameRules, PlayerCatchZones)
{
    m_view->m_game.SetSpeciesCount(12, 1);
    CFishBase& prey = Fish(12, 0);
    // Each case resets the score to 0 and closes the mouth. It then records whether the catch
    // scored 5, whether the mouth opened and whether the prey turned round.
    struct Case {
        float dx, dy;          // prey position relative to the player's head
        bool playerLeft, preyLeft;
        int level;
        bool eaten, mouthOpen, turned;
    } cases[] = {
        {-2.49f, 2.49f, true, false, 0, true, false, false},   // eaten (mouth closes again)
        {-2.5f, 0.0f, true, false, 0, false, true, false},     // exactly 2.5: not eaten
        {0.0f, 2.5f, true, false, 0, false, false, false},     // level in x: never in front
        {-4.9f, 4.9f, true, true, 0, false, true, false},      // mouth opens
        {2.0f, 0.0f, true, false, 0, false, false, false},     // behind the player
        {-1.9f, 0.0f, true, false, 0, true, false, true},      // within the flee width too: turns, then eaten
        {-3.0f, 0.0f, true, false, 0, false, true, false},     // level 0: flee width 2
        {-3.0f, 0.0f, true, false, 1, false, true, true},      // level 1: width 5, swims toward: turns
        {-3.0f, 0.0f, true, true, 1, false, true, false},      // swims away already
        {3.0f, 0.0f, false, true, 1, false, true, true},       // facing +x
    };
    for (const Case& c : cases) {
        m_view->m_game.m_nLevel = c.level;
        m_view->m_game.m_nScore = 0;
        PlacePlayer(0.0f, 0.0f, c.playerLeft);
        Player().m_bMouthClosed = 1;
        prey.m_fPosX = c.dx;
        prey.m_fPosY = c.dy;
        prey.m_fPosZ = -75.0f;
        prey.m_bFacingLeft = c.preyLeft;
        m_sounds = 0;
        const uint64_t before = CRuntimeRand::DrawCount();
        m_view->m_game.CheckPlayerCatch(12, 0);
        // Slot 12 is worth 5 points, and the score starts each case at 0, so a score of exactly 5
        // means this prey was eaten.
        const bool eaten = m_view->m_game.m_nScore == 5;
        EXPECT_EQ(eaten, c.eaten) << c.dx << "," << c.dy;
        EXPECT_EQ(Player().m_bMouthClosed == 0, c.mouthOpen) << c.dx << "," << c.dy;
        EXPECT_EQ(prey.m_bFacingLeft != c.preyLeft, c.turned) << c.dx << "," << c.dy;
        if (eaten) {
            EXPECT_EQ(m_sounds, 1);
            EXPECT_TRUE(prey.m_fPosX == -50.0f || prey.m_fPosX == 50.0f);
            EXPECT_EQ(prey.m_fPosY, static_cast<int>(prey.m_fPosY));
            // An eaten prey is put back at x -50 or 50 with a whole-number y, using exactly two
            // draws. A missed catch draws nothing.
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, 2u);
        } else {
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, 0u);
        }
    }
    // A predator slot, a won score, no player's fish, a hidden player: nothing.
    m_view->m_game.m_nScore = 1000;
    PlacePlayer(0, 0, true);
    prey.m_fPosX = -1;
    prey.m_fPosY = 0;
    m_view->m_game.CheckPlayerCatch(12, 0);
    // A score of 1000 blocks further catching even with the prey one unit in front.
    EXPECT_EQ(m_view->m_game.m_nScore, 1000);
    m_view->m_game.m_nScore = 0;
    Player().m_bHidden = 1;
    m_view->m_game.CheckPlayerCatch(12, 0);
    EXPECT_EQ(m_view->m_game.m_nScore, 0);
    Player().m_bHidden = 0;
    // With the player's count set to zero in the settings, the catch does nothing.
    g_settings.fishCounts[24] = 0;
    m_view->m_game.CheckPlayerCatch(12, 0);
    EXPECT_EQ(m_view->m_game.m_nScore, 0);
}

TEST_F(GameRules, PredatorsHitThePlayerAndEatPrey)
{
    // Predator slot 8's first fish sits at the origin facing left.
    CFishBase& pred = Fish(8, 0);
    pred.m_bFacingLeft = 1;
    pred.m_headPoint[0] = 0;
    pred.m_headPoint[1] = 0;
    PlacePlayer(-2.4f, 2.4f, true);
    // Two frames of grace: the first two contacts only spend it, and the third hides the player
    // and plays one sound.
    Player().m_nGraceFrames = 2;
    m_view->m_game.CheckPredatorContact(8, 0);
    m_view->m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(Player().m_nGraceFrames, 0);
    EXPECT_EQ(Player().m_bHidden, 0);  // grace used up, no hit yet
    m_view->m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(Player().m_bHidden, 1);
    EXPECT_EQ(m_sounds, 1);
    // While the hit stands, contact plays no sound again.
    m_view->m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(m_sounds, 1);
    // Behind the predator: no hit.
    PlacePlayer(2.4f, 0.0f, true);
    // At x 2.4 the player is behind a left-facing predator. PlacePlayer has already unhidden it,
    // so no new hit is made.
    m_view->m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(Player().m_bHidden, 0);

    // Prey eaten by the predator: back at a side, two draws, no score.
    m_view->m_game.SetSpeciesCount(5, 1);
    CFishBase& prey = Fish(5, 0);
    prey.m_fPosX = -1.0f;
    prey.m_fPosY = 1.0f;
    uint64_t before = CRuntimeRand::DrawCount();
    // The predator's head is at the origin, and the prey at (-1, 1) is in front of it.
    m_view->m_game.CheckPredatorsCatch(5, 0);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 2u);
    EXPECT_TRUE(prey.m_fPosX == -50.0f || prey.m_fPosX == 50.0f);
    EXPECT_EQ(m_view->m_game.m_nScore, 0);
    EXPECT_EQ(pred.m_bMouthClosed, 1);

    // A slot-23 prey is hidden, with no draw; F2 does not bring it back.
    m_view->m_game.SetSpeciesCount(23, 1);
    CFishBase& amago = Fish(23, 0);
    amago.m_fPosX = -1.0f;
    amago.m_fPosY = 0.0f;
    before = CRuntimeRand::DrawCount();
    m_view->m_game.CheckPredatorsCatch(23, 0);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 0u);
    EXPECT_EQ(amago.m_bHidden, 1);
    m_view->ShowAllFish();
    EXPECT_EQ(amago.m_bHidden, 1);

    // Slot 14 hunts like the others.
    m_view->m_game.SetSpeciesCount(14, 1);
    // The settings count for slot 14 is raised along with its array. The slot 8 predator is moved
    // far away, so only slot 14 can account for the prey moving.
    g_settings.fishCounts[14] = 1;
    CFishBase& zatou = Fish(14, 0);
    zatou.m_bFacingLeft = 1;
    zatou.m_headPoint[0] = 30;
    zatou.m_headPoint[1] = 10;
    prey.m_fPosX = 29;
    prey.m_fPosY = 10;
    pred.m_headPoint[0] = -100;  // out of reach
    m_view->m_game.CheckPredatorsCatch(5, 0);
    EXPECT_NE(prey.m_fPosX, 29.0f);
}

TEST_F(GameRules, GraceRunsDownWithoutPredators)
{
    // Both the arrays and the settings counts for slots 8 and 10 are zeroed. Five passes run the
    // grace from 3 down to 0, and it stays at 0.
    for (int k : {8, 10}) m_view->m_game.SetSpeciesCount(k, 0);
    g_settings.fishCounts[8] = g_settings.fishCounts[10] = 0;
    Player().m_nGraceFrames = 3;
    for (int i = 0; i < 5; ++i) m_view->DrawFishPass(true);
    EXPECT_EQ(Player().m_nGraceFrames, 0);
}

TEST_F(GameRules, LivesAndGameOver)
{
    // A hit is modelled by hiding the player and running a pass. The pass takes a life, gives 200
    // grace frames and shows the player again.
    auto hit = [&] {
        Player().m_bHidden = 1;
        m_view->DrawFishPass(true);
    };
    hit();
    EXPECT_EQ(m_view->m_game.m_nLives, 2);
    EXPECT_EQ(Player().m_nGraceFrames, 200);
    EXPECT_EQ(Player().m_bHidden, 0);
    hit();
    EXPECT_EQ(m_view->m_game.m_nLives, 1);
    // Nothing is queued for after the tick while lives remain.
    EXPECT_TRUE(m_host->m_after.empty());
    hit();  // the third hit ends the game
    EXPECT_EQ(m_view->m_game.m_bGameOverAllowed, 0);
    // The third hit queues exactly one game-over dialog and stops further game-over checks.
    ASSERT_EQ(m_host->m_after.size(), 1u);
    // Further passes while the dialog is up open no second one and eat nothing.
    m_view->DrawFishPass(true);
    EXPECT_EQ(m_host->m_after.size(), 1u);
    m_view->m_game.m_nScore = 40;
    // Answering OK restarts with three lives, score and level at 0, and level 0's fifteen fish in
    // slot 0.
    m_host->m_gameOverAnswer = IDOK;
    m_host->RunAfterTick();
    ASSERT_EQ(m_host->m_gameOvers.size(), 1u);
    EXPECT_FALSE(m_host->m_gameOvers[0].won);
    // Restart.
    EXPECT_EQ(m_view->m_game.m_nLives, 3);
    EXPECT_EQ(m_view->m_game.m_nScore, 0);
    EXPECT_EQ(m_view->m_game.m_nLevel, 0);
    EXPECT_EQ(m_view->m_game.m_bGameOverAllowed, 1);
    EXPECT_EQ(Player().m_bHidden, 0);
    EXPECT_EQ(g_settings.fishCounts[0], 15);

    // A won game: score 1000 with lives left.
    m_view->m_game.m_nScore = 1000;
    m_view->DrawFishPass(true);
    // Cancel ends the process. ProcessExit carries the exit code, and 0 is recorded in m_exits.
    m_host->m_gameOverAnswer = IDCANCEL;
    EXPECT_THROW(m_host->RunAfterTick(), ProcessExit);
    ASSERT_EQ(m_host->m_gameOvers.size(), 2u);
    EXPECT_TRUE(m_host->m_gameOvers[1].won);
    EXPECT_EQ(m_exits, std::vector<int>{0});
}

TEST_F(GameRules, ClockText)
{
    struct Case {
        unsigned s;
        const char* text;
    } cases[] = {{0, "Time:  00:00:00"}, {3725, "Time:  01:02:05"}, {59, "Time:  00:00:59"},
                 {360000, "Time:  100:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(FormatGameTime(c.s), c.text);
    const uint32_t start = m_view->m_game.m_dwStartTick;
    // 3725 s and 999 ms after the start tick shows as 01:02:05; the spare milliseconds are
    // dropped.
    SetTickCountSource([start] { return start + 3725 * 1000 + 999; });
    m_view->DrawFishPass(true);
    EXPECT_EQ(m_view->m_game.m_strGameTime, "Time:  01:02:05");
}

TEST_F(GameRules, ScorePopupsRing)
{
    // Each popup adds its point. There are five records in the ring, so the sixth popup goes into
    // record 0 and record 1 still holds the second.
    for (int i = 0; i < 6; ++i) m_view->m_game.AddScorePopup(static_cast<float>(i), 0, 0, 1);
    EXPECT_EQ(m_view->m_game.m_nScore, 6);
    EXPECT_EQ(m_view->m_game.m_scorePopups[0].x, 5.0f);  // the sixth took the first's record
    EXPECT_EQ(m_view->m_game.m_scorePopups[1].x, 1.0f);
    // Fifty frames run every popup's life down to 0.
    for (int frame = 0; frame < 50; ++frame) m_view->DrawScorePopups();
    for (const ScorePopup& p : m_view->m_game.m_scorePopups) EXPECT_EQ(p.life, 0);
}

TEST_F(GameRules, MouseMapping)
{
    CPlayerFish fish(1920, 1080);
    struct Case {
        int mx, my;
        float x, y;
    } cases[] = {{960, 540, 0, 0}, {0, 0, -50, 28}, {1920, 1080, 50, -28}};
    for (const Case& c : cases) {
        float x, y;
        fish.MapMouse(c.mx, c.my, x, y);
        EXPECT_NEAR(x, c.x, 1e-4);
        EXPECT_NEAR(y, c.y, 1e-4);
    }
    CPlayerFish tiny(1, 1);  // no centre: no division by zero
    float x = 1, y = 1;
    tiny.MapMouse(0, 0, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}
