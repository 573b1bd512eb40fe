/*
 * Exercises the BMP-to-texture path: ScaleToPowerOfTwo, CreateBmpTexture, CreateMipmapTexture,
 * CreateBlankTexture, LoadAssetTexture and LoadProgramTextures. The fixture holds an offscreen
 * context and a folder from GetTempFolder. Put writes fixture bytes into that folder, the helpers
 * read back the bound texture's level 0, and Listing shows which files a load left behind. The
 * asset tests check both the texture names handed out and that files in the folder are neither
 * read nor deleted beyond what extraction itself keeps.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "assets/AssetExtraction.h"
#include "assets/BmpFixtures.h"
#include "assets/ProgramTextures.h"
#include "assets/TextureImage.h"
#include "common/TestEnvironment.h"
#include "egl/OffscreenContext.h"
#include "platform/TempFolder.h"

using namespace pelagora::assets;
using namespace pelagora::platform;

namespace fs = std::filesystem;
using bmpfix::Rgb;

class TextureTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(m_ctx.Ok());
        m_folder = GetTempFolder();
        ASSERT_FALSE(m_folder.empty());
    }
    // The name is appended straight onto m_folder, so the folder string is used as a prefix as it
    // stands.
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::string path = m_folder + name;
        EXPECT_TRUE(bmpfix::Write(path, bytes));
        return path;
    }
    static GLint Level0(GLenum what)
    {
        GLint v = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, what, &v);
        return v;
    }
    static std::vector<uint8_t> Texels(int w, int h)
    {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        return rgba;
    }
    // Returns the bare file names only, so comparisons ignore the folder path.
    std::set<std::string> Listing() const
    {
        std::set<std::string> names;
        for (auto& e : fs::directory_iterator(m_folder)) names.insert(e.path().filename().string());
        return names;
    }
    COffscreenContext m_ctx{16, 16};
    std::string m_folder;
};

TEST_F(TextureTest, SidesBecomePowersOfTwoWithinTheCap)
{
    struct Case {
        int w, h, bits;
        bool scaled;
        GLenum format;
        int tw, th;
    } cases[] = {
        {640, 480, 24, true, GL_BGR, 512, 512},  {1, 1, 24, true, GL_BGR, 2, 2},
        {64, 64, 24, false, GL_BGR, 64, 64},     {64, 64, 8, true, GL_BGR, 64, 64},
        {64, 64, 32, false, GL_BGRA, 64, 64},    {100, 30, 32, true, GL_BGRA, 128, 32},
        {3, 5, 8, true, GL_BGR, 4, 8},           {1024, 2, 24, true, GL_BGR, 512, 2},
    };
    for (const Case& c : cases) {
        std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + "x" + std::to_string(c.bits) + ".bmp";
        std::vector<Rgb> palette = {{10, 20, 30}, {40, 50, 60}};
        // The palette only matters at 8 bits, where r = x & 1 alternates entries 0 and 1.
        auto bytes = bmpfix::Make(c.w, c.h, c.bits, [](int x, int) { return Rgb{uint8_t(x & 1), 90, 200}; }, palette);
        std::string path = Put(name, bytes);
        BitmapFile file;
        ASSERT_TRUE(LoadBitmapFile(path, file)) << name;
        TextureImage image;
        EXPECT_EQ(ScaleToPowerOfTwo(file, image), c.scaled) << name;
        EXPECT_EQ(image.format, c.format) << name;
        EXPECT_EQ(image.components, c.bits == 32 ? 4 : 3) << name;

        GLuint tex = 0;
        CreateBmpTexture(path, &tex);
        EXPECT_NE(tex, 0u);
        // Level0 reads the texture that CreateBmpTexture left bound.
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), c.tw) << name;
        EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), c.th) << name;
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(filter, GL_LINEAR) << name;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureTest, UploadsColoursInTheirOwnOrder)
{
    // 24 bits unchanged, 8 bits through the palette, and a 1 x 1 picture scaled up.
    GLuint tex = 0;
    CreateBmpTexture(Put("c24.bmp", bmpfix::Solid(64, 64, 24, {200, 100, 50})), &tex);
    auto t = Texels(64, 64);
    EXPECT_EQ(t[0], 200);
    EXPECT_EQ(t[1], 100);
    EXPECT_EQ(t[2], 50);
    // A 24-bit picture is uploaded fully opaque, so alpha reads 255.
    EXPECT_EQ(t[3], 255);

    CreateBmpTexture(Put("c8.bmp", bmpfix::Make(64, 64, 8, [](int, int) { return Rgb{1, 0, 0}; },
                                                {{0, 0, 0}, {30, 160, 220}})),
                     &tex);
    t = Texels(64, 64);
    // Index 1 reads the second palette entry, (30, 160, 220).
    EXPECT_EQ(t[0], 30);
    EXPECT_EQ(t[1], 160);
    EXPECT_EQ(t[2], 220);

    CreateBmpTexture(Put("c1.bmp", bmpfix::Solid(1, 1, 24, {7, 8, 9})), &tex);
    // The 1 x 1 picture scaled to 2 x 2 repeats its colour in all four texels.
    t = Texels(2, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t[i * 4], 7) << i;
        EXPECT_EQ(t[i * 4 + 2], 9) << i;
    }
}

TEST_F(TextureTest, MipmapsKeepBlackTransparent)
{
    // Columns 0 and 1 are pure black. Columns 2 and 3 are (0, 0, 1), which is not black.
    auto bytes = bmpfix::Make(4, 4, 24, [](int x, int) { return x < 2 ? Rgb{0, 0, 0} : Rgb{0, 0, 1}; });
    GLuint tex = 0;
    CreateMipmapTexture(Put("bg.bmp", bytes), &tex);
    ASSERT_EQ(Level0(GL_TEXTURE_WIDTH), 4);
    auto t = Texels(4, 4);
    // The alphas of texels 0 to 3 in row 0: only the pure-black texels are transparent.
    EXPECT_EQ(t[3], 0);
    EXPECT_EQ(t[7], 0);
    EXPECT_EQ(t[11], 255);
    EXPECT_EQ(t[15], 255);
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(v, GL_LINEAR_MIPMAP_NEAREST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &v);
    EXPECT_EQ(v, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v);
    EXPECT_EQ(v, GL_REPEAT);
}

TEST_F(TextureTest, UnreadableFileLeavesTheTextureWithoutImage)
{
    GLuint tex = 0;
    // Five bytes after the magic cannot be parsed, yet a texture name is still handed out, with a
    // width of 0.
    CreateBmpTexture(Put("junk.bmp", {'B', 'M', 1, 2, 3}), &tex);
    EXPECT_NE(tex, 0u);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 0);
    CreateMipmapTexture(m_folder + "missing.bmp", &tex);
    EXPECT_NE(tex, 0u);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 0);
}

TEST_F(TextureTest, BlankTextureIsTransparentBlack)
{
    GLuint tex = CreateBlankTexture();
    EXPECT_NE(tex, 0u);
    // The blank texture is 128 x 128, every byte zero including alpha.
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 128);
    EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), 128);
    auto t = Texels(128, 128);
    EXPECT_EQ(std::count(t.begin(), t.end(), 0), static_cast<long>(t.size()));
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(v, GL_LINEAR);
}

TEST_F(TextureTest, AbsentIdGivesANameWithoutImageAndLeavesTheUsersFiles)
{
    // Files of the user's that share the absent asset's names are neither read nor deleted.
    Put("Water.bmp", bmpfix::Solid(8, 8, 24, {1, 2, 3}));
    // These two user files share the asset's name and must survive the load untouched.
    Put("Water.ad", {1, 2, 3});
    GLuint tex = 0;
    // With an id that has no asset, only an empty texture name comes back.
    LoadAssetTexture(165, m_folder, "Water", AssetTextureKind::Bmp, &tex);
    EXPECT_NE(tex, 0u);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 0);
    GLuint mip = 0;
    LoadAssetTexture(164, m_folder, "Water", AssetTextureKind::Mipmap, &mip);
    EXPECT_NE(mip, 0u);
    // Each call hands out its own name, even for the same asset name.
    EXPECT_NE(mip, tex);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 0);
    EXPECT_EQ(Listing(), (std::set<std::string>{"Water.ad", "Water.bmp"}));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(TextureTest, AFailedExtractionStillGivesANameAndLeavesNoStalePicture)
{
    // A picture of ours from an earlier run, and the stored copy's name taken
    // by a folder, so this run's extraction fails.
    Put("fish3.bmp", bmpfix::Solid(8, 8, 24, {9, 9, 9}));
    // A directory named like the stored copy makes this run's write fail.
    ASSERT_EQ(mkdir((m_folder + "fish3.ad").c_str(), 0700), 0);
    GLuint tex = 0;
    LoadAssetTexture(10003, m_folder, "fish3", AssetTextureKind::Bmp, &tex);
    EXPECT_NE(tex, 0u);
    EXPECT_EQ(Listing(), (std::set<std::string>{"fish3.ad"}));  // the folder stays, refused, not removed
    rmdir((m_folder + "fish3.ad").c_str());
}

TEST_F(TextureTest, StartUpLoadsEverythingAndKeepsOnlyTheSound)
{
    GLuint bg[4] = {}, fish[25] = {}, plant[18] = {};
    // The sizes of bg, fish and plant fix how many textures each group expects: 4, 25 and 18.
    LoadProgramTextures(m_folder, bg, fish, plant);
    // Only the sound's stored copy and its wave file stay after loading. Every picture file is
    // gone.
    EXPECT_EQ(Listing(), (std::set<std::string>{"Music.ad", "Music.wav"}));
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(bg[i], 0u);
        glBindTexture(GL_TEXTURE_2D, bg[i]);
        EXPECT_GT(Level0(GL_TEXTURE_WIDTH), 0) << "background " << i;
    }
    for (int i = 0; i < 25; ++i) {
        ASSERT_NE(fish[i], 0u);
        glBindTexture(GL_TEXTURE_2D, fish[i]);
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 256) << "fish " << i;
    }
    for (int i = 0; i < 18; ++i) {
        ASSERT_NE(plant[i], 0u);
        glBindTexture(GL_TEXTURE_2D, plant[i]);
        // Plants 1 and 7 are expected to have no image. Every other plant is 256 wide.
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), (i == 1 || i == 7) ? 0 : 256) << "plant " << i;
    }
    std::set<GLuint> names(bg, bg + 4);
    names.insert(fish, fish + 25);
    names.insert(plant, plant + 18);
    // 4 + 25 + 18 = 47, so no two textures share a name.
    EXPECT_EQ(names.size(), 47u);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_exits.empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
