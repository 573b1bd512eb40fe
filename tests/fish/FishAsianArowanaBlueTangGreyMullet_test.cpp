/*
 * Tests the arowana, blue tang and grey mullet through CFishBase and each class's static mesh
 * tables. They cover constructor draws, wave constants, bounding boxes, table layout and vertex
 * counts, jaw and wave values, part displacement, and the species lookup. The fixture resets
 * CRuntimeRand before and after each test. Tests that depend on random draws also reset and script
 * it before each case, because every draw is counted and consumed in order.
 */
#include "FishAsianArowanaBlueTangGreyMulletKit.h"

// Each case scripts exactly the draws its constructor should take, so an extra draw leaves
// DrawCount above the script size and a missing one leaves ScriptRemaining above zero. The first
// draw's parity picks the heading: odd draws (7, 3, 1) give heading 0 facing left, even draws (8,
// 0, 2) give 180 facing right.
TEST_F(FishAsianArowanaBlueTangGreyMullet, ConstructorsDrawInTheirOrder)
{
    // Scripted draws: the heading's first, then the class's own.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFishBase>()> make;
        std::vector<int> draws;
        int heading, facingLeft, size;
        float speed;
        // For the blue tang this returns an empty vector, which matches the empty expectation its
        // two-draw script produces.
        std::function<std::vector<int>(CFishBase&)> counters;  // the mouth counters
        // Only the mullet cases set this, so only the mullet is expected to have nonzero jitter
        // limit and step.
        bool jitter;
    };
    // The static_cast holds only because this lambda is paired solely with cases whose make builds
    // a CFishAsianArowana; mulletCounters likewise.
    auto arowanaCounters = [](CFishBase& f) {
        auto& a = static_cast<CFishAsianArowana&>(f);
        return std::vector<int>{a.m_mouth.counter, a.m_mouth2.counter};
    };
    auto mulletCounters = [](CFishBase& f) {
        auto& b = static_cast<CFishGreyMullet&>(f);
        return std::vector<int>{b.m_mouth.counter, b.m_mouth2.counter};
    };
    const Case cases[] = {
        {"arowana odd", [] { return std::make_unique<CFishAsianArowana>(); }, {7, 31, 44, 523}, 0, 1, 4, 0.21f,
         arowanaCounters, false},
        {"arowana even", [] { return std::make_unique<CFishAsianArowana>(); }, {8, 14, 15, 199}, 180, 0, 4, 0.21f,
         arowanaCounters, false},
        {"blue tang odd", [] { return std::make_unique<CFishBlueTang>(); }, {3, 523}, 0, 1, 4, 0.25f,
         [](CFishBase&) { return std::vector<int>{}; }, false},
        {"blue tang even", [] { return std::make_unique<CFishBlueTang>(); }, {0, 200}, 180, 0, 4, 0.25f,
         [](CFishBase&) { return std::vector<int>{}; }, false},
        {"mullet odd", [] { return std::make_unique<CFishGreyMullet>(); }, {1, 31, 44, 523}, 0, 1, 9, 0.29f, mulletCounters, true},
        {"mullet even", [] { return std::make_unique<CFishGreyMullet>(); }, {2, 16, 29, 7}, 180, 0, 9, 0.29f, mulletCounters,
         true},
    };
    for (const Case& c : cases) {
        // Reset comes before Script so each case starts with a zero draw count and no leftover
        // script.
        CRuntimeRand::Reset();
        CRuntimeRand::Script(c.draws);
        std::unique_ptr<CFishBase> fish = c.make();
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws.size()) << c.name;
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << c.name;
        EXPECT_EQ(fish->m_nHeading, c.heading) << c.name;
        EXPECT_EQ(fish->m_bFacingLeft, c.facingLeft) << c.name;
        EXPECT_EQ(fish->m_nSize, c.size) << c.name;
        EXPECT_EQ(fish->m_fSpeed, c.speed) << c.name;
        EXPECT_EQ(fish->m_bMouthClosed, 1) << c.name;
        // The last draw seeds the spare timer modulo 200, e.g. 523 gives 123, 200 gives 0 and 7
        // stays 7.
        EXPECT_EQ(fish->m_nSpareTimer, c.draws.back() % 200) << c.name;
        std::vector<int> expect;
        // Only the four-draw species take mouth counters, from draws two and three modulo 15, e.g.
        // 31 and 44 give 1 and 14.
        if (c.draws.size() == 4) expect = {c.draws[1] % 15, c.draws[2] % 15};
        EXPECT_EQ(c.counters(*fish), expect) << c.name;
        // EXPECT_EQ compares floats exactly, so the stored jitter values must equal these float
        // literals bit for bit.
        EXPECT_EQ(fish->m_fJitterLimit, c.jitter ? 0.008f : 0.0f) << c.name;
        EXPECT_EQ(fish->m_fJitterStep, c.jitter ? 0.002f : 0.0f) << c.name;
    }
}

