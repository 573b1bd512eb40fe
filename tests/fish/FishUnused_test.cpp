/*
 * Checks two fish classes that have neither Draw(int) nor Move(). The concepts and static_asserts
 * make the build fail if either class gains one. CheckCommon scripts the shared random source with
 * four values before it builds a fish and expects all four to be consumed. It then compares the
 * constructed fields and the bounds, box and head point that SetSwimRange derives, and resets the
 * source afterwards so no script reaches later tests. RecordsAsTabled compares each class's wave
 * records, eight and nine of them, against tables of FishPiOver fractions.
 */
#include <gtest/gtest.h>

#include "fish/FishUnused12.h"
#include "fish/FishUnused13.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

// Neither class can be drawn or moved: it has only its construction and its swim range.
template <class T>
concept Drawable = requires(T& f) { f.Draw(0); };
template <class T>
concept Movable = requires(T& f) { f.Move(); };
static_assert(!Drawable<CFishUnused12> && !Drawable<CFishUnused13>);
static_assert(!Movable<CFishUnused12> && !Movable<CFishUnused13>);

namespace {

template <class Fish>
void CheckCommon(const char* name, int size, float pitch)
{
    CRuntimeRand::Reset();
    // These are the four values for the four draws a constructor makes; 31 and 17 give the fin
    // counters checked below, since 31 % 15 = 1 and 17 % 15 = 2.
    CRuntimeRand::Script({4, 31, 17, 9});
    Fish fish;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u) << name;
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << name;
    EXPECT_EQ(fish.m_nHeading, 180) << name;
    EXPECT_EQ(fish.m_bFacingLeft, 0) << name;
    EXPECT_EQ(fish.m_nSize, size) << name;
    EXPECT_EQ(fish.m_fSpeed, 0.29f) << name;
    EXPECT_EQ(fish.m_fTargetPitch, pitch) << name;
    EXPECT_EQ(fish.m_bScaleParts, 1) << name;
    // The fin ramps' counters are the second and third draws modulo 15.
    EXPECT_EQ(fish.m_records[1].counter, 1) << name;
    EXPECT_EQ(fish.m_records[2].counter, 2) << name;
    EXPECT_EQ(fish.m_records[1].amp, 0.003f) << name;
    EXPECT_EQ(fish.m_fJitterLimit, 0.008f) << name;
    EXPECT_EQ(fish.m_fJitter, 0.0f) << name;
    EXPECT_EQ(fish.m_fJitterStep, 0.002f) << name;

    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    EXPECT_EQ(fish.m_fSwimMinX, -50.0f) << name;
    EXPECT_EQ(fish.m_fSwimMaxX, 50.0f) << name;
    EXPECT_EQ(fish.m_fSwimTop, 13.0f) << name;
    EXPECT_EQ(fish.m_fSwimBottom, -17.0f) << name;
    const float box[6] = {0.5f, -0.5f, 0.1389f, -0.1389f, 0.173025f, -0.173025f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fish.m_box[i], box[i]) << name;
    // 0.34605 is twice 0.173025, the span from m_box[5] to m_box[4].
    EXPECT_EQ(fish.m_boxExtent[1], 0.34605f) << name;
    EXPECT_EQ(fish.m_headPoint[2], -0.0117898f) << name;
    EXPECT_EQ(fish.m_tailPoint[0], -0.5f) << name;
    CRuntimeRand::Reset();
}

} // namespace

TEST(FishUnused, ConstructionAndSwimRange)
{
    // Only size and target pitch differ between the two classes; every other checked value is
    // shared.
    CheckCommon<CFishUnused12>("unused 12", 15, 90.0f);
    CheckCommon<CFishUnused13>("unused 13", 4, 0.0f);
}

TEST(FishUnused, RecordsAsTabled)
{
    struct Rec {
        float freq, amp, step;
    };
    const float p4 = FishPiOver(4), p6 = FishPiOver(6), p10 = FishPiOver(10), p16 = FishPiOver(16);
    const Rec want12[8] = {{p16, 0.01f, p4}, {0, 0.003f, 0},     {0, 0.003f, 0},    {FishPiOver(20), 0.01f, p6},
                           {p16, 0.01f, p6}, {p16, 0.03f, p6},   {p16, 0.01f, p6},  {p10, 0.02f, p4}};
    const Rec want13[9] = {{p16, 0.01f, p4}, {0, 0.003f, 0},   {0, 0.003f, 0},    {p4, 0.01f, p6}, {p16, 0.01f, p6},
                           {p16, 0.03f, p6}, {p10, 0.03f, p6}, {p16, 0.01f, p6},  {p10, 0.02f, p4}};
    // No script here: the checked freq, amp and step fields are expected to come out as tabled
    // whatever values the draws return.
    CRuntimeRand::Reset();
    CFishUnused12 a;
    CFishUnused13 b;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a.m_records[i].freq, want12[i].freq) << i;
        EXPECT_EQ(a.m_records[i].amp, want12[i].amp) << i;
        EXPECT_EQ(a.m_records[i].step, want12[i].step) << i;
        EXPECT_EQ(a.m_records[i].phase, 0.0f) << i;
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(b.m_records[i].freq, want13[i].freq) << i;
        EXPECT_EQ(b.m_records[i].amp, want13[i].amp) << i;
        EXPECT_EQ(b.m_records[i].step, want13[i].step) << i;
    }
    EXPECT_NEAR(FishPiOver(20), 0.15707962f, 1e-8);
    CRuntimeRand::Reset();
}
