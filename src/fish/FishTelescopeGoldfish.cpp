/*
 * Describes the telescope goldfish as data: body sections and samples, per-part displacement and
 * frame rules, fin waves, a step list and a description handed to CFishOneMouth. A Model built
 * once on first use turns the part specs into vertex tables, patches the eye rings and binds each
 * part's rules and mirroring. Draw(x, y) stores the cursor and runs one frame unless the fish is
 * hidden; the other Draw and Move overloads forward to it or to the base Move.
 */
#include "fish/FishTelescopeGoldfish.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kDorsalW, kPectoralW, kPelvicW, kAnalW, kTailFinW, kLowerJawW, kUpperJawW };

// The segment count comes from the class, so this info, kBodySections and the Model's root lines
// all have the same length.
const FishClassInfo kInfo{.size = 4,
                          .speed = 0.21f,
                          .segments = CFishTelescopeGoldfish::kSegments,
                          .hasJitter = true,
                          .jitterLimit = 0.008f,
                          .jitterStep = 0.002f,
                          .headPoint = {0.5f, -0.0769169f, 0.200032f},
                          .headingTwice = true};

// --- tables -----------------------------------------------------------------

// The body's left half, rows from the belly round to the back; column 8 is
// the deepest section.
const ShellSection kBodySections[CFishTelescopeGoldfish::kSegments] = {
    {-0.48652f, 0.005f, -0.118f, 0.055f, -0.055f},
    {-0.462f, 0.045f, -0.150f, 0.080f, -0.050f},
    {-0.428f, 0.085f, -0.172f, 0.098f, -0.045f},
    {-0.385f, 0.120f, -0.186f, 0.110f, -0.040f},
    {-0.335f, 0.152f, -0.196f, 0.126f, -0.030f},
    {-0.270f, 0.180f, -0.210f, 0.142f, -0.020f},
    {-0.205f, 0.197956f, -0.228f, 0.148349f, -0.012f},
    {-0.140f, 0.193f, -0.239f, 0.132f, -0.008f},
    {-0.0732869f, 0.182021f, -0.250805f, 0.110989f, -0.0051328f},
    {-0.005f, 0.160f, -0.256568f, 0.092f, -0.015f},
    {0.050f, 0.132f, -0.244f, 0.078f, -0.025f},
    {0.095f, 0.104f, -0.214f, 0.064f, -0.032f},
    {0.130f, 0.078f, -0.176f, 0.052f, -0.036f},
    {0.156f, 0.058f, -0.138f, 0.041f, -0.036f},
    {0.177f, 0.044f, -0.108f, 0.032f, -0.032f},
    {0.196f, 0.035f, -0.088f, 0.025f, -0.028f},
    {0.21333f, 0.030f, -0.072f, 0.002f, -0.022f},  // a slit under the tail fin's root
};

// Nine samples, one per body row, pin column 8 to section 8's values: row 0 sits at its lowest z,
// -0.250805, row 4 at its widest y, -0.110989, and row 8 at its highest z, 0.182021.
const SamplePoint kBodyColumn8[] = {
    {0, 8, {-0.0732869f, 0.0f, -0.250805f, 0.367803f, -0.916633f, -0.156537f, 0.452586f, 1.01288f}},
    {1, 8, {-0.0734206f, -0.0440001f, -0.232747f, 0.335378f, -0.923859f, 0.184409f, 0.446373f, 1.06253f}},
    {2, 8, {-0.0735543f, -0.0837703f, -0.18398f, 0.232254f, -0.852521f, 0.468259f, 0.440765f, 1.13414f}},
    {3, 8, {-0.0734373f, -0.108902f, -0.0981138f, 0.158889f, -0.818091f, 0.552704f, 0.4374f, 1.22144f}},
    {4, 8, {-0.0732869f, -0.110989f, -0.0051328f, 0.152627f, -0.808338f, 0.56859f, 0.437237f, 1.30278f}},
    {5, 8, {-0.0732702f, -0.0804073f, 0.0650229f, 0.190471f, -0.749987f, 0.633435f, 0.441481f, 1.37276f}},
    {6, 8, {-0.0732869f, -0.0511584f, 0.115835f, 0.138137f, -0.337613f, -0.931094f, 0.445511f, 1.43493f}},
    {7, 8, {-0.0732869f, -0.0194088f, 0.158416f, 0.241566f, -0.718525f, -0.652202f, 0.449902f, 1.49834f}},
    {8, 8, {-0.0732869f, 0.0f, 0.182021f, 0.28385f, -0.840886f, -0.460804f, 0.452586f, 1.53828f}},
};

