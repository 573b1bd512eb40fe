#include "fish/FishBluegill.h"

#include <cmath>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/ShapedTables.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using P = CFishBluegill;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kLowerJawW, kUpperJawW, kDorsalW, kSecondDorsalW, kPectoralW, kPelvicW, kAnalW, kTailFinW };

const FishClassInfo kInfo{.size = 4, .speed = 0.23f, .segments = P::kSegments, .headPoint = {0.5f, -0.0002503f, -0.0913785f}};

// --- tables -----------------------------------------------------------------

// The body's left half: a steep forehead, deepest at column 5, a low back
// behind the spiny fin and a short tail root.
const ShellSection kBodySections[P::kSegments] = {
    {-0.445f, 0.022f, -0.102f, 0.054f, -0.035f}, {-0.370f, 0.080f, -0.150f, 0.064f, -0.032f},
    {-0.295f, 0.125f, -0.188f, 0.073f, -0.030f}, {-0.220f, 0.155f, -0.210f, 0.079f, -0.030f},
    {-0.140f, 0.172f, -0.221f, 0.076f, -0.031f}, {-0.063f, 0.176f, -0.224f, 0.069f, -0.033f},
    {0.005f, 0.165f, -0.212f, 0.060f, -0.030f},  {0.075f, 0.140f, -0.185f, 0.048f, -0.026f},
    {0.145f, 0.098f, -0.150f, 0.036f, -0.022f},  {0.210f, 0.058f, -0.115f, 0.024f, -0.020f},
    {0.270f, 0.040f, -0.095f, 0.013f, -0.022f},  {0.335f, 0.031f, -0.084f, 0.0f, -0.027f},
};

// The head's ring (column 0), the deepest ring (column 5) and the tail root
// (column 11) as given.
const SamplePoint kBodySamples[] = {
    {0, 0, {-0.445f, 0.0f, 0.022f, -0.465f, 0.0f, 0.885f, 0.070f, 1.374f}},
    {1, 0, {-0.441f, -0.035f, 0.008f, -0.383f, -0.629f, 0.677f, 0.119f, 1.343f}},
    {2, 0, {-0.441f, -0.054f, -0.035f, -0.321f, -0.947f, 0.034f, 0.145f, 1.292f}},
    {3, 0, {-0.428f, -0.041f, -0.084f, -0.383f, -0.669f, -0.637f, 0.141f, 1.234f}},
    {4, 0, {-0.434f, 0.0f, -0.102f, -0.441f, 0.0f, -0.898f, 0.083f, 1.189f}},
    {0, 5, {-0.063f, 0.0f, 0.176f, 0.095f, 0.690f, 0.717f, 0.515f, 1.601f}},
    {1, 5, {-0.063f, -0.043f, 0.102f, 0.113f, -0.923f, 0.368f, 0.513f, 1.451f}},
    {2, 5, {-0.063f, -0.069f, -0.033f, 0.110f, -0.994f, 0.006f, 0.512f, 1.296f}},
    {3, 5, {-0.063f, -0.046f, -0.162f, 0.125f, -0.935f, -0.331f, 0.513f, 1.148f}},
    {4, 5, {-0.063f, 0.0f, -0.224f, 0.185f, 0.0f, -0.983f, 0.515f, 1.009f}},
    {0, 11, {0.335f, 0.0f, 0.031f, 0.0f, 1.0f, 0.0f, 0.979f, 1.387f}},
    {1, 11, {0.347f, 0.0f, 0.002f, 0.369f, 0.928f, 0.052f, 0.994f, 1.343f}},
    {2, 11, {0.346f, 0.0f, -0.035f, 0.443f, 0.896f, 0.025f, 0.993f, 1.289f}},
    {3, 11, {0.347f, 0.0f, -0.060f, 0.304f, 0.951f, -0.048f, 0.994f, 1.251f}},
    {4, 11, {0.335f, 0.0f, -0.084f, 0.0f, 1.0f, 0.0f, 0.980f, 1.216f}},
};

