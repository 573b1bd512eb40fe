/*
 * Paints the catfish texture on a square canvas, with the seed driving its noise. The body and
 * jaws go through PaintSide, using a side-view map and a skin function that shades by profile
 * height, marbles the back and lightens a lip band. Fins, tail, eye and feelers then go into fixed
 * rectangles. Each part adds its own seed offset so its noise differs.
 */
#include "FishMedakaPaleChubNeonTetraCatfishPaint.h"

namespace assetgen {

namespace {

// --- the catfish --------------------------------------------------------------

constexpr float kCatfishLines[][3] = {{-0.5f, 0.046f, -0.03f},  {-0.36f, 0.058f, -0.05f}, {-0.23f, 0.0714f, -0.0653f},
                                      {-0.05f, 0.066f, -0.06f}, {0.12f, 0.055f, -0.045f}, {0.30f, 0.045f, -0.025f},
                                      {0.43f, 0.035f, -0.015f}};

Canvas Catfish(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0x4A4432));
    const Profile body{kCatfishLines, 7};
    const Rgb back = Hex(0x3C3828), side = Hex(0x6A6246), belly = Hex(0xDCD6C2), blotch = Hex(0x24221A);
    auto skin = [&](float x, float z) {
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, belly, side, back, 0.18f, 0.42f, 0.55f, 0.9f);
        // Dark marbling over the back and flanks.
        const float n = FractalNoise(x * 28.0f, z * 40.0f, 4, seed);
        // Marbling needs noise above 0.55 and height above 0.25. At full strength (n ≥ 0.68, h ≥
        // 0.5) the blotch takes a 0.75 share, so the base colour still shows.
        col = Mix(col, blotch, SmoothStep(0.55f, 0.68f, n) * SmoothStep(0.25f, 0.5f, h) * 0.75f);
        col = col * (0.9f + 0.1f * FractalNoise(x * 120, z * 120, 2, seed + 1));
        // A paler lip line.
        return Mix(col, Hex(0xB8AE90), Band(h, 0.38f, 0.04f, 0.04f) * (1.0f - SmoothStep(-0.44f, -0.40f, x)) * 0.6f);
    };
    // The z bounds -0.0653..0.0714 are the deepest row of kCatfishLines.
    const SideMap bodyView = View(-0.4531f, 0.426f, -0.0653f, 0.0714f, {0.0559f, 0.994f, 1.346f, 1.588f});
    // This rectangle starts at 0.0, not the view's 0.0559, so the strip left of the body also
    // samples this skin.
    PaintSide(c, {0.0f, 0.994f, 1.346f, 1.588f}, bodyView, skin); // the jaws' too

    const FinPaint dark{Hex(0x3A3426), Hex(0x6A6250), Hex(0x1E1C16), 10, 0.5f, 0.4f};
    PaintFin(c, {0.0059f, 0.3214f, 1.603f, 1.795f}, false, dark, seed + 2);
    const SideMap sideFins = View(-0.2942f, -0.2006f, -0.0434f, 0.042f, {0.0059f, 0.4217f, 1.006f, 1.334f});
    PaintFan(c, Over(sideFins), sideFins, -0.29f, 0.0f, 0.1f, dark, seed + 3);
    const SideMap bellyFins = View(-0.1688f, -0.1084f, -0.1117f, -0.0506f, {0.8462f, 0.9941f, 1.6f, 1.795f});
    PaintFan(c, Over(bellyFins), bellyFins, -0.16f, -0.052f, 0.07f, dark, seed + 4);
    PaintFin(c, {0.0059f, 0.9941f, 1.81f, 1.994f}, true, {Hex(0x4A4434), Hex(0x8A826A), Hex(0x26221A), 40, 0.5f, 0.4f},
             seed + 5);
    const SideMap tail = View(0.387f, 0.5f, -0.024f, 0.0589f, {0.5485f, 0.9941f, 1.006f, 1.333f});
    PaintFan(c, Over(tail), tail, 0.40f, 0.012f, 0.1f, dark, seed + 6);
    PaintEye(c, {0.334f, 0.5293f, 1.6f, 1.789f}, Hex(0x3A3628), Hex(0xB09040));
    // The feelers: dark above, paler below.
    ShadeRect(c, ToRect({0.5522f, 0.6816f, 1.733f, 1.794f}, 1),
              [](float, float v, Rgb) { return Mix(Hex(0x2A261C), Hex(0x6A6048), v); });
    // These lambdas ignore the current colour and replace pixels with a plain blend along v or u.
    ShadeRect(c, ToRect({0.4631f, 0.5294f, 1.162f, 1.304f}, 1),
              [](float u, float, Rgb) { return Mix(Hex(0xB0A68A), Hex(0x5A5240), u); });
    return c;
}

} // namespace

// Exported wrapper around the file-local Catfish.
Canvas PaintCatfishTexture(uint32_t seed) { return Catfish(seed); }

} // namespace assetgen
