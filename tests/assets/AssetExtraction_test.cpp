/*
 * Tests asset extraction, in which embedded "RCAD" resources are written out as stored .ad files
 * and then converted into a .bmp file, or into a .wav file for the base name "Music" alone.
 * Conversion adds entries of kAssetKey to the stored bytes. Each test works in a temp folder from
 * the fixture: it writes inputs with Write, runs ConvertAssetFile or ExtractAssetResource, then
 * checks bytes, sizes, headers or the folder listing. Failures are checked through captured
 * stderr, and the fixture's m_boxes and m_exits must stay empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "assets/AssetExtraction.h"
#include "assets/AssetKey.h"
#include "assets/BitmapFile.h"
#include "assets/ResourceBlob.h"
#include "common/TestEnvironment.h"
#include "platform/TempFolder.h"

using namespace pelagora::assets;
using namespace pelagora::platform;

namespace fs = std::filesystem;

class AssetExtractionTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Paths below are built as m_folder plus a bare file name, so the folder string is used as
        // ending in a separator.
        m_folder = GetTempFolder();
        ASSERT_FALSE(m_folder.empty());
    }
    static std::vector<uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file, so a file that cannot be opened gives an empty vector rather than
        // an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::set<std::string> Listing() const
    {
        std::set<std::string> names;
        // Only bare file names are kept, so the set compares directly with literals such as
        // "Music.ad".
        for (auto& e : fs::directory_iterator(m_folder)) names.insert(e.path().filename().string());
        return names;
    }
    std::string m_folder;
};

TEST_F(AssetExtractionTest, ConversionAddsKeyEntriesFromTheSecondOn)
{
    std::vector<uint8_t> input(120);
    // The uint8_t cast wraps the product, giving a varied pattern; for example i = 7 gives 264,
    // stored as 8.
    for (size_t i = 0; i < input.size(); ++i) input[i] = static_cast<uint8_t>(i * 37 + 5);
    Write(m_folder + "vector.ad", input);
    ASSERT_TRUE(ConvertAssetFile(m_folder, "vector"));
    std::vector<uint8_t> output = Read(m_folder + "vector.bmp");
    ASSERT_EQ(output.size(), 120u);
    // Entries 1..49, then 0..49, then 0..20.
    std::vector<int> entries;
    // The first byte uses key entry 1 and the index wraps to 0 after entry 49, so byte index 49
    // uses entry 0 and byte index 119 uses entry 20.
    for (int e = 1; e <= 49; ++e) entries.push_back(e);
    for (int e = 0; e <= 49; ++e) entries.push_back(e);
    for (int e = 0; e <= 20; ++e) entries.push_back(e);
    ASSERT_EQ(entries.size(), 120u);
    for (size_t i = 0; i < 120; ++i)
        EXPECT_EQ(output[i], static_cast<uint8_t>(input[i] + kAssetKey[entries[i]])) << "byte " << i + 1;
}

TEST_F(AssetExtractionTest, OnlyMusicExactlyGivesAWaveFile)
{
    struct Case {
        const char* base;
        const char* file;
    } cases[] = {{"Music", "Music.wav"}, {"music", "music.bmp"}, {"MUSIC", "MUSIC.bmp"}, {"Music1", "Music1.bmp"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertedAssetPath(m_folder, c.base), m_folder + c.file);
        Write(m_folder + c.base + ".ad", {1, 2, 3});
        ASSERT_TRUE(ConvertAssetFile(m_folder, c.base)) << c.base;
        EXPECT_TRUE(fs::exists(m_folder + c.file)) << c.base;
    }
}

TEST_F(AssetExtractionTest, ExtractionOverwritesALongerOldFileWhole)
{
    const CResourceBlob* blob = FindResource("RCAD", 10003);
    ASSERT_NE(blob, nullptr);
    // Both old files are 5000 bytes longer than the resource, so matching sizes afterwards show
    // that each file is truncated, not just overwritten at its start.
    Write(m_folder + "fish3.ad", std::vector<uint8_t>(blob->size + 5000, 0x55));
    Write(m_folder + "fish3.bmp", std::vector<uint8_t>(blob->size + 5000, 0x55));
    // A return of 1 means success.
    ASSERT_EQ(ExtractAssetResource(10003, m_folder, "fish3"), 1);
    EXPECT_EQ(fs::file_size(m_folder + "fish3.ad"), blob->size);
    EXPECT_EQ(fs::file_size(m_folder + "fish3.bmp"), blob->size);
    BitmapFile file;
    ASSERT_TRUE(LoadBitmapFile(m_folder + "fish3.bmp", file));
    EXPECT_EQ(file.info.width, 256);
}

TEST_F(AssetExtractionTest, HoldsExactlyTheListedResources)
{
    // The expected set holds 48 ids: 7 listed ones, 16 from 2000..2017 without 2001 and 2007, and
    // 25 from 10000..10024.
    std::set<int> expected = {154, 155, 166, 227, 261, 263, 308};
    for (int i = 0; i <= 17; ++i)
        if (i != 1 && i != 7) expected.insert(2000 + i);
    for (int i = 0; i <= 24; ++i) expected.insert(10000 + i);
    std::set<int> held;
    for (const CResourceBlob& r : AllResources())
        if (std::string(r.type) == "RCAD") {
            // insert() returns false in .second when the id was already present, which flags a
            // duplicate.
            EXPECT_TRUE(held.insert(r.id).second) << "twice: " << r.id;
        }
    EXPECT_EQ(held, expected);
    for (int absent : {164, 165, 262, 2001, 2007}) EXPECT_EQ(FindResource("RCAD", absent), nullptr) << absent;
    EXPECT_EQ(FindResource("ICON", 154), nullptr);
    // The other pictures are held as they are: the application icon is a plain PNG.
    const CResourceBlob* icon = FindResource("ICON", 128);
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(icon->size, 8u);
    // Skips the first byte of the PNG signature, so bytes 1 to 3 must read "PNG".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon->data) + 1, 3), "PNG");
    // A null type must also give nullptr, not a match on the id alone.
    EXPECT_EQ(FindResource(nullptr, 154), nullptr);
}

TEST_F(AssetExtractionTest, EveryResourceConvertsIntoAReadableFile)
{
    for (const CResourceBlob& r : AllResources()) {
        if (std::string(r.type) != "RCAD") continue;
        std::string base = r.name;
        ASSERT_EQ(ExtractAssetResource(r.id, m_folder, base), 1) << base;
        std::string path = ConvertedAssetPath(m_folder, base);
        if (base == "Music") {
            std::vector<uint8_t> wav = Read(path);
            ASSERT_GT(wav.size(), 44u);
            EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
            EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
            // In the 44-byte WAV header, the format tag sits at offset 20 and bits per sample at
            // offset 34, both little-endian.
            EXPECT_EQ(wav[20] | wav[21] << 8, 1);  // PCM
            EXPECT_EQ(wav[34] | wav[35] << 8, 16); // 16 bits
            continue;
        }
        BitmapFile file;
        ASSERT_TRUE(LoadBitmapFile(path, file)) << base;
        if (base.rfind("BackGround", 0) == 0) {
            EXPECT_EQ(file.info.bitCount, 24) << base;
            // For 24-bit rows, 3 * width being a multiple of 4 means no row padding; for example,
            // width 256 gives 768.
            EXPECT_EQ(3 * file.info.width % 4, 0) << base;
        }
        // Each non-Music pair is removed, so only the Music pair remains in the final listing.
        DeleteTempFile(StoredAssetPath(m_folder, base));
        DeleteTempFile(path);
    }
    EXPECT_EQ(Listing(), (std::set<std::string>{"Music.ad", "Music.wav"}));
}

TEST_F(AssetExtractionTest, AbsentIdWritesNothingAndSaysNothing)
{
    for (int absent : {164, 165, 262, 2001, 2007}) EXPECT_EQ(ExtractAssetResource(absent, m_folder, "Water"), 0);
    EXPECT_TRUE(Listing().empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AssetExtractionTest, FailedConversionIsReportedAndSkipped)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ConvertAssetFile(m_folder, "nothing"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open infile"), std::string::npos);

    Write(m_folder + "blocked.ad", {1, 2, 3});
    // A directory with the output's name makes opening the output fail.
    fs::create_directory(m_folder + "blocked.bmp"); // the output cannot be created
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ConvertAssetFile(m_folder, "blocked"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(" cannot open outfile"), std::string::npos);

    // Extraction of a real resource whose output is blocked leaves nothing of its own.
    fs::create_directory(m_folder + "fish0.bmp");
    testing::internal::CaptureStderr();
    // A failed conversion returns 0, and the stored .ad file must not be left behind.
    EXPECT_EQ(ExtractAssetResource(10000, m_folder, "fish0"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(m_folder + "fish0.ad"));

    // A folder that does not exist.
    testing::internal::CaptureStderr();
    // Extracting into a missing folder fails with a stderr message, and no exit or box is
    // recorded.
    EXPECT_EQ(ExtractAssetResource(10000, m_folder + "missing/", "fish0"), 0);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(m_exits.empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AssetExtractionTest, DeletingAMissingFileIsNoError)
{
    // Deleting a path that never existed must pass quietly.
    DeleteTempFile(m_folder + "never-there.bmp");
    Write(m_folder + "there.bmp", {1});
    DeleteTempFile(m_folder + "there.bmp");
    EXPECT_FALSE(fs::exists(m_folder + "there.bmp"));
}
