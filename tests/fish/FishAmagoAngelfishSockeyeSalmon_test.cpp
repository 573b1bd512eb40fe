/*
 * Checks the three species' static part tables and their constructors without drawing. It tests
 * each table against its spec and array lengths, each named part's grid and vertex count, and the
 * random draws each constructor takes with the fields they set. It also checks how SetSwimRange,
 * Turn and OnCatch treat each species. Tests that build fish reset CRuntimeRand and script it
 * first, so construction reads known values, and reset it again at the end.
 */
#include "FishAmagoAngelfishSockeyeSalmonKit.h"

TEST(FishAmagoAngelfishSockeyeSalmon, EveryTableFitsItsDescriptionAndArrays)
{
    for (const ModelOf& m : kModels)
        for (int i = 0; i < m.count(); ++i) {
            const PartMesh& mesh = m.mesh(i);
            const std::vector<std::string> faults =
                ValidatePartTable(m.spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, m.lengths(i));
            // Each fault string becomes its own failure tagged with the model's name, so one run
            // lists every fault.
            for (const std::string& f : faults) ADD_FAILURE() << m.name << ": " << f;
        }
}

TEST(FishAmagoAngelfishSockeyeSalmon, GridsAndVertexCountsPerPart)
{
    struct Case {
        int model;
        const char* part;
        int rows, cols, vertices;
    };
    // A part's vertex count is not rows * cols: the amago body's 9 by 14 grid draws 448 vertices,
    // the 16 strips of 28 seen in the recording test.
    const Case cases[] = {
        {0, "body", 9, 14, 448},        {0, "upper jaw", 7, 4, 96},          {0, "lower jaw", 4, 4, 48},
        {0, "dorsal fin", 2, 14, 28},   {0, "adipose fin", 2, 9, 18},        {0, "left pectoral fin", 2, 6, 12},
        {0, "right pectoral fin", 2, 6, 12}, {0, "left pelvic fin", 2, 8, 16}, {0, "right pelvic fin", 2, 8, 16},
        {0, "anal fin", 2, 14, 28},     {0, "tail fin", 2, 20, 40},          {0, "left eye", 3, 9, 36},
        {0, "right eye", 3, 9, 36},
        {1, "body", 10, 16, 576},       {1, "lower jaw", 3, 5, 40},          {1, "upper jaw", 3, 6, 48},
        {1, "left pectoral fin", 2, 7, 14}, {1, "right pectoral fin", 2, 7, 14}, {1, "tail fin", 2, 15, 30},
        {1, "left eye", 3, 5, 20},      {1, "right eye", 3, 5, 20},
        {2, "body", 5, 12, 192},        {2, "upper jaw", 3, 10, 80},         {2, "lower jaw", 3, 7, 56},
        {2, "dorsal fin", 2, 4, 8},     {2, "adipose fin", 2, 5, 10},        {2, "pectoral fins", 2, 5, 20},
        {2, "pelvic fins", 2, 3, 12},   {2, "anal fin", 2, 5, 10},           {2, "tail fin", 2, 11, 22},
        {2, "eyes", 3, 5, 40},
    };
    int totals[3] = {};
    int parts[3] = {};
    for (const Case& c : cases) {
        const PartMesh* mesh = Named(kModels[c.model], c.part);
        ASSERT_NE(mesh, nullptr) << kModels[c.model].name << " " << c.part;
        EXPECT_EQ(mesh->rows, c.rows) << c.part;
        EXPECT_EQ(mesh->cols, c.cols) << c.part;
        EXPECT_EQ(PartVertexCount(*mesh), c.vertices) << kModels[c.model].name << " " << c.part;
        totals[c.model] += PartVertexCount(*mesh);
        ++parts[c.model];
    }
    // The amago and salmon totals equal their summed strip sizes in the recording test; the
    // angelfish total is not checked here.
    EXPECT_EQ(totals[0], 834);
    EXPECT_EQ(totals[2], 450);
    // The cases must name every part of each model, so a part missing from the list makes this
    // fail.
    for (int m = 0; m < 3; ++m) EXPECT_EQ(parts[m], kModels[m].count()) << kModels[m].name;
}

