/*
 * Checks the guppy, loach and bluegill models and their per-frame logic without rendering. The
 * stored part tables are checked through the kit's ModelOf records: the validator, bounding
 * ranges, exact points and the seams between jaws and body. Construction is checked with a
 * scripted CRuntimeRand, so each random draw is known, against the fish's heading, counters,
 * speeds and wave records. The jaw, mouth-timer and wave step methods are called directly on fish
 * objects. The last two tests feed PartPoint hand-made PartInputs and measure how a single vertex
 * moves. Any test that builds a fish resets and scripts CRuntimeRand first, because the
 * constructor itself takes draws.
 */
#include "FishGuppyLoachBluegillKit.h"

// ValidatePartTable returns a list of messages, and each becomes a separate non-fatal failure, so
// every faulty part of every model shows in one run. The table length passed is rows * cols, the
// same count the other table tests walk.
TEST(FishGuppyLoachBluegill, EveryTableFitsItsDescriptionAndArrays)
{
    for (const ModelOf* m : kModels)
        for (int i = 0; i < m->parts; ++i) {
            const PartMesh& mesh = m->mesh(i);
            for (const std::string& f : ValidatePartTable(m->spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, m->lengths(i)))
                ADD_FAILURE() << m->name << ": " << f;
        }
}

