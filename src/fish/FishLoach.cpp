#include "fish/FishLoach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/ShapedTables.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using P = CFishLoach;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kLowerJawW, kUpperJawW, kDorsalW, kPectoralW, kPelvicW, kAnalW, kTailFinW };

const FishClassInfo kInfo{.size = 4, .speed = 0.21f, .segments = P::kSegments, .headPoint = {0.5f, -0.0002503f, -0.0913785f}};

// --- tables -----------------------------------------------------------------

// The body's left half: a slender, rounded trunk, deepest near column 4 and 5,
// closing to the mid-plane at the tail root.
const ShellSection kBodySections[P::kSegments] = {
    {-0.414f, 0.034f, -0.037f, 0.024f, -0.004f}, {-0.345f, 0.044f, -0.045f, 0.034f, 0.0f},
    {-0.270f, 0.049f, -0.050f, 0.040f, -0.001f}, {-0.190f, 0.052f, -0.053f, 0.045f, -0.001f},
    {-0.095f, 0.053f, -0.054f, 0.050f, 0.0f},    {0.006f, 0.053f, -0.051f, 0.045f, 0.001f},
    {0.090f, 0.050f, -0.046f, 0.038f, 0.002f},   {0.165f, 0.045f, -0.040f, 0.030f, 0.003f},
    {0.230f, 0.041f, -0.034f, 0.022f, 0.005f},   {0.285f, 0.040f, -0.029f, 0.014f, 0.007f},
    {0.330f, 0.041f, -0.025f, 0.007f, 0.009f},   {0.372f, 0.044f, -0.022f, 0.0f, 0.011f},
};

// The head's ring (column 0) and the tail root (column 11) as given.
const SamplePoint kBodySamples[] = {
    {0, 0, {-0.414f, 0.0f, 0.034f, -0.239f, 0.0f, 0.971f, 0.075f, 1.665f}},
    {1, 0, {-0.421f, -0.019f, 0.021f, -0.239f, -0.941f, 0.240f, 0.083f, 1.633f}},
    {2, 0, {-0.428f, -0.024f, -0.004f, -0.260f, -0.957f, 0.126f, 0.079f, 1.593f}},
    {3, 0, {-0.421f, -0.020f, -0.028f, -0.107f, -0.779f, -0.617f, 0.084f, 1.554f}},
    {4, 0, {-0.414f, 0.0f, -0.037f, -0.026f, 0.0f, -1.000f, 0.075f, 1.527f}},
    {0, 11, {0.372f, 0.0f, 0.044f, 0.0f, 1.0f, 0.0f, 0.984f, 1.686f}},
    {1, 11, {0.378f, 0.0f, 0.033f, 0.162f, 0.983f, 0.083f, 0.992f, 1.664f}},
    {2, 11, {0.379f, 0.0f, 0.011f, 0.286f, 0.958f, -0.007f, 0.993f, 1.620f}},
    {3, 11, {0.379f, 0.0f, -0.012f, 0.165f, 0.985f, -0.049f, 0.993f, 1.576f}},
    {4, 11, {0.377f, 0.0f, -0.022f, 0.235f, 0.773f, -0.590f, 0.991f, 1.556f}},
};

// The snout: the upper jaw's rows 0 to 2 start at these tips on the midline;
// the lip runs from the tip back to the corner of the mouth (body row 3) and
// the chin from below the tip to the throat (body row 4).
const float kUpperTips[3][2] = {{-0.468f, 0.006f}, {-0.473f, -0.004f}, {-0.471f, -0.015f}};
const float kLip[P::kJawValues][3] = {{-0.465f, 0.0f, -0.025f},
                                      {-0.454f, -0.00765f, -0.02575f},
                                      {-0.443f, -0.01414f, -0.0265f},
                                      {-0.432f, -0.01848f, -0.02725f},
                                      {-0.421f, -0.020f, -0.028f}};
