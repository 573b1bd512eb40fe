#pragma once
// Painting helpers shared by the pictures of the amago (slot 23), the angelfish (slot 3) and the player's
// red salmon (24). Unlike the flank pictures of the other species, these are
// painted part by part into the regions their models sample: each body region
// is a side view of the body (s runs with x from the snout, t with the height),
// each fin region a view of that fin, each eye region the eye's face.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FishRegions.h"
#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// Calls f(a, b, current) on every pixel of the region, a from 0 to 1 along s and
// b from 0 (t0, the bottom) to 1 (t1, the top); a margin of pixels round it is
// painted too, so that filtering at the edges finds the part's own colours.
inline void ShadeRegion(Canvas& c, const Region& r, const std::function<Rgb(float a, float b, Rgb cur)>& f, int margin = 2)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(r.s0 * kSize)) - margin);
    const int x1 = std::min(kSize - 1, static_cast<int>(std::ceil(r.s1 * kSize)) + margin);
    const int y0 = std::max(0, static_cast<int>(std::floor((2.0f - r.t1) * kSize)) - margin);
    const int y1 = std::min(kSize - 1, static_cast<int>(std::ceil((2.0f - r.t0) * kSize)) + margin);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float s = (x + 0.5f) / kSize, t = 2.0f - (y + 0.5f) / kSize;
            const float a = Clamp01((s - r.s0) / (r.s1 - r.s0));
            const float b = Clamp01((t - r.t0) / (r.t1 - r.t0));
            c.Set(x, y, f(a, b, c.Get(x, y)));
        }
}

// The side view of a body: pixel <-> model (x, z) through the region's box.
struct SideView {
    Region region;
    float xMin, xMax, zMin, zMax;
    float X(float a) const { return xMin + (xMax - xMin) * a; }
    float Z(float b) const { return zMin + (zMax - zMin) * b; }
};

// The thickness profile of the generated bodies along their length (u from the
// snout), and the local height v in [-1, 1] (belly to back) of a point.
inline float BodyProfile(float u)
{
    return 0.25f + 0.75f * std::pow(std::sin(kPi * std::min(1.0f, (u + 0.15f) / 1.15f)), 0.8f);
}

// Fin rays: dark lines fanning from the root (b = 0) to the edge, with a
// translucent membrane between.
inline Rgb FinRays(float a, float b, Rgb membrane, Rgb ray, float count, float fan, float strength)
{
    const float along = a + fan * (a - 0.5f) * b;
    const float line = 0.5f + 0.5f * std::cos(2.0f * kPi * along * count);
    return Mix(membrane, ray, strength * SmoothStep(0.55f, 0.95f, line) * (0.4f + 0.6f * b));
}

// An eye seen from the side: a ring of iris round a dark pupil with a glint.
inline void Eye(Canvas& c, const Region& r, Rgb rim, Rgb iris, Rgb pupil, float pupilSize)
{
    ShadeRegion(c, r, [&](float a, float b, Rgb) { return EyeColour(a, b, rim, iris, pupil, pupilSize); });
}

} // namespace

} // namespace assetgen
