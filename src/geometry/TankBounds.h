#pragma once
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// The tank's six bounds in scene units. The tank never changes size, so this
// one constant is what the layout, the scene, the game and the view all read.
struct TankBounds {
    float left, right, top, bottom, back, front;
};

inline constexpr TankBounds kTank = {-50.0f, 50.0f, 25.0f, -20.0f, -50.0f, 0.0f};

}  // namespace pelagora::geometry
