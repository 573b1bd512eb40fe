#include "FishMedakaCatfishNeonTetraPaleChubRecKit.h"

TEST_F(RecorderTest, ModelsIVConstructionTakesFourDraws)
{
    for (const Species& sp : AllSpecies()) {
        for (int heading : {0, 180}) {
            CRuntimeRand::Reset();
            CRuntimeRand::Script({heading == 180 ? 6 : 7, 44, 2, 3});
            std::unique_ptr<CFishBase> fish = sp.make();
            EXPECT_EQ(CRuntimeRand::DrawCount(), 4u) << sp.name;
            EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << sp.name;
            EXPECT_EQ(fish->m_nHeading, heading) << sp.name;
            EXPECT_EQ(fish->m_bFacingLeft, heading == 0 ? 1 : 0) << sp.name;
            EXPECT_EQ(fish->m_nSize, 4) << sp.name;
            EXPECT_EQ(fish->m_bMouthClosed, 1) << sp.name;
            EXPECT_EQ(fish->m_bScaleParts, 1) << sp.name;
            EXPECT_EQ(fish->m_fTargetPitch, 0.0f) << sp.name;
        }
    }
}

// The records each class sets: phase 0, counter 0 (the fin record's from the
// second draw), and the class's frequency, amplitude and step; the records the
// models once left empty move like their neighbours.
TEST_F(RecorderTest, ModelsIVWaveRecords)
{
    struct Rec {
        const FishWave* wave;
        int counter;
        float freq, amp, step;
    };
    CRuntimeRand::Reset();
    CRuntimeRand::Script({1, 44, 0, 0});
    CFishMedaka medaka;
    CRuntimeRand::Script({1, 44, 0, 0});
    CFishPaleChub chub;
    CRuntimeRand::Script({1, 44, 0, 0});
    CFishNeonTetra neon;
    CRuntimeRand::Script({1, 44, 0, 0});
    CFishCatfish catfish;
    const float pi4 = 0.78539813f, pi6 = 0.52359873f, pi8 = 0.39269906f, pi12 = 0.26179937f, pi16 = 0.19634953f;
    const Rec recs[] = {
        {&medaka.m_tailWave, 0, pi12, 0.1f, pi4},
        {&medaka.m_finWave, 14, 0, 0.003f, 0},
        {&medaka.m_wave1, 0, pi16, 0.01f, pi6},
        {&medaka.m_wave2, 0, pi16, 0.01f, pi6},
        {&medaka.m_wave3, 0, pi16, 0.03f, pi6},
        {&medaka.m_wave4, 0, pi16, 0.02f, pi6},
        {&medaka.m_wave5, 0, pi16, 0.01f, pi6},
        {&chub.m_tailWave, 0, pi4, 0.1f, pi8},
        {&chub.m_finWave, 14, 0, 0.003f, 0},
        {&chub.m_wave1, 0, 0.62831849f, 0.02f, pi8},
        {&chub.m_wave2, 0, 0.13089968f, 0.02f, pi8},
        {&chub.m_wave3, 0, 0.15707962f, 0.02f, pi6},
        {&chub.m_wave4, 0, 1.5707963f, 0.01f, pi6},
        {&chub.m_wave5, 0, pi4, 0.01f, pi6},
        {&neon.m_tailWave, 0, 0.098174766f, 0.01f, pi8},
        {&neon.m_finWave, 14, 0, 0.003f, 0},
        {&neon.m_wave1, 0, 0.13089968f, 0.01f, pi8},
        {&neon.m_wave2, 0, 0.15707962f, 0.03f, pi8},
        {&neon.m_wave3, 0, pi4, 0.01f, pi6},
        {&neon.m_wave4, 0, pi4, 0.02f, pi8},
        {&catfish.m_tailWave, 0, pi12, 0.1f, pi4},
        {&catfish.m_finWave, 14, 0, 0.003f, 0},
        {&catfish.m_wave1, 0, pi16, 0.02f, pi6},
        {&catfish.m_wave2, 0, pi16, 0.03f, pi6},
        {&catfish.m_wave3, 0, pi16, 0.02f, pi6},
        {&catfish.m_wave4, 0, pi16, 0.01f, pi6},
        {&catfish.m_wave5, 0, 0.31415924f, 0.02f, pi4},
    };
    for (size_t i = 0; i < sizeof recs / sizeof recs[0]; ++i) {
        const Rec& r = recs[i];
        EXPECT_EQ(r.wave->phase, 0.0f) << "record " << i;
        EXPECT_EQ(r.wave->counter, r.counter) << "record " << i;
        EXPECT_FLOAT_EQ(r.wave->freq, r.freq) << "record " << i;
        EXPECT_FLOAT_EQ(r.wave->amp, r.amp) << "record " << i;
        EXPECT_FLOAT_EQ(r.wave->step, r.step) << "record " << i;
    }
}

