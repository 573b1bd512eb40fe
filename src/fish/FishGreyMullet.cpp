#include "fish/FishGreyMullet.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kLowerJawW, kUpperJawW, kPectoralW, kPelvicW };

// The defaults are this fish's box and head point.
const FishClassInfo kInfo{.size = 9, .speed = 0.29f, .segments = CFishGreyMullet::kSegments, .hasJitter = true};

constexpr int kCols = CFishGreyMullet::kSegments;

// The body's cross-sections, head to tail: the top line as the fish has
// always had it, a broad flat head widest at column 3, the belly deepest at
// column 6; the snout's bottom lies back under the top, the tail end rounds off.
const ShellSection kBody[kCols] = {
    {-0.4545f, 0.0253f, -0.0616f, 0.030f, -0.015f, 0.0059f, -0.0051f},
    {-0.4253f, 0.0368f, -0.0700f, 0.046f, -0.015f},
    {-0.3923f, 0.0458f, -0.0790f, 0.060f, -0.014f},
    {-0.3519f, 0.0539f, -0.0870f, 0.07876f, -0.013f},
    {-0.2981f, 0.0643f, -0.0935f, 0.0740f, -0.012f},
    {-0.2441f, 0.0722f, -0.0975f, 0.0720f, -0.011f},
    {-0.1902f, 0.0772f, -0.1001f, 0.0690f, -0.010f},
    {-0.1228f, 0.0817f, -0.0990f, 0.0650f, -0.009f},
    {-0.0557f, 0.0837f, -0.0960f, 0.0600f, -0.008f},
    {0.0115f, 0.0785f, -0.0905f, 0.0540f, -0.008f},
    {0.0654f, 0.0756f, -0.0830f, 0.0470f, -0.007f},
    {0.1277f, 0.0719f, -0.0740f, 0.0390f, -0.006f},
    {0.1873f, 0.0565f, -0.0620f, 0.0300f, -0.005f},
    {0.2412f, 0.0396f, -0.0500f, 0.0220f, -0.005f},
    {0.2950f, 0.0307f, -0.0420f, 0.0160f, -0.005f},
    {0.3601f, 0.0260f, -0.0380f, 0.0120f, -0.005f, 0.0f, 0.00273f},
};
// The tip of the head from the front (column 0) back to the body's first
// section: the upper half from the lip (row 0) over the side to the top line,
// the lower half from the lip to the line under the chin.
const ShellSection kUpperJaw[7] = {
    {-0.4981f, -0.004f, -0.022f, 0.012f, -0.016f}, {-0.4955f, 0.002f, -0.030f, 0.020f, -0.018f},
    {-0.4900f, 0.008f, -0.038f, 0.026f, -0.018f},  {-0.4820f, 0.013f, -0.046f, 0.029f, -0.017f},
    {-0.4730f, 0.018f, -0.053f, 0.030f, -0.016f},  {-0.4640f, 0.022f, -0.058f, 0.030f, -0.015f},
    kBody[0],
};
const ShellSection kLowerJaw[7] = {
    {-0.5000f, -0.004f, -0.024f, 0.012f, -0.016f}, kUpperJaw[1], kUpperJaw[2], kUpperJaw[3], kUpperJaw[4],
    kUpperJaw[5], kBody[0],
};

// The forked tail's trailing edge, column by column: from the top of the
// root out to the upper lobe, in to the notch, out to the lower lobe and back.
const float kTailEdge[20][2] = {
    {0.3428f, 0.0412f},  {0.3720f, 0.0560f},  {0.4010f, 0.0700f},  {0.4300f, 0.0835f},  {0.4580f, 0.0960f},
    {0.4852f, 0.1073f},  {0.4790f, 0.0780f},  {0.4720f, 0.0480f},  {0.4670f, 0.0190f},  {0.4644f, -0.0091f},
    {0.4720f, -0.0330f}, {0.4810f, -0.0570f}, {0.4900f, -0.0800f}, {0.4995f, -0.1029f}, {0.4888f, -0.1179f},
    {0.4580f, -0.1040f}, {0.4280f, -0.0910f}, {0.3990f, -0.0780f}, {0.3710f, -0.0660f}, {0.3442f, -0.0541f},
};

