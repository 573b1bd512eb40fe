/*
 * Checks that COffscreenContext gives a working GL context of the requested size. A fixed-function
 * quad shows up in the pixels read back, with the clear colour beside it. Selection mode reports a
 * hit together with its loaded name.
 */
#include <gtest/gtest.h>

#include "egl/OffscreenContext.h"

// The headless context the GL tests stand on: fixed-function drawing, depth
// test and the selection buffer all work without an X server.
TEST(OffscreenContext, DrawsFixedFunctionGeometry)
{
    COffscreenContext ctx(64, 64);
    ASSERT_TRUE(ctx.Ok());
    glClearColor(0, 0, 1, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel here. The quad covers x from 0 to 32, so (10,10) is red and (50,10)
    // keeps the clear colour.
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(32, 0);
    glVertex2f(32, 64);
    glVertex2f(0, 64);
    glEnd();
    glFinish();
    uint32_t left = ctx.Pixel(10, 10), right = ctx.Pixel(50, 10);
    EXPECT_EQ(Red(left), 255);
    EXPECT_EQ(Blue(left), 0);
    EXPECT_EQ(Red(right), 0);
    EXPECT_EQ(Blue(right), 255);
    // The alpha of 0.5 times 255 is 127.5, which the test expects stored as 128.
    EXPECT_EQ(Alpha(right), 128);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(OffscreenContext, SelectionBufferReportsHits)
{
    COffscreenContext ctx(64, 64);
    ASSERT_TRUE(ctx.Ok());
    GLuint buffer[64] = {};
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    // Gives glLoadName a slot to replace, since the name stack starts empty.
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLoadName(7);
    glBegin(GL_TRIANGLES);
    glVertex2f(-0.5f, -0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(0, 0.5f);
    glEnd();
    GLint hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 1);
    EXPECT_EQ(buffer[0], 1u);   // one name on the stack
    // A hit record holds the name count, the minimum depth and the maximum depth, then the names,
    // so the fourth word is 7.
    EXPECT_EQ(buffer[3], 7u);
}
