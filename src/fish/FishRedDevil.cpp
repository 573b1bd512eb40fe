#include "fish/FishRedDevil.h"

#include <cmath>
#include <vector>

#include "fish/FishPartShapes.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Arrays of Draw: f.wave[k] by these indexes.
enum { kSpread, kFlip, kWave1, kWave2, kWave3, kWave4, kWave5 };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.23f;
    c.segments = CFishRedDevil::kSegments;
    c.hasJitter = true;
    const float extent[3] = {1.0f, 0.59327f, 0.441172f};
    const float box[6] = {0.5f, -0.5f, 0.220586f, -0.220586f, 0.296635f, -0.296635f};
    const float head[3] = {0.5f, -0.0002507f, 0.0262413f};
    const float tail[3] = {-0.5f, 0.0f, -0.0152966f};
    const float reach[1] = {-0.296635f};  // only the first value is seeded
    SetBoxSeeds(c, extent, box, head, tail, reach, 1);
    return c;
}();

// --- shapes ---------------------------------------------------------------------

// The body's cross-sections, head to tail: the forehead rises into the hump
// over the eyes, the belly is deepest under the pectoral fins, and columns 8
// and 9 are one section. The head end closes on the mid-plane behind the lips.
constexpr ShellSection kBody[CFishRedDevil::kSegments] = {
    {-0.4495f, 0.0750f, -0.0920f, 0.0f, -0.0150f}, {-0.41831f, 0.1150f, -0.1000f, 0.0550f, -0.0040f},
    {-0.38713f, 0.1500f, -0.1070f, 0.0620f, 0.0050f},  {-0.35594f, 0.1800f, -0.1130f, 0.0680f, 0.0120f},
    {-0.32475f, 0.2050f, -0.1180f, 0.0730f, 0.0180f},  {-0.29356f, 0.2220f, -0.1220f, 0.0770f, 0.0220f},
    {-0.26238f, 0.2313f, -0.1250f, 0.0800f, 0.0240f},  {-0.23119f, 0.2300f, -0.1270f, 0.0820f, 0.0240f},
    {-0.2000f, 0.2260f, -0.1285f, 0.0840f, 0.0230f},   {-0.2000f, 0.2260f, -0.1285f, 0.0840f, 0.0230f},
    {-0.13754f, 0.2150f, -0.1292f, 0.0848f, 0.0200f},  {-0.07508f, 0.2000f, -0.1270f, 0.0830f, 0.0180f},
    {-0.01261f, 0.1820f, -0.1180f, 0.0780f, 0.0180f},  {0.04985f, 0.1620f, -0.1000f, 0.0690f, 0.0200f},
    {0.11231f, 0.1400f, -0.0780f, 0.0560f, 0.0250f},   {0.17478f, 0.1180f, -0.0550f, 0.0400f, 0.0300f},
    {0.23724f, 0.1040f, -0.0350f, 0.0250f, 0.0340f},   {0.2997f, 0.0980f, -0.0240f, 0.0120f, 0.0370f},
};
constexpr int kBodyCols = CFishRedDevil::kSegments;

float Back(float x) { return SectionOutline(kBody, kBodyCols, x, true, OutlineEnds::Hold); }
float Belly(float x) { return SectionOutline(kBody, kBodyCols, x, false, OutlineEnds::Hold); }

void BodyInside(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = 0.0f;
    in[2] = MidlineAt(kBody, kBodyCols, p.x);
}

// The lips: thick, rounded pieces from the body (column 0) out to the tip.
// Each closes at its tip on the mid-plane, so that no one looks into a lip,
// and through it into the head, from ahead.
constexpr ShellSection kLowerLip[4] = {
    {-0.4088f, -0.0150f, -0.0960f, 0.0600f, -0.0520f},
    {-0.4400f, -0.0150f, -0.0940f, 0.0580f, -0.0500f},
    {-0.4750f, -0.0170f, -0.0850f, 0.0520f, -0.0460f},
    {-0.5000f, -0.0220f, -0.0680f, 0.0f, -0.0430f},
};
constexpr ShellSection kUpperLip[3] = {
    {-0.4205f, 0.0709f, -0.0310f, 0.0600f, 0.0150f},
    {-0.4600f, 0.0450f, -0.0300f, 0.0540f, 0.0050f},
    {-0.4973f, 0.0100f, -0.0260f, 0.0f, -0.0080f},
};

