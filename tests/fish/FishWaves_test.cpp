/*
 * Tests the wave helpers that animate fish parts. A FishWave is aggregate-initialised as {phase,
 * counter, freq, amp, step}. StepPhase counts calls and adds step to phase once the counter passes
 * a threshold, resetting phase and counter to 0 past 2pi. StepWave, StepTailWave and SpreadJaws
 * fill n floats from one record and a shape. FlipJaws also toggles a closed flag on a counted
 * call; the count is kept in the record or shared across fish through MouthTimer, and the
 * threshold can be drawn from the random source on each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fish/FishWaves.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

TEST(FishWaves, PiFractionsAreSinglePrecisionQuotients)
{
    EXPECT_EQ(FishPiOver(16), 0.19634953f);
    EXPECT_EQ(FishPiOver(12), 0.26179937f);
    EXPECT_EQ(FishPiOver(10), 0.31415924f);
    EXPECT_EQ(FishPiOver(6), 0.52359873f);
    EXPECT_EQ(FishPiOver(4), 0.78539813f);
}

TEST(FishWaves, PhaseStepAndResetAt2Pi)
{
    struct Case {
        int counter;
        float phaseAfter;
        int counterAfter;
    };
    // Phase 6.2 with step pi/6: counter 6 steps past 6.283185 and resets to 0;
    // counter 5 keeps the phase and counts on.
    const Case cases[] = {{6, 0.0f, 0}, {5, 6.2f, 6}};
    for (const Case& c : cases) {
        FishWave w{6.2f, c.counter, FishPiOver(16), 0.01f, FishPiOver(6)};
        float v[4] = {9, 9, 9, 9};
        StepWave(w, v, 4, SineShape{});
        EXPECT_EQ(w.phase, c.phaseAfter);
        EXPECT_EQ(w.counter, c.counterAfter);
        if (c.phaseAfter == 0.0f) {
            // v[0] is sin(0) * 0.01 = 0 only because values are computed from the reset phase;
            // with phase 6.2 it would be nonzero.
            EXPECT_EQ(v[0], 0.0f);
        }
    }
}

TEST(FishWaves, ThresholdsStepOnTheRightCall)
{
    const int thresholds[][2] = {{1, 3}, {2, 4}, {3, 5}, {5, 7}, {10, 12}};
    for (auto& t : thresholds) {
        FishWave w{0.0f, 0, 0.1f, 1.0f, 0.5f};
        int firstStep = 0;
        // A phase that starts at 0 rises above 0 only on the stepping call, so firstStep records
        // that call; the table shows threshold t stepping on call t + 2, e.g. threshold 3 steps on
        // call 5.
        for (int call = 1; call <= 20 && !firstStep; ++call) {
            StepPhase(w, t[0]);
            if (w.phase > 0.0f) firstStep = call;
        }
        EXPECT_EQ(firstStep, t[1]) << "threshold " << t[0];
    }
}

TEST(FishWaves, PhaseExactlyAtWrapStays)
{
    FishWave w{6.283185f, 0, 0.0f, 0.0f, 0.1f};
    // Counter 0 is within threshold 5, so the call only counts: a phase already at the wrap value
    // is not reset on a call that does not step.
    StepPhase(w, 5);
    EXPECT_EQ(w.phase, 6.283185f);
}

TEST(FishWaves, TailWaveRampsFromItsStart)
{
    FishWave w{0.3f, 0, FishPiOver(12), 0.1f, FishPiOver(4)};
    float v[15];
    // Threshold 3 with counter 0 means no phase step, so phase stays 0.3; for index 14 the ramp is
    // (14 - 5) * 0.01 = 0.09, and the expected value uses half of it, 0.045.
    StepTailWave(w, v, 15, TailShape{3, 5, 0.01f, false});
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(v[i], 0.0f) << i;
    EXPECT_NEAR(v[14], 0.045 * std::sin(14 * FishPiOver(12) + 0.3f), 1e-7);
    EXPECT_FLOAT_EQ(w.amp, 0.09f);  // the ramp of the last value is left in the record
    // n <= start + 1 gives only zeros.
    float z[14];
    StepTailWave(w, z, 14, TailShape{5, 13, 0.01f, false});
    for (float x : z) EXPECT_EQ(x, 0.0f);
}

TEST(FishWaves, SineVariants)
{
    struct Case {
        const char* name;
        SineShape shape;
        int n;
        float size;
        float (*expect)(int i, const FishWave& w);
    };
    // Counter 0 means no phase step in any case, so expect can work from the unstepped base: sin(i
    // * freq) times the amplitude.
    static const FishWave base{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(6)};
    const Case cases[] = {
        {"plain", SineShape{}, 8, 1.0f,
         [](int i, const FishWave& w) { return static_cast<float>(std::sin(i * (double)w.freq) * 0.01); }},
        {"by size", SineShape{5, WaveRamp::Plain, 0, 0, true}, 8, 9.0f,
         [](int i, const FishWave& w) { return static_cast<float>(std::sin(i * (double)w.freq) * 0.01 * 9); }},
        {"growing", SineShape{5, WaveRamp::Growing}, 4, 1.0f,
         [](int i, const FishWave& w) { return static_cast<float>(std::sin(i * (double)w.freq) * 0.01 * (i + 1)); }},
        {"ramp up, first zero", SineShape{5, WaveRamp::RampUp, 0.01f, 0, false, 1.0f, false, true}, 8, 1.0f,
         [](int i, const FishWave& w) {
             return i == 0 ? 0.0f : static_cast<float>(std::sin(i * (double)w.freq) * (float)(i * 0.01));
         }},
        {"tripled", SineShape{5, WaveRamp::Plain, 0, 0, false, 3.0f, true, true}, 10, 1.0f,
         [](int i, const FishWave& w) {
             const float v = static_cast<float>(std::sin(i * (double)w.freq) * 0.01 * 3);
             // The tripled shape scales by 3, zeroes index 0 and halves index 1, so with n = 10
             // indices 2 to 9 keep the full value.
             return i == 0 ? 0.0f : (i == 1 ? v * 0.5f : v);
         }},
    };
    for (const Case& c : cases) {
        FishWave w = base;
        float v[16] = {};
        StepWave(w, v, c.n, c.shape, c.size);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(v[i], c.expect(i, base), 1e-7) << c.name << " " << i;
    }
}

TEST(FishWaves, MirroredProfileAndZeroRecord)
{
    FishWave w{0.4f, 0, 0.3f, 0.02f, 0.1f};
    SineShape mirrored;
    mirrored.mirrored = true;
    float v[13];
    StepWave(w, v, 13, mirrored);
    // With 13 values the second half mirrors the first about a repeated index 5: v[6] = v[5], v[7]
    // = v[4], down to v[12] = v[0].
    const int from[] = {5, 5, 4, 3, 2, 1, 0};
    for (int i = 6; i <= 12; ++i) EXPECT_EQ(v[i], v[from[i - 6]]) << i;

    FishWave zero;
    float z[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    for (SineShape shape : {SineShape{}, mirrored, SineShape{5, WaveRamp::Growing},
                            SineShape{5, WaveRamp::RampUp, 0.01f, 0, false, 1.0f, false, true}}) {
        StepWave(zero, z, 8, shape);
        for (float x : z) EXPECT_EQ(x, 0.0f);
    }
}

TEST(FishWaves, JawVariants)
{
    FishWave mouth;
    mouth.amp = 0.003f;
    struct Case {
        const char* name;
        JawShape shape;
        int n;
        float size;
        float expect[7];
    };
    const Case cases[] = {
        {"rising", JawShape{}, 4, 1.0f, {0, 0.003f, 0.006f, 0.009f}},
        {"falling", JawShape{JawRamp::Falling}, 4, 1.0f, {0.012f, 0.009f, 0.006f, 0.003f}},
        {"falling, size, last two left", JawShape{JawRamp::Falling, 0, 2, false, 1.0f, true}, 5, 4.0f,
         {0.06f, 0.048f, 0.036f, -1, -1}},
        {"shifted, first zero, last x1.2", JawShape{JawRamp::Rising, 1, 0, true, 1.2f, false, 0.002f}, 4, 1.0f,
         {0, 0, 0.002f, 0.0048f}},
    };
    // From amp 0.003: rising gives i * amp, and falling gives (n - i) * amp, so 0.012 first for n
    // = 4. With size 4 and n = 5 the first value is 5 * 0.003 * 4 = 0.06, and the last two slots
    // keep -1. The shifted case uses its 0.002 as (i - 1) * 0.002, giving 0.004 * 1.2 = 0.0048
    // last.
    for (const Case& c : cases) {
        float v[7] = {-1, -1, -1, -1, -1, -1, -1};
        SpreadJaws(mouth, false, v, c.n, c.shape, c.size);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(v[i], c.expect[i], 1e-7) << c.name << " " << i;
        float closed[7] = {-1, -1, -1, -1, -1, -1, -1};
        // Closed jaws write 0 in each slot the open call writes and leave the skipped slots at -1.
        SpreadJaws(mouth, true, closed, c.n, c.shape, c.size);
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(closed[i], c.expect[i] == -1 ? -1.0f : 0.0f) << c.name << " closed " << i;
    }
}

TEST(FishWaves, FlipJawsInvertsOnTheCountedCall)
{
    // A counter that starts at k inverts on call 52 - k, then every 52nd call.
    for (int start : {0, 14}) {
        FishWave mouth;
        mouth.counter = start;
        mouth.amp = 0.003f;
        unsigned char closed = 1;
        float v[4];
        std::vector<int> toggles;
        for (int call = 1; call <= 120; ++call) {
            const unsigned char before = closed;
            FlipJaws(mouth, closed, v, 4, JawShape{}, MouthTimer{});
            // The values of the inverting call still show the old state.
            EXPECT_EQ(v[3] == 0.0f, before != 0);
            if (closed != before) toggles.push_back(call);
        }
        ASSERT_GE(toggles.size(), 2u);
        EXPECT_EQ(toggles[0], 52 - start);
        EXPECT_EQ(toggles[1], 52 - start + 52);
    }
}

TEST(FishWaves, FlipJawsRandomThresholdDrawsEveryCall)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script(std::vector<int>(40, 9));  // threshold 15 + 9 = 24: inverts on call 26 from 0
    FishWave mouth;
    unsigned char closed = 1;
    float v[5];
    int inverted = 0;
    for (int call = 1; call <= 30; ++call) {
        const unsigned char before = closed;
        FlipJaws(mouth, closed, v, 5, JawShape{}, MouthTimer{15, 10, nullptr});
        if (closed != before && !inverted) inverted = call;
    }
    EXPECT_EQ(CRuntimeRand::DrawCount(), 30u);
    EXPECT_EQ(inverted, 26);
}

TEST(FishWaves, SharedMouthCounterCountsAllFish)
{
    int shared = 0;
    FishWave a, b;
    unsigned char closedA = 1, closedB = 1;
    float v[4];
    // The shared count advances on each call of either fish; as with the phase thresholds,
    // threshold 100 inverts on call 102.
    const MouthTimer timer{100, 0, &shared};
    for (int frame = 0; frame < 51; ++frame) {
        FlipJaws(a, closedA, v, 4, JawShape{}, timer);
        FlipJaws(b, closedB, v, 4, JawShape{}, timer);
    }
    EXPECT_EQ(closedA, 1);
    EXPECT_EQ(closedB, 0);  // the 102nd call of the class, fish b's, inverts
    FlipJaws(a, closedA, v, 4, JawShape{}, timer);
    EXPECT_EQ(shared, 1);
    // The per-fish counters stay 0 when a shared counter is given, and the shared one restarts
    // after the inversion, so a's next call leaves it at 1.
    EXPECT_EQ(a.counter + b.counter, 0);
}
