// The sculpin (slot 22), the yellowfin tuna (slot 21) and the ocean sunfish
// (slot 19) through the GL recorder.

#include "FishSculpinYellowfinTunaOceanSunfishRecKit.h"

// Construction: four draws, the first choosing the heading; the records as built.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, ConstructionTakesFourDraws)
{
    // Each species is built twice, with first draws 4 and 7, because the first draw's parity sets
    // the heading: 7 is odd and gives heading 0 with m_bFacingLeft 1, while 4 is even and gives
    // heading 180 with the flag 0. Build scripts 0 for 180 and 1 otherwise, which matches this
    // rule.
    for (const Species& s : AllSpecies())
        for (int first : {4, 7}) {
            CRuntimeRand::Reset();
            // Exactly four values are scripted. Checking both DrawCount == 4 and ScriptRemaining
            // == 0 shows that construction takes all four draws and asks for no fifth.
            CRuntimeRand::Script({first, 22, 5, 9});
            std::unique_ptr<CFishBase> fish = s.make();
            EXPECT_EQ(CRuntimeRand::DrawCount(), 4u) << s.name;
            EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << s.name;
            EXPECT_EQ(fish->m_nHeading, first % 2 ? 0 : 180) << s.name;
            EXPECT_EQ(fish->m_bFacingLeft, first % 2 ? 1 : 0) << s.name;
            // These three lines report no species name on failure. A failure here names only the
            // line, not the class.
            EXPECT_EQ(fish->m_fSwimAngle, 0.0f);
            EXPECT_EQ(fish->m_fPitch, 0.0f);
            EXPECT_EQ(fish->m_fTargetPitch, 0.0f);
        }

    // Each class is built again by value so that its own members can be read, not just those of
    // CFishBase. The script is reset and replayed before each construction because each one uses
    // up all four values.
    CRuntimeRand::Reset();
    CRuntimeRand::Script({4, 22, 5, 9});
    CFishSculpin sculpin;
    EXPECT_EQ(sculpin.m_nSize, 9);
    // Float members are compared with EXPECT_EQ, so each constant must equal the float literal
    // exactly, not just to within rounding.
    EXPECT_EQ(sculpin.m_fSpeed, 0.29f);
    EXPECT_EQ(sculpin.m_bMouthClosed, 1);
    EXPECT_EQ(sculpin.m_jaws.counter, 7);  // 22 % 15
    EXPECT_EQ(sculpin.m_jaws.amp, 0.003f);
    EXPECT_EQ(sculpin.m_fFinSpread2, 0.003f);
    EXPECT_EQ(sculpin.m_fJitterLimit, 0.008f);
    EXPECT_EQ(sculpin.m_fJitterStep, 0.002f);
    CRuntimeRand::Reset();
    CRuntimeRand::Script({4, 22, 5, 9});
    CFishYellowfinTuna tuna;
    EXPECT_EQ(tuna.m_nSize, 4);
    EXPECT_EQ(tuna.m_fSpeed, 0.21f);
    EXPECT_EQ(tuna.m_jaws.counter, 7);
    EXPECT_EQ(tuna.m_jaws.amp, 0.005f);
    EXPECT_EQ(tuna.m_fJitterLimit, 0.008f);
    CRuntimeRand::Reset();
    CRuntimeRand::Script({4, 22, 5, 9});
    CFishOceanSunfish sunfish;
    EXPECT_EQ(sunfish.m_nSize, 4);
    EXPECT_EQ(sunfish.m_fSpeed, 0.29f);

    // The Record holds a reference to the live wave member of the fish built above. The fish stay
    // in scope for the whole loop, so the references stay valid.
    struct Record {
        const char* name;
        const FishWave& wave;
        float freq, amp, step;
    };
    // All expected values are compared exactly. Only freq, amp and step differ per wave; phase and
    // counter are checked against 0 for every record.
    const Record records[] = {
        {"sculpin tail", sculpin.m_tailWave, 0.22439946f, 0.0f, 0.52359873f},
        {"sculpin 1", sculpin.m_wave1, 1.5707963f, 0.01f, 0.52359873f},
        {"sculpin 2", sculpin.m_wave2, 1.5707963f, 0.01f, 0.52359873f},
        {"sculpin 3", sculpin.m_wave3, 0.13089968f, 0.05f, 0.39269906f},
        {"sculpin 4", sculpin.m_wave4, 0.15707962f, 0.0f, 0.39269906f},
        {"sculpin 5", sculpin.m_wave5, 1.5707963f, 0.01f, 0.52359873f},
        {"sculpin 6", sculpin.m_wave6, 0.7853981f, 0.03f, 0.52359873f},
        {"tuna tail", tuna.m_tailWave, 0.19634953f, 0.0f, 0.52359873f},
        {"tuna 2", tuna.m_wave2, 0.19634953f, 0.01f, 0.52359873f},
        {"tuna 3", tuna.m_wave3, 0.15707962f, 0.0f, 0.39269906f},
        {"tuna 4", tuna.m_wave4, 0.13089968f, 0.0f, 0.39269906f},
        {"tuna 1", tuna.m_wave1, 0.13089968f, 0.01f, 0.52359873f},
        {"sunfish 2", sunfish.m_wave2, 0.39269906f, 0.03f, 0.52359873f},
        // Given the tail's values, so that the pectoral fins paddle.
        {"sunfish 1", sunfish.m_wave1, 0.39269906f, 0.03f, 0.52359873f},
    };
    // Every wave starts with phase 0 and counter 0. This is the fresh state whose first phase step
    // WaveEdgeCases times later.
    for (const Record& r : records) {
        EXPECT_EQ(r.wave.phase, 0.0f) << r.name;
        EXPECT_EQ(r.wave.counter, 0) << r.name;
        EXPECT_EQ(r.wave.freq, r.freq) << r.name;
        EXPECT_EQ(r.wave.amp, r.amp) << r.name;
        EXPECT_EQ(r.wave.step, r.step) << r.name;
    }
}

