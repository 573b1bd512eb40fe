#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fish/FishLipped.h"
#include "fish/FishOneMouth.h"
#include "fish/FishTimedJaws.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

// A small species of the timed-jaws model: two fin records, filled out of
// record order into arrays that are not their record's number.
const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.segments = 6;
    return c;
}();

const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(7), 0.02f, FishPiOver(5)}, {.threshold = 1, .bySize = true}},
    {{0.3f, 0, FishPiOver(3), 0.0f, FishPiOver(9)}, {.threshold = 2, .ramp = WaveRamp::RampUp, .k = 0.004f}},
};
const FishStep kSteps[] = {
    {FishStep::Heading, -1, 6},
    {FishStep::Body, -1, 6},
    {FishStep::Fin, 2, 5, 1},
    {FishStep::TimedJaw, 0, 4},
    {FishStep::Fin, 1, 3, 0},
    {FishStep::Jaw, 3, 4},
};
const PartMesh* NoMeshes() { return nullptr; }
const int kWaveOf[] = {-1, 2, 1, 0, 3, 1};
const FishDescription kSmall{kInfo, {2, 3, 0.01f, true}, {0.0f, 0, FishPiOver(6), 0.0f, FishPiOver(3)},
                             kFins, kSteps, &NoMeshes, kWaveOf};

struct Small : CFishTimedJaws {
    Small() : CFishTimedJaws(kSmall) {}
    using CFishTimedJaws::Animate;
};

Small Made()
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({1, 0, 0, 0});
    Small fish;
    CRuntimeRand::Reset();
    return fish;
}

} // namespace

// The records start as described, each fin record with its own shape.
TEST(FishDescription, RecordsStartAsDescribed)
{
    Small fish = Made();
    EXPECT_EQ(fish.m_wave1.freq, FishPiOver(7));
    EXPECT_EQ(fish.m_wave1.amp, 0.02f);
    EXPECT_EQ(fish.m_wave2.phase, 0.3f);
    EXPECT_EQ(fish.m_wave2.step, FishPiOver(9));
    EXPECT_EQ(fish.m_tailWave.freq, FishPiOver(6));
    EXPECT_EQ(fish.m_wave3.freq, 0.0f);  // not described
}

// Each step fills its own array from its own record, n values and no more,
// whatever the order of the records in the steps.
TEST(FishDescription, StepsFillTheirArraysFromTheirRecords)
{
    Small fish = Made();
    Small twin = Made();
    for (int frame = 0; frame < 12; ++frame) {
        FishFrame f;
        for (auto& a : f.wave) std::fill(a, a + FishFrame::kMaxValues, 7.0f);
        fish.Animate(f);

        // The same operations by hand on a twin, record by record.
        float fin0[8], fin1[8], body[8];
        twin.StepTailWave(body, 6);
        twin.StepWave2(fin1, 5);
        twin.StepWave1(fin0, 3);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f.tail[i], body[i]) << frame << " body " << i;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.wave[2][i], fin1[i]) << frame << " record 1, " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.wave[1][i], fin0[i]) << frame << " record 0, " << i;
        EXPECT_EQ(f.wave[2][5], 7.0f) << frame;
        EXPECT_EQ(f.wave[1][3], 7.0f) << frame;
        EXPECT_EQ(f.wave[4][0], 7.0f) << frame;  // no step fills it
    }
    EXPECT_NE(fish.m_wave1.phase, 0.0f);
    EXPECT_EQ(fish.m_wave1.phase, twin.m_wave1.phase);
    EXPECT_EQ(fish.m_wave2.phase, twin.m_wave2.phase);
}

// A record the species does not describe steps nothing: no values, no change.
TEST(FishDescription, AnUndescribedRecordStepsNothing)
{
    Small fish = Made();
    float v[4] = {5, 5, 5, 5};
    fish.StepWave3(v, 4);
    fish.StepWave6(v, 4);
    EXPECT_EQ(v[0], 5.0f);
    EXPECT_EQ(v[3], 5.0f);
    EXPECT_EQ(fish.m_wave3.counter, 0);
}

// A part reads the segments and as many wave values as the step that fills its array.
TEST(FishDescription, LengthsFollowTheStepThatFillsThePartsArray)
{
    struct Case {
        int part, wave;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{2, 3}, Case{3, 4}, Case{4, 4}, Case{5, 3}}) {
        const PartArrayLengths l = DescribedLengths(kSmall, c.part);
        EXPECT_EQ(l.seg, 6) << c.part;
        EXPECT_EQ(l.tail, 6) << c.part;
        EXPECT_EQ(l.wave, c.wave) << c.part;
    }
}

