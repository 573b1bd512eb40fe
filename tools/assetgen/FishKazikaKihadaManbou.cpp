// The pictures of the ocean sunfish (slot 19), the yellowfin tuna (slot 21)
// and the sculpin (slot 22), painted part by part into the regions their part
// tables sample.
#include <algorithm>
#include <cmath>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishKazika.h"
#include "fish/FishKihada.h"
#include "fish/FishManbou.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;

// Where a pixel lies in picture coordinates (s across, t up).
float PixelS(int x) { return (x + 0.5f) / kSize; }
float PixelT(int y) { return 2.0f - (y + 0.5f) / kSize; }

// A round eye over its region: a dark pupil, a ring of iris, a rim and a glint.
Rgb EyeDisc(float u, float v, Rgb iris, Rgb rim, float pupil)
{
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    Rgb col = SampleGradient({{0.0f, Hex(0x050505)}, {pupil - 0.04f, Hex(0x0A0A08)}, {pupil + 0.04f, iris},
                              {0.78f, iris * 0.75f}, {0.9f, rim}, {1.0f, rim * 0.8f}},
                             d);
    const float glint = std::exp(-std::pow((u - 0.38f) / 0.08f, 2.0f) - std::pow((v - 0.64f) / 0.08f, 2.0f));
    return col + Rgb{1, 1, 1} * (0.55f * glint);
}

// Dark bands across a fin's rays (the barred fins of bottom fishes).
float Bands(float along, float count, float x, float y, uint32_t seed)
{
    const float wobble = 0.12f * (FractalNoise(x / 7.0f, y / 7.0f, 2, seed) - 0.5f);
    return SmoothStep(0.55f, 0.8f, 0.5f + 0.5f * std::sin(6.2831853f * (along * count + wobble)));
}

// --- slot 22: the sculpin ----------------------------------------------------------

// The flank as a function of the picture: f 0 at the belly, 1 on the back; u
// from the head to the tail. The tail stalk continues it past the flank's end.
Rgb SculpinSkin(float u, float f, int x, int y, uint32_t seed)
{
    Rgb col = SampleGradient({{0.0f, Hex(0xE2D8B8)}, {0.25f, Hex(0xC8B68A)}, {0.5f, Hex(0x8A7450)},
                              {0.8f, Hex(0x5A4830)}, {1.0f, Hex(0x46381F)}},
                             f);
    // Dark saddles slanting back down the flank, ragged at their edges.
    float saddle = 0.0f;
    for (float a : {0.2f, 0.42f, 0.63f, 0.83f}) {
        const float centre = a - 0.08f * (1.0f - f) + 0.03f * (FractalNoise(f * 5.0f, a * 7.0f, 2, seed) - 0.5f);
        saddle = std::max(saddle, 1.0f - SmoothStep(0.03f, 0.055f, std::fabs(u - centre)));
    }
    col = Mix(col, Hex(0x2E2414), saddle * SmoothStep(0.35f, 0.7f, f) * 0.75f);
    // Marbling and fine pale speckles over the back and flanks.
    col = Mix(col, Hex(0x3A2E1A), SmoothStep(0.58f, 0.66f, FractalNoise(x / 9.0f, y / 9.0f, 4, seed + 1)) *
                                       SmoothStep(0.3f, 0.8f, f) * 0.6f);
    const float speck = SmoothStep(0.8f, 0.86f, FractalNoise(x / 2.2f, y / 2.2f, 2, seed + 2));
    col = Mix(col, Hex(0xE8DCB4), speck * SmoothStep(0.35f, 0.6f, f) * 0.55f);
    return col * (0.92f + 0.12f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 3));
}