// One Draw: the strips in order with their vertex counts, nothing else drawn.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, DrawEmitsTheStripsInOrder)
{
    // repeat appends n copies of count to v. For example, repeat(tuna, 4, 28) adds four strips of
    // 28 vertices.
    auto repeat = [](std::vector<int>& v, int n, int count) { v.insert(v.end(), n, count); };
    std::vector<int> sculpin, tuna, sunfish;
    repeat(sculpin, 16, 28);  // body, each strip with its mirror
    repeat(sculpin, 8, 8);    // upper jaw
    repeat(sculpin, 6, 8);    // lower jaw
    // The sculpin's six listed strips add 10 + 14 + 28 + 28 + 14 + 14 = 108 vertices.
    sculpin.insert(sculpin.end(), {10, 14, 28, 28, 14, 14});
    repeat(sculpin, 4, 22);   // anal fin
    repeat(sculpin, 4, 18);   // tail stalk
    sculpin.push_back(18);    // tail fin
    repeat(sculpin, 4, 20);   // eyes
    repeat(sculpin, 4, 22);   // the anal fin again
    repeat(tuna, 16, 30);
    repeat(tuna, 10, 8);
    repeat(tuna, 6, 8);
    tuna.insert(tuna.end(), {20, 12, 40, 14, 14, 10, 10, 10, 40, 52});
    repeat(tuna, 4, 28);   // eyes: even strips that close their rings
    repeat(sunfish, 16, 32);
    repeat(sunfish, 14, 12);
    repeat(sunfish, 12, 12);
    repeat(sunfish, 4, 14);   // dorsal and anal fins
    sunfish.push_back(18);
    repeat(sunfish, 4, 14);   // eyes
    repeat(sunfish, 2, 24);   // pectoral fins
    struct Case {
        const Species& s;
        const std::vector<int>& strips;
        int vertices;
    };
    // The totals are the sums of the strip lists. Sculpin: 448 + 64 + 48 + 108 + 88 + 72 + 18 + 80
    // + 88 = 1014. Tuna: 480 + 80 + 48 + 222 + 112 = 942. Sunfish: 512 + 168 + 144 + 56 + 18 + 56
    // + 48 = 1002.
    const Case cases[] = {{AllSpecies()[0], sculpin, 1014}, {AllSpecies()[1], tuna, 942}, {AllSpecies()[2], sunfish, 1002}};
    for (const Case& c : cases) {
        // Heading 0 makes Build script a first draw of 1. The draw script is reset once
        // construction is done.
        auto fish = Build(c.s, 0);
        // The recording is cleared after construction and SetSwimRange, so only the calls made by
        // this one Draw are counted.
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        const auto& prims = CGlRecorder::Primitives();
        // The strip count must match before the loop indexes c.strips[i]. ASSERT ends the whole
        // test on a mismatch, so later species are then not checked.
        ASSERT_EQ(prims.size(), c.strips.size()) << c.s.name;
        int total = 0;
        for (size_t i = 0; i < prims.size(); ++i) {
            EXPECT_EQ(prims[i].mode, static_cast<GLenum>(GL_QUAD_STRIP)) << c.s.name << " strip " << i;
            EXPECT_EQ(prims[i].vertexCount, static_cast<uint32_t>(c.strips[i])) << c.s.name << " strip " << i;
            total += static_cast<int>(prims[i].vertexCount);
        }
        EXPECT_EQ(total, c.vertices) << c.s.name;
        // Exactly one push and one pop per Draw means the fish restores the matrix it changed.
        EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u);
        EXPECT_EQ(CGlRecorder::Count("glPopMatrix"), 1u);
        EXPECT_EQ(CGlRecorder::Count("glRotatef"), 2u);  // upright, then the pitch
    }
}

