#include "fish/FishRedBetta.h"

#include <cmath>

#include <cstddef>
#include <vector>

#include "fish/FishShellParts.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Arrays of Draw: f.wave[k] by these indexes.
enum { kPectoralWave, kCaudalWave };

const FishClassInfo kInfo{.size = 4, .speed = 0.23f, .segments = CFishRedBetta::kSegments};

// The ends of the body, position and normal (the texture comes from the side view).
constexpr PartVertex kHeadEnd[6] = {
    {-0.4272f, 0.0000f, 0.1071f, -0.6000f, 0.0000f, 0.8000f, 0, 0},
    {-0.4278f, -0.0255f, 0.0990f, -0.5014f, -0.6017f, 0.6217f, 0, 0},
    {-0.4284f, -0.0370f, 0.0780f, -0.4505f, -0.8509f, 0.2703f, 0, 0},
    {-0.4267f, -0.0391f, 0.0378f, -0.4002f, -0.9005f, -0.1701f, 0, 0},
    {-0.4268f, -0.0260f, 0.0150f, -0.3498f, -0.5997f, -0.7197f, 0, 0},
    {-0.4267f, 0.0000f, 0.0015f, -0.3011f, 0.0000f, -0.9536f, 0, 0},
};
constexpr PartVertex kTailEnd[6] = {
    {0.0791f, 0.0000f, 0.1240f, 0.2000f, 0.0000f, 0.9798f, 0, 0},
    {0.0760f, -0.0040f, 0.1000f, 0.1998f, -0.8991f, 0.3896f, 0, 0},
    {0.0700f, -0.0040f, 0.0720f, 0.2000f, -0.9798f, 0.0000f, 0, 0},
    {0.0640f, -0.0040f, 0.0440f, 0.1997f, -0.9786f, -0.0499f, 0, 0},
    {0.0600f, -0.0035f, 0.0220f, 0.1998f, -0.8991f, -0.3896f, 0, 0},
    {0.0580f, 0.0000f, 0.0100f, 0.2000f, 0.0000f, -0.9798f, 0, 0},
};

// Fans whose root points repeat: the pectoral root has eleven points, the first
// nine twice; the caudal root thirteen, the first twelve twice.
const int8_t kPectoralRoot[20] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10};
const int8_t kCaudalRoot[25] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12};

MeshSpec BodySpec()
{
    MeshSpec s = InBox(SideViewShell("body", 6, 15, 0.0f, 1.0f, 0), -0.4284f, 0.0791f, -0.0468f, 0.0f, -0.0219f,
                       0.1586f, 0.1271f, 0.9816f, 1.0033f, 1.2211f);
    s.anchorSpread = 3;
    return s;
}

MeshSpec HeadTopSpec()
{
    // Row 0 along the side of the head, row 3 the dorsal midline; column 6 on the body.
    MeshSpec s = InBox(SideViewShell("head top", 4, 7, 0.55f, 0.0f, 1), -0.4862f, -0.4267f, -0.0391f, 0.0f, 0.0378f,
                       0.1071f, 0.0292f, 0.1868f, 1.0881f, 1.159f);
    s.anchorSpread = 3;
    return s;
}

MeshSpec HeadBottomSpec()
{
    // Row 0 the ventral midline from the snout's tip to the chin, rows 1 to 3 up the flank.
    MeshSpec s = InBox(SideViewShell("head bottom", 4, 8, 1.0f, 0.45f, 1), -0.5f, -0.4267f, -0.0391f, 0.0f, 0.0015f,
                       0.078f, 0.0059f, 0.152f, 1.0501f, 1.1345f);
    s.anchorSpread = 3;
    return s;
}

MeshSpec PectoralSpec()
{
    MeshSpec s = FinSpec("pectoral fins", 20, Axis::Z, Axis::Y, true, FinOutline::Round);
    s.alongReversed = true;  // the root runs down the flank
    s.flatPositive = true;  // swept back
    s.edgeFirst = true;
    s.rootSpan = 0.244f;
    s.rootCentre = 0.516f;
    s.rootIndex = kPectoralRoot;
    s.rootPoints = 11;
    return InBox(s, -0.3292f, -0.2301f, -0.1091f, -0.0357f, 0.0043f, 0.078f, 0.6387f, 0.9921f, 1.8891f, 1.9971f);
}

