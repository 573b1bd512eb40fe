/*
 * Builds the perch's part model once and describes its motion for CFishTimedJaws. The body shell
 * runs through one section per segment from kOutline, with samples pinning its back, flank and
 * belly rows. The jaws are fitted to samples so that the lower jaw's lip, the upper jaw's bottom
 * row and the body's head column meet. The fins stand on the back and belly lines or in their own
 * boxes. Each part is then bound to a frame rule and to displacement rules fed by the wave arrays
 * that kSteps fills in order.
 */
#include "fish/FishPerch.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kLowerJawW, kUpperJawW, kDorsalW, kRearDorsalW, kPectoralW, kPelvicW, kAnalW, kTailFinW };

const FishClassInfo kInfo{
    .size = 9, .speed = 0.29f, .segments = CFishPerch::kSegments, .headPoint = {0.5f, -0.0002503f, -0.0913785f}};

// --- tables -----------------------------------------------------------------

// The body's outline: back (row 0), flank (row 2) and belly (row 4) of each column.
struct Outline {
    // x and z of the back (row 0) and belly (row 4), both at y 0, and x, y and z of the flank (row
    // 2).
    float x0, z0, x2, y2, z2, x4, z4;
};
const Outline kOutline[CFishPerch::kSegments] = {
    {-0.389498f, 0.0721158f, -0.387492f, -0.0560119f, -0.00222537f, -0.388683f, -0.082716f},
    {-0.326158f, 0.137522f, -0.326158f, -0.0626568f, 0.00758537f, -0.321877f, -0.108992f},
    {-0.276234f, 0.167445f, -0.276234f, -0.0653318f, 0.0167327f, -0.276234f, -0.1372f},
    {-0.213829f, 0.182435f, -0.213829f, -0.0661258f, 0.020584f, -0.213829f, -0.142763f},
    {-0.151292f, 0.195885f, -0.163906f, -0.0651513f, 0.0164384f, -0.163906f, -0.141618f},
    {-0.0888875f, 0.189921f, -0.113982f, -0.0630608f, 0.0119566f, -0.113999f, -0.140461f},
    {-0.0255838f, 0.170563f, -0.0390967f, -0.0564863f, 0.00612098f, -0.0384702f, -0.13864f},
    {0.0243399f, 0.154736f, 0.0233079f, -0.0473621f, 0.00420353f, 0.0318899f, -0.142584f},
    {0.0857124f, 0.130592f, 0.0732315f, -0.038713f, -0.00284408f, 0.0791093f, -0.14406f},
    {0.13503f, 0.0950353f, 0.123155f, -0.0294728f, -0.0120466f, 0.122886f, -0.122417f},
    {0.167059f, 0.0308119f, 0.173079f, -0.0201926f, -0.0233703f, 0.173079f, -0.0794123f},
    {0.210344f, 0.0125801f, 0.210607f, -0.0135157f, -0.0291861f, 0.210483f, -0.0789736f},
    {0.248132f, 0.0159687f, 0.247933f, -0.00729674f, -0.0318439f, 0.248588f, -0.092385f},
    {0.294729f, 0.0257649f, 0.296892f, 0.0f, -0.0400477f, 0.300242f, -0.096272f},
};

// Row 3 of body columns 2 to 5: the belly runs flat under the pelvic fins, so
// that their roots (at y -0.0205, z -0.134) lie on it.
const PartVertex kPelvicBelly[4] = {
    {-0.276234f, -0.0462f, -0.1313f, 0, 0, 0, 0, 0},
    {-0.213829f, -0.0468f, -0.1239f, 0, 0, 0, 0, 0},
    {-0.163906f, -0.0461f, -0.1256f, 0, 0, 0, 0, 0},
    {-0.113999f, -0.0446f, -0.1274f, 0, 0, 0, 0, 0},
};

