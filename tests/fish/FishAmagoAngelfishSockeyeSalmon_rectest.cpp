/*
 * Draws each species through the GL recorder and checks what reaches the recording: strip sizes in
 * part order, the mouth timers' toggle periods, how far each jaw's columns move when the mouth
 * opens, the eyes' shift with the jitter, and how mirrored body halves swing. The amago and
 * angelfish are built facing left and stepped with Frame, while the player's salmon is drawn
 * directly with Draw(1). The recording is cleared before the frame a check reads, so only that
 * frame's primitives are compared.
 */
#include "FishAmagoAngelfishSockeyeSalmonRecKit.h"

TEST_F(FishAmagoAngelfishSockeyeSalmonRec, StripsPerDrawInPartOrder)
{
    // Amago: body 16 strips of 28, upper jaw 12 of 8, lower jaw 6 of 8, dorsal
    // 28, adipose 18, pectorals 12 and 12, pelvics 16 and 16, anal 28, tail 40,
    // eyes two strips of 18 each.
    const std::vector<uint32_t> amago = Repeat({{16, 28}, {12, 8}, {6, 8}, {1, 28}, {1, 18}, {2, 12}, {2, 16},
                                                {1, 28}, {1, 40}, {4, 18}});
    // Angel: body 18 of 32, lower jaw 4 of 10, upper jaw 4 of 12, pectorals 14
    // and 14, tail 30, eyes two strips of 10 each.
    const std::vector<uint32_t> angel = Repeat({{18, 32}, {4, 10}, {4, 12}, {2, 14}, {1, 30}, {4, 10}});
    // The player's fish: body 8 of 24, upper jaw 4 of 20, lower jaw 4 of 14,
    // dorsal 8, adipose 10, pectorals 2 of 10, pelvics 2 of 6, anal 10, tail 22, eyes 4 of 10.
    const std::vector<uint32_t> player =
        Repeat({{8, 24}, {4, 20}, {4, 14}, {1, 8}, {1, 10}, {2, 10}, {2, 6}, {1, 10}, {1, 22}, {4, 10}});
    // Summing strip sizes gives the vertex count: for the amago 448 + 96 + 48 + 28 + 18 + 24 + 32
    // + 28 + 40 + 72 = 834, and for the player's fish 192 + 80 + 56 + 8 + 10 + 20 + 12 + 10 + 22 +
    // 40 = 450.
    EXPECT_EQ(Sum(amago), 834u);
    EXPECT_EQ(Sum(player), 450u);

    auto a = FacingLeft<CFishAmago>();
    Frame(*a);
    EXPECT_EQ(PrimitiveSizes(), amago);
    // Cleared so the angelfish's strips do not follow the amago's in the recording.
    CGlRecorder::ClearRecording();
    auto b = FacingLeft<CFishAngelfish>();
    Frame(*b);
    EXPECT_EQ(PrimitiveSizes(), angel);
    // The angelfish's sum: 576 + 40 + 48 + 28 + 30 + 40 = 762.
    EXPECT_EQ(Sum(PrimitiveSizes()), 762u);
    CGlRecorder::ClearRecording();
    CFishSockeyeSalmon c;
    c.Draw(1);
    EXPECT_EQ(PrimitiveSizes(), player);
    // The modelview stack ends at its starting depth of 1, so the salmon's draw left its pushes
    // and pops balanced.
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
}

TEST_F(FishAmagoAngelfishSockeyeSalmonRec, MouthTogglePeriods)
{
    // Only the mouth flag is read, so the recorder keeps neither calls nor vertices through the
    // many frames below.
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    struct Case {
        std::unique_ptr<CFishBase> fish;
        FishWave* mouth;
        int period;
    };
    auto amago = FacingLeft<CFishAmago>();
    auto angel = FacingLeft<CFishAngelfish>();
    // The pointers are taken before the fish are moved into cases; moving a unique_ptr leaves the
    // fish where it is, so the pointers stay valid.
    FishWave* amagoMouth = &amago->m_mouth;
    FishWave* angelMouth = &angel->m_mouth;
    std::vector<Case> cases;
    cases.push_back({std::move(amago), amagoMouth, 52});
    cases.push_back({std::move(angel), angelMouth, 17});
    for (Case& c : cases)
        for (int start : {0, 9, 14}) {
            // With the counter set to start, the first toggle must come after period - start
            // frames: the amago from 9 flips after 43 frames, the angelfish from 14 after 3.
            c.mouth->counter = start;
            const unsigned char before = c.fish->m_bMouthClosed;
            int frames = 0;
            // The 200-frame cap ends the loop if the mouth never toggles, so the expectation fails
            // instead of the test hanging.
            while (c.fish->m_bMouthClosed == before && frames < 200) {
                Frame(*c.fish);
                ++frames;
            }
            EXPECT_EQ(frames, c.period - start) << "period " << c.period << " from " << start;
            // After the first toggle each of the next three must hold for the full period.
            for (int turn = 0; turn < 3; ++turn) {
                const unsigned char state = c.fish->m_bMouthClosed;
                frames = 0;
                while (c.fish->m_bMouthClosed == state && frames < 200) {
                    Frame(*c.fish);
                    ++frames;
                }
                EXPECT_EQ(frames, c.period);
            }
        }
    // The player's fish has no timer: its mouth stays as the catch rules leave it.
    CFishSockeyeSalmon player;
    player.m_nGraceFrames = 0;
    // Both mouth states are tried, and each must survive 120 draws unchanged.
    for (unsigned char state : {1, 0}) {
        player.m_bMouthClosed = state;
        for (int i = 0; i < 120; ++i) player.Draw(1);
        EXPECT_EQ(player.m_bMouthClosed, state);
    }
}

