/*
 * Unit tests of the telescope goldfish that need no GL. They cover what its constructor draws and
 * sets, the wave and jaw values it fills each frame, how often its mouth toggles and its phases
 * advance, and whether each mesh table fits its description and vertex count. They also cover how
 * PartPoint moves points by wave, size, side and jitter, and check that it alone in the species
 * table is drawn at the mouse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fish/FishTelescopeGoldfish.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

namespace {

// Expected values are computed in double and compared within a tolerance, not bit for bit.
double Sin(double x) { return std::sin(x); }

} // namespace

TEST(FishTelescopeGoldfish, ConstructionDrawsFiveAndTestsTheHeadingTwice)
{
    struct Case {
        int first, second, heading, facingLeft;
    };
    // Only first draw 1 with second draw 3 gives heading 0 and facing left; every other pair of
    // heading draws gives 180.
    const Case cases[] = {{1, 3, 0, 1}, {2, 3, 180, 0}, {1, 4, 180, 0}, {2, 4, 180, 0}};
    for (const Case& c : cases) {
        CRuntimeRand::Reset();
        // The last two values only fill the remaining draws, and construction must use up the
        // whole script.
        CRuntimeRand::Script({c.first, c.second, 33, 7, 199});
        CFishTelescopeGoldfish fish;
        EXPECT_EQ(CRuntimeRand::DrawCount(), 5u);
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
        EXPECT_EQ(fish.m_nHeading, c.heading) << c.first << "," << c.second;
        EXPECT_EQ(fish.m_bFacingLeft, c.facingLeft);
        EXPECT_EQ(fish.m_mouth.counter, 33 % 15);  // the third draw times the mouth
        EXPECT_EQ(fish.m_nSize, 4);
        EXPECT_EQ(fish.m_fSpeed, 0.21f);
        EXPECT_EQ(fish.m_bMouthClosed, 1);
        EXPECT_EQ(fish.m_mouth.amp, 0.01f);
        EXPECT_EQ(fish.m_fJitterLimit, 0.008f);
        EXPECT_EQ(fish.m_fJitterStep, 0.002f);
    }
    CFishTelescopeGoldfish fish;
    // These comparisons are exact: they must be the very floats the constructor stores.
    EXPECT_EQ(fish.m_tailWave.freq, 0.19634953f);
    EXPECT_EQ(fish.m_tailWave.step, 0.52359873f);
    EXPECT_EQ(fish.m_wave2.freq, 0.13089968f);
    EXPECT_EQ(fish.m_wave2.step, 0.39269906f);
    EXPECT_EQ(fish.m_wave3.freq, 0.15707962f);
    EXPECT_EQ(fish.m_wave5.freq, 0.78539813f);
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    EXPECT_EQ(fish.m_headPoint[1], -0.0769169f);
    EXPECT_EQ(fish.m_headPoint[2], 0.200032f);
}

TEST(FishTelescopeGoldfish, FirstFrameWavesAtPhaseZero)
{
    CFishTelescopeGoldfish fish;
    // The buffer lengths match the wave lengths the part tables are validated with below.
    float body[17], dorsal[10], pectoral[8], pelvic[14], anal[7], tailFin[21], lower[3], upper[3];
    fish.StepTailWave(body, 17);
    fish.StepWave1(dorsal, 10);
    fish.StepWave2(pectoral, 8);
    fish.StepWave3(pelvic, 14);
    fish.StepWave4(anal, 7);
    fish.StepWave5(tailFin, 21);
    fish.SpreadFins(lower, 3);
    fish.FlipFins(upper, 3);
    // The body wave is zero up to index 10 and weighted by i - 10 after it. Index 11 takes 1 x
    // 0.0125 x sin(11 freq) x 0.5, and index 16 takes 6 times that.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(body[i], 0.0f) << i;
    EXPECT_NEAR(body[11], 0.0125 * Sin(11 * 0.19634953) * 0.5, 1e-7);
    EXPECT_NEAR(body[16], 6 * 0.0125 * Sin(16 * 0.19634953) * 0.5, 1e-7);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(pectoral[i], Sin(i * 0.13089968) * 0.05, 1e-7);
    // Dorsal and pelvic values grow by 0.01 per index, while the pectoral and tail fin values keep
    // a fixed amplitude of 0.05.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(dorsal[i], i * 0.01 * Sin(i * 0.78539813), 1e-7);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(pelvic[i], i * 0.01 * Sin(i * 0.15707962), 1e-7);
    // The anal fin's amplitude is only 0.001, so its tolerance is tightened to 1e-9.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(anal[i], Sin(i * 0.15707962) * 0.001, 1e-9);
    for (int i = 0; i < 21; ++i) EXPECT_NEAR(tailFin[i], Sin(i * 0.78539813) * 0.05, 1e-7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lower[i], 0.0f);
        EXPECT_EQ(upper[i], 0.0f);
    }
}

TEST(FishTelescopeGoldfish, JawValuesByMouthState)
{
    struct Case {
        unsigned char closed;
        float lower[3], upper[3];
    };
    // An open mouth drops the lower jaw's last point by 0.026 and raises the upper's by half that;
    // a closed mouth moves neither.
    const Case cases[] = {
        {1, {0, 0, 0}, {0, 0, 0}},
        {0, {0, 0.01f, 0.026f}, {0, 0, 0.013f}},
    };
    for (const Case& c : cases) {
        CFishTelescopeGoldfish fish;
        fish.m_bMouthClosed = c.closed;
        float lower[3], upper[3];
        fish.SpreadFins(lower, 3);
        fish.FlipFins(upper, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lower[i], c.lower[i], 1e-7) << int(c.closed) << " " << i;
            EXPECT_NEAR(upper[i], c.upper[i], 1e-7) << int(c.closed) << " " << i;
        }
    }
}

TEST(FishTelescopeGoldfish, MouthTogglesEvery52ndCallFromItsStart)
{
    // call on which the mouth first opens, by the constructor's counter
    const int cases[][2] = {{0, 52}, {7, 45}, {14, 38}};
    // The mouth first opens on call 52 minus the starting counter: 0 gives 52, 7 gives 45 and 14
    // gives 38.
    for (const auto& c : cases) {
        CFishTelescopeGoldfish fish;
        fish.m_mouth.counter = c[0];
        float v[3];
        int call = 0;
        while (fish.m_bMouthClosed) {
            fish.FlipFins(v, 3);
            ++call;
            ASSERT_LT(call, 100);
        }
        EXPECT_EQ(call, c[1]) << c[0];
        EXPECT_EQ(v[2], 0.0f);  // the toggling call still shows the old state
        int open = 0;
        while (!fish.m_bMouthClosed) {
            fish.FlipFins(v, 3);
            ++open;
        }
        // Once open, the mouth stays open for a full 52 calls.
        EXPECT_EQ(open, 52);
    }
}

TEST(FishTelescopeGoldfish, PhaseStepsAndCycleLengths)
{
    // StepWave2 advances on every 4th call, StepWave1 on every 7th.
    CFishTelescopeGoldfish fish;
    float v[21];
    for (int call = 1; call <= 8; ++call) {
        fish.StepWave2(v, 8);
        fish.StepWave1(v, 10);
        // StepWave2's phase is one step during calls 4 to 7 and two from call 8.
        EXPECT_EQ(fish.m_wave2.phase, (call >= 8 ? 2 : call >= 4 ? 1 : 0) * fish.m_wave2.step) << call;
        EXPECT_EQ(fish.m_wave1.phase, (call >= 7 ? 1 : 0) * fish.m_wave1.step) << call;
    }
    // Values per cycle before the phase returns to 0: 13 with pi/6, 16 with pi/8.
    struct Case {
        FishWave CFishTelescopeGoldfish::*wave;
        void (CFishTelescopeGoldfish::*step)(float*, int);
        int n, callsPerStep, values;
    };
    const Case cases[] = {{&CFishTelescopeGoldfish::m_wave5, &CFishTelescopeGoldfish::StepWave5, 21, 4, 13},
                          {&CFishTelescopeGoldfish::m_wave4, &CFishTelescopeGoldfish::StepWave4, 7, 7, 16}};
    for (const Case& c : cases) {
        CFishTelescopeGoldfish f;
        int distinct = 1;
        float last = 0.0f;
        // 40 advances are far more than one cycle needs, so this bound only stops a phase that
        // never wraps.
        for (int call = 0; call < 40 * c.callsPerStep; ++call) {
            (f.*c.step)(v, c.n);
            const float phase = (f.*c.wave).phase;
            // A phase back at 0 after a nonzero one ends the cycle; the starting 0 already counts
            // as one value.
            if (phase == 0.0f && last != 0.0f) break;
            if (phase != last) ++distinct;
            last = phase;
        }
        EXPECT_EQ(distinct, c.values);
    }
}

TEST(FishTelescopeGoldfish, PartsFitTheirDescriptions)
{
    // The wave length given to the validator for each part, 0 where the part takes none.
    const int waveLength[CFishTelescopeGoldfish::kPartCount] = {0, 3, 3, 0, 0, 10, 8, 8, 14, 14, 7, 7, 21, 21};
    for (int i = 0; i < CFishTelescopeGoldfish::kPartCount; ++i) {
        const PartMesh& mesh = CFishTelescopeGoldfish::Mesh(i);
        const std::vector<std::string> faults = ValidatePartTable(
            CFishTelescopeGoldfish::Spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, {17, 17, waveLength[i]});
        EXPECT_TRUE(faults.empty()) << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
    }
    // Column 8 of the body holds the given section exactly (one row shown).
    const PartVertex& v = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kBody).table[4 * 17 + 8];
    EXPECT_EQ(v.y, -0.110989f);
    EXPECT_EQ(v.nz, 0.56859f);
    EXPECT_EQ(v.t, 1.30278f);
}

TEST(FishTelescopeGoldfish, VertexCountsPerPart)
{
    // The 544 body vertices are 16 strips of 34, and all parts together make the 940 the recording
    // test expects.
    const int expect[CFishTelescopeGoldfish::kPartCount] = {544, 36, 36, 52, 52, 20, 16, 16, 28, 28, 14, 14, 42, 42};
    int total = 0;
    for (int i = 0; i < CFishTelescopeGoldfish::kPartCount; ++i) {
        EXPECT_EQ(PartVertexCount(CFishTelescopeGoldfish::Mesh(i)), expect[i]) << CFishTelescopeGoldfish::Mesh(i).name;
        total += expect[i];
    }
    EXPECT_EQ(total, 940);
}

TEST(FishTelescopeGoldfish, PartDisplacements)
{
    // Zero body and tail values keep the body wave out of the fin checks until the tail fin case
    // sets them.
    const float seg[17] = {};
    float tail[17] = {};
    float wave[21] = {};
    PartInputs in;
    in.seg = seg;
    in.tail = tail;
    in.wave = wave;
    in.size = 4.0f;
    float p[3], q[3];

    // Pelvic fins: all values 0.1 move ten of the fourteen edge points by 0.1 k,
    // outward on the left fin and the other way on the right one.
    for (float& w : wave) w = 0.1f;
    const PartMesh& pelvic = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kLeftPelvicFin);
    for (int k = 0; k < 14; ++k) {
        const PartVertex& t = pelvic.table[14 + k];
        PartPoint(pelvic, in, 1, k, false, p);
        PartPoint(pelvic, in, 1, k, true, q);
        // Size 4 times the 0.1 wave gives 0.4 on the first ten columns. With the flag set, both
        // the table y and the offset are negated.
        EXPECT_NEAR(p[1], 4 * t.y + (k < 10 ? 0.4f : 0.0f), 1e-6) << k;
        EXPECT_NEAR(q[1], -4 * t.y - (k < 10 ? 0.4f : 0.0f), 1e-6) << k;
    }
    // The dorsal fin's edge takes its wave unscaled, for every size.
    const PartMesh& dorsal = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kDorsalFin);
    for (float size : {1.0f, 9.0f}) {
        in.size = size;
        PartPoint(dorsal, in, 1, 3, false, p);
        // At size 1 and at size 9 the offset over the scaled table y stays 0.1.
        EXPECT_NEAR(p[1] - size * dorsal.table[10 + 3].y, 0.1f, 1e-6);
    }
    in.size = 4.0f;
    // Jaws: (0, 0.01, 0.026) below, (0, 0, 0.013) above.
    const float lowerWave[3] = {0, 0.01f, 0.026f}, upperWave[3] = {0, 0, 0.013f};
    const PartMesh& lower = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kLowerJaw);
    const PartMesh& upper = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kUpperJaw);
    for (int k = 0; k < 3; ++k) {
        in.wave = lowerWave;
        PartPoint(lower, in, 2, k, true, p);
        // With the flag set, the lower jaw's z falls by 4 x wave[k], which is 0.104 at k = 2. The
        // upper jaw adds its wave in reverse order, so k = 0 gains 4 x 0.013 = 0.052.
        EXPECT_NEAR(p[2], 4 * lower.table[2 * 3 + k].z - 4 * lowerWave[k], 1e-6);
        in.wave = upperWave;
        PartPoint(upper, in, 2, k, false, p);
        EXPECT_NEAR(p[2], 4 * upper.table[2 * 3 + k].z + 4 * upperWave[2 - k], 1e-6);
    }
    // Tail fins: body value 15 in y on every point, the fin wave in x and y on the edge.
    for (float& w : wave) w = 0.0f;
    wave[5] = 0.02f;
    tail[15] = 0.03f;
    tail[16] = 1.0f;  // not read by the tail fins
    in.wave = wave;
    const PartMesh& tailFin = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kRightTailFin);
    PartPoint(tailFin, in, 1, 5, true, p);
    // On edge column 5 of the flagged fin, x gains 4 x 0.02 = 0.08, and y gains 4 x tail[15] =
    // 0.12 plus the same 0.08.
    EXPECT_NEAR(p[0], 4 * tailFin.table[21 + 5].x + 0.08f, 1e-6);
    EXPECT_NEAR(p[1], -4 * tailFin.table[21 + 5].y + 0.12f + 0.08f, 1e-6);
    PartPoint(tailFin, in, 0, 5, true, p);
    // Row 0 takes only the body value of 0.12 and none of the fin wave.
    EXPECT_NEAR(p[1], -4 * tailFin.table[5].y + 0.12f, 1e-6);
    // Every root point serves three columns.
    for (int k = 0; k < 21; ++k) {
        const PartVertex& a = tailFin.table[k];
        // Column k shares position and s with column k rounded down to a multiple of 3, so 21
        // columns hold 7 distinct root points.
        const PartVertex& b = tailFin.table[(k / 3) * 3];
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.s == b.s) << k;
    }
    // Eyes: the jitter moves x and z by k x jitter, not y.
    in.jitter = -0.008f;
    const PartMesh& eye = CFishTelescopeGoldfish::Mesh(CFishTelescopeGoldfish::kLeftEye);
    PartPoint(eye, in, 1, 2, false, p);
    // x and z shift by the jitter before scaling by 4, while y keeps the plain table value.
    EXPECT_NEAR(p[0], 4 * (eye.table[8 + 2].x - 0.008f), 1e-6);
    EXPECT_NEAR(p[1], 4 * eye.table[8 + 2].y, 1e-6);
    EXPECT_NEAR(p[2], 4 * (eye.table[8 + 2].z - 0.008f), 1e-6);
}

// The game draws a fish with the cursor position when its model says it takes
// one: TelescopeGoldfish, and no other fish of the table.
TEST(FishTelescopeGoldfish, OnlyTelescopeGoldfishIsDrawnAtTheMouse)
{
    int count = 0;
    const FishSpeciesEntry* table = FishSpeciesTable(&count);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CFishBase> fish = table[i].create();
        const bool demeKin = std::strcmp(table[i].name, "telescopegoldfish") == 0;
        // MouseDrawn must return the fish itself for the telescope goldfish and null for every
        // other species; the cast is taken only when the name matched.
        EXPECT_EQ(fish->MouseDrawn(), demeKin ? static_cast<CFishTelescopeGoldfish*>(fish.get()) : nullptr) << table[i].name;
        found += demeKin;
    }
    EXPECT_EQ(found, 1);
}