// Every wave constant is compared exactly against a float literal, so any change in how a class
// computes or rounds it fails here.
TEST_F(FishAsianArowanaBlueTangGreyMullet, RecordsAsTheClassesSetThem)
{
    CFishAsianArowana a;
    EXPECT_EQ(a.m_tailWave.freq, 0.26179937f);
    EXPECT_EQ(a.m_dorsalWave.freq, 0.62831849f);
    EXPECT_EQ(a.m_pectoralWave.freq, 0.098174766f);
    EXPECT_EQ(a.m_analWave.freq, 1.5707963f);
    EXPECT_EQ(a.m_caudalWave.step, 0.52359873f);
    EXPECT_EQ(a.m_mouth.amp, 0.003f);
    CFishBlueTang t;
    EXPECT_EQ(t.m_tailWave.freq, 0.19634953f);
    EXPECT_EQ(t.m_tailWave.amp, 0.05f);
    EXPECT_EQ(t.m_dorsalWave.freq, 0.78539813f);
    EXPECT_EQ(t.m_pelvicWave.step, 0.52359873f);
    CFishGreyMullet b;
    EXPECT_EQ(b.m_tailWave.step, 0.78539813f);
    EXPECT_EQ(b.m_pectoralWave.freq, 0.13089968f);
    EXPECT_EQ(b.m_pelvicWave.freq, 0.15707962f);
    EXPECT_EQ(b.m_caudalWave.freq, 0.31415924f);
}

// Box extents and head points are checked straight after SetSwimRange, before any
// UpdateBoundingBox call. headAhead is 0.5 times the size in each row: 2.0 at size 4 and 4.5 at
// size 9.
TEST_F(FishAsianArowanaBlueTangGreyMullet, BoundingBoxesAndHeadPoints)
{
    struct Case {
        std::unique_ptr<CFishBase> fish;
        float extent[3], head[3];
        float headAhead;  // at size 4 or 9, facing left
    };
    Case cases[] = {
        {std::make_unique<CFishAsianArowana>(), {1.0f, 0.36675f, 0.331898f}, {0.5f, -0.0002503f, -0.0913785f}, 2.0f},
        {std::make_unique<CFishBlueTang>(), {1.0f, 0.514202f, 0.36172f}, {0.5f, -0.00025f, -0.12415f}, 2.0f},
        {std::make_unique<CFishGreyMullet>(), {1.0f, 0.34605f, 0.2778f}, {0.5f, -0.00025f, -0.0117898f}, 4.5f},
    };
    for (Case& c : cases) {
        CFishBase& f = *c.fish;
        // Setting the wall hit first shows that SetSwimRange does not reset it.
        f.m_nWallHit = 2;
        f.SetSwimRange(-50, 50, 3, -22, -75, -75);
        EXPECT_EQ(f.m_nWallHit, 2);  // left as it was
        EXPECT_EQ(f.m_fSwimTop, 13.0f);
        EXPECT_EQ(f.m_fSwimBottom, -17.0f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.m_boxExtent[i], c.extent[i]);
            EXPECT_EQ(f.m_headPoint[i], c.head[i]);
        }
        // With heading 0, the head point's x must land headAhead in front of m_fPosX: to its left
        // when facing left and to its right after the flip.
        f.m_fPosX = 10.0f;
        f.m_bFacingLeft = 1;
        f.m_nHeading = 0;
        f.UpdateBoundingBox();
        EXPECT_NEAR(f.m_headPoint[0], 10.0f - c.headAhead, 1e-5f);
        f.m_bFacingLeft = 0;
        f.UpdateBoundingBox();
        EXPECT_NEAR(f.m_headPoint[0], 10.0f + c.headAhead, 1e-5f);
    }
}

// Each species part is checked against its own spec, using the table's full rows × cols entries
// and the declared array lengths. Only the first fault is printed, but any fault fails.
TEST_F(FishAsianArowanaBlueTangGreyMullet, PartsFitTheirDescriptions)
{
    for (const Species& s : kSpecies)
        for (int i = 0; i < s.partCount; ++i) {
            const PartMesh& mesh = s.mesh(i);
            // The mesh is passed both as raw table plus count and as a pointer, so the validator
            // can cross-check the two.
            const std::vector<std::string> faults =
                ValidatePartTable(s.spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, s.lengths(i));
            EXPECT_TRUE(faults.empty()) << s.name << " " << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
        }
}

