#include "fish/FishOceanSunfish.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

using P = CFishOceanSunfish;

// Draw's wave arrays: f.wave[k] by these indexes.
enum { kPectoralW, kTailFinW };

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.29f;
    c.segments = P::kSegments;
    c.headPoint[0] = 0.5f;
    c.headPoint[1] = -0.00025f;
    c.headPoint[2] = -0.0117898f;
    return c;
}();


constexpr float kPi = 3.14159265f;

float Lerp(float a, float b, float u) { return a + (b - a) * u; }

// --- the body's shape ----------------------------------------------------------

// The body as a function of u (0 at the snout's edge, 1 at the tail's root) and
// the angle th round a section (0 on the back line, pi on the belly line).
struct BodyShape {
    static float Top(float u)
    {
        return u <= 0.55f ? 0.1245f + 0.1171f * std::sin(0.5f * kPi * u / 0.55f)
                          : 0.2416f - 0.0336f * std::pow((u - 0.55f) / 0.45f, 2.0f);
    }
    static float Bottom(float u)
    {
        return u <= 0.55f ? -0.1177f - 0.1127f * std::sin(0.5f * kPi * u / 0.55f)
                          : -0.2304f + 0.0304f * std::pow((u - 0.55f) / 0.45f, 2.0f);
    }
    static float HalfWidth(float u)
    {
        return u <= 0.3f ? 0.0557f + 0.0369f * std::sin(0.5f * kPi * u / 0.3f)
                         : 0.0926f - 0.0676f * std::pow((u - 0.3f) / 0.7f, 1.3f);
    }
    static float Middle(float u) { return 0.0008f + 0.005f * u; }
    static void At(float u, float th, float p[3])
    {
        const float front = -0.2615f - 0.0045f * std::sin(th), rear = 0.21f + 0.0529f * std::sin(th);
        const float c = std::cos(th), mid = Middle(u);
        p[0] = Lerp(front, rear, u);
        p[1] = -HalfWidth(u) * std::sin(th);
        p[2] = mid + (c >= 0.0f ? Top(u) - mid : mid - Bottom(u)) * c;
    }
};

// One side view for the body and the snout: s from x, t from z.
constexpr SideProjection kSideView = SideByScale(-0.266f, 0.079f, 1.2571f, -0.2304f, 1.008f, 1.2564f);
// The tail's own side view, through its given points.
constexpr SideProjection kTailView = SideByScale(0.203346f, 0.801376f, 1.592f, 0.205873f, 1.66698f, 1.592f);

// The tail's first three columns as the model has them.
const SamplePoint kTailColumns[] = {
    {0, 0, {0.203346f, 0.0f, 0.205873f, 0.0768611f, 0.99251f, 0.0949535f, 0.801376f, 1.66698f}},
    {1, 0, {0.228816f, 0.0f, 0.199229f, 0.0311807f, 0.999004f, 0.0319323f, 0.841927f, 1.65641f}},
    {0, 1, {0.219341f, -0.00426513f, 0.151889f, 0.0368335f, -0.998208f, 0.0471533f, 0.826842f, 1.58103f}},
    {1, 1, {0.26979f, 0.0f, 0.166007f, 0.0f, 1.0f, 0.0f, 0.907161f, 1.60351f}},
    {0, 2, {0.232152f, -0.00459002f, 0.119543f, 0.0255115f, -0.999517f, 0.0177536f, 0.847238f, 1.52954f}},
    {1, 2, {0.296281f, 0.0f, 0.120973f, 0.0158238f, 0.99983f, 0.00951851f, 0.949339f, 1.53181f}},
};
// The rest of the band: the root down the body's rear edge, the free edge
// bulging back round the middle (x, y, z per column).
const float kTailRoot[9][3] = {{0.203346f, 0.0f, 0.205873f}, {0.219341f, -0.00426513f, 0.151889f},
                               {0.232152f, -0.00459002f, 0.119543f}, {0.243f, -0.0046f, 0.065f},
                               {0.246f, -0.0046f, 0.005f}, {0.241f, -0.0046f, -0.055f},
                               {0.228f, -0.0046f, -0.112f}, {0.205f, -0.0043f, -0.16f},
                               {0.1701f, 0.0f, -0.1978f}};
