/*
 * Builds the medaka's part meshes once from fixed key points and connects them to the shared fish
 * code through kMedaka. The body shell is built first, then two snout pieces joined to its rows
 * and pinned to each other along the mouth line, then five fins spanned between root and edge
 * points, then the eyes. SetMesh then gives each part three things: a frame rule choosing which
 * heading segments turn it, displacement rules adding tail values and fin waves, and a mirroring
 * mode. kSteps sets the order of the per-draw updates: the jaws, the heading, the body wave, then
 * one wave per fin. The static accessors all read the single built model.
 */
#include "fish/FishMedaka.h"

#include "fish/FishShellParts.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using B = CFishMedaka;

const FishClassInfo kInfo{.size = 4, .speed = 0.21f, .segments = CFishMedaka::kSegments};

// --- shapes -------------------------------------------------------------------

// Body rows run from the dorsal midline (0) down to the ventral midline (5);
// row 3 is the mouth line at the head end, its corner low behind the lip.
constexpr P3f kHeadRing[6] = {
    {-0.4443f, 0.0f, 0.0617f},     {-0.4468f, -0.0235f, 0.0560f}, {-0.4482f, -0.0326f, 0.0440f},
    {-0.4495f, -0.0326f, 0.0159f}, {-0.4574f, -0.0240f, 0.0010f}, {-0.4550f, 0.0f, -0.0210f},
};
// The root of the tail: all six rows on the mid-plane.
constexpr P3f kTailRing[6] = {
    {0.3140f, 0.0f, 0.0520f}, {0.3220f, 0.0f, 0.0380f},  {0.3300f, 0.0f, 0.0230f},
    {0.3340f, 0.0f, 0.0080f}, {0.3280f, 0.0f, -0.0080f}, {0.3200f, 0.0f, -0.0220f},
};
// Keys are ordered by their first value, from 0 to 1. Their second value runs from -0.4505 to
// 0.324, close to the x of the head and tail rings.
constexpr ShellKey kBodyKeys[] = {
    {0.0f, -0.4505f, 0.0617f, -0.021f, 0.0326f, 0.030f}, {0.12f, -0.36f, 0.085f, -0.070f, 0.045f, 0.020f},
    {0.3f, -0.22f, 0.095f, -0.105f, 0.0559f, 0.010f},    {0.5f, -0.06f, 0.093f, -0.116f, 0.054f, 0.0f},
    {0.7f, 0.10f, 0.088f, -0.085f, 0.040f, 0.005f},      {0.85f, 0.22f, 0.070f, -0.045f, 0.022f, 0.012f},
    {1.0f, 0.324f, 0.052f, -0.022f, 0.0f, 0.015f},
};

// Snout-top rows 0 to 3 meet body rows 3 to 0, snout-bottom rows 0 to 2 body
// rows 3 to 5; row 0 of both is the mouth line.
constexpr int kTopRows[4] = {3, 2, 1, 0};
// Body row 3 appears in both lists, so the snout top and snout bottom start from the same body
// row: the mouth line.
constexpr int kBottomRows[3] = {3, 4, 5};
// The mouth opens upward: its line falls from the lip's tip to the corner.
constexpr P3f kTopTips[4] = {
    {-0.4874f, 0.0f, 0.0468f}, {-0.4855f, 0.0f, 0.0520f}, {-0.4820f, 0.0f, 0.0560f}, {-0.4770f, 0.0f, 0.0590f}};
// Under the lip the lower jaw juts forward.
constexpr P3f kBottomTips[3] = {{-0.4874f, 0.0f, 0.0468f}, {-0.5f, 0.0f, 0.028f}, {-0.486f, 0.0f, -0.004f}};
// Snout-bottom column 4 repeats column 3.
constexpr float kBottomColumns[6] = {0.0f, 0.25f, 0.5f, 0.75f, 0.75f, 1.0f};