const float kChin[P::kJawValues][2] = {
    {-0.463f, -0.031f}, {-0.451f, -0.0335f}, {-0.439f, -0.0355f}, {-0.4265f, -0.0365f}, {-0.414f, -0.037f}};

// The barbels: thin ribbons from a root on the snout to a tip, given as the
// root's and the tip's corner of the part's box (0: its low end, 1: its high
// end on that axis) and the direction the ribbon is wide in.
struct Barbel {
    float root[3], tip[3], across[3];
    bool tipFirst;  // column 0 is the tip
};
const Barbel kBarbels[3] = {
    {{1, 1, 1}, {0, 0, 0.4f}, {0, 0, 1}, true},
    {{1, 1, 1}, {0, 0, 0}, {0.7f, -0.7f, 0}, false},
    {{1, 1, 1}, {0, 0, 0}, {1, 0, 0}, false},
};

// Which segment each column of the single fins follows, for the frame angle
// and the sway alike (two numbers: their mean).
#define S7_MAP(Pk)                                                                                              \
    const Pick kDorsal##Pk[P::kDorsalValues] = {Pk(5), Pk(5), Pk(6), Pk(6), Pk(6), Pk(6, 7), Pk(6, 7), Pk(6, 7)}; \
    const Pick kAnal##Pk[P::kAnalValues] = {Pk(8), Pk(8), Pk(8), Pk(7, 8), Pk(7, 8), Pk(7), Pk(7)};
S7_MAP(SegAt)
S7_MAP(TailAt)
#undef S7_MAP
// The frame of the anal fin differs from its sway in columns 3 and 4.
const Pick kAnalFrame[P::kAnalValues] = {SegAt(8), SegAt(8), SegAt(8), SegAt(8), SegAt(8), SegAt(7), SegAt(7)};

// --- how the parts move ---------------------------------------------------------
// Every array already carries the size: nothing is scaled again. Edge waves on
// y change sign with the mirror; the body's sway and the barbels' shift do not.

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, false, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, false, false}};
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, MapOf(kDorsalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
// A positive value spreads both pectoral fins outward.
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, -1, 0, false, true}};
// A positive value draws both pelvic fins inward.
const DispRule kPelvicDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(5, 6)), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, true},
};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(10)), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
// The barbels shift toward +y with the upper jaw's first value, on both sides.
const DispRule kBarbelDisp[] = {{kAllRows, 0, -1, Fixed(WaveAt(0)), 0, 1, 0, false, false}};

// A fin whose stored row 0 is its free edge.
MeshSpec EdgeFirst(MeshSpec s)
{
    s.reverseRows = true;
    return s;
}

struct Model : PartModel<P::kPartCount> {
    float backLine[P::kSegments][2];
    float bellyLine[P::kSegments][2];

