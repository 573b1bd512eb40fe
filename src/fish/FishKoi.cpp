#include "fish/FishKoi.h"

#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Arrays of Draw: f.wave[k] by these indexes.
enum { kLowerJawWave, kUpperJawWave, kDorsalWave, kPectoralWave, kPelvicWave, kTailFinWave };

const FishClassInfo kInfo{.size = 9, .speed = 0.29f, .segments = CFishKoi::kSegments};

// --- exact points -------------------------------------------------------------

// The head end of the body (column 0, rows 0 to 5): the jaws join it here.
constexpr PartVertex kHead[6] = {
    {-0.4647f, 0.0000f, -0.0021f, -0.7494f, 0.0000f, 0.6621f, 0.0471f, 1.2025f},
    {-0.4507f, -0.0389f, -0.0023f, -0.6168f, -0.6668f, 0.4182f, 0.1001f, 1.2028f},
    {-0.4557f, -0.0453f, -0.0369f, -0.4509f, -0.8915f, 0.0438f, 0.1008f, 1.1804f},
    {-0.4542f, -0.0423f, -0.0679f, -0.3643f, -0.9015f, -0.2337f, 0.0995f, 1.1594f},
    {-0.4456f, -0.0304f, -0.0838f, -0.1971f, -0.3619f, -0.9111f, 0.0977f, 1.1448f},
    {-0.4433f, 0.0000f, -0.0896f, -0.1877f, 0.0000f, -0.9822f, 0.0722f, 1.1293f},
};

// The narrow end before the tail fin (column 17): all six rows on the mid-plane.
constexpr PartVertex kTailEnd[6] = {
    {0.3308f, 0.0000f, 0.0371f, 0.0000f, 1.0000f, 0.0000f, 0.9769f, 1.2352f},
    {0.3431f, 0.0000f, 0.0229f, 0.2215f, 0.9705f, 0.0949f, 0.9913f, 1.2234f},
    {0.3450f, 0.0000f, 0.0005f, 0.2210f, 0.9740f, -0.0500f, 0.9940f, 1.2050f},
    {0.3385f, 0.0000f, -0.0220f, 0.2100f, 0.9600f, -0.1850f, 0.9860f, 1.1860f},
    {0.3320f, 0.0000f, -0.0445f, 0.1990f, 0.9339f, -0.2970f, 0.9790f, 1.1670f},
    {0.3237f, 0.0000f, -0.0666f, 0.1867f, 0.9032f, -0.3866f, 0.9686f, 1.1485f},
};

// Where the two jaws' mouth lines meet in front of the hinge (column 3 of both).
constexpr PartVertex kMouthCorner = {-0.4625f, -0.0385f, -0.0680f, -0.4505f, -0.8509f, -0.2703f, 0.0830f, 1.1550f};

const SamplePoint kBodySamples[] = {
    {0, 0, kHead[0]},      {1, 0, kHead[1]},      {2, 0, kHead[2]},      {3, 0, kHead[3]},
    {4, 0, kHead[4]},      {5, 0, kHead[5]},      {0, 17, kTailEnd[0]},  {1, 17, kTailEnd[1]},
    {2, 17, kTailEnd[2]},  {3, 17, kTailEnd[3]},  {4, 17, kTailEnd[4]},  {5, 17, kTailEnd[5]},
};
// Upper jaw column 4 lies on body rows 3, 2, 1, 0; lower jaw column 4 on rows 3, 4, 5.
const SamplePoint kUpperJawSamples[] = {
    {0, 4, kHead[3]}, {1, 4, kHead[2]}, {2, 4, kHead[1]}, {3, 4, kHead[0]}, {0, 3, kMouthCorner},
};
const SamplePoint kLowerJawSamples[] = {
    {0, 4, kHead[3]}, {1, 4, kHead[4]}, {2, 4, kHead[5]}, {0, 3, kMouthCorner},
};
// The barbels: a thin ribbon from beside the mouth outward, down and back,
// its root (column 0) on the upper jaw's flank just above the mouth corner.
const SamplePoint kBarbelSamples[] = {
    {0, 0, {-0.4640f, -0.0383f, -0.0640f, -0.6006f, -0.4504f, -0.6606f, 0.3410f, 1.0440f}},
    {0, 1, {-0.4560f, -0.0470f, -0.0770f, -0.6006f, -0.4504f, -0.6606f, 0.3620f, 1.0440f}},
    {0, 2, {-0.4490f, -0.0600f, -0.0900f, -0.6006f, -0.4504f, -0.6606f, 0.3840f, 1.0440f}},
    {1, 0, {-0.4610f, -0.0395f, -0.0660f, -0.5496f, -0.4997f, -0.6695f, 0.3410f, 1.0230f}},
    {1, 1, {-0.4530f, -0.0460f, -0.0790f, -0.5496f, -0.4997f, -0.6695f, 0.3620f, 1.0230f}},
    {1, 2, {-0.4460f, -0.0580f, -0.0900f, -0.5496f, -0.4997f, -0.6695f, 0.3840f, 1.0230f}},
};

