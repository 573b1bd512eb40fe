#include "FishMedakaPaleChubNeonTetraCatfishPaint.h"

namespace assetgen {

namespace {

// --- the neon tetra -----------------------------------------------------------

constexpr float kNeonLines[][3] = {{-0.5f, 0.0f, -0.08f},     {-0.41f, 0.036f, -0.122f}, {-0.33f, 0.075f, -0.16f},
                                   {-0.17f, 0.103f, -0.175f}, {-0.02f, 0.095f, -0.16f},  {0.13f, 0.065f, -0.11f},
                                   {0.26f, 0.035f, -0.065f},  {0.36f, 0.022f, -0.04f}};

Canvas NeonTetra(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0x9AA4A0));
    const Profile body{kNeonLines, 8};
    const Rgb back = Hex(0x5E5A36), silver = Hex(0xD8DEE0), blue = Hex(0x24D4FF), red = Hex(0xE41E2C);
    auto skin = [&](float x, float z) {
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, silver, Hex(0xB8BCB0), back, 0.4f, 0.6f, 0.68f, 0.9f);
        // The red of the rear lower half, up to the stripe.
        const float redArea =
            SmoothStep(-0.16f, -0.06f, x) * SmoothStep(0.08f, 0.22f, h) * (1.0f - SmoothStep(0.5f, 0.56f, h));
        col = Mix(col, red * (0.85f + 0.15f * FractalNoise(x * 40, z * 40, 2, seed)), redArea);
        // The electric blue stripe from behind the eye to the adipose fin, glowing at its edges.
        const float along = SmoothStep(-0.40f, -0.34f, x) * (1.0f - SmoothStep(0.20f, 0.26f, x));
        const float stripe = Band(h, 0.6f, 0.05f, 0.035f) * along;
        col = Mix(col, Mix(blue, Hex(0x60F0FF), Band(h, 0.62f, 0.015f, 0.02f)), stripe);
        col = Mix(col, Hex(0x1A7AB0), Band(h, 0.6f, 0.11f, 0.05f) * along * (1.0f - stripe) * 0.35f);
        // A darker nose and a silver gill cover.
        col = Mix(col, Hex(0x8C9088), Band(x, -0.44f, 0.04f, 0.03f) * SmoothStep(0.3f, 0.7f, h) * 0.5f);
        return col;
    };
    const SideMap bodyView = View(-0.414f, 0.359f, -0.175f, 0.103f, {0.104f, 0.986f, 1.546f, 1.994f});
    // The snout pieces continue the body's view to the left of its region.
    PaintSide(c, {0.0f, 0.986f, 1.546f, 1.994f}, bodyView, skin);
    ScalePattern(c, 7, 0.04f, 0.03f);

    const FinPaint clear{Hex(0xC8CCC4), Hex(0xE4E8E2), Hex(0x9AA09A), 10, 0.4f, 0.1f};
    PaintFin(c, {0.006f, 0.240f, 1.006f, 1.275f}, false, clear, seed + 1);
    PaintFin(c, {0.213f, 0.334f, 1.287f, 1.348f}, false, clear, seed + 2);
    const SideMap pectoral = View(-0.307f, -0.186f, -0.149f, -0.095f, {0.346f, 0.612f, 1.283f, 1.533f});
    PaintFan(c, Over(pectoral), pectoral, -0.305f, -0.12f, 0.13f, clear, seed + 3);
    const SideMap pelvic = View(-0.094f, -0.014f, -0.232f, -0.158f, {0.006f, 0.202f, 1.287f, 1.489f});
    PaintFan(c, Over(pelvic), pelvic, -0.08f, -0.16f, 0.09f, clear, seed + 4);
    // The anal fin: clear, with the white tip of its first rays.
    const SideMap anal = View(0.002f, 0.234f, -0.235f, -0.064f, {0.252f, 0.609f, 1.006f, 1.270f});
    PaintSide(c, Over(anal), anal, [&](float x, float z) {
        const float out = Clamp01((-0.08f - z) / 0.15f);
        Rgb col = Mix(Hex(0xC4C8C0), Hex(0xE2E6E0), out);
        col = Mix(col, Hex(0x9AA09A), std::pow(0.5f + 0.5f * std::cos(x * 160.0f), 6.0f) * 0.4f);
        return Mix(col, Hex(0xFAFAFA), SmoothStep(0.6f, 0.9f, out) * (1.0f - SmoothStep(0.04f, 0.09f, x)));
    });
    const SideMap tail = View(0.274f, 0.499f, -0.181f, 0.139f, {0.622f, 0.992f, 1.006f, 1.533f});
    PaintFan(c, Over(tail), tail, 0.28f, -0.01f, 0.25f, {Hex(0xD06060), Hex(0xE2E6E0), Hex(0x9AA09A), 20, 0.4f, 0.1f},
             seed + 5);
    PaintEye(c, {0.213f, 0.328f, 1.361f, 1.476f}, Hex(0x8C9898), Hex(0x4890C0));
    return c;
}

} // namespace

Canvas PaintNeonTetraTexture(uint32_t seed) { return NeonTetra(seed); }

} // namespace assetgen
