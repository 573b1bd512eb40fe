// What another user or a stray link on a shared machine can put in the way of
// the per-user folder and the files in it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "assets/AssetExtraction.h"
#include "common/TestEnvironment.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "platform/TempFolder.h"

using namespace pelagora::assets;
using namespace pelagora::platform;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class HostileFolder : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        m_cache = std::getenv("XDG_CACHE_HOME");
        m_folder = m_cache + "/pelagora";
        // A file of the user's outside the folder that nothing may change.
        m_outside = Root() + "/outside.txt";
        WriteAll(m_outside, "the user's own file\n");
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, ec);
        TestEnvironment::TearDown();
    }
    bool OutsideUnchanged() const { return ReadAll(m_outside) == "the user's own file\n"; }

    std::string m_cache, m_folder, m_outside;
};

TEST_F(HostileFolder, TheFolderIsUsedOnlyWhenItIsTheUsersOwnPrivateFolder)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& folder, const std::string& elsewhere)> make;
        bool usable;
    } cases[] = {
        {"missing: made private", [](const std::string&, const std::string&) {}, true},
        {"private folder", [](const std::string& f, const std::string&) { fs::create_directories(f); }, true},
        {"open to all (0777)",
         [](const std::string& f, const std::string&) {
             fs::create_directories(f);
             chmod(f.c_str(), 0777);
         },
         false},
        {"group-writable (0770)",
         [](const std::string& f, const std::string&) {
             fs::create_directories(f);
             chmod(f.c_str(), 0770);
         },
         false},
        {"a link to another folder",
         [](const std::string& f, const std::string& elsewhere) {
             fs::create_directories(elsewhere);
             fs::create_directories(fs::path(f).parent_path());
             fs::create_directory_symlink(elsewhere, f);
         },
         false},
        {"a plain file", [](const std::string& f, const std::string&) { WriteAll(f, "x"); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string cache = Root() + "/cache" + std::to_string(n);
        const std::string folder = cache + "/pelagora";
        const std::string elsewhere = Root() + "/elsewhere" + std::to_string(n++);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        fs::create_directories(cache);
        c.make(folder, elsewhere);
        struct stat before {};
        lstat(folder.c_str(), &before);
        const std::string found = FindTempFolder();
        EXPECT_EQ(!found.empty(), c.usable) << c.what;
        if (c.usable) {
            struct stat st {};
            ASSERT_EQ(lstat(folder.c_str(), &st), 0) << c.what;
            // Made 0700 when missing; a folder the user made stays as it is.
            EXPECT_EQ(st.st_mode & 0777, n == 1 ? 0700u : (before.st_mode & 0777)) << c.what;
        } else {
            // Left as the user set it up: no chmod, nothing written into it.
            struct stat after {};
            lstat(folder.c_str(), &after);
            EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
            if (fs::is_directory(elsewhere)) {
                EXPECT_TRUE(fs::is_empty(elsewhere)) << c.what;
            }
        }
    }
    // The error box comes with an unusable folder.
    const std::string cache = Root() + "/cacheBox";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    fs::create_directories(cache + "/pelagora");
    chmod((cache + "/pelagora").c_str(), 0777);
    EXPECT_TRUE(GetTempFolder().empty());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Error Find TempPath.\n" + cache + "/pelagora can be written by other users");
}

TEST_F(HostileFolder, AFolderOfAnotherUserIsRefused)
{
    if (geteuid() != 0) GTEST_SKIP() << "giving a folder away needs root";
    fs::create_directories(m_folder);
    ASSERT_EQ(chown(m_folder.c_str(), 4242, 4242), 0);
    EXPECT_TRUE(FindTempFolder().empty());
    struct stat st {};
    lstat(m_folder.c_str(), &st);
    EXPECT_EQ(st.st_uid, 4242u);
}

// Each name the program writes in the folder, planted as a link, a FIFO or a
// folder: refused, never followed, never opened for reading, and nothing
// outside the folder changes.
TEST_F(HostileFolder, PlantedNamesAreNeitherFollowedNorOpened)
{
    const std::string folder = FindTempFolder();
    ASSERT_FALSE(folder.empty());
    WriteAll(folder + "probe.ad", std::string(64, 'a'));
    enum Kind { Link, DevZeroLink, Fifo, Folder };
    struct Name {
        std::string file;
        std::function<bool()> write;
    } names[] = {
        {"Pelagora.ini", [&] { return WritePrivateProfileString("S", "K", "V", folder + "Pelagora.ini"); }},
        {"Music.wav", [&] { return ConvertAssetFile(folder, "Music"); }},
        {"probe.bmp", [&] { return ConvertAssetFile(folder, "probe"); }},
    };
    for (auto& name : names) {
        if (name.file == "Music.wav") WriteAll(folder + "Music.ad", std::string(64, 'm'));
        for (Kind kind : {Link, DevZeroLink, Fifo, Folder}) {
            const std::string path = folder + name.file;
            fs::remove_all(path);
            switch (kind) {
            case Link: fs::create_symlink(m_outside, path); break;
            case DevZeroLink: fs::create_symlink("/dev/zero", path); break;
            case Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Folder: fs::create_directory(path); break;
            }
            EXPECT_FALSE(name.write()) << name.file << " kind " << kind;
            EXPECT_TRUE(OutsideUnchanged()) << name.file << " kind " << kind;
            // What was planted is still there as it was.
            const fs::file_status st = fs::symlink_status(path);
            const fs::file_type expected[] = {fs::file_type::symlink, fs::file_type::symlink, fs::file_type::fifo,
                                              fs::file_type::directory};
            EXPECT_EQ(st.type(), expected[kind]) << name.file << " kind " << kind;
        }
        fs::remove_all(folder + name.file);
    }
    // A stored copy planted as a link is not read through.
    fs::remove_all(folder + "probe.ad");
    fs::create_symlink(m_outside, folder + "probe.ad");
    EXPECT_FALSE(ConvertAssetFile(folder, "probe"));
    EXPECT_FALSE(fs::exists(folder + "probe.bmp"));
    // Reads of a planted settings file give the defaults and never block.
    fs::remove_all(folder + "Pelagora.ini");
    ASSERT_EQ(mkfifo((folder + "Pelagora.ini").c_str(), 0600), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "default", folder + "Pelagora.ini"), "default");
}

