#include "FishKoiRedBettaPaint.h"

namespace assetgen {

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

} // namespace

Canvas PaintKoiTexture(uint32_t seed) { return Koi(seed); }

} // namespace assetgen