MeshSpec CaudalSpec()
{
    // The edge from the upper rim over the far end round to the lower rim; the
    // root down the end of the body.
    MeshSpec s = FinSpec("caudal fin", 25, Axis::Z, Axis::X, false, FinOutline::Round);
    s.alongReversed = true;
    s.edgeFirst = true;
    s.rootSpan = 0.32f;
    s.rootCentre = 0.41f;
    s.rootIndex = kCaudalRoot;
    s.rootPoints = 13;
    return InBox(s, 0.042f, 0.5f, -0.0067f, -0.0003f, -0.1298f, 0.2047f, 0.0059f, 0.6262f, 1.7705f, 1.9971f);
}

MeshSpec EyeSpec()
{
    return BoxSpec("eyes", MeshShape::Dome, 3, 7, -0.4555f, -0.4154f, -0.0422f, -0.0193f, 0.053f, 0.093f, 0.6387f,
                   0.8549f, 1.7748f, 1.8786f);
}

// A point that a part shares with another: its place and normal, coloured by
// the receiving part's own side view.
SamplePoint Joined(const MeshSpec& to, int row, int col, const PartVertex& from)
{
    PartVertex v = from;
    ProjectPoint(v, ProjectionOf(to, SideArithmetic::FloatRatio));
    return {static_cast<int8_t>(row), static_cast<int8_t>(col), v};
}