TEST(FishAmagoAngelfishSockeyeSalmon, ConstructorDraws)
{
    struct Case {
        const char* name;
        std::vector<int> script;
        uint64_t draws;
    };
    // Amago: heading, two mouth counters, spare timer. Angel: one more first
    // (the pitch's sign). The player's fish: no heading.
    const Case cases[] = {{"amago", {2, 17, 29, 399}, 4}, {"angelfish", {7, 2, 17, 29, 399}, 5}, {"sockeyesalmon", {17, 29, 399}, 3}};
    for (const Case& c : cases) {
        CRuntimeRand::Reset();
        CRuntimeRand::Script(c.script);
        std::unique_ptr<CFishBase> fish = FindFishSpecies(c.name)->create();
        // The draw count equals the script's length and nothing is left over, so each constructor
        // draws exactly the listed number of values.
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws) << c.name;
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << c.name;
        EXPECT_EQ(fish->m_nSpareTimer, 199) << c.name;
        EXPECT_EQ(fish->m_nSpareCount, 8) << c.name;
        EXPECT_EQ(fish->m_fTargetPitch, 0.0f) << c.name;
        EXPECT_EQ(fish->m_bMouthClosed, 1) << c.name;
    }
    CRuntimeRand::Reset();
    // This is the amago's script from the table above, now read back field by field.
    CRuntimeRand::Script({2, 17, 29, 399});
    CFishAmago amago;
    EXPECT_EQ(amago.m_nHeading, 180);
    EXPECT_EQ(amago.m_bFacingLeft, 0);
    EXPECT_EQ(amago.m_mouth.counter, 2);
    EXPECT_EQ(amago.m_mouth2.counter, 14);
    EXPECT_EQ(amago.m_nSize, 4);
    EXPECT_FLOAT_EQ(amago.m_fSpeed, 0.21f);
    EXPECT_EQ(amago.m_caudalWave.freq, 0.31415924f);
    EXPECT_EQ(amago.m_tailWave.freq, 0.26179937f);

    CRuntimeRand::Reset();
    CRuntimeRand::Script({7, 2, 17, 29, 399});
    CFishAngelfish angel;
    EXPECT_EQ(angel.m_nHeading, 180);  // the second draw is the heading's
    EXPECT_EQ(angel.m_mouth.counter, 2);
    EXPECT_EQ(angel.m_mouth2.counter, 14);
    EXPECT_EQ(angel.m_pectoralWave.freq, 0.13089968f);
    EXPECT_EQ(angel.m_fSpareValue, 0.1f);

    CRuntimeRand::Reset();
    CRuntimeRand::Script({17, 29, 399});
    CFishSockeyeSalmon player;
    // From the same draws 17 and 29, the salmon's lower and upper mouth counters get the 2 and 14
    // that the amago's two mouth counters got.
    EXPECT_EQ(player.m_mouthLower.counter, 2);
    EXPECT_EQ(player.m_mouthUpper.counter, 14);
    EXPECT_EQ(player.m_nGraceFrames, 200);
    EXPECT_EQ(player.m_nScore, 0);
    EXPECT_EQ(player.m_fSize, 6.0f);
    EXPECT_EQ(player.m_nHeading, 0);
    EXPECT_EQ(player.m_bFacingLeft, 0);
    EXPECT_FLOAT_EQ(player.m_fSpeed, 0.1f);
    CRuntimeRand::Reset();
}

TEST(FishAmagoAngelfishSockeyeSalmon, SwimRangeWallStateAndTurns)
{
    CRuntimeRand::Reset();
    CFishAmago amago;
    CFishAngelfish angel;
    CFishSockeyeSalmon player;
    for (CFishBase* f : {static_cast<CFishBase*>(&amago), static_cast<CFishBase*>(&angel),
                         static_cast<CFishBase*>(&player)})
        f->m_nWallHit = 2;
    amago.SetSwimRange(-50, 50, 3, -22, -75, -75);
    angel.SetSwimRange(-50, 50, 3, -22, -75, -75);
    player.SetSwimRange(-50, 50, 3, -30.5f, -75, -75);
    EXPECT_EQ(amago.m_nWallHit, 2);
    EXPECT_EQ(angel.m_nWallHit, 0);
    EXPECT_EQ(player.m_nWallHit, 2);
    // The salmon's bottom ends 5 above the -30.5 passed in.
    EXPECT_FLOAT_EQ(player.m_fSwimBottom, -25.5f);
    EXPECT_EQ(angel.m_boxOuter[5], -0.5f);
    EXPECT_EQ(angel.m_headPoint[2], 0.153061f);
    EXPECT_EQ(player.m_headPoint[2], -0.0913785f);
    EXPECT_EQ(player.m_boxOuter[0], -0.183375f);

    // The player's fish ignores turns and catches.
    player.m_nHeading = 180;
    player.m_bFacingLeft = 0;
    // Neither the turns nor the catch may change the heading or facing set just above.
    player.Turn(0.0f, 0, 8);
    player.Turn(0.0f, 0, 1);
    player.OnCatch(0.0f, 0, 7);
    EXPECT_EQ(player.m_nHeading, 180);
    EXPECT_EQ(player.m_bFacingLeft, 0);
    CRuntimeRand::Reset();
}