// The eye: a short tube standing out sideways, rows from its outer end (a lip
// round the pupil) over the ball to the stalk on the head.
const float kEyeRadius[4] = {0.62f, 1.0f, 0.86f, 0.66f};
// The four rings sit at these fractions along the tube, each scaled by the matching kEyeRadius
// entry, so the widest ring (1.0) lies just behind the lip at 0.1.
const float kEyeAlong[4] = {0.0f, 0.1f, 0.55f, 1.0f};

// The seven root points of a tail fin, bottom to top, hidden in the tail root.
const SamplePoint kTailRoots[] = {
    {0, 1, {0.200f, 0.0000034f, -0.075f, 0, 0, 0, 0, 0}, true},
    {0, 4, {0.160f, 0.0000034f, -0.055f, 0, 0, 0, 0, 0}, true},
    {0, 7, {0.125f, 0.0000034f, -0.030f, 0, 0, 0, 0, 0}, true},
    {0, 10, {0.0971172f, 0.0000034f, -0.010f, 0, 0, 0, 0, 0}, true},
    {0, 13, {0.125f, 0.0000034f, 0.010f, 0, 0, 0, 0, 0}, true},
    {0, 16, {0.160f, 0.0000034f, 0.028f, 0, 0, 0, 0, 0}, true},
    {0, 19, {0.200f, 0.0000034f, 0.040f, 0, 0, 0, 0, 0}, true},
};

// One height fraction for each of the dorsal fin's ten columns; the second column is the tallest.
const float kDorsalReach[10] = {0.80f, 1.0f, 0.97f, 0.92f, 0.86f, 0.80f, 0.73f, 0.66f, 0.60f, 0.52f};

// --- how the parts move ---------------------------------------------------------

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
// Column j takes wave value j, with the opposite sign to the upper jaw's rule in the same field.
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// Column j rises by value 2 - j: the front of the upper jaw takes the last value.
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 2, -1), 0, 0, 1, true, false}};
// Every row of both eyes takes the one jitter value, so each eye shifts as a whole instead of
// waving.
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};
// The whole fin follows the body's tail values from column 6, the same segment its fins6 frame
// starts at; the wave then moves only row 1.
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 6), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},  // not scaled by size
};
// Both pectoral fins swing the same way.
const DispRule kPectoralDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, false}};
// The pelvic fins beat in mirror image; their last four edge points stay.
const DispRule kPelvicDisp[] = {{Row(1), 0, 9, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true}};
// The whole fin first follows body value 11, the segment its frame uses. As with the pelvic fins,
// the wave rule sets the last flag, so the two anal fins beat in mirror image.
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(11)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true},
};
// The tail fins follow body value 15 while their frame takes segment 16.
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(15)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, false},
};

// backLine and bellyLine hold each section's (x, z) at the top and bottom of the body, and serve
// as root lines for the fins on the back and belly.
struct Model : PartModel<CFishTelescopeGoldfish::kPartCount> {
    float backLine[CFishTelescopeGoldfish::kSegments][2];
    float bellyLine[CFishTelescopeGoldfish::kSegments][2];
    float tailReach[CFishTelescopeGoldfish::kTailFinValues];