MeshSpec ShellSpec(const char* name, int rows, int cols, float x0, float x1, float y0, float y1, float z0, float z1,
              float s0, float s1, float t0, float t1)
{
    return BoxSpec(name, MeshShape::HalfShell, rows, cols, x0, x1, y0, y1, z0, z1, s0, s1, t0, t1);
}

std::vector<PartVertex> ShellTable(const MeshSpec& spec, const ShellSection* sections)
{
    return BuildFittedPartTable(
        spec, [&](int r, int k, float p[3]) { ShellPoint(sections[k], r, spec.rows, 0.0f, 1.0f, p); },
        [&](const PartVertex& p, float in[3]) {
            in[0] = p.x;
            in[1] = 0.0f;
            in[2] = 0.5f * (spec.zMin + spec.zMax);
        }, kFitInFloat);
}

// The dorsal fin: its base on the back up to column 7 (lowered into the body
// when drawn), then a free, pointed tip over the tail.
void DorsalPoint(int r, int k, float p[3])
{
    const float xBase7 = 0.19f;
    const float x = k <= 7 ? Lerp(-0.2275f, xBase7, Frac(k, 8)) : Lerp(xBase7, 0.3906f, (k - 7) / 5.0f);
    const float base7 = Back(xBase7);
    // Stored above the back: drawn 0.02 lower, it sits just inside it.
    const float base = (k <= 7 ? Back(x) : Lerp(base7, 0.0942f, (k - 7) / 5.0f)) + 0.014f;
    // Low over the hump, its soft rays lengthening toward the rear, then closing to the tip.
    const float height = k <= 7 ? Lerp(0.0531f, 0.11f, Frac(k, 8)) : 0.11f * (1.0f - std::pow((k - 7) / 5.0f, 1.3f));
    const float u = Frac(k, 13);
    if (r == 0) {
        p[0] = x;
        p[1] = -0.0031f + 0.001f * u;
        p[2] = base;
    } else {
        p[0] = x + 0.012f * (1.0f - u);
        p[1] = -0.0003f - 0.0012f * std::sin(3.14159f * u);
        p[2] = base + height;
    }
}

// The anal fin, the dorsal fin's mirror image below the rear of the body.
void AnalPoint(int r, int k, float p[3])
{
    const float xBase4 = 0.20f;
    const float x = k <= 4 ? Lerp(-0.0007f, xBase4, Frac(k, 5)) : Lerp(xBase4, 0.3194f, (k - 4) / 4.0f);
    const float base4 = Belly(xBase4);
    const float base = (k <= 4 ? Belly(x) : Lerp(base4, -0.0164f, (k - 4) / 4.0f)) - 0.014f;
    const float depth = k <= 4 ? Lerp(0.0489f, 0.075f, Frac(k, 5)) : 0.075f * (1.0f - std::pow((k - 4) / 4.0f, 1.3f));
    const float u = Frac(k, 9);
    if (r == 0) {
        p[0] = x;
        p[1] = 0.0024f - 0.001f * u;
        p[2] = base;
    } else {
        p[0] = x + 0.02f * (1.0f - u);
        p[1] = 0.0003f + 0.0008f * std::sin(3.14159f * u);
        p[2] = base - depth;
    }
}

// A fan: rim point j of 'rim' round an arc, root point root(j) up a short line.
// The pectoral fans out to the side and back, its rim closing on the flank.
void PectoralPoint(int r, int k, float p[3])
{
    const float u = Frac(k, 21);
    if (r == 0) {
        const float b = Frac(k / 3, 7);
        p[0] = -0.2106f + 0.0115f * std::sin(3.14159f * b);
        p[1] = -0.0645f - 0.0125f * std::sin(3.14159f * b);
        p[2] = Lerp(-0.0195f, -0.0583f, b);
        return;
    }
    const float a = Lerp(1.2f, -1.2f, u);  // from up round to down
    const float out = std::sin(3.14159f * u);
    p[0] = -0.196f + 0.1185f * std::pow(out, 1.5f);
    p[1] = -0.081f - 0.1396f * std::pow(out, 0.8f);
    p[2] = -0.004f + 0.093f * std::sin(a) / std::sin(1.2f);
}

