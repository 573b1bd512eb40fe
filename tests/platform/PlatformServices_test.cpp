#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>

#include "common/TestEnvironment.h"
#include "platform/NamedLock.h"
#include "platform/RegistryProfile.h"
#include "platform/TempFolder.h"
#include "platform/TickCount.h"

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
    EXPECT_EQ(m_boxes[0].text, "Error Find TempPath.");
    EXPECT_EQ(m_boxes[0].caption, "ERROR");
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