    Model()
    {
        const FishTextureRegion* tex = kTelescopeGoldfishTextureLayout;
        for (int k = 0; k < CFishTelescopeGoldfish::kSegments; ++k) {
            backLine[k][0] = bellyLine[k][0] = kBodySections[k].x;
            backLine[k][1] = kBodySections[k].zTop;
            bellyLine[k][1] = kBodySections[k].zBottom;
        }
        // Two lobes with a shallow notch between.
        for (int k = 0; k < CFishTelescopeGoldfish::kTailFinValues; ++k)
            tailReach[k] = static_cast<float>(0.55 + 0.45 * std::pow(std::fabs(std::cos(3.14159265358979 * k / 20.0)), 0.8));

        MeshSpec& body = specs[CFishTelescopeGoldfish::kBody];
        // The box is the section tables' extent: x from the first to the last section, y up to the
        // widest half-width 0.148349, and z from the lowest, -0.256568, to the highest, 0.197956.
        body = BoxSpec("body", MeshShape::HalfShell, 9, 17, -0.48652f, 0.21333f, -0.148349f, 0.148349f, -0.256568f,
                       0.197956f, tex[0]);
        body.sections = kBodySections;
        body.arc0 = 1.0f;  // row 0 on the belly
        body.arc1 = 0.0f;
        body.unwrapped = true;
        body.tRising = true;
        body.samples = kBodyColumn8;
        // Must equal the nine entries of kBodyColumn8.
        body.sampleCount = 9;

        MeshSpec& lower = specs[CFishTelescopeGoldfish::kLowerJaw];
        lower = BoxSpec("lower jaw", MeshShape::HalfShell, 4, 3, -0.495373f, -0.459288f, -0.0441507f, 0.0441507f,
                        -0.12227f, -0.0683792f, tex[1]);
        lower.taper = 1;
        lower.arc0 = 0.45f;
        lower.arc1 = 1.0f;
        lower.reverseCols = true;  // column 0 at the hinge, column 2 at the lip

        MeshSpec& upper = specs[CFishTelescopeGoldfish::kUpperJaw];
        upper = BoxSpec("upper jaw", MeshShape::HalfShell, 4, 3, -0.5f, -0.452788f, -0.067969f, 0.067969f, -0.10224f,
                        -0.0008839f, tex[2]);
        upper.taper = 1;
        upper.arc0 = 0.0f;
        upper.arc1 = 0.62f;

        MeshSpec& eye = specs[CFishTelescopeGoldfish::kLeftEye];
        // Four rows, one for each entry of kEyeRadius and kEyeAlong. The tube runs along y in a
        // box on the negative-y side.
        eye = BoxSpec("eye", MeshShape::Tube, 4, 8, -0.465367f, -0.314133f, -0.212062f, -0.0673757f, -0.108899f,
                      0.0378187f, tex[3]);
        eye.along = Axis::Y;
        eye.ringsAlongRows = true;
        eye.ringRadius = kEyeRadius;
        eye.ringAlong = kEyeAlong;
        // The right eye uses a copy of the same spec, so its table is generated from identical
        // data and differs only in the mirror mode SetMesh gives it below.
        specs[CFishTelescopeGoldfish::kRightEye] = eye;

        MeshSpec& dorsal = specs[CFishTelescopeGoldfish::kDorsalFin];
        dorsal = InBox(FinSpec("dorsal fin", 10, Axis::X, Axis::Z, false, FinOutline::Falling), -0.167767f, 0.162825f,
                       -0.0058993f, 0.0002495f, 0.0608505f, 0.357472f, tex[4]);
        dorsal.reach = kDorsalReach;
        dorsal.rootLine = backLine;
        dorsal.rootLineCount = CFishTelescopeGoldfish::kSegments;
        dorsal.rootInset = 0.006f;

        MeshSpec& pectoral = specs[CFishTelescopeGoldfish::kLeftPectoralFin];
        pectoral = InBox(FinSpec("pectoral fin", 8, Axis::X, Axis::Y, true, FinOutline::Falling), -0.259451f,
                         -0.141326f, -0.261372f, -0.0867327f, -0.248141f, -0.141796f, tex[5]);
        specs[CFishTelescopeGoldfish::kRightPectoralFin] = pectoral;

        MeshSpec& pelvic = specs[CFishTelescopeGoldfish::kLeftPelvicFin];
        // Fourteen columns: kPelvicDisp's rule ends at column 9, which leaves columns 10 to 13
        // unmoved.
        pelvic = InBox(FinSpec("pelvic fin", 14, Axis::X, Axis::Z, true, FinOutline::Falling), -0.0923061f, 0.0663061f,
                       -0.144024f, -0.0106869f, -0.362294f, -0.17543f, tex[6]);
        pelvic.rootLine = bellyLine;
        pelvic.rootLineCount = CFishTelescopeGoldfish::kSegments;
        pelvic.rootInset = 0.006f;
        specs[CFishTelescopeGoldfish::kRightPelvicFin] = pelvic;

        MeshSpec& anal = specs[CFishTelescopeGoldfish::kLeftAnalFin];
        anal = InBox(FinSpec("anal fin", 7, Axis::X, Axis::Z, true, FinOutline::Rising), 0.0702142f, 0.228297f,
                     -0.046416f, -0.0007256f, -0.149914f, -0.0334437f, tex[7]);
        anal.rootLine = bellyLine;
        anal.rootLineCount = CFishTelescopeGoldfish::kSegments;
        anal.rootInset = 0.006f;
        specs[CFishTelescopeGoldfish::kRightAnalFin] = anal;

        MeshSpec& tail = specs[CFishTelescopeGoldfish::kLeftTailFin];
        // Two rows by 21 columns. kTailRoots places its seven points at columns 1, 4, ..., 19,
        // three apart like rootGroup.
        tail = BoxSpec("tail fin", MeshShape::Fin, 2, 21, 0.0971172f, 0.499826f, -0.347902f, 0.0000034f, -0.185035f,
                       0.217866f, tex[8]);
        tail.along = Axis::Z;  // columns from the lower lobe up to the upper one
        tail.out = Axis::X;
        tail.reach = tailReach;
        tail.rootGroup = 3;
        tail.samples = kTailRoots;
        tail.sampleCount = 7;
        specs[CFishTelescopeGoldfish::kRightTailFin] = tail;

        // Tables are generated only after every spec, including the right-side copies, is
        // complete. The eye patch below has to run after this step, because it edits the generated
        // vertices.
        for (int i = 0; i < CFishTelescopeGoldfish::kPartCount; ++i) tables[i] = GeneratePartTable(specs[i]);
        // The cap is one quad over the outer ring's even points: the odd ones
        // go onto its edges so the cap closes the ring.
        for (int e : {CFishTelescopeGoldfish::kLeftEye, CFishTelescopeGoldfish::kRightEye}) {
            std::vector<PartVertex>& t = tables[e];
            // Vertices 1, 3 and 5 become the midpoints of 0 and 2, 2 and 4, and 4 and 6; vertex 7
            // is not touched. The table must have at least seven vertices.
            for (int k : {1, 3, 5}) {
                const PartVertex &a = t[static_cast<size_t>(k - 1)], &b = t[static_cast<size_t>(k + 1)];
                PartVertex& p = t[static_cast<size_t>(k)];
                p.x = (a.x + b.x) * 0.5f, p.y = (a.y + b.y) * 0.5f, p.z = (a.z + b.z) * 0.5f;
            }
        }

        using P = CFishTelescopeGoldfish;
        // The body's columns each take the segment of their own column; fins6 starts counting at
        // segment 6, as kDorsalDisp does.
        const FrameRule perColumn{FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr};
        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        const FrameRule eyes{FrameMode::Once, Fixed(SegAt(2, 3)), nullptr};
        const FrameRule fins6{FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 6), nullptr};
        const FrameRule pelvicFrame{FrameMode::Once, Fixed(SegAt(8)), nullptr};
        const FrameRule analFrame{FrameMode::Once, Fixed(SegAt(11)), nullptr};
        const FrameRule tailFrame{FrameMode::Once, Fixed(SegAt(16)), nullptr};
        // The body and jaws use StripByStrip. Each right-hand part of a pair reuses its left
        // partner's frame and displacement rules with MirroredOnly, so both sides move with the
        // same values.
        SetMesh(P::kBody, perColumn, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(P::kLeftEye, eyes, kEyeDisp, Mirror::None);
        SetMesh(P::kRightEye, eyes, kEyeDisp, Mirror::MirroredOnly);
        // The cap joins ring 0's even points 0, 2, 4 and 6, the ones the midpoint loop left in
        // place.
        for (int e : {P::kLeftEye, P::kRightEye}) meshes[e].cap = QuadCap{0, {0, 2, 4, 6}, true};
        SetMesh(P::kDorsalFin, fins6, kDorsalDisp, Mirror::None);
        SetMesh(P::kLeftPectoralFin, fins6, kPectoralDisp, Mirror::None);
        SetMesh(P::kRightPectoralFin, fins6, kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftPelvicFin, pelvicFrame, kPelvicDisp, Mirror::None);
        SetMesh(P::kRightPelvicFin, pelvicFrame, kPelvicDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftAnalFin, analFrame, kAnalDisp, Mirror::None);
        SetMesh(P::kRightAnalFin, analFrame, kAnalDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftTailFin, tailFrame, kTailDisp, Mirror::None);
        SetMesh(P::kRightTailFin, tailFrame, kTailDisp, Mirror::MirroredOnly);
    }
};

