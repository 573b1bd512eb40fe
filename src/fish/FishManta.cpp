#include "fish/FishManta.h"

#include <cmath>

#include "fish/FishShellParts.h"
#include "fish/PartTexture.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

constexpr float kPi = 3.14159265f;

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 9;
    c.speed = 0.21f;
    c.segments = CFishManta::kSegments;
    c.hasJitter = true;
    c.jitterLimit = 0.008f;
    c.jitterStep = 0.002f;
    const float extent[3] = {0.975276f, 1.998394f, 1.95248f};
    const float box[6] = {0.487638f, -0.992631f, 0.97624f, -0.97624f, 0.999197f, -0.997773f};
    const float head[3] = {0.487638f, 0.0000017f, -0.0427788f};
    const float tail[3] = {-0.992631f, -0.10103f, 0.0669036f};
    for (int i = 0; i < 3; ++i) {
        c.boxExtent[i] = extent[i];
        c.headPoint[i] = head[i];
        c.tailPoint[i] = tail[i];
    }
    for (int i = 0; i < 6; ++i) c.box[i] = box[i];
    c.boxOuterSeeds = 0;
    return c;
}();

// --- the disc -------------------------------------------------------------------

// The wing rim of each disc column (x, span), from the head round the wing tip
// (column 6) to the tail's root.
constexpr float kRim[13][2] = {{-0.4386f, 0.118f}, {-0.405f, 0.19f},  {-0.362f, 0.262f}, {-0.314f, 0.336f},
                               {-0.262f, 0.405f},  {-0.21f, 0.462f},  {-0.158f, 0.5f},   {-0.142f, 0.43f},
                               {-0.12f, 0.345f},   {-0.094f, 0.258f}, {-0.064f, 0.172f}, {-0.028f, 0.095f},
                               {0.0106f, 0.03f}};
// Thickness over and under the centre line, head to tail.
constexpr float kTop[13] = {0.045f, 0.062f, 0.073f, 0.079f, 0.0807f, 0.078f, 0.072f,
                            0.064f, 0.054f, 0.043f, 0.032f, 0.022f, 0.012f};
constexpr float kBottom[13] = {0.05f, 0.066f, 0.075f, 0.0795f, 0.078f, 0.073f, 0.066f,
                               0.057f, 0.047f, 0.037f, 0.027f, 0.018f, 0.01f};
// How far out toward the rim each row lies: rows 0 to 4 under the disc (4 the
// lower rim), 5 to 7 over it (5 the upper rim).
constexpr float kOut[8] = {0.0f, 0.35f, 0.65f, 0.85f, 1.0f, 1.0f, 0.55f, 0.0f};

void DiscPoint(int r, int k, float p[3])
{
    const float xc = -0.43f + 0.4406f * static_cast<float>(k) / 12.0f;
    const float f = kOut[r];
    p[0] = xc + f * (kRim[k][0] - xc);
    p[1] = f * kRim[k][1];
    // The body is thick along the centre; the wings thin out to a sharp rim.
    const float fall = std::exp(-std::pow(p[1] / 0.125f, 2.0f));
    const float rim = r <= 4 ? -0.0015f : 0.0015f, centre = r <= 4 ? -kBottom[k] : kTop[k];
    p[2] = rim + (centre - rim) * fall;
}

// The disc's picture: s from the head to the tail, t round the cross-section
// from the underside's centre (tMin) over the rim (the middle) to the back's centre.
float DiscRound(int r) { return r <= 4 ? 0.5f * kOut[r] : 1.0f - 0.5f * kOut[r]; }

// --- the rim wave: column j of the rim rows takes value 3 - |j - 6| --------------------

constexpr Pick kRimMap[13] = {WaveAt(0), WaveAt(0), WaveAt(0), WaveAt(0), WaveAt(1), WaveAt(2), WaveAt(3),
                              WaveAt(2), WaveAt(1), WaveAt(0), WaveAt(0), WaveAt(0), WaveAt(0)};
const DispRule kDiscDisp[] = {{Row(4) | Row(5), 3, 9, MapOf(kRimMap), 0, 0, 1, true, false}};
const DispRule kTailDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

// Normals away from the disc's mid-plane at the point's place along the body.
void AwayFromCentreLine(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = 0.0f;
    in[2] = 0.0f;
}

