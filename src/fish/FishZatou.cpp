#include "fish/FishZatou.h"

#include <algorithm>
#include <cmath>

#include "fish/PartFit.h"
#include "fish/PartModel.h"
#include "fish/PartTableTools.h"
#include "platform/RuntimeRand.h"

namespace {

constexpr float kPi = 3.14159265f;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kPectoralW, kFlukeW };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 9;
    c.speed = 0.29f;
    c.segments = CFishZatou::kSegments;
    c.boxOuterSeeds = 0;
    return c;
}();

const TailShape kTailShape{3, 5, 0.005f, false};         // every 5th call, ramp from segment 5
const SineShape kPectoralShape{.threshold = 5, .mirrored = true};  // symmetric about index 6
const SineShape kFlukeShape{};                           // every 7th call, plain

// --- the body -------------------------------------------------------------------

constexpr int kBodyCols = 20;
// Rows from the top line round the flank to the bottom line; row 2 at the widest.
constexpr float kRowAngle[6] = {0.0f, 0.22f * kPi, 0.5f * kPi, 0.7f * kPi, 0.86f * kPi, kPi};

float Ease(float u) { return std::sin(0.5f * kPi * std::clamp(u, 0.0f, 1.0f)); }

// The cross-section at column i: top, bottom and half width. The deepest and
// widest places fall on whole columns, so that the body spans its box as drawn.
void Section(int i, float& top, float& bottom, float& half)
{
    const float u = static_cast<float>(i) / (kBodyCols - 1);
    const float uTop = 7.0f / 19.0f, uDeep = 6.0f / 19.0f;
    top = u <= uTop ? 0.111f + (0.165f - 0.111f) * Ease(u / uTop)
                    : 0.165f - (0.165f - 0.075f) * std::pow((u - uTop) / (1.0f - uTop), 1.3f);
    // The long throat under the head, the belly, and the narrow stock.
    bottom = u <= uDeep ? 0.011f - (0.011f + 0.081f) * Ease(u / uDeep)
                        : -0.081f + (0.081f + 0.056f) * std::pow((u - uDeep) / (1.0f - uDeep), 1.2f);
    half = u <= uDeep ? 0.066f + (0.103f - 0.066f) * Ease(u / uDeep)
                      : 0.012f + (0.103f - 0.012f) * (1.0f - std::pow((u - uDeep) / (1.0f - uDeep), 1.7f));
}

void BodyPoint(int r, int k, float p[3])
{
    float top, bottom, half;
    Section(k, top, bottom, half);
    const float a = kRowAngle[r], mid = 0.5f * (top + bottom), c = std::cos(a);
    p[0] = -0.385f + (0.423f + 0.385f) * static_cast<float>(k) / (kBodyCols - 1);
    p[1] = r == 0 || r == 5 ? 0.0f : -half * std::sin(a);
    p[2] = mid + (c >= 0.0f ? top - mid : mid - bottom) * c;
}

// The snout's profile on the mid-plane, from the chin (head cap row 0) up to the brow.
constexpr float kSnout[6][2] = {{-0.452f, 0.016f}, {-0.488f, 0.03f},  {-0.5f, 0.047f},
                                {-0.497f, 0.064f}, {-0.484f, 0.079f}, {-0.458f, 0.093f}};

// --- the fins -----------------------------------------------------------------------

// A flipper: from its root on the flank out, back and down to the tip; the
// edge runs out along the front (columns 0 to 6) and back along the rear.
void PectoralPoint(int r, int k, float p[3])
{
    const float root[3] = {-0.16f, -0.078f, 0.03f}, tip[3] = {0.004f, -0.295f, -0.147f};
    if (r == 1) {
        const float w = static_cast<float>(k) / 12.0f;
        p[0] = root[0] - 0.02f + 0.06f * w;
        p[1] = root[1];
        p[2] = root[2] + 0.03f - 0.05f * w;
        return;
    }
    const float s = k <= 6 ? static_cast<float>(k) / 6.0f : static_cast<float>(12 - k) / 6.0f;
    const float side = k < 6 ? -1.0f : (k > 6 ? 1.0f : 0.0f);
    // The chord: broad near the root, narrowing to the rounded tip.
    const float chord = 0.034f * std::sqrt(std::max(0.0f, 1.0f - s * s * s)) + 0.004f;
    for (int i = 0; i < 3; ++i) p[i] = root[i] + s * (tip[i] - root[i]);
    p[0] += side * chord;
    p[2] -= side * 0.25f * chord;
}

