#pragma once
// Painting helpers shared by the pictures of the koi (slot 10) and the red betta (slot 15). Unlike the
// whole-canvas skins, these two are painted part by part: every mesh of the two
// models samples its own rectangle of the picture (its texture coordinate
// ranges), and each rectangle gets what that part shows.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FishPartPaint.h"
#include "Painters.h"
#include "fish/FishTextureLayout.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

namespace {


} // namespace

} // namespace assetgen
