#include "FishMantaRanchuHumpbackWhalePaint.h"

namespace assetgen {

namespace {

// --- slot 14: the humpback ----------------------------------------------------------

Canvas HumpbackWhale(uint32_t seed)
{
    const FishTextureRegion* R = kHumpbackWhaleTextureLayout;
    const Rgb back = Hex(0x262C34), slate = Hex(0x3C4450), belly = Hex(0xE4E6E4), groove = Hex(0x9AA0A6);
    Canvas c(kFishPictureSize, kFishPictureSize, back);

    // The flank and the head cap are one side view: s from the snout to the
    // stock, t from the belly up to the back. Dark above, a white throat and
    // belly with long grooves, knobs on the head.
    const auto flank = [&](float x, float v, int px, int py) {
        // x: 0 at the snout, 1 at the stock.
        const float n = FractalNoise(px / 14.0f, py / 10.0f, 4, seed);
        const float line = 0.42f - 0.16f * x + 0.08f * (n - 0.5f);  // where white gives way to dark
        Rgb col = Mix(belly, Mix(slate, back, SmoothStep(0.5f, 0.9f, v)), SmoothStep(line - 0.05f, line + 0.05f, v));
        // Throat grooves along the length, under the front half.
        const float g = std::pow(std::fabs(std::sin(v * kPi * 26.0f)), 14.0f);
        col = Mix(col, groove, g * (1.0f - SmoothStep(line - 0.1f, line, v)) * (1.0f - SmoothStep(0.45f, 0.6f, x)));
        // Pale scars and mottles on the dark skin.
        const float m = FractalNoise(px / 5.0f + 11.0f, py / 5.0f, 3, seed + 1);
        col = Mix(col, Hex(0x7A8088), SmoothStep(0.78f, 0.84f, m) * SmoothStep(line, line + 0.1f, v) * 0.4f);
        // Knobs over the head.
        if (x < 0.28f && v > 0.55f) {
            const float kx = std::fmod(px * 0.5f + 0.5f * std::floor(py / 4.0f), 2.0f) - 1.0f;
            const float ky = std::fmod(py / 4.0f, 1.0f) * 2.0f - 1.0f;
            col = Mix(col, Hex(0x50585F), (1.0f - SmoothStep(0.3f, 0.6f, std::hypot(kx, ky))) * 0.8f);
        }
        return col;
    };
    const float capEnd = R[1].sMax, start = R[1].sMin, end = R[0].sMax;
    ShadeRegion(c, R[0], 2, [&](float u, float v, int x, int y) {
        const float s = R[0].sMin + u * (R[0].sMax - R[0].sMin);
        return flank((s - start) / (end - start), v, x, y);
    });
    ShadeRegion(c, R[1], 2, [&](float u, float v, int x, int y) {
        const float s = R[1].sMin + u * (capEnd - R[1].sMin);
        // The cap's t covers only the head's height of the flank's.
        const float t = R[1].tMin + v * (R[1].tMax - R[1].tMin);
        return flank((s - start) / (end - start), (t - R[0].tMin) / (R[0].tMax - R[0].tMin), x, y);
    });

    // The flippers: white, grey-mottled, with dark knobs along the leading
    // edge (u < 0.5 is the front, v = 1 the edge).
    ShadeRegion(c, R[2], 2, [&](float u, float v, int x, int y) {
        Rgb col = Mix(Hex(0xB8BEC4), Hex(0xF2F4F2), SmoothStep(0.0f, 0.5f, v));
        const float m = FractalNoise(x / 6.0f, y / 6.0f, 3, seed + 2);
        col = Mix(col, Hex(0x5A626C), SmoothStep(0.62f, 0.72f, m) * 0.6f);
        const float knob = std::pow(std::fabs(std::sin(u * kPi * 14.0f)), 4.0f);
        return Mix(col, Hex(0x6A7078), knob * SmoothStep(0.75f, 0.95f, v) * (1.0f - SmoothStep(0.45f, 0.55f, u)));
    });

    // The fluke: dark, a few pale marks and a paler trailing edge (u = 1).
    ShadeRegion(c, R[3], 2, [&](float u, float v, int x, int y) {
        Rgb col = Mix(back, slate, FractalNoise(x / 10.0f, y / 10.0f, 3, seed + 3));
        const float w = FractalNoise(x / 7.0f + 5.0f, y / 7.0f, 4, seed + 4) * (0.4f + 0.5f * u);
        col = Mix(col, Hex(0xB8BEC4), SmoothStep(0.55f, 0.6f, w) * 0.6f);
        col = Mix(col, Hex(0x8A9096), SmoothStep(0.75f, 1.0f, u) * 0.5f);
        return col * (0.9f + 0.1f * std::sin(v * kPi));
    });
    return c;
}

} // namespace

Canvas PaintHumpbackWhaleTexture(uint32_t seed) { return HumpbackWhale(seed); }

} // namespace assetgen
