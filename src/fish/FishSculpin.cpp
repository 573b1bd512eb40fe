#include "fish/FishSculpin.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "geometry/ShapedTables.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using P = CFishSculpin;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kLowerJawW, kUpperJawW, kDorsalW, kDorsal2W, kPectoralW, kPelvicW, kAnalW, kTailFinW };

const FishClassInfo kInfo{
    .size = 9, .speed = 0.29f, .segments = P::kSegments, .hasJitter = true, .headPoint = {0.5f, -0.0002496f, 0.0561098f}};

// --- tables -------------------------------------------------------------------

// The body: a broad, flat head with a hollow between the eyes, narrowing to
// a deep tail root. One section per
// column: x, back, belly, half width and the height of the widest point.
const ShellSection kBodySections[P::kSegments] = {
    {-0.441948f, 0.0874396f, -0.022024f, 0.0558487f, 0.015933f},
    {-0.427227f, 0.0715f, -0.0335f, 0.07f, 0.0175f},
    {-0.394279f, 0.064f, -0.0425f, 0.085f, 0.019f},
    {-0.354826f, 0.0885f, -0.0485f, 0.100075f, 0.0195f},
    {-0.28907f, 0.1175f, -0.0528f, 0.0975f, 0.0185f},
    {-0.223315f, 0.119561f, -0.0544f, 0.0925f, 0.0165f},
    {-0.15756f, 0.118141f, -0.0547598f, 0.0853781f, 0.012f},
    {-0.0918043f, 0.1155f, -0.0535f, 0.0775f, 0.0135f},
    {-0.0260489f, 0.111f, -0.049f, 0.0665f, 0.0155f},
    {0.0397064f, 0.105f, -0.043f, 0.0545f, 0.0175f},
    {0.105462f, 0.098f, -0.036f, 0.0425f, 0.0195f},
    {0.171217f, 0.091f, -0.029f, 0.0315f, 0.0215f},
    {0.236972f, 0.084f, -0.022f, 0.0225f, 0.0235f},
    {0.288167f, 0.078f, -0.016f, 0.0151879f, 0.0255f},
};

// The deepest section, column 6, as the model has it.
const SamplePoint kBodyColumn6[] = {
    {0, 6, {-0.15756f, 0.0f, 0.118141f, 0.0233084f, 0.0f, 0.999728f, 0.407563f, 1.7421f}},
    {1, 6, {-0.15756f, -0.0287686f, 0.109199f, 0.0228092f, -0.496604f, 0.867677f, 0.411345f, 1.70795f}},
    {2, 6, {-0.15756f, -0.0524428f, 0.0893598f, 0.0284184f, -0.730057f, 0.682795f, 0.414458f, 1.66536f}},
    {3, 6, {-0.15756f, -0.0713583f, 0.0640498f, 0.0282161f, -0.873704f, 0.485639f, 0.416945f, 1.62484f}},
    {4, 6, {-0.15756f, -0.0825774f, 0.0343458f, 0.0278857f, -0.973134f, 0.228546f, 0.41842f, 1.58728f}},
    {5, 6, {-0.15756f, -0.0853781f, -0.000977f, 0.0013715f, -0.981742f, -0.190214f, 0.418788f, 1.54678f}},
    {6, 6, {-0.15756f, -0.0693757f, -0.0292214f, -0.0485506f, -0.675236f, -0.736002f, 0.416684f, 1.50658f}},
    {7, 6, {-0.15756f, -0.0357999f, -0.0469549f, -0.0572186f, -0.342146f, -0.937903f, 0.41227f, 1.46276f}},
    {8, 6, {-0.15756f, 0.0f, -0.0547598f, -0.0576151f, 0.0f, -0.998339f, 0.407563f, 1.42584f}},
};

// The rows of the head's and the tail root's columns do not share one x: the
// sides of the head reach further forward than its top, and the tail root
// bulges back at the flank.
const float kHeadColumnX[9] = {-0.441948f, -0.4445f, -0.4475f, -0.4505f, -0.452262f,
                               -0.4515f,   -0.4505f, -0.4498f, -0.449351f};
const float kTailColumnX[9] = {0.288167f, 0.2886f, 0.289f, 0.2893f, 0.289548f, 0.2892f, 0.2886f, 0.2882f, 0.287929f};

