#include "FishGuppyLoachBluegillPaint.h"

namespace assetgen {

namespace {

// --- slot 2: a blue grass guppy -----------------------------------------------

Canvas Guppy(uint32_t seed)
{
    const FishTextureRegion* R = kGuppyTextureLayout;
    Canvas c(kSize, kSize, Hex(0xA8B0A0));
    const Rgb blue = Hex(0x2456C8), sky = Hex(0x6AAEF2);

    // The flank: olive back, silver sides, cream belly over the front; the
    // rear turns blue with fine black dots (the "grass"), and a greenish
    // iridescence plays on the shoulder.
    auto skin = [&](float u, float v, int x, int y) {
        Rgb col = SampleGradient({{0.0f, Hex(0xF0ECDC)}, {0.3f, Hex(0xD8DCD0)}, {0.6f, Hex(0xA8B49C)},
                                  {0.85f, Hex(0x6E7C58)}, {1.0f, Hex(0x4E5A3C)}},
                                 Clamp01(v));
        col = Scales(col, x, y, 7.0f, Hex(0xF4F8F0), 0.25f);
        const float rear = SmoothStep(0.42f, 0.72f, u + 0.1f * (v - 0.5f));
        const Rgb grass = Mix(blue, sky, FractalNoise(x / 14.0f, y / 14.0f, 3, seed));
        col = Mix(col, grass, rear * (0.55f + 0.35f * SmoothStep(0.15f, 0.6f, v)));
        col = Mix(col, Hex(0x080A18), rear * Dots(x, y, 5.0f, 1.5f, seed + 1));
        col = col + Hex(0x40A080) * (0.35f * std::exp(-std::pow((u - 0.38f) / 0.1f, 2.0f) - std::pow((v - 0.55f) / 0.2f, 2.0f)));
        // The gill cover's edge behind the big eye, and a dark lip.
        const float gill = std::fabs(u - (0.24f + 0.04f * std::sin(v * 3.0f)));
        col = Mix(col, Hex(0x5A6050), (1.0f - SmoothStep(0.004f, 0.014f, gill)) * SmoothStep(0.2f, 0.4f, v) * 0.5f);
        return Mix(col, Hex(0x3A3428), (1.0f - SmoothStep(0.0f, 0.06f, u)) * 0.5f);
    };
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) { return skin(u, v, x, y); });
    for (int i : {1, 2})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            float bu, bv;
            InBodyView(R[0], R[i], u, v, bu, bv);
            return skin(bu, bv, x, y);
        });
    // Pectoral fins: nearly clear, a faint yellow at the root.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xE8E0B8), Hex(0xDCE6EC), 7.0f, seed + 3);
    });
    // Pelvic fins: blue, dotted, with a white leading edge.
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, v, x, y, blue, sky, 6.0f, seed + 4);
        col = Mix(col, Hex(0x080A18), Dots(x, y, 4.0f, 1.2f, seed + 5) * 0.8f);
        return Mix(col, Hex(0xF4F8FF), (1.0f - SmoothStep(0.0f, 0.12f, u)) * 0.7f);
    });
    // Eyes: big, a silver iris round the pupil.
    PaintRegion(c, R[5], [&](float u, float v, int, int, Rgb) { return Eye(u, v, 0.42f, Hex(0xE8ECE8), Hex(0x9AA0A0)); });
    return c;
}

} // namespace

Canvas PaintGuppyTexture(uint32_t seed) { return Guppy(seed); }

} // namespace assetgen
