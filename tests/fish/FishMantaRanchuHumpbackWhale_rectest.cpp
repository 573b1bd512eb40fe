// What the manta (slot 20), the ranchu (slot 16) and the humpback (slot 14)
// share, as tables across the three: their construction, the strips and
// vertices of one Draw, the random draws of each frame, their tables against
// the ranges they must fill, and their places in the species table.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "fish/FishManta.h"
#include "fish/FishRanchu.h"
#include "fish/FishSpecies.h"
#include "fish/FishHumpbackWhale.h"
#include "geometry/MeshValidator.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

namespace {

// One row per species, holding what every test below checks a fish against. The tests read the
// strips and vertices fields in drawing order, so strips[m] describes the m-th mesh drawn.
struct Species {
    const char* name;
    int slot;
    std::function<std::unique_ptr<CFishBase>()> make;
    // This is the number of CRuntimeRand draws the constructor takes. Make sizes its script to
    // exactly this length, and the constants test checks that none of the script is left over.
    int constructionDraws;
    int size;
    float speed;
    int segments;       // entries FollowHeading turns
    int jitterDraws;    // per frame, after the follower's
    // The tables test loops over meshCount meshes. The Draw test loops over the entries of strips.
    int meshCount;
    // These are plain function pointers. The wrappers below give each species one to store here.
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    // Strips and vertices per strip of each mesh, in drawing order.
    std::vector<std::pair<int, int>> strips;
    // The sum of strips times vertices per strip. For the whale: 10×40 + 10×10 + 2×26 + 1×46 =
    // 598.
    int vertices;
    bool gatedByParts;  // draws nothing while the parts flag is clear
};

// Wrappers that turn each class's Mesh and Spec into a function with the pointer type Species
// stores.
const PartMesh& MantaMesh(int i) { return CFishManta::Mesh(i); }
const MeshSpec& MantaSpec(int i) { return CFishManta::Spec(i); }
const PartMesh& RanchuMesh(int i) { return CFishRanchu::Mesh(i); }
const MeshSpec& RanchuSpec(int i) { return CFishRanchu::Spec(i); }
const PartMesh& HumpbackWhaleMesh(int i) { return CFishHumpbackWhale::Mesh(i); }
const MeshSpec& HumpbackWhaleSpec(int i) { return CFishHumpbackWhale::Spec(i); }

// Built once on first use. The tables test indexes its lengths array by the same position, so the
// order here (manta, ranchu, humpbackwhale) must match that array.
const std::vector<Species>& AllSpecies()
{
    // The manta row gives 2 construction draws, size 9, 10 following segments, 2 jitter draws per
    // frame and drawing while the parts flag is clear. Its strips add up to 764 vertices.
    static const std::vector<Species> all = {
        {"manta", 20, [] { return std::make_unique<CFishManta>(); }, 2, 9, 0.21f, 10, 2, CFishManta::kMeshCount,
         MantaMesh, MantaSpec,
         // patch and its mirror, disc strip by strip with mirrors, tail, fin, lobes, eyes
         {{2, 6}, {14, 26}, {4, 20}, {2, 8}, {7, 18}, {7, 18}, {2, 10}, {2, 10}}, 764, false},
        {"ranchu", 16, [] { return std::make_unique<CFishRanchu>(); }, 4, 4, 0.29f, 23, 0, CFishRanchu::kMeshCount,
         RanchuMesh, RanchuSpec,
         {{10, 46}, {6, 14}, {2, 12}, {2, 46}, {2, 38}, {2, 20}, {2, 70}, {4, 14}}, 972, true},
        {"humpbackwhale", 14, [] { return std::make_unique<CFishHumpbackWhale>(); }, 4, 9, 0.29f, 20, 0, CFishHumpbackWhale::kMeshCount,
         HumpbackWhaleMesh, HumpbackWhaleSpec, {{10, 40}, {10, 10}, {2, 26}, {1, 46}}, 598, true},
    };
    return all;
}

// Builds a fish facing the heading asked for. Only the parity of the first construction draw
// matters to the heading: an even value gives 180 and an odd one gives 0. The remaining draws are
// zero.
std::unique_ptr<CFishBase> Make(const Species& s, int heading)
{
    CRuntimeRand::Reset();
    // The script is exactly as long as construction consumes. script[0] needs constructionDraws to
    // be at least 1.
    std::vector<int> script(static_cast<size_t>(s.constructionDraws), 0);
    script[0] = heading == 180 ? 0 : 1;
    CRuntimeRand::Script(script);
    auto fish = s.make();
    // This is the same swim range the kit's MakeFish sets.
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    // Resetting after construction keeps construction's draws and any leftover script out of what
    // the tests count next.
    CRuntimeRand::Reset();
    return fish;
}

} // namespace

// Run for both parities of the first draw (10 and 11). Construction must consume exactly
// constructionDraws values. The even value gives heading 180 facing right (m_bFacingLeft 0), and
// the odd value gives heading 0 facing left.
TEST_F(RecorderTest, SpeciesVConstructionDrawsAndConstants)
{
    for (const Species& s : AllSpecies())
        for (int parity : {0, 1}) {
            CRuntimeRand::Reset();
            std::vector<int> script(static_cast<size_t>(s.constructionDraws), 7);
            script[0] = 10 + parity;
            CRuntimeRand::Script(script);
            auto fish = s.make();
            EXPECT_EQ(CRuntimeRand::DrawCount(), static_cast<uint64_t>(s.constructionDraws)) << s.name;
            EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << s.name;
            EXPECT_EQ(fish->m_nHeading, parity ? 0 : 180) << s.name;
            EXPECT_EQ(fish->m_bFacingLeft, parity ? 1 : 0) << s.name;
            EXPECT_EQ(fish->m_nSize, s.size) << s.name;
            // Compared exactly: the stored speed must be the very float literal of the table.
            EXPECT_EQ(fish->m_fSpeed, s.speed) << s.name;
            EXPECT_EQ(fish->m_bScaleParts, 1) << s.name;
            EXPECT_EQ(fish->m_bMouthClosed, 1) << s.name;
            EXPECT_EQ(fish->m_fTargetPitch, 0.0f) << s.name;
            EXPECT_EQ(fish->m_fSwimAngle, 0.0f) << s.name;
            EXPECT_EQ(fish->m_nDrawMode, 0) << s.name;
        }
}

// Each wave record starts at phase 0 with counter 0. Frequency and step are compared within 1e-7
// because the table lists them as rounded decimals. Amplitude is compared exactly.
TEST_F(RecorderTest, SpeciesVWaveRecordsStartAsTabled)
{
    struct Rec {
        const char* name;
        const FishWave* wave;
        float freq, amp, step;
    };
    CRuntimeRand::Reset();
    CFishManta manta;
    CFishRanchu ranchu;
    CFishHumpbackWhale whale;
    const Rec recs[] = {
        {"manta 1", &manta.m_wave1, 0.7853981f, 0.01f, 0.5235987f},
        {"manta 2", &manta.m_wave2, 0.3141592f, 0.01f, 0.5235987f},
        {"ranchu tail", &ranchu.m_tailWave, 0.2617994f, 0.1f, 0.7853982f},
        {"ranchu 1", &ranchu.m_wave1, 0.3141593f, 0.02f, 0.5235988f},
        {"ranchu 2", &ranchu.m_wave2, 0.3141593f, 0.02f, 0.5235988f},
        {"ranchu 3", &ranchu.m_wave3, 0.3141593f, 0.02f, 0.5235988f},
        {"ranchu 4", &ranchu.m_wave4, 0.3141593f, 0.02f, 0.7853982f},
        {"whale tail", &whale.m_tailWave, 0.26179937f, 0.1f, 0.7853981f},
        {"whale 1", &whale.m_wave1, 0.098174766f, 0.05f, 0.52359873f},
        {"whale 2", &whale.m_wave2, 0.19634953f, 0.01f, 0.52359873f},
    };
    for (const Rec& r : recs) {
        EXPECT_EQ(r.wave->phase, 0.0f) << r.name;
        EXPECT_EQ(r.wave->counter, 0) << r.name;
        EXPECT_NEAR(r.wave->freq, r.freq, 1e-7) << r.name;
        EXPECT_EQ(r.wave->amp, r.amp) << r.name;
        EXPECT_NEAR(r.wave->step, r.step, 1e-7) << r.name;
    }
    // Only the manta has a nonzero jitter step, which fits its being the only species with jitter
    // draws per frame.
    EXPECT_EQ(manta.m_fJitterLimit, 0.008f);
    EXPECT_EQ(manta.m_fJitterStep, 0.002f);
    EXPECT_EQ(manta.m_fJitter, 0.0f);
    EXPECT_EQ(ranchu.m_fJitterStep, 0.0f);
    EXPECT_EQ(whale.m_fJitterStep, 0.0f);
}