namespace {

// A lipped fish whose two jaws have told-apart shapes, steps and timer.
const FishDescription kLippedSmall{kInfo,
                                   {2, 3, 0.01f, false},
                                   {0.0f, 0, FishPiOver(6), 0.0f, FishPiOver(3)},
                                   kFins,
                                   kSteps,
                                   &NoMeshes,
                                   kWaveOf,
                                   {.timed = {.ramp = JawRamp::Rising},
                                    .timedStep = 0.01f,
                                    .timer = {2, 0, nullptr},
                                    .spread = {.ramp = JawRamp::Falling},
                                    .spreadStep = 0.02f}};

struct Lipped : CFishLipped {
    Lipped() : CFishLipped(kLippedSmall) {}
};

} // namespace

// The lipped family draws the heading, the timed jaw's counter, the other
// jaw's counter and the spare timer, in that order, and its jaws take the
// description's shapes, steps and timer.
TEST(FishDescription, LippedJawsFollowTheirDescription)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({1, 5, 9, 117});
    Lipped fish;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
    EXPECT_EQ(fish.m_finWave.counter, 5);
    EXPECT_EQ(fish.m_finWave2.counter, 9);
    EXPECT_EQ(fish.m_nSpareTimer, 117);
    EXPECT_EQ(fish.m_finWave.amp, 0.01f);
    EXPECT_EQ(fish.m_finWave2.amp, 0.02f);

    fish.m_bMouthClosed = 0;
    fish.m_finWave.counter = 0;
    float timed[3], spread[3];
    fish.SpreadFins(spread, 3);
    EXPECT_NEAR(spread[0], 0.06f, 1e-7);
    EXPECT_NEAR(spread[2], 0.02f, 1e-7);
    int calls = 0;
    while (!fish.m_bMouthClosed && calls < 10) {
        fish.FlipFins(timed, 3);
        ++calls;
        EXPECT_NEAR(timed[0], 0.0f, 1e-7);
        EXPECT_NEAR(timed[2], 0.02f, 1e-7);
    }
    EXPECT_EQ(calls, 4);  // the call that finds the count above 2
    fish.SpreadFins(spread, 3);
    EXPECT_EQ(spread[0], 0.0f);  // shut
}

namespace {

// A one-mouth fish whose fin records go by the fin, listed out of member order.
const FishFinWave kNamedFins[] = {
    {{0.0f, 0, FishPiOver(7), 0.02f, FishPiOver(5)}, {.threshold = 1}, NamedRecord(&CFishOneMouth::m_caudalWave)},
    {{0.3f, 0, FishPiOver(3), 0.01f, FishPiOver(9)}, {.threshold = 2}, NamedRecord(&CFishOneMouth::m_dorsalWave)},
};
const FishDescription kOneMouthSmall{kInfo, {2, 3, 0.01f, false}, {0.0f, 0, FishPiOver(6), 0.0f, FishPiOver(3)},
                                     kNamedFins, kSteps, &NoMeshes, kWaveOf,
                                     {.timed = {}, .timedStep = 0.004f, .timer = {50, 0, nullptr}, .spread = {}}};

struct OneMouth : CFishOneMouth {
    OneMouth() : CFishOneMouth(kOneMouthSmall) {}
    using CFishOneMouth::Animate;
};

} // namespace

// Named records start and step as described; the numbered ones stay untouched.
TEST(FishDescription, NamedRecordsStartAndStep)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({1, 6});
    OneMouth fish;
    EXPECT_EQ(fish.m_mouth.counter, 6);
    EXPECT_EQ(fish.m_mouth.amp, 0.004f);
    EXPECT_EQ(fish.m_caudalWave.freq, FishPiOver(7));
    EXPECT_EQ(fish.m_dorsalWave.phase, 0.3f);
    for (int frame = 0; frame < 8; ++frame) {
        FishFrame f;
        fish.Animate(f);
    }
    EXPECT_NE(fish.m_caudalWave.phase, 0.0f);
    EXPECT_NE(fish.m_dorsalWave.phase, 0.3f);
    EXPECT_EQ(fish.m_wave1.counter, 0);
    EXPECT_EQ(fish.m_wave1.freq, 0.0f);
    EXPECT_EQ(fish.m_wave2.counter, 0);
}

