// The pictures of the amago (slot 23), the angelfish (slot 3) and the player's
// red salmon (24). Unlike the flank pictures of the other species, these are
// painted part by part into the regions their models sample: each body region
// is a side view of the body (s runs with x from the snout, t with the height),
// each fin region a view of that fin, each eye region the eye's face.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FishRegions.h"
#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// Calls f(a, b, current) on every pixel of the region, a from 0 to 1 along s and
// b from 0 (t0, the bottom) to 1 (t1, the top); a margin of pixels round it is
// painted too, so that filtering at the edges finds the part's own colours.
void ShadeRegion(Canvas& c, const Region& r, const std::function<Rgb(float a, float b, Rgb cur)>& f, int margin = 2)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(r.s0 * kSize)) - margin);
    const int x1 = std::min(kSize - 1, static_cast<int>(std::ceil(r.s1 * kSize)) + margin);
    const int y0 = std::max(0, static_cast<int>(std::floor((2.0f - r.t1) * kSize)) - margin);
    const int y1 = std::min(kSize - 1, static_cast<int>(std::ceil((2.0f - r.t0) * kSize)) + margin);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float s = (x + 0.5f) / kSize, t = 2.0f - (y + 0.5f) / kSize;
            const float a = Clamp01((s - r.s0) / (r.s1 - r.s0));
            const float b = Clamp01((t - r.t0) / (r.t1 - r.t0));
            c.Set(x, y, f(a, b, c.Get(x, y)));
        }
}

// The side view of a body: pixel <-> model (x, z) through the region's box.
struct SideView {
    Region region;
    float xMin, xMax, zMin, zMax;
    float X(float a) const { return xMin + (xMax - xMin) * a; }
    float Z(float b) const { return zMin + (zMax - zMin) * b; }
};

// The thickness profile of the generated bodies along their length (u from the
// snout), and the local height v in [-1, 1] (belly to back) of a point.
float BodyProfile(float u)
{
    return 0.25f + 0.75f * std::pow(std::sin(kPi * std::min(1.0f, (u + 0.15f) / 1.15f)), 0.8f);
}

// Fin rays: dark lines fanning from the root (b = 0) to the edge, with a
// translucent membrane between.
Rgb FinRays(float a, float b, Rgb membrane, Rgb ray, float count, float fan, float strength)
{
    const float along = a + fan * (a - 0.5f) * b;
    const float line = 0.5f + 0.5f * std::cos(2.0f * kPi * along * count);
    return Mix(membrane, ray, strength * SmoothStep(0.55f, 0.95f, line) * (0.4f + 0.6f * b));
}

// An eye seen from the side: a ring of iris round a dark pupil with a glint.
void Eye(Canvas& c, const Region& r, Rgb rim, Rgb iris, Rgb pupil, float pupilSize)
{
    ShadeRegion(c, r, [&](float a, float b, Rgb) { return EyeColour(a, b, rim, iris, pupil, pupilSize); });
}

// ---------------------------------------------------------------------------
// Amago: olive back with fine dark spots, silver flanks with a row of bluish
// parr marks and scattered red spots, white belly; amber paired fins.

