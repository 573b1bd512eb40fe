#include "FishKoiRedBettaPaint.h"

namespace assetgen {

namespace {

// --- the red betta ---------------------------------------------------------------

// The body and the two head pieces share one side view, s from the snout to
// the tail's root and t from the belly up to the back.
constexpr Region kBettaFlank{0.0f, 0.99f, 1.0f, 1.225f};
constexpr Region kBettaCaudal{0.0059f, 0.6262f, 1.7705f, 1.9971f};
constexpr Region kBettaPectoral{0.6387f, 0.9921f, 1.8891f, 1.9971f};
constexpr Region kBettaEyes{0.6387f, 0.8549f, 1.7748f, 1.8786f};

Canvas RedBetta(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0x6A0A14));
    const Rgb deep = Hex(0x7A0612), red = Hex(0xC81428), bright = Hex(0xF0283C), blue = Hex(0x3A48C8);

    const Rect flank = ToRect(kBettaFlank, 3);
    ShadeRect(c, flank, [&](float u, float v, Rgb) {
        Rgb col = Mix(deep, red, SmoothStep(0.0f, 0.45f, v));
        col = Mix(col, Mix(red, Hex(0xD84050), 0.5f), SmoothStep(0.6f, 1.0f, v));
        // Blue-violet sheen on the scales of the upper flank.
        const float sheen = FractalNoise(u * 12, v * 5, 3, seed) * std::exp(-std::pow((v - 0.4f) / 0.25f, 2.0f));
        col = Mix(col, blue, SmoothStep(0.35f, 0.75f, sheen) * 0.55f);
        // The head is darker, with a dark mask through the eye line.
        col = col * (0.75f + 0.25f * SmoothStep(0.05f, 0.25f, u));
        return col;
    });
    ScalePattern(c, 7, 0.12f, 0.10f);

    // The tail: a long flowing veil, dark at the root, fiery out along the
    // rays, with an iridescent blue band and a pale, translucent rim.
    const Rect veil = ToRect(kBettaCaudal);
    ShadeRect(c, veil, [&](float u, float v, Rgb) {
        const float out = 1.0f - v;  // the edge is the top row
        Rgb col = Mix(deep, bright, SmoothStep(0.0f, 0.7f, out));
        const float streak = FractalNoise(u * 26.0f, out * 1.5f, 4, seed + 1);
        col = col * (0.7f + 0.6f * streak);
        const float rays = std::pow(0.5f + 0.5f * std::cos(u * 24 * 2 * 3.14159265f), 8.0f);
        col = Mix(col, deep * 0.8f, rays * 0.55f);
        col = Mix(col, blue, std::exp(-std::pow((out - 0.55f) / 0.12f, 2.0f)) * 0.35f * (0.5f + streak));
        return Mix(col, Hex(0xFF8890), SmoothStep(0.86f, 1.0f, out) * 0.7f);
    });
    PaintFin(c, kBettaPectoral, false, {Hex(0xB01424), Hex(0xFF6A78), Hex(0x800A18), 9, 0.5f, 0.6f}, seed + 2);
    PaintEye(c, kBettaEyes, Hex(0x5A0810), Hex(0x9A2A18));
    return c;
}

} // namespace

Canvas PaintRedBettaTexture(uint32_t seed) { return RedBetta(seed); }

} // namespace assetgen