// Each Draw: the meshes in order, each its strips of its length; nothing while
// the parts flag is clear.
TEST_F(RecorderTest, ModelsIVDrawStripsAndVertices)
{
    for (const Species& sp : AllSpecies()) {
        std::unique_ptr<CFishBase> fish = MakeFish(sp, 0);
        CGlRecorder::ClearRecording();
        DrawAtCentre(*fish);
        const auto& prims = CGlRecorder::Primitives();
        size_t p = 0;
        int total = 0;
        ASSERT_EQ(static_cast<int>(sp.strips.size()), sp.meshCount) << sp.name;
        for (int m = 0; m < sp.meshCount; ++m) {
            EXPECT_EQ(PartVertexCount(sp.mesh(m)), sp.strips[m].strips * sp.strips[m].perStrip) << sp.name << " " << m;
            for (int s = 0; s < sp.strips[m].strips; ++s, ++p) {
                ASSERT_LT(p, prims.size()) << sp.name;
                EXPECT_EQ(prims[p].mode, static_cast<GLenum>(GL_QUAD_STRIP));
                EXPECT_EQ(prims[p].vertexCount, static_cast<uint32_t>(sp.strips[m].perStrip))
                    << sp.name << " mesh " << sp.mesh(m).name;
                total += static_cast<int>(prims[p].vertexCount);
            }
        }
        EXPECT_EQ(p, prims.size()) << sp.name;
        EXPECT_EQ(static_cast<int>(prims.size()), sp.primitives) << sp.name;
        EXPECT_EQ(total, sp.vertices) << sp.name;
        // The -90 degrees about x, and the pitch turn in all but the catfish.
        EXPECT_EQ(CGlRecorder::Count("glRotatef"), sp.pitchFrame ? 2u : 1u) << sp.name;
        EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u);

        fish->m_bScaleParts = 0;
        CGlRecorder::ClearRecording();
        DrawAtCentre(*fish);
        EXPECT_TRUE(CGlRecorder::Primitives().empty()) << sp.name;
    }
}

// Random draws per frame away from the walls: one while the heading turns, two
// while the stored segment headings catch up after it settles, then one.
TEST_F(RecorderTest, ModelsIVDrawsPerFrame)
{
    for (const Species& sp : AllSpecies()) {
        if (sp.slot == 11) continue; // the slow follower: below
        std::unique_ptr<CFishBase> fish = MakeFish(sp, 180);
        const int lastDouble = 12 + sp.segments;
        for (int call = 1; call <= lastDouble + 10; ++call) {
            const uint64_t before = CRuntimeRand::DrawCount();
            DrawAtCentre(*fish);
            const uint64_t want = call < 12 || call > lastDouble ? 1u : 2u;
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, want) << sp.name << " call " << call;
        }
        EXPECT_EQ(fish->m_fSwimAngle, 180.0f) << sp.name;
    }
}

TEST_F(RecorderTest, ModelsIVTablesFitTheirDescriptions)
{
    for (const Species& sp : AllSpecies())
        for (int i = 0; i < sp.meshCount; ++i) {
            const PartMesh& mesh = sp.mesh(i);
            const auto faults = ValidatePartTable(sp.spec(i), mesh.table, mesh.rows * mesh.cols, &mesh,
                                                  {sp.segments, sp.segments, sp.waveLength(i)});
            EXPECT_TRUE(faults.empty()) << sp.name << " " << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
        }
}