    Model()
    {
        const FishTextureRegion* tex = kLoachTextureLayout;
        MeshSpec& body = specs[P::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 5, P::kSegments, -0.428f, 0.379f, -0.050f, 0.0f, -0.054f, 0.053f,
                       tex[0]);
        tables[P::kBody] = SectionBodyTable(body, kBodySections, kBodySamples,
                                            static_cast<int>(sizeof kBodySamples / sizeof kBodySamples[0]), backLine,
                                            bellyLine);

        specs[P::kUpperJaw] = BoxSpec("upper jaw", MeshShape::HalfShell, 4, P::kJawValues, -0.473f, -0.414f, -0.024f,
                                      0.0f, -0.028f, 0.034f, tex[1]);
        specs[P::kLowerJaw] = BoxSpec("lower jaw", MeshShape::HalfShell, 2, P::kJawValues, -0.465f, -0.414f, -0.020f,
                                      0.0f, -0.037f, -0.025f, tex[2]);
        PartVertex ring[5];
        for (int r = 0; r < 5; ++r) ring[r] = kBodySamples[r].v;
        SnoutTables(specs[P::kUpperJaw], specs[P::kLowerJaw], {ring, kUpperTips, kLip, kChin, false},
                    tables[P::kUpperJaw], tables[P::kLowerJaw]);

        MeshSpec& dorsal = specs[P::kDorsalFin];
        dorsal = EdgeFirst(InBox(FinSpec("dorsal fin", P::kDorsalValues, Axis::X, Axis::Z, false, FinOutline::Round),
                                 0.022f, 0.147f, -0.001f, 0.0f, 0.039f, 0.119f, tex[3]));
        dorsal.rootLine = backLine;
        dorsal.rootLineCount = P::kSegments;
        dorsal.rootInset = 0.0075f;

        // The pectoral fins spread flat to the sides from a short root on the flank.
        MeshSpec& pectoral = specs[P::kPectoralFins];
        pectoral = BoxSpec("pectoral fin", MeshShape::Fin, 2, P::kPectoralValues, -0.337f, -0.235f, -0.129f, -0.030f,
                           -0.042f, 0.027f, tex[4]);
        tables[P::kPectoralFins] = BuildPartTable(
            pectoral,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 8.0f;
                if (r == 1) {  // the root
                    p[0] = -0.337f + 0.045f * u, p[1] = -0.030f, p[2] = -0.004f - 0.012f * u;
                    return;
                }
                p[0] = -0.330f + 0.095f * u;
                p[1] = -0.030f - 0.099f * (0.35f + 0.65f * std::pow(std::max(0.0f, std::sin(3.1415927f * u)), 0.6f));
                p[2] = 0.027f - 0.069f * u;
            },
            FromAbove);
        GridTexture(tables[P::kPectoralFins], pectoral);

        MeshSpec& pelvic = specs[P::kPelvicFins];
        pelvic = EdgeFirst(InBox(FinSpec("pelvic fin", P::kPelvicValues, Axis::X, Axis::Z, true, FinOutline::Falling),
                                 0.027f, 0.107f, -0.059f, -0.013f, -0.086f, -0.045f, tex[5]));

        MeshSpec& anal = specs[P::kAnalFin];
        anal = EdgeFirst(InBox(FinSpec("anal fin", P::kAnalValues, Axis::X, Axis::Z, true, FinOutline::Round), 0.170f,
                               0.288f, 0.0f, 0.002f, -0.119f, -0.030f, tex[6]));
        anal.flatPositive = true;
        anal.reverseCols = true;  // column 0 at the rear
        anal.rootLine = bellyLine;
        anal.rootLineCount = P::kSegments;
        anal.rootInset = 0.004f;

        // A rounded tail from a root across the tail's end, columns from below up.
        MeshSpec& tail = specs[P::kTailFin];
        tail = EdgeFirst(InBox(FinSpec("tail fin", P::kTailFinValues, Axis::Z, Axis::X, false, FinOutline::Round),
                               0.326f, 0.500f, -0.002f, 0.0f, -0.041f, 0.078f, tex[7]));
        tail.rootSpan = 0.5f;
        tail.rootCentre = 0.4f;

        MeshSpec& eye = specs[P::kEyes];
        eye = BoxSpec("eye", MeshShape::Dome, 3, 5, -0.421f, -0.405f, -0.025f, -0.016f, 0.013f, 0.028f, tex[8]);

        for (int i : {P::kDorsalFin, P::kPelvicFins, P::kAnalFin, P::kTailFin, P::kEyes})
            tables[i] = GeneratePartTable(specs[i]);

