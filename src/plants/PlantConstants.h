#pragma once
#include "plants/Namespace.h"

namespace pelagora::plants {

// The plants' pi: the float one step below the float nearest pi, as every
// plant's wave frequencies and steps have always been worked out from.
constexpr float kPlantPi = 3.1415925f;

// pi / divisor in single precision, the form of every random wave constant.
inline float PlantPiOver(int divisor) { return kPlantPi / static_cast<float>(divisor); }

}  // namespace pelagora::plants