namespace {

constexpr FishJaws kOneMouthJaws{.timed = {}, .timedStep = 0.004f, .timer = {50, 0, nullptr}, .spread = {}};
constexpr FishJaws WithSecond(bool read)
{
    FishJaws j = kOneMouthJaws;
    j.spreadStep = 0.03f;
    j.secondRecord = true;
    j.spreadFromSecond = read;
    return j;
}
const FishDescription kOneRecord{kInfo, {}, {}, kNamedFins, kSteps, &NoMeshes, kWaveOf, kOneMouthJaws};
const FishDescription kSecondKept{kInfo, {}, {}, kNamedFins, kSteps, &NoMeshes, kWaveOf, WithSecond(false)};
const FishDescription kSecondRead{kInfo, {}, {}, kNamedFins, kSteps, &NoMeshes, kWaveOf, WithSecond(true)};

struct DescribedMouth : CFishOneMouth {
    explicit DescribedMouth(const FishDescription& d) : CFishOneMouth(d) {}
};

} // namespace

// A second mouth record is seeded right after the mouth's, only when described,
// and the other jaw reads it only when described; the timed jaw keeps the mouth.
TEST(FishDescription, SecondMouthRecordIsSeededAndReadAsDescribed)
{
    struct Case {
        const char* name;
        const FishDescription* description;
        unsigned draws;
        int secondCounter;
        bool spreadReadsSecond;
    };
    const Case cases[] = {
        {"one record", &kOneRecord, 2u, 0, false},
        {"second kept", &kSecondKept, 3u, 8, false},
        {"second read", &kSecondRead, 3u, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuntimeRand::Reset();
        CRuntimeRand::Script({1, 6, 8});
        DescribedMouth fish(*c.description);
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws);
        EXPECT_EQ(fish.m_mouth.counter, 6);
        EXPECT_EQ(fish.m_mouth2.counter, c.secondCounter);
        EXPECT_EQ(fish.m_mouth2.amp, c.draws == 3u ? 0.03f : 0.0f);
        CRuntimeRand::Reset();

        fish.m_bMouthClosed = 0;
        fish.m_mouth2.amp = 0.03f;  // so that the two records differ in every case
        float spread[4], fromMouth[4], fromSecond[4];
        fish.SpreadFins(spread, 4);
        SpreadJaws(fish.m_mouth, false, fromMouth, 4, JawShape{});
        SpreadJaws(fish.m_mouth2, false, fromSecond, 4, JawShape{});
        ASSERT_NE(fromMouth[3], fromSecond[3]);
        const float* expected = c.spreadReadsSecond ? fromSecond : fromMouth;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(spread[i], expected[i]) << i;

        float timed[4];
        fish.FlipFins(timed, 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(timed[i], fromMouth[i]) << i;
    }
}

namespace {

// A fish that takes the heading at once: no follower, so no draw in Animate.
const FishStep kAtOnceSteps[] = {
    {FishStep::HeadingAtOnce, -1, 5},
    {FishStep::Body, -1, 6},
};
const FishDescription kAtOnce{kInfo, {2, 3, 0.01f, false}, {0.0f, 0, FishPiOver(6), 0.0f, FishPiOver(3)}, {},
                              kAtOnceSteps, &NoMeshes, kWaveOf};

struct AtOnce : CFishTimedJaws {
    AtOnce() : CFishTimedJaws(kAtOnce) {}
    using CFishTimedJaws::Animate;
};

} // namespace

// Every segment the step names takes the heading in the first frame, with no
// draw and no lag; the segments behind them are left as they are.
TEST(FishDescription, HeadingAtOnceFillsItsSegmentsWithoutADraw)
{
    CRuntimeRand::Reset();
    AtOnce fish;
    for (int heading : {0, 180, 0}) {
        fish.m_nHeading = heading;
        FishFrame f;
        std::fill(f.seg, f.seg + FishFrame::kMaxValues, -1.0f);
        const uint64_t before = CRuntimeRand::DrawCount();
        fish.Animate(f);
        EXPECT_EQ(CRuntimeRand::DrawCount(), before);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.seg[i], static_cast<float>(heading)) << heading << " segment " << i;
        EXPECT_EQ(f.seg[5], -1.0f) << heading;
    }
    EXPECT_EQ(fish.m_fSwimAngle, 0.0f);  // the follower's state is not touched
    const PartArrayLengths l = DescribedLengths(kAtOnce, 3);
    EXPECT_EQ(l.seg, 5);
    EXPECT_EQ(l.tail, 6);
    EXPECT_EQ(l.wave, 0);  // the heading's array is not a wave
}
