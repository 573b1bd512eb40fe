#pragma once
#include "fish/FishModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The family of the fish whose timed jaw keeps a record and whose other jaw
// only a step or none (the slot 7 loach, slots 8 and 9, the sculpin, the
// tuna): the jaws' shapes and timer come from the description. It takes
// the heading's draw, the mouth counter's and one more that nothing uses; the
// species takes its last.
class CFishTimedJaws : public CFishModel {
public:
    // The timed jaw's ramp from the record, then the mouth's timer.
    void FlipFins(float* values, int n) override;
    // The other jaw's ramp from its step.
    void SpreadFins(float* values, int n) override;

    // counter: calls since the mouth last opened or shut; amp: the timed jaw's ramp step.
    FishWave m_jaws;
    float m_fFinSpread2 = 0.0f;  // the other jaw's ramp step

protected:
    explicit CFishTimedJaws(const FishDescription& description);
};

// The jaws of slots 7, 8 and 9: size x 0.003 x (n - j) from the tip back while
// the mouth is open, the last value left as it is; the mouth opens or shuts
// when the count passes 15 + rand() % 10, drawn on every call.
inline constexpr FishJaws kLoachJaws{.timed = {.ramp = JawRamp::Falling, .unwritten = 1, .bySize = true},
                                     .timedStep = 0.003f,
                                     .timer = {15, 10, nullptr},
                                     .spread = {.ramp = JawRamp::Falling, .unwritten = 1, .bySize = true},
                                     .spreadStep = 0.003f};

}  // namespace pelagora::fish
