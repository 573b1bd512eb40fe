#pragma once
#include "fish/FishWave.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The wave library shared by every fish class. Each operation fills n values
// of a per-frame array and advances its record; the shapes below carry the
// per-class variants as data.

// Common phase step: the counter counts the call; a call that finds it above
// the threshold advances the phase and restarts the count. Thresholds 1, 2, 3,
// 5 and 10 step on every 3rd, 4th, 5th, 7th and 12th call.
void StepPhase(FishWave& wave, int threshold);

enum class WaveRamp : unsigned char {
    Plain,    // sin(i f + p) x amp
    Growing,  // sin(i f + p) x amp x (i + 1)
    RampUp,   // amp := i x k, value = amp x sin(i f + p)
    RampDown, // amp := (n - i) x k
    RampFrom, // 0 below start; amp := (i - start) x k
};

struct SineShape {
    int threshold = 5;
    WaveRamp ramp = WaveRamp::Plain;
    float k = 0.0f;          // ramp factor
    int start = 0;           // first ramped index (RampFrom)
    bool bySize = false;     // values scaled by the fish's size
    float factor = 1.0f;     // a further constant factor (x 3, x 0.1)
    bool halveSecond = false;  // values[1] halved afterwards
    bool zeroFirst = false;  // values[0] = 0 afterwards
    bool mirrored = false;   // values 5..12 copied back from 5, 5, 4, ..., 0
    bool storeAmp = true;    // ramps write each ramp value into the record's amp
};

// A sine wave (the fin waves): the phase step, then one value per index.
void StepWave(FishWave& wave, float* values, int n, const SineShape& shape, float size = 1.0f);

struct TailShape {
    int threshold = 3;
    int start = 5;     // values below it are 0; the ramp is 0 at it
    float ramp = 0.01f;
    bool bySize = false;
};

// The tail wave: zero on the front segments, a linearly growing swing behind.
void StepTailWave(FishWave& wave, float* values, int n, const TailShape& shape, float size = 1.0f);

enum class JawRamp : unsigned char {
    Rising,   // (i - shift) x step
    Falling,  // (n - i) x step
};

struct JawShape {
    JawRamp ramp = JawRamp::Rising;
    int shift = 0;           // Rising: (i - shift)
    int unwritten = 0;       // the last entries that are left as they are
    bool zeroFirst = false;  // values[0] = 0 afterwards
    float lastFactor = 1.0f; // values[n - 1] scaled afterwards
    bool bySize = false;
    float fixedStep = 0.0f;  // a step of the class's own instead of the record's amp
};

// Mouth (jaw) values: 0 while the mouth is closed, else the ramp.
void SpreadJaws(const FishWave& mouth, bool mouthClosed, float* values, int n, const JawShape& shape,
                float size = 1.0f);

struct MouthTimer {
    int threshold = 50;       // inverts on the call that finds the count above it
    int randomSpan = 0;       // > 0: threshold + rand() % span, one draw on every call
    int* shared = nullptr;    // a count shared by the whole class instead of the record's
};

// SpreadJaws, then counts the call and inverts the mouth when the timer runs out.
// The values are those from before an inversion.
void FlipJaws(FishWave& mouth, unsigned char& mouthClosed, float* values, int n, const JawShape& shape,
              const MouthTimer& timer, float size = 1.0f);

void FillValues(float* values, int n, float value);

}  // namespace pelagora::fish
