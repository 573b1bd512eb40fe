/*
 * Drives the sway and bend steppers of CPlantBed and CPlantAjisai from states written straight
 * into their fields, and checks the arrays that the bed, Ajisai and CPlantGrass steppers fill.
 * Each case is a set-up closure plus a step closure, built first and run later in table order, so
 * the closures capture the objects by reference and the values by copy. The bed keeps its
 * direction per stem, while the Ajisai's and grass's direction and phase are statics that the
 * tests restore at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/RuntimeRand.h"
#include "plants/PlantAjisai.h"
#include "plants/PlantBed.h"
#include "plants/PlantGrass.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

// The swaying steps of the bed, the Ajisai and the grass, each run from a set
// state for a few calls; every case lists the values it passes through and
// whether it is moving up after each call.
TEST(PlantSteppers, ValuesAndDirectionsStepByStep)
{
    CRuntimeRand::Reset();
    auto bed = std::make_unique<CPlantBed>();
    auto ajisai = std::make_unique<CPlantAjisai>();
    auto grass = std::make_unique<CPlantGrass>();
    // Every bed case drives this single stem.
    CPlantBed::PlantStem& stem = bed->m_stems[5];
    struct Step {
        float value;
        bool up;
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<Step()> step;
        std::vector<Step> want;
    };
    auto bedFrom = [&](float sway, bool up, float step, float limit) {
        // The set-up is returned, not run: values are copied now and written only when the case's
        // turn comes.
        return [&, sway, up, step, limit] {
            stem.sway = sway;
            stem.swayUp = up;
            stem.swayStep = step;
            stem.swayLimit = limit;
        };
    };
    auto bedStep = [&] {
        bed->StepSway();
        return Step{stem.sway, stem.swayUp};
    };
    // Every call moves the Ajisai's bend here (its counter is held at the
    // moving call).
    auto ajisaiFrom = [&](float bend, bool up) {
        return [&, bend, up] {
            ajisai->m_fBend = bend;
            ajisai->m_fBendStep = 0.1f;
            CPlantAjisai::s_bBendUp = up;
        };
    };
    auto ajisaiStep = [&] {
        float out[13];
        ajisai->m_nBendCount = 2;
        ajisai->StepBend(out, 13, 10);
        return Step{ajisai->m_fBend, CPlantAjisai::s_bBendUp};
    };
    // Bed: from 9.9 with step 0.1 it reaches 10.1 and turns down there without clamping, while
    // 10.0, exactly the limit, still rises and turns only at 10.2; going down from 0.1 it lands on
    // -0.1 and turns up. Ajisai: from 9.95 rising it ends at 9.9 falling, and from -9.95 falling
    // at -10.0 rising.
    const Case cases[] = {
        {"bed over its limit", bedFrom(9.9f, true, 0.1f, 10), bedStep, {{10.1f, false}, {9.9f, false}, {9.7f, false}}},
        {"bed under 0", bedFrom(0.1f, false, 0.1f, 10), bedStep, {{-0.1f, true}, {0.1f, true}}},
        {"bed on its limit", bedFrom(9.8f, true, 0.1f, 10), bedStep, {{10.0f, true}, {10.2f, false}}},
        {"ajisai over 10", ajisaiFrom(9.95f, true), ajisaiStep, {{9.9f, false}, {9.8f, false}}},
        {"ajisai under -10", ajisaiFrom(-9.95f, false), ajisaiStep, {{-10.0f, true}, {-9.9f, true}}},
        {"ajisai rising", ajisaiFrom(2.0f, true), ajisaiStep, {{2.1f, true}}},
    };
    // Each set-up rewrites every field its step reads, so earlier cases on the same objects do not
    // leak in.
    for (const Case& c : cases) {
        c.setUp();
        for (size_t i = 0; i < c.want.size(); ++i) {
            const Step got = c.step();
            EXPECT_NEAR(got.value, c.want[i].value, 1e-5) << c.name << ", call " << i + 1;
            EXPECT_EQ(got.up, c.want[i].up) << c.name << ", call " << i + 1;
        }
    }
    // Put back for other tests that share the Ajisai static.
    CPlantAjisai::s_bBendUp = true;
}

// The arrays the steps fill: the bed's ring turns, the Ajisai's bend along a
// leaf and its wave, and the grass's wave from tip to foot.
TEST(PlantSteppers, FilledArrays)
{
    CRuntimeRand::Reset();
    auto bed = std::make_unique<CPlantBed>();
    auto ajisai = std::make_unique<CPlantAjisai>();
    auto grass = std::make_unique<CPlantGrass>();
    struct Case {
        const char* name;
        std::function<std::vector<float>()> fill;
        std::vector<float> want;
        double tolerance;
    };
    const Case cases[] = {
        {"bed, sway 8 held",
         [&] {
             CPlantBed::PlantStem& s = bed->m_stems[0];
             // A zero step holds the sway at 8, and a limit of 50 keeps it far from turning, so
             // the call only refills the ring angles: they rise by 1 up to 20 and stay at 20 to
             // the 31st.
             s.sway = 8.0f;
             s.swayStep = 0.0f;
             s.swayLimit = 50;
             bed->StepSway();
             return std::vector<float>(s.ringAngles, s.ringAngles + 31);
         },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
          20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
         1e-6},
        {"ajisai bend 6.5",
         [&] {
             // With bend 6.5 the 13 outputs rise by 2 per column, 0 to 24.
             ajisai->m_fBend = 6.5f;
             ajisai->m_nBendCount = 0;  // a call that leaves the bend where it is
             float out[13];
             ajisai->StepBend(out, 13, 10);
             return std::vector<float>(out, out + 13);
         },
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
         1e-5},
        {"grass wave, phase 0",
         [&] {
             // From phase 0 the four values from tip to foot are 0, 0.1414, 0.1 and 0: both ends
             // stay still.
             CPlantGrass::s_fWavePhase = 0.0f;
             CPlantGrass::s_nWaveCount = 0;
             float out[4];
             grass->StepWave(out, 4);
             return std::vector<float>(out, out + 4);
         },
         {0, 0.1414f, 0.1f, 0},
         1e-4},
        {"ajisai wave base stays still",
         [&] {
             // With phase 1 and freq 0.5, out[i] for i >= 1 is 0.02 times sin(1 + 0.5 i): 0.02 sin
             // 1.5 and 0.02 sin 2.0. out[0], the base, is 0.
             ajisai->m_fWavePhase = 1.0f;
             ajisai->m_fWaveFreq = 0.5f;
             ajisai->m_nWaveCount = 0;
             float out[3];
             ajisai->StepWave(out, 3);
             return std::vector<float>(out, out + 3);
         },
         {0, 0.02f * 0.997495f, 0.02f * 0.909297f},
         1e-6},
    };
    for (const Case& c : cases) {
        const std::vector<float> got = c.fill();
        // Sizes are checked fatally before the loop indexes want.
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], c.tolerance) << c.name << " [" << i << "]";
    }
    // The grass phase and counter are statics, so they are reset for later tests.
    CPlantGrass::s_fWavePhase = 0.0f;
    CPlantGrass::s_nWaveCount = 0;
}
