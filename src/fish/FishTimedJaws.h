#pragma once
#include "fish/FishBase.h"
#include "fish/FishDescription.h"

// The model of the fish built like the slot 7 loach (slots 7 and 9): jaws that
// open and shut on a timer of random length, a body wave and fin waves that
// carry the fish's size, and the same four draws at construction. A species
// hands it its description; Animate runs the description's steps in order and
// DrawParts draws its meshes in order.
class CFishTimedJaws : public CFishBase {
public:
    // The lower jaw: size x 0.003 x (n - j) from the tip back while the mouth
    // is open, the last value left as it is; then the timer, one draw a call.
    void FlipFins(float* values, int n);
    // The upper jaw: the same ramp, no timer.
    void SpreadFins(float* values, int n);
    void StepTailWave(float* values, int n);

    // The fin wave records by their number in the description (m_wave1 is
    // record 0), each filling n values and advancing the record.
    void StepWave1(float* values, int n) { StepFin(0, values, n); }
    void StepWave2(float* values, int n) { StepFin(1, values, n); }
    void StepWave3(float* values, int n) { StepFin(2, values, n); }
    void StepWave4(float* values, int n) { StepFin(3, values, n); }
    void StepWave5(float* values, int n) { StepFin(4, values, n); }
    void StepWave6(float* values, int n) { StepFin(5, values, n); }
    void StepFin(int record, float* values, int n);

    static constexpr int kMaxFinWaves = 6;

    FishWave m_tailWave;
    // counter: calls since the mouth last opened or shut; amp: the lower jaw's ramp step.
    FishWave m_jaws;
    float m_fFinSpread2 = 0.0f;  // the upper jaw's ramp step
    FishWave m_wave1, m_wave2, m_wave3, m_wave4, m_wave5, m_wave6;

protected:
    // Takes the heading's draw, the mouth counter's and two more that nothing
    // uses, then sets the records as the description starts them.
    explicit CFishTimedJaws(const FishDescription& description);

    void Animate(FishFrame& frame) override;
    void DrawParts(const FishFrame& frame) override;

private:
    FishWave& Record(int record);

    const FishDescription* m_desc;
};
