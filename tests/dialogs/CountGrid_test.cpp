// The counts behind the fish and plants settings grids, driven as the
// dialogs' buttons, keys and mouse drive them, with the settings file and the
// running game's fish arrays looked at after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/LiveSettingsTestAccess.h"
#include "common/TestEnvironment.h"
#include "dialogs/CountGrid.h"
#include "dialogs/FishSettingsDlg.h"
#include "dialogs/PlantsSettingsDlg.h"
#include "fish/FishSample.h"
#include "game/AquariumGame.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::dialogs;
using namespace pelagora::fish;
using namespace pelagora::game;
using namespace pelagora::platform;
using namespace pelagora::settings;

namespace {

class NoEvents : public IGameEvents {
    void OnScoreChanged(int) override {}
    void OnLevelChanged(int) override {}
    void OnLivesChanged(int) override {}
    void OnShowLives() override {}
    void OnTimeChanged(int, int, int) override {}
    void OnEffectSound() override {}
    void OnGameOver(bool, const std::string&) override {}
};

class CountGridTest : public TestEnvironment {
protected:
    CountGridTest() { m_game.MakePlayerFish(); }
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // The settings file itself: the fish counts reach it through their owner.
        m_path = SettingsFilePath();
        m_game.SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
    }

    static bool IsFish(const CountGridRules& rules) { return std::string(rules.section) == "Fish Number"; }
    // A grid whose saves reach the running game's fish or the live settings' plants.
    CCountGrid Grid(const CountGridRules& rules)
    {
        return CCountGrid(rules, IsFish(rules) ? &m_game.FishCounts() : &m_live.PlantCounts());
    }

    void WriteKey(const CountGridRules& rules, int cell, const std::string& value)
    {
        WritePrivateProfileString(rules.section, rules.keyPrefix + std::to_string(cell), value, m_path);
        ForgetPrivateProfiles();
    }
    std::string FileKey(const CountGridRules& rules, int cell)
    {
        ForgetPrivateProfiles();
        return GetPrivateProfileString(rules.section, rules.keyPrefix + std::to_string(cell), "<none>", m_path);
    }
    // A fish grid whose slots hold these counts, as the file gave them.
    CCountGrid FishGrid(const std::vector<int>& counts)
    {
        for (size_t i = 0; i < counts.size(); ++i) WriteKey(CFishSettingsDlg::kRules, static_cast<int>(i), std::to_string(counts[i]));
        CCountGrid grid = Grid(CFishSettingsDlg::kRules);
        grid.Load(m_path);
        return grid;
    }
    // After a save: every key holds the grid's count, and so do the settings
    // record and, for fish, the game's arrays.
    void ExpectSaved(const CCountGrid& grid, const std::string& step)
    {
        const CountGridRules& rules = grid.Rules();
        for (int i = 0; i < grid.Cells(); ++i) {
            EXPECT_EQ(FileKey(rules, i), std::to_string(grid.Count(i))) << step << ", cell " << i;
            if (IsFish(rules)) {
                EXPECT_EQ(m_game.FishInKind(i), grid.Count(i)) << step << ", slot " << i;
                if (i < kFishKindsUsed) {
                    EXPECT_EQ(m_game.Snapshot().fishMade[i], grid.Count(i)) << step << ", slot " << i;
                }
            } else {
                EXPECT_EQ(m_live.Record().plantCounts[i], grid.Count(i)) << step << ", kind " << i;
            }
        }
    }

    std::string m_path;
    NoEvents m_events;
    CAquariumGame m_game{&m_events};
    CLiveSettings m_live;
    AquariumSettings& m_record = LiveSettingsTestAccess::Record(m_live);
};

// The middle of cell i.
void ClickCell(CCountGrid& grid, int i)
{
    const CCountGrid::CellRect r = grid.Cell(i);
    grid.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ASSERT_EQ(grid.Selected(), i);
}

}  // namespace

