// How far every species' body bends while it turns round: a fish ordered from
// heading 0 to 180 (and back) is drawn frame by frame beside a twin that keeps
// its heading. Both take the same random values, so their waves match and each
// vertex of the turning fish is its twin's vertex turned by that vertex's part
// frame; the spread of those angles over the body is the bend.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fish/FishBase.h"
#include "fish/FishSpecies.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

using Points = std::vector<std::vector<std::array<float, 3>>>;  // per strip

// One frame of the fish at x = 0, every random draw of it 0 (so that two fish
// whose draws differ in number still see the same values), its strips kept.
Points RecordFrame(CFishBase& fish)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script(std::vector<int>(512, 0));
    CGlRecorder::ClearRecording();
    fish.m_fPosX = 0.0f;
    fish.Draw(0);
    fish.m_fPosX = 0.0f;
    Points strips;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        std::vector<std::array<float, 3>> pts;
        for (const GlVertex& v : CGlRecorder::VerticesOf(p)) pts.push_back({v.position[0], v.position[1], v.position[2]});
        strips.push_back(std::move(pts));
    }
    return strips;
}

std::unique_ptr<CFishBase> SettledFacing(const FishSpeciesEntry& entry, int heading)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script(std::vector<int>(512, 0));
    std::unique_ptr<CFishBase> fish = entry.create();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    fish->Turn(static_cast<float>(heading), 0, 8);
    // The catfish's slow follower takes some 270 frames to come round.
    for (int i = 0; i < 40 || (i < 400 && !(fish->m_bHeadingSettled && fish->m_fSwimAngle == heading)); ++i)
        RecordFrame(*fish);
    return fish;
}

float Wrap(float degrees)
{
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

struct Bend {
    float whole = 0.0f;     // largest minus smallest angle over the body
    float neighbour = 0.0f; // largest step between neighbouring columns of a strip
};

// The turning fish's vertices against its twin's, whose body lies straight;
// the angles are taken relative to the first vertex's, so a body bent by less
// than a half turn either way reads true and a coiled one reads 360.
Bend Measure(const Points& turning, const Points& twin, const std::string& name)
{
    Bend b;
    EXPECT_EQ(turning.size(), twin.size()) << name;
    float lo = INFINITY, hi = -INFINITY;
    float ref = NAN;
    for (size_t s = 0; s < turning.size() && s < twin.size(); ++s) {
        EXPECT_EQ(turning[s].size(), twin[s].size()) << name << " strip " << s;
        std::vector<float> angles(turning[s].size(), NAN);
        for (size_t i = 0; i < turning[s].size() && i < twin[s].size(); ++i) {
            const auto& p = turning[s][i];
            const auto& q = twin[s][i];
            // Points on or next to the axis of the turn carry no angle.
            if (std::hypot(q[0], q[1]) < 0.02f) continue;
            const float a = static_cast<float>(std::atan2(p[1], p[0]) - std::atan2(q[1], q[0])) * 57.29578f;
            if (std::isnan(ref)) ref = a;
            angles[i] = Wrap(a - ref);
            lo = std::min(lo, angles[i]);
            hi = std::max(hi, angles[i]);
        }
        // A strip alternates two rows: the next column is two vertices on.
        for (size_t i = 0; i + 2 < angles.size(); ++i)
            if (!std::isnan(angles[i]) && !std::isnan(angles[i + 2]))
                b.neighbour = std::max(b.neighbour, std::fabs(Wrap(angles[i + 2] - angles[i])));
    }
    b.whole = hi >= lo ? hi - lo : 0.0f;
    return b;
}

struct Case {
    const char* name;
    float mostBend;    // the largest bend any frame of the turn may show
    float leastBend;   // the bend that some frame of the turn reaches at least
};

// Species whose parts all turn with the head turn whole; the catfish bends by
// at most a degree per segment; the others bend up to 90 degrees and no more.
const Case kCases[] = {
    {"sample", 90.0f, 45.0f},        {"angelfish", 90.0f, 45.0f},      {"amago", 90.0f, 45.0f},
    {"sockeyesalmon", 0.0f, 0.0f},        {"sockeyesalmon-grown", 0.0f, 0.0f}, {"telescopegoldfish", 0.0f, 0.0f},
    {"guppy", 90.0f, 45.0f},         {"loach", 90.0f, 45.0f},      {"perch", 90.0f, 45.0f},
    {"bluegill", 90.0f, 45.0f},         {"koi", 90.0f, 45.0f},        {"redbetta", 90.0f, 45.0f},
    {"asianarowana", 90.0f, 45.0f},   {"bluetang", 90.0f, 45.0f},   {"greymullet", 90.0f, 45.0f},
    {"oceansunfish", 0.0f, 0.0f},          {"yellowfintuna", 90.0f, 45.0f},     {"sculpin", 90.0f, 45.0f},
    {"humpbackwhale", 90.0f, 45.0f},         {"ranchu", 0.0f, 0.0f},       {"manta", 90.0f, 45.0f},
    {"neontetra", 90.0f, 45.0f},     {"medaka", 90.0f, 45.0f},    {"palechub", 90.0f, 45.0f},
    {"catfish", 16.0f, 1.0f},         {"reddevil", 90.0f, 45.0f},   {"discus", 90.0f, 45.0f},
};

} // namespace

// Every species of the table has its line here.
TEST(FishTurnBend, EverySpeciesHasACase)
{
    int count = 0;
    const FishSpeciesEntry* table = FishSpeciesTable(&count);
    for (int i = 0; i < count; ++i) {
        const bool listed = std::any_of(std::begin(kCases), std::end(kCases),
                                        [&](const Case& c) { return std::string(c.name) == table[i].name; });
        EXPECT_TRUE(listed) << table[i].name;
    }
}

// Through a turn either way, no frame bends a body past its bound (90 degrees
// keeps a body a C, never a ring), neighbouring columns differ by at most 45
// degrees, and the species that bend at all do bend.
TEST_F(RecorderTest, TurningBodiesBendWithinBounds)
{
    for (const Case& c : kCases) {
        const FishSpeciesEntry* entry = FindFishSpecies(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        for (int from : {0, 180}) {
            const int to = 180 - from;
            std::unique_ptr<CFishBase> turning = SettledFacing(*entry, from);
            std::unique_ptr<CFishBase> twin = SettledFacing(*entry, from);
            turning->Turn(static_cast<float>(to), 0, 8);
            float most = 0.0f;
            for (int frame = 1; frame <= 14; ++frame) {
                const Points moving = RecordFrame(*turning);
                const Points still = RecordFrame(*twin);
                const std::string what = std::string(c.name) + " from " + std::to_string(from) + ", frame " +
                                         std::to_string(frame);
                const Bend b = Measure(moving, still, what);
                EXPECT_LE(b.whole, c.mostBend + 0.01f) << what;
                EXPECT_LE(b.neighbour, CFishBase::kMaxSegmentLag + 0.01f) << what;
                most = std::max(most, b.whole);
            }
            EXPECT_GE(most, c.leastBend - 0.01f) << c.name << " from " << from;
        }
    }
}
