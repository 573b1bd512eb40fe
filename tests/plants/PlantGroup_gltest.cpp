/*
 * Draws each plant-group kind and a lotus on a real offscreen GL context, then checks three things
 * per case: which texture is left bound, how deep the modelview stack is and whether GL raised an
 * error. The random source is reset before setup, which builds the blossom list and the lotus
 * mesh. Each case draws three frames inside a push/pop pair.
 */
#include <gtest/gtest.h>

#include <memory>

#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantGroup.h"
#include "plants/PlantHasu.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

// On a real context: every kind draws without a GL error, binds the texture
// it shows and leaves the matrix stack as deep as it found it.
TEST(PlantGroupGl, KindsDrawCleanlyWithTheirOwnTexture)
{
    COffscreenContext ctx(64, 64);
    ASSERT_TRUE(ctx.Ok());
    GLuint tex[3];
    glGenTextures(3, tex);
    CRuntimeRand::Reset();
    auto group = std::make_unique<CPlantGroup>();
    group->Setup();
    ASSERT_TRUE(glIsList(group->m_nBlossomList));
    auto hasu = std::make_unique<CPlantHasu>();
    hasu->m_plantScale[0] = 1.2f;
    hasu->m_plantScale[1] = 1.8f;
    hasu->m_plantScale[2] = 0.03f;
    ASSERT_EQ(hasu->Init(), 1);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    struct Case {
        int kind;
        GLuint bound;
    };
    // Bound before each case, so that kind 3 and the lotus, which bind no texture, show it still
    // bound.
    const GLuint none = 4242;
    const Case cases[] = {{0, tex[1]}, {1, tex[2]}, {2, tex[0]}, {3, none}, {-1, none}};
    for (const Case& c : cases) {
        glBindTexture(GL_TEXTURE_2D, none);
        for (int frame = 0; frame < 3; ++frame) {
            glPushMatrix();
            if (c.kind >= 0) group->Draw(c.kind, tex[0], tex[1], tex[2]);
            else hasu->Draw();
            glPopMatrix();
        }
        GLint bound = 0, depth = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(static_cast<GLuint>(bound), c.bound) << c.kind;
        EXPECT_EQ(depth, 1) << c.kind;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.kind;
    }
    // Draws change these class-wide values, so the test puts them back for the tests that run
    // after it.
    CPlantGroup::s_fRipplePhase = 0.0f;
    CPlantGroup::s_nRippleCount = 0;
    CPlantGroup::s_bTiltDown = 1;
}