// The stored tables span their ranges exactly. The head pieces take their
// texture from the body's side view (they share its picture), which meets
// their ranges to within a few texels; everything else to 2e-4.
TEST_F(RecorderTest, ModelsIVTableRanges)
{
    for (const Species& sp : AllSpecies())
        for (int m = 0; m < sp.meshCount; ++m) {
            const PartMesh& mesh = sp.mesh(m);
            const PartTableRanges got(mesh);
            bool head = false;
            for (const HeadPiece& h : HeadPieces()) head = head || (std::string(h.species) == sp.name && h.mesh == m);
            for (int k = 0; k < 5; ++k) {
                const double tol = head && k >= 3 ? 1.2e-2 : 2e-4;
                EXPECT_NEAR(got.lo[k], sp.ranges[m].r[k].lo, tol) << sp.name << " " << mesh.name << " field " << k;
                EXPECT_NEAR(got.hi[k], sp.ranges[m].r[k].hi, tol) << sp.name << " " << mesh.name << " field " << k;
            }
        }
}

// Where the pieces meet: each head piece's join column on the body's head
// end, with the body's texture there; closed eye rings with one apex; the
// medaka's and the chub's mouth lines.
TEST_F(RecorderTest, ModelsIVPiecesMeet)
{
    for (const HeadPiece& h : HeadPieces()) {
        const Species& sp = Named(h.species);
        for (size_t r = 0; r < h.bodyRows.size(); ++r) {
            const PartVertex& a = At(sp, h.mesh, static_cast<int>(r), h.joinCol);
            const PartVertex& b = At(sp, 0, h.bodyRows[r], 0);
            EXPECT_TRUE(SamePlace(a, b)) << h.species << " " << sp.mesh(h.mesh).name << " row " << r;
            // The same texel, but where the body's view runs past the piece's region.
            EXPECT_NEAR(a.s, b.s, 2e-4) << h.species << " " << sp.mesh(h.mesh).name << " row " << r;
            EXPECT_NEAR(a.t, b.t, 0.02) << h.species << " " << sp.mesh(h.mesh).name << " row " << r;
            EXPECT_EQ(a.nx, b.nx);
        }
        // The front column lies on the mid-plane.
        for (int r = 0; r < sp.mesh(h.mesh).rows; ++r) EXPECT_EQ(At(sp, h.mesh, r, 0).y, 0.0f) << h.species;
    }
    struct Eye {
        const char* species;
        int mesh;
    };
    const Eye eyes[] = {{"medaka", CFishMedaka::kEyes},
                        {"palechub", CFishPaleChub::kEyes},
                        {"neontetra", CFishNeonTetra::kEyes},
                        {"catfish", CFishCatfish::kEyes}};
    for (const Eye& e : eyes) {
        const Species& sp = Named(e.species);
        const PartMesh& m = sp.mesh(e.mesh);
        for (int r = 0; r < m.rows; ++r) EXPECT_TRUE(SamePlace(At(sp, e.mesh, r, 0), At(sp, e.mesh, r, m.cols - 1)));
        for (int c = 1; c < m.cols; ++c)
            EXPECT_TRUE(SamePlace(At(sp, e.mesh, m.rows - 1, c), At(sp, e.mesh, m.rows - 1, 0)))
                << e.species << " " << c;
    }
    const Species& medaka = Named("medaka");
    const PartVertex& apex = At(medaka, CFishMedaka::kEyes, 2, 4);
    EXPECT_FLOAT_EQ(apex.x, -0.4159f);
    EXPECT_FLOAT_EQ(apex.y, -0.0445f);
    EXPECT_FLOAT_EQ(apex.z, 0.0216f);
    // Medaka: snout-top columns 2 and 3 are snout-bottom columns 2 and 3, its
    // column 4 repeats column 3. Pale chub: on the mouth line columns 4 and 5 coincide.
    for (int c = 2; c <= 3; ++c)
        EXPECT_TRUE(SamePlace(At(medaka, CFishMedaka::kSnoutTop, 0, c), At(medaka, CFishMedaka::kSnoutBottom, 0, c)));
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(
            SamePlace(At(medaka, CFishMedaka::kSnoutBottom, r, 4), At(medaka, CFishMedaka::kSnoutBottom, r, 3)));
    const Species& chub = Named("palechub");
    for (int mesh : {CFishPaleChub::kSnoutTop, CFishPaleChub::kSnoutBottom})
        EXPECT_TRUE(SamePlace(At(chub, mesh, 0, 4), At(chub, mesh, 0, 5)));
    // The body's end at the root of the medaka's tail lies on the mid-plane.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(At(medaka, 0, r, 14).y, 0.0f);
}

