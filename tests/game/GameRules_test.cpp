// The game's rules driven fish by fish: no window, no view and no GL context.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "common/LiveSettingsTestAccess.h"
#include "common/GameEventLog.h"
#include "common/GameTestAccess.h"
#include "common/RecordingFishEmitter.h"
#include "common/TestEnvironment.h"
#include "fish/FishTelescopeGoldfish.h"
#include "fish/FishSample.h"
#include "fish/FishSpecies.h"
#include "game/AquariumGame.h"
#include "game/GameClock.h"
#include "geometry/FloorGrid.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "platform/TickCount.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::fish;
using namespace pelagora::game;
using namespace pelagora::geometry;
using namespace pelagora::platform;
using namespace pelagora::settings;

// A game started as the aquarium starts it, whose every slot holds sample fish,
// over a floor whose rows run across the tank one unit apart as the scene's do.
class GameRules : public TestEnvironment {
protected:
    // The player's fish is made when the fixture is constructed, before SetUp places it.
    GameRules() { m_game.MakePlayerFish(); }
    static constexpr int kFloorRows = 100;
    static constexpr int kPlaceColumn = 20;

    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Column 20 of the global floor grid gets x = i - 50, which is -50..49 one unit apart
        // across the tank. The old points are kept so that TearDown can put them back for other
        // tests.
        for (int i = 0; i < kFloorRows; ++i) {
            m_floorKept[i] = g_floorGrid[i][kPlaceColumn];
            g_floorGrid[i][kPlaceColumn].x = static_cast<float>(i - kFloorRows / 2);
        }
        m_game.SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
        // The game writes plant counts into m_live's record, which m_record gives the tests direct
        // access to.
        m_game.SetPlantCounts(&m_live.PlantCounts());
        // Order matters: the level is stocked first, then the player is placed at z -77.5 and
        // drawn into m_drawing, and only then does the clock start.
        m_game.SetupLevel(0);
        m_game.InitPlayerFish(0.0f, 0.0f, -77.5f, m_drawing);
        m_game.ResetClock();
    }
    void TearDown() override
    {
        // ClockText replaces the tick source, and that replacement must not carry into later
        // tests.
        SetTickCountSource({});
        // g_floorGrid is global, so the column changed in SetUp is restored here.
        for (int i = 0; i < kFloorRows; ++i) g_floorGrid[i][kPlaceColumn] = m_floorKept[i];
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
    CFishSockeyeSalmon& Player() { return GameTestAccess::Player(m_game); }
    // Puts the player's head at (x, y) facing the way given.
    void PlacePlayer(float x, float y, bool facingLeft)
    {
        Player().m_headPoint[0] = x;
        Player().m_headPoint[1] = y;
        Player().m_bFacingLeft = facingLeft;
        Player().m_bHidden = 0;
    }
    // FishAt's result is dereferenced without a check, so index i must exist in that kind.
    CFishBase& Fish(int kind, int i) { return *m_game.FishAt(kind, i); }
    // A pass with default input, drawn into the recording emitter.
    void Pass() { m_game.DrawFishPass(GameInput{}, m_drawing); }
    GameSnapshot State() const { return m_game.Snapshot(); }
    void SetScore(int score) { GameTestAccess::SetScore(m_game, score); }
    void SetLevel(int level) { GameTestAccess::SetLevel(m_game, level); }

    ScenePoint m_floorKept[kFloorRows];
    CGameEventLog m_events;
    CRecordingFishEmitter m_drawing;
    CLiveSettings m_live;
    // Bound to m_live's record, so it is declared after m_live. m_game follows m_events because
    // the game keeps the log's address.
    AquariumSettings& m_record = LiveSettingsTestAccess::Record(m_live);
    CAquariumGame m_game{&m_events};
};

TEST_F(GameRules, LevelZeroPopulationAndFishNumberKeys)
{
    // Level 0: slots 8 and 10 hold one predator each and slot 24 holds the player, so kinds below
    // 24 total 22, of which 20 are prey. The array counts, the snapshot and the "Fish Number" keys
    // must agree.
    const int expected[25] = {15, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(m_game.FishInKind(k), expected[k]) << k;
        EXPECT_EQ(State().fishMade[k], expected[k]) << k;
        EXPECT_EQ(GetPrivateProfileInt("Fish Number", "Fish" + std::to_string(k), -1, SettingsFilePath()),
                  expected[k]);
    }
    // Plant kinds run 0..12; at level 0 only kind 12 is planted.
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(m_record.plantCounts[k], k == 12 ? 1 : 0) << k;
    EXPECT_EQ(State().level, 0);
}