// The strips of one Draw, mesh by mesh in order, all quad strips; the
// classes whose parts the parts flag gates draw nothing while it is clear.
TEST_F(RecorderTest, SpeciesVDrawStripsAndVertices)
{
    // For each species, one frame at heading 0 is recorded, and its primitives are walked mesh by
    // mesh against the strip table.
    for (const Species& s : AllSpecies()) {
        auto fish = Make(s, 0);
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        const auto& prims = CGlRecorder::Primitives();
        // p walks the primitives across all meshes. Each mesh must own strips[m].first consecutive
        // quad strips, each with strips[m].second vertices.
        size_t p = 0;
        int total = 0;
        for (size_t m = 0; m < s.strips.size(); ++m) {
            // The stored table holds exactly one strip's worth of vertices per strip. For the
            // manta disc that is 14 × 26 = 364.
            EXPECT_EQ(PartVertexCount(s.mesh(static_cast<int>(m))), s.strips[m].first * s.strips[m].second)
                << s.name << " mesh " << m;
            for (int k = 0; k < s.strips[m].first; ++k, ++p) {
                // The ASSERT stops this species before prims is indexed past its end.
                ASSERT_LT(p, prims.size()) << s.name;
                EXPECT_EQ(prims[p].mode, static_cast<GLenum>(GL_QUAD_STRIP)) << s.name;
                EXPECT_EQ(prims[p].vertexCount, static_cast<uint32_t>(s.strips[m].second)) << s.name << " mesh " << m;
                total += static_cast<int>(prims[p].vertexCount);
            }
        }
        // No primitive may follow the last expected strip.
        EXPECT_EQ(p, prims.size()) << s.name;
        EXPECT_EQ(total, s.vertices) << s.name;
        // One Draw pushes and pops the matrix exactly once.
        EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u) << s.name;
        EXPECT_EQ(CGlRecorder::Count("glPopMatrix"), 1u) << s.name;

        // Clearing the parts flag and drawing in mode 3 still records the mode. Ranchu and whale
        // then emit no primitives, while the manta still draws.
        fish->m_bScaleParts = 0;
        CGlRecorder::ClearRecording();
        fish->Draw(3);
        EXPECT_EQ(fish->m_nDrawMode, 3) << s.name;
        EXPECT_EQ(CGlRecorder::Primitives().empty(), s.gatedByParts) << s.name;
    }
}

// Turning from 0 to 180: one follower draw per frame until the swim angle
// arrives at the 12th call, two while the segment entries catch up (N + 1
// calls: the last entry lags N - 1 steps and one call finds them settled),
// then one; the manta's jitter adds two to every frame.
TEST_F(RecorderTest, SpeciesVRandomDrawsPerFrame)
{
    for (const Species& s : AllSpecies()) {
        auto fish = Make(s, 180);
        // Two follower draws come at calls 12 through 12 + segments, and one comes at every other
        // call. For the manta (10 segments), calls 12 to 22 cost 2 + 2 jitter = 4 draws, and call
        // 23 costs 3.
        const int settledAt = 12 + s.segments;
        for (int call = 1; call <= settledAt + 5; ++call) {
            // Putting x back at the centre each frame keeps the fish away from the walls, as the
            // kit's DrawAtCentre does, so only the turn drives the follower.
            fish->m_fPosX = 0.0f;
            const uint64_t before = CRuntimeRand::DrawCount();
            fish->Draw(0);
            const int follower = call >= 12 && call <= settledAt ? 2 : 1;
            EXPECT_EQ(CRuntimeRand::DrawCount() - before, static_cast<uint64_t>(follower + s.jitterDraws))
                << s.name << " call " << call;
        }
        // After settledAt + 5 calls the turn must have finished at 180.
        EXPECT_EQ(fish->m_fSwimAngle, 180.0f) << s.name;
    }
}

