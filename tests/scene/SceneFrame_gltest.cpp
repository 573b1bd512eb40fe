/*
 * Renders one whole frame in a 640-by-400 offscreen context in the aquarium's order, floor pass,
 * backdrop pass, a bubble step and plant pass, and checks a few pixels. A sprite built in code
 * serves as the bubble texture, and the emitter is stepped 200 times first so the bubbles are
 * already rising. When PELAGORA_SCENE_SHOT names a file the frame is also saved as a PNG, for
 * looking at by eye.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/TestEnvironment.h"
#include "common/SceneTestTank.h"
#include "egl/OffscreenContext.h"
#include "scene/BubbleEmitter.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::scene;
using namespace pelagora::settings;

namespace {

// A soft bubble sprite: clear centre, bright rim, black (transparent) outside.
GLuint MakeBubbleTexture()
{
    const int n = 32;
    std::vector<unsigned char> px(n * n * 4, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // dx and dy run from -1 to 1 across the sprite at texel centres, so r is 1 at the
            // circle's edge.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The rim peaks at r 0.85 with width 0.12, the glint is centred at (-0.35, 0.35), and
            // a 0.08 fill covers the inside; v is capped at 1.
            const float rim = r < 1 ? std::exp(-std::pow((r - 0.85f) / 0.12f, 2.0f)) : 0.0f;
            const float glint = std::exp(-((dx + 0.35f) * (dx + 0.35f) + (dy - 0.35f) * (dy - 0.35f)) / 0.02f);
            const float v = std::min(1.0f, rim + glint + (r < 1 ? 0.08f : 0.0f));
            unsigned char* p = &px[(y * n + x) * 4];
            // Red and green stay below blue except in the glint, so the sprite reads bluish; alpha
            // follows v.
            p[0] = p[1] = static_cast<unsigned char>(200 * v + 55 * glint);
            p[2] = static_cast<unsigned char>(255 * v);
            p[3] = static_cast<unsigned char>(255 * v);
        }
    }
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return tex;
}

}  // namespace

// One frame of the tank as the frame camera sees it at start: the floor's
// start shape under the fixed green backdrop, with the bubbles rising.
TEST_F(TestEnvironment, SceneFrameAtStart)
{
    const int w = 640, h = 400;
    COffscreenContext ctx(w, h);
    ASSERT_TRUE(ctx.Ok());
    AquariumSettings settings{};
    settings.showTerra = 1;
    settings.frontFixed = 1;
    settings.frontColor = 0xFFFFFF;
    settings.backFixed = 1;
    settings.backColor = 0x00BB00;
    settings.bubbleNum = 190;
    settings.lightIntensity = 1;

    SceneTestTank tank;
    CTankFloor floor;
    floor.Setup(100, 50, 1);
    CBubbleEmitter bubbles;
    const GLuint sprite = MakeBubbleTexture();
    ASSERT_TRUE(bubbles.Init(200, BubbleTextures{sprite, sprite, sprite}));
    bubbles.SetHidden(false);
    // Stepped 200 times before the frame with a first argument of 200 - bubbleNum, here 10.
    for (int i = 0; i < 200; ++i) bubbles.Draw(200 - settings.bubbleNum, false, settings.lightIntensity);

    SceneSources s;
    tank.Fill(s);
    s.floor = &floor;
    CSceneDrawing scene(settings, s);
    // The bubble step of the fish pass, between the backdrop and the plants.
    auto drawBubbles = [&] {
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glPushMatrix();
        // Additive blend with depth test off: bubbles brighten what is behind them and, with the
        // test off, write no depth either.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glPushMatrix();
        // The sums place the bubbles at x 0.5, y -70, z -175.
        glTranslatef(-5.0f + 5.5f, -25.0f - 45.0f, -90.0f - 85.0f);
        bubbles.Draw(200 - settings.bubbleNum, false, settings.lightIntensity);
        glPopMatrix();
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glPopMatrix();
    };

    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0.5f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double a = static_cast<double>(w) / h;
    // Near plane 1, far 1000, the width scaled by the aspect 640 / 400 = 1.6.
    glFrustum(-0.4 * a, 0.4 * a, -0.4, 0.4, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The camera sits at z -5 looking down -z with y up.
    gluLookAt(0, 0, -5, 0, 0, -500, 0, 1, 0);
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.DrawFloorPass({});
    scene.DrawBackdropPass();
    drawBubbles();
    scene.DrawPlantPass({});
    glFinish();
    if (const char* shot = std::getenv("PELAGORA_SCENE_SHOT")) ctx.SavePng(shot);

    // Backdrop above, grey floor across the bottom, and something brighter where bubbles rise.
    const uint32_t sky = ctx.Pixel(20, h - 20);
    EXPECT_EQ(Red(sky), 0);
    EXPECT_EQ(Green(sky), 187);
    const uint32_t ground = ctx.Pixel(w / 2 + 100, 10);
    EXPECT_NEAR(Red(ground), 51, 2);
    EXPECT_NEAR(Green(ground), 51, 2);
    EXPECT_NEAR(Blue(ground), 51, 2);
    int bubblePixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = w / 2 - 40; x < w / 2 + 40; ++x) bubblePixels += Blue(ctx.Pixel(x, y)) > 60 ? 1 : 0;
    EXPECT_GT(bubblePixels, 20);
}
