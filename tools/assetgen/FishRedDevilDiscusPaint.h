#pragma once
// Painting helpers shared by the pictures of the turquoise discus (slot 1) and the red devil (slot 4),
// painted part by part to the texture ranges of their models' meshes. The
// body and the lips of each share one side view of the fish.
#include <cmath>

#include "FishPartPaint.h"
#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

} // namespace

} // namespace assetgen
