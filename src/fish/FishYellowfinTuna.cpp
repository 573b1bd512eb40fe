#include "fish/FishYellowfinTuna.h"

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

using P = CFishYellowfinTuna;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kTailFinW, kDorsalW, kPectoralW, kPelvicW, kUpperJawW, kLowerJawW, kDorsalAngles, kFinletAngles, kFinletSway };

const FishClassInfo kInfo{
    .size = 4, .speed = 0.21f, .segments = P::kSegments, .hasJitter = true, .headPoint = {0.5f, -0.00025f, 0.122318f}};

constexpr float kPi = 3.14159265f;

float Lerp(float a, float b, float u) { return a + (b - a) * u; }

// --- tables -------------------------------------------------------------------

// The body's stations: x, back, belly, half width (at the widest, half way
// down), and the mid height.
const ShellSection kBodySections[15] = {
    {-0.431f, 0.034f, -0.084f, 0.044f, -0.025f},  {-0.395f, 0.055f, -0.104f, 0.053f, -0.0245f},
    {-0.357f, 0.070f, -0.116f, 0.068f, -0.023f},  {-0.299f, 0.085f, -0.129f, 0.074f, -0.022f},
    {-0.241f, 0.098f, -0.138f, 0.086f, -0.020f},  {-0.169f, 0.107f, -0.142f, 0.092f, -0.0175f},
    {-0.097f, 0.108f, -0.143f, 0.093f, -0.0175f}, {-0.023f, 0.106f, -0.138f, 0.088f, -0.016f},
    {0.052f, 0.089f, -0.124f, 0.075f, -0.0175f},  {0.125f, 0.063f, -0.099f, 0.058f, -0.018f},
    {0.197f, 0.038f, -0.076f, 0.042f, -0.019f},   {0.264f, 0.015f, -0.050f, 0.030f, -0.0175f},
    {0.331f, -0.003f, -0.035f, 0.020f, -0.019f},  {0.392f, -0.008f, -0.031f, 0.015f, -0.0195f},
    {0.419f, -0.013f, -0.025f, 0.0f, -0.019f},
};

// The first two vertices of the first strip, as the model has them.
const SamplePoint kBodySnout[] = {
    {0, 0, {-0.430612f, 0.0f, 0.0338201f, -0.49718f, 0.0f, 0.867647f, 0.0801838f, 1.19602f}},
    {1, 0, {-0.433642f, -0.0177041f, 0.0288046f, -0.499515f, -0.260016f, 0.826364f, 0.0769385f, 1.19064f}},
};

// The tail fin's outline: where the lobes' tips and the fork's notch lie.
constexpr float kLowerTip[2] = {0.499932f, -0.181737f};
constexpr float kNotch[2] = {0.437247f, -0.0192713f};
constexpr float kUpperTip[2] = {0.492744f, 0.120541f};

// --- how the parts move -----------------------------------------------------------

const DispRule kBodyDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kUpperJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kLowerJawDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, -1, true, false}};
// Row 0 is the free edge.
const DispRule kDorsalDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false}};
// The finlets are drawn with their own angles and sways in place of the segment and tail arrays.
const DispRule kFinletDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};
const DispRule kPectoralDisp[] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 0, 1, true, false}};
const DispRule kPelvicDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, true}};
const DispRule kTailDisp[] = {
    {kAllRows, 0, -1, Fixed(TailAt(13)), 0, 1, 0, true, false},
    {Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false},
};
const DispRule kEyeDisp[] = {{kAllRows, 0, -1, Fixed(JitterValue()), 1, 0, 1, true, false}};

// Front-edge points (row 0) and rear-edge points (row 1) turn by their own segments.
const ColumnRule kSecondDorsalFrames[2] = {Fixed(SegAt(7)), Fixed(SegAt(8))};
const ColumnRule kPectoralFrames[2] = {Fixed(SegAt(3)), Fixed(SegAt(4))};
const ColumnRule kTailFrames[2] = {Fixed(SegAt(13)), Fixed(SegAt(14))};