// The fluke's outline from y = 0.044 out to one tip, along the rear edge to
// the notch at the midline (column 11), and on round the other half.
constexpr float kFluke[12][2] = {{0.335f, 0.044f}, {0.36f, 0.08f},  {0.385f, 0.115f}, {0.41f, 0.145f},
                                 {0.435f, 0.168f}, {0.46f, 0.182f}, {0.474f, 0.165f}, {0.48f, 0.135f},
                                 {0.486f, 0.1f},   {0.492f, 0.066f}, {0.5f, 0.032f},  {0.487f, 0.0f}};

void FlukePoint(int r, int k, float p[3])
{
    if (r == 1) {  // the root: a short line across the midline
        p[0] = 0.312f;
        p[1] = 0.044f - 0.088f * static_cast<float>(k) / 22.0f;
        p[2] = 0.056f;
        return;
    }
    const int half = k <= 11 ? k : 22 - k;
    p[0] = kFluke[half][0];
    p[1] = k <= 11 ? kFluke[half][1] : -kFluke[half][1];
    // A slight lift toward the tips.
    p[2] = 0.064f + 0.009f * std::fabs(p[1]) / 0.182f;
}

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
// The edge rises and swings out; the second flipper mirrors the swing.
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, true}};
const DispRule kFlukeDisp[] = {
    {Row(0), 0, -1, Fixed(TailAt(19)), 0, 1, 0, true, false},
    {Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false},
    {Row(1), 0, -1, Fixed(TailAt(18)), 0, 1, 0, true, false},
};

constexpr int kWaveLengths[CFishZatou::kMeshCount] = {0, 0, 13, 23};

void AwayFromAxis(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = 0.0f;
    in[2] = 0.045f;
}

struct Model : PartModel<CFishZatou::kMeshCount> {
    Model()
    {
        using Z = CFishZatou;
        MeshSpec& body = specs[Z::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 6, kBodyCols, -0.385f, 0.423f, -0.103f, 0.0f, -0.081f, 0.165f,
                       kZatouTextureLayout[0]);
        tables[Z::kBody] = FittedTable(body, BodyPoint, AwayFromAxis);

        // The head cap: rows from the chin line up to the brow line; column 4
        // is the body's front outline, column 0 the snout's profile.
        MeshSpec& cap = specs[Z::kHeadCap];
        cap = BoxSpec("head cap", MeshShape::HalfShell, 6, 5, -0.5f, -0.385f, -0.066f, 0.0f, 0.011f, 0.111f,
                      kZatouTextureLayout[1]);
        std::vector<PartVertex>& capTable = tables[Z::kHeadCap];
        capTable.assign(30, PartVertex{});
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 5; ++k) {
                const PartVertex& edge = tables[Z::kBody][(5 - r) * kBodyCols];
                const float w = static_cast<float>(k) / 4.0f;
                PartVertex& v = capTable[r * 5 + k];
                if (k == 4) {
                    v = edge;
                    continue;
                }
                const float round = std::sin(0.5f * kPi * w);
                v.x = kSnout[r][0] + (edge.x - kSnout[r][0]) * (1.0f - std::cos(0.5f * kPi * w));
                v.y = edge.y * round;
                v.z = kSnout[r][1] + (edge.z - kSnout[r][1]) * w;
            }
        GridNormals(capTable, 6, 5, [](const PartVertex& p, float in[3]) {
            in[0] = -0.36f;
            in[1] = 0.0f;
            in[2] = p.z;
        });
        // The body's front outline keeps the body's own normals, so the seam shades as one surface.
        for (int r = 0; r < 6; ++r) {
            const PartVertex& edge = tables[Z::kBody][(5 - r) * kBodyCols];
            PartVertex& v = capTable[r * 5 + 4];
            v.nx = edge.nx, v.ny = edge.ny, v.nz = edge.nz;
        }

