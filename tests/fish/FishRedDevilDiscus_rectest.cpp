/*
 * Runs the same checks on CFishRedDevil and CFishDiscus, mostly in loops over the kit's kDevil and
 * kDiscus entries. Make scripts the heading parity and two fin counters before construction.
 * FirstStrip turns a mesh index into the index of its first recorded strip by summing rows - 1
 * strips per earlier mesh, doubled for the two mirrored drawing modes. The Draw-based tests find a
 * mesh's vertices through FirstStrip, so the strip-layout test also checks it against the
 * recording. The remaining tests skip Draw: they feed PartInputs straight into PartPoint and
 * EvalRule, or read the static tables, the species slots and the level table.
 */
#include "FishRedDevilDiscusRecKit.h"

TEST_F(RecorderTest, ModelsVConstructorsTakeFourDraws)
{
    // Both parities get the same remaining values, 17, 9 and 5, so only heading and facing change
    // between the two passes.
    for (int parity : {0, 1}) {
        CRuntimeRand::Reset();
        CRuntimeRand::Script({parity, 17, 9, 5});
        Devil devil;
        EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
        CRuntimeRand::Reset();
        CRuntimeRand::Script({parity, 17, 9, 5});
        Discus discus;
        EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
        for (CFishBase* f : {static_cast<CFishBase*>(&devil), static_cast<CFishBase*>(&discus)}) {
            // Parity 0 gives heading 180 with the facing flag clear, and parity 1 gives heading 0
            // with it set, in both classes.
            EXPECT_EQ(f->m_nHeading, parity == 0 ? 180 : 0);
            EXPECT_EQ(f->m_bFacingLeft, parity == 0 ? 0 : 1);
            EXPECT_EQ(f->m_nSize, 4);
            EXPECT_EQ(f->m_bMouthClosed, 1);
            EXPECT_EQ(f->m_bScaleParts, 1);
            EXPECT_EQ(f->m_fJitterLimit, 0.008f);
            EXPECT_EQ(f->m_fJitterStep, 0.002f);
            EXPECT_EQ(f->m_fJitter, 0.0f);
        }
        EXPECT_EQ(devil.m_fSpeed, 0.23f);
        EXPECT_EQ(discus.m_fSpeed, 0.21f);
        // In both classes the second value, 17, ends up as counter 2 and the third, 9, as counter
        // 9. No field checked here keeps the fourth value, 5.
        EXPECT_EQ(devil.m_finWave.counter, 2);
        EXPECT_EQ(devil.m_finWave2.counter, 9);
        EXPECT_EQ(discus.m_finWave.counter, 2);
        EXPECT_EQ(discus.m_finWave2.counter, 9);
    }
    // Built from an unscripted sequence. The counters, which the first loop shows come from the
    // draws, are not read below.
    CRuntimeRand::Reset();
    Devil devil;
    Discus discus;
    struct Record {
        const char* name;
        const FishWave& wave;
        float freq, amp, step;
    };
    // Float values of pi over 2, 6, 8, 16, 20 and 24. Devil 5's freq writes pi/8 out in full. The
    // fin waves have freq and step 0, so only amp tells them apart.
    const float pi2 = 1.5707962f, pi6 = 0.52359873f, pi8 = 0.39269906f, pi16 = 0.19634953f, pi20 = 0.15707962f,
                pi24 = 0.13089968f;
    const Record records[] = {
        {"devil tail", devil.m_tailWave, pi16, 0.01f, pi6},  {"devil fin", devil.m_finWave, 0, 0.01f, 0},
        {"devil fin2", devil.m_finWave2, 0, 0.005f, 0},      {"devil 1", devil.m_wave1, pi16, 0.03f, pi6},
        {"devil 2", devil.m_wave2, pi24, 0.05f, pi8},        {"devil 3", devil.m_wave3, pi20, 0.01f, pi8},
        {"devil 4", devil.m_wave4, pi16, 0.03f, pi6},        {"devil 5", devil.m_wave5, 0.39269906f, 0.03f, pi6},
        {"discus tail", discus.m_tailWave, pi16, 0.01f, pi6}, {"discus fin", discus.m_finWave, 0, 0.005f, 0},
        {"discus fin2", discus.m_finWave2, 0, 0.005f, 0},    {"discus 1", discus.m_wave1, pi2, 0.01f, pi6},
        {"discus 2", discus.m_wave2, pi2, 0.01f, pi6},       {"discus 3", discus.m_wave3, pi24, 0.05f, pi8},
        {"discus 4", discus.m_wave4, pi20, 0.01f, pi8},      {"discus 5", discus.m_wave5, pi2, 0.01f, pi6},
        {"discus 6", discus.m_wave6, pi2, 0.01f, pi6},       {"discus 7", discus.m_wave7, pi8, 0.03f, pi6},
    };
    // Exact comparisons; phase must still be 0 in every freshly built fish.
    for (const Record& r : records) {
        EXPECT_EQ(r.wave.phase, 0.0f) << r.name;
        EXPECT_EQ(r.wave.freq, r.freq) << r.name;
        EXPECT_EQ(r.wave.amp, r.amp) << r.name;
        EXPECT_EQ(r.wave.step, r.step) << r.name;
    }
}

// The seeds of the bounding box: the red devil seeds only the first value of
// its reach box, the discus all six.
TEST_F(RecorderTest, ModelsVBoundingBoxSeeds)
{
    auto devil = Make<Devil>(0);
    auto discus = Make<Discus>(0);
    struct Case {
        CFishBase* fish;
        float extent[3], box[6], reach[6], head[3], tail[3];
    };
    // m_boxExtent lists the spans of the box pairs in the order first, third, second. For the
    // devil, box[4], box[5] = ±0.296635 gives extent[1] = 0.59327, and ±0.220586 gives extent[2] =
    // 0.441172. The head point's x is box[0] and the tail point's x is box[1]. The devil's reach
    // holds only box[5]'s value, in its first slot; the discus's reach equals its box.
    const Case cases[] = {
        {devil.get(),
         {1.0f, 0.59327f, 0.441172f},
         {0.5f, -0.5f, 0.220586f, -0.220586f, 0.296635f, -0.296635f},
         {-0.296635f, 0, 0, 0, 0, 0},
         {0.5f, -0.0002507f, 0.0262413f},
         {-0.5f, 0.0f, -0.0152966f}},
        {discus.get(),
         {0.843674f, 1.0f, 0.453688f},
         {0.421837f, -0.421837f, 0.226844f, -0.226844f, 0.5f, -0.5f},
         {0.421837f, -0.421837f, 0.226844f, -0.226844f, 0.5f, -0.5f},
         {0.421837f, -0.000210825f, 0.0032344f},
         {-0.421837f, 0.0f, -0.0483993f}},
    };
    // EXPECT_EQ on floats: every seed must equal its listed constant exactly.
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.fish->m_boxExtent[i], c.extent[i]);
            EXPECT_EQ(c.fish->m_headPoint[i], c.head[i]);
            EXPECT_EQ(c.fish->m_tailPoint[i], c.tail[i]);
        }
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(c.fish->m_box[i], c.box[i]);
            EXPECT_EQ(c.fish->m_boxOuter[i], c.reach[i]);
        }
    }
}

