// The user's music on the real player (SDL's dummy audio driver): files that
// would crash or hang the mixer at start, and a file that took a run down.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/MusicTestEnvironment.h"
#include "common/WaveFixtures.h"
#include "controls/ColorList.h"
#include "dialogs/MciPlayerWnd.h"
#include "dialogs/MusicPlaylist.h"
#include "platform/CrashMarker.h"
#include "platform/PrivateProfile.h"
#include "platform/TempFolder.h"

using namespace pelagora::dialogs;
using namespace pelagora::controls;
using namespace pelagora::platform;

namespace {

class MusicFilesTest : public MusicTestEnvironment {
protected:
    void SetUp() override
    {
        MusicTestEnvironment::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_ini = Root() + "/Pelagora.ini";
    }
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = Root() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A saved list with the own-music switch on: the start plays it.
    void SaveList(const std::vector<std::string>& paths)
    {
        std::ofstream out(m_ini);
        out << "[Custom Settings]\nOwnMusic=1\nRepeatMusic=1\nMusicSum=" << paths.size() << "\n";
        for (size_t i = 0; i < paths.size(); ++i) out << "MusicList" << i << "=" << paths[i] << "\n";
        out.close();
        ForgetPrivateProfiles();
    }
    std::vector<std::string> SavedList()
    {
        ForgetPrivateProfiles();
        std::vector<std::string> paths;
        const int n = GetPrivateProfileInt("Custom Settings", "MusicSum", 0, m_ini);
        for (int i = 0; i < n; ++i)
            paths.push_back(GetPrivateProfileString("Custom Settings", "MusicList" + std::to_string(i), "?", m_ini));
        return paths;
    }
    std::string m_ini;
};

// Each would take the mixer down (a division by zero, a read far past a
// buffer): the start goes on, the row shows it cannot be played, the list stays.
TEST_F(MusicFilesTest, AWavThatWouldCrashTheMixerIsShownUnplayableAndTheListKept)
{
    const std::string good = Put("good.wav", wavefix::Good());
    for (const auto& [name, bytes] : {std::pair{"zero-channels.wav", wavefix::ZeroChannels()},
                                      std::pair{"overclaimed-loops.wav", wavefix::OverclaimedLoops()}}) {
        SCOPED_TRACE(name);
        const std::string bad = Put(name, bytes);
        SaveList({bad, good});
        CMciPlayerWnd player;
        CMusicPlaylist list(player, m_ini);
        list.Init(1000);
        ASSERT_EQ(list.GetTrackCount(), 2);
        EXPECT_TRUE(list.Rows()[0].unplayable);
        EXPECT_EQ(list.PlayState(), CMusicPlaylist::Stopped);
        EXPECT_TRUE(list.OwnMusic());
        // The good row still plays.
        list.SelectRow(1);
        list.OnPlay();
        EXPECT_EQ(list.PlayState(), CMusicPlaylist::Playing);
        EXPECT_FALSE(list.Rows()[1].unplayable);
        list.OnStop();
        EXPECT_EQ(SavedList(), (std::vector<std::string>{bad, good}));
    }
}

// A FIFO with no writer blocks whoever opens it for reading; the start must
// not. Should it block, a helper opens the FIFO's other end after a generous
// deadline so that the test ends and fails instead of hanging.
TEST_F(MusicFilesTest, AFifoInTheListDoesNotHoldUpTheStart)
{
    const std::string fifo = Root() + "/fifo.wav";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    SaveList({fifo, Put("good.wav", wavefix::Good())});
    std::atomic<bool> started{false}, blocked{false};
    std::thread rescue([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!started && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (started) return;
        blocked = true;
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    });
    CMciPlayerWnd player;
    CMusicPlaylist list(player, m_ini);
    list.Init(1000);
    started = true;
    rescue.join();
    EXPECT_FALSE(blocked) << "the start waited on the FIFO";
    ASSERT_EQ(list.GetTrackCount(), 2);
    EXPECT_TRUE(list.Rows()[0].unplayable);
}

// A run that dies while the mixer holds a file (here: killed, as a crash in
// the mixer would end it) leaves the file refused from the next start on,
// shown before anything tries it; a run that ends normally leaves nothing.
TEST_F(MusicFilesTest, AFileOpenWhenARunDiedIsRefusedAtTheNextStart)
{
    const std::string victim = Put("victim.wav", wavefix::Good());
    const std::string other = Put("other.wav", wavefix::Good());
    auto runThatEnds = [&](bool crash) {
        const pid_t child = fork();
        if (child == 0) {
            CCrashMarker marker("MusicOpen");
            const int fd = open(victim.c_str(), O_RDONLY);
            marker.Set(victim, fd);
            if (crash) raise(SIGKILL);
            std::exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    };

    const int clean = runThatEnds(false);
    ASSERT_TRUE(WIFEXITED(clean)) << "signal " << WTERMSIG(clean);
    EXPECT_FALSE(CMciPlayerWnd().KnownToFail(victim));

    const int died = runThatEnds(true);
    ASSERT_TRUE(WIFSIGNALED(died));
    SaveList({other, victim});
    {
        CMciPlayerWnd player;
        CMusicPlaylist list(player, m_ini);
        list.Init(1000);
        ASSERT_EQ(list.GetTrackCount(), 2);
        EXPECT_FALSE(list.Rows()[0].unplayable);
        EXPECT_TRUE(list.Rows()[1].unplayable);  // shown before it was tried
        EXPECT_EQ(list.PlayState(), CMusicPlaylist::Playing);
        list.OnStop();
        list.SelectRow(1);
        list.OnPlay();
        EXPECT_NE(list.PlayState(), CMusicPlaylist::Playing);
        EXPECT_TRUE(list.Rows()[1].unplayable);
    }
    // And at the start after that, still.
    EXPECT_TRUE(CMciPlayerWnd().KnownToFail(victim));
    // A new version of the file is tried again.
    Put("victim.wav", wavefix::Good() + std::string(2, '\0'));
    EXPECT_FALSE(CMciPlayerWnd().KnownToFail(victim));
}

// The guard cannot keep its marker or its list where something else took
// their name: a box says so once, and what is there is left alone.
TEST_F(MusicFilesTest, AGuardFileThatCannotBeUsedSaysSoOnce)
{
    const std::string elsewhere = Put("elsewhere.txt", "x");
    const std::string track = Put("good.wav", wavefix::Good());
    struct Case {
        const char* name;
        const char* file;  // the guard's file taken over
        std::function<int(const std::string&)> make;
    } cases[] = {
        {"a link", "MusicOpen", [&](const std::string& p) { return symlink(elsewhere.c_str(), p.c_str()); }},
        {"a FIFO", "MusicOpen", [](const std::string& p) { return mkfifo(p.c_str(), 0600); }},
        {"a folder", "MusicOpen", [](const std::string& p) { return mkdir(p.c_str(), 0700); }},
        {"a folder for the list", "MusicOpen.refused", [](const std::string& p) { return mkdir(p.c_str(), 0700); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cache = Root() + "/cache" + std::to_string(++n);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        ASSERT_TRUE(MakeFolders(cache + "/pelagora", 0700));
        const std::string taken = cache + "/pelagora/" + c.file;
        ASSERT_EQ(c.make(taken), 0);
        struct stat before {};
        ASSERT_EQ(lstat(taken.c_str(), &before), 0);
        m_boxes.clear();
        for (int run = 0; run < 2; ++run) {
            CMciPlayerWnd player;
            player.SetFileName(track);
            player.Open();
        }
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].caption, "ERROR");
        EXPECT_NE(m_boxes[0].text.find(taken + " "), std::string::npos) << m_boxes[0].text;
        struct stat after {};
        ASSERT_EQ(lstat(taken.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
}

}  // namespace
