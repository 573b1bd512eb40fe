#include "fish/FishSample.h"

#include <cstddef>
#include <vector>

#include "fish/MeshGenerator.h"

namespace {

// Arrays of Draw: f.wave[k] by these indexes.
enum { kLowerJaw, kUpperJaw, kTailFin, kDorsal, kPectoral, kAnal };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.21f;
    c.segments = 15;
    c.hasJitter = true;
    return c;
}();

const SineShape kFinWave{};                       // every 7th call, amp as stored
const TailShape kTailShape{3, 5, 0.01f, false};        // every 5th call, ramp from segment 5
const JawShape kJaws{};                           // i x amp
const MouthTimer kMouthTimer{50, 0, nullptr};     // inverts every 52nd call

constexpr float kStep14 = 0.0714285746f;  // 1/14 in single precision

// --- descriptions -----------------------------------------------------------

MeshSpec BodySpec()
{
    MeshSpec s;
    s.name = "body";
    s.shape = MeshShape::HalfShell;
    s.rows = 9;
    s.cols = 14;
    s.xMin = -0.458f, s.xMax = 0.368f, s.yMin = -0.068f, s.yMax = 0.0f, s.zMin = -0.088f, s.zMax = 0.098f;
    s.sMin = 0.053f, s.sMax = 0.994f, s.tMin = 1.393f, s.tMax = 1.717f;
    return s;
}

MeshSpec JawSpec(bool upper)
{
    MeshSpec s;
    s.name = upper ? "upper jaw" : "lower jaw";
    s.shape = MeshShape::HalfShell;
    s.taper = 1;
    s.rows = upper ? 7 : 4;
    s.cols = 4;
    s.arc0 = upper ? 0.0f : 0.5f;
    s.arc1 = upper ? 0.5f : 1.0f;
    s.xMin = upper ? -0.5f : -0.499f, s.xMax = upper ? -0.43f : -0.422f;
    s.yMin = upper ? -0.046f : -0.036f, s.yMax = 0.0f;
    s.zMin = upper ? -0.03f : -0.065f, s.zMax = upper ? 0.034f : -0.019f;
    s.sMin = upper ? 0.006f : 0.007f, s.sMax = upper ? 0.085f : 0.093f;
    s.tMin = upper ? 1.476f : 1.433f, s.tMax = upper ? 1.604f : 1.513f;
    return s;
}

MeshSpec FinSpec(const char* name, int cols, Axis along, Axis out, bool outNegative, FinOutline outline, float x0,
                 float x1, float y0, float y1, float z0, float z1, float s0, float s1, float t0, float t1)
{
    MeshSpec s;
    s.name = name;
    s.shape = MeshShape::Fin;
    s.rows = 2;
    s.cols = cols;
    s.along = along;
    s.out = out;
    s.outNegative = outNegative;
    s.outline = outline;
    s.xMin = x0, s.xMax = x1, s.yMin = y0, s.yMax = y1, s.zMin = z0, s.zMax = z1;
    s.sMin = s0, s.sMax = s1, s.tMin = t0, s.tMax = t1;
    return s;
}

MeshSpec EyeSpec()
{
    MeshSpec s;
    s.name = "eye";
    s.shape = MeshShape::Dome;
    s.centreFirst = true;
    s.rows = 3;
    s.cols = 9;
    s.xMin = -0.448f, s.xMax = -0.401f, s.yMin = -0.058f, s.yMax = -0.03f, s.zMin = 0.0f, s.zMax = 0.047f;
    s.sMin = 0.322f, s.sMax = 0.461f, s.tMin = 1.006f, s.tMax = 1.15f;
    return s;
}

enum { kBody, kUpper, kLower, kDorsalFin, kLeftPectoral, kRightPectoral, kAnalFin, kTail, kLeftEye, kRightEye, kMeshes };

const Pick kTailFinFrame[20] = {
    SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13),
    SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(12)};
const ColumnRule kTailFinRows[2] = {MapOf(kTailFinFrame), Fixed(SegAt(14))};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kUpperDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kDorsalDisp[] = {
    {Row(0), 0, -1, LerpOf(TailAt(6), TailAt(8), kStep14), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kPectoralDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(2)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 4, 1, 2, true, false},
};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, LerpOf(TailAt(9), TailAt(10), kStep14), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(13)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, false},
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

template <std::size_t N>
constexpr int Count(const DispRule (&)[N])
{
    return static_cast<int>(N);
}

struct Model {
    MeshSpec specs[kMeshes];
    std::vector<PartVertex> tables[kMeshes];
    PartMesh meshes[kMeshes];

