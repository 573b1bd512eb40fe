#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "common/TestEnvironment.h"
#include "platform/CrashMarker.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "platform/RegistryProfile.h"
#include "platform/TempFolder.h"
#include "platform/TickCount.h"
#include "platform/VolumeSetting.h"

using namespace pelagora::platform;

using PlatformServices = TestEnvironment;

TEST_F(PlatformServices, TempFolderIsPrivateAndEndsWithASlash)
{
    std::string folder = GetTempFolder();
    EXPECT_EQ(folder, Root() + "/cache/pelagora/");
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(PlatformServices, NoTempFolderShowsTheErrorBox)
{
    // A plain file where the folder must go.
    std::ofstream(Root() + "/cache");
    EXPECT_EQ(GetTempFolder(), "");
    ASSERT_EQ(m_boxes.size(), 1u);
    // The text as it stands, then what is in the way.
    EXPECT_EQ(m_boxes[0].text, "Error Find TempPath.\n" + Root() + "/cache is not a folder");
    EXPECT_EQ(m_boxes[0].caption, "ERROR");
}

TEST_F(PlatformServices, AFailedLockSaysWhereAndWhy)
{
    // Both places a lock can live are plain files.
    std::ofstream(Root() + "/run-file") << "x";
    std::ofstream(Root() + "/cache-file") << "x";
    setenv("XDG_RUNTIME_DIR", (Root() + "/run-file").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Root() + "/cache-file").c_str(), 1);
    EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::Failed);
    const std::string why = CNamedLock::LastFailure();
    EXPECT_NE(why.find(Root() + "/run-file/pelagora"), std::string::npos) << why;
    EXPECT_NE(why.find(Root() + "/cache-file is not a folder"), std::string::npos) << why;
}

// A lock found held is named by the file that is held: the runtime folder's,
// or the per-user folder's that a run through another runtime folder holds,
// never the one just taken.
TEST_F(PlatformServices, ALockFoundHeldIsNamedByTheFileHeld)
{
    for (const char* folder : {"/run/pelagora/", "/cache/pelagora/"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(MakeFolders(Root() + "/run/pelagora", 0700));
        ASSERT_TRUE(MakeFolders(Root() + "/cache/pelagora", 0700));
        const std::string held = Root() + folder + "Probe.lock";
        // Another open file of the lock is another holder, as another process is.
        const int other = open(held.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(other, 0);
        ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::AlreadyHeld);
        EXPECT_EQ(CNamedLock::LastHeld(), held);
        close(other);
        // Nothing of the refused lock stays taken.
        EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::Acquired);
        CNamedLock::ReleaseAll();
    }
}

TEST_F(PlatformServices, ALockFolderOthersCanWriteIsNotUsed)
{
    ASSERT_TRUE(MakeFolders(Root() + "/run/pelagora", 0700));
    ASSERT_EQ(chmod((Root() + "/run/pelagora").c_str(), 0777), 0);
    std::string why;
    EXPECT_EQ(CNamedLock::LockFolder(&why), Root() + "/cache/pelagora/");
    EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::Acquired);
    CNamedLock::ReleaseAll();
    struct stat st {};
    EXPECT_NE(stat((Root() + "/run/pelagora/Probe.lock").c_str(), &st), 0);
}

// Dotfile managers keep the configuration as links into their own tree; the
// file is only read, so a link is followed. Numbers too large for an int
// are held at its end, not wrapped round to something small.
TEST_F(PlatformServices, RegistryProfileIsReadThroughLinksAndHoldsLargeNumbers)
{
    const std::string real = Root() + "/dotfiles/pelagora";
    ASSERT_TRUE(MakeFolders(real, 0700));
    ASSERT_TRUE(MakeFolders(Root() + "/config", 0700));
    std::ofstream(real + "/real.conf") << "[Settings]\nVolume=250\n";
    ASSERT_EQ(symlink(real.c_str(), (Root() + "/config/pelagora").c_str()), 0);
    ASSERT_EQ(symlink("real.conf", (real + "/pelagora.conf").c_str()), 0);
    EXPECT_EQ(CVolumeSetting().GetVolume(), 250);
    struct Case {
        const char* text;
        int volume;
    } cases[] = {{"4294967296", 65535}, {"99999999999999999999", 65535}, {"-4294967296", 0}, {"65536", 65535},
                 {"700", 700}};
    for (const Case& c : cases) {
        std::ofstream(real + "/real.conf") << "[Settings]\nVolume=" << c.text << "\n";
        EXPECT_EQ(CVolumeSetting().GetVolume(), c.volume) << c.text;
    }
    // Still only a regular file: a FIFO there reads as missing, at once.
    ASSERT_EQ(unlink((real + "/real.conf").c_str()), 0);
    ASSERT_EQ(mkfifo((real + "/real.conf").c_str(), 0600), 0);
    EXPECT_EQ(CVolumeSetting().GetVolume(), 1000);
}

