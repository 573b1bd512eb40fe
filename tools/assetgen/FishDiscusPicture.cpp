#include "FishRedDevilDiscusPaint.h"

namespace assetgen {

namespace {

// --- the turquoise discus ---------------------------------------------------------

constexpr Region kDiscusFlank{0.0059f, 0.9941f, 1.0141f, 1.4899f};
constexpr Region kDiscusDorsalFront{0.0202f, 0.2822f, 1.507f, 1.6064f};
constexpr Region kDiscusDorsalRear{0.5424f, 0.9941f, 1.7664f, 1.9949f};
constexpr Region kDiscusPectoral{0.0059f, 0.3776f, 1.7731f, 1.9084f};
constexpr Region kDiscusPelvic{0.0059f, 0.2038f, 1.6143f, 1.7644f};
constexpr Region kDiscusAnalFront{0.0059f, 0.3713f, 1.9165f, 1.9971f};
constexpr Region kDiscusAnalRear{0.5472f, 0.9847f, 1.504f, 1.7589f};
constexpr Region kDiscusTail{0.2949f, 0.5378f, 1.5033f, 1.6834f};
constexpr Region kDiscusEyes{0.2168f, 0.3578f, 1.6904f, 1.7637f};

const Rgb kTurquoise = Hex(0x22B4C4), kDeepTurquoise = Hex(0x0E7894), kStripe = Hex(0x8A3418);

// The wavy brown-red stripes that run along the body over the turquoise:
// (x, z) in the side view, 0..1 each; 1 on a stripe.
float WavyStripe(float x, float z, float count, uint32_t seed)
{
    const float n = FractalNoise(x * 5.0f, z * 5.0f, 3, seed);
    const float wobble = 0.03f * std::sin(x * 17.0f + 4.0f * n) + 0.06f * (n - 0.5f);
    const float phase = (z + wobble) * count;
    const float d = std::fabs(phase - std::floor(phase) - 0.5f);  // 0 at a stripe's middle
    // Lines of uneven width that break up here and there into worm-like pieces.
    const float width = 0.17f + 0.1f * (FractalNoise(x * 9.0f, z * 9.0f, 2, seed + 1) - 0.5f);
    const float broken = SmoothStep(0.22f, 0.32f, FractalNoise(x * 11.0f, phase * 0.9f, 2, seed + 2));
    return (1.0f - SmoothStep(width, width + 0.08f, d)) * broken;
}

Canvas Discus(uint32_t seed)
{
    Canvas c(256, 256, kTurquoise);
    ShadeRect(c, ToRect(kDiscusFlank, 3), [&](float u, float v, Rgb) {
        // The disc: turquoise, a little deeper on the back and the belly,
        // bright over the middle of the flank.
        const float rim = std::fabs(v - 0.5f) * 2.0f;
        Rgb col = Mix(kTurquoise, kDeepTurquoise, SmoothStep(0.55f, 1.0f, rim) * 0.6f);
        col = col * (0.92f + 0.16f * FractalNoise(u * 14.0f, v * 14.0f, 3, seed));
        // Stripes over the whole disc, broken into wavy lines and fading on the face.
        const float s = WavyStripe(u, v, 11.0f, seed + 1) * SmoothStep(0.03f, 0.12f, u);
        col = Mix(col, kStripe * (0.85f + 0.3f * FractalNoise(u * 30.0f, v * 4.0f, 2, seed + 2)), s * 0.85f);
        // Faint dark bars; the first runs through the eye.
        const float bars = std::pow(0.5f + 0.5f * std::cos((u - 0.3f) * 9.0f * 2.0f * kPi), 10.0f);
        col = Mix(col, Hex(0x2A3038), bars * 0.22f * SmoothStep(0.2f, 0.3f, u));
        // A warm, pale snout round the small mouth.
        const float snout = std::hypot((u - 0.02f) / 0.09f, (v - 0.54f) / 0.14f);
        col = Mix(col, Hex(0xE8B89A), (1.0f - SmoothStep(0.6f, 1.0f, snout)) * 0.7f);
        return col;
    });
    ScalePattern(c, 5, 0.05f, 0.04f);

    // The fringe of the dorsal and anal fins: the flank's colours and stripes
    // carried on, then a dark line and a bright blue rim at the free edge.
    auto fringe = [&](const Region& r, float (*out)(float u, float v), uint32_t s) {
        ShadeRect(c, ToRect(r), [&](float u, float v, Rgb) {
            const float o = Clamp01(out(u, v));
            Rgb col = Mix(kDeepTurquoise, kTurquoise, 0.6f);
            col = Mix(col, kStripe, WavyStripe(u, v * 0.5f, 9.0f, s) * 0.75f * (1.0f - SmoothStep(0.65f, 0.8f, o)));
            col = Mix(col, Hex(0x10282E), (1.0f - SmoothStep(0.0f, 0.06f, std::fabs(o - 0.78f))) * 0.6f);
            return Mix(col, Hex(0x62DCF8), SmoothStep(0.82f, 0.95f, o));
        });
    };
    // Where the base and the free edge cross each region (v down from its top),
    // as the fin tables lay them out.
    fringe(kDiscusDorsalFront, [](float u, float v) {
        const float edge = 0.72f * Clamp01((1.0f - u) / 0.894f);
        return (0.95f - v) / std::fmax(0.95f - edge, 0.05f);
    }, seed + 3);
    fringe(kDiscusDorsalRear, [](float u, float v) {
        const float base = 0.445f + 0.555f * std::fmin(1.0f, u / 0.8f), edge = std::fmax(0.0f, (u - 0.2f) * 1.18f);
        return (base - v) / std::fmax(base - edge, 0.05f);
    }, seed + 4);
    fringe(kDiscusAnalFront, [](float u, float v) {
        const float base = std::fmax(0.0f, 0.4f - 0.4f * u), edge = u < 0.318f ? 1.0f : 0.99f * (1.0f - (u - 0.318f) / 0.682f);
        return (v - base) / std::fmax(edge - base, 0.05f);
    }, seed + 5);
    fringe(kDiscusAnalRear, [](float u, float v) {
        const float base = std::fmax(0.0f, 0.77f - 0.855f * u), edge = u < 0.282f ? 1.0f : 1.0f - (u - 0.282f) / 0.718f;
        return (v - base) / std::fmax(edge - base, 0.05f);
    }, seed + 6);
    // The pelvic fins: red-orange with blue streaks, a pale tip.
    ShadeRect(c, ToRect(kDiscusPelvic), [&](float u, float v, Rgb) {
        Rgb col = Mix(Hex(0xC0381C), Hex(0xE86A2A), v);
        col = Mix(col, Hex(0x3AB8D8), (0.5f + 0.5f * std::sin(u * 5.0f * 2.0f * kPi)) * 0.35f);
        return Mix(col, Hex(0xFFE0C8), SmoothStep(0.8f, 1.0f, v) * 0.6f);
    });
    PaintRayedFin(c, kDiscusPectoral, {Hex(0x8AC4C8), Hex(0xD0ECEA), Hex(0x5A949C), 8, 0.3f, 0.0f}, -0.05f, 0.5f,
                  [](float u, float v) { return (std::hypot(u + 0.05f, (v - 0.5f) * 0.6f) - 0.1f) / 0.9f; }, seed + 7);
    // The tail: a translucent, brownish fan with rows of blue dots.
    PaintRayedFin(c, kDiscusTail, {Hex(0x5A4A30), Hex(0x8AA49A), Hex(0x2E2216), 10, 0.35f, 0.3f}, -0.1f, 0.5f,
                  [](float u, float v) { return (std::hypot(u + 0.1f, (v - 0.5f) * 0.8f) - 0.2f) / 0.85f; }, seed + 8);
    ShadeRect(c, ToRect(kDiscusTail), [&](float u, float v, Rgb cur) {
        const float dots = (0.5f + 0.5f * std::sin(u * 30.0f)) * (0.5f + 0.5f * std::sin(v * 26.0f + 2.0f * u));
        return Mix(cur, Hex(0x48C8E0), SmoothStep(0.7f, 0.85f, dots) * 0.5f * SmoothStep(0.15f, 0.3f, u));
    });
    PaintEye(c, kDiscusEyes, Hex(0x3A8A96), Hex(0xD02818));
    return c;
}

} // namespace

Canvas PaintDiscusTexture(uint32_t seed) { return Discus(seed); }

} // namespace assetgen