// The pelvic fin: from its root under the pectoral back and down to a long
// trailing point; row 0 the leading edge.
void PelvicPoint(int r, int k, float p[3])
{
    const float u = Frac(k, 8);
    if (r == 0) {
        p[0] = Lerp(-0.2179f, 0.0507f, std::pow(u, 1.15f));
        p[2] = Lerp(-0.1074f, -0.2966f, std::pow(u, 0.8f));
    } else {
        p[0] = Lerp(-0.175f, 0.048f, u);
        p[2] = Lerp(-0.1074f, -0.2926f, std::pow(u, 1.25f));
    }
    p[1] = Lerp(-0.0096f, -0.0691f, u) - (r == 1 ? 0.004f * (1.0f - u) : 0.0f);
}

// The tail fin: a rounded fan over the end of the body.
void TailPoint(int r, int k, float p[3])
{
    const float u = Frac(k, 27);
    if (r == 0) {
        const float b = Frac(k / 3, 9);
        p[0] = 0.2501f + 0.0369f * std::sin(3.14159f * b);
        p[1] = -0.0036f;
        p[2] = Lerp(0.0933f, -0.0192f, b);
        return;
    }
    const float a = Lerp(1.75f, -1.75f, u);  // radians round from the top
    p[0] = 0.2815f + 0.2185f * std::pow(std::fmax(0.0f, std::cos(a * 0.8f)), 0.8f);
    p[1] = -0.0003f - 0.0015f * std::sin(3.14159f * u);
    p[2] = 0.048f + 0.166f * std::sin(a) / std::sin(1.75f);
}

void EyePoint(int r, int k, float p[3]) { EyeDomePoint(r, k, p); }

// --- drawing rules ------------------------------------------------------------------

// Segment angle and tail shift of the dorsal fin's columns (column 8 of the
// body on), held at segment 16 beyond the body; the same for the anal fin
// from column 11.
constexpr Pick kDorsalSeg[13] = {SegAt(8),  SegAt(9),  SegAt(10), SegAt(11), SegAt(12), SegAt(13), SegAt(14),
                                 SegAt(15), SegAt(16), SegAt(16), SegAt(16), SegAt(16), SegAt(16)};
constexpr Pick kDorsalTail[13] = {TailAt(8),  TailAt(9),  TailAt(10), TailAt(11), TailAt(12), TailAt(13), TailAt(14),
                                  TailAt(15), TailAt(16), TailAt(16), TailAt(16), TailAt(16), TailAt(16)};
constexpr Pick kAnalSeg[9] = {SegAt(11), SegAt(12), SegAt(13), SegAt(14), SegAt(15),
                              SegAt(16), SegAt(16), SegAt(16), SegAt(16)};
