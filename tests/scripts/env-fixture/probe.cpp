/*
 * Checks that the three PROBE_ settings reach the test process's environment with their expected
 * values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
std::string Env(const char* name)
{
    // An unset variable reads as "(unset)" rather than a null pointer, so a missing setting fails
    // with a readable value.
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}
}  // namespace

TEST(Probe, SeesEverySetting)
{
    EXPECT_EQ(Env("PROBE_FIRST"), "one");
    EXPECT_EQ(Env("PROBE_SECOND"), "two");
    EXPECT_EQ(Env("PROBE_THIRD"), "three");
}

TEST(Probe, SecondTestToo)
{
    EXPECT_EQ(Env("PROBE_THIRD"), "three");
}