const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, true}};
const DispRule kCaudalDisp[] = {
    {Row(0), 0, -1, Fixed(TailAt(14)), 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
    {Row(1), 0, -1, Fixed(TailAt(13)), 0, 1, 0, true, false},
};


struct Model : PinnedPartModel<CFishRedBetta::kMeshCount> {
    struct Place {
        float x, y, z;  // NAN: as generated
    };

    // Pins (row, col) of a part at a place, the unnamed coordinates as the
    // generator puts them without the pin.
    void Pin(int part, const std::vector<PartVertex>& generated, const MeshSpec& spec, int row, int col, Place at)
    {
        PartVertex v = generated[static_cast<size_t>(row) * spec.cols + col];
        if (!std::isnan(at.x)) v.x = at.x;
        if (!std::isnan(at.y)) v.y = at.y;
        if (!std::isnan(at.z)) v.z = at.z;
        SamplePoint sp{static_cast<int8_t>(row), static_cast<int8_t>(col), v};
        sp.positionOnly = true;
        samples[part].push_back(sp);
    }

    // Pins columns col0 up to (not including) col1 of a row on the straight
    // line from 'from' to the point 'to' that column col1 already holds.
    void PinLine(int part, const MeshSpec& spec, int row, int col0, int col1, Place from, const PartVertex& to)
    {
        MeshSpec unpinned = spec;
        unpinned.samples = samples[part].data();
        unpinned.sampleCount = static_cast<int>(samples[part].size());
        const std::vector<PartVertex> generated = GeneratePartTable(unpinned);
        for (int c = col0; c < col1; ++c) {
            const float t = static_cast<float>(c - col0) / static_cast<float>(col1 - col0);
            const float y = std::isnan(from.y) ? NAN : from.y + (to.y - from.y) * t;
            Pin(part, generated, spec, row, c, {from.x + (to.x - from.x) * t, y, from.z + (to.z - from.z) * t});
        }
    }

    Model()
    {
        enum { kBody = CFishRedBetta::kBody, kTop = CFishRedBetta::kHeadTop, kBottom = CFishRedBetta::kHeadBottom };
        const MeshSpec body = BodySpec(), top = HeadTopSpec(), bottom = HeadBottomSpec();
        for (int r = 0; r < 6; ++r) {
            samples[kBody].push_back(Joined(body, r, 0, kHeadEnd[r]));
            samples[kBody].push_back(Joined(body, r, 14, kTailEnd[r]));
        }
        // Head-top column 6 lies on body rows 3 to 0; head-bottom column 7 on rows 5 to 2.
        for (int r = 0; r < 4; ++r) samples[kTop].push_back(Joined(top, r, 6, kHeadEnd[3 - r]));
        for (int r = 0; r < 4; ++r) samples[kBottom].push_back(Joined(bottom, r, 7, kHeadEnd[5 - r]));
        // Head-top row 0 runs straight from near the snout back and down to the
        // body; head-bottom row 0 from the snout's tip down to the chin.
        PinLine(kTop, top, 0, 0, 6, {-0.486f, NAN, 0.077f}, kHeadEnd[3]);
        PinLine(kBottom, bottom, 0, 0, 7, {-0.4993f, 0.0f, 0.0736f}, kHeadEnd[5]);
        Generate(kBody, body);
        Generate(kTop, top);
        // Head-bottom row 2 runs along head-top row 0 over its last five columns.
        for (int c = 3; c < 7; ++c) samples[kBottom].push_back(Joined(bottom, 2, c, tables[kTop][c - 1]));
        Generate(kBottom, bottom);
        Generate(CFishRedBetta::kPectoralFins, PectoralSpec());
        // The caudal root's thirteen points run down the end of the body; its
        // edge starts at the front of the upper rim and ends forward below the body.
        const MeshSpec caudal = CaudalSpec();
        const std::vector<PartVertex> caudalTable = GeneratePartTable(caudal);
        for (int c = 0; c < caudal.cols; ++c) {
            const float t = static_cast<float>(kCaudalRoot[c]) / 12.0f;
            Pin(CFishRedBetta::kCaudalFin, caudalTable, caudal, 1, c, {0.042f + 0.030f * t, NAN, 0.121f - 0.107f * t});
        }
        Pin(CFishRedBetta::kCaudalFin, caudalTable, caudal, 0, 0, {0.106f, NAN, 0.172f});
        Pin(CFishRedBetta::kCaudalFin, caudalTable, caudal, 0, 1, {NAN, NAN, caudal.zMax});  // the top of the rim
        Pin(CFishRedBetta::kCaudalFin, caudalTable, caudal, 0, caudal.cols - 1, {0.074f, NAN, NAN});
        Generate(CFishRedBetta::kCaudalFin, caudal);
        // The eye's apex row: one point seven times.
        const MeshSpec eye = EyeSpec();
        const std::vector<PartVertex> eyeTable = GeneratePartTable(eye);
        for (int c = 0; c < eye.cols; ++c) Pin(CFishRedBetta::kEyes, eyeTable, eye, 2, c, {-0.4377f, -0.0422f, 0.0713f});
        Generate(CFishRedBetta::kEyes, eye);

        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(kBody, kShellFrame, kShellBend, both);
        SetMesh(kTop, FrameOnce(SegAt(0)), {}, both);
        SetMesh(kBottom, FrameOnce(SegAt(0)), {}, both);
        SetMesh(CFishRedBetta::kPectoralFins, FrameOnce(SegAt(3)), kPectoralDisp, both);
        SetMesh(CFishRedBetta::kCaudalFin, FrameOnce(SegAt(14)), kCaudalDisp, Mirror::None);
        SetMesh(CFishRedBetta::kEyes, FrameOnce(SegAt(0)), {}, both);
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

// The fins' records are the model's third and sixth.
const SineShape kFinWave{};  // every 7th call, amp as stored
const FishFinWave kFinWaves[] = {
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(6)}, kFinWave, &CFishModel::m_wave3},
    {{0.0f, 0, FishPiOver(10), 0.03f, FishPiOver(6)}, kFinWave, &CFishModel::m_wave6},
};

using B = CFishRedBetta;
const FishStep kSteps[] = {
    {FishStep::Heading, -1, B::kSegments},
    {FishStep::Body, -1, B::kSegments},
    {FishStep::Fin, kPectoralWave, 20, 0},
    {FishStep::Fin, kCaudalWave, 25, 1},
};

constexpr int kWaveOf[B::kMeshCount] = {-1, -1, -1, kPectoralWave, kCaudalWave, -1};

// The body waves every 5th call, ramping from segment 10.
const FishDescription kRedBetta{kInfo, {3, 10, 0.005f, false}, {0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)},
                                kFinWaves, kSteps, &Meshes, kWaveOf};

} // namespace

const PartMesh& CFishRedBetta::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishRedBetta::Spec(int i) { return TheModel().specs[i]; }
int CFishRedBetta::WaveLength(int i) { return DescribedLengths(kRedBetta, i).wave; }

CFishRedBetta::CFishRedBetta() : CFishJawless(kRedBetta)  // the heading's draw
{
    rt_rand();  // three more draws whose values are not used: two here,
    rt_rand();
    FinishConstruction();  // and the last one here
}

}  // namespace pelagora::fish