Canvas AmagoPicture(uint32_t seed)
{
    Canvas c(kSize, kSize, Hex(0x8A8A70));
    const SideView body{{0.0f, 0.994f, 1.393f, 1.717f}, -0.458f - 0.053f / 1.139f, 0.368f, -0.088f, 0.098f};
    const Rgb back = Hex(0x4A5A30), flank = Hex(0xC4C6B4), belly = Hex(0xF4F2EA);
    const Rgb parr = Hex(0x56606E), red = Hex(0xE0401C), speck = Hex(0x1E2414);
    Rng rng(seed);
    struct Spot {
        float x, v, r;
    };
    std::vector<Spot> reds, specks;
    for (int i = 0; i < 26; ++i) reds.push_back({rng.Range(-0.36f, 0.26f), rng.Range(-0.15f, 0.55f), rng.Range(0.006f, 0.009f)});
    for (int i = 0; i < 70; ++i) specks.push_back({rng.Range(-0.38f, 0.34f), rng.Range(0.45f, 1.0f), rng.Range(0.003f, 0.006f)});

    // Body and both jaws: one side view of the fish (the jaws' regions lie on it).
    ShadeRegion(c, {0.0f, 0.994f, 1.393f, 1.717f}, [&](float a, float b, Rgb) {
        const float x = body.X(a), z = body.Z(b);
        const float u = std::max(0.0f, (x + 0.458f) / 0.826f);
        const float half = 0.093f * BodyProfile(u);
        const float v = std::clamp((z - 0.005f) / half, -1.2f, 1.2f);  // -1 belly, 1 back
        Rgb col = SampleGradient({{-1.2f, belly}, {-0.45f, belly}, {0.0f, flank}, {0.35f, Mix(flank, back, 0.45f)},
                                  {0.7f, back}, {1.2f, back * 0.8f}},
                                 v);
        col = col * (0.93f + 0.1f * FractalNoise(a * 40, b * 12, 3, seed + 1));
        // A pink-gold sheen along the lateral line.
        col = col + Hex(0xD07A70) * (0.18f * std::exp(-std::pow((v - 0.05f) / 0.18f, 2.0f)) * SmoothStep(-0.35f, -0.1f, x));
        // Parr marks: upright ovals along the flank, from behind the gill to the tail.
        for (int i = 0; i < 9; ++i) {
            const float px = -0.30f + i * 0.07f;
            const float d = std::hypot((x - px) / 0.018f, (v - 0.1f) / 0.42f);
            col = Mix(col, parr, 0.75f * (1.0f - SmoothStep(0.75f, 1.05f, d)));
        }
        for (const Spot& s : reds) {
            const float d = std::hypot(x - s.x, (v - s.v) * half);
            col = Mix(col, red, 1.0f - SmoothStep(s.r * 0.75f, s.r, d));
        }
        for (const Spot& s : specks) {
            const float d = std::hypot(x - s.x, (v - s.v) * half);
            col = Mix(col, speck, 0.85f * (1.0f - SmoothStep(s.r * 0.7f, s.r, d)));
        }
        // The gill cover and the darker snout.
        const float gill = std::fabs(x + 0.36f + 0.02f * v);
        col = Mix(col, col * 0.72f, (1.0f - SmoothStep(0.002f, 0.006f, gill)) * SmoothStep(1.0f, 0.3f, std::fabs(v)));
        col = Mix(col, back * 0.9f, SmoothStep(-0.43f, -0.47f, x) * 0.6f * SmoothStep(-0.6f, 0.2f, v));
        return col;
    });

    // Dorsal fin: olive grey, dark spotted, with rays.
    ShadeRegion(c, {0.006f, 0.530f, 1.729f, 1.994f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, b, Hex(0x7C8064), Hex(0x3E4432), 11, -0.35f, 0.6f);
        const float n = FractalNoise(a * 14, b * 6, 2, seed + 3);
        col = Mix(col, speck, 0.7f * SmoothStep(0.7f, 0.73f, n));
        return Mix(col, Hex(0xC8C8B0), SmoothStep(0.85f, 1.0f, b) * 0.3f);
    });
    // Adipose fin: olive with an orange edge, as in amago.
    ShadeRegion(c, {0.478f, 0.686f, 1.068f, 1.150f}, [&](float, float b, Rgb) {
        return Mix(Hex(0x5C6440), Hex(0xD0602C), SmoothStep(0.55f, 1.0f, b) * 0.8f);
    });
    // Paired fins and anal fin: warm amber, a white leading edge on the lower fins.
    ShadeRegion(c, {0.322f, 0.683f, 1.162f, 1.379f}, [&](float a, float b, Rgb) {
        return Mix(Hex(0xE2C498), Hex(0xB08A58), 0.2f * (0.5f + 0.5f * std::cos(a * 2 * kPi * 8))) * (0.9f + 0.1f * b);
    });
    ShadeRegion(c, {0.006f, 0.311f, 1.006f, 1.382f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, b, Hex(0xE6BC84), Hex(0xB88450), 7, 0.3f, 0.3f);
        return Mix(col, Hex(0xF6F2E8), 1.0f - SmoothStep(0.05f, 0.16f, a));
    });
    ShadeRegion(c, {0.541f, 0.991f, 1.730f, 1.994f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, 1.0f - b, Hex(0xE6BE88), Hex(0xB48852), 10, 0.35f, 0.3f);
        return Mix(col, Hex(0xF6F2E8), 1.0f - SmoothStep(0.04f, 0.12f, a));
    });
    // Tail fin: olive grey with dark spots and a darker trailing edge.
    ShadeRegion(c, {0.696f, 0.994f, 1.006f, 1.382f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(b, a, Hex(0x747A5E), Hex(0x3C4230), 12, 0.0f, 0.55f);
        const float n = FractalNoise(a * 8, b * 16, 2, seed + 5);
        col = Mix(col, speck, 0.75f * SmoothStep(0.67f, 0.71f, n));
        return Mix(col, col * 0.6f, SmoothStep(0.75f, 1.0f, (a - 0.3f) / 0.7f));
    });
    Eye(c, {0.322f, 0.461f, 1.006f, 1.15f}, Hex(0x4A4428), Hex(0xC8A040), Hex(0x080806), 0.5f);
    return c;
}

