#include "fish/FishAsianArowana.h"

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
enum { kLowerJawW, kUpperJawW, kDorsalW, kPectoralW, kPelvicW, kAnalW, kTailFinW };

const FishClassInfo kInfo = [] {
    FishClassInfo c{.size = 4, .speed = 0.21f, .segments = CFishAsianArowana::kSegments};
    UsePlayerFishBox(c);
    return c;
}();

constexpr int kCols = CFishAsianArowana::kSegments;

// The body's cross-sections, head to tail: the back line (row 0) as the fish
// has always had it, the widest row (row 2) and the belly line (row 4).
const ShellSection kBody[kCols] = {
    {-0.3434f, 0.1092f, -0.0504f, 0.051f, 0.020f},
    {-0.237f, 0.134f, -0.072f, 0.0544f, 0.024f},
    {-0.132f, 0.144f, -0.084f, 0.054f, 0.027f},
    {-0.041f, 0.1448f, -0.089f, 0.052f, 0.026f},
    {0.077f, 0.144f, -0.092f, 0.046f, 0.024f},
    {0.168f, 0.138f, -0.0941f, 0.038f, 0.022f, 0.007f},
    {0.245f, 0.128f, -0.078f, 0.026f, 0.020f},
    {0.306f, 0.067f, -0.040f, 0.015f, 0.018f},
    {0.351f, 0.056f, -0.022f, 0.007f, 0.016f, 0.0f, 0.008f},  // the rounded end of the peduncle
};
// The jaws from the tip (column 0) back to the body's first section: the upper
// jaw draws each section from the top line to the gape (the widest point), the
// lower jaw from the gape to the line under the chin. The chin juts ahead of
// the snout and the gape falls steeply back to the corner of the mouth.
const ShellSection kUpperJaw[5] = {
    {-0.4538f, 0.090f, 0.078f, 0.008f, 0.084f},
    {-0.425f, 0.096f, 0.035f, 0.030f, 0.050f},
    {-0.397f, 0.101f, 0.000f, 0.042f, 0.018f},
    {-0.370f, 0.105f, -0.030f, 0.048f, -0.0074f},
    kBody[0],
};
const ShellSection kLowerJaw[5] = {
    {-0.4593f, 0.0822f, 0.0760f, 0.004f, 0.0822f},
    kUpperJaw[1],
    kUpperJaw[2],
    kUpperJaw[3],
    kBody[0],
};

// The left pectoral fin as the fish has always had it; the tip closes both rows.
const PartVertex kPectoralTip = {-0.0973f, -0.1988f, -0.1245f, 0.0f, -0.4592f, 0.8884f, 0.2539f, 1.0059f};
const SamplePoint kPectoral[] = {
    {0, 0, {-0.2579f, -0.0362f, -0.0348f, 0.0325f, -0.4849f, 0.8740f, 0.0141f, 1.2831f}},
    {0, 1, {-0.2463f, -0.0612f, -0.0492f, -0.2284f, -0.5589f, 0.7972f, 0.0314f, 1.2400f}},
    {0, 2, {-0.2284f, -0.1021f, -0.0745f, -0.1228f, -0.5402f, 0.8325f, 0.0581f, 1.1683f}},
    {0, 3, {-0.1822f, -0.1500f, -0.0993f, -0.0226f, -0.4842f, 0.8747f, 0.1272f, 1.0879f}},
    {0, 4, {-0.1428f, -0.1767f, -0.1131f, -0.0018f, -0.4620f, 0.8869f, 0.1860f, 1.0430f}},
    {0, 5, kPectoralTip},
    {1, 0, {-0.1498f, -0.0468f, -0.0459f, 0.0f, -0.4592f, 0.8884f, 0.1755f, 1.2614f}},
    {1, 1, {-0.1445f, -0.0631f, -0.0535f, 0.0329f, -0.4516f, 0.8916f, 0.1834f, 1.2346f}},
    {1, 2, {-0.1424f, -0.1039f, -0.0754f, 0.0454f, -0.4587f, 0.8874f, 0.1866f, 1.1654f}},
    {1, 3, {-0.1376f, -0.1501f, -0.0993f, 0.0188f, -0.4549f, 0.8904f, 0.1937f, 1.0877f}},
    {1, 4, {-0.1209f, -0.1770f, -0.1132f, 0.0127f, -0.4486f, 0.8936f, 0.2187f, 1.0425f}},
    {1, 5, kPectoralTip},
};

