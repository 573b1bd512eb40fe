#include "fish/FishGuppy.h"

#include <cmath>
#include <vector>

#include "geometry/ShapedTables.h"
#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using P = CFishGuppy;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kPectoralW, kPelvicW, kLowerJawW, kUpperJawW };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.21f;
    c.segments = P::kSegments;
    c.hasJitter = true;
    c.jitterLimit = 0.008f;
    c.jitterStep = 0.002f;
    c.headPoint[0] = 0.5f;
    c.headPoint[1] = -0.0002507f;
    c.headPoint[2] = 0.0411381f;
    return c;
}();

// (n - i) x step from the lip back; the last value 0.
const JawShape kLowerJawShape{.ramp = JawRamp::Falling, .lastFactor = 0.0f};
constexpr int kMouthThreshold = 50;

// --- tables -----------------------------------------------------------------

// The body's left half: per column its place along the fish, back and belly
// line, and the flank's widest point. Column 0 is the snout ring, columns 1
// to 13 close together over the head, the rest the trunk to the tail root.
constexpr int kBodyCols = 23;
const ShellSection kBodySections[kBodyCols] = {
    {-0.477876f, 0.0655432f, 0.0232262f, 0.0276254f, 0.0340695f},
    {-0.437591f, 0.0737224f, -0.018f, 0.033f, 0.030f},
    {-0.431912f, 0.0748f, -0.021f, 0.034f, 0.029f},
    {-0.425433f, 0.0760f, -0.024f, 0.035f, 0.028f},
    {-0.416898f, 0.0775f, -0.027f, 0.0365f, 0.027f},
    {-0.407411f, 0.0790f, -0.030f, 0.038f, 0.026f},
    {-0.397629f, 0.0805f, -0.033f, 0.0395f, 0.025f},
    {-0.387639f, 0.0820f, -0.036f, 0.041f, 0.024f},
    {-0.377728f, 0.0834f, -0.039f, 0.0425f, 0.023f},
    {-0.367954f, 0.0848f, -0.042f, 0.046f, 0.022f},
    {-0.3586f, 0.0860f, -0.045f, 0.048f, 0.021f},
    {-0.349289f, 0.0872f, -0.048f, 0.0495f, 0.020f},
    {-0.339635f, 0.0884f, -0.051f, 0.0505f, 0.019f},
    {-0.329944f, 0.0895f, -0.054f, 0.0512f, 0.018f},
    {-0.282442f, 0.0960f, -0.070f, 0.0525f, 0.014f},
    {-0.234326f, 0.100619f, -0.083f, 0.0535256f, 0.010f},
    {-0.186512f, 0.0995f, -0.0890137f, 0.053f, 0.008f},
    {-0.138024f, 0.0950f, -0.086f, 0.049f, 0.008f},
    {-0.0889084f, 0.0870f, -0.074f, 0.043f, 0.009f},
    {-0.0407918f, 0.0770f, -0.055f, 0.035f, 0.011f},
    {0.007125f, 0.0650f, -0.035f, 0.026f, 0.013f},
    {0.0498227f, 0.0540f, -0.018f, 0.0165f, 0.014f},
    {0.0950429f, 0.043031f, -0.006f, 0.0f, 0.016f},
};

// The snout ring, the top of the head behind it and the tail root as given;
// the rest of the tail root closes the body on the mid-plane.
const SamplePoint kBodySamples[] = {
    {0, 0, {-0.477876f, 0.0f, 0.0655432f, -0.589567f, 0.0f, 0.80772f, 0.0317242f, 1.93529f}},
    {1, 0, {-0.477646f, -0.0176425f, 0.0607244f, -0.738876f, -0.35633f, 0.571919f, 0.0319932f, 1.91502f}},
    {2, 0, {-0.482975f, -0.0276254f, 0.0340695f, -0.427965f, -0.84806f, -0.312475f, 0.0257629f, 1.873f}},
    {3, 0, {-0.484799f, -0.015918f, 0.0236974f, -0.714243f, -0.236033f, -0.658897f, 0.0236312f, 1.86197f}},
    {4, 0, {-0.485298f, 0.0f, 0.0232262f, -0.757153f, 0.0f, -0.653238f, 0.0230475f, 1.86477f}},
    {0, 1, {-0.437591f, 0.0f, 0.0737224f, -0.273045f, 0.0f, 0.962001f, 0.0788207f, 1.94892f}},
    {0, 22, {0.0950429f, 0.0f, 0.043031f, 0.0f, 1.0f, 0.0f, 0.701509f, 1.89777f}},
    {1, 22, {0.107752f, 0.0f, 0.0263082f, 0.387744f, 0.89454f, 0.22238f, 0.716367f, 1.86991f}},
    {2, 22, {0.111766f, 0.0f, 0.008f, 0, 0, 0, 0, 0}, true},
    {3, 22, {0.1085f, 0.0f, -0.003f, 0, 0, 0, 0, 0}, true},
    {4, 22, {0.1f, 0.0f, -0.008f, 0, 0, 0, 0, 0}, true},
};

