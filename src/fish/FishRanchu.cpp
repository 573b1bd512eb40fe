#include "fish/FishRanchu.h"

#include <algorithm>
#include <cmath>

#include "fish/FishShellParts.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

constexpr float kPi = 3.14159265f;

// Draw's fin arrays: f.wave[k] by these indexes.
enum { kPectoralW, kPelvicW, kAnalW, kTailFinW };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.29f;
    c.segments = CFishRanchu::kSegments;
    c.boxOuterSeeds = 0;
    return c;
}();


// --- the body -----------------------------------------------------------------

constexpr int kBodyCols = 23;
// Rows from the top line round the flank to the bottom line; row 2 at the widest.
constexpr float kRowAngle[6] = {0.0f, 0.2f * kPi, 0.5f * kPi, 0.68f * kPi, 0.85f * kPi, kPi};

// Where the belly runs flat under the pelvic fins' roots, how low, and how
// fast it rises behind them.
constexpr float kBellyFlatFrom = 0.5f, kBellyFlatTo = 0.73f, kBellyFlat = -0.1638f;
// Behind them it rises to the line of the tail's underside, which it follows
// from kBellyJoin on, along the anal fins' roots.
constexpr float kBellyJoin = 0.8f;
float TailUnderside(float u) { return -0.1746f + (0.1076f + 0.1746f) * std::pow((u - 0.4f) / 0.6f, 1.3f); }

float Ease(float u) { return std::sin(0.5f * kPi * std::clamp(u, 0.0f, 1.0f)); }

// The cross-section at u (0 at the face, 1 at the tail's root): top, bottom, half width.
void Section(float u, float& top, float& bottom, float& half)
{
    // The high, arched back without a fin; the tail set high.
    top = u <= 0.45f ? 0.1435f + (0.2975f - 0.1435f) * Ease(u / 0.45f)
                     : 0.2975f - (0.2975f - 0.1076f) * std::pow((u - 0.45f) / 0.55f, 1.5f);
    // The round belly, held low under the pelvic fins (their roots run
    // straight along it from u 0.52 to 0.71), then rising to the tail.
    if (u <= 0.4f) {
        bottom = -0.0139f - (0.1746f - 0.0139f) * Ease(u / 0.4f);
    } else if (u <= kBellyFlatFrom) {
        const float t = (u - 0.4f) / (kBellyFlatFrom - 0.4f);
        bottom = -0.1746f + (0.1746f + kBellyFlat) * t * t * (3.0f - 2.0f * t);
    } else if (u <= kBellyFlatTo) {
        bottom = kBellyFlat;
    } else if (u <= kBellyJoin) {
        const float t = (u - kBellyFlatTo) / (kBellyJoin - kBellyFlatTo);
        bottom = kBellyFlat + (TailUnderside(kBellyJoin) - kBellyFlat) * t * t * (3.0f - 2.0f * t);
    } else {
        bottom = TailUnderside(u);
    }
    half = u <= 0.3f ? 0.1082f + (0.1493f - 0.1082f) * Ease(u / 0.3f)
                     : 0.004f + (0.1493f - 0.004f) * (1.0f - std::pow((u - 0.3f) / 0.7f, 1.8f));
}

// A point of a half cross-section at angle a from the top line.
void OnSection(float top, float bottom, float half, float a, float& y, float& z)
{
    const float mid = 0.45f * top + 0.55f * bottom;
    const float c = std::cos(a);
    // The top and bottom lines lie exactly on the mid-plane.
    y = a <= 0.0f || a >= kPi ? 0.0f : -half * std::sin(a);
    z = mid + (c >= 0.0f ? top - mid : mid - bottom) * c;
}

void BodyPoint(int r, int k, float p[3])
{
    const float u = static_cast<float>(k) / (kBodyCols - 1);
    float top, bottom, half;
    Section(u, top, bottom, half);
    OnSection(top, bottom, half, kRowAngle[r], p[1], p[2]);
    // The face's edge: the cheeks reach further forward than the brow and the chin.
    p[0] = k == 0 ? -0.4283f - (0.4677f - 0.4283f) * std::sin(kRowAngle[r])
                  : -0.44f + (0.2857f + 0.44f) * u;
}

// Normals away from the body's axis at the point's column.
void AwayFromMidLine(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = 0.0f;
    in[2] = 0.06f;
}