// ---------------------------------------------------------------------------
// Angelfish: silver with four black vertical bands (through the eye, over the
// body from the dorsal to the anal fin, over the rear body and fins, at the
// tail's root), dark streaks in the tall fins, a clear striped tail, red eyes.

Canvas AngelPicture(uint32_t seed)
{
    Canvas c(kSize, kSize, Hex(0xB8BCBE));
    const Region bodyRegion{0.0149f, 0.6046f, 1.0059f, 1.4938f};
    const float xMin = -0.3165f, xMax = 0.1473f, zMin = -0.1902f, zMax = 0.1956f;
    const Rgb band = Hex(0x141416);
    ShadeRegion(c, {0.0f, 0.6046f, 1.0059f, 1.4938f}, [&](float a, float b, Rgb) {
        const float s = 0.0f + 0.6046f * a;
        const float x = xMin + (xMax - xMin) * (s - bodyRegion.s0) / (bodyRegion.s1 - bodyRegion.s0);
        const float z = zMin + (zMax - zMin) * b;
        // Silver, a little darker and warmer on the back, a faint brown forehead.
        Rgb col = SampleGradient({{-0.2f, Hex(0xD8DCDC)}, {-0.02f, Hex(0xECEEEE)}, {0.06f, Hex(0xE2E4E2)},
                                  {0.12f, Hex(0xB8B8AE)}, {0.2f, Hex(0x9A9A8E)}},
                                 z);
        col = Mix(col, Hex(0xB89A60), 0.35f * (1.0f - SmoothStep(0.03f, 0.09f, std::hypot(x + 0.24f, z - 0.09f))));
        col = col + Rgb{1, 1, 1} * (0.06f * FractalNoise(a * 30, b * 30, 3, seed + 1));
        // The tall fins: grey streaks running out along them.
        const float inFin = SmoothStep(0.095f, 0.125f, std::fabs(z + 0.0f)) * SmoothStep(-0.2f, -0.12f, x);
        const float streak = 0.5f + 0.5f * std::sin((x * 2.2f + std::fabs(z) * 1.0f) * 90.0f);
        col = Mix(col, Hex(0x6E706E), inFin * (0.35f + 0.35f * streak));
        // The four bands, slanting a little with the fins.
        const float centres[4] = {-0.254f, -0.135f, 0.0f, 0.118f};
        const float widths[4] = {0.011f, 0.024f, 0.02f, 0.008f};
        for (int i = 0; i < 4; ++i) {
            const float cx = centres[i] + 0.18f * z * (i == 2 ? 1.0f : 0.5f);
            const float wob = 0.003f * (FractalNoise(z * 40, i * 3.0f, 2, seed + 2) - 0.5f);
            const float d = std::fabs(x - cx + wob);
            col = Mix(col, band, 0.95f * (1.0f - SmoothStep(widths[i] * 0.8f, widths[i] * 1.25f, d)));
        }
        // A faint fifth stripe between the main ones.
        col = Mix(col, Hex(0x5A5A5A), 0.35f * (1.0f - SmoothStep(0.004f, 0.008f, std::fabs(x + 0.07f - 0.1f * z))));
        // Dark trailing edges of the fins.
        col = Mix(col, band, 0.6f * SmoothStep(0.17f, 0.19f, std::fabs(z)));
        return col;
    });
    // Pectoral fins: nearly clear.
    ShadeRegion(c, {0.6230f, 0.7979f, 1.0068f, 1.1836f}, [&](float a, float b, Rgb) {
        return FinRays(a, b, Hex(0xD4D8D6), Hex(0xA8ACAA), 8, 0.2f, 0.4f);
    });
    // Tail fin: clear grey with fine dark lines and dark streamers.
    ShadeRegion(c, {0.7450f, 0.9941f, 1.5059f, 1.9941f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(b, a, Hex(0xC8CCCA), Hex(0x6E7270), 14, 0.0f, 0.5f);
        col = Mix(col, band, 0.85f * SmoothStep(0.78f, 0.92f, std::fabs(2.0f * b - 1.0f)));
        col = Mix(col, band, 0.5f * (1.0f - SmoothStep(0.05f, 0.14f, a)));  // the band at its root
        return col;
    });
    Eye(c, {0.8285f, 0.9719f, 1.0238f, 1.1672f}, Hex(0x202020), Hex(0xC83A22), Hex(0x050505), 0.45f);
    return c;
}

