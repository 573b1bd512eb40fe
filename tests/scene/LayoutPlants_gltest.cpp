#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/TestEnvironment.h"
#include "common/FloorLayoutHost.h"
#include "common/SceneTestTank.h"
#include "egl/OffscreenContext.h"
#include "plants/SceneLayout.h"
#include "scene/BubbleEmitter.h"
#include "scene/GlFeedback.h"
#include "scene/LayoutPlants.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::plants;
using namespace pelagora::scene;
using namespace pelagora::settings;

// Every plant kind and the scenery drawn from the laid-out tank.
TEST_F(TestEnvironment, LayoutPlantsDrawEveryKind)
{
    COffscreenContext ctx(64, 64);
    ASSERT_TRUE(ctx.Ok());
    AquariumSettings settings{};
    settings.showTerra = 1;
    CTankFloor floor;
    floor.Setup(100, 50, 1);
    CBubbleEmitter bubbles;
    auto layout = std::make_unique<CSceneLayout>();
    CFloorLayoutHost host(bubbles);
    host.BuildScene(*layout, kTank);
    CLayoutPlants plants(*layout);

    SceneTestTank tank;
    SceneSources s;
    tank.Fill(s);
    s.floor = &floor;
    s.layout = layout.get();
    s.plants = &plants;
    CSceneDrawing scene(settings, s);

    // Room for every kind at once: a feedback buffer that overflows captures nothing.
    const size_t room = 1 << 24;
    size_t withNothing = CapturePolygons([&] { scene.DrawScene(true); }, room).size();
    for (int k = 0; k < 17; ++k) settings.plantCounts[k] = 1;
    size_t withPlants = CapturePolygons([&] { scene.DrawScene(true); }, room).size();
    EXPECT_GT(withPlants, withNothing + 1000);
    for (int k = 0; k < 17; ++k) {
        std::memset(settings.plantCounts, 0, sizeof settings.plantCounts);
        settings.plantCounts[k] = 1;
        // Kind 16 in scene 0 and the empty lists may draw little; none may leave the stack unbalanced.
        CapturePolygons([&] { scene.DrawScene(true); });
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1) << "kind " << k;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