// Fans and long fins whose root points repeat: distinct points and how many
// columns share each, in column order.
TEST_F(RecorderTest, ModelsIVFinRoots)
{
    struct Fan {
        const char* species;
        int mesh, rootRow;
        std::vector<int> runs;
    };
    const Fan fans[] = {
        {"medaka", CFishMedaka::kPectoralFins, 1, {2, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"medaka", CFishMedaka::kPelvicFins, 0, {2, 2, 2, 2, 2}},
        {"medaka", CFishMedaka::kCaudalFin, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"palechub", CFishPaleChub::kDorsalFin, 0, {3, 2, 2, 3}},
        {"palechub", CFishPaleChub::kPectoralFins, 1, {10, 10}},
        {"palechub", CFishPaleChub::kPelvicFins, 1, {8, 9}},
        {"palechub", CFishPaleChub::kAnalFin, 0, {11, 11, 11, 12}},
        {"neontetra", CFishNeonTetra::kPectoralFins, 0, {12, 11}},
        {"neontetra", CFishNeonTetra::kAnalFin, 0, {2, 2, 2, 2, 2, 2}},
    };
    for (const Fan& f : fans) {
        const Species& sp = Named(f.species);
        const PartMesh& m = sp.mesh(f.mesh);
        std::vector<int> runs;
        for (int c = 0; c < m.cols; ++c) {
            if (c > 0 && SamePlace(At(sp, f.mesh, f.rootRow, c), At(sp, f.mesh, f.rootRow, c - 1)))
                ++runs.back();
            else
                runs.push_back(1);
        }
        EXPECT_EQ(runs, f.runs) << f.species << " " << m.name;
    }
    // The pale chub's anal fin runs from the rear forward.
    const Species& chub = Named("palechub");
    EXPECT_GT(At(chub, CFishPaleChub::kAnalFin, 0, 0).x, At(chub, CFishPaleChub::kAnalFin, 0, 44).x);
}

// The snouts hinge where they join the body: with the fins open the join
// column keeps its place while the tip moves by the ramp's largest value (the
// lower pieces keep their rule: columns 0 to 3 sink, the rest stay).
TEST_F(RecorderTest, ModelsIVSnoutsHingeOnTheBody)
{
    struct Case {
        const char* species;
        int mesh, joinCol, tipCol;
        float tipLift; // at size 4, fins open (0.003 per index)
    };
    const Case cases[] = {
        {"medaka", CFishMedaka::kSnoutTop, 4, 0, 4 * 0.012f},
        {"palechub", CFishPaleChub::kSnoutTop, 5, 0, 4 * 0.015f},
        {"neontetra", CFishNeonTetra::kUpperSnout, 6, 0, 4 * 0.015f},  // at most 0.06
        {"catfish", CFishCatfish::kUpperJaw, 5, 0, 4 * 0.015f},
        {"medaka", CFishMedaka::kSnoutBottom, 5, 3, -4 * 0.009f},
        {"palechub", CFishPaleChub::kSnoutBottom, 5, 3, -4 * 0.009f},
        {"neontetra", CFishNeonTetra::kLowerSnout, 6, 3, -4 * 0.009f},
        {"catfish", CFishCatfish::kLowerJaw, 5, 3, -4 * 0.009f},
    };
    const float zeros[48] = {};
    float ramp[48];
    for (int i = 0; i < 48; ++i) ramp[i] = 0.003f * static_cast<float>(i);
    for (const Case& c : cases) {
        const PartMesh& mesh = Named(c.species).mesh(c.mesh);
        PartInputs shut, open;
        shut.seg = open.seg = shut.tail = open.tail = zeros;
        shut.wave = zeros;
        open.wave = ramp;
        shut.size = open.size = 4.0f;
        for (int mirrored = 0; mirrored < 2; ++mirrored)
            for (int r = 0; r < mesh.rows; ++r) {
                float a[3], b[3];
                PartPoint(mesh, shut, r, c.joinCol, mirrored, a);
                PartPoint(mesh, open, r, c.joinCol, mirrored, b);
                EXPECT_EQ(a[2], b[2]) << c.species << " " << mesh.name << " row " << r;
                PartPoint(mesh, shut, r, c.tipCol, mirrored, a);
                PartPoint(mesh, open, r, c.tipCol, mirrored, b);
                EXPECT_NEAR(b[2] - a[2], c.tipLift, 1e-6) << c.species << " " << mesh.name << " row " << r;
                EXPECT_EQ(a[0], b[0]);
                EXPECT_EQ(a[1], b[1]);
            }
    }
}

// Through whole frames: the snout opens after its timer, and in every frame the
// join columns of the head pieces are drawn where the body's head end is.
TEST_F(RecorderTest, ModelsIVSnoutSeamStaysClosedWhileOpen)
{
    for (const Species& sp : AllSpecies()) {
        std::unique_ptr<CFishBase> fish = MakeFish(sp, 0, 14);
        bool sawOpen = false;
        for (int frame = 0; frame < 60; ++frame) {
            CGlRecorder::ClearRecording();
            DrawAtCentre(*fish);
            const auto& prims = CGlRecorder::Primitives();
            // Body strip 0 joins body rows 0 and 1; its column 0 comes first.
            std::set<std::tuple<float, float, float>> bodyFront;
            const PartMesh& body = sp.mesh(0);
            for (int strip = 0; strip < 2 * (body.rows - 1); ++strip) {
                const auto v = CGlRecorder::VerticesOf(prims[strip]);
                bodyFront.insert({v[0].position[0], v[0].position[1], v[0].position[2]});
                bodyFront.insert({v[1].position[0], v[1].position[1], v[1].position[2]});
            }
            size_t p = 2 * (body.rows - 1);
            for (int m = 1; m <= 2; ++m) {
                const PartMesh& piece = sp.mesh(m);
                int join = 0;
                for (const HeadPiece& h : HeadPieces())
                    if (std::string(h.species) == sp.name && h.mesh == m) join = h.joinCol;
                for (int strip = 0; strip < 2 * (piece.rows - 1); ++strip, ++p) {
                    const auto v = CGlRecorder::VerticesOf(prims[p]);
                    for (int e = 0; e < 2; ++e) {
                        const GlVertex& q = v[2 * join + e];
                        EXPECT_TRUE(bodyFront.count({q.position[0], q.position[1], q.position[2]}))
                            << sp.name << " " << piece.name << " frame " << frame;
                    }
                }
            }
            sawOpen = sawOpen || fish->m_bMouthClosed == 0;
        }
        EXPECT_TRUE(sawOpen) << sp.name;
    }
}

// The tail wave bends only the rear: body columns up to its start segment
// never move sideways, the last column within its bound; both halves alike.
TEST_F(RecorderTest, ModelsIVTailWaveReach)
{
    for (const Species& sp : AllSpecies()) {
        std::unique_ptr<CFishBase> fish = MakeFish(sp, 0);
        const PartMesh& body = sp.mesh(0);
        float most = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            CGlRecorder::ClearRecording();
            DrawAtCentre(*fish);
            const auto& prims = CGlRecorder::Primitives();
            // Strip 0 holds the body's row 0, a midline (y 0 as stored): its y is the offset.
            const auto first = CGlRecorder::VerticesOf(prims[0]);
            const auto mirrored = CGlRecorder::VerticesOf(prims[body.rows - 1]);
            for (int k = 0; k < body.cols; ++k) {
                const float y = first[2 * k].position[1];
                EXPECT_EQ(y, mirrored[2 * k].position[1]) << sp.name << " column " << k;
                if (k <= sp.tailStart) {
                    EXPECT_EQ(y, 0.0f) << sp.name << " column " << k;
                }
            }
            most = std::max(most, std::fabs(first[2 * (body.cols - 1)].position[1]));
        }
        EXPECT_GT(most, 0.0f) << sp.name;
        EXPECT_LE(most, sp.tailBound + 1e-6f) << sp.name;
    }
}