        const float boxes[3][6] = {{-0.500f, -0.461f, -0.016f, -0.002f, -0.014f, -0.009f},
                                   {-0.485f, -0.461f, -0.030f, -0.009f, -0.042f, -0.015f},
                                   {-0.456f, -0.440f, -0.058f, -0.011f, -0.069f, -0.020f}};
        for (int b = 0; b < 3; ++b) {
            static const char* const kNames[3] = {"barbel 1", "barbel 2", "barbel 3"};
            const float* x = boxes[b];
            MeshSpec& s = specs[P::kBarbels1 + b];
            s = BoxSpec(kNames[b], MeshShape::Fin, 2, 4, x[0], x[1], x[2], x[3], x[4], x[5], tex[9 + b]);
            const Barbel& shape = kBarbels[b];
            tables[P::kBarbels1 + b] = BuildFittedPartTable(
                s,
                [&shape](int r, int k, float p[3]) {
                    const float along = static_cast<float>(shape.tipFirst ? 3 - k : k) / 3.0f;
                    const float half = (r == 0 ? -0.5f : 0.5f) * 0.25f * (1.0f - along);
                    for (int a = 0; a < 3; ++a)
                        p[a] = shape.root[a] + (shape.tip[a] - shape.root[a]) * along + shape.across[a] * half;
                    p[2] -= 0.25f * std::sin(3.1415927f * along);  // a barbel hangs down in a curve
                },
                LeftOf, kFitFloatWidthKeepMidPlane);
        }

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kDorsalFin, {FrameMode::PerColumn, MapOf(kDorsalSegAt), nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(P::kPectoralFins, {FrameMode::Once, Fixed(SegAt(1)), nullptr}, kPectoralDisp, Mirror::StripByStrip);
        SetMesh(P::kPelvicFins, {FrameMode::Once, Fixed(SegAt(5, 6)), nullptr}, kPelvicDisp, Mirror::StripByStrip);
        SetMesh(P::kAnalFin, {FrameMode::PerColumn, MapOf(kAnalFrame), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(P::kTailFin, {FrameMode::Once, Fixed(SegAt(11)), nullptr}, kTailDisp, Mirror::None);
        SetMesh(P::kEyes, head, {}, Mirror::AllThenMirrored);
        for (int b = P::kBarbels1; b <= P::kBarbels3; ++b) SetMesh(b, head, kBarbelDisp, Mirror::StripByStrip);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

// Every wave carries the fish's size. Phase steps: the body and the dorsal fin
// every 5th call (threshold 3), the other fins every 7th (threshold 5).
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(20), 0.01f, FishPiOver(8)}, {.threshold = 3, .bySize = true}},
    {{0.0f, 0, FishPiOver(5), 0.0f, FishPiOver(8)}, {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.005f, .bySize = true}},
    {{0.0f, 0, FishPiOver(20), 0.0f, FishPiOver(8)}, {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.003f, .bySize = true}},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, {.threshold = 5, .bySize = true}},
    {{0.0f, 0, FishPiOver(6), 0.03f, FishPiOver(6)}, {.threshold = 5, .bySize = true}},
};

const FishStep kSteps[] = {
    {FishStep::TimedJaw, kLowerJawW, P::kJawValues},
    {FishStep::Jaw, kUpperJawW, P::kJawValues},
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kDorsalW, P::kDorsalValues, 0},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 1},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 2},
    {FishStep::Fin, kAnalW, P::kAnalValues, 3},
    {FishStep::Fin, kTailFinW, P::kTailFinValues, 4},
};

// The barbels take the upper jaw's first value as their shift.
constexpr int kWaveOf[P::kPartCount] = {-1,     kUpperJawW, kLowerJawW, kDorsalW, kPectoralW, kPelvicW,
                                        kAnalW, kTailFinW,  -1,         kUpperJawW, kUpperJawW, kUpperJawW};

const FishDescription kLoach{kInfo, {3, 2, 0.01f, true}, {0.0f, 0, FishPiOver(12), 0.0f, FishPiOver(4)},
                             kFins, kSteps, &Meshes, kWaveOf, kLoachJaws};

} // namespace

const PartMesh& CFishLoach::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishLoach::Spec(int part) { return TheModel().specs[part]; }
PartArrayLengths CFishLoach::Lengths(int part) { return DescribedLengths(kLoach, part); }

CFishLoach::CFishLoach() : CFishTimedJaws(kLoach)
{
    rt_rand();  // rand() % 200, not used
}

}  // namespace pelagora::fish
