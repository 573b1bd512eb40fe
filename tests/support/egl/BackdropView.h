#pragma once
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "egl/OffscreenContext.h"

// Looks straight at the scene's backdrop, which then fills the picture, and clears it.
inline void LookAtBackdrop(const COffscreenContext& ctx)
{
    glViewport(0, 0, ctx.Width(), ctx.Height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -60, 75, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

inline void ExpectRgb(uint32_t pixel, int r, int g, int b, int tolerance = 0)
{
    EXPECT_NEAR(Red(pixel), r, tolerance);
    EXPECT_NEAR(Green(pixel), g, tolerance);
    EXPECT_NEAR(Blue(pixel), b, tolerance);
}
