#include "FishTelescopeGoldfishPerchPaint.h"

namespace assetgen {

namespace {

// --- slot 0: a red telescope-eye goldfish -------------------------------------

Canvas TelescopeGoldfish(uint32_t seed)
{
    const FishTextureRegion* R = kTelescopeGoldfishTextureLayout;
    const Rgb red = Hex(0xD2300E), orange = Hex(0xF26A18), gold = Hex(0xFFB040), cream = Hex(0xFFE6B8);
    Canvas c(kSize, kSize, orange);

    // Body: deep red back, orange flank with metallic scales, cream belly; the
    // snout end carries the lips.
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = SampleGradient({{0.0f, cream}, {0.22f, gold}, {0.45f, orange}, {0.75f, red}, {1.0f, Hex(0xA82008)}}, v);
        const float mottle = FractalNoise(x / 26.0f, y / 26.0f, 4, seed);
        col = Mix(col, Hex(0xFFF2DC), SmoothStep(0.66f, 0.74f, mottle) * (1.0f - v) * 0.8f);
        // Scales: rows of arcs with a bright rim.
        const float size = 9.0f;
        const float row = std::floor(y / (size * 0.5f));
        const float ox = std::fmod(row, 2.0f) * size * 0.5f;
        const float cx = std::floor((x + ox) / size) * size - ox + size * 0.5f;
        const float d = std::hypot(x + 0.5f - cx, (y + 0.5f - row * size * 0.5f) * 1.2f) / (size * 0.5f);
        const float rim = SmoothStep(0.7f, 0.95f, d) * (1.0f - SmoothStep(0.95f, 1.1f, d));
        col = col * (1.0f - 0.12f * SmoothStep(0.2f, 1.0f, d)) + gold * (0.22f * rim);
        // Sheen along the upper flank, and the gill cover's edge behind the head.
        col = col + Rgb{1, 1, 0.8f} * (0.18f * std::exp(-std::pow((v - 0.62f) / 0.1f, 2.0f)));
        const float gill = std::fabs(u - (0.2f + 0.05f * std::sin(v * 3.0f)));
        col = Mix(col, Hex(0x901A06), (1.0f - SmoothStep(0.004f, 0.014f, gill)) * SmoothStep(0.2f, 0.35f, v) * 0.6f);
        // The snout: paler, toward the lips.
        col = Mix(col, Hex(0xF8A070), (1.0f - SmoothStep(0.05f, 0.12f, u)) * 0.7f);
        return col;
    });
    // Lips, pale and fleshy.
    for (int i : {1, 2})
        PaintRegion(c, R[i], [&](float, float v, int x, int y, Rgb) {
            return Mix(Hex(0xF0906A), Hex(0xFFC8A0), v) * (0.92f + 0.12f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 1));
        });
    // Eye: row 0 (top) the black pupil that the cap shows, a gold iris ring,
    // the dark red globe, then the orange stalk on the head.
    PaintRegion(c, R[3], [&](float u, float v, int, int, Rgb) {
        const float glint = std::exp(-std::pow((u - 0.3f) / 0.07f, 2.0f) - std::pow((v - 0.8f) / 0.06f, 2.0f));
        Rgb col = SampleGradient({{0.0f, orange}, {0.25f, red}, {0.55f, Hex(0x3A0C04)}, {0.72f, gold},
                                  {0.84f, Hex(0x241204)}, {0.9f, Hex(0x050505)}, {1.0f, Hex(0x020202)}},
                                 v);
        return col + Rgb{1, 1, 1} * (0.35f * glint * SmoothStep(0.6f, 0.75f, v));
    });
    // Fins: red at the root, thinning to translucent orange and white at the
    // edge, with a dark tip here and there.
    const Rgb finRoot = Hex(0xE24A14), finEdge = Hex(0xFFD2A8);
    for (int i : {4, 5, 6, 7, 8})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            const float rays = i == 8 ? 14.0f : (i == 4 ? 9.0f : 6.0f);
            Rgb col = FinMembrane(u, v, x, y, finRoot, finEdge, rays, seed + 10u * i);
            const float tip = SmoothStep(0.62f, 0.7f, FractalNoise(x / 14.0f, y / 5.0f, 3, seed + 7)) *
                              (1.0f - SmoothStep(0.0f, 0.12f, v));
            return Mix(col, Hex(0x2A0C06), tip * 0.7f);
        });
    return c;
}

} // namespace

Canvas PaintTelescopeGoldfishTexture(uint32_t seed) { return TelescopeGoldfish(seed); }

} // namespace assetgen
