#include "fish/FishHumpbackWhale.h"

#include "fish/FishNeonTetraLayout.h"
#include "fish/FishShellParts.h"
#include "fish/PartTexture.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using Z = CFishHumpbackWhale;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kPectoralW, kFlukeW };

const FishClassInfo kInfo = NeonTetraLayout::Info(9, 0.29f);


// --- shapes -------------------------------------------------------------------

// Body rows run from the top midline down; column 0 is the head cap's last.
constexpr P3f kHeadRing[6] = {
    {-0.385f, 0.0f, 0.111f},  {-0.385f, -0.043f, 0.101f}, {-0.385f, -0.066f, 0.066f},
    {-0.385f, -0.058f, 0.035f}, {-0.385f, -0.033f, 0.016f}, {-0.385f, 0.0f, 0.011f},
};
// A long body, deepest behind the flippers, with a deep throat and a narrow, tall stock.
constexpr ShellKey kBodyKeys[] = {
    {0.0f, -0.385f, 0.111f, 0.011f, 0.066f, 0.066f},   {0.15f, -0.26f, 0.145f, -0.05f, 0.092f, 0.05f},
    {0.33f, -0.12f, 0.165f, -0.081f, 0.103f, 0.045f},  {0.55f, 0.06f, 0.15f, -0.06f, 0.085f, 0.045f},
    {0.75f, 0.22f, 0.115f, 0.005f, 0.05f, 0.06f},      {0.9f, 0.34f, 0.085f, 0.045f, 0.022f, 0.065f},
    {1.0f, 0.423f, 0.075f, 0.056f, 0.012f, 0.065f},
};
// The head cap's rows, from the chin line up to the brow line, meet these body rows.
constexpr int kCapRows[6] = {5, 4, 3, 2, 1, 0};
// The snout's profile on the mid-plane, chin to brow.
constexpr P3f kSnout[6] = {{-0.452f, 0.0f, 0.016f}, {-0.488f, 0.0f, 0.03f},  {-0.5f, 0.0f, 0.047f},
                           {-0.497f, 0.0f, 0.064f}, {-0.484f, 0.0f, 0.079f}, {-0.458f, 0.0f, 0.093f}};

// A flipper: its root a line on the flank, its edge out along the front to
// the rounded tip far out, back and down, and in again along the rear.
constexpr P3f kPectoralRoot[] = {{-0.18f, -0.075f, 0.06f}, {-0.12f, -0.075f, 0.01f}};
constexpr P3f kPectoralEdge[] = {
    {-0.19f, -0.09f, 0.065f}, {-0.15f, -0.16f, 0.0f},   {-0.08f, -0.23f, -0.075f}, {-0.01f, -0.285f, -0.135f},
    {0.004f, -0.295f, -0.147f}, {-0.01f, -0.27f, -0.14f}, {-0.06f, -0.2f, -0.085f},  {-0.11f, -0.12f, -0.02f},
    {-0.12f, -0.085f, 0.005f},
};
// The fluke: its root a short line across the midline; its edge from
// y = 0.044 out to one tip, along the rear edge to the notch at the midline
// and on round the other half, rising a little toward the tips.
constexpr P3f kFlukeRoot[] = {{0.312f, 0.044f, 0.056f}, {0.312f, -0.044f, 0.056f}};
constexpr P3f kFlukeEdge[] = {
    {0.335f, 0.044f, 0.066f},  {0.385f, 0.115f, 0.068f},  {0.435f, 0.168f, 0.072f},  {0.46f, 0.182f, 0.073f},
    {0.48f, 0.135f, 0.071f},   {0.492f, 0.066f, 0.067f},  {0.5f, 0.032f, 0.066f},    {0.487f, 0.0f, 0.064f},
    {0.5f, -0.032f, 0.066f},   {0.492f, -0.066f, 0.067f}, {0.48f, -0.135f, 0.071f},  {0.46f, -0.182f, 0.073f},
    {0.435f, -0.168f, 0.072f}, {0.385f, -0.115f, 0.068f}, {0.335f, -0.044f, 0.066f},
};

// --- drawing rules ---------------------------------------------------------------

// The flipper's edge rises and swings out; the second flipper mirrors the swing.
const DispRule kPectoralDisp[] = {PairedFinWave(0, 0, 1, 1)};
const DispRule kFlukeDisp[] = {
    {Row(0), 0, -1, Fixed(TailAt(19)), 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false},
    {Row(1), 0, -1, Fixed(TailAt(18)), 0, 1, 0, true, false},
};


// A level fin: its normals face up.
void Above(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = p.y;
    in[2] = p.z - 1.0f;
}

