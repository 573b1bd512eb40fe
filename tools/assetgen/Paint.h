#pragma once
// Painting toolkit of the asset generator: a float canvas and the operations the
// picture painters are built from. Everything here is deterministic: noise and
// scattering come from seeds, never from the program's random sequence.
#include <cstdint>
#include <functional>
#include <vector>

namespace paint {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// 0xRRGGBB
Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, float t);
float Clamp01(float v);
float SmoothStep(float e0, float e1, float x);
float Luma(Rgb c);

// A small local generator (splitmix64) for scattering spots, pebbles and the like.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    float Uniform();                    // [0, 1)
    float Range(float lo, float hi);    // [lo, hi)
    int Int(int lo, int hiInclusive);

private:
    uint64_t m_state;
};

// Smooth value noise in [0, 1] on an integer lattice hashed with the seed.
float ValueNoise(float x, float y, uint32_t seed);
// Sum of octaves of value noise, normalised to [0, 1].
float FractalNoise(float x, float y, int octaves, uint32_t seed, float lacunarity = 2.0f, float gain = 0.5f);
// Sharp bright ridges (1 at the ridge) from folded fractal noise.
float RidgedNoise(float x, float y, int octaves, uint32_t seed);
// Networks of bright lines like light focused by a rippled surface.
float Caustics(float x, float y, uint32_t seed);
// One-dimensional fractal noise in [0, 1] (silhouette profiles).
float Noise1(float x, int octaves, uint32_t seed);

struct GradientStop {
    float pos;
    Rgb color;
};
Rgb SampleGradient(const std::vector<GradientStop>& stops, float t);

// A part's rectangle of a picture in texture coordinates, as the meshes count
// them: s from s0 to s1 across, t from t0 to t1 up.
struct Region {
    float s0, s1, t0, t1;
};

// Pixels are RGB floats in [0, 1]; row 0 is the top of the picture.
class Canvas {
public:
    Canvas() = default;
    // alpha 0 gives a transparent canvas to paint icons and cursors on.
    Canvas(int w, int h, Rgb fill = {}, float alpha = 1);

    int Width() const { return m_w; }
    int Height() const { return m_h; }
    Rgb Get(int x, int y) const;
    // Clamped to the edges.
    Rgb GetClamped(int x, int y) const;
    // Bilinear, coordinates in pixels.
    Rgb Sample(float x, float y) const;
    void Set(int x, int y, Rgb c);
    // Alpha blend, then additive and multiplicative variants.
    void Blend(int x, int y, Rgb c, float a);
    void Add(int x, int y, Rgb c);
    void Multiply(int x, int y, Rgb c, float a);
    // Straight-alpha "over": c at opacity a onto what is there, the pixel's alpha included.
    void Over(int x, int y, Rgb c, float a);
    // Per-pixel alpha (used by sprites and icons; 1 everywhere unless set).
    float Alpha(int x, int y) const { return m_alpha[Index(x, y)]; }
    void SetAlpha(int x, int y, float a) { m_alpha[Index(x, y)] = a; }

    // Calls f(x, y) for every pixel and stores its colour.
    void Shade(const std::function<Rgb(int x, int y, Rgb current)>& f);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_w + x; }
    int m_w = 0, m_h = 0;
    std::vector<Rgb> m_px;
    std::vector<float> m_alpha;
};

// Gradients: along the vertical axis, along a line, and around a centre.
void VerticalGradient(Canvas& c, const std::vector<GradientStop>& stops);
void LinearGradient(Canvas& c, float x0, float y0, float x1, float y1, const std::vector<GradientStop>& stops,
                    float opacity = 1);
void RadialGradient(Canvas& c, float cx, float cy, float radius, const std::vector<GradientStop>& stops,
                    float opacity = 1);

// Tints the canvas toward colour by noise: where the noise is high the colour shows.
void NoiseTint(Canvas& c, Rgb color, float scale, int octaves, uint32_t seed, float strength, float contrast = 1);

// Parallel soft bands: angle in degrees (0 = vertical bands), period and band width in pixels.
void Stripes(Canvas& c, float angleDeg, float period, float width, float softness, Rgb color, float opacity,
             float phase = 0, float wobble = 0, uint32_t seed = 1);

// A soft-edged, rotated ellipse; softness is the width of the edge in pixels.
void SoftEllipse(Canvas& c, float cx, float cy, float rx, float ry, float angleDeg, Rgb color, float opacity,
                 float softness = 1.5f);
// An ellipse whose opacity falls off from the centre (glows, highlights).
void Glow(Canvas& c, float cx, float cy, float rx, float ry, Rgb color, float opacity, float falloff = 2);
// A filled polygon with an antialiased edge.
void SoftPolygon(Canvas& c, const std::vector<std::pair<float, float>>& pts, Rgb color, float opacity);

struct SpotStyle {
    float minRadius = 2, maxRadius = 4;
    float minAspect = 1, maxAspect = 1; // rx / ry
    float softness = 1.5f;
    float opacity = 1;
};
// count spots at places accepted by where(x, y) (tried up to 20 times each).
void Spots(Canvas& c, Rng& rng, int count, const SpotStyle& style, Rgb color,
           const std::function<bool(float x, float y)>& where = {});

// Overlapping scale arcs over the picture (fish skin); light is the rim brightness.
void ScalePattern(Canvas& c, float size, float light, float dark, float wrapX = 0);

// Separable box blur, repeated: three passes approximate a Gaussian.
void Blur(Canvas& c, int radius, int passes = 3);

// Darkens toward the corners.
void Vignette(Canvas& c, float strength, float power = 2);

// 8-bit output, row 0 at the top.
std::vector<uint8_t> ToRgb8(const Canvas& c);
std::vector<uint8_t> ToRgba8(const Canvas& c);

} // namespace paint
