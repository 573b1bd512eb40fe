#pragma once
#include "fish/FishModel.h"

// The family of the fish built like the slot 7 loach (slots 7 and 9): jaws
// that open and shut on a timer of random length, waves that carry the fish's
// size, and the same four draws at construction.
class CFishTimedJaws : public CFishModel {
public:
    // The lower jaw: size x 0.003 x (n - j) from the tip back while the mouth
    // is open, the last value left as it is; then the timer, one draw a call.
    void FlipFins(float* values, int n) override;
    // The upper jaw: the same ramp, no timer.
    void SpreadFins(float* values, int n) override;

    // counter: calls since the mouth last opened or shut; amp: the lower jaw's ramp step.
    FishWave m_jaws;
    float m_fFinSpread2 = 0.0f;  // the upper jaw's ramp step

protected:
    // Takes the heading's draw, the mouth counter's and two more that nothing uses.
    explicit CFishTimedJaws(const FishDescription& description);
};