TEST_F(CountGridTest, ButtonsWheelAndLimitsReachTheFileAndTheFishArrays)
{
    CCountGrid grid = FishGrid({});
    struct Step {
        const char* what;
        int cell;  // clicked first; -1 keeps the selection
        void (CCountGrid::*action)();
        int wheel;  // used when there is no action
        int count;  // the cell's count afterwards
        int total;
    } steps[] = {
        {"delete at 0", 3, &CCountGrid::Delete, 0, 0, 0},
        {"add", 3, &CCountGrid::Add, 0, 1, 1},
        {"wheel up", -1, nullptr, 120, 2, 2},
        {"wheel down", -1, nullptr, -120, 1, 1},
        {"still wheel counts as down", -1, nullptr, 0, 0, 0},
        {"add to the player's kind", 24, &CCountGrid::Add, 0, 1, 1},
        {"clear keeps the selection", -1, &CCountGrid::Clear, 0, 0, 0},
    };
    for (const Step& s : steps) {
        if (s.cell >= 0) ClickCell(grid, s.cell);
        const int selected = grid.Selected();
        if (s.action) (grid.*s.action)();
        else grid.Wheel(s.wheel);
        EXPECT_EQ(grid.Selected(), selected) << s.what;
        EXPECT_EQ(grid.Count(selected), s.count) << s.what;
        EXPECT_EQ(grid.Total(), s.total) << s.what;
        grid.Save(m_path);
        ExpectSaved(grid, s.what);
    }
}

TEST_F(CountGridTest, AddStopsAtATotalOfFiftyUntilAFishGoes)
{
    // 48 + 1 + 1 = 50 in three slots.
    CCountGrid grid = FishGrid({48, 1, 0, 1});
    ClickCell(grid, 2);
    grid.Add();
    EXPECT_EQ(grid.Count(2), 0);
    ClickCell(grid, 0);
    grid.Wheel(120);
    EXPECT_EQ(grid.Count(0), 48);
    grid.Delete();
    grid.Save(m_path);
    ExpectSaved(grid, "delete at 50");
    ClickCell(grid, 2);
    grid.Add();
    EXPECT_EQ(grid.Count(2), 1);
    EXPECT_EQ(grid.Total(), 50);
    grid.Add();
    EXPECT_EQ(grid.Count(2), 1);
    grid.Save(m_path);
    ExpectSaved(grid, "add again at 50");
}

TEST_F(CountGridTest, PlantsAreOnlyOnOrOff)
{
    CCountGrid grid = Grid(CPlantsSettingsDlg::kRules);
    grid.Load(m_path);
    ClickCell(grid, 16);
    const struct {
        void (CCountGrid::*action)();
        int value;
    } steps[] = {{&CCountGrid::Add, 1},    {&CCountGrid::Add, 1},    {&CCountGrid::Delete, 0},
                 {&CCountGrid::Delete, 0}, {&CCountGrid::Add, 1}};
    for (const auto& s : steps) {
        (grid.*s.action)();
        EXPECT_EQ(grid.Count(16), s.value);
        grid.Save(m_path);
        ExpectSaved(grid, "kind 16");
    }
    // No total limits the plants: every kind can be on.
    for (int k = 0; k < 17; ++k) {
        ClickCell(grid, k);
        grid.Add();
    }
    EXPECT_EQ(grid.Total(), 17);
}

TEST_F(CountGridTest, ValuesFromTheFileAreHeldToWhatTheDialogCanSet)
{
    struct Case {
        const char* text;  // nullptr: no key
        int fish, plant;
    } cases[] = {
        {nullptr, 0, 0}, {"7", 7, 1},     {"0", 0, 0},   {"-4", 0, 0},           {"60", 50, 1},
        {"50", 50, 1},   {" 12x", 12, 1}, {"abc", 0, 0}, {"99999999999", 50, 1}, {"-99999999999", 0, 0},
    };
    for (const Case& c : cases) {
        for (const CountGridRules* rules : {&CFishSettingsDlg::kRules, &CPlantsSettingsDlg::kRules}) {
            std::remove(m_path.c_str());
            ForgetPrivateProfiles();
            if (c.text) WriteKey(*rules, 5, c.text);
            CCountGrid grid = Grid(*rules);
            grid.Load(m_path);
            const int expected = rules == &CFishSettingsDlg::kRules ? c.fish : c.plant;
            EXPECT_EQ(grid.Count(5), expected) << (c.text ? c.text : "no key");
            grid.Save(m_path);
            ExpectSaved(grid, c.text ? c.text : "no key");
        }
    }
}

// A hand-edited file with more fish than the limit: the cells in order are
// held to it, so the dialog never shows "Total(Max:50): 65".
TEST_F(CountGridTest, AFileOverTheFishTotalIsHeldToIt)
{
    const struct Case {
        std::vector<int> file, held;
    } cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0}},
        {{30, 30, 7}, {30, 20, 0}},
        {{50, 1}, {50, 0}},
        {{20, 20, 10}, {20, 20, 10}},
    };
    for (const Case& c : cases) {
        std::remove(m_path.c_str());
        ForgetPrivateProfiles();
        CCountGrid grid = FishGrid(c.file);
        for (size_t i = 0; i < c.held.size(); ++i) EXPECT_EQ(grid.Count(static_cast<int>(i)), c.held[i]) << "cell " << i;
        EXPECT_LE(grid.Total(), 50);
        grid.Save(m_path);
        ExpectSaved(grid, "held total");
    }
}