const float kTailEdge[9][3] = {{0.228816f, 0.0f, 0.199229f}, {0.26979f, 0.0f, 0.166007f},
                               {0.296281f, 0.0f, 0.120973f}, {0.315f, 0.004f, 0.062f},
                               {0.3241f, 0.0093f, 0.0f},     {0.316f, 0.004f, -0.062f},
                               {0.296f, 0.0f, -0.12f},       {0.262f, -0.0055f, -0.168f},
                               {0.215f, 0.0f, -0.1978f}};

// --- how the parts move -----------------------------------------------------------

const DispRule kTailDisp[] = {{Row(1), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 0, true, false}};
// The free edge rises and swings out; on the mirrored fin the swing changes side.
const DispRule kPectoralDisp[] = {{Row(0), 0, -1, ColumnOf(ValueSrc::Wave, 0), 0, 1, 1, true, true}};

constexpr int kWaveLengths[P::kPartCount] = {0, 0, 0, 0, 0, P::kTailFinValues, 0, P::kPectoralValues};

struct Model : PartModel<P::kPartCount> {
    void BuildBody()
    {
        const FishTextureRegion* tex = kOceanSunfishTextureLayout;
        MeshSpec& body = specs[P::kBody];
        body = BoxSpec("body", MeshShape::HalfShell, 9, 16, -0.266f, 0.2629f, -0.0926f, 0.0926f, -0.2304f, 0.2416f,
                       tex[0]);
        tables[P::kBody] = BuildPartTable(
            body, [](int r, int k, float p[3]) { BodyShape::At(k / 15.0f, kPi * r / 8.0f, p); },
            [](const PartVertex& v, float in[3]) {
                in[0] = v.x, in[1] = 0.0f, in[2] = BodyShape::Middle(0.5f);
            });
        ProjectFromSide(tables[P::kBody], kSideView, body);
    }

    // A snout half: a dome from the tip (column 0) back onto the body's front
    // ring (column 5), over the angles th0..th1 of that ring.
    void Snout(int part, const char* name, int rows, float tip, float th0, float th1, float x1, float y0, float z0,
               float z1, const FishTextureRegion& tex)
    {
        specs[part] = BoxSpec(name, MeshShape::HalfShell, rows, 6, tip, x1, y0, -y0, z0, z1, tex);
        const float mid = BodyShape::Middle(0.0f);
        tables[part] = BuildPartTable(
            specs[part],
            [&](int r, int k, float p[3]) {
                float b[3];
                BodyShape::At(0.0f, Lerp(th0, th1, static_cast<float>(r) / (rows - 1)), b);
                const float a = 0.5f * kPi * static_cast<float>(k) / 5.0f;
                p[0] = tip + (b[0] - tip) * (1.0f - std::cos(a));
                p[1] = b[1] * std::sin(a);
                p[2] = mid + (b[2] - mid) * std::sin(a);
            },
            [&](const PartVertex&, float in[3]) { in[0] = -0.24f, in[1] = 0.0f, in[2] = mid; });
        ProjectFromSide(tables[part], kSideView, specs[part]);
    }

    // A tall fin of three rings round its thin blade (root, middle, tip), each
    // from the front edge down the left face, round the rear edge and back up
    // the right face; the last column closes the ring. 'up': the dorsal fin.
    void Blade(int part, const char* name, bool up, const float rows[3][4], float x0, float x1, float z0, float z1,
               const FishTextureRegion& tex)
    {
        specs[part] = BoxSpec(name, MeshShape::Tube, 3, 7, x0, x1, -0.0171f, 0.0171f, z0, z1, tex);
        specs[part].ringsAlongRows = true;
        const float along[7] = {0.0f, 0.3f, 0.7f, 1.0f, 0.7f, 0.3f, 0.0f};
        const float side[7] = {0.0f, -1.0f, -0.8f, 0.0f, 0.8f, 1.0f, 0.0f};
        tables[part] = BuildPartTable(
            specs[part],
            [&](int r, int k, float p[3]) {
                const float* row = rows[r];  // front x, rear x, height, half thickness
                p[0] = Lerp(row[0], row[1], along[k]);
                p[1] = row[3] * side[k];
                // The rear of the tip row sits a little lower: the blade leans back.
                p[2] = row[2] - (r == 2 ? (up ? 0.03f : -0.03f) * along[k] : 0.0f);
            },
            [](const PartVertex& v, float in[3]) { in[0] = 0.125f, in[1] = 0.0f, in[2] = v.z; });
        TextureBy(tables[part], specs[part], [&](const PartVertex&, int r, int k, float st[2]) {
            st[0] = Lerp(tex.sMin, tex.sMax, static_cast<float>(k) / 6.0f);
            st[1] = Lerp(tex.tMin, tex.tMax, static_cast<float>(r) / 2.0f);
        });
        auto& t = tables[part];
        for (int r = 0; r < 3; ++r) {
            PartVertex& last = t[static_cast<size_t>(r) * 7 + 6];
            const PartVertex& first = t[static_cast<size_t>(r) * 7];
            last.x = first.x, last.y = first.y, last.z = first.z;
            last.nx = first.nx, last.ny = first.ny, last.nz = first.nz;
        }
    }