struct Model : PartModel<P::kPartCount> {
    std::vector<PartVertex> BodyColumn(int col, int r0, int r1) const
    {
        std::vector<PartVertex> out;
        for (int r = r0; r <= r1; ++r) out.push_back(tables[P::kBody][static_cast<size_t>(r) * 15 + col]);
        return out;
    }

    void BuildBody()
    {
        const FishTextureRegion* tex = kYellowfinTunaTextureLayout;
        MeshSpec& body = specs[P::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 9, 15, -0.437f, 0.423f, -0.093f, 0.093f, -0.143f, 0.108f, tex[0]);
        body.sections = kBodySections;
        body.unwrapped = true;
        body.samples = kBodySnout;
        body.sampleCount = 2;
        std::vector<PartVertex>& t = tables[P::kBody];
        t = GeneratePartTable(body);
        auto at = [&](int r, int k) -> PartVertex& { return t[static_cast<size_t>(r) * 15 + k]; };
        // Below the mouth line the head narrows: the lower jaw is slimmer than the upper.
        at(5, 0).y = -0.039f;
        // s runs with x along the flank as one side view; t round each column from
        // the back to the belly, in proportion to the column's girth.
        float girth[15], most = 0.0f;
        for (int k = 0; k < 15; ++k) {
            girth[k] = 0.0f;
            for (int r = 1; r < 9; ++r)
                girth[k] += std::hypot(at(r, k).y - at(r - 1, k).y, at(r, k).z - at(r - 1, k).z);
            most = std::max(most, girth[k]);
        }
        const float mid = (body.tMin + body.tMax) * 0.5f;
        for (int k = 0; k < 15; ++k)
            for (int r = 0; r < 9; ++r) {
                PartVertex& v = at(r, k);
                v.s = std::clamp(0.0801838f + (v.x + 0.430612f) * 1.07086f, body.sMin, body.sMax);
                v.t = mid + (v.t - mid) * girth[k] / most;
            }
        ApplySamples(t, body);
    }

    void BuildJaws()
    {
        const FishTextureRegion* tex = kYellowfinTunaTextureLayout;
        // The snout's tip is a short line on the mid-plane; the mouth line slopes
        // down to it, and the lower jaw reaches a little further forward.
        MeshSpec& upper = specs[P::kUpperJaw];
        upper = BoxSpec("upper jaw", MeshShape::HalfShell, 6, 4, -0.498f, -0.425f, -0.044f, 0.044f, -0.050f, 0.034f,
                        tex[1]);
        std::vector<PartVertex> tips;
        for (int r = 0; r < 6; ++r) {
            const float w = static_cast<float>(r) / 5.0f;
            tips.push_back({Lerp(-0.489f, -0.498f, w), 0.0f, Lerp(-0.039f, -0.050f, w), 0, 0, 0, 0, 0});
        }
        // s along the snout, t down its rows from the top line to the mouth, so
        // that the picture's bands follow the rows as on the flank.
        auto byRows = [](const MeshSpec& spec) {
            return [&spec](const PartVertex& v, int r, int, float st[2]) {
                st[0] = Lerp(spec.sMin, spec.sMax, (v.x - spec.xMin) / (spec.xMax - spec.xMin));
                st[1] = Lerp(spec.tMax, spec.tMin, static_cast<float>(r) / static_cast<float>(spec.rows - 1));
            };
        };
        tables[P::kUpperJaw] = SnoutTable(upper, {.ring = BodyColumn(0, 0, 5), .tips = tips, .power = 1.4f}, byRows(upper));

        MeshSpec& lower = specs[P::kLowerJaw];
        lower = BoxSpec("lower jaw", MeshShape::HalfShell, 4, 4, -0.500f, -0.429f, -0.039f, 0.039f, -0.084f, -0.027f,
                        tex[2]);
        tips.clear();
        for (int r = 0; r < 4; ++r) {
            const float w = static_cast<float>(r) / 3.0f;
            tips.push_back({Lerp(-0.500f, -0.492f, w), 0.0f, Lerp(-0.050f, -0.058f, w), 0, 0, 0, 0, 0});
        }
        tables[P::kLowerJaw] = SnoutTable(lower, {.ring = BodyColumn(0, 5, 8), .tips = tips, .power = 1.4f}, byRows(lower));
    }

