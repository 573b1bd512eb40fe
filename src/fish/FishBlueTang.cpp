#include "fish/FishBlueTang.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kDorsalW, kPectoralW, kPelvicW, kLowerJawW, kUpperJawW };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.25f;
    c.segments = CFishBlueTang::kSegments;
    const float extent[3] = {1.0f, 0.514202f, 0.36172f};
    const float box[6] = {0.5f, -0.5f, 0.18086f, -0.18086f, 0.257101f, -0.257101f};
    const float head[3] = {0.5f, -0.00025f, -0.12415f};
    const float tail[3] = {-0.5f, 0.0f, -0.0382373f};
    for (int i = 0; i < 3; ++i) {
        c.boxExtent[i] = extent[i];
        c.headPoint[i] = head[i];
        c.tailPoint[i] = tail[i];
    }
    for (int i = 0; i < 6; ++i) c.box[i] = box[i];
    c.boxOuter[0] = -0.257101f;
    c.sidePoints[0][0] = c.sidePoints[1][0] = -0.184599f;
    c.sidePoints[0][1] = 0.18086f;
    c.sidePoints[1][1] = -0.18086f;
    c.sidePoints[0][2] = c.sidePoints[1][2] = 0.0658855f;
    return c;
}();

constexpr int kCols = CFishBlueTang::kSegments;

// The body's cross-sections, head to tail: the face slopes back from the snout
// (column 0), the back peaks over column 4 and the belly at column 6, and the
// last six columns narrow to the tail's root.
const ShellSection kBody[kCols] = {
    {-0.414f, 0.065f, -0.142f, 0.030f, -0.040f, 0.007f, -0.0315f},
    {-0.390f, 0.100f, -0.165f, 0.044f, -0.030f},
    {-0.330f, 0.135f, -0.184f, 0.052f, -0.020f},
    {-0.270f, 0.158f, -0.197f, 0.056f, -0.015f},
    {-0.205f, 0.172f, -0.203f, 0.058f, -0.015f},
    {-0.140f, 0.170f, -0.2035f, 0.056f, -0.015f},
    {-0.080f, 0.160f, -0.204f, 0.052f, -0.020f},
    {-0.020f, 0.142f, -0.192f, 0.046f, -0.025f},
    {0.062f, 0.110f, -0.160f, 0.038f, -0.025f},
    {0.120f, 0.085f, -0.125f, 0.030f, -0.020f},
    {0.180f, 0.062f, -0.095f, 0.022f, -0.020f},
    {0.235f, 0.046f, -0.072f, 0.016f, -0.015f},
    {0.290f, 0.036f, -0.060f, 0.012f, -0.012f},
    {0.347f, 0.034f, -0.052f, 0.009f, -0.009f},
};
// The snout: its first column is the body's first, the tip a small pointed mouth.
const ShellSection kUpperJawSections[4] = {
    kBody[0],
    {-0.448f, 0.030f, -0.110f, 0.034f, -0.050f},
    {-0.476f, -0.005f, -0.110f, 0.026f, -0.058f},
    {-0.500f, -0.035f, -0.113f, 0.010f, -0.066f},
};
const ShellSection kLowerJawSections[4] = {
    kBody[0],
    kUpperJawSections[1],
    kUpperJawSections[2],
    {-0.493f, -0.035f, -0.113f, 0.010f, -0.066f},
};

float Outline(float x, bool top) { return SectionOutline(kBody, kCols, x, top, OutlineEnds::Extend); }

// The dorsal fin's edge over its eleven columns: highest over the front of the
// back, falling to the base at the rear.
const float kDorsalEdge[11] = {0.238f, 0.252f, 0.257f, 0.254f, 0.246f, 0.232f, 0.212f, 0.185f, 0.150f, 0.100f, 0.034f};
const float kAnalEdge[6][2] = {{-0.030f, -0.239f}, {0.045f, -0.232f}, {0.115f, -0.206f},
                               {0.185f, -0.170f},  {0.250f, -0.125f}, {0.307f, -0.070f}};
const float kAnalBase[6] = {-0.056f, 0.010f, 0.075f, 0.140f, 0.200f, 0.262f};