TEST_F(FishAmagoAngelfishSockeyeSalmonRec, JawsOpenByTheirRamps)
{
    struct Case {
        const char* name;
        std::function<CFishBase*()> make;
        std::function<void(CFishBase&)> draw;
        FishWave* (*timer)(CFishBase&);
        size_t upperFirst, upperCount, lowerFirst, lowerCount;
        int upperCols, lowerCols;
        std::vector<float> upperRise, lowerDrop;  // per column, size included
    };
    std::unique_ptr<CFishAmago> amago = FacingLeft<CFishAmago>();
    std::unique_ptr<CFishAngelfish> angel = FacingLeft<CFishAngelfish>();
    CRuntimeRand::Reset();
    CFishSockeyeSalmon player;
    player.m_nGraceFrames = 0;  // size 6
    // First and count index recorded strips in drawing order. For the amago, the upper jaw is
    // strips 16-27 and the lower jaw 28-33, after its 16 body strips. For the angelfish, the lower
    // jaw is 18-21 and the upper 22-25. For the salmon, the upper jaw is 8-11 and the lower 12-15.
    const Case cases[] = {
        {"amago", [&] { return static_cast<CFishBase*>(amago.get()); }, Frame,
         [](CFishBase& f) { return &static_cast<CFishAmago&>(f).m_mouth; }, 16, 12, 28, 6, 4, 4,
         {0.0f, 0.012f, 0.024f, 0.036f}, {0.0f, 0.012f, 0.024f, 0.036f}},
        {"angelfish", [&] { return static_cast<CFishBase*>(angel.get()); }, Frame,
         [](CFishBase& f) { return &static_cast<CFishAngelfish&>(f).m_mouth; }, 22, 4, 18, 4, 6, 5,
         {0.072f, 0.060f, 0.048f, 0.036f, 0.024f, 0.012f}, {0.060f, 0.048f, 0.036f, 0.024f, 0.012f}},
        {"sockeyesalmon", [&] { return static_cast<CFishBase*>(&player); }, [](CFishBase& f) { f.Draw(1); },
         [](CFishBase& f) { return &static_cast<CFishSockeyeSalmon&>(f).m_mouthUpper; }, 8, 4, 12, 4, 10, 7,
         {0.6f, 0.54f, 0.48f, 0.42f, 0.36f, 0.30f, 0.24f, 0.18f, 0.12f, 0.06f},
         {0.42f, 0.36f, 0.30f, 0.24f, 0.18f, 0.12f, 0.06f}},
    };
    for (const Case& c : cases) {
        CFishBase& fish = *c.make();
        for (int i = 0; i < 5; ++i) c.draw(fish);
        std::vector<std::array<float, 3>> closed[2], open[2];
        for (int pass = 0; pass < 2; ++pass) {
            c.timer(fish)->counter = 0;  // no inversion in this frame
            // Pass 0 records the jaws closed and pass 1 records them open.
            fish.m_bMouthClosed = pass == 0 ? 1 : 0;
            CGlRecorder::ClearRecording();
            c.draw(fish);
            auto& out = pass == 0 ? closed : open;
            out[0] = Positions(c.upperFirst, c.upperCount);
            out[1] = Positions(c.lowerFirst, c.lowerCount);
        }
        for (int jaw = 0; jaw < 2; ++jaw) {
            const int cols = jaw == 0 ? c.upperCols : c.lowerCols;
            const std::vector<float>& move = jaw == 0 ? c.upperRise : c.lowerDrop;
            ASSERT_EQ(closed[jaw].size(), open[jaw].size());
            ASSERT_FALSE(closed[jaw].empty());
            for (size_t v = 0; v < closed[jaw].size(); ++v) {
                // Each strip interleaves two rows, so vertex v belongs to column (v mod 2*cols)/2;
                // with 4 columns, vertices 0-1 are column 0, 6-7 column 3, and 8-9 wrap to column
                // 0 of the next strip.
                const int k = static_cast<int>(v % (2 * cols)) / 2;
                const float dz = open[jaw][v][2] - closed[jaw][v][2];
                // The upper jaw rises by its column's amount and the lower jaw drops by its own;
                // for the amago, column 2 moves 0.024 each way.
                EXPECT_NEAR(dz, jaw == 0 ? move[k] : -move[k], 1e-5f) << c.name << " jaw " << jaw << " column " << k;
                // Opening may change only z, so x and y must match exactly.
                EXPECT_EQ(open[jaw][v][0], closed[jaw][v][0]);
                EXPECT_EQ(open[jaw][v][1], closed[jaw][v][1]);
            }
        }
    }
}

