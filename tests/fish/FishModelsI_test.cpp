/*
 * Checks the mesh tables and constructors of three fish models, reached through a table of
 * per-model function pointers. `kModels` gives each model's mesh count, meshes, specs and array
 * lengths; `Named` and `At` look up parts and grid vertices, and `ExpectVertex` compares all eight
 * floats of a vertex. The table tests check grids, vertex counts, exact rows and how jaws meet the
 * body column. The behaviour tests script `CRuntimeRand` before constructing, so each expected
 * value follows from a known sequence of draws. They also call `Reset` afterwards so later tests
 * start from a clean generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fish/FishAmago.h"
#include "fish/FishAngel.h"
#include "fish/FishBenizake.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

namespace {

// One row per model: the static functions that `ModelOf` entries expose, called with a part index
// from 0 to `count() - 1`.
struct ModelOf {
    const char* name;
    int (*count)();
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    PartArrayLengths (*lengths)(int);
};

// Index order matters: tests below address models as 0 (amago), 1 (angel) and 2 (benizake).
const ModelOf kModels[] = {
    {"amago", &CFishAmago::MeshCount, &CFishAmago::Mesh, &CFishAmago::Spec, &CFishAmago::Lengths},
    {"angel", &CFishAngel::MeshCount, &CFishAngel::Mesh, &CFishAngel::Spec, &CFishAngel::Lengths},
    {"benizake", &CFishBenizake::MeshCount, &CFishBenizake::Mesh, &CFishBenizake::Spec, &CFishBenizake::Lengths},
};

// Linear search that returns the first mesh whose name equals `name`, or nullptr if none does;
// several tests dereference the result directly, so the names they pass must exist.
const PartMesh* Named(const ModelOf& m, const std::string& name)
{
    for (int i = 0; i < m.count(); ++i)
        if (name == m.mesh(i).name) return &m.mesh(i);
    return nullptr;
}

// Row-major lookup with no bounds check: angel's 10×16 body at row 9, column 15 reads entry 9 * 16
// + 15 = 159, the last one.
const PartVertex& At(const PartMesh& mesh, int r, int k) { return mesh.table[r * mesh.cols + k]; }

// Packs both vertices into matching 8-float arrays so one loop reports a mismatch by index: 0–2
// position, 3–5 normal, 6–7 texture coordinates.
void ExpectVertex(const PartVertex& v, const PartVertex& e, const std::string& where)
{
    const float got[8] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t};
    const float want[8] = {e.x, e.y, e.z, e.nx, e.ny, e.nz, e.s, e.t};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << where << " component " << i;
}

} // namespace

// Runs the validator on every part of every model and turns each returned fault string into its
// own failure, prefixed by the model name.
TEST(FishModelsI, EveryTableFitsItsDescriptionAndArrays)
{
    for (const ModelOf& m : kModels)
        for (int i = 0; i < m.count(); ++i) {
            const PartMesh& mesh = m.mesh(i);
            const std::vector<std::string> faults =
                ValidatePartTable(m.spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, m.lengths(i));
            for (const std::string& f : faults) ADD_FAILURE() << m.name << ": " << f;
        }
}

// Each case names a model index, a part name, its grid and its vertex count. The counts are not
// rows × cols (amago's 9×14 body is 448), so they come from `PartVertexCount`, not from the grid.
TEST(FishModelsI, GridsAndVertexCountsPerPart)
{
    struct Case {
        int model;
        const char* part;
        int rows, cols, vertices;
    };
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
    // Per-model sums of vertex counts and of parts listed, filled in by the loop below.
    int totals[3] = {};
    int parts[3] = {};
    for (const Case& c : cases) {
        const PartMesh* mesh = Named(kModels[c.model], c.part);
        // ASSERT stops the test here because the lines below dereference the mesh.
        ASSERT_NE(mesh, nullptr) << kModels[c.model].name << " " << c.part;
        EXPECT_EQ(mesh->rows, c.rows) << c.part;
        EXPECT_EQ(mesh->cols, c.cols) << c.part;
        EXPECT_EQ(PartVertexCount(*mesh), c.vertices) << kModels[c.model].name << " " << c.part;
        totals[c.model] += PartVertexCount(*mesh);
        ++parts[c.model];
    }
    // 448 + 96 + 48 + 28 + 18 + 12 + 12 + 16 + 16 + 28 + 40 + 36 + 36 = 834 for amago, and 192 +
    // 80 + 56 + 8 + 10 + 20 + 12 + 10 + 22 + 40 = 450 for benizake; angel's total is not checked.
    EXPECT_EQ(totals[0], 834);
    EXPECT_EQ(totals[2], 450);
    // Equal counts mean the case list covers every part of each model (13, 8 and 10), provided the
    // names are distinct.
    for (int m = 0; m < 3; ++m) EXPECT_EQ(parts[m], kModels[m].count()) << kModels[m].name;
}

TEST(FishModelsI, AmagoPectoralFinRowsAreTheKnownOnes)
{
    // The fin's 2×6 grid: row 0 is the root, where columns 0–2 share one point and 3–5 another;
    // row 1 is the free edge, with its own point in every column.
    const PartMesh& fin = *Named(kModels[0], "left pectoral fin");
    const PartVertex rootFront = {-0.327f, -0.020f, -0.067f, -0.721f, -0.560f, -0.408f, 0.322f, 1.241f};
    const PartVertex rootBack = {-0.315f, -0.025f, -0.070f, 0.158f, 0.619f, -0.769f, 0.349f, 1.230f};
    const PartVertex edge[6] = {
        {-0.241f, -0.164f, -0.021f, -0.461f, -0.503f, -0.731f, 0.656f, 1.379f},
        {-0.217f, -0.157f, -0.042f, -0.456f, -0.512f, -0.728f, 0.683f, 1.316f},
        {-0.207f, -0.135f, -0.063f, -0.441f, -0.514f, -0.736f, 0.666f, 1.253f},
        {-0.206f, -0.118f, -0.076f, -0.439f, -0.502f, -0.745f, 0.645f, 1.214f},
        {-0.207f, -0.099f, -0.088f, -0.449f, -0.499f, -0.741f, 0.617f, 1.177f},
        {-0.216f, -0.083f, -0.093f, -0.455f, -0.495f, -0.740f, 0.581f, 1.162f},
    };
    for (int k = 0; k < 6; ++k) {
        ExpectVertex(At(fin, 0, k), k < 3 ? rootFront : rootBack, "root " + std::to_string(k));
        ExpectVertex(At(fin, 1, k), edge[k], "edge " + std::to_string(k));
    }
    // The right fin draws the same table mirrored.
    const PartMesh& right = *Named(kModels[0], "right pectoral fin");
    // Both fins share one table, so raw y matches; the `Mirror` flag, not the table, marks the
    // right fin as drawn only mirrored.
    EXPECT_EQ(right.table[0].y, fin.table[0].y);
    EXPECT_EQ(right.mirror, Mirror::MirroredOnly);
}

TEST(FishModelsI, AngelRowsAreTheKnownOnes)
{
    // Angel's fin root is a single repeated point across all seven columns.
    const PartMesh& fin = *Named(kModels[1], "left pectoral fin");
    const PartVertex root = {-0.1748f, -0.0225f, -0.0222f, -0.7008f, -0.7063f, 0.1000f, 0.6230f, 1.0786f};
    const PartVertex edge[7] = {
        {-0.0976f, -0.0771f, 0.0360f, -0.5811f, -0.8110f, 0.0684f, 0.7622f, 1.1836f},
        {-0.0815f, -0.0891f, 0.0315f, -0.5795f, -0.8119f, 0.0702f, 0.7942f, 1.1794f},
        {-0.0828f, -0.0905f, 0.0037f, -0.5736f, -0.8164f, 0.0669f, 0.7979f, 1.1359f},
        {-0.0892f, -0.0882f, -0.0234f, -0.5679f, -0.8207f, 0.0626f, 0.7917f, 1.0924f},
        {-0.0969f, -0.0843f, -0.0427f, -0.5691f, -0.8201f, 0.0600f, 0.7813f, 1.0609f},
        {-0.1105f, -0.0766f, -0.0671f, -0.5787f, -0.8129f, 0.0662f, 0.7607f, 1.0203f},
        {-0.1308f, -0.0626f, -0.0734f, -0.5811f, -0.8110f, 0.0684f, 0.7232f, 1.0068f},
    };
    for (int k = 0; k < 7; ++k) {
        ExpectVertex(At(fin, 0, k), root, "root " + std::to_string(k));
        ExpectVertex(At(fin, 1, k), edge[k], "edge " + std::to_string(k));
    }

    const PartMesh& body = *Named(kModels[1], "body");
    // Row 0 is the back line from head to tail as (x, z) pairs; its y must be exactly 0.
    const float back[16][2] = {{-0.3024f, 0.0766f}, {-0.2614f, 0.1053f}, {-0.2383f, 0.1299f}, {-0.2054f, 0.1559f},
                               {-0.1734f, 0.1733f}, {-0.1344f, 0.1865f}, {-0.0959f, 0.1956f}, {-0.0586f, 0.1945f},
                               {-0.0226f, 0.1823f}, {-0.0086f, 0.1745f}, {0.0185f, 0.1505f},  {0.0453f, 0.1239f},
                               {0.0641f, 0.0931f},  {0.0821f, 0.0594f},  {0.1111f, 0.0480f},  {0.1428f, 0.0532f}};
    for (int k = 0; k < 16; ++k) {
        EXPECT_FLOAT_EQ(At(body, 0, k).x, back[k][0]) << k;
        EXPECT_EQ(At(body, 0, k).y, 0.0f) << k;
        EXPECT_FLOAT_EQ(At(body, 0, k).z, back[k][1]) << k;
    }
    // The belly line: from the chin down to the lowest point and back up to the tail.
    EXPECT_FLOAT_EQ(At(body, 9, 0).x, -0.3165f);
    EXPECT_FLOAT_EQ(At(body, 9, 0).z, 0.0405f);
    EXPECT_FLOAT_EQ(At(body, 9, 15).x, 0.1328f);
    EXPECT_FLOAT_EQ(At(body, 9, 15).z, -0.0508f);
    // Starts above any belly z so that the first column is taken; strict < keeps the first column
    // on ties.
    float lowest = 1.0f;
    int lowestAt = -1;
    for (int k = 0; k < 16; ++k)
        if (At(body, 9, k).z < lowest) lowest = At(body, 9, k).z, lowestAt = k;
    EXPECT_FLOAT_EQ(lowest, -0.1902f);
    EXPECT_FLOAT_EQ(At(body, 9, lowestAt).x, -0.0665f);
    // The mouth column: upper lip line, lower lip line, the jaws between.
    for (int r = 0; r < 5; ++r) EXPECT_FLOAT_EQ(At(body, r, 0).z, 0.0766f) << r;
    // Rows 5–9 of column 0 stay inside the lower lip band, with a 1e-6 slack for float rounding.
    for (int r = 5; r < 10; ++r) {
        EXPECT_GE(At(body, r, 0).z, 0.0365f - 1e-6f) << r;
        EXPECT_LE(At(body, r, 0).z, 0.0469f + 1e-6f) << r;
    }
    // The jaws end on the body's first column (the lower on rows 9 to 5, the
    // upper on rows 0 to 4 and row 2 of the second column).
    const PartMesh& lower = *Named(kModels[1], "lower jaw");
    const PartMesh& upper = *Named(kModels[1], "upper jaw");
    // The jaw row runs in the opposite order to the body column: k = 0 meets body row 9 and k = 4
    // meets row 5, so the positions must match bit for bit.
    for (int k = 0; k < 5; ++k) {
        const PartVertex& j = At(lower, 2, k);
        const PartVertex& b = At(body, 9 - k, 0);
        EXPECT_EQ(j.x, b.x) << k;
        EXPECT_EQ(j.y, b.y) << k;
        EXPECT_EQ(j.z, b.z) << k;
    }
    // The upper jaw's last point (k = 5) lands on body row 2 of column 1, not column 0; only x and
    // z are compared here.
    for (int k = 0; k < 6; ++k) {
        const PartVertex& j = At(upper, 2, k);
        const PartVertex& b = k < 5 ? At(body, k, 0) : At(body, 2, 1);
        EXPECT_EQ(j.x, b.x) << k;
        EXPECT_EQ(j.z, b.z) << k;
    }
}

TEST(FishModelsI, PlayerFishHeadRowsAreTheKnownOnes)
{
    // Body column 0 from row 0 to row 4; rows 0 and 4 lie on the mid-plane (y = 0).
    const PartVertex head[5] = {
        {-0.422f, 0.0f, -0.081f, -0.512f, 0.0f, -0.859f, 0.090f, 1.502f},
        {-0.413f, -0.018f, -0.083f, -0.469f, -0.408f, -0.783f, 0.100f, 1.499f},
        {-0.394f, -0.040f, -0.080f, 0.343f, -0.857f, 0.384f, 0.120f, 1.503f},
        {-0.392f, -0.047f, -0.012f, -0.347f, -0.747f, -0.568f, 0.122f, 1.576f},
        {-0.388f, 0.0f, 0.028f, -0.217f, 0.0f, 0.976f, 0.127f, 1.619f},
    };
    const PartMesh& body = *Named(kModels[2], "body");
    for (int r = 0; r < 5; ++r) ExpectVertex(At(body, r, 0), head[r], "body row " + std::to_string(r));
    // The jaws close onto that column: the upper on its middle flank to back
    // line, the lower on its belly line to middle flank.
    const PartMesh& upper = *Named(kModels[2], "upper jaw");
    const PartMesh& lower = *Named(kModels[2], "lower jaw");
    // Row 2 of the head column is shared: it is row 0 of the upper jaw's column 9 and row 2 of the
    // lower jaw's column 6.
    for (int r = 0; r < 3; ++r) {
        ExpectVertex(At(upper, r, 9), head[r + 2], "upper jaw row " + std::to_string(r));
        ExpectVertex(At(lower, r, 6), head[r], "lower jaw row " + std::to_string(r));
    }
    // Their tips are at the snout.
    EXPECT_NEAR(At(upper, 2, 0).x, -0.5f, 0.01f);
    EXPECT_NEAR(At(lower, 0, 0).x, -0.495f, 0.01f);
}

// Each constructor consumes its scripted values in order. An exact draw count together with an
// empty script proves it made neither more nor fewer draws.
TEST(FishModelsI, ConstructorDraws)
{
    struct Case {
        const char* name;
        std::vector<int> script;
        uint64_t draws;
    };
    // Amago: heading, two mouth counters, spare timer. Angel: one more first
    // (the pitch's sign). The player's fish: no heading.
    const Case cases[] = {{"amago", {2, 17, 29, 399}, 4}, {"angel", {7, 2, 17, 29, 399}, 5}, {"benizake", {17, 29, 399}, 3}};
    // Species are built by name through the registry, which covers the same constructors the
    // direct constructions below use.
    for (const Case& c : cases) {
        CRuntimeRand::Reset();
        CRuntimeRand::Script(c.script);
        std::unique_ptr<CFishBase> fish = FindFishSpecies(c.name)->create();
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws) << c.name;
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << c.name;
        // In every script 399 comes out as the spare timer 199 and 17 and 29 as mouth counters 2
        // and 14, whichever draws come first.
        EXPECT_EQ(fish->m_nSpareTimer, 199) << c.name;
        EXPECT_EQ(fish->m_nSpareCount, 8) << c.name;
        EXPECT_EQ(fish->m_fTargetPitch, 0.0f) << c.name;
        EXPECT_EQ(fish->m_bMouthClosed, 1) << c.name;
    }
    CRuntimeRand::Reset();
    CRuntimeRand::Script({2, 17, 29, 399});
    CFishAmago amago;
    // Amago's first scripted value, 2, gives heading 180 and not facing left.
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
    CFishAngel angel;
    EXPECT_EQ(angel.m_nHeading, 180);  // the second draw is the heading's
    EXPECT_EQ(angel.m_mouth.counter, 2);
    EXPECT_EQ(angel.m_mouth2.counter, 14);
    EXPECT_EQ(angel.m_pectoralWave.freq, 0.13089968f);
    EXPECT_EQ(angel.m_fSpareValue, 0.1f);

    CRuntimeRand::Reset();
    CRuntimeRand::Script({17, 29, 399});
    // Benizake's script has no heading value; heading is 0 and the counters read the same 17 and
    // 29 as the other fish.
    CFishBenizake player;
    EXPECT_EQ(player.m_mouthLower.counter, 2);
    EXPECT_EQ(player.m_mouthUpper.counter, 14);
    EXPECT_EQ(player.m_nGraceFrames, 200);
    EXPECT_EQ(player.m_nScore, 0);
    EXPECT_EQ(player.m_fSize, 6.0f);
    EXPECT_EQ(player.m_nHeading, 0);
    EXPECT_EQ(player.m_bFacingLeft, 0);
    EXPECT_FLOAT_EQ(player.m_fSpeed, 0.1f);
    // Resets so the scripted state does not carry into later tests.
    CRuntimeRand::Reset();
}

TEST(FishModelsI, PlayerSizeFromGraceAndScore)
{
    struct Case {
        int grace, score;
        float size;
    };
    const Case cases[] = {{200, 0, 0.0f}, {0, 0, 6.0f}, {0, 99, 7.98f}, {0, 100, 6.0f}, {200, 250, 1.0f},
                          {100, 0, 3.0f}, {199, 0, 0.03f}};
    // At score 0 the size grows 0.03 per grace frame below 200: grace 199 gives 0.03, 100 gives 3
    // and 0 gives 6. With grace 0, score 99 gives 7.98 but 100 drops back to 6.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CFishBenizake::SizeFor(c.grace, c.score), c.size) << c.grace << ", " << c.score;
    // EXPECT_EQ pins these two results bit-exactly, where EXPECT_FLOAT_EQ above allows a few ULPs.
    EXPECT_EQ(CFishBenizake::SizeFor(0, 0), 6.0f);
    EXPECT_EQ(CFishBenizake::SizeFor(0, 99), 7.98f);
}

TEST(FishModelsI, SwimRangeWallStateAndTurns)
{
    CRuntimeRand::Reset();
    CFishAmago amago;
    CFishAngel angel;
    CFishBenizake player;
    for (CFishBase* f : {static_cast<CFishBase*>(&amago), static_cast<CFishBase*>(&angel),
                         static_cast<CFishBase*>(&player)})
        f->m_nWallHit = 2;
    // All three get the same range except the bottom; each bottom comes back raised by 5, as -30.5
    // becomes -25.5 for the player.
    amago.SetSwimRange(-50, 50, 3, -22, -75, -75);
    angel.SetSwimRange(-50, 50, 3, -22, -75, -75);
    player.SetSwimRange(-50, 50, 3, -30.5f, -75, -75);
    // Only the angel's SetSwimRange clears the wall-hit state set to 2 above.
    EXPECT_EQ(amago.m_nWallHit, 2);
    EXPECT_EQ(angel.m_nWallHit, 0);
    EXPECT_EQ(player.m_nWallHit, 2);
    EXPECT_FLOAT_EQ(player.m_fSwimBottom, -25.5f);
    EXPECT_EQ(angel.m_boxOuter[5], -0.5f);
    EXPECT_EQ(angel.m_headPoint[2], 0.153061f);
    EXPECT_EQ(player.m_headPoint[2], -0.0913785f);
    EXPECT_EQ(player.m_boxOuter[0], -0.183375f);

    // The player's fish ignores turns and catches.
    player.m_nHeading = 180;
    player.m_bFacingLeft = 0;
    // Neither turn calls nor the catch call may change the heading or facing set just above.
    player.Turn(0.0f, 0, 8);
    player.Turn(0.0f, 0, 1);
    player.OnCatch(0.0f, 0, 7);
    EXPECT_EQ(player.m_nHeading, 180);
    EXPECT_EQ(player.m_bFacingLeft, 0);
    CRuntimeRand::Reset();
}
