/*
 * Each fish class runs these wave operations every frame. Each one first advances its FishWave
 * record (a phase step or a mouth count) and then fills the caller's array from it, so a call's
 * values already use the new phase. StepWave and StepTailWave share StepPhase and SineAt, and
 * FlipJaws wraps SpreadJaws and adds the mouth timer.
 */
#include "fish/FishWaves.h"

#include <cmath>

#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

void StepPhase(FishWave& wave, int threshold)
{
    const int old = wave.counter;
    wave.counter = old + 1;
    if (old > threshold) {
        wave.phase += wave.step;
        wave.counter = 0;
    }
    // This check runs on every call, not only after a step. The phase restarts at 0 instead of
    // losing 2 pi, so 6.30 becomes 0, not about 0.017.
    if (wave.phase > kPhaseWrap) wave.phase = 0.0f;
}

static double SineAt(const FishWave& wave, int i)
{
    return std::sin(static_cast<double>(i) * wave.freq + wave.phase);
}

void StepWave(FishWave& wave, float* values, int n, const SineShape& shape, float size)
{
    StepPhase(wave, shape.threshold);
    // With bySize, a size of 4 and a factor of 3, the sines are scaled by 12; without bySize they
    // are scaled by the factor alone.
    const double scale = (shape.bySize ? static_cast<double>(size) : 1.0) * shape.factor;
    for (int i = 0; i < n; ++i) {
        double amp = wave.amp;
        switch (shape.ramp) {
        case WaveRamp::Plain: break;
        case WaveRamp::Growing: amp = static_cast<double>(wave.amp) * (i + 1); break;
        // The ramp is rounded to float before use: with k at 0.01, index 3 swings by 0.03 times
        // the sine.
        case WaveRamp::RampUp: amp = static_cast<float>(i * static_cast<double>(shape.k)); break;
        case WaveRamp::RampDown: amp = static_cast<float>((n - i) * static_cast<double>(shape.k)); break;
        case WaveRamp::RampFrom:
            // Indices below start are written as 0 and leave amp untouched.
            if (i < shape.start) {
                values[i] = 0.0f;
                continue;
            }
            amp = static_cast<float>((i - shape.start) * static_cast<double>(shape.k));
            break;
        }
        // Plain and Growing read amp, so only the ramps overwrite it; after a full RampDown pass
        // it holds k, the value at i = n - 1.
        if (shape.storeAmp && shape.ramp != WaveRamp::Plain && shape.ramp != WaveRamp::Growing)
            wave.amp = static_cast<float>(amp);
        values[i] = static_cast<float>(SineAt(wave, i) * amp * scale);
    }
    if (shape.mirrored) {
        // A profile symmetric about index 6 with a flat middle, copied in index order.
        static const int kFrom[] = {5, 5, 4, 3, 2, 1, 0};
        // Only indices 0 to 5 are read, so no copied value is copied again: index 8 takes index 4
        // and index 12 takes index 0.
        for (int i = 6; i <= 12 && i < n; ++i) values[i] = values[kFrom[i - 6]];
    }
    if (shape.halveSecond && n > 1) values[1] *= 0.5f;
    // Also with n = 0: the caller's array always holds index 0.
    if (shape.zeroFirst) values[0] = 0.0f;
}

void StepTailWave(FishWave& wave, float* values, int n, const TailShape& shape, float size)
{
    StepPhase(wave, shape.threshold);
    const double scale = shape.bySize ? static_cast<double>(size) : 1.0;
    for (int i = 0; i < n; ++i) {
        if (i < shape.start) {
            values[i] = 0.0f;
            continue;
        }
        // With start 5 and ramp 0.01, index 9 has an amp of 0.04 and a value of 0.02 times the
        // sine and scale; the record keeps the last index's amp.
        wave.amp = static_cast<float>((i - shape.start) * static_cast<double>(shape.ramp));
        values[i] = static_cast<float>(wave.amp * SineAt(wave, i) * scale * 0.5);
    }
}

void SpreadJaws(const FishWave& mouth, bool mouthClosed, float* values, int n, const JawShape& shape, float size)
{
    // A nonzero fixedStep replaces the record's amp: an amp of 0.003 with bySize at size 4 gives a
    // step of 0.012.
    const double step = (shape.fixedStep != 0.0f ? shape.fixedStep : mouth.amp) *
                        (shape.bySize ? static_cast<double>(size) : 1.0);
    const int written = n - shape.unwritten;
    for (int i = 0; i < written; ++i) {
        if (mouthClosed) {
            values[i] = 0.0f;
            continue;
        }
        // Falling with n 3 and step 0.005 gives 0.015, 0.010 and 0.005; Rising with shift 0 gives
        // 0, 0.005 and 0.010.
        const int factor = shape.ramp == JawRamp::Rising ? i - shape.shift : n - i;
        values[i] = static_cast<float>(factor * step);
    }
    if (shape.zeroFirst && n > 0) values[0] = 0.0f;
    // Both adjustments run even while the mouth is closed, and lastFactor scales values[n - 1]
    // even when that entry is among the unwritten ones.
    if (shape.lastFactor != 1.0f && written > 0) values[n - 1] *= shape.lastFactor;
}

void FlipJaws(FishWave& mouth, unsigned char& mouthClosed, float* values, int n, const JawShape& shape,
              const MouthTimer& timer, float size)
{
    SpreadJaws(mouth, mouthClosed, values, n, shape, size);
    // With a shared count, every caller's call advances and resets the same int.
    int& count = timer.shared ? *timer.shared : mouth.counter;
    const int old = count;
    int threshold = timer.threshold;
    // A fresh draw on each call: 15 plus rand() % 10 gives thresholds from 15 to 24, and the flip
    // comes when the count exceeds that call's draw.
    if (timer.randomSpan > 0) threshold += rt_rand() % timer.randomSpan;
    count = old + 1;
    if (old > threshold) {
        count = 0;
        mouthClosed = mouthClosed ? 0 : 1;
    }
}

void FillValues(float* values, int n, float value)
{
    for (int i = 0; i < n; ++i) values[i] = value;
}

}  // namespace pelagora::fish