// The model is built on first use and shared; Mesh, Spec and Meshes all read that one instance.
const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

using P = CFishTelescopeGoldfish;

// Phase steps: every 4th call (threshold 2) or every 7th (threshold 5).
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(4), 0.0f, FishPiOver(6)}, {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.01f}},
    {{0.0f, 0, FishPiOver(24), 0.05f, FishPiOver(8)}, {.threshold = 2}},
    {{0.0f, 0, FishPiOver(20), 0.0f, FishPiOver(8)}, {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.01f}},
    {{0.0f, 0, FishPiOver(20), 0.001f, FishPiOver(8)}, {.threshold = 5}},
    {{0.0f, 0, FishPiOver(4), 0.05f, FishPiOver(6)}, {.threshold = 2}},
};

// No heading follower: the whole body takes the heading at once.
const FishStep kSteps[] = {
    {FishStep::HeadingAtOnce, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kDorsalW, P::kDorsalValues, 0},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 1},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 2},
    {FishStep::Fin, kAnalW, P::kAnalValues, 3},
    {FishStep::Fin, kTailFinW, P::kTailFinValues, 4},
    {FishStep::Jaw, kLowerJawW, P::kJawValues},
    {FishStep::TimedJaw, kUpperJawW, P::kJawValues},
    {FishStep::Jitter},
};

