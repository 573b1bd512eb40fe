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
#include <cctype>
#include <ostream>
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

// Named by species in the test list.
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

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

namespace {

// A fish's frames of a turn: per frame, each vertex's angle about the turning
// axis against the twin that keeps its heading (NaN where a vertex lies on the
// axis), and what the frame took: random draws, array draws, GL calls and
// primitives.
struct TurnFrame {
    std::vector<float> angles;
    uint64_t draws = 0;
    size_t arrayDraws = 0, calls = 0, primitives = 0;
};

constexpr int kTurnFrames = 12;   // the head steps 45 degrees every third frame
// Frames watched after the last order: a whole turn, with the frames a turn
// may wait for the head's first step and for the tail to come round.
constexpr int kFramesAfterOrder = 16;

int WatchedFrames(int reverseAfter) { return reverseAfter + kFramesAfterOrder + (reverseAfter ? 0 : 2); }

std::vector<float> AnglesAgainst(const Points& turning, const Points& twin)
{
    std::vector<float> angles;
    for (size_t s = 0; s < turning.size() && s < twin.size(); ++s)
        for (size_t i = 0; i < turning[s].size() && i < twin[s].size(); ++i) {
            const auto& p = turning[s][i];
            const auto& q = twin[s][i];
            if (std::hypot(q[0], q[1]) < 0.02f) {
                angles.push_back(NAN);
                continue;
            }
            angles.push_back(Wrap(static_cast<float>(std::atan2(p[1], p[0]) - std::atan2(q[1], q[0])) * 57.29578f));
        }
    return angles;
}

// A fish settled facing `from`, built without keeping what it draws.
std::unique_ptr<CFishBase> QuietlySettled(const FishSpeciesEntry& entry, int from)
{
    CGlRecorder::SetKeepVertices(false);
    CGlRecorder::SetKeepCalls(false);
    std::unique_ptr<CFishBase> fish = SettledFacing(entry, from);
    CGlRecorder::SetKeepVertices(true);
    CGlRecorder::SetKeepCalls(true);
    return fish;
}

// The fish turned from `from` toward the other end and, when reverseAfter is
// above 0, ordered back after that many frames; the twin's frames are given.
std::vector<TurnFrame> RunTurn(const FishSpeciesEntry& entry, int from, int reverseAfter, const std::vector<Points>& twin)
{
    std::unique_ptr<CFishBase> fish = QuietlySettled(entry, from);
    fish->Turn(static_cast<float>(180 - from), 0, 8);
    std::vector<TurnFrame> frames;
    for (int frame = 1; frame <= WatchedFrames(reverseAfter); ++frame) {
        if (reverseAfter > 0 && frame == reverseAfter + 1) fish->Turn(static_cast<float>(from), 0, 8);
        TurnFrame f;
        const Points moving = RecordFrame(*fish);
        f.draws = CRuntimeRand::DrawCount();
        f.arrayDraws = CGlRecorder::ArrayDrawCalls();
        f.calls = CGlRecorder::Calls().size();
        f.primitives = CGlRecorder::Primitives().size();
        f.angles = AnglesAgainst(moving, twin[static_cast<size_t>(frame - 1)]);
        frames.push_back(std::move(f));
    }
    return frames;
}

// What the draws of a run of frames come to, folded in order.
struct DrawPrint {
    uint64_t hash = 1469598103934665603ull;
    uint64_t draws = 0;
    size_t arrayDraws = 0;
    void Add(uint64_t value)
    {
        for (int b = 0; b < 8; ++b) {
            hash ^= (value >> (8 * b)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
};

struct PrintCase {
    const char* name;
    uint64_t hash;
    uint64_t draws;
    size_t arrayDraws;
};

// Taken from the follower before the drawn body relaxed after a turn: how the
// body is drawn must not change how many numbers a fish draws or what it sends
// to GL in any frame. Rigid species fold in their angle as well, which must not
// change at all.
const std::vector<PrintCase> kPrints = {
    {"sample", 13123179304178601699ull, 2406, 694},
    {"angelfish", 12958302901814876171ull, 2410, 694},
    {"amago", 8047533556196336487ull, 2406, 694},
    {"sockeyesalmon", 13304423972113478563ull, 0, 694},
    {"sockeyesalmon-grown", 7167741640685182483ull, 0, 694},
    {"telescopegoldfish", 17934860833764961811ull, 1388, 3470},
    {"guppy", 18424538193431645043ull, 2412, 2776},
    {"loach", 8391771981139724535ull, 1694, 694},
    {"perch", 2890167741987875631ull, 1708, 694},
    {"bluegill", 12782885860241793151ull, 1694, 694},
    {"koi", 527615642953795811ull, 1024, 694},
    {"redbetta", 13996399473829734259ull, 1018, 694},
    {"asianarowana", 18351531454251569155ull, 1658, 694},
    {"bluetang", 17282817086894512195ull, 5178, 2082},
    {"greymullet", 5021118607804976067ull, 2410, 694},
    {"oceansunfish", 592418252464242071ull, 1018, 694},
    {"yellowfintuna", 625288336803619883ull, 2410, 694},
    {"sculpin", 11065595720518476435ull, 2402, 694},
    {"humpbackwhale", 2039100270727315551ull, 1024, 694},
    {"ranchu", 3615783046562212023ull, 1024, 694},
    {"manta", 6531592304830023487ull, 2366, 694},
    {"neontetra", 6582150584128505179ull, 1024, 694},
    {"medaka", 6998012965837007971ull, 1018, 694},
    {"palechub", 1806162692261723447ull, 1024, 694},
    {"catfish", 12335531299407396852ull, 869, 694},
    {"reddevil", 12020063353556202371ull, 2412, 694},
    {"discus", 17043697335428424099ull, 2402, 694},
};

} // namespace

// Whole turns either way and turns ordered back at each of their frames: no
// drawn column of a bending body turns further in one frame than the head's
// own step, and every such body ends straight on its heading (the catfish has
// a follower of its own and is left out); rigid species stay rigid; and every
// frame draws as many
// numbers and sends as many draws as it did before.
// One test per species: each runs about thirty turns, too many for one test
// under the sanitizers on a loaded machine.
class TurnColumnsTest : public RecorderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TurnColumnsTest, DrawnColumnsTurnNoFasterThanTheHead)
{
    {
        const Case& c = GetParam();
        const FishSpeciesEntry* entry = FindFishSpecies(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        const bool rigid = c.mostBend == 0.0f;
        const bool ownFollower = std::string(c.name) == "catfish";
        DrawPrint print;
        for (int from : {0, 180}) {
            std::unique_ptr<CFishBase> still = QuietlySettled(*entry, from);
            const float step = still->Info().followStep;
            std::vector<Points> twin;
            for (int frame = 0; frame < WatchedFrames(kTurnFrames + 2); ++frame) twin.push_back(RecordFrame(*still));
            for (int reverseAfter = 0; reverseAfter <= kTurnFrames + 2; ++reverseAfter) {
                const std::vector<TurnFrame> frames = RunTurn(*entry, from, reverseAfter, twin);
                const std::string run = std::string(c.name) + " from " + std::to_string(from) +
                                        (reverseAfter ? ", back after frame " + std::to_string(reverseAfter) : "");
                std::vector<float> before(frames[0].angles.size(), 0.0f);
                for (size_t f = 0; f < frames.size(); ++f) {
                    const TurnFrame& now = frames[f];
                    const std::string what = run + ", frame " + std::to_string(f + 1);
                    ASSERT_EQ(now.angles.size(), before.size()) << what;
                    float most = 0.0f, lo = INFINITY, hi = -INFINITY, any = NAN;
                    for (size_t v = 0; v < before.size(); ++v) {
                        if (std::isnan(now.angles[v])) continue;
                        most = std::max(most, std::fabs(Wrap(now.angles[v] - before[v])));
                        // Spread about the first angle, so that +-180 reads as one.
                        if (std::isnan(any)) any = now.angles[v];
                        const float rel = Wrap(now.angles[v] - any);
                        lo = std::min(lo, rel);
                        hi = std::max(hi, rel);
                    }
                    if (!rigid && !ownFollower) {
                        EXPECT_LE(most, step + 0.05f) << what;
                    }
                    if (rigid) {
                        EXPECT_LE(hi - lo, 0.05f) << what;
                    }
                    print.Add(now.draws);
                    print.Add(now.arrayDraws);
                    print.Add(now.calls);
                    print.Add(now.primitives);
                    if (rigid) print.Add(static_cast<uint64_t>(std::lround(any + 360.0f)));
                    print.draws += now.draws;
                    print.arrayDraws += now.arrayDraws;
                    before = now.angles;
                }
                // Straight again, on the heading it was last ordered to.
                if (!rigid && !ownFollower) {
                    const float ends = reverseAfter ? 0.0f : 180.0f;
                    for (size_t v = 0; v < before.size(); ++v)
                        if (!std::isnan(before[v])) {
                            EXPECT_NEAR(std::fabs(Wrap(before[v] - ends)), 0.0f, 0.05f) << run << " vertex " << v;
                        }
                }
            }
        }
        const PrintCase* want = nullptr;
        for (const PrintCase& p : kPrints)
            if (std::string(p.name) == c.name) want = &p;
        if (!want) {
            ADD_FAILURE() << "no print for {\"" << c.name << "\", " << print.hash << "ull, " << print.draws << ", "
                          << print.arrayDraws << "},";
            return;
        }
        EXPECT_EQ(print.hash, want->hash) << c.name << ": " << print.draws << " draws, " << print.arrayDraws
                                          << " array draws";
        EXPECT_EQ(print.draws, want->draws) << c.name;
        EXPECT_EQ(print.arrayDraws, want->arrayDraws) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpecies, TurnColumnsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });
