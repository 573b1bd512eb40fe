/*
 * Builds the amago fish, thirteen parts in all. Each part's table is generated from a box or fin
 * description and then reshaped: the jaws close onto the body's head ring, the tail fin spans the
 * body's narrowed end column, and the eye gets a small centre. The right-hand parts are copies of
 * the left ones. The Model constructor has to run these steps in order, because the reshaping
 * reads the body table and the copies need the finished left tables. The model is built once and
 * shared by the static accessors. kAmago joins the class info, body and mouth waves, fin waves,
 * steps, meshes and kWaveOf, and the constructor hands it to CFishOneMouth.
 */
#include "fish/FishAmago.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "geometry/ShapedTables.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Arrays of Draw beyond the segment angles and the tail wave: f.wave[k].
enum { kLowerJawValues, kUpperJawValues, kTailFinValues, kDorsalValues, kAnalValues, kPelvicValues, kPectoralValues };

// The defaults are this fish's box and head point.
const FishClassInfo kInfo{.size = 4, .speed = 0.21f, .segments = 15, .hasJitter = true};


// Used with the 14-column dorsal and anal fins; for example, column 7 gives about 0.5.
constexpr float kStep14 = 0.0714285746f;  // k / 14 as k x this
// Used with the adipose fin, which FinSpec gives 9 columns.
constexpr float kStep9 = 0.11111111f;     // k / 9

// Part indices in drawing order. They index specs, tables, meshes and kWaveOf, and kMeshes (13)
// sizes those arrays, so a new part needs an entry in SpecOf and in kWaveOf.
enum {
    kBody,
    kUpperJaw,
    kLowerJaw,
    kDorsalFin,
    kAdiposeFin,
    kLeftPectoral,
    kRightPectoral,
    kLeftPelvic,
    kRightPelvic,
    kAnalFin,
    kTailFin,
    kLeftEye,
    kRightEye,
    kMeshes
};

// --- descriptions -----------------------------------------------------------

// The left pectoral fin as the fish has always had it: a root of two points
// and the fan of its free edge.
const SamplePoint kPectoralRows[] = {
    {0, 0, {-0.327f, -0.020f, -0.067f, -0.721f, -0.560f, -0.408f, 0.322f, 1.241f}},
    {0, 1, {-0.327f, -0.020f, -0.067f, -0.721f, -0.560f, -0.408f, 0.322f, 1.241f}},
    {0, 2, {-0.327f, -0.020f, -0.067f, -0.721f, -0.560f, -0.408f, 0.322f, 1.241f}},
    {0, 3, {-0.315f, -0.025f, -0.070f, 0.158f, 0.619f, -0.769f, 0.349f, 1.230f}},
    {0, 4, {-0.315f, -0.025f, -0.070f, 0.158f, 0.619f, -0.769f, 0.349f, 1.230f}},
    {0, 5, {-0.315f, -0.025f, -0.070f, 0.158f, 0.619f, -0.769f, 0.349f, 1.230f}},
    {1, 0, {-0.241f, -0.164f, -0.021f, -0.461f, -0.503f, -0.731f, 0.656f, 1.379f}},
    {1, 1, {-0.217f, -0.157f, -0.042f, -0.456f, -0.512f, -0.728f, 0.683f, 1.316f}},
    {1, 2, {-0.207f, -0.135f, -0.063f, -0.441f, -0.514f, -0.736f, 0.666f, 1.253f}},
    {1, 3, {-0.206f, -0.118f, -0.076f, -0.439f, -0.502f, -0.745f, 0.645f, 1.214f}},
    {1, 4, {-0.207f, -0.099f, -0.088f, -0.449f, -0.499f, -0.741f, 0.617f, 1.177f}},
    {1, 5, {-0.216f, -0.083f, -0.093f, -0.455f, -0.495f, -0.740f, 0.581f, 1.162f}},
};