// The meshes in order with their strips: 970 vertices in 43 quad strips for
// the red devil, 716 in 33 for the discus.
TEST_F(RecorderTest, ModelsVDrawEmitsEveryMesh)
{
    struct Expect {
        int strips, perStrip;
    };
    // Devil: 16 × 36 + 6 × 8 + 10 × 6 + 26 + 42 + 42 + 16 + 16 + 18 + 54 + 2 × 18 + 2 × 18 = 970
    // vertices over 43 strips.
    const std::vector<Expect> devil = {{16, 36}, {6, 8}, {10, 6}, {1, 26}, {1, 42}, {1, 42},
                                       {1, 16},  {1, 16}, {1, 18}, {1, 54}, {2, 18}, {2, 18}};
    // Discus: 16 × 28 + 2 × 8 + 2 × 8 + 8 + 14 + 32 + 32 + 10 + 10 + 8 + 10 + 40 + 2 × 18 + 2 × 18
    // = 716 vertices over 33 strips.
    const std::vector<Expect> discus = {{16, 28}, {2, 8},  {2, 8},  {1, 8},  {1, 14}, {1, 32}, {1, 32},
                                        {1, 10},  {1, 10}, {1, 8},  {1, 10}, {1, 40}, {2, 18}, {2, 18}};
    struct Case {
        const Species* sp;
        const std::vector<Expect>* meshes;
        size_t strips;
        int vertices;
    };
    for (const Case& c : {Case{&kDevil, &devil, 43, 970}, Case{&kDiscus, &discus, 33, 716}}) {
        auto fish = c.sp->make(0, 0, 0);
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        const auto& prims = CGlRecorder::Primitives();
        // The ASSERT comes first so the loop below can index prims without a bounds check.
        ASSERT_EQ(prims.size(), c.strips) << c.sp->name;
        size_t p = 0;
        int total = 0;
        for (int m = 0; m < c.sp->meshCount; ++m) {
            // Ties FirstStrip to the recording. The body's 16 strips must come from rows - 1
            // strips doubled by a two-sided mirror mode, so mesh 1 must start at strip 16 in both
            // species.
            EXPECT_EQ(FirstStrip(*c.sp, m), static_cast<int>(p));
            for (int s = 0; s < (*c.meshes)[m].strips; ++s, ++p) {
                EXPECT_EQ(prims[p].mode, static_cast<GLenum>(GL_QUAD_STRIP));
                EXPECT_EQ(prims[p].vertexCount, static_cast<uint32_t>((*c.meshes)[m].perStrip))
                    << c.sp->name << " mesh " << m;
                total += static_cast<int>(prims[p].vertexCount);
            }
        }
        EXPECT_EQ(total, c.vertices) << c.sp->name;
        // One Draw pushes and pops one matrix and rotates twice, in both species.
        EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u);
        EXPECT_EQ(CGlRecorder::Count("glPopMatrix"), 1u);
        EXPECT_EQ(CGlRecorder::Count("glRotatef"), 2u);
    }
}

// Random draws per Draw: the heading follower's one (two while the stored
// segment headings catch up after a turn) and the jitter's two.
TEST_F(RecorderTest, ModelsVDrawsPerFrame)
{
    struct Span {
        int last;
        uint64_t draws;
    };
    // A new fish with heading 180 turns for 11 calls; its last segment then
    // stands at 135 - 45 (n - 1) and catches up 45 degrees a call.
    const std::vector<Span> devil = {{11, 3}, {30, 4}, {50, 3}};
    const std::vector<Span> discus = {{11, 3}, {26, 4}, {50, 3}};
    for (const auto& [sp, spans] : {std::pair{&kDevil, &devil}, std::pair{&kDiscus, &discus}}) {
        auto fish = sp->make(180, 0, 0);
        int call = 0;
        for (const Span& s : *spans)
            while (call < s.last) {
                ++call;
                // x goes back to 0 before each Draw so the fish never meets a wall.
                fish->m_fPosX = 0.0f;
                const uint64_t before = CRuntimeRand::DrawCount();
                fish->Draw(0);
                EXPECT_EQ(CRuntimeRand::DrawCount() - before, s.draws) << sp->name << " call " << call;
            }
    }
}

// The mouth: shut for the first 22 - k frames (k the first fin counter), then
// open and shut by turns every 22 frames; the lower lip's columns drop by the
// spread ramp while it is open, computed before the frame's own toggle.
TEST_F(RecorderTest, ModelsVMouthOpensOnItsTimer)
{
    struct Case {
        const Species* sp;
        int k;
        int lowerJaw;
        std::vector<float> spread;  // per column, in model units, while open
    };
    // Worked timer: with k = 14 the mouth opens after frame 8's Draw and stays open through frame
    // 29, is shut for 30–51, and opens again from 52. With k = 0 it opens at 22, shuts at 44 and
    // reopens at 66. The second counter stays 7 and plays no part in the expectation.
    const Case cases[] = {
        {&kDevil, 0, Devil::kLowerJaw, {0.0f, 0.015f, 0.01f, 0.005f}},
        {&kDevil, 14, Devil::kLowerJaw, {0.0f, 0.015f, 0.01f, 0.005f}},
        {&kDiscus, 3, Discus::kLowerLip, {0.02f, 0.015f, 0.01f, 0.005f}},
        {&kDiscus, 14, Discus::kLowerLip, {0.02f, 0.015f, 0.01f, 0.005f}},
    };
    for (const Case& c : cases) {
        auto fish = c.sp->make(0, c.k, 7);
        const PartMesh& jaw = c.sp->mesh(c.lowerJaw);
        const int strip = FirstStrip(*c.sp, c.lowerJaw);
        for (int frame = 1; frame <= 70; ++frame) {
            // The state is read before Draw because the lip geometry follows the state the frame
            // starts with. On the frame the mouth opens, the vertices are still closed; the drop
            // shows from the next frame.
            const bool openBefore = fish->m_bMouthClosed == 0;
            fish->m_fPosX = 0.0f;
            CGlRecorder::ClearRecording();
            fish->Draw(0);
            const bool open = frame >= 22 - c.k && (frame - (22 - c.k)) / 22 % 2 == 0;
            EXPECT_EQ(fish->m_bMouthClosed == 0, open) << c.sp->name << " k " << c.k << " frame " << frame;
            // The even vertices of the jaw's first strip are taken as table row 0, which is
            // table[col]. Each must equal size 4 times the stored z, less the column's spread
            // while the mouth is open.
            const auto v = StripVertices(strip);
            for (int col = 0; col < jaw.cols; ++col) {
                const float stored = jaw.table[col].z;
                const float drop = openBefore ? c.spread[static_cast<size_t>(col)] : 0.0f;
                EXPECT_NEAR(v[static_cast<size_t>(2 * col)].position[2], 4.0f * (stored - drop), 1e-5)
                    << c.sp->name << " frame " << frame << " column " << col;
            }
        }
    }
}