// The single fins as (x, z) per column of their two rows.
struct FinRows {
    const float (*row0)[2];
    const float (*row1)[2];
    float y0, y1;
};
// Dorsal: row 0 the root on the back, row 1 the free edge, low in front and
// longest behind, reaching over the root of the tail.
const float kDorsalRoot[9][2] = {{0.1817f, 0.134f}, {0.205f, 0.132f}, {0.225f, 0.129f}, {0.245f, 0.125f},
                                 {0.262f, 0.110f},  {0.278f, 0.094f}, {0.292f, 0.080f}, {0.304f, 0.068f},
                                 {0.316f, 0.0577f}};
const float kDorsalEdge[9][2] = {{0.200f, 0.150f},  {0.228f, 0.1636f}, {0.255f, 0.1625f},
                                 {0.282f, 0.158f},  {0.307f, 0.150f},  {0.330f, 0.138f},
                                 {0.350f, 0.123f},  {0.367f, 0.104f},  {0.3811f, 0.082f}};
// Anal: row 0 the root on the belly, row 1 the free edge, the mirror of the dorsal.
const float kAnalRoot[7][2] = {{0.0959f, -0.088f}, {0.140f, -0.089f}, {0.185f, -0.088f}, {0.228f, -0.079f},
                               {0.268f, -0.062f},  {0.305f, -0.040f}, {0.335f, -0.0155f}};
const float kAnalEdge[7][2] = {{0.120f, -0.104f}, {0.168f, -0.128f}, {0.213f, -0.148f}, {0.258f, -0.1623f},
                               {0.298f, -0.156f}, {0.330f, -0.126f}, {0.3516f, -0.080f}};
const FinRows kDorsal{kDorsalRoot, kDorsalEdge, -0.0002f, -0.0020f};
const FinRows kAnal{kAnalRoot, kAnalEdge, 0.0002f, 0.0025f};

// Pelvic fins, the left one: row 0 the root under the belly, row 1 the fan of its edge.
const float kPelvicRoot[5][3] = {{-0.0502f, -0.006f, -0.0719f}, {-0.044f, -0.008f, -0.075f}, {-0.038f, -0.010f, -0.078f},
                                 {-0.032f, -0.011f, -0.081f},   {-0.026f, -0.012f, -0.084f}};
const float kPelvicEdge[5][3] = {{-0.040f, -0.012f, -0.122f}, {-0.027f, -0.018f, -0.146f}, {-0.011f, -0.022f, -0.160f},
                                 {0.004f, -0.025f, -0.1641f},  {0.0138f, -0.0267f, -0.154f}};

// Segment mixes of the rear fins, column by column (the same for the frame and the swing).
#define AROWANA_MAP(Pk)                                                                                   \
    const Pick kDorsal##Pk[9] = {Pk(5), Pk(5, 6), Pk(6), Pk(6), Pk(6, 7), Pk(6, 7), Pk(6, 7), Pk(7), Pk(7)}; \
    const Pick kAnal##Pk[7] = {Pk(4), Pk(5), Pk(5), Pk(6), Pk(6, 7), Pk(7), Pk(7)};                        \
    const Pick kTail##Pk[9] = {Pk(7), Pk(7, 8), Pk(8), Pk(8), Pk(8), Pk(8), Pk(8), Pk(7, 8), Pk(7)};
AROWANA_MAP(SegAt)
AROWANA_MAP(TailAt)
#undef AROWANA_MAP

// Every array already carries the size: nothing is scaled again.
const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, false, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, false, false}};
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, MapOf(kDorsalTailAt), 0, 1, 0, false, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
const DispRule kPectoralDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
// The pelvic fins spread and close as mirror images.
const DispRule kPelvicDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, -1, 0, false, true}};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnalTailAt), 0, 1, 0, false, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, MapOf(kTailTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};

std::vector<PartVertex> FinTable(const MeshSpec& spec, const FinRows& fin)
{
    return BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const float(*row)[2] = r == 0 ? fin.row0 : fin.row1;
            p[0] = row[k][0];
            p[1] = r == 0 ? fin.y0 : fin.y1;
            p[2] = row[k][1];
        },
        LeftOf);
}

// A paired fin from its two rows of points, its picture laid on its grid.
std::vector<PartVertex> PairedFinTable(const MeshSpec& spec, const float (*row0)[3], const float (*row1)[3])
{
    std::vector<PartVertex> t = BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const float* q = r == 0 ? row0[k] : row1[k];
            p[0] = q[0], p[1] = q[1], p[2] = q[2];
        },
        LeftOf);
    GridTexture(t, spec);
    return t;
}

