#include "FishRedDevilDiscusPaint.h"

namespace assetgen {

namespace {

// --- the red devil ------------------------------------------------------------

// The flank's side view: s from the lip's tip (0) to the tail's root, t from
// the belly up to the top of the hump.
constexpr Region kDevilFlank{0.0f, 0.9941f, 1.0059f, 1.5801f};
constexpr Region kDevilDorsal{0.0112f, 0.6829f, 1.7894f, 1.9941f};
constexpr Region kDevilPectoral{0.4238f, 0.616f, 1.5918f, 1.774f};
constexpr Region kDevilPelvic{0.8163f, 0.9941f, 1.5918f, 1.7163f};
constexpr Region kDevilAnal{0.0059f, 0.4033f, 1.5922f, 1.7749f};
constexpr Region kDevilTail{0.7939f, 0.9941f, 1.7275f, 1.9941f};
constexpr Region kDevilEyes{0.627f, 0.7754f, 1.5918f, 1.7461f};

Canvas RedDevil(uint32_t seed)
{
    Canvas c(256, 256, Hex(0xD8481E));
    const Rgb back = Hex(0xB8261A), flank = Hex(0xEE5A22), belly = Hex(0xF8A040), lip = Hex(0xF6B08A);

    ShadeRect(c, ToRect(kDevilFlank, 3), [&](float u, float v, Rgb) {
        // v runs from the hump's top (0) to the belly (1); the back is a deep
        // red, the flank a strong orange-red, the throat and belly paler orange.
        Rgb col = Mix(back, flank, SmoothStep(0.08f, 0.45f, v));
        col = Mix(col, belly, SmoothStep(0.62f, 0.95f, v) * (0.6f + 0.4f * SmoothStep(0.1f, 0.5f, u)));
        // Mottling of the scales and a warm glow over the shoulder.
        col = col * (0.9f + 0.2f * FractalNoise(u * 22.0f, v * 9.0f, 3, seed));
        col = Mix(col, Hex(0xFF7A30), std::exp(-std::pow((u - 0.35f) / 0.18f, 2.0f) - std::pow((v - 0.55f) / 0.2f, 2.0f)) * 0.35f);
        // The thick lips, pale and fleshy, at the snout's tip round the mouth line.
        const float mouth = std::hypot((u - 0.02f) / 0.14f, (v - 0.78f) / 0.17f);
        col = Mix(col, lip, (1.0f - SmoothStep(0.75f, 1.0f, mouth)) * 0.85f);
        col = Mix(col, Hex(0x8A2414), (1.0f - SmoothStep(0.0f, 0.012f, std::fabs(v - 0.8f))) * (1.0f - SmoothStep(0.1f, 0.14f, u)));
        // The gill cover's edge behind the eye.
        const float gill = std::fabs(u - (0.36f + 0.05f * std::sin((v - 0.5f) * kPi)));
        col = Mix(col, back, (1.0f - SmoothStep(0.0f, 0.012f, gill)) * SmoothStep(0.25f, 0.4f, v) * 0.5f);
        return col;
    });
    ScalePattern(c, 7, 0.08f, 0.08f);

    // The fins, orange-red and thin: soft rays spread back from the body,
    // the free edges paler. In each region the rows run as in the side view.
    const FinPaint fin{Hex(0xEA5424), Hex(0xFFB070), Hex(0xB0341A), 22, 0.3f, 0.25f};
    PaintRayedFin(c, kDevilDorsal, fin, -0.45f, 2.2f, [](float u, float v) {
        const float base = std::fmin(1.0f, 0.28f + 0.9f * u), edge = u < 0.675f ? 0.46f * u : 0.31f + 2.1f * (u - 0.675f);
        return (base - v) / std::fmax(base - edge, 0.05f);
    }, seed + 1);
    PaintRayedFin(c, kDevilAnal, fin, -0.45f, -1.4f, [](float u, float v) {
        const float base = std::fmax(0.0f, 0.67f - 0.7f * u), edge = u < 0.63f ? 1.0f - 0.45f * u : 0.72f - 1.95f * (u - 0.63f);
        return (v - base) / std::fmax(edge - base, 0.05f);
    }, seed + 2);
    FinPaint fan = fin;
    fan.rays = 9;
    PaintRayedFin(c, kDevilTail, fan, -0.1f, 0.53f, [](float u, float v) {
        return (std::hypot(u + 0.1f, (v - 0.53f) * 1.3f) - 0.2f) / 0.85f;
    }, seed + 3);
    fan.root = Hex(0xF07A40);
    fan.edge = Hex(0xFFC898);
    fan.rays = 7;
    PaintRayedFin(c, kDevilPectoral, fan, -0.05f, 0.68f, [](float u, float v) {
        return (std::hypot(u + 0.05f, (v - 0.68f) * 0.9f) - 0.1f) / 0.9f;
    }, seed + 4);
    fan.root = Hex(0xE85A24);
    fan.edge = Hex(0xFFE0C0);
    fan.rays = 12;
    PaintRayedFin(c, kDevilPelvic, fan, -0.2f, -0.2f, [](float u, float v) { return 0.5f * (u + v); }, seed + 5);
    PaintEye(c, kDevilEyes, Hex(0xD04A1E), Hex(0xE8361A));
    return c;
}

} // namespace

Canvas PaintRedDevilTexture(uint32_t seed) { return RedDevil(seed); }

} // namespace assetgen
