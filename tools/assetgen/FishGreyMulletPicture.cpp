#include "FishAsianArowanaBlueTangGreyMulletPaint.h"

namespace assetgen {

namespace {

// --- slot 17: grey mullet ------------------------------------------------------------

Canvas GreyMullet(uint32_t seed)
{
    const FishTextureRegion* R = kGreyMulletTextureLayout;
    const Rgb back = Hex(0x34424C), silver = Hex(0xC2CAD0), belly = Hex(0xF2F4F4), stripe = Hex(0x4E5A66);
    Canvas c(kFishPictureSize, kFishPictureSize, silver);
    const SideView view{R[0], -0.4573f, 0.3627f, -0.1001f, 0.0837f};
    const std::vector<Station> outline = {{-0.50f, -0.004f, -0.024f}, {-0.4545f, 0.0253f, -0.0616f}, {-0.3519f, 0.0539f, -0.087f},
                                          {-0.1902f, 0.0772f, -0.1001f}, {-0.0557f, 0.0837f, -0.096f}, {0.1277f, 0.0719f, -0.074f},
                                          {0.2412f, 0.0396f, -0.050f}, {0.3601f, 0.026f, -0.038f}};
    // Body and jaws: a dark blue-grey back, silver flanks with dark lines along
    // the scale rows, a white belly, a golden spot on the gill cover.
    PaintSideView(c, view, {R[1], R[2]}, outline, [&](float x, float z, float h, int px, int py) {
        Rgb col = SampleGradient({{-1.2f, belly}, {-0.5f, belly}, {-0.1f, silver}, {0.45f, Mix(silver, back, 0.45f)},
                                  {0.8f, back}, {1.2f, back * 0.85f}},
                                 h);
        col = col * (0.92f + 0.12f * FractalNoise(px / 9.0f, py / 5.0f, 3, seed + 1));
        // Lines along the scale rows on the upper two thirds.
        const float lines = 0.5f + 0.5f * std::cos(h * kPi * 6.5f);
        col = Mix(col, stripe, SmoothStep(0.72f, 0.95f, lines) * SmoothStep(-0.35f, 0.05f, h) * 0.6f *
                                   SmoothStep(-0.40f, -0.33f, x));
        // Scales: a fine net.
        col = col * (0.95f + 0.05f * std::cos(x * 520.0f + h * 3.0f) * std::cos(z * 520.0f));
        // The gill cover's edge and its golden spot.
        const float gill = std::fabs(x + 0.36f - 0.02f * h);
        col = Mix(col, back * 0.8f, (1.0f - SmoothStep(0.002f, 0.006f, gill)) * SmoothStep(-0.9f, -0.4f, h) * 0.7f);
        col = Mix(col, Hex(0xE0B040), (1.0f - SmoothStep(0.008f, 0.016f, std::hypot(x + 0.385f, z - 0.012f))) * 0.8f);
        // The lips.
        col = Mix(col, Hex(0x8A8E90), (1.0f - SmoothStep(-0.49f, -0.47f, x)) * 0.5f);
        return col;
    });
    // Fins: the spiny dorsal grey with dark spines, the soft fins dusky, the
    // forked tail grey with a dark edge.
    PaintSideFin(c, R[3], Hex(0x6A747C), Hex(0x9AA2A8), Hex(0x3A444C), 0.12f, 4, true, seed + 2);
    PaintSideFin(c, R[6], Hex(0xB8C0C4), Hex(0x8E989E), Hex(0x6A747A), 0.15f, 9, false, seed + 3);
    PaintRegion(c, R[7], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, 1.0f - u, x, y, Hex(0x7A848A), Hex(0x5A646C), 14.0f, seed + 4);
        return Mix(col, Hex(0x2A343C), SmoothStep(0.7f, 1.0f, u) * 0.7f);
    });
    // Paired fins: their edges in their band (the roots take the flank's colours).
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb cur) {
        if (v > 0.62f) return cur;
        return FinMembrane(u, v / 0.62f, x, y, Hex(0x56626C), Hex(0x8C969C), 12.0f, seed + 5);
    });
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xE4E8EA), Hex(0xC8CED2), 6.0f, seed + 6);
    });
    PaintSideEye(c, R[8], Hex(0xD8DCD8), Hex(0xB08A3A), Hex(0x060606), 0.42f);
    return c;
}

} // namespace

Canvas PaintGreyMulletTexture(uint32_t seed) { return GreyMullet(seed); }

} // namespace assetgen
