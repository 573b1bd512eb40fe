/*
 * Defines the neon tetra species. It holds shape tables for a bottom-first body shell, two snout
 * pieces, five fins and the eyes. A Model is built once: it generates each mesh, then sets the
 * segment that frames it and the rules that displace it. A FishDescription ties together the class
 * info, the body wave, four fin waves, the step list and each mesh's wave array. Each frame, the
 * steps fill the snout ramps, heading, tail and fin waves, and the mesh rules read them by array
 * index.
 */
#include "fish/FishNeonTetra.h"

#include "fish/FishShellParts.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using B = CFishNeonTetra;

// Size 4 and speed 0.21; the segment count comes from the layout.
const FishClassInfo kInfo = NeonTetraLayout::Info(4, 0.21f);

// --- shapes -------------------------------------------------------------------

// Body rows run from the bottom midline up; row 2 is the mouth line.
constexpr P3f kHeadRing[6] = {
    {-0.406f, 0.0f, -0.122f},    {-0.410f, -0.045f, -0.105f}, {-0.414f, -0.060f, -0.072f},
    {-0.412f, -0.058f, -0.030f}, {-0.409f, -0.040f, 0.012f},  {-0.407f, 0.0f, 0.036f},
};
// The first fields rise from 0 to 1. The first key's z values, 0.036 and -0.122, equal the head
// ring's top and bottom points, so the shell starts on the ring.
constexpr ShellKey kBodyKeys[] = {
    {0.0f, -0.410f, 0.036f, -0.122f, 0.060f, -0.050f}, {0.1f, -0.330f, 0.075f, -0.160f, 0.075f, -0.045f},
    {0.3f, -0.170f, 0.103f, -0.175f, 0.081f, -0.040f}, {0.5f, -0.020f, 0.095f, -0.160f, 0.072f, -0.035f},
    {0.7f, 0.130f, 0.065f, -0.110f, 0.048f, -0.025f},  {0.87f, 0.260f, 0.035f, -0.065f, 0.025f, -0.015f},
    {1.0f, 0.359f, 0.022f, -0.040f, 0.008f, -0.010f},
};

// The snout pieces: the upper one's rows meet body rows 2 to 5, the lower
// one's rows 2, 1 and 0; both share the mouth line (row 0).
constexpr int kUpperRows[4] = {2, 3, 4, 5};
// Listed downward so that the lower piece's row 0 is body row 2, the same mouth line as the upper
// piece's row 0.
constexpr int kLowerRows[3] = {2, 1, 0};
// Both tip tables start at (-0.499, 0, -0.027), so the two pieces share their first tip point on
// the mouth line.
constexpr P3f kUpperTips[4] = {
    {-0.499f, 0.0f, -0.027f}, {-0.495f, 0.0f, -0.005f}, {-0.488f, 0.0f, 0.012f}, {-0.478f, 0.0f, 0.020f}};
constexpr P3f kLowerTips[3] = {{-0.499f, 0.0f, -0.027f}, {-0.500f, 0.0f, -0.060f}, {-0.490f, 0.0f, -0.090f}};

constexpr P3f kDorsalBase[] = {{-0.093f, 0.0f, 0.098f}, {0.043f, 0.0f, 0.079f}};
constexpr P3f kDorsalEdge[] = {
    {-0.085f, -0.002f, 0.15f}, {-0.05f, -0.002f, 0.235f}, {0.0f, -0.002f, 0.20f}, {0.04f, -0.002f, 0.11f}};
constexpr P3f kAdiposeBase[] = {{0.177f, 0.0f, 0.040f}, {0.241f, 0.0f, 0.022f}};
constexpr P3f kAdiposeEdge[] = {
    {0.180f, -0.001f, 0.045f}, {0.200f, -0.001f, 0.055f}, {0.225f, -0.001f, 0.050f}, {0.240f, -0.001f, 0.030f}};
