/*
 * Pins down rt_rand: its exact opening sequence after Reset, its range, and that values queued
 * with Script are returned first and counted as draws without advancing the generator. Each test
 * calls Reset first, so no test depends on the draws of another.
 */
#include <gtest/gtest.h>

#include "platform/RuntimeRand.h"

using namespace pelagora::platform;

TEST(RuntimeRand, FirstOutputsOfAFreshProcess)
{
    CRuntimeRand::Reset();
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724};
    for (int e : expected) EXPECT_EQ(rt_rand(), e);
    EXPECT_EQ(CRuntimeRand::DrawCount(), 6u);
}

TEST(RuntimeRand, StaysWithinRandMax)
{
    CRuntimeRand::Reset();
    // lo starts at the top of the range and hi at the bottom, so the first draw replaces both; the
    // test then expects both ends to be reached.
    int lo = RT_RAND_MAX, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        int v = rt_rand();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, RT_RAND_MAX);
}

TEST(RuntimeRand, ScriptedValuesComeFirstAndCountAsDraws)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({7, 32767});
    EXPECT_EQ(rt_rand(), 7);
    EXPECT_EQ(rt_rand(), 32767);
    // The generator resumes where it stood: the script does not consume its state.
    EXPECT_EQ(rt_rand(), 41);
    EXPECT_EQ(CRuntimeRand::DrawCount(), 3u);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    CRuntimeRand::Reset();
}