// Every table fits its description (box, unit normals, texture region,
// closed rings, the array lengths its rules read).
TEST_F(RecorderTest, SpeciesVTablesFitTheirDescriptions)
{
    // The array lengths ValidatePartTable checks each mesh's rules against. The manta uses fixed
    // lengths 10, 10 and 4. The others use their segment count twice plus the mesh's wave length.
    struct Lengths {
        const char* name;
        PartArrayLengths (*of)(int);
    };
    const Lengths lengths[] = {
        {"manta", [](int) { return PartArrayLengths{10, 10, 4}; }},
        {"ranchu", [](int i) { return PartArrayLengths{23, 23, CFishRanchu::WaveLength(i)}; }},
        {"humpbackwhale", [](int i) { return PartArrayLengths{20, 20, CFishHumpbackWhale::WaveLength(i)}; }},
    };
    // lengths[k] pairs with AllSpecies()[k], so both lists must keep the same species order.
    for (size_t k = 0; k < AllSpecies().size(); ++k) {
        const Species& s = AllSpecies()[k];
        for (int i = 0; i < s.meshCount; ++i) {
            const PartMesh& mesh = s.mesh(i);
            // Every one of the rows × cols stored vertices is checked. On failure only the first
            // fault is printed.
            const auto faults = ValidatePartTable(s.spec(i), mesh.table, mesh.rows * mesh.cols, &mesh, lengths[k].of(i));
            EXPECT_TRUE(faults.empty()) << s.name << " " << mesh.name << ": " << (faults.empty() ? "" : faults[0]);
        }
    }
}