// The fins' free edges (row 0), as functions of u along them.
void PectoralEdge(float u, float p[3])
{
    // A rounded fan reaching out sideways and down behind the head.
    const float a = kPi * (0.1f + 0.8f * u);
    p[0] = -0.19f + 0.12f * u;
    p[1] = -0.095f - 0.175f * std::pow(std::sin(a), 0.8f);
    p[2] = -0.035f - 0.105f * u;
}
void PelvicEdge(float u, float p[3])
{
    const float a = kPi * u;
    p[0] = -0.068f + 0.155f * u;
    p[1] = -0.03f - 0.066f * std::sin(a);
    p[2] = -0.156f - 0.14f * std::pow(std::sin(kPi * (0.08f + 0.84f * u)), 0.7f) + 0.02f * u;
}
void AnalEdge(float u, float p[3])
{
    p[0] = 0.146f + 0.154f * u;
    p[1] = -0.008f - 0.043f * std::sin(kPi * u);
    p[2] = 0.026f - 0.058f * std::pow(std::sin(kPi * (0.1f + 0.8f * u)), 0.8f);
}
void TailFinEdge(float u, float p[3])
{
    // One lobe of the double tail: from the top of the root back and out to
    // the trailing tip, round and down, then forward under the body.
    const float a = kPi * u;
    p[0] = 0.3f + 0.2f * std::sin(a * 0.9f + 0.15f) - 0.15f * u * u;
    p[1] = -0.005f - 0.226f * std::pow(std::fabs(std::sin(a)), 0.75f);
    p[2] = 0.1509f - 0.344f * (0.5f - 0.5f * std::cos(a));
}

// Each fin's root (row 1) is a line on the body whose points repeat.
struct FinShape {
    P3f root[2];
    int rootPoints;
    void (*edge)(float u, float p[3]);
};
const FinShape kFins[4] = {
    {{{-0.185f, -0.095f, -0.045f}, {-0.16f, -0.095f, -0.075f}}, 2, PectoralEdge},
    {{{-0.06f, -0.026f, -0.153f}, {0.075f, -0.026f, -0.153f}}, 8, PelvicEdge},
    {{{0.15f, -0.006f, 0.026f}, {0.29f, -0.006f, 0.015f}}, 5, AnalEdge},
    {{{0.27f, -0.001f, 0.13f}, {0.16f, -0.001f, -0.03f}}, 19, TailFinEdge},
};

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
// The fins' free edges flap; the mirrored fin flaps as the mirror image.
const DispRule kFinDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true}};


struct Model : PinnedPartModel<CFishRanchu::kMeshCount> {
    P3f edges[4][CFishRanchu::kTailFinValues];
    int8_t rootIndex[4][CFishRanchu::kTailFinValues];