struct Model : PartModel<CFishAsianArowana::kPartCount> {
    Model()
    {
        using P = CFishAsianArowana;
        const FishTextureRegion* tex = kAsianArowanaTextureLayout;
        specs[P::kBody] = InBox(SectionShell("body", 5, kCols, kBody, 0.0f, 1.0f), -0.3434f, 0.3590f, -0.0544f, 0.0f,
                                -0.0941f, 0.1448f, tex[0]);
        specs[P::kUpperJaw] = InBox(SectionShell("upper jaw", 3, 5, kUpperJaw, 0.0f, 0.5f), -0.4538f, -0.3408f,
                                    -0.0510f, 0.0f, -0.0074f, 0.1092f, tex[1]);
        specs[P::kLowerJaw] = InBox(SectionShell("lower jaw", 3, 5, kLowerJaw, 0.5f, 1.0f), -0.4593f, -0.3408f,
                                    -0.0510f, 0.0f, -0.0504f, 0.0822f, tex[2]);
        // Head and body are one side view of the fish, so its picture reads across the joint.
        const SideProjection side = ProjectionOf(specs[P::kBody]);
        for (int i : {P::kBody, P::kUpperJaw, P::kLowerJaw}) {
            tables[i] = GeneratePartTable(specs[i]);
            ProjectFromSide(tables[i], side, specs[i]);
        }

        specs[P::kDorsalFin] = BoxSpec("dorsal fin", MeshShape::Fin, 2, 9, 0.1817f, 0.3811f, -0.0020f, -0.0002f, 0.0577f,
                                       0.1636f, tex[3]);
        tables[P::kDorsalFin] = FinTable(specs[P::kDorsalFin], kDorsal);
        specs[P::kAnalFin] = BoxSpec("anal fin", MeshShape::Fin, 2, 7, 0.0959f, 0.3516f, 0.0002f, 0.0025f, -0.1623f,
                                     -0.0155f, tex[6]);
        tables[P::kAnalFin] = FinTable(specs[P::kAnalFin], kAnal);

        MeshSpec& pectoral = specs[P::kPectoralFins];
        pectoral = BoxSpec("pectoral fins", MeshShape::Fin, 2, 6, -0.2579f, -0.0973f, -0.1988f, -0.0362f, -0.1245f,
                           -0.0348f, tex[4]);
        pectoral.samples = kPectoral;
        pectoral.sampleCount = static_cast<int>(std::size(kPectoral));
        tables[P::kPectoralFins].resize(12);
        ApplySamples(tables[P::kPectoralFins], pectoral);

        specs[P::kPelvicFins] = BoxSpec("pelvic fins", MeshShape::Fin, 2, 5, -0.0502f, 0.0138f, -0.0267f, -0.006f,
                                        -0.1641f, -0.0719f, tex[5]);
        tables[P::kPelvicFins] = PairedFinTable(specs[P::kPelvicFins], kPelvicRoot, kPelvicEdge);

        // Tail: row 0 the rounded edge, row 1 the root across the end of the body, top to bottom.
        MeshSpec& tail = specs[P::kTailFin];
        tail = BoxSpec("tail fin", MeshShape::Fin, 2, 9, 0.3183f, 0.4989f, -0.0027f, -0.0002f, -0.0655f, 0.0888f,
                       tex[7]);
        tables[P::kTailFin] = BuildPartTable(
            tail,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 8.0f;
                if (r == 1) {
                    p[0] = 0.335f - 0.0167f * std::fabs(2.0f * u - 1.0f);
                    p[1] = -0.0002f;
                    p[2] = 0.052f - 0.0725f * u;
                } else {
                    const float a = 3.1415927f * (0.5f - u);
                    p[0] = 0.345f + 0.1539f * std::pow(std::fabs(std::cos(a)), 0.8f);
                    p[1] = -0.0027f;
                    p[2] = 0.01165f + 0.07715f * std::sin(a);
                }
            },
            LeftOf);

        // Eyes: an outer ring on the head, an inner ring and the centre, bulging out.
        MeshSpec& eyes = specs[P::kEyes];
        eyes = BoxSpec("eyes", MeshShape::Dome, 3, 5, -0.3978f, -0.3558f, -0.0599f, -0.0350f, 0.0386f, 0.0814f, tex[8]);
        tables[P::kEyes] = BuildPartTable(
            eyes,
            [](int r, int k, float p[3]) {
                const float radius[3] = {0.021f, 0.012f, 0.0f}, y[3] = {-0.0350f, -0.0530f, -0.0599f};
                const float a = 1.5707964f * static_cast<float>(k % 4);
                p[0] = -0.3768f + radius[r] * std::cos(a);
                p[1] = y[r];
                p[2] = 0.06f + radius[r] * std::sin(a) * 1.019f;
            },
            [](const PartVertex&, float in[3]) {
                in[0] = -0.3768f;
                in[1] = 0.0f;
                in[2] = 0.06f;
            });

