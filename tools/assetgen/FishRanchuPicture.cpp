#include "FishMantaRanchuHumpbackWhalePaint.h"

namespace assetgen {

namespace {

// --- slot 16: the ranchu -------------------------------------------------------------

Canvas Ranchu(uint32_t seed)
{
    const FishTextureRegion* R = kRanchuTextureLayout;
    const Rgb red = Hex(0xD8380E), orange = Hex(0xF26A1A), gold = Hex(0xFFA640), white = Hex(0xFBF3EA);
    Canvas c(kFishPictureSize, kFishPictureSize, orange);

    // The flank (a side view: u from the face to the tail's root, v up): red
    // over the arched back, orange sides, white patches and a pale belly;
    // the face's end carries the bumpy hood.
    ShadeRegion(c, R[0], 2, [&](float u, float v, int x, int y) {
        Rgb col = SampleGradient({{0.0f, white}, {0.22f, gold}, {0.45f, orange}, {0.8f, red}, {1.0f, Hex(0xB82A08)}}, v);
        const float n = FractalNoise(x / 22.0f, y / 22.0f, 4, seed);
        col = Mix(col, white, SmoothStep(0.6f, 0.66f, n * (0.7f + 0.5f * (1.0f - v))) * 0.9f);
        col = col * (0.92f + 0.1f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 1));
        // The hood: a raspberry of small bumps over the head.
        const float hood = (1.0f - SmoothStep(0.12f, 0.2f, u)) * SmoothStep(0.35f, 0.5f, v);
        const float bump = FractalNoise(x / 2.5f, y / 2.5f, 2, seed + 2);
        return Mix(col, Mix(red, gold, bump), hood * 0.85f);
    });
    ScalePattern(c, 8, 0.12f, 0.08f);
    // The face cap and the lips: the hood's bumps over the brow, soft orange below.
    ShadeRegion(c, R[1], 1, [&](float, float v, int x, int y) {
        const float bump = FractalNoise(x / 2.5f, y / 2.5f, 2, seed + 2);
        return Mix(Mix(orange, gold, 0.4f), Mix(red, gold, bump), SmoothStep(0.35f, 0.7f, v));
    });
    // The lips share the lower face's part of the picture: soft, a little paler.
    ShadeRegion(c, R[2], 1, [&](float, float v, int x, int y) {
        const Rgb lip = Mix(Hex(0xF89A60), Hex(0xF07A40), v);
        return lip * (0.94f + 0.08f * FractalNoise(x / 3.0f, y / 3.0f, 2, seed + 10));
    });

    // Fins: orange at the root, clear white at the edge, with fine rays.
    const int fins[] = {CFishRanchu::kPectoralFins, CFishRanchu::kPelvicFins, CFishRanchu::kAnalFins};
    for (int i : fins)
        ShadeRegion(c, R[i], 2, [&](float u, float v, int x, int y) {
            return Membrane(u, v, x, y, orange, Hex(0xFFF0E0), 9.0f, seed + 3 + static_cast<uint32_t>(i));
        });
    // The tail: long rays, red near the root with white blotches toward the edge.
    ShadeRegion(c, R[CFishRanchu::kTailFin], 2, [&](float u, float v, int x, int y) {
        Rgb col = Membrane(u, v, x, y, red, Hex(0xFFF4EA), 20.0f, seed + 8);
        const float n = FractalNoise(x / 12.0f, y / 12.0f, 3, seed + 9);
        return Mix(col, white, SmoothStep(0.55f, 0.62f, n) * SmoothStep(0.2f, 0.6f, v) * 0.7f);
    });
    PaintEye(c, RegionOf(R[CFishRanchu::kEyes]), orange, Hex(0xD8A030));
    return c;
}

} // namespace

Canvas PaintRanchuTexture(uint32_t seed) { return Ranchu(seed); }

} // namespace assetgen
