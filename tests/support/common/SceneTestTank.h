#pragma once
#include <GL/gl.h>

#include "scene/SceneDrawing.h"

using namespace pelagora::scene;

// The tank the scene tests draw: its texture names, and the scene
// sources that point at them. The test adds the floor, plants and passes.
struct SceneTestTank {
    GLuint texBackground[4] = {}, texPlant[18] = {}, texFish[25] = {};

    void Fill(SceneSources& s)
    {
        s.texBackground = texBackground;
        s.texPlant = texPlant;
        s.texFish = texFish;
    }
};
