/*
 * Checks that LoadPictureTexture builds each named picture from the embedded BITMAP resource, not
 * from files, by comparing the uploaded texels with the resource decoded through ParseBitmapFile.
 * Names without a picture must still yield a bound texture with no image. The kProgramPictures
 * table is checked to agree with ProgramPictureId and FindResource. The fixture moves the working
 * directory into a folder of magenta decoy files, one per name in each spelling a loader might
 * try, and restores the old directory in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/BitmapFile.h"
#include "assets/BmpFixtures.h"
#include "assets/ProgramPictures.h"
#include "assets/ProgramTextures.h"
#include "assets/ResourceBlob.h"
#include "common/TestEnvironment.h"
#include "egl/OffscreenContext.h"

using namespace pelagora::assets;

namespace {

constexpr int kSide = 256;

GLint Level0(GLenum what)
{
    GLint v = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, what, &v);
    return v;
}

// The bound texture's texels, bottom row first, as red-green-blue bytes.
std::vector<uint8_t> TexelsRgb(int w, int h)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // With an alignment of 1, rows come back tightly packed for any width. The default of 4 is put
    // back so later reads are not affected.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return rgb;
}

uint64_t Fnv(const std::vector<uint8_t>& bytes)
{
    // These are the 64-bit FNV-1a offset basis and prime. Equal hashes flag pictures that repeat.
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// The embedded picture as red-green-blue bytes, bottom row first.
std::vector<uint8_t> EmbeddedRgb(const char* name, int& w, int& h)
{
    const CResourceBlob* blob = FindResource("BITMAP", ProgramPictureId(name));
    BitmapFile file;
    // Only a 24-bit picture is decoded. Anything else returns empty, which the test asserts
    // against.
    if (!blob || !ParseBitmapFile(blob->data, blob->size, file) || file.info.bitCount != 24) return {};
    w = file.info.width;
    h = file.info.height;
    std::vector<uint8_t> rgb;
    const int stride = DibRowStride(24, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Stored rows are bottom first, matching glGetTexImage, and each pixel's
            // blue-green-red bytes are reversed to red-green-blue.
            const uint8_t* p = file.bits + y * stride + x * 3;
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    return rgb;
}

class ProgramPictureTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(m_ctx.Ok());
        // Work from a folder of our own holding pictures of the asked-for names,
        // in every spelling a loader might try.
        m_work = Root() + "/work";
        std::filesystem::create_directories(m_work);
        // The old directory is saved before moving. If SetUp stops early at the context check,
        // m_savedCwd stays empty and TearDown leaves the working directory alone.
        m_savedCwd = std::filesystem::current_path();
        const auto decoy = bmpfix::Solid(kSide, kSide, 24, {255, 0, 255});
        for (const char* file : {"KikuM0", "KikuM0.bmp", "KikuM0.mp_0.bmp", "3HakuMokuren", "3HakuMokuren.bmp",
                                 "3HakuMokuren._0.bmp", "HakuMokuren", "HakuMokuren.bmp", "HakuMokuren._0.bmp",
                                 "Decoy", "Decoy.bmp"})
            ASSERT_TRUE(bmpfix::Write(m_work + "/" + file, decoy));
        // The move comes last, after every decoy is written, so a failed write leaves the working
        // directory unchanged.
        std::filesystem::current_path(m_work);
    }
    void TearDown() override
    {
        if (!m_savedCwd.empty()) std::filesystem::current_path(m_savedCwd);
        TestEnvironment::TearDown();
    }
    // The context is built with the fixture, before SetUp checks it.
    COffscreenContext m_ctx{16, 16};
    std::string m_work;
    std::filesystem::path m_savedCwd;
};

TEST_F(ProgramPictureTest, EachNameGivesItsEmbeddedPicture)
{
    // A hash for each name's texels. A repeat fails the test.
    std::set<uint64_t> seen;
    for (const char* name : {"KikuM0", "3HakuMokuren", "HakuMokuren"}) {
        SCOPED_TRACE(name);
        int w = 0, h = 0;
        const std::vector<uint8_t> expected = EmbeddedRgb(name, w, h);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(w, kSide);
        EXPECT_EQ(h, kSide);

        GLuint texture = 0;
        LoadPictureTexture(name, &texture);
        EXPECT_NE(texture, 0u);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), texture);
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), kSide);
        EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), kSide);
        EXPECT_EQ(Level0(GL_TEXTURE_ALPHA_SIZE), 0);  // one level in the file's own format
        GLint minFilter = 0, magFilter = 0, wrapT = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        EXPECT_EQ(minFilter, GL_LINEAR);
        EXPECT_EQ(magFilter, GL_LINEAR);
        EXPECT_EQ(wrapT, GL_REPEAT);  // the radial plant's coordinates run past 1

        // Texel for texel the embedded picture, not the magenta file in the working folder.
        const std::vector<uint8_t> texels = TexelsRgb(kSide, kSide);
        EXPECT_TRUE(texels == expected);
        size_t magenta = 0;
        for (size_t i = 0; i + 2 < texels.size(); i += 3)
            magenta += texels[i] == 255 && texels[i + 1] == 0 && texels[i + 2] == 255;
        // Magenta must be under 1% of the texels: 65536 / 100 gives fewer than 655.
        EXPECT_LT(magenta, texels.size() / 3 / 100);
        EXPECT_TRUE(seen.insert(Fnv(texels)).second) << "same picture as another name";
        glDeleteTextures(1, &texture);
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ProgramPictureTest, OtherNamesGiveANameWithoutAnImage)
{
    // Names of files in the working folder, of other resources, and near misses.
    const char* const names[] = {"Decoy", "KikuM0.mp_0.bmp", "HakuMokuren._0.bmp", "kikum0", "4HakuMokuren",
                                 "cao3",  "CaptionLeft",     "",                   nullptr};
    for (const char* name : names) {
        SCOPED_TRACE(name ? name : "(null)");
        GLuint texture = 0;
        LoadPictureTexture(name, &texture);
        EXPECT_NE(texture, 0u);
        EXPECT_TRUE(glIsTexture(texture));
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), texture);
        // A width of 0 on level 0 means the name exists but holds no image.
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 0);
        glDeleteTextures(1, &texture);
    }
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ProgramPictures, NamesAndIdsAreDistinctEmbeddedBitmaps)
{
    std::set<std::string> names;
    std::set<int> ids;
    for (const ProgramPicture& p : kProgramPictures) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        EXPECT_TRUE(ids.insert(p.id).second) << p.id;
        EXPECT_EQ(ProgramPictureId(p.name), p.id);
        const CResourceBlob* blob = FindResource("BITMAP", p.id);
        ASSERT_NE(blob, nullptr) << p.name;
        // The resource must carry the same name the table uses.
        EXPECT_STREQ(blob->name, p.name);
        // Not a stored picture of the extraction under the same id.
        EXPECT_EQ(FindResource("RCAD", p.id), nullptr) << p.id;
    }
    // Null and a file-style name both fall outside the table and give -1.
    EXPECT_EQ(ProgramPictureId(nullptr), -1);
    EXPECT_EQ(ProgramPictureId("KikuM0.mp_0.bmp"), -1);
}

}  // namespace