// One wave index per part, in part order: body, lower jaw, upper jaw, two eyes, dorsal fin, then
// left and right pectoral, pelvic, anal and tail fins. The body and eyes take -1, and the two
// sides of each pair share one wave.
constexpr int kWaveOf[P::kPartCount] = {-1,       kLowerJawW, kUpperJawW, -1,     -1,     kDorsalW,  kPectoralW,
                                        kPectoralW, kPelvicW, kPelvicW,   kAnalW, kAnalW, kTailFinW, kTailFinW};

// The body sways every 4th call from segment 10. Both jaws step from the
// mouth's record, the lower i x step, the upper (i - 1) x step, each with its
// first value 0 and its last x 1.3; the mouth opens or shuts every 52nd call.
// A second counter is drawn after the mouth's; nothing reads it.
const FishDescription kTelescopeGoldfish{kInfo,
                               {2, 10, 0.0125f, false},
                               {0.0f, 0, FishPiOver(16), 0.0f, FishPiOver(6)},
                               kFins,
                               kSteps,
                               &Meshes,
                               kWaveOf,
                               {.timed = {.ramp = JawRamp::Rising, .shift = 1, .zeroFirst = true, .lastFactor = 1.3f},
                                .timedStep = 0.01f,
                                .timer = {50, 0, nullptr},
                                .spread = {.ramp = JawRamp::Rising, .shift = 0, .zeroFirst = true, .lastFactor = 1.3f},
                                .secondRecord = true}};

} // namespace

// part must be in 0..kPartCount-1; neither accessor checks it.
const PartMesh& CFishTelescopeGoldfish::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishTelescopeGoldfish::Spec(int part) { return TheModel().specs[part]; }

// FinishConstruction runs only after the base is built from the complete description.
CFishTelescopeGoldfish::CFishTelescopeGoldfish() : CFishOneMouth(kTelescopeGoldfish)
{
    FinishConstruction();
}

void CFishTelescopeGoldfish::Draw(int mouseX, int mouseY)
{
    // A hidden fish keeps its waves, timers and random sequence untouched.
    if (m_bHidden) return;
    // The cursor is stored before RunFrame, so the frame sees this call's position.
    m_nCursorX = mouseX;
    m_nCursorY = mouseY;
    RunFrame();
}

// The facing argument is ignored, and the stored cursor is reset to (0, 0).
void CFishTelescopeGoldfish::Draw(int) { Draw(0, 0); }

// The coordinates are discarded; the base Move does all the stepping.
void CFishTelescopeGoldfish::Move(int, int) { CFishBase::Move(); }

// Passes the stored cursor, which the two-argument Move then discards.
void CFishTelescopeGoldfish::Move() { Move(m_nCursorX, m_nCursorY); }

}  // namespace pelagora::fish