// Which segment (or the mean of two) each column of the single fins follows.
struct SegPair {
    int8_t a, b;
};
const SegPair kDorsalSegs[P::kDorsalValues] = {{4, 5}, {5, -1}, {6, -1}, {7, -1}, {7, 8}};
const SegPair kDorsal2Segs[P::kDorsal2Values] = {{7, 8}, {8, -1}, {9, -1}, {10, -1}, {11, -1}, {12, -1}, {13, -1}};
const SegPair kAnalSegs[P::kAnalValues] = {{7, 8},  {8, -1},  {8, 9},   {9, -1},   {9, -1}, {10, -1},
                                           {11, -1}, {11, 12}, {11, 12}, {12, -1}, {13, -1}};

constexpr float kPi = 3.14159265f;

// --- how the parts move -----------------------------------------------------------

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
const DispRule kDorsalDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false}};
// Both pectoral edges swing the same way.
const DispRule kPectoralDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 1, 1, 0, true, false}};
// The pelvic fins beat in mirror image, both rows.
const DispRule kPelvicDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true}};
const DispRule kTailStalkDisp[] = {{kAllRows, 0, -1, Fixed(TailAt(13)), 0, 1, 0, true, false}};
const DispRule kTailFinDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(13)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

float Lerp(float a, float b, float u) { return a + (b - a) * u; }

struct Model : PartModel<P::kPartCount> {
    Pick dorsalSeg[P::kDorsalValues], dorsal2Seg[P::kDorsal2Values], dorsal2Tail[P::kDorsal2Values];
    Pick analSeg[P::kAnalValues], analTail[P::kAnalValues];
    DispRule dorsal2Disp[2], analDisp[2];

    static void Picks(const SegPair* pairs, int n, ValueSrc src, Pick* out)
    {
        for (int i = 0; i < n; ++i) out[i] = {src, pairs[i].a, pairs[i].b, 0.0f};
    }

    // The body's points of one column, rows in order.
    std::vector<PartVertex> BodyColumn(int col, std::initializer_list<int> rows) const
    {
        std::vector<PartVertex> out;
        for (int r : rows) out.push_back(tables[P::kBody][static_cast<size_t>(r) * P::kSegments + col]);
        return out;
    }

    void BuildBody()
    {
        const FishTextureRegion* tex = kSculpinTextureLayout;
        MeshSpec& body = specs[P::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 9, P::kSegments, -0.452262f, 0.289548f, -0.100075f, 0.100075f,
                       -0.0547598f, 0.119561f, tex[0]);
        body.sections = kBodySections;
        body.unwrapped = true;
        body.samples = kBodyColumn6;
        body.sampleCount = 9;
        body.anchorSpread = 2;
        std::vector<PartVertex>& t = tables[P::kBody];
        t = GeneratePartTable(body);
        const int K = P::kSegments;
        auto at = [&](int r, int k) -> PartVertex& { return t[static_cast<size_t>(r) * K + k]; };
        for (int r = 0; r < 9; ++r) {
            at(r, 0).x = kHeadColumnX[r];
            at(r, K - 1).x = kTailColumnX[r];
        }
        // Row 5 of the head column lies on the line from row 4 to row 6, where
        // the lower jaw joins the head in one straight edge.
        PartVertex& mid = at(5, 0);
        mid.x = (at(4, 0).x + at(6, 0).x) * 0.5f;
        mid.y = (at(4, 0).y + at(6, 0).y) * 0.5f;
        mid.z = (at(4, 0).z + at(6, 0).z) * 0.5f;
        for (int k : {0, K - 1})
            for (int r = 0; r < 9; ++r)
                at(r, k).s = body.sMin + (at(r, k).x - body.xMin) / (body.xMax - body.xMin) * (body.sMax - body.sMin);
    }

