/*
 * Builds inside tests for simple figures, combines them by union, difference, placement and
 * growth, and paints them onto a canvas. Each factory returns a lambda that holds its parameters
 * by value, so shapes nest freely, and a composite asks its children at every sample. FillShape
 * clips its box to the canvas, finds each pixel's coverage from 16 samples or from the centre, and
 * blends the shaded colour at opacity times coverage.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace paint {

Shape RoundRect(float x0, float y0, float x1, float y1, float r)
{
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // The point is clamped into the box shrunk by r; it is inside when within r of that
        // clamped point. For a box 0..10 with r 2, the point (0.5, 0.5) clamps to (2, 2), giving a
        // squared distance of 4.5 > 4, so the corner is cut away.
        float cx = std::clamp(x, x0 + r, x1 - r);
        float cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

Shape Circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Ellipse(float cx, float cy, float rx, float ry)
{
    return [=](float x, float y) {
        float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    };
}

Shape Polygon(std::vector<std::pair<float, float>> pts)
{
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        // j starts at the last vertex so the closing edge is tested; an edge counts when it
        // straddles y and crosses to the right of x.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            auto [xi, yi] = pts[i];
            auto [xj, yj] = pts[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

Shape Segment(float x0, float y0, float x1, float y1, float hw)
{
    return [=](float x, float y) {
        float dx = x1 - x0, dy = y1 - y0;
        float len2 = dx * dx + dy * dy;
        // Clamping t to 0..1 gives the round caps; a zero-length segment becomes a disc around
        // (x0, y0).
        float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        float px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= hw * hw;
    };
}

Shape Ring(float cx, float cy, float r0, float r1)
{
    return [=](float x, float y) {
        float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= r0 * r0 && d2 <= r1 * r1;
    };
}

Shape Union(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

std::pair<float, float> ToLocal(float x, float y, float ox, float oy, float scale, float angleDeg)
{
    float a = angleDeg * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
    float dx = x - ox, dy = y - oy;
    // Turns by minus the angle, then divides by scale: at 90 degrees, (ox, oy + 1) maps to (1, 0)
    // / scale.
    return {(dx * ca + dy * sa) / scale, (-dx * sa + dy * ca) / scale};
}

Shape Placed(Shape s, float ox, float oy, float scale, float angleDeg)
{
    return [s = std::move(s), ox, oy, scale, angleDeg](float x, float y) {
        auto [u, v] = ToLocal(x, y, ox, oy, scale, angleDeg);
        return s(u, v);
    };
}

Shape Grown(Shape s, float d)
{
    return [s = std::move(s), d](float x, float y) {
        // k is d / sqrt 2, so the diagonal offsets also lie at distance d.
        const float k = d * 0.7071f;
        const float offsets[9][2] = {{0, 0}, {d, 0}, {-d, 0}, {0, d}, {0, -d}, {k, k}, {-k, k}, {k, -k}, {-k, -k}};
        for (const auto& o : offsets)
            if (s(x + o[0], y + o[1])) return true;
        return false;
    };
}

int CoveredSamples(const Shape& s, int x, int y)
{
    int n = 0;
    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis.
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            if (s(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f)) ++n;
    return n;
}

void FillShape(Canvas& c, const Shape& s, const Shader& colour, float a, int x0, int y0, int x1, int y1, bool aa)
{
    // If the box lies wholly off the canvas, the clipped bounds cross and the loops do nothing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, c.Width() - 1);
    y1 = std::min(y1, c.Height() - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float cover = aa ? CoveredSamples(s, x, y) / 16.0f : (s(x + 0.5f, y + 0.5f) ? 1.0f : 0.0f);
            if (cover > 0.0f) c.Over(x, y, colour(x + 0.5f, y + 0.5f), a * cover);
        }
}

void FillShape(Canvas& c, const Shape& s, Rgb colour, float a, int x0, int y0, int x1, int y1, bool aa)
{
    // The constant colour becomes a shader that ignores its position.
    FillShape(c, s, [colour](float, float) { return colour; }, a, x0, y0, x1, y1, aa);
}

} // namespace paint
