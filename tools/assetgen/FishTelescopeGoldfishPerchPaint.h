#pragma once
// Painting helpers shared by the pictures of species slots 0 (a red telescope-eye goldfish) and 8 (a
// spiny-finned predator), painted part by part into the regions their part
// tables sample.
#include <cmath>
#include <functional>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishTelescopeGoldfish.h"
#include "fish/FishPerch.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = kFishPictureSize;

} // namespace

} // namespace assetgen