TEST_F(HostileFolder, FilesTheProgramCreatesArePrivate)
{
    const std::string folder = FindTempFolder();
    ASSERT_FALSE(folder.empty());
    const mode_t old = umask(0);
    WriteAll(folder + "Music.ad", std::string(64, 'm'));
    const bool converted = ConvertAssetFile(folder, "Music");
    const bool written = WritePrivateProfileString("S", "K", "V", folder + "Pelagora.ini");
    umask(old);
    ASSERT_TRUE(converted);
    ASSERT_TRUE(written);
    for (const char* name : {"Music.wav", "Pelagora.ini"}) {
        struct stat st {};
        ASSERT_EQ(stat((folder + name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

// A settings file we cannot read whole is left exactly as it is: every write
// fails, the user's sections stay.
TEST_F(HostileFolder, ASettingsFileThatCannotBeReadIsNeverReplaced)
{
    const std::string folder = FindTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string ini = folder + "Pelagora.ini";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool needsNonRoot;
    } cases[] = {
        {"one byte over the limit",
         [&] { WriteAll(ini, "[Mine]\nkeep=1\n" + std::string(kMaxProfileBytes - 14, ';') + "\n"); }, false},
        {"ten megabytes over", [&] { WriteAll(ini, "[Mine]\nkeep=1\n" + std::string(kMaxProfileBytes + (10 << 20), ';') + "\n"); }, false},
        {"unreadable (mode 000)",
         [&] {
             WriteAll(ini, "[Mine]\nkeep=1\n");
             chmod(ini.c_str(), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && geteuid() == 0) continue;  // root reads any file
        fs::remove_all(ini);
        c.make();
        chmod(ini.c_str(), 0600);
        const std::string before = ReadAll(ini);
        if (c.needsNonRoot) chmod(ini.c_str(), 0);
        struct stat st0 {};
        stat(ini.c_str(), &st0);
        // The start-up writes: all refused, quickly, the file untouched; the user is told once.
        ForgetPrivateProfiles();
        m_boxes.clear();
        for (int i = 0; i < 73; ++i)
            EXPECT_FALSE(WritePrivateProfileString("Fish Number", "Fish" + std::to_string(i % 25), "1", ini))
                << c.what;
        EXPECT_EQ(GetPrivateProfileInt("Mine", "keep", 7, ini), 7) << c.what;
        ASSERT_EQ(m_boxes.size(), 1u) << c.what;
        EXPECT_EQ(m_boxes[0].caption, "ERROR");
        EXPECT_NE(m_boxes[0].text.find(ini), std::string::npos) << m_boxes[0].text;
        struct stat st1 {};
        stat(ini.c_str(), &st1);
        EXPECT_EQ(st1.st_ino, st0.st_ino) << c.what;
        EXPECT_EQ(st1.st_mtim.tv_nsec, st0.st_mtim.tv_nsec) << c.what;
        chmod(ini.c_str(), 0600);
        EXPECT_EQ(ReadAll(ini), before) << c.what;
    }
}

// A write the limit refuses is told in one box, also when another such write
// comes while that box is open (a dialog's timer, a stop saving the open
// dialogs, both run in the box's loop); the file is left as it was.
TEST_F(HostileFolder, AWriteRefusedWhileItsBoxIsOpenOpensNoSecondBox)
{
    const std::string folder = FindTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string ini = folder + "Pelagora.ini";
    std::string text = "[Plants Number]\nPlant0=1\n";
    text.append(kMaxProfileBytes - 60 - text.size() - 1, ';');
    text.push_back('\n');
    WriteAll(ini, text);
    ForgetPrivateProfiles();
    const ProfileEntries grown = {{"Plant1", std::string(40, '7')}, {"Plant2", std::string(40, '7')}};
    bool inner = true;
    GetPlatformSeams().messageBox = [&](const std::string& t, const std::string& c, long st) {
        m_boxes.push_back({t, c, st});
        if (m_boxes.size() < 3) inner = WritePrivateProfileStrings("Plants Number", grown, ini);
        return IDOK;
    };
    EXPECT_FALSE(WritePrivateProfileStrings("Plants Number", grown, ini));
    EXPECT_FALSE(inner);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].text.find("would grow larger than the 48 MB"), std::string::npos) << m_boxes[0].text;
    EXPECT_EQ(ReadAll(ini), text);
}

TEST_F(HostileFolder, AnUnchangedValueIsNotWrittenAgain)
{
    const std::string folder = FindTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string ini = folder + "Pelagora.ini";
    ASSERT_TRUE(WritePrivateProfileString("Fish Number", "Fish0", "3", ini));
    struct stat st0 {};
    stat(ini.c_str(), &st0);
    ASSERT_TRUE(WritePrivateProfileString("Fish Number", "Fish0", "3", ini));
    struct stat st1 {};
    stat(ini.c_str(), &st1);
    EXPECT_EQ(st1.st_ino, st0.st_ino);
    // A change made by someone else between our calls is seen.
    WriteAll(ini, "[Fish Number]\nFish0=9\n");
    EXPECT_EQ(GetPrivateProfileInt("Fish Number", "Fish0", 0, ini), 9);
}

TEST_F(HostileFolder, AnUnusableLockFolderFailsTheLock)
{
    // Both places a lock can live are plain files.
    const std::string run = Root() + "/run-file";
    WriteAll(run, "x");
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    const std::string cache = Root() + "/cache-file";
    WriteAll(cache, "x");
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    EXPECT_EQ(CNamedLock::Acquire("HostileProbe"), LockResult::Failed);
}

}  // namespace