TEST_F(CountGridTest, HitTestFollowsTheDrawnCells)
{
    struct Case {
        int x, y, fish, plant;
    } cases[] = {
        {2, 32, 0, 0},        {1, 32, -1, -1},      {2, 31, -1, -1},      {101, 121, 0, 0},
        {102, 32, 1, 1},      {2, 122, 5, 5},       {50, 110, 0, 0},      // the lower part of the first row
        {501, 481, 24, -1},   {502, 300, -1, -1},   {300, 482, -1, -1},   {402, 391, 19, -1},
        {102, 391, 16, 16},   {202, 391, 17, -1},   {50, 392, 20, -1},    {505, 30, -1, -1},
        {600, 100, -1, -1},   {-5, 50, -1, -1},
    };
    CCountGrid fish(CFishSettingsDlg::kRules, nullptr), plants(CPlantsSettingsDlg::kRules, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(fish.HitTest(c.x, c.y), c.fish) << c.x << "," << c.y;
        EXPECT_EQ(plants.HitTest(c.x, c.y), c.plant) << c.x << "," << c.y;
        // A click selects that cell; outside every cell it clears the selection.
        ClickCell(fish, 12);
        fish.Click(c.x, c.y);
        EXPECT_EQ(fish.Selected(), c.fish) << c.x << "," << c.y;
        ClickCell(plants, 12);
        plants.Click(c.x, c.y);
        EXPECT_EQ(plants.Selected(), c.plant) << c.x << "," << c.y;
    }
    // Every cell's rectangle is where it is drawn: 100 x 90 from (2, 32).
    const CCountGrid::CellRect r = fish.Cell(13);
    EXPECT_EQ(r.left, 302);
    EXPECT_EQ(r.top, 212);
    EXPECT_EQ(r.right, 402);
    EXPECT_EQ(r.bottom, 302);
}

TEST_F(CountGridTest, ArrowsStopAtTheGridsEdges)
{
    using A = CCountGrid::Arrow;
    struct Case {
        bool plants;
        int from;
        A arrow;
        int to;
    } cases[] = {
        {false, 0, A::Left, 0},    {false, 5, A::Left, 4},   {false, 24, A::Right, 24}, {false, 4, A::Right, 5},
        {false, 3, A::Up, 3},      {false, 7, A::Up, 2},     {false, 21, A::Down, 21},  {false, 19, A::Down, 24},
        {false, -1, A::Right, -1}, {false, -1, A::Down, -1}, {true, 16, A::Right, 16},  {true, 15, A::Right, 16},
        {true, 16, A::Left, 15},   {true, 0, A::Left, 0},    {true, 11, A::Down, 16},   {true, 12, A::Down, 12},
        {true, 16, A::Up, 11},     {true, 4, A::Up, 4},      {true, -1, A::Left, -1},
    };
    for (const Case& c : cases) {
        CCountGrid grid(c.plants ? CPlantsSettingsDlg::kRules : CFishSettingsDlg::kRules, nullptr);
        if (c.from >= 0) ClickCell(grid, c.from);
        grid.Move(c.arrow);
        EXPECT_EQ(grid.Selected(), c.to) << (c.plants ? "plants " : "fish ") << c.from << " arrow " << c.arrow;
    }
}

TEST_F(CountGridTest, RandomDrawsOnePerCellAndClearsTheSelection)
{
    struct Case {
        const CountGridRules* rules;
        uint64_t draws;
    } cases[] = {{&CFishSettingsDlg::kRules, 25}, {&CPlantsSettingsDlg::kRules, 17}};
    for (const Case& c : cases) {
        CRuntimeRand::Reset();
        std::vector<int> script;
        for (int i = 0; i < c.rules->cells; ++i) script.push_back(i % 3 == 0 ? 32767 : 2 * i);
        CRuntimeRand::Script(script);
        CCountGrid grid = Grid(*c.rules);
        grid.Load(m_path);
        ClickCell(grid, 4);
        grid.Random();
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws);
        EXPECT_EQ(grid.Selected(), -1);
        for (int i = 0; i < grid.Cells(); ++i) EXPECT_EQ(grid.Count(i), script[static_cast<size_t>(i)] % 2) << i;
        grid.Save(m_path);
        ExpectSaved(grid, "random");
    }
}

