/*
 * Checks a ripple effect's drop slots and its 32-by-32 vertex grid. Resize sets the size, the
 * diagonal and a free age for every slot, and AddDrop then maps a pixel to a grid cell, starts
 * that slot's age at 28 and gives it a reach. Seven drops fill the slots until the next Resize
 * frees them, and a zero width or height is ignored, so AddDrop before any size leaves the slots
 * untouched.
 */
#include <gtest/gtest.h>

#include "scene/RippleEffect.h"

using namespace pelagora::scene;

TEST(RippleEffect, ResizeFreesEverySlotAndLaysOutTheGrid)
{
    CRippleEffect r;
    r.Resize(1024, 768);
    // 1024 by 768 gives a diagonal of sqrt(1024² + 768²) = 1280, and a free slot's age is that
    // diagonal plus 2048, here 3328, with no reach.
    EXPECT_EQ(r.Diagonal(), 1280);
    for (int i = 0; i < CRippleEffect::kDrops; ++i) {
        EXPECT_EQ(r.DropAge(i), 1280 + 2048);
        EXPECT_EQ(r.DropReachOf(i), 0);
    }
    EXPECT_FLOAT_EQ(r.Vertex(0, 0).x, -1.0f);
    EXPECT_FLOAT_EQ(r.Vertex(31, 0).x, 1.0f);
    EXPECT_FLOAT_EQ(r.Vertex(0, 31).y, 1.0f);
    EXPECT_FLOAT_EQ(r.Vertex(31, 31).u, 1.0f);
    EXPECT_FLOAT_EQ(r.Vertex(0, 31).v, 1.0f);
    // u runs across the 32 columns as column / 31, so column 10 sits at 10/31 and column 31 at 1.
    EXPECT_FLOAT_EQ(r.Vertex(10, 0).u, 10.0f / 31.0f);
}

TEST(RippleEffect, DropCellAndReach)
{
    struct Case {
        int w, h, x, y;
        int col, row, reach;
    } cases[] = {
        {1024, 768, 512, 384, 16, 16, 1065},  // centre: 1024 * 22.627 / 32 + 341
        {1024, 768, 0, 0, 0, 0, 1789},        // corner: the far corner is 45.25 cells off
        {1024, 768, 1023, 767, 31, 31, 1743},
        {800, 600, 100, 500, 4, 26, 1296},
    };
    for (const Case& c : cases) {
        CRippleEffect r;
        r.Resize(c.w, c.h);
        r.AddDrop(c.x, c.y);
        EXPECT_EQ(r.DropX(0), c.col);
        EXPECT_EQ(r.DropY(0), c.row);
        EXPECT_EQ(r.DropAge(0), 28);
        EXPECT_EQ(r.DropReachOf(0), c.reach) << c.x << "," << c.y;
    }
}

TEST(RippleEffect, EighthDropIsIgnoredUntilTheNextResize)
{
    CRippleEffect r;
    r.Resize(1024, 768);
    for (int i = 0; i < 7; ++i) r.AddDrop(i * 100, 100);
    // A drop at x lands in column x * 32 / width, truncated: 600 on a width of 1024 gives 18.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.DropX(i), i * 100 * 32 / 1024) << i;
    r.AddDrop(1000, 700);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(r.DropX(i), i * 100 * 32 / 1024);
        EXPECT_EQ(r.DropAge(i), 28);
    }
    r.Resize(1024, 768);
    // The Resize frees slot 0 again: (1000, 700) lands in column 1000 * 32 / 1024 = 31 and row 700
    // * 32 / 768 = 29.
    r.AddDrop(1000, 700);
    EXPECT_EQ(r.DropX(0), 31);
    EXPECT_EQ(r.DropY(0), 29);
}

TEST(RippleEffect, ZeroSizeIsIgnored)
{
    CRippleEffect r;
    r.AddDrop(10, 10);  // never sized: nothing to divide by
    EXPECT_EQ(r.DropAge(0), 0);
    r.Resize(640, 480);
    r.Resize(0, 480);
    r.Resize(640, 0);
    EXPECT_EQ(r.Width(), 640);
    EXPECT_EQ(r.Height(), 480);
    r.AddDrop(320, 240);
    EXPECT_EQ(r.DropX(0), 16);
    EXPECT_EQ(r.DropY(0), 16);
}