struct Model : PartModel<CFishManta::kMeshCount> {
    Model()
    {
        enum { kPatch = CFishManta::kPatch, kDisc = CFishManta::kDisc, kTail = CFishManta::kTail };
        enum { kFin = CFishManta::kFin, kLobe = CFishManta::kLobe, kEye = CFishManta::kEye };

        // A small upright piece in front of the disc beside the head, facing
        // forward and toward the centre line; one normal and one texel.
        specs[kPatch] = BoxSpec("front patch", MeshShape::Fin, 2, 3, -0.450785f, -0.438565f, 0.0882873f, 0.121723f,
                                -0.0257168f, -0.0133822f, kMantaTextureLayout[1]);
        tables[kPatch].resize(6);
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) {
                const float u = static_cast<float>(k) / 2.0f;
                tables[kPatch][r * 3 + k] = {r == 0 ? -0.438565f - 0.0022f * u : -0.450785f + 0.0022f * (1 - u),
                                             0.121723f - (0.121723f - 0.0882873f) * u,
                                             r == 0 ? -0.0133822f : -0.0257168f,
                                             -0.57272f, -0.819601f, -0.0156847f, 0.024698f, 1.62222f};
            }

        specs[kDisc] = BoxSpec("body disc", MeshShape::Fin, 8, 13, -0.438565f, 0.0105927f, 0.0f, 0.5f,
                               -0.0795187f, 0.0806609f, kMantaTextureLayout[0]);
        tables[kDisc] = ShapedTable(specs[kDisc], DiscPoint, {}, AwayFromCentreLine);
        MapTexture(tables[kDisc], specs[kDisc],
                   [&](int r, int k) {
                       const float x = tables[kDisc][r * 13 + k].x;
                       return (x - specs[kDisc].xMin) / (specs[kDisc].xMax - specs[kDisc].xMin);
                   },
                   [](int r, int) { return DiscRound(r); });