// The per-species totals 374, 786 and 672 are the same vertex counts the recorder test expects for
// one drawn frame.
TEST_F(FishAsianArowanaBlueTangGreyMullet, VertexCountsPerPart)
{
    struct Case {
        const Species& species;
        std::vector<int> counts;
        int total;
    };
    const Case cases[] = {
        {kSpecies[0], {144, 40, 40, 18, 24, 20, 14, 18, 40, 16}, 374},
        {kSpecies[1], {448, 48, 80, 22, 16, 16, 30, 30, 12, 12, 36, 36}, 786},
        {kSpecies[2], {320, 112, 28, 12, 48, 48, 16, 40, 48}, 672},
    };
    for (const Case& c : cases) {
        int total = 0;
        // ASSERT stops the case before c.counts is indexed past its end if the part count has
        // changed.
        ASSERT_EQ(static_cast<int>(c.counts.size()), c.species.partCount);
        for (int i = 0; i < c.species.partCount; ++i) {
            EXPECT_EQ(PartVertexCount(c.species.mesh(i)), c.counts[static_cast<size_t>(i)])
                << c.species.name << " " << c.species.mesh(i).name;
            total += PartVertexCount(c.species.mesh(i));
        }
        EXPECT_EQ(total, c.total) << c.species.name;
    }
}

// Part 0 is taken as the body. In every case the highest y is 0 and the lowest is negative, so the
// body table holds points at or below the mid-plane in y.
TEST_F(FishAsianArowanaBlueTangGreyMullet, BodyExtentsAsGiven)
{
    struct Case {
        const Species& species;
        float lo[3], hi[3];
    };
    const Case cases[] = {
        {kSpecies[0], {-0.3434f, -0.0544f, -0.0941f}, {0.3590f, 0.0f, 0.1448f}},
        {kSpecies[1], {-0.442f, -0.058f, -0.204f}, {0.347f, 0.0f, 0.172f}},
        {kSpecies[2], {-0.4573f, -0.0749f, -0.1001f}, {0.3627f, 0.0f, 0.0837f}},
    };
    for (const Case& c : cases) {
        float lo[3], hi[3];
        // Extents scans all rows × cols points, and the 6e-4 tolerance allows for the rounding of
        // the listed values.
        Extents(c.species.mesh(0), lo, hi);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], c.lo[i], 6e-4f) << c.species.name << " axis " << i;
            EXPECT_NEAR(hi[i], c.hi[i], 6e-4f) << c.species.name << " axis " << i;
        }
    }
}