    void BuildJaws()
    {
        const FishTextureRegion* tex = kSculpinTextureLayout;
        // The snout's tip: a small section whose mouth line droops below the
        // head's widest line, the lower jaw just behind the upper one.
        const float mouthTip = -0.0137135f, topTip = 0.006f, bottomTip = -0.0205f, halfTip = 0.012f;
        MeshSpec& upper = specs[P::kUpperJaw];
        upper = BoxSpec("upper jaw", MeshShape::HalfShell, 5, 4, -0.499795f, -0.441948f, -0.0558487f, 0.0558487f,
                        -0.0137135f, 0.0874396f, tex[1]);
        std::vector<PartVertex> tips;
        for (int r = 0; r < 5; ++r) {
            const float th = 0.5f * kPi * static_cast<float>(r) / 4.0f;
            tips.push_back({-0.499795f + 0.004f * (1.0f - r / 4.0f), -halfTip * std::sin(th),
                            mouthTip + (topTip - mouthTip) * std::cos(th), 0, 0, 0, 0, 0});
        }
        tables[P::kUpperJaw] = SnoutTable(upper, {.ring = BodyColumn(0, {0, 1, 2, 3, 4}), .tips = tips, .power = 1.6f});

        MeshSpec& lower = specs[P::kLowerJaw];
        lower = BoxSpec("lower jaw", MeshShape::HalfShell, 4, 4, -0.499637f, -0.449351f, -0.0558487f, 0.0558487f,
                        -0.022024f, 0.015933f, tex[2]);
        tips.clear();
        const float angles[4] = {0.5f * kPi, 0.75f * kPi, 0.875f * kPi, kPi};
        for (int r = 0; r < 4; ++r) {
            const float th = angles[r];
            tips.push_back({-0.499637f + 0.002f * static_cast<float>(r) / 3.0f, -halfTip * std::sin(th),
                            mouthTip + (mouthTip - bottomTip) * std::cos(th), 0, 0, 0, 0, 0});
        }
        tables[P::kLowerJaw] = SnoutTable(lower, {.ring = BodyColumn(0, {4, 6, 7, 8}), .tips = tips, .power = 1.6f});
    }

    // A fin of two rows over 'n' columns: root points along the body, edge
    // points out from them; fitted to its box, seen from the fish's left.
    void Fin(int part, const char* name, int n, float x0, float x1, float y0, float y1, float z0, float z1,
             const FishTextureRegion& tex, const PointAt& at)
    {
        specs[part] = BoxSpec(name, MeshShape::Fin, 2, n, x0, x1, y0, y1, z0, z1, tex);
        tables[part] = BuildFittedPartTable(specs[part], at, LeftOf, kFitFloatSpans);
    }