// The lower jaw as full vertices, 2 rows by 7 columns from the tip back to the head. Row 0 lies on
// the mid-plane, and its column 6 is the body's first belly point (-0.388683, -0.082716). Row 1 is
// the lip: its points become the upper jaw's row 0, and its column 6 becomes the body's row 3 at
// column 0.
const PartVertex kLowerJawTable[2][7] = {
    {{-0.499989f, 0.0f, -0.0245273f, -0.919095f, 0.0f, 0.394036f, 0.00587292f, 1.14912f},
     {-0.5f, 0.0f, -0.0340251f, -0.567938f, 0.0f, -0.823072f, 0.00585938f, 1.14148f},
     {-0.491602f, 0.0f, -0.0398202f, -0.518194f, 0.0f, -0.855263f, 0.0161612f, 1.13682f},
     {-0.481084f, 0.0f, -0.0449723f, -0.43437f, 0.0f, -0.900735f, 0.0290625f, 1.13267f},
     {-0.458271f, 0.0f, -0.0558174f, -0.417174f, 0.0f, -0.908827f, 0.0570459f, 1.12395f},
     {-0.424073f, 0.0f, -0.069825f, -0.382542f, 0.0f, -0.923938f, 0.0989945f, 1.11267f},
     {-0.388683f, 0.0f, -0.082716f, -0.364055f, 0.0f, -0.931378f, 0.142406f, 1.1023f}},
    {{-0.497614f, 0.0f, -0.0218126f, 0.185443f, 0.0f, 0.982655f, 0.00878666f, 1.15131f},
     {-0.496225f, -0.00825061f, -0.0219347f, 0.209842f, 0.00942874f, 0.97769f, 0.0104898f, 1.15301f},
     {-0.492676f, -0.0159736f, -0.0227443f, 0.320619f, 0.0f, 0.947208f, 0.0148431f, 1.15411f},
     {-0.480331f, -0.0277463f, -0.0273128f, 0.346872f, -0.00965474f, 0.937863f, 0.0299861f, 1.15365f},
     {-0.451568f, -0.0387846f, -0.0397015f, -0.0643209f, -0.870031f, 0.488784f, 0.0652678f, 1.1486f},
     {-0.421863f, -0.0488813f, -0.0527442f, -0.0755326f, -0.86052f, 0.503785f, 0.101706f, 1.14411f},
     {-0.388274f, -0.0521431f, -0.0605205f, -0.249882f, -0.780612f, -0.572891f, 0.142908f, 1.14092f}},
};

// The upper jaw: a snout from its tip back to the head, rows from the lip up
// to the top line; its lip and its last column are set from the lower jaw and
// the body so that the closed mouth has no gap.
const ShellSection kUpperJawSections[7] = {
    {-0.498544f, -0.008f, -0.0218f, 0.008f, -0.016f},
    {-0.4962f, 0.000f, -0.0219f, 0.016f, -0.0145f},
    {-0.4927f, 0.008f, -0.0227f, 0.024f, -0.013f},
    {-0.4803f, 0.020f, -0.0273f, 0.032f, -0.011f},
    {-0.4516f, 0.038f, -0.0397f, 0.042f, -0.008f},
    {-0.4219f, 0.055f, -0.0527f, 0.050f, -0.005f},
    {-0.387492f, 0.0721158f, -0.0605205f, 0.0560119f, -0.00222537f},
};

// Table A: the segment each column of the single-sided fins follows, for the
// frame angle and for the sway alike (two numbers: their mean).
#define S8_MAP(Pk)                                                                                                  \
    const Pick kDorsal##Pk[15] = {Pk(3),    Pk(3),    Pk(3),    Pk(3, 4), Pk(4),    Pk(4),    Pk(4, 5), Pk(4, 5), \
                                  Pk(5, 6), Pk(5, 6), Pk(5, 6), Pk(5, 6), Pk(6),    Pk(6),    Pk(6)};             \
    const Pick kRearDorsal##Pk[9] = {Pk(7), Pk(7, 8), Pk(8), Pk(8, 9), Pk(9), Pk(9, 10), Pk(10), Pk(10), Pk(11)};  \
    const Pick kAnal##Pk[10] = {Pk(6, 7), Pk(7), Pk(7), Pk(7, 8), Pk(8), Pk(8), Pk(8), Pk(8, 9), Pk(9), Pk(9)};    \
    const Pick kTail##Pk[19] = {Pk(12),     Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), \
                                Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), \
                                Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12, 13), Pk(12)};
// Expands to kDorsalSegAt, kRearDorsalSegAt, kAnalSegAt and kTailSegAt for the frames, and the
// next line to the matching TailAt tables for the sway. Their lengths, 15, 9, 10 and 19, are the
// fins' column counts. For example, dorsal column 3 is Pk(3, 4), the mean of segments 3 and 4.
S8_MAP(SegAt)
S8_MAP(TailAt)
#undef S8_MAP

