#pragma once
#include <GL/gl.h>

#include "scene/SceneDrawing.h"

// The tank the scene tests draw: its bounds and texture names, and the scene
// sources that point at them. The test adds the floor, plants and passes.
struct SceneTestTank {
    float left = -50, right = 50, top = 25, bottom = -20, back = -50;
    GLuint texBackground[4] = {}, texPlant[18] = {}, texFish[25] = {};

    void Fill(SceneSources& s)
    {
        s.tankLeft = &left;
        s.tankRight = &right;
        s.tankTop = &top;
        s.tankBottom = &bottom;
        s.tankBack = &back;
        s.texBackground = texBackground;
        s.texPlant = texPlant;
        s.texFish = texFish;
    }
};