    void BuildFins()
    {
        const FishTextureRegion* tex = kSculpinTextureLayout;
        // First dorsal: low and rounded, spiny; its root along the back.
        const float d1x[5] = {-0.2548f, -0.2233f, -0.1576f, -0.0918f, -0.0536f};
        const float d1h[5] = {0.028f, 0.05f, 0.056f, 0.045f, 0.018f};
        Fin(P::kFirstDorsalFin, "first dorsal fin", 5, -0.254805f, -0.0536306f, -0.0038201f, 0.0002496f, 0.114046f,
            0.170368f, tex[3], [&](int r, int k, float p[3]) {
                const float bend = std::sin(kPi * (0.15f + 0.7f * k / 4.0f));
                p[0] = d1x[k] + (r ? 0.008f * (1.0f - k / 4.0f) : 0.0f);
                p[1] = r ? -0.0038201f * bend : 0.0002496f;
                p[2] = 0.1145f + (r ? d1h[k] : 0.0f);
            });
        // Second dorsal: long and even, its root following the back down to the tail.
        const float d2x[7] = {-0.0522f, -0.026f, 0.0397f, 0.1055f, 0.1712f, 0.237f, 0.2854f};
        const float d2root[7] = {0.109f, 0.107f, 0.101f, 0.094f, 0.087f, 0.08f, 0.0739f};
        const float d2h[7] = {0.03f, 0.055f, 0.062f, 0.062f, 0.058f, 0.046f, 0.022f};
        Fin(P::kSecondDorsalFin, "second dorsal fin", 7, -0.0522449f, 0.285424f, -0.0062656f, 0.0002496f, 0.0738829f,
            0.172415f, tex[4], [&](int r, int k, float p[3]) {
                p[0] = d2x[k] - (r && k == 6 ? 0.004f : 0.0f);
                p[1] = r ? -0.0062656f * std::sin(kPi * (0.2f + 0.6f * k / 6.0f)) : 0.0002496f;
                p[2] = d2root[k] + (r ? d2h[k] : 0.0f);
            });
        // Pectoral fins: broad fans from a short root on the flank behind the
        // head, spread from up and forward round to down and back.
        Fin(P::kLeftPectoralFin, "pectoral fin", P::kPectoralValues, -0.317974f, -0.0929056f, -0.190224f,
            -0.0408488f, -0.0884086f, 0.0974001f, tex[5], [&](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / (P::kPectoralValues - 1);
                if (r == 0) {
                    p[0] = -0.236f + 0.022f * u;
                    p[1] = -0.0408488f - 0.006f * std::sin(kPi * u);
                    p[2] = 0.036f - 0.07f * u;
                    return;
                }
                const float a = (135.0f - 255.0f * u) * kPi / 180.0f;
                p[0] = -0.2248f + 0.1318f * std::cos(a);
                // Spread most toward the back, close to the flank at the fan's ends.
                const float c = std::cos(0.5f * a);
                p[1] = -0.0408488f - 0.1494f * (0.2f + 0.8f * c * c);
                p[2] = -0.0022f + 0.0996f * std::sin(a);
            });
        specs[P::kRightPectoralFin] = specs[P::kLeftPectoralFin];
        tables[P::kRightPectoralFin] = tables[P::kLeftPectoralFin];
        // Pelvic fins: small, under the throat, from the root (column 0) down
        // to the tip; row 0 the front edge, row 1 the rear.
        Fin(P::kLeftPelvicFin, "pelvic fin", P::kPelvicValues, -0.300389f, -0.164375f, -0.0279987f, -0.0065629f,
            -0.17118f, -0.0334308f, tex[6], [&](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / (P::kPelvicValues - 1);
                p[0] = r ? Lerp(-0.17f, -0.205f, u * u) : Lerp(-0.3f, -0.245f, u);
                p[1] = -0.0066f - 0.0214f * u;
                p[2] = -0.0334f - 0.1378f * u * (r ? 0.85f : 1.0f);
            });
        specs[P::kRightPelvicFin] = specs[P::kLeftPelvicFin];
        tables[P::kRightPelvicFin] = tables[P::kLeftPelvicFin];
        // Anal fin: long and low under the rear half, rows from the belly down.
        MeshSpec& anal = specs[P::kAnalFin];
        anal = BoxSpec("anal fin", MeshShape::Fin, 5, P::kAnalValues, -0.0471567f, 0.274601f, -0.0002496f, 0.005879f,
                       -0.132241f, -0.0154388f, tex[7]);
        tables[P::kAnalFin] = BuildFittedPartTable(
            anal,
            [&](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / (P::kAnalValues - 1), w = static_cast<float>(r) / 4.0f;
                const float root = Lerp(-0.0535f, -0.0175f, u) + 0.003f;
                const float depth = 0.08f * (0.7f + 0.3f * std::sin(kPi * std::min(1.0f, u * 1.3f))) * (1.0f - 0.55f * u * u);
                p[0] = Lerp(-0.0472f, 0.2546f, u) + 0.02f * w;
                p[1] = -0.0002496f + 0.0061286f * w * std::sin(kPi * (0.2f + 0.6f * u));
                p[2] = root - depth * w;
            },
            LeftOf, kFitFloatSpans);
    }