// ---------------------------------------------------------------------------
// Red salmon in spawning colours: a bright red body, an olive-green head with
// a pale hooked jaw, a dark green tail and reddish fins.

Canvas RedSalmonPicture(uint32_t seed)
{
    Canvas c(kSize, kSize, Hex(0x6A2A20));
    const float xMin = -0.422f, xMax = 0.416f, zMin = -0.149f, zMax = 0.121f;
    const Region bodyRegion{0.090f, 0.994f, 1.428f, 1.719f};
    const Rgb red = Hex(0xD4231C), darkRed = Hex(0x8E1412), head = Hex(0x4E6A34), headDark = Hex(0x2E4424);
    const Rgb jaw = Hex(0xE8E0C4);
    // Body and jaws share one side view; the jaws' regions lie at its snout end.
    ShadeRegion(c, {0.0f, 0.994f, 1.428f, 1.719f}, [&](float a, float b, Rgb) {
        const float s = 0.994f * a;
        const float x = xMin + (xMax - xMin) * (s - bodyRegion.s0) / (bodyRegion.s1 - bodyRegion.s0);
        const float z = zMin + (zMax - zMin) * b;
        const float u = std::max(0.0f, (x - xMin) / (xMax - xMin));
        const float half = 0.135f * BodyProfile(u);
        const float v = std::clamp((z + 0.014f) / half, -1.3f, 1.3f);
        Rgb body = SampleGradient({{-1.3f, Hex(0xE86050)}, {-0.6f, Hex(0xE04036)}, {0.0f, red}, {0.6f, Mix(red, darkRed, 0.6f)},
                                   {1.3f, darkRed}},
                                  v);
        body = body * (0.92f + 0.12f * FractalNoise(a * 36, b * 10, 3, seed + 1));
        // The green head, its edge ragged behind the gill cover.
        const float edge = -0.24f + 0.015f * std::sin(v * 5.0f) + 0.01f * (FractalNoise(v * 4, 1, 2, seed + 2) - 0.5f);
        Rgb headCol = Mix(head, headDark, SmoothStep(-0.2f, 0.8f, v));
        headCol = headCol * (0.9f + 0.2f * FractalNoise(a * 20, b * 20, 2, seed + 3));
        Rgb col = Mix(body, headCol, 1.0f - SmoothStep(edge - 0.006f, edge + 0.006f, x));
        // The pale, hooked jaws and the mouth line.
        const float jawZone = (1.0f - SmoothStep(-0.40f, -0.37f, x)) * (1.0f - SmoothStep(-0.03f, 0.0f, z));
        col = Mix(col, jaw, 0.8f * jawZone);
        col = Mix(col, Hex(0x3A2A20), 0.5f * (1.0f - SmoothStep(0.002f, 0.006f, std::fabs(z + 0.045f + 0.2f * (x + 0.45f)))) *
                                          (1.0f - SmoothStep(-0.39f, -0.37f, x)));
        // A darker back and fine scales.
        col = col * (0.95f + 0.05f * std::cos(x * 420.0f) * std::cos(z * 420.0f));
        return col;
    });
    // Fins: dorsal and adipose red-olive, pectoral and pelvic olive-red, anal red
    // with a pale edge, the tail dark green.
    ShadeRegion(c, {0.006f, 0.319f, 1.732f, 1.994f}, [&](float a, float b, Rgb) {
        return FinRays(a, b, Hex(0x7A3A28), Hex(0x3A2A1A), 7, -0.3f, 0.6f);
    });
    ShadeRegion(c, {0.447f, 0.731f, 1.022f, 1.116f}, [&](float, float b, Rgb) {
        return Mix(Hex(0xB82A20), Hex(0x5A2A1C), b * 0.5f);
    });
    ShadeRegion(c, {0.330f, 0.609f, 1.735f, 1.994f}, [&](float a, float b, Rgb) {
        return FinRays(a, 1.0f - b, Hex(0x6C5A34), Hex(0x3A3020), 6, 0.2f, 0.5f);
    });
    ShadeRegion(c, {0.623f, 0.831f, 1.737f, 1.994f}, [&](float a, float b, Rgb) {
        return Mix(FinRays(a, 1.0f - b, Hex(0x9A3A28), Hex(0x4A2A1C), 5, 0.2f, 0.5f), Hex(0xE8D8C8),
                   0.6f * (1.0f - SmoothStep(0.05f, 0.2f, a)));
    });
    ShadeRegion(c, {0.006f, 0.434f, 1.007f, 1.416f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, 1.0f - b, Hex(0xB0302A), Hex(0x5A1C16), 9, 0.3f, 0.5f);
        return Mix(col, Hex(0xF0E4DA), 0.6f * (1.0f - SmoothStep(0.04f, 0.14f, a)));
    });
    ShadeRegion(c, {0.744f, 0.994f, 1.009f, 1.412f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(b, a, Hex(0x3C5430), Hex(0x1E2C18), 12, 0.0f, 0.5f);
        return Mix(col, Hex(0x8A2A20), 0.4f * (1.0f - SmoothStep(0.1f, 0.35f, a)));
    });
    Eye(c, {0.458f, 0.734f, 1.131f, 1.417f}, Hex(0x3A3018), Hex(0xD8B04A), Hex(0x060604), 0.5f);
    return c;
}

} // namespace

Canvas PaintAmagoPicture(uint32_t seed) { return AmagoPicture(seed); }
Canvas PaintAngelPicture(uint32_t seed) { return AngelPicture(seed); }
Canvas PaintRedSalmonPicture(uint32_t seed) { return RedSalmonPicture(seed); }

} // namespace assetgen