// The eye's outer ring is four points, each held by two neighbouring columns.
const PointCopy kEyeCopies[] = {{0, 0, 0, 1}, {0, 2, 0, 3}, {0, 4, 0, 5}, {0, 6, 0, 7}};

// --- how the parts move ---------------------------------------------------------
// The arrays are for a fish of size 1: every displacement is scaled by the size.

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
// The pectoral fins' edges swing back and out together, the same way on both sides.
const DispRule kPectoralDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, false}};
// The pelvic fins ride with the body at segment 16 and beat in mirror image.
const DispRule kPelvicDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(16)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true},
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

constexpr float kHalfPi = 1.5707964f;

struct Model : PartModel<P::kPartCount> {
    Model()
    {
        const FishTextureRegion* tex = kGuppyTextureLayout;

        MeshSpec& body = specs[P::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 5, kBodyCols, -0.485298f, 0.111766f, -0.0535256f, 0.0f,
                       -0.0890137f, 0.100619f, tex[0]);
        tables[P::kBody] =
            SectionBodyTable(body, kBodySections, kBodySamples, static_cast<int>(sizeof kBodySamples / sizeof kBodySamples[0]));

        // Lower jaw: rows from the lip back and down to the throat, columns
        // from the chin's midline round to the corner of the mouth.
        MeshSpec& lower = specs[P::kLowerJaw];
        lower = BoxSpec("lower jaw", MeshShape::HalfShell, 6, 6, -0.5f, -0.438275f, -0.0355976f, 0.0f, -0.0175057f,
                        0.0563933f, tex[1]);
        const float headMid[3] = {lower.xMax, 0.0f, 0.5f * (lower.zMin + lower.zMax)};
        tables[P::kLowerJaw] = BuildFittedPartTable(
            lower,
            [](int r, int k, float p[3]) {
                const float a = static_cast<float>(r) / 5.0f, phi = kHalfPi * static_cast<float>(k) / 5.0f;
                p[0] = 0.06f * (1.0f - std::cos(a * kHalfPi)) + 0.012f * std::sin(phi) * (1.0f - a);
                p[1] = k == 0 ? 0.0f : -0.036f * (1.0f - 0.2f * a) * std::sin(phi);
                p[2] = -0.074f * std::sin(a * kHalfPi) + 0.015f * (1.0f - std::cos(phi)) * a;
            },
            [&](const PartVertex&, float in[3]) { in[0] = headMid[0], in[1] = headMid[1], in[2] = headMid[2]; },
            kFitFloatWidthKeepMidPlane);

        // Upper jaw: a flat lid over the snout, rows from the midline out to
        // the side, columns from the front back to the top of the head.
        MeshSpec& upper = specs[P::kUpperJaw];
        upper = BoxSpec("upper jaw", MeshShape::HalfShell, 6, 4, -0.480498f, -0.437591f, -0.0338814f, 0.0f, 0.0608296f,
                        0.0737224f, tex[2]);
        tables[P::kUpperJaw] = BuildFittedPartTable(
            upper,
            [](int r, int k, float p[3]) {
                const float b = kHalfPi * static_cast<float>(r) / 5.0f, u = static_cast<float>(k) / 3.0f;
                p[0] = u + 0.25f * (1.0f - u) * std::sin(b) * std::sin(b);
                p[1] = r == 0 ? 0.0f : -std::sin(b);
                p[2] = 0.0077f * u - 0.0052f * (1.0f - std::cos(b));
            },
            [](const PartVertex& v, float in[3]) { in[0] = v.x, in[1] = 0.0f, in[2] = 0.0f; },
            kFitFloatWidthKeepMidPlane);
        // Its back corner on the midline is the body's point behind the snout.
        tables[P::kUpperJaw][3] = kBodySamples[5].v;

        MeshSpec& pectoral = specs[P::kLeftPectoralFin];
        pectoral = InBox(FinSpec("pectoral fin", 9, Axis::Z, Axis::Y, true, FinOutline::Round), -0.349671f, -0.25816f,
                         -0.118093f, -0.0472424f, -0.0595229f, 0.0562513f, tex[3]);
        pectoral.flatPositive = true;  // the edge sweeps back
        pectoral.rootSpan = 0.3f;      // a fan from a short root on the flank
        specs[P::kRightPectoralFin] = pectoral;

        MeshSpec& pelvic = specs[P::kLeftPelvicFin];
        pelvic = InBox(FinSpec("pelvic fin", 7, Axis::X, Axis::Z, true, FinOutline::Falling), -0.233961f, -0.137656f,
                       -0.0387738f, -0.0095185f, -0.152187f, -0.0745253f, tex[4]);
        specs[P::kRightPelvicFin] = pelvic;

        MeshSpec& eye = specs[P::kLeftEye];
        eye = BoxSpec("eye", MeshShape::Dome, 4, 9, -0.450364f, -0.40056f, -0.0465091f, -0.0255309f, -0.0002446f,
                      0.0499042f, tex[5]);
        eye.copies = kEyeCopies;
        eye.copyCount = 4;
        specs[P::kRightEye] = eye;

        for (int i : {P::kLeftPectoralFin, P::kLeftPelvicFin, P::kLeftEye}) tables[i] = GeneratePartTable(specs[i]);
        tables[P::kRightPectoralFin] = tables[P::kLeftPectoralFin];
        tables[P::kRightPelvicFin] = tables[P::kLeftPelvicFin];
        tables[P::kRightEye] = tables[P::kLeftEye];

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        const FrameRule pectoralFrame{FrameMode::Once, Fixed(SegAt(12)), nullptr};
        const FrameRule pelvicFrame{FrameMode::Once, Fixed(SegAt(16)), nullptr};
        const FrameRule eyeFrame{FrameMode::Once, Fixed(SegAt(3)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(P::kLeftPectoralFin, pectoralFrame, kPectoralDisp, Mirror::None);
        SetMesh(P::kRightPectoralFin, pectoralFrame, kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftPelvicFin, pelvicFrame, kPelvicDisp, Mirror::None);
        SetMesh(P::kRightPelvicFin, pelvicFrame, kPelvicDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftEye, eyeFrame, kEyeDisp, Mirror::None);
        SetMesh(P::kRightEye, eyeFrame, kEyeDisp, Mirror::MirroredOnly);
        // The cap closes the outer ring over its four points.
        for (int e : {P::kLeftEye, P::kRightEye}) meshes[e].cap = QuadCap{0, {0, 2, 4, 6}, false};
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(24), 0.02f, FishPiOver(8)}, {.threshold = 5}},
    {{0.0f, 0, FishPiOver(20), 0.005f, FishPiOver(8)},
     {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.01f, .zeroFirst = true, .storeAmp = false}},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 0},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 1},
    {FishStep::Jaw, kLowerJawW, P::kLowerJawValues},
    {FishStep::TimedJaw, kUpperJawW, P::kUpperJawValues},
    {FishStep::Jitter},
};