// Draws per frame of a fish built facing +x: the follower's one (and a second
// while the stored segment headings catch up, calls 12 to 12 + n) and the
// jitter's two in the classes that wobble their eyes.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, RandomDrawsPerFrame)
{
    // The sculpin and tuna make two jitter draws per frame and the sunfish makes none. A frame
    // therefore costs 3 or 4 draws for the first two species and 1 or 2 for the sunfish.
    const int jitter[] = {2, 2, 0};
    // These come from the class constants, not from Species::segments. In AllSpecies the sunfish's
    // segments field holds kSegmentValues rather than kSegments.
    const int segments[] = {CFishSculpin::kSegments, CFishYellowfinTuna::kSegments, CFishOceanSunfish::kSegments};
    for (int i = 0; i < 3; ++i) {
        const Species& s = AllSpecies()[static_cast<size_t>(i)];
        // Heading 180 makes Build script a first draw of 0. Frame then draws at x = 0 each time,
        // inside the range set by SetSwimRange.
        auto fish = Build(s, 180);
        for (int call = 1; call <= 45; ++call) {
            // Draws are counted per frame as the difference from the count before Frame.
            const uint64_t before = CRuntimeRand::DrawCount();
            Frame(*fish);
            // The settling window runs from call 12 to call 12 + n inclusive. With n = 10, for
            // example, calls 12 to 22 each take one extra draw, which is 11 frames.
            const bool settling = call >= 12 && call <= 12 + segments[i];
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, static_cast<uint64_t>(1 + jitter[i] + (settling ? 1 : 0)))
                << s.name << " call " << call;
        }
        // 45 frames are enough for the window to close, which holds while 12 + kSegments stays
        // below 45. After that the angle must be exactly 180 and the settled flag set.
        EXPECT_EQ(fish->m_fSwimAngle, 180.0f) << s.name;
        EXPECT_EQ(fish->m_bSegmentsSettled, 1) << s.name;
    }
}

// The mouth opens on frame 23 - s and then opens or shuts every 22 frames.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, MouthTimer)
{
    // Only the sculpin and the tuna are timed; the sunfish is not run through this check.
    for (int i : {0, 1}) {
        const Species& s = AllSpecies()[static_cast<size_t>(i)];
        for (int counter : {0, 14}) {
            // counter becomes the second scripted draw, the one the construction test saw reduced
            // modulo 15 into m_jaws.counter.
            auto fish = Build(s, 0, counter);
            // With counter 0 the first toggle is expected on frame 22. With counter 14 it is
            // expected on frame 8.
            const int first = 22 - counter;
            for (int frame = 1; frame <= first + 44; ++frame) {
                Frame(*fish);
                // The number of toggles up to this frame is 0 before first, then one more every 22
                // frames. With first = 22: frame 21 gives 0 (closed), frames 22 to 43 give 1
                // (open), frames 44 to 65 give 2 (closed) and frame 66 gives 3 (open). The loop
                // stops at first + 44, so three toggles are seen.
                const int toggles = frame < first ? 0 : 1 + (frame - first) / 22;
                EXPECT_EQ(fish->m_bMouthClosed, toggles % 2 ? 0 : 1) << s.name << " s " << counter << " frame " << frame;
            }
        }
    }
}

// With the mouth open the jaws' tips part by 3 (4 x 0.005 for the tuna) times
// the column and the size; the columns on the head stay where they are.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, OpenMouthMovesTheJawTips)
{
    struct Case {
        int species, upper, lower;
        float step, size;
    };
    // The step and size match what the construction test read: the sculpin's jaws.amp 0.003 and
    // size 9, and the tuna's jaws.amp 0.005 and size 4.
    const Case cases[] = {{0, CFishSculpin::kUpperJaw, CFishSculpin::kLowerJaw, 0.003f, 9.0f},
                          {1, CFishYellowfinTuna::kUpperJaw, CFishYellowfinTuna::kLowerJaw, 0.005f, 4.0f}};
    for (const Case& c : cases) {
        const Species& s = AllSpecies()[static_cast<size_t>(c.species)];
        for (int part : {c.upper, c.lower}) {
            const PartMesh& mesh = s.mesh(part);
            // The open wave holds k × step for columns 0 to 3, so column 0 never moves.
            const float open[4] = {0.0f, c.step, 2 * c.step, 3 * c.step};
            const float zeros[64] = {};
            for (int r = 0; r < mesh.rows; ++r)
                for (int k = 0; k < mesh.cols; ++k)
                    for (bool mirrored : {false, true}) {
                        // Shut and gaping differ only in their wave. Any z change therefore comes
                        // from the jaw wave alone.
                        PartInputs shut, gaping;
                        shut.seg = gaping.seg = shut.tail = gaping.tail = zeros;
                        shut.wave = zeros;
                        gaping.wave = open;
                        shut.size = gaping.size = c.size;
                        float a[3], b[3];
                        PartPoint(mesh, shut, r, k, mirrored, a);
                        PartPoint(mesh, gaping, r, k, mirrored, b);
                        // The upper jaw rises and the lower jaw drops. For the sculpin's column 2
                        // that is 9 × 0.003 × 2 = 0.054. For the tuna's column 3 it is 4 × 0.005 ×
                        // 3 = 0.06.
                        const float dz = (part == c.upper ? 1.0f : -1.0f) * c.size * c.step * static_cast<float>(k);
                        EXPECT_NEAR(b[2] - a[2], dz, 1e-6) << s.name << " " << mesh.name << " " << r << "," << k;
                        // x and y must be bit-identical: the jaw wave moves z only.
                        EXPECT_EQ(a[0], b[0]);
                        EXPECT_EQ(a[1], b[1]);
                    }
        }
    }
}

