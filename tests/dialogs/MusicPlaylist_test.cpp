#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dialogs/MusicTestEnvironment.h"
#include "common/FakeMusicPlayer.h"
#include "controls/ColorList.h"
#include "dialogs/MusicPlaylist.h"
#include "platform/FolderFile.h"
#include "platform/PrivateProfile.h"
#include "settings/AquariumSettings.h"
#include "settings/PathListSection.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::dialogs;
using namespace pelagora::controls;
using namespace pelagora::platform;
using namespace pelagora::settings;

namespace {

class MusicPlaylistTest : public MusicTestEnvironment {
protected:
    void SetUp() override
    {
        MusicTestEnvironment::SetUp();
        m_ini = Root() + "/Pelagora.ini";
    }
    void WriteIni(const std::string& text)
    {
        std::ofstream(m_ini) << "[Custom Settings]\n" << text;
        ForgetPrivateProfiles();
    }
    std::string Key(const std::string& key) { return GetPrivateProfileString("Custom Settings", key, "<none>", m_ini); }
    static void AddThree(CMusicPlaylist& list)
    {
        for (const char* p : {"/m/a.wav", "/m/b.ogg", "/m/c.mp3"}) list.AddTrack(p);
    }
    FakeMusicPlayer m_player;
    std::string m_ini;
};

constexpr int kNone = -1;

TEST_F(MusicPlaylistTest, OpenNextTrackChoosesByModePlayingAndSelection)
{
    // playingRow: the row playing before (kNone: never played); rand: the
    // scripted draw; row: the row opened; draws: the random numbers taken.
    struct Case {
        int mode, playingRow, selected, rand, row, draws;
    } cases[] = {
        {CMusicPlaylist::RepeatOne, 1, kNone, 0, 1, 0},  {CMusicPlaylist::RepeatOne, 1, 2, 0, 1, 0},
        {CMusicPlaylist::RepeatOne, kNone, kNone, 0, 0, 0}, {CMusicPlaylist::RepeatOne, kNone, 2, 0, 2, 0},
        {CMusicPlaylist::RepeatAll, 1, kNone, 0, 2, 0},  {CMusicPlaylist::RepeatAll, 2, kNone, 0, 0, 0},
        {CMusicPlaylist::RepeatAll, 0, 0, 0, 1, 0},      {CMusicPlaylist::RepeatAll, kNone, kNone, 0, 0, 0},
        {CMusicPlaylist::RepeatAll, kNone, 1, 0, 1, 0},  {CMusicPlaylist::Random, 0, kNone, 7, 1, 1},
        {CMusicPlaylist::Random, 0, 2, 32767, 1, 1},     {CMusicPlaylist::Random, kNone, kNone, 5, 2, 1},
        {CMusicPlaylist::Random, kNone, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " playing " + std::to_string(c.playingRow) + " selected " +
                     std::to_string(c.selected));
        FakeMusicPlayer player;
        CMusicPlaylist list(player, "");
        list.Init(1000);
        AddThree(list);
        if (c.playingRow != kNone) {
            list.SelectRow(c.playingRow);
            list.OnPlay();
            ASSERT_EQ(list.CurrentTrack(), c.playingRow);
        }
        if (c.mode == CMusicPlaylist::RepeatAll) list.OnRepeatAll();
        if (c.mode == CMusicPlaylist::Random) list.OnRandom();
        list.SelectRow(c.selected);
        CRuntimeRand::Reset();
        CRuntimeRand::Script({c.rand});
        list.OpenNextTrack();
        EXPECT_EQ(list.CurrentTrack(), c.row);
        EXPECT_EQ(CRuntimeRand::DrawCount(), static_cast<uint64_t>(c.draws));
        EXPECT_TRUE(player.CanPlay());
        EXPECT_EQ(player.playing, "");  // opened, not started
        EXPECT_EQ(player.volume, 1000);
    }
}

TEST_F(MusicPlaylistTest, EndOfTrackPlaysTheNextByMode)
{
    // From the last row: where each mode goes when the mixer reports the end,
    // though the position read last is short of the length.
    struct Case {
        int mode, rand, next;
    } cases[] = {{CMusicPlaylist::RepeatOne, 0, 2}, {CMusicPlaylist::RepeatAll, 0, 0}, {CMusicPlaylist::Random, 4, 1}};
    const char* paths[] = {"/m/a.wav", "/m/b.ogg", "/m/c.mp3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FakeMusicPlayer player;
        CMusicPlaylist list(player, "");
        list.Init(1000);
        AddThree(list);
        list.SelectRow(2);
        list.OnPlay();
        ASSERT_EQ(player.playing, paths[2]);
        // A mode chosen while the track plays counts at its end.
        if (c.mode == CMusicPlaylist::RepeatAll) list.OnRepeatAll();
        if (c.mode == CMusicPlaylist::Random) list.OnRandom();
        list.OnTimer();
        EXPECT_EQ(player.playing, paths[2]) << "no end yet";
        player.EndTrack(4950);
        CRuntimeRand::Reset();
        CRuntimeRand::Script({c.rand});
        list.OnTimer();
        EXPECT_EQ(list.CurrentTrack(), c.next);
        EXPECT_EQ(player.playing, paths[c.next]);
        EXPECT_EQ(list.PlayState(), CMusicPlaylist::Playing);
        EXPECT_EQ(list.PlayingRow(), c.next);
        EXPECT_EQ(player.plays, 2);
    }
}

TEST_F(MusicPlaylistTest, StopClearsTheTrackAndSelectionButLeavesTheSwitchOn)
{
    CMusicPlaylist list(m_player, "");
    list.Init(1000);
    AddThree(list);
    list.SelectRow(1);
    list.OnPlay();
    EXPECT_TRUE(list.OwnMusic());  // starting the music turns the switch on
    EXPECT_FALSE(list.ListButtonsEnabled());
    list.OnStop();
    EXPECT_EQ(list.PlayState(), CMusicPlaylist::Stopped);
    EXPECT_EQ(list.CurrentTrack(), -1);
    EXPECT_EQ(list.GetSelectedRow(), -1);
    EXPECT_EQ(list.PlayingRow(), -1);
    EXPECT_EQ(m_player.playing, "");
    EXPECT_TRUE(list.OwnMusic());
    EXPECT_TRUE(list.ListButtonsEnabled());
    list.OnTimer();
    EXPECT_EQ(g_ownMusicOn, 1);
    // The next Play starts again from the first row.
    list.OnPlay();
    EXPECT_EQ(m_player.playing, "/m/a.wav");
}

TEST_F(MusicPlaylistTest, TheSwitchStartsAndStopsTheMusic)
{
    CMusicPlaylist list(m_player, "");
    list.Init(1000);
    list.OnOwnMusicClicked();  // on with an empty list: nothing plays
    EXPECT_TRUE(list.OwnMusic());
    EXPECT_EQ(list.PlayState(), CMusicPlaylist::NeverPlayed);
    list.OnOwnMusicClicked();
    AddThree(list);
    list.OnOwnMusicClicked();
    EXPECT_EQ(m_player.playing, "/m/a.wav");
    list.OnOwnMusicClicked();
    EXPECT_FALSE(list.OwnMusic());
    EXPECT_EQ(list.PlayState(), CMusicPlaylist::Stopped);
    EXPECT_EQ(m_player.playing, "");
}

TEST_F(MusicPlaylistTest, AnUnplayableFileStopsAndIsMarked)
{
    m_player.bad = {"/m/b.ogg"};
    CMusicPlaylist list(m_player, "");
    list.Init(1000);
    AddThree(list);
    list.OnRepeatAll();
    list.OnPlay();
    ASSERT_EQ(m_player.playing, "/m/a.wav");
    // The next row cannot be played: the music stops as Stop would, the row says so.
    m_player.EndTrack(5000);
    list.OnTimer();
    EXPECT_EQ(list.PlayState(), CMusicPlaylist::Stopped);
    EXPECT_EQ(list.CurrentTrack(), -1);
    EXPECT_EQ(list.PlayingRow(), -1);
    EXPECT_TRUE(list.Rows()[1].unplayable);
    EXPECT_FALSE(list.Rows()[0].unplayable);
    EXPECT_TRUE(list.OwnMusic());
    EXPECT_TRUE(list.ListButtonsEnabled());
    // Chosen by hand it still fails, and a good row plays on.
    list.SelectRow(1);
    list.OnPlay();
    EXPECT_EQ(list.PlayState(), CMusicPlaylist::Stopped);
    list.SelectRow(2);
    list.OnPlay();
    EXPECT_EQ(m_player.playing, "/m/c.mp3");
}

TEST_F(MusicPlaylistTest, RepeatAllPassesOverRefusedRows)
{
    // from: the row playing before its end (kNone: Play on a stopped list);
    // next: the row that plays then (kNone: none, the music stopped).
    struct Case {
        std::set<std::string> refused;
        int from, next;
    } cases[] = {
        {{"/m/a.wav"}, kNone, 1},
        {{"/m/a.wav"}, 2, 1},
        {{"/m/b.ogg"}, 0, 2},
        {{"/m/a.wav", "/m/c.mp3"}, 1, 1},
        {{"/m/a.wav", "/m/b.ogg", "/m/c.mp3"}, kNone, kNone},
    };
    const char* paths[] = {"/m/a.wav", "/m/b.ogg", "/m/c.mp3"};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " refused " + std::to_string(c.refused.size()));
        FakeMusicPlayer player;
        CMusicPlaylist list(player, "");
        list.Init(1000);
        AddThree(list);
        list.OnRepeatAll();
        if (c.from != kNone) {
            list.SelectRow(c.from);
            list.OnPlay();
            ASSERT_EQ(player.playing, paths[c.from]);
            player.refused = c.refused;
            player.EndTrack(5000);
            list.OnTimer();
        } else {
            player.refused = c.refused;
            list.OnPlay();
        }
        if (c.next == kNone) {
            EXPECT_EQ(player.playing, "");
            EXPECT_EQ(list.PlayState(), CMusicPlaylist::Stopped);
            // Stopped for good: the polling opens nothing more.
            const int opens = player.opens;
            for (int i = 0; i < 3; ++i) list.OnTimer();
            EXPECT_EQ(player.opens, opens);
        } else {
            EXPECT_EQ(player.playing, paths[c.next]);
            EXPECT_EQ(list.CurrentTrack(), c.next);
            EXPECT_EQ(list.PlayState(), CMusicPlaylist::Playing);
        }
    }
}

