/*
 * Builds the pale chub's part model once and hands its description to CFishSnouted. The model's
 * constructor lays the body shell through keyed sections and fits both snout pieces onto body rows
 * with one shared corner pin. It fans each fin from root points to an edge line, adds the eyes,
 * and only then binds each mesh to a frame rule and its displacement rules. kSteps orders the
 * per-call work that fills the arrays those rules read.
 */
#include "fish/FishPaleChub.h"

#include <array>

#include "fish/FishShellParts.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using B = CFishPaleChub;

// Segment indexes used below, up to SegAt and TailAt of 17, must stay under this count of 18.
const FishClassInfo kInfo{.size = 4, .speed = 0.29f, .segments = CFishPaleChub::kSegments};

// --- shapes -------------------------------------------------------------------

// Body rows run from the dorsal midline (0) down to the ventral midline (5);
// row 3 is the mouth line at the head end.
constexpr P3f kHeadRing[6] = {
    {-0.4482f, 0.0f, 0.0639f},     {-0.4520f, -0.0250f, 0.0520f},  {-0.4560f, -0.0333f, 0.0300f},
    {-0.4576f, -0.0333f, 0.0089f}, {-0.4593f, -0.0220f, -0.0080f}, {-0.4580f, 0.0f, -0.0211f},
};
// Seven keys from the head end (first value 0) to the tail (1). The extremes of the third, fourth
// and fifth values, 0.1234, -0.0772 and 0.0705, reappear as the z and y bounds given to
// ShellBodySpec. The first key's 0.0639, -0.0211 and 0.0333 match kHeadRing's top z, bottom z and
// widest y.
constexpr ShellKey kBodyKeys[] = {
    {0.0f, -0.455f, 0.0639f, -0.0211f, 0.0333f, 0.020f}, {0.12f, -0.36f, 0.095f, -0.050f, 0.052f, 0.025f},
    {0.3f, -0.22f, 0.118f, -0.072f, 0.0705f, 0.030f},    {0.45f, -0.10f, 0.1234f, -0.0772f, 0.068f, 0.030f},
    {0.65f, 0.06f, 0.105f, -0.065f, 0.050f, 0.025f},     {0.85f, 0.21f, 0.072f, -0.030f, 0.025f, 0.022f},
    {1.0f, 0.3333f, 0.050f, -0.005f, 0.006f, 0.022f},
};

// Snout-top rows 0 to 3 meet body rows 3 to 0, snout-bottom rows 0 to 2 body
// rows 3 to 5; on row 0, the mouth line, columns 4 and 5 coincide.
constexpr int kTopRows[4] = {3, 2, 1, 0};
constexpr int kBottomRows[3] = {3, 4, 5};
// Tips in the row order of kTopRows and kBottomRows: the top's climb from z 0.004 to 0.022 and the
// bottom's drop from 0.002 to -0.016, so the two row-0 tips nearly touch.
constexpr P3f kTopTips[4] = {
    {-0.5f, 0.0f, 0.004f}, {-0.499f, 0.0f, 0.010f}, {-0.496f, 0.0f, 0.016f}, {-0.492f, 0.0f, 0.022f}};
constexpr P3f kBottomTips[3] = {{-0.4952f, 0.0f, 0.002f}, {-0.490f, 0.0f, -0.008f}, {-0.482f, 0.0f, -0.016f}};