// Returns the description of part i. Any index not named in a case is built as an eye, which is
// how kLeftEye and kRightEye share the default branch.
MeshSpec SpecOf(int i)
{
    switch (i) {
    case kBody: {
        MeshSpec s = BoxSpec("body", MeshShape::HalfShell, 9, 14, -0.458f, 0.368f, -0.068f, 0.068f, -0.088f, 0.098f,
                             0.053f, 0.994f, 1.393f, 1.717f);
        return s;
    }
    case kUpperJaw: {
        MeshSpec s = BoxSpec("upper jaw", MeshShape::HalfShell, 7, 4, -0.5f, -0.430f, -0.046f, 0.046f, -0.054f, 0.034f,
                             0.006f, 0.085f, 1.476f, 1.604f);
        s.taper = 1;
        // The jaws split the body's head ring between them: the upper jaw takes arc 0 to 0.5 and
        // the lower jaw 0.5 to 1. Model passes these arcs to BodyColumnOverArc.
        s.arc0 = 0.0f, s.arc1 = 0.5f;
        return s;
    }
    case kLowerJaw: {
        MeshSpec s = BoxSpec("lower jaw", MeshShape::HalfShell, 4, 4, -0.499f, -0.422f, -0.036f, 0.036f, -0.065f,
                             -0.019f, 0.007f, 0.093f, 1.433f, 1.513f);
        s.taper = 1;
        s.arc0 = 0.5f, s.arc1 = 1.0f;
        // Model clears every vertex of this row to PartVertex{} after the snout is built. Only the
        // lower jaw sets zeroRow here.
        s.zeroRow = 3;
        return s;
    }
    case kDorsalFin:
        return InBox(FinSpec("dorsal fin", 14, Axis::X, Axis::Z, false, FinOutline::Round), -0.108f, 0.096f, -0.004f,
                     0.0f, 0.080f, 0.183f, 0.006f, 0.530f, 1.729f, 1.994f);
    case kAdiposeFin:
        return InBox(FinSpec("adipose fin", 9, Axis::X, Axis::Z, false, FinOutline::Round), 0.177f, 0.260f, -0.002f,
                     0.0f, 0.05f, 0.083f, 0.478f, 0.686f, 1.068f, 1.150f);
    case kLeftPectoral:
    case kRightPectoral: {
        MeshSpec s = InBox(FinSpec(i == kLeftPectoral ? "left pectoral fin" : "right pectoral fin", 6, Axis::X, Axis::Y,
                                   true, FinOutline::Falling),
                           -0.327f, -0.206f, -0.164f, -0.020f, -0.093f, -0.021f, 0.322f, 0.683f, 1.162f, 1.379f);
        // With sampleCount nonzero, Model skips ProjectFromSide for both pectorals, so the 12
        // sampled rows keep their shape.
        s.samples = kPectoralRows;
        s.sampleCount = static_cast<int>(std::size(kPectoralRows));
        return s;
    }
    case kLeftPelvic:
    case kRightPelvic:
        return InBox(FinSpec(i == kLeftPelvic ? "left pelvic fin" : "right pelvic fin", 8, Axis::X, Axis::Z, true,
                             FinOutline::Falling),
                     -0.044f, 0.048f, -0.061f, -0.019f, -0.183f, -0.071f, 0.006f, 0.311f, 1.006f, 1.382f);
    case kAnalFin:
        return InBox(FinSpec("anal fin", 14, Axis::X, Axis::Z, true, FinOutline::Falling), 0.115f, 0.259f, 0.0f, 0.003f,
                     -0.114f, -0.030f, 0.541f, 0.991f, 1.730f, 1.994f);
    case kTailFin:
        return InBox(FinSpec("tail fin", 20, Axis::Z, Axis::X, false, FinOutline::Forked), 0.304f, 0.5f, -0.004f, 0.0f,
                     -0.111f, 0.136f, 0.696f, 0.994f, 1.006f, 1.382f);
    default: {
        MeshSpec s = BoxSpec(i == kLeftEye ? "left eye" : "right eye", MeshShape::Dome, 3, 9, -0.448f, -0.401f, -0.051f,
                             -0.024f, -0.025f, 0.024f, 0.322f, 0.461f, 1.006f, 1.15f);
        // The right eye's box is the left one's mirrored in y. Its table is still overwritten by
        // the mirrored left table in Model.
        if (i == kRightEye) s.yMin = 0.024f, s.yMax = 0.051f;
        s.centreFirst = true;
        return s;
    }
    }
}