// The snout: the upper jaw's rows 1 to 3 start at these tips on the midline;
// the lip (its row 0) runs from the tip back to the corner of the mouth (body
// row 3), the chin under a jutting lower jaw to the throat (body row 4).
const float kUpperTips[3][2] = {{-0.491f, -0.012f}, {-0.489f, 0.000f}, {-0.480f, 0.012f}};
const float kLip[P::kJawValues][3] = {{-0.488f, 0.0f, -0.022f},    {-0.476f, -0.018f, -0.030f},
                                      {-0.464f, -0.031f, -0.042f}, {-0.452f, -0.040f, -0.056f},
                                      {-0.440f, -0.044f, -0.071f}, {-0.428f, -0.041f, -0.084f}};
const float kChin[P::kJawValues][2] = {{-0.500f, -0.040f}, {-0.487f, -0.058f}, {-0.474f, -0.073f},
                                       {-0.461f, -0.086f}, {-0.447f, -0.096f}, {-0.434f, -0.102f}};

// Which segment each column of the single fins follows, for the frame angle
// and the sway alike (two numbers: their mean).
#define S9_MAP(Pk)                                                                                              \
    const Pick kDorsal##Pk[P::kDorsalValues] = {Pk(5), Pk(5, 6), Pk(5, 6), Pk(6), Pk(6, 7), Pk(6, 7), Pk(7), Pk(7)}; \
    const Pick kSecondDorsal##Pk[P::kSecondDorsalValues] = {Pk(8), Pk(8), Pk(8), Pk(8, 9), Pk(9)};                \
    const Pick kAnal##Pk[9] = {Pk(7), Pk(7), Pk(7, 8), Pk(7, 8), Pk(7, 8), Pk(8), Pk(8), Pk(8), Pk(8)};            \
    const Pick kTail##Pk[P::kTailFinValues] = {Pk(10), Pk(10), Pk(11), Pk(11), Pk(11), Pk(11), Pk(11),          \
                                               Pk(11), Pk(11), Pk(11), Pk(11), Pk(11), Pk(10), Pk(10)};
S9_MAP(SegAt)
S9_MAP(TailAt)
#undef S9_MAP

// The forked tail's outline (x, z), from the top of the tail root over the
// upper lobe to the notch and over the lower lobe back to the root's foot.
const float kTailOutline[P::kTailFinValues][2] = {
    {0.315f, 0.035f}, {0.380f, 0.085f},  {0.445f, 0.130f},  {0.500f, 0.159f},  {0.485f, 0.110f},
    {0.462f, 0.055f}, {0.446f, 0.000f},  {0.446f, -0.040f}, {0.462f, -0.100f}, {0.485f, -0.165f},
    {0.500f, -0.222f}, {0.440f, -0.180f}, {0.375f, -0.125f}, {0.315f, -0.088f},
};
const float kDorsalReach[P::kDorsalValues] = {1.0f, 0.96f, 0.9f, 0.84f, 0.78f, 0.72f, 0.66f, 0.6f};
const float kSecondDorsalReach[P::kSecondDorsalValues] = {1.0f, 1.0f, 1.0f, 1.0f, 0.9f};
const float kAnalReach[9] = {0.6f, 0.9f, 1.0f, 1.0f, 0.95f, 0.85f, 0.7f, 0.55f, 0.4f};
const float kPectoralReach[P::kPectoralValues] = {0.4f, 0.85f, 1.0f, 0.95f, 0.75f, 0.45f};

