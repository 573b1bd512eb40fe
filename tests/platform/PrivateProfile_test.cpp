#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "platform/FolderFile.h"
#include "platform/PrivateProfile.h"

using namespace pelagora::platform;

class PrivateProfileTest : public TestEnvironment {
protected:
    std::string Path() const { return Root() + "/p.ini"; }
    void Write(const std::string& content) const
    {
        FILE* f = fopen(Path().c_str(), "wb");
        fputs(content.c_str(), f);
        fclose(f);
    }
};

TEST_F(PrivateProfileTest, WritesUpdateInPlaceAppendKeysAndSections)
{
    Write("[One]\na=1\nb=2\n\n[Two]\nc=3\n");
    EXPECT_TRUE(WritePrivateProfileString("one", "B", "20", Path()));   // in place, any case
    EXPECT_TRUE(WritePrivateProfileString("ONE", "d", "4", Path()));    // end of its section
    EXPECT_TRUE(WritePrivateProfileString("Three", "e", "5", Path()));  // new section at the end
    EXPECT_EQ(ReadFile(Path()), "[One]\na=1\nb=20\nd=4\n\n[Two]\nc=3\n[Three]\ne=5\n");
}

TEST_F(PrivateProfileTest, CreatesAMissingFile)
{
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", Path()));
    EXPECT_EQ(ReadFile(Path()), "[S]\nk=v\n");
}

TEST_F(PrivateProfileTest, ReadsIgnoreCaseAndFallBackToDefaults)
{
    Write("[Aquarium Settings]\nBACKCOLOR=0x00BB00\nVolume = -12abc\nEmpty=\n");
    struct Case {
        const char *section, *key;
        int def, expected;
    } cases[] = {
        {"aquarium settings", "backcolor", 9, 0},  // atoi stops at the "x"
        {"Aquarium Settings", "volume", 9, -12},
        {"Aquarium Settings", "Empty", 9, 0},      // present but empty: atoi of ""
        {"Aquarium Settings", "missing", 9, 9},
        {"Other", "BACKCOLOR", 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.def, Path()), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileString("x", "y", "dflt", Root() + "/absent.ini"), "dflt");
}

TEST_F(PrivateProfileTest, ValuesRoundTripExactly)
{
    const std::string values[] = {
        "",
        "  leading and trailing blanks  ",
        "\"quoted\"",
        "\"",
        "a=b=c",
        "; not a comment",
        "[not a section]",
        "Grüße / 魚 / 🐟",
        "/home/user/Pictures/" + std::string(140, 'x') + ".png",
    };
    int i = 0;
    for (const std::string& v : values) {
        std::string key = "Path" + std::to_string(i++);
        ASSERT_TRUE(WritePrivateProfileString("Custom Images", key, v, Path()));
        EXPECT_EQ(GetPrivateProfileString("Custom Images", key, "?", Path()), v);
    }
    // Writing every value again leaves them all intact.
    i = 0;
    for (const std::string& v : values)
        EXPECT_EQ(GetPrivateProfileString("custom images", "path" + std::to_string(i++), "?", Path()), v);
}

TEST_F(PrivateProfileTest, RefusesTextsThatWouldInjectKeysOrSections)
{
    Write("[S]\nk=v\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "x\n[Evil]\nk=1", Path()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "x\r\ny=1", Path()));
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "1", Path()));
    EXPECT_FALSE(WritePrivateProfileString("S", "[T]", "1", Path()));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "1", Path()));
    EXPECT_FALSE(WritePrivateProfileString("S\n", "k", "1", Path()));
    EXPECT_EQ(ReadFile(Path()), "[S]\nk=v\n");
}

TEST_F(PrivateProfileTest, AFailedWriteIsReportedAndLeavesTheFileAlone)
{
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", Root() + "/no/such/folder/p.ini"));
    Write("[S]\nk=v\n");
    chmod(Root().c_str(), 0500);
    bool ok = WritePrivateProfileString("S", "k", "w", Path());
    chmod(Root().c_str(), 0700);
    if (geteuid() != 0) {
        EXPECT_FALSE(ok);  // root may write anywhere
    }
    if (!ok) {
        EXPECT_EQ(ReadFile(Path()), "[S]\nk=v\n");
    }
}