TEST(MessageBoxText, LongRunsAreBrokenShortTextsStand)
{
    EXPECT_EQ(WrapForBox("Error Find TempPath."), "Error Find TempPath.");
    const std::string path = "/home/user/" + std::string(3800, 'x') + "/tune.wav";
    const std::string wrapped = WrapForBox("The file cannot be added:\n" + path);
    size_t longest = 0, line = 0;
    for (char c : wrapped) {
        line = c == '\n' ? 0 : line + 1;
        longest = std::max(longest, line);
    }
    EXPECT_LE(longest, 80u);
    std::string joined;
    for (char c : wrapped)
        if (c != '\n') joined.push_back(c);
    EXPECT_EQ(joined, "The file cannot be added:" + path);
    // Breaks fall between characters, never inside one.
    const std::string wide = WrapForBox(std::string(200, 'a') + "\xE2\x99\xAA" + std::string(200, 'b'), 100);
    EXPECT_NE(wide.find("\xE2\x99\xAA"), std::string::npos);
}

TEST_F(PlatformServices, RegistryProfileVolumeDefaultsTo1000)
{
    EXPECT_EQ(GetProfileInt("Settings", "Volume", 1000), 1000);
    ASSERT_TRUE(MakeFolders(Root() + "/config/pelagora", 0700));
    std::ofstream(Root() + "/config/pelagora/pelagora.conf") << "[settings]\nvolume=250\n";
    EXPECT_EQ(GetProfileInt("Settings", "Volume", 1000), 250);
}

TEST_F(PlatformServices, NamedLockIsHeldOnce)
{
    EXPECT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    EXPECT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::AlreadyHeld);
    EXPECT_EQ(CNamedLock::Acquire("Pelagora"), LockResult::Acquired);
    EXPECT_EQ(CNamedLock::Acquire("../escape"), LockResult::Failed);
    CNamedLock::ReleaseAll();
    EXPECT_EQ(CNamedLock::Acquire("RerovIdUreduzi"), LockResult::Acquired);
    CNamedLock::ReleaseAll();
}

// The program's state lives in the per-user folder: a start that shares it
// through another runtime folder, or none (ssh, su), finds the lock held.
TEST_F(PlatformServices, NamedLockCoversThePerUserFolderWhateverTheRuntimeFolder)
{
    ASSERT_EQ(CNamedLock::Acquire("Probe"), LockResult::Acquired);
    ASSERT_TRUE(MakeFolders(Root() + "/run-other", 0700));
    setenv("XDG_RUNTIME_DIR", (Root() + "/run-other").c_str(), 1);
    EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::AlreadyHeld);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::AlreadyHeld);
    CNamedLock::ReleaseAll();
    // A refused start held nothing: the first lets go, and the other runs.
    setenv("XDG_RUNTIME_DIR", (Root() + "/run-other").c_str(), 1);
    EXPECT_EQ(CNamedLock::Acquire("Probe"), LockResult::Acquired);
    CNamedLock::ReleaseAll();
}

TEST_F(PlatformServices, TickCountCanBeScriptedAndWraps)
{
    SetTickCountSource([] { return 0xFFFFFFFFu; });
    uint32_t start = GetTickCount();
    SetTickCountSource([] { return 999u; });
    EXPECT_EQ(GetTickCount() - start, 1000u);
    SetTickCountSource({});
    uint32_t a = GetTickCount();
    uint32_t b = GetTickCount();
    EXPECT_LE(b - a, 1000u);
}

// The process's end runs none of the libraries' exit handlers (a renderer's
// wait for threads that a loaded machine may not run for many seconds), but
// still removes the crash guard's markers and flushes what was written.
TEST_F(PlatformServices, TheProcessEndsWithoutTheLibrariesExitHandlers)
{
    const std::string victim = Root() + "/victim", written = Root() + "/written";
    std::ofstream(victim) << "x";
    std::string marker;
    {
        CCrashMarker probe("EndProbe");
        marker = probe.MarkerPath();
    }
    // A fork: the child's files are the ones this test looks at.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(9); });  // as a library's handler would
            CCrashMarker guard("EndProbe");
            guard.Set(victim, open(victim.c_str(), O_RDONLY));
            if (access(marker.c_str(), F_OK) != 0) std::_Exit(8);
            std::fputs("kept", std::fopen(written.c_str(), "w"));
            ResetPlatformSeams();
            ExitProcess(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "the marker stayed";
    EXPECT_EQ(ReadFile(written), "kept");
}
