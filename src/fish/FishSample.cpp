/*
 * Describes a fifteen-segment fish with jaws, fins and jiggling eyes as data. The Model builds ten
 * part specs and their vertex tables once, then gives each part a frame rule (which segments place
 * it) and displacement rules (which wave, tail or jitter value moves which rows). kSample bundles
 * that model with the class info, body and jaw wave settings, four fin wave records and an ordered
 * step list, and hands it to the CFishOneMouth base. kWaveOf ties each mesh to the wave array it
 * reads, so mesh indexes, wave indexes and record indexes must stay in step.
 */
#include "fish/FishSample.h"

#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Arrays of Draw: f.wave[k] by these indexes.
enum { kLowerJaw, kUpperJaw, kTailFin, kDorsal, kPectoral, kAnal };

const FishClassInfo kInfo{.size = 4, .speed = 0.21f, .segments = 15, .hasJitter = true};


// Used by the dorsal and anal fin rules, both of whose fins are fourteen columns wide.
constexpr float kStep14 = 0.0714285746f;  // 1/14 in single precision

// --- descriptions -----------------------------------------------------------

MeshSpec BodySpec()
{
    return BoxSpec("body", MeshShape::HalfShell, 9, 14, -0.458f, 0.368f, -0.068f, 0.0f, -0.088f, 0.098f, 0.053f, 0.994f,
                   1.393f, 1.717f);
}

MeshSpec JawSpec(bool upper)
{
    MeshSpec s = upper ? BoxSpec("upper jaw", MeshShape::HalfShell, 7, 4, -0.5f, -0.43f, -0.046f, 0.0f, -0.03f, 0.034f,
                                 0.006f, 0.085f, 1.476f, 1.604f)
                       : BoxSpec("lower jaw", MeshShape::HalfShell, 4, 4, -0.499f, -0.422f, -0.036f, 0.0f, -0.065f,
                                 -0.019f, 0.007f, 0.093f, 1.433f, 1.513f);
    s.taper = 1;
    // The upper jaw takes the first half of the shell's arc (0 to 0.5) and the lower jaw the
    // second (0.5 to 1).
    s.arc0 = upper ? 0.0f : 0.5f;
    s.arc1 = upper ? 0.5f : 1.0f;
    return s;
}

MeshSpec EyeSpec()
{
    MeshSpec s = BoxSpec("eye", MeshShape::Dome, 3, 9, -0.448f, -0.401f, -0.058f, -0.03f, 0.0f, 0.047f, 0.322f, 0.461f,
                         1.006f, 1.15f);
    s.centreFirst = true;
    return s;
}

// Mesh indexes, unlike the wave enum above: mesh kUpper (1) reads wave kUpperJaw (1), but mesh
// kLower (2) reads wave kLowerJaw (0).
enum { kBody, kUpper, kLower, kDorsalFin, kLeftPectoral, kRightPectoral, kAnalFin, kTail, kLeftEye, kRightEye, kMeshes };

// One pick per tail column: columns 0 to 4 and 15 to 19 take segment 12, columns 5 to 14 segment
// 13.
const Pick kTailFinFrame[20] = {
    SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13),
    SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(12)};