// The five root points of the tail fin (stored row 1), low to high in the tail root.
const SamplePoint kTailPoints[] = {
    {1, 2, {0.254f, 0.00025049f, -0.078f, 0, 0, 0, 0, 0}, true},
    {1, 6, {0.248f, 0.00025049f, -0.055f, 0, 0, 0, 0, 0}, true},
    {1, 10, {0.246976f, 0.00025049f, -0.034f, 0, 0, 0, 0, 0}, true},
    {1, 14, {0.248f, 0.00025049f, -0.012f, 0, 0, 0, 0, 0}, true},
    {1, 18, {0.254f, 0.00025049f, 0.008f, 0, 0, 0, 0, 0}, true},
    // The lobes' tips: the lower lobe is the shorter one.
    {0, 0, {0.431207f, -0.00256f, -0.173406f, 0, 0, 0, 0, 0}, true},
    {0, 18, {0.499422f, -0.00256f, 0.124885f, 0, 0, 0, 0, 0}, true},
};

// Rear dorsal reach per column, from 1.0 at the front to 0.45 at the back.
const float kRearDorsalReach[9] = {1.0f, 0.98f, 0.95f, 0.9f, 0.85f, 0.78f, 0.7f, 0.6f, 0.45f};
// Anal reach peaks at column 3 and tapers to 0.38 at the rear.
const float kAnalReach[10] = {0.55f, 0.8f, 0.95f, 1.0f, 0.95f, 0.85f, 0.72f, 0.6f, 0.48f, 0.38f};
// Pectoral width per column, widest at column 3 and 0.1 at column 8.
const float kPectoralWidth[9] = {0.35f, 0.75f, 0.95f, 1.0f, 0.92f, 0.78f, 0.6f, 0.38f, 0.1f};
const PointCopy kEyeCopies[] = {{0, 0, 1, 0}, {0, 0, 1, 6}};  // the ring's ends close on the centre

// --- how the parts move ---------------------------------------------------------
// Every array already carries the size: nothing is scaled again.

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, false, false}};
// The upper jaw lifts along +z and the lower jaw drops along -z, each by its own wave array
// (kUpperJawW and kLowerJawW through kWaveOf), so the mouth opens at the lip.
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, false, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, false, false}};
// Every row sways by its column's segment pick, and row 0, the free edge once FinOf reverses rows,
// adds the dorsal wave on top.
const DispRule kDorsalDisp[] = {
    {kAllRows, 0, -1, MapOf(kDorsalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
const DispRule kRearDorsalDisp[] = {
    {kAllRows, 0, -1, MapOf(kRearDorsalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
// The pectoral and pelvic fins beat in mirror image.
const DispRule kPectoralDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, -1, 0, false, true}};
// Only the pelvic fin's row 0 takes the wave, while the pectoral moves all its rows, and in -y.
const DispRule kPelvicDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, true}};
const DispRule kAnalDisp[] = {
    {kAllRows, 0, -1, MapOf(kAnalTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};
// Same pattern, with the tail's per-column map over segments 12 and 13.
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, MapOf(kTailTailAt), 0, 1, 0, false, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, false, false},
};

// A fin along x standing out in z; its stored row 0 is the free edge.
MeshSpec FinOf(const char* name, int cols, bool below, float x0, float x1, float y0, float y1, float z0, float z1,
               const FishTextureRegion& tex)
{
    // A FinSpec laid along x and standing out in z with a round outline, boxed with its texture
    // region.
    MeshSpec s = InBox(FinSpec(name, cols, Axis::X, Axis::Z, below, FinOutline::Round), x0, x1, y0, y1, z0, z1, tex);
    s.reverseRows = true;
    return s;
}

// The specs keep pointers into these members (sections, samples, reach, root lines), so the
// members live as long as the model. Each sample vector reaches its final size before its data()
// is stored.
struct Model : PartModel<CFishPerch::kPartCount> {
    ShellSection bodySections[CFishPerch::kSegments];
    std::vector<SamplePoint> bodySamples, upperSamples, lowerSamples;
    // x and z of each column's back point, the root line of both dorsal fins; bellyLine serves the
    // anal fin.
    float backLine[CFishPerch::kSegments][2];
    float bellyLine[CFishPerch::kSegments][2];
    float dorsalReach[CFishPerch::kDorsalValues];
    float tailReach[CFishPerch::kTailFinValues];

    Model()
    {
        const FishTextureRegion* tex = kPerchTextureLayout;
        for (int k = 0; k < CFishPerch::kSegments; ++k) {
            const Outline& o = kOutline[k];
            // The section takes the flank's x, the back and belly z, the flank's y negated to a
            // positive width, and the flank's z.
            bodySections[k] = {o.x2, o.z0, o.z4, -o.y2, o.z2};
            // Rows 0, 2 and 4 of column k are pinned to the outline points; rows 1 and 3 get only
            // the section, apart from the row-3 samples added below.
            bodySamples.push_back({0, static_cast<int8_t>(k), {o.x0, 0.0f, o.z0, 0, 0, 0, 0, 0}, true});
            bodySamples.push_back({2, static_cast<int8_t>(k), {o.x2, o.y2, o.z2, 0, 0, 0, 0, 0}, true});
            bodySamples.push_back({4, static_cast<int8_t>(k), {o.x4, 0.0f, o.z4, 0, 0, 0, 0, 0}, true});
            backLine[k][0] = o.x0;
            backLine[k][1] = o.z0;
            bellyLine[k][0] = o.x4;
            bellyLine[k][1] = o.z4;
        }
        // The lower flank of the head meets the lower jaw's lip.
        const PartVertex& lip = kLowerJawTable[1][6];
        // Row 3 of column 0 is pinned to the lip corner (-0.388274, -0.0521431, -0.0605205).
        bodySamples.push_back({3, 0, lip, true});
        // &p - kPelvicBelly + 2 numbers the four belly points as columns 2 to 5.
        for (const PartVertex& p : kPelvicBelly) bodySamples.push_back({3, static_cast<int8_t>(&p - kPelvicBelly + 2), p, true});
        // u = k / 14 runs along the fin. k = 0 and k = 14 give 0.55, and k = 8 gives about 0.99.
        // The odd k = 7 gives 1.0 × 0.84 = 0.84, so the spines alternate high and low under a
        // rounded outline.
        for (int k = 0; k < CFishPerch::kDorsalValues; ++k) {
            // Spines: a rounded outline, every other column lower.
            const double u = k / 14.0;
            dorsalReach[k] = static_cast<float>((0.55 + 0.45 * std::pow(std::sin(3.14159265358979 * u), 0.7)) *
                                                (k % 2 ? 0.84 : 1.0));
        }
        // u = k / 18, with the notch at 0.42. k = 0 (the lower lobe) gives 0.73, k = 7 and k = 8
        // near the notch give about 0.36, and k = 18 (the upper lobe) gives 1.0, so the upper lobe
        // reaches farthest.
        for (int k = 0; k < CFishPerch::kTailFinValues; ++k) {
            const double u = k / 18.0, notch = 0.42;
            tailReach[k] = static_cast<float>(u < notch ? 0.32 + 0.41 * std::pow((notch - u) / notch, 0.9)
                                                        : 0.32 + 0.68 * std::pow((u - notch) / (1.0 - notch), 0.9));
        }

        MeshSpec& body = specs[CFishPerch::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 5, 14, -0.389498f, 0.300242f, -0.0661258f, 0.0f, -0.14406f,
                       0.195885f, tex[0]);
        body.sections = bodySections;
        body.unwrapped = true;
        body.samples = bodySamples.data();
        body.sampleCount = static_cast<int>(bodySamples.size());
        // Generated before the other parts because the upper jaw's samples copy this table's head
        // column.
        tables[CFishPerch::kBody] = GeneratePartTable(body);

        MeshSpec& lower = specs[CFishPerch::kLowerJaw];
        lower = BoxSpec("lower jaw", MeshShape::HalfShell, 2, 7, -0.5f, -0.388274f, -0.0521431f, 0.0f, -0.082716f,
                        -0.0218126f, tex[2]);
        // Arcs are fractions of the half turn, 1 on the bottom line. The lower jaw spans 1 to 0.75
        // and the upper jaw 0.75 to 0, so they meet at the lip's 0.75.
        lower.arc0 = 1.0f;
        lower.arc1 = 0.75f;
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 7; ++k)
                lowerSamples.push_back({static_cast<int8_t>(r), static_cast<int8_t>(k), kLowerJawTable[r][k], false});
        lower.samples = lowerSamples.data();
        lower.sampleCount = static_cast<int>(lowerSamples.size());

        MeshSpec& upper = specs[CFishPerch::kUpperJaw];
        upper = BoxSpec("upper jaw", MeshShape::HalfShell, 4, 7, -0.498544f, -0.387492f, -0.0560119f, 0.0f, -0.0605205f,
                        0.0721158f, tex[1]);
        upper.sections = kUpperJawSections;
        upper.arc0 = 0.75f;  // row 0 on the lip, row 3 on the top line
        upper.arc1 = 0.0f;
        upper.unwrapped = true;
        upper.tRising = true;
        for (int k = 0; k < 7; ++k)
            upperSamples.push_back({0, static_cast<int8_t>(k), kLowerJawTable[1][k], true});
        const std::vector<PartVertex>& b = tables[CFishPerch::kBody];
        // The table is row-major with 14 columns, so b[(3 - r) * 14] is column 0 of body row 3 -
        // r: r = 1 reads row 2 and r = 3 reads row 0. Row 0 of this column is already the lip
        // point.
        for (int r = 1; r < 4; ++r)  // column 6 is the body's column 0, rows 3..0
            upperSamples.push_back({static_cast<int8_t>(r), 6, b[static_cast<size_t>(3 - r) * CFishPerch::kSegments], true});
        upper.samples = upperSamples.data();
        upper.sampleCount = static_cast<int>(upperSamples.size());

        MeshSpec& dorsal = specs[CFishPerch::kDorsalFin];
        dorsal = FinOf("front dorsal fin", 15, false, -0.22717f, 0.0437148f, -0.00185268f, -0.00025049f, 0.125341f,
                       0.256277f, tex[3]);
        // Both dorsal fins stand on the back line; this one's root inset is 0.012 and the rear
        // one's is 0.008.
        dorsal.reach = dorsalReach;
        dorsal.rootLine = backLine;
        dorsal.rootLineCount = CFishPerch::kSegments;
        dorsal.rootInset = 0.012f;

        MeshSpec& rear = specs[CFishPerch::kRearDorsalFin];
        rear = FinOf("rear dorsal fin", 9, false, 0.011977f, 0.245496f, -0.00269723f, -0.00025049f, 0.0245762f,
                     0.172065f, tex[4]);
        rear.reach = kRearDorsalReach;
        rear.rootLine = backLine;
        rear.rootLineCount = CFishPerch::kSegments;
        rear.rootInset = 0.008f;

        MeshSpec& pectoral = specs[CFishPerch::kPectoralFins];
        pectoral = BoxSpec("pectoral fin", MeshShape::Blade, 2, 9, -0.24927f, 0.00326806f, -0.143742f, -0.0582477f,
                           -0.0790854f, 0.0406749f, tex[5]);
        // A blade laid along x with its width in -y, each column as wide as kPectoralWidth gives.
        pectoral.along = Axis::X;
        pectoral.out = Axis::Y;
        pectoral.outNegative = true;
        pectoral.reach = kPectoralWidth;

        MeshSpec& pelvic = specs[CFishPerch::kPelvicFins];
        pelvic = FinOf("pelvic fin", 10, true, -0.232803f, -0.106548f, -0.0558816f, -0.020466f, -0.255664f,
                       -0.133951f, tex[6]);
        pelvic.outline = FinOutline::Falling;

        MeshSpec& anal = specs[CFishPerch::kAnalFin];
        anal = FinOf("anal fin", 10, true, -0.00043922f, 0.228503f, -0.00025049f, 0.00161434f, -0.1878f,
                     -0.0850691f, tex[7]);
        anal.reach = kAnalReach;
        // The anal fin's root follows the belly line instead of the back.
        anal.rootLine = bellyLine;
        anal.rootLineCount = CFishPerch::kSegments;
        anal.rootInset = 0.008f;

        MeshSpec& tail = specs[CFishPerch::kTailFin];
        tail = BoxSpec("tail fin", MeshShape::Fin, 2, 19, 0.246976f, 0.499422f, -0.00536214f, 0.00025049f, -0.173406f,
                       0.124885f, tex[8]);
        // The root samples sit on columns 2, 6, 10, 14 and 18, four apart, with rootGroup set to
        // 4; the lobe tips sit on columns 0 and 18 of row 0.
        tail.along = Axis::Z;  // columns from the lower lobe up to the upper one
        tail.out = Axis::X;
        tail.reach = tailReach;
        tail.reverseRows = true;
        tail.rootGroup = 4;
        tail.samples = kTailPoints;
        tail.sampleCount = static_cast<int>(sizeof kTailPoints / sizeof kTailPoints[0]);

        MeshSpec& eye = specs[CFishPerch::kEyes];
        eye = BoxSpec("eye", MeshShape::Dome, 3, 7, -0.395495f, -0.338363f, -0.0580046f, -0.0359018f, 0.00538537f,
                      0.0630716f, tex[9]);
        eye.centreFirst = true;
        eye.pointRows = Row(0);
        eye.copies = kEyeCopies;
        eye.copyCount = 2;

        // The body is skipped because its table already exists and has been copied into the upper
        // jaw's samples.
        for (int i = 0; i < CFishPerch::kPartCount; ++i)
            if (i != CFishPerch::kBody) tables[i] = GeneratePartTable(specs[i]);

        using P = CFishPerch;
        // The jaws and eyes take a single frame fixed at segment 0, so they ride with the head.
        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(P::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, head, kUpperJawDisp, Mirror::AllThenMirrored);
        SetMesh(P::kLowerJaw, head, kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kDorsalFin, {FrameMode::PerColumn, MapOf(kDorsalSegAt), nullptr}, kDorsalDisp, Mirror::None);
        SetMesh(P::kRearDorsalFin, {FrameMode::PerColumn, MapOf(kRearDorsalSegAt), nullptr}, kRearDorsalDisp,
                Mirror::None);
        // The pectoral fins take one frame at the mean of segments 2 and 3, and the pelvic fins at
        // segment 3.
        SetMesh(P::kPectoralFins, {FrameMode::Once, Fixed(SegAt(2, 3)), nullptr}, kPectoralDisp, Mirror::StripByStrip);
        SetMesh(P::kPelvicFins, {FrameMode::Once, Fixed(SegAt(3)), nullptr}, kPelvicDisp, Mirror::StripByStrip);
        // One frame at segment 10, while the sway follows kAnalTailAt over segments 6 to 9.
        SetMesh(P::kAnalFin, {FrameMode::Once, Fixed(SegAt(10)), nullptr}, kAnalDisp, Mirror::None);
        SetMesh(P::kTailFin, {FrameMode::PerColumn, MapOf(kTailSegAt), nullptr}, kTailDisp, Mirror::None);
        SetMesh(P::kEyes, head, {}, Mirror::AllThenMirrored);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

using P = CFishPerch;

// Every wave carries the fish's size. Phase steps: the fins every 7th call (threshold 5).
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(6), 0.01f, FishPiOver(8)}, {.threshold = 5, .bySize = true}},
    {{0.0f, 0, FishPiOver(100), 0.0f, FishPiOver(8)}, {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.007f, .bySize = true}},
    {{0.0f, 0, FishPiOver(20), 0.0f, FishPiOver(8)},
     {.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.005f, .bySize = true, .zeroFirst = true}},
    {{0.0f, 0, FishPiOver(2), 0.009f, FishPiOver(6)}, {.threshold = 5, .bySize = true}},
    {{0.0f, 0, FishPiOver(2), 0.009f, FishPiOver(24)}, {.threshold = 5, .bySize = true}},
};