// The tail fin: a root across the end of the body, the forked edge behind it.
const TailFinShape kTailFinForm{0, 0.006f, 0.0f, 0.440f, 1.3f, 0.5f, 0.5f};

// The eye's centre: three points close round the middle, closing on column 0.
void ShapeEyeCentre(std::vector<PartVertex>& eye, const MeshSpec& spec)
{
    // Copies eye[0] into the first spec.cols vertices and moves each one to one of three points
    // 120 degrees apart on a circle of radius 0.0025 in x and z (0.866 and -0.5 are sin 60 and cos
    // 120). Column k takes point k / 3, and the last column takes point 0. With 9 columns, columns
    // 0-2 take point 0, 3-5 point 1, 6-7 point 2 and column 8 point 0. spec.cols must be at most
    // 10 for k / 3 to stay below 3.
    const PartVertex c = eye[0];
    const float r = 0.0025f;
    const float dx[3] = {0.0f, 0.866f * r, -0.866f * r};
    const float dz[3] = {r, -0.5f * r, -0.5f * r};
    for (int k = 0; k < spec.cols; ++k) {
        const int which = k == spec.cols - 1 ? 0 : k / 3;
        PartVertex& v = eye[static_cast<size_t>(k)];
        v = c;
        v.x = c.x + dx[which];
        v.z = c.z + dz[which];
    }
}

// One entry per tail fin column (20): the five outer columns on each side take segment 12 and the
// middle ten take segment 13.
const Pick kTailFinFrame[20] = {SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(13), SegAt(13),
                                SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13), SegAt(13),
                                SegAt(13), SegAt(12), SegAt(12), SegAt(12), SegAt(12), SegAt(12)};
// Same column pattern as kTailFinFrame, but read from the tail wave for row 0's displacement.
const Pick kTailFinRoot[20] = {TailAt(12), TailAt(12), TailAt(12), TailAt(12), TailAt(12), TailAt(13), TailAt(13),
                               TailAt(13), TailAt(13), TailAt(13), TailAt(13), TailAt(13), TailAt(13), TailAt(13),
                               TailAt(13), TailAt(12), TailAt(12), TailAt(12), TailAt(12), TailAt(12)};
// Row 0 follows the per-column map and row 1 is held at segment 14. This feeds the PerVertex frame
// rule of the tail fin.
const ColumnRule kTailFinRows[2] = {MapOf(kTailFinFrame), Fixed(SegAt(14))};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// Row 0 takes a value stepped from TailAt(6) toward TailAt(8) by column times kStep14. Row 1 also
// takes the part's wave column.
const DispRule kDorsalDisp[] = {
    {Row(0), 0, -1, LerpOf(TailAt(6), TailAt(8), kStep14), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kAdiposeDisp[] = {
    {kAllRows, 0, -1, BlendOf(TailAt(9, 10), TailAt(11, 12), kStep9), 0, 1, 0, true, false}};
const DispRule kPectoralDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(2)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 4, 1, 2, true, false},
};
const DispRule kLeftPelvicDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(7)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kRightPelvicDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(7)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, -1, 0, true, false},
};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, LerpOf(TailAt(9), TailAt(10), kStep14), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kTailFinDisp[] = {
    {Row(0), 0, -1, MapOf(kTailFinRoot), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(14)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, false},
};
// The second rule adds the jitter value, which goes with hasJitter in kInfo and the Jitter step
// that ends kSteps.
const DispRule kEyeDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(0)), 0, 1, 0, true, false},
    {kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false},
};

