// The pictures of the humpback (slot 14), the ranchu (slot 16) and the manta
// ray (slot 20), painted part by part into the regions their part tables sample.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FishPartPaint.h"
#include "Painters.h"
#include "fish/FishManta.h"
#include "fish/FishRantyu.h"
#include "fish/FishZatou.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

Region RegionOf(const FishTextureRegion& r) { return {r.sMin, r.sMax, r.tMin, r.tMax}; }

// Calls f(u, v, x, y) over a part's region widened by 'margin' pixels (so that
// filtering at its edge still finds its colours): u across the region (s), v
// up it (t), both 0..1, and the pixel (x, y) for the noise.
void ShadeRegion(Canvas& c, const FishTextureRegion& r, int margin,
                 const std::function<Rgb(float u, float v, int x, int y)>& f)
{
    const Rect rect = ToRect(RegionOf(r), margin);
    ShadeRect(c, rect, [&](float u, float v, Rgb) {
        const int x = rect.x0 + static_cast<int>(u * rect.W()), y = rect.y0 + static_cast<int>(v * rect.H());
        return f(u, 1.0f - v, x, y);
    });
}

// A fin membrane: rays across u, the colour from the root (v = 0) to the edge
// (v = 1), lighter and clearer toward the edge.
Rgb Membrane(float u, float v, int x, int y, Rgb root, Rgb edge, float rays, uint32_t seed)
{
    const float ray = std::pow(std::fabs(std::cos(kPi * u * rays)), 10.0f);
    const float n = FractalNoise(x / 8.0f, y / 8.0f, 3, seed);
    Rgb col = Mix(root, edge, SmoothStep(0.0f, 1.0f, v));
    col = Mix(col, root * 0.8f, ray * 0.35f * (1.0f - v));
    return col * (0.9f + 0.18f * n);
}

// --- slot 14: the humpback ----------------------------------------------------------

