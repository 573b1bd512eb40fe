/*
 * Storage for the floor grid declared in the header: 1000 x 1000 points with static storage
 * duration.
 */
#include "geometry/FloorGrid.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

ScenePoint g_floorGrid[kFloorGridSide][kFloorGridSide];

}  // namespace pelagora::geometry