// Which values move which points, and how the mirrored halves take them.
TEST_F(RecorderTest, ModelsVWavesMoveTheirRows)
{
    // Segment angles are all 0, so no column turns. tail grows by 0.001 per index, and wave starts
    // at 0.01 with the same growth, so each expected shift reveals which index was read.
    float seg[32] = {}, tail[32], wave[32];
    for (int i = 0; i < 32; ++i) {
        tail[i] = 0.001f * static_cast<float>(i);
        wave[i] = 0.01f + 0.001f * static_cast<float>(i);
    }
    const float zeros[32] = {};
    PartInputs rest, moved;
    rest.seg = moved.seg = seg;
    rest.tail = rest.wave = zeros;
    moved.tail = tail;
    moved.wave = wave;
    // Only the moved inputs jitter, so any eye shift is the jitter's alone.
    moved.jitter = -0.008f;
    rest.size = moved.size = 4.0f;
    enum What { kNone, kWave, kTailCol, kTailAt, kJitter };
    struct Axis {
        What what;
        float factor;
        int offset;  // kTailCol: first index, kTailAt: the index
    };
    struct Case {
        const char* name;
        const Species* sp;
        int mesh, row, col0, col1;
        bool mirrored;
        Axis dx, dy, dz;
        float fixedDz;  // a constant shift of the whole part, in model units
    };
    const Axis none{kNone, 0, 0};
    const Axis plusWave{kWave, 1, 0}, minusWave{kWave, -1, 0}, jitter{kJitter, 1, 0};
    auto tailCol = [](int first) { return Axis{kTailCol, 1, first}; };
    auto tailAt = [](int i) { return Axis{kTailAt, 1, i}; };
    const Case cases[] = {
        {"devil body", &kDevil, Devil::kBody, 3, 0, 17, false, none, tailCol(0), none, 0},
        {"devil body, mirrored half bends the same way", &kDevil, Devil::kBody, 5, 0, 17, true, none, tailCol(0), none, 0},
        {"devil lower jaw", &kDevil, Devil::kLowerJaw, 2, 0, 3, true, none, none, minusWave, 0},
        {"devil upper jaw", &kDevil, Devil::kUpperJaw, 4, 0, 2, false, none, none, plusWave, 0},
        {"devil dorsal base, front", &kDevil, Devil::kDorsalFin, 0, 0, 7, false, none, tailCol(8), none, -0.02f},
        {"devil pectoral base", &kDevil, Devil::kPectoralLeft, 0, 0, 20, false, none, none, none, 0},
        {"devil pectoral rim", &kDevil, Devil::kPectoralLeft, 1, 0, 20, false, plusWave, minusWave, none, 0},
        {"devil pectoral rim, +y", &kDevil, Devil::kPectoralRight, 1, 0, 20, true, plusWave, plusWave, none, 0},
        {"devil pelvic", &kDevil, Devil::kPelvicLeft, 1, 0, 7, false, none, plusWave, none, 0},
        {"devil pelvic, +y", &kDevil, Devil::kPelvicRight, 0, 0, 7, true, none, minusWave, none, 0},
        {"devil anal base, front", &kDevil, Devil::kAnalFin, 0, 0, 4, false, none, tailCol(11), none, 0.02f},
        {"devil tail root", &kDevil, Devil::kTailFin, 0, 0, 26, false, none, tailAt(17), none, 0},
        {"discus body", &kDiscus, Discus::kBody, 4, 0, 13, true, none, tailCol(0), none, 0},
        {"discus lower lip", &kDiscus, Discus::kLowerLip, 1, 0, 3, true, none, none, minusWave, 0},
        {"discus upper lip", &kDiscus, Discus::kUpperLip, 0, 0, 3, false, none, none, plusWave, 0},
        {"discus dorsal front base", &kDiscus, Discus::kDorsalFront, 1, 0, 3, false, none, tailCol(4), none, 0},
        {"discus dorsal rear base", &kDiscus, Discus::kDorsalRear, 1, 0, 6, false, none, tailCol(7), none, 0},
        {"discus anal front base", &kDiscus, Discus::kAnalFront, 0, 0, 3, false, none, tailCol(6), none, 0},
        // The rear anal fin ripples along its free edge; its base stays on the belly.
        {"discus anal rear base", &kDiscus, Discus::kAnalRear, 0, 0, 4, false, none, tailCol(9), none, 0},
        {"discus pectoral rim", &kDiscus, Discus::kPectoralLeft, 0, 0, 15, false, plusWave, plusWave, none, 0},
        {"discus pectoral rim, +y", &kDiscus, Discus::kPectoralRight, 0, 0, 15, true, plusWave, minusWave, none, 0},
        {"discus pectoral root", &kDiscus, Discus::kPectoralRight, 1, 0, 15, true, none, none, none, 0},
        {"discus pelvic", &kDiscus, Discus::kPelvicLeft, 0, 0, 4, false, none, plusWave, plusWave, 0},
        {"discus pelvic, +y sinks as the -y one rises", &kDiscus, Discus::kPelvicRight, 1, 0, 4, true, none,
         minusWave, minusWave, 0},
        {"discus tail root", &kDiscus, Discus::kTailFin, 1, 0, 19, false, none, tailAt(13), none, 0},
        // Both eyes shift together along the body and up or down, never across.
        {"devil eye", &kDevil, Devil::kEyeLeft, 1, 0, 8, false, jitter, none, jitter, 0},
        {"devil eye, +y", &kDevil, Devil::kEyeRight, 0, 0, 8, true, jitter, none, jitter, 0},
        {"discus eye", &kDiscus, Discus::kEyeLeft, 2, 0, 8, false, jitter, none, jitter, 0},
        {"discus eye, +y", &kDiscus, Discus::kEyeRight, 1, 0, 8, true, jitter, none, jitter, 0},
    };
    for (const Case& c : cases) {
        const PartMesh& mesh = c.sp->mesh(c.mesh);
        for (int col = c.col0; col <= c.col1; ++col) {
            // Worked cases: the devil dorsal base at column 3 reads tail[11] through tailCol(8),
            // so y moves 4 × 0.011 = 0.044. The devil tail root moves every column by 4 × tail[17]
            // = 0.068. Each eye moves 4 × -0.008 = -0.032 in x and z.
            auto expect = [&](const Axis& a) -> float {
                switch (a.what) {
                case kWave: return 4.0f * a.factor * wave[col];
                case kTailCol: return 4.0f * tail[a.offset + col];
                case kTailAt: return 4.0f * tail[a.offset];
                case kJitter: return 4.0f * moved.jitter;
                default: return 0.0f;
                }
            };
            float p[3], q[3];
            // Columns col0 to col1 inclusive. The mirrored flag draws the same table with y
            // negated.
            PartPoint(mesh, rest, c.row, col, c.mirrored, p);
            PartPoint(mesh, moved, c.row, col, c.mirrored, q);
            EXPECT_NEAR(q[0] - p[0], expect(c.dx), 1e-6) << c.name << " column " << col;
            EXPECT_NEAR(q[1] - p[1], expect(c.dy), 1e-6) << c.name << " column " << col;
            EXPECT_NEAR(q[2] - p[2], expect(c.dz), 1e-6) << c.name << " column " << col;
            const PartVertex& v = mesh.table[c.row * mesh.cols + col];
            // The rest point must be size 4 times the stored z plus fixedDz, so the devil's dorsal
            // fin sits 0.02 lower than stored and its anal fin 0.02 higher.
            EXPECT_NEAR(p[2], 4.0f * (v.z + c.fixedDz), 1e-6) << c.name << " column " << col;
            // The rest y is the stored y times 4, negated on the mirrored side; x is not checked
            // at rest.
            EXPECT_NEAR(p[1], c.mirrored ? -4.0f * v.y : 4.0f * v.y, 1e-6) << c.name;
        }
    }
}