// The length of the wave array each part is drawn with.
struct Model : PartModel<kMeshes> {
    Model()
    {
        // All specs are filled before any table is built, because the jaw pass below reads
        // specs[kBody].
        for (int i = 0; i < kMeshes; ++i) specs[i] = SpecOf(i);
        for (int i = 0; i < kMeshes; ++i) {
            tables[i] = GeneratePartTable(specs[i]);
            // Parts with sampled rows (here only the pectorals) keep their samples. Every other
            // part is projected from the side.
            if (specs[i].sampleCount == 0) ProjectFromSide(tables[i], ProjectionOf(specs[i]), specs[i]);
        }
        // Both jaws run from the body to the tip of the snout, where they open
        // most. Their body-end columns lie on the body's head-end ring, the
        // columns between blending to the tip, so the head is closed.
        for (int i : {kUpperJaw, kLowerJaw}) {
            MeshSpec& s = specs[i];
            // After the reverse, each row's last column is the old first column, and that column
            // becomes the snout tips.
            ReverseColumns(tables[i], s.rows, s.cols);
            std::vector<PartVertex> tips;
            for (int r = 0; r < s.rows; ++r) tips.push_back(tables[i][static_cast<size_t>(r) * s.cols + s.cols - 1]);
            // Takes s.rows points of the body's column-0 ring over this jaw's arc.
            const std::vector<PartVertex> base =
                BodyColumnOverArc(tables[kBody], specs[kBody].rows, specs[kBody].cols, 0, s.arc0, s.arc1, s.rows);
            // The box grows to take in the ring the jaw now reaches.
            for (const PartVertex& v : base) {
                // yMax takes the negated y. For example, a ring point at y = -0.06 gives yMin
                // -0.06 and yMax 0.06.
                s.yMin = std::min(s.yMin, v.y), s.yMax = std::max(s.yMax, -v.y);
                s.zMin = std::min(s.zMin, v.z), s.zMax = std::max(s.zMax, v.z);
            }
            // Rebuilds the jaw as a blend from the ring to the tips, shaped by power 1.4.
            tables[i] = SnoutTable(s, {.ring = base, .tips = tips, .power = 1.4f});
            if (s.zeroRow >= 0)
                for (int k = 0; k < s.cols; ++k) tables[i][static_cast<size_t>(s.zeroRow) * s.cols + k] = PartVertex{};
        }
        // The tail fin's root spans the end of the body.
        NarrowColumn(tables[kBody], specs[kBody].rows, specs[kBody].cols, specs[kBody].cols - 1);
        // The column has to be narrowed before its z range is read, since the tail fin root is
        // sized from that range.
        float low, high;
        ColumnZRange(tables[kBody], specs[kBody].rows, specs[kBody].cols, specs[kBody].cols - 1, low, high);
        tables[kTailFin] = TailFinTable(specs[kTailFin], low, high, kTailFinForm);
        // The eye centre is shaped before projection and before the right eye copies the left.
        ShapeEyeCentre(tables[kLeftEye], specs[kLeftEye]);
        ProjectFromSide(tables[kLeftEye], ProjectionOf(specs[kLeftEye]), specs[kLeftEye]);
        // The right-hand fins draw the left ones' tables mirrored; the right eye
        // is the left one mirrored, its centre facing its own side.
        tables[kRightPectoral] = tables[kLeftPectoral];
        // These copies must follow every change to the left tables, or the right parts lose it.
        tables[kRightPelvic] = tables[kLeftPelvic];
        tables[kRightEye] = tables[kLeftEye];
        // Every vertex's y is negated to mirror the eye. Only the first cols vertices, the centre,
        // also get ny flipped.
        for (size_t p = 0; p < tables[kRightEye].size(); ++p) {
            PartVertex& v = tables[kRightEye][p];
            v.y = -v.y;
            if (p < static_cast<size_t>(specs[kRightEye].cols)) v.ny = -v.ny;
        }

        // Once applies a single fixed segment frame to the whole part. PerColumn picks a frame for
        // each column.
        const FrameRule seg0{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(kUpperJaw, seg0, kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(kLowerJaw, seg0, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(kDorsalFin, {FrameMode::PerColumn, DeltaOf(SegAt(8), TailAt(8), TailAt(6), kStep14), nullptr},
                kDorsalDisp, Mirror::None);
        SetMesh(kAdiposeFin, {FrameMode::PerColumn, BlendOf(SegAt(9, 10), SegAt(11, 12), kStep9), nullptr},
                kAdiposeDisp, Mirror::None);
        const FrameRule seg2{FrameMode::Once, Fixed(SegAt(2)), nullptr};
        SetMesh(kLeftPectoral, seg2, kPectoralDisp, Mirror::None);
        // The right pectoral uses the left pectoral's rules, drawn with Mirror::MirroredOnly.
        SetMesh(kRightPectoral, seg2, kPectoralDisp, Mirror::MirroredOnly);
        const FrameRule seg7{FrameMode::Once, Fixed(SegAt(7)), nullptr};
        SetMesh(kLeftPelvic, seg7, kLeftPelvicDisp, Mirror::None);
        SetMesh(kRightPelvic, seg7, kRightPelvicDisp, Mirror::MirroredOnly);
        SetMesh(kAnalFin, {FrameMode::PerColumn, LerpOf(SegAt(9), SegAt(10), kStep14), nullptr}, kAnalDisp,
                Mirror::None);
        // PerVertex frames come from kTailFinRows, one rule per row.
        SetMesh(kTailFin, {FrameMode::PerVertex, {}, kTailFinRows}, kTailFinDisp, Mirror::None);
        SetMesh(kLeftEye, seg0, kEyeDisp, Mirror::None);
        SetMesh(kRightEye, seg0, kEyeDisp, Mirror::None);
    }
};

// Builds the Model on first use. Meshes and the static accessors all share this one instance.
const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

using M = CFishOneMouth;
const SineShape kFinWave{};  // every 7th call, amp as stored
// The order matters: the last field of each Fin step in kSteps indexes this list (0 caudal, 1
// dorsal, 2 anal, 3 pelvic, 4 pectoral).
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinWave, NamedRecord(&M::m_caudalWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_dorsalWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_analWave)},
    {{0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_pelvicWave)},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kFinWave, NamedRecord(&M::m_pectoralWave)},
};