Canvas Humpback(uint32_t seed)
{
    const FishTextureRegion* R = kZatouTextureLayout;
    const Rgb back = Hex(0x262C34), slate = Hex(0x3C4450), belly = Hex(0xE4E6E4), groove = Hex(0x9AA0A6);
    Canvas c(kFishPictureSize, kFishPictureSize, back);

    // The flank and the head cap are one side view: s from the snout to the
    // stock, t from the belly up to the back. Dark above, a white throat and
    // belly with long grooves, knobs on the head.
    const auto flank = [&](float x, float v, int px, int py) {
        // x: 0 at the snout, 1 at the stock.
        const float n = FractalNoise(px / 14.0f, py / 10.0f, 4, seed);
        const float line = 0.42f - 0.16f * x + 0.08f * (n - 0.5f);  // where white gives way to dark
        Rgb col = Mix(belly, Mix(slate, back, SmoothStep(0.5f, 0.9f, v)), SmoothStep(line - 0.05f, line + 0.05f, v));
        // Throat grooves along the length, under the front half.
        const float g = std::pow(std::fabs(std::sin(v * kPi * 26.0f)), 14.0f);
        col = Mix(col, groove, g * (1.0f - SmoothStep(line - 0.1f, line, v)) * (1.0f - SmoothStep(0.45f, 0.6f, x)));
        // Pale scars and mottles on the dark skin.
        const float m = FractalNoise(px / 5.0f + 11.0f, py / 5.0f, 3, seed + 1);
        col = Mix(col, Hex(0x7A8088), SmoothStep(0.78f, 0.84f, m) * SmoothStep(line, line + 0.1f, v) * 0.4f);
        // Knobs over the head.
        if (x < 0.28f && v > 0.55f) {
            const float kx = std::fmod(px * 0.5f + 0.5f * std::floor(py / 4.0f), 2.0f) - 1.0f;
            const float ky = std::fmod(py / 4.0f, 1.0f) * 2.0f - 1.0f;
            col = Mix(col, Hex(0x50585F), (1.0f - SmoothStep(0.3f, 0.6f, std::hypot(kx, ky))) * 0.8f);
        }
        return col;
    };
    const float capEnd = R[1].sMax, start = R[1].sMin, end = R[0].sMax;
    ShadeRegion(c, R[0], 2, [&](float u, float v, int x, int y) {
        const float s = R[0].sMin + u * (R[0].sMax - R[0].sMin);
        return flank((s - start) / (end - start), v, x, y);
    });
    ShadeRegion(c, R[1], 2, [&](float u, float v, int x, int y) {
        const float s = R[1].sMin + u * (capEnd - R[1].sMin);
        // The cap's t covers only the head's height of the flank's.
        const float t = R[1].tMin + v * (R[1].tMax - R[1].tMin);
        return flank((s - start) / (end - start), (t - R[0].tMin) / (R[0].tMax - R[0].tMin), x, y);
    });

    // The flippers: white, grey-mottled, with dark knobs along the leading
    // edge (u < 0.5 is the front, v = 1 the edge).
    ShadeRegion(c, R[2], 2, [&](float u, float v, int x, int y) {
        Rgb col = Mix(Hex(0xB8BEC4), Hex(0xF2F4F2), SmoothStep(0.0f, 0.5f, v));
        const float m = FractalNoise(x / 6.0f, y / 6.0f, 3, seed + 2);
        col = Mix(col, Hex(0x5A626C), SmoothStep(0.62f, 0.72f, m) * 0.6f);
        const float knob = std::pow(std::fabs(std::sin(u * kPi * 14.0f)), 4.0f);
        return Mix(col, Hex(0x6A7078), knob * SmoothStep(0.75f, 0.95f, v) * (1.0f - SmoothStep(0.45f, 0.55f, u)));
    });

    // The fluke: dark, a few pale marks and a paler trailing edge (u = 1).
    ShadeRegion(c, R[3], 2, [&](float u, float v, int x, int y) {
        Rgb col = Mix(back, slate, FractalNoise(x / 10.0f, y / 10.0f, 3, seed + 3));
        const float w = FractalNoise(x / 7.0f + 5.0f, y / 7.0f, 4, seed + 4) * (0.4f + 0.5f * u);
        col = Mix(col, Hex(0xB8BEC4), SmoothStep(0.55f, 0.6f, w) * 0.6f);
        col = Mix(col, Hex(0x8A9096), SmoothStep(0.75f, 1.0f, u) * 0.5f);
        return col * (0.9f + 0.1f * std::sin(v * kPi));
    });
    return c;
}

// --- slot 16: the ranchu -------------------------------------------------------------

Canvas Ranchu(uint32_t seed)
{
    const FishTextureRegion* R = kRantyuTextureLayout;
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
    const int fins[] = {CFishRantyu::kPectoralFins, CFishRantyu::kPelvicFins, CFishRantyu::kAnalFins};
    for (int i : fins)
        ShadeRegion(c, R[i], 2, [&](float u, float v, int x, int y) {
            return Membrane(u, v, x, y, orange, Hex(0xFFF0E0), 9.0f, seed + 3 + static_cast<uint32_t>(i));
        });
    // The tail: long rays, red near the root with white blotches toward the edge.
    ShadeRegion(c, R[CFishRantyu::kTailFin], 2, [&](float u, float v, int x, int y) {
        Rgb col = Membrane(u, v, x, y, red, Hex(0xFFF4EA), 20.0f, seed + 8);
        const float n = FractalNoise(x / 12.0f, y / 12.0f, 3, seed + 9);
        return Mix(col, white, SmoothStep(0.55f, 0.62f, n) * SmoothStep(0.2f, 0.6f, v) * 0.7f);
    });
    PaintEye(c, RegionOf(R[CFishRantyu::kEyes]), orange, Hex(0xD8A030));
    return c;
}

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

Canvas PaintHumpbackTexture(uint32_t seed) { return Humpback(seed); }
Canvas PaintRanchuTexture(uint32_t seed) { return Ranchu(seed); }
Canvas PaintMantaTexture(uint32_t seed) { return Manta(seed); }

} // namespace assetgen