Canvas Kazika(uint32_t seed)
{
    const FishTextureRegion* R = kKazikaTextureLayout;
    Canvas c(kSize, kSize, Hex(0x6A5A3A));
    const FishTextureRegion& body = R[0];
    PaintRegion(c, body, [&](float u, float v, int x, int y, Rgb) { return SculpinSkin(u, v, x, y, seed); });
    // The stalk's rows run from its top (high t) to its bottom as the flank's do.
    PaintRegion(c, R[8], [&](float, float v, int x, int y, Rgb) {
        return SculpinSkin(1.0f, v, x, y, seed) * 0.9f;
    });
    // The jaws: the head's colours, with a pale lip along the mouth.
    PaintRegion(c, R[2], [&](float u, float v, int x, int y, Rgb) {
        const float bu = (body.sMin + u * (R[2].sMax - R[2].sMin) + R[2].sMin - body.sMin) / (body.sMax - body.sMin);
        return Mix(SculpinSkin(bu, 0.3f * v, x, y, seed), Hex(0xC8B088), SmoothStep(0.6f, 1.0f, v) * 0.35f);
    });
    // Fins: olive-brown membranes with dark bars across the rays, pale edges.
    const Rgb finRoot = Hex(0x5E4C30), finEdge = Hex(0xC8B890), bar = Hex(0x2A2010);
    struct Fin {
        int region;
        bool rootAtTop;  // the root at the region's top (v = 1)
        float rays, bars;
    };
    const Fin fins[] = {{3, false, 6, 2}, {4, false, 10, 3}, {6, true, 5, 2}, {7, true, 12, 3}, {9, false, 9, 4}};
    for (const Fin& fin : fins)
        PaintRegion(c, R[fin.region], [&](float u, float v, int x, int y, Rgb) {
            // The tail fin's rays run across its region from the root at the left.
            const bool tail = fin.region == 9;
            const float out = tail ? u : (fin.rootAtTop ? 1.0f - v : v);  // 0 at the root
            const float across = tail ? v : u;
            Rgb col = FinMembrane(across, 1.0f - out, x, y, finRoot, finEdge, fin.rays, seed + 10u * fin.region);
            col = Mix(col, bar, Bands(out, fin.bars, x, y, seed + fin.region) * 0.7f);
            return col;
        });
    // The pectoral fan: rays out from its root in the middle of the region.
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        const float dx = (u - 0.42f) * 1.3f, dy = v - 0.5f;
        const float out = Clamp01(std::hypot(dx, dy) * 1.9f);
        const float angle = std::atan2(dy, dx) / 3.14159f;
        Rgb col = FinMembrane(angle * 0.5f + 0.5f, 1.0f - out, x, y, Hex(0x4E3E26), Hex(0xA8966C), 8.0f, seed + 55);
        // Dark spots along the rays rather than closed rings.
        const float spots = Bands(out, 3.0f, x, y, seed + 56) * SmoothStep(0.3f, 0.7f, FractalNoise(x / 5.0f, y / 5.0f, 2, seed + 57));
        return Mix(col, bar, spots * 0.7f);
    });
    PaintRegion(c, R[10], [&](float u, float v, int, int, Rgb) {
        return EyeDisc(u, v, Hex(0xC8A040), Hex(0x4A3C22), 0.42f);
    });
    return c;
}

// --- slot 21: the yellowfin tuna ------------------------------------------------------

// The flank's height in the picture per column: the back row of a slender
// column lies nearer the middle of the band (its t spans its girth).
float TunaGirth(float s)
{
    static const float kS[] = {0.08f, 0.16f, 0.28f, 0.36f, 0.44f, 0.52f, 0.6f, 0.68f, 0.75f, 0.83f, 0.9f, 0.96f, 0.99f};
    static const float kG[] = {0.47f, 0.72f, 0.92f, 0.99f, 1.0f, 0.97f, 0.84f, 0.64f, 0.45f, 0.31f, 0.21f, 0.16f, 0.11f};
    const int n = static_cast<int>(sizeof kS / sizeof kS[0]);
    if (s <= kS[0]) return kG[0];
    for (int i = 1; i < n; ++i)
        if (s <= kS[i]) return kG[i - 1] + (kG[i] - kG[i - 1]) * (s - kS[i - 1]) / (kS[i] - kS[i - 1]);
    return kG[n - 1];
}