constexpr P3f kPectoralRoot[] = {{-0.307f, -0.053f, -0.105f}, {-0.300f, -0.058f, -0.135f}};
constexpr P3f kPectoralEdge[] = {
    {-0.300f, -0.070f, -0.095f}, {-0.260f, -0.170f, -0.100f}, {-0.210f, -0.224f, -0.115f}, {-0.186f, -0.210f, -0.130f},
    {-0.200f, -0.170f, -0.145f}, {-0.250f, -0.100f, -0.149f}, {-0.290f, -0.065f, -0.140f},
};
// One entry per pectoral column (23). The first 12 columns use root point 0 and the last 11 use
// root point 1, matching the two root points passed with it.
constexpr int8_t kPectoralRootIndex[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr P3f kPelvicRoot[] = {{-0.094f, -0.013f, -0.158f}, {-0.060f, -0.020f, -0.162f}};
constexpr P3f kPelvicEdge[] = {
    {-0.092f, -0.022f, -0.175f}, {-0.070f, -0.035f, -0.210f}, {-0.040f, -0.050f, -0.232f},
    {-0.014f, -0.045f, -0.226f}, {-0.030f, -0.030f, -0.190f}, {-0.055f, -0.022f, -0.166f},
};
constexpr P3f kAnalRoot[] = {{0.002f, 0.0005f, -0.150f}, {0.120f, 0.0005f, -0.112f}, {0.234f, 0.0005f, -0.064f}};
constexpr P3f kAnalEdge[] = {
    {0.010f, 0.003f, -0.190f}, {0.040f, 0.003f, -0.235f}, {0.090f, 0.003f, -0.215f},
    {0.150f, 0.003f, -0.170f}, {0.200f, 0.003f, -0.125f}, {0.232f, 0.003f, -0.080f},
};
// One entry per anal column (12), with each value 0 to 5 used twice; the 6 passed alongside it is
// that count of distinct values.
constexpr int8_t kAnalRootIndex[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
constexpr P3f kTailRoot[] = {{0.274f, -0.0005f, 0.030f}, {0.290f, -0.0005f, -0.005f}, {0.280f, -0.0005f, -0.045f}};
// The edge runs out to the upper lobe tip (0.499, 0.139), in to a notch at x 0.400 and out to the
// lower tip (0.499, -0.181), which gives the fork.
constexpr P3f kTailEdge[] = {
    {0.300f, -0.003f, 0.045f},  {0.400f, -0.003f, 0.100f},  {0.499f, -0.003f, 0.139f},
    {0.460f, -0.003f, 0.070f},  {0.400f, -0.003f, -0.020f}, {0.460f, -0.003f, -0.110f},
    {0.499f, -0.003f, -0.181f}, {0.400f, -0.003f, -0.130f}, {0.300f, -0.003f, -0.060f},
};

// --- descriptions -------------------------------------------------------------

// --- drawing rules ---------------------------------------------------------------

// The upper snout hinges on the body: columns 5 and 6 keep still and the tip
// rises most, by the ramp's value 5 (0.06 at size 4), as far as the jaw may open.
const DispRule kUpperSnoutDisp[] = {{kAllRows, 0, 4, RampFromJoin(5), 0, 0, 1, true, false}};
// Built like the upper rule, but reads its wave array column by column and carries -1 where the
// upper rule has 1. Per kWaveOf that array is the spread ramp.
const DispRule kLowerSnoutDisp[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// Moves by tail value 15, the same index as the segment that frames the adipose fin.
const DispRule kAdiposeDisp[] = {{kAllRows, 0, -1, Fixed(TailAt(15)), 0, 1, 0, true, false}};
const DispRule kPectoralDisp[] = {PairedFinWave(1, 1, 1, 1)};
const DispRule kPelvicDisp[] = {PairedFinWave(0, 0, 1, 0)};
// All rows follow the tail array from value 10, read the same way the frame rule at its SetMesh
// reads the segments. Row 1 adds the anal wave on top.
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 10, 1, 2), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
// Row 0 takes both the fin wave and tail value 19, while row 1 takes tail value 18. Segment 18
// frames the mesh.
const DispRule kTailDisp[] = {
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(0), 0, -1, Fixed(TailAt(19)), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(18)), 0, 1, 0, true, false},
};