// A byte-order mark that an editor put first belongs to no line: the first
// section is found, and a write lands in it instead of in a second copy.
TEST_F(PrivateProfileTest, AByteOrderMarkDoesNotHideTheFirstSection)
{
    Write("\xEF\xBB\xBF[Custom Settings]\nMusicSum=2\n");
    EXPECT_EQ(GetPrivateProfileString("Custom Settings", "MusicSum", "none", Path()), "2");
    ASSERT_TRUE(WritePrivateProfileString("Custom Settings", "OwnMusic", "1", Path()));
    EXPECT_EQ(ReadFile(Path()), "[Custom Settings]\nMusicSum=2\nOwnMusic=1\n");
}

// Several keys written at once change the file exactly as the same keys
// written one by one would, with one write.
TEST_F(PrivateProfileTest, AWriteOfManyKeysEqualsTheSingleWritesInTurn)
{
    const ProfileEntries entries = {{"b", "2"}, {"New", "n"}, {"A", "1"}, {"new", "again"}, {"c", " x "}, {"b", "3"}};
    const char* files[] = {
        "",
        "[S]\na=0\nb=2\n",
        "[Other]\nb=9\n[s]\n; note\nB = 2\n\n[S]\nc=7\n",
        "top=1\n[T]\nx=1\n",
    };
    for (const char* start : files) {
        Write(start);
        ForgetPrivateProfiles();
        for (const auto& [k, v] : entries) ASSERT_TRUE(WritePrivateProfileString("S", k, v, Path()));
        const std::string oneByOne = ReadFile(Path());
        Write(start);
        ForgetPrivateProfiles();
        struct stat before {};
        stat(Path().c_str(), &before);
        ASSERT_TRUE(WritePrivateProfileStrings("S", entries, Path()));
        EXPECT_EQ(ReadFile(Path()), oneByOne) << "from \"" << start << "\"";
    }
    // All or nothing: one text that cannot be stored leaves the file alone.
    Write("[S]\na=0\n");
    ForgetPrivateProfiles();
    EXPECT_FALSE(WritePrivateProfileStrings("S", {{"a", "1"}, {"b", "two\nlines"}}, Path()));
    EXPECT_EQ(ReadFile(Path()), "[S]\na=0\n");
}

// A copy made by cp -p, rsync -t or touch -r keeps the size and the
// modification time; the file's change time still moves, and what is read
// and what the next write keeps is the new text.
TEST_F(PrivateProfileTest, AnOutsideChangeOfTheSameSizeAndTimeIsSeen)
{
    Write("[S]\nk=one\nkeep=1\n");
    ASSERT_EQ(GetPrivateProfileString("S", "k", "", Path()), "one");
    struct stat before {};
    ASSERT_EQ(stat(Path().c_str(), &before), 0);
    // The change lands in a later tick of the file system's clock, as one made
    // by hand after the program read the file does.
    struct stat after {};
    do {
        Write("[S]\nk=two\nkeep=2\n");
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, Path().c_str(), times, 0), 0);
        ASSERT_EQ(stat(Path().c_str(), &after), 0);
    } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec && after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    ASSERT_EQ(after.st_ino, before.st_ino);

    EXPECT_EQ(GetPrivateProfileString("S", "k", "", Path()), "two");
    ASSERT_TRUE(WritePrivateProfileString("S", "other", "3", Path()));
    EXPECT_EQ(ReadFile(Path()), "[S]\nk=two\nkeep=2\nother=3\n");
}

namespace {
int g_creations = 0;
// The first step of a replacement is its temporary file's creation.
void CountReplacements(int step) { g_creations += step == 1; }

struct ProfileWrite {
    std::string section;
    ProfileEntries entries;
};
}  // namespace