TEST_F(FishAsianArowanaBlueTangGreyMullet, TellingRows)
{
    // The arowana's back line and the mullet's top centre line, (x, z) per column.
    const float arowanaBack[9][2] = {{-0.343f, 0.109f}, {-0.237f, 0.134f}, {-0.132f, 0.144f},
                                     {-0.041f, 0.145f}, {0.077f, 0.144f},  {0.168f, 0.138f},
                                     {0.245f, 0.128f},  {0.306f, 0.067f},  {0.351f, 0.056f}};
    // The body table is row-major with 9 columns, so entry r * 9 + k is row r, column k. Row 0 is
    // the back line, with y exactly 0.
    const PartMesh& a = CFishAsianArowana::Mesh(CFishAsianArowana::kBody);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(a.table[k].x, arowanaBack[k][0], 5e-4f) << k;
        EXPECT_EQ(a.table[k].y, 0.0f);
        EXPECT_NEAR(a.table[k].z, arowanaBack[k][1], 5e-4f) << k;
    }
    // Its belly line and the widest row.
    EXPECT_NEAR(a.table[4 * 9].z, -0.050f, 5e-4f);
    EXPECT_NEAR(a.table[4 * 9 + 5].x, 0.175f, 5e-4f);
    EXPECT_NEAR(a.table[4 * 9 + 5].z, -0.094f, 5e-4f);
    EXPECT_NEAR(a.table[4 * 9 + 8].z, -0.022f, 5e-4f);
    EXPECT_NEAR(a.table[2 * 9].y, -0.051f, 5e-4f);
    EXPECT_NEAR(a.table[2 * 9 + 1].y, -0.054f, 5e-4f);
    EXPECT_NEAR(a.table[2 * 9 + 8].y, -0.007f, 5e-4f);
    // The pectoral fin as given: its front root, its tip closing both rows.
    const PartMesh& p = CFishAsianArowana::Mesh(CFishAsianArowana::kPectoralFins);
    // The pectoral fin's position, normal and texture coordinate are compared exactly, so the
    // table must hold these literals unchanged.
    EXPECT_EQ(p.table[0].x, -0.2579f);
    EXPECT_EQ(p.table[0].nz, 0.8740f);
    EXPECT_EQ(p.table[0].t, 1.2831f);
    EXPECT_EQ(p.table[6 + 2].s, 0.1866f);
    // The fin rows have 6 columns, so entries 5 and 11 end rows 0 and 1. Both rows close on the
    // same tip x.
    EXPECT_EQ(p.table[5].x, p.table[11].x);
    EXPECT_EQ(p.table[5].z, -0.1245f);

    const float mulletTop[16][2] = {{-0.4545f, 0.0253f}, {-0.4253f, 0.0368f}, {-0.3923f, 0.0458f}, {-0.3519f, 0.0539f},
                                  {-0.2981f, 0.0643f}, {-0.2441f, 0.0722f}, {-0.1902f, 0.0772f}, {-0.1228f, 0.0817f},
                                  {-0.0557f, 0.0837f}, {0.0115f, 0.0785f},  {0.0654f, 0.0756f},  {0.1277f, 0.0719f},
                                  {0.1873f, 0.0565f},  {0.2412f, 0.0396f},  {0.2950f, 0.0307f},  {0.3601f, 0.0260f}};
    // The mullet body has 16 columns. x is compared exactly, while z uses EXPECT_FLOAT_EQ, which
    // allows a few units of float rounding.
    const PartMesh& b = CFishGreyMullet::Mesh(CFishGreyMullet::kBody);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(b.table[k].x, mulletTop[k][0]) << k;
        EXPECT_FLOAT_EQ(b.table[k].z, mulletTop[k][1]) << k;
    }
    // Row 5 is the mullet's belly line, deepest at column 6.
    EXPECT_NEAR(b.table[5 * 16].z, -0.0616f, 1e-6f);
    EXPECT_NEAR(b.table[5 * 16 + 6].z, -0.1001f, 1e-6f);
    EXPECT_NEAR(b.table[5 * 16 + 15].z, -0.0380f, 1e-6f);
    // The upper jaw's top row ends at the body's first top point.
    const PartMesh& bu = CFishGreyMullet::Mesh(CFishGreyMullet::kUpperJaw);
    // The upper jaw has 7 columns, so 4 * 7 + 6 is the last point of row 4. It must coincide
    // exactly with the body's first top point.
    EXPECT_EQ(bu.table[4 * 7 + 6].x, b.table[0].x);
    EXPECT_EQ(bu.table[4 * 7 + 6].z, b.table[0].z);
    // The forked tail's edge.
    const PartMesh& bt = CFishGreyMullet::Mesh(CFishGreyMullet::kTailFin);
    struct P2 {
        int col;
        float x, z;
    };
    for (const P2& q : {P2{0, 0.3428f, 0.0412f}, P2{5, 0.4852f, 0.1073f}, P2{9, 0.4644f, -0.0091f},
                        P2{13, 0.4995f, -0.1029f}, P2{14, 0.4888f, -0.1179f}, P2{19, 0.3442f, -0.0541f}}) {
        EXPECT_EQ(bt.table[q.col].x, q.x) << q.col;
        EXPECT_EQ(bt.table[q.col].z, q.z) << q.col;
    }

    // Blue tang: the back peaks over column 4, the flank is thickest there,
    // the belly deepest at column 6; the profile lines lie on the mid-plane.
    const PartMesh& t = CFishBlueTang::Mesh(CFishBlueTang::kBody);
    // The blue tang body has 14 columns. Row 0 is the back, row 8 the belly and row 4 the flank.
    EXPECT_NEAR(t.table[4].z, 0.172f, 1e-6f);
    EXPECT_NEAR(t.table[4].x, -0.205f, 1e-6f);
    EXPECT_NEAR(t.table[8 * 14 + 6].z, -0.204f, 1e-6f);
    EXPECT_NEAR(t.table[8].x, 0.062f, 1e-6f);
    EXPECT_NEAR(t.table[13].x, 0.347f, 1e-6f);
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(t.table[k].y, 0.0f);
        EXPECT_EQ(t.table[8 * 14 + k].y, 0.0f);
    }
    EXPECT_NEAR(t.table[4 * 14 + 4].y, -0.058f, 1e-6f);
    // The jaws share the body's first column.
    const PartMesh& tu = CFishBlueTang::Mesh(CFishBlueTang::kUpperJaw);
    const PartMesh& tl = CFishBlueTang::Mesh(CFishBlueTang::kLowerJaw);
    // The jaws have 4 columns. Upper-jaw rows 0 to 5 share column 0 with body rows 0 to 5, and
    // lower-jaw rows 0 to 3 with body rows 5 to 8, so body row 5 is shared by both jaws.
    for (int r = 0; r < 6; ++r) {
        EXPECT_NEAR(tu.table[r * 4].x, t.table[r * 14].x, 1e-6f) << r;
        EXPECT_NEAR(tu.table[r * 4].z, t.table[r * 14].z, 1e-6f) << r;
    }
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(tl.table[r * 4].z, t.table[(r + 5) * 14].z, 1e-6f) << r;
    // The eye: rings round (-0.370, 0.067), radii 0.010, 0.018, 0.024; the tip
    // ring's points each twice, every ring closed.
    const PartMesh& eye = CFishBlueTang::Mesh(CFishBlueTang::kLeftEye);
    // Three rings of 9 points each are checked by their distance from the centre (-0.370, 0.067).
    const float radius[3] = {0.010f, 0.018f, 0.024f};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 9; ++k) {
            const PartVertex& v = eye.table[r * 9 + k];
            EXPECT_NEAR(std::hypot(v.x + 0.370f, v.z - 0.067f), radius[r], 1e-5f) << r << " " << k;
        }
    // The first two points of ring 0 share the same x, as the doubled tip ring requires.
    EXPECT_EQ(eye.table[0].x, eye.table[1].x);
    EXPECT_NEAR(eye.table[9].z, 0.067f - 0.018f, 1e-6f);  // ring 1 starts at the bottom
    EXPECT_NEAR(eye.table[9 + 2].x, -0.370f + 0.018f, 1e-6f);  // then +x
}

