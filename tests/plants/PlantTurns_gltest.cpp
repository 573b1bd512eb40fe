#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/ProgramTextures.h"
#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantCalla.h"
#include "plants/PlantCattleya.h"
#include "plants/PlantKatakuri.h"
#include "plants/PlantKikuM.h"
#include "plants/PlantSyaga.h"
#include "plants/PlantTeteTete.h"
#include "plants/PlantTuwabuki.h"

using namespace pelagora::assets;
using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {

struct PlantContext : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(ctx.Ok());
        CRuntimeRand::Reset();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    COffscreenContext ctx{16, 16};
};

}  // namespace

// The orchid's draw stands it up by turning -90 degrees about x and leaves
// the matrix turned, for its caller to pop: the draw's calls run through a
// real context and the matrix is read back from it.
TEST_F(PlantContext, CattleyaLeavesTheMatrixTurnedBackAboutX)
{
    auto cattleya = std::make_unique<CPlantCattleya>();
    for (int variant : {1, 0, 2}) {
        glLoadIdentity();
        cattleya->Draw(variant);
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        // y goes to -z and z to y: columns (1,0,0), (0,0,-1), (0,1,0).
        const float want[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], want[i], 1e-6) << variant << " " << i;
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1) << variant;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Every plant draw of these kinds, live and compiled into a list, leaves no
// GL error and the matrix stack as it found it (the turn of the callas and
// orchid aside, which their callers pop).
TEST_F(PlantContext, PlantDrawsLeaveNoGlError)
{
    auto syaga = std::make_unique<CPlantSyaga>();
    auto katakuri = std::make_unique<CPlantKatakuri>();
    auto teteTete = std::make_unique<CPlantTeteTete>();
    auto tuwabuki = std::make_unique<CPlantTuwabuki>();
    auto kikuM = std::make_unique<CPlantKikuM>();
    auto cattleya = std::make_unique<CPlantCattleya>();
    auto calla = std::make_unique<CPlantCalla>();
    kikuM->LoadTexture({});
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"syaga", [&] { syaga->Draw(0); }},        {"syaga ring", [&] { syaga->Draw(2); }},
        {"syaga still", [&] { syaga->DrawStatic(); }}, {"katakuri", [&] { katakuri->Draw(); }},
        {"tetetete", [&] { teteTete->Draw(); }},   {"tetetete small", [&] { teteTete->DrawSmall(); }},
        {"tuwabuki", [&] { tuwabuki->Draw(); }},   {"calla 1", [&] { calla->Draw(1); }},
        {"calla 0", [&] { calla->Draw(0); }},      {"cattleya 1", [&] { cattleya->Draw(1); }},
        {"cattleya 0", [&] { cattleya->Draw(0); }}, {"kikuM", [&] { kikuM->Draw(); }},
    };
    for (const Case& c : cases) {
        for (bool compiled : {false, true}) {
            glLoadIdentity();
            glPushMatrix();
            if (compiled) {
                const GLuint list = glGenLists(1);
                glNewList(list, GL_COMPILE);
                c.draw();
                glEndList();
                glCallList(list);
                glDeleteLists(list, 1);
            } else {
                c.draw();
            }
            glPopMatrix();
            GLint depth = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
            EXPECT_EQ(depth, 1) << c.name;
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name << (compiled ? " in a list" : "");
        }
    }
}

// Built without the picture, the radial plant's texture is a name bound to
// GL_TEXTURE_2D with no image, and nothing reports an error.
TEST_F(PlantContext, KikuMTextureWithoutItsPictureIsANameWithoutAnImage)
{
    auto kikuM = std::make_unique<CPlantKikuM>();
    const char* asked = nullptr;
    // The program's picture loader, in a build that holds no picture of that name.
    const PlantTextureLoader withoutPicture = [&](const char* name, GLuint* texture) {
        asked = name;
        LoadPictureTexture("", texture);
    };
    CPlantKikuM::s_textures[0].id = 0;
    EXPECT_EQ(kikuM->LoadTexture(withoutPicture), 1);
    EXPECT_STREQ(asked, "KikuM0");
    const GLuint name = CPlantKikuM::s_textures[0].id;
    EXPECT_NE(name, 0u);
    EXPECT_TRUE(glIsTexture(name));
    GLint bound = 0, width = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // And the plant draws with it, bound and empty, without an error.
    glPushMatrix();
    kikuM->Draw();
    glPopMatrix();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &CPlantKikuM::s_textures[0].id);
    CPlantKikuM::s_textures[0].id = 0;
}
