// What a save killed before its rename leaves in the program's folder, and
// the start's clean-up of it: only files of writers that have ended go.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "platform/FolderFile.h"
#include "platform/PrivateProfile.h"

using namespace pelagora::platform;

namespace {

int g_dieAtStep = 0;
void DieAtStep(int step)
{
    if (step == g_dieAtStep) _exit(77);
}

class FolderFileLeftovers : public TestEnvironment {
protected:
    std::string Folder() const { return Root() + "/folder"; }
    void SetUp() override
    {
        TestEnvironment::SetUp();
        std::filesystem::create_directories(Folder());
        ForgetPrivateProfiles();
    }
    void TearDown() override
    {
        for (pid_t pid : m_children) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        ForgetPrivateProfiles();
        TestEnvironment::TearDown();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Folder())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Put(const std::string& name) const { std::ofstream(Folder() + "/" + name) << "x"; }
    // A process that has ended: its pid names no process until the numbers wrap.
    static pid_t Ended()
    {
        const pid_t pid = fork();
        if (pid == 0) _exit(0);
        waitpid(pid, nullptr, 0);
        return pid;
    }
    // A process that runs until the test ends.
    pid_t Running()
    {
        const pid_t pid = fork();
        if (pid == 0) {
            pause();
            _exit(0);
        }
        m_children.push_back(pid);
        return pid;
    }
    std::vector<pid_t> m_children;
};

}  // namespace

// A real save killed after its first write: the file keeps its old text, the
// temporary file stays beside it until the clean-up takes it.
TEST_F(FolderFileLeftovers, ASaveKilledBeforeItsRenameLeavesATemporaryFileTheCleanUpRemoves)
{
    const std::string ini = Folder() + "/Pelagora.ini";
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "old", ini));
    g_dieAtStep = 2;  // the first write
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetFolderFileWriteHook(&DieAtStep);
        WritePrivateProfileString("S", "k", "new", ini);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 77);
    const std::string left = ".Pelagora.ini." + std::to_string(child) + ".0.tmp";
    ASSERT_EQ(Names(), (std::vector<std::string>{left, "Pelagora.ini"}));

    EXPECT_EQ(RemoveStaleWriteFiles(Folder()), 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"Pelagora.ini"});
    ForgetPrivateProfiles();
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", ini), "old");
}

TEST_F(FolderFileLeftovers, OnlyTemporaryFilesOfEndedWritersGo)
{
    const std::string ended = std::to_string(Ended()), running = std::to_string(Running());
    const std::string own = std::to_string(getpid());
    struct Case {
        std::string name;
        bool goes;
    } cases[] = {
        {".Pelagora.ini." + ended + ".0.tmp", true},
        {".Pelagora.ini." + ended + ".17.tmp", true},
        {".Fish Number.txt." + ended + ".3.tmp", true},  // any file's save, dots in its name
        {".Pelagora.ini." + running + ".0.tmp", false},  // a save under way in another process
        {".Pelagora.ini." + own + ".0.tmp", false},
        {"Pelagora.ini", false},
        {"Pelagora.ini." + ended + ".0.tmp", false},   // no leading dot
        {"." + ended + ".0.tmp", false},               // no file's name
        {".Pelagora.ini." + ended + ".tmp", false},    // no attempt number
        {".Pelagora.ini.x" + ended + ".0.tmp", false},
        {".Pelagora.ini." + ended + ".0.tmp~", false},
        {".Pelagora.ini.0.0.tmp", false},              // pid 0 would be our own process group
        {".Pelagora.ini.99999999999.0.tmp", false},
    };
    std::vector<std::string> stays;
    for (const Case& c : cases) {
        Put(c.name);
        if (!c.goes) stays.push_back(c.name);
    }
    // Not a regular file: left as it is, whatever its name.
    const std::string folderName = ".Other.ini." + ended + ".0.tmp";
    std::filesystem::create_directory(Folder() + "/" + folderName);
    const std::string linkName = ".Link.ini." + ended + ".0.tmp";
    std::filesystem::create_symlink(Folder() + "/Pelagora.ini", Folder() + "/" + linkName);
    stays.push_back(folderName);
    stays.push_back(linkName);
    std::sort(stays.begin(), stays.end());

    EXPECT_EQ(RemoveStaleWriteFiles(Folder()), 3);
    EXPECT_EQ(Names(), stays);
    EXPECT_EQ(RemoveStaleWriteFiles(Folder()), 0);
    EXPECT_EQ(RemoveStaleWriteFiles(Root() + "/no such folder"), 0);
}
