#include <gtest/gtest.h>

#include <cmath>

#include "plants/PlantGroup.h"

using namespace pelagora::plants;

namespace {
struct RippleState {
    RippleState() { Reset(); }
    ~RippleState() { Reset(); }
    static void Reset()
    {
        CPlantGroup::s_fRipplePhase = 0.0f;
        CPlantGroup::s_nRippleCount = 0;
    }
};
}  // namespace

// The rim's closing value copies the last into the first; with nothing to
// fill there is no last, and nothing may be read or written.
TEST(PlantGroupRipple, FillsOnlyTheValuesItIsGiven)
{
    RippleState state;
    CPlantGroup group;
    struct Case {
        int count;
        float expected[3];  // guard, the values, guard
    };
    const Case cases[] = {{0, {3, 7, 9}}, {1, {3, 0, 9}}};
    for (const Case& c : cases) {
        float buffer[3] = {3, 7, 9};
        CPlantGroup::s_fRipplePhase = 0.0f;
        group.StepRipple(buffer + 1, c.count);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(buffer[i], c.expected[i]) << c.count << " " << i;
    }
    float ripple[33];
    CPlantGroup::s_fRipplePhase = 1.0f;
    group.StepRipple(ripple, 33);
    EXPECT_EQ(ripple[0], ripple[32]);
    EXPECT_NEAR(ripple[1], 0.005 * std::sin(0.31415924 + 1.0), 1e-7);
}

TEST(PlantGroupRipple, PhaseStartsAgainAtExactlyZero)
{
    RippleState state;
    CPlantGroup group;
    float ripple[33];
    CPlantGroup::s_fRipplePhase = 6.2f;
    CPlantGroup::s_nRippleCount = 11;
    group.StepRipple(ripple, 33);
    EXPECT_EQ(CPlantGroup::s_fRipplePhase, 0.0f);
    EXPECT_EQ(CPlantGroup::s_nRippleCount, 0);
}
