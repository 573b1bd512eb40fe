#include "FishSculpinYellowfinTunaOceanSunfishPaint.h"

namespace assetgen {

namespace {

// --- slot 19: the ocean sunfish -----------------------------------------------------

Canvas OceanSunfish(uint32_t seed)
{
    const FishTextureRegion* R = kOceanSunfishTextureLayout;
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

Canvas PaintOceanSunfishTexture(uint32_t seed) { return OceanSunfish(seed); }

} // namespace assetgen
