#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A small float RGBA canvas with anti-aliased shape filling, enough to paint
// the interface pictures procedurally and deterministically.
struct Rgb {
    float r, g, b;
};
Rgb MixRgb(Rgb a, Rgb b, float t);
Rgb Rgb8(int r, int g, int b);

class Canvas {
public:
    Canvas(int w, int h);
    int Width() const { return m_w; }
    int Height() const { return m_h; }

    // Blends colour c with opacity a over pixel (x, y).
    void Blend(int x, int y, Rgb c, float a);
    void Set(int x, int y, Rgb c, float a = 1.0f);
    Rgb Get(int x, int y) const;
    float Alpha(int x, int y) const;

    // Fills the pixels whose area the predicate covers (4 x 4 samples per
    // pixel) with colour(x, y) at opacity a; only inside the box x0..x1, y0..y1.
    using Inside = std::function<bool(float, float)>;
    using Shade = std::function<Rgb(float, float)>;
    void Fill(const Inside& inside, const Shade& colour, float a, int x0, int y0, int x1, int y1, bool aa = true);
    void Fill(const Inside& inside, Rgb c, float a, int x0, int y0, int x1, int y1, bool aa = true);

    // Output: 24-bit rows (alpha composited over bg) or 32-bit with alpha.
    std::vector<uint8_t> Rgb24(Rgb bg) const;
    std::vector<uint8_t> Rgba32() const;
    bool WriteBmp(const std::string& path, bool alpha, Rgb bg) const;

private:
    int m_w, m_h;
    std::vector<float> m_px;  // r, g, b, a per pixel, straight alpha
};

// Shape predicates.
Canvas::Inside RoundRect(float x0, float y0, float x1, float y1, float r);
Canvas::Inside Circle(float cx, float cy, float r);
Canvas::Inside Ellipse(float cx, float cy, float rx, float ry);
Canvas::Inside Polygon(std::vector<std::pair<float, float>> pts);
Canvas::Inside Segment(float x0, float y0, float x1, float y1, float halfWidth);
Canvas::Inside Ring(float cx, float cy, float r0, float r1);
Canvas::Inside Union(Canvas::Inside a, Canvas::Inside b);
Canvas::Inside Minus(Canvas::Inside a, Canvas::Inside b);