// One record for both dorsal fins: it counts two calls a frame.
const FishStep kSteps[] = {
    {FishStep::TimedJaw, kLowerJawW, P::kJawValues},
    {FishStep::Jaw, kUpperJawW, P::kJawValues},
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kDorsalW, P::kDorsalValues, 0},
    {FishStep::Fin, kRearDorsalW, P::kRearDorsalValues, 0},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 1},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 2},
    {FishStep::Fin, kAnalW, P::kAnalValues, 3},
    {FishStep::Fin, kTailFinW, P::kTailFinValues, 4},
};

// The wave array each part reads, in part order; the body and the eyes read none (-1).
constexpr int kWaveOf[P::kPartCount] = {-1,         kUpperJawW, kLowerJawW, kDorsalW,  kRearDorsalW,
                                        kPectoralW, kPelvicW,   kAnalW,     kTailFinW, -1};

// The tail sways every 5th call (threshold 3) from segment 7.
const FishDescription kPerch{kInfo, {3, 7, 0.01f, true}, {0.0f, 0, FishPiOver(12), 0.0f, FishPiOver(4)},
                             kFins, kSteps, &Meshes, kWaveOf, kLoachJaws};

} // namespace

// part must be below kPartCount.
const PartMesh& CFishPerch::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishPerch::Spec(int part) { return TheModel().specs[part]; }

// kPerch carries all the species data; construction ends with FinishConstruction below.
CFishPerch::CFishPerch() : CFishTimedJaws(kPerch)
{
    FinishConstruction();  // the fourth draw
}

}  // namespace pelagora::fish