    Model()
    {
        using F = CFishRanchu;
        specs[F::kBody] = BoxSpec("body", MeshShape::HalfShell, 6, kBodyCols, -0.4677f, 0.2857f, -0.1493f, 0.0f,
                                  -0.1746f, 0.2975f, kRanchuTextureLayout[0]);
        tables[F::kBody] = ShapedTable(specs[F::kBody], BodyPoint, {}, AwayFromMidLine);

        // The face cap: rings from its rim just round the body's front edge
        // (row 0) forward to the middle of the face (row 3, one point).
        specs[F::kFaceCap] = BoxSpec("face cap", MeshShape::HalfShell, 4, 7, -0.5f, -0.4283f, -0.1125f, 0.0f,
                                     -0.0139f, 0.1435f, kRanchuTextureLayout[1]);
        tables[F::kFaceCap] = ShapedTable(
            specs[F::kFaceCap],
            [](int r, int k, float p[3]) {
                const float a = kPi * static_cast<float>(k) / 6.0f;
                const float w = static_cast<float>(r) / 3.0f;
                float y, z;
                OnSection(0.1435f, -0.0139f, 0.1125f, a, y, z);
                const float rim = -0.4283f - (0.4677f - 0.4283f) * std::sin(a) + 0.003f;
                const float round = std::cos(0.5f * kPi * w);
                const float mid = 0.45f * 0.1435f + 0.55f * -0.0139f;
                p[0] = rim + (-0.5f - rim) * std::sin(0.5f * kPi * w);
                p[1] = y * round;
                p[2] = mid + (z - mid) * round;
            },
            {},
            [](const PartVertex& p, float in[3]) {
                in[0] = -0.4f;
                in[1] = 0.0f;
                in[2] = p.z;
            });

        // The mouth: a pouting ring of lips low on the face, its outer edge
        // (row 0) in front and its inner edge (row 1) sunk into the face.
        specs[F::kMouth] = BoxSpec("mouth", MeshShape::HalfShell, 2, 6, -0.4994f, -0.4431f, -0.0801f, 0.0f,
                                   -0.0173f, 0.0569f, kRanchuTextureLayout[2]);
        tables[F::kMouth] = ShapedTable(
            specs[F::kMouth],
            [](int r, int k, float p[3]) {
                const float a = kPi * static_cast<float>(k) / 5.0f;
                const float scale = r == 0 ? 1.0f : 0.8f;
                p[0] = r == 0 ? -0.4994f : -0.4431f;
                p[1] = -0.0801f * scale * std::sin(a);
                p[2] = 0.0198f + 0.0371f * scale * std::cos(a);
            },
            {},
            [](const PartVertex& p, float in[3]) {
                in[0] = p.x + 0.05f;
                in[1] = 0.0f;
                in[2] = 0.0198f;
            });

        struct FinSpecRow {
            int mesh;
            const char* name;
            int cols;
            float box[6];
        };
        const FinSpecRow fins[4] = {
            {F::kPectoralFins, "pectoral fins", 23,
             {-0.1985f, -0.0781f, -0.2695f, -0.0932f, -0.1409f, -0.0332f}},
            {F::kPelvicFins, "pelvic fins", 19,
             {-0.071f, 0.0876f, -0.0962f, -0.0245f, -0.2967f, -0.1533f}},
            {F::kAnalFins, "anal fins", 10,
             {0.1454f, 0.3003f, -0.0512f, -0.0058f, -0.0321f, 0.0268f}},
            {F::kTailFin, "tail fin", 35,
             {0.1535f, 0.5f, -0.2308f, 0.0f, -0.1931f, 0.1509f}},
        };
        for (int i = 0; i < 4; ++i) {
            const FinSpecRow& row = fins[i];
            const float* b = row.box;
            const MeshSpec s = BoxSpec(row.name, MeshShape::Fin, 2, row.cols, b[0], b[1], b[2], b[3], b[4], b[5],
                        kRanchuTextureLayout[row.mesh]);
            const FinShape& fin = kFins[i];
            const int cols = row.cols;
            for (int k = 0; k < cols; ++k) {
                float q[3];
                fin.edge(static_cast<float>(k) / static_cast<float>(cols - 1), q);
                edges[i][k] = {q[0], q[1], q[2]};
                rootIndex[i][k] = static_cast<int8_t>(k * fin.rootPoints / cols);
            }
            FinLines lines;
            lines.root = fin.root;
            lines.rootCount = 2;
            lines.edge = edges[i];
            lines.edgeCount = cols;
            lines.rootIndex = rootIndex[i];
            lines.rootPoints = fin.rootPoints;
            lines.edgeFirst = true;
            // Normals toward the fish's left and down.
            BuildFin(row.mesh, s, lines, [](const PartVertex& p, float in[3]) {
                in[0] = p.x;
                in[1] = p.y + 1.0f;
                in[2] = p.z + 0.5f;
            });
            // s along the edge, t from the root out to the edge.
            GridTexture(tables[row.mesh], s);
        }

        // The eyes: a rim ring on the head, a middle ring and the apex.
        specs[F::kEyes] = BoxSpec("eyes", MeshShape::Dome, 3, 7, -0.4045f, -0.3361f, -0.1214f, -0.0868f, 0.0537f,
                                  0.121f, kRanchuTextureLayout[7]);
        tables[F::kEyes] = ShapedTable(
            specs[F::kEyes],
            [](int r, int k, float p[3]) {
                static const float kRad[3] = {1.0f, 0.62f, 0.0f};
                static const float kOut[3] = {-1.0f, -1.7f, -2.0f};
                const float a = 2.0f * kPi * static_cast<float>(k % 6) / 6.0f;
                p[0] = kRad[r] * std::cos(a);
                p[1] = kOut[r];
                p[2] = kRad[r] * std::sin(a);
            },
            {},
            [](const PartVertex& p, float in[3]) {
                in[0] = -0.37f;
                in[1] = p.y + 0.05f;
                in[2] = 0.0874f;
            });

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        const Mirror both = Mirror::AllThenMirrored;
        SetMesh(F::kBody, head, kBodyDisp, both);
        SetMesh(F::kFaceCap, head, {}, both);
        SetMesh(F::kMouth, head, {}, both);
        for (int m : {F::kPectoralFins, F::kPelvicFins, F::kAnalFins, F::kTailFin}) SetMesh(m, head, kFinDisp, both);
        SetMesh(F::kEyes, head, {}, both);
        for (PartMesh& m : meshes) m.gatedByScaleParts = true;
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kFinWave{};  // every 7th call, amp as stored
const FishFinWave kFinWaves[] = {
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(6)}, kFinWave},
    {{0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)}, kFinWave},
};

using R = CFishRanchu;
const FishStep kSteps[] = {
    {FishStep::Heading, -1, R::kSegments},
    {FishStep::Body, -1, R::kSegments},
    {FishStep::Fin, kPectoralW, R::kPectoralValues, 0},
    {FishStep::Fin, kPelvicW, R::kPelvicValues, 1},
    {FishStep::Fin, kAnalW, R::kAnalValues, 2},
    {FishStep::Fin, kTailFinW, R::kTailFinValues, 3},
};

constexpr int kWaveOf[R::kMeshCount] = {-1, -1, -1, kPectoralW, kPelvicW, kAnalW, kTailFinW, -1};

// The body waves every 5th call, ramping from segment 19.
const FishDescription kRanchu{kInfo, {3, 19, 0.005f, false}, {0.0f, 0, FishPiOver(12), 0.1f, FishPiOver(4)},
                              kFinWaves, kSteps, &Meshes, kWaveOf};

} // namespace

const PartMesh& CFishRanchu::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishRanchu::Spec(int i) { return TheModel().specs[i]; }
int CFishRanchu::WaveLength(int i) { return DescribedLengths(kRanchu, i).wave; }

CFishRanchu::CFishRanchu() : CFishJawless(kRanchu)  // the heading's draw
{
    rt_rand();  // three more draws whose values are not used: two here,
    rt_rand();
    FinishConstruction();  // and the last one here
}

}  // namespace pelagora::fish
