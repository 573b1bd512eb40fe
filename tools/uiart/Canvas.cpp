/*
 * Paints pictures on a canvas of floating-point pixels, four floats each in row order, with colour
 * kept unpremultiplied beside its alpha. Shapes are point tests (Inside) that can be combined by
 * union and difference. Fill clips a box to the canvas, samples a test once or sixteen times per
 * pixel, and composites the shade through Blend. Finished pictures leave as 8-bit RGB flattened
 * over a backdrop colour, as 8-bit RGBA, or as a bottom-up BMP file.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

Rgb MixRgb(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

Canvas::Canvas(int w, int h) : m_w(w), m_h(h), m_px(size_t(w) * h * 4, 0.0f) {}

void Canvas::Blend(int x, int y, Rgb c, float a)
{
    // Points off the canvas and non-positive alpha change nothing; alpha above 1 counts as 1.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || a <= 0.0f) return;
    a = std::min(a, 1.0f);
    float* p = &m_px[(size_t(y) * m_w + x) * 4];
    float da = p[3];
    // Source-over compositing: for a = 0.5 over da = 0.5, oa = 0.75, and the colour becomes (0.5c
    // + 0.25p) / 0.75, two thirds new and one third old, still unpremultiplied.
    float oa = a + da * (1.0f - a);
    if (oa <= 0.0f) return;
    p[0] = (c.r * a + p[0] * da * (1.0f - a)) / oa;
    p[1] = (c.g * a + p[1] * da * (1.0f - a)) / oa;
    p[2] = (c.b * a + p[2] * da * (1.0f - a)) / oa;
    p[3] = oa;
}

// Replaces the pixel outright, alpha included, with no blending; off-canvas points are ignored.
void Canvas::Set(int x, int y, Rgb c, float a)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    float* p = &m_px[(size_t(y) * m_w + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = a;
}

// Unlike Set and Blend, Get and Alpha do no bounds check, so callers must pass coordinates inside
// the canvas.
Rgb Canvas::Get(int x, int y) const
{
    const float* p = &m_px[(size_t(y) * m_w + x) * 4];
    return {p[0], p[1], p[2]};
}

float Canvas::Alpha(int x, int y) const { return m_px[(size_t(y) * m_w + x) * 4 + 3]; }

void Canvas::Fill(const Inside& inside, const Shade& colour, float a, int x0, int y0, int x1, int y1, bool aa)
{
    // The box is inclusive on both ends and clipped to the canvas before any test runs.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, m_w - 1);
    y1 = std::min(y1, m_h - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float cover;
            if (aa) {
                int n = 0;
                // A 4 x 4 grid of quarter-pixel sample centres; six hits give a cover of 6/16 =
                // 0.375. The shade itself is taken only at the pixel centre.
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f)) ++n;
                cover = n / 16.0f;
            } else {
                cover = inside(x + 0.5f, y + 0.5f) ? 1.0f : 0.0f;
            }
            if (cover > 0.0f) Blend(x, y, colour(x + 0.5f, y + 0.5f), a * cover);
        }
}

void Canvas::Fill(const Inside& inside, Rgb c, float a, int x0, int y0, int x1, int y1, bool aa)
{
    Fill(inside, [c](float, float) { return c; }, a, x0, y0, x1, y1, aa);
}

// Rounds v * 255 to the nearest integer and clamps it to 0..255, so values outside 0..1 saturate.
static uint8_t To8(float v) { return uint8_t(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

std::vector<uint8_t> Canvas::Rgb24(Rgb bg) const
{
    std::vector<uint8_t> out(size_t(m_w) * m_h * 3);
    for (size_t i = 0; i < size_t(m_w) * m_h; ++i) {
        const float* p = &m_px[i * 4];
        // Flattens each pixel over bg: colour * alpha + bg * (1 - alpha), so fully transparent
        // pixels come out as bg.
        out[i * 3 + 0] = To8(p[0] * p[3] + bg.r * (1 - p[3]));
        out[i * 3 + 1] = To8(p[1] * p[3] + bg.g * (1 - p[3]));
        out[i * 3 + 2] = To8(p[2] * p[3] + bg.b * (1 - p[3]));
    }
    return out;
}

std::vector<uint8_t> Canvas::Rgba32() const
{
    std::vector<uint8_t> out(size_t(m_w) * m_h * 4);
    // Converts every channel, alpha included, without flattening.
    for (size_t i = 0; i < size_t(m_w) * m_h * 4; ++i) out[i] = To8(m_px[i]);
    return out;
}

static void Put32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
static void Put16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

bool Canvas::WriteBmp(const std::string& path, bool alpha, Rgb bg) const
{
    int bpp = alpha ? 32 : 24;
    // 24-bit BMP rows are padded to a multiple of 4 bytes, so a width of 5 takes 15 bytes padded
    // to 16; 32-bit rows are already aligned.
    int stride = alpha ? m_w * 4 : (m_w * 3 + 3) & ~3;
    std::vector<uint8_t> f;
    f.push_back('B');
    f.push_back('M');
    // File size is the 54 header bytes plus the pixel data, then a reserved zero, the data offset
    // 54 and the 40-byte info header with a positive height, which means rows run bottom-up.
    Put32(f, uint32_t(54 + stride * m_h));
    Put32(f, 0);
    Put32(f, 54);
    Put32(f, 40);
    Put32(f, uint32_t(m_w));
    Put32(f, uint32_t(m_h));
    Put16(f, 1);
    Put16(f, uint16_t(bpp));
    for (int i = 0; i < 6; ++i) Put32(f, 0);
    std::vector<uint8_t> rgb = alpha ? Rgba32() : Rgb24(bg);
    int n = alpha ? 4 : 3;
    // Rows go from the bottom up and each pixel as blue, green, red (and alpha), the order BMP
    // stores.
    for (int y = m_h - 1; y >= 0; --y) {
        size_t start = f.size();
        for (int x = 0; x < m_w; ++x) {
            const uint8_t* p = &rgb[(size_t(y) * m_w + x) * n];
            f.push_back(p[2]);
            f.push_back(p[1]);
            f.push_back(p[0]);
            if (alpha) f.push_back(p[3]);
        }
        while (int(f.size() - start) < stride) f.push_back(0);
    }
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return false;
    bool ok = std::fwrite(f.data(), 1, f.size(), fp) == f.size();
    // The file is closed in every case; a short write or a failed close returns false.
    return std::fclose(fp) == 0 && ok;
}

Canvas::Inside RoundRect(float x0, float y0, float x1, float y1, float r)
{
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Clamping the point into the rectangle inset by r makes each corner a quarter circle of
        // radius r.
        float cx = std::clamp(x, x0 + r, x1 - r);
        float cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

Canvas::Inside Circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Canvas::Inside Ellipse(float cx, float cy, float rx, float ry)
{
    return [=](float x, float y) {
        float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    };
}

Canvas::Inside Polygon(std::vector<std::pair<float, float>> pts)
{
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        // Even-odd crossing test: j trails i, so the closing edge from the last point to the first
        // is counted, and each edge a rightward ray crosses flips the result.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            auto [xi, yi] = pts[i];
            auto [xj, yj] = pts[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

Canvas::Inside Segment(float x0, float y0, float x1, float y1, float hw)
{
    return [=](float x, float y) {
        float dx = x1 - x0, dy = y1 - y0;
        float len2 = dx * dx + dy * dy;
        // The projection is clamped to 0..1, giving round caps of radius hw; a zero-length segment
        // becomes a disc at (x0, y0).
        float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        float px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= hw * hw;
    };
}

Canvas::Inside Ring(float cx, float cy, float r0, float r1)
{
    return [=](float x, float y) {
        float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= r0 * r0 && d2 <= r1 * r1;
    };
}

Canvas::Inside Union(Canvas::Inside a, Canvas::Inside b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Canvas::Inside Minus(Canvas::Inside a, Canvas::Inside b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}