// Writes made in a batch leave the bytes the same writes leave one by one,
// with the file replaced once at the batch's end and every write answered as
// it would be alone.
TEST_F(PrivateProfileTest, ABatchOfWritesLeavesTheFileTheSingleWritesLeave)
{
    struct Case {
        const char* name;
        const char* start;  // nullptr: no file
        std::vector<ProfileWrite> writes;
    } cases[] = {
        {"no file", nullptr, {{"S", {{"k", "v"}}}, {"T", {{"a", "1"}}}, {"S", {{"k2", "w"}}}}},
        {"existing key, any case", "[Aquarium]\nBackColor=1\n", {{"AQUARIUM", {{"backcolor", "2"}}}}},
        {"key added at the section's end, before blank lines",
         "[One]\na=1\n\n[Two]\nb=2\n",
         {{"one", {{"c", "3"}}}, {"Two", {{"d", "4"}}}, {"One", {{"e", "5"}}}}},
        {"new section at the file's end", "top=1\n[A]\nx=1\n", {{"B", {{"y", "2"}}}, {"b", {{"Z", "3"}}}}},
        {"the first of two sections of a name",
         "[S]\na=1\n[Other]\nb=9\n[s]\na=7\n",
         {{"s", {{"A", "2"}, {"new", "n"}}}, {"S", {{"NEW", "m"}}}}},
        {"a key only a later section of the name holds", "[S]\na=1\n[Other]\nb=9\n[s]\nk=7\n",
         {{"S", {{"K", "8"}}}, {"s", {{"k", "9"}, {"a", "2"}}}}},
        {"a value written back to what it was", "[S]\na=1\nb=2\n",
         {{"S", {{"a", "9"}}}, {"S", {{"a", "1"}}}, {"S", {{"b", "2"}}}}},
        {"values that need quotes", "[S]\nq=\"x\"\n",
         {{"S", {{"q", " padded "}, {"r", "\"quoted\""}}}, {"S", {{"q", "plain"}}}}},
        {"comments and a byte-order mark", "\xEF\xBB\xBF; head\n[S]\n; note\nk = old\n",
         {{"S", {{"K", "new"}}}, {"S", {{"after", "1"}}}}},
        {"a refused write between good ones", "[S]\na=1\n",
         {{"S", {{"a", "2"}}}, {"S", {{"bad=key", "x"}}}, {"Bad]", {{"k", "v"}}}, {"S", {{"b", "two\nlines"}}},
          {"S", {{"c", "3"}}}}},
        {"nothing changes", "[S]\na=1\n", {{"s", {{"A", "1"}}}}},
    };
    SetFolderFileWriteHook(&CountReplacements);
    for (const Case& c : cases) {
        auto reset = [&] {
            std::remove(Path().c_str());
            if (c.start) Write(c.start);
            ForgetPrivateProfiles();
        };
        reset();
        std::vector<bool> singleAnswers;
        for (const ProfileWrite& w : c.writes)
            singleAnswers.push_back(WritePrivateProfileStrings(w.section, w.entries, Path()));
        const std::string oneByOne = ReadFile(Path());
        const int singleReplacements = g_creations;

        reset();
        g_creations = 0;
        const std::string before = c.start ? ReadFile(Path()) : std::string();
        std::vector<bool> batchAnswers;
        {
            CProfileWriteBatch batch;
            for (const ProfileWrite& w : c.writes) {
                batchAnswers.push_back(WritePrivateProfileStrings(w.section, w.entries, Path()));
                // Reads see the write at once, the disk only at the end.
                if (!batchAnswers.back()) continue;
                for (const auto& [key, value] : w.entries)
                    EXPECT_EQ(GetPrivateProfileString(w.section, key, "?", Path()), value) << c.name << ": " << key;
            }
            EXPECT_EQ(g_creations, 0) << c.name;
            EXPECT_EQ(c.start ? ReadFile(Path()) : std::string(), before) << c.name;
        }
        EXPECT_EQ(ReadFile(Path()), oneByOne) << c.name;
        EXPECT_EQ(batchAnswers, singleAnswers) << c.name;
        EXPECT_EQ(g_creations, singleReplacements > 0 ? 1 : 0) << c.name;
        g_creations = 0;
    }
    SetFolderFileWriteHook(nullptr);
}

// A file changed by someone else while a batch holds writes gets them on top
// of that change, as the writes one by one would have.
TEST_F(PrivateProfileTest, ABatchMakesItsWritesOnAFileChangedMeanwhile)
{
    Write("[S]\na=1\n");
    ForgetPrivateProfiles();
    {
        CProfileWriteBatch batch;
        ASSERT_TRUE(WritePrivateProfileString("S", "b", "2", Path()));
        {
            CProfileWriteBatch inner;  // the outer one writes
            ASSERT_TRUE(WritePrivateProfileString("T", "c", "3", Path()));
        }
        EXPECT_EQ(ReadFile(Path()), "[S]\na=1\n");
        Write("[Mine]\nx=longer than before\n[S]\na=9\n");
    }
    EXPECT_EQ(ReadFile(Path()), "[Mine]\nx=longer than before\n[S]\na=9\nb=2\n[T]\nc=3\n");
    EXPECT_EQ(GetPrivateProfileString("Mine", "x", "?", Path()), "longer than before");
}