constexpr int kWaveOf[P::kPartCount] = {-1, kLowerJawW, kUpperJawW, kPectoralW, kPectoralW, kPelvicW, kPelvicW, -1, -1};

// The body: the front 13 values stay 0, behind them the swing grows by 1/260
// a segment; the phase steps every 12th call (threshold 10). No wave carries
// the size: the meshes scale the values with the positions.
const FishDescription kGuppy{kInfo, {10, 13, 1.0f / 260.0f, false}, {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)},
                             kFins, kSteps, &Meshes, kWaveOf};

} // namespace

const PartMesh& CFishGuppy::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishGuppy::Spec(int part) { return TheModel().specs[part]; }
PartArrayLengths CFishGuppy::Lengths(int part) { return DescribedLengths(kGuppy, part); }

CFishGuppy::CFishGuppy() : CFishModel(kGuppy)
{
    StartRecords();
    m_fins.counter = RandomCounter();
    rt_rand();  // drawn and not used
    m_fins.amp = 0.005f;
    rt_rand();  // drawn and not used
}

void CFishGuppy::SpreadFins(float* values, int n) { SpreadJaws(m_fins, m_bMouthClosed, values, n, kLowerJawShape); }

void CFishGuppy::FlipFins(float* values, int n)
{
    FillValues(values, n, 0.0f);
    const int old = m_fins.counter;
    m_fins.counter = old + 1;
    if (old > kMouthThreshold) {
        m_fins.counter = 0;
        m_bMouthClosed = m_bMouthClosed ? 0 : 1;
    }
}

}  // namespace pelagora::fish
