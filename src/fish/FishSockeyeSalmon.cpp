/*
 * Defines the sockeye salmon. A ten-part model is built once: body and jaws are generated and
 * pinned to shared head points, paired fins are laid out by hand, and the tail fin is fitted to
 * the body's narrowed tail end. Frame and displacement rules turn and shift each part, and a
 * description ties fin waves, step order and the mesh-to-array map into CFishModel. Each Draw
 * recomputes the fish's size and heading before running the frame. Its direction flags follow the
 * heading, not the swim angle.
 */
#include "fish/FishSockeyeSalmon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Frame array indices; kSteps writes them and kWaveOf reads them.
enum {
    kLowerJawValues,
    kUpperJawValues,
    kDorsalValues,
    kAdiposeValues,
    kPectoralValues,
    kPelvicValues,
    kAnalValues,
    kTailFinValues,
    kSpareValues
};

// Built by an immediately called lambda so that UsePlayerFishBox can adjust it before it becomes
// the const value.
const FishClassInfo kInfo = [] {
    // Its heading is the facing it is drawn with: no draw picks it.
    FishClassInfo c{.size = 6, .speed = 0.1f, .segments = 12, .drawHeading = false};
    UsePlayerFishBox(c);
    return c;
}();

// Part indices, in the order SpecOf and SetMesh follow; kMeshes is the count.
enum {
    kBody,
    kUpperJaw,
    kLowerJaw,
    kDorsalFin,
    kAdiposeFin,
    kPectoralFins,
    kPelvicFins,
    kAnalFin,
    kTailFin,
    kEyes,
    kMeshes
};

// Column 0 of the body, belly line to back line, as the fish has always had it;
// the jaws end on it.
const PartVertex kBelly = {-0.422f, 0.0f, -0.081f, -0.512f, 0.0f, -0.859f, 0.090f, 1.502f};
const PartVertex kLowerFlank = {-0.413f, -0.018f, -0.083f, -0.469f, -0.408f, -0.783f, 0.100f, 1.499f};
const PartVertex kMiddleFlank = {-0.394f, -0.040f, -0.080f, 0.343f, -0.857f, 0.384f, 0.120f, 1.503f};
const PartVertex kUpperFlank = {-0.392f, -0.047f, -0.012f, -0.347f, -0.747f, -0.568f, 0.122f, 1.576f};
const PartVertex kBackLine = {-0.388f, 0.0f, 0.028f, -0.217f, 0.0f, 0.976f, 0.127f, 1.619f};

// Pins the body's column 0, rows 0 to 4, to the five head points. The upper jaw's last column (9)
// takes the upper three and the lower jaw's last column (6) the lower three, so the middle flank
// point is shared by both jaws and the body.
const SamplePoint kBodyHead[] = {
    {0, 0, kBelly}, {1, 0, kLowerFlank}, {2, 0, kMiddleFlank}, {3, 0, kUpperFlank}, {4, 0, kBackLine},
};
const SamplePoint kUpperJawEnd[] = {{0, 9, kMiddleFlank}, {1, 9, kUpperFlank}, {2, 9, kBackLine}};
const SamplePoint kLowerJawEnd[] = {{0, 6, kBelly}, {1, 6, kLowerFlank}, {2, 6, kMiddleFlank}};