TEST_F(MusicPlaylistTest, RemoveOpensWithoutPlayingAndRemoveAllEmpties)
{
    CMusicPlaylist list(m_player, "");
    list.Init(1000);
    AddThree(list);
    list.OnRemove();  // nothing selected
    EXPECT_EQ(list.GetTrackCount(), 3);
    list.SelectRow(1);
    list.OnRemove();
    ASSERT_EQ(list.GetTrackCount(), 2);
    EXPECT_EQ(list.Rows()[1].path, "/m/c.mp3");
    EXPECT_EQ(list.CurrentTrack(), 0);
    EXPECT_EQ(m_player.playing, "");
    EXPECT_EQ(list.PlayingRow(), -1);
    list.RemoveAllTracks();
    EXPECT_TRUE(list.IsPlaylistEmpty());
    list.OnPlay();
    EXPECT_EQ(m_player.plays, 0);
}

TEST_F(MusicPlaylistTest, LoadTakesModeSwitchAndListFromTheSection)
{
    const std::string two = "MusicSum=2\nMusicList0=/m/a.wav\nMusicList1=/m/b.wav\n";
    struct Case {
        std::string keys;
        int mode;
        bool repeatOne, repeatAll, random;
        const char* playing;  // a saved switch on with rows starts the music
    } cases[] = {
        {"", 0, true, false, false, ""},  // "RepeatMusic" missing reads as 1
        {"RepeatMusic=\n", 0, true, false, false, ""},
        {"RepeatMusic=0\nCycMusic=0\nRandomMusic=0\n", 0, false, false, false, ""},
        {"RepeatMusic=1\nCycMusic=1\n", 1, false, true, false, ""},
        {"RepeatMusic=1\nCycMusic=1\nRandomMusic=1\n", 2, false, false, true, ""},
        {"RepeatMusic=0\nCycMusic=2\nRandomMusic=01\n", 2, false, false, true, ""},
        {"RepeatMusic=0\nCycMusic= 1\n", 1, false, true, false, ""},
        {"OwnMusic=1\n" + two, 0, true, false, false, "/m/a.wav"},
        {"OwnMusic=0\n" + two, 0, true, false, false, ""},
        {"OwnMusic=1\nMusicSum=0\n", 0, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        WriteIni(c.keys);
        FakeMusicPlayer player;
        CMusicPlaylist list(player, m_ini);
        list.Init(1000);
        EXPECT_EQ(list.GetMode(), c.mode);
        EXPECT_EQ(list.RepeatOneFlag(), c.repeatOne);
        EXPECT_EQ(list.RepeatAllFlag(), c.repeatAll);
        EXPECT_EQ(list.RandomFlag(), c.random);
        EXPECT_EQ(player.playing, c.playing);
        // Loading is no change: the section stays as it was until the user changes it.
        EXPECT_EQ(Key("MusicSum") == "<none>", c.keys.find("MusicSum") == std::string::npos);
        EXPECT_EQ(Key("RepeatMusic") == "<none>", c.keys.find("RepeatMusic") == std::string::npos);
    }
}

TEST_F(MusicPlaylistTest, PathsComeBackWhole)
{
    const std::string longPath = "/home/user/" + std::string(150, 'x') + "/tune.ogg";
    ASSERT_GT(longPath.size(), 127u);
    const std::vector<std::string> paths = {"/music/with spaces/a b.wav", "/music/\"quoted\".ogg", "/music/a=b.mp3",
                                            "/music/semi;colon.wav", "/música/日本語 ♪.ogg", "  /lead and trail  ",
                                            longPath};
    {
        CMusicPlaylist list(m_player, m_ini);
        list.Init(1000);
        for (const std::string& p : paths) list.AddTrack(p);
        list.OnRandom();
    }
    ForgetPrivateProfiles();
    FakeMusicPlayer player;
    CMusicPlaylist again(player, m_ini);
    again.Init(700);
    ASSERT_EQ(again.GetTrackCount(), static_cast<int>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(again.Rows()[i].path, paths[i]);
    EXPECT_EQ(again.GetMode(), CMusicPlaylist::Random);
    EXPECT_EQ(player.volume, 700);
}

TEST_F(MusicPlaylistTest, EveryChangeIsSavedAtOnce)
{
    CMusicPlaylist list(m_player, m_ini);
    list.Init(1000);
    struct Step {
        std::function<void()> act;
        const char* key;
        const char* value;
    } steps[] = {
        {[&] { list.AddTrack("/m/a.wav"); }, "MusicList0", "/m/a.wav"},
        {[&] { list.AddTrack("/m/b.wav"); }, "MusicSum", "2"},
        {[&] { list.OnRepeatAll(); }, "CycMusic", "1"},
        {[&] { list.OnRandom(); }, "CycMusic", "0"},
        {[&] { list.OnPlay(); }, "OwnMusic", "1"},  // playing turns the switch on
        {[&] { list.OnOwnMusicClicked(); }, "OwnMusic", "0"},
        {[&] { list.SelectRow(0); list.OnRemove(); }, "MusicSum", "1"},
        {[&] { list.RemoveAllTracks(); }, "MusicSum", "0"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Key(s.key), s.value) << s.key;
    }
}

TEST_F(MusicPlaylistTest, LoadStopsAtTheFirstMissingKeyAndAtTheLimit)
{
    WriteIni("MusicSum=2147483647\nMusicList0=/m/a.wav\nMusicList1=/m/b.wav\nMusicList3=/m/d.wav\n");
    {
        CMusicPlaylist list(m_player, m_ini);
        list.Init(1000);
        EXPECT_EQ(list.GetTrackCount(), 2);
    }
    // A list longer than the limit comes back up to the limit.
    std::string text = "MusicSum=99999\n";
    for (int i = 0; i < 12; ++i) text += "MusicList" + std::to_string(i) + "=/t" + std::to_string(i) + "\n";
    WriteIni(text);
    CMusicPlaylist list(m_player, m_ini, 10);
    list.Init(1000);
    ASSERT_EQ(list.GetTrackCount(), 10);
    EXPECT_EQ(list.Rows()[9].path, "/t9");
    WriteIni("MusicSum=-4\nMusicList0=/m/a.wav\n");
    CMusicPlaylist none(m_player, m_ini);
    none.Init(1000);
    EXPECT_TRUE(none.IsPlaylistEmpty());
}

// A name the settings file cannot keep is refused when it is added, with a
// box; the rows and the saved count stay as they were.
TEST_F(MusicPlaylistTest, ANameTheFileCannotKeepIsRefusedWhenAdded)
{
    CMusicPlaylist list(m_player, m_ini);
    list.Init(1000);
    AddThree(list);
    for (const std::string& bad : {std::string("/m/two\nlines.wav"), std::string("/m/cr\r.wav"),
                                   "/m/" + std::string(kMaxProfileValueBytes, 'x') + ".wav"}) {
        m_boxes.clear();
        EXPECT_FALSE(list.AddTrack(bad));
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].caption, "ERROR");
        EXPECT_EQ(list.GetTrackCount(), 3);
        EXPECT_EQ(Key("MusicSum"), "3");
    }
    ForgetPrivateProfiles();
    FakeMusicPlayer player;
    CMusicPlaylist again(player, m_ini);
    again.Init(1000);
    ASSERT_EQ(again.GetTrackCount(), 3);
    EXPECT_EQ(again.Rows()[2].path, "/m/c.mp3");
}

