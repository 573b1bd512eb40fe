/*
 * Tests the per-call animation steps of the plant classes by setting their bend, wave and sway
 * fields directly, calling one step, and checking the fields and the filled arrays. Each plant
 * except the bed is built through Fresh, so every test starts from a reset random source.
 * CPlantAjisai's bend direction and CPlantGrass's wave phase and count are static and shared by
 * every object of the class. Tests that change them set them back at the end so later tests are
 * not affected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/RuntimeRand.h"
#include "plants/PlantAjisai.h"
#include "plants/PlantBed.h"
#include "plants/PlantGrass.h"
#include "plants/PlantHoteiAT.h"
#include "plants/PlantSyaga.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {
// The reset comes before make_unique so that any draws the constructor takes start from the same
// state in every test.
template <class Plant>
std::unique_ptr<Plant> Fresh()
{
    CRuntimeRand::Reset();
    return std::make_unique<Plant>();
}
}  // namespace

TEST(PlantAnimation, SyagaBendTurnsAtTheTopAndStopsAtTheBottom)
{
    struct Case {
        float value, step;
        unsigned char up;
        float wantValue;
        unsigned char wantUp;
    };
    // The limit passed to StepBend is 45. In the first case, 44.98 + 0.05 = 45.03 overshoots, so
    // the bend ends at 45 - 0.05 = 44.95 and turns down. The second case mirrors this at -45 but
    // stays on the limit.
    const Case cases[] = {
        {44.98f, 0.05f, 1, 44.95f, 0},   // passes the top: clamped and one step down at once
        {-44.98f, 0.05f, 0, -45.0f, 1},  // passes the bottom: stays at the limit
        {10.0f, 0.05f, 1, 10.05f, 1},
    };
    for (const Case& c : cases) {
        auto p = Fresh<CPlantSyaga>();
        p->m_fBendValue = c.value;
        p->m_fBendStep = c.step;
        p->m_bBendUp = c.up;
        // With the count at 2, this call is the one that moves the bend, and the count wraps to 0
        // afterwards.
        p->m_nBendCount = 2;  // the updating call
        float out[13];
        p->StepBend(out, 13, 45);
        EXPECT_NEAR(p->m_fBendValue, c.wantValue, 1e-5) << c.value;
        EXPECT_EQ(p->m_bBendUp, c.wantUp) << c.value;
        EXPECT_EQ(p->m_nBendCount, 0);
    }
}

TEST(PlantAnimation, SyagaWaveMovesOnEveryThirdCallAndWrapsToZero)
{
    auto p = Fresh<CPlantSyaga>();
    p->m_fWavePhase = 6.2f;
    p->m_fWaveStep = 0.2f;
    float out[13];
    p->StepWave(out, 13);
    p->StepWave(out, 13);
    EXPECT_FLOAT_EQ(p->m_fWavePhase, 6.2f);
    // On the third call, 6.2 + 0.2 = 6.4 goes past the wrap point, and the phase restarts at
    // exactly 0 rather than keeping the overshoot.
    p->StepWave(out, 13);
    EXPECT_FLOAT_EQ(p->m_fWavePhase, 0.0f);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_NEAR(out[1], std::sin(p->m_fWaveFreq) * 0.01, 1e-7);
}

TEST(PlantAnimation, AjisaiBendSharesItsDirectionAcrossObjects)
{
    auto a = Fresh<CPlantAjisai>();
    auto b = Fresh<CPlantAjisai>();
    CPlantAjisai::s_bBendUp = true;
    a->m_fBend = 9.95f;
    a->m_fBendStep = 0.1f;
    a->m_nBendCount = 2;
    float out[13];
    // 9.95 + 0.1 = 10.05 passes the limit of 10, so the bend is stepped back to 9.9 and the shared
    // direction turns down.
    a->StepBend(out, 13, 10);
    EXPECT_NEAR(a->m_fBend, 9.9f, 1e-5);
    EXPECT_FALSE(CPlantAjisai::s_bBendUp);
    // The other object now bends down too.
    b->m_fBend = 0.0f;
    b->m_fBendStep = 0.1f;
    b->m_nBendCount = 2;
    b->StepBend(out, 13, 10);
    EXPECT_NEAR(b->m_fBend, -0.1f, 1e-6);
    CPlantAjisai::s_bBendUp = true;
}

TEST(PlantAnimation, HoteiATSwayRampCutsItsLastTwoOfSeven)
{
    auto p = Fresh<CPlantHoteiAT>();
    float seven[7];
    // Each entry falls by start / count: 3.5 / 7 = 0.5. Entries 5 and 6 read 0 instead of 1.0 and
    // 0.5. With 17 entries starting at 1.7 the step is 0.1, and the last entry keeps its 0.1.
    p->FillSway(seven, 7, 3.5f);
    const float want[7] = {3.5f, 3, 2.5f, 2, 1.5f, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(seven[i], want[i]) << i;
    float seventeen[17];
    p->FillSway(seventeen, 17, 1.7f);
    EXPECT_FLOAT_EQ(seventeen[0], 1.7f);
    EXPECT_NEAR(seventeen[16], 0.1f, 1e-6);
}

TEST(PlantAnimation, GrassWaveMovesOnEveryFourthCall)
{
    auto p = Fresh<CPlantGrass>();
    CPlantGrass::s_fWavePhase = 0.0f;
    CPlantGrass::s_nWaveCount = 0;
    float wave[4];
    for (int i = 0; i < 3; ++i) p->StepWave(wave, 4);
    EXPECT_FLOAT_EQ(CPlantGrass::s_fWavePhase, 0.0f);
    EXPECT_NEAR(wave[1], 0.1414, 1e-4);
    EXPECT_NEAR(wave[2], 0.1, 1e-6);
    EXPECT_FLOAT_EQ(wave[3], 0.0f);
    // The fourth call is the first to move the shared phase, from 0 by 0.52359873.
    p->StepWave(wave, 4);
    EXPECT_FLOAT_EQ(CPlantGrass::s_fWavePhase, 0.52359873f);
    CPlantGrass::s_fWavePhase = 0.0f;
    CPlantGrass::s_nWaveCount = 0;
}

TEST(PlantAnimation, BedStemsSwayPastTheirEndsAndTurn)
{
    auto bed = std::make_unique<CPlantBed>();
    CPlantBed::PlantStem& rising = bed->m_stems[0];
    rising.swayUp = true;
    rising.sway = 9.9f;
    rising.swayStep = 0.1f;
    rising.swayLimit = 10;
    CPlantBed::PlantStem& falling = bed->m_stems[1];
    falling.swayUp = false;
    falling.sway = 0.1f;
    falling.swayStep = 0.1f;
    falling.swayLimit = 10;
    for (int i = 2; i < 100; ++i) bed->m_stems[i].swayLimit = 50;

    // Each StepSway moves a stem by 0.2 here, twice its step. 9.9 becomes 10.1, past the limit
    // with no clamp, and the stem turns. The falling stem goes from 0.1 to -0.1 and turns up.
    bed->StepSway();
    EXPECT_NEAR(rising.sway, 10.1f, 1e-5);
    EXPECT_FALSE(rising.swayUp);
    EXPECT_NEAR(falling.sway, -0.1f, 1e-6);
    EXPECT_TRUE(falling.swayUp);
    bed->StepSway();
    EXPECT_NEAR(rising.sway, 9.9f, 1e-5);

    rising.sway = 8.0f;
    // A zero step holds the sway at 8 through the call, so only the ring-angle table it produces
    // is under test.
    rising.swayStep = 0.0f;
    bed->StepSway();
    for (int r = 0; r <= 20; ++r) EXPECT_FLOAT_EQ(rising.ringAngles[r], static_cast<float>(r)) << r;
    for (int r = 21; r < 31; ++r) EXPECT_FLOAT_EQ(rising.ringAngles[r], 20.0f) << r;
}
