#pragma once
#include <GL/gl.h>

#include "geometry/TankBounds.h"

// A point of the floor's height grid: x = row - rows/2, z = column - columns.
struct FloorGridPoint {
    float x, y, z;
};

using SceneTank = TankBounds;

// What laying out the scene needs of the view and of its neighbours. The
// layout calls these at their fixed places in its order, so every random
// draw they make lands where it always has.
class ISceneLayoutHost {
public:
    virtual ~ISceneLayoutHost() = default;

    // g_floorGrid[row][col] of the tank floor.
    virtual FloorGridPoint FloorPoint(int row, int col) const = 0;
    // The bubble emitter: Init with 200 particles, shown, then 200 warm-up
    // draws with (200 - bubbleNum, false, lightIntensity).
    virtual void InitBubbles() = 0;
    // SetSpeciesCount(k, the count of kind k) for k = 0 to 24.
    virtual void SizeFishArrays() = 0;
    // Emit the vertical and the horizontal picking strip into the list being compiled.
    virtual void BuildStripListX() = 0;
    virtual void BuildStripListY() = 0;
    // CPlayerFish::Init on the player's fish.
    virtual void InitPlayerFish(float x, float y, float z) = 0;
    // m_texPlant[index].
    virtual GLuint PlantTexture(int index) const = 0;
    // Makes a texture name into *texture, bound, filled from the program's
    // own picture of that base name (never from the working folder).
    virtual void LoadPicture(const char* name, GLuint* texture) = 0;
};
