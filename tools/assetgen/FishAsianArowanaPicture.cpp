#include "FishAsianArowanaBlueTangGreyMulletPaint.h"

namespace assetgen {

namespace {

// --- slot 6: Asian arowana ---------------------------------------------------------

Canvas AsianArowana(uint32_t seed)
{
    const FishTextureRegion* R = kAsianArowanaTextureLayout;
    const Rgb gold = Hex(0xF2B640), red = Hex(0xD2361C), deepRed = Hex(0x8E1A10), bronze = Hex(0x6E5424);
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0xC86A2A));
    const SideView view{R[0], -0.3434f, 0.3590f, -0.0941f, 0.1448f};
    const std::vector<Station> outline = {{-0.46f, 0.09f, 0.076f}, {-0.3434f, 0.1092f, -0.0504f}, {-0.237f, 0.134f, -0.072f},
                                          {-0.132f, 0.144f, -0.084f}, {-0.041f, 0.1448f, -0.089f}, {0.077f, 0.144f, -0.092f},
                                          {0.168f, 0.138f, -0.094f}, {0.245f, 0.128f, -0.078f}, {0.306f, 0.067f, -0.040f},
                                          {0.36f, 0.056f, -0.022f}};
    // Body and jaws: a bronze back, big scales in rows, each rimmed in gold with
    // a red heart, the rows redder toward the belly; a smooth golden head with
    // a red gill edge and the dark line of the steep gape.
    PaintSideView(c, view, {R[1], R[2]}, outline, [&](float x, float z, float h, int px, int py) {
        Rgb base = SampleGradient({{-1.2f, Hex(0xF6D6A0)}, {-0.7f, Hex(0xF0A05A)}, {0.0f, red}, {0.55f, Hex(0xB8562A)},
                                   {0.85f, bronze}, {1.2f, bronze * 0.8f}},
                                  h);
        const float scaleW = 0.046f, scaleH = 0.034f;
        const float row = std::floor(z / scaleH);
        const float shift = std::fmod(std::fabs(row), 2.0f) * 0.5f * scaleW;
        const float cx = (std::floor((x + shift) / scaleW) + 0.5f) * scaleW - shift;
        const float cz = (row + 0.5f) * scaleH;
        const float d = std::hypot((x - cx) / (0.62f * scaleW), (z - cz) / (0.66f * scaleH));
        const float rim = SmoothStep(0.62f, 0.86f, d) * (1.0f - SmoothStep(0.98f, 1.15f, d));
        Rgb scale = Mix(base * (1.08f - 0.25f * d * d), gold, rim * 0.75f);
        scale = scale * (0.92f + 0.14f * FractalNoise(px / 7.0f, py / 7.0f, 3, seed + 1));
        // The head is smooth: no scales ahead of the gill cover.
        const float gill = -0.31f + 0.03f * h;
        const float onHead = 1.0f - SmoothStep(gill - 0.008f, gill + 0.004f, x);
        Rgb headCol = Mix(Hex(0xE8A848), Hex(0x8A6A2C), SmoothStep(0.1f, 1.0f, h)) *
                      (0.9f + 0.15f * FractalNoise(px / 5.0f, py / 5.0f, 2, seed + 2));
        Rgb col = Mix(scale, headCol, onHead);
        col = Mix(col, deepRed, (1.0f - SmoothStep(0.003f, 0.009f, std::fabs(x - gill))) * 0.8f);
        // The gape from the tip of the chin down to the corner of the mouth.
        const float gapeZ = 0.084f + (x + 0.4538f) * (-0.0914f / 0.0838f);
        const float gape = (1.0f - SmoothStep(0.003f, 0.007f, std::fabs(z - gapeZ))) * (1.0f - SmoothStep(-0.372f, -0.365f, x));
        return Mix(col, Hex(0x3A1A0C), gape * 0.8f);
    });
    // Dorsal, anal and tail fins: deep red with dark rays and a bright red edge.
    PaintSideFin(c, R[3], Hex(0xA8341C), Hex(0xD8301A), Hex(0xFF4A24), 0.22f, 11, true, seed + 3);
    PaintSideFin(c, R[6], Hex(0xA8341C), Hex(0xD8301A), Hex(0xFF4A24), 0.22f, 9, false, seed + 4);
    PaintRegion(c, R[7], [&](float u, float v, int x, int y, Rgb) {
        // Rays fan from the root (left) out to the rounded edge (right).
        const float d = std::hypot(u, (v - 0.5f) * 1.2f);
        const float ray = std::pow(std::fabs(std::cos(std::atan2(v - 0.5f, u + 0.05f) * 9.0f)), 10.0f);
        Rgb col = Mix(Hex(0xB03A1E), Hex(0xE0321A), SmoothStep(0.1f, 0.8f, d));
        col = col * (0.88f + 0.18f * FractalNoise(x / 8.0f, y / 8.0f, 3, seed + 5)) + Hex(0xFF8A50) * (0.15f * ray);
        return Mix(col, Hex(0xFF5028), SmoothStep(0.8f, 1.0f, d) * 0.7f);
    });
    // Pectoral fins: long golden rays with a red glow toward the tip.
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        const float ray = std::pow(std::fabs(std::cos(kPi * (u + v * 0.4f) * 7.0f)), 8.0f);
        Rgb col = Mix(Hex(0xF0C070), Hex(0xE0582C), SmoothStep(0.2f, 0.9f, u));
        return col * (0.9f + 0.12f * FractalNoise(x / 6.0f, y / 6.0f, 2, seed + 6)) + Hex(0xFFE0A0) * (0.2f * ray);
    });
    // Pelvic fins: orange-red with pale rays.
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xE88A40), Hex(0xD8401E), 6.0f, seed + 7);
    });
    // Barbels: pale gold with a darker tip.
    PaintRegion(c, R[9], [&](float u, float, int, int, Rgb) { return Mix(Hex(0x9A5A28), Hex(0xF2C880), SmoothStep(0.0f, 0.6f, u)); });
    PaintSideEye(c, R[8], Hex(0x8A2A10), Hex(0xE8B040), Hex(0x080604), 0.42f);
    return c;
}

} // namespace

Canvas PaintAsianArowanaTexture(uint32_t seed) { return AsianArowana(seed); }

} // namespace assetgen
