#include "fish/FishDiscus.h"

#include <cmath>
#include <vector>

#include "fish/FishPartShapes.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Arrays of Draw: f.wave[k] by these indexes.
enum { kLowerLipW, kUpperLipW, kWave1, kWave2, kWave3, kWave4, kWave5, kWave6, kWave7 };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.21f;
    c.segments = 16;
    c.hasJitter = true;
    const float extent[3] = {0.843674f, 1.0f, 0.453688f};
    const float box[6] = {0.421837f, -0.421837f, 0.226844f, -0.226844f, 0.5f, -0.5f};
    const float head[3] = {0.421837f, -0.000210825f, 0.0032344f};
    const float tail[3] = {-0.421837f, 0.0f, -0.0483993f};
    SetBoxSeeds(c, extent, box, head, tail, box, 6);  // the reach box starts as the box
    return c;
}();

// --- shapes ---------------------------------------------------------------------

// The disc, head to tail: a blunt head with the small mouth low on it, the
// round body and the short root of the tail. The head end closes on the
// mid-plane behind the lips.
constexpr ShellSection kBody[CFishDiscus::kSegments] = {
    {-0.4105f, 0.0150f, -0.0900f, 0.0f, -0.0400f},  {-0.35828f, 0.1500f, -0.1700f, 0.0450f, -0.0150f},
    {-0.30606f, 0.2250f, -0.2400f, 0.0560f, -0.0100f}, {-0.25384f, 0.2720f, -0.2880f, 0.0630f, -0.0100f},
    {-0.20162f, 0.3000f, -0.3180f, 0.0670f, -0.0100f}, {-0.1494f, 0.3160f, -0.3360f, 0.0685f, -0.0100f},
    {-0.09718f, 0.3206f, -0.3440f, 0.0680f, -0.0120f}, {-0.04496f, 0.3180f, -0.3420f, 0.0660f, -0.0120f},
    {0.00726f, 0.3050f, -0.3300f, 0.0620f, -0.0120f},  {0.05948f, 0.2820f, -0.3080f, 0.0550f, -0.0120f},
    {0.1117f, 0.2450f, -0.2720f, 0.0460f, -0.0120f},   {0.16392f, 0.1900f, -0.2150f, 0.0340f, -0.0120f},
    {0.21614f, 0.1250f, -0.1400f, 0.0220f, -0.0100f},  {0.2683f, 0.0750f, -0.0850f, 0.0100f, -0.0050f},
};
constexpr int kBodyCols = CFishDiscus::kSegments;

float Back(float x) { return SectionOutline(kBody, kBodyCols, x, true, OutlineEnds::Hold); }
float Belly(float x) { return SectionOutline(kBody, kBodyCols, x, false, OutlineEnds::Hold); }

void BodyInside(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = 0.0f;
    in[2] = MidlineAt(kBody, kBodyCols, p.x);
}
void LipInside(const PartVertex& p, float in[3])
{
    in[0] = p.x + 0.02f;
    in[1] = 0.0f;
    in[2] = -0.046f;
}

// The lips, column 0 at the front: row 0 the corner of the mouth on the
// side, row 1 the chin (lower lip) or the top of the snout (upper lip).
void LowerLipPoint(int r, int k, float p[3])
{
    const float u = Frac(k, 4);
    p[0] = r == 0 ? Lerp(-0.4218f, -0.3811f, u) : Lerp(-0.415f, -0.3811f, u);
    p[1] = r == 0 ? -0.0319f * (0.75f + 0.25f * u) : 0.0f;
    p[2] = r == 0 ? -0.0454f : -0.0815f + 0.012f * (1.0f - u);
}
void UpperLipPoint(int r, int k, float p[3])
{
    const float u = Frac(k, 4);
    p[0] = r == 0 ? Lerp(-0.4203f, -0.3891f, u) : Lerp(-0.414f, -0.3891f, u);
    p[1] = r == 0 ? -0.0319f * (0.75f + 0.25f * u) : 0.0f;
    p[2] = r == 0 ? -0.0485f : 0.0031f - 0.012f * (1.0f - u);
}

// A fin on the back or the belly: its base on the body's outline (just
// inside it), its free edge 'reach' out from it and swept back by 'sweep'.
struct FinLine {
    float x0, x1;    // the base's first and last x
    bool onBack;
    float sweep;
    float (*reach)(float u);
    float y0, y1;    // base and edge y
};