    void BuildFins()
    {
        const FishTextureRegion* tex = kOceanSunfishTextureLayout;
        const float dorsal[3][4] = {{0.0594f, 0.192f, 0.2091f, 0.0171f},
                                    {0.104f, 0.188f, 0.36f, 0.011f},
                                    {0.148f, 0.18f, 0.4988f, 0.0f}};
        Blade(P::kDorsalFin, "dorsal fin", true, dorsal, 0.0594f, 0.192f, 0.2091f, 0.4988f, tex[3]);
        const float anal[3][4] = {{0.0647f, 0.1868f, -0.1982f, 0.0171f},
                                  {0.106f, 0.183f, -0.355f, 0.011f},
                                  {0.146f, 0.176f, -0.5f, 0.0f}};
        Blade(P::kAnalFin, "anal fin", false, anal, 0.0647f, 0.1868f, -0.5f, -0.1982f, tex[4]);

        MeshSpec& tail = specs[P::kTailFin];
        tail = BoxSpec("tail fin", MeshShape::Fin, 2, P::kTailFinValues, 0.1701f, 0.3241f, -0.0055f, 0.0093f, -0.1978f,
                       0.2059f, tex[5]);
        tail.samples = kTailColumns;
        tail.sampleCount = static_cast<int>(sizeof kTailColumns / sizeof kTailColumns[0]);
        tables[P::kTailFin] = BuildPartTable(
            tail,
            [](int r, int k, float p[3]) {
                const float* q = r == 0 ? kTailRoot[k] : kTailEdge[k];
                p[0] = q[0], p[1] = q[1], p[2] = q[2];
            },
            LeftOf);
        ProjectFromSide(tables[P::kTailFin], kTailView, tail);
        ApplySamples(tables[P::kTailFin], tail);

        // Pectoral fins: small paddles behind the eyes, standing out from a
        // root of four points (three columns each) hidden in the flank.
        MeshSpec& pec = specs[P::kPectoralFins];
        pec = BoxSpec("pectoral fin", MeshShape::Fin, 2, P::kPectoralValues, -0.0955f, -0.0164f, -0.1643f, -0.0613f,
                      -0.023f, 0.0266f, tex[7]);
        pec.rootGroup = 3;
        pec.reverseRows = true;  // row 0 the free edge, row 1 the root
        auto& t = tables[P::kPectoralFins];
        t = BuildPartTable(
            pec,
            [](int r, int k, float p[3]) {
                const float u = static_cast<float>(k) / (P::kPectoralValues - 1);
                if (r == 1) {
                    const float g = static_cast<float>(k / 3);
                    p[0] = -0.062f + 0.004f * g;
                    p[1] = -0.0613f;
                    p[2] = 0.02f - 0.0127f * g;
                    return;
                }
                const float phi = Lerp(-0.5f * kPi, 0.5f * kPi, u);
                p[0] = -0.056f + 0.0396f * std::sin(phi);
                p[1] = -0.0613f - 0.103f * std::pow(std::max(0.0f, std::cos(phi)), 0.7f);
                p[2] = Lerp(0.0266f, -0.023f, u);
            },
            [](const PartVertex& v, float in[3]) { in[0] = v.x, in[1] = v.y, in[2] = v.z - 1.0f; });
        TextureBy(t, pec, [&](const PartVertex&, int r, int k, float st[2]) {
            st[0] = Lerp(pec.sMin, pec.sMax, static_cast<float>(r == 1 ? (k / 3) * 3 : k) / 11.0f);
            st[1] = r == 0 ? pec.tMax : pec.tMin;
        });
        for (int k = 0; k < P::kPectoralValues; ++k)
            t[static_cast<size_t>(P::kPectoralValues + k)] = t[static_cast<size_t>(P::kPectoralValues + (k / 3) * 3)];
    }