// The stored tables span the ranges the models are made to (positions before
// the size, texture coordinates as stored).
TEST_F(RecorderTest, SpeciesVTableRanges)
{
    struct Range {
        const char* species;
        int mesh;
        float lo[5], hi[5];  // x, y, z, s, t
        // The tolerance for each bound. It is 1e-5 everywhere except the whale head cap, which is
        // allowed 2e-3.
        float tol;
    };
    using M = CFishManta;
    using R = CFishRanchu;
    using Z = CFishHumpbackWhale;
    const Range ranges[] = {
        {"manta", M::kPatch, {-0.450785f, 0.0882873f, -0.0257168f, 0.024698f, 1.62222f},
         {-0.438565f, 0.121723f, -0.0133822f, 0.024698f, 1.62222f}, 1e-5f},
        {"manta", M::kDisc, {-0.438565f, 0.0f, -0.0795187f, 0.0318582f, 1.00586f},
         {0.0105927f, 0.5f, 0.0806609f, 0.851631f, 1.5f}, 1e-5f},
        {"manta", M::kTail, {-0.0009012f, -0.0043747f, -0.0455989f, 0.87114f, 1.00656f},
         {0.487638f, 0.004383f, -0.0027223f, 0.929141f, 1.66744f}, 1e-5f},
        {"manta", M::kFin, {-0.0776728f, -0.0095777f, -0.0180774f, 0.701172f, 1.81445f},
         {0.014981f, 0.0f, 0.0412419f, 0.982007f, 1.99425f}, 1e-5f},
        {"manta", M::kLobe, {-0.486f, -0.118523f, -0.0806609f, 0.485525f, 1.81646f},
         {-0.379193f, -0.0264064f, -0.0175904f, 0.687878f, 1.99098f}, 1e-5f},
        {"manta", M::kEye, {-0.427378f, -0.130975f, -0.0330197f, 0.873898f, 1.67773f},
         {-0.411606f, -0.122111f, -0.0159906f, 0.994141f, 1.80273f}, 1e-5f},
        {"ranchu", R::kBody, {-0.4677f, -0.1493f, -0.1746f, 0.0421f, 1.0059f},
         {0.2857f, 0.0f, 0.2975f, 0.8877f, 1.6317f}, 1e-5f},
        {"ranchu", R::kFaceCap, {-0.5f, -0.1125f, -0.0139f, 0.0059f, 1.2394f},
         {-0.4283f, 0.0f, 0.1435f, 0.1545f, 1.4266f}, 1e-5f},
        {"ranchu", R::kMouth, {-0.4994f, -0.0801f, -0.0173f, 0.0066f, 1.2144f},
         {-0.4431f, 0.0f, 0.0569f, 0.1249f, 1.3128f}, 1e-5f},
        {"ranchu", R::kPectoralFins, {-0.1985f, -0.2695f, -0.1409f, 0.2715f, 1.7637f},
         {-0.0781f, -0.0932f, -0.0332f, 0.6533f, 1.9941f}, 1e-5f},
        {"ranchu", R::kPelvicFins, {-0.071f, -0.0962f, -0.2967f, 0.0059f, 1.7659f},
         {0.0876f, -0.0245f, -0.1533f, 0.2588f, 1.9941f}, 1e-5f},
        {"ranchu", R::kAnalFins, {0.1454f, -0.0512f, -0.0321f, 0.0059f, 1.6426f},
         {0.3003f, -0.0058f, 0.0268f, 0.3056f, 1.7523f}, 1e-5f},
        {"ranchu", R::kTailFin, {0.1535f, -0.2308f, -0.1931f, 0.7285f, 1.6445f},
         {0.5f, 0.0f, 0.1509f, 0.9941f, 1.9941f}, 1e-5f},
        {"ranchu", R::kEyes, {-0.4045f, -0.1214f, 0.0537f, 0.3184f, 1.6426f},
         {-0.3361f, -0.0868f, 0.121f, 0.422f, 1.7462f}, 1e-5f},
        {"humpbackwhale", Z::kBody, {-0.385f, -0.103f, -0.081f, 0.129f, 1.007f}, {0.423f, 0.0f, 0.165f, 0.993f, 1.395f}, 1e-5f},
        // The cap is built on the body's front outline and shares its side view.
        {"humpbackwhale", Z::kHeadCap, {-0.5f, -0.066f, 0.011f, 0.006f, 1.151f}, {-0.385f, 0.0f, 0.111f, 0.129f, 1.31f}, 2e-3f},
        {"humpbackwhale", Z::kPectoralFins, {-0.179f, -0.295f, -0.147f, 0.475f, 1.569f},
         {0.004f, -0.073f, 0.066f, 0.959f, 1.724f}, 1e-5f},
        {"humpbackwhale", Z::kTailFin, {0.312f, -0.179f, 0.056f, 0.006f, 1.467f}, {0.5f, 0.182f, 0.073f, 0.281f, 1.994f}, 1e-5f},
    };
    // For each expected range, find the species by name, then take the minimum and maximum of each
    // field over all rows × cols stored vertices.
    for (const Range& r : ranges) {
        const Species* s = nullptr;
        for (const Species& sp : AllSpecies())
            if (std::string(sp.name) == r.species) s = &sp;
        ASSERT_NE(s, nullptr);
        const PartMesh& mesh = s->mesh(r.mesh);
        // The starting bounds of ±1e9 let the first vertex set both the low and the high of every
        // field.
        float lo[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f}, hi[5] = {-1e9f, -1e9f, -1e9f, -1e9f, -1e9f};
        for (int i = 0; i < mesh.rows * mesh.cols; ++i) {
            const PartVertex& v = mesh.table[i];
            const float f[5] = {v.x, v.y, v.z, v.s, v.t};
            for (int k = 0; k < 5; ++k) {
                lo[k] = std::min(lo[k], f[k]);
                hi[k] = std::max(hi[k], f[k]);
            }
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(lo[k], r.lo[k], r.tol) << r.species << " " << mesh.name << " field " << k;
            EXPECT_NEAR(hi[k], r.hi[k], r.tol) << r.species << " " << mesh.name << " field " << k;
        }
    }
}

