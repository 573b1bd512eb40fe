/*
 * Turns texture regions in (s, t) into pixel rectangles and fills them. ShadeRect calls a colour
 * function for each pixel with its place in the rectangle, and PaintFin, PaintRayedFin and
 * PaintEye build on it. PaintSide instead maps each pixel to a model point through a SideMap, and
 * PaintFan builds on that. The fin painters share FinShade, and every painter here overwrites the
 * pixels it visits.
 */
#include "FishPartPaint.h"

#include <algorithm>
#include <cmath>

#include "fish/FishTextureLayout.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

Rect ToRect(const Region& r, int margin, int size)
{
    int px[4];
    FishTextureRect(r.s0, r.s1, r.t0, r.t1, size, size, px);
    // The margin widens each side; the +1 keeps px[2] and px[3] visited by loops that stop before
    // x1 and y1.
    Rect out{px[0] - margin, px[1] - margin, px[2] + margin + 1, px[3] + margin + 1};
    // Clamping keeps a widened rectangle on the canvas: a region at the left edge with margin 2
    // gets x0 = -2, clamped to 0.
    out.x0 = std::max(out.x0, 0);
    out.y0 = std::max(out.y0, 0);
    out.x1 = std::min(out.x1, size);
    out.y1 = std::min(out.y1, size);
    return out;
}

void ShadeRect(Canvas& c, const Rect& r, const std::function<Rgb(float u, float v, Rgb cur)>& f)
{
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            // u and v sample pixel centres, so a rectangle 4 pixels wide gives u = 0.125, 0.375,
            // 0.625, 0.875; v grows downward with y.
            const float u = (x + 0.5f - r.x0) / r.W(), v = (y + 0.5f - r.y0) / r.H();
            // The current colour is passed so a shader can blend with it; the result replaces the
            // pixel.
            c.Set(x, y, f(Clamp01(u), Clamp01(v), c.Get(x, y)));
        }
}

namespace {

// A fin's colour at 'out' from its root (0) toward its edge (1), where 'wave'
// (0..1, 1 on a ray) crosses the rays and n is the streak noise.
Rgb FinShade(const FinPaint& p, float out, float wave, float n)
{
    Rgb col = Mix(p.root, p.edge, SmoothStep(0.0f, 1.0f, out));
    // The 6th power narrows each ray to a thin line, and its weight grows from 0.4 at the root to
    // 1 at the edge.
    const float ray = std::pow(wave, 6.0f) * (0.4f + 0.6f * out);
    col = Mix(col, p.ray, ray * p.rayOpacity);
    // For noise from 0 to 1 this scales the colour between 1 − 0.35 × streaks and 1 + 0.35 ×
    // streaks, leaving it unchanged at noise 0.5.
    if (p.streaks > 0) col = col * (1.0f - p.streaks * 0.35f + p.streaks * 0.7f * n);
    // The thin edge lets the light through.
    return Mix(col, col * 1.15f + Rgb{0.06f, 0.06f, 0.06f}, SmoothStep(0.8f, 1.0f, out));
}

} // namespace

void PaintFin(Canvas& c, const Region& region, bool rootAtTop, const FinPaint& p, uint32_t seed)
{
    ShadeRect(c, ToRect(region), [&](float u, float v, Rgb) {
        const float out = rootAtTop ? v : 1.0f - v;  // 0 at the root, 1 at the edge
        // The cosine peaks where u × rays is a whole number, so 12 rays give 13 peaks across u,
        // counting both ends.
        const float wave = 0.5f + 0.5f * std::cos(u * p.rays * 2.0f * 3.14159265f);
        const float n = p.streaks > 0 ? FractalNoise(u * p.rays * 0.7f, out * 2.0f, 3, seed) : 0.0f;
        return FinShade(p, out, wave, n);
    });
}