TEST_F(MusicPlaylistTest, NoRowPastTheLimitIsAdded)
{
    CMusicPlaylist list(m_player, m_ini, 3);
    list.Init(1000);
    AddThree(list);
    EXPECT_FALSE(list.AddTrack("/m/d.wav"));
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(list.GetTrackCount(), 3);
    EXPECT_EQ(Key("MusicSum"), "3");
}

namespace {
int g_dieAtStep = 0;
void DieAtStep(int step)
{
    if (step == g_dieAtStep) _exit(77);
}
}  // namespace

// The save after a row is removed is killed at each of its steps in turn
// (the temporary file made, every write, its close, the rename): what the
// next start reads is the old list or the new one, never a mix.
TEST_F(MusicPlaylistTest, ASaveKilledAtAnyStepLeavesTheOldListOrTheNew)
{
    // Long enough that the file goes out in several writes.
    std::vector<std::string> before;
    for (int i = 0; i < 300; ++i) before.push_back("/music/" + std::to_string(i) + std::string(900, 'a') + ".mp3");
    {
        CMusicPlaylist list(m_player, m_ini);
        list.Init(1000);
        for (const std::string& p : before) list.AddTrack(p);
    }
    const std::vector<std::string> after(before.begin() + 1, before.end());
    auto saved = [&] {
        ForgetPrivateProfiles();
        return CPathListSection("Custom Settings", "MusicSum", "MusicList", 10000).Read(m_ini).paths;
    };
    ASSERT_EQ(saved(), before);
    const std::string original = ReadFile(m_ini);

    int killed = 0;
    for (g_dieAtStep = 1; g_dieAtStep < 1000; ++g_dieAtStep) {
        std::ofstream(m_ini, std::ios::trunc | std::ios::binary) << original;
        ForgetPrivateProfiles();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetFolderFileWriteHook(&DieAtStep);
            FakeMusicPlayer player;
            CMusicPlaylist list(player, m_ini);
            list.Init(1000);
            list.SelectRow(0);
            list.OnRemove();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const std::vector<std::string> got = saved();
        if (WEXITSTATUS(status) == 0) {
            EXPECT_EQ(got, after) << "the save that ran to its end";
            break;
        }
        ASSERT_EQ(WEXITSTATUS(status), 77);
        ++killed;
        EXPECT_TRUE(got == before || got == after) << "killed at step " << g_dieAtStep << ": " << got.size() << " rows";
    }
    // The temporary file, a write per 64 KB of the file, its close and the rename.
    EXPECT_GE(killed, 7);
}