TEST_F(CountGridTest, RandomStopsDrawingOnceTheFishTotalIsReached)
{
    // A grid whose cells could hold more than one fish reaches the limit
    // before its last cell; the cells after that get no draw.
    CountGridRules rules = CFishSettingsDlg::kRules;
    rules.totalMax = 3;
    CRuntimeRand::Script({1, 0, 1, 1, 1, 1});
    CCountGrid grid(rules, nullptr);
    grid.Random();
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
    EXPECT_EQ(grid.Total(), 3);
    EXPECT_EQ(grid.Count(3), 1);
    EXPECT_EQ(grid.Count(4), 0);
}

// A save of the fish dialog while the game runs: the arrays are sized at
// once, with the very draws of placing each changed kind at its new count in
// kind order, which is how the counts have always reached the tank.
TEST_F(CountGridTest, AFishSaveWhileTheGameRunsDrawsAsTheChangedKindsPlaced)
{
    CAquariumGame placed;
    placed.SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
    // Both tanks start alike.
    CRuntimeRand::Reset();
    m_game.SetupLevel(0);
    CRuntimeRand::Reset();
    placed.SetupLevel(0);

    CCountGrid grid = Grid(CFishSettingsDlg::kRules);
    grid.Load(m_path);
    ASSERT_EQ(grid.Count(0), 15);
    ClickCell(grid, 0);
    grid.Delete();
    ClickCell(grid, 6);
    grid.Add();
    grid.Add();
    ClickCell(grid, 15);
    grid.Delete();

    CRuntimeRand::Reset();
    grid.Save(m_path);
    const uint64_t saveDraws = CRuntimeRand::DrawCount();
    CRuntimeRand::Reset();
    placed.SetSpeciesCount(0, 14);
    placed.SetSpeciesCount(6, 2);
    placed.SetSpeciesCount(15, 4);
    EXPECT_EQ(saveDraws, CRuntimeRand::DrawCount());
    EXPECT_GT(saveDraws, 0u);
    for (int kind = 0; kind < kFishKindsUsed; ++kind) {
        ASSERT_EQ(m_game.FishInKind(kind), placed.FishInKind(kind)) << kind;
        for (int i = 0; i < m_game.FishInKind(kind); ++i) {
            EXPECT_EQ(m_game.FishAt(kind, i)->m_fPosX, placed.FishAt(kind, i)->m_fPosX) << kind << " " << i;
            EXPECT_EQ(m_game.FishAt(kind, i)->m_fPosY, placed.FishAt(kind, i)->m_fPosY) << kind << " " << i;
        }
    }
    EXPECT_EQ(FileKey(CFishSettingsDlg::kRules, 6), "2");
}

namespace {

// The counts' owner as the grid sees it, with no game behind it.
class FakeFishCounts : public IKindCounts {
public:
    int Count(int kind) const override { return m_counts[static_cast<size_t>(kind)]; }
    void SetCounts(std::span<const int> counts) override
    {
        std::copy_n(counts.begin(), std::min(counts.size(), m_counts.size()), m_counts.begin());
        ++m_sets;
    }
    std::vector<int> m_counts = std::vector<int>(kFishKinds, 0);
    int m_sets = 0;
};

}  // namespace

// A save hands every count to the owner once; the fish grid leaves "Fish
// Number" to the owner, the plants grid writes "Plants Number" itself.
TEST_F(CountGridTest, ASaveHandsTheCountsToTheirOwnerOnce)
{
    for (const CountGridRules* rules : {&CFishSettingsDlg::kRules, &CPlantsSettingsDlg::kRules}) {
        std::remove(m_path.c_str());
        ForgetPrivateProfiles();
        FakeFishCounts owner;
        CCountGrid grid(*rules, &owner);
        ClickCell(grid, 3);
        grid.Add();
        grid.Save(m_path);
        EXPECT_EQ(owner.m_sets, 1) << rules->section;
        EXPECT_EQ(owner.Count(3), 1) << rules->section;
        EXPECT_EQ(owner.Count(2), 0) << rules->section;
        EXPECT_EQ(FileKey(*rules, 3), IsFish(*rules) ? "<none>" : "1") << rules->section;
    }
    EXPECT_EQ(m_game.FishInKind(3), 0);  // no game took part
}
