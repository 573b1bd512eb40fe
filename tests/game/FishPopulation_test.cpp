// The fish population as the one holder and writer of the fish counts: no
// window, no view and no GL context.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/IniSection.h"
#include "common/TestEnvironment.h"
#include "fish/FishSample.h"
#include "game/AquariumGame.h"
#include "game/FishPopulation.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::fish;
using namespace pelagora::game;
using namespace pelagora::platform;
using namespace pelagora::settings;

namespace {

// Writes down every time it is told, with the counts it was told.
class CountsLog : public IFishCountsObserver {
public:
    void OnFishCountsChanged(const IKindCounts& counts) override
    {
        std::vector<int> now;
        for (int k = 0; k < kFishKinds; ++k) now.push_back(counts.Count(k));
        m_told.push_back(now);
    }
    std::vector<std::vector<int>> m_told;
};

class FishPopulationTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        m_population.SetFactory([](int) { return std::make_unique<CFishSample>(); });
        m_population.AddObserver(&m_log);
    }
    static uint64_t SampleConstructionDraws()
    {
        const uint64_t before = CRuntimeRand::DrawCount();
        CFishSample sample;
        return CRuntimeRand::DrawCount() - before;
    }
    static std::vector<int> Counts(std::initializer_list<std::pair<int, int>> set)
    {
        std::vector<int> counts(kFishKinds, 0);
        for (const auto& [kind, count] : set) counts[static_cast<size_t>(kind)] = count;
        return counts;
    }
    std::vector<int> Held() const
    {
        std::vector<int> counts;
        for (int k = 0; k < kFishKinds; ++k) counts.push_back(m_population.Count(k));
        return counts;
    }

    CountsLog m_log;
    CFishPopulation m_population;
};

}  // namespace

// Every way in holds a count to 0..50 and sizes the array before it returns:
// the count is the array.
TEST_F(FishPopulationTest, CountsAreHeldToFiftyAndAreTheArrays)
{
    struct Case {
        int kind, asked, held;
    } cases[] = {{3, 5, 5}, {3, 2, 2}, {3, 99, 50}, {3, 51, 50}, {7, -4, 0}, {24, 1, 1}, {0, 50, 50}};
    for (const Case& c : cases) {
        m_population.SetCount(c.kind, c.asked);
        EXPECT_EQ(m_population.Count(c.kind), c.held) << c.kind << " " << c.asked;
        if (c.held > 0) {
            EXPECT_NE(m_population.At(c.kind, c.held - 1), nullptr);
        }
        EXPECT_EQ(m_population.At(c.kind, c.held), nullptr);
    }
    std::vector<int> asked = Counts({{1, 70}, {2, -1}, {4, 3}});
    m_population.SetCounts(asked);
    EXPECT_EQ(m_population.Count(1), 50);
    EXPECT_EQ(m_population.Count(2), 0);
    EXPECT_EQ(m_population.Count(4), 3);
    // A shorter list sets the kinds it reaches; a longer one stops at kind 24.
    const std::vector<int> twoKinds = {7, 0};
    m_population.SetCounts(twoKinds);
    EXPECT_EQ(m_population.Count(0), 7);
    EXPECT_EQ(m_population.Count(1), 0);
    EXPECT_EQ(m_population.Count(4), 3);
    const std::vector<int> longer(40, 1);
    m_population.SetCounts(longer);
    EXPECT_EQ(Held(), std::vector<int>(kFishKinds, 1));
    for (int kind : {-1, 25, 100}) {
        m_population.SetCount(kind, 4);
        EXPECT_EQ(m_population.Count(kind), 0) << kind;
        EXPECT_EQ(m_population.At(kind, 0), nullptr) << kind;
    }
}