// The stored tables span the extents and texture ranges the models are made to.
TEST(FishGuppyLoachBluegill, StoredExtentsAndTextureRanges)
{
    // One expected bounding box per part: the low and high of x, y, z and of the s and t texture
    // coordinates, with that row's tolerance.
    struct Extent {
        const ModelOf* model;
        int part;
        float x0, x1, y0, y1, z0, z1, s0, s1, t0, t1;
        float tol;
    };
    using G = CFishGuppy;
    using S7 = CFishLoach;
    using S9 = CFishBluegill;
    // Rounding to three places can be off by up to 5e-4, so r leaves about twice that.
    const float g = 2e-5f, r = 1.1e-3f;  // the guppy's figures carry six digits, the others three
    const Extent cases[] = {
        {&kGuppy, G::kBody, -0.485298f, 0.111766f, -0.0535256f, 0, -0.0890137f, 0.100619f, 0.0230475f, 0.721059f, 1.67773f, 1.99374f, g},
        {&kGuppy, G::kLowerJaw, -0.5f, -0.438275f, -0.0355976f, 0, -0.0175057f, 0.0563933f, 0.0058594f, 0.078021f, 1.7969f, 1.92004f, g},
        {&kGuppy, G::kUpperJaw, -0.480498f, -0.437591f, -0.0338814f, 0, 0.0608296f, 0.0737224f, 0.0286588f, 0.0788207f, 1.90539f, 1.94892f, g},
        {&kGuppy, G::kLeftPectoralFin, -0.349671f, -0.25816f, -0.118093f, -0.0472424f, -0.0595229f, 0.0562513f, 0.196403f, 0.479383f, 1.29236f, 1.55936f, g},
        {&kGuppy, G::kLeftPelvicFin, -0.233961f, -0.137656f, -0.0387738f, -0.0095185f, -0.152187f, -0.0745253f, 0.732422f, 0.986984f, 1.68977f, 1.88848f, g},
        {&kGuppy, G::kLeftEye, -0.450364f, -0.40056f, -0.0465091f, -0.0255309f, -0.0002446f, 0.0499042f, 0.0058592f, 0.181641f, 1.29102f, 1.4668f, g},
        {&kLoach, S7::kBody, -0.428f, 0.379f, -0.050f, 0, -0.054f, 0.053f, 0.075f, 0.993f, 1.492f, 1.703f, r},
        {&kLoach, S7::kUpperJaw, -0.473f, -0.414f, -0.024f, 0, -0.028f, 0.034f, 0.006f, 0.084f, 1.553f, 1.665f, r},
        {&kLoach, S7::kLowerJaw, -0.465f, -0.414f, -0.020f, 0, -0.037f, -0.025f, 0.015f, 0.084f, 1.527f, 1.555f, r},
        {&kLoach, S7::kDorsalFin, 0.022f, 0.147f, -0.001f, 0, 0.039f, 0.119f, 0.006f, 0.373f, 1.006f, 1.241f, r},
        {&kLoach, S7::kPectoralFins, -0.337f, -0.235f, -0.129f, -0.030f, -0.042f, 0.027f, 0.006f, 0.371f, 1.256f, 1.477f, r},
        {&kLoach, S7::kPelvicFins, 0.027f, 0.107f, -0.059f, -0.013f, -0.086f, -0.045f, 0.006f, 0.331f, 1.755f, 1.994f, r},
        {&kLoach, S7::kAnalFin, 0.170f, 0.288f, 0, 0.002f, -0.119f, -0.030f, 0.346f, 0.710f, 1.717f, 1.994f, r},
        {&kLoach, S7::kTailFin, 0.326f, 0.500f, -0.002f, 0, -0.041f, 0.078f, 0.389f, 0.875f, 1.024f, 1.358f, r},
        {&kLoach, S7::kEyes, -0.421f, -0.405f, -0.025f, -0.016f, 0.013f, 0.028f, 0.725f, 0.945f, 1.717f, 1.930f, r},
        {&kLoach, S7::kBarbels1, -0.500f, -0.461f, -0.016f, -0.002f, -0.014f, -0.009f, 0.650f, 0.901f, 1.444f, 1.476f, r},
        {&kLoach, S7::kBarbels2, -0.485f, -0.461f, -0.030f, -0.009f, -0.042f, -0.015f, 0.389f, 0.520f, 1.369f, 1.479f, r},
        {&kLoach, S7::kBarbels3, -0.456f, -0.440f, -0.058f, -0.011f, -0.069f, -0.020f, 0.535f, 0.564f, 1.369f, 1.477f, r},
        {&kBluegill, S9::kBody, -0.445f, 0.347f, -0.079f, 0, -0.224f, 0.176f, 0.070f, 0.994f, 1.009f, 1.601f, r},
        {&kBluegill, S9::kUpperJaw, -0.491f, -0.428f, -0.054f, 0, -0.084f, 0.022f, 0.017f, 0.145f, 1.234f, 1.374f, r},
        {&kBluegill, S9::kLowerJaw, -0.500f, -0.428f, -0.044f, 0, -0.102f, -0.022f, 0.006f, 0.141f, 1.189f, 1.308f, r},
        {&kBluegill, S9::kDorsalFin, -0.065f, 0.142f, -0.003f, 0, 0.098f, 0.280f, 0.217f, 0.485f, 1.772f, 1.994f, r},
        {&kBluegill, S9::kSecondDorsalFin, 0.187f, 0.272f, -0.001f, 0, 0.033f, 0.081f, 0.006f, 0.158f, 1.744f, 1.830f, r},
        {&kBluegill, S9::kPectoralFins, -0.291f, -0.139f, -0.154f, -0.036f, -0.165f, -0.097f, 0.170f, 0.488f, 1.611f, 1.760f, r},
        {&kBluegill, S9::kPelvicFins, -0.072f, 0.041f, -0.068f, -0.018f, -0.269f, -0.206f, 0.006f, 0.203f, 1.843f, 1.994f, r},
        {&kBluegill, S9::kAnalFin, 0.109f, 0.263f, 0, 0.003f, -0.253f, -0.072f, 0.502f, 0.787f, 1.612f, 1.948f, r},
        {&kBluegill, S9::kTailFin, 0.303f, 0.500f, -0.003f, 0, -0.222f, 0.159f, 0.797f, 0.994f, 1.614f, 1.994f, r},
        {&kBluegill, S9::kEyes, -0.450f, -0.420f, -0.061f, -0.042f, -0.056f, -0.025f, 0.006f, 0.128f, 1.611f, 1.733f, r},
    };
    for (const Extent& e : cases) {
        const PartMesh& mesh = e.model->mesh(e.part);
        float lo[5], hi[5];
        // The bounds start at plus and minus 1e9 so the first vertex sets both. An empty table
        // would keep these values and fail against any expected figure.
        std::fill(lo, lo + 5, 1e9f);
        std::fill(hi, hi + 5, -1e9f);
        for (int i = 0; i < mesh.rows * mesh.cols; ++i) {
            const PartVertex& v = mesh.table[i];
            const float c[5] = {v.x, v.y, v.z, v.s, v.t};
            // The comma operator updates the low and the high of axis a in one statement.
            for (int a = 0; a < 5; ++a) lo[a] = std::min(lo[a], c[a]), hi[a] = std::max(hi[a], c[a]);
        }
        // Laid out as low then high for each axis, so axis a is compared with entries 2a and 2a +
        // 1.
        const float want[10] = {e.x0, e.x1, e.y0, e.y1, e.z0, e.z1, e.s0, e.s1, e.t0, e.t1};
        static const char* const kAxis[5] = {"x", "y", "z", "s", "t"};
        for (int a = 0; a < 5; ++a) {
            EXPECT_NEAR(lo[a], want[2 * a], e.tol) << e.model->name << " " << mesh.name << " " << kAxis[a] << " low";
            EXPECT_NEAR(hi[a], want[2 * a + 1], e.tol) << e.model->name << " " << mesh.name << " " << kAxis[a] << " high";
        }
    }
}