    void BuildTail()
    {
        const FishTextureRegion* tex = kSculpinTextureLayout;
        // The stalk: ring 0 is the body's last column, ring 2 a vertical line
        // at the tail fin's root.
        MeshSpec& stalk = specs[P::kTailStalk];
        stalk = BoxSpec("tail stalk", MeshShape::HalfShell, 3, 9, 0.287929f, 0.342181f, -0.0151879f, 0.0151879f,
                        -0.0287028f, 0.0953326f, tex[8]);
        const std::vector<PartVertex> last = BodyColumn(P::kSegments - 1, {0, 1, 2, 3, 4, 5, 6, 7, 8});
        // Each ring's columns run from its top (point 0) round the left flank to its bottom.
        std::vector<PartVertex> t = BuildPartTable(
            stalk,
            [&](int r, int k, float p[3]) {
                const float th = kPi * static_cast<float>(k) / 8.0f;
                if (r == 0) {
                    p[0] = last[static_cast<size_t>(k)].x, p[1] = last[static_cast<size_t>(k)].y,
                    p[2] = last[static_cast<size_t>(k)].z;
                } else if (r == 1) {
                    const float mid = 0.03f, top = 0.088f, bottom = -0.0225f;
                    p[0] = 0.316f;
                    p[1] = -0.0095f * std::sin(th);
                    p[2] = mid + (std::cos(th) >= 0.0f ? top - mid : mid - bottom) * std::cos(th);
                } else {
                    p[0] = 0.342181f - 0.004f * std::sin(th);
                    p[1] = 0.0f;
                    p[2] = Lerp(0.0953326f, -0.0287028f, static_cast<float>(k) / 8.0f);
                }
            },
            [](const PartVertex& v, float in[3]) { in[0] = v.x, in[1] = 0.0f, in[2] = 0.03f; });
        TextureBy(t, stalk, [&](const PartVertex& v, int r, int, float st[2]) {
            st[0] = Lerp(stalk.sMin, stalk.sMax, (v.x - stalk.xMin) / (stalk.xMax - stalk.xMin));
            (void)r;
            st[1] = Lerp(stalk.tMin, stalk.tMax, (v.z - stalk.zMin) / (stalk.zMax - stalk.zMin));
        });
        // The rings are the table's rows.
        std::vector<PartVertex> rings(27);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 9; ++k) rings[static_cast<size_t>(r) * 9 + k] = t[static_cast<size_t>(r) * 9 + k];
        for (int k = 0; k < 9; ++k) {
            // Ring 0 is lit as the body is.
            PartVertex& v = rings[static_cast<size_t>(k)];
            v.nx = last[static_cast<size_t>(k)].nx, v.ny = last[static_cast<size_t>(k)].ny,
            v.nz = last[static_cast<size_t>(k)].nz;
        }
        tables[P::kTailStalk] = rings;