constexpr P3f kDorsalRoot[] = {{-0.1193f, -0.0003f, 0.112f}, {0.0687f, -0.0003f, 0.0977f}};
constexpr P3f kDorsalEdge[] = {
    {-0.110f, -0.0018f, 0.170f}, {-0.080f, -0.0018f, 0.2619f}, {-0.050f, -0.0018f, 0.250f},
    {-0.010f, -0.0018f, 0.210f}, {0.030f, -0.0018f, 0.160f},   {0.0687f, -0.0018f, 0.110f},
};
// One entry per dorsal column; the values 0 to 3 stay below the 4 passed with it to FinBetween.
constexpr int8_t kDorsalRootIndex[10] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 3};
constexpr P3f kPectoralRoot[] = {{-0.3156f, -0.0421f, -0.015f}, {-0.305f, -0.045f, -0.045f}};
constexpr P3f kPectoralEdge[] = {
    {-0.300f, -0.060f, 0.0267f}, {-0.250f, -0.120f, 0.015f},   {-0.190f, -0.1747f, -0.020f},
    {-0.160f, -0.160f, -0.045f}, {-0.200f, -0.110f, -0.0666f}, {-0.270f, -0.060f, -0.060f},
};
// First ten columns 0, last ten 1, under the 2 passed to FinBetween; the pelvic table splits its
// 17 as 8 and 9.
constexpr int8_t kPectoralRootIndex[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr P3f kPelvicRoot[] = {{-0.0992f, -0.0228f, -0.0593f}, {-0.080f, -0.025f, -0.066f}};
constexpr P3f kPelvicEdge[] = {
    {-0.095f, -0.030f, -0.075f}, {-0.040f, -0.060f, -0.120f}, {0.032f, -0.1068f, -0.1612f},
    {0.020f, -0.070f, -0.125f},  {-0.030f, -0.040f, -0.080f}, {-0.070f, -0.030f, -0.065f},
};
constexpr int8_t kPelvicRootIndex[17] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The anal fin runs from the rear forward; its edge is a ragged line of long rays.
constexpr P3f kAnalRoot[] = {{0.181f, -0.0003f, -0.035f}, {0.025f, -0.0003f, -0.066f}};
constexpr P3f kAnalEdge[] = {
    {0.3194f, -0.0026f, -0.0095f}, {0.290f, -0.0026f, -0.080f}, {0.220f, -0.0026f, -0.170f},
    {0.140f, -0.0026f, -0.240f},   {0.080f, -0.0026f, -0.261f}, {0.040f, -0.0026f, -0.230f},
    {0.0253f, -0.0026f, -0.100f},
};
// Groups the 45 columns as 11, 11, 11 and 12: k / 11 gives 0 for 0 to 10, 1 for 11 to 21 and 2 for
// 22 to 32. Every later column takes 3, so column 44 does not become 4.
constexpr std::array<int8_t, 45> AnalRootIndex()
{
    std::array<int8_t, 45> a{};
    for (int k = 0; k < 45; ++k) a[k] = static_cast<int8_t>(k < 33 ? k / 11 : 3);
    return a;
}
constexpr std::array<int8_t, 45> kAnalRootIndex = AnalRootIndex();
// The edge's two points at x 0.5, with z 0.1733 and -0.0805, are the lobe tips, and the fork's
// notch lies between them at x 0.41, z 0.03.
constexpr P3f kCaudalRoot[] = {{0.269f, -0.0003f, 0.050f}, {0.294f, -0.0003f, 0.015f}, {0.280f, -0.0003f, -0.020f}};
constexpr P3f kCaudalEdge[] = {
    {0.300f, -0.0035f, 0.070f},   {0.420f, -0.0035f, 0.140f},  {0.500f, -0.0035f, 0.1733f},
    {0.460f, -0.0035f, 0.100f},   {0.410f, -0.0035f, 0.030f},  {0.460f, -0.0035f, -0.030f},
    {0.500f, -0.0035f, -0.0805f}, {0.400f, -0.0035f, -0.060f}, {0.310f, -0.0035f, -0.030f},
};

// --- drawing rules ---------------------------------------------------------------

// The snout top hinges on the body: column 5 keeps still, the tip rises most.
const DispRule kTopDisp[] = {{kAllRows, 0, -1, RampFromJoin(5), 0, 0, 1, true, false}};
// Moves along -z where the top moves along +z, so the two snout pieces draw apart; its column
// range stops at 3.
const DispRule kBottomDisp[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kDorsalDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false}};
const DispRule kPectoralDisp[] = {PairedFinWave(0, 1, 1, 0)};
const DispRule kPelvicDisp[] = {PairedFinWave(0, 0, 1, 0)};
// The anal fin's columns in four groups from the rear: segments 14 to 11.
struct AnalPicks {
    Pick angle[45], swing[45];
    AnalPicks()
    {
        for (int k = 0; k < 45; ++k) {
            // Same grouping as kAnalRootIndex: columns 0 to 10 follow segment 14, 11 to 21 segment
            // 13, 22 to 32 segment 12 and 33 to 44 segment 11, so each root group moves with one
            // segment.
            const int seg = k < 11 ? 14 : k < 22 ? 13 : k < 33 ? 12 : 11;
            angle[k] = SegAt(seg);
            swing[k] = TailAt(seg);
        }
    }
};
// Declared above the rule tables and the model that read its arrays, so in this file it is built
// first.
const AnalPicks kAnal;
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnal.swing), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
// Row 0 takes the fin wave plus segment 17's tail value, and row 1 only segment 16's, so the two
// rows swing by different amounts.
const DispRule kCaudalDisp[] = {
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(0), 0, -1, Fixed(TailAt(17)), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(16)), 0, 1, 0, true, false},
};