// A paired fin: twelve edge points (row 0), the first six joined to the front
// root point and the others to the rear one (row 1). The edge runs from the
// leading edge out to the tip and back along the trailing edge.
struct FanFin {
    float rootA[3], rootB[3];
    float lead[3], tip[3], trail[3];
    float tipAt;  // the edge point's place of the tip, 0..1
};
// Pectoral fins high on the flank behind the gill, raised to the rear.
const FanFin kPectoral{{-0.2756f, -0.055f, 0.028f}, {-0.2620f, -0.058f, 0.004f}, {-0.2700f, -0.062f, 0.040f},
                       {-0.1342f, -0.1117f, 0.0809f}, {-0.2500f, -0.064f, -0.0261f}, 0.36f};
// Pelvic fins under the belly, spread out and back.
const FanFin kPelvic{{-0.1829f, -0.020f, -0.0891f}, {-0.1680f, -0.022f, -0.0920f}, {-0.1800f, -0.030f, -0.1200f},
                     {-0.0765f, -0.0835f, -0.1810f}, {-0.1500f, -0.026f, -0.1000f}, 0.45f};

void FanPoint(const FanFin& fin, int r, int k, float p[3])
{
    if (r == 1) {
        const float* root = k < 6 ? fin.rootA : fin.rootB;
        p[0] = root[0], p[1] = root[1], p[2] = root[2];
        return;
    }
    const float u = static_cast<float>(k) / 11.0f;
    const bool leading = u <= fin.tipAt;
    const float w = leading ? u / fin.tipAt : (u - fin.tipAt) / (1.0f - fin.tipAt);
    const float* a = leading ? fin.lead : fin.tip;
    const float* b = leading ? fin.tip : fin.trail;
    // The edge bows outward between its corners.
    const float bow = std::sin(3.1415927f * w) * (leading ? 0.10f : 0.18f);
    for (int i = 0; i < 3; ++i) p[i] = a[i] + (b[i] - a[i]) * w;
    p[0] += bow * (b[2] - a[2]) * (leading ? -1.0f : 1.0f) * 0.5f;
    p[2] += bow * (b[0] - a[0]) * (leading ? 1.0f : -1.0f) * 0.5f;
}

// Column maps of the anal fin (frame and swing alike).
const Pick kAnalSeg[8] = {SegAt(10, 11), SegAt(11), SegAt(11), SegAt(11, 12),
                          SegAt(12),     SegAt(12), SegAt(12, 13), SegAt(12, 13)};
const Pick kAnalTail[8] = {TailAt(10, 11), TailAt(11), TailAt(11), TailAt(11, 12),
                           TailAt(12),     TailAt(12), TailAt(12, 13), TailAt(12, 13)};
const Pick kDorsalSeg[6] = {SegAt(7), SegAt(7), SegAt(8), SegAt(8), SegAt(9), SegAt(9)};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
// The upper half opens on its columns 0 to 5 below the top line; the lower on columns 0 to 3.
const DispRule kUpperJawDisp[] = {
    {Row(0) | Row(1) | Row(2) | Row(3), 0, 5, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, 3, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// The paired fins flap as mirror images.
const DispRule kFanDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, true}};
const DispRule kAnalDisp[] = {{kAllRows, 0, -1, MapOf(kAnalTail), 0, 1, 0, true, false}};
const DispRule kTailDisp[] = {{kAllRows, 0, -1, Fixed(TailAt(15)), 0, 1, 0, true, false}};

float Top(float x) { return SectionOutline(kBody, kCols, x, true, OutlineEnds::Extend); }
float Bottom(float x) { return SectionOutline(kBody, kCols, x, false, OutlineEnds::Extend); }

// The paired fins' picture: s along the edge, t from the edge up to the root.
void FanTexture(std::vector<PartVertex>& t, const MeshSpec& spec)
{
    for (int k = 0; k < spec.cols; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(spec.cols - 1);
        PartVertex& edge = t[static_cast<size_t>(k)];
        PartVertex& root = t[static_cast<size_t>(spec.cols + k)];
        edge.s = root.s = spec.sMin + (spec.sMax - spec.sMin) * u;
        edge.t = spec.tMin + 0.06f * (spec.tMax - spec.tMin) * std::fabs(2.0f * u - 1.0f);
        root.t = spec.tMax;
    }
}