MeshSpec SpecOf(int i)
{
    // Any index past kTailFin, kEyes included, falls to the default eye spec.
    switch (i) {
    case kBody: {
        MeshSpec s = BoxSpec("body", MeshShape::HalfShell, 5, 12, -0.422f, 0.416f, -0.070f, 0.070f, -0.149f, 0.121f,
                             0.090f, 0.994f, 1.428f, 1.719f);
        s.arc0 = 1.0f, s.arc1 = 0.0f;  // from the belly line up to the back line
        s.samples = kBodyHead;
        s.sampleCount = static_cast<int>(std::size(kBodyHead));
        return s;
    }
    case kUpperJaw: {
        MeshSpec s = BoxSpec("upper jaw", MeshShape::HalfShell, 3, 10, -0.5f, -0.388f, -0.047f, 0.047f, -0.080f, 0.028f,
                             0.006f, 0.127f, 1.503f, 1.619f);
        s.taper = 1;
        // Each jaw covers half the arc: the upper jaw 0.5 to 0 (widest point to back line), the
        // lower jaw 1 to 0.5 (belly to widest point). These match the three body rows each jaw is
        // pinned to.
        s.arc0 = 0.5f, s.arc1 = 0.0f;
        s.samples = kUpperJawEnd;
        s.sampleCount = static_cast<int>(std::size(kUpperJawEnd));
        return s;
    }
    case kLowerJaw: {
        MeshSpec s = BoxSpec("lower jaw", MeshShape::HalfShell, 3, 7, -0.495f, -0.394f, -0.040f, 0.040f, -0.083f,
                             -0.008f, 0.014f, 0.120f, 1.499f, 1.575f);
        s.taper = 1;
        s.arc0 = 1.0f, s.arc1 = 0.5f;
        s.samples = kLowerJawEnd;
        s.sampleCount = static_cast<int>(std::size(kLowerJawEnd));
        return s;
    }
    case kDorsalFin: {
        MeshSpec s = BoxSpec("dorsal fin", MeshShape::Fin, 2, 4, -0.026f, 0.111f, -0.003f, 0.0f, 0.082f, 0.197f, 0.006f,
                             0.319f, 1.732f, 1.994f);
        s.outline = FinOutline::Falling;
        return s;
    }
    case kAdiposeFin:
        return BoxSpec("adipose fin", MeshShape::Fin, 2, 5, 0.241f, 0.316f, -0.001f, 0.0f, 0.026f, 0.051f, 0.447f,
                       0.731f, 1.022f, 1.116f);
    case kPectoralFins:
        return BoxSpec("pectoral fins", MeshShape::Fin, 2, 5, -0.261f, -0.173f, -0.172f, 0.172f, -0.121f, -0.104f,
                       0.330f, 0.609f, 1.735f, 1.994f);
    case kPelvicFins:
        return BoxSpec("pelvic fins", MeshShape::Fin, 2, 3, -0.002f, 0.071f, -0.089f, 0.089f, -0.197f, -0.132f, 0.623f,
                       0.831f, 1.737f, 1.994f);
    case kAnalFin: {
        MeshSpec s = BoxSpec("anal fin", MeshShape::Fin, 2, 5, 0.163f, 0.293f, 0.0f, 0.002f, -0.180f, -0.056f, 0.006f,
                             0.434f, 1.007f, 1.416f);
        s.out = Axis::Z;
        s.outNegative = true;
        s.outline = FinOutline::Falling;
        return s;
    }
    case kTailFin:
        return BoxSpec("tail fin", MeshShape::Fin, 2, 11, 0.341f, 0.5f, -0.004f, 0.001f, -0.150f, 0.106f, 0.744f,
                       0.994f, 1.009f, 1.412f);
    default:
        return BoxSpec("eyes", MeshShape::Dome, 3, 5, -0.409f, -0.374f, -0.050f, -0.043f, -0.049f, -0.013f, 0.458f,
                       0.734f, 1.131f, 1.417f);
    }
}

// The body's side view: the picture's flank region, head at its left.
SideProjection BodyView(const MeshSpec& body) { return ProjectionOf(body); }

// A paired fin spread out sideways from the lower flank: row 0 its free edge,
// row 1 its root; seen from above or below, so its picture lies on the grid.
std::vector<PartVertex> PairedFin(const MeshSpec& spec, float rootY, float edgeBack)
{
    // The root row (r = 1) runs along the first 45% of the box's x at y = rootY, z = zMax. The
    // edge row starts edgeBack of the way along x and ends at xMax, curving quadratically from
    // yMin toward rootY and rising 40% of the z range. With edgeBack 0.25 and u = 0, the edge
    // point is at xMin + 0.25 of the width, yMin, zMin. spec.cols must be at least 2.
    std::vector<PartVertex> t = BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const float u = static_cast<float>(k) / static_cast<float>(spec.cols - 1);
            if (r == 1) {
                p[0] = spec.xMin + (spec.xMax - spec.xMin) * 0.45f * u;
                p[1] = rootY;
                p[2] = spec.zMax;
            } else {
                p[0] = spec.xMin + (spec.xMax - spec.xMin) * (edgeBack + (1.0f - edgeBack) * u);
                p[1] = spec.yMin + (rootY - spec.yMin) * 0.45f * u * u;
                p[2] = spec.zMin + (spec.zMax - spec.zMin) * 0.4f * u;
            }
        },
        [](const PartVertex& p, float in[3]) {
            in[0] = p.x;
            in[1] = p.y;
            in[2] = p.z + 1.0f;  // the underside faces down
        });
    // These fins take texture from the grid itself, not from a side view.
    GridTexture(t, spec);
    return t;
}

