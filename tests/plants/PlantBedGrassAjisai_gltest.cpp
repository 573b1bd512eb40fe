/*
 * Draws the bed in modes 0 and 1, the grass and the ajisai into a 64 x 64 offscreen context with
 * depth, lighting and colour material on. Each draw must raise no GL error, must leave the
 * modelview stack at its earlier depth, and must turn at least one pixel non-black. The random
 * source is reset before the plants are built, so they come out the same on every run.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantAjisai.h"
#include "plants/PlantBed.h"
#include "plants/PlantGrass.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

// Each plant drawn in a real context, as the plant pass draws it (texturing
// on, lit, from a camera in front): no GL error, the matrix stack as deep as
// before, and the plant covers part of the picture.
TEST(PlantBedGrassAjisai, DrawWithoutErrorAndShowOnScreen)
{
    constexpr int kSize = 64;
    COffscreenContext ctx(kSize, kSize);
    ASSERT_TRUE(ctx.Ok());
    CRuntimeRand::Reset();
    auto ajisai = std::make_unique<CPlantAjisai>();
    auto grass = std::make_unique<CPlantGrass>();
    auto bed = std::make_unique<CPlantBed>();
    grass->Init(52.5f, 51.4f, 53.05f, 0, 0, 0);
    bed->Init(20.5f, 20.4f, 20.05f, 0, 0, 0);
    ajisai->m_plantScale[0] = ajisai->m_plantScale[1] = 1.6f;
    ajisai->m_plantScale[2] = 0.04f;
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    struct Case {
        const char* name;
        std::function<void()> draw;
        float reach;
    };
    // reach is the camera's distance down +z from the origin it looks at; bed mode 1 is viewed
    // from 90.
    const Case cases[] = {
        {"bed", [&] { bed->Draw(0); }, 40},
        {"bed bulb", [&] { bed->Draw(1); }, 90},
        {"grass", [&] { grass->Draw(); }, 30},
        {"ajisai", [&] { ajisai->Draw(); }, 30},
    };
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    for (const Case& c : cases) {
        glClearColor(0, 0, 0, 1);
        // Clearing to black for every case means any lit pixel found comes from this draw alone.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60, 1, 1, 500);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 0, c.reach, 0, 0, 0, 0, 1, 0);
        glColor3f(1, 1, 1);
        GLint before = 0, after = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
        // The push and pop around the draw keep the camera matrix for the next case. The depth
        // compare then catches a draw that leaves its own pushes and pops unbalanced.
        glPushMatrix();
        c.draw();
        glPopMatrix();
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
        // glFinish makes the draw complete before the error check and the pixel read.
        glFinish();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
        EXPECT_EQ(after, before) << c.name;
        std::vector<unsigned char> pixels(kSize * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int lit = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 0) ++lit;
        EXPECT_GT(lit, 0) << c.name;
    }
}
