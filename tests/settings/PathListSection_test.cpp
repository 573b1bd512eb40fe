/*
 * Tests CPathListSection, which stores a list of paths in an INI section as a count key plus one
 * numbered key per path, and reads them back. The fixture writes raw contents to list.ini under
 * the test root and then forgets cached profiles, so each read sees what is on disk. Cases cover
 * byte-exact round trips of awkward paths, the count bounding what is read, stopping at a missing
 * key or at the limit, a stop callback, paths that cannot be stored, and separate owners with
 * their own keys and limits.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>
#include <string>
#include <algorithm>

#include "common/TestEnvironment.h"
#include "platform/PrivateProfile.h"
#include "settings/PathListSection.h"

using namespace pelagora::platform;
using namespace pelagora::settings;

class PathListSectionTest : public TestEnvironment {
protected:
    std::string Path() const { return Root() + "/list.ini"; }
    void Write(const std::string& content) const
    {
        // Binary mode writes the content bytes exactly, with no newline translation.
        FILE* f = fopen(Path().c_str(), "wb");
        fputs(content.c_str(), f);
        fclose(f);
        // Without this, a later read could return cached contents from an earlier file.
        ForgetPrivateProfiles();
    }
    // Section "Custom Images", count key ImageSum, row prefix ImageList, and at most 10 paths
    // read.
    CPathListSection m_list{"Custom Images", "ImageSum", "ImageList", 10};
};

TEST_F(PathListSectionTest, PathsComeBackWholeFromTheFileOnDisk)
{
    const std::vector<std::string> paths = {
        "/home/me/My Pictures/reef one.png",
        " leading blank.png",
        "trailing blank.png ",
        "\"quoted whole\"",
        "/tmp/it's \"half.png",
        "/tmp/a=b=c.png",
        "; starts like a comment.png",
        "[starts like a section].png",
        "/tmp/#hash;semi.png",
        "/home/jürgen/Bilder/魚 🐟.jpg",
    };
    // A single path of 511 characters.
    std::vector<std::string> long_ = {"/data/" + std::string(300, 'p') + "/" + std::string(200, 'q') + ".png"};
    for (const auto& list : {paths, long_}) {
        ASSERT_TRUE(m_list.Write(list, Path()));
        ForgetPrivateProfiles();  // read what is on disk, not what was cached
        CPathListSection::Loaded got = m_list.Read(Path());
        EXPECT_EQ(got.paths, list);
        EXPECT_FALSE(got.overLimit);
        EXPECT_FALSE(got.missingEntry);
        // Writing what was read changes no byte of the file.
        const std::string before = ReadFile(Path());
        ASSERT_TRUE(m_list.Write(got.paths, Path()));
        EXPECT_EQ(ReadFile(Path()), before);
    }
}

TEST_F(PathListSectionTest, WritesTheCountThenOneKeyPerRow)
{
    Write("[Custom Images]\nOwnImage=1\nImageSum=4\nImageList0=a\nImageList1=b\nImageList2=c\nImageList3=d\n");
    // Existing keys are rewritten in place and the unrelated OwnImage key is kept. ImageSum
    // becomes 2.
    ASSERT_TRUE(m_list.Write({"x y", "b"}, Path()));
    // Rows past the new count stay in the file; the count bounds what is read.
    EXPECT_EQ(ReadFile(Path()),
              "[Custom Images]\nOwnImage=1\nImageSum=2\nImageList0=x y\nImageList1=b\nImageList2=c\nImageList3=d\n");
    EXPECT_EQ(m_list.Read(Path()).paths, (std::vector<std::string>{"x y", "b"}));
    // An empty list writes a count of 0 and reads back no paths.
    ASSERT_TRUE(m_list.Write({}, Path()));
    EXPECT_TRUE(m_list.Read(Path()).paths.empty());
}

TEST_F(PathListSectionTest, ReadingStopsAtTheFirstMissingKeyAndAtTheLimit)
{
    // rows(n, skip) writes ImageList0..n-1 with values p0.., leaving out index skip. For example,
    // rows(3, 1) gives ImageList0=p0 and ImageList2=p2.
    auto rows = [](int n, int skip = -1) {
        std::string s;
        for (int i = 0; i < n; ++i)
            if (i != skip) s += "ImageList" + std::to_string(i) + "=p" + std::to_string(i) + "\n";
        return s;
    };
    // The cases show the rules. A missing count key reads as 0. A count with a trailing tail reads
    // its leading number. A count past 64 bits saturates to the largest long long and sets
    // overLimit, with 10 paths returned. A negative count is stored as given but yields no paths
    // and no flags. A count larger than the rows reads up to the first gap and sets missingEntry.
    // An empty value still counts as a row, and keys match in any case.
    struct Case {
        const char* name;
        std::string body;
        size_t paths;
        long long stored;
        bool overLimit, missing;
    } cases[] = {
        {"other section only", "[Other]\nImageSum=3\n" + rows(3), 0, 0, false, false},
        {"no count key", rows(3), 0, 0, false, false},
        {"count as written", "ImageSum=3\n" + rows(3), 3, 3, false, false},
        {"count below the rows", "ImageSum=2\n" + rows(5), 2, 2, false, false},
        {"hole in the rows", "ImageSum=5\n" + rows(5, 2), 2, 5, false, true},
        {"count beyond the rows", "ImageSum=7\n" + rows(4), 4, 7, false, true},
        {"count over the limit", "ImageSum=12\n" + rows(12), 10, 12, true, false},
        {"huge count, few rows", "ImageSum=2000000000\n" + rows(3), 3, 2000000000, false, true},
        {"count past 64 bits", "ImageSum=999999999999999999999999\n" + rows(11), 10, 9223372036854775807LL, true,
         false},
        {"negative count", "ImageSum=-4\n" + rows(3), 0, -4, false, false},
        {"count not a number", "ImageSum=many\n" + rows(3), 0, 0, false, false},
        {"count with a tail", "ImageSum=2 pictures\n" + rows(3), 2, 2, false, false},
        {"empty row is a row", "ImageSum=2\nImageList0=\nImageList1=b\n", 2, 2, false, false},
        {"keys in any case", "imagesum=2\nIMAGELIST0=a\nimagelist1=b\n", 2, 2, false, false},
    };
    for (const Case& c : cases) {
        // Bodies that start with a section header are written as they are; the others get the
        // Custom Images header.
        const std::string header = c.body.starts_with("[") ? "" : "[Custom Images]\n";
        Write(header + c.body);
        CPathListSection::Loaded got = m_list.Read(Path());
        EXPECT_EQ(got.paths.size(), c.paths) << c.name;
        EXPECT_EQ(got.storedCount, c.stored) << c.name;
        EXPECT_EQ(got.overLimit, c.overLimit) << c.name;
        EXPECT_EQ(got.missingEntry, c.missing) << c.name;
        // Contents are checked only for bodies built from p rows, which leaves out the empty-row
        // and any-case cases.
        for (size_t i = 0; i < got.paths.size() && c.body.find("ImageList0=p0") != std::string::npos; ++i) {
            std::string expected = "p";
            expected += std::to_string(i);
            EXPECT_EQ(got.paths[i], expected) << c.name;
        }
    }
}

// A stop asked for while the rows are read ends the reading there, and says
// that the rows are not the whole list.
TEST_F(PathListSectionTest, AStopEndsTheReadingBetweenRows)
{
    Write("[Custom Images]\nImageSum=5\nImageList0=a\nImageList1=b\nImageList2=c\nImageList3=d\nImageList4=e\n");
    const std::vector<std::string> all = {"a", "b", "c", "d", "e"};
    // The callback returns true once it has been asked more than stopAt times. With stopAt 2, rows
    // a and b are read and then the reading stops.
    for (int stopAt : {0, 2, 5, 6}) {
        int asked = 0;
        // With stopAt 5, all five rows are read and stopped is false, so the callback is asked at
        // most once per row.
        const CPathListSection::Loaded got = m_list.Read(Path(), [&] { return ++asked > stopAt; });
        const std::vector<std::string> expected(all.begin(), all.begin() + std::min(stopAt, 5));
        EXPECT_EQ(got.paths, expected) << stopAt;
        EXPECT_EQ(got.stopped, stopAt < 5) << stopAt;
        // storedCount still reports the file's count when the reading was stopped.
        EXPECT_EQ(got.storedCount, 5) << stopAt;
    }
}

// A path the file cannot keep is left out and not counted: the rows read back
// are the rows stored, and no stale row of an older, longer list comes back.
TEST_F(PathListSectionTest, APathThatCannotBeStoredIsReportedLeftOutAndNotCounted)
{
    // The four-row list leaves rows ImageList2 and ImageList3 on disk for the next write to pass
    // over.
    ASSERT_TRUE(m_list.Write({"a.png", "old1.png", "old2.png", "old3.png"}, Path()));
    // Write returns false because the middle path holds line breaks and cannot be stored as one
    // value.
    EXPECT_FALSE(m_list.Write({"a.png", "evil\n[Custom Images]\nImageSum=99", "c.png"}, Path()));
    ForgetPrivateProfiles();
    CPathListSection::Loaded got = m_list.Read(Path());
    // The two storable paths are numbered 0 and 1 with a count of 2. The old rows past that count
    // stay unread.
    EXPECT_EQ(got.paths, (std::vector<std::string>{"a.png", "c.png"}));
    EXPECT_FALSE(got.missingEntry);
    EXPECT_EQ(got.storedCount, 2);
}

TEST_F(PathListSectionTest, EachOwnerHasItsOwnKeysAndLimit)
{
    Write("[Custom Images]\nImageSum=1\nImageList0=pic\n[Custom Settings]\nMusicSum=3\nMusicList0=a\nMusicList1=b\n"
          "MusicList2=c\n");
    // A second owner in the same file, with its own section, keys and a limit of 2.
    CPathListSection music("Custom Settings", "MusicSum", "MusicList", 2);
    CPathListSection::Loaded got = music.Read(Path());
    EXPECT_EQ(got.paths, (std::vector<std::string>{"a", "b"}));
    // Three rows with a limit of 2 return the first two and set overLimit.
    EXPECT_TRUE(got.overLimit);
    // The image list in the same file reads unaffected.
    EXPECT_EQ(m_list.Read(Path()).paths, (std::vector<std::string>{"pic"}));
}