        // The tail: a thin four-sided tube drooping from the root to the tip;
        // s round the tube, t along it.
        specs[kTail] = BoxSpec("tail", MeshShape::Tube, 5, 10, -0.0009012f, 0.487638f, -0.0043747f, 0.004383f,
                               -0.0455989f, -0.0027223f, kMantaTextureLayout[2]);
        tables[kTail] = ShapedTable(
            specs[kTail],
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 9.0f;
                const float a = 0.5f * kPi * static_cast<float>(r % 4);
                const float ry = 0.0044f * (1.0f - 0.85f * u), rz = 0.021f * std::pow(1.0f - u, 1.6f) + 0.0016f;
                p[0] = u;
                p[1] = -ry * std::sin(a);
                p[2] = -0.024f - 0.004f * u + rz * std::cos(a);
            },
            {},
            [](const PartVertex& p, float in[3]) {
                in[0] = p.x;
                in[1] = 0.0f;
                in[2] = -0.024f;
            });
        MapTexture(tables[kTail], specs[kTail], [](int r, int) { return static_cast<float>(r) / 4.0f; },
                   [](int, int k) { return static_cast<float>(k) / 9.0f; });

        // The upright fin at the tail's root: its left face (rows 0 to 1) and
        // right face (rows 1 to 2) meet along the leaning edge.
        specs[kFin] = BoxSpec("upright fin", MeshShape::Fin, 3, 4, -0.0776728f, 0.014981f, -0.0095777f, 0.0f,
                              -0.0180774f, 0.0412419f, kMantaTextureLayout[3]);
        tables[kFin] = ShapedTable(
            specs[kFin],
            [](int r, int k, float p[3]) {
                static const float kEdge[4] = {-0.006f, 0.022f, 0.0412f, 0.006f};
                p[0] = -0.0776728f + (0.014981f + 0.0776728f) * static_cast<float>(k) / 3.0f + (r == 1 ? 0.018f : 0.0f);
                p[1] = r == 0 ? -0.0095777f : (r == 1 ? -0.0048f : 0.0f);
                p[2] = r == 1 ? kEdge[k] : -0.0180774f;
            },
            {},
            [](const PartVertex& p, float in[3]) {
                in[0] = p.x;
                in[1] = -0.0048f;
                in[2] = p.z - 0.02f;
            });
        MapTexture(tables[kFin], specs[kFin], [](int, int k) { return static_cast<float>(k) / 3.0f; },
                   [](int r, int) { return r == 1 ? 1.0f : 0.0f; });

        // A head lobe: rings round a tapering, curling tube from its root at
        // the front of the head forward, down and inward to its tip.
        specs[kLobe] = BoxSpec("head lobe", MeshShape::Tube, 8, 9, -0.486f, -0.379193f, -0.118523f, -0.0264064f,
                               -0.0806609f, -0.0175904f, kMantaTextureLayout[4]);
        specs[kLobe].ringsAlongRows = true;
        tables[kLobe] = ShapedTable(
            specs[kLobe],
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(r) / 7.0f;
                const float a = 2.0f * kPi * static_cast<float>(k % 8) / 8.0f;
                // The centre line: a curve forward, then down and in.
                const float c[3] = {-0.392f - 0.09f * u + 0.012f * u * u, -0.088f - 0.02f * u + 0.06f * u * u,
                                    -0.035f - 0.01f * u - 0.025f * u * u};
                const float rad = 0.022f * (1.0f - u) + 0.004f * u;
                p[0] = c[0] + 0.4f * rad * std::cos(a);
                p[1] = c[1] + rad * std::cos(a);
                p[2] = c[2] + rad * std::sin(a);
            },
            {},
            [](const PartVertex& p, float in[3]) {
                // Away from the tube's axis near this ring.
                in[0] = p.x;
                in[1] = -0.072f;
                in[2] = p.z > -0.05f ? -0.05f : -0.07f;
            });
        GridTexture(tables[kLobe], specs[kLobe]);  // s round the ring, t from the root to the tip

        // An eye: a small dome standing out sideways from the disc's front rim.
        specs[kEye] = BoxSpec("eye", MeshShape::Dome, 3, 5, -0.427378f, -0.411606f, -0.130975f, -0.122111f,
                              -0.0330197f, -0.0159906f, kMantaTextureLayout[5]);
        tables[kEye] = ShapedTable(
            specs[kEye],
            [](int r, int k, float p[3]) {
                static const float kRad[3] = {1.0f, 0.7f, 0.25f};
                static const float kOutY[3] = {-1.0f, -1.6f, -2.0f};
                const float a = 2.0f * kPi * static_cast<float>(k % 4) / 4.0f + 0.25f * kPi;
                p[0] = kRad[r] * std::cos(a);
                p[1] = kOutY[r];
                p[2] = kRad[r] * std::sin(a);
            },
            {},
            [](const PartVertex& p, float in[3]) {
                in[0] = -0.4195f;
                in[1] = p.y + 0.02f;
                in[2] = -0.0245f;
            });

        specs[CFishManta::kLobeMirrored] = specs[kLobe];
        specs[CFishManta::kEyeMirrored] = specs[kEye];
        tables[CFishManta::kLobeMirrored] = tables[kLobe];
        tables[CFishManta::kEyeMirrored] = tables[kEye];

        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(kPatch, head, {}, Mirror::StripByStrip);
        SetMesh(kDisc, head, kDiscDisp, Mirror::StripByStrip);
        SetMesh(kTail, {FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr}, kTailDisp, Mirror::None);
        SetMesh(kFin, head, {}, Mirror::None);
        SetMesh(kLobe, head, {}, Mirror::None);
        SetMesh(CFishManta::kLobeMirrored, head, {}, Mirror::MirroredOnly);
        SetMesh(kEye, head, kEyeDisp, Mirror::None);
        SetMesh(CFishManta::kEyeMirrored, head, kEyeDisp, Mirror::MirroredOnly);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

using P = CFishManta;

// Both waves step every 7th call; the rims grow toward the wing tip, the tail
// wave is tripled with its root held and the next value halved. Both start
// with their counters at 0: mantas drawn equally often beat in step.
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(4), 0.01f, FishPiOver(6)}, {.threshold = 5, .ramp = WaveRamp::Growing}},
    {{0.0f, 0, FishPiOver(10), 0.01f, FishPiOver(6)},
     {.threshold = 5, .factor = 3.0f, .halveSecond = true, .zeroFirst = true}},
};

// No body wave: the tail's wave is the sway every part reads.
const FishStep kSteps[] = {
    {FishStep::Fin, 0, P::kRimValues, 0},
    {FishStep::Own},
    {FishStep::Heading, -1, P::kDrawnSegments},
    {FishStep::Jitter},
};

// Every part takes the rims' values.
constexpr int kWaveOf[P::kMeshCount] = {0, 0, 0, 0, 0, 0, 0, 0};

const FishDescription kManta{kInfo, {}, {}, kFins, kSteps, &Meshes, kWaveOf};

} // namespace

const PartMesh& CFishManta::Mesh(int i) { return TheModel().meshes[i]; }
const MeshSpec& CFishManta::Spec(int i) { return TheModel().specs[i]; }

CFishManta::CFishManta() : CFishJawless(kManta)  // the heading's draw
{
    FinishConstruction();  // and one more draw that nothing keeps
}

void CFishManta::OwnStep(int, FishFrame& f) { StepWave2(f.tail, kTailValues); }

}  // namespace pelagora::fish