// The fins with their own rules for where they leave the body: the red
// devil's dorsal and anal fins hold segment 16's angle and tail shift beyond
// the body and ripple their base there too; the discus's rear anal fin
// ripples its free edge (row 1), never the row along the belly.
TEST_F(RecorderTest, ModelsVFinFramesAndFreeEdges)
{
    // seg[i] = 10i makes each EvalRule result name the segment it read: 160 means segment 16.
    float seg[32], tail[32], wave[32];
    for (int i = 0; i < 32; ++i) {
        seg[i] = 10.0f * static_cast<float>(i);
        tail[i] = 0.001f * static_cast<float>(i);
        wave[i] = 0.02f;
    }
    PartInputs in;
    in.seg = seg;
    in.tail = tail;
    in.wave = wave;
    struct Case {
        const char* name;
        const Species* sp;
        int mesh;
        std::vector<int> segOfColumn;
    };
    // The devil's dorsal columns 8–12 and anal columns 5–8 all hold segment 16. Each discus frame
    // takes one segment per column.
    const Case frames[] = {
        {"devil body", &kDevil, Devil::kBody, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"devil dorsal", &kDevil, Devil::kDorsalFin, {8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16, 16}},
        {"devil anal", &kDevil, Devil::kAnalFin, {11, 12, 13, 14, 15, 16, 16, 16, 16}},
        {"discus body", &kDiscus, Discus::kBody, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"discus dorsal front", &kDiscus, Discus::kDorsalFront, {4, 5, 6, 7}},
        {"discus dorsal rear", &kDiscus, Discus::kDorsalRear, {7, 8, 9, 10, 11, 12, 13}},
        {"discus anal front", &kDiscus, Discus::kAnalFront, {6, 7, 8, 9}},
        {"discus anal rear", &kDiscus, Discus::kAnalRear, {9, 10, 11, 12, 13}},
    };
    for (const Case& c : frames) {
        const PartMesh& m = c.sp->mesh(c.mesh);
        ASSERT_EQ(m.frame.mode, FrameMode::PerColumn) << c.name;
        ASSERT_EQ(static_cast<size_t>(m.cols), c.segOfColumn.size()) << c.name;
        for (int col = 0; col < m.cols; ++col)
            EXPECT_EQ(EvalRule(m.frame.rule, col, in), seg[c.segOfColumn[static_cast<size_t>(col)]])
                << c.name << " column " << col;
    }
    struct Once {
        const char* name;
        const Species* sp;
        int mesh;
        float angle;
    };
    // Once rules are read at column 0. The devil pelvic's 75, the discus pectoral's 35 and the
    // discus eye's 15 are not multiples of 10, so they cannot come from seg and must be fixed
    // angles.
    const Once once[] = {
        {"devil jaws", &kDevil, Devil::kLowerJaw, seg[0]},          {"devil pectoral", &kDevil, Devil::kPectoralRight, seg[8]},
        {"devil pelvic", &kDevil, Devil::kPelvicRight, 75.0f},      {"devil tail", &kDevil, Devil::kTailFin, seg[17]},
        {"devil eye", &kDevil, Devil::kEyeRight, seg[3]},           {"discus lips", &kDiscus, Discus::kUpperLip, seg[0]},
        {"discus pectoral", &kDiscus, Discus::kPectoralRight, 35.0f}, {"discus pelvic", &kDiscus, Discus::kPelvicRight, seg[3]},
        {"discus tail", &kDiscus, Discus::kTailFin, seg[13]},       {"discus eye", &kDiscus, Discus::kEyeRight, 15.0f},
    };
    for (const Once& o : once) {
        const PartMesh& m = o.sp->mesh(o.mesh);
        EXPECT_EQ(m.frame.mode, FrameMode::Once) << o.name;
        EXPECT_EQ(EvalRule(m.frame.rule, 0, in), o.angle) << o.name;
    }

    // Rows that ripple with the fin's own wave, by column.
    struct Ripple {
        const char* name;
        const Species* sp;
        int mesh, row;
        int firstRippling;  // columns before it stay still; -1: none ripples
    };
    // The devil's dorsal base ripples from column 8 and its anal base from column 5, the first
    // columns whose frames hold segment 16.
    const Ripple ripples[] = {
        {"devil dorsal base", &kDevil, Devil::kDorsalFin, 0, 8}, {"devil dorsal edge", &kDevil, Devil::kDorsalFin, 1, 0},
        {"devil anal base", &kDevil, Devil::kAnalFin, 0, 5},     {"devil anal edge", &kDevil, Devil::kAnalFin, 1, 0},
        {"discus anal rear, belly row", &kDiscus, Discus::kAnalRear, 0, -1},
        {"discus anal rear, free edge", &kDiscus, Discus::kAnalRear, 1, 0},
        {"discus anal front, base", &kDiscus, Discus::kAnalFront, 0, -1},
        {"discus dorsal rear, base", &kDiscus, Discus::kDorsalRear, 1, -1},
    };
    // still differs from in only by a zero wave, so the y difference is the ripple alone. With
    // in's size left at its default, a rippling column moves by exactly the wave's 0.02.
    PartInputs still = in;
    const float zeros[32] = {};
    still.wave = zeros;
    for (const Ripple& r : ripples) {
        const PartMesh& m = r.sp->mesh(r.mesh);
        for (int col = 0; col < m.cols; ++col) {
            float a[3], b[3];
            PartPoint(m, still, r.row, col, false, a);
            PartPoint(m, in, r.row, col, false, b);
            const bool ripples = r.firstRippling >= 0 && col >= r.firstRippling;
            EXPECT_NEAR(b[1] - a[1], ripples ? 0.02f : 0.0f, 1e-6) << r.name << " column " << col;
        }
    }
    // Beyond the body the red devil's fins keep segment 16's tail shift.
    float p[3], q[3];
    // flat zeroes tail and wave, and shifted restores only tail. Dorsal edge columns 8–12 must
    // therefore move by tail[16] = 0.016, not by their own column's entry.
    PartInputs flat = in;
    flat.tail = zeros;
    flat.wave = zeros;
    PartInputs shifted = flat;
    shifted.tail = tail;
    for (int col = 8; col < 13; ++col) {
        PartPoint(Devil::Mesh(Devil::kDorsalFin), flat, 1, col, false, p);
        PartPoint(Devil::Mesh(Devil::kDorsalFin), shifted, 1, col, false, q);
        EXPECT_FLOAT_EQ(q[1] - p[1], tail[16]) << col;
    }
}

