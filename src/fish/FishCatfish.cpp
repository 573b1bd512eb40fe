/*
 * Builds the catfish's part meshes and the description that drives its drawing. Model builds the
 * shell body first, then pins both jaws to its rows, shapes the fins, feelers and eyes, and
 * finally gives each part a frame rule, displacement rules and a mirror mode. kSteps fills the
 * frame's arrays in order: the jaw ramps, heading and body, then one wave per fin, then the jaw
 * ramps again. kWaveOf tells each mesh which of those arrays to read. kCatfish ties all of this
 * together, and the constructor and the static accessors all go through it or through the single
 * shared Model.
 */
#include "fish/FishCatfish.h"

#include "fish/FishShellParts.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using B = CFishCatfish;

// segments comes from the class constant, so the Heading and Body steps in kSteps and the body
// table all agree on the same count.
const FishClassInfo kInfo{.size = 4,
                          .speed = 0.21f,
                          .segments = CFishCatfish::kSegments,
                          .pitchFrame = false,  // drawn level: no pitch easing, no pitch turn
                          .followStep = 2.0f,   // turns slowly, the body straightening as it comes round
                          .slowFollower = true};

// --- shapes -------------------------------------------------------------------

// Body rows run from the back line (0) to the belly line (5); row 2 is the
// mouth line at the head end.
constexpr P3f kHeadRing[6] = {
    {-0.4351f, 0.0f, 0.0450f},      {-0.4400f, -0.0380f, 0.0380f},  {-0.4460f, -0.0471f, 0.0100f},
    {-0.4500f, -0.0480f, -0.0050f}, {-0.4531f, -0.0350f, -0.0220f}, {-0.4348f, 0.0f, -0.0297f},
};
// The first value runs from 0 to 1 along the body, and the second is x, running from -0.443 to
// 0.426, the rear edge of the body's box in ShellBodySpec.
constexpr ShellKey kBodyKeys[] = {
    {0.0f, -0.443f, 0.045f, -0.0297f, 0.047f, 0.005f}, {0.1f, -0.36f, 0.058f, -0.050f, 0.0729f, 0.0f},
    {0.25f, -0.23f, 0.0714f, -0.0653f, 0.068f, 0.0f},  {0.45f, -0.05f, 0.066f, -0.060f, 0.050f, 0.002f},
    {0.65f, 0.12f, 0.055f, -0.045f, 0.032f, 0.005f},   {0.85f, 0.30f, 0.045f, -0.025f, 0.016f, 0.008f},
    {1.0f, 0.426f, 0.035f, -0.015f, 0.006f, 0.010f},
};

// Upper-jaw rows 0 to 2 meet body rows 2 to 0, lower-jaw rows 0 to 3 body rows
// 2 to 5: both jaws' row 0 is the mouth line, their column 5 the body's front.
constexpr int kUpperRows[3] = {2, 1, 0};
constexpr int kLowerRows[4] = {2, 3, 4, 5};
// One tip per upper-jaw row, all on the midline. The first x, -0.4854, is also the front edge of
// the upper jaw's box.
constexpr P3f kUpperTips[3] = {{-0.4854f, 0.0f, 0.002f}, {-0.482f, 0.0f, 0.018f}, {-0.476f, 0.0f, 0.028f}};
// The lower jaw juts out in front of the upper one.
constexpr P3f kLowerTips[4] = {
    {-0.5f, 0.0f, 0.012f}, {-0.498f, 0.0f, -0.002f}, {-0.490f, 0.0f, -0.015f}, {-0.478f, 0.0f, -0.024f}};