    void Fin(int part, const char* name, int rows, int cols, float x0, float x1, float y0, float y1, float z0,
             float z1, const FishTextureRegion& tex, const PointAt& at, const TexAt& texAt = {})
    {
        specs[part] = BoxSpec(name, MeshShape::Fin, rows, cols, x0, x1, y0, y1, z0, z1, tex);
        tables[part] = BuildFittedPartTable(specs[part], at, LeftOf, kFitFloatSpans);
        TextureBy(tables[part], specs[part], texAt);
    }

    // A row of finlets along the back (up) or the belly: row 0 the base line,
    // row 1 out at a finlet's tip in every even column and back on the base in
    // every odd one, so that each tip stands between two flat columns.
    void Finlets(int part, const char* name, bool up, float x0, float x1, float y1, float z0, float z1,
                 const FishTextureRegion& tex)
    {
        Fin(part, name, 2, P::kFinletPairs, x0, x1, 0.00025f, y1, z0, z1, tex, [&](int r, int k, float p[3]) {
            const float u = static_cast<float>(k) / (P::kFinletPairs - 1);
            const bool tip = r == 1 && k % 2 == 0;
            const float base = up ? Lerp(0.064f, -0.016f, u) : Lerp(-0.092f, -0.010f, u);
            const float height = (up ? 1.0f : -1.0f) * 0.022f * (1.0f - 0.35f * u);
            p[0] = Lerp(x0, x1 - 0.012f, u) + (tip ? 0.012f : 0.0f);
            p[1] = tip ? y1 : 0.00025f;
            p[2] = base + (tip ? height : 0.0f);
        });
    }

