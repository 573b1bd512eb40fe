/*
 * Checks the perch model without the GL recorder: scripted construction draws, jaw and wave
 * values, phase wrap, mesh tables and how `PartPoint` places vertices. Tests build fish directly
 * and call the per-frame steps (`FlipFins`, `SpreadFins`, the `StepWave` functions) in the order a
 * frame would. Tests that depend on random values script `CRuntimeRand` first. Tests of mesh data
 * go through `CFishPerch::Mesh` and the validator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fish/FishPerch.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

TEST(FishPerch, ConstructionDrawsFour)
{
    struct Case {
        int first, heading, facingLeft;
    };
    // First draw 1 (odd) gives heading 0 facing left; 2 gives heading 180 facing right. The second
    // value, 29, becomes the jaw counter 29 % 15 = 14.
    for (const Case& c : {Case{1, 0, 1}, Case{2, 180, 0}}) {
        CRuntimeRand::Reset();
        CRuntimeRand::Script({c.first, 29, 5, 6});
        CFishPerch fish;
        EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
        EXPECT_EQ(fish.m_nHeading, c.heading);
        EXPECT_EQ(fish.m_bFacingLeft, c.facingLeft);
        EXPECT_EQ(fish.m_jaws.counter, 29 % 15);
        EXPECT_EQ(fish.m_nSize, 9);
        EXPECT_EQ(fish.m_fSpeed, 0.29f);
        EXPECT_EQ(fish.m_fFinSpread2, 0.003f);
    }
    // Built without a script; the values checked below do not depend on the draws.
    CFishPerch fish;
    EXPECT_EQ(fish.m_wave2.freq, 0.031415924f);
    EXPECT_EQ(fish.m_wave4.freq, 1.5707963f);
    EXPECT_EQ(fish.m_wave5.step, 0.13089968f);
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    EXPECT_EQ(fish.m_headPoint[1], -0.0002503f);
    EXPECT_EQ(fish.m_headPoint[2], -0.0913785f);
}

TEST(FishPerch, JawValuesByMouthState)
{
    // Open-mouth values drop by 0.027 from 0.189 at index 0 to 0.054 at index 5, and index 6 is 0,
    // so the column at the body does not move.
    const float open[7] = {0.189f, 0.162f, 0.135f, 0.108f, 0.081f, 0.054f, 0.0f};
    for (unsigned char closed : {0, 1}) {
        CFishPerch fish;
        fish.m_jaws.counter = 0;
        fish.m_bMouthClosed = closed;
        float lower[7] = {}, upper[7] = {};
        // Both the upper and the lower call must give the open values when `m_bMouthClosed` is 0
        // and all zeros when it is 1.
        fish.SpreadFins(upper, 7);
        fish.FlipFins(lower, 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(lower[i], closed ? 0.0f : open[i], 1e-6) << i;
            EXPECT_NEAR(upper[i], closed ? 0.0f : open[i], 1e-6) << i;
        }
    }
}

TEST(FishPerch, MouthTimerRunsOutAfter17To26CallsAndDrawsEveryCall)
{
    // rand() % 10 on each call sets that call's limit 15 + r.
    struct Case {
        int r, calls;
    };
    // Limit 15 + r, and the mouth opens on call limit + 2: r = 0 gives 17, r = 4 gives 21, r = 9
    // gives 26.
    for (const Case& c : {Case{0, 17}, Case{9, 26}, Case{4, 21}}) {
        CFishPerch fish;
        fish.m_jaws.counter = 0;
        CRuntimeRand::Reset();
        CRuntimeRand::Script(std::vector<int>(40, c.r));
        float v[7];
        int call = 0;
        // 40 scripted values cover the longest case; the ASSERT stops a mouth that never opens
        // from looping until the script runs out.
        while (fish.m_bMouthClosed) {
            fish.FlipFins(v, 7);
            ++call;
            ASSERT_LT(call, 40);
        }
        EXPECT_EQ(call, c.calls);
        // One draw per call, so the total equals the number of calls.
        EXPECT_EQ(CRuntimeRand::DrawCount(), static_cast<uint64_t>(call));
    }
}

TEST(FishPerch, WaveValues)
{
    CFishPerch fish;
    float body[14], pectoral[9], pelvic[10];
    for (int frame = 0; frame < 60; ++frame) {
        fish.StepTailWave(body, 14);
        fish.StepWave2(pectoral, 9);
        fish.StepWave3(pelvic, 10);
        // The tail wave leaves the first seven body values at 0 and keeps the last within 0.27.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(body[i], 0.0f);
        EXPECT_LE(std::fabs(body[13]), 0.27f + 1e-6f);
        EXPECT_EQ(pectoral[0], 0.0f);
        EXPECT_EQ(pelvic[0], 0.0f);
        // Pelvic value i has amplitude i × 0.005 × size 9. It uses the phase as it stands after
        // this frame's call, so index 3 has amplitude 0.135.
        EXPECT_NEAR(pelvic[3], 3 * 0.005 * std::sin(3 * 0.15707962 + fish.m_wave3.phase) * 9, 1e-6);
    }
}

TEST(FishPerch, PhaseWrapPerStep)
{
    // pi/4 and pi/6 reach 6.2831845, which is not above the wrap and stays a
    // whole period; pi/8 and pi/24 pass it and restart at once.
    struct Case {
        float step;
        bool staysAtTop;
    };
    for (const Case& c : {Case{0.78539813f, true}, Case{0.52359873f, true}, Case{0.39269906f, false},
                          Case{0.13089968f, false}}) {
        FishWave w;
        w.step = c.step;
        float top = 0.0f;
        // Runs until the phase is back at 0 after having risen, meaning it wrapped; the 400-step
        // cap bounds a phase that never wraps.
        for (int i = 0; i < 400 && !(w.phase == 0.0f && top > 0.0f); ++i) {
            StepPhase(w, 0);
            if (w.phase > top) top = w.phase;
        }
        // Exact float comparison: pi/4 and pi/6 must peak at exactly 6.2831845, while pi/8 and
        // pi/24 must never reach it.
        EXPECT_EQ(top == 6.2831845f, c.staysAtTop) << c.step << " top " << top;
    }
}

TEST(FishPerch, WaveOneCountsTwoCallsAFrame)
{
    // Two calls per frame share one call counter, so the phase steps every 7 calls, not every 7
    // frames.
    CFishPerch fish;
    float a[15], b[9];
    for (int frame = 1; frame <= 7; ++frame) {
        fish.StepWave1(a, 15);
        fish.StepWave1(b, 9);
    }
    // 14 calls: the phase stepped on calls 7 and 14.
    EXPECT_EQ(fish.m_wave1.phase, 2 * fish.m_wave1.step);
    // b comes from call 14, after the second step, and uses phase 2 × step; index 2 gives sin(2 ×
    // 0.52359873 + phase) × 9 × 0.01.
    EXPECT_NEAR(b[2], std::sin(2 * 0.52359873 + fish.m_wave1.phase) * 9 * 0.01, 1e-6);
    // a comes from call 13, so it still sees a single step.
    EXPECT_NEAR(a[2], std::sin(2 * 0.52359873 + fish.m_wave1.step) * 9 * 0.01, 1e-6);
}

TEST(FishPerch, PartsFitTheirDescriptionsAndJoin)
{
    // Wave length per part index; 0 for the body and the last part.
    const int waveLength[CFishPerch::kPartCount] = {0, 7, 7, 15, 9, 9, 10, 10, 19, 0};
    for (int i = 0; i < CFishPerch::kPartCount; ++i) {
        const PartMesh& mesh = CFishPerch::Mesh(i);
        const std::vector<std::string> faults =
            ValidatePartTable(CFishPerch::Spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, {14, 14, waveLength[i]});
        EXPECT_TRUE(faults.empty()) << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
    }
    const PartVertex* body = CFishPerch::Mesh(CFishPerch::kBody).table;
    const PartVertex* upper = CFishPerch::Mesh(CFishPerch::kUpperJaw).table;
    const PartVertex* lower = CFishPerch::Mesh(CFishPerch::kLowerJaw).table;
    // Compares positions only, exactly; normals and texture coordinates may differ at a joint.
    auto same = [](const PartVertex& a, const PartVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    // The outline rows as given (two columns shown).
    EXPECT_EQ(body[0 * 14 + 4].z, 0.195885f);
    EXPECT_EQ(body[2 * 14 + 3].y, -0.0661258f);
    EXPECT_EQ(body[4 * 14 + 8].z, -0.14406f);
    EXPECT_EQ(body[4 * 14 + 13].x, 0.300242f);
    // The lower jaw is its given table.
    EXPECT_EQ(lower[7 + 4].ny, -0.870031f);
    EXPECT_EQ(lower[0].s, 0.00587292f);
    // The closed mouth joins the body without a gap.
    EXPECT_TRUE(same(lower[6], body[4 * 14]));
    EXPECT_TRUE(same(lower[7 + 6], body[3 * 14]));
    // Upper jaw row r, column 6, meets body row 3 − r, so the jaws cover body rows 0–4 of column 0
    // and both meet row 3.
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(same(upper[r * 7 + 6], body[(3 - r) * 14])) << r;
    // The tail's lobes.
    const PartVertex* tail = CFishPerch::Mesh(CFishPerch::kTailFin).table;
    // The tail's row 0 has 19 columns, so index 18 is its last.
    EXPECT_EQ(tail[18].x, 0.499422f);
    EXPECT_EQ(tail[0].x, 0.431207f);
}

TEST(FishPerch, VertexCountsPerPart)
{
    // Per-part vertex counts in `kPartCount` order; total 574.
    const int expect[CFishPerch::kPartCount] = {224, 84, 28, 30, 18, 36, 40, 20, 38, 56};
    int total = 0;
    for (int i = 0; i < CFishPerch::kPartCount; ++i) {
        EXPECT_EQ(PartVertexCount(CFishPerch::Mesh(i)), expect[i]) << CFishPerch::Mesh(i).name;
        total += expect[i];
    }
    EXPECT_EQ(total, 574);
}

TEST(FishPerch, TableAAndMirroredFins)
{
    float seg[14] = {}, tail[14] = {}, wave[19] = {};
    // Only body value 12 is nonzero, so any y offset below comes from it alone.
    tail[12] = 0.04f;
    PartInputs in;
    in.seg = seg;
    in.tail = tail;
    in.wave = wave;
    in.size = 9.0f;
    float p[3];
    // Body value 12 moves the body's column 12 and the tail fin's end columns
    // by w, its middle columns by w / 2.
    const PartMesh& tailFin = CFishPerch::Mesh(CFishPerch::kTailFin);
    // Row 1 of the tail fin, at index 19 + column: the end columns 0 and 18 move by the full 0.04
    // and columns 1 and 17 by half, 0.02.
    const float expect[] = {0.04f, 0.02f, 0.02f, 0.04f};
    const int cols[] = {0, 1, 17, 18};
    for (int i = 0; i < 4; ++i) {
        PartPoint(tailFin, in, 1, cols[i], false, p);
        EXPECT_NEAR(p[1] - 9 * tailFin.table[19 + cols[i]].y, expect[i], 1e-6) << cols[i];
    }
    const PartMesh& body = CFishPerch::Mesh(CFishPerch::kBody);
    // Mirroring negates the stored y, 9 × y becoming −9 × y, but the tail offset is still added
    // with a plus sign, so both halves swing to the same side.
    PartPoint(body, in, 2, 12, true, p);
    EXPECT_NEAR(p[1], -9 * body.table[2 * 14 + 12].y + 0.04f, 1e-6);
    // Pectoral fins: a positive value moves both fins outward.
    for (float& w : wave) w = 0.05f;
    const PartMesh& pectoral = CFishPerch::Mesh(CFishPerch::kPectoralFins);
    PartPoint(pectoral, in, 0, 4, false, p);
    EXPECT_NEAR(p[1], 9 * pectoral.table[4].y - 0.05f, 1e-6);
    // For pectoral fins the whole value, offset included, is negated, so the mirrored fin moves
    // outward on its own side.
    PartPoint(pectoral, in, 0, 4, true, p);
    EXPECT_NEAR(p[1], -(9 * pectoral.table[4].y - 0.05f), 1e-6);
    // Pelvic fins: the free edge only.
    const PartMesh& pelvic = CFishPerch::Mesh(CFishPerch::kPelvicFins);
    // Row 1 of the pelvic fin takes no wave offset; row 0, mirrored, becomes −(9y + 0.05).
    PartPoint(pelvic, in, 1, 4, true, p);
    EXPECT_NEAR(p[1], -9 * pelvic.table[10 + 4].y, 1e-6);
    PartPoint(pelvic, in, 0, 4, true, p);
    EXPECT_NEAR(p[1], -(9 * pelvic.table[4].y + 0.05f), 1e-6);
    // Lower jaw: the open mouth's values lower the tip and leave column 6.
    const float jaw[7] = {0.189f, 0.162f, 0.135f, 0.108f, 0.081f, 0.054f, 0.0f};
    in.wave = jaw;
    const PartMesh& lower = CFishPerch::Mesh(CFishPerch::kLowerJaw);
    PartPoint(lower, in, 0, 0, true, p);
    // With size 9, jaw[0] = 0.189 lowers the tip's z by that amount.
    EXPECT_NEAR(p[2], 9 * -0.0245273f - 0.189f, 1e-5);
    PartPoint(lower, in, 1, 6, false, p);
    // jaw[6] is 0, so column 6, where the jaw meets the body, keeps its scaled z.
    EXPECT_NEAR(p[2], 9 * -0.0605205f, 1e-5);
}
