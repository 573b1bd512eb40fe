#include "FishGuppyLoachBluegillPaint.h"

namespace assetgen {

namespace {

// --- slot 7: a loach with barbels -----------------------------------------------

Canvas Loach(uint32_t seed)
{
    const FishTextureRegion* R = kLoachTextureLayout;
    Canvas c(kSize, kSize, Hex(0xA08850));
    const Rgb back = Hex(0x5A4826), flank = Hex(0xA88C52), belly = Hex(0xEADCB0), spot = Hex(0x3A2C16);

    // The flank: brown back, yellow-brown sides with dark mottling and a row
    // of spots along the middle, a pale belly, a dark spot at the tail root.
    auto skin = [&](float u, float v, int x, int y) {
        Rgb col = SampleGradient({{0.0f, belly}, {0.3f, Hex(0xD2BC86)}, {0.55f, flank}, {0.85f, back}, {1.0f, back * 0.8f}},
                                 Clamp01(v));
        col = col * (0.9f + 0.2f * FractalNoise(x / 10.0f, y / 10.0f, 4, seed));
        const float mottle = SmoothStep(0.58f, 0.64f, FractalNoise(x / 6.0f, y / 6.0f, 4, seed + 1));
        col = Mix(col, spot, mottle * SmoothStep(0.35f, 0.6f, v) * 0.75f);
        const float mid = std::exp(-std::pow((v - 0.5f) / 0.08f, 2.0f));
        col = Mix(col, spot, mid * Dots(x, y, 9.0f, 2.8f, seed + 2) * 0.8f);
        const float root = std::exp(-std::pow((u - 0.97f) / 0.025f, 2.0f) - std::pow((v - 0.6f) / 0.18f, 2.0f));
        return Mix(col, Hex(0x1E160A), root * 0.85f);
    };
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) { return skin(u, v, x, y); });
    // The snout: brown above, the lips pale and fleshy.
    PaintRegion(c, R[1], [&](float, float v, int x, int y, Rgb) {
        const Rgb col = Mix(Hex(0xC8A478), back, SmoothStep(0.2f, 0.8f, v));
        return col * (0.9f + 0.18f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 3));
    });
    PaintRegion(c, R[2], [&](float, float v, int x, int y, Rgb) {
        return Mix(Hex(0xE6CCA0), Hex(0xC8A478), v) * (0.92f + 0.12f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 4));
    });
    // Fins: pale olive, the dorsal and the tail barred with rows of dark dots.
    for (int i : {3, 4, 5, 6, 7})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            Rgb col = FinMembrane(u, v, x, y, Hex(0xB89E64), Hex(0xE2D6B0), i == 7 ? 11.0f : 7.0f, seed + 10u * i);
            if (i == 3 || i == 7) {
                const float rows = std::pow(std::fabs(std::sin(kPi * (i == 7 ? u : v) * 4.0f)), 6.0f);
                col = Mix(col, spot, rows * Dots(x, y, 4.0f, 1.6f, seed + 5) * 0.9f);
            }
            return col;
        });
    PaintRegion(c, R[8], [&](float u, float v, int, int, Rgb) { return Eye(u, v, 0.45f, Hex(0xD8B040), Hex(0x806020)); });
    // Barbels: pale and pinkish, darker toward the root.
    for (int i : {9, 10, 11})
        PaintRegion(c, R[i], [&](float u, float, int x, int y, Rgb) {
            return Mix(Hex(0xE8C8A8), Hex(0xA88460), u) * (0.94f + 0.1f * FractalNoise(x / 3.0f, y / 3.0f, 2, seed + 6));
        });
    return c;
}

} // namespace

Canvas PaintLoachTexture(uint32_t seed) { return Loach(seed); }

} // namespace assetgen