// A closed mouth must zero every checked value. The arowana fills lower from FlipJaws and upper
// from SpreadJaws, while the blue tang case uses them the other way round.
TEST_F(FishAsianArowanaBlueTangGreyMullet, JawValuesOpenAndClosed)
{
    struct Case {
        const char* name;
        std::function<void(unsigned char closed, float* lower, float* upper)> fill;
        std::vector<float> lower, upper;
    };
    const Case cases[] = {
        {"arowana",
         [](unsigned char closed, float* lower, float* upper) {
             CFishAsianArowana f;
             f.m_bMouthClosed = closed;
             f.m_mouth.counter = 0;
             f.FlipJaws(lower, 5);
             f.SpreadJaws(upper, 5);
         },
         {0.06f, 0.048f, 0.036f, 0.0f, 0.0f}, {0.06f, 0.048f, 0.036f, 0.0f, 0.0f}},
        {"blue tang",
         [](unsigned char closed, float* lower, float* upper) {
             CFishBlueTang f;
             f.m_bMouthClosed = closed;
             // The blue tang's mouth count is a class-wide static, so it is reset here so that
             // results do not depend on earlier tests.
             CFishBlueTang::s_nMouthCalls = 0;
             f.SpreadJaws(lower, 4);
             f.FlipJaws(upper, 4);
         },
         {0.0f, 0.0f, 0.002f, 0.0048f}, {-0.005f, 0.0f, 0.005f, 0.01f}},
    };
    for (const Case& c : cases)
        for (unsigned char closed : {0, 1}) {
            // Buffers are longer than any fill and start zeroed, so entries a method does not
            // write read as 0.
            float lower[8] = {}, upper[8] = {};
            c.fill(closed, lower, upper);
            for (size_t i = 0; i < c.lower.size(); ++i)
                EXPECT_NEAR(lower[i], closed ? 0.0f : c.lower[i], 1e-7f) << c.name << " lower " << i;
            for (size_t i = 0; i < c.upper.size(); ++i)
                EXPECT_NEAR(upper[i], closed ? 0.0f : c.upper[i], 1e-7f) << c.name << " upper " << i;
        }
}

