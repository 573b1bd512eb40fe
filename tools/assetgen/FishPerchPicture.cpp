#include "FishTelescopeGoldfishPerchPaint.h"

namespace assetgen {

namespace {

// --- slot 8: the predator --------------------------------------------------------

Canvas Perch(uint32_t seed)
{
    const FishTextureRegion* R = kPerchTextureLayout;
    const Rgb back = Hex(0x2A3424), flank = Hex(0x9AA28C), silver = Hex(0xD8DCD2), belly = Hex(0xF4F2EA);
    Canvas c(kSize, kSize, flank);

    // Body: dark olive back, silver flank with dark saddles, white belly, a
    // lateral line, and a dark edge to the gill cover.
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = SampleGradient({{0.0f, belly}, {0.3f, silver}, {0.55f, flank}, {0.8f, Hex(0x56604A)}, {1.0f, back}}, v);
        col = col * (0.9f + 0.18f * FractalNoise(x / 12.0f, y / 12.0f, 4, seed));
        float saddle = 0.0f;
        for (float a : {0.26f, 0.40f, 0.54f, 0.67f, 0.80f}) {
            const float centre = a + 0.06f * (v - 0.5f) + 0.02f * (FractalNoise(v * 6.0f, a * 9.0f, 2, seed + 1) - 0.5f);
            saddle = std::max(saddle, 1.0f - SmoothStep(0.02f, 0.04f, std::fabs(u - centre)));
        }
        col = Mix(col, Hex(0x1E261A), saddle * SmoothStep(0.35f, 0.75f, v) * 0.75f);
        col = col + Rgb{1, 1, 1} * (0.15f * std::exp(-std::pow((v - 0.52f) / 0.015f, 2.0f)) * SmoothStep(0.12f, 0.2f, u));
        const float gill = std::fabs(u - (0.1f + 0.035f * std::sin(v * 3.2f)));
        col = Mix(col, Hex(0x1A1E16), (1.0f - SmoothStep(0.006f, 0.016f, gill)) * SmoothStep(0.15f, 0.3f, v) * 0.8f);
        // A reddish tinge at the throat behind the gill.
        col = Mix(col, Hex(0xC87060), (1.0f - SmoothStep(0.0f, 0.12f, std::fabs(u - 0.13f))) * (1.0f - SmoothStep(0.1f, 0.35f, v)) * 0.35f);
        return col;
    });
    // Jaws: a dark snout above, a pale chin below, the lip line between them
    // set with white teeth (the two jaws share those rows of the picture).
    PaintRegion(c, R[2], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = Mix(Hex(0xE6E2D6), Hex(0xC8C4B4), v) * (0.92f + 0.1f * FractalNoise(x / 5.0f, y / 5.0f, 2, seed + 2));
        const float tooth = SmoothStep(0.55f, 0.85f, v) * std::pow(std::fabs(std::sin(3.14159f * u * 16.0f)), 3.0f);
        return Mix(col, Hex(0xFFFFF6), tooth);
    });
    PaintRegion(c, R[1], [&](float u, float v, int x, int y, Rgb cur) {
        if (v < 0.16f) {
            const float tooth = std::pow(std::fabs(std::sin(3.14159f * u * 16.0f)), 3.0f);
            return Mix(Hex(0x6A2A22), Hex(0xFFFFF6), tooth);
        }
        (void)cur;
        Rgb col = Mix(Hex(0x7E8470), back, SmoothStep(0.2f, 0.9f, v));
        return col * (0.9f + 0.15f * FractalNoise(x / 6.0f, y / 6.0f, 3, seed + 3));
    });
    // Fins: the spiny dorsal dark with black spots and pale spines; the soft
    // fins dusky amber with rays; the tail with a dark edge.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, v, x, y, Hex(0x4A5040), Hex(0x8A8C74), 7.0f, seed + 4);
        const float spots = SmoothStep(0.62f, 0.68f, FractalNoise(x / 6.0f, y / 6.0f, 3, seed + 5));
        col = Mix(col, Hex(0x14160E), spots * 0.8f);
        return Mix(col, Hex(0x101208), (1.0f - SmoothStep(0.0f, 0.15f, v)) * 0.7f);
    });
    for (int i : {4, 7, 8})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            const float rays = i == 8 ? 12.0f : 8.0f;
            Rgb col = FinMembrane(u, v, x, y, Hex(0x5C6048), Hex(0xA09A78), rays, seed + 20u * i);
            const float dots = SmoothStep(0.64f, 0.7f, FractalNoise(x / 5.0f, y / 5.0f, 3, seed + 6 + i));
            col = Mix(col, Hex(0x1C1E14), dots * 0.6f);
            return Mix(col, Hex(0x16180F), (1.0f - SmoothStep(0.0f, i == 8 ? 0.22f : 0.12f, v)) * 0.65f);
        });
    for (int i : {5, 6})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            // The pectoral blade's rays run along it (across u); the pelvic fin's root is at the top.
            const float ray = i == 5 ? std::pow(std::fabs(std::cos(3.14159f * v * 5.0f)), 10.0f) : 0.0f;
            Rgb col = i == 5 ? Mix(Hex(0xB88A48), Hex(0xD8B070), u) * (0.9f + 0.15f * FractalNoise(x / 7.0f, y / 7.0f, 2, seed + 8))
                             : FinMembrane(u, v, x, y, Hex(0xD8C8A8), Hex(0xE8A070), 6.0f, seed + 9);
            return col + Rgb{1, 1, 1} * (0.12f * ray);
        });
    // Eye: a glassy golden iris round a large black pupil, a dark rim.
    PaintRegion(c, R[9], [&](float u, float v, int, int, Rgb) {
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        Rgb col = SampleGradient({{0.0f, Hex(0x040404)}, {0.42f, Hex(0x080604)}, {0.5f, Hex(0xE8C040)},
                                  {0.75f, Hex(0xB07818)}, {0.9f, Hex(0x3A2A10)}, {1.0f, Hex(0x18140C)}},
                                 d);
        const float glint = std::exp(-std::pow((u - 0.38f) / 0.07f, 2.0f) - std::pow((v - 0.62f) / 0.07f, 2.0f));
        return col + Rgb{1, 1, 1} * (0.6f * glint);
    });
    return c;
}

} // namespace

Canvas PaintPerchTexture(uint32_t seed) { return Perch(seed); }

} // namespace assetgen
