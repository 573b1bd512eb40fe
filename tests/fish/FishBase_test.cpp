/*
 * Exercises the common fish behaviour of CFishBase on a fish with no parts: construction draws,
 * swim range, the heading follower, wall checks, movement, turning, size, depth band, bounding box
 * and jitter. Every random draw comes from CRuntimeRand, which the tests reset and script, so each
 * draw's value is fixed and DrawCount shows how many draws a call made. MakeFish builds a fish,
 * sets the swim range shared by most tests and resets the count, so later counts start from zero.
 * Tests write the fish's members directly to set up a state, then call one operation and check the
 * members it changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fish/FishBase.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

// Default class info with only jitter switched on; tests copy it and change one field to reach
// another path.
FishClassInfo PlainInfo()
{
    FishClassInfo c;
    c.hasJitter = true;
    return c;
}
const FishClassInfo kPlain = PlainInfo();

// A fish of the common model with no parts: the behaviour operations alone.
class CBareFish : public CFishBase {
public:
    // Building a CBareFish performs the construction draws (two for kPlain), so any script must be
    // set before this.
    explicit CBareFish(const FishClassInfo& info = kPlain) : CFishBase(info) { FinishConstruction(); }

protected:
    // Both overrides are empty, so only the base-class behaviour runs.
    void Animate(FishFrame&) override {}
    void DrawParts(const FishFrame&) override {}
};

// A fish whose construction draws give the heading asked for.
CBareFish MakeFish(int heading)
{
    CRuntimeRand::Reset();
    // The first construction draw picks the heading: even gives 180, odd gives 0. For example, 180
    // scripts {0, 0} and the even 0 yields 180.
    CRuntimeRand::Script({heading == 180 ? 0 : 1, 0});
    CBareFish fish;
    // The range every test relies on: walls at x = -50 and 50, swim top 13, bottom -17, depth -75.
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    // Zeroes the draw count so a test's counts cover only its own calls.
    CRuntimeRand::Reset();
    return fish;
}

} // namespace

TEST(FishBase, ConstructionStartValuesAndDraws)
{
    CRuntimeRand::Reset();
    // The first draw, 4, is even, so the heading is 180.
    CRuntimeRand::Script({4, 399});
    CBareFish fish;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 2u);
    EXPECT_EQ(fish.m_nHeading, 180);
    EXPECT_EQ(fish.m_bFacingLeft, 0);
    EXPECT_EQ(fish.m_nSpareTimer, 199);
    EXPECT_EQ(fish.m_nSpareCount, 8);
    EXPECT_EQ(fish.m_bScaleParts, 1);
    EXPECT_EQ(fish.m_bMouthClosed, 1);
    EXPECT_EQ(fish.m_nSize, 4);
    EXPECT_EQ(fish.m_fSwimAngle, 0.0f);
    EXPECT_EQ(fish.m_partMatrix[15], 0.0f);

    FishClassInfo leading = PlainInfo();
    // One leading draw comes before the heading draw, so the heading comes from the second draw
    // (3, odd, giving 0) and three draws are made in all.
    leading.leadingDraws = 1;
    CRuntimeRand::Reset();
    CRuntimeRand::Script({4, 3, 0});
    CBareFish angelLike(leading);
    EXPECT_EQ(angelLike.m_nHeading, 0);  // the second draw, odd, picks the heading
    EXPECT_EQ(CRuntimeRand::DrawCount(), 3u);
}

TEST(FishBase, SetSwimRange)
{
    CBareFish fish = MakeFish(0);
    fish.m_nWallHit = 2;
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    EXPECT_EQ(fish.m_fSwimTop, 13.0f);
    EXPECT_EQ(fish.m_fSwimBottom, -17.0f);
    // Without clearsWallHitInSetSwimRange the wall state survives a new range.
    EXPECT_EQ(fish.m_nWallHit, 2);
    EXPECT_EQ(fish.m_headPoint[2], -0.0117898f);  // the seed until the next update

    FishClassInfo clears = PlainInfo();
    clears.clearsWallHitInSetSwimRange = true;
    CBareFish other(clears);
    other.m_nWallHit = 1;
    other.SetSwimRange(-50, 50, 3, -22, -75, -75);
    EXPECT_EQ(other.m_nWallHit, 0);
}

TEST(FishBase, FollowHeadingFreshFishAt180)
{
    CBareFish fish = MakeFish(180);
    float v[15];
    // The head moves 45 degrees every third call: 45 at call 3, 135 at call 9, 180 at call 12. The
    // tail lags behind it.
    for (int call = 1; call <= 30; ++call) {
        const uint64_t before = CRuntimeRand::DrawCount();
        fish.FollowHeading(v, 15, 180.0f);
        const uint64_t draws = CRuntimeRand::DrawCount() - before;
        // The head has not turned yet: the body lies straight along the old heading.
        if (call <= 2) {
            for (int i = 0; i < 15; ++i) EXPECT_EQ(v[i], 0.0f) << "call " << call;
        }
        // The head at 45: the tail lags back to 0, the 45 degrees shared by 14 gaps.
        if (call == 3) {
            // The 45-degree bend is split over 14 gaps, so segment 14 sits at 45 - 45 = 0.
            for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(v[i], 45.0f - 45.0f / 14.0f * i);
        }
        // The head at 135: the bend is held at 90.
        if (call == 9) {
            for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(v[i], 135.0f - 90.0f / 14.0f * i);
        }
        if (call < 12) {
            EXPECT_EQ(draws, 1u) << "call " << call;
        }
        // The head at 180: the tail follows no faster than the head turned,
        // 45 degrees a call, and the body lies straight from call 14 on.
        if (call == 12 || call == 13) {
            const float bend = call == 12 ? 90.0f : 45.0f;
            for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(v[i], 180.0f - bend / 14.0f * i) << "call " << call;
        }
        if (call >= 14) {
            for (int i = 0; i < 15; ++i) EXPECT_EQ(v[i], 180.0f) << "call " << call;
        }
        // While the segments catch up, each call draws twice. Call 27 is left unchecked.
        if (call >= 12 && call <= 26) {
            EXPECT_EQ(draws, 2u) << "call " << call;
        }
        if (call > 27) {
            EXPECT_EQ(draws, 1u) << "call " << call;
        }
    }
    EXPECT_EQ(fish.m_fSwimAngle, 180.0f);
}

// Ordered back to 0 in the middle of a turn to 180 (the head at 90, the tail
// still at 0), the body bends back from where it lies: the tail stays at 0
// and the head comes round to it, no column moving more than the head.
TEST(FishBase, FollowHeadingOrderedBackPartWay)
{
    CBareFish fish = MakeFish(180);
    float v[15];
    // Seven calls bring the head to 90 while the tail is still at 0.
    for (int call = 1; call <= 7; ++call) fish.FollowHeading(v, 15, 180.0f);
    EXPECT_FLOAT_EQ(v[0], 90.0f);
    EXPECT_FLOAT_EQ(v[14], 0.0f);
    // Mode 8 with angle 0 sets the heading to 0 (see TurnModes).
    fish.Turn(0.0f, 0, 8);
    // The head holds at 90 for one call, then goes back at the same pace of 45 every third call.
    const float heads[] = {90, 45, 45, 45, 0, 0, 0};
    for (float head : heads) {
        float before[15];
        std::copy(std::begin(v), std::end(v), before);
        const uint64_t draws = CRuntimeRand::DrawCount();
        fish.FollowHeading(v, 15, 0.0f);
        for (int i = 0; i < 15; ++i) {
            EXPECT_FLOAT_EQ(v[i], head - head / 14.0f * i) << "head " << head << " segment " << i;
            EXPECT_LE(std::fabs(v[i] - before[i]), 45.0f) << "head " << head << " segment " << i;
        }
        // One draw a call until the head settles, then the entries catch up.
        if (head > 0.0f) {
            EXPECT_EQ(CRuntimeRand::DrawCount() - draws, 1u) << head;
        }
    }
    EXPECT_EQ(fish.m_fSwimAngle, 0.0f);
}

TEST(FishBase, FollowHeadingFreshFishAt0)
{
    CBareFish fish = MakeFish(0);
    float v[15];
    // Already at its heading, the body never bends. Six calls are enough to settle both the
    // heading and the segments.
    const uint64_t expectedDraws[] = {1, 1, 2, 1, 1, 1};
    for (uint64_t expected : expectedDraws) {
        const uint64_t before = CRuntimeRand::DrawCount();
        fish.FollowHeading(v, 15, 0.0f);
        EXPECT_EQ(CRuntimeRand::DrawCount() - before, expected);
        for (float x : v) EXPECT_EQ(x, 0.0f);
    }
    EXPECT_EQ(fish.m_bHeadingSettled, 1);
    EXPECT_EQ(fish.m_bSegmentsSettled, 1);
}

TEST(FishBase, WallTurnsTheWholeBodyAtOnce)
{
    CBareFish fish = MakeFish(0);
    float v[15];
    for (int i = 0; i < 6; ++i) fish.FollowHeading(v, 15, 0.0f);
    // The next 0.21 step carries x past -50.
    fish.m_fPosX = -49.9f;
    // With the bottom at -17, this draw of 5 puts y at -17 + 5 = -12.
    CRuntimeRand::Script({5});
    fish.Move();  // passes -50
    EXPECT_EQ(fish.m_fPosX, -48.0f);
    EXPECT_EQ(fish.m_fPosY, -12.0f);
    EXPECT_EQ(fish.m_nHeading, 180);
    EXPECT_EQ(fish.m_bFacingLeft, 0);
    EXPECT_EQ(fish.m_nWallHit, 1);
    // After a wall hit, every segment takes the new heading in one call, with no lag.
    fish.FollowHeading(v, 15, 180.0f);
    for (float x : v) EXPECT_EQ(x, 180.0f);
    EXPECT_EQ(fish.m_fSwimAngle, 180.0f);
    fish.Move();  // toward +x; this frame's CheckWalls clears the wall state
    EXPECT_NEAR(fish.m_fPosX, -48.0f + 0.21f, 1e-5);
    EXPECT_EQ(fish.m_nWallHit, 0);
    fish.FollowHeading(v, 15, 180.0f);
    for (float x : v) EXPECT_EQ(x, 180.0f);
}

TEST(FishBase, CheckWallsAtTheWalls)
{
    struct Case {
        float x;
        float xAfter;
        int wall;
        uint64_t draws;
    };
    // A fish exactly on a wall is not a hit and makes no draw. Past the left wall it lands at -48
    // with wall 1; past the right wall it lands at 48 with wall 2, each after one draw.
    const Case cases[] = {{-50.0f, -50.0f, 0, 0}, {50.0f, 50.0f, 0, 0}, {-50.1f, -48.0f, 1, 1}, {50.1f, 48.0f, 2, 1}};
    for (const Case& c : cases) {
        CBareFish fish = MakeFish(c.x < 0 ? 0 : 180);
        fish.m_fPosX = c.x;
        fish.m_fPosY = 3.0f;
        fish.m_fPosZ = -80.0f;
        fish.CheckWalls();
        EXPECT_EQ(fish.m_fPosX, c.xAfter) << c.x;
        EXPECT_EQ(fish.m_nWallHit, c.wall) << c.x;
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws) << c.x;
        // z is pulled from -80 to the depth of -75 in every case.
        EXPECT_EQ(fish.m_fPosZ, -75.0f);
        if (c.wall) {
            // After a hit, y is redrawn as a whole number between -17 and 12.
            EXPECT_GE(fish.m_fPosY, -17.0f);
            EXPECT_LE(fish.m_fPosY, 12.0f);
            EXPECT_EQ(fish.m_fPosY, static_cast<float>(static_cast<int>(fish.m_fPosY)));
        }
    }
}

TEST(FishBase, MoveRefusesTheStepThroughTheWallJustMet)
{
    CBareFish fish = MakeFish(0);
    fish.m_fPosX = -48.0f;
    fish.m_nWallHit = 1;
    // With m_nWallHit 1 and heading 0, the first Move takes no x step; the next one steps -0.21.
    fish.Move();  // still facing left (turned back by the catch rule): no x step
    EXPECT_EQ(fish.m_fPosX, -48.0f);
    fish.Move();
    EXPECT_NEAR(fish.m_fPosX, -48.21f, 1e-5);
}

TEST(FishBase, MoveWrapsTheSwimAngle)
{
    // Beyond plus or minus 360 the angle becomes plus or minus 180, and exactly 360 is kept.
    const float cases[][2] = {{360.5f, 180.0f}, {-360.5f, -180.0f}, {360.0f, 360.0f}};
    for (auto& c : cases) {
        CBareFish fish = MakeFish(0);
        fish.m_fSwimAngle = c[0];
        fish.Move();
        EXPECT_EQ(fish.m_fSwimAngle, c[1]);
    }
}

TEST(FishBase, TurnModes)
{
    struct Case {
        int heading;
        unsigned char facing;
        float angle;
        int ignored, mode;
        int headingAfter;
        unsigned char facingAfter, facing2After;
    };
    // In mode 8 the angle is clamped to 0..180 and truncated (200 gives 180, -10 gives 0, 179.9
    // gives 179). Setting ignored to 1 in mode 4 leaves the heading alone. Mode 1 swaps 0 and 180,
    // leaves 90 unchanged, and sets m_bFacingLeft2 only on the swap from 180.
    const Case cases[] = {
        {180, 0, 180, 0, 8, 180, 0, 0}, {180, 0, 0, 0, 8, 0, 1, 0},     {180, 0, 0, 1, 4, 180, 0, 0},
        {0, 1, 200, 0, 8, 180, 1, 0},   {180, 0, -10, 0, 8, 0, 0, 0},   {0, 1, 179.9f, 0, 8, 179, 1, 0},
        {90, 1, 0, 0, 1, 90, 1, 0},     {0, 1, 0, 0, 1, 180, 0, 0},     {180, 0, 0, 0, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        CBareFish fish = MakeFish(0);
        fish.m_nHeading = c.heading;
        fish.m_bFacingLeft = c.facing;
        fish.Turn(c.angle, c.ignored, c.mode);
        EXPECT_EQ(fish.m_nHeading, c.headingAfter) << c.angle << " mode " << c.mode;
        EXPECT_EQ(fish.m_bFacingLeft, c.facingAfter) << c.angle << " mode " << c.mode;
        EXPECT_EQ(fish.m_bFacingLeft2, c.facing2After) << c.angle << " mode " << c.mode;
    }
}

TEST(FishBase, AdjustSize)
{
    struct Case {
        int size;
        float delta;
        bool grow;
        int after;
    };
    // Size stays within 1..9: a delta of 0.5 changes nothing, a full step moves it by one, and a
    // size of 12 shrinks to 9.
    const Case cases[] = {{9, 1.0f, true, 9}, {1, 1.0f, false, 1}, {4, 0.5f, true, 4}, {4, 1.0f, true, 5},
                          {12, 1.0f, false, 9}, {4, 1.0f, false, 3}};
    for (const Case& c : cases) {
        CBareFish fish = MakeFish(0);
        fish.m_nSize = c.size;
        fish.AdjustSize(c.delta, c.grow);
        EXPECT_EQ(fish.m_nSize, c.after) << c.size << " " << c.delta;
    }
}

TEST(FishBase, InDepthBand)
{
    // True for z strictly between -80 and -70 (ends included) except at -75 itself.
    const std::pair<float, bool> cases[] = {{-75.0f, false}, {-60.0f, false}, {-90.0f, false}, {-70.0f, true},
                                            {-80.0f, true},  {-74.9f, true},  {-75.1f, true}};
    for (auto [z, inside] : cases) {
        CBareFish fish = MakeFish(0);
        fish.m_fPosZ = z;
        EXPECT_EQ(fish.InDepthBand(), inside) << z;
    }
}

TEST(FishBase, UpdateBoundingBoxHeadPoints)
{
    struct Case {
        int heading;
        unsigned char facing;
        float x, headX;
    };
    // The head point lies 2 in x ahead of the fish. m_bFacingLeft, not the heading, picks the
    // side: facing left gives x - 2.
    const Case cases[] = {{0, 1, 10.0f, 8.0f}, {180, 0, 10.0f, 12.0f}, {180, 1, 10.0f, 8.0f}};
    for (const Case& c : cases) {
        CBareFish fish = MakeFish(0);
        fish.m_nHeading = c.heading;
        fish.m_bFacingLeft = c.facing;
        fish.m_fPosX = c.x;
        fish.m_fPosY = 5.0f;
        fish.m_fPosZ = -75.0f;
        fish.UpdateBoundingBox();
        EXPECT_NEAR(fish.m_headPoint[0], c.headX, 1e-5);
        EXPECT_EQ(fish.m_headPoint[1], 5.0f);
        EXPECT_NEAR(fish.m_headPoint[2], -75.0f, 1e-5);
    }
}

TEST(FishBase, UpdateBoundingBoxBoxes)
{
    CBareFish fish = MakeFish(0);
    fish.m_fPosX = fish.m_fPosY = fish.m_fPosZ = 0.0f;
    fish.UpdateBoundingBox();
    const float head[] = {-2, 0, 0}, tail[] = {2, 0, 0};
    const float box[] = {2, -2, 0.5556f, -0.5556f, 0.6921f, -0.6921f};
    // The outer box is twice the box in x and 1.5 times it in y and z, for example 0.5556 * 1.5 =
    // 0.8334.
    const float reach[] = {4, -4, 0.8334f, -0.8334f, 1.03815f, -1.03815f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(fish.m_headPoint[i], head[i], 1e-5);
        EXPECT_NEAR(fish.m_tailPoint[i], tail[i], 1e-5);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(fish.m_box[i], box[i], 1e-5);
        EXPECT_NEAR(fish.m_boxOuter[i], reach[i], 1e-5);
    }
}

TEST(FishBase, StepJitterDriftsAndDrawsTwice)
{
    CBareFish fish = MakeFish(0);
    // Draws of 5 give no kick, so the jitter only drifts.
    CRuntimeRand::Script(std::vector<int>(10, 5));  // no kicks
    // It drifts by -0.002 a step and holds at the bound of -0.008.
    const float expected[] = {-0.002f, -0.004f, -0.006f, -0.008f, -0.008f};
    for (float e : expected) {
        fish.StepJitter();
        EXPECT_NEAR(fish.m_fJitter, e, 1e-7);
    }
    // Five steps made ten draws, two per step.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 10u);
    // Whatever the draws, the jitter stays within plus or minus 0.008.
    for (int i = 0; i < 1000; ++i) {
        fish.StepJitter();
        EXPECT_LE(fish.m_fJitter, 0.008f);
        EXPECT_GE(fish.m_fJitter, -0.008f);
    }
}

TEST(FishBase, SlowFollowerLagsAtMostOneDegree)
{
    FishClassInfo slow = PlainInfo();
    slow.segments = 17;
    slow.followStep = 2.0f;
    slow.slowFollower = true;
    CRuntimeRand::Reset();
    CRuntimeRand::Script({0, 0});
    CBareFish fish(slow);
    float v[17];
    fish.FollowHeading(v, 17, 180.0f);  // restarts toward 180
    // Moving the swim angle and zeroing the follow count makes the next call lay out the body from
    // 150.
    fish.m_fSwimAngle = 150.0f;
    fish.m_nFollowCount = 0;
    fish.FollowHeading(v, 17, 180.0f);
    // 30 degrees over 16 gaps is 1.875 per gap, clamped to 1, so the tail sits at 134.
    EXPECT_EQ(v[16], 150.0f - 16.0f);  // 30 / 16 clamped to 1 per segment
    fish.m_fSwimAngle = 172.0f;
    fish.m_nFollowCount = 0;
    fish.FollowHeading(v, 17, 180.0f);
    // 8 degrees over 16 gaps is 0.5 per gap, so the tail sits at 164.
    EXPECT_EQ(v[16], 172.0f - 8.0f);   // 8 / 16 = 0.5 per segment
}