Canvas Kihada(uint32_t seed)
{
    const FishTextureRegion* R = kKihadaTextureLayout;
    const Rgb navy = Hex(0x0E1E4A), steel = Hex(0x3A4E78), silver = Hex(0xC4CCD8), white = Hex(0xF2F4F6),
              yellow = Hex(0xF6C81E), gold = Hex(0xE8A818);
    Canvas c(kSize, kSize, steel);
    const FishTextureRegion& body = R[0];
    const float mid = (body.tMin + body.tMax) * 0.5f, half = (body.tMax - body.tMin) * 0.5f;
    PaintRegion(c, body, [&](float, float, int x, int y, Rgb) {
        const float s = PixelS(x), t = PixelT(y);
        // f: 0 on the belly line, 1 on the back line of this column.
        const float f = Clamp01(0.5f + 0.5f * (t - mid) / (half * TunaGirth(s)));
        Rgb col = SampleGradient({{0.0f, white}, {0.35f, silver}, {0.55f, Mix(silver, steel, 0.5f)},
                                  {0.7f, steel}, {0.82f, navy}, {1.0f, navy * 0.8f}},
                                 f);
        // The golden stripe along the upper flank, from behind the eye to the tail.
        const float stripe = std::exp(-std::pow((f - 0.66f) / 0.035f, 2.0f)) * SmoothStep(0.14f, 0.22f, s) *
                             (1.0f - SmoothStep(0.85f, 0.95f, s));
        col = Mix(col, gold, stripe * 0.85f);
        // Broken pale bars and spots down the lower flank and belly.
        const float bars = std::pow(0.5f + 0.5f * std::cos(s * 2.0f * 3.14159f * 24.0f + 4.0f * f), 6.0f);
        const float broken = SmoothStep(0.45f, 0.6f, FractalNoise(x / 3.0f, y / 5.0f, 2, seed));
        col = Mix(col, Hex(0xFAFCFF), bars * broken * SmoothStep(0.12f, 0.25f, f) * (1.0f - SmoothStep(0.42f, 0.52f, f)) * 0.6f);
        // The sheen of the metal-blue back.
        col = col + Rgb{0.4f, 0.5f, 0.8f} * (0.12f * std::exp(-std::pow((f - 0.78f) / 0.06f, 2.0f)));
        return col * (0.95f + 0.08f * FractalNoise(x / 5.0f, y / 5.0f, 2, seed + 1));
    });
    // The snout: dark above, silver toward the mouth line; the chin silver-white
    // (its region lies within the snout's, and the flank's first columns within both).
    PaintRegion(c, R[1], [&](float, float v, int x, int y, Rgb) {
        const Rgb col = SampleGradient({{0.0f, silver}, {0.3f, Mix(silver, steel, 0.6f)}, {0.55f, navy}, {1.0f, navy * 0.85f}}, v);
        return col * (0.95f + 0.08f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 2));
    });
    PaintRegion(c, R[2], [&](float, float v, int, int, Rgb) { return Mix(white, silver, v); });
    // Fins: the second dorsal and the anal fin bright yellow sickles, the
    // finlets yellow with dark edges, the first dorsal and the pectorals dusky,
    // the tail dark steel with a yellowish glint.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, 1.0f - v, x, y, Hex(0x2A3450), Hex(0x8A8460), 9.0f, seed + 3);
    });
    for (int i : {4, 8})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            const float out = i == 4 ? v : 1.0f - v;
            Rgb col = FinMembrane(u, 1.0f - out, x, y, gold, yellow, 7.0f, seed + 4u * i);
            return Mix(col, navy, (1.0f - SmoothStep(0.0f, 0.15f, std::min(u, 1.0f - out))) * 0.3f);
        });
    for (int i : {5, 9})
        PaintRegion(c, R[i], [&](float u, float v, int, int, Rgb) {
            // Each finlet a yellow flag with a dark rim.
            const float saw = std::fabs(std::fmod(u * 10.0f, 1.0f) - 0.5f) * 2.0f;
            return Mix(yellow, Hex(0x1E2430), SmoothStep(0.65f, 0.95f, std::max(saw, i == 5 ? v : 1.0f - v)) * 0.6f);
        });
    PaintRegion(c, R[6], [&](float u, float v, int x, int y, Rgb) {
        // Along the fin upward (v), across it from the front edge (u = 0).
        Rgb col = FinMembrane(v, 1.0f - v, x, y, Hex(0x1C2440), Hex(0x4A5470), 3.0f, seed + 6);
        return Mix(col, Hex(0x9A9060), SmoothStep(0.6f, 1.0f, u) * 0.25f);
    });
    PaintRegion(c, R[7], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0x4A5878), Hex(0xC8C8B0), 5.0f, seed + 7);
    });
    PaintRegion(c, R[10], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, 1.0f - u, x, y, Hex(0x22305A), Hex(0x3A4C70), 16.0f, seed + 10);
        return Mix(col, gold, std::exp(-std::pow((u - 0.25f) / 0.12f, 2.0f)) * 0.35f);
    });
    PaintRegion(c, R[11], [&](float u, float v, int, int, Rgb) {
        return EyeDisc(u, v, Hex(0x8C8A78), Hex(0xC8CCD4), 0.5f);
    });
    return c;
}