TEST_F(FishAmagoAngelfishSockeyeSalmonRec, EyesTwitchWithTheJitter)
{
    struct Case {
        std::unique_ptr<CFishBase> fish;
        size_t eyesFirst;
        float jitter;                  // set before the frame
        std::vector<int> draws;        // FollowHeading's, then StepJitter's two
        float moved;                   // at size 4
    };
    std::vector<Case> cases;
    // eyesFirst is where the four eye strips begin, after the other strips: 42 for the amago (46
    // strips in all) and 29 for the angelfish (33 in all).
    cases.push_back({FacingLeft<CFishAmago>(), 42, -0.008f, {5, 5, 5}, -0.032f});
    cases.push_back({FacingLeft<CFishAngelfish>(), 29, 0.008f, {5, 0, 5}, 0.032f});
    for (Case& c : cases) {
        for (int i = 0; i < 5; ++i) Frame(*c.fish);
        std::vector<std::array<float, 3>> still, twitched;
        c.fish->m_fJitter = 0.002f;  // one step down: 0
        CRuntimeRand::Script({5, 5, 5});
        CGlRecorder::ClearRecording();
        Frame(*c.fish);
        // With the jitter stepped down to zero, this frame gives the eyes' positions without a
        // shift.
        EXPECT_EQ(c.fish->m_fJitter, 0.0f);
        still = Positions(c.eyesFirst, 4);
        c.fish->m_fJitter = c.jitter;
        CRuntimeRand::Script(c.draws);
        CGlRecorder::ClearRecording();
        Frame(*c.fish);
        // Every scripted draw is used up, and only the listed draws are taken in this frame.
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
        // The jitter keeps its set value through the frame, so the eyes shift by jitter times size
        // 4: 0.008 * 4 = 0.032, with the sign of the jitter.
        EXPECT_FLOAT_EQ(c.fish->m_fJitter, c.jitter);
        twitched = Positions(c.eyesFirst, 4);
        // The eyes must be the last four strips drawn.
        ASSERT_EQ(CGlRecorder::Primitives().size(), c.eyesFirst + 4);
        ASSERT_EQ(still.size(), twitched.size());
        ASSERT_FALSE(still.empty());
        for (size_t v = 0; v < still.size(); ++v) {
            // The shift is equal on x and z and zero on y.
            EXPECT_NEAR(twitched[v][0] - still[v][0], c.moved, 1e-6f);
            EXPECT_EQ(twitched[v][1], still[v][1]);
            EXPECT_NEAR(twitched[v][2] - still[v][2], c.moved, 1e-6f);
        }
    }
}

TEST_F(FishAmagoAngelfishSockeyeSalmonRec, MirroredBodyHalvesSwingTheirOwnWay)
{
    // The angel's mirrored strips negate the tail swing with the table y; the
    // amago's keep it, so both halves swing together.
    auto amago = FacingLeft<CFishAmago>();
    auto angel = FacingLeft<CFishAngelfish>();
    for (int i = 0; i < 9; ++i) {
        Frame(*amago);
        Frame(*angel);
    }
    CGlRecorder::ClearRecording();
    Frame(*angel);
    // The angelfish's 18 body strips form pairs 0-1 through 16-17, and in each pair the y values
    // cancel vertex by vertex.
    for (size_t s = 0; s < 18; s += 2) {
        const auto a = Positions(s, 1), b = Positions(s + 1, 1);
        ASSERT_EQ(a.size(), b.size());
        for (size_t v = 0; v < a.size(); ++v) EXPECT_NEAR(a[v][1] + b[v][1], 0.0f, 1e-6f) << "strip " << s;
    }
    CGlRecorder::ClearRecording();
    Frame(*amago);
    float swing = 0.0f;
    for (size_t s = 0; s < 16; s += 2) {
        const auto a = Positions(s, 1), b = Positions(s + 1, 1);
        for (size_t v = 0; v < a.size(); ++v) {
            // Each column takes two consecutive vertices of a strip.
            const int k = static_cast<int>(v / 2);
            const float sum = a[v][1] + b[v][1];
            // Columns 0-5 must cancel. Further back the halves may swing together, and the largest
            // sum must exceed 0.01 to show they do.
            if (k <= 5) {
                EXPECT_NEAR(sum, 0.0f, 1e-6f) << "column " << k;  // the front does not swing
            }
            swing = std::max(swing, std::fabs(sum));
        }
    }
    EXPECT_GT(swing, 0.01f);
}