// The small y offsets of each fin's root and edge points are the y range of that fin's BoxSpec
// below. Change one and the other must follow, or the points fall outside the box.
constexpr P3f kBackFinRoot[] = {{-0.204f, -0.00025f, 0.070f}, {-0.1307f, -0.00025f, 0.0672f}};
constexpr P3f kBackFinEdge[] = {
    {-0.200f, -0.00085f, 0.090f}, {-0.185f, -0.00085f, 0.1117f}, {-0.165f, -0.00085f, 0.105f},
    {-0.145f, -0.00085f, 0.085f}, {-0.131f, -0.00085f, 0.070f},
};
// Nine entries, one per column of the nine-column back fin; the side and belly fin tables likewise
// match their 12 and 13 columns.
constexpr int8_t kBackFinRootIndex[9] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
constexpr P3f kSideFinRoot[] = {{-0.2942f, -0.0627f, 0.015f}, {-0.285f, -0.065f, -0.020f}};
constexpr P3f kSideFinEdge[] = {
    {-0.280f, -0.080f, 0.042f},  {-0.240f, -0.130f, 0.030f},   {-0.2006f, -0.1574f, 0.0f},
    {-0.220f, -0.140f, -0.030f}, {-0.260f, -0.090f, -0.0434f},
};
constexpr int8_t kSideFinRootIndex[12] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
constexpr P3f kBellyFinRoot[] = {{-0.1688f, -0.0164f, -0.0506f}, {-0.140f, -0.020f, -0.055f}};
constexpr P3f kBellyFinEdge[] = {
    {-0.165f, -0.030f, -0.070f},  {-0.140f, -0.050f, -0.100f}, {-0.120f, -0.0679f, -0.1117f},
    {-0.1084f, -0.060f, -0.090f}, {-0.125f, -0.035f, -0.065f},
};
constexpr int8_t kBellyFinRootIndex[13] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2};
constexpr P3f kLongFinRoot[] = {
    {-0.1203f, 0.00025f, -0.055f}, {0.200f, 0.00025f, -0.035f}, {0.4333f, 0.00025f, 0.0042f}};
constexpr P3f kLongFinEdge[] = {
    {-0.115f, 0.00178f, -0.075f}, {0.0f, 0.00178f, -0.0989f},   {0.200f, 0.00178f, -0.085f},
    {0.350f, 0.00178f, -0.055f},  {0.4333f, 0.00178f, -0.020f},
};
constexpr P3f kTailFinRoot[] = {{0.387f, -0.00025f, 0.035f}, {0.410f, -0.00025f, 0.010f}, {0.395f, -0.00025f, -0.012f}};
constexpr P3f kTailFinEdge[] = {
    {0.400f, -0.00158f, 0.045f},  {0.450f, -0.00158f, 0.0589f}, {0.490f, -0.00158f, 0.045f},
    {0.500f, -0.00158f, 0.015f},  {0.490f, -0.00158f, -0.012f}, {0.450f, -0.00158f, -0.024f},
    {0.410f, -0.00158f, -0.018f},
};
// The feelers: thin ribbons, their two rows a little apart along their length.
constexpr P3f kSideFeelerTop[] = {{-0.4545f, -0.0406f, 0.0150f},
                                  {-0.430f, -0.085f, 0.006f},
                                  {-0.398f, -0.122f, -0.018f},
                                  {-0.3635f, -0.1489f, -0.046f}};
// Each bottom point sits about 0.004 below its top twin, which gives the ribbon its width.
constexpr P3f kSideFeelerBottom[] = {{-0.4535f, -0.0406f, 0.0110f},
                                     {-0.429f, -0.085f, 0.002f},
                                     {-0.397f, -0.122f, -0.022f},
                                     {-0.3640f, -0.1489f, -0.0499f}};
constexpr P3f kChinFeelerFront[] = {
    {-0.4754f, -0.0241f, -0.0185f}, {-0.4700f, -0.0290f, -0.040f}, {-0.4650f, -0.0341f, -0.058f}};
constexpr P3f kChinFeelerBack[] = {
    {-0.4700f, -0.0241f, -0.0185f}, {-0.4630f, -0.0290f, -0.040f}, {-0.4570f, -0.0341f, -0.057f}};

// --- drawing rules ---------------------------------------------------------------

// The upper jaw hinges on the body: column 5 keeps still, the tip rises most.
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, RampFromJoin(5), 0, 0, 1, true, false}};
// Unlike every other rule here, which gives -1 in this place, this one stops at 3.
const DispRule kLowerJawDisp[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// The side fins move alike on both sides; the belly fins as mirror images.
const DispRule kSideFinDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, false}};
// Only the belly fins use the shared paired wave, and it is drawn from both sides.
const DispRule kBellyFinDisp[] = {PairedFinWave(0, 0, 2, 0)};
// Its sway uses the same ColumnOf(Tail, 7, 1, 2) arguments as its per-column frame at SetMesh, so
// each column moves with the segment it is framed on. Change both together.
const DispRule kLongFinDisp[] = {
    {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 7, 1, 2), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
// The tail fin's frame sits on segment 16. Its free row 0 takes the tail value at 15 plus the
// wave, while its root row 1 takes the value at 16.
const DispRule kTailFinDisp[] = {
    {Row(0), 0, -1, Fixed(TailAt(15)), 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(16)), 0, 1, 0, true, false},
};
// The side feelers are the only part whose wave moves both y and z.
const DispRule kSideFeelerDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, true}};