    void BuildEyes()
    {
        MeshSpec& eye = specs[P::kEyes];
        eye = BoxSpec("eye", MeshShape::Dome, 3, 7, -0.2317f, -0.194f, -0.0941f, -0.0745f, 0.0404f, 0.0781f,
                      kOceanSunfishTextureLayout[6]);
        eye.pointRows = Row(2);
        tables[P::kEyes] = GeneratePartTable(eye);
    }

    Model()
    {
        const FishTextureRegion* tex = kOceanSunfishTextureLayout;
        BuildBody();
        Snout(P::kHeadUpper, "upper snout", 8, -0.3237f, 0.5f * kPi, 0.0f, -0.2615f, -0.0574f, -0.0007f, 0.1245f,
              tex[1]);
        Snout(P::kHeadLower, "lower snout", 7, -0.3241f, 0.5f * kPi, kPi, -0.2554f, -0.0557f, -0.1177f, 0.0023f,
              tex[2]);
        BuildFins();
        BuildEyes();

        // Every part turns with segment 0, the pectoral fins too: segment 4
        // points far away from the head while the fish turns.
        const FrameRule head{FrameMode::Once, Fixed(SegAt(0)), nullptr};
        SetMesh(P::kBody, head, {}, Mirror::AllThenMirrored);
        SetMesh(P::kHeadUpper, head, {}, Mirror::AllThenMirrored);
        SetMesh(P::kHeadLower, head, {}, Mirror::AllThenMirrored);
        SetMesh(P::kDorsalFin, head, {}, Mirror::None);
        SetMesh(P::kAnalFin, head, {}, Mirror::None);
        SetMesh(P::kTailFin, head, kTailDisp, Mirror::None);
        SetMesh(P::kEyes, head, {}, Mirror::AllThenMirrored);
        SetMesh(P::kPectoralFins, head, kPectoralDisp, Mirror::AllThenMirrored);
    }
};

const Model& TheModel() { return BuiltOnce<Model>(); }

const PartMesh* Meshes() { return TheModel().meshes; }

// The pectoral fins paddle like the tail; without values they would stand still.
const SineShape kEvery7th{.threshold = 5};
const FishFinWave kFins[] = {
    {{0.0f, 0, FishPiOver(8), 0.03f, FishPiOver(6)}, kEvery7th},
    {{0.0f, 0, FishPiOver(8), 0.03f, FishPiOver(6)}, kEvery7th},
};

// The body does not wave: its sway stays as the frame starts it.
const FishStep kSteps[] = {
    {FishStep::Heading, -1, P::kSegments},
    {FishStep::Fin, kPectoralW, P::kWaveCount, 0},
    {FishStep::Fin, kTailFinW, P::kWaveCount, 1},
};

constexpr int kWaveOf[P::kPartCount] = {-1, -1, -1, -1, -1, kTailFinW, -1, kPectoralW};

const FishDescription kOceanSunfish{kInfo, {}, {}, kFins, kSteps, &Meshes, kWaveOf};

} // namespace

const PartMesh& CFishOceanSunfish::Mesh(int part) { return TheModel().meshes[part]; }
const MeshSpec& CFishOceanSunfish::Spec(int part) { return TheModel().specs[part]; }
int CFishOceanSunfish::WaveLength(int part) { return kWaveLengths[part]; }

CFishOceanSunfish::CFishOceanSunfish() : CFishJawless(kOceanSunfish)  // the heading's draw
{
    m_bMouthClosed = 0;  // this fish has no mouth to close
    rt_rand();           // two draws whose values are not used
    rt_rand();
    FinishConstruction();  // the fourth draw
}

}  // namespace pelagora::fish