constexpr Pick kAnalTail[9] = {TailAt(11), TailAt(12), TailAt(13), TailAt(14), TailAt(15),
                               TailAt(16), TailAt(16), TailAt(16), TailAt(16)};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, Fixed(ConstValue(0.02f)), 0, 0, -1, true, false},
    {kAllRows, 0, -1, MapOf(kDorsalTail), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(0), 8, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
// Rim points only; the +y fin takes the same shift in x and the opposite in y.
const DispRule kPectoralDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, -1, 0, true, true}};
const DispRule kPelvicDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true}};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, Fixed(ConstValue(0.02f)), 0, 0, 1, true, false},
    {kAllRows, 0, -1, MapOf(kAnalTail), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(0), 5, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(17)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

struct Model : FittedPartModel<CFishRedDevil::kMeshCount> {
    using F = CFishRedDevil;

    Model()
    {
        specs[F::kBody] = ShellSpec("body", 9, 18, -0.4495f, 0.2997f, -0.0848f, 0.0f, -0.1292f, 0.2313f, 0.0682f, 0.9941f,
                               1.0059f, 1.5801f);
        tables[F::kBody] = BuildFittedPartTable(
            specs[F::kBody], [](int r, int k, float p[3]) { ShellPoint(kBody[k], r, 9, 0.0f, 1.0f, p); }, BodyInside,
            kFitInFloat);
        for (int r = 0; r < 9; ++r)  // the seam: column 9 repeats column 8 whole
            tables[F::kBody][static_cast<size_t>(r) * 18 + 9] = tables[F::kBody][static_cast<size_t>(r) * 18 + 8];
        ClosedEndNormals(tables[F::kBody], 9, 18, 0, 1);

        specs[F::kLowerJaw] = ShellSpec("lower jaw", 4, 4, -0.5f, -0.4088f, -0.06f, 0.0f, -0.096f, -0.015f, 0.0059f,
                                   0.1698f, 1.0589f, 1.2023f);
        tables[F::kLowerJaw] = ShellTable(specs[F::kLowerJaw], kLowerLip);
        ClosedEndNormals(tables[F::kLowerJaw], 4, 4, 3, 2);
        specs[F::kUpperJaw] = ShellSpec("upper jaw", 6, 3, -0.4973f, -0.4205f, -0.06f, 0.0f, -0.031f, 0.0709f, 0.0066f,
                                   0.1698f, 1.1711f, 1.3247f);
        tables[F::kUpperJaw] = ShellTable(specs[F::kUpperJaw], kUpperLip);
        ClosedEndNormals(tables[F::kUpperJaw], 6, 3, 2, 1);

        Fitted(F::kDorsalFin,
               BoxSpec("dorsal fin", MeshShape::Fin, 2, 13, -0.2275f, 0.3906f, -0.0031f, -0.0003f, 0.1082f, 0.2966f,
                       0.0112f, 0.6829f, 1.7894f, 1.9941f),
               DorsalPoint);
        Fitted(F::kPectoralLeft,
               BoxSpec("pectoral fin", MeshShape::Fin, 2, 21, -0.2106f, -0.0775f, -0.2206f, -0.0645f, -0.0965f,
                       0.0887f, 0.4238f, 0.616f, 1.5918f, 1.774f),
               PectoralPoint, LeftOf,
               {{0, 1, {-0.2106f, -0.077f, -0.0583f}, {-0.1991f, -0.0645f, -0.0195f}},
                {1, 2, {-0.196f, -0.2206f, -0.0965f}, {-0.0775f, -0.081f, 0.0887f}}});
        RepeatRowPoints(tables[F::kPectoralLeft], 21, 0, [](int k) { return k / 3 * 3 + 1; });
        Fitted(F::kPelvicLeft,
               BoxSpec("pelvic fin", MeshShape::Fin, 2, 8, -0.2179f, 0.0507f, -0.0691f, -0.0096f, -0.2966f, -0.1074f,
                       0.8163f, 0.9941f, 1.5918f, 1.7163f),
               PelvicPoint);
        Fitted(F::kAnalFin,
               BoxSpec("anal fin", MeshShape::Fin, 2, 9, -0.0007f, 0.3194f, 0.0003f, 0.0024f, -0.1775f, -0.0304f,
                       0.0059f, 0.4033f, 1.5922f, 1.7749f),
               AnalPoint);
        Fitted(F::kTailFin,
               BoxSpec("tail fin", MeshShape::Fin, 2, 27, 0.2501f, 0.5f, -0.0036f, -0.0003f, -0.1184f, 0.2143f,
                       0.7939f, 0.9941f, 1.7275f, 1.9941f),
               TailPoint, LeftOf,
               {{0, 1, {0.2501f, -0.0036f, -0.0192f}, {0.287f, -0.0036f, 0.0933f}},
                {1, 2, {0.2815f, -0.0036f, -0.1184f}, {0.5f, -0.0003f, 0.2143f}}});
        RepeatRowPoints(tables[F::kTailFin], 27, 0, [](int k) { return k / 3 * 3 + 1; });
        Fitted(F::kEyeLeft,
               BoxSpec("eye", MeshShape::Dome, 3, 9, -0.3784f, -0.3303f, -0.0835f, -0.0609f, 0.0319f, 0.082f, 0.627f,
                       0.7754f, 1.5918f, 1.7461f),
               EyePoint);
        RepeatRowPoints(tables[F::kEyeLeft], 9, 0, EyeCentreEntry);
        RepeatRowPoints(tables[F::kEyeLeft], 9, 1, [](int k) { return k % 8; });
        RepeatRowPoints(tables[F::kEyeLeft], 9, 2, [](int k) { return k % 8; });

        auto once = [](Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; };
        const FrameRule perColumn{FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr};
        SetMesh(F::kBody, perColumn, kBodyDisp, Mirror::StripByStrip);
        SetMesh(F::kLowerJaw, once(SegAt(0)), kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(F::kUpperJaw, once(SegAt(0)), kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(F::kDorsalFin, {FrameMode::PerColumn, MapOf(kDorsalSeg), nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(F::kPectoralLeft, once(SegAt(8)), kPectoralDisp, Mirror::None);
        Pair(F::kPectoralRight, F::kPectoralLeft, once(SegAt(8)), kPectoralDisp);
        SetMesh(F::kPelvicLeft, once(SegAt(7, 8)), kPelvicDisp, Mirror::None);
        Pair(F::kPelvicRight, F::kPelvicLeft, once(SegAt(7, 8)), kPelvicDisp);
        SetMesh(F::kAnalFin, {FrameMode::PerColumn, MapOf(kAnalSeg), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(F::kTailFin, once(SegAt(17)), kTailDisp, Mirror::None);
        SetMesh(F::kEyeLeft, once(SegAt(3)), kEyeDisp, Mirror::None);
        Pair(F::kEyeRight, F::kEyeLeft, once(SegAt(3)), kEyeDisp);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kFin{};  // every 7th call
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)}, kFin},
    {{0.0f, 0, FishPiOver(24), 0.05f, FishPiOver(8)}, {.threshold = 2, .zeroFirst = true}},  // every 4th call
    {{0.0f, 0, FishPiOver(20), 0.01f, FishPiOver(8)}, {.ramp = WaveRamp::RampUp, .k = 0.01f, .zeroFirst = true}},
    {{0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)}, kFin},
    {{0.0f, 0, FishPiOver(8), 0.03f, FishPiOver(6)}, kFin},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, CFishRedDevil::kSegments},
    {FishStep::Body, -1, CFishRedDevil::kSegments},
    {FishStep::Jaw, kSpread, 4},     // the lower jaw: 0, 3a, 2a, a
    {FishStep::TimedJaw, kFlip, 3},  // the upper jaw: 0, a, 2a; opens or shuts every 22nd call
    {FishStep::Fin, kWave1, 13, 0},
    {FishStep::Fin, kWave2, 21, 1},
    {FishStep::Fin, kWave3, 8, 2},
    {FishStep::Fin, kWave4, 9, 3},
    {FishStep::Fin, kWave5, 27, 4},
    {FishStep::Jitter},
};

constexpr int kWaveOf[CFishRedDevil::kMeshCount] = {-1, kSpread, kFlip, kWave1, kWave2, kWave2,
                                                    kWave3, kWave3, kWave4, kWave5, -1, -1};

// The body waves every 7th call from segment 10.
const FishDescription kDevil{kInfo, {5, 10, 0.01f, false}, {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFins,
                             kSteps, &Meshes, kWaveOf,
                             {.timed = {}, .timedStep = 0.01f, .timer = {20, 0, nullptr},
                              .spread = {.ramp = JawRamp::Falling, .zeroFirst = true}, .spreadStep = 0.005f}};

} // namespace

const PartMesh& CFishRedDevil::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishRedDevil::Spec(int i) { return TheModel().specs[i]; }
int CFishRedDevil::WaveLength(int i) { return DescribedLengths(kDevil, i).wave; }

CFishRedDevil::CFishRedDevil() : CFishLipped(kDevil) {}

}  // namespace pelagora::fish
