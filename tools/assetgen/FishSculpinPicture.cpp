#include "FishSculpinYellowfinTunaOceanSunfishPaint.h"

namespace assetgen {

namespace {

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

Canvas Sculpin(uint32_t seed)
{
    const FishTextureRegion* R = kSculpinTextureLayout;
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

} // namespace

Canvas PaintSculpinTexture(uint32_t seed) { return Sculpin(seed); }

} // namespace assetgen