    void BuildFins()
    {
        const FishTextureRegion* tex = kYellowfinTunaTextureLayout;
        // First dorsal: tall at the front, falling away; row 0 the edge.
        Fin(P::kFirstDorsalFin, "first dorsal fin", 2, 10, -0.230f, -0.032f, -0.004f, -0.00025f, 0.097f, 0.205f,
            tex[3], [&](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 9.0f;
                const float base = Lerp(0.099f, 0.106f, u) - 0.002f;
                p[0] = Lerp(-0.230f, -0.045f, u) + (r == 0 ? 0.013f * (1.0f - u) + 0.012f * u : 0.0f);
                p[1] = r == 0 ? -0.004f * (1.0f - 0.6f * u) : -0.00025f;
                p[2] = base + (r == 0 ? 0.106f * std::pow(1.0f - u, 1.4f) + 0.006f : 0.0f);
            });
        // Second dorsal and anal fins: sickles from a base on the body's line
        // (column 0) to a tip swept back; row 0 the front edge, which bulges,
        // row 1 the hollow rear edge.
        auto sickle = [](const float front[2], const float rear[2], const float tip[2], int cols) {
            return [=](int r, int k, float p[3]) {
                const float v = static_cast<float>(k) / static_cast<float>(cols - 1);
                const float* b = r == 0 ? front : rear;
                p[0] = Lerp(b[0], tip[0], v);
                p[1] = -0.00025f;
                p[2] = Lerp(b[1], tip[1], std::pow(v, r == 0 ? 0.7f : 1.4f));
            };
        };
        const float d2Front[2] = {-0.013f, 0.103f}, d2Rear[2] = {0.06f, 0.083f}, d2Tip[2] = {0.179f, 0.140f};
        Fin(P::kSecondDorsalFin, "second dorsal fin", 2, 6, -0.013f, 0.179f, -0.00025f, -0.00025f, 0.083f, 0.140f,
            tex[4], sickle(d2Front, d2Rear, d2Tip, 6));
        const float aFront[2] = {0.051f, -0.121f}, aRear[2] = {0.125f, -0.103f}, aTip[2] = {0.217f, -0.182f};
        Fin(P::kAnalFin, "anal fin", 2, 5, 0.051f, 0.217f, -0.00025f, -0.00025f, -0.182f, -0.103f, tex[8],
            sickle(aFront, aRear, aTip, 5));
        Finlets(P::kUpperFinlets, "upper finlets", true, 0.066f, 0.369f, 0.006f, -0.028f, 0.078f, tex[5]);
        Finlets(P::kLowerFinlets, "lower finlets", false, 0.104f, 0.372f, 0.005f, -0.102f, -0.001f, tex[9]);
        // Pectoral fins: long sickles held out sideways, column 0 on the flank,
        // column 6 the tip where the two edges meet. t along the fin, s across.
        const FishTextureRegion& pt = tex[6];
        Fin(P::kLeftPectoralFin, "pectoral fin", 2, 7, -0.291f, -0.222f, -0.335f, -0.063f, -0.043f, 0.043f, pt,
            [&](int r, int k, float p[3]) {
                const float v = static_cast<float>(k) / 6.0f;
                p[0] = r == 0 ? Lerp(-0.291f, -0.238f, std::pow(v, 0.8f)) : Lerp(-0.224f, -0.238f, v);
                p[1] = Lerp(-0.063f, -0.335f, v);
                p[2] = (r == 0 ? 0.043f : 0.012f) - (r == 0 ? 0.068f : 0.037f) * v;
            },
            [&](const PartVertex&, int r, int k, float st[2]) {
                st[0] = r == 0 ? pt.sMin : pt.sMax;
                st[1] = Lerp(pt.tMin, pt.tMax, static_cast<float>(k) / 6.0f);
            });
        specs[P::kRightPectoralFin] = specs[P::kLeftPectoralFin];
        tables[P::kRightPectoralFin] = tables[P::kLeftPectoralFin];
        // Pelvic fins: small, under the front half; row 0 the hanging edge.
        Fin(P::kLeftPelvicFin, "pelvic fin", 2, 5, -0.256f, -0.190f, -0.055f, -0.017f, -0.205f, -0.131f, tex[7],
            [&](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / 4.0f;
                p[0] = Lerp(-0.256f, -0.190f, u) + (r == 0 ? 0.012f * u : 0.0f);
                p[1] = r == 0 ? -0.055f + 0.02f * u : -0.017f;
                p[2] = r == 0 ? Lerp(-0.205f, -0.15f, u) : Lerp(-0.131f, -0.134f, u);
            });
        specs[P::kRightPelvicFin] = specs[P::kLeftPelvicFin];
        tables[P::kRightPelvicFin] = tables[P::kLeftPelvicFin];
    }

    // The crescent tail: 13 root points at the end of the stalk, each serving
    // two of the 26 edge points round the outline from below the root, over
    // the lower lobe's tip, the notch and the upper lobe's tip, to above it.
    void BuildTail()
    {
        MeshSpec& tail = specs[P::kTailFin];
        tail = BoxSpec("tail fin", MeshShape::Fin, 2, P::kTailFinValues, 0.375f, kLowerTip[0], -0.005f, -0.00025f,
                       kLowerTip[1], kUpperTip[1], kYellowfinTunaTextureLayout[10]);
        auto edge = [](int i, float p[2]) {
            if (i <= 2) {
                const float lead[3][2] = {{0.392f, -0.047f}, {0.446f, -0.116f}, {kLowerTip[0], kLowerTip[1]}};
                p[0] = lead[i][0], p[1] = lead[i][1];
            } else if (i == 12 || i == 23) {
                const float* at = i == 12 ? kNotch : kUpperTip;
                p[0] = at[0], p[1] = at[1];
            } else if (i < 12) {
                const float t = static_cast<float>(i - 2) / 10.0f;
                p[0] = Lerp(kLowerTip[0], kNotch[0], t) - 0.010f * std::sin(kPi * t);
                p[1] = Lerp(kLowerTip[1], kNotch[1], t);
            } else if (i < 23) {
                const float t = static_cast<float>(i - 12) / 11.0f;
                p[0] = Lerp(kNotch[0], kUpperTip[0], t) - 0.010f * std::sin(kPi * t);
                p[1] = Lerp(kNotch[1], kUpperTip[1], t);
            } else {
                const float trail[2][2] = {{0.444f, 0.068f}, {0.392f, 0.010f}};
                p[0] = trail[i - 24][0], p[1] = trail[i - 24][1];
            }
        };
        tables[P::kTailFin] = BuildPartTable(
            tail,
            [&](int r, int k, float p[3]) {
                if (r == 0) {
                    const float m = static_cast<float>(k / 2) / 12.0f;
                    p[0] = 0.375f + 0.041f * std::sin(kPi * m);
                    p[1] = -0.00025f;
                    p[2] = Lerp(-0.036f, -0.004f, m);
                    return;
                }
                float e[2];
                edge(k, e);
                p[0] = e[0];
                p[1] = -0.00025f - 0.00475f * std::fabs(std::sin(kPi * static_cast<float>(k) / 25.0f));
                p[2] = e[1];
            },
            LeftOf);
    }