// The counts match the parts' column counts: 20 for the tail, 14 for the dorsal and anal fins, 8
// for the pelvic fins and 6 for the pectorals.
const FishStep kSteps[] = {
    {FishStep::Jaw, kLowerJawValues, 4},
    {FishStep::TimedJaw, kUpperJawValues, 4},
    {FishStep::Heading, -1, 15},
    {FishStep::Body, -1, 15},
    {FishStep::Fin, kTailFinValues, 20, 0},
    {FishStep::Fin, kDorsalValues, 14, 1},
    {FishStep::Fin, kAnalValues, 14, 2},
    {FishStep::Fin, kPelvicValues, 8, 3},
    {FishStep::Fin, kPectoralValues, 6, 4},
    // Both jaws show the mouth as the timer left it.
    {FishStep::Jaw, kLowerJawValues, 4},
    {FishStep::Jaw, kUpperJawValues, 4},
    {FishStep::Jitter},
};

// Maps each part to its wave array, with -1 for the body, adipose fin and eyes. Paired fins share
// one array.
constexpr int kWaveOf[kMeshes] = {-1,
                                  kUpperJawValues,
                                  kLowerJawValues,
                                  kDorsalValues,
                                  -1,
                                  kPectoralValues,
                                  kPectoralValues,
                                  kPelvicValues,
                                  kPelvicValues,
                                  kAnalValues,
                                  kTailFinValues,
                                  -1,
                                  -1};

// The body waves every 5th call from segment 5; the jaws step i x amp and the
// mouth inverts every 52nd call. The second mouth record is seeded and never read.
const FishDescription kAmago{kInfo, {3, 5, 0.01f, false}, {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)}, kFins,
                             kSteps, &Meshes, kWaveOf, {.timed = {},
                              .timedStep = 0.003f,
                              .timer = {50, 0, nullptr},
                              .spread = {},
                              .spreadStep = 0.003f,
                              .secondRecord = true}};

} // namespace

int CFishAmago::MeshCount() { return kMeshes; }
const PartMesh& CFishAmago::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishAmago::Spec(int i) { return TheModel().specs[i]; }
// Reads the part's array lengths from kAmago, so they follow kSteps and kWaveOf.
PartArrayLengths CFishAmago::Lengths(int i) { return DescribedLengths(kAmago, i); }

// FinishConstruction runs only after the base class has been given kAmago.
CFishAmago::CFishAmago() : CFishOneMouth(kAmago) { FinishConstruction(); }

}  // namespace pelagora::fish