// The eyes: the centre ring lists four points twice each and the first strip
// reads entry j for column j, so its centre covers the whole circle.
TEST_F(RecorderTest, ModelsVEyeCentreCoversTheCircle)
{
    for (const auto& [sp, eye] : {std::pair{&kDevil, int(Devil::kEyeLeft)}, std::pair{&kDiscus, int(Discus::kEyeLeft)}}) {
        auto fish = sp->make(0, 0, 0);
        fish->m_fJitterStep = 0.0f;  // the eye as stored
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        for (int side = 0; side < 2; ++side) {
            // eye + side takes the right eye as the mesh that follows the left one; + 0 picks its
            // first strip.
            const auto v = StripVertices(FirstStrip(*sp, eye + side) + 0);
            // 18 vertices, nine columns of two.
            ASSERT_EQ(v.size(), 18u);
            std::set<std::tuple<float, float, float>> centre;
            float cx = 0, cz = 0;
            for (int col = 0; col < 9; ++col) {
                const GlVertex& a = v[static_cast<size_t>(2 * col)];
                centre.insert({a.position[0], a.position[1], a.position[2]});
                // Column j's centre must match column 2 × (j / 2) mod 8 in x and z. Columns 0 and
                // 1 share a point, then 2 and 3, 4 and 5, 6 and 7, and column 8 returns to column
                // 0, giving four points listed twice each. y is not compared.
                const GlVertex& b = v[static_cast<size_t>(2 * (col / 2 * 2 % 8))];
                EXPECT_EQ(a.position[0], b.position[0]) << sp->name << " column " << col;
                EXPECT_EQ(a.position[2], b.position[2]) << sp->name << " column " << col;
            }
            ASSERT_EQ(centre.size(), 4u) << sp->name;
            // The average of the four points gives the eye's middle in x and z.
            for (const auto& [x, y, z] : centre) {
                cx += x / 4;
                cz += z / 4;
            }
            // One centre point in each quadrant round the eye's middle.
            std::set<int> quadrants;
            // Bit 0 is set for points right of the middle in x, and bit 1 for points above it in
            // z. Four different codes mean one point in each quadrant.
            for (const auto& [x, y, z] : centre) quadrants.insert((x > cx ? 1 : 0) + (z > cz ? 2 : 0));
            EXPECT_EQ(quadrants.size(), 4u) << sp->name;
        }
    }
}

TEST_F(RecorderTest, ModelsVTablesFitTheirDescriptions)
{
    for (const Species* sp : kBoth)
        for (int i = 0; i < sp->meshCount; ++i) {
            const PartMesh& mesh = sp->mesh(i);
            // Each mesh of both species is checked against its spec, with the species' segment
            // count passed twice and the mesh's wave length.
            const auto faults = ValidatePartTable(sp->spec(i), mesh.table, mesh.rows * mesh.cols, &mesh,
                                                  {sp->segments, sp->segments, sp->waveLength(i)});
            EXPECT_TRUE(faults.empty()) << sp->name << " " << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
        }
}