// The paired fins' waves: which way a positive value moves each fin's points.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, PairedFinsFollowTheirWaves)
{
    struct Case {
        int species, left, right;
        // Row(r) is a bit mask. The rows field combines the rows that the wave displaces; the
        // other rows must stay fixed.
        uint32_t rows;       // the rows the wave moves
        float dx, dy, dz;    // per unit of wave, left fin (the right fin: dy times rightY)
        // rightY is +1 when the mirrored fin moves y the same way as the left fin, and -1 when it
        // moves y the opposite way.
        float rightY;
    };
    const Case cases[] = {
        {0, CFishSculpin::kLeftPectoralFin, CFishSculpin::kRightPectoralFin, Row(1), 1, 1, 0, 1},
        {0, CFishSculpin::kLeftPelvicFin, CFishSculpin::kRightPelvicFin, Row(0) | Row(1), 0, 1, 0, -1},
        {1, CFishYellowfinTuna::kLeftPectoralFin, CFishYellowfinTuna::kRightPectoralFin, Row(0) | Row(1), 0, 0, 1, 1},
        {1, CFishYellowfinTuna::kLeftPelvicFin, CFishYellowfinTuna::kRightPelvicFin, Row(0), 0, 1, 0, -1},
        {2, CFishOceanSunfish::kPectoralFins, CFishOceanSunfish::kPectoralFins, Row(0), 0, 1, 1, -1},
    };
    const float zeros[64] = {};
    float wave[64];
    // Every wave value is 0.01. With size 4, a moved row shifts by 4 × 0.01 = 0.04 per unit
    // direction, so the test also shows that the shift scales with size.
    std::fill(wave, wave + 64, 0.01f);
    for (const Case& c : cases) {
        const Species& s = AllSpecies()[static_cast<size_t>(c.species)];
        for (int side = 0; side < 2; ++side) {
            const PartMesh& mesh = s.mesh(side ? c.right : c.left);
            // Side 1 is evaluated mirrored. For the sunfish both sides use the single
            // kPectoralFins mesh, once plain and once mirrored.
            const bool mirrored = side == 1;
            for (int r = 0; r < mesh.rows; ++r)
                for (int k = 0; k < mesh.cols; ++k) {
                    PartInputs rest, moved;
                    rest.seg = moved.seg = rest.tail = moved.tail = zeros;
                    rest.wave = zeros;
                    moved.wave = wave;
                    rest.size = moved.size = 4.0f;
                    float a[3], b[3];
                    PartPoint(mesh, rest, r, k, mirrored, a);
                    PartPoint(mesh, moved, r, k, mirrored, b);
                    const float w = (c.rows & Row(r)) ? 0.04f : 0.0f;
                    EXPECT_NEAR(b[0] - a[0], c.dx * w, 1e-6) << s.name << " " << mesh.name << " side " << side;
                    // For example, the sculpin's pelvic fins: on rows 0 and 1 the left fin moves y
                    // by +0.04 and the right fin by -0.04. For the sculpin's pectoral fins, both
                    // sides move y by +0.04 and x by +0.04 on row 1 only.
                    EXPECT_NEAR(b[1] - a[1], c.dy * w * (mirrored ? c.rightY : 1.0f), 1e-6)
                        << s.name << " " << mesh.name << " side " << side << " row " << r;
                    EXPECT_NEAR(b[2] - a[2], c.dz * w, 1e-6) << s.name << " " << mesh.name << " side " << side;
                }
        }
    }
}

// Every part turned by 180 degrees is the part at 0 with x and y negated.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, HalfTurnTurnsEveryPartRound)
{
    // 180 is passed as every segment value. It goes to Rest as seg, with the wave left at zero and
    // size 1.
    float turned[64];
    std::fill(turned, turned + 64, 180.0f);
    for (const Species& s : AllSpecies())
        for (int p = 0; p < s.parts; ++p) {
            const std::vector<GlVertex> a = Rest(s.mesh(p));
            const std::vector<GlVertex> b = Rest(s.mesh(p), turned);
            // The vertex counts must match before indexing b by a's indices. The turn must not
            // change how many vertices are emitted.
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(b[i].position[0], -a[i].position[0], 1e-5) << s.name << " " << s.mesh(p).name;
                EXPECT_NEAR(b[i].position[1], -a[i].position[1], 1e-5) << s.name << " " << s.mesh(p).name;
                // z is compared exactly, as is the y of the normal. The turn rotates positions
                // about z only and leaves normals alone.
                EXPECT_EQ(b[i].position[2], a[i].position[2]);
                EXPECT_EQ(b[i].normal[1], a[i].normal[1]);  // normals are not turned
            }
        }
}

// Each part's table is checked against its MeshSpec. The table size is rows × cols, and the
// per-segment and wave lengths come from along and waveLength.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, TablesFitTheirDescriptions)
{
    for (const Species& s : AllSpecies())
        for (int p = 0; p < s.parts; ++p) {
            const PartMesh& mesh = s.mesh(p);
            // The tuna's finlets are drawn with their own angle and sway per vertex pair.
            const bool finlets = std::string(mesh.name).find("finlets") != std::string::npos;
            // Finlet parts are found by the substring "finlets" in the mesh name. Every other part
            // uses s.segments, which for the sunfish is kSegmentValues.
            const int along = finlets ? CFishYellowfinTuna::kFinletPairs : s.segments;
            const auto faults =
                ValidatePartTable(s.spec(p), mesh.table, mesh.rows * mesh.cols, &mesh, {along, along, s.waveLength(p)});
            // Only the first fault is printed. Any fault still fails the check.
            EXPECT_TRUE(faults.empty()) << s.name << " " << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
        }
}