// The frame and the sideways swing of the dorsal fin's columns run from between
// segments 2 and 3 to between 11 and 12 in ninths; the last column one step on.
constexpr float kNinth = 0.11111111f;
const ColumnRule kDorsalFrame = LerpOf(SegAt(2, 3), SegAt(11, 12), kNinth);
const ColumnRule kDorsalSwing = LerpOf(TailAt(2, 3), TailAt(11, 12), kNinth);
const Pick kTailFinSeg[6] = {SegAt(12), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13)};
const Pick kTailFinTail[6] = {TailAt(12), TailAt(13), TailAt(13), TailAt(13), TailAt(13), TailAt(13)};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, kDorsalSwing, 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(ConstValue(0.01f)), 0, 0, 1, true, false},  // the base stands 0.01 higher
};
// Both pectoral fins sway to the same side; column 7, the root, stays.
const DispRule kPectoralDisp[] = {{kAllRows, 0, 6, ColumnOf(ValueSrc::Wave, 0), 4, 1, 2, true, false}};
// The pelvic fins' edges sway as mirror images; each value serves three columns.
const DispRule kPelvicDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0, 1, 3), 0, 1, 0, true, true}};
const DispRule kAnalDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 6), 0, 1, 0, true, false}};
const DispRule kTailFinDisp[] = {{kAllRows, 0, -1, MapOf(kTailFinTail), 0, 1, 0, true, false}};

// A flat fin from a point per row and column, seen from the fish's left.
std::vector<PartVertex> FlatFin(const MeshSpec& spec, const std::function<void(int r, int k, float p[3])>& at)
{
    return BuildPartTable(spec, at, LeftOf);
}

struct Model : PartModel<CFishBlueTang::kPartCount> {
    Model()
    {
        using P = CFishBlueTang;
        const FishTextureRegion* tex = kBlueTangTextureLayout;
        specs[P::kBody] = InBox(SectionShell("body", 9, kCols, kBody, 0.0f, 1.0f), -0.442f, 0.347f, -0.058f, 0.0f,
                                -0.204f, 0.172f, tex[0]);
        specs[P::kUpperJaw] = InBox(SectionShell("upper jaw", 6, 4, kUpperJawSections, 0.0f, 0.625f), -0.5f, -0.414f,
                                    -0.042f, 0.0f, -0.084f, 0.065f, tex[2]);
        specs[P::kLowerJaw] = InBox(SectionShell("lower jaw", 4, 4, kLowerJawSections, 0.625f, 1.0f), -0.493f,
                                    -0.407f, -0.041f, 0.0f, -0.142f, -0.057f, tex[1]);
        const SideProjection side = ProjectionOf(specs[P::kBody]);
        for (int i : {P::kBody, P::kUpperJaw, P::kLowerJaw}) {
            tables[i] = GeneratePartTable(specs[i]);
            ProjectFromSide(tables[i], side, specs[i]);
        }

        // Dorsal fin: row 0 the edge, row 1 the base, set 0.01 into the back (Draw lifts it onto it).
        specs[P::kDorsalFin] = BoxSpec("dorsal fin", MeshShape::Fin, 2, 11, -0.310f, 0.303f, -0.004f, -0.00025f, 0.023f,
                                       0.257f, tex[3]);
        tables[P::kDorsalFin] = FlatFin(specs[P::kDorsalFin], [](int r, int k, float p[3]) {
            if (r == 0) {
                p[0] = -0.301f + 0.0604f * static_cast<float>(k);
                p[1] = -0.004f;
                p[2] = kDorsalEdge[k];
            } else {
                p[0] = -0.310f + 0.0600f * static_cast<float>(k);
                p[1] = -0.00025f;
                p[2] = Outline(p[0], true) - 0.01f;
            }
        });

        // Anal fin: row 0 the base along the belly, row 1 the edge.
        specs[P::kAnalFin] = BoxSpec("anal fin", MeshShape::Fin, 2, 6, -0.056f, 0.307f, 0.00025f, 0.003f, -0.239f,
                                     -0.056f, tex[8]);
        tables[P::kAnalFin] = FlatFin(specs[P::kAnalFin], [](int r, int k, float p[3]) {
            if (r == 0) {
                p[0] = kAnalBase[k];
                p[1] = 0.00025f;
                p[2] = std::fmin(Outline(p[0], false) + 0.008f, -0.056f);
            } else {
                p[0] = kAnalEdge[k][0];
                p[1] = 0.003f;
                p[2] = kAnalEdge[k][1];
            }
        });

        // Tail fin: row 0 the upper edge, row 1 the lower, from the root back to
        // the trailing edge; the lobes sweep out a little at their tips.
        specs[P::kTailFin] = BoxSpec("tail fin", MeshShape::Fin, 2, 6, 0.304f, 0.498f, -0.00025f, -0.00025f, -0.130f,
                                     0.125f, tex[9]);
        tables[P::kTailFin] = FlatFin(specs[P::kTailFin], [](int r, int k, float p[3]) {
            const float u = static_cast<float>(k) / 5.0f, lobe = std::pow(u, 1.3f);
            p[0] = r == 0 ? 0.305f + 0.188f * u : 0.304f + 0.194f * u;
            p[1] = -0.00025f;
            p[2] = r == 0 ? 0.035f + 0.090f * lobe : -0.058f - 0.070f * lobe - 0.002f * std::sin(3.1415927f * u);
        });

        // Pectoral fin: a paddle from its tip (column 0) back to its root behind
        // the gill; row 0 its upper edge, row 1 its lower.
        MeshSpec& pectoral = specs[P::kLeftPectoralFin];
        pectoral = BoxSpec("left pectoral fin", MeshShape::Fin, 2, 8, -0.306f, -0.184f, -0.178f, -0.043f, -0.093f,
                           0.070f, tex[4]);
        tables[P::kLeftPectoralFin] = BuildPartTable(
            pectoral,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(7 - k) / 7.0f;  // 0 at the root, 1 at the tip
                const float spread = std::pow(u, 0.7f);
                p[0] = -0.306f + 0.122f * u + (r == 0 ? 0.0f : 0.004f * (1.0f - u));
                p[1] = -0.043f - 0.135f * u * (1.0f - 0.15f * (1.0f - u));
                p[2] = -0.006f + (r == 0 ? 0.076f : -0.087f) * spread;
            },
            [](const PartVertex& p, float in[3]) {
                in[0] = p.x + 1.0f;  // faces forward and out
                in[1] = p.y;
                in[2] = p.z;
            });
        GridTexture(tables[P::kLeftPectoralFin], pectoral);
        specs[P::kRightPectoralFin] = pectoral;
        specs[P::kRightPectoralFin].name = "right pectoral fin";
        tables[P::kRightPectoralFin] = tables[P::kLeftPectoralFin];