// The stored tables span the ranges of their parts (the -y side of mirrored
// parts; a fan's root and rim each over their own box where they have one).
TEST_F(RecorderTest, ModelsVTableRanges)
{
    struct R {
        const Species* sp;
        int mesh, row0, row1;
        float x0, x1, y0, y1, z0, z1, s0, s1, t0, t1;
    };
    const float any = NAN;
    // NaN fields are skipped. The devil's pectoral and tail fins are listed whole over rows 0–2,
    // and again split into a root over rows 0–1 and a rim over rows 1–2.
    const R want[] = {
        {&kDevil, Devil::kBody, 0, 9, -0.4495f, 0.2997f, -0.0848f, 0, -0.1292f, 0.2313f, 0.0682f, 0.9941f, 1.0059f, 1.5801f},
        {&kDevil, Devil::kLowerJaw, 0, 4, -0.5f, -0.4088f, -0.06f, 0, -0.096f, -0.015f, 0.0059f, 0.1698f, 1.0589f, 1.2023f},
        {&kDevil, Devil::kUpperJaw, 0, 6, -0.4973f, -0.4205f, -0.06f, 0, -0.031f, 0.0709f, 0.0066f, 0.1698f, 1.1711f, 1.3247f},
        {&kDevil, Devil::kDorsalFin, 0, 2, -0.2275f, 0.3906f, -0.0031f, -0.0003f, 0.1082f, 0.2966f, 0.0112f, 0.6829f, 1.7894f, 1.9941f},
        {&kDevil, Devil::kPectoralLeft, 0, 2, -0.2106f, -0.0775f, -0.2206f, -0.0645f, -0.0965f, 0.0887f, 0.4238f, 0.616f, 1.5918f, 1.774f},
        {&kDevil, Devil::kPectoralLeft, 0, 1, -0.2106f, -0.1991f, -0.077f, -0.0645f, -0.0583f, -0.0195f, any, any, any, any},
        {&kDevil, Devil::kPectoralLeft, 1, 2, -0.196f, -0.0775f, -0.2206f, -0.081f, -0.0965f, 0.0887f, any, any, any, any},
        {&kDevil, Devil::kPelvicLeft, 0, 2, -0.2179f, 0.0507f, -0.0691f, -0.0096f, -0.2966f, -0.1074f, 0.8163f, 0.9941f, 1.5918f, 1.7163f},
        {&kDevil, Devil::kAnalFin, 0, 2, -0.0007f, 0.3194f, 0.0003f, 0.0024f, -0.1775f, -0.0304f, 0.0059f, 0.4033f, 1.5922f, 1.7749f},
        {&kDevil, Devil::kTailFin, 0, 2, 0.2501f, 0.5f, -0.0036f, -0.0003f, -0.1184f, 0.2143f, 0.7939f, 0.9941f, 1.7275f, 1.9941f},
        {&kDevil, Devil::kTailFin, 0, 1, 0.2501f, 0.287f, any, any, -0.0192f, 0.0933f, any, any, any, any},
        {&kDevil, Devil::kTailFin, 1, 2, 0.2815f, 0.5f, any, any, -0.1184f, 0.2143f, any, any, any, any},
        {&kDevil, Devil::kEyeLeft, 0, 3, -0.3784f, -0.3303f, -0.0835f, -0.0609f, 0.0319f, 0.082f, 0.627f, 0.7754f, 1.5918f, 1.7461f},
        {&kDiscus, Discus::kBody, 0, 9, -0.4105f, 0.2683f, -0.0685f, 0, -0.344f, 0.3206f, 0.022f, 0.9941f, 1.0141f, 1.4899f},
        {&kDiscus, Discus::kLowerLip, 0, 2, -0.4218f, -0.3811f, -0.0319f, 0, -0.0815f, -0.0454f, 0.0059f, 0.0643f, 1.202f, 1.2279f},
        {&kDiscus, Discus::kUpperLip, 0, 2, -0.4203f, -0.3891f, -0.0319f, 0, -0.0485f, 0.0031f, 0.008f, 0.0528f, 1.2256f, 1.2626f},
        {&kDiscus, Discus::kDorsalFront, 0, 2, -0.2302f, 0.0537f, -0.0018f, -0.0002f, 0.2816f, 0.4969f, 0.0202f, 0.2822f, 1.507f, 1.6064f},
        {&kDiscus, Discus::kDorsalRear, 0, 2, -0.0703f, 0.3215f, -0.0035f, 0.0002f, 0.0966f, 0.4928f, 0.5424f, 0.9941f, 1.7664f, 1.9949f},
        {&kDiscus, Discus::kPectoralLeft, 0, 2, -0.1848f, -0.0466f, -0.226f, -0.0302f, -0.125f, 0.0256f, 0.0059f, 0.3776f, 1.7731f, 1.9084f},
        {&kDiscus, Discus::kPelvicLeft, 0, 2, -0.2523f, -0.0719f, -0.1402f, -0.0191f, -0.5f, -0.2079f, 0.0059f, 0.2038f, 1.6143f, 1.7644f},
        {&kDiscus, Discus::kAnalFront, 0, 2, -0.1257f, 0.1466f, -0.0002f, 0.001f, -0.4086f, -0.2885f, 0.0059f, 0.3713f, 1.9165f, 1.9971f},
        {&kDiscus, Discus::kAnalRear, 0, 2, 0.0352f, 0.3343f, -0.0002f, 0.0025f, -0.3956f, -0.047f, 0.5472f, 0.9847f, 1.504f, 1.7589f},
        {&kDiscus, Discus::kTailFin, 0, 2, 0.2436f, 0.421f, -0.0013f, -0.0002f, -0.1133f, 0.1499f, 0.2949f, 0.5378f, 1.5033f, 1.6834f},
        {&kDiscus, Discus::kEyeLeft, 0, 3, -0.3448f, -0.2755f, -0.0738f, -0.0494f, 0.009f, 0.0811f, 0.2168f, 0.3578f, 1.6904f, 1.7637f},
    };
    for (const R& w : want) {
        const PartMesh& mesh = w.sp->mesh(w.mesh);
        float lo[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f}, hi[5] = {-1e9f, -1e9f, -1e9f, -1e9f, -1e9f};
        // Rows row0 up to but not including row1, so rows 0–2 cover two rows. lo and hi start at
        // ±1e9 so the first entry sets both.
        for (int i = w.row0 * mesh.cols; i < w.row1 * mesh.cols; ++i) {
            const PartVertex& v = mesh.table[i];
            const float f[5] = {v.x, v.y, v.z, v.s, v.t};
            for (int k = 0; k < 5; ++k) {
                lo[k] = std::min(lo[k], f[k]);
                hi[k] = std::max(hi[k], f[k]);
            }
        }
        const float* e = &w.x0;
        for (int k = 0; k < 5; ++k) {
            // Only the low bound is tested for NaN; each entry sets either both bounds of a field
            // or neither.
            if (std::isnan(e[2 * k])) continue;
            EXPECT_NEAR(lo[k], e[2 * k], 2e-4) << w.sp->name << " " << mesh.name << " rows " << w.row0 << " field " << k;
            EXPECT_NEAR(hi[k], e[2 * k + 1], 2e-4) << w.sp->name << " " << mesh.name << " rows " << w.row0 << " field " << k;
        }
    }
}