        // Barbels: a thin ribbon each, from one tip ahead of the chin back under it.
        MeshSpec& barbels = specs[P::kBarbels];
        barbels = BoxSpec("barbels", MeshShape::Fin, 2, 4, -0.5f, -0.44f, -0.0223f, -0.006f, 0.0630f, 0.0666f, tex[9]);
        tables[P::kBarbels] = BuildPartTable(
            barbels,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 3.0f;
                p[0] = -0.5f + 0.06f * u;
                p[1] = -0.006f + (r == 0 ? -0.0163f : -0.0095f) * u;
                p[2] = 0.0648f + (r == 0 ? 0.0018f : -0.0018f) * u;
            },
            [](const PartVertex& p, float in[3]) {
                in[0] = p.x;
                in[1] = p.y;
                in[2] = p.z - 1.0f;  // the upper side faces up
            });
        GridTexture(tables[P::kBarbels], barbels);

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kDorsalFin, {FrameMode::PerColumn, MapOf(kDorsalSegAt), nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(P::kPectoralFins, {FrameMode::Once, Fixed(SegAt(1)), nullptr}, kPectoralDisp, Mirror::StripByStrip);
        SetMesh(P::kPelvicFins, {FrameMode::Once, Fixed(SegAt(3)), nullptr}, kPelvicDisp, Mirror::StripByStrip);
        SetMesh(P::kAnalFin, {FrameMode::PerColumn, MapOf(kAnalSegAt), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(P::kTailFin, {FrameMode::PerColumn, MapOf(kTailSegAt), nullptr}, kTailDisp, Mirror::None);
        SetMesh(P::kEyes, head, {}, Mirror::AllThenMirrored);
        SetMesh(P::kBarbels, head, {}, Mirror::StripByStrip);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

// Every wave carries the size. The fins step on every 7th call.
using M = CFishOneMouth;
const SineShape kPlainFin{.threshold = 5, .bySize = true};
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(5), 0.005f, FishPiOver(8)}, kPlainFin, NamedRecord(&M::m_dorsalWave)},
    {{0.0f, 0, FishPiOver(32), 0.005f, FishPiOver(8)},
     {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.01f, .bySize = true},
     NamedRecord(&M::m_pectoralWave)},
    {{0.0f, 0, FishPiOver(24), 0.03f, FishPiOver(8)},
     {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.004f, .bySize = true},
     NamedRecord(&M::m_pelvicWave)},
    {{0.0f, 0, FishPiOver(2), 0.02f, FishPiOver(6)}, kPlainFin, NamedRecord(&M::m_analWave)},
    {{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(6)}, kPlainFin, NamedRecord(&M::m_caudalWave)},
};

const FishStep kSteps[] = {
    {FishStep::TimedJaw, kLowerJawW, 5},
    {FishStep::Jaw, kUpperJawW, 5},
    {FishStep::Heading, -1, kCols},
    {FishStep::Body, -1, kCols},
    {FishStep::Fin, kDorsalW, 9, 0},
    {FishStep::Fin, kPectoralW, 6, 1},
    {FishStep::Fin, kPelvicW, 5, 2},
    {FishStep::Fin, kAnalW, 7, 3},
    {FishStep::Fin, kTailFinW, 9, 4},
};

constexpr int kWaveOf[CFishAsianArowana::kPartCount] = {-1,       kUpperJawW, kLowerJawW, kDorsalW, kPectoralW,
                                                       kPelvicW, kAnalW,     kTailFinW,  -1,       -1};

// The body steps on every 5th call. The jaws: size x step x (n - i), the last
// two values left as Draw gave them; the mouth turns when the count passes
// 15 + rand() % 10, drawn on every call. The upper jaw reads the second mouth
// record.
const JawShape kJaws{.ramp = JawRamp::Falling, .unwritten = 2, .bySize = true};
const FishDescription kArowana{kInfo,
                               {3, 3, 0.014285714f, true},
                               {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)},
                               kFins,
                               kSteps,
                               &Meshes,
                               kWaveOf,
                               {.timed = kJaws,
                                .timedStep = 0.003f,
                                .timer = {15, 10, nullptr},
                                .spread = kJaws,
                                .spreadStep = 0.003f,
                                .secondRecord = true,
                                .spreadFromSecond = true}};

} // namespace

const PartMesh& CFishAsianArowana::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishAsianArowana::Spec(int part) { return TheModel().specs[part]; }
PartArrayLengths CFishAsianArowana::Lengths(int part) { return DescribedLengths(kArowana, part); }

CFishAsianArowana::CFishAsianArowana() : CFishOneMouth(kArowana) { FinishConstruction(); }

}  // namespace pelagora::fish
