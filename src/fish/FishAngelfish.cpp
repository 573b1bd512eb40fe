#include "fish/FishAngelfish.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

enum { kLowerJawValues, kUpperJawValues, kPectoralValues, kTailFinValues };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.21f;
    c.segments = 16;
    c.leadingDraws = 1;  // the pitch sign test: the pitch is 0, so it only takes its draw
    c.clearsWallHitInSetSwimRange = true;
    c.hasJitter = true;
    const float extent[3] = {0.64383f, 1.0f, 0.181513f};
    const float box[6] = {0.321915f, -0.321915f, 0.0907566f, -0.0907566f, 0.5f, -0.5f};
    const float head[3] = {0.321915f, -0.000149923f, 0.153061f};
    const float tail[3] = {-0.321915f, 0.0f, 0.0558026f};
    SetBoxSeeds(c, extent, box, head, tail, box, 6);
    c.sidePoints[0][0] = c.sidePoints[1][0] = -0.081601f;
    c.sidePoints[0][1] = 0.0907566f;
    c.sidePoints[1][1] = -0.0907566f;
    c.sidePoints[0][2] = c.sidePoints[1][2] = 0.0106835f;
    return c;
}();

enum { kBody, kLowerJaw, kUpperJaw, kLeftPectoral, kRightPectoral, kTailFin, kLeftEye, kRightEye, kMeshes };

constexpr int kBodyRows = 10, kBodyCols = 16;

// The back line (row 0) as the fish has always had it, (x, z) per column.
const float kBackLine[kBodyCols][2] = {
    {-0.3024f, 0.0766f}, {-0.2614f, 0.1053f}, {-0.2383f, 0.1299f}, {-0.2054f, 0.1559f},
    {-0.1734f, 0.1733f}, {-0.1344f, 0.1865f}, {-0.0959f, 0.1956f}, {-0.0586f, 0.1945f},
    {-0.0226f, 0.1823f}, {-0.0086f, 0.1745f}, {0.0185f, 0.1505f},  {0.0453f, 0.1239f},
    {0.0641f, 0.0931f},  {0.0821f, 0.0594f},  {0.1111f, 0.0480f},  {0.1428f, 0.0532f},
};
// The belly line (row 9): from the chin down the belly fin's lobe and back up to the tail.
const float kBellyLine[kBodyCols][2] = {
    {-0.3165f, 0.0405f},  {-0.2900f, 0.0120f},  {-0.2600f, -0.0180f}, {-0.2250f, -0.0500f},
    {-0.1900f, -0.0820f}, {-0.1500f, -0.1180f}, {-0.1100f, -0.1560f}, {-0.0665f, -0.1902f},
    {-0.0300f, -0.1840f}, {-0.0080f, -0.1700f}, {0.0180f, -0.1420f},  {0.0430f, -0.1100f},
    {0.0640f, -0.0800f},  {0.0850f, -0.0560f},  {0.1100f, -0.0470f},  {0.1328f, -0.0508f},
};
// Half the thickness of each column.
const float kHalfWidth[kBodyCols] = {0.0150f, 0.0260f, 0.0300f, 0.0325f, 0.0335f, 0.0335f, 0.0330f, 0.0320f,
                                     0.0300f, 0.0280f, 0.0250f, 0.0220f, 0.0190f, 0.0160f, 0.0140f, 0.0120f};
// Column 0 closes the mouth end: an upper lip line and a lower one, the jaws between.
const float kMouthColumn[kBodyRows][3] = {
    {-0.3024f, 0.0f, 0.0766f},     {-0.3040f, -0.0060f, 0.0766f}, {-0.3060f, -0.0110f, 0.0766f},
    {-0.3080f, -0.0140f, 0.0766f}, {-0.3100f, -0.0150f, 0.0766f}, {-0.3120f, -0.0150f, 0.0469f},
    {-0.3135f, -0.0130f, 0.0430f}, {-0.3150f, -0.0100f, 0.0390f}, {-0.3160f, -0.0060f, 0.0365f},
    {-0.3165f, 0.0f, 0.0405f},
};
// Where the upper jaw meets the forehead (row 2 of the second column).
const float kForehead[3] = {-0.2761f, -0.0200f, 0.0771f};