// In every case the call count equals 15 + r % 10 - start + 2. For example, r = 3 from 14 gives 18
// - 14 + 2 = 6, and r = 10 behaves like r = 0 because only r % 10 counts.
TEST_F(FishAsianArowanaBlueTangGreyMullet, MouthTimers)
{
    // Arowana: the count must pass 15 + rand() % 10, drawn on every call.
    struct Case {
        int r, start, calls;
    };
    for (const Case& c : {Case{0, 0, 17}, Case{9, 0, 26}, Case{3, 14, 6}, Case{10, 0, 17}}) {
        CFishAsianArowana f;
        f.m_mouth.counter = c.start;
        CRuntimeRand::Reset();
        // The script holds 40 draws to cover the loop's 40-call cap, which also ends the loop if
        // the mouth never turns.
        CRuntimeRand::Script(std::vector<int>(40, c.r));
        float v[5];
        int calls = 0;
        while (f.m_bMouthClosed && calls < 40) {
            f.FlipJaws(v, 5);
            ++calls;
        }
        EXPECT_EQ(calls, c.calls) << c.r << " from " << c.start;
        EXPECT_EQ(CRuntimeRand::DrawCount(), static_cast<uint64_t>(calls));
        // The counter is back at 0 once the mouth has turned.
        EXPECT_EQ(f.m_mouth.counter, 0);
    }
    // Blue tangs: one count for the class, every 102nd call turns the mouth of
    // the fish that makes it, whichever that is.
    CFishBlueTang a, b;
    CFishBlueTang::s_nMouthCalls = 0;
    float v[4];
    int turnedA = 0, turnedB = 0;
    // Odd calls go to a and even calls to b. Since 102 and 204 are even, both turns must land on
    // b.
    for (int call = 1; call <= 204; ++call) {
        CFishBlueTang& f = call % 2 ? a : b;
        const unsigned char before = f.m_bMouthClosed;
        f.FlipJaws(v, 4);
        if (f.m_bMouthClosed != before) {
            EXPECT_EQ(call % 102, 0) << call;
            (call % 2 ? turnedA : turnedB)++;
        }
    }
    EXPECT_EQ(turnedA + turnedB, 2);
    EXPECT_EQ(turnedB, 2);  // calls 102 and 204 are the second fish's
}

// All checks run after each step, so the expected values use the phase that step left behind, over
// 40 frames. The arowana's tail amplitude must stay at 5 * 0.014285714 throughout.
TEST_F(FishAsianArowanaBlueTangGreyMullet, WaveValues)
{
    CFishAsianArowana a;
    CFishBlueTang t;
    float tail[16], q[12], p[12], d[12];
    for (int frame = 0; frame < 40; ++frame) {
        a.StepTailWave(tail, 9);
        // The first 4 arowana tail values and the first 9 blue tang tail values must stay exactly
        // 0 on every frame.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tail[i], 0.0f);
        EXPECT_NEAR(tail[8], 5 * 0.014285714 * std::sin(8 * 0.26179937 + a.m_tailWave.phase) * 4 * 0.5, 1e-6);
        EXPECT_NEAR(a.m_tailWave.amp, 5 * 0.014285714f, 1e-7f);
        a.StepWave2(q, 6);
        EXPECT_EQ(q[0], 0.0f);
        EXPECT_NEAR(q[5], 0.05 * std::sin(5 * 0.098174766 + a.m_pectoralWave.phase) * 4, 1e-6);
        a.StepWave3(p, 5);
        EXPECT_EQ(p[0], 0.0f);

        t.StepTailWave(tail, 14);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(tail[i], 0.0f);
        EXPECT_NEAR(tail[13], 5 * 0.0125 * std::sin(13 * 0.19634953 + t.m_tailWave.phase) * 0.5, 1e-6);
        t.StepWave2(d, 8);
        EXPECT_NEAR(d[0], 8 * 0.0015 * std::sin(t.m_pectoralWave.phase), 1e-7);
        t.StepWave3(p, 5);
        EXPECT_EQ(p[0], 0.0f);
        EXPECT_NEAR(p[4], 0.04 * std::sin(4 * 0.19634953 + t.m_pelvicWave.phase), 1e-7);
    }
    // The blue tang's pectoral wave steps on every 4th call, its others on every 7th.
    CFishBlueTang fresh;
    // Four pectoral calls advance the phase exactly once, by 0.52359873. The dorsal phase stays at
    // 0 through six StepWave1 calls and moves on the seventh.
    for (int i = 0; i < 4; ++i) fresh.StepWave2(d, 8);
    EXPECT_EQ(fresh.m_pectoralWave.phase, 0.52359873f);
    for (int i = 0; i < 6; ++i) fresh.StepWave1(d, 11);
    EXPECT_EQ(fresh.m_dorsalWave.phase, 0.0f);
    fresh.StepWave1(d, 11);
    EXPECT_EQ(fresh.m_dorsalWave.phase, 0.52359873f);
}

