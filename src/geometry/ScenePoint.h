#pragma once

// A point or placement in world units.
struct ScenePoint {
    float x, y, z;
};