// The tail fin: row 0 the forked trailing edge, row 1 the root on the body's end.
const TailFinShape kTailFinForm{1, 0.006f, 0.0f, 0.455f, 1.4f, 0.5f, 0.5f};

// Per-column picks. SegAt with two indices sits between the two segments, so the adipose columns
// go 8, between 8 and 9 twice, then 9 twice.
const Pick kAdiposeFrame[5] = {SegAt(8), SegAt(8, 9), SegAt(8, 9), SegAt(9), SegAt(9)};
const Pick kAnalFrame[5] = {SegAt(7), SegAt(7, 8), SegAt(7, 8), SegAt(8), SegAt(8)};
const Pick kAnalTail[5] = {TailAt(7), TailAt(7, 8), TailAt(7, 8), TailAt(8), TailAt(8)};
// The two columns at each end follow segment 10 and the seven middle columns segment 11. The tail
// picks match, so each column's turn and sideways shift come from the same segment.
const Pick kTailFinFrame[11] = {SegAt(10), SegAt(10), SegAt(11), SegAt(11), SegAt(11), SegAt(11),
                                SegAt(11), SegAt(11), SegAt(11), SegAt(10), SegAt(10)};
const Pick kTailFinTail[11] = {TailAt(10), TailAt(10), TailAt(11), TailAt(11), TailAt(11), TailAt(11),
                               TailAt(11), TailAt(11), TailAt(11), TailAt(10), TailAt(10)};

