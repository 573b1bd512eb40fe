/*
 * Builds each still decoration in a real offscreen context and checks the GL error state after
 * every set-up step. It then draws them for three frames, checking for errors and that the
 * modelview stack is back at depth 1 after each frame.
 */
#include <gtest/gtest.h>

#include "egl/OffscreenContext.h"
#include "plants/DecorQuad.h"
#include "plants/DecorScenery.h"
#include "plants/PlantHakuMokuren.h"
#include "plants/PlantHoteiAT.h"
#include "plants/PlantHoteiATMesh.h"
#include "plants/PlantLayerLists.h"
#include "plants/PlantLeafCluster.h"

using namespace pelagora::plants;

// A real context raises no error for any set-up or draw of the still
// decorations, and every draw but those with a turn of their own keeps the stack.
TEST(StillDecorationsGl, InitAndDrawRaiseNoError)
{
    COffscreenContext ctx(16, 16);
    ASSERT_TRUE(ctx.Ok());
    // Drains errors left over from context creation, so each later check sees only what the call
    // just before it raised.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Any draw that pushes without popping would leave this depth above 1.
    auto depth = [] {
        GLint d = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d);
        return d;
    };
    CPlantLeafCluster cluster;
    cluster.Init(15.5f, 15.4f, 15.05f, 5, -5, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    CDecorQuad quad;
    quad.Init(10.5f, 10.4f, 10.05f, 0, 0, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    CPlantLayerLists layers;
    layers.Init(10.5f, 10.4f, 10.05f, 1, 2, 3);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    CPlantHoteiATMesh mesh;
    mesh.Init(20.5f, 10.4f, 20.05f, 0, 0, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    CPlantHakuMokuren magnolia;
    magnolia.BuildLists(-50, 50, 25, -20, -50, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    CDecorScenery scenery;
    scenery.BuildLists();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    CPlantHoteiAT hoteiAT;
    EXPECT_EQ(hoteiAT.Init(), 1);

    // Repeats the frame so that state a draw steps on each call, such as the HoteiAT leaf sway, is
    // run more than once.
    for (int frame = 0; frame < 3; ++frame) {
        // The push/pop pair absorbs the turn these draws leave on the matrix, so only their stack
        // balance counts.
        glPushMatrix();
        cluster.DrawList();
        glPopMatrix();
        glPushMatrix();
        quad.DrawList();
        glPopMatrix();
        glPushMatrix();
        hoteiAT.Draw(1);
        glPopMatrix();
        // Scenes -1 and 4 draw nothing but must still raise no error.
        for (int scene = -1; scene <= 4; ++scene) scenery.Draw(scene);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(depth(), 1);
    }
}