// Each species is the class of its slot, and the levels that name the slot
// put it in the tank.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, RegisteredForTheirSlotsAndLevels)
{
    struct Case {
        int slot;
        std::vector<int> levels;
    };
    // Slot 19 is expected to hold the ocean sunfish, 21 the yellowfin tuna and 22 the sculpin.
    // Each slot lists the levels whose fish counts must be non-zero.
    const Case cases[] = {{19, {2, 5, 8, 9}}, {21, {5, 9}}, {22, {2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        const FishSpeciesEntry* e = FindFishSpecies(c.slot);
        ASSERT_NE(e, nullptr) << c.slot;
        // No script is set here, so only the number of draws during creation is checked, not their
        // values.
        CRuntimeRand::Reset();
        auto fish = e->create();
        EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
        // The slot picks which class the created fish must be, and dynamic_cast confirms it.
        const bool right = c.slot == 19   ? dynamic_cast<CFishOceanSunfish*>(fish.get()) != nullptr
                           : c.slot == 21 ? dynamic_cast<CFishYellowfinTuna*>(fish.get()) != nullptr
                                          : dynamic_cast<CFishSculpin*>(fish.get()) != nullptr;
        EXPECT_TRUE(right) << "slot " << c.slot;
        // Every level is checked both ways. For example, slot 21 must have a count above 0 on
        // levels 5 and 9, and exactly 0 on each of the others, such as level 2.
        for (int level = 0; level < kLevelCount; ++level) {
            GameLevel row{};
            // ASSERT ends the test if a level index in range cannot be read.
            ASSERT_TRUE(GetGameLevel(level, row));
            const bool named = std::find(c.levels.begin(), c.levels.end(), level) != c.levels.end();
            EXPECT_EQ(row.fishCounts[c.slot] > 0, named) << "slot " << c.slot << " level " << level;
        }
    }
}

// The rows the models give exactly.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, ExactRows)
{
    struct Exact {
        const PartMesh& mesh;
        int row, col;
        PartVertex v;
    };
    const Exact points[] = {
        // The sculpin's deepest section, column 6.
        {CFishSculpin::Mesh(CFishSculpin::kBody), 0, 6, {-0.15756f, 0.0f, 0.118141f, 0.0233084f, 0.0f, 0.999728f, 0.407563f, 1.7421f}},
        {CFishSculpin::Mesh(CFishSculpin::kBody), 4, 6, {-0.15756f, -0.0825774f, 0.0343458f, 0.0278857f, -0.973134f, 0.228546f, 0.41842f, 1.58728f}},
        {CFishSculpin::Mesh(CFishSculpin::kBody), 5, 6, {-0.15756f, -0.0853781f, -0.000977f, 0.0013715f, -0.981742f, -0.190214f, 0.418788f, 1.54678f}},
        {CFishSculpin::Mesh(CFishSculpin::kBody), 8, 6, {-0.15756f, 0.0f, -0.0547598f, -0.0576151f, 0.0f, -0.998339f, 0.407563f, 1.42584f}},
        // The tuna's first two vertices.
        {CFishYellowfinTuna::Mesh(CFishYellowfinTuna::kBody), 0, 0, {-0.430612f, 0.0f, 0.0338201f, -0.49718f, 0.0f, 0.867647f, 0.0801838f, 1.19602f}},
        {CFishYellowfinTuna::Mesh(CFishYellowfinTuna::kBody), 1, 0, {-0.433642f, -0.0177041f, 0.0288046f, -0.499515f, -0.260016f, 0.826364f, 0.0769385f, 1.19064f}},
        // The sunfish's tail, its first three columns.
        {CFishOceanSunfish::Mesh(CFishOceanSunfish::kTailFin), 0, 0, {0.203346f, 0.0f, 0.205873f, 0.0768611f, 0.99251f, 0.0949535f, 0.801376f, 1.66698f}},
        {CFishOceanSunfish::Mesh(CFishOceanSunfish::kTailFin), 1, 0, {0.228816f, 0.0f, 0.199229f, 0.0311807f, 0.999004f, 0.0319323f, 0.841927f, 1.65641f}},
        {CFishOceanSunfish::Mesh(CFishOceanSunfish::kTailFin), 0, 1, {0.219341f, -0.00426513f, 0.151889f, 0.0368335f, -0.998208f, 0.0471533f, 0.826842f, 1.58103f}},
        {CFishOceanSunfish::Mesh(CFishOceanSunfish::kTailFin), 1, 1, {0.26979f, 0.0f, 0.166007f, 0.0f, 1.0f, 0.0f, 0.907161f, 1.60351f}},
        {CFishOceanSunfish::Mesh(CFishOceanSunfish::kTailFin), 0, 2, {0.232152f, -0.00459002f, 0.119543f, 0.0255115f, -0.999517f, 0.0177536f, 0.847238f, 1.52954f}},
        {CFishOceanSunfish::Mesh(CFishOceanSunfish::kTailFin), 1, 2, {0.296281f, 0.0f, 0.120973f, 0.0158238f, 0.99983f, 0.00951851f, 0.949339f, 1.53181f}},
    };
    for (const Exact& e : points) {
        // The tables are stored row-major, so row r, column k is at r × cols + k.
        const PartVertex& v = e.mesh.table[e.row * e.mesh.cols + e.col];
        const float got[8] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t};
        const float want[8] = {e.v.x, e.v.y, e.v.z, e.v.nx, e.v.ny, e.v.nz, e.v.s, e.v.t};
        // All eight fields are compared exactly, in the order x, y, z, nx, ny, nz, s, t.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << e.mesh.name << " (" << e.row << ", " << e.col << ") field " << i;
    }
    // The sculpin's back line: the x of every column of row 0.
    const float backX[14] = {-0.441948f, -0.427227f, -0.394279f, -0.354826f, -0.28907f, -0.223315f, -0.15756f,
                             -0.0918043f, -0.0260489f, 0.0397064f, 0.105462f, 0.171217f, 0.236972f, 0.288167f};
    const PartMesh& body = CFishSculpin::Mesh(CFishSculpin::kBody);
    // backX[6] equals the x of the row 0, column 6 point checked above. Entries 0 to 13 of the
    // table are taken as row 0.
    for (int k = 0; k < 14; ++k) EXPECT_EQ(body.table[k].x, backX[k]) << k;
    // The tuna's tail: the lobes' tips and the notch of the fork.
    const PartMesh& tail = CFishYellowfinTuna::Mesh(CFishYellowfinTuna::kTailFin);
    // Each triple is a column, an x and a z. This x maximum and these z extremes are also the
    // limits that RestExtents expects for the tuna's tail fin.
    const float outline[3][3] = {{2, 0.499932f, -0.181737f}, {12, 0.437247f, -0.0192713f}, {23, 0.492744f, 0.120541f}};
    for (const auto& o : outline) {
        // tail.cols + column indexes row 1. The column is stored as a float in the array and cast
        // back to int here.
        const PartVertex& v = tail.table[tail.cols + static_cast<int>(o[0])];
        EXPECT_EQ(v.x, o[1]);
        EXPECT_EQ(v.z, o[2]);
    }
    // Each root point of the tuna's tail serves two edge points.
    for (int k = 0; k < tail.cols; k += 2) EXPECT_EQ(tail.table[k].z, tail.table[k + 1].z) << k;
}

// The rest shape of every part spans the extents the model is drawn in.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, RestExtents)
{
    struct Case {
        int species, part;
        Extent x, y, z, s, t;
    };
    const Case cases[] = {
        {0, CFishSculpin::kBody, {-0.452262f, 0.289548f}, {-0.100075f, 0.100075f}, {-0.0547598f, 0.119561f}, {0.063634f, 0.931871f}, {1.42584f, 1.7447f}},
        {0, CFishSculpin::kUpperJaw, {-0.499795f, -0.441948f}, {-0.0558487f, 0.0558487f}, {-0.0137135f, 0.0874396f}, {0.073758f, 0.0965087f}, {1.52138f, 1.68594f}},
        {0, CFishSculpin::kLowerJaw, {-0.499637f, -0.449351f}, {-0.0558487f, 0.0558487f}, {-0.022024f, 0.015933f}, {0.063634f, 0.0965087f}, {1.48572f, 1.52138f}},
        {0, CFishSculpin::kFirstDorsalFin, {-0.254805f, -0.0536306f}, {-0.0038201f, 0.0002496f}, {0.114046f, 0.170368f}, {0.0058593f, 0.362528f}, {1.31055f, 1.4104f}},
        {0, CFishSculpin::kSecondDorsalFin, {-0.0522449f, 0.285424f}, {-0.0062656f, 0.0002496f}, {0.0738829f, 0.172415f}, {0.0058594f, 0.633534f}, {1.75586f, 1.93902f}},
        {0, CFishSculpin::kLeftPectoralFin, {-0.317974f, -0.0929056f}, {-0.190224f, -0.0408488f}, {-0.0884086f, 0.0974001f}, {0.648625f, 0.994141f}, {1.75521f, 1.99288f}},
        {0, CFishSculpin::kLeftPelvicFin, {-0.300389f, -0.164375f}, {-0.0279987f, -0.0065629f}, {-0.17118f, -0.0334308f}, {0.0058597f, 0.283599f}, {1.23242f, 1.2979f}},
        {0, CFishSculpin::kAnalFin, {-0.0471567f, 0.274601f}, {-0.0002496f, 0.005879f}, {-0.132241f, -0.0154388f}, {0.0058594f, 0.600397f}, {1.00586f, 1.22168f}},
        {0, CFishSculpin::kTailStalk, {0.287929f, 0.342181f}, {-0.0151879f, 0.0151879f}, {-0.0287028f, 0.0953326f}, {0.922982f, 0.994141f}, {1.4735f, 1.70038f}},
        {0, CFishSculpin::kTailFin, {0.308784f, 0.5f}, {-0.0036807f, 0.0002496f}, {-0.067488f, 0.131267f}, {0.611738f, 0.994141f}, {1.01167f, 1.40915f}},
        {0, CFishSculpin::kLeftEyeBase, {-0.444602f, -0.396405f}, {-0.0501825f, -0.0132471f}, {0.041846f, 0.0921692f}, {0.43806f, 0.600289f}, {1.23242f, 1.4113f}},
        {2, CFishOceanSunfish::kBody, {-0.266f, 0.2629f}, {-0.0926f, 0.0926f}, {-0.2304f, 0.2416f}, {0.079f, 0.744f}, {1.008f, 1.601f}},
        {2, CFishOceanSunfish::kDorsalFin, {0.0594f, 0.192f}, {-0.0171f, 0.0171f}, {0.2091f, 0.4988f}, {0.006f, 0.766f}, {1.615f, 1.992f}},
        {2, CFishOceanSunfish::kAnalFin, {0.0647f, 0.1868f}, {-0.0171f, 0.0171f}, {-0.5f, -0.1982f}, {0.051f, 0.348f}, {1.615f, 1.993f}},
        {2, CFishOceanSunfish::kTailFin, {0.1701f, 0.3241f}, {-0.0055f, 0.0093f}, {-0.1978f, 0.2059f}, {0.748f, 0.994f}, {1.048f, 1.667f}},
        {2, CFishOceanSunfish::kEyes, {-0.2317f, -0.194f}, {-0.0941f, 0.0941f}, {0.0404f, 0.0781f}, {0.823f, 0.988f}, {1.693f, 1.858f}},
        {2, CFishOceanSunfish::kPectoralFins, {-0.0955f, -0.0164f}, {-0.1643f, 0.1643f}, {-0.023f, 0.0266f}, {0.378f, 0.743f}, {1.621f, 1.931f}},
        {1, CFishYellowfinTuna::kTailFin, {0.375f, 0.499932f}, {-0.005f, -0.00025f}, {-0.181737f, 0.120541f}, {0.745f, 0.994f}, {1.389f, 1.991f}},
        {1, CFishYellowfinTuna::kLeftPectoralFin, {-0.291f, -0.222f}, {-0.335f, -0.063f}, {-0.043f, 0.043f}, {0.420f, 0.707f}, {1.513f, 1.994f}},
        {1, CFishYellowfinTuna::kFirstDorsalFin, {-0.230f, -0.032f}, {-0.004f, -0.00025f}, {0.097f, 0.205f}, {0.006f, 0.407f}, {1.775f, 1.994f}},
        {1, CFishYellowfinTuna::kLeftEye, {-0.451f, -0.417f}, {-0.048f, -0.028f}, {-0.018f, 0.019f}, {0.243f, 0.354f}, {1.438f, 1.553f}},
        {1, CFishYellowfinTuna::kSecondDorsalFin, {-0.013f, 0.179f}, {-0.00025f, -0.00025f}, {0.083f, 0.140f}, {0.236f, 0.686f}, {1.287f, 1.421f}},
        {1, CFishYellowfinTuna::kUpperFinlets, {0.066f, 0.369f}, {0.00025f, 0.006f}, {-0.028f, 0.078f}, {0.420f, 0.623f}, {1.432f, 1.503f}},
        {1, CFishYellowfinTuna::kLeftPelvicFin, {-0.256f, -0.190f}, {-0.055f, -0.017f}, {-0.205f, -0.131f}, {0.006f, 0.224f}, {1.287f, 1.562f}},
        {1, CFishYellowfinTuna::kAnalFin, {0.051f, 0.217f}, {-0.00025f, -0.00025f}, {-0.182f, -0.103f}, {0.006f, 0.408f}, {1.572f, 1.764f}},
        {1, CFishYellowfinTuna::kLowerFinlets, {0.104f, 0.372f}, {0.00025f, 0.005f}, {-0.102f, -0.001f}, {0.760f, 0.994f}, {1.287f, 1.375f}},
    };
    for (const Case& c : cases) {
        const Species& s = AllSpecies()[static_cast<size_t>(c.species)];
        // The rest shape uses zero segments, zero waves and size 1. The extents are therefore
        // those of the table as emitted.
        std::vector<GlVertex> drawn = Rest(s.mesh(c.part));
        // The sculpin's left eye is measured as its base strip plus its cap strip. Its expected
        // extents cover both.
        if (c.species == 0 && c.part == CFishSculpin::kLeftEyeBase) {  // the eye is its two strips
            const std::vector<GlVertex> cap = Rest(s.mesh(CFishSculpin::kLeftEyeCap));
            drawn.insert(drawn.end(), cap.begin(), cap.end());
        }
        // Extents starts at 1e9 and -1e9. An empty vertex list would return those values and fail
        // every check.
        const auto got = Extents(drawn);
        const Extent want[5] = {c.x, c.y, c.z, c.s, c.t};
        const char* field[5] = {"x", "y", "z", "s", "t"};
        for (int i = 0; i < 5; ++i) {
            // The 0.0011 tolerance lets table values given to three or four decimals match the
            // emitted vertices.
            EXPECT_NEAR(got[static_cast<size_t>(i)].lo, want[i].lo, 0.0011) << s.name << " " << s.mesh(c.part).name << " " << field[i];
            EXPECT_NEAR(got[static_cast<size_t>(i)].hi, want[i].hi, 0.0011) << s.name << " " << s.mesh(c.part).name << " " << field[i];
        }
    }
}

// The eyes wobble with the jitter: x and z move by size x jitter.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, EyesFollowTheJitter)
{
    struct Case {
        int species;
        std::vector<int> eyes;
    };
    // Only the sculpin's and the tuna's eyes are checked. The sunfish makes no jitter draws per
    // frame.
    const Case cases[] = {{0, {CFishSculpin::kLeftEyeCap, CFishSculpin::kLeftEyeBase, CFishSculpin::kRightEyeCap, CFishSculpin::kRightEyeBase}},
                          {1, {CFishYellowfinTuna::kLeftEye, CFishYellowfinTuna::kRightEye}}};
    const float zeros[64] = {};
    for (const Case& c : cases)
        for (int e : c.eyes) {
            const PartMesh& mesh = AllSpecies()[static_cast<size_t>(c.species)].mesh(e);
            PartInputs still, wobbling;
            still.seg = wobbling.seg = still.tail = wobbling.tail = still.wave = wobbling.wave = zeros;
            still.size = wobbling.size = 4.0f;
            // -0.008 is minus the m_fJitterLimit the construction test read. With size 4 it moves
            // x and z by 4 × -0.008 = -0.032.
            wobbling.jitter = -0.008f;
            for (int r = 0; r < mesh.rows; ++r)
                for (int k = 0; k < mesh.cols; ++k) {
                    float a[3], b[3];
                    // Only meshes marked Mirror::MirroredOnly are evaluated mirrored. The rest are
                    // evaluated plain.
                    PartPoint(mesh, still, r, k, mesh.mirror == Mirror::MirroredOnly, a);
                    PartPoint(mesh, wobbling, r, k, mesh.mirror == Mirror::MirroredOnly, b);
                    EXPECT_NEAR(b[0] - a[0], -0.032f, 1e-6) << mesh.name;
                    // y must be unchanged, because the jitter moves only x and z.
                    EXPECT_EQ(b[1], a[1]);
                    EXPECT_NEAR(b[2] - a[2], -0.032f, 1e-6) << mesh.name;
                }
        }
}

// Wave edge cases that the three classes share or have alone.
TEST_F(FishSculpinYellowfinTunaOceanSunfishRec, WaveEdgeCases)
{
    // No script is set. The fish are built only to step their waves, and the draws they take are
    // not checked.
    CRuntimeRand::Reset();
    CFishSculpin sculpin;
    CFishYellowfinTuna tuna;
    // One buffer is reused for every step. Each check reads it right after the step it follows.
    float v[32];
    // The tail waves stay 0 on the front segments (10 and 11 values).
    for (int call = 0; call < 100; ++call) {
        // Over 100 steps, entries 0 to 10 must stay exactly 0. The sculpin's entry 13 stays within
        // 0.015, and the tuna's entry 15 within 0.025, each with 1e-7 of slack.
        sculpin.StepTailWave(v, CFishSculpin::kSegments);
        for (int i = 0; i <= 10; ++i) ASSERT_EQ(v[i], 0.0f) << i;
        EXPECT_LE(std::fabs(v[13]), 0.015f + 1e-7);
        tuna.StepTailWave(v, CFishYellowfinTuna::kSegments);
        for (int i = 0; i <= 10; ++i) ASSERT_EQ(v[i], 0.0f) << i;
        EXPECT_LE(std::fabs(v[15]), 0.025f + 1e-7);
    }
    // The tuna's tail fin: the points by the lobes' tips never sway.
    for (int call = 0; call < 30; ++call) {
        // Entries 3 and 23 of the tuna's tail fin wave must stay exactly 0 through 30 steps.
        tuna.StepWave1(v, CFishYellowfinTuna::kTailFinValues);
        EXPECT_EQ(v[3], 0.0f);
        EXPECT_EQ(v[23], 0.0f);
    }
    // The first phase step: on the 7th call of a 7th-call wave, on the 4th of a 4th-call one.
    struct Step {
        const char* name;
        std::function<void(float*)> call;
        const FishWave& wave;
        int first;
    };
    // A separate sculpin is used so its waves start at phase 0 and counter 0. The sculpin above
    // has already been stepped.
    CFishSculpin fresh;
    const Step steps[] = {
        {"dorsal", [&](float* out) { fresh.StepWave1(out, CFishSculpin::kDorsalValues); }, fresh.m_wave1, 7},
        {"second dorsal", [&](float* out) { fresh.StepWave2(out, CFishSculpin::kDorsal2Values); }, fresh.m_wave2, 4},
        {"pelvic", [&](float* out) { fresh.StepWave4(out, CFishSculpin::kPelvicValues); }, fresh.m_wave4, 4},
        {"tail fin", [&](float* out) { fresh.StepWave6(out, CFishSculpin::kTailFinValues); }, fresh.m_wave6, 7},
    };
    for (const Step& s : steps)
        for (int call = 1; call <= s.first; ++call) {
            s.call(v);
            // The phase must stay at 0 up to the call before first and be positive on call first.
            // For example, the dorsal wave holds 0 on calls 1 to 6 and moves on call 7.
            EXPECT_EQ(s.wave.phase > 0.0f, call == s.first) << s.name << " call " << call;
        }
    // The pelvic wave's amplitude grows along the fin: i x 0.004.
    fresh.StepWave4(v, CFishSculpin::kPelvicValues);
    EXPECT_EQ(v[0], 0.0f);
    // Entry i should equal i × 0.004 × sin(i × 0.15707962 + phase), using the phase after this
    // step. 0.15707962 is the freq the construction test expects for m_wave4. For example, entry 5
    // has amplitude 0.02, and entry 0 is 0 because i is 0.
    for (int i = 1; i < CFishSculpin::kPelvicValues; ++i)
        EXPECT_NEAR(v[i], i * 0.004 * std::sin(i * 0.15707962 + fresh.m_wave4.phase), 1e-7);
}
