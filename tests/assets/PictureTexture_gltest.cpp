/*
 * Drives the picture-texture code in an offscreen GL context: CreatePictureTexture, and
 * CPictureLevelsBuilder feeding UploadPictureLevels. The tests check four things. Each texture
 * gets a full mipmap chain down to 1 x 1 with trilinear filtering and edge clamping, plus S3TC
 * formats when the driver offers them. Texel row 0 maps to t = 0. Invalid arguments give 0 and
 * keep no texture name. Rows fed to the builder top first land in the right band on every level.
 * The small helpers query whatever texture is currently bound, so each test binds before asking.
 */
#include <gtest/gtest.h>


#include <cstring>
#include <vector>

#include "assets/PictureTexture.h"
#include "egl/OffscreenContext.h"

using namespace pelagora::assets;

namespace {

GLint Level(int level, GLenum what)
{
    // Starting at -1 makes a query that writes nothing show up as a mismatch.
    GLint v = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, what, &v);
    return v;
}

GLint Param(GLenum what)
{
    GLint v = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, what, &v);
    return v;
}

bool HasS3tc()
{
    // The extension string is searched as plain text. A null string, as with no current context,
    // counts as no S3TC.
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return ext && std::strstr(ext, "GL_EXT_texture_compression_s3tc");
}

// w x h texels, bottom half green, top half red; alpha 0 in the bottom half when asked.
std::vector<uint8_t> Bands(int w, int h, int channels)
{
    std::vector<uint8_t> t(size_t(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &t[(size_t(y) * w + x) * channels];
            // The top half is rows y >= h / 2. For a 1 x 1 picture, row 0 satisfies 0 >= 0, so the
            // single texel is red.
            const bool top = y >= h / 2;
            p[0] = top ? 235 : 16;
            p[1] = top ? 16 : 235;
            p[2] = 16;
            if (channels == 4) p[3] = top ? 255 : 0;
        }
    return t;
}

}  // namespace