    void BuildEyes()
    {
        // A dome on each side of the head: a closed ring on the head, a ring on
        // the bulge and the apex, 14 columns (the last one closing the ring).
        MeshSpec& eye = specs[P::kLeftEye];
        eye = BoxSpec("eye", MeshShape::Dome, 3, 14, -0.451f, -0.417f, -0.048f, -0.028f, -0.018f, 0.019f,
                      kYellowfinTunaTextureLayout[11]);
        eye.pointRows = Row(2);
        tables[P::kLeftEye] = GeneratePartTable(eye);
        specs[P::kRightEye] = eye;
        tables[P::kRightEye] = tables[P::kLeftEye];
    }

    Model()
    {
        BuildBody();
        BuildJaws();
        BuildFins();
        BuildTail();
        BuildEyes();

        auto once = [](Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; };
        const FrameRule byColumn{FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr};
        auto byRow = [](const ColumnRule* rules) { return FrameRule{FrameMode::PerVertex, {}, rules}; };
        SetMesh(P::kBody, byColumn, kBodyDisp, Mirror::StripByStrip);
        SetMesh(P::kUpperJaw, once(SegAt(0)), kUpperJawDisp, Mirror::StripByStrip);
        SetMesh(P::kLowerJaw, once(SegAt(0)), kLowerJawDisp, Mirror::StripByStrip);
        SetMesh(P::kFirstDorsalFin, byColumn, kDorsalDisp, Mirror::None);
        SetMesh(P::kSecondDorsalFin, byRow(kSecondDorsalFrames), {}, Mirror::None);
        SetMesh(P::kUpperFinlets, byColumn, kFinletDisp, Mirror::None);
        SetMesh(P::kLeftPectoralFin, byRow(kPectoralFrames), kPectoralDisp, Mirror::None);
        SetMesh(P::kRightPectoralFin, byRow(kPectoralFrames), kPectoralDisp, Mirror::MirroredOnly);
        SetMesh(P::kLeftPelvicFin, once(SegAt(4)), kPelvicDisp, Mirror::None);
        SetMesh(P::kRightPelvicFin, once(SegAt(4)), kPelvicDisp, Mirror::MirroredOnly);
        SetMesh(P::kAnalFin, once(SegAt(8)), {}, Mirror::None);
        SetMesh(P::kLowerFinlets, byColumn, kFinletDisp, Mirror::None);
        SetMesh(P::kTailFin, byRow(kTailFrames), kTailDisp, Mirror::None);
        SetMesh(P::kLeftEye, once(SegAt(0)), kEyeDisp, Mirror::None);
        SetMesh(P::kRightEye, once(SegAt(0)), kEyeDisp, Mirror::MirroredOnly);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }
const PartMesh* Meshes() { return TheModel().meshes; }

const SineShape kPlain{.threshold = 5};
const SineShape kRamp{.threshold = 5, .ramp = WaveRamp::RampUp, .k = 0.01f, .storeAmp = false};
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(24), 0.01f, FishPiOver(6)}, kPlain},
    {{0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)}, kPlain},
    {{0.0f, 0, FishPiOver(20), 0.0f, FishPiOver(8)}, kRamp},
    {{0.0f, 0, FishPiOver(24), 0.0f, FishPiOver(8)}, kRamp},
};