TEST_F(GameRules, SetSpeciesCountDrawsTenPerFishAndKeepsSurvivors)
{
    const uint64_t ctor = SampleConstructionDraws();
    auto draws = [&](int kind, int count) {
        const uint64_t before = CRuntimeRand::DrawCount();
        m_game.SetSpeciesCount(kind, count);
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
    // Shrinking to two costs 20 draws, and fish 1 is still the same object.
    EXPECT_EQ(draws(12, 2), 20u);  // shrink: fish 0 and 1 remain themselves
    EXPECT_EQ(&Fish(12, 1), keep);
    EXPECT_EQ(State().fishMade[12], 2);

    // Emptying slot 24 first forces a fresh placement. Slot 24 has its own depth: y -30.5, with
    // the swim bottom five above at -25.5.
    m_game.SetSpeciesCount(24, 0);
    m_game.SetSpeciesCount(24, 1);
    EXPECT_EQ(Fish(24, 0).m_fPosY, -30.5f);
    EXPECT_EQ(Fish(24, 0).m_fPosZ, -75.0f);
    EXPECT_EQ(Fish(24, 0).m_fSwimBottom, -25.5f);
}

TEST_F(GameRules, SetSpeciesCountTakesNoKindAbove24)
{
    const GameSnapshot before = State();
    const uint64_t draws = CRuntimeRand::DrawCount();
    // Kinds above 24 and below 0 are all turned away before any fish is made or placed, so both
    // the draw count and every made count stay unchanged.
    for (int kind : {25, 28, 51, 70, 99, 100, -1}) m_game.SetSpeciesCount(kind, 5);
    EXPECT_EQ(CRuntimeRand::DrawCount(), draws);  // nothing made, nothing placed
    for (int k = 0; k < 25; ++k) EXPECT_EQ(State().fishMade[k], before.fishMade[k]) << k;
}

TEST_F(GameRules, LevelsPopulateTheArowanaTangAndMulletSlots)
{
    // A null factory makes the game build each slot from the species table, so each fish's dynamic
    // type must match a fresh instance from FindFishSpecies.
    m_game.SetFishFactory(nullptr);  // the species table's own classes
    for (int level = 0; level <= 9; ++level) {
        m_game.SetupLevel(level);
        for (int slot : {5, 6, 17}) {
            const int made = State().fishMade[slot];
            EXPECT_EQ(made, m_game.FishInKind(slot)) << level << " " << slot;
            // Slot 17 is stocked from level 1 on; slots 5 and 6 only at level 2 and from level 6
            // on.
            const bool listed = slot == 17 ? level >= 1 : (level == 2 || level >= 6);
            EXPECT_EQ(made > 0, listed) << level << " " << slot;
            const std::unique_ptr<CFishBase> model = FindFishSpecies(slot)->create();
            for (int i = 0; i < made; ++i) {
                const CFishBase& f = Fish(slot, i);
                EXPECT_TRUE(typeid(f) == typeid(*model)) << level << " " << slot;
            }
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
    // For each level, prey leaves out the predator slots and both totals stop before slot 24. Slot
    // 24 is checked on its own and holds the player's one fish at every level.
    for (const Row& r : rows) {
        m_game.SetupLevel(r.level);
        int prey = 0, all = 0;
        for (int k = 0; k < 24; ++k) {
            all += m_game.FishInKind(k);
            if (!IsPredatorSlot(k)) prey += m_game.FishInKind(k);
        }
        EXPECT_EQ(prey, r.prey) << r.level;
        EXPECT_EQ(all, r.allFish) << r.level;
        EXPECT_EQ(m_game.FishInKind(24), 1);
        for (int k = 0; k <= 12; ++k) {
            const bool on = std::find(r.plants.begin(), r.plants.end(), k) != r.plants.end();
            EXPECT_EQ(m_record.plantCounts[k], on ? 1 : 0) << "level " << r.level << " kind " << k;
        }
        if (r.level > 0) {
            EXPECT_EQ(State().level, r.level);
        }
    }
}

TEST_F(GameRules, OnePassClimbsSeveralLevels)
{
    // A score of 250 at level 0 is enough for more than one level. A single pass stops at level 2,
    // whose table gives kind 4 seven fish.
    SetScore(250);
    SetLevel(0);
    Pass();
    EXPECT_EQ(State().level, 2);
    EXPECT_EQ(m_game.FishInKind(4), 7);
}

TEST_F(GameRules, PlayerCatchZones)
{
    m_game.SetSpeciesCount(12, 1);
    CFishBase& prey = Fish(12, 0);
    // Each case resets level and score, puts the player's head at the origin and closes its mouth.
    // It then records whether the catch scored 5, whether the mouth opened and whether the prey
    // turned round.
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
    // The cases share one prey. Against a left-facing player, only prey at negative dx is in
    // front: within 2.5 on both axes it is eaten, and within 5 the mouth opens. Within the flee
    // width (2 at level 0, 5 at level 1) a prey facing the player turns round.
    for (const Case& c : cases) {
        SetLevel(c.level);
        SetScore(0);
        PlacePlayer(0.0f, 0.0f, c.playerLeft);
        Player().m_bMouthClosed = 1;
        prey.m_fPosX = c.dx;
        prey.m_fPosY = c.dy;
        prey.m_fPosZ = -75.0f;
        prey.m_bFacingLeft = c.preyLeft;
        m_events.m_log.clear();
        const uint64_t before = CRuntimeRand::DrawCount();
        m_game.CheckPlayerCatch(12, 0);
        // Slot 12 is worth 5 points, and the score starts each case at 0, so a score of exactly 5
        // means this prey was eaten.
        const bool eaten = State().score == 5;
        EXPECT_EQ(eaten, c.eaten) << c.dx << "," << c.dy;
        EXPECT_EQ(Player().m_bMouthClosed == 0, c.mouthOpen) << c.dx << "," << c.dy;
        EXPECT_EQ(prey.m_bFacingLeft != c.preyLeft, c.turned) << c.dx << "," << c.dy;
        if (eaten) {
            EXPECT_EQ(m_events.Count("sound"), 1);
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
    SetScore(1000);
    PlacePlayer(0, 0, true);
    prey.m_fPosX = -1;
    prey.m_fPosY = 0;
    m_game.CheckPlayerCatch(12, 0);
    // A score of 1000 blocks further catching even with the prey one unit in front.
    EXPECT_EQ(State().score, 1000);
    SetScore(0);
    Player().m_bHidden = 1;
    m_game.CheckPlayerCatch(12, 0);
    EXPECT_EQ(State().score, 0);
    Player().m_bHidden = 0;
    // With slot 24 emptied there is no player's fish, so the catch scores nothing.
    m_game.SetSpeciesCount(24, 0);
    m_game.CheckPlayerCatch(12, 0);
    EXPECT_EQ(State().score, 0);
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
    // and logs one sound.
    Player().m_nGraceFrames = 2;
    m_game.CheckPredatorContact(8, 0);
    m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(Player().m_nGraceFrames, 0);
    EXPECT_EQ(Player().m_bHidden, 0);  // grace used up, no hit yet
    m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(Player().m_bHidden, 1);
    EXPECT_EQ(m_events.Count("sound"), 1);
    // While the hit stands, contact plays no sound again.
    m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(m_events.Count("sound"), 1);
    // Behind the predator: no hit.
    PlacePlayer(2.4f, 0.0f, true);
    // At x 2.4 the player is behind a left-facing predator. PlacePlayer has already unhidden it,
    // so no new hit is made.
    m_game.CheckPredatorContact(8, 0);
    EXPECT_EQ(Player().m_bHidden, 0);

    // Prey eaten by the predator: back at a side, two draws, no score.
    m_game.SetSpeciesCount(5, 1);
    CFishBase& prey = Fish(5, 0);
    prey.m_fPosX = -1.0f;
    prey.m_fPosY = 1.0f;
    uint64_t before = CRuntimeRand::DrawCount();
    // The predator's head is at the origin, and the prey at (-1, 1) is in front of it.
    m_game.CheckPredatorsCatch(5, 0);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 2u);
    EXPECT_TRUE(prey.m_fPosX == -50.0f || prey.m_fPosX == 50.0f);
    EXPECT_EQ(State().score, 0);
    EXPECT_EQ(pred.m_bMouthClosed, 1);

    // A slot-23 prey is hidden, with no draw; F2 does not bring it back.
    m_game.SetSpeciesCount(23, 1);
    CFishBase& amago = Fish(23, 0);
    amago.m_fPosX = -1.0f;
    amago.m_fPosY = 0.0f;
    before = CRuntimeRand::DrawCount();
    m_game.CheckPredatorsCatch(23, 0);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 0u);
    EXPECT_EQ(amago.m_bHidden, 1);
    m_game.ShowAllFish();
    EXPECT_EQ(amago.m_bHidden, 1);

    // Slot 14 hunts like the others.
    m_game.SetSpeciesCount(14, 1);
    CFishBase& whale = Fish(14, 0);
    whale.m_bFacingLeft = 1;
    whale.m_headPoint[0] = 30;
    whale.m_headPoint[1] = 10;
    prey.m_fPosX = 29;
    prey.m_fPosY = 10;
    // With the slot 8 predator far away, only the slot 14 fish, one unit from the prey, can
    // account for the prey moving.
    pred.m_headPoint[0] = -100;  // out of reach
    m_game.CheckPredatorsCatch(5, 0);
    EXPECT_NE(prey.m_fPosX, 29.0f);
}

TEST_F(GameRules, GraceRunsDownWithoutPredators)
{
    // Emptying slots 8 and 10 leaves no predator. Five passes run the grace from 3 down to 0, and
    // it stays at 0.
    for (int k : {8, 10}) m_game.SetSpeciesCount(k, 0);
    Player().m_nGraceFrames = 3;
    for (int i = 0; i < 5; ++i) Pass();
    EXPECT_EQ(Player().m_nGraceFrames, 0);
}

TEST_F(GameRules, LivesAndGameOver)
{
    // A hit is modelled by hiding the player and running a pass. The pass takes a life, gives 200
    // grace frames and shows the player again.
    auto hit = [&] {
        Player().m_bHidden = 1;
        Pass();
    };
    m_events.m_log.clear();
    hit();
    EXPECT_EQ(State().lives, 2);
    EXPECT_EQ(Player().m_nGraceFrames, 200);
    EXPECT_EQ(Player().m_bHidden, 0);
    hit();
    EXPECT_EQ(State().lives, 1);
    EXPECT_EQ(m_events.Count("lost"), 0);
    hit();  // the third hit ends the game
    EXPECT_FALSE(State().gameOverAllowed);
    EXPECT_EQ(State().shownLives, 0);
    // Each lost life logs the new count. The last one also shows the lives and ends the game as
    // lost, and the shown count drops to 0.
    EXPECT_EQ(m_events.m_log, (std::vector<std::string>{"lives 2", "lives 1", "lives 0", "show lives", "lost"}));
    // Further passes while the dialog is up end nothing again and score nothing.
    Pass();
    EXPECT_EQ(m_events.Count("lost"), 1);
    // After game over a popup adds nothing, so the score stays at 0.
    m_game.AddScorePopup(0.0f, 0.0f, -75.0f, 5);
    EXPECT_EQ(State().score, 0);

    SetScore(40);
    // RestartGame brings back three lives, clears score and level, allows game over again and
    // restocks level 0's fifteen fish in kind 0.
    m_game.RestartGame();
    const GameSnapshot restarted = State();
    EXPECT_EQ(restarted.lives, 3);
    EXPECT_EQ(restarted.shownLives, 3);
    EXPECT_EQ(restarted.score, 0);
    EXPECT_EQ(restarted.level, 0);
    EXPECT_TRUE(restarted.gameOverAllowed);
    EXPECT_EQ(Player().m_bHidden, 0);
    EXPECT_EQ(m_game.FishInKind(0), 15);

    // A won game: score 1000 with lives left (the pass climbs every level first).
    m_events.m_log.clear();
    SetScore(1000);
    // The pass first climbs every level the score allows. Its last three events are the lives
    // dropping to 0, the lives shown, and a win rather than a loss.
    Pass();
    ASSERT_GE(m_events.m_log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(m_events.m_log.end() - 3, m_events.m_log.end()),
              (std::vector<std::string>{"lives 0", "show lives", "won"}));
    EXPECT_EQ(m_events.Count("lost"), 0);
}

TEST_F(GameRules, ClockText)
{
    struct Case {
        unsigned s;
        const char* text;
    } cases[] = {{0, "Time:  00:00:00"}, {3725, "Time:  01:02:05"}, {59, "Time:  00:00:59"},
                 {360000, "Time:  100:00:00"}};
    // Hours keep counting past 99 instead of wrapping: 360000 seconds shows as 100 hours.
    for (const Case& c : cases) EXPECT_EQ(FormatGameTime(c.s), c.text);
    const uint32_t start = State().startTick;
    // 3725 s and 999 ms after the start tick shows as 01:02:05; the spare milliseconds are
    // dropped.
    SetTickCountSource([start] { return start + 3725 * 1000 + 999; });
    Pass();
    EXPECT_EQ(State().gameTime, "Time:  01:02:05");
}

TEST_F(GameRules, ScorePopupsRing)
{
    // Each popup adds its point. There are five records in the ring, so the sixth popup goes into
    // record 0 and record 1 still holds the second.
    for (int i = 0; i < 6; ++i) m_game.AddScorePopup(static_cast<float>(i), 0, 0, 1);
    EXPECT_EQ(State().score, 6);
    EXPECT_EQ(State().scorePopups[0].x, 5.0f);  // the sixth took the first's record
    EXPECT_EQ(State().scorePopups[1].x, 1.0f);
    m_drawing.m_log.clear();
    m_game.DrawScorePopups(m_drawing);
    // One frame turns texturing off, then draws each live popup in record order (x 5, 1, 2, 3, 4)
    // as a push, a translate to that x with y 0.5, the " +1" text and a pop, and turns texturing
    // back on.
    std::vector<std::string> frame{"texturing off"};
    for (int x : {5, 1, 2, 3, 4})
        frame.insert(frame.end(), {"push", "translate " + std::to_string(x) + " 0.5 0", " +1", "pop"});
    frame.push_back("texturing on");
    EXPECT_EQ(m_drawing.m_log, frame);
    // Forty-nine more frames, fifty in all, run every life to 0. After that a frame draws only the
    // texturing switches.
    for (int i = 1; i < 50; ++i) m_game.DrawScorePopups(m_drawing);
    for (const ScorePopup& p : State().scorePopups) EXPECT_EQ(p.life, 0);
    m_drawing.m_log.clear();
    m_game.DrawScorePopups(m_drawing);
    EXPECT_EQ(m_drawing.m_log, (std::vector<std::string>{"texturing off", "texturing on"}));
}

TEST_F(GameRules, ThePlayersFishIsPlacedAndDrawnOnceAtTheMouseOrigin)
{
    CGameEventLog events;
    CAquariumGame game(&events);
    game.MakePlayerFish();
    CRecordingFishEmitter drawing;
    // The mouse starts at the screen origin, so the fish is placed at (-50, 28, -77.5) facing left
    // and drawn once.
    game.InitPlayerFish(0.0f, 0.0f, -77.5f, drawing);
    // The mouse at (0, 0) of the default screen is the tank's upper left corner.
    EXPECT_EQ(drawing.m_log, (std::vector<std::string>{"push", "translate -50 28 -77.5", "fish 1", "pop"}));
    const CFishSockeyeSalmon& player = GameTestAccess::Player(game);
    EXPECT_EQ(player.m_fPosX, -50.0f);
    EXPECT_EQ(player.m_fPosY, 28.0f);
    EXPECT_EQ(player.m_fPosZ, -77.5f);
    EXPECT_EQ(player.m_bFacingLeft, 1);
}

// A pass binds every slot's texture in turn and draws the shown fish of each
// where they swim, scaled as their slot says, then the player's fish.
TEST_F(GameRules, APassDrawsTheShownFishSlotBySlotThenThePlayersFish)
{
    // Every slot is emptied first. Kind 0 then gets a telescope goldfish, whose draw takes the
    // mouse position, and the other kinds get sample fish.
    for (int k = 0; k < kSpeciesSlots; ++k) m_game.SetFishCount(k, 0);
    m_game.SetFishFactory([](int kind) -> std::unique_ptr<CFishBase> {
        if (kind == 0) return std::make_unique<CFishTelescopeGoldfish>();
        return std::make_unique<CFishSample>();
    });
    m_game.SetFishCount(0, 1);
    m_game.SetFishCount(4, 2);
    m_game.SetFishCount(12, 1);
    struct Place {
        int kind, index;
        float x, y;
    } places[] = {{0, 0, 30, 2}, {4, 0, 32, 4}, {4, 1, 40, 8}, {12, 0, 34, 6}};
    for (const Place& p : places) {
        Fish(p.kind, p.index).m_fPosX = p.x;
        Fish(p.kind, p.index).m_fPosY = p.y;
        Fish(p.kind, p.index).m_fPosZ = -75.0f;
    }
    // The second fish of kind 4 is hidden, so the expected drawing leaves it out.
    Fish(4, 1).m_bHidden = 1;
    std::vector<std::string> fishPart;
    // Every slot's texture is bound even when the slot has nothing shown. Slots 0 and 4 add their
    // own scale, slot 12 draws unscaled, and texture 24 is bound for the player last.
    for (int slot = 0; slot < kSpeciesSlots; ++slot) {
        fishPart.push_back("texture " + std::to_string(slot));
        if (slot == 0)
            fishPart.insert(fishPart.end(),
                            {"push", "translate 30 2 -75", "scale 1 0.5 1", "fish at mouse 1008 420", "pop"});
        if (slot == 4) fishPart.insert(fishPart.end(), {"push", "translate 32 4 -75", "scale 0.5 1.5 1", "fish 0", "pop"});
        if (slot == 12) fishPart.insert(fishPart.end(), {"push", "translate 34 6 -75", "fish 0", "pop"});
    }
    fishPart.push_back("texture 24");

    struct Case {
        int tool;
        bool hidden;
        std::vector<std::string> player;
    } cases[] = {
        {kToolGame, false, {"push", "push", "translate 10 5.6 -77.5", "fish 0", "pop", "pop"}},
        {kToolGame, true, {"push", "pop"}},
        {kToolFeed, false, {}},
    };
    // With the game tool the shown player is moved and drawn. When hidden on its last life it
    // leaves only an empty push and pop. With the feed tool nothing is drawn for the player.
    for (const Case& c : cases) {
        // Far from every fish: nothing is caught, nothing moves.
        PlacePlayer(-45.0f, -20.0f, true);
        Player().m_bHidden = c.hidden;
        SetLevel(0);
        SetScore(0);
        // The hidden player's fish is on its last life, so stays hidden.
        GameTestAccess::SetLives(m_game, c.hidden ? 1 : 3);
        m_drawing.m_log.clear();
        GameInput in;
        // A fifth of the way from the centre puts the player at a fifth of 50 and of 28: x 10, y
        // 5.6.
        in.mouseX = 1008;  // from the default screen's middle, a fifth of the way to its right and top edges
        in.mouseY = 420;
        in.playerFacesLeft = 0;
        in.tool = c.tool;
        m_game.DrawFishPass(in, m_drawing);
        std::vector<std::string> expected = fishPart;
        expected.insert(expected.end(), c.player.begin(), c.player.end());
        EXPECT_EQ(m_drawing.m_log, expected) << c.tool << " " << c.hidden;
        if (c.tool == kToolGame && !c.hidden) {
            // The player follows the mouse to x 10 and keeps z -77.5. It faces right because the
            // input said it does not face left.
            EXPECT_EQ(Player().m_fPosX, 10.0f);
            EXPECT_EQ(Player().m_fPosZ, -77.5f);
            EXPECT_EQ(Player().m_bFacingLeft, 0);
        }
        // Fish were drawn in every case, so the snapshot must not report an empty pass.
        EXPECT_FALSE(State().noFishDrawn);
    }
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
