/*
 * Paint.cpp holds the float painting toolkit. Small colour helpers and a seeded splitmix64
 * generator feed hash-based value noise, which is summed into fractal, ridged, caustic and
 * one-dimensional fields. Canvas keeps row-major RGB floats plus a separate alpha plane. Most
 * painters either restyle every pixel through Shade, or walk a bounding box and call Blend, which
 * drops pixels outside the canvas. Pack finally clamps the floats and quantises them to
 * interleaved 8-bit rows, top row first.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace paint {

Rgb Hex(uint32_t rgb)
{
    // Each byte maps to [0, 1]; for example, 0xFF8000 gives (1, about 0.502, 0).
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside [0, 1] extrapolate.
Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float SmoothStep(float e0, float e1, float x)
{
    // Hermite smoothing of the clamped ratio. When e0 > e1 the curve falls from 1 to 0 instead of
    // rising.
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// The weights sum to 1, so white has luma 1.
float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

uint64_t Rng::Next()
{
    // The state advances by a fixed step per call, then the value is mixed, so equal seeds replay
    // the same sequence.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 24 bits divided by 2^24 are exactly representable in a float, which gives [0, 1).
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

// The span is inclusive: Int(1, 6) returns 1 + Next() % 6.
int Rng::Int(int lo, int hiInclusive) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiInclusive - lo + 1)); }

namespace {

uint32_t Hash(int x, int y, uint32_t seed)
{
    // The coordinates and seed are each multiplied by their own constant and xored, then shifted
    // and multiplied to spread the bits.
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// The low 24 bits divided by 0xFFFFFF give [0, 1], both ends inclusive.
float Lattice(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

// Quintic fade: 0 maps to 0 and 1 maps to 1, with flat first and second derivatives there, so cell
// borders show no creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

} // namespace

float ValueNoise(float x, float y, uint32_t seed)
{
    // floor rather than truncation keeps negative coordinates in the lower cell: x = -0.25 gives
    // ix = -1 and a fraction of 0.75.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Fade(x - fx), ty = Fade(y - fy);
    float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    // A bilinear blend of the four corner values never leaves their range, so the result stays in
    // [0, 1].
    return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, int octaves, uint32_t seed, float lacunarity, float gain)
{
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so lattice points of different octaves do not line up.
        sum += amp * ValueNoise(x + i * 17.31f, y + i * 9.73f, seed + i * 101u);
        norm += amp;
        amp *= gain;
        x *= lacunarity;
        y *= lacunarity;
    }
    // norm is the sum of the octave amplitudes, so the weighted mean stays in [0, 1]. With 3
    // octaves and gain 0.5, norm is 1 + 0.5 + 0.25 = 1.75.
    return sum / norm;
}

float RidgedNoise(float x, float y, int octaves, uint32_t seed)
{
    float n = FractalNoise(x, y, octaves, seed);
    // Folds around 0.5, so n = 0.5 gives 1 and n = 0 or 1 gives 0. Squaring narrows the ridges.
    float r = 1 - std::fabs(n * 2 - 1);
    return r * r;
}

float Caustics(float x, float y, uint32_t seed)
{
    // Two warped noise fields; where they cross the light gathers into thin lines.
    float wx = x + 0.6f * FractalNoise(x * 0.5f, y * 0.5f, 2, seed + 7);
    float wy = y + 0.6f * FractalNoise(x * 0.5f + 3.1f, y * 0.5f, 2, seed + 11);
    float a = FractalNoise(wx, wy, 3, seed);
    float b = FractalNoise(wx * 1.3f + 5.2f, wy * 1.3f, 3, seed + 3);
    float la = 1 - std::fabs(a * 2 - 1), lb = 1 - std::fabs(b * 2 - 1);
    // The high powers keep only values near 1, that is, where a field is close to 0.5. For
    // example, la = 0.9 gives about 0.35 before weighting.
    return std::pow(la, 10.0f) * 0.6f + std::pow(lb, 12.0f) * 0.4f;
}

// A horizontal slice through 2D noise at y = 0.5.
float Noise1(float x, int octaves, uint32_t seed) { return FractalNoise(x, 0.5f, octaves, seed); }

Rgb SampleGradient(const std::vector<GradientStop>& stops, float t)
{
    if (stops.empty()) return {};
    // Stops are read in ascending pos order: t below the first stop takes its colour, and t above
    // the last takes the last colour.
    if (t <= stops.front().pos) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].pos) {
            float span = stops[i].pos - stops[i - 1].pos;
            // Two stops at the same position give the later colour, which makes a hard edge. With
            // stops at 0 and 1, t = 0.25 gives k = 0.25.
            float k = span > 0 ? (t - stops[i - 1].pos) / span : 1;
            return Mix(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

// Both planes hold w * h entries; alpha starts at the given value everywhere.
Canvas::Canvas(int w, int h, Rgb fill, float alpha)
    : m_w(w), m_h(h), m_px(static_cast<size_t>(w) * h, fill), m_alpha(static_cast<size_t>(w) * h, alpha)
{
}

// No bounds check: callers must pass coordinates inside the canvas.
Rgb Canvas::Get(int x, int y) const { return m_px[Index(x, y)]; }

Rgb Canvas::GetClamped(int x, int y) const
{
    return m_px[Index(std::clamp(x, 0, m_w - 1), std::clamp(y, 0, m_h - 1))];
}

// Integer coordinates hit pixels exactly; x = 1.5 averages pixels 1 and 2. Reads past the edges
// repeat the border.
Rgb Canvas::Sample(float x, float y) const
{
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    Rgb top = Mix(GetClamped(ix, iy), GetClamped(ix + 1, iy), tx);
    Rgb bottom = Mix(GetClamped(ix, iy + 1), GetClamped(ix + 1, iy + 1), tx);
    return Mix(top, bottom, ty);
}

void Canvas::Set(int x, int y, Rgb c)
{
    // Writes outside the canvas are ignored, so shape painters may loop over boxes that cross the
    // edges.
    if (x >= 0 && y >= 0 && x < m_w && y < m_h) m_px[Index(x, y)] = c;
}

void Canvas::Blend(int x, int y, Rgb c, float a)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || a <= 0) return;
    Rgb& p = m_px[Index(x, y)];
    // Opacity above 1 is capped. Blend, Add and Multiply never touch the alpha plane.
    p = Mix(p, c, std::min(a, 1.0f));
}

void Canvas::Add(int x, int y, Rgb c)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    Rgb& p = m_px[Index(x, y)];
    // No clamping here: sums may exceed 1 until To8 clamps them on output.
    p = p + c;
}

void Canvas::Multiply(int x, int y, Rgb c, float a)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || a <= 0) return;
    Rgb& p = m_px[Index(x, y)];
    // Moves toward the channel-wise product; a = 1 multiplies fully.
    p = Mix(p, p * c, std::min(a, 1.0f));
}

void Canvas::Over(int x, int y, Rgb c, float a)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || a <= 0) return;
    a = std::min(a, 1.0f);
    Rgb& p = m_px[Index(x, y)];
    float& da = m_alpha[Index(x, y)];
    // Straight-alpha over: the colours are weighted by their alphas, then divided by the new
    // alpha. Painting a = 0.5 onto a pixel with alpha 0 gives the full colour c at alpha 0.5.
    float oa = a + da * (1.0f - a);
    if (oa <= 0) return;
    p.r = (c.r * a + p.r * da * (1.0f - a)) / oa;
    p.g = (c.g * a + p.g * da * (1.0f - a)) / oa;
    p.b = (c.b * a + p.b * da * (1.0f - a)) / oa;
    da = oa;
}

void Canvas::Shade(const std::function<Rgb(int, int, Rgb)>& f)
{
    // Row-major order; each pixel is replaced as soon as f returns.
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) m_px[Index(x, y)] = f(x, y, m_px[Index(x, y)]);
}

void VerticalGradient(Canvas& c, const std::vector<GradientStop>& stops)
{
    // Dividing by Height - 1 puts row 0 at t = 0 and the last row at t = 1. The max keeps a
    // one-row canvas from dividing by zero.
    float h = static_cast<float>(std::max(1, c.Height() - 1));
    c.Shade([&](int, int y, Rgb) { return SampleGradient(stops, y / h); });
}

void LinearGradient(Canvas& c, float x0, float y0, float x1, float y1, const std::vector<GradientStop>& stops,
                    float opacity)
{
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    if (len2 <= 0) return;
    c.Shade([&](int x, int y, Rgb cur) {
        // Projects the pixel's corner onto the line: 0 at (x0, y0) and 1 at (x1, y1), clamped
        // beyond them. A zero-length line leaves the canvas untouched.
        float t = ((x - x0) * dx + (y - y0) * dy) / len2;
        return Mix(cur, SampleGradient(stops, Clamp01(t)), opacity);
    });
}

void RadialGradient(Canvas& c, float cx, float cy, float radius, const std::vector<GradientStop>& stops, float opacity)
{
    c.Shade([&](int x, int y, Rgb cur) {
        // Measured from the pixel centre, in units of radius.
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
        return Mix(cur, SampleGradient(stops, Clamp01(d)), opacity);
    });
}

void NoiseTint(Canvas& c, Rgb color, float scale, int octaves, uint32_t seed, float strength, float contrast)
{
    c.Shade([&](int x, int y, Rgb cur) {
        float n = FractalNoise(x / scale, y / scale, octaves, seed);
        // contrast stretches the noise around 0.5: with contrast 2, n = 0.7 becomes 0.9.
        n = Clamp01((n - 0.5f) * contrast + 0.5f);
        return Mix(cur, color, n * strength);
    });
}

void Stripes(Canvas& c, float angleDeg, float period, float width, float softness, Rgb color, float opacity,
             float phase, float wobble, uint32_t seed)
{
    float a = angleDeg * 3.14159265f / 180.0f;
    float ux = std::cos(a), uy = std::sin(a);
    c.Shade([&](int x, int y, Rgb cur) {
        // Position across the bands. At angle 0 this is x plus the phase, so the bands run
        // vertically.
        float d = x * ux + y * uy + phase;
        if (wobble > 0) d += wobble * (FractalNoise(x / 40.0f, y / 40.0f, 3, seed) - 0.5f) * 2;
        float m = std::fmod(d, period);
        // fmod keeps the sign of d, so negative positions are wrapped into [0, period).
        if (m < 0) m += period;
        float dist = std::fabs(m - period * 0.5f); // 0 at the middle of the band
        // Full strength within width/2 - softness of the band's middle, none beyond width/2 +
        // softness.
        float k = 1 - SmoothStep(width * 0.5f - softness, width * 0.5f + softness, dist);
        return Mix(cur, color, k * opacity);
    });
}

void SoftEllipse(Canvas& c, float cx, float cy, float rx, float ry, float angleDeg, Rgb color, float opacity,
                 float softness)
{
    float a = angleDeg * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
    // The square uses the larger radius plus the soft edge and a pixel, so no rotation is clipped.
    float r = std::max(rx, ry) + softness + 1;
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            // Rotates into the ellipse's axes and scales by the radii, so d = 1 on the rim.
            float u = (px * ca + py * sa) / rx, v = (-px * sa + py * ca) / ry;
            float d = std::sqrt(u * u + v * v);
            // Distance beyond the rim in pixels, roughly.
            float edge = (d - 1) * std::min(rx, ry);
            // At the rim edge = 0, so the opacity there is half.
            float k = 1 - SmoothStep(-softness, softness, edge);
            c.Blend(x, y, color, k * opacity);
        }
}

void Glow(Canvas& c, float cx, float cy, float rx, float ry, Rgb color, float opacity, float falloff)
{
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            float d = std::sqrt(u * u + v * v);
            if (d >= 1) continue;
            // Opacity falls as (1 - d)^falloff: with falloff 2, d = 0.5 gives a quarter of the
            // opacity.
            c.Blend(x, y, color, std::pow(1 - d, falloff) * opacity);
        }
}

void SoftPolygon(Canvas& c, const std::vector<std::pair<float, float>>& pts, Rgb color, float opacity)
{
    if (pts.size() < 3) return;
    float minX = pts[0].first, maxX = minX, minY = pts[0].second, maxY = minY;
    for (auto& p : pts) {
        minX = std::min(minX, p.first);
        maxX = std::max(maxX, p.first);
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    Shape inside = Polygon(pts);
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            int n = CoveredSamples(inside, x, y);
            // n / 16 is used as the pixel's covered fraction and scales the opacity.
            if (n) c.Blend(x, y, color, opacity * n / 16.0f);
        }
}

void Spots(Canvas& c, Rng& rng, int count, const SpotStyle& s, Rgb color, const std::function<bool(float, float)>& where)
{
    for (int i = 0; i < count; ++i) {
        float x = 0, y = 0;
        bool ok = false;
        // Up to 20 candidate positions. If all are rejected, the spot is skipped, but its size,
        // aspect and angle are still drawn below.
        for (int tries = 0; tries < 20 && !ok; ++tries) {
            x = rng.Range(0, static_cast<float>(c.Width()));
            y = rng.Range(0, static_cast<float>(c.Height()));
            ok = !where || where(x, y);
        }
        float r = rng.Range(s.minRadius, s.maxRadius);
        float aspect = rng.Range(s.minAspect, s.maxAspect);
        float angle = rng.Range(0, 180);
        // Splitting the aspect by its square root keeps rx * ry = r^2, so the area does not depend
        // on the aspect.
        if (ok) SoftEllipse(c, x, y, r * std::sqrt(aspect), r / std::sqrt(aspect), angle, color, s.opacity, s.softness);
    }
}

void ScalePattern(Canvas& c, float size, float light, float dark, float wrapX)
{
    (void)wrapX;
    c.Shade([&](int x, int y, Rgb cur) {
        // Rows of overlapping semicircles, every other row offset by half a scale.
        float row = std::floor(y / (size * 0.5f));
        // Rows are half a scale tall, and odd rows shift by half a scale. With size 16, y = 10
        // lies in row 1 with an offset of 8.
        float ox = std::fmod(row, 2.0f) * size * 0.5f;
        float cx = std::floor((x + ox) / size) * size - ox + size * 0.5f;
        float cy = row * size * 0.5f;
        // The 1.2 factor flattens each scale vertically. d is 1 at a scale's nominal radius.
        float d = std::hypot(x + 0.5f - cx, (y + 0.5f - cy) * 1.2f) / (size * 0.5f);
        // The rim brightens between d = 0.70 and 0.95, then fades out by 1.1.
        float rim = SmoothStep(0.70f, 0.95f, d) * (1 - SmoothStep(0.95f, 1.1f, d));
        float shade = 1 + light * rim - dark * SmoothStep(0.2f, 1.0f, d);
        return cur * shade;
    });
}

void Blur(Canvas& c, int radius, int passes)
{
    // Each pass runs a horizontal and then a vertical sliding sum over 2 * radius + 1 pixels. The
    // sum adds the pixel entering the window and subtracts the one leaving it, and the edges
    // repeat the border pixel.
    if (radius <= 0) return;
    int w = c.Width(), h = c.Height();
    std::vector<Rgb> line;
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < h; ++y) {
            line.assign(w, {});
            Rgb acc{};
            for (int i = -radius; i <= radius; ++i) acc = acc + c.GetClamped(i, y);
            for (int x = 0; x < w; ++x) {
                line[x] = acc * (1.0f / (2 * radius + 1));
                acc = acc + c.GetClamped(x + radius + 1, y) - c.GetClamped(x - radius, y);
            }
            // Results wait in line until the row is done, so the sums read only unblurred pixels
            // of that row.
            for (int x = 0; x < w; ++x) c.Set(x, y, line[x]);
        }
        for (int x = 0; x < w; ++x) {
            line.assign(h, {});
            Rgb acc{};
            for (int i = -radius; i <= radius; ++i) acc = acc + c.GetClamped(x, i);
            for (int y = 0; y < h; ++y) {
                line[y] = acc * (1.0f / (2 * radius + 1));
                acc = acc + c.GetClamped(x, y + radius + 1) - c.GetClamped(x, y - radius);
            }
            for (int y = 0; y < h; ++y) c.Set(x, y, line[y]);
        }
    }
}

void Vignette(Canvas& c, float strength, float power)
{
    float cx = c.Width() * 0.5f, cy = c.Height() * 0.5f;
    c.Shade([&](int x, int y, Rgb cur) {
        // u and v run from -1 to 1 across the canvas. Dividing the distance by 1.414 puts the
        // corners near 1.
        float u = (x + 0.5f - cx) / cx, v = (y + 0.5f - cy) / cy;
        float d = std::pow(Clamp01(std::sqrt(u * u + v * v) / 1.414f), power);
        // strength 1 turns the corners black.
        return cur * (1 - strength * d);
    });
}

namespace {
// Clamped, then rounded: 0.5 becomes 128.
uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

std::vector<uint8_t> Pack(const Canvas& c, bool withAlpha)
{
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(c.Width()) * c.Height() * channels);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Rgb p = c.Get(x, y);
            out.push_back(To8(p.r));
            out.push_back(To8(p.g));
            out.push_back(To8(p.b));
            // Alpha follows the colour bytes of each pixel only in the four-channel layout.
            if (withAlpha) out.push_back(To8(c.Alpha(x, y)));
        }
    return out;
}
} // namespace

std::vector<uint8_t> ToRgb8(const Canvas& c) { return Pack(c, false); }

std::vector<uint8_t> ToRgba8(const Canvas& c) { return Pack(c, true); }

} // namespace paint