struct Model : PinnedPartModel<B::kMeshCount> {
    Model()
    {
        using namespace NeonTetraLayout;
        // The x range -0.414 to 0.359 spans the head ring's rearmost-forward point and the last
        // key's x.
        const MeshSpec body = BodySpec(true, -0.414f, 0.359f, -0.081f, -0.175f, 0.103f, 0.104f, 0.986f, 1.546f, 1.994f);
        // true matches BodySpec's bottomFirst and the row order of kHeadRing.
        BuildShellBody(*this, B::kBody, body, ShellThrough(kBodyKeys, true, kHeadRing));

        // The head's centre, which the snout pieces' normals face away from.
        const InsidePoint head = AwayFrom(-0.40f, -0.045f);
        BuildHeadPiece(B::kUpperSnout,
                       BoxSpec("upper snout", MeshShape::HalfShell, 4, 7, -0.499f, -0.407f, -0.060f, 0.0f, -0.072f,
                               0.036f, 0.007f, 0.112f, 1.730f, 1.886f),
                       B::kBody, kUpperRows, kUpperTips, 1.3f, {}, head);
        // The mouth line is one line of both pieces.
        std::vector<Pin> mouth;
        // Pins the lower piece's row-0 columns 0 to 5 onto the upper piece's row 0. This needs the
        // upper piece built first. Column 6 is the head piece's last column, which by the layout
        // lies on the body's first column.
        for (int k = 0; k < 6; ++k) mouth.push_back(PinTo(0, k, At(B::kUpperSnout, 0, k)));
        BuildHeadPiece(B::kLowerSnout,
                       BoxSpec("lower snout", MeshShape::HalfShell, 3, 7, -0.500f, -0.406f, -0.060f, 0.0f, -0.122f,
                               -0.027f, 0.006f, 0.113f, 1.631f, 1.784f),
                       B::kBody, kLowerRows, kLowerTips, 1.3f, mouth, head);

        BuildFin(B::kDorsalFin,
                 BoxSpec("dorsal fin", MeshShape::Fin, 2, 4, -0.093f, 0.043f, -0.002f, 0.0f, 0.079f, 0.235f, 0.006f,
                         0.240f, 1.006f, 1.275f),
                 FinBetween(kDorsalBase, kDorsalEdge, false), LeftOf);
        BuildFin(B::kAdiposeFin,
                 BoxSpec("adipose fin", MeshShape::Fin, 2, 10, 0.177f, 0.241f, -0.001f, 0.0f, 0.022f, 0.055f, 0.213f,
                         0.334f, 1.287f, 1.348f),
                 FinBetween(kAdiposeBase, kAdiposeEdge, false), LeftOf);
        // Each fin's column count here equals the n of its Fin step in kSteps (23, 9, 12, 31).
        // Changing one without the other leaves columns without a wave value, or values without a
        // column.
        BuildFin(B::kPectoralFins,
                 BoxSpec("pectoral fins", MeshShape::Fin, 2, 23, -0.307f, -0.186f, -0.224f, -0.053f, -0.149f, -0.095f,
                         0.346f, 0.612f, 1.283f, 1.533f),
                 FinBetween(kPectoralRoot, kPectoralEdge, false, kPectoralRootIndex, 2), LeftOf);
        BuildFin(B::kPelvicFins,
                 BoxSpec("pelvic fins", MeshShape::Fin, 2, 9, -0.094f, -0.014f, -0.050f, -0.013f, -0.232f, -0.158f,
                         0.006f, 0.202f, 1.287f, 1.489f),
                 FinBetween(kPelvicRoot, kPelvicEdge, true), LeftOf);
        BuildFin(B::kAnalFin,
                 BoxSpec("anal fin", MeshShape::Fin, 2, 12, 0.002f, 0.234f, 0.0f, 0.003f, -0.235f, -0.064f, 0.252f,
                         0.609f, 1.006f, 1.270f),
                 FinBetween(kAnalRoot, kAnalEdge, false, kAnalRootIndex, 6), RightOf);
        BuildFin(B::kTailFin,
                 BoxSpec("tail fin", MeshShape::Fin, 2, 31, 0.274f, 0.499f, -0.003f, 0.0f, -0.181f, 0.139f, 0.622f,
                         0.992f, 1.006f, 1.533f),
                 FinBetween(kTailRoot, kTailEdge, true), LeftOf);
        GenerateEye(B::kEyes, BoxSpec("eyes", MeshShape::Dome, 3, 7, -0.456f, -0.369f, -0.066f, -0.023f, -0.072f,
                                      0.016f, 0.213f, 0.328f, 1.361f, 1.476f));

        // The paired and head parts draw as they are and then mirrored; the median fins draw once
        // with Mirror::None.
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(B::kUpperSnout, FrameOnce(SegAt(0)), kUpperSnoutDisp, both);
        SetMesh(B::kLowerSnout, FrameOnce(SegAt(0)), kLowerSnoutDisp, both);
        // The dorsal fin has no displacement rule, and kWaveOf gives it no wave array.
        SetMesh(B::kDorsalFin, FramePerColumn(ColumnOf(ValueSrc::Seg, 8)), {}, Mirror::None);
        SetMesh(B::kAdiposeFin, FrameOnce(SegAt(15)), kAdiposeDisp, Mirror::None);
        SetMesh(B::kPectoralFins, FrameOnce(SegAt(4)), kPectoralDisp, both);
        // The pectoral fins' segment, though the pelvic fins sit further back.
        SetMesh(B::kPelvicFins, FrameOnce(SegAt(4)), kPelvicDisp, both);
        SetMesh(B::kAnalFin, FramePerColumn(ColumnOf(ValueSrc::Seg, 10, 1, 2)), kAnalDisp, Mirror::None);
        SetMesh(B::kTailFin, FrameOnce(SegAt(18)), kTailDisp, Mirror::None);
        SetMesh(B::kEyes, FrameOnce(SegAt(0)), {}, both);
        // Set on every mesh, the body and eyes included.
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

// All neon tetras share this single built model, so Mesh, Spec and the description's mesh pointer
// see the same tables.
const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

// The frame's arrays: the snout's two ramps, then the fins' waves.
enum Array { kSpreadArray, kFlipArray, kPectoralWave, kPelvicWave, kAnalWave, kTailFinWave };

// FishWave fields run phase, counter, freq, amp, step. Fin records 0 to 3 are the pectoral,
// pelvic, anal and tail waves, by the record field of the Fin steps. The pelvic wave has the
// largest amp, 0.03.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(24), 0.01f, FishPiOver(8)}, NeonTetraLayout::kFinWave},
    {{0.0f, 0, FishPiOver(20), 0.03f, FishPiOver(8)}, NeonTetraLayout::kFinWave},
    {{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(6)}, NeonTetraLayout::kFinWave},
    {{0.0f, 0, FishPiOver(4), 0.02f, FishPiOver(8)}, NeonTetraLayout::kFinWave},
};

// The jaw ramps are filled first, then the heading and tail over all 20 segments, then each fin's
// wave with one value per column.
const FishStep kSteps[] = {
    {FishStep::Jaw, kSpreadArray, 6},
    {FishStep::TimedJaw, kFlipArray, 7},
    {FishStep::Heading, -1, B::kSegments},
    {FishStep::Body, -1, B::kSegments},
    {FishStep::Fin, kPectoralWave, 23, 0},
    {FishStep::Fin, kPelvicWave, 9, 1},
    {FishStep::Fin, kAnalWave, 12, 2},
    {FishStep::Fin, kTailFinWave, 31, 3},
};

// The upper snout reads the flip ramp, the lower snout the spread ramp.
constexpr int kWaveOf[B::kMeshCount] = {-1, kFlipArray, kSpreadArray, -1, -1, kPectoralWave,
                                        kPelvicWave, kAnalWave, kTailFinWave, -1};

// The body waves every 5th call, ramping from segment 10.
const FishDescription kNeonTetra{kInfo, {NeonTetraLayout::kTailThreshold, 10, 0.01f, false},
                                 {0.0f, 0, FishPiOver(32), 0.01f, FishPiOver(8)}, kFins, kSteps, &Meshes, kWaveOf,
                                 kSnoutJaws};

} // namespace

// Indexes the shared model by MeshIndex, with no range check.
const PartMesh& CFishNeonTetra::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishNeonTetra::Spec(int i) { return TheModel().specs[i]; }
int CFishNeonTetra::WaveLength(int i) { return DescribedLengths(kNeonTetra, i).wave; }

// All animation and drawing follow kNeonTetra through CFishSnouted; this class adds only the
// static accessors.
CFishNeonTetra::CFishNeonTetra() : CFishSnouted(kNeonTetra) {}

}  // namespace pelagora::fish