// Every fin wave of the four moves: none of their records is left empty.
TEST_F(RecorderTest, ModelsIVEveryFinMoves)
{
    for (const Species& sp : AllSpecies()) {
        std::unique_ptr<CFishBase> fish = MakeFish(sp, 0, 14); // the snout opens in frame 38
        std::vector<std::vector<float>> frames;
        for (int frame = 0; frame < 45; ++frame) {
            CGlRecorder::ClearRecording();
            DrawAtCentre(*fish);
            std::vector<float> pos;
            for (const GlVertex& v : CGlRecorder::Vertices())
                pos.push_back(v.position[0] + v.position[1] + v.position[2]);
            frames.push_back(pos);
        }
        // Per mesh with a wave: some vertex moved between frames.
        size_t offset = 0;
        for (int m = 0; m < sp.meshCount; ++m) {
            const size_t n = static_cast<size_t>(PartVertexCount(sp.mesh(m)));
            if (sp.waveLength(m) > 0) {
                bool moved = false;
                for (size_t f = 1; f < frames.size() && !moved; ++f)
                    for (size_t i = offset; i < offset + n && !moved; ++i) moved = frames[f][i] != frames[0][i];
                EXPECT_TRUE(moved) << sp.name << " " << sp.mesh(m).name;
            }
            offset += n;
        }
    }
}