// A file as large as the reader takes: the start's own writes (the defaults)
// would make it larger and are refused, so it still reads whole at the next
// start; a save that keeps it within the limit (a row removed) goes through.
TEST_F(MusicPlaylistTest, AFileAtTheReadLimitSurvivesAStartAndASave)
{
    const std::string ini = SettingsFilePath();
    ASSERT_FALSE(ini.empty());
    std::string text = "[Custom Settings]\nRandomMusic=0\nCycMusic=0\nRepeatMusic=1\nOwnMusic=0\nMusicSum=3\n"
                       "MusicList0=/m/a.wav\nMusicList1=/m/bb.wav\nMusicList2=/m/c.wav\n;";
    text += std::string(kMaxProfileBytes - text.size() - 1, ';') + "\n";
    ASSERT_EQ(text.size(), kMaxProfileBytes);
    std::ofstream(ini, std::ios::binary) << text;
    ForgetPrivateProfiles();

    CLiveSettings().WriteDefaults();
    {
        CMusicPlaylist list(m_player, ini);
        list.Init(1000);
        ASSERT_EQ(list.GetTrackCount(), 3);
        list.SelectRow(0);
        list.OnRemove();
    }
    EXPECT_FALSE(m_boxes.empty());  // the refused defaults were told
    struct stat st {};
    ASSERT_EQ(stat(ini.c_str(), &st), 0);
    EXPECT_LE(static_cast<size_t>(st.st_size), kMaxProfileBytes);

    ForgetPrivateProfiles();
    FakeMusicPlayer player;
    CMusicPlaylist again(player, ini);
    again.Init(1000);
    ASSERT_EQ(again.GetTrackCount(), 2);
    EXPECT_EQ(again.Rows()[0].path, "/m/bb.wav");
}

}  // namespace

