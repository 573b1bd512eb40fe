#include <cmath>
#include <functional>

#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;

// The skin: back, flank and belly colours over the height, a little mottling,
// scales and the sheen of the upper flank.
Canvas Body(Rgb back, Rgb flank, Rgb belly, float scaleSize, float sheen, uint32_t seed)
{
    Canvas c(kSize, kSize);
    VerticalGradient(c, {{0, back * 0.85f}, {0.22f, back}, {0.5f, flank}, {0.78f, Mix(flank, belly, 0.7f)}, {1, belly}});
    NoiseTint(c, back * 0.8f, 30, 4, seed, 0.18f, 1.4f);
    if (scaleSize > 0) ScalePattern(c, scaleSize, 0.18f, 0.10f);
    c.Shade([&](int, int y, Rgb cur) {
        float band = std::exp(-std::pow((y - kSize * 0.38f) / (kSize * 0.09f), 2.0f));
        return cur + Rgb{1, 1, 1} * (band * sheen);
    });
    return c;
}

// Vertical bars at the given places along the body (fractions of the length).
void Bars(Canvas& c, const std::vector<float>& at, float width, Rgb color, float opacity, float y0 = 0, float y1 = 1,
          float slant = 0, uint32_t seed = 3)
{
    c.Shade([&](int x, int y, Rgb cur) {
        float fx = (x + 0.5f) / kSize, fy = (y + 0.5f) / kSize;
        float k = 0;
        for (float a : at) {
            float centre = a + slant * (fy - 0.5f) + 0.015f * (FractalNoise(fy * 8, a * 10, 2, seed) - 0.5f);
            k = std::max(k, 1 - SmoothStep(width * 0.35f, width * 0.5f, std::fabs(fx - centre)));
        }
        k *= SmoothStep(y0 - 0.03f, y0 + 0.03f, fy) * (1 - SmoothStep(y1 - 0.03f, y1 + 0.03f, fy));
        return Mix(cur, color, k * opacity);
    });
}

// Irregular patches where noise passes a threshold (koi, sarasa, mottling).
void Patches(Canvas& c, Rgb color, float scale, float threshold, uint32_t seed, float opacity = 1,
             const std::function<float(float fx, float fy)>& weight = {})
{
    c.Shade([&](int x, int y, Rgb cur) {
        float n = FractalNoise(x / scale, y / scale, 4, seed);
        float w = weight ? weight((x + 0.5f) / kSize, (y + 0.5f) / kSize) : 1.0f;
        float k = SmoothStep(threshold - 0.02f, threshold + 0.02f, n * w);
        return Mix(cur, color, k * opacity);
    });
}

Canvas Guppy(uint32_t seed)
{
    Canvas c = Body(Hex(0x6A7468), Hex(0xA4B0A2), Hex(0xE8ECE4), 12, 0.2f, seed);
    // Front half pale and silvery, the rear and tail blue with fine black dots.
    c.Shade([&](int x, int y, Rgb cur) {
        float fx = (x + 0.5f) / kSize, fy = (y + 0.5f) / kSize;
        float k = SmoothStep(0.38f, 0.62f, fx + 0.08f * (fy - 0.5f));
        Rgb blue = Mix(Hex(0x1E52C0), Hex(0x58A0F0), FractalNoise(x / 20.0f, y / 20.0f, 3, seed + 2));
        return Mix(cur, blue, k * 0.95f);
    });
    Rng r(seed + 3);
    Spots(c, r, 260, {1.2f, 2.6f, 1, 1.6f, 0.8f, 0.85f}, Hex(0x0C1020), [](float x, float) { return x > kSize * 0.5f; });
    Glow(c, kSize * 0.30f, kSize * 0.50f, kSize * 0.12f, kSize * 0.08f, Hex(0x7AD0C0), 0.4f);
    return c;
}

Canvas Loach(uint32_t seed)
{
    Canvas c = Body(Hex(0x5C4C2A), Hex(0x9C8650), Hex(0xE2D6AA), 0, 0.12f, seed);
    Patches(c, Hex(0x3C3018), 9, 0.6f, seed + 1, 0.75f, [](float, float fy) { return 1.15f - 0.5f * fy; });
    Rng r(seed + 2);
    Spots(c, r, 180, {0.8f, 1.8f, 1, 1.5f, 0.8f, 0.7f}, Hex(0x2A2210), [](float, float y) { return y < kSize * 0.7f; });
    return c;
}

Canvas Bluegill(uint32_t seed)
{
    Canvas c = Body(Hex(0x324C2C), Hex(0x6A8656), Hex(0xE89A3C), 12, 0.15f, seed);
    Bars(c, {0.22f, 0.34f, 0.46f, 0.58f, 0.70f, 0.82f}, 0.06f, Hex(0x2A3A22), 0.35f, 0, 0.75f, 0.04f, seed);
    Glow(c, 0.08f * kSize, 0.55f * kSize, 0.12f * kSize, 0.14f * kSize, Hex(0x4A7AB0), 0.6f);
    SoftEllipse(c, 0.16f * kSize, 0.40f * kSize, 0.03f * kSize, 0.025f * kSize, 0, Hex(0x101818), 0.9f, 2);
    return c;
}

} // namespace

Canvas PaintFishTexture(int slot)
{
    uint32_t seed = 10000u + static_cast<uint32_t>(slot) * 7919u;
    switch (slot) {
    case 0: return PaintDemeKinTexture(seed);
    case 1: return PaintDiscusTexture(seed);
    case 2: return Guppy(seed);
    case 3: return PaintAngelPicture(seed);
    case 4: return PaintRedDevilTexture(seed);
    case 5: return PaintBlueTangTexture(seed);
    case 6: return PaintAsiaArowanaTexture(seed);
    case 7: return Loach(seed);
    case 8: return PaintSlot8Texture(seed);
    case 9: return Bluegill(seed);
    case 10: return PaintKoiTexture(seed);
    case 11: return PaintCatfishTexture(seed);
    case 12: return PaintPaleChubTexture(seed);
    case 13: return PaintNeonTetraTexture(seed);
    case 14: return PaintHumpbackTexture(seed);
    case 15: return PaintRedBettaTexture(seed);
    case 16: return PaintRanchuTexture(seed);
    case 17: return PaintBoraTexture(seed);
    case 18: return PaintMedakaTexture(seed);
    case 19: return PaintManbouTexture(seed);
    case 20: return PaintMantaTexture(seed);
    case 21: return PaintKihadaTexture(seed);
    case 22: return PaintKazikaTexture(seed);
    case 23: return PaintAmagoPicture(seed);
    default: return PaintRedSalmonPicture(seed);
    }
}

} // namespace assetgen