struct Model : PartModel<CFishGreyMullet::kPartCount> {
    Model()
    {
        using P = CFishGreyMullet;
        const FishTextureRegion* tex = kGreyMulletTextureLayout;
        specs[P::kBody] = InBox(SectionShell("body", 6, kCols, kBody, 0.0f, 1.0f), -0.4573f, 0.3627f, -0.0749f, 0.0f,
                                -0.1001f, 0.0837f, tex[0]);
        specs[P::kUpperJaw] = InBox(SectionShell("upper jaw", 5, 7, kUpperJaw, 0.8f, 0.0f), -0.4981f, -0.4486f,
                                    -0.0479f, 0.0f, -0.0570f, 0.0253f, tex[1]);
        specs[P::kLowerJaw] = InBox(SectionShell("lower jaw", 2, 7, kLowerJaw, 0.8f, 1.0f), -0.5f, -0.4486f, -0.0369f,
                                    0.0f, -0.0616f, -0.0172f, tex[2]);
        const SideProjection side = ProjectionOf(specs[P::kBody]);
        for (int i : {P::kBody, P::kUpperJaw, P::kLowerJaw}) {
            tables[i] = GeneratePartTable(specs[i]);
            ProjectFromSide(tables[i], side, specs[i]);
        }

        // Dorsal fin: row 0 the base along the back, row 1 its spiny edge, tallest in front.
        specs[P::kDorsalFin] = BoxSpec("dorsal fin", MeshShape::Fin, 2, 6, -0.0837f, 0.0249f, -0.00025f, -0.00025f,
                                       0.0766f, 0.1810f, tex[3]);
        tables[P::kDorsalFin] = BuildPartTable(
            specs[P::kDorsalFin],
            [](int r, int k, float p[3]) {
                static const float edge[6] = {0.1810f, 0.1700f, 0.1500f, 0.1280f, 0.1050f, 0.0860f};
                p[0] = r == 0 ? -0.0837f + 0.0190f * static_cast<float>(k) : -0.0750f + 0.0199f * static_cast<float>(k);
                p[1] = -0.00025f;
                p[2] = r == 0 ? std::fmax(Top(p[0]) - 0.004f, 0.0766f) : edge[k];
            },
            LeftOf);

        MeshSpec& pectoral = specs[P::kPectoralFins];
        pectoral = BoxSpec("pectoral fins", MeshShape::Fin, 2, 12, -0.2756f, -0.1342f, -0.1117f, -0.055f, -0.0261f,
                           0.0809f, tex[4]);
        tables[P::kPectoralFins] =
            BuildPartTable(pectoral, [](int r, int k, float p[3]) { FanPoint(kPectoral, r, k, p); }, LeftOf);
        FanTexture(tables[P::kPectoralFins], pectoral);
        MeshSpec& pelvic = specs[P::kPelvicFins];
        pelvic = BoxSpec("pelvic fins", MeshShape::Fin, 2, 12, -0.1829f, -0.0765f, -0.0835f, -0.020f, -0.1810f,
                         -0.0891f, tex[5]);
        tables[P::kPelvicFins] =
            BuildPartTable(pelvic, [](int r, int k, float p[3]) { FanPoint(kPelvic, r, k, p); }, LeftOf);
        FanTexture(tables[P::kPelvicFins], pelvic);

        // Anal fin: row 0 the base along the belly, row 1 the edge, tallest in front.
        specs[P::kAnalFin] = BoxSpec("anal fin", MeshShape::Fin, 2, 8, 0.0898f, 0.2267f, 0.0003f, 0.0018f, -0.1689f,
                                     -0.0502f, tex[6]);
        tables[P::kAnalFin] = BuildPartTable(
            specs[P::kAnalFin],
            [](int r, int k, float p[3]) {
                static const float edge[8] = {-0.1689f, -0.1610f, -0.1480f, -0.1320f,
                                              -0.1150f, -0.0980f, -0.0830f, -0.0700f};
                const float u = static_cast<float>(k) / 7.0f;
                p[0] = r == 0 ? 0.0898f + 0.1120f * u : 0.1000f + 0.1267f * u;
                p[1] = r == 0 ? 0.0003f : 0.0018f;
                p[2] = r == 0 ? std::fmin(Bottom(p[0]) + 0.004f, -0.0502f) : edge[k];
            },
            LeftOf);

        // Tail fin: row 0 the forked edge, row 1 the root across the end of the body.
        specs[P::kTailFin] = BoxSpec("tail fin", MeshShape::Fin, 2, 20, 0.3042f, 0.4995f, -0.0028f, -0.0003f, -0.1179f,
                                     0.1073f, tex[7]);
        tables[P::kTailFin] = BuildPartTable(
            specs[P::kTailFin],
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 19.0f;
                if (r == 0) {
                    p[0] = kTailEdge[k][0];
                    p[1] = -0.0028f;
                    p[2] = kTailEdge[k][1];
                } else {
                    p[0] = 0.3042f + 0.0352f * std::pow(std::fabs(2.0f * u - 1.0f), 1.5f);
                    p[1] = -0.0003f;
                    p[2] = 0.025f - 0.061f * u;
                }
            },
            LeftOf);