namespace {

// A stop while the saved rows are read leaves the music silent, and no change
// after it saves the part that was read over the whole list in the file.
TEST_F(MusicPlaylistTest, AStopWhileLoadingKeepsTheSavedListWhole)
{
    WriteIni("OwnMusic=1\nRepeatMusic=1\nMusicSum=4\nMusicList0=/m/a.wav\nMusicList1=/m/b.wav\n"
             "MusicList2=/m/c.wav\nMusicList3=/m/d.wav\n");
    const std::string before = ReadFile(m_ini);
    FakeMusicPlayer player;
    CMusicPlaylist list(player, m_ini);
    int asked = 0;
    list.Init(1000, [&] { return ++asked > 2; });
    EXPECT_EQ(list.GetTrackCount(), 2);
    EXPECT_EQ(player.playing, "");
    list.OnRepeatAll();
    list.OnOwnMusicClicked();
    list.SelectRow(0);
    list.OnRemove();
    EXPECT_EQ(ReadFile(m_ini), before);

    // Read again whole, the list saves as before.
    list.LoadMusicSettings();
    EXPECT_EQ(list.GetTrackCount(), 4);
    list.OnRepeatAll();
    EXPECT_EQ(Key("CycMusic"), "1");
    EXPECT_EQ(Key("MusicSum"), "4");
}

}  // namespace