void FinPoint(const FinLine& f, int baseRow, int r, int k, int cols, float p[3])
{
    const float u = Frac(k, cols);
    const float x = Lerp(f.x0, f.x1, u);
    const float base = f.onBack ? Back(x) - 0.003f : Belly(x) + 0.003f;
    if (r == baseRow) {
        p[0] = x;
        p[1] = f.y0;
        p[2] = base;
    } else {
        p[0] = x + f.sweep;
        p[1] = f.y1 + 0.0002f * std::sin(3.14159f * u);
        p[2] = f.onBack ? base + f.reach(u) : base - f.reach(u);
    }
}

// The fringe rises toward the middle of the back and of the belly and closes
// toward the tail.
const FinLine kDorsalFront{-0.2302f, 0.0237f, true, 0.03f, [](float u) { return 0.06f + 0.1421f * u; }, -0.0018f,
                           -0.0002f};
const FinLine kDorsalRear{-0.0703f, 0.2427f, true, 0.0788f,
                          [](float u) { return 0.0215f + 0.155f * std::pow(1.0f - u, 0.9f); }, -0.0035f, 0.0002f};
const FinLine kAnalFront{-0.1257f, 0.06f, false, 0.0866f, [](float u) { return 0.072f - 0.0881f * u * u; }, 0.0010f,
                         -0.0002f};
const FinLine kAnalRear{0.0352f, 0.25f, false, 0.0843f,
                        [](float u) { return 0.0804f * std::pow(1.0f - u, 0.9f) - 0.0543f * u; }, 0.0025f, -0.0002f};

void DorsalFrontPoint(int r, int k, float p[3]) { FinPoint(kDorsalFront, 1, r, k, 4, p); }
void DorsalRearPoint(int r, int k, float p[3]) { FinPoint(kDorsalRear, 1, r, k, 7, p); }
void AnalFrontPoint(int r, int k, float p[3]) { FinPoint(kAnalFront, 0, r, k, 4, p); }
void AnalRearPoint(int r, int k, float p[3]) { FinPoint(kAnalRear, 0, r, k, 5, p); }

// The pectoral fan: rim point j (row 0) round from up to down, root point j / 2 (row 1).
void PectoralPoint(int r, int k, float p[3])
{
    if (r == 1) {
        const float b = Frac(k / 2, 8);
        p[0] = -0.1848f + 0.01f * std::sin(3.14159f * b);
        p[1] = -0.0302f;
        p[2] = Lerp(0.0f, -0.06f, b);
        return;
    }
    const float u = Frac(k, 16);
    const float out = std::sin(3.14159f * u);
    p[0] = -0.175f + 0.1284f * std::pow(out, 1.3f);
    p[1] = -0.045f - 0.181f * std::pow(out, 0.8f);
    p[2] = Lerp(0.0256f, -0.125f, u);
}

// The pelvic fin: from the belly down to a long point where both rows meet.
void PelvicPoint(int r, int k, float p[3])
{
    const float u = Frac(k, 5);
    if (r == 0) {
        p[0] = Lerp(-0.2523f, -0.0719f, std::pow(u, 1.2f));
        p[1] = Lerp(-0.0191f, -0.1402f, u);
        p[2] = Lerp(-0.2079f, -0.5f, std::pow(u, 0.85f));
    } else {
        p[0] = Lerp(-0.2f, -0.0719f, u);
        p[1] = Lerp(-0.025f, -0.1402f, u);
        p[2] = Lerp(-0.24f, -0.5f, std::pow(u, 1.1f));
    }
}

// The tail fin: rim point j (row 0) round the fan, root point j / 2 (row 1) up the tail's root.
void TailPoint(int r, int k, float p[3])
{
    if (r == 1) {
        const float b = Frac(k / 2, 10);
        p[0] = 0.2436f + 0.012f * std::sin(3.14159f * b);
        p[1] = -0.0013f;
        p[2] = Lerp(0.055f, -0.065f, b);
        return;
    }
    const float u = Frac(k, 20);
    const float a = Lerp(1.7f, -1.7f, u);
    p[0] = 0.28f + 0.141f * std::pow(std::fmax(0.0f, std::cos(a * 0.85f)), 0.5f);
    p[1] = -0.0002f - 0.0008f * std::sin(3.14159f * u);
    p[2] = 0.018f + 0.1316f * std::sin(a) / std::sin(1.7f);
}

// --- drawing rules ------------------------------------------------------------------

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kLowerLipDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kUpperLipDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
// A fin on the body: the tail wave of its segments on both rows, its own wave on the free edge.
constexpr DispRule FinTail(int first) { return {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, first), 0, 1, 0, true, false}; }
constexpr DispRule EdgeWave(int row) { return {Row(row), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false}; }
const DispRule kDorsalFrontDisp[] = {FinTail(4), EdgeWave(0)};
const DispRule kDorsalRearDisp[] = {FinTail(7), EdgeWave(0)};
const DispRule kAnalFrontDisp[] = {FinTail(6), EdgeWave(1)};
const DispRule kAnalRearDisp[] = {FinTail(9), EdgeWave(1)};
// Rim points only: the +y fin takes the same shift in x and the opposite in y.
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, true}};
// The -y fin moves out and up together; the +y fin out on its side and down.
const DispRule kPelvicLeftDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, false}};
const DispRule kPelvicRightDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, -1, true, true}};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(13)), 0, 1, 0, true, false},
    EdgeWave(0),
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