        // Pelvic fin: row 0 its edge of fifteen points, row 1 a root of five,
        // each shared by three columns.
        MeshSpec& pelvic = specs[P::kLeftPelvicFin];
        pelvic = BoxSpec("left pelvic fin", MeshShape::Fin, 2, 15, -0.259f, -0.160f, -0.021f, -0.007f, -0.257f, -0.187f,
                         tex[6]);
        tables[P::kLeftPelvicFin] = FlatFin(pelvic, [](int r, int k, float p[3]) {
            if (r == 1) {
                const float u = static_cast<float>(k / 3) / 4.0f;
                p[0] = -0.251f - 0.008f * u;
                p[1] = -0.007f;
                p[2] = -0.187f - 0.011f * u;
            } else {
                const float u = static_cast<float>(k) / 14.0f;
                p[0] = -0.259f + 0.099f * u;
                p[1] = -0.007f - 0.014f * u;
                const float reach = std::fmax(0.0f, std::sin(3.1415927f * (0.12f + 0.88f * u)));
                p[2] = -0.192f - 0.065f * std::pow(reach, 0.8f) * (1.0f - 0.1f * u);
            }
        });
        specs[P::kRightPelvicFin] = pelvic;
        specs[P::kRightPelvicFin].name = "right pelvic fin";
        tables[P::kRightPelvicFin] = tables[P::kLeftPelvicFin];

        // Eye: a low dome round an axis along y; rings 1 and 2 go round in nine
        // points, the tip ring in four, each of them twice.
        MeshSpec& eye = specs[P::kLeftEye];
        eye = BoxSpec("left eye", MeshShape::Dome, 3, 9, -0.394f, -0.346f, -0.055f, -0.036f, 0.043f, 0.091f, tex[10]);
        tables[P::kLeftEye] = BuildPartTable(
            eye,
            [](int r, int k, float p[3]) {
                const float radius[3] = {0.010f, 0.018f, 0.024f}, y[3] = {-0.055f, -0.052f, -0.036f};
                const int step = r == 0 ? 2 * (k / 2) : k;
                const float a = -1.5707964f + 0.78539819f * static_cast<float>(step % 8);
                p[0] = -0.370f + radius[r] * std::cos(a);
                p[1] = y[r];
                p[2] = 0.067f + radius[r] * std::sin(a);
            },
            [](const PartVertex&, float in[3]) {
                in[0] = -0.370f;
                in[1] = 0.0f;
                in[2] = 0.067f;
            });
        specs[P::kRightEye] = eye;
        specs[P::kRightEye].name = "right eye";
        tables[P::kRightEye] = tables[P::kLeftEye];

