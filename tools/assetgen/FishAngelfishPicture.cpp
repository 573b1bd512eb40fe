#include "FishAmagoAngelfishSockeyeSalmonPaint.h"

namespace assetgen {

namespace {

// ---------------------------------------------------------------------------
// Angelfish: silver with four black vertical bands (through the eye, over the
// body from the dorsal to the anal fin, over the rear body and fins, at the
// tail's root), dark streaks in the tall fins, a clear striped tail, red eyes.

Canvas Angelfish(uint32_t seed)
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

} // namespace

Canvas PaintAngelfishTexture(uint32_t seed) { return Angelfish(seed); }

} // namespace assetgen
