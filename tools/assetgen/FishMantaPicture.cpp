#include "FishMantaRanchuHumpbackWhalePaint.h"

namespace assetgen {

namespace {

// --- slot 20: the manta ray -------------------------------------------------------------

Canvas Manta(uint32_t seed)
{
    const FishTextureRegion* R = kMantaTextureLayout;
    const Rgb black = Hex(0x15171C), charcoal = Hex(0x2A2E36), white = Hex(0xF0F0EC), grey = Hex(0x6E737A);
    Canvas c(kFishPictureSize, kFishPictureSize, charcoal);

    // The disc: u from the head to the tail's root; v round the cross-section,
    // 0 the underside's centre, 0.5 the rim, 1 the back's centre.
    ShadeRegion(c, R[0], 2, [&](float u, float v, int x, int y) {
        const float n = FractalNoise(x / 12.0f, y / 12.0f, 4, seed);
        if (v < 0.5f) {
            // The white underside, grey toward the rim, with dark spots
            // between the gill slits and a dark mouth at the front.
            const float out = v / 0.5f;  // 0 centre, 1 rim
            Rgb col = Mix(white, grey, SmoothStep(0.7f, 1.0f, out + 0.1f * (n - 0.5f)));
            const float gills = std::pow(std::fabs(std::sin(u * kPi * 34.0f)), 20.0f) *
                                SmoothStep(0.12f, 0.16f, u) * (1.0f - SmoothStep(0.3f, 0.34f, u)) *
                                SmoothStep(0.2f, 0.25f, out) * (1.0f - SmoothStep(0.42f, 0.47f, out));
            col = Mix(col, grey * 0.6f, gills * 0.8f);
            const float spots = FractalNoise(x / 3.0f + 7.0f, y / 3.0f, 2, seed + 1);
            col = Mix(col, black, SmoothStep(0.74f, 0.78f, spots) * SmoothStep(0.3f, 0.45f, u) * (1.0f - out) * 0.9f);
            return Mix(col, black, (1.0f - SmoothStep(0.02f, 0.07f, u)) * 0.8f);
        }
        // The back: near black, with the pale shoulder chevrons behind the head.
        const float in = (1.0f - v) / 0.5f;  // 0 centre, 1 rim
        Rgb col = Mix(charcoal, black, 0.5f + 0.5f * n);
        // They sweep back from beside the head over the front of the wings.
        const float chevron = std::exp(-std::pow((u - 0.16f - 0.3f * in) / 0.08f, 2.0f)) *
                              SmoothStep(0.08f, 0.2f, in) * (1.0f - SmoothStep(0.5f, 0.7f, in));
        col = Mix(col, Hex(0xC8CCD0), SmoothStep(0.25f, 0.55f, chevron + 0.2f * (n - 0.5f)) * 0.85f);
        return Mix(col, black, SmoothStep(0.85f, 1.0f, in) * 0.6f);
    });
    // The tail: black, a little grey underneath (the middle of its round).
    ShadeRegion(c, R[2], 2, [&](float u, float, int, int) {
        return Mix(black, grey * 0.7f, std::exp(-std::pow((u - 0.5f) / 0.2f, 2.0f)));
    });
    ShadeRegion(c, R[3], 2, [&](float u, float v, int x, int y) {
        return Mix(black, charcoal, FractalNoise(x / 6.0f, y / 6.0f, 2, seed + 2)) * (0.9f + 0.2f * v * u);
    });
    // The head lobes: dark outside, pale on the inner face of the curl.
    ShadeRegion(c, R[4], 2, [&](float u, float v, int x, int y) {
        const float inner = std::exp(-std::pow((u - 0.5f) / 0.22f, 2.0f));
        return Mix(charcoal, Hex(0x9A9EA4), inner * 0.7f) * (0.85f + 0.2f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + v));
    });
    PaintEye(c, RegionOf(R[5]), charcoal, Hex(0x4A3A2A));
    ShadeRegion(c, R[1], 2, [&](float, float, int, int) { return black; });
    return c;
}

} // namespace

Canvas PaintMantaTexture(uint32_t seed) { return Manta(seed); }

} // namespace assetgen