TEST(PictureTextureTest, PicturesGoUpWithEveryMipmapClampedAndCompressedWhereOffered)
{
    COffscreenContext ctx(64, 64);
    ASSERT_TRUE(ctx.Ok());
    struct Case {
        // The level count is floor(log2 of the longer side) + 1. So 64 x 32 gives 7 levels (64
        // down to 1), 16 x 16 gives 5, and 1 x 1 gives 1.
        int w, h, channels, levels;
        GLenum compressed;
    } cases[] = {
        {64, 32, 3, 7, GL_COMPRESSED_RGB_S3TC_DXT1_EXT},
        {16, 16, 4, 5, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT},
        {1, 1, 3, 1, GL_COMPRESSED_RGB_S3TC_DXT1_EXT},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> texels = Bands(c.w, c.h, c.channels);
        const GLuint tex = CreatePictureTexture(c.w, c.h, c.channels, texels.data());
        ASSERT_NE(tex, 0u) << c.w << "x" << c.h;
        glBindTexture(GL_TEXTURE_2D, tex);
        EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH), c.w);
        EXPECT_EQ(Level(0, GL_TEXTURE_HEIGHT), c.h);
        // The last level is 1 x 1 even for 64 x 32, so the shorter side stops shrinking at 1 while
        // the longer one finishes.
        EXPECT_EQ(Level(c.levels - 1, GL_TEXTURE_WIDTH), 1) << "the smallest mipmap";
        EXPECT_EQ(Level(c.levels - 1, GL_TEXTURE_HEIGHT), 1);
        EXPECT_EQ(Param(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
        EXPECT_EQ(Param(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        EXPECT_EQ(Param(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        EXPECT_EQ(Param(GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
        // The compressed format is only required when the extension is present. Without it, any
        // internal format passes.
        if (HasS3tc()) {
            EXPECT_EQ(GLenum(Level(0, GL_TEXTURE_INTERNAL_FORMAT)), c.compressed);
        }
        glDeleteTextures(1, &tex);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(PictureTextureTest, TheFirstTexelRowIsTheBottomOfTheQuad)
{
    COffscreenContext ctx(64, 64);
    ASSERT_TRUE(ctx.Ok());
    // Bands puts green in rows 0 to 31 and red above, so a correct upload shows green at the
    // bottom of the quad.
    const std::vector<uint8_t> texels = Bands(64, 64, 3);
    const GLuint tex = CreatePictureTexture(64, 64, 3, texels.data());
    ASSERT_NE(tex, 0u);
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The unit square fills the whole 64 x 64 viewport, so texture t and window height run
    // together.
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(0, 0);
    glTexCoord2f(1, 0), glVertex2f(1, 0);
    glTexCoord2f(1, 1), glVertex2f(1, 1);
    glTexCoord2f(0, 1), glVertex2f(0, 1);
    glEnd();
    // The samples at heights 8 and 56 sit well inside each band, away from the filtered seam at
    // 32.
    const uint32_t bottom = ctx.Pixel(32, 8), top = ctx.Pixel(32, 56);
    EXPECT_GT(Green(bottom), 200);
    EXPECT_LT(Red(bottom), 40);
    EXPECT_GT(Red(top), 200);
    EXPECT_LT(Green(top), 40);
    glDeleteTextures(1, &tex);
}

TEST(PictureTextureTest, WhatCannotBeATextureLeavesNone)
{
    COffscreenContext ctx(16, 16);
    ASSERT_TRUE(ctx.Ok());
    // The buffer is large enough for any of the calls, so only the arguments decide the refusal.
    const std::vector<uint8_t> texels(64 * 64 * 4, 128);
    EXPECT_EQ(CreatePictureTexture(0, 4, 3, texels.data()), 0u);
    EXPECT_EQ(CreatePictureTexture(4, 4, 2, texels.data()), 0u);
    EXPECT_EQ(CreatePictureTexture(4, 4, 3, nullptr), 0u);
    GLuint probe = 0;
    glGenTextures(1, &probe);
    // In a fresh context the first name handed out is 1. Getting 1 here shows that none of the
    // three failing calls kept a texture name.
    EXPECT_EQ(probe, 1u) << "no texture name was left behind";
}

TEST(PictureTextureTest, RowsBuiltInBatchesLandWhereTheyBelongOnEveryLevel)
{
    // 256 x 1024 in four bands from the bottom, more rows than one batch
    // holds, built row by row top first as a picture comes.
    const int w = 256, h = 1024;
    const uint8_t colours[4][3] = {{235, 16, 16}, {16, 235, 16}, {16, 16, 235}, {235, 235, 16}};
    for (bool compress : {true, false}) {
        CPictureLevelsBuilder builder;
        ASSERT_TRUE(builder.Begin(w, h, 3, compress));
        std::vector<uint8_t> row(size_t(w) * 3);
        for (int y = h - 1; y >= 0; --y) {
            // The band is y * 4 / h, so rows 0 to 255 are band 0 and rows 768 to 1023 are band 3.
            for (int x = 0; x < w; ++x) std::copy(colours[y * 4 / h], colours[y * 4 / h] + 3, &row[size_t(x) * 3]);
            builder.Row(y, row.data());
        }
        CPictureLevels levels;
        ASSERT_TRUE(builder.Finish(levels));
        // 1024 rows halve down to 1 in ten steps, which gives 11 levels.
        ASSERT_EQ(levels.levels.size(), 11u);

        // The builder ran before any context existed, so building the levels needs no GL. Only the
        // upload does.
        COffscreenContext ctx(64, 64);
        ASSERT_TRUE(ctx.Ok());
        const GLuint tex = UploadPictureLevels(levels);
        ASSERT_NE(tex, 0u);
        // Drawn 64 pixels tall the texture shows its level of 64 rows; then
        // held to its largest level.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 1, 0, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, tex);
        glColor3f(1, 1, 1);
        glViewport(0, 0, 64, 64);
        for (int maxLevel : {1000, 0}) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
            glClear(GL_COLOR_BUFFER_BIT);
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0), glVertex2f(0, 0);
            glTexCoord2f(1, 0), glVertex2f(1, 0);
            glTexCoord2f(1, 1), glVertex2f(1, 1);
            glTexCoord2f(0, 1), glVertex2f(0, 1);
            glEnd();
            for (int band = 0; band < 4; ++band) {
                // Each band covers 16 of the 64 window rows, so height band * 16 + 8 is its
                // middle.
                const uint32_t p = ctx.Pixel(32, band * 16 + 8);
                // The tolerance of 12 absorbs the error from block compression and filtering.
                EXPECT_NEAR(Red(p), colours[band][0], 12) << compress << " " << maxLevel << " band " << band;
                EXPECT_NEAR(Green(p), colours[band][1], 12) << compress << " " << maxLevel << " band " << band;
            }
        }
        glDeleteTextures(1, &tex);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}