template <std::size_t N>
constexpr int Count(const SamplePoint (&)[N])
{
    return static_cast<int>(N);
}

// --- descriptions -------------------------------------------------------------

MeshSpec BodySpec()
{
    MeshSpec s = InBox(SideViewShell("body", 6, 18, 0.0f, 1.0f, 0), -0.465f, 0.345f, -0.086f, 0.0f, -0.129f, 0.130f,
                       0.047f, 0.994f, 1.097f, 1.313f);
    s.samples = kBodySamples;
    s.sampleCount = Count(kBodySamples);
    s.anchorSpread = 3;
    return s;
}

MeshSpec UpperJawSpec()
{
    // Row 0 the upper lip, row 3 the dorsal midline; column 0 the snout's tip.
    MeshSpec s = InBox(SideViewShell("upper jaw", 4, 5, 0.6f, 0.0f, 1), -0.500f, -0.4507f, -0.0453f, 0.0f, -0.069f,
                       -0.0021f, 0.006f, 0.1008f, 1.155f, 1.2028f);
    s.samples = kUpperJawSamples;
    s.sampleCount = Count(kUpperJawSamples);
    s.anchorSpread = 2;
    return s;
}

MeshSpec LowerJawSpec()
{
    // Row 0 the lower lip, row 2 the ventral midline.
    MeshSpec s = InBox(SideViewShell("lower jaw", 3, 5, 0.6f, 1.0f, 1), -0.494f, -0.4433f, -0.0423f, 0.0f, -0.0896f,
                       -0.064f, 0.013f, 0.0995f, 1.129f, 1.1594f);
    s.samples = kLowerJawSamples;
    s.sampleCount = Count(kLowerJawSamples);
    s.anchorSpread = 2;
    return s;
}

MeshSpec DorsalSpec()
{
    MeshSpec s = InBox(FinSpec("dorsal fin", 14, Axis::X, Axis::Z, false, FinOutline::Round), -0.128f, 0.232f, -0.003f,
                       0.0f, 0.043f, 0.211f, 0.006f, 0.991f, 1.766f, 1.997f);
    s.rootOut0 = 0.5f;  // the root follows the back down toward the tail
    return s;
}

MeshSpec PectoralSpec()
{
    MeshSpec s = InBox(FinSpec("pectoral fins", 16, Axis::X, Axis::Y, true, FinOutline::Falling), -0.280f, -0.169f,
                       -0.211f, -0.05f, -0.142f, -0.058f, 0.006f, 0.516f, 1.320f, 1.497f);
    s.edgeFirst = true;
    s.rootSpan = 0.25f;
    s.rootCentre = 0.2f;
    return s;
}

MeshSpec PelvicSpec()
{
    MeshSpec s = InBox(FinSpec("pelvic fins", 13, Axis::X, Axis::Z, true, FinOutline::Falling), -0.101f, 0.007f,
                       -0.127f, -0.03f, -0.211f, -0.107f, 0.654f, 0.994f, 1.319f, 1.496f);
    s.edgeFirst = true;
    s.rootSpan = 0.45f;
    s.rootCentre = 0.3f;
    return s;
}

MeshSpec AnalSpec()
{
    // The root is drawn 0.01 higher than stored (see kAnalDisp).
    MeshSpec s = InBox(FinSpec("anal fin", 9, Axis::X, Axis::Z, true, FinOutline::Round), 0.107f, 0.240f, -0.002f, 0.0f,
                       -0.181f, -0.075f, 0.451f, 0.993f, 1.505f, 1.730f);
    s.rootOut0 = 0.3f;  // the belly rises toward the tail
    return s;
}

MeshSpec TailSpec()
{
    // Columns from the lower lobe's tip up to the upper one's; the root runs
    // down the narrow end of the body.
    MeshSpec s = InBox(FinSpec("tail fin", 23, Axis::Z, Axis::X, false, FinOutline::Forked), 0.276f, 0.499f, -0.003f,
                       0.0f, -0.137f, 0.129f, 0.006f, 0.438f, 1.503f, 1.760f);
    s.edgeFirst = true;
    s.rootSpan = 0.39f;
    s.rootCentre = 0.46f;
    return s;
}

MeshSpec EyeSpec()
{
    return BoxSpec("eyes", MeshShape::Dome, 3, 7, -0.433f, -0.386f, -0.072f, -0.05f, -0.031f, 0.016f, 0.006f, 0.189f,
                   1.003f, 1.088f);
}

MeshSpec BarbelSpec()
{
    MeshSpec s = InBox(FinSpec("barbels", 3, Axis::X, Axis::Y, true, FinOutline::Round), -0.464f, -0.446f, -0.060f,
                       -0.0383f, -0.090f, -0.064f, 0.341f, 0.384f, 1.023f, 1.044f);
    s.samples = kBarbelSamples;
    s.sampleCount = Count(kBarbelSamples);
    return s;
}