MeshSpec SpecIn(const char* name, MeshShape shape, int rows, int cols, float x0, float x1, float y0, float y1,
                float z0, float z1, int part)
{
    return BoxSpec(name, shape, rows, cols, x0, x1, y0, y1, z0, z1, kHumpbackWhaleTextureLayout[part]);
}

struct Model : PinnedPartModel<Z::kMeshCount> {
    Model()
    {
        using namespace NeonTetraLayout;
        const FishTextureRegion& b = kHumpbackWhaleTextureLayout[Z::kBody];
        const MeshSpec body = BodySpec(false, -0.385f, 0.423f, -0.103f, -0.081f, 0.165f, b.sMin, b.sMax, b.tMin, b.tMax);
        BuildShellBody(*this, Z::kBody, body, BodyShape(kBodyKeys, 7, false, kHeadRing));

        // The head cap continues the body's side view over the snout.
        P3f ring[6];
        BodyRing(*this, Z::kBody, kCapRows, 6, ring);
        const SnoutShape cap{kSnout, ring, nullptr, 1.2f};
        Build(Z::kHeadCap, SpecIn("head cap", MeshShape::HalfShell, 6, 5, -0.5f, -0.385f, -0.066f, 0.0f, 0.011f, 0.111f, Z::kHeadCap),
              [&](int r, int k, float p[3]) { SnoutPoint(cap, 6, 5, r, k, p); },
              JoinToBody(*this, Z::kBody, 4, kCapRows, 6), AwayFrom(-0.36f, 0.06f), &body);

        BuildFin(Z::kPectoralFins, SpecIn("pectoral fins", MeshShape::Fin, 2, 13, -0.179f, 0.004f, -0.295f, -0.073f, -0.147f, 0.066f, Z::kPectoralFins),
                 FinBetween(kPectoralRoot, kPectoralEdge, true), Above);
        // s along the flipper's edge, t from the root out to the edge.
        GridTexture(tables[Z::kPectoralFins], specs[Z::kPectoralFins]);

        BuildFin(Z::kTailFin, SpecIn("tail fin", MeshShape::Fin, 2, 23, 0.312f, 0.5f, -0.179f, 0.182f, 0.056f, 0.073f, Z::kTailFin),
                 FinBetween(kFlukeRoot, kFlukeEdge, true), Above);
        // Seen from above: s from the root back to the rear edge, t across.
        std::vector<PartVertex>& fluke = tables[Z::kTailFin];
        const MeshSpec& fs = specs[Z::kTailFin];
        MapTexture(fluke, fs, [&](int r, int k) { return (fluke[r * 23 + k].x - fs.xMin) / (fs.xMax - fs.xMin); },
                   [&](int r, int k) { return (fluke[r * 23 + k].y - fs.yMin) / (fs.yMax - fs.yMin); });

        const Mirror both = Mirror::AllThenMirrored;
        // Each side of the cap is drawn in strips of its own: a strip running
        // on from one side into the other would cut a quad through the head.
        SetMesh(Z::kHeadCap, FrameOnce(SegAt(0)), {}, both);
        SetMesh(Z::kPectoralFins, FrameOnce(SegAt(5)), kPectoralDisp, both);
        SetMesh(Z::kTailFin, FrameOnce(SegAt(19)), kFlukeDisp, Mirror::None);
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

const FishFinWave kFinWaves[] = {
    // symmetric about index 6
    {{0.0f, 0, FishPiOver(32), 0.05f, FishPiOver(6)}, {.mirrored = true}},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, NeonTetraLayout::kFinWave},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, Z::kSegments},
    {FishStep::Body, -1, Z::kSegments},
    {FishStep::Fin, kPectoralW, Z::kPectoralValues, 0},
    {FishStep::Fin, kFlukeW, Z::kFlukeValues, 1},
};

constexpr int kWaveOf[Z::kMeshCount] = {-1, -1, kPectoralW, kFlukeW};

// The body waves from segment 5.
const FishDescription kHumpbackWhale{kInfo,
                             {NeonTetraLayout::kTailThreshold, 5, 0.005f, false},
                             {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)},
                             kFinWaves,
                             kSteps,
                             &Meshes,
                             kWaveOf};

} // namespace

const PartMesh& CFishHumpbackWhale::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishHumpbackWhale::Spec(int i) { return TheModel().specs[i]; }
int CFishHumpbackWhale::WaveLength(int i) { return DescribedLengths(kHumpbackWhale, i).wave; }

CFishHumpbackWhale::CFishHumpbackWhale() : CFishJawless(kHumpbackWhale)  // the heading's draw
{
    rt_rand();  // three more draws whose values are not used: two here,
    rt_rand();
    FinishConstruction();  // and the last one here
}

}  // namespace pelagora::fish
