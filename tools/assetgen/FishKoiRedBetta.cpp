// The pictures of the koi (slot 10) and the red betta (slot 15). Unlike the
// whole-canvas skins, these two are painted part by part: every mesh of the two
// models samples its own rectangle of the picture (its texture coordinate
// ranges), and each rectangle gets what that part shows.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FishPartPaint.h"
#include "Painters.h"
#include "fish/FishTextureLayout.h"

namespace assetgen {

using namespace paint;

namespace {

// --- the koi ------------------------------------------------------------------

// Texture ranges of the koi's parts. The body and both jaws share one side view
// of the fish: s from the snout (0) to the tail, t from the belly up to the back.
constexpr Region kKoiFlank{0.0f, 1.0f, 1.09f, 1.32f};
constexpr Region kKoiEyes{0.006f, 0.189f, 1.003f, 1.088f};
constexpr Region kKoiBarbels{0.341f, 0.384f, 1.023f, 1.044f};
constexpr Region kKoiDorsal{0.006f, 0.991f, 1.766f, 1.997f};
constexpr Region kKoiPectoral{0.006f, 0.516f, 1.320f, 1.497f};
constexpr Region kKoiPelvic{0.654f, 0.994f, 1.319f, 1.496f};
constexpr Region kKoiAnal{0.451f, 0.993f, 1.505f, 1.730f};
constexpr Region kKoiTail{0.006f, 0.438f, 1.503f, 1.760f};

Canvas Koi(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0xF2F0EA));
    const Rgb white = Hex(0xF6F4EE), red = Hex(0xD8301A), black = Hex(0x141416);

    // The flank: porcelain white, large red patches over the back reaching down
    // the sides, a few black ink spots on the back and shoulders, a white belly.
    const Rect flank = ToRect(kKoiFlank, 3);
    ShadeRect(c, flank, [&](float u, float v, Rgb) {
        const float back = 1.0f - v;  // 1 at the back line
        Rgb col = Mix(white, Hex(0xFFFFFF), SmoothStep(0.5f, 1.0f, v) * 0.6f);
        col = col * (0.94f + 0.06f * FractalNoise(u * 30, v * 8, 2, seed));
        // Red: three broad saddles along the back, the first a cap on the head.
        const float n = FractalNoise(u * 5.0f, v * 2.2f, 4, seed + 1);
        float w = 0.5f + 0.75f * back + 0.25f * std::sin(u * 3.14159f * 3.2f + 0.4f);
        w *= 1.0f - SmoothStep(0.9f, 1.0f, u);          // the tail end stays white
        w *= 0.6f + 0.4f * SmoothStep(0.02f, 0.12f, u);  // and so do the lips
        float k = SmoothStep(0.56f, 0.6f, n * w);
        // The cap on the head.
        const float cap = std::hypot((u - 0.15f) / 0.07f, (v - 0.18f) / 0.3f);
        k = std::max(k, 1 - SmoothStep(0.85f, 1.0f, cap));
        const Rgb shade = Mix(red, Hex(0xF05A24), FractalNoise(u * 18, v * 6, 2, seed + 2) * 0.5f);
        col = Mix(col, shade, k);
        // Ink spots on the back half of the height, behind the head.
        const float m = FractalNoise(u * 9.0f + 3.0f, v * 3.5f, 3, seed + 3);
        const float inkW = (0.4f + 0.7f * back) * SmoothStep(0.22f, 0.3f, u) * (1 - SmoothStep(0.8f, 0.86f, u));
        col = Mix(col, black, SmoothStep(0.6f, 0.63f, m * inkW) * 0.95f);
        return col;
    });
    ScalePattern(c, 9, 0.06f, 0.05f);  // faint scales over the whole picture; the fins are painted over below

    const FinPaint koiFin{Hex(0xF4EEE6), Hex(0xFBFBF8), Hex(0xC8C4BC), 14, 0.5f, 0.0f};
    FinPaint dorsal = koiFin;
    dorsal.root = Mix(white, red, 0.35f);
    dorsal.rays = 22;
    PaintFin(c, kKoiDorsal, true, dorsal, seed + 4);
    FinPaint paired = koiFin;
    paired.root = Mix(white, black, 0.55f);  // the ink at the base of the paired fins
    paired.rays = 10;
    PaintFin(c, kKoiPectoral, false, paired, seed + 5);
    paired.rays = 8;
    PaintFin(c, kKoiPelvic, false, paired, seed + 6);
    PaintFin(c, kKoiAnal, true, koiFin, seed + 7);
    FinPaint tail = koiFin;
    tail.root = Mix(white, red, 0.45f);
    tail.rays = 18;
    tail.rayOpacity = 0.4f;
    PaintFin(c, kKoiTail, false, tail, seed + 8);

    PaintEye(c, kKoiEyes, Hex(0xE8D8C8), Hex(0xC89A3A));
    ShadeRect(c, ToRect(kKoiBarbels, 1), [&](float, float v, Rgb) { return Mix(Hex(0xF0D8C8), Hex(0xE0B8A0), v); });
    return c;
}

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

Canvas PaintKoiTexture(uint32_t seed) { return Koi(seed); }
Canvas PaintRedBettaTexture(uint32_t seed) { return RedBetta(seed); }

} // namespace assetgen