struct Model : PinnedPartModel<B::kMeshCount> {
    Model()
    {
        const MeshSpec body = ShellBodySpec(6, 18, false, -0.4593f, 0.3333f, -0.0705f, -0.0772f, 0.1234f, 0.0541f,
                                            0.9929f, 1.3418f, 1.7012f);
        BuildShellBody(*this, B::kBody, body, ShellThrough(kBodyKeys, false, kHeadRing));

        const InsidePoint head = AwayFrom(-0.44f, 0.02f);
        // On the mouth line (row 0) columns 4 and 5 of both pieces coincide.
        const std::vector<Pin> corner = {PinTo(0, 4, At(B::kBody, 3, 0))};
        BuildHeadPiece(B::kSnoutTop,
                       BoxSpec("snout top", MeshShape::HalfShell, 4, 6, -0.5f, -0.4482f, -0.0333f, 0.0f, -0.006f,
                               0.0639f, 0.0059f, 0.0672f, 1.4794f, 1.5947f),
                       B::kBody, kTopRows, kTopTips, 0.8f, corner, head);
        BuildHeadPiece(B::kSnoutBottom,
                       BoxSpec("snout bottom", MeshShape::HalfShell, 3, 6, -0.4952f, -0.4576f, -0.0333f, 0.0f, -0.0211f,
                               0.0089f, 0.0116f, 0.0561f, 1.4423f, 1.4968f),
                       B::kBody, kBottomRows, kBottomTips, 0.8f, corner, head);

        BuildFin(B::kDorsalFin,
                 BoxSpec("dorsal fin", MeshShape::Fin, 2, 10, -0.1193f, 0.0687f, -0.0018f, -0.0003f, 0.0977f, 0.2619f,
                         0.0059f, 0.3245f, 1.7144f, 1.9926f),
                 FinBetween(kDorsalRoot, kDorsalEdge, false, kDorsalRootIndex, 4), LeftOf);
        BuildFin(B::kPectoralFins,
                 BoxSpec("pectoral fins", MeshShape::Fin, 2, 20, -0.3156f, -0.16f, -0.1747f, -0.0421f, -0.0666f,
                         0.0267f, 0.3418f, 0.7247f, 1.7129f, 1.9914f),
                 FinBetween(kPectoralRoot, kPectoralEdge, true, kPectoralRootIndex, 2), LeftOf);
        BuildFin(B::kPelvicFins,
                 BoxSpec("pelvic fins", MeshShape::Fin, 2, 17, -0.0992f, 0.032f, -0.1068f, -0.0228f, -0.1612f, -0.0593f,
                         0.7363f, 0.9932f, 1.7129f, 1.9554f),
                 FinBetween(kPelvicRoot, kPelvicEdge, true, kPelvicRootIndex, 2), LeftOf);
        // Built apart so that ragged is set before BuildFin reads the lines.
        FinLines anal = FinBetween(kAnalRoot, kAnalEdge, false, kAnalRootIndex.data(), 4);
        anal.ragged = 0.12f;
        BuildFin(B::kAnalFin,
                 BoxSpec("anal fin", MeshShape::Fin, 2, 45, 0.0253f, 0.3194f, -0.0026f, -0.0003f, -0.261f, -0.0095f,
                         0.6198f, 0.9941f, 1.008f, 1.3283f),
                 anal, LeftOf);
        BuildFin(B::kCaudalFin,
                 BoxSpec("caudal fin", MeshShape::Fin, 2, 31, 0.2693f, 0.5f, -0.0035f, -0.0003f, -0.0805f, 0.1733f,
                         0.3145f, 0.6078f, 1.0068f, 1.3295f),
                 FinBetween(kCaudalRoot, kCaudalEdge, true), LeftOf);
        GenerateEye(B::kEyes, BoxSpec("eyes", MeshShape::Dome, 3, 9, -0.4429f, -0.3967f, -0.0498f, -0.0276f, 0.014f,
                                      0.0588f, 0.0091f, 0.3004f, 1.0075f, 1.2882f));

        // The snout pieces, paired fins and eyes draw as stored and then mirrored; the dorsal,
        // anal and caudal fins draw once.
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(B::kSnoutTop, FrameOnce(SegAt(0)), kTopDisp, both);
        SetMesh(B::kSnoutBottom, FrameOnce(SegAt(0)), kBottomDisp, both);
        SetMesh(B::kDorsalFin, FramePerColumn(ColumnOf(ValueSrc::Seg, 8)), kDorsalDisp, Mirror::None);
        SetMesh(B::kPectoralFins, FrameOnce(SegAt(4)), kPectoralDisp, both);
        SetMesh(B::kPelvicFins, FrameOnce(SegAt(4)), kPelvicDisp, both);
        SetMesh(B::kAnalFin, FramePerColumn(MapOf(kAnal.angle)), kAnalDisp, Mirror::None);
        SetMesh(B::kCaudalFin, FrameOnce(SegAt(16)), kCaudalDisp, Mirror::None);
        SetMesh(B::kEyes, FrameOnce(SegAt(0)), {}, both);
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kFinWave{};  // every 7th call
// One record per fin, chosen by each Fin step's last value: 0 dorsal, 1 pectoral, 2 pelvic, 3
// anal, 4 caudal.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(5), 0.02f, FishPiOver(8)}, kFinWave},
    {{0.0f, 0, FishPiOver(24), 0.02f, FishPiOver(8)}, kFinWave},
    {{0.0f, 0, FishPiOver(20), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(6)}, kFinWave},
};

// Each count matches its mesh's columns: 10, 20, 17, 45 and 31 for the fins, and 6 for both jaw
// arrays, like the snout pieces' 6 columns.
const FishStep kSteps[] = {
    {FishStep::Jaw, B::kSpreadArray, 6},
    {FishStep::TimedJaw, B::kFlipArray, 6},
    {FishStep::Heading, -1, B::kSegments},
    {FishStep::Body, -1, B::kSegments},
    {FishStep::Fin, B::kDorsalWave, 10, 0},
    {FishStep::Fin, B::kPectoralWave, 20, 1},
    {FishStep::Fin, B::kPelvicWave, 17, 2},
    {FishStep::Fin, B::kAnalWave, 45, 3},
    {FishStep::Fin, B::kCaudalWave, 31, 4},
};

// The body waves every 5th call, ramping from segment 10.
const FishDescription kPaleChub{kInfo, {3, 10, 0.02f, false}, {0.0f, 0, FishPiOver(4), 0.1f, FishPiOver(8)}, kFins,
                              kSteps, &Meshes, B::kWaveOf, kSnoutJaws};

} // namespace

const PartMesh& CFishPaleChub::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishPaleChub::Spec(int i) { return TheModel().specs[i]; }
int CFishPaleChub::WaveLength(int i) { return DescribedLengths(kPaleChub, i).wave; }

CFishPaleChub::CFishPaleChub() : CFishSnouted(kPaleChub) {}

}  // namespace pelagora::fish