        // The fin: a rounded fan, columns from its top to its bottom; the last
        // two edge points are one.
        Fin(P::kTailFin, "tail fin", P::kTailFinValues, 0.308784f, 0.5f, -0.0036807f, 0.0002496f, -0.067488f,
            0.131267f, tex[9], [&](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 8.0f, ue = static_cast<float>(std::min(k, 7)) / 7.0f;
                if (r == 0) {
                    p[0] = 0.309f + 0.025f * std::sin(kPi * u);
                    p[1] = 0.0002496f;
                    p[2] = Lerp(0.088f, -0.024f, u);
                    return;
                }
                p[0] = 0.43f + 0.07f * std::pow(std::max(0.0f, std::sin(kPi * ue)), 0.6f);
                p[1] = -0.0036807f * std::sin(kPi * ue);
                p[2] = Lerp(0.131267f, -0.067488f, ue);
            });
    }

    // An eye on top of the head: rings of 8 (on the head), 4 and 4 (the
    // bulge and its top) points round an axis that leans out to the side.
    void BuildEyes()
    {
        const FishTextureRegion& tex = kSculpinTextureLayout[10];
        const float radius[3] = {0.36f, 0.82f, 1.0f};  // rings 0, 1, 2
        const float lift[3] = {0.9f, 0.5f, 0.0f};
        const float ax = 0.0f, ay = -0.45f, az = 0.893f;  // the eye's axis (unit length)
        struct Pt {
            float p[3], n[3], st[2];
        };
        auto ringPoint = [&](int ring, float phi) {
            const float e2[3] = {0.0f, az, -ay};  // across the axis, in the y-z plane
            Pt q{};
            const float c = std::cos(phi), s = std::sin(phi);
            const float d[3] = {c + 0.0f, s * e2[1], s * e2[2]};
            q.p[0] = radius[ring] * d[0] + lift[ring] * ax;
            q.p[1] = radius[ring] * d[1] + lift[ring] * ay;
            q.p[2] = radius[ring] * d[2] + lift[ring] * az;
            // The normal leans from the axis out to the ring's side.
            const float n[3] = {q.p[0] + 0.4f * ax, q.p[1] + 0.4f * ay, q.p[2] + 0.4f * az};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            for (int i = 0; i < 3; ++i) q.n[i] = n[i] / len;
            q.st[0] = 0.5f + 0.5f * radius[ring] * c;
            q.st[1] = 0.5f + 0.5f * radius[ring] * s;
            return q;
        };
        std::vector<Pt> ring0, ring1, ring2;
        for (int i = 0; i < 5; ++i) {
            const float phi = 2.0f * kPi * (static_cast<float>(i % 4) + 0.25f) / 4.0f;
            ring0.push_back(ringPoint(0, phi));
            ring1.push_back(ringPoint(1, phi));
        }
        for (int i = 0; i < 10; ++i) ring2.push_back(ringPoint(2, 2.0f * kPi * static_cast<float>(i < 8 ? i : 0) / 8.0f));
        // Into the eye's box: the base ring spans it in x, the top reaches its height.
        const float box[3][2] = {{-0.444602f, -0.396405f}, {-0.0501825f, -0.0132471f}, {0.041846f, 0.0921692f}};
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const auto* ring : {&ring0, &ring1, &ring2})
            for (const Pt& q : *ring)
                for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], q.p[i]), hi[i] = std::max(hi[i], q.p[i]);
        auto vertex = [&](const Pt& q) {
            float p[3];
            for (int i = 0; i < 3; ++i) p[i] = box[i][0] + (q.p[i] - lo[i]) / (hi[i] - lo[i]) * (box[i][1] - box[i][0]);
            return PartVertex{p[0], p[1], p[2], q.n[0], q.n[1], q.n[2], Lerp(tex.sMin, tex.sMax, q.st[0]),
                              Lerp(tex.tMin, tex.tMax, q.st[1])};
        };
        // Strip 1 pairs ring 0 with ring 1, strip 2 ring 2 with ring 1; every
        // ring-1 point (and ring-0 point) serves two columns.
        std::vector<PartVertex> cap(20), base(20);
        for (int i = 0; i < 10; ++i) {
            cap[static_cast<size_t>(i)] = vertex(ring0[static_cast<size_t>(i / 2)]);
            cap[static_cast<size_t>(10 + i)] = vertex(ring1[static_cast<size_t>(i / 2)]);
            base[static_cast<size_t>(i)] = vertex(ring2[static_cast<size_t>(i)]);
            base[static_cast<size_t>(10 + i)] = vertex(ring1[static_cast<size_t>(i / 2)]);
        }
        for (int e : {P::kLeftEyeCap, P::kRightEyeCap}) {
            specs[e] = BoxSpec("eye", MeshShape::Fin, 2, 10, box[0][0], box[0][1], box[1][0], box[1][1], box[2][0],
                               box[2][1], tex);
            tables[e] = cap;
        }
        for (int e : {P::kLeftEyeBase, P::kRightEyeBase}) {
            specs[e] = specs[P::kLeftEyeCap];
            tables[e] = base;
        }
    }

    Model()
    {
        BuildBody();
        BuildJaws();
        BuildFins();
        BuildTail();
        BuildEyes();

        Picks(kDorsalSegs, P::kDorsalValues, ValueSrc::Seg, dorsalSeg);
        Picks(kDorsal2Segs, P::kDorsal2Values, ValueSrc::Seg, dorsal2Seg);
        Picks(kDorsal2Segs, P::kDorsal2Values, ValueSrc::Tail, dorsal2Tail);
        Picks(kAnalSegs, P::kAnalValues, ValueSrc::Seg, analSeg);
        Picks(kAnalSegs, P::kAnalValues, ValueSrc::Tail, analTail);
        dorsal2Disp[0] = {kAllRows, 0, -1, MapOf(dorsal2Tail), 0, 1, 0, true, false};
        dorsal2Disp[1] = {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false};
        analDisp[0] = {kAllRows, 0, -1, MapOf(analTail), 0, 1, 0, true, false};
        analDisp[1] = {Row(1) | Row(2) | Row(3) | Row(4), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false};

        auto once = [](Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; };
        auto perColumn = [](ColumnRule r) { return FrameRule{FrameMode::PerColumn, r, nullptr}; };
        SetMesh(P::kBody, perColumn(ColumnOf(ValueSrc::Seg, 0)), kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, once(SegAt(0)), kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(P::kLowerJaw, once(SegAt(0)), kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kFirstDorsalFin, perColumn(MapOf(dorsalSeg)), kDorsalDisp, Mirror::None);
        SetMesh(P::kSecondDorsalFin, perColumn(MapOf(dorsal2Seg)), dorsal2Disp, Mirror::None);
        SetMesh(P::kLeftPectoralFin, once(SegAt(4)), kPectoralDisp, Mirror::None);
        SetMesh(P::kRightPectoralFin, once(SegAt(4)), kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftPelvicFin, once(SegAt(5)), kPelvicDisp, Mirror::None);
        SetMesh(P::kRightPelvicFin, once(SegAt(5)), kPelvicDisp, Mirror::MirroredOnly);
        SetMesh(P::kAnalFin, perColumn(MapOf(analSeg)), analDisp, Mirror::None);
        SetMesh(P::kTailStalk, once(SegAt(13)), kTailStalkDisp, Mirror::StripByStrip);
        SetMesh(P::kTailFin, once(SegAt(13)), kTailFinDisp, Mirror::None);
        SetMesh(P::kLeftEyeCap, once(SegAt(1)), kEyeDisp, Mirror::None);
        SetMesh(P::kLeftEyeBase, once(SegAt(1)), kEyeDisp, Mirror::None);
        SetMesh(P::kRightEyeCap, once(SegAt(1)), kEyeDisp, Mirror::MirroredOnly);
        SetMesh(P::kRightEyeBase, once(SegAt(1)), kEyeDisp, Mirror::MirroredOnly);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

// Phase steps on every 7th call (threshold 5) or every 4th (threshold 2).
const SineShape kEvery7th{.threshold = 5};
const SineShape kEvery4th{.threshold = 2};
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kEvery7th},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kEvery4th},
    {{0.0f, 0, FishPiOver(24), 0.05f, FishPiOver(8)}, kEvery4th},
    {{0.0f, 0, FishPiOver(20), 0.0f, FishPiOver(8)}, {.threshold = 2, .ramp = WaveRamp::RampUp, .k = 0.004f, .storeAmp = false}},
    {{0.0f, 0, FishPiOver(2), 0.01f, FishPiOver(6)}, kEvery7th},
    {{0.0f, 0, FishPiOver(4), 0.03f, FishPiOver(6)}, kEvery7th},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Jaw, kLowerJawW, P::kJawValues},
    {FishStep::TimedJaw, kUpperJawW, P::kJawValues},
    {FishStep::Fin, kDorsalW, P::kDorsalValues, 0},
    {FishStep::Fin, kDorsal2W, P::kDorsal2Values, 1},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 2},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 3},
    {FishStep::Fin, kAnalW, P::kAnalValues, 4},
    {FishStep::Fin, kTailFinW, P::kTailFinValues, 5},
    {FishStep::Jitter},
};