struct Model : FittedPartModel<CFishDiscus::kMeshCount> {
    using F = CFishDiscus;

    Model()
    {
        auto fin = [](const char* name, int rows, int cols, float x0, float x1, float y0, float y1, float z0, float z1,
                      float s0, float s1, float t0, float t1) {
            return BoxSpec(name, MeshShape::Fin, rows, cols, x0, x1, y0, y1, z0, z1, s0, s1, t0, t1);
        };
        specs[F::kBody] = BoxSpec("body", MeshShape::HalfShell, 9, 14, -0.4105f, 0.2683f, -0.0685f, 0.0f, -0.344f,
                                  0.3206f, 0.022f, 0.9941f, 1.0141f, 1.4899f);
        tables[F::kBody] = BuildFittedPartTable(
            specs[F::kBody], [](int r, int k, float p[3]) { ShellPoint(kBody[k], r, 9, 0.0f, 1.0f, p); }, BodyInside,
            kFitInFloat);
        ClosedEndNormals(tables[F::kBody], 9, 14, 0, 1);
        Fitted(F::kLowerLip,
               BoxSpec("lower lip", MeshShape::HalfShell, 2, 4, -0.4218f, -0.3811f, -0.0319f, 0.0f, -0.0815f,
                       -0.0454f, 0.0059f, 0.0643f, 1.202f, 1.2279f),
               LowerLipPoint, LipInside);
        Fitted(F::kUpperLip,
               BoxSpec("upper lip", MeshShape::HalfShell, 2, 4, -0.4203f, -0.3891f, -0.0319f, 0.0f, -0.0485f,
                       0.0031f, 0.008f, 0.0528f, 1.2256f, 1.2626f),
               UpperLipPoint, LipInside);
        Fitted(F::kDorsalFront,
               fin("dorsal fin, front", 2, 4, -0.2302f, 0.0537f, -0.0018f, -0.0002f, 0.2816f, 0.4969f, 0.0202f,
                   0.2822f, 1.507f, 1.6064f),
               DorsalFrontPoint);
        Fitted(F::kDorsalRear,
               fin("dorsal fin, rear", 2, 7, -0.0703f, 0.3215f, -0.0035f, 0.0002f, 0.0966f, 0.4928f, 0.5424f, 0.9941f,
                   1.7664f, 1.9949f),
               DorsalRearPoint);
        Fitted(F::kPectoralLeft,
               fin("pectoral fin", 2, 16, -0.1848f, -0.0466f, -0.226f, -0.0302f, -0.125f, 0.0256f, 0.0059f, 0.3776f,
                   1.7731f, 1.9084f),
               PectoralPoint);
        RepeatRowPoints(tables[F::kPectoralLeft], 16, 1, [](int k) { return k / 2 * 2; });
        Fitted(F::kPelvicLeft,
               fin("pelvic fin", 2, 5, -0.2523f, -0.0719f, -0.1402f, -0.0191f, -0.5f, -0.2079f, 0.0059f, 0.2038f,
                   1.6143f, 1.7644f),
               PelvicPoint);
        tables[F::kPelvicLeft][9] = tables[F::kPelvicLeft][4];  // one tip
        Fitted(F::kAnalFront,
               fin("anal fin, front", 2, 4, -0.1257f, 0.1466f, -0.0002f, 0.001f, -0.4086f, -0.2885f, 0.0059f, 0.3713f,
                   1.9165f, 1.9971f),
               AnalFrontPoint);
        Fitted(F::kAnalRear,
               fin("anal fin, rear", 2, 5, 0.0352f, 0.3343f, -0.0002f, 0.0025f, -0.3956f, -0.047f, 0.5472f, 0.9847f,
                   1.504f, 1.7589f),
               AnalRearPoint);
        Fitted(F::kTailFin,
               fin("tail fin", 2, 20, 0.2436f, 0.421f, -0.0013f, -0.0002f, -0.1133f, 0.1499f, 0.2949f, 0.5378f,
                   1.5033f, 1.6834f),
               TailPoint);
        RepeatRowPoints(tables[F::kTailFin], 20, 1, [](int k) { return k / 2 * 2; });
        Fitted(F::kEyeLeft,
               BoxSpec("eye", MeshShape::Dome, 3, 9, -0.3448f, -0.2755f, -0.0738f, -0.0494f, 0.009f, 0.0811f, 0.2168f,
                       0.3578f, 1.6904f, 1.7637f),
               EyeDomePoint);
        RepeatRowPoints(tables[F::kEyeLeft], 9, 0, EyeCentreEntry);
        RepeatRowPoints(tables[F::kEyeLeft], 9, 1, [](int k) { return k % 8; });
        RepeatRowPoints(tables[F::kEyeLeft], 9, 2, [](int k) { return k % 8; });

        auto once = [](Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; };
        auto perColumn = [](int first) { return FrameRule{FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, first), nullptr}; };
        SetMesh(F::kBody, perColumn(0), kBodyDisp, Mirror::StripByStrip);
        SetMesh(F::kLowerLip, once(SegAt(0)), kLowerLipDisp, Mirror::StripByStrip);
        SetMesh(F::kUpperLip, once(SegAt(0)), kUpperLipDisp, Mirror::StripByStrip);
        SetMesh(F::kDorsalFront, perColumn(4), kDorsalFrontDisp, Mirror::None);
        SetMesh(F::kDorsalRear, perColumn(7), kDorsalRearDisp, Mirror::None);
        SetMesh(F::kPectoralLeft, once(SegAt(3, 4)), kPectoralDisp, Mirror::None);
        Pair(F::kPectoralRight, F::kPectoralLeft, once(SegAt(3, 4)), kPectoralDisp);
        SetMesh(F::kPelvicLeft, once(SegAt(3)), kPelvicLeftDisp, Mirror::None);
        Pair(F::kPelvicRight, F::kPelvicLeft, once(SegAt(3)), kPelvicRightDisp);
        SetMesh(F::kAnalFront, perColumn(6), kAnalFrontDisp, Mirror::None);
        SetMesh(F::kAnalRear, perColumn(9), kAnalRearDisp, Mirror::None);
        SetMesh(F::kTailFin, once(SegAt(13)), kTailDisp, Mirror::None);
        SetMesh(F::kEyeLeft, once(SegAt(1, 2)), kEyeDisp, Mirror::None);
        Pair(F::kEyeRight, F::kEyeLeft, once(SegAt(1, 2)), kEyeDisp);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kFin{};  // every 7th call
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kFin},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kFin},
    {{0.0f, 0, FishPiOver(24), 0.05f, FishPiOver(8)}, {.threshold = 2}},  // every 4th call
    {{0.0f, 0, FishPiOver(20), 0.01f, FishPiOver(8)}, {.ramp = WaveRamp::RampUp, .k = 0.01f, .zeroFirst = true}},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kFin},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kFin},
    {{0.0f, 0, FishPiOver(8), 0.03f, FishPiOver(6)}, kFin},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, CFishDiscus::kSegments},
    {FishStep::Body, -1, CFishDiscus::kSegments},
    {FishStep::Jaw, kLowerLipW, 4},       // 4a, 3a, 2a, a
    {FishStep::TimedJaw, kUpperLipW, 4},  // alike; opens or shuts every 22nd call
    {FishStep::Fin, kWave1, 4, 0},
    {FishStep::Fin, kWave2, 7, 1},
    {FishStep::Fin, kWave3, 16, 2},
    {FishStep::Fin, kWave4, 5, 3},
    {FishStep::Fin, kWave5, 4, 4},
    {FishStep::Fin, kWave6, 5, 5},
    {FishStep::Fin, kWave7, 20, 6},
    {FishStep::Jitter},
};

constexpr int kWaveOf[CFishDiscus::kMeshCount] = {-1,     kLowerLipW, kUpperLipW, kWave1, kWave2, kWave3, kWave3,
                                                           kWave4, kWave4,     kWave5,     kWave6, kWave7, -1,     -1};

const JawShape kLips{.ramp = JawRamp::Falling};
// From segment 13 of 14 the body wave's ramp is 0 at its only value: the body never undulates.
const FishDescription kDiscus{kInfo, {5, 13, 0.01f, false}, {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFins,
                              kSteps, &Meshes, kWaveOf,
                              {.timed = kLips, .timedStep = 0.005f, .timer = {20, 0, nullptr}, .spread = kLips,
                               .spreadStep = 0.005f}};

} // namespace

const PartMesh& CFishDiscus::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishDiscus::Spec(int i) { return TheModel().specs[i]; }
int CFishDiscus::WaveLength(int i) { return DescribedLengths(kDiscus, i).wave; }

CFishDiscus::CFishDiscus() : CFishLipped(kDiscus) {}

}  // namespace pelagora::fish