    Model()
    {
        specs[kBody] = BodySpec();
        specs[kUpper] = JawSpec(true);
        specs[kLower] = JawSpec(false);
        specs[kDorsalFin] = FinSpec("dorsal fin", 14, Axis::X, Axis::Z, false, FinOutline::Round, -0.108f, 0.096f,
                                    -0.004f, 0.0f, 0.07f, 0.183f, 0.006f, 0.53f, 1.729f, 1.994f);
        specs[kLeftPectoral] = FinSpec("pectoral fin", 6, Axis::X, Axis::Y, true, FinOutline::Falling, -0.327f,
                                       -0.206f, -0.164f, -0.02f, -0.093f, -0.021f, 0.322f, 0.683f, 1.162f, 1.379f);
        specs[kLeftPectoral].pointRows = Row(0);
        specs[kRightPectoral] = specs[kLeftPectoral];
        specs[kAnalFin] = FinSpec("anal fin", 14, Axis::X, Axis::Z, true, FinOutline::Falling, 0.115f, 0.259f,
                                  -0.003f, 0.0f, -0.114f, -0.03f, 0.541f, 0.991f, 1.73f, 1.994f);
        specs[kTail] = FinSpec("tail fin", 20, Axis::Z, Axis::X, false, FinOutline::Forked, 0.304f, 0.5f, -0.004f,
                               0.0f, -0.111f, 0.136f, 0.696f, 0.994f, 1.006f, 1.382f);
        specs[kLeftEye] = EyeSpec();
        specs[kRightEye] = specs[kLeftEye];
        for (int i = 0; i < kMeshes; ++i) tables[i] = GeneratePartTable(specs[i]);
        // The right-hand parts draw the left ones' tables mirrored.
        tables[kRightPectoral] = tables[kLeftPectoral];
        tables[kRightEye] = tables[kLeftEye];

        auto mesh = [&](int i, FrameRule frame, const DispRule* d, int n, Mirror mirror) {
            PartMesh& m = meshes[i];
            m.name = specs[i].name;
            m.rows = specs[i].rows;
            m.cols = specs[i].cols;
            m.table = tables[i].data();
            m.frame = frame;
            m.disps = d;
            m.dispCount = n;
            m.mirror = mirror;
        };
        const FrameRule once0{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        mesh(kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Count(kBodyDisp),
             Mirror::StripByStrip);
        mesh(kUpper, once0, kUpperDisp, Count(kUpperDisp), Mirror::StripByStrip);
        mesh(kLower, once0, kLowerDisp, Count(kLowerDisp), Mirror::StripByStrip);
        mesh(kDorsalFin, {FrameMode::PerColumn, DeltaOf(SegAt(8), TailAt(8), TailAt(6), kStep14), nullptr},
             kDorsalDisp, Count(kDorsalDisp), Mirror::None);
        mesh(kLeftPectoral, {FrameMode::Once, Fixed(SegAt(2)), nullptr}, kPectoralDisp, Count(kPectoralDisp),
             Mirror::None);
        mesh(kRightPectoral, {FrameMode::Once, Fixed(SegAt(2)), nullptr}, kPectoralDisp, Count(kPectoralDisp),
             Mirror::MirroredOnly);
        mesh(kAnalFin, {FrameMode::PerColumn, LerpOf(SegAt(9), SegAt(10), kStep14), nullptr}, kAnalDisp,
             Count(kAnalDisp), Mirror::None);
        mesh(kTail, {FrameMode::PerVertex, {}, kTailFinRows}, kTailDisp, Count(kTailDisp), Mirror::None);
        mesh(kLeftEye, once0, kEyeDisp, Count(kEyeDisp), Mirror::None);
        mesh(kRightEye, once0, kEyeDisp, Count(kEyeDisp), Mirror::MirroredOnly);
    }
};

const Model& TheModel()
{
    static const Model model;
    return model;
}

} // namespace

int CFishSample::MeshCount() { return kMeshes; }
const PartMesh& CFishSample::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishSample::Spec(int i) { return TheModel().specs[i]; }

CFishSample::CFishSample() : CFishBase(kInfo)
{
    m_tailWave = {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)};
    m_mouth.counter = RandomCounter();
    m_mouth.amp = 0.003f;
    m_dorsalWave = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)};
    m_pectoralWave = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)};
    m_analWave = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)};
    m_caudalWave = {0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)};
    FinishConstruction();
}

void CFishSample::Animate(FishFrame& f)
{
    SpreadJaws(m_mouth, m_bMouthClosed, f.wave[kLowerJaw], 4, kJaws);
    FlipJaws(m_mouth, m_bMouthClosed, f.wave[kUpperJaw], 4, kJaws, kMouthTimer);
    FollowHeading(f.seg, 15, static_cast<float>(m_nHeading));
    StepTailWave(m_tailWave, f.tail, 15, kTailShape);
    StepWave(m_caudalWave, f.wave[kTailFin], 20, kFinWave);
    StepWave(m_dorsalWave, f.wave[kDorsal], 14, kFinWave);
    StepWave(m_analWave, f.wave[kAnal], 14, kFinWave);
    StepWave(m_pectoralWave, f.wave[kPectoral], 6, kFinWave);
    // Both jaws show the mouth as FlipJaws left it.
    SpreadJaws(m_mouth, m_bMouthClosed, f.wave[kLowerJaw], 4, kJaws);
    SpreadJaws(m_mouth, m_bMouthClosed, f.wave[kUpperJaw], 4, kJaws);
    StepJitter();
}

void CFishSample::DrawParts(const FishFrame& f)
{
    const Model& m = TheModel();
    DrawPart(m.meshes[kBody], f.seg, f.tail);
    DrawPart(m.meshes[kUpper], f.seg, f.tail, f.wave[kUpperJaw]);
    DrawPart(m.meshes[kLower], f.seg, f.tail, f.wave[kLowerJaw]);
    DrawPart(m.meshes[kDorsalFin], f.seg, f.tail, f.wave[kDorsal]);
    DrawPart(m.meshes[kLeftPectoral], f.seg, f.tail, f.wave[kPectoral]);
    DrawPart(m.meshes[kRightPectoral], f.seg, f.tail, f.wave[kPectoral]);
    DrawPart(m.meshes[kAnalFin], f.seg, f.tail, f.wave[kAnal]);
    DrawPart(m.meshes[kTail], f.seg, f.tail, f.wave[kTailFin]);
    DrawPart(m.meshes[kLeftEye], f.seg, f.tail);
    DrawPart(m.meshes[kRightEye], f.seg, f.tail);
}