TEST_F(RecorderTest, ModelsIVAreRegisteredBySlot)
{
    for (const Species& sp : AllSpecies()) {
        const FishSpeciesEntry* e = FindFishSpecies(sp.slot);
        ASSERT_NE(e, nullptr) << sp.name;
        EXPECT_STREQ(e->name, sp.name);
        CRuntimeRand::Reset();
        auto fish = e->create();
        EXPECT_EQ(CRuntimeRand::DrawCount(), 4u) << sp.name;
    }
}

// The levels that name the four slots build their fish from the slot table.
TEST_F(RecorderTest, ModelsIVSwimInTheirLevels)
{
    std::set<int> levels;
    for (int level = 0; level < kLevelCount; ++level) {
        GameLevel row{};
        ASSERT_TRUE(GetGameLevel(level, row));
        for (const Species& sp : AllSpecies()) {
            if (row.fishCounts[sp.slot] == 0) continue;
            levels.insert(level);
            auto fish = FindFishSpecies(sp.slot)->create();
            EXPECT_EQ(fish->Info().segments, sp.segments) << sp.name << " level " << level;
        }
    }
    EXPECT_EQ(levels, (std::set<int>{3, 4, 7, 8, 9}));
}

// Each mesh turns by the segment its model assigns it, column by column where it
// turns per column: drawn with segment i at 3 x i degrees, every vertex is its
// point turned by that angle about z.
TEST_F(RecorderTest, ModelsIVPartFramesFollowTheirSegments)
{
    struct Case {
        const char* species;
        int mesh;
        std::vector<float> segOfColumn; // segment index (or mean of two) per column; one entry: once
    };
    auto groups = [](std::initializer_list<std::pair<float, int>> runs) {
        std::vector<float> v;
        for (const auto& r : runs) v.insert(v.end(), r.second, r.first);
        return v;
    };
    std::vector<Case> cases = {
        {"medaka", CFishMedaka::kBody,
         groups({{0, 1},
                 {1, 1},
                 {2, 1},
                 {3, 1},
                 {4, 1},
                 {5, 1},
                 {6, 1},
                 {7, 1},
                 {8, 1},
                 {9, 1},
                 {10, 1},
                 {11, 1},
                 {12, 1},
                 {13, 1},
                 {14, 1}})},
        {"medaka", CFishMedaka::kSnoutTop, {0}},
        {"medaka", CFishMedaka::kDorsalFin, groups({{10, 3}, {11, 3}, {12, 2}})},
        {"medaka", CFishMedaka::kPectoralFins, {4}},
        {"medaka", CFishMedaka::kPelvicFins, {6}},
        {"medaka", CFishMedaka::kAnalFin, groups({{7.5f, 1}, {8, 2}, {8.5f, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 3}})},
        {"medaka", CFishMedaka::kCaudalFin, {14}},
        {"medaka", CFishMedaka::kEyes, {0.5f}},
        {"palechub", CFishPaleChub::kDorsalFin,
         groups({{8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}})},
        {"palechub", CFishPaleChub::kPectoralFins, {4}},
        {"palechub", CFishPaleChub::kPelvicFins, {4}},
        {"palechub", CFishPaleChub::kAnalFin, groups({{14, 11}, {13, 11}, {12, 11}, {11, 12}})},
        {"palechub", CFishPaleChub::kCaudalFin, {16}},
        {"palechub", CFishPaleChub::kEyes, {0}},
        {"neontetra", CFishNeonTetra::kDorsalFin, groups({{8, 1}, {9, 1}, {10, 1}, {11, 1}})},
        {"neontetra", CFishNeonTetra::kAdiposeFin, {15}},
        {"neontetra", CFishNeonTetra::kPectoralFins, {4}},
        {"neontetra", CFishNeonTetra::kPelvicFins, {4}},
        {"neontetra", CFishNeonTetra::kAnalFin, groups({{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}})},
        {"neontetra", CFishNeonTetra::kTailFin, {18}},
        {"catfish", CFishCatfish::kBackFin, {5}},
        {"catfish", CFishCatfish::kSideFins, {3}},
        {"catfish", CFishCatfish::kBellyFins, {6}},
        {"catfish", CFishCatfish::kLongBellyFin,
         groups({{7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}, {16, 1}})},
        {"catfish", CFishCatfish::kTailFin, {16}},
        {"catfish", CFishCatfish::kSideFeelers, {0}},
    };
    float seg[48], zeros[48] = {};
    for (int i = 0; i < 48; ++i) seg[i] = 3.0f * static_cast<float>(i);
    PartInputs in;
    in.seg = seg;
    in.tail = in.wave = zeros;
    in.size = 4.0f;
    for (const Case& c : cases) {
        const PartMesh& mesh = Named(c.species).mesh(c.mesh);
        CGlRecorder::ClearRecording();
        CPartFrame frame;
        DrawPartMesh(frame, mesh, in);
        const auto& verts = CGlRecorder::Vertices();
        size_t n = 0;
        const int copies = mesh.mirror == Mirror::None ? 1 : 2;
        for (int copy = 0; copy < copies; ++copy)
            for (int r = 0; r + 1 < mesh.rows; ++r)
                for (int k = 0; k < mesh.cols; ++k)
                    for (int e = 0; e < 2; ++e, ++n) {
                        ASSERT_LT(n, verts.size());
                        const float segIndex = c.segOfColumn.size() == 1 ? c.segOfColumn[0] : c.segOfColumn[k];
                        const double a = 3.0 * segIndex * 3.14159265358979 / 180.0;
                        float p[3];
                        PartPoint(mesh, in, r + e, k, copy == 1, p);
                        EXPECT_NEAR(verts[n].position[0], p[0] * std::cos(a) - p[1] * std::sin(a), 2e-5)
                            << c.species << " " << mesh.name << " column " << k;
                        EXPECT_NEAR(verts[n].position[1], p[0] * std::sin(a) + p[1] * std::cos(a), 2e-5)
                            << c.species << " " << mesh.name << " column " << k;
                    }
        EXPECT_EQ(n, verts.size()) << c.species << " " << mesh.name;
    }
}