// --- how the parts move ---------------------------------------------------------
// Every array already carries the size: nothing is scaled again. Edge waves on
// y change sign with the mirror; the body's sway does not.

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, false, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, false, false}};
// The spiny fin stands 0.01 lower than its table (in size-1 units).
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, MapOf(kDorsalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
    {kAllRows, 0, -1, Fixed(ConstValue(-0.01f)), 0, 0, 1, true, false},
};
// The wave moves the second dorsal fin's free edge (row 0), as on every other
// fin: moving the row on the back would tear the fin off the body.
const DispRule kSecondDorsalDisp[] = {
    {kAllRows, 0, -1, MapOf(kSecondDorsalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
// Both pectoral fins beat up and down together.
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
// A positive value draws both pelvic fins inward.
const DispRule kPelvicDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, true}};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, MapOf(kTailTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};

// A fin standing on the back or hanging from the belly, its stored row 0 the
// free edge; its root follows the body's outline.
MeshSpec UprightFin(const char* name, int cols, bool below, const float* reach, const float (*line)[2],
                    float inset, float rootOut0, float rootOut1, float x0, float x1, float y0, float y1, float z0, float z1,
                    const FishTextureRegion& tex)
{
    MeshSpec s = InBox(FinSpec(name, cols, Axis::X, Axis::Z, below, FinOutline::Round), x0, x1, y0, y1, z0, z1, tex);
    s.reverseRows = true;
    s.reach = reach;
    s.rootLine = line;
    s.rootLineCount = P::kSegments;
    s.rootInset = inset;
    s.rootOut0 = rootOut0;
    s.rootOut1 = rootOut1;
    return s;
}

struct Model : PartModel<P::kPartCount> {
    float backLine[P::kSegments][2];
    float bellyLine[P::kSegments][2];

    Model()
    {
        const FishTextureRegion* tex = kBluegillTextureLayout;
        MeshSpec& body = specs[P::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 5, P::kSegments, -0.445f, 0.347f, -0.079f, 0.0f, -0.224f, 0.176f,
                       tex[0]);
        tables[P::kBody] = SectionBodyTable(body, kBodySections, kBodySamples,
                                            static_cast<int>(sizeof kBodySamples / sizeof kBodySamples[0]), backLine,
                                            bellyLine);

        specs[P::kUpperJaw] = BoxSpec("upper jaw", MeshShape::HalfShell, 4, P::kJawValues, -0.491f, -0.428f, -0.054f,
                                      0.0f, -0.084f, 0.022f, tex[1]);
        specs[P::kLowerJaw] = BoxSpec("lower jaw", MeshShape::HalfShell, 2, P::kJawValues, -0.500f, -0.428f, -0.044f,
                                      0.0f, -0.102f, -0.022f, tex[2]);
        PartVertex ring[5];
        for (int r = 0; r < 5; ++r) ring[r] = kBodySamples[r].v;
        SnoutTables(specs[P::kUpperJaw], specs[P::kLowerJaw], {ring, kUpperTips, kLip, kChin, true},
                    tables[P::kUpperJaw], tables[P::kLowerJaw]);

        specs[P::kDorsalFin] = UprightFin("dorsal fin", P::kDorsalValues, false, kDorsalReach, backLine, 0.02f, 0.41f, 0.0f,
                                          -0.065f, 0.142f, -0.003f, 0.0f, 0.098f, 0.280f, tex[3]);
        specs[P::kSecondDorsalFin] =
            UprightFin("second dorsal fin", P::kSecondDorsalValues, false, kSecondDorsalReach, backLine, 0.012f, 0.7f, 0.05f,
                       0.187f, 0.272f, -0.001f, 0.0f, 0.033f, 0.081f, tex[4]);
        specs[P::kAnalFin] = UprightFin("anal fin", 9, true, kAnalReach, bellyLine, 0.030f, 0.5f, 0.1f, 0.109f, 0.263f, 0.0f,
                                        0.003f, -0.253f, -0.072f, tex[7]);
        specs[P::kAnalFin].flatPositive = true;

        // Long pectoral fins reaching back and out from the lower flank.
        MeshSpec& pectoral = specs[P::kPectoralFins];
        pectoral = BoxSpec("pectoral fin", MeshShape::Fin, 2, P::kPectoralValues, -0.291f, -0.139f, -0.154f, -0.036f,
                           -0.165f, -0.097f, tex[5]);
        tables[P::kPectoralFins] = BuildPartTable(
            pectoral,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 5.0f;
                if (r == 1) {  // the root
                    p[0] = -0.291f + 0.05f * u, p[1] = -0.036f, p[2] = -0.125f - 0.01f * u;
                    return;
                }
                p[0] = -0.285f + 0.146f * u;
                p[1] = -0.036f - 0.118f * kPectoralReach[k];
                p[2] = -0.097f - 0.068f * u;
            },
            FromAbove);
        GridTexture(tables[P::kPectoralFins], pectoral);

        MeshSpec& pelvic = specs[P::kPelvicFins];
        pelvic = InBox(FinSpec("pelvic fin", P::kPelvicValues, Axis::X, Axis::Z, true, FinOutline::Falling), -0.072f,
                       0.041f, -0.068f, -0.018f, -0.269f, -0.206f, tex[6]);
        pelvic.reverseRows = true;

        MeshSpec& tail = specs[P::kTailFin];
        tail = BoxSpec("tail fin", MeshShape::Fin, 2, P::kTailFinValues, 0.303f, 0.500f, -0.003f, 0.0f, -0.222f,
                       0.159f, tex[8]);
        tables[P::kTailFin] = BuildPartTable(
            tail,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / static_cast<float>(P::kTailFinValues - 1);
                if (r == 1) {  // down the tail root
                    p[0] = 0.303f + 0.027f * (std::fabs(static_cast<float>(k) - 6.5f) - 0.5f) / 6.0f;
                    p[1] = 0.0f, p[2] = 0.030f - 0.114f * u;
                    return;
                }
                p[0] = kTailOutline[k][0];
                p[1] = -0.003f * std::sin(3.1415927f * u);
                p[2] = kTailOutline[k][1];
            },
            LeftOf);

        MeshSpec& eye = specs[P::kEyes];
        eye = BoxSpec("eye", MeshShape::Dome, 3, 5, -0.450f, -0.420f, -0.061f, -0.042f, -0.056f, -0.025f, tex[9]);

        for (int i : {P::kDorsalFin, P::kSecondDorsalFin, P::kPelvicFins, P::kAnalFin, P::kEyes})
            tables[i] = GeneratePartTable(specs[i]);

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kDorsalFin, {FrameMode::PerColumn, MapOf(kDorsalSegAt), nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(P::kSecondDorsalFin, {FrameMode::PerColumn, MapOf(kSecondDorsalSegAt), nullptr}, kSecondDorsalDisp,
                Mirror::None);
        SetMesh(P::kPectoralFins, {FrameMode::Once, Fixed(SegAt(3)), nullptr}, kPectoralDisp, Mirror::StripByStrip);
        SetMesh(P::kPelvicFins, {FrameMode::Once, Fixed(SegAt(5)), nullptr}, kPelvicDisp, Mirror::StripByStrip);
        SetMesh(P::kAnalFin, {FrameMode::PerColumn, MapOf(kAnalSegAt), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(P::kTailFin, {FrameMode::PerColumn, MapOf(kTailSegAt), nullptr}, kTailDisp, Mirror::None);
        SetMesh(P::kEyes, head, {}, Mirror::AllThenMirrored);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

// Every wave carries the fish's size. Phase steps: the dorsal fin every 5th
// call (threshold 3), the body and the other fins every 7th (threshold 5).
const SineShape kWave{.threshold = 5, .bySize = true};
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(5), 0.01f, FishPiOver(8)}, {.threshold = 3, .bySize = true}},
    {{0.0f, 0, FishPiOver(5), 0.01f, FishPiOver(8)}, kWave},
    {{0.0f, 0, FishPiOver(24), 0.05f, FishPiOver(8)}, kWave},
    {{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(8)}, {.threshold = 5, .bySize = true, .zeroFirst = true}},
    {{0.0f, 0, FishPiOver(4), 0.05f, FishPiOver(6)}, kWave},
    {{0.0f, 0, FishPiOver(4), 0.03f, FishPiOver(24)}, kWave},
};

const FishStep kSteps[] = {
    {FishStep::TimedJaw, kLowerJawW, P::kJawValues},
    {FishStep::Jaw, kUpperJawW, P::kJawValues},
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kDorsalW, P::kDorsalValues, 0},
    {FishStep::Fin, kSecondDorsalW, P::kSecondDorsalValues, 1},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 2},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 3},
    {FishStep::Fin, kAnalW, P::kAnalValues, 4},
    {FishStep::Fin, kTailFinW, P::kTailFinValues, 5},
};

constexpr int kWaveOf[P::kPartCount] = {-1,         kUpperJawW, kLowerJawW, kDorsalW,  kSecondDorsalW,
                                        kPectoralW, kPelvicW,   kAnalW,     kTailFinW, -1};

const FishDescription kBluegill{kInfo, {5, 6, 0.01f, true}, {0.0f, 0, FishPiOver(12), 0.0f, FishPiOver(4)},
                             kFins, kSteps, &Meshes, kWaveOf, kLoachJaws};

} // namespace

const PartMesh& CFishBluegill::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishBluegill::Spec(int part) { return TheModel().specs[part]; }
PartArrayLengths CFishBluegill::Lengths(int part) { return DescribedLengths(kBluegill, part); }

CFishBluegill::CFishBluegill() : CFishTimedJaws(kBluegill)
{
    rt_rand();  // rand() % 200, not used
}

}  // namespace pelagora::fish