void BodyPoint(int r, int k, float p[3])
{
    if (k == 0) {
        for (int i = 0; i < 3; ++i) p[i] = kMouthColumn[r][i];
        return;
    }
    if (k == 1 && r == 2) {
        for (int i = 0; i < 3; ++i) p[i] = kForehead[i];
        return;
    }
    const float v = static_cast<float>(r) / (kBodyRows - 1);
    const float round = std::sin(3.1415927f * v);
    p[0] = kBackLine[k][0] + (kBellyLine[k][0] - kBackLine[k][0]) * v;
    if (k == kBodyCols - 1) p[0] += 0.0045f * round;  // the root of the tail
    p[1] = r == 0 || r == kBodyRows - 1 ? 0.0f : -kHalfWidth[k] * std::pow(round, 0.8f);
    p[2] = kBackLine[k][1] + (kBellyLine[k][1] - kBackLine[k][1]) * v;
}

const PartVertex kPectoralRoot = {-0.1748f, -0.0225f, -0.0222f, -0.7008f, -0.7063f, 0.1000f, 0.6230f, 1.0786f};
const SamplePoint kPectoralRows[] = {
    {0, 0, kPectoralRoot},
    {0, 1, kPectoralRoot},
    {0, 2, kPectoralRoot},
    {0, 3, kPectoralRoot},
    {0, 4, kPectoralRoot},
    {0, 5, kPectoralRoot},
    {0, 6, kPectoralRoot},
    {1, 0, {-0.0976f, -0.0771f, 0.0360f, -0.5811f, -0.8110f, 0.0684f, 0.7622f, 1.1836f}},
    {1, 1, {-0.0815f, -0.0891f, 0.0315f, -0.5795f, -0.8119f, 0.0702f, 0.7942f, 1.1794f}},
    {1, 2, {-0.0828f, -0.0905f, 0.0037f, -0.5736f, -0.8164f, 0.0669f, 0.7979f, 1.1359f}},
    {1, 3, {-0.0892f, -0.0882f, -0.0234f, -0.5679f, -0.8207f, 0.0626f, 0.7917f, 1.0924f}},
    {1, 4, {-0.0969f, -0.0843f, -0.0427f, -0.5691f, -0.8201f, 0.0600f, 0.7813f, 1.0609f}},
    {1, 5, {-0.1105f, -0.0766f, -0.0671f, -0.5787f, -0.8129f, 0.0662f, 0.7607f, 1.0203f}},
    {1, 6, {-0.1308f, -0.0626f, -0.0734f, -0.5811f, -0.8110f, 0.0684f, 0.7232f, 1.0068f}},
};

MeshSpec SpecOf(int i)
{
    switch (i) {
    case kBody: {
        MeshSpec s = BoxSpec("body", MeshShape::HalfShell, kBodyRows, kBodyCols, -0.3165f, 0.1473f, -0.0335f, 0.0335f,
                             -0.1902f, 0.1956f, 0.0149f, 0.6046f, 1.0059f, 1.4938f);
        return s;
    }
    case kLowerJaw:
        return BoxSpec("lower jaw", MeshShape::HalfShell, 3, 5, -0.3219f, -0.3002f, -0.0198f, 0.0198f, 0.0365f, 0.0634f,
                       0.0059f, 0.0346f, 1.2573f, 1.2894f);
    case kUpperJaw:
        return BoxSpec("upper jaw", MeshShape::HalfShell, 3, 6, -0.3121f, -0.2761f, -0.0250f, 0.0250f, 0.0381f, 0.0771f,
                       0.0164f, 0.0606f, 1.2616f, 1.3129f);
    case kLeftPectoral:
    case kRightPectoral: {
        // The right fin is drawn from the left one's table: one description serves both.
        MeshSpec s =
            BoxSpec(i == kLeftPectoral ? "left pectoral fin" : "right pectoral fin", MeshShape::Fin, 2, 7, -0.1748f,
                    -0.0815f, -0.0905f, -0.0225f, -0.0734f, 0.0360f, 0.6230f, 0.7979f, 1.0068f, 1.1836f);
        s.samples = kPectoralRows;
        s.sampleCount = static_cast<int>(std::size(kPectoralRows));
        return s;
    }
    case kTailFin:
        // The root row is stored 0.01 ahead of the body's end; the draw shifts it back.
        return BoxSpec("tail fin", MeshShape::Fin, 2, 15, 0.1253f, 0.3219f, -0.0026f, 0.0001f, -0.1872f, 0.1531f,
                       0.7450f, 0.9941f, 1.5059f, 1.9941f);
    default: {
        // Both eyes from the left one's table, as the fins.
        return BoxSpec(i == kLeftEye ? "left eye" : "right eye", MeshShape::Dome, 3, 5, -0.2765f, -0.2310f, -0.0369f,
                       -0.0274f, 0.0234f, 0.0692f, 0.8285f, 0.9719f, 1.0238f, 1.1672f);
    }
    }
}

