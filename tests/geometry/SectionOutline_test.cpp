#include <gtest/gtest.h>

#include "geometry/PartTableTools.h"

using namespace pelagora::geometry;

namespace {

// Three cross-sections whose top and bottom lines bend at the middle one.
const ShellSection kSections[3] = {
    {-0.4f, 0.1f, -0.1f, 0.05f, 0.0f},
    {0.0f, 0.3f, -0.2f, 0.08f, 0.05f},
    {0.4f, 0.1f, -0.05f, 0.02f, 0.02f},
};

} // namespace

// Between the sections both rules blend linearly; beyond the ends one goes on
// along the end pair's line and the other holds the end section's height.
TEST(SectionOutline, BetweenAndBeyondTheEnds)
{
    struct Case {
        float x;
        bool top;
        float extend, hold;
    };
    const Case cases[] = {
        {-0.6f, true, 0.0f, 0.1f},    {-0.4f, true, 0.1f, 0.1f},       {-0.2f, true, 0.2f, 0.2f},
        {0.0f, true, 0.3f, 0.3f},     {0.2f, true, 0.2f, 0.2f},        {0.4f, true, 0.1f, 0.1f},
        {0.6f, true, 0.0f, 0.1f},     {-0.6f, false, -0.05f, -0.1f},     {-0.2f, false, -0.15f, -0.15f},
        {0.6f, false, 0.025f, -0.05f}, {1.0f, false, 0.175f, -0.05f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SectionOutline(kSections, 3, c.x, c.top, OutlineEnds::Extend), c.extend, 1e-6) << c.x << c.top;
        EXPECT_NEAR(SectionOutline(kSections, 3, c.x, c.top, OutlineEnds::Hold), c.hold, 1e-6) << c.x << c.top;
    }
}

// One section is a flat line under both rules; no section gives 0 and reads nothing.
TEST(SectionOutline, OneSectionAndNone)
{
    for (OutlineEnds ends : {OutlineEnds::Extend, OutlineEnds::Hold})
        for (float x : {-1.0f, 0.0f, 1.0f}) {
            EXPECT_EQ(SectionOutline(kSections + 1, 1, x, true, ends), 0.3f);
            EXPECT_EQ(SectionOutline(kSections + 1, 1, x, false, ends), -0.2f);
            EXPECT_EQ(SectionOutline(nullptr, 0, x, true, ends), 0.0f);
        }
}

// Two sections at one x (a body whose columns repeat a section): the outline
// takes the first of them at that x and never divides by their zero distance.
TEST(SectionOutline, RepeatedSection)
{
    const ShellSection s[3] = {{-0.2f, 0.1f, -0.1f, 0, 0}, {0.0f, 0.2f, -0.1f, 0, 0}, {0.0f, 0.2f, -0.1f, 0, 0}};
    for (OutlineEnds ends : {OutlineEnds::Extend, OutlineEnds::Hold}) {
        EXPECT_NEAR(SectionOutline(s, 3, -0.1f, true, ends), 0.15f, 1e-6);
        EXPECT_EQ(SectionOutline(s, 3, 0.0f, true, ends), 0.2f);
    }
}
