#pragma once
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// A point or placement in world units.
struct ScenePoint {
    float x, y, z;
};

}  // namespace pelagora::geometry