// A jaw: its row 2 on the body's mouth column, row 0 the lip edge ahead of it.
std::vector<PartVertex> JawTable(const MeshSpec& spec, const std::vector<PartVertex>& body, bool upper)
{
    auto bodyAt = [&](int r, int k) -> const PartVertex& { return body[static_cast<size_t>(r) * kBodyCols + k]; };
    return BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const PartVertex& b = upper ? (k < 5 ? bodyAt(k, 0) : bodyAt(2, 1)) : bodyAt(9 - k, 0);
            const float out = static_cast<float>(k) / static_cast<float>(spec.cols - 1);
            // The lip edge: round in front, its corners drawn back toward the body.
            const float lipX = spec.xMin + (b.x - spec.xMin) * 0.6f * out * out;
            const float lipY = spec.yMin * out;
            const float lipZ = upper ? spec.zMin + 0.006f * out : spec.zMax - 0.008f * out;
            const float w = static_cast<float>(r) / 2.0f;
            p[0] = lipX + (b.x - lipX) * w;
            p[1] = lipY + (b.y - lipY) * w;
            p[2] = lipZ + (b.z - lipZ) * w;
        },
        [&](const PartVertex& p, float in[3]) {
            in[0] = p.x + 0.02f;
            in[1] = 0.0f;
            in[2] = upper ? p.z - 0.01f : p.z + 0.01f;
        });
}

// A lyre: long streamers top and bottom, a shallow curve between; the root
// stands 0.004 above the body's end.
const TailFinShape kTailFinForm{0, 0.0f, 0.004f, 0.245f, 2.5f, 0.4f, 0.6f};