constexpr P3f kDorsalRoot[] = {{0.147f, -0.0003f, 0.086f}, {0.217f, -0.0003f, 0.065f}};
constexpr P3f kDorsalEdge[] = {
    {0.150f, -0.0014f, 0.120f}, {0.165f, -0.0014f, 0.148f}, {0.190f, -0.0014f, 0.145f},
    {0.215f, -0.0014f, 0.130f}, {0.240f, -0.0014f, 0.105f}, {0.2621f, -0.0014f, 0.075f},
};
constexpr P3f kPectoralRoot[] = {{-0.2653f, -0.0403f, 0.025f}, {-0.255f, -0.046f, -0.035f}};
constexpr P3f kPectoralEdge[] = {
    {-0.240f, -0.060f, 0.0605f},  {-0.190f, -0.110f, 0.045f},   {-0.150f, -0.1559f, 0.0f},
    {-0.1361f, -0.140f, -0.040f}, {-0.170f, -0.100f, -0.0771f}, {-0.230f, -0.060f, -0.060f},
};
// One entry per pectoral column (11, as in its BoxSpec), with values 0 to 8 and the end values
// repeated. The 9 passed next to this table to FinBetween equals its number of distinct values.
constexpr int8_t kPectoralRootIndex[11] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8};
constexpr P3f kPelvicRoot[] = {{-0.1259f, -0.0154f, -0.0952f}, {-0.095f, -0.020f, -0.100f}};
constexpr P3f kPelvicEdge[] = {
    {-0.120f, -0.025f, -0.110f},  {-0.090f, -0.035f, -0.135f}, {-0.060f, -0.0445f, -0.1484f},
    {-0.0455f, -0.040f, -0.140f}, {-0.070f, -0.025f, -0.115f},
};
// One entry per pelvic column (10), with each of the values 0 to 4 used twice; the 5 passed to
// FinBetween is that count.
constexpr int8_t kPelvicRootIndex[10] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
// The anal fin passes no index table, unlike the pectoral, pelvic and caudal fins.
constexpr P3f kAnalRoot[] = {{-0.016f, 0.0003f, -0.100f}, {0.100f, 0.0003f, -0.085f}, {0.258f, 0.0003f, -0.0212f}};
constexpr P3f kAnalEdge[] = {
    {-0.0158f, 0.0019f, -0.115f}, {0.030f, 0.0019f, -0.1336f}, {0.120f, 0.0019f, -0.125f},
    {0.200f, 0.0019f, -0.090f},   {0.250f, 0.0019f, -0.055f},  {0.2714f, 0.0019f, -0.030f},
};
constexpr P3f kCaudalRoot[] = {{0.298f, -0.0003f, 0.052f}, {0.330f, -0.0003f, -0.021f}};
constexpr P3f kCaudalEdge[] = {
    {0.382f, -0.003f, 0.090f},  {0.410f, -0.003f, 0.110f},  {0.440f, -0.003f, 0.1179f},  {0.470f, -0.003f, 0.112f},
    {0.490f, -0.003f, 0.095f},  {0.497f, -0.003f, 0.070f},  {0.4991f, -0.003f, 0.020f},  {0.497f, -0.003f, -0.030f},
    {0.485f, -0.003f, -0.055f}, {0.460f, -0.003f, -0.072f}, {0.430f, -0.003f, -0.0767f}, {0.390f, -0.003f, -0.070f},
    {0.333f, -0.003f, -0.045f},
};
// One entry per caudal column (15), with values 0 to 13 and the last repeated; FinBetween is
// passed 14.
constexpr int8_t kCaudalRootIndex[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13};

// --- drawing rules ---------------------------------------------------------------

// The snout top hinges on the body: column 4 keeps still, the tip rises most.
const DispRule kTopDisp[] = {{kAllRows, 0, -1, RampFromJoin(4), 0, 0, 1, true, false}};
// Unlike kTopDisp, this rule stops at column bound 3, takes the first fin-wave value and has -1
// where the top rule has 1.
const DispRule kBottomDisp[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// The first rule reads tail values with the same ColumnOf(..., 10, 1, 3) pick that the dorsal
// fin's frame rule uses for segments, so each column's turn and sideways swing come from matching
// entries. Row 1 also adds the fin wave.
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 10, 1, 3), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kPectoralDisp[] = {PairedFinWave(0, 1, 1, 1)};
const DispRule kPelvicDisp[] = {PairedFinWave(1, 0, 1, 0)};
// The anal fin's columns sit between body segments: each takes a segment, or
// the mean of two neighbours, for its turn and its sideways swing.
constexpr Pick kAnalAngle[14] = {SegAt(7, 8), SegAt(8),  SegAt(8),  SegAt(8, 9), SegAt(8, 9), SegAt(9),  SegAt(9),
                                 SegAt(10),   SegAt(10), SegAt(11), SegAt(11),   SegAt(12),   SegAt(12), SegAt(12)};