// --- slot 19: the ocean sunfish -----------------------------------------------------

Canvas Manbou(uint32_t seed)
{
    const FishTextureRegion* R = kManbouTextureLayout;
    const Rgb back = Hex(0x4A5058), flank = Hex(0x8C949A), belly = Hex(0xD6DADA), blotch = Hex(0xC2C8C8);
    Canvas c(kSize, kSize, flank);
    // The body and the snout share one side view: t from the belly (low) to the back.
    auto skin = [&](float s, float t, int x, int y) {
        const float f = Clamp01((t - 1.008f) / (1.601f - 1.008f));
        Rgb col = SampleGradient({{0.0f, belly}, {0.3f, Mix(belly, flank, 0.6f)}, {0.55f, flank}, {0.8f, back}, {1.0f, back * 0.85f}}, f);
        // Pale blotches over the flank, and the rough skin.
        col = Mix(col, blotch, SmoothStep(0.6f, 0.68f, FractalNoise(x / 11.0f, y / 11.0f, 4, seed)) * 0.55f);
        col = col * (0.9f + 0.14f * FractalNoise(x / 2.5f, y / 2.5f, 2, seed + 1));
        // The gill opening: a dark slit before the pectoral fin, and a pale snout.
        const float gill = std::hypot((s - 0.305f) / 0.012f, (t - 1.30f) / 0.05f);
        col = Mix(col, Hex(0x24282C), (1.0f - SmoothStep(0.8f, 1.0f, gill)) * 0.8f);
        return Mix(col, Hex(0xB8BEC2), (1.0f - SmoothStep(0.04f, 0.1f, s)) * 0.4f);
    };
    for (int i : {0, 1, 2})
        PaintRegion(c, R[i], [&](float, float, int x, int y, Rgb) { return skin(PixelS(x), PixelT(y), x, y); });
    // The fins' picture (dorsal, anal and pectoral fins share it): dark grey-brown,
    // paler toward the tip, with fine rays.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, 1.0f - v, x, y, Hex(0x3C4046), Hex(0x7A7E80), 12.0f, seed + 3);
    });
    // The clavus: a grey band with a pale, scalloped rear edge.
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = Mix(Hex(0x6E767C), Hex(0x9EA6AA), u);
        col = Mix(col, blotch, SmoothStep(0.62f, 0.7f, FractalNoise(x / 8.0f, y / 8.0f, 3, seed + 5)) * 0.4f);
        const float scallop = 0.8f + 0.06f * std::sin(v * 3.14159f * 14.0f);
        return Mix(col, Hex(0xE2E6E6), SmoothStep(scallop, scallop + 0.08f, u) * 0.7f);
    });
    PaintRegion(c, R[6], [&](float u, float v, int, int, Rgb) {
        return EyeDisc(u, v, Hex(0x5A5448), Hex(0xA8AEB0), 0.46f);
    });
    return c;
}

} // namespace

Canvas PaintManbouTexture(uint32_t seed) { return Manbou(seed); }
Canvas PaintKihadaTexture(uint32_t seed) { return Kihada(seed); }
Canvas PaintKazikaTexture(uint32_t seed) { return Kazika(seed); }

} // namespace assetgen