// Points that the layouts repeat: the red devil's seam, the fans' roots, the
// discus pelvic tip, the eyes' closed rings; the paired parts share a table.
TEST_F(RecorderTest, ModelsVRepeatedPoints)
{
    const PartMesh& body = Devil::Mesh(Devil::kBody);
    for (int r = 0; r < 9; ++r) {
        // The devil body is 18 columns wide, and columns 8 and 9 hold the same point in each of
        // its 9 rows, at x = -0.2.
        EXPECT_TRUE(SamePlace(body.table[r * 18 + 8], body.table[r * 18 + 9])) << r;
        EXPECT_EQ(body.table[r * 18 + 8].x, -0.2f);
        // Row 0's two end columns and row 8's first nine entries lie on y = 0. The row-0 check
        // repeats unchanged for every r.
        for (int c : {0, 17}) EXPECT_EQ(body.table[c].y, 0.0f);
        EXPECT_EQ(body.table[8 * 18 + r].y, 0.0f);
    }
    struct Fan {
        const Species* sp;
        int mesh, rootRow, group;
        size_t distinct;
    };
    const Fan fans[] = {{&kDevil, Devil::kPectoralLeft, 0, 3, 7}, {&kDevil, Devil::kTailFin, 0, 3, 9},
                        {&kDiscus, Discus::kPectoralLeft, 1, 2, 8}, {&kDiscus, Discus::kTailFin, 1, 2, 10}};
    for (const Fan& f : fans) {
        const PartMesh& m = f.sp->mesh(f.mesh);
        std::set<std::tuple<float, float, float>> root;
        for (int c = 0; c < m.cols; ++c) {
            const PartVertex& v = m.table[f.rootRow * m.cols + c];
            root.insert({v.x, v.y, v.z});
            // Each root column repeats its group's first column, c / group × group. The devil's
            // fans group by 3, so 21 pectoral columns give 7 points and 27 tail columns give 9.
            // The discus's fans group by 2, so 16 pectoral and 20 tail columns give 8 and 10.
            EXPECT_TRUE(SamePlace(v, m.table[f.rootRow * m.cols + c / f.group * f.group])) << m.name << " " << c;
        }
        EXPECT_EQ(root.size(), f.distinct) << f.sp->name << " " << m.name;
    }
    const PartMesh& pelvic = Discus::Mesh(Discus::kPelvicLeft);
    // With the pelvic fin's 5 columns, entries 4 and 9 are the last column of rows 0 and 1: the
    // tip.
    EXPECT_TRUE(SamePlace(pelvic.table[4], pelvic.table[9]));
    struct Pair {
        const Species* sp;
        int left, right;
    };
    for (const Pair& p : {Pair{&kDevil, Devil::kPectoralLeft, Devil::kPectoralRight},
                          Pair{&kDevil, Devil::kPelvicLeft, Devil::kPelvicRight}, Pair{&kDevil, Devil::kEyeLeft, Devil::kEyeRight},
                          Pair{&kDiscus, Discus::kPectoralLeft, Discus::kPectoralRight},
                          Pair{&kDiscus, Discus::kPelvicLeft, Discus::kPelvicRight},
                          Pair{&kDiscus, Discus::kEyeLeft, Discus::kEyeRight}}) {
        // Paired parts point at one table; the left part draws it as stored and the right part
        // draws it only mirrored.
        EXPECT_EQ(p.sp->mesh(p.left).table, p.sp->mesh(p.right).table);
        EXPECT_EQ(p.sp->mesh(p.left).mirror, Mirror::None);
        EXPECT_EQ(p.sp->mesh(p.right).mirror, Mirror::MirroredOnly);
    }
}

// Slots 1 and 4 make these classes, and the levels that name the slots put
// them in the tank: slot 1 in levels 1, 3 and 5 to 9, slot 4 in 2, 3 and 5 to 9.
TEST_F(RecorderTest, ModelsVSlotsAndLevels)
{
    const FishSpeciesEntry* discus = FindFishSpecies(1);
    const FishSpeciesEntry* devil = FindFishSpecies(4);
    ASSERT_NE(discus, nullptr);
    ASSERT_NE(devil, nullptr);
    // The created fish is a temporary, freed at the end of each check.
    EXPECT_NE(dynamic_cast<Discus*>(discus->create().get()), nullptr);
    EXPECT_NE(dynamic_cast<Devil*>(devil->create().get()), nullptr);
    const std::set<int> slot1 = {1, 3, 5, 6, 7, 8, 9}, slot4 = {2, 3, 5, 6, 7, 8, 9};
    // Every level index from 0 up must load. Levels outside the sets, 0 among them, must list none
    // of either slot.
    for (int level = 0; level < kLevelCount; ++level) {
        GameLevel row{};
        ASSERT_TRUE(GetGameLevel(level, row));
        EXPECT_EQ(row.fishCounts[1] > 0, slot1.count(level) == 1) << level;
        EXPECT_EQ(row.fishCounts[4] > 0, slot4.count(level) == 1) << level;
    }
}