// --- drawing rules ---------------------------------------------------------------

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
// The jaws hinge where they join the body: the ramp is read from the far end,
// so column 4 (on the body) takes the ramp's 0 and the tip its largest value.
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 4, -1), 0, 0, 1, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 4, -1), 0, 0, -1, true, false}};
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 8, 1, 2), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, false}};
const DispRule kPelvicDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, true}};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 13, 1, 3), 0, 1, 0, true, false},
    {Row(0), 0, -1, Fixed(ConstValue(0.01f)), 0, 0, 1, true, false},
};
const DispRule kTailDisp[] = {
    {Row(0), 0, -1, Fixed(TailAt(16)), 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(17)), 0, 1, 0, true, false},
};

struct Model : PartModel<CFishKoi::kMeshCount> {
    Model()
    {
        specs[CFishKoi::kBody] = BodySpec();
        specs[CFishKoi::kUpperJaw] = UpperJawSpec();
        specs[CFishKoi::kLowerJaw] = LowerJawSpec();
        specs[CFishKoi::kDorsalFin] = DorsalSpec();
        specs[CFishKoi::kPectoralFins] = PectoralSpec();
        specs[CFishKoi::kPelvicFins] = PelvicSpec();
        specs[CFishKoi::kAnalFin] = AnalSpec();
        specs[CFishKoi::kTailFin] = TailSpec();
        specs[CFishKoi::kEyes] = EyeSpec();
        specs[CFishKoi::kBarbels] = BarbelSpec();
        for (int i = 0; i < CFishKoi::kMeshCount; ++i) tables[i] = GeneratePartTable(specs[i]);

        auto once = [](Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; };
        auto perColumn = [](ColumnRule r) { return FrameRule{FrameMode::PerColumn, r, nullptr}; };
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(CFishKoi::kBody, perColumn(ColumnOf(ValueSrc::Seg, 0)), kBodyDisp, both);
        SetMesh(CFishKoi::kUpperJaw, once(SegAt(0)), kUpperJawDisp, both);
        SetMesh(CFishKoi::kLowerJaw, once(SegAt(0)), kLowerJawDisp, both);
        SetMesh(CFishKoi::kDorsalFin, perColumn(ColumnOf(ValueSrc::Seg, 8, 1, 2)), kDorsalDisp, Mirror::None);
        SetMesh(CFishKoi::kPectoralFins, once(SegAt(4)), kPectoralDisp, both);
        SetMesh(CFishKoi::kPelvicFins, once(SegAt(10)), kPelvicDisp, both);
        SetMesh(CFishKoi::kAnalFin, perColumn(ColumnOf(ValueSrc::Seg, 13, 1, 3)), kAnalDisp, Mirror::None);
        SetMesh(CFishKoi::kTailFin, once(SegAt(17)), kTailDisp, Mirror::None);
        SetMesh(CFishKoi::kEyes, once(SegAt(1, 2)), {}, both);
        SetMesh(CFishKoi::kBarbels, once(SegAt(0)), {}, both);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kFinWave{};  // every 7th call, amp as stored
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(5), 0.01f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(20), 0.02f, FishPiOver(8)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave},
};

const FishStep kSteps[] = {
    {FishStep::Jaw, kLowerJawWave, 5},
    {FishStep::TimedJaw, kUpperJawWave, 5},
    {FishStep::Heading, -1, CFishKoi::kSegments},
    {FishStep::Body, -1, CFishKoi::kSegments},
    {FishStep::Fin, kDorsalWave, 14, 0},
    {FishStep::Fin, kPectoralWave, 16, 1},
    {FishStep::Fin, kPelvicWave, 13, 2},
    {FishStep::Fin, kTailFinWave, 23, 3},
};

constexpr int kWaveOf[CFishKoi::kMeshCount] = {-1, kUpperJawWave, kLowerJawWave, kDorsalWave, kPectoralWave,
                                               kPelvicWave, -1, kTailFinWave, -1, -1};

// The body waves every 5th call, ramping from segment 10; the jaws step
// i x the spread and open or close every 52nd call.
const FishDescription kKoi{kInfo, {3, 10, 0.01f, false}, {0.0f, 0, FishPiOver(16), 0.0f, FishPiOver(4)}, kFins,
                           kSteps, &Meshes, kWaveOf, {.timed = {}, .timedStep = 0.003f, .timer = {50, 0, nullptr}, .spread = {}}};

} // namespace

const PartMesh& CFishKoi::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishKoi::Spec(int i) { return TheModel().specs[i]; }
int CFishKoi::WaveLength(int i) { return DescribedLengths(kKoi, i).wave; }

CFishKoi::CFishKoi() : CFishOneMouth(kKoi)  // the heading's draw, then the mouth's
{
    rt_rand();             // drawn and not used
    FinishConstruction();  // the fourth draw, whose value nothing reads
}

}  // namespace pelagora::fish