// A mirrored copy negates y and keeps the stored normal and texture
// coordinate, ny's sign included.
TEST_F(RecorderTest, SpeciesVMirroredCopiesKeepStoredNormals)
{
    struct Case {
        const char* species;
        int mesh;
    };
    const Case cases[] = {{"manta", CFishManta::kDisc},      {"manta", CFishManta::kLobeMirrored},
                          {"ranchu", CFishRanchu::kBody},    {"ranchu", CFishRanchu::kEyes},
                          {"humpbackwhale", CFishHumpbackWhale::kHeadCap},   {"humpbackwhale", CFishHumpbackWhale::kPectoralFins}};
    for (const Case& c : cases) {
        const Species* s = nullptr;
        for (const Species& sp : AllSpecies())
            if (std::string(sp.name) == c.species) s = &sp;
        // A fish at heading 0. The test reads only one frame's primitives.
        auto fish = Make(*s, 0);
        const PartMesh& mesh = s->mesh(c.mesh);
        // Find the mesh's first strip among the primitives of one Draw.
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        size_t first = 0;
        // The mesh's first strip is the sum of the strip counts of the meshes before it. This
        // relies on mesh indices following the drawing order of strips.
        for (int m = 0; m < c.mesh; ++m) first += static_cast<size_t>(s->strips[static_cast<size_t>(m)].first);
        const auto& prims = CGlRecorder::Primitives();
        const bool mirroredOnly = mesh.mirror == Mirror::MirroredOnly;
        // Stored strip 0 and its mirrored copy (next strip, or after all stored ones).
        const size_t stored = first;
        // With MirroredOnly, only a mirrored copy is drawn, so the first strip is itself the
        // mirror. With StripByStrip, the mirror follows each stored strip. Otherwise all rows − 1
        // stored strips come first, so strip 0's mirror sits rows − 1 later.
        const size_t mirrored = mirroredOnly ? first
                                : mesh.mirror == Mirror::StripByStrip ? first + 1
                                                                      : first + static_cast<size_t>(mesh.rows - 1);
        const auto a = CGlRecorder::VerticesOf(prims[stored]);
        const auto b = CGlRecorder::VerticesOf(prims[mirrored]);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < b.size(); ++i) {
            // Vertex i of strip 0 alternates between rows: even i comes from row 0 and odd i from
            // row 1, at column i/2. For example, i = 5 reads row 1, column 2.
            const PartVertex& v = mesh.table[(i % 2) * mesh.cols + i / 2];
            // The mirrored copy keeps the stored ny, sign included, and the stored s, even though
            // its y is negated.
            EXPECT_EQ(b[i].normal[1], v.ny) << c.species << " " << mesh.name;
            EXPECT_EQ(b[i].texCoord[0], v.s) << c.species << " " << mesh.name;
            // A MirroredOnly mesh draws no stored strip, so there is nothing to compare the mirror
            // with.
            if (!mirroredOnly) {
                EXPECT_EQ(a[i].normal[1], b[i].normal[1]) << c.species << " " << mesh.name;
            }
        }
    }
}

// Each slot must lead to the species table entry with the same name. The fish that entry creates
// must have the tabled size.
TEST_F(RecorderTest, SpeciesVHaveTheirSlots)
{
    for (const Species& s : AllSpecies()) {
        const FishSpeciesEntry* bySlot = FindFishSpecies(s.slot);
        ASSERT_NE(bySlot, nullptr) << s.name;
        EXPECT_STREQ(bySlot->name, s.name);
        CRuntimeRand::Reset();
        auto fish = bySlot->create();
        EXPECT_EQ(fish->m_nSize, s.size) << s.name;
        // The manta reports 15 segments here, although the table gives 10 as the entries
        // FollowHeading turns.
        EXPECT_EQ(fish->Info().segments, s.name == std::string("manta") ? 15 : s.segments) << s.name;
    }
}