// Parallel to kAnalAngle, entry by entry. For example, column 0 takes the mean of tail values 7
// and 8, and columns 3 and 4 the mean of 8 and 9.
constexpr Pick kAnalSwing[14] = {TailAt(7, 8), TailAt(8),  TailAt(8),  TailAt(8, 9), TailAt(8, 9),
                                 TailAt(9),    TailAt(9),  TailAt(10), TailAt(10),   TailAt(11),
                                 TailAt(11),   TailAt(12), TailAt(12), TailAt(12)};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnalSwing), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
// Row 0 takes tail value 12 plus the fin wave, while row 1 takes tail value 14, so the two rows of
// the caudal fin swing by different amounts.
const DispRule kCaudalDisp[] = {
    {Row(0), 0, -1, Fixed(TailAt(12)), 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(14)), 0, 1, 0, true, false},
};

// Built a single time through BuiltOnce in TheModel, and read by Mesh, Spec and the Meshes pointer
// in kMedaka.
struct Model : PinnedPartModel<B::kMeshCount> {
    Model()
    {
        // Six rows, one per entry of kHeadRing and kTailRing, and 15 columns along the body.
        const MeshSpec body = ShellBodySpec(6, 15, false, -0.4574f, 0.334f, -0.0559f, -0.116f, 0.095f, 0.0563f, 0.9935f,
                                            1.3539f, 1.7275f);
        // Built before the head pieces, because each of them is given B::kBody and a list of its
        // rows to join to.
        BuildShellBody(*this, B::kBody, body, ShellThrough(kBodyKeys, false, kHeadRing, kTailRing));

        // The single inside point shared by both snout pieces.
        const InsidePoint head = AwayFrom(-0.44f, 0.02f);
        BuildHeadPiece(B::kSnoutTop,
                       BoxSpec("snout top", MeshShape::HalfShell, 4, 5, -0.4874f, -0.4443f, -0.0326f, 0.0f, 0.0159f,
                               0.0617f, 0.0208f, 0.0719f, 1.5762f, 1.6687f),
                       B::kBody, kTopRows, kTopTips, 1.2f, {}, head);
        // The mouth line: snout-top columns 0 to 3 are snout-bottom columns 0 to 4
        // (its column 4 repeats column 3), so the closed mouth has no gap.
        std::vector<Pin> mouth;
        // Pins snout-bottom row 0, columns 0 to 4, onto snout-top row 0. Column 4 is pinned to
        // column 3 (for k = 4 the target is column 3), matching kBottomColumns. The snout top is
        // therefore built first.
        for (int k = 0; k <= 4; ++k) mouth.push_back(PinTo(0, k, At(B::kSnoutTop, 0, k == 4 ? 3 : k)));
        BuildHeadPiece(B::kSnoutBottom,
                       BoxSpec("snout bottom", MeshShape::HalfShell, 3, 6, -0.5f, -0.4495f, -0.0326f, 0.0f, -0.021f,
                               0.0468f, 0.0059f, 0.0657f, 1.5222f, 1.6314f),
                       B::kBody, kBottomRows, kBottomTips, 1.2f, mouth, head, kBottomColumns);

        // The dorsal, pectoral, pelvic and caudal fins are built with LeftOf; the anal fin is
        // built with RightOf.
        BuildFin(B::kDorsalFin,
                 BoxSpec("dorsal fin", MeshShape::Fin, 2, 8, 0.1473f, 0.2621f, -0.0014f, -0.0003f, 0.0647f, 0.1482f,
                         0.2871f, 0.6325f, 1.0059f, 1.2569f),
                 FinBetween(kDorsalRoot, kDorsalEdge, false), LeftOf);
        BuildFin(B::kPectoralFins,
                 BoxSpec("pectoral fins", MeshShape::Fin, 2, 11, -0.2653f, -0.1361f, -0.1559f, -0.0403f, -0.0771f,
                         0.0605f, 0.655f, 0.9935f, 1.7402f, 1.9941f),
                 FinBetween(kPectoralRoot, kPectoralEdge, true, kPectoralRootIndex, 9), LeftOf);
        BuildFin(B::kPelvicFins,
                 BoxSpec("pelvic fins", MeshShape::Fin, 2, 10, -0.1259f, -0.0455f, -0.0445f, -0.0154f, -0.1484f,
                         -0.0952f, 0.0059f, 0.2715f, 1.0059f, 1.2062f),
                 FinBetween(kPelvicRoot, kPelvicEdge, false, kPelvicRootIndex, 5), LeftOf);
        BuildFin(B::kAnalFin,
                 BoxSpec("anal fin", MeshShape::Fin, 2, 14, -0.0158f, 0.2714f, 0.0003f, 0.0019f, -0.1336f, -0.0212f,
                         0.0059f, 0.6422f, 1.7421f, 1.9912f),
                 FinBetween(kAnalRoot, kAnalEdge, false), RightOf);
        BuildFin(B::kCaudalFin,
                 BoxSpec("caudal fin", MeshShape::Fin, 2, 15, 0.2978f, 0.4991f, -0.003f, -0.0003f, -0.0767f, 0.1179f,
                         0.6439f, 0.9926f, 1.0059f, 1.3428f),
                 FinBetween(kCaudalRoot, kCaudalEdge, true, kCaudalRootIndex, 14), LeftOf);
        // The apex of each eye, where the pupil looks out.
        for (int k = 0; k < 9; ++k) {
            // Nine samples, one per eye column, all on row 2, the last of the eye's three rows,
            // and all at one point. They are marked position-only.
            SamplePoint apex{2, static_cast<int8_t>(k), {-0.4159f, -0.0445f, 0.0216f, 0, 0, 0, 0, 0}};
            apex.positionOnly = true;
            samples[B::kEyes].push_back(apex);
        }
        // Runs after the apex samples have been pushed into samples[B::kEyes].
        GenerateEye(B::kEyes, BoxSpec("eyes", MeshShape::Dome, 3, 9, -0.449f, -0.3787f, -0.0445f, -0.017f, -0.0221f,
                                      0.0471f, 0.0088f, 0.1286f, 1.2206f, 1.3387f));

        // Used for the snout pieces, the paired fins and the eyes. The dorsal, anal and caudal
        // fins on the mid-plane use Mirror::None.
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(B::kSnoutTop, FrameOnce(SegAt(0)), kTopDisp, both);
        SetMesh(B::kSnoutBottom, FrameOnce(SegAt(0)), kBottomDisp, both);
        // Per column, so each dorsal column turns with its own heading segment rather than with a
        // single one.
        SetMesh(B::kDorsalFin, FramePerColumn(ColumnOf(ValueSrc::Seg, 10, 1, 3)), kDorsalDisp, Mirror::None);
        SetMesh(B::kPectoralFins, FrameOnce(SegAt(4)), kPectoralDisp, both);
        SetMesh(B::kPelvicFins, FrameOnce(SegAt(6)), kPelvicDisp, both);
        // kAnalAngle gives each of the 14 anal columns its own segment or the mean of two
        // segments.
        SetMesh(B::kAnalFin, FramePerColumn(MapOf(kAnalAngle)), kAnalDisp, Mirror::None);
        SetMesh(B::kCaudalFin, FrameOnce(SegAt(14)), kCaudalDisp, Mirror::None);
        // The eyes turn with the mean of segments 0 and 1.
        SetMesh(B::kEyes, FrameOnce(SegAt(0, 1)), {}, both);
        // Applies to every mesh, with none left out.
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kFinWave{};  // every 7th call
// The pectoral and anal fins' waves (the second and fourth), which would
// otherwise stand still: plain waves like their neighbours'.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave},
};

// Each Fin step gives its array, a length equal to that fin's column count (8, 11, 10, 14, 15) and
// its index into kFins. The jaw steps come before the heading and body steps.
const FishStep kSteps[] = {
    {FishStep::Jaw, B::kSpreadArray, 6},
    {FishStep::TimedJaw, B::kFlipArray, 5},
    {FishStep::Heading, -1, B::kSegments},
    {FishStep::Body, -1, B::kSegments},
    {FishStep::Fin, B::kDorsalWave, 8, 0},
    {FishStep::Fin, B::kPectoralWave, 11, 1},
    {FishStep::Fin, B::kPelvicWave, 10, 2},
    {FishStep::Fin, B::kAnalWave, 14, 3},
    {FishStep::Fin, B::kCaudalWave, 15, 4},
};

// The body waves every 5th call, ramping from segment 7.
const FishDescription kMedaka{kInfo, {3, 7, 0.01f, false}, {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)}, kFins,
                              kSteps, &Meshes, B::kWaveOf, kSnoutJaws};

} // namespace

const PartMesh& CFishMedaka::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishMedaka::Spec(int i) { return TheModel().specs[i]; }
// Reads the wave length for index i from kMedaka's description instead of storing it in the class.
int CFishMedaka::WaveLength(int i) { return DescribedLengths(kMedaka, i).wave; }

// Passes the whole description, with its jaws, waves, steps and meshes, to CFishSnouted.
CFishMedaka::CFishMedaka() : CFishSnouted(kMedaka) {}

}  // namespace pelagora::fish
