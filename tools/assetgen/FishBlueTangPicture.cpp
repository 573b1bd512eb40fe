#include "FishAsianArowanaBlueTangGreyMulletPaint.h"

namespace assetgen {

namespace {

// --- slot 5: blue tang -------------------------------------------------------------

Canvas BlueTang(uint32_t seed)
{
    const FishTextureRegion* R = kBlueTangTextureLayout;
    const Rgb blue = Hex(0x1E50D8), lightBlue = Hex(0x4A86F0), black = Hex(0x0A0C1A), yellow = Hex(0xF8CC1C);
    Canvas c(kFishPictureSize, kFishPictureSize, blue);
    const SideView view{R[0], -0.442f, 0.347f, -0.204f, 0.172f};
    const std::vector<Station> outline = {{-0.50f, -0.035f, -0.113f}, {-0.414f, 0.065f, -0.142f}, {-0.33f, 0.135f, -0.184f},
                                          {-0.205f, 0.172f, -0.203f}, {-0.08f, 0.160f, -0.204f}, {0.062f, 0.110f, -0.160f},
                                          {0.180f, 0.062f, -0.095f}, {0.290f, 0.036f, -0.060f}, {0.35f, 0.034f, -0.052f}};
    // Body and jaws: royal blue, the black "palette" from the eye along the back
    // and its loop over the flank round a blue oval, a yellow tail root.
    PaintSideView(c, view, {R[1], R[2]}, outline, [&](float x, float z, float h, int px, int py) {
        Rgb col = Mix(blue, lightBlue, SmoothStep(-0.2f, -1.0f, h) * 0.6f);
        col = col * (0.9f + 0.16f * FractalNoise(px / 10.0f, py / 10.0f, 3, seed + 1));
        const float along = Clamp01((x + 0.39f) / 0.68f);  // 0 behind the eye, 1 at the tail's root
        // The upper band: from the eye along the back, sinking to the tail's root.
        const float upper = 0.075f - 0.02f * along - 0.07f * along * along;
        const float upperW = (0.018f + 0.03f * std::sin(kPi * Clamp01(along * 1.3f))) * (x > -0.40f ? 1.0f : 0.0f);
        float palette = 1.0f - SmoothStep(upperW * 0.8f, upperW * 1.2f, std::fabs(z - upper));
        // The loop: down from behind the gill over the flank and back up to the band.
        const float loopAlong = Clamp01((x + 0.27f) / 0.5f);
        const float loop = 0.045f - 0.11f * std::sin(kPi * loopAlong) + 0.02f * loopAlong;
        const float loopW = 0.022f * (x > -0.28f && x < 0.24f ? 1.0f : 0.0f);
        palette = std::max(palette, 1.0f - SmoothStep(loopW * 0.8f, loopW * 1.2f, std::fabs(z - loop)));
        col = Mix(col, black, palette * 0.95f);
        // The yellow triangle of the tail's root.
        const float tri = SmoothStep(0.245f, 0.265f, x - 0.25f * std::fabs(z + 0.012f));
        col = Mix(col, yellow, tri);
        // A darker snout and mouth.
        col = Mix(col, blue * 0.55f, (1.0f - SmoothStep(-0.46f, -0.43f, x)) * 0.6f);
        return col;
    });
    // Dorsal and anal fins: blue with a black edge and a pale blue rim.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, 1.0f - v, x, y, blue, Hex(0x163CA8), 22.0f, seed + 2);
        col = Mix(col, black, SmoothStep(0.62f, 0.78f, v));
        return Mix(col, Hex(0x6AA8FF), SmoothStep(0.92f, 1.0f, v) * 0.8f);
    });
    PaintRegion(c, R[8], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, v, x, y, blue, Hex(0x163CA8), 14.0f, seed + 3);
        col = Mix(col, black, 1.0f - SmoothStep(0.22f, 0.38f, v));
        return Mix(col, Hex(0x6AA8FF), (1.0f - SmoothStep(0.0f, 0.08f, v)) * 0.8f);
    });
    // Tail: yellow, its upper and lower edges black.
    PaintRegion(c, R[9], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, 1.0f - u, x, y, yellow, Hex(0xF0B010), 9.0f, seed + 4);
        const float edge = std::fabs(2.0f * v - 1.0f);
        return Mix(col, black, SmoothStep(0.72f, 0.86f, edge) * SmoothStep(0.05f, 0.3f, u));
    });
    // Pectoral fins: yellow toward the tip (column 0 at u = 0), blue at the root.
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, u, x, y, blue, yellow, 7.0f, seed + 5);
        return Mix(col, black, (1.0f - SmoothStep(0.0f, 0.08f, v)) * 0.5f);
    });
    PaintRegion(c, R[6], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, blue, Hex(0x10268A), 5.0f, seed + 6);
    });
    PaintSideEye(c, R[10], Hex(0x101424), Hex(0x4A3A2A), Hex(0x040404), 0.5f);
    return c;
}

} // namespace

Canvas PaintBlueTangTexture(uint32_t seed) { return BlueTang(seed); }

} // namespace assetgen