// Three rings of four points round the eye, innermost first; the middle open.
std::vector<PartVertex> EyeTable(const MeshSpec& spec)
{
    const float cx = (spec.xMin + spec.xMax) * 0.5f, cz = (spec.zMin + spec.zMax) * 0.5f;
    const float rx = (spec.xMax - spec.xMin) * 0.5f, rz = (spec.zMax - spec.zMin) * 0.5f;
    const float radius[3] = {0.35f, 0.7f, 1.0f};
    return BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const float a = 1.5707964f * static_cast<float>(k % 4);
            const float rho = radius[r];
            p[0] = cx + rx * rho * std::cos(a);
            p[2] = cz + rz * rho * std::sin(a);
            const float bulge = (1.0f - rho) / (1.0f - radius[0]);
            p[1] = spec.yMax + (spec.yMin - spec.yMax) * bulge;
        },
        [&](const PartVertex&, float in[3]) {
            in[0] = cx;
            in[1] = 0.0f;
            in[2] = cz;
        });
}

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, true}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kPectoralDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, false}};
const DispRule kTailFinDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(15)), 0, 1, 0, true, false},
    {Row(0), 0, -1, Fixed(ConstValue(0.01f)), 1, 0, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

// The length of the wave array each part is drawn with.
struct Model : PartModel<kMeshes> {
    Model()
    {
        for (int i = 0; i < kMeshes; ++i) specs[i] = SpecOf(i);
        tables[kBody] = BuildPartTable(specs[kBody], BodyPoint, LeftOf);
        tables[kLowerJaw] = JawTable(specs[kLowerJaw], tables[kBody], false);
        tables[kUpperJaw] = JawTable(specs[kUpperJaw], tables[kBody], true);
        tables[kLeftPectoral].resize(14);
        ApplySamples(tables[kLeftPectoral], specs[kLeftPectoral]);
        const PartVertex& top = tables[kBody][kBodyCols - 1];
        const PartVertex& bottom = tables[kBody][static_cast<size_t>(kBodyRows - 1) * kBodyCols + kBodyCols - 1];
        tables[kTailFin] = TailFinTable(specs[kTailFin], bottom.z, top.z, kTailFinForm);
        tables[kLeftEye] = EyeTable(specs[kLeftEye]);
        // The right fin and eye draw the left ones' tables with y negated.
        tables[kRightPectoral] = tables[kLeftPectoral];
        tables[kRightEye] = tables[kLeftEye];

        const FrameRule seg0{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        const FrameRule seg4{FrameMode::Once, Fixed(SegAt(4)), nullptr};
        const FrameRule eye{FrameMode::Once, Fixed(SegAt(1, 2)), nullptr};
        SetMesh(kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(kLowerJaw, seg0, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(kUpperJaw, seg0, kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(kLeftPectoral, seg4, kPectoralDisp, Mirror::None);
        SetMesh(kRightPectoral, seg4, kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(kTailFin, {FrameMode::Once, Fixed(SegAt(15)), nullptr}, kTailFinDisp, Mirror::None);
        SetMesh(kLeftEye, eye, kEyeDisp, Mirror::None);
        SetMesh(kRightEye, eye, kEyeDisp, Mirror::MirroredOnly);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

using M = CFishOneMouth;
const FishFinWave kFins[] = {
    // every 4th call
    {{0.0f, 0, FishPiOver(24), 0.05f, FishPiOver(8)}, SineShape{2}, NamedRecord(&M::m_pectoralWave)},
    // every 3rd call, a tenth of the amp
    {{0.0f, 0, FishPiOver(4), 0.05f, FishPiOver(6)}, {.threshold = 1, .factor = 0.1f}, NamedRecord(&M::m_caudalWave)},
};

const FishStep kSteps[] = {
    {FishStep::Jaw, kLowerJawValues, 5},
    {FishStep::TimedJaw, kUpperJawValues, 6},
    {FishStep::Heading, -1, 16},
    {FishStep::Body, -1, 16},
    {FishStep::Fin, kPectoralValues, 7, 0},
    {FishStep::Fin, kTailFinValues, 15, 1},
    {FishStep::Jitter},
};

constexpr int kWaveOf[kMeshes] = {-1, kLowerJawValues, kUpperJawValues, kPectoralValues, kPectoralValues,
                                  kTailFinValues, -1, -1};

// The body waves every 7th call, only its last two columns swinging. The
// jaws: (n - i) x amp, widest in the middle of the lips; the mouth inverts
// every 17th call, and the lower jaw reads the second mouth record.
const JawShape kJaws{JawRamp::Falling};
const FishDescription kAngel{kInfo,
                             {5, 13, 0.01f, false},
                             {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)},
                             kFins,
                             kSteps,
                             &Meshes,
                             kWaveOf,
                             {.timed = kJaws,
                              .timedStep = 0.003f,
                              .timer = {15, 0, nullptr},
                              .spread = kJaws,
                              .spreadStep = 0.003f,
                              .secondRecord = true,
                              .spreadFromSecond = true}};

} // namespace

int CFishAngelfish::MeshCount() { return kMeshes; }
const PartMesh& CFishAngelfish::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishAngelfish::Spec(int i) { return TheModel().specs[i]; }
PartArrayLengths CFishAngelfish::Lengths(int i) { return DescribedLengths(kAngel, i); }

CFishAngelfish::CFishAngelfish() : CFishOneMouth(kAngel)
{
    m_fSpareValue = 0.1f;
    FinishConstruction();
}

void CFishAngelfish::OnFramePushed()
{
    const float g = m_bRedTint ? 0.0f : 1.0f;
    glColor3f(1.0f, g, g);
}

}  // namespace pelagora::fish