        const FrameRule seg0{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        const FrameRule seg1{FrameMode::Once, Fixed(SegAt(1)), nullptr};
        const FrameRule seg3{FrameMode::Once, Fixed(SegAt(3)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kLowerJaw, seg0, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, seg0, kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(P::kDorsalFin, {FrameMode::PerColumn, kDorsalFrame, nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(P::kLeftPectoralFin, seg3, kPectoralDisp, Mirror::None);
        SetMesh(P::kRightPectoralFin, seg3, kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftPelvicFin, seg3, kPelvicDisp, Mirror::None);
        SetMesh(P::kRightPelvicFin, seg3, kPelvicDisp, Mirror::MirroredOnly);
        SetMesh(P::kAnalFin, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 6), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(P::kTailFin, {FrameMode::PerColumn, MapOf(kTailFinSeg), nullptr}, kTailFinDisp, Mirror::None);
        SetMesh(P::kLeftEye, seg1, {}, Mirror::None);
        SetMesh(P::kRightEye, seg1, {}, Mirror::MirroredOnly);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

using P = CFishBlueTang;

// The pectoral fins step on every 4th call, the others on every 7th.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(6)}, {.threshold = 5}, NamedRecord(&P::m_dorsalWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)},
     {.threshold = 2, .ramp = WaveRamp::RampDown, .k = 0.0015f, .storeAmp = false},
     NamedRecord(&P::m_pectoralWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)},
     {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.01f, .zeroFirst = true, .storeAmp = false},
     NamedRecord(&P::m_pelvicWave)},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kDorsalW, 11, 0},
    {FishStep::Fin, kPectoralW, 8, 1},
    {FishStep::Fin, kPelvicW, 5, 2},
    {FishStep::Jaw, kLowerJawW, 4},
    {FishStep::TimedJaw, kUpperJawW, 4},
};

constexpr int kWaveOf[P::kPartCount] = {-1,       kLowerJawW, kUpperJawW, kDorsalW, kPectoralW, kPectoralW,
                                        kPelvicW, kPelvicW,   -1,         -1,       -1,         -1};

// The body waves every 7th call, segments 9 to 13 swing. The jaws keep no
// record: the lower jaw steps (i - 1) x 0.002, the first value 0 and the last
// 1.2 times its ramp; the upper jaw (i - 1) x 0.005, so its first column sinks
// as the others rise, and its timer counts the calls of every blue tang.
const FishDescription kBlueTang{kInfo,
                                {5, 8, 0.0125f, false},
                                {0.0f, 0, FishPiOver(16), 0.05f, FishPiOver(6)},
                                kFins,
                                kSteps,
                                &Meshes,
                                kWaveOf,
                                {.timed = {.ramp = JawRamp::Rising, .shift = 1, .fixedStep = 0.005f},
                                 .timer = {100, 0, &P::s_nMouthCalls},
                                 .spread = {.ramp = JawRamp::Rising, .shift = 1, .zeroFirst = true,
                                            .lastFactor = 1.2f, .fixedStep = 0.002f}}};

} // namespace

int CFishBlueTang::s_nMouthCalls = 0;

const PartMesh& CFishBlueTang::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishBlueTang::Spec(int part) { return TheModel().specs[part]; }
PartArrayLengths CFishBlueTang::Lengths(int part) { return DescribedLengths(kBlueTang, part); }

CFishBlueTang::CFishBlueTang() : CFishModel(kBlueTang)
{
    StartRecords();
    FinishConstruction();
}

void CFishBlueTang::SpreadFins(float* values, int n)
{
    pelagora::fish::SpreadJaws(FishWave{}, m_bMouthClosed, values, n, Description().jaws.spread);
}

void CFishBlueTang::FlipFins(float* values, int n)
{
    FishWave unused;  // the count is the class's, the step its own
    pelagora::fish::FlipJaws(unused, m_bMouthClosed, values, n, Description().jaws.timed, Description().jaws.timer);
}

void CFishBlueTang::TwitchEye()
{
    if (rt_rand() % 40 != 0) return;
    const int dx = rt_rand() % 10;
    const int dy = rt_rand() % 10;
    FlushPartBatch();  // the parts before the shift are drawn without it
    glTranslatef(static_cast<float>(dx * m_nSize * 0.001), static_cast<float>(dy * m_nSize * 0.001), 0.0f);
}

// The shift of a twitch is not undone: it carries over to the right eye.
void CFishBlueTang::BeforePart(int part)
{
    if (part == kLeftEye || part == kRightEye) TwitchEye();
}

}  // namespace pelagora::fish