// Row 0 of the tail takes the per-column map; row 1 sits wholly on segment 14.
const ColumnRule kTailFinRows[2] = {MapOf(kTailFinFrame), Fixed(SegAt(14))};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
// The jaws read their wave arrays with opposite signs in the last factor, so they move apart from
// each other.
const DispRule kUpperDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kDorsalDisp[] = {
    {Row(0), 0, -1, LerpOf(TailAt(6), TailAt(8), kStep14), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
// The whole pectoral follows the tail value at segment 2; only row 1 also takes the fin wave.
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
// The eyes move by the jitter value rather than by any wave.
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

struct Model : PartModel<kMeshes> {
    Model()
    {
        specs[kBody] = BodySpec();
        specs[kUpper] = JawSpec(true);
        specs[kLower] = JawSpec(false);
        specs[kDorsalFin] = InBox(FinSpec("dorsal fin", 14, Axis::X, Axis::Z, false, FinOutline::Round), -0.108f,
                                  0.096f, -0.004f, 0.0f, 0.07f, 0.183f, 0.006f, 0.53f, 1.729f, 1.994f);
        specs[kLeftPectoral] = InBox(FinSpec("pectoral fin", 6, Axis::X, Axis::Y, true, FinOutline::Falling), -0.327f,
                                     -0.206f, -0.164f, -0.02f, -0.093f, -0.021f, 0.322f, 0.683f, 1.162f, 1.379f);
        specs[kLeftPectoral].pointRows = Row(0);
        // Copied after pointRows is set, so the right pectoral carries the same setting.
        specs[kRightPectoral] = specs[kLeftPectoral];
        specs[kAnalFin] = InBox(FinSpec("anal fin", 14, Axis::X, Axis::Z, true, FinOutline::Falling), 0.115f, 0.259f,
                                -0.003f, 0.0f, -0.114f, -0.03f, 0.541f, 0.991f, 1.73f, 1.994f);
        specs[kTail] = InBox(FinSpec("tail fin", 20, Axis::Z, Axis::X, false, FinOutline::Forked), 0.304f, 0.5f,
                             -0.004f, 0.0f, -0.111f, 0.136f, 0.696f, 0.994f, 1.006f, 1.382f);
        specs[kLeftEye] = EyeSpec();
        specs[kRightEye] = specs[kLeftEye];
        // Tables are generated for every spec, the right-hand copies included, before those two
        // are replaced.
        for (int i = 0; i < kMeshes; ++i) tables[i] = GeneratePartTable(specs[i]);
        // The right-hand parts draw the left ones' tables mirrored.
        tables[kRightPectoral] = tables[kLeftPectoral];
        tables[kRightEye] = tables[kLeftEye];

        const FrameRule once0{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(kUpper, once0, kUpperDisp, Mirror::StripByStrip);
        SetMesh(kLower, once0, kLowerDisp, Mirror::StripByStrip);
        // The dorsal fin's frame uses segment 8 and the tail values at 6 and 8 with the same 1/14
        // step as its row 0 displacement.
        SetMesh(kDorsalFin, {FrameMode::PerColumn, DeltaOf(SegAt(8), TailAt(8), TailAt(6), kStep14), nullptr},
                kDorsalDisp, Mirror::None);
        SetMesh(kLeftPectoral, {FrameMode::Once, Fixed(SegAt(2)), nullptr}, kPectoralDisp, Mirror::None);
        // The right pectoral reuses the left one's rules and is drawn only mirrored.
        SetMesh(kRightPectoral, {FrameMode::Once, Fixed(SegAt(2)), nullptr}, kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(kAnalFin, {FrameMode::PerColumn, LerpOf(SegAt(9), SegAt(10), kStep14), nullptr}, kAnalDisp,
                Mirror::None);
        // PerVertex takes one rule per row from kTailFinRows, so that array needs an entry for
        // each of the tail's two rows.
        SetMesh(kTail, {FrameMode::PerVertex, {}, kTailFinRows}, kTailDisp, Mirror::None);
        SetMesh(kLeftEye, once0, kEyeDisp, Mirror::None);
        SetMesh(kRightEye, once0, kEyeDisp, Mirror::MirroredOnly);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

using M = CFishOneMouth;
const SineShape kFinWave{};  // every 7th call, amp as stored
// Record order fixes the last field of each Fin step: 0 tail, 1 dorsal, 2 anal, 3 pectoral.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinWave, NamedRecord(&M::m_caudalWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_dorsalWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_analWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_pectoralWave)},
};

// Steps run in this order; the jaws are stepped before the heading and body.
const FishStep kSteps[] = {
    {FishStep::Jaw, kLowerJaw, 4},
    {FishStep::TimedJaw, kUpperJaw, 4},
    {FishStep::Heading, -1, 15},
    {FishStep::Body, -1, 15},
    {FishStep::Fin, kTailFin, 20, 0},
    {FishStep::Fin, kDorsal, 14, 1},
    {FishStep::Fin, kAnal, 14, 2},
    {FishStep::Fin, kPectoral, 6, 3},
    // Both jaws show the mouth as the timer left it.
    {FishStep::Jaw, kLowerJaw, 4},
    {FishStep::Jaw, kUpperJaw, 4},
    {FishStep::Jitter},
};

// Indexed by mesh; -1 marks a mesh that reads no wave array. Both pectorals share one array.
constexpr int kWaveOf[kMeshes] = {-1, kUpperJaw, kLowerJaw, kDorsal, kPectoral, kPectoral, kAnal, kTailFin, -1, -1};

// The body waves every 5th call from segment 5; the jaws step i x amp and the
// mouth inverts every 52nd call.
const FishDescription kSample{kInfo, {3, 5, 0.01f, false}, {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)}, kFins,
                              kSteps, &Meshes, kWaveOf, {.timed = {}, .timedStep = 0.003f, .timer = {50, 0, nullptr}, .spread = {}}};

} // namespace

int CFishSample::MeshCount() { return kMeshes; }
const PartMesh& CFishSample::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishSample::Spec(int i) { return TheModel().specs[i]; }

// The description is passed to the base first; FinishConstruction runs only after that.
CFishSample::CFishSample() : CFishOneMouth(kSample) { FinishConstruction(); }

}  // namespace pelagora::fish
