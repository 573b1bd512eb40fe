#pragma once
#include "fish/Namespace.h"

namespace pelagora::fish {

// One wave record of a fish: the sine waves of the body, tail, fins and the
// mouth timer all keep their state in this shape. Zero until a constructor
// sets it, like every fish member.
struct FishWave {
    float phase = 0.0f;  // radians
    int counter = 0;     // calls since the last phase step (the mouth's frame count)
    float freq = 0.0f;   // radians per value index
    float amp = 0.0f;    // amplitude for a fish of size 1 (the mouth step)
    float step = 0.0f;   // radians added at each phase step
};

// pi as the models have always taken it: the float one step below the float
// nearest pi. Fractions of it are single-precision quotients.
constexpr float kFishPi = 3.1415925f;
constexpr float FishPiOver(int divisor) { return kFishPi / static_cast<float>(divisor); }
// Phases above this start again at 0 (not reduced by 2 pi).
constexpr float kPhaseWrap = 6.283185f;
// pi/180 as the float nearest to it: the tilt and the movement use it.
constexpr float kFishDegToRad = 0.017453292f;

}  // namespace pelagora::fish