        // One side view for the body and the cap, so the picture runs on over the seam.
        const SideProjection side{body.xMin, body.xMax, body.sMin, body.sMax,
                                  body.zMin, body.zMax, body.tMin, body.tMax};
        const SideProjection capSide{cap.xMin, body.xMax, cap.sMin, body.sMax,
                                     body.zMin, body.zMax, body.tMin, body.tMax};
        ProjectFromSide(tables[Z::kBody], side, body);
        ProjectFromSide(capTable, capSide, cap);
        for (int r = 0; r < 6; ++r) {
            const PartVertex& edge = tables[Z::kBody][(5 - r) * kBodyCols];
            capTable[r * 5 + 4].s = edge.s;
            capTable[r * 5 + 4].t = edge.t;
        }

        MeshSpec& pectoral = specs[Z::kPectoralFins];
        pectoral = BoxSpec("pectoral fins", MeshShape::Fin, 2, 13, -0.179f, 0.004f, -0.295f, -0.073f, -0.147f, 0.066f,
                           kZatouTextureLayout[2]);
        tables[Z::kPectoralFins] = FittedTable(pectoral, PectoralPoint, [](const PartVertex& p, float in[3]) {
            in[0] = p.x;
            in[1] = p.y;
            in[2] = p.z - 1.0f;  // the upper face
        });
        MapTexture(tables[Z::kPectoralFins], pectoral, [](int, int k) { return static_cast<float>(k) / 12.0f; },
                   [](int r, int) { return r == 0 ? 1.0f : 0.0f; });

        MeshSpec& fluke = specs[Z::kTailFin];
        fluke = BoxSpec("tail fin", MeshShape::Fin, 2, 23, 0.312f, 0.5f, -0.179f, 0.182f, 0.056f, 0.073f,
                        kZatouTextureLayout[3]);
        tables[Z::kTailFin] = FittedTable(fluke, FlukePoint, [](const PartVertex& p, float in[3]) {
            in[0] = p.x;
            in[1] = p.y;
            in[2] = p.z - 1.0f;
        });
        // Seen from above: s from the root back to the rear edge, t across.
        std::vector<PartVertex>& flukeTable = tables[Z::kTailFin];
        MapTexture(flukeTable, fluke,
                   [&](int r, int k) { return (flukeTable[r * 23 + k].x - fluke.xMin) / (fluke.xMax - fluke.xMin); },
                   [&](int r, int k) { return (flukeTable[r * 23 + k].y - fluke.yMin) / (fluke.yMax - fluke.yMin); });

        const auto once = [](Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; };
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(Z::kBody, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kBodyDisp, both);
        // Each side of the cap is drawn in strips of its own: a strip running
        // on from one side into the other would cut a quad through the head.
        SetMesh(Z::kHeadCap, once(SegAt(0)), {}, both);
        SetMesh(Z::kPectoralFins, once(SegAt(5)), kPectoralDisp, both);
        SetMesh(Z::kTailFin, once(SegAt(19)), kFlukeDisp, Mirror::None);
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

} // namespace

const PartMesh& CFishZatou::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishZatou::Spec(int i) { return TheModel().specs[i]; }
int CFishZatou::WaveLength(int i) { return kWaveLengths[i]; }

CFishZatou::CFishZatou() : CFishBase(kInfo)  // the heading's draw
{
    rt_rand();  // three more draws whose values are not used: two here,
    rt_rand();
    m_tailWave = {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)};
    m_wave1 = {0.0f, 0, FishPiOver(32), 0.05f, FishPiOver(6)};
    m_wave2 = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)};
    FinishConstruction();  // and the last one here
}

void CFishZatou::Animate(FishFrame& f)
{
    FollowHeading(f.seg, kSegments, static_cast<float>(m_nHeading));
    StepTailWave(m_tailWave, f.tail, kSegments, kTailShape);
    StepWave(m_wave1, f.wave[kPectoralW], kPectoralValues, kPectoralShape);
    StepWave(m_wave2, f.wave[kFlukeW], kFlukeValues, kFlukeShape);
}

void CFishZatou::DrawParts(const FishFrame& f)
{
    const Model& m = TheModel();
    DrawPart(m.meshes[kBody], f.seg, f.tail);
    DrawPart(m.meshes[kHeadCap], f.seg, f.tail);
    DrawPart(m.meshes[kPectoralFins], f.seg, f.tail, f.wave[kPectoralW]);
    DrawPart(m.meshes[kTailFin], f.seg, f.tail, f.wave[kFlukeW]);
}
