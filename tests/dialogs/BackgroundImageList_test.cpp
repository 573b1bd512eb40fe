/*
 * Drives CBackgroundImageList directly, with no window. Rows are added with a texture number,
 * where 0 is a picture that did not load, or as a load still waiting on a ticket. A mode is set,
 * then Start, Tick, ShowRow, RemoveRow and Loaded are called, checking the picture on show and the
 * ON row after each step. CRuntimeRand is reset and scripted per case, so Random picks repeat and
 * their draws can be counted. The cases cover the order of each mode, five ticks a second capped
 * at a day, removal, the ten-row limit and waiting for pictures still loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "dialogs/BackgroundImageList.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;

namespace {

using List = CBackgroundImageList;

// The row marked "ON", or -1.
int OnRow(const List& list)
{
    // Returns the first row flagged on; the tests expect at most one.
    for (int i = 0; i < list.Count(); ++i)
        if (list.Rows()[i].on) return i;
    return -1;
}

List Make(const std::vector<unsigned>& textures, int mode, bool running)
{
    List list;
    // Paths run /p/0.png, /p/1.png and so on, and the mode is set before Start.
    for (size_t i = 0; i < textures.size(); ++i) list.Append("/p/" + std::to_string(i) + ".png", textures[i]);
    list.SetMode(mode);
    if (running) list.Start();
    return list;
}

}  // namespace

class BackgroundImageListTest : public TestEnvironment {};

// Steps: 't' a tick that is due (interval 0), 'c' then a row number: a click
// on that row, 's' start, 'x' stop. After each step: the picture on show and
// the row marked "ON".
TEST_F(BackgroundImageListTest, ModesPickThePicturesInTurn)
{
    struct Step {
        std::string action;
        unsigned current;
        int on;
    };
    // script is the values CRuntimeRand hands out, in order. The case also checks that exactly
    // that many draws were made. The expected rows match each value taken modulo the count of
    // loaded rows: with three loaded, 4 gives row 1 and 2 gives row 2.
    struct Case {
        const char* name;
        std::vector<unsigned> textures;
        int mode;
        bool running;
        std::vector<int> script;
        std::vector<Step> steps;
    } cases[] = {
        {"repeat all starts at the second and wraps", {11, 12, 13}, List::RepeatAll, true, {},
         {{"t", 12, 1}, {"t", 13, 2}, {"t", 11, 0}, {"t", 12, 1}}},
        {"repeat all with one picture", {11}, List::RepeatAll, true, {}, {{"t", 11, 0}, {"t", 11, 0}}},
        {"repeat one keeps the first, a click switches", {11, 12, 13}, List::RepeatOne, true, {},
         {{"t", 11, 0}, {"t", 11, 0}, {"c2", 13, 2}, {"t", 13, 2}}},
        // A click while idle has nothing to pick: that is no picture, and
        // Repeat One then falls back to the first one instead of keeping "nothing".
        {"idle click, then repeat one", {11, 12}, List::RepeatOne, false, {},
         {{"c1", 0, -1}, {"t", 0, -1}, {"s", 0, -1}, {"t", 11, 0}, {"t", 11, 0}}},
        {"idle click, then repeat all", {11, 12}, List::RepeatAll, false, {}, {{"c1", 0, -1}, {"s", 0, -1}, {"t", 12, 1}}},
        {"stop clears the mark and holds the picture", {11, 12}, List::RepeatAll, true, {},
         {{"t", 12, 1}, {"x", 12, -1}, {"t", 12, -1}}},
        {"empty list: no picture, never all ones", {}, List::RepeatOne, true, {}, {{"t", 0, -1}, {"t", 0, -1}}},
        {"random draws once per change", {11, 12, 13}, List::Random, true, {4, 4, 2},
         {{"t", 12, 1}, {"t", 12, 1}, {"t", 13, 2}}},
        {"a picture that did not load is skipped", {11, 0, 13}, List::RepeatAll, true, {},
         {{"t", 13, 2}, {"t", 11, 0}, {"t", 13, 2}}},
        {"repeat one passes over a first row that did not load", {0, 12}, List::RepeatOne, true, {}, {{"t", 12, 1}}},
        {"random over the loaded pictures only", {11, 0, 13}, List::Random, true, {1, 2}, {{"t", 13, 2}, {"t", 11, 0}}},
        {"a click on a row that did not load changes nothing", {11, 0}, List::RepeatOne, true, {},
         {{"t", 11, 0}, {"c1", 11, 0}}},
        {"nothing loaded: no picture and no draw", {0, 0}, List::Random, true, {}, {{"t", 0, -1}}},
        {"an unknown mode shows nothing", {11, 12}, 3, true, {}, {{"t", 0, -1}}},
    };
    for (const Case& c : cases) {
        // Reset and Script come before the list is built, so the final draw count covers only this
        // case.
        CRuntimeRand::Reset();
        CRuntimeRand::Script(c.script);
        List list = Make(c.textures, c.mode, c.running);
        int n = 0;
        for (const Step& s : c.steps) {
            const std::string at = std::string(c.name) + ", step " + std::to_string(n++);
            // Only the first character picks the step; for 'c' the rest is the row number.
            switch (s.action[0]) {
            case 't': list.Tick(0); break;
            case 'c': list.ShowRow(std::stoi(s.action.substr(1))); break;
            case 's': list.Start(); break;
            case 'x': list.Stop(); break;
            }
            EXPECT_EQ(list.CurrentTexture(), s.current) << at;
            // Even an empty list or an unknown mode must not report kNoPicture as the picture on
            // show.
            EXPECT_NE(list.CurrentTexture(), List::kNoPicture) << at;
            EXPECT_EQ(OnRow(list), s.on) << at;
        }
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.script.size()) << c.name;
    }
}

TEST_F(BackgroundImageListTest, EachPictureStaysFiveTicksASecond)
{
    // seconds is what IntervalFromText reads, and ticks the count from one change to the next:
    // five per second and at least one. So "5" gives 25, while "0", empty, junk or negative give
    // 1. Leading digits count ("12s" is 12), and anything above 86400 is held at 86400.
    struct Case {
        const char* text;
        long long seconds;
        int ticks;  // from one change to the next
    } cases[] = {
        {"5", 5, 25},
        {"1", 1, 5},
        {"0", 0, 1},
        {"", 0, 1},
        {"abc", 0, 1},
        {"12s", 12, 60},
        {"-3", 0, 1},
        {"86400", 86400, 432000},
        // Past what 32-bit arithmetic holds (× 1000): kept to a day, not wrapped.
        {"2147484", 86400, 432000},
        {"2147483647", 86400, 432000},
        {"99999999999999999999", 86400, 432000},
    };
    for (const Case& c : cases) {
        const long long seconds = List::IntervalFromText(c.text);
        EXPECT_EQ(seconds, c.seconds) << c.text;
        List list = Make({11, 12}, List::RepeatAll, true);
        // The first tick after Start always changes the picture, so counting starts from there.
        ASSERT_TRUE(list.Tick(seconds)) << "the first tick after the start shows a picture at once";
        int ticks = 0;
        // The 500000 cap ends the loop if no change comes; the largest expected count is 432000.
        do ++ticks;
        while (!list.Tick(seconds) && ticks < 500000);
        EXPECT_EQ(ticks, c.ticks) << c.text;
    }
}

TEST_F(BackgroundImageListTest, RemovingARowShiftsTheRestAndShowsTheFirst)
{
    struct Case {
        const char* name;
        bool running;
        int remove;
        unsigned removed;
        std::vector<unsigned> left;
        unsigned current;
        int on;
    } cases[] = {
        {"middle row while running", true, 1, 12, {11, 13, 14}, 11, 0},
        {"first row while running", true, 0, 11, {12, 13, 14}, 12, 0},
        {"no row selected while running", true, -1, 0, {11, 12, 13, 14}, 11, 0},
        {"last row while idle", false, 3, 14, {11, 12, 13}, 0, -1},
        {"a row past the end", true, 7, 0, {11, 12, 13, 14}, 11, 0},
    };
    // Running lists show 14 after three ticks. RemoveRow returns the removed row's texture, or 0
    // for -1 or a row past the end. A running list then shows its first row, and an idle one shows
    // nothing.
    for (const Case& c : cases) {
        List list = Make({11, 12, 13, 14}, List::RepeatAll, c.running);
        if (c.running) {
            for (int i = 0; i < 3; ++i) list.Tick(0);  // 12, 13, 14 on show
            ASSERT_EQ(list.CurrentTexture(), 14u);
        }
        EXPECT_EQ(list.RemoveRow(c.remove), c.removed) << c.name;
        std::vector<unsigned> left;
        for (const auto& r : list.Rows()) left.push_back(r.texture);
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(list.CurrentTexture(), c.current) << c.name;
        EXPECT_EQ(OnRow(list), c.on) << c.name;
    }
    // The next change goes on from the picture now on show.
    List list = Make({11, 12, 13}, List::RepeatAll, true);
    // Removal while running shows 11 at once, so the next tick moves on to 13, the row after it.
    list.RemoveRow(1);
    list.Tick(0);
    EXPECT_EQ(list.CurrentTexture(), 13u);
    // The last row gone: no picture, and cycling goes on with nothing to show.
    list.RemoveRow(0);
    // With the last row gone the list shows 0 but stays running.
    list.RemoveRow(0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CurrentTexture(), 0u);
    EXPECT_TRUE(list.IsRunning());
}

TEST_F(BackgroundImageListTest, TenPicturesAtMostAndRemoveAllHandsBackTheirTextures)
{
    List list;
    // Row 4 gets texture 0, a failed picture, so RemoveAll hands back nine numbers and skips it.
    for (unsigned i = 0; i < 10; ++i) EXPECT_TRUE(list.Append("p", i == 4 ? 0 : 100 + i));
    EXPECT_TRUE(list.IsFull());
    EXPECT_FALSE(list.Append("eleventh", 200));
    EXPECT_EQ(list.Count(), 10);
    list.Start();
    list.Tick(0);
    const std::vector<unsigned> removed = list.RemoveAll();
    EXPECT_EQ(removed, (std::vector<unsigned>{100, 101, 102, 103, 105, 106, 107, 108, 109}));  // no name for the failed one
    EXPECT_EQ(list.CurrentTexture(), 0u);
    // Remove All leaves the list running, as removing the last row does.
    EXPECT_TRUE(list.IsRunning());
}

TEST_F(BackgroundImageListTest, PicturesThatAreStillLoadingAreSkippedAndTheFirstPickWaitsForOne)
{
    struct Case {
        int mode;
        uint64_t drawsPerPick;
    } cases[] = {{List::RepeatOne, 0}, {List::RepeatAll, 0}, {List::Random, 1}};
    // Rows added as loading carry tickets 7, 8 and 9 and no texture yet. Ticks then neither pick
    // nor draw, and the pick stays due.
    for (const Case& c : cases) {
        List list;
        list.AppendLoading("/p/a.png", 7);
        list.AppendLoading("/p/b.png", 8);
        list.AppendLoading("/p/c.png", 9);
        list.SetMode(c.mode);
        list.Start();
        const uint64_t draws = CRuntimeRand::DrawCount();
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(list.Tick(5)) << c.mode;
        EXPECT_EQ(list.CurrentTexture(), 0u);
        EXPECT_EQ(CRuntimeRand::DrawCount(), draws) << c.mode;
        // Loaded returns the row that waited for the ticket, or -1. A texture of 0 marks that row
        // as failed, so it is skipped like any failed picture.
        EXPECT_EQ(list.Loaded(99, 500), -1) << "no row waits for that ticket";
        EXPECT_EQ(list.Loaded(8, 0), 1) << "b could not be loaded";
        EXPECT_FALSE(list.Tick(5)) << "still nothing to show";
        EXPECT_EQ(list.Loaded(9, 300), 2);
        // The pick was due all along: it comes at the next tick.
        EXPECT_TRUE(list.Tick(5)) << c.mode;
        // c, texture 300, is the only loaded row, so every mode lands on row 2; only Random spends
        // a draw on it.
        EXPECT_EQ(list.CurrentTexture(), 300u) << c.mode;
        EXPECT_EQ(OnRow(list), 2);
        EXPECT_EQ(CRuntimeRand::DrawCount(), draws + c.drawsPerPick) << c.mode;
        // a is still loading until ticket 7 arrives, even though a picture is already on show.
        EXPECT_TRUE(list.IsLoading());
        EXPECT_EQ(list.Loaded(7, 100), 0);
        EXPECT_FALSE(list.IsLoading());
        // Then every 25 ticks at 5 seconds, as with pictures that came at once.
        for (int i = 0; i < 24; ++i) EXPECT_FALSE(list.Tick(5));
        EXPECT_TRUE(list.Tick(5));
        EXPECT_EQ(CRuntimeRand::DrawCount(), draws + 2 * c.drawsPerPick) << c.mode;
    }
}