// The observers hear of each change once, after the arrays are sized; a set
// of every count is told even when nothing changed, a placement at the same
// count is not.
TEST_F(FishPopulationTest, ObserversAreToldOncePerChangeWithTheNewCounts)
{
    const std::vector<int> first = Counts({{2, 4}, {9, 1}, {24, 1}});
    m_population.SetCounts(first);
    ASSERT_EQ(m_log.m_told.size(), 1u);
    EXPECT_EQ(m_log.m_told[0], first);

    m_population.SetCounts(first);
    EXPECT_EQ(m_log.m_told.size(), 2u);

    m_population.SetCount(2, 4);  // placed anew, no count changed
    EXPECT_EQ(m_log.m_told.size(), 2u);
    m_population.SetCount(2, 6);
    ASSERT_EQ(m_log.m_told.size(), 3u);
    EXPECT_EQ(m_log.m_told[2], Counts({{2, 6}, {9, 1}, {24, 1}}));

    const std::vector<int> level = Counts({{0, 15}, {8, 1}, {24, 1}});
    m_population.SetAll(level);
    m_population.SetAll(level);
    ASSERT_EQ(m_log.m_told.size(), 5u);
    EXPECT_EQ(m_log.m_told[4], level);

    m_population.RemoveObserver(&m_log);
    m_population.SetCount(0, 1);
    EXPECT_EQ(m_log.m_told.size(), 5u);
    EXPECT_EQ(Held(), Counts({{0, 1}, {8, 1}, {24, 1}}));
}

// A set sizes the kinds whose count changed, in kind order, each as a
// placement at that count would: its new fish built, then ten draws for
// every fish of it; an unchanged kind draws nothing.
TEST_F(FishPopulationTest, SetCountsDrawsAsTheChangedKindsPlacedInOrder)
{
    const uint64_t ctor = SampleConstructionDraws();
    const std::vector<int> start = Counts({{3, 2}, {5, 1}, {24, 1}});
    m_population.SetCounts(start);

    struct Step {
        std::vector<int> counts;
        uint64_t draws;
    } steps[] = {
        {Counts({{3, 2}, {5, 1}, {24, 1}}), 0},                       // nothing changed
        {Counts({{3, 4}, {5, 1}, {24, 1}}), 2 * ctor + 40},           // kind 3 grows by two
        {Counts({{3, 1}, {5, 1}, {24, 1}}), 10},                      // kind 3 shrinks: the one left is placed
        {Counts({{3, 1}, {5, 0}, {12, 2}, {24, 1}}), 2 * ctor + 20},  // 5 goes without a draw, 12 comes
    };
    for (const Step& s : steps) {
        const uint64_t before = CRuntimeRand::DrawCount();
        m_population.SetCounts(s.counts);
        EXPECT_EQ(CRuntimeRand::DrawCount() - before, s.draws) << &s - steps;
        EXPECT_EQ(Held(), s.counts) << &s - steps;
    }
}

// The game's population keeps "Fish Number" in step: every change writes
// the section once, all 25 keys, in the bytes the section has always had.
TEST_F(FishPopulationTest, TheGameWritesFishNumberForEveryChange)
{
    CAquariumGame game;
    game.SetFishFactory([](int) { return std::make_unique<CFishSample>(); });
    CountsLog log;
    game.AddFishCountsObserver(&log);
    const std::string path = SettingsFilePath();
    auto section = [&] {
        std::string text;
        for (const std::string& line : SectionLines(ReadFile(path), "Fish Number")) text += line + "\n";
        return text;
    };
    auto expected = [](const std::vector<int>& counts) {
        std::string text;
        for (int k = 0; k < kFishKinds; ++k) text += "Fish" + std::to_string(k) + "=" + std::to_string(counts[static_cast<size_t>(k)]) + "\n";
        return text;
    };

    game.SetupLevel(0);
    const std::vector<int> level0 = {15, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(section(), expected(level0));
    ASSERT_EQ(log.m_told.size(), 1u);

    // As the fish dialog hands its counts over.
    std::vector<int> chosen = level0;
    chosen[6] = 2;
    chosen[15] = 0;
    game.FishCounts().SetCounts(chosen);
    EXPECT_EQ(section(), expected(chosen));
    EXPECT_EQ(log.m_told.size(), 2u);

    // A placement at the same count leaves the file alone.
    std::remove(path.c_str());
    ForgetPrivateProfiles();
    game.SetSpeciesCount(6, 2);
    EXPECT_EQ(section(), "");
    game.SetFishCount(6, 3);
    chosen[6] = 3;
    EXPECT_EQ(section(), expected(chosen));
    EXPECT_EQ(log.m_told.size(), 3u);
    game.RemoveFishCountsObserver(&log);
}