const FishStep kSteps[] = {
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Body, -1, P::kSegments},
    {FishStep::Fin, kTailFinW, P::kTailFinValues, 0},
    {FishStep::Fin, kDorsalW, P::kDorsalValues, 1},
    {FishStep::Fin, kPectoralW, P::kPectoralValues, 2},
    {FishStep::Fin, kPelvicW, P::kPelvicValues, 3},
    {FishStep::Jaw, kUpperJawW, P::kJawValues},
    {FishStep::TimedJaw, kLowerJawW, P::kJawValues},
    {FishStep::Jitter},
    {FishStep::Own},  // the first dorsal fin's and the finlets' frames
};

constexpr int kWaveOf[P::kPartCount] = {-1, kUpperJawW, kLowerJawW, kDorsalW, -1, -1, kPectoralW, kPectoralW,
                                        kPelvicW, kPelvicW, -1, -1, kTailFinW, -1, -1};
constexpr FishPartInputs kFinlets{kFinletAngles, kFinletSway};
constexpr FishPartInputs kInputs[P::kPartCount] = {{}, {}, {}, {kDorsalAngles, -1}, {}, kFinlets, {}, {}, {}, {},
                                                   {}, kFinlets, {}, {}, {}};

// The body waves every 7th call from segment 10; both jaws step i x 0.005
// from the one record, and open or shut every 22nd call.
const FishDescription kYellowfinTuna{kInfo,
                              {5, 10, 0.01f, false},
                              {0.0f, 0, FishPiOver(16), 0.0f, FishPiOver(6)},
                              kFins,
                              kSteps,
                              &Meshes,
                              kWaveOf,
                              {.timed = {},
                               .timedStep = 0.005f,
                               .timer = {20, 0, nullptr},
                               .spread = {},
                               .spreadStep = 0.0f,
                               .spreadFromTimed = true},
                              {},
                              kInputs};

} // namespace

const PartMesh& CFishYellowfinTuna::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishYellowfinTuna::Spec(int part) { return TheModel().specs[part]; }
int CFishYellowfinTuna::WaveLength(int part) { return DescribedLengths(kYellowfinTuna, part).wave; }

CFishYellowfinTuna::CFishYellowfinTuna() : CFishTimedJaws(kYellowfinTuna)
{
    FinishConstruction();  // rand() % 200, not kept
}

void CFishYellowfinTuna::DorsalAngles(const float* seg, float out[10])
{
    for (int k = 0; k < 10; ++k) out[k] = seg[4] - static_cast<float>(k) * ((seg[4] - seg[7]) * 0.1f);
}

void CFishYellowfinTuna::FinletFrames(const float* seg, const float* tail, float angle[kFinletPairs], float sway[kFinletPairs])
{
    const float a = (seg[9] + seg[8]) * 0.5f, b = (seg[13] + seg[12]) * 0.5f;
    const float w0 = (tail[9] + tail[8]) * 0.5f, w1 = (tail[13] + tail[12]) * 0.5f;
    for (int i = 0; i < kFinletPairs; ++i) {
        const float k = static_cast<float>(i / 2);
        angle[i] = a - k * ((a - b) * 0.1f);
        sway[i] = k * ((w1 - w0) * 0.1f) + w0;
    }
}

void CFishYellowfinTuna::AfterFin(int record, float* values, int n)
{
    // The tail fin: the points next to the lobes' tips stay where they are.
    if (record == 0 && n > 3) {
        values[3] = 0.0f;
        values[n - 3] = 0.0f;
    }
}

void CFishYellowfinTuna::OwnStep(int, FishFrame& f)
{
    DorsalAngles(f.seg, f.wave[kDorsalAngles]);
    FinletFrames(f.seg, f.tail, f.wave[kFinletAngles], f.wave[kFinletSway]);
}

}  // namespace pelagora::fish
