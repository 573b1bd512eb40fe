/*
 * Maps a part's texture range to pixels and passes each pixel's 0..1 coordinates to a shading
 * callback; FinMembrane and EyeColour are colour functions meant for such callbacks.
 */
#include "FishRegions.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace paint;

void PaintRegion(Canvas& c, const FishTextureRegion& r, const std::function<Rgb(float u, float v, int x, int y, Rgb cur)>& f)
{
    constexpr int kSize = kFishPictureSize;
    int rect[4];
    FishTextureRect(r.sMin, r.sMax, r.tMin, r.tMax, kSize, kSize, rect);
    const float w = static_cast<float>(rect[2] - rect[0]), h = static_cast<float>(rect[3] - rect[1]);
    // The loop runs one pixel past every side of the rectangle, clamped to the picture, so the
    // margin pixels repeat the edge colours.
    for (int y = std::max(0, rect[1] - 1); y <= std::min(kSize - 1, rect[3]); ++y)
        for (int x = std::max(0, rect[0] - 1); x <= std::min(kSize - 1, rect[2]); ++x) {
            // max(w, 1) keeps an empty rectangle from dividing by zero; v is flipped so the top
            // row gets v near 1.
            const float u = Clamp01((x + 0.5f - rect[0]) / std::max(w, 1.0f));
            const float v = Clamp01(1.0f - (y + 0.5f - rect[1]) / std::max(h, 1.0f));
            c.Set(x, y, f(u, v, x, y, c.Get(x, y)));
        }
}

Rgb FinMembrane(float u, float v, int x, int y, Rgb root, Rgb edge, float rays, uint32_t seed)
{
    // |cos|^12 peaks at u = k / rays, so rays = 9 gives ten narrow bright lines over 0..1.
    const float ray = std::pow(std::fabs(std::cos(3.14159f * u * rays)), 12.0f);
    const float n = FractalNoise(x / 9.0f, y / 9.0f, 3, seed);
    Rgb c = Mix(edge, root, SmoothStep(0.0f, 0.9f, v));
    c = c * (0.88f + 0.2f * n) + Rgb{1, 1, 1} * (0.12f * ray);
    return c;
}

Rgb EyeColour(float a, float b, Rgb rim, Rgb iris, Rgb pupil, float pupilSize)
{
    // d is 0 at the region's centre and 1 on its inscribed circle.
    const float d = std::hypot(a - 0.5f, b - 0.5f) * 2.0f;
    Rgb col = Mix(iris, rim, SmoothStep(0.72f, 1.0f, d));
    col = Mix(col, iris * 0.75f, SmoothStep(0.2f, 0.7f, d) * 0.5f);
    col = Mix(col, pupil, 1.0f - SmoothStep(pupilSize - 0.06f, pupilSize + 0.04f, d));
    const float glint = std::hypot(a - 0.38f, b - 0.64f);
    return Mix(col, Rgb{1, 1, 1}, (1.0f - SmoothStep(0.04f, 0.11f, glint)) * 0.85f);
}

} // namespace assetgen