void PaintRayedFin(Canvas& c, const Region& region, const FinPaint& p, float u0, float v0,
                   const std::function<float(float u, float v)>& out, uint32_t seed)
{
    const Rect r = ToRect(region);
    // Scaling v by the aspect measures the angle in pixels rather than in the rectangle's
    // stretched 0..1 units.
    const float aspect = r.H() / r.W();
    ShadeRect(c, r, [&](float u, float v, Rgb) {
        const float o = Clamp01(out(u, v));
        const float angle = std::atan2((v - v0) * aspect, u - u0);
        // The factor 2 puts a peak every π / rays radians around (u0, v0).
        const float wave = 0.5f + 0.5f * std::cos(angle * static_cast<float>(p.rays) * 2.0f);
        const float n = p.streaks > 0 ? FractalNoise(angle * p.rays * 0.5f, o * 2.5f, 3, seed) : 0.0f;
        return FinShade(p, o, wave, n);
    });
}

void PaintEye(Canvas& c, const Region& region, Rgb skin, Rgb iris, float cu, float cv)
{
    const Rect r = ToRect(region, 1);
    ShadeRect(c, r, [&](float u, float v, Rgb) {
        // d reaches 1 at a distance of 0.5 in u and v. The iris ends near d = 0.76, the dark ring
        // covers 0.45 to 0.8, and the pupil ends near 0.39.
        const float d = std::hypot(u - cu, v - cv) * 2.0f; // 0 centre, 1 at the ring on the head
        Rgb col = skin;
        col = Mix(col, iris, 1 - SmoothStep(0.72f, 0.8f, d));
        col = Mix(col, iris * 0.55f, SmoothStep(0.45f, 0.7f, d) * (1 - SmoothStep(0.72f, 0.8f, d)));
        col = Mix(col, Hex(0x08080C), 1 - SmoothStep(0.36f, 0.42f, d));
        // A highlight up and forward of the pupil.
        const float h = std::hypot(u - cu + 0.12f, v - cv + 0.14f);
        return Mix(col, Hex(0xFFFFFF), (1 - SmoothStep(0.05f, 0.11f, h)) * 0.85f);
    });
}

void PaintSide(Canvas& c, const Region& area, const SideMap& map, const std::function<Rgb(float x, float z)>& colour)
{
    const Rect r = ToRect(area);
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            // t runs from near 2 on the top row to near 1 on the bottom, so the picture covers t 1
            // to 2 with t rising upward.
            const float s = (x + 0.5f) / kFishPictureSize;
            const float t = 2.0f - (y + 0.5f) / kFishPictureSize;
            // A linear map from the SideMap's (s, t) box to its model box. Pixels of area outside
            // that box extrapolate past x0..x1 or z0..z1, which lets one view span neighbouring
            // pieces.
            const float mx = map.x0 + (s - map.s0) / (map.s1 - map.s0) * (map.x1 - map.x0);
            const float mz = map.z0 + (t - map.t0) / (map.t1 - map.t0) * (map.z1 - map.z0);
            c.Set(x, y, colour(mx, mz));
        }
}

void PaintFan(Canvas& c, const Region& area, const SideMap& map, float rootX, float rootZ, float reach,
              const FinPaint& p, uint32_t seed)
{
    PaintSide(c, area, map, [&](float x, float z) {
        const float dx = x - rootX, dz = z - rootZ;
        // The model distance from (rootX, rootZ) over reach, clamped, so every point beyond reach
        // gets the edge colour.
        const float out = Clamp01(std::hypot(dx, dz) / reach);
        const float angle = std::atan2(dz, dx);
        // Peaks every 2π / rays radians, half as dense as PaintRayedFin's for the same count.
        const float wave = 0.5f + 0.5f * std::cos(angle * static_cast<float>(p.rays));
        const float n = p.streaks > 0 ? FractalNoise(angle * p.rays * 0.35f + 10.0f, out * 2.0f, 3, seed) : 0.0f;
        return FinShade(p, out, wave, n);
    });
}

} // namespace assetgen
