#include "geometry/FloorGrid.h"

ScenePoint g_floorGrid[kFloorGridSide][kFloorGridSide];