// The points the models are made to hold exactly, with their normals and texture coordinates.
TEST(FishGuppyLoachBluegill, ExactRowsKept)
{
    // A part, a table row and column, and the whole PartVertex expected there. All eight values
    // are compared exactly, not within a tolerance.
    struct Exact {
        const ModelOf* model;
        int part, row, col;
        PartVertex v;
    };
    const Exact cases[] = {
        {&kGuppy, 0, 0, 0, {-0.477876f, 0, 0.0655432f, -0.589567f, 0, 0.80772f, 0.0317242f, 1.93529f}},
        {&kGuppy, 0, 2, 0, {-0.482975f, -0.0276254f, 0.0340695f, -0.427965f, -0.84806f, -0.312475f, 0.0257629f, 1.873f}},
        {&kGuppy, 0, 4, 0, {-0.485298f, 0, 0.0232262f, -0.757153f, 0, -0.653238f, 0.0230475f, 1.86477f}},
        {&kGuppy, 0, 0, 1, {-0.437591f, 0, 0.0737224f, -0.273045f, 0, 0.962001f, 0.0788207f, 1.94892f}},
        {&kGuppy, 0, 1, 22, {0.107752f, 0, 0.0263082f, 0.387744f, 0.89454f, 0.22238f, 0.716367f, 1.86991f}},
        {&kLoach, 0, 1, 0, {-0.421f, -0.019f, 0.021f, -0.239f, -0.941f, 0.240f, 0.083f, 1.633f}},
        {&kLoach, 0, 4, 11, {0.377f, 0, -0.022f, 0.235f, 0.773f, -0.590f, 0.991f, 1.556f}},
        {&kBluegill, 0, 3, 0, {-0.428f, -0.041f, -0.084f, -0.383f, -0.669f, -0.637f, 0.141f, 1.234f}},
        {&kBluegill, 0, 2, 5, {-0.063f, -0.069f, -0.033f, 0.110f, -0.994f, 0.006f, 0.512f, 1.296f}},
        {&kBluegill, 0, 1, 11, {0.347f, 0, 0.002f, 0.369f, 0.928f, 0.052f, 0.994f, 1.343f}},
    };
    for (const Exact& e : cases) {
        const PartMesh& mesh = e.model->mesh(e.part);
        // The tables are row-major. With the guppy body's 23 columns, row 1 column 22 is index 1 *
        // 23 + 22 = 45.
        const PartVertex& v = mesh.table[e.row * mesh.cols + e.col];
        // The eight values are taken in the same order as the case initialisers give them:
        // position, normal, then s and t.
        const float got[8] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t};
        const float want[8] = {e.v.x, e.v.y, e.v.z, e.v.nx, e.v.ny, e.v.nz, e.v.s, e.v.t};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << e.model->name << " (" << e.row << ", " << e.col << ") value " << i;
    }
    // The guppy's top line by column.
    const float topX[23] = {-0.477876f, -0.437591f, -0.431912f, -0.425433f, -0.416898f, -0.407411f, -0.397629f, -0.387639f,
                            -0.377728f, -0.367954f, -0.3586f,   -0.349289f, -0.339635f, -0.329944f, -0.282442f, -0.234326f,
                            -0.186512f, -0.138024f, -0.0889084f, -0.0407918f, 0.007125f, 0.0498227f, 0.0950429f};
    // Indices 0 to 22 are row 0 of the guppy body. Its x values rise from -0.477876 at the snout
    // end to 0.0950429.
    for (int k = 0; k < 23; ++k) EXPECT_EQ(kGuppy.mesh(0).table[k].x, topX[k]) << k;
}