// The paired parts' waves on their two sides: along x and z alike, sideways as
// mirror images (the catfish's side fins and feelers: its side fins alike).
TEST_F(RecorderTest, ModelsIVPairedFinsOnBothSides)
{
    struct Case {
        const char* species;
        int mesh, row;
        float dx, dy, dz, mirroredDy; // per unit of wave at size 1
    };
    const Case cases[] = {
        {"medaka", CFishMedaka::kPectoralFins, 0, 1, 1, 1, -1},
        {"medaka", CFishMedaka::kPelvicFins, 1, 0, 1, 0, -1},
        {"palechub", CFishPaleChub::kPectoralFins, 0, 1, 1, 0, -1},
        {"palechub", CFishPaleChub::kPelvicFins, 0, 0, 1, 0, -1},
        {"neontetra", CFishNeonTetra::kPectoralFins, 1, 1, 1, 1, -1},
        {"neontetra", CFishNeonTetra::kPelvicFins, 0, 0, 1, 0, -1},
        {"catfish", CFishCatfish::kSideFins, 0, 1, 1, 0, 1},
        {"catfish", CFishCatfish::kBellyFins, 0, 0, 2, 0, -2},
        {"catfish", CFishCatfish::kSideFeelers, 0, 0, 1, 1, -1},
        {"catfish", CFishCatfish::kSideFeelers, 1, 0, 1, 1, -1},
    };
    const float zeros[48] = {};
    float wave[48];
    std::fill(wave, wave + 48, 0.01f);
    for (const Case& c : cases) {
        const PartMesh& mesh = Named(c.species).mesh(c.mesh);
        PartInputs rest, moved;
        rest.seg = moved.seg = rest.tail = moved.tail = rest.wave = zeros;
        moved.wave = wave;
        rest.size = moved.size = 4.0f;
        const int other = 1 - c.row;
        for (int k = 0; k < mesh.cols; ++k)
            for (int mirrored = 0; mirrored < 2; ++mirrored) {
                float a[3], b[3];
                PartPoint(mesh, rest, c.row, k, mirrored, a);
                PartPoint(mesh, moved, c.row, k, mirrored, b);
                EXPECT_NEAR(b[0] - a[0], 0.04f * c.dx, 1e-6) << c.species << " " << mesh.name;
                EXPECT_NEAR(b[1] - a[1], 0.04f * (mirrored ? c.mirroredDy : c.dy), 1e-6)
                    << c.species << " " << mesh.name;
                EXPECT_NEAR(b[2] - a[2], 0.04f * c.dz, 1e-6) << c.species << " " << mesh.name;
                if (std::string(mesh.name) == "side feelers") continue; // both rows move
                PartPoint(mesh, rest, other, k, mirrored, a);
                PartPoint(mesh, moved, other, k, mirrored, b);
                EXPECT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << c.species << " " << mesh.name << " root";
            }
    }
}

// Settled on heading 180 every part is turned toward +x: the snout's tip leads.
TEST_F(RecorderTest, ModelsIVTurnRoundWhole)
{
    for (const Species& sp : AllSpecies()) {
        for (int heading : {0, 180}) {
            std::unique_ptr<CFishBase> fish = MakeFish(sp, heading);
            // The catfish takes 270 frames to come round, the others 12.
            for (int i = 0; i < (sp.slot == 11 ? 300 : 40); ++i) {
                CGlRecorder::ClearRecording();
                DrawAtCentre(*fish);
            }
            CGlRecorder::ClearRecording();
            DrawAtCentre(*fish);
            float lo = 1e9f, hi = -1e9f;
            for (const GlVertex& v : CGlRecorder::Vertices()) {
                lo = std::min(lo, v.position[0]);
                hi = std::max(hi, v.position[0]);
            }
            // The snout reaches 0.5 x 4 from the middle; the tail end less far.
            const float snoutX = heading == 0 ? lo : hi;
            EXPECT_NEAR(std::fabs(snoutX), 2.0f, 1e-3) << sp.name << " heading " << heading;
            EXPECT_EQ(snoutX < 0.0f, heading == 0) << sp.name;
        }
    }
}