// The wave operations of each class: the record, the count, the step period
// and the variant of each, from a new fish.
TEST_F(RecorderTest, ModelsVWaveOperations)
{
    auto devil = Make<Devil>(0);
    auto discus = Make<Discus>(0);
    enum Kind { kPlain, kRamp, kTail };
    struct Op {
        const char* name;
        std::function<void(float*, int)> call;
        const FishWave* record;
        int n, period;
        Kind kind;
        bool zeroFirst;
        int tailStart;
    };
    Devil* d = devil.get();
    Discus* c = discus.get();
    const Op ops[] = {
        {"devil tail", [d](float* v, int n) { d->StepTailWave(v, n); }, &d->m_tailWave, 18, 7, kTail, false, 10},
        {"devil 1", [d](float* v, int n) { d->StepWave1(v, n); }, &d->m_wave1, 13, 7, kPlain, false, 0},
        {"devil 2", [d](float* v, int n) { d->StepWave2(v, n); }, &d->m_wave2, 21, 4, kPlain, true, 0},
        {"devil 3", [d](float* v, int n) { d->StepWave3(v, n); }, &d->m_wave3, 8, 7, kRamp, true, 0},
        {"devil 4", [d](float* v, int n) { d->StepWave4(v, n); }, &d->m_wave4, 9, 7, kPlain, false, 0},
        {"devil 5", [d](float* v, int n) { d->StepWave5(v, n); }, &d->m_wave5, 27, 7, kPlain, false, 0},
        {"discus tail", [c](float* v, int n) { c->StepTailWave(v, n); }, &c->m_tailWave, 14, 7, kTail, false, 13},
        {"discus 1", [c](float* v, int n) { c->StepWave1(v, n); }, &c->m_wave1, 4, 7, kPlain, false, 0},
        {"discus 2", [c](float* v, int n) { c->StepWave2(v, n); }, &c->m_wave2, 7, 7, kPlain, false, 0},
        {"discus 3", [c](float* v, int n) { c->StepWave3(v, n); }, &c->m_wave3, 16, 4, kPlain, false, 0},
        {"discus 4", [c](float* v, int n) { c->StepWave4(v, n); }, &c->m_wave4, 5, 7, kRamp, true, 0},
        {"discus 5", [c](float* v, int n) { c->StepWave5(v, n); }, &c->m_wave5, 4, 7, kPlain, false, 0},
        {"discus 6", [c](float* v, int n) { c->StepWave6(v, n); }, &c->m_wave6, 5, 7, kPlain, false, 0},
        {"discus 7", [c](float* v, int n) { c->StepWave7(v, n); }, &c->m_wave7, 20, 7, kPlain, false, 0},
    };
    for (const Op& op : ops) {
        const float freq = op.record->freq, amp = op.record->amp, step = op.record->step;
        // Each operation is called period + 1 times. Phase stays 0 until the period-th call and
        // equals step from then on: with period 7, calls 1–6 are at 0 and calls 7 and 8 at step;
        // with period 4, phase changes on call 4.
        for (int call = 1; call <= op.period + 1; ++call) {
            float v[32];
            std::fill(v, v + 32, 9.0f);
            op.call(v, op.n);
            const float phase = call >= op.period ? step : 0.0f;
            EXPECT_EQ(op.record->phase, phase) << op.name << " call " << call;
            for (int i = 0; i < op.n; ++i) {
                const double s = std::sin(i * static_cast<double>(freq) + phase);
                double want = s * amp;
                // Ramp values ignore amp: i × 0.01 × sin(...).
                if (op.kind == kRamp) want = static_cast<float>(i * 0.01) * s;
                // Tail values are 0 below tailStart and (i - tailStart) × 0.01 × sin × 0.5 from
                // there on. For the devil at i = 12 on call 1 that is 0.02 × sin(12 × pi/16) × 0.5
                // ≈ 0.0071.
                if (op.kind == kTail) want = i < op.tailStart ? 0.0 : static_cast<float>((i - op.tailStart) * 0.01) * s * 0.5;
                // zeroFirst forces entry 0 to 0 whatever the formula gives.
                if (op.zeroFirst && i == 0) want = 0.0;
                EXPECT_NEAR(v[i], want, 1e-6) << op.name << " call " << call << " value " << i;
            }
            // The buffer is prefilled with 9, so an untouched v[n] shows the call wrote exactly n
            // values.
            EXPECT_EQ(v[op.n], 9.0f) << op.name << ": writes past its count";
        }
    }
    // The discus's tail wave is 0 at every index, in every frame.
    for (int call = 0; call < 40; ++call) {
        float v[14];
        c->StepTailWave(v, 14);
        for (float x : v) EXPECT_EQ(x, 0.0f);
    }

    // The lip and jaw ramps: 0 while the fins are folded, the ramp while spread.
    struct Ramp {
        const char* name;
        std::function<void(float*, int)> call;
        CFishBase* fish;
        std::vector<float> open;
    };
    const Ramp ramps[] = {
        {"devil lower jaw", [d](float* v, int n) { d->SpreadFins(v, n); }, d, {0.0f, 0.015f, 0.01f, 0.005f}},
        {"devil upper jaw", [d](float* v, int n) { d->FlipFins(v, n); }, d, {0.0f, 0.01f, 0.02f}},
        {"discus lower lip", [c](float* v, int n) { c->SpreadFins(v, n); }, c, {0.02f, 0.015f, 0.01f, 0.005f}},
        {"discus upper lip", [c](float* v, int n) { c->FlipFins(v, n); }, c, {0.02f, 0.015f, 0.01f, 0.005f}},
    };
    for (const Ramp& r : ramps)
        for (unsigned char folded : {1, 0}) {
            // m_bMouthClosed alone selects the output: 1 gives zeros and 0 gives the listed ramp.
            // Closed runs first, then open.
            r.fish->m_bMouthClosed = folded;
            float v[8];
            r.call(v, static_cast<int>(r.open.size()));
            for (size_t i = 0; i < r.open.size(); ++i)
                EXPECT_NEAR(v[i], folded ? 0.0f : r.open[i], 1e-7) << r.name << " value " << i;
        }
}

// A size change reaches the whole model, displacements included, from the next frame.
TEST_F(RecorderTest, ModelsVSizeScalesTheModel)
{
    for (const Species* sp : kBoth) {
        // Both fish are made with counters 5 and 5, so they start alike.
        auto a = sp->make(0, 5, 5);
        auto b = sp->make(0, 5, 5);
        // Size goes from 4 to 5, so every position must be 5/4 = 1.25 times a's, wave and jaw
        // shifts included.
        b->AdjustSize(1.0f, true);
        ASSERT_EQ(b->m_nSize, 5);
        std::vector<GlVertex> va, vb;
        // The same draws for both, so that their eyes jiggle alike.
        CRuntimeRand::Reset();
        CGlRecorder::ClearRecording();
        a->Draw(0);
        va = CGlRecorder::Vertices();
        // Reset again so b's Draw takes the same values as a's.
        CRuntimeRand::Reset();
        CGlRecorder::ClearRecording();
        b->Draw(0);
        vb = CGlRecorder::Vertices();
        ASSERT_EQ(va.size(), vb.size());
        for (size_t i = 0; i < va.size(); ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(vb[i].position[k], va[i].position[k] * 1.25f, 1e-5) << sp->name << " vertex " << i;
    }
}

// With every segment at the heading the mouth points to -x at heading 0 and
// to +x at heading 180.
TEST_F(RecorderTest, ModelsVMouthPointsAlongTheHeading)
{
    struct Case {
        const Species* sp;
        int jaw;
    };
    for (const Case& c : {Case{&kDevil, Devil::kLowerJaw}, Case{&kDiscus, Discus::kLowerLip}}) {
        for (int heading : {0, 180}) {
            auto fish = c.sp->make(heading, 0, 0);
            for (int i = 0; i < 40; ++i) {  // long enough for a fish made facing 180 to settle
                fish->m_fPosX = 0.0f;
                fish->Draw(0);
            }
            // Exact angle: the fish has finished turning to the heading it was made with.
            ASSERT_EQ(fish->m_fSwimAngle, static_cast<float>(heading));
            CGlRecorder::ClearRecording();
            fish->Draw(0);
            for (const GlVertex& v : StripVertices(FirstStrip(*c.sp, c.jaw))) {
                const double x = v.position[0];
                // The bound fits the stored ranges times size 4. The devil's lower jaw, x from
                // -0.5 to -0.4088, gives -2.0 to about -1.64. The discus's lower lip, -0.4218 to
                // -0.3811, gives about -1.69 to -1.52. So every vertex clears -1.5 at heading 0,
                // and at heading 180 they must all lie beyond +1.5.
                EXPECT_TRUE(heading == 0 ? x < -1.5 : x > 1.5) << c.sp->name << " heading " << heading << " x " << x;
            }
        }
    }
}
