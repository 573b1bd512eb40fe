#include "FishSculpinYellowfinTunaOceanSunfishPaint.h"

namespace assetgen {

namespace {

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

Canvas YellowfinTuna(uint32_t seed)
{
    const FishTextureRegion* R = kYellowfinTunaTextureLayout;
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

} // namespace

Canvas PaintYellowfinTunaTexture(uint32_t seed) { return YellowfinTuna(seed); }

} // namespace assetgen