// Each expectation is the table value times the size plus an offset. For the arowana and the blue
// tang's dorsal fin, the offset is added unscaled, so the displacement is not multiplied by the
// size twice.
TEST_F(FishAsianArowanaBlueTangGreyMullet, DisplacementEdgeCases)
{
    float seg[16] = {}, tail[16] = {}, wave[20] = {};
    float pt[3];
    // Arowana: T[8] = 0.1 moves the body's last column by 0.1 on both halves and
    // the tail fin's columns 2 to 6 by 0.1, not multiplied by the size again.
    tail[8] = 0.1f;
    const PartInputs arowana = Inputs(seg, tail, wave, 4.0f);
    const PartMesh& body = CFishAsianArowana::Mesh(CFishAsianArowana::kBody);
    for (bool mirrored : {false, true}) {
        PartPoint(body, arowana, 2, 8, mirrored, pt);
        // Mirroring negates the table's y, but the tail offset of 0.1 is added with the same sign
        // on both halves.
        const float y = 4 * body.table[2 * 9 + 8].y;
        EXPECT_NEAR(pt[1], (mirrored ? -y : y) + 0.1f, 1e-6f);
    }
    const PartMesh& tailFin = CFishAsianArowana::Mesh(CFishAsianArowana::kTailFin);
    for (int k = 2; k <= 6; ++k) {
        PartPoint(tailFin, arowana, 1, k, false, pt);
        EXPECT_NEAR(pt[1] - 4 * tailFin.table[9 + k].y, 0.1f, 1e-6f) << k;
    }
    PartPoint(tailFin, arowana, 1, 0, false, pt);
    EXPECT_NEAR(pt[1] - 4 * tailFin.table[9].y, 0.0f, 1e-6f);  // column 0 follows segment 7
    // Its pelvic fins with P[4] = 0.02: the left tip to y - 0.02, the right mirrored to + 0.02.
    tail[8] = 0.0f;
    wave[4] = 0.02f;
    const PartMesh& pelvic = CFishAsianArowana::Mesh(CFishAsianArowana::kPelvicFins);
    PartPoint(pelvic, arowana, 1, 4, false, pt);
    EXPECT_NEAR(pt[1], 4 * pelvic.table[5 + 4].y - 0.02f, 1e-6f);
    PartPoint(pelvic, arowana, 1, 4, true, pt);
    EXPECT_NEAR(pt[1], -4 * pelvic.table[5 + 4].y + 0.02f, 1e-6f);
    PartPoint(pelvic, arowana, 0, 4, false, pt);
    EXPECT_NEAR(pt[1], 4 * pelvic.table[4].y, 1e-6f);  // the root stays
    wave[4] = 0.0f;

    // Blue tang at size 4: the dorsal fin's base stands 0.04 higher than its
    // table, its last column one ninth beyond the mean of tail values 11 and 12.
    tail[2] = tail[3] = 0.0f;
    tail[11] = 0.01f;
    tail[12] = 0.03f;
    const PartInputs tang = Inputs(seg, tail, wave, 4.0f);
    const PartMesh& dorsal = CFishBlueTang::Mesh(CFishBlueTang::kDorsalFin);
    PartPoint(dorsal, tang, 1, 10, false, pt);
    EXPECT_NEAR(pt[2], 4 * dorsal.table[11 + 10].z + 0.04f, 1e-6f);
    // The mean of 0.01 and 0.03 is 0.02. At column 10 this gives 4 × 0.02 × 10 / 9 ≈ 0.0889 added
    // to y.
    EXPECT_NEAR(pt[1] - 4 * dorsal.table[11 + 10].y, 4 * 0.02f * 10 * 0.11111111f, 1e-5f);
    PartPoint(dorsal, tang, 0, 0, false, pt);
    EXPECT_NEAR(pt[2], 4 * dorsal.table[0].z, 1e-6f);
    // Pectoral fins sway to the same side; the root column stays.
    for (float& w : wave) w = 0.01f;
    const PartMesh& lp = CFishBlueTang::Mesh(CFishBlueTang::kLeftPectoralFin);
    const PartMesh& rp = CFishBlueTang::Mesh(CFishBlueTang::kRightPectoralFin);
    PartPoint(lp, tang, 0, 0, false, pt);
    EXPECT_NEAR(pt[0] - 4 * lp.table[0].x, 0.16f, 1e-6f);
    EXPECT_NEAR(pt[1] - 4 * lp.table[0].y, 0.04f, 1e-6f);
    EXPECT_NEAR(pt[2] - 4 * lp.table[0].z, 0.08f, 1e-6f);
    PartPoint(rp, tang, 0, 0, true, pt);
    EXPECT_NEAR(pt[1] + 4 * rp.table[0].y, 0.04f, 1e-6f);
    PartPoint(lp, tang, 1, 7, false, pt);
    EXPECT_NEAR(pt[0], 4 * lp.table[8 + 7].x, 1e-6f);
    // Pelvic fins: the edge swings as mirror images, the root stays; column j reads value j / 3.
    float pelvicValues[5] = {0.0f, 0.01f, 0.02f, 0.03f, 0.04f};
    const PartInputs tangPelvic = Inputs(seg, tail, pelvicValues, 4.0f);
    const PartMesh& lv = CFishBlueTang::Mesh(CFishBlueTang::kLeftPelvicFin);
    for (int k : {0, 3, 8, 14}) {
        PartPoint(lv, tangPelvic, 0, k, false, pt);
        EXPECT_NEAR(pt[1] - 4 * lv.table[k].y, 4 * pelvicValues[k / 3], 1e-6f) << k;
        PartPoint(lv, tangPelvic, 0, k, true, pt);
        EXPECT_NEAR(pt[1] + 4 * lv.table[k].y, -4 * pelvicValues[k / 3], 1e-6f) << k;
        PartPoint(lv, tangPelvic, 1, k, false, pt);
        EXPECT_NEAR(pt[1], 4 * lv.table[15 + k].y, 1e-6f) << k;
    }
    for (float& w : wave) w = 0.0f;

    // GreyMullet at size 9 with the mouth open: the upper half rises on columns 0 to 5
    // of rows 0 to 3, the lower sinks on columns 0 to 3.
    float jaw[7];
    // jaw[i] is 0.003 × i. At size 9, upper column 5 must rise 9 × 0.015 = 0.135, while columns 6
    // and row 4 stay put.
    for (int i = 0; i < 7; ++i) jaw[i] = 0.003f * static_cast<float>(i);
    const PartInputs mullet = Inputs(seg, tail, jaw, 9.0f);
    const PartMesh& upper = CFishGreyMullet::Mesh(CFishGreyMullet::kUpperJaw);
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 7; ++k) {
            PartPoint(upper, mullet, r, k, false, pt);
            const float rise = r < 4 && k < 6 ? 9 * 0.003f * static_cast<float>(k) : 0.0f;
            EXPECT_NEAR(pt[2] - 9 * upper.table[r * 7 + k].z, rise, 1e-5f) << r << " " << k;
        }
    const PartMesh& lower = CFishGreyMullet::Mesh(CFishGreyMullet::kLowerJaw);
    for (int k = 0; k < 7; ++k) {
        // The lower jaw is checked on its mirrored half, row 1, where columns 0 to 3 must sink by
        // the same scaled jaw value.
        PartPoint(lower, mullet, 1, k, true, pt);
        const float drop = k < 4 ? 9 * 0.003f * static_cast<float>(k) : 0.0f;
        EXPECT_NEAR(9 * lower.table[7 + k].z - pt[2], drop, 1e-5f) << k;
    }
    // Its paired fins: the mirrored fin negates the whole y, the swing included.
    for (float& w : wave) w = 0.02f;
    const PartInputs mulletFins = Inputs(seg, tail, wave, 9.0f);
    const PartMesh& fan = CFishGreyMullet::Mesh(CFishGreyMullet::kPectoralFins);
    PartPoint(fan, mulletFins, 0, 5, false, pt);
    const float y = 9 * fan.table[5].y + 9 * 0.02f;
    EXPECT_NEAR(pt[1], y, 1e-5f);
    PartPoint(fan, mulletFins, 0, 5, true, pt);
    EXPECT_NEAR(pt[1], -y, 1e-5f);
    EXPECT_NEAR(pt[2], 9 * fan.table[5].z + 9 * 0.02f, 1e-5f);
}

// Each slot must resolve to an entry with this name, and its create function must build the
// matching class, checked with dynamic_cast.
TEST_F(FishAsianArowanaBlueTangGreyMullet, SpeciesTableNamesTheSlots)
{
    struct Case {
        int slot;
        const char* name;
        std::function<bool(CFishBase*)> is;
    };
    const Case cases[] = {
        {5, "bluetang", [](CFishBase* f) { return dynamic_cast<CFishBlueTang*>(f) != nullptr; }},
        {6, "asianarowana", [](CFishBase* f) { return dynamic_cast<CFishAsianArowana*>(f) != nullptr; }},
        {17, "greymullet", [](CFishBase* f) { return dynamic_cast<CFishGreyMullet*>(f) != nullptr; }},
    };
    for (const Case& c : cases) {
        const FishSpeciesEntry* e = FindFishSpecies(c.slot);
        // ASSERT ends the case before a null entry is dereferenced.
        ASSERT_NE(e, nullptr) << c.slot;
        EXPECT_STREQ(e->name, c.name);
        const std::unique_ptr<CFishBase> fish = e->create();
        EXPECT_TRUE(c.is(fish.get())) << c.slot;
    }
}