// The body must be built first: both jaws take B::kBody and read its rows through kUpperRows and
// kLowerRows.
struct Model : PinnedPartModel<B::kMeshCount> {
    Model()
    {
        // Six rows, matching the six points of kHeadRing and rows 0 to 5 of the body.
        const MeshSpec body =
            ShellBodySpec(6, 17, false, -0.4531f, 0.426f, -0.0729f, -0.0653f, 0.0714f, 0.0559f, 0.994f, 1.346f, 1.588f);
        BuildShellBody(*this, B::kBody, body, ShellThrough(kBodyKeys, false, kHeadRing));

        // Both jaws share this one point at x -0.43.
        const InsidePoint head = AwayFrom(-0.43f, 0.0f);
        // Upper-jaw rows follow body rows 2, 1, 0 and end at kUpperTips. The lower jaw does the
        // same with rows 2 to 5 and kLowerTips.
        BuildHeadPiece(B::kUpperJaw,
                       BoxSpec("upper jaw", MeshShape::HalfShell, 3, 6, -0.4854f, -0.4351f, -0.0471f, 0.0f, -0.0017f,
                               0.045f, 0.0215f, 0.0752f, 1.461f, 1.541f),
                       B::kBody, kUpperRows, kUpperTips, 1.6f, {}, head);
        BuildHeadPiece(B::kLowerJaw,
                       BoxSpec("lower jaw", MeshShape::HalfShell, 4, 6, -0.5f, -0.4348f, -0.048f, 0.0f, -0.0297f,
                               0.0201f, 0.0059f, 0.0754f, 1.409f, 1.497f),
                       B::kBody, kLowerRows, kLowerTips, 1.6f, {}, head);

        // The column counts given here (9, 12, 13, 19 and 25) match the lengths of the Fin steps
        // in kSteps, except for the feelers.
        BuildFin(B::kBackFin,
                 BoxSpec("back fin", MeshShape::Fin, 2, 9, -0.204f, -0.1307f, -0.00085f, -0.00025f, 0.0672f, 0.1117f,
                         0.0059f, 0.3214f, 1.603f, 1.795f),
                 FinBetween(kBackFinRoot, kBackFinEdge, true, kBackFinRootIndex, 5), LeftOf);
        BuildFin(B::kSideFins,
                 BoxSpec("side fins", MeshShape::Fin, 2, 12, -0.2942f, -0.2006f, -0.1574f, -0.0627f, -0.0434f, 0.042f,
                         0.0059f, 0.4217f, 1.006f, 1.334f),
                 FinBetween(kSideFinRoot, kSideFinEdge, true, kSideFinRootIndex, 2), LeftOf);
        BuildFin(B::kBellyFins,
                 BoxSpec("belly fins", MeshShape::Fin, 2, 13, -0.1688f, -0.1084f, -0.0679f, -0.0164f, -0.1117f,
                         -0.0506f, 0.8462f, 0.9941f, 1.6f, 1.795f),
                 FinBetween(kBellyFinRoot, kBellyFinEdge, true, kBellyFinRootIndex, 3), LeftOf);
        // This is the only fin built on the right side (RightOf) and the only one with the false
        // FinBetween flag besides the feelers and tail.
        BuildFin(B::kLongBellyFin,
                 BoxSpec("long belly fin", MeshShape::Fin, 2, 19, -0.1203f, 0.4333f, 0.00025f, 0.00178f, -0.0989f,
                         0.0042f, 0.0059f, 0.9941f, 1.81f, 1.994f),
                 FinBetween(kLongFinRoot, kLongFinEdge, false), RightOf);
        BuildFin(B::kTailFin,
                 BoxSpec("tail fin", MeshShape::Fin, 2, 25, 0.387f, 0.5f, -0.00158f, -0.00025f, -0.024f, 0.0589f,
                         0.5485f, 0.9941f, 1.006f, 1.333f),
                 FinBetween(kTailFinRoot, kTailFinEdge, true), LeftOf);
        GenerateEye(B::kEyes, BoxSpec("eyes", MeshShape::Dome, 3, 6, -0.4314f, -0.4085f, -0.0557f, -0.039f, 0.0027f,
                                      0.0256f, 0.334f, 0.5293f, 1.6f, 1.789f));
        BuildFin(B::kSideFeelers,
                 BoxSpec("side feelers", MeshShape::Fin, 2, 4, -0.4545f, -0.3635f, -0.1489f, -0.0406f, -0.0499f, 0.015f,
                         0.5522f, 0.6816f, 1.733f, 1.794f),
                 FinBetween(kSideFeelerTop, kSideFeelerBottom, false), LeftOf);
        BuildFin(B::kChinFeelers,
                 BoxSpec("chin feelers", MeshShape::Fin, 2, 4, -0.4754f, -0.457f, -0.0341f, -0.0241f, -0.058f, -0.0185f,
                         0.4631f, 0.5294f, 1.162f, 1.304f),
                 FinBetween(kChinFeelerFront, kChinFeelerBack, false), LeftOf);

        // Mirrored parts are drawn once as built and again mirrored. Mirror::None is kept for the
        // midline fins: the back fin, the long belly fin and the tail.
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(B::kUpperJaw, FrameOnce(SegAt(0)), kUpperJawDisp, both);
        SetMesh(B::kLowerJaw, FrameOnce(SegAt(0)), kLowerJawDisp, both);
        // No displacement rules: the back fin follows only segment 5's frame.
        SetMesh(B::kBackFin, FrameOnce(SegAt(5)), {}, Mirror::None);
        SetMesh(B::kSideFins, FrameOnce(SegAt(3)), kSideFinDisp, both);
        SetMesh(B::kBellyFins, FrameOnce(SegAt(6)), kBellyFinDisp, both);
        SetMesh(B::kLongBellyFin, FramePerColumn(ColumnOf(ValueSrc::Seg, 7, 1, 2)), kLongFinDisp, Mirror::None);
        SetMesh(B::kTailFin, FrameOnce(SegAt(16)), kTailFinDisp, Mirror::None);
        SetMesh(B::kEyes, FrameOnce(SegAt(0)), {}, both);
        SetMesh(B::kSideFeelers, FrameOnce(SegAt(0)), kSideFeelerDisp, both);
        SetMesh(B::kChinFeelers, FrameOnce(SegAt(0)), {}, both);
        // Set on every mesh, after all SetMesh calls.
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

// Mesh, Spec and Meshes all read this one Model.
const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

// The frame's arrays: the jaws' two ramps, then the fins' and feelers' waves.
enum Array { kSpreadArray, kFlipArray, kSideFinWave, kBellyFinWave, kLongFinWave, kTailFinWave, kFeelerWave };

// Default shape, shared by all five fin waves.
const SineShape kFinWave{};  // every 7th call
// The side fins' and the long belly fin's waves (the first and third), which
// would otherwise stand still: plain waves like the belly and tail fins'.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(16), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinWave},
};

// Each Fin step's last number picks its entry in kFins (0 to 4), and its length is the part's
// column count: 12, 13, 19 and 25. The two jaw steps write the spread and flip arrays that kWaveOf
// hands to the lower and upper jaw.
const FishStep kSteps[] = {
    {FishStep::Jaw, kSpreadArray, 6},
    {FishStep::TimedJaw, kFlipArray, 6},
    {FishStep::Heading, -1, B::kSegments},
    {FishStep::Body, -1, B::kSegments},
    {FishStep::Fin, kSideFinWave, 12, 0},
    {FishStep::Fin, kBellyFinWave, 13, 1},
    {FishStep::Fin, kLongFinWave, 19, 2},
    {FishStep::Fin, kTailFinWave, 25, 3},
    {FishStep::Fin, kFeelerWave, 6, 4},
    // The jaws' ramps again over their first four columns: their timer counts
    // twice a frame.
    {FishStep::Jaw, kSpreadArray, 4},
    {FishStep::TimedJaw, kFlipArray, 4},
};

// The upper jaw reads the flip ramp, the lower jaw the spread ramp.
constexpr int kWaveOf[B::kMeshCount] = {-1, kFlipArray,   kSpreadArray, -1, kSideFinWave, kBellyFinWave, kLongFinWave,
                                        kTailFinWave, -1, kFeelerWave, -1};

// The body waves every 5th call, ramping from segment 5.
const FishDescription kCatfish{kInfo,  {3, 5, 0.01f, false}, {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)},
                              kFins,  kSteps, &Meshes, kWaveOf, kSnoutJaws};

} // namespace

// i indexes the model's meshes, up to B::kMeshCount.
const PartMesh& CFishCatfish::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishCatfish::Spec(int i) { return TheModel().specs[i]; }
// Returns only the wave length of DescribedLengths for part i.
int CFishCatfish::WaveLength(int i) { return DescribedLengths(kCatfish, i).wave; }

// Everything the base class needs (size, speed, body wave, fin waves, steps and meshes) comes from
// kCatfish.
CFishCatfish::CFishCatfish() : CFishSnouted(kCatfish) {}

}  // namespace pelagora::fish
