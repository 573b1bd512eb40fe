#pragma once
#include "geometry/ScenePoint.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

constexpr int kFloorGridSide = 1000;

// Height grid of the tank floor, row i, column j. The scene's floor shapes it;
// the layout of the scene and the fish arrays read points of it.
extern ScenePoint g_floorGrid[kFloorGridSide][kFloorGridSide];

}  // namespace pelagora::geometry