        // Eyes: a ring flush with the head, an inner ring and the bulging centre.
        specs[P::kEyes] = BoxSpec("eyes", MeshShape::Dome, 3, 6, -0.4554f, -0.4128f, -0.0659f, -0.0408f, -0.0366f,
                                  0.0126f, tex[8]);
        tables[P::kEyes] = BuildPartTable(
            specs[P::kEyes],
            [](int r, int k, float p[3]) {
                const float radius[3] = {1.0f, 0.55f, 0.0f}, y[3] = {-0.0408f, -0.0600f, -0.0659f};
                const float a = 1.2566371f * static_cast<float>(k % 5);
                p[0] = -0.4341f + 0.0213f * radius[r] * std::cos(a);
                p[1] = y[r];
                p[2] = -0.0120f + 0.0246f * radius[r] * std::sin(a);
            },
            [](const PartVertex&, float in[3]) {
                in[0] = -0.4341f;
                in[1] = 0.0f;
                in[2] = -0.012f;
            });

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp,
                Mirror::AllThenMirrored);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kDorsalFin, {FrameMode::PerColumn, MapOf(kDorsalSeg), nullptr}, {}, Mirror::None);
        SetMesh(P::kPectoralFins, {FrameMode::Once, Fixed(SegAt(4)), nullptr}, kFanDisp, Mirror::AllThenMirrored);
        SetMesh(P::kPelvicFins, {FrameMode::Once, Fixed(SegAt(4)), nullptr}, kFanDisp, Mirror::AllThenMirrored);
        SetMesh(P::kAnalFin, {FrameMode::PerColumn, MapOf(kAnalSeg), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(P::kTailFin, {FrameMode::Once, Fixed(SegAt(15)), nullptr}, kTailDisp, Mirror::None);
        SetMesh(P::kEyes, {FrameMode::Once, Fixed(SegAt(1, 2)), nullptr}, {}, Mirror::AllThenMirrored);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

// Only the paired fins' records are stepped; the others are started and kept.
using M = CFishOneMouth;
const SineShape kFinShape{.threshold = 5};  // every 7th call, amp as stored
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(24), 0.02f, FishPiOver(8)}, kFinShape, NamedRecord(&M::m_pectoralWave)},
    {{0.0f, 0, FishPiOver(20), 0.02f, FishPiOver(8)}, kFinShape, NamedRecord(&M::m_pelvicWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinShape, NamedRecord(&M::m_dorsalWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinShape, NamedRecord(&M::m_analWave)},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinShape, NamedRecord(&M::m_caudalWave)},
};

const FishStep kSteps[] = {
    {FishStep::Jaw, kLowerJawW, 7},
    {FishStep::TimedJaw, kUpperJawW, 7},
    {FishStep::Heading, -1, CFishGreyMullet::kSegments},
    {FishStep::Body, -1, CFishGreyMullet::kSegments},
    {FishStep::Fin, kPectoralW, 12, 0},
    {FishStep::Fin, kPelvicW, 12, 1},
    {FishStep::Jitter},  // no part reads it; its two draws still happen
};

constexpr int kWaveOf[CFishGreyMullet::kPartCount] = {-1, kUpperJawW, kLowerJawW, -1, kPectoralW, kPelvicW, -1, -1, -1};

// The body waves every 5th call, segments 9 to 15 swinging; the jaws step
// i x amp and the mouth turns on every 52nd call. The second mouth record is
// seeded and never read.
const FishDescription kGreyMullet{kInfo, {3, 8, 0.01f, false}, {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(4)}, kFins,
                            kSteps, &Meshes, kWaveOf, {.timed = {},
                             .timedStep = 0.003f,
                             .timer = {50, 0, nullptr},
                             .spread = {},
                             .spreadStep = 0.003f,
                             .secondRecord = true}};

} // namespace

const PartMesh& CFishGreyMullet::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishGreyMullet::Spec(int part) { return TheModel().specs[part]; }
PartArrayLengths CFishGreyMullet::Lengths(int part) { return DescribedLengths(kGreyMullet, part); }

CFishGreyMullet::CFishGreyMullet() : CFishOneMouth(kGreyMullet) { FinishConstruction(); }

}  // namespace pelagora::fish
