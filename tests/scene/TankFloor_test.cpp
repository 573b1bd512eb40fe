#include <gtest/gtest.h>

#include "scene/TankFloor.h"

using namespace pelagora::scene;

// Heights of the four scene shapes and the start shape on the standard grid
// (50 columns, amplitude 1: a = 0.04).
TEST(TankFloor, ShapeFormulas)
{
    struct Case {
        int scene, i, j;
        float height;
    } cases[] = {
        {-1, 10, 0, 0.630645f},   // start shape: cos(1.25) * 0.04 * 50
        {-1, 10, 2, 0.135815f},   // cos(1.5) * 0.04 * 48
        {-1, 10, 3, 0.0f},        // only the back three columns wave
        {0, 10, 0, 0.0f},
        {0, 37, 20, 0.0f},
        {1, 10, 15, 1.399952f},   // sin(25 / 16) * 0.04 * 35
        {2, 10, 0, 1.682942f},    // sin(1.0) * 0.04 * 50
        {2, 30, 5, -0.631410f},   // sin(3.5) is negative
        {3, 40, 2, 0.969304f},    // |cos(2.1)| * 0.04 * 48
        {3, 40, 0, 0.832294f},    // |cos(2.0)|: negative cosine, positive height
        {7, 10, 0, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CTankFloor::Height(c.scene, c.i, c.j, 50, 0.04f), c.height, 2e-6)
            << "scene " << c.scene << " (" << c.i << ", " << c.j << ")";
}

TEST(TankFloor, SceneThreeIsNeverBelowZero)
{
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 49; ++j) EXPECT_GE(CTankFloor::Height(3, i, j, 50, 0.04f), 0.0f);
}
