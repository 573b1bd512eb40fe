#pragma once
// Painting helpers shared by the pictures of the humpback (slot 14), the ranchu (slot 16) and the manta
// ray (slot 20), painted part by part into the regions their part tables sample.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FishPartPaint.h"
#include "Painters.h"
#include "fish/FishManta.h"
#include "fish/FishRanchu.h"
#include "fish/FishHumpbackWhale.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

inline Region RegionOf(const FishTextureRegion& r) { return {r.sMin, r.sMax, r.tMin, r.tMax}; }

// Calls f(u, v, x, y) over a part's region widened by 'margin' pixels (so that
// filtering at its edge still finds its colours): u across the region (s), v
// up it (t), both 0..1, and the pixel (x, y) for the noise.
inline void ShadeRegion(Canvas& c, const FishTextureRegion& r, int margin,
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
inline Rgb Membrane(float u, float v, int x, int y, Rgb root, Rgb edge, float rays, uint32_t seed)
{
    const float ray = std::pow(std::fabs(std::cos(kPi * u * rays)), 10.0f);
    const float n = FractalNoise(x / 8.0f, y / 8.0f, 3, seed);
    Rgb col = Mix(root, edge, SmoothStep(0.0f, 1.0f, v));
    col = Mix(col, root * 0.8f, ray * 0.35f * (1.0f - v));
    return col * (0.9f + 0.18f * n);
}

} // namespace

} // namespace assetgen
