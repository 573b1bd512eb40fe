#pragma once
#include "fish/FishBase.h"

// What the fish built like the slot 7 loach share (slots 7 and 9): jaws that
// open and shut on a timer of random length, a body wave that carries the
// fish's size, and the same four draws at construction.
class CFishTimedJaws : public CFishBase {
public:
    // The lower jaw: size x 0.003 x (n - j) from the tip back while the mouth
    // is open, the last value left as it is; then the timer, one draw a call.
    void FlipFins(float* values, int n);
    // The upper jaw: the same ramp, no timer.
    void SpreadFins(float* values, int n);
    void StepTailWave(float* values, int n);

    FishWave m_tailWave;
    // counter: calls since the mouth last opened or shut; amp: the lower jaw's ramp step.
    FishWave m_jaws;
    float m_fFinSpread2 = 0.0f;  // the upper jaw's ramp step

protected:
    // Takes the heading's draw, the mouth counter's and two more that nothing uses.
    CFishTimedJaws(const FishClassInfo& info, const TailShape& tail, const FishWave& tailWave);
    // A fin wave of the record, scaled by the fish's size.
    void StepFinWave(FishWave& wave, float* values, int n, const SineShape& shape);
    // Draws the parts in their order, part i with the frame's wave array
    // waveOf[i] (-1: none; the body waves go to every part).
    void DrawPartsInOrder(const PartMesh* meshes, const int* waveOf, int count, const FishFrame& f);

private:
    const TailShape* m_tailShape;
};