// The jaws close the body's front ring: their last column is its column 0, and
// the upper jaw's lip row lies on the lower jaw's, so a shut mouth has no gap.
TEST(FishGuppyLoachBluegill, JawsJoinTheBodyAndEachOther)
{
    // bodyRowOfUpperRow gives, for each of the upper jaw's four rows, the body row whose column 0
    // its last column must meet. lipRow is the upper jaw row that must match the lower jaw's row
    // 0.
    struct Case {
        const ModelOf* model;
        int upper, lower;
        int bodyRowOfUpperRow[4];
        int lipRow;
    };
    const Case cases[] = {
        {&kLoach, CFishLoach::kUpperJaw, CFishLoach::kLowerJaw, {0, 1, 2, 3}, 3},
        {&kBluegill, CFishBluegill::kUpperJaw, CFishBluegill::kLowerJaw, {3, 2, 1, 0}, 0},
    };
    // Compares positions only, and exactly, so normals and texture coordinates may differ along a
    // seam.
    auto samePlace = [](const PartVertex& a, const PartVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    for (const Case& c : cases) {
        const PartMesh& body = c.model->mesh(0);
        const PartMesh& up = c.model->mesh(c.upper);
        const PartMesh& lo = c.model->mesh(c.lower);
        // K comes from the upper jaw, but the lower jaw is indexed with the same K, so both jaws
        // need the same column count for these checks to mean anything.
        const int K = up.cols;
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(samePlace(up.table[r * K + K - 1], body.table[c.bodyRowOfUpperRow[r] * body.cols])) << c.model->name << r;
        // The lower jaw's rows 0 and 1 end on body rows 3 and 4.
        EXPECT_TRUE(samePlace(lo.table[K - 1], body.table[3 * body.cols])) << c.model->name;
        EXPECT_TRUE(samePlace(lo.table[2 * K - 1], body.table[4 * body.cols])) << c.model->name;
        // Every column of the lip row must sit exactly on the lower jaw's row 0, which is what
        // leaves no gap when the mouth is shut.
        for (int k = 0; k < K; ++k) EXPECT_TRUE(samePlace(up.table[c.lipRow * K + k], lo.table[k])) << c.model->name << k;
    }
}

// Scripts exactly four numbers and requires construction to use all of them. In these cases the
// first number alone sets the heading: 3, 1 and 7 give heading 0 facing left, and 4, 2 and 0 give
// 180 facing right. The other three numbers leave size 4 and the mouth shut.
TEST(FishGuppyLoachBluegill, ConstructionTakesFourDraws)
{
    struct Case {
        const char* name;
        int first;
        int heading, facingLeft;
    };
    for (const Case& c : {Case{"guppy", 3, 0, 1}, Case{"guppy", 4, 180, 0}, Case{"loach", 1, 0, 1},
                          Case{"loach", 2, 180, 0}, Case{"bluegill", 7, 0, 1}, Case{"bluegill", 0, 180, 0}}) {
        CRuntimeRand::Reset();
        CRuntimeRand::Script({c.first, 29, 5, 6});
        std::unique_ptr<CFishBase> fish = FindFishSpecies(c.name)->create();
        EXPECT_EQ(CRuntimeRand::DrawCount(), 4u) << c.name;
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << c.name;
        EXPECT_EQ(fish->m_nHeading, c.heading) << c.name;
        EXPECT_EQ(fish->m_bFacingLeft, c.facingLeft) << c.name;
        EXPECT_EQ(fish->m_nSize, 4) << c.name;
        EXPECT_EQ(fish->m_bMouthClosed, 1) << c.name;
    }
    // Built resets and scripts again for each fish. The second draw differs between these builds:
    // 29 for the guppy, 16 for the others.
    auto guppy = Built<CFishGuppy>({1, 29, 0, 0});
    EXPECT_EQ(guppy->m_fins.counter, 14);
    EXPECT_EQ(guppy->m_fins.amp, 0.005f);
    EXPECT_EQ(guppy->m_fSpeed, 0.21f);
    EXPECT_EQ(guppy->m_fJitterLimit, 0.008f);
    EXPECT_EQ(guppy->m_fJitterStep, 0.002f);
    EXPECT_EQ(guppy->m_headPoint[1], -0.0002507f);
    EXPECT_EQ(guppy->m_headPoint[2], 0.0411381f);
    auto slot7 = Built<CFishLoach>({1, 16, 0, 0});
    EXPECT_EQ(slot7->m_jaws.counter, 1);
    EXPECT_EQ(slot7->m_fSpeed, 0.21f);
    EXPECT_EQ(slot7->m_headPoint[2], -0.0913785f);
    auto slot9 = Built<CFishBluegill>({1, 16, 0, 0});
    EXPECT_EQ(slot9->m_fSpeed, 0.23f);
    EXPECT_EQ(slot9->m_fFinSpread2, 0.003f);

    // The wave records as constructed: frequency, amplitude, step.
    struct Record {
        const char* name;
        const FishWave& wave;
        float freq, amp, step;
    };
    const Record records[] = {
        {"guppy body", guppy->m_tailWave, 0.19634953f, 0.01f, 0.52359873f},
        {"guppy 1", guppy->m_wave1, 0.13089968f, 0.02f, 0.39269906f},
        {"guppy 2", guppy->m_wave2, 0.15707962f, 0.005f, 0.39269906f},
        {"slot7 body", slot7->m_tailWave, 0.26179937f, 0.0f, 0.7853981f},
        {"slot7 1", slot7->m_wave1, 0.15707962f, 0.01f, 0.39269906f},
        {"slot7 2", slot7->m_wave2, 0.6283185f, 0.0f, 0.39269906f},
        {"slot7 4", slot7->m_wave4, 1.5707963f, 0.01f, 0.52359873f},
        {"slot7 5", slot7->m_wave5, 0.52359873f, 0.03f, 0.52359873f},
        {"slot9 body", slot9->m_tailWave, 0.26179937f, 0.0f, 0.7853981f},
        {"slot9 3", slot9->m_wave3, 0.13089968f, 0.05f, 0.39269906f},
        {"slot9 5", slot9->m_wave5, 0.7853981f, 0.05f, 0.52359873f},
        {"slot9 6", slot9->m_wave6, 0.7853981f, 0.03f, 0.13089968f},
    };
    // Every wave starts at phase 0. The frequency, amplitude and step must match the constructed
    // values exactly.
    for (const Record& r : records) {
        EXPECT_EQ(r.wave.phase, 0.0f) << r.name;
        EXPECT_EQ(r.wave.freq, r.freq) << r.name;
        EXPECT_EQ(r.wave.amp, r.amp) << r.name;
        EXPECT_EQ(r.wave.step, r.step) << r.name;
    }
}

// The jaw values with the mouth open and shut; the guppy's upper jaw never moves.
TEST(FishGuppyLoachBluegill, JawValues)
{
    // The expected jaw arrays with the mouth open. With the mouth shut every entry must be 0.
    struct Case {
        const char* name;
        std::vector<float> lower, upper;
    };
    const Case cases[] = {
        {"guppy", {0.03f, 0.025f, 0.02f, 0.015f, 0.01f, 0.0f}, {0, 0, 0, 0}},
        {"loach", {0.06f, 0.048f, 0.036f, 0.024f, 0.0f}, {0.06f, 0.048f, 0.036f, 0.024f, 0.0f}},
        {"bluegill", {0.072f, 0.06f, 0.048f, 0.036f, 0.024f, 0.0f}, {0.072f, 0.06f, 0.048f, 0.036f, 0.024f, 0.0f}},
    };
    for (const Case& c : cases)
        for (unsigned char closed : {0, 1}) {
            float lower[8], upper[8];
            // Filled with 9 so an entry a method fails to write shows as 9, not as a chance zero.
            std::fill(lower, lower + 8, 9.0f);
            std::fill(upper, upper + 8, 9.0f);
            const int nl = static_cast<int>(c.lower.size()), nu = static_cast<int>(c.upper.size());
            // The guppy fills its lower jaw with SpreadFins and its upper with FlipFins. The loach
            // and bluegill use them the other way round.
            if (std::string(c.name) == "guppy") {
                CFishGuppy fish;
                fish.m_bMouthClosed = closed;
                fish.SpreadFins(lower, nl);
                fish.FlipFins(upper, nu);
            } else if (std::string(c.name) == "loach") {
                CFishLoach fish;
                fish.m_bMouthClosed = closed;
                lower[nl - 1] = upper[nu - 1] = 0.0f;  // Draw's arrays start cleared; the ramps leave the hinge
                fish.FlipFins(lower, nl);
                fish.SpreadFins(upper, nu);
            } else {
                CFishBluegill fish;
                fish.m_bMouthClosed = closed;
                lower[nl - 1] = upper[nu - 1] = 0.0f;
                fish.FlipFins(lower, nl);
                fish.SpreadFins(upper, nu);
            }
            // Only the first nl and nu entries are checked, within 1e-6. The rest keep their 9.
            for (int i = 0; i < nl; ++i) EXPECT_NEAR(lower[i], closed ? 0.0f : c.lower[static_cast<size_t>(i)], 1e-6) << c.name << i;
            for (int i = 0; i < nu; ++i) EXPECT_NEAR(upper[i], closed ? 0.0f : c.upper[static_cast<size_t>(i)], 1e-6) << c.name << i;
        }
}

// The guppy's mouth opens or shuts on every 52nd call; slots 7 and 9 after 17
// to 26 calls, drawing a number on every call.
TEST(FishGuppyLoachBluegill, MouthTimers)
{
    {
        // With the counter forced to 0, the toggle points are fixed: the mouth changes on call 52
        // and again on call 104.
        CFishGuppy fish;
        fish.m_fins.counter = 0;
        float v[4];
        const uint64_t before = CRuntimeRand::DrawCount();
        int calls = 0;
        // calls is incremented after each pass, so calls + 1 is the 1-based number of the call
        // that toggled the mouth.
        for (int toggles = 0; toggles < 2; ++calls) {
            const unsigned char was = fish.m_bMouthClosed;
            fish.FlipFins(v, 4);
            if (fish.m_bMouthClosed != was) {
                EXPECT_EQ(calls + 1, toggles == 0 ? 52 : 104);
                ++toggles;
            }
        }
        // The guppy's mouth timer takes no random draws at all.
        EXPECT_EQ(CRuntimeRand::DrawCount(), before);
    }
    struct Case {
        int r, calls;
    };
    // Each case scripts every draw as r. The number of calls before the mouth opens is 17 + r for
    // both fish: 17 for r 0 and 26 for r 9.
    for (const Case& c : {Case{0, 17}, Case{9, 26}}) {
        CFishLoach a;
        CFishBluegill b;
        a.m_jaws.counter = b.m_jaws.counter = 0;
        for (int fish = 0; fish < 2; ++fish) {
            CRuntimeRand::Reset();
            // Forty identical values, enough for every call up to the loop's cap of 40.
            CRuntimeRand::Script(std::vector<int>(40, c.r));
            float v[6];
            int call = 0;
            // A reference to the flag of the fish under test, so the loop condition sees the
            // change made by FlipFins.
            const unsigned char& closed = fish == 0 ? a.m_bMouthClosed : b.m_bMouthClosed;
            // The cap of 40 ends the loop if the mouth never opens, and the call count check then
            // fails.
            while (closed && call < 40) {
                if (fish == 0) {
                    a.FlipFins(v, 5);
                } else {
                    b.FlipFins(v, 6);
                }
                ++call;
            }
            EXPECT_EQ(call, c.calls) << fish;
            // Exactly one draw per call, counted from the reset just above.
            EXPECT_EQ(CRuntimeRand::DrawCount(), static_cast<uint64_t>(call)) << fish;
        }
    }
}

// Where the waves start, when their phase first moves, and their zeroed values.
TEST(FishGuppyLoachBluegill, WaveStartsAndFirstSteps)
{
    auto guppy = Built<CFishGuppy>({1, 0, 0, 0});
    auto slot7 = Built<CFishLoach>({1, 0, 0, 0});
    auto slot9 = Built<CFishBluegill>({1, 0, 0, 0});
    struct Case {
        const char* name;
        // Wraps each wave step method with its own value count, so one loop can drive all of them.
        std::function<void(float*)> step;
        const FishWave* record;
        int firstNonZero;  // values below it are always 0 (-1: none)
        int zeroAt;        // a value that is always 0 (-1: none)
        int firstAdvance;  // the call on which the phase first moves
    };
    const Case cases[] = {
        {"guppy body", [&](float* v) { guppy->StepTailWave(v, 26); }, &guppy->m_tailWave, 14, -1, 12},
        {"guppy pectoral", [&](float* v) { guppy->StepWave1(v, 12); }, &guppy->m_wave1, -1, -1, 7},
        {"guppy pelvic", [&](float* v) { guppy->StepWave2(v, 7); }, &guppy->m_wave2, -1, 0, 7},
        {"slot7 body", [&](float* v) { slot7->StepTailWave(v, 12); }, &slot7->m_tailWave, 3, -1, 5},
        {"slot7 dorsal", [&](float* v) { slot7->StepWave1(v, 8); }, &slot7->m_wave1, -1, -1, 5},
        {"slot7 pectoral", [&](float* v) { slot7->StepWave2(v, 9); }, &slot7->m_wave2, -1, 0, 7},
        {"slot7 tail fin", [&](float* v) { slot7->StepWave5(v, 13); }, &slot7->m_wave5, -1, -1, 7},
        {"slot9 body", [&](float* v) { slot9->StepTailWave(v, 12); }, &slot9->m_tailWave, 7, -1, 7},
        {"slot9 dorsal", [&](float* v) { slot9->StepWave1(v, 8); }, &slot9->m_wave1, -1, -1, 5},
        {"slot9 pelvic", [&](float* v) { slot9->StepWave4(v, 9); }, &slot9->m_wave4, -1, 0, 7},
    };
    for (const Case& c : cases) {
        float v[32];
        int firstAdvance = 0;
        // Eighty calls per wave. firstAdvance keeps the 1-based call on which the phase first
        // changed; for example, the guppy body keeps its phase for 11 calls and moves on the 12th.
        for (int call = 1; call <= 80; ++call) {
            const float before = c.record->phase;
            c.step(v);
            if (!firstAdvance && c.record->phase != before) firstAdvance = call;
            // With firstNonZero -1 this loop runs no iterations, so those waves get no
            // leading-zero check.
            for (int i = 0; i < c.firstNonZero; ++i) EXPECT_EQ(v[i], 0.0f) << c.name << " value " << i;
            if (c.zeroAt >= 0) {
                EXPECT_EQ(v[c.zeroAt], 0.0f) << c.name;
            }
        }
        EXPECT_EQ(firstAdvance, c.firstAdvance) << c.name;
    }
    // The guppy's body wave: (i - 13) / 260 x sin(i f + p) / 2, not scaled by the size.
    float v[26];
    // Twelve more calls, after the eighty above. For index 20 the factor is (20 - 13) / 260 =
    // 7/260.
    for (int i = 0; i < 12; ++i) guppy->StepTailWave(v, 26);
    // The expectation reads the phase after the call, so it holds however far earlier calls moved
    // it.
    EXPECT_NEAR(v[20], 7.0 / 260.0 * std::sin(20 * 0.19634953 + guppy->m_tailWave.phase) * 0.5, 1e-7);
    // Slot 7's pectoral ramp: i x 0.005 x sin x size.
    float p[9];
    slot7->StepWave2(p, 9);
    // For index 4: 4 * 0.005 = 0.02, times the sine, times size 4.
    EXPECT_NEAR(p[4], 4 * 0.005 * std::sin(4 * 0.6283185 + slot7->m_wave2.phase) * 4, 1e-6);
}

// Every species of these slots is in the slot table, so the levels that name
// the slot fill it with this fish.
TEST(FishGuppyLoachBluegill, RegisteredBySlot)
{
    struct Case {
        int slot;
        const char* name;
    };
    // Looking a species up by slot number must give the named entry, and its create must build the
    // matching class; this is checked with dynamic_cast.
    for (const Case& c : {Case{2, "guppy"}, Case{7, "loach"}, Case{9, "bluegill"}}) {
        const FishSpeciesEntry* e = FindFishSpecies(c.slot);
        ASSERT_NE(e, nullptr) << c.slot;
        EXPECT_STREQ(e->name, c.name);
        std::unique_ptr<CFishBase> fish = e->create();
        const bool right = c.slot == 2 ? dynamic_cast<CFishGuppy*>(fish.get()) != nullptr
                                       : c.slot == 7 ? dynamic_cast<CFishLoach*>(fish.get()) != nullptr
                                                     : dynamic_cast<CFishBluegill*>(fish.get()) != nullptr;
        EXPECT_TRUE(right) << c.slot;
    }
}

// How each moving row answers a wave value of +0.05 on the stored side and on
// the mirrored side: the edges that beat in mirror image, the ones that swing
// the same way, and the rows that must stay put.
TEST(FishGuppyLoachBluegill, EdgeWavesAndMirrors)
{
    // A row and column of one mesh, the side it is drawn on, and the move expected when the wave
    // is 0.05 at size 4.
    struct Case {
        const char* what;
        const PartMesh& mesh;
        int row, col;
        bool mirrored;
        float dx, dy, dz;  // the move at size 4
    };
    using G = CFishGuppy;
    using S7 = CFishLoach;
    using S9 = CFishBluegill;
    const float w = 0.05f;
    const Case cases[] = {
        // The guppy's arrays are for size 1: its meshes scale the moves.
        {"guppy pectoral edge", G::Mesh(G::kLeftPectoralFin), 1, 4, false, 4 * w, 4 * w, 0},
        {"guppy right pectoral edge", G::Mesh(G::kRightPectoralFin), 1, 4, true, 4 * w, 4 * w, 0},
        {"guppy pectoral root", G::Mesh(G::kLeftPectoralFin), 0, 4, false, 0, 0, 0},
        {"guppy pelvic edge", G::Mesh(G::kLeftPelvicFin), 1, 3, false, 0, 4 * w, 0},
        {"guppy right pelvic edge", G::Mesh(G::kRightPelvicFin), 1, 3, true, 0, -4 * w, 0},
        {"guppy lower jaw", G::Mesh(G::kLowerJaw), 3, 2, true, 0, 0, -4 * w},
        // Slots 7 and 9: the arrays already carry the size.
        {"slot7 pectoral edge", S7::Mesh(S7::kPectoralFins), 0, 4, false, 0, -w, 0},
        {"slot7 pectoral edge, mirrored", S7::Mesh(S7::kPectoralFins), 0, 4, true, 0, w, 0},
        {"slot7 pectoral root", S7::Mesh(S7::kPectoralFins), 1, 4, true, 0, 0, 0},
        {"slot7 pelvic edge", S7::Mesh(S7::kPelvicFins), 0, 4, false, 0, w, 0},
        {"slot7 pelvic edge, mirrored", S7::Mesh(S7::kPelvicFins), 0, 4, true, 0, -w, 0},
        {"slot7 barbel", S7::Mesh(S7::kBarbels2), 1, 1, false, 0, w, 0},
        {"slot7 barbel, mirrored", S7::Mesh(S7::kBarbels2), 1, 1, true, 0, w, 0},
        {"slot7 upper jaw", S7::Mesh(S7::kUpperJaw), 2, 0, true, 0, 0, w},
        {"slot7 dorsal base", S7::Mesh(S7::kDorsalFin), 1, 3, false, 0, 0, 0},
        {"slot9 pectoral edge", S9::Mesh(S9::kPectoralFins), 0, 2, false, 0, 0, w},
        {"slot9 pectoral edge, mirrored", S9::Mesh(S9::kPectoralFins), 0, 2, true, 0, 0, w},
        {"slot9 pelvic edge, mirrored", S9::Mesh(S9::kPelvicFins), 0, 2, true, 0, -w, 0},
        // The second dorsal fin's wave moves its free edge; its row on the back stays.
        {"slot9 second dorsal edge", S9::Mesh(S9::kSecondDorsalFin), 0, 2, false, 0, w, 0},
        {"slot9 second dorsal base", S9::Mesh(S9::kSecondDorsalFin), 1, 2, false, 0, 0, 0},
        {"slot9 tail edge", S9::Mesh(S9::kTailFin), 0, 6, false, 0, w, 0},
        {"slot9 tail root", S9::Mesh(S9::kTailFin), 1, 6, false, 0, 0, 0},
    };
    // Every wave entry is w, so whichever index a row reads gives 0.05.
    float zeros[32] = {}, wave[32];
    std::fill(wave, wave + 32, w);
    for (const Case& c : cases) {
        // rest and moved differ only in wave, with seg and tail at zero, so b - a is the wave's
        // effect alone.
        PartInputs rest, moved;
        rest.seg = moved.seg = zeros;
        rest.tail = moved.tail = zeros;
        rest.wave = zeros;
        moved.wave = wave;
        rest.size = moved.size = 4.0f;
        float a[3], b[3];
        // PartPoint writes the placed x, y, z into the given array.
        PartPoint(c.mesh, rest, c.row, c.col, c.mirrored, a);
        PartPoint(c.mesh, moved, c.row, c.col, c.mirrored, b);
        EXPECT_NEAR(b[0] - a[0], c.dx, 1e-6) << c.what;
        EXPECT_NEAR(b[1] - a[1], c.dy, 1e-6) << c.what;
        EXPECT_NEAR(b[2] - a[2], c.dz, 1e-6) << c.what;
    }
}

// The body's sway shifts both halves of a column the same way; slot 9's spiny
// dorsal fin stands 0.01 (times the size) below its table.
TEST(FishGuppyLoachBluegill, BodySwayAndTheLoweredDorsal)
{
    float zeros[32] = {}, tail[32] = {};
    // Only index 8 of the tail array is non-zero, matching the body column tested below.
    tail[8] = 0.03f;
    PartInputs in;
    in.seg = zeros;
    in.tail = tail;
    in.wave = zeros;
    in.size = 4.0f;
    struct Case {
        const PartMesh& body;
        int col;
    };
    for (const Case& c : {Case{CFishLoach::Mesh(CFishLoach::kBody), 8}, Case{CFishBluegill::Mesh(CFishBluegill::kBody), 8}})
        for (bool mirrored : {false, true}) {
            float p[3];
            // Row 2, column 8 on either side: the stored y is negated for the mirrored half, but
            // the 0.03 sway is added unchanged, so both halves shift the same way.
            PartPoint(c.body, in, 2, c.col, mirrored, p);
            const float y = 4 * c.body.table[2 * c.body.cols + c.col].y;
            EXPECT_NEAR(p[1], (mirrored ? -y : y) + 0.03f, 1e-6);
        }
    // Row 1 of the bluegill's dorsal fin must sit at 4 * (z - 0.01): 0.04 lower than the scaled
    // table at size 4.
    const PartMesh& dorsal = CFishBluegill::Mesh(CFishBluegill::kDorsalFin);
    for (int k = 0; k < dorsal.cols; ++k) {
        float p[3];
        PartPoint(dorsal, in, 1, k, false, p);
        EXPECT_NEAR(p[2], 4 * (dorsal.table[dorsal.cols + k].z - 0.01f), 1e-5) << k;
    }
}