constexpr int kWaveOf[P::kPartCount] = {-1,         kUpperJawW, kLowerJawW, kDorsalW, kDorsal2W, kPectoralW,
                                        kPectoralW, kPelvicW,   kPelvicW,   kAnalW,   -1,        kTailFinW,
                                        -1,         -1,         -1,         -1};
// The anal fin a second time, after the eyes, exactly as before.
constexpr int kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, P::kAnalFin};

// The jaws step i x 0.003; the mouth opens or shuts every 22nd call.
const FishDescription kSculpin{kInfo,
                              {5, 10, 0.01f, false},
                              {0.0f, 0, FishPiOver(14), 0.0f, FishPiOver(6)},
                              kFins,
                              kSteps,
                              &Meshes,
                              kWaveOf,
                              {.timed = {}, .timedStep = 0.003f, .timer = {20, 0, nullptr}, .spread = {}, .spreadStep = 0.003f},
                              kOrder};

} // namespace

const PartMesh& CFishSculpin::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishSculpin::Spec(int part) { return TheModel().specs[part]; }
int CFishSculpin::WaveLength(int part) { return DescribedLengths(kSculpin, part).wave; }

CFishSculpin::CFishSculpin() : CFishTimedJaws(kSculpin)
{
    FinishConstruction();  // the fourth draw, whose value nothing reads
}

}  // namespace pelagora::fish