// The lines a write leaves alone go out as they were read, whatever ended
// them: the file is written as its lines with one line break after each.
TEST_F(PrivateProfileTest, LinesAWriteLeavesAloneAreWrittenAsRead)
{
    struct Case {
        const char* name;
        const char* start;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"line breaks of two bytes", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", "S", "c", "[S]\na=1\nc=v\n\n[T]\nb=2\n"},
        {"no line break at the end", "[S]\na=1\n[T]\nb=2", "T", "c", "[S]\na=1\n[T]\nb=2\nc=v\n"},
        {"a key changed between untouched lines", "[S]\na=1\nc=old\nd=4\n", "S", "C", "[S]\na=1\nc=v\nd=4\n"},
        {"both kinds of line break", "x=1\r\n[S]\na=1\nb=2\r\n", "U", "k", "x=1\n[S]\na=1\nb=2\n[U]\nk=v\n"},
        {"carriage returns before the line break", "[S]\r\r\na=1\r\r\r\n\r\r\n[T]\r\r", "S", "c",
         "[S]\na=1\nc=v\n\n[T]\n"},
        {"a carriage return inside a line", "[S]\na=1\rz\nb=2\n", "S", "c", "[S]\na=1\rz\nb=2\nc=v\n"},
        {"a byte-order mark", "\xEF\xBB\xBF[S]\na=1\n", "S", "b", "[S]\na=1\nb=v\n"},
        {"byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFtop\n[S]\na=1\n", "S", "b", "top\n[S]\na=1\nb=v\n"},
        {"a key only a later section of the name holds", "[S]\na=1\n[T]\n[s]\nc=7\n", "S", "c",
         "[S]\na=1\nc=v\n[T]\n[s]\nc=7\n"},
    };
    for (const Case& c : cases) {
        Write(c.start);
        ForgetPrivateProfiles();
        ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, "v", Path())) << c.name;
        EXPECT_EQ(ReadFile(Path()), c.expected) << c.name;
    }
}

// A long list rewritten again and again (a row removed from its top moves
// every row) leaves the file and the reads as a fresh start would find them.
TEST_F(PrivateProfileTest, ALongSectionRewrittenAgainAndAgainStaysWhole)
{
    constexpr int kRows = 300;
    auto value = [](int round, int row) {
        return std::to_string(round) + "/" + std::to_string(row) + std::string(4000, char('a' + round));
    };
    std::string expected = "[Head]\nh=1\n[L]\n";
    for (int row = 0; row < kRows; ++row) expected += "r" + std::to_string(row) + "=" + value(0, row) + "\n";
    expected += "[Tail]\nt=2\n";
    Write(expected);
    ForgetPrivateProfiles();
    for (int round = 1; round <= 4; ++round) {
        ProfileEntries entries;
        for (int row = 0; row < kRows; ++row) entries.emplace_back("r" + std::to_string(row), value(round, row));
        ASSERT_TRUE(WritePrivateProfileStrings("L", entries, Path())) << round;
        ASSERT_TRUE(WritePrivateProfileString("Tail", "t", std::to_string(round), Path())) << round;
        for (int row : {0, kRows / 2, kRows - 1})
            EXPECT_EQ(GetPrivateProfileString("L", "r" + std::to_string(row), "?", Path()), value(round, row));
        EXPECT_EQ(GetPrivateProfileString("Head", "h", "?", Path()), "1");
    }
    expected = "[Head]\nh=1\n[L]\n";
    for (int row = 0; row < kRows; ++row) expected += "r" + std::to_string(row) + "=" + value(4, row) + "\n";
    expected += "[Tail]\nt=4\n";
    EXPECT_EQ(ReadFile(Path()), expected);
    ForgetPrivateProfiles();
    EXPECT_EQ(GetPrivateProfileString("L", "r7", "?", Path()), value(4, 7));
}