// The waves of this fish already hold its size: displacements are added as they are.
const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, false, false}};
// The upper jaw moves +z and the lower jaw -z by its wave, so the mouth parts in both directions.
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, false, false}};
const DispRule kDorsalDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, false, false}};
// The whole fin shifts by the tail value at 7, then row 1 moves further by its wave.
const DispRule kAdiposeDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(7)), 0, 1, 0, false, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
// Only the free edge (row 0) moves. The last flag is set as in PairedFinWave, so the lateral part
// changes sign on the mirrored fin.
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, false, true}};
const DispRule kPelvicDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, true}};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnalTail), 0, 1, 0, false, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
const DispRule kTailFinDisp[] = {
    {kAllRows, 0, -1, MapOf(kTailFinTail), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};

struct Model : PartModel<kMeshes> {
    Model()
    {
        for (int i = 0; i < kMeshes; ++i) specs[i] = SpecOf(i);
        const SideProjection body = BodyView(specs[kBody]);
        // Body and jaws share the side view, so the head reads as one picture.
        for (int i : {kBody, kUpperJaw, kLowerJaw}) {
            // ApplySamples runs after ProjectFromSide, so the samples' full vertices are what
            // remain at the shared head points.
            tables[i] = GeneratePartTable(specs[i]);
            ProjectFromSide(tables[i], body, specs[i]);
            ApplySamples(tables[i], specs[i]);
        }
        for (int i : {kDorsalFin, kAdiposeFin, kAnalFin, kEyes}) {
            tables[i] = GeneratePartTable(specs[i]);
            ProjectFromSide(tables[i], ProjectionOf(specs[i]), specs[i]);
        }
        tables[kPectoralFins] = PairedFin(specs[kPectoralFins], -0.050f, 0.25f);
        tables[kPelvicFins] = PairedFin(specs[kPelvicFins], -0.030f, 0.35f);
        // The tail end is narrowed before its z range is measured, so the tail fin's root fits the
        // narrowed end.
        NarrowColumn(tables[kBody], specs[kBody].rows, specs[kBody].cols, specs[kBody].cols - 1);
        float low, high;
        ColumnZRange(tables[kBody], specs[kBody].rows, specs[kBody].cols, specs[kBody].cols - 1, low, high);
        tables[kTailFin] = TailFinTable(specs[kTailFin], low, high, kTailFinForm);

        // The jaws and eyes all turn once with segment 0.
        const FrameRule seg0{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(kUpperJaw, seg0, kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(kLowerJaw, seg0, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(kDorsalFin, {FrameMode::Once, Fixed(SegAt(6)), nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(kAdiposeFin, {FrameMode::PerColumn, MapOf(kAdiposeFrame), nullptr}, kAdiposeDisp, Mirror::None);
        SetMesh(kPectoralFins, {FrameMode::Once, Fixed(SegAt(4)), nullptr}, kPectoralDisp, Mirror::StripByStrip);
        SetMesh(kPelvicFins, {FrameMode::Once, Fixed(SegAt(5)), nullptr}, kPelvicDisp, Mirror::StripByStrip);
        SetMesh(kAnalFin, {FrameMode::PerColumn, MapOf(kAnalFrame), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(kTailFin, {FrameMode::PerColumn, MapOf(kTailFinFrame), nullptr}, kTailFinDisp, Mirror::None);
        SetMesh(kEyes, seg0, {}, Mirror::StripByStrip);
    }
};

// Mesh, Spec and Meshes all read the one Model this returns.
const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

bool InFacingLeftHalf(float a)
{
    // True within 90 degrees of 0 or ±360, with the bounds included. For example, 45, 300, -45 and
    // -300 pass; 180 fails, and so does anything beyond ±360.
    return (a >= 0.0f && a <= 90.0f) || (a >= 270.0f && a <= 360.0f) || (a >= -90.0f && a <= 0.0f) ||
           (a >= -360.0f && a <= -270.0f);
}

// For example, 90 and -270 are true while 270 and -90 are false; 0, 180 and -180 are all true.
bool InUpperHalf(float a) { return (a >= 0.0f && a <= 180.0f) || (a >= -360.0f && a <= -180.0f); }

using P = CFishSockeyeSalmon;

// Every wave of this fish scales with its size; the meshes add them as they
// are. The fins step on every 7th call, the pelvic fins on every 4th.
constexpr SineShape kFinWave{.threshold = 5, .bySize = true};
// Order matters: the last field of each Fin step in kSteps indexes this array. Dorsal and adipose
// both step entry 0, and the spare step uses entry 5.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(16), 0.005f, FishPiOver(6)}, kFinWave, NamedRecord(&P::m_dorsalWave)},
    {{0.0f, 0, FishPiOver(16), 0.05f, FishPiOver(6)}, kFinWave, NamedRecord(&P::m_pectoralWave)},
    {{0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)}, {.threshold = 2, .bySize = true}, NamedRecord(&P::m_pelvicWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&P::m_analWave)},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinWave, NamedRecord(&P::m_tailFinWave)},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinWave, NamedRecord(&P::m_spareWave)},
};

// The jaws first; the upper one is FlipFins, which for this fish runs no
// timer. The dorsal record serves the adipose fin too, and the last record
// steps with no part reading it.
const FishStep kSteps[] = {
    {FishStep::Jaw, kLowerJawValues, 7},
    {FishStep::TimedJaw, kUpperJawValues, 10},
    {FishStep::HeadingAtOnce, -1, 12},
    {FishStep::Body, -1, 12},
    {FishStep::Fin, kDorsalValues, 4, 0},
    {FishStep::Fin, kAdiposeValues, 5, 0},
    {FishStep::Fin, kPectoralValues, 5, 1},
    {FishStep::Fin, kPelvicValues, 3, 2},
    {FishStep::Fin, kAnalValues, 5, 3},
    {FishStep::Fin, kTailFinValues, 11, 4},
    {FishStep::Fin, kSpareValues, 5, 5},
};

// The upper jaw reads the TimedJaw step's array; the body and eyes read none (-1).
constexpr int kWaveOf[kMeshes] = {-1,           kUpperJawValues, kLowerJawValues, kDorsalValues, kAdiposeValues,
                                  kPectoralValues, kPelvicValues, kAnalValues,     kTailFinValues, -1};

// The body bends every 5th call, segments 8 to 11. Each jaw steps from its own
// record, widest at the tip of the snout.
constexpr JawShape kJaws{.ramp = JawRamp::Falling, .bySize = true};
const FishDescription kSockeyeSalmon{kInfo,
                                {3, 7, 0.01f, true},
                                {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)},
                                kFins,
                                kSteps,
                                &Meshes,
                                kWaveOf,
                                {.timed = kJaws, .timedStep = 0.01f, .timer = {}, .spread = kJaws, .spreadStep = 0.01f}};

} // namespace

int CFishSockeyeSalmon::MeshCount() { return kMeshes; }
const PartMesh& CFishSockeyeSalmon::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishSockeyeSalmon::Spec(int i) { return TheModel().specs[i]; }
PartArrayLengths CFishSockeyeSalmon::Lengths(int i) { return DescribedLengths(kSockeyeSalmon, i); }

// The body of the constructor takes two random draws, the lower jaw's counter first and then the
// upper's.
CFishSockeyeSalmon::CFishSockeyeSalmon() : CFishModel(kSockeyeSalmon)
{
    m_fSize = 6.0f;
    m_nGraceFrames = 200;
    m_nScore = 0;
    m_bFacingLeft = 0;
    StartRecords();
    m_mouthLower.counter = RandomCounter();
    // Each jaw's per-column step comes from the description: spreadStep for the lower jaw and
    // timedStep for the upper.
    m_mouthLower.amp = Description().jaws.spreadStep;
    m_mouthUpper.counter = RandomCounter();
    m_mouthUpper.amp = Description().jaws.timedStep;
    // Runs last, after both jaw records are seeded.
    FinishConstruction();
}

void CFishSockeyeSalmon::SpreadFins(float* values, int n)
{
    // Unlike CFishSnouted, both ramps here pass Scale(), so the jaws grow with the fish.
    SpreadJaws(m_mouthLower, m_bMouthClosed, values, n, Description().jaws.spread, Scale());
}

void CFishSockeyeSalmon::FlipFins(float* values, int n)
{
    // The upper jaw also goes through SpreadJaws on its own record.
    SpreadJaws(m_mouthUpper, m_bMouthClosed, values, n, Description().jaws.timed, Scale());
}

float CFishSockeyeSalmon::SizeFor(int graceFrames, int score)
{
    // The remainder keeps the score's sign; the sum is formed wide and stored once.
    const long double size = static_cast<long double>(200 - graceFrames) * static_cast<long double>(0.03f) +
                             static_cast<long double>(score % 100) * static_cast<long double>(0.02f);
    // Grace 200 with score 0 gives 0. Grace 150 with score 250 gives about 50*0.03 + 50*0.02 =
    // 2.5. A score of -130 contributes -30*0.02 = -0.6.
    return static_cast<float>(size);
}

void CFishSockeyeSalmon::Draw(int facingLeft)
{
    // Recomputed on every Draw, replacing the 6.0 the constructor set.
    m_fSize = SizeFor(m_nGraceFrames, m_nScore);
    // A nonzero facingLeft gives heading 0, which InFacingLeftHalf counts as left; otherwise the
    // heading is 180.
    m_nHeading = facingLeft ? 0 : 180;
    RunFrame();
}

void CFishSockeyeSalmon::CheckWalls()
{
    // Each call clears the wall hit and resets z to -75.
    m_nWallHit = 0;
    m_fPosZ = -75.0f;
}

void CFishSockeyeSalmon::UpdateDirectionFlags()
{
    // Every flag is cleared first. Each test below then sets exactly one flag of its pair, except
    // the pitch tests, which leave both flags at 0 when pitch is zero.
    m_bFacingLeft = m_bFacingRight = 0;
    m_bBoxFlipY = m_bPitchDown = 0;
    m_bBoxFlipZ = m_bSwimZPlus = 0;
    m_bFacingLeft2 = m_bFacingRight2 = 0;
    m_bTargetPitchUp = m_bTargetPitchDown = 0;
    m_bHeadingZMinus = m_bHeadingZPlus = 0;

    // The facing follows the heading the fish is drawn with, so that its head
    // point lies at its mouth whichever way it faces (its swim angle never turns).
    const float heading = static_cast<float>(m_nHeading);
    if (InFacingLeftHalf(heading)) m_bFacingLeft = 1;
    else m_bFacingRight = 1;
    // This pair alone follows the swim angle.
    if (InUpperHalf(m_fSwimAngle)) m_bSwimZPlus = 1;
    else m_bBoxFlipZ = 1;
    // The same test as above sets the second facing pair.
    if (InFacingLeftHalf(heading)) m_bFacingLeft2 = 1;
    else m_bFacingRight2 = 1;
    if (InUpperHalf(heading)) m_bHeadingZPlus = 1;
    else m_bHeadingZMinus = 1;
    if (m_fPitch > 0.0f) m_bBoxFlipY = 1;
    if (m_fPitch < 0.0f) m_bPitchDown = 1;
    if (m_fTargetPitch > 0.0f) m_bTargetPitchUp = 1;
    if (m_fTargetPitch < 0.0f) m_bTargetPitchDown = 1;
}

}  // namespace pelagora::fish
