#include "FishAmagoAngelfishSockeyeSalmonPaint.h"

namespace assetgen {

namespace {

// ---------------------------------------------------------------------------
// Red salmon in spawning colours: a bright red body, an olive-green head with
// a pale hooked jaw, a dark green tail and reddish fins.

Canvas SockeyeSalmon(uint32_t seed)
{
    Canvas c(kSize, kSize, Hex(0x6A2A20));
    const float xMin = -0.422f, xMax = 0.416f, zMin = -0.149f, zMax = 0.121f;
    const Region bodyRegion{0.090f, 0.994f, 1.428f, 1.719f};
    const Rgb red = Hex(0xD4231C), darkRed = Hex(0x8E1412), head = Hex(0x4E6A34), headDark = Hex(0x2E4424);
    const Rgb jaw = Hex(0xE8E0C4);
    // Body and jaws share one side view; the jaws' regions lie at its snout end.
    ShadeRegion(c, {0.0f, 0.994f, 1.428f, 1.719f}, [&](float a, float b, Rgb) {
        const float s = 0.994f * a;
        const float x = xMin + (xMax - xMin) * (s - bodyRegion.s0) / (bodyRegion.s1 - bodyRegion.s0);
        const float z = zMin + (zMax - zMin) * b;
        const float u = std::max(0.0f, (x - xMin) / (xMax - xMin));
        const float half = 0.135f * BodyProfile(u);
        const float v = std::clamp((z + 0.014f) / half, -1.3f, 1.3f);
        Rgb body = SampleGradient({{-1.3f, Hex(0xE86050)}, {-0.6f, Hex(0xE04036)}, {0.0f, red}, {0.6f, Mix(red, darkRed, 0.6f)},
                                   {1.3f, darkRed}},
                                  v);
        body = body * (0.92f + 0.12f * FractalNoise(a * 36, b * 10, 3, seed + 1));
        // The green head, its edge ragged behind the gill cover.
        const float edge = -0.24f + 0.015f * std::sin(v * 5.0f) + 0.01f * (FractalNoise(v * 4, 1, 2, seed + 2) - 0.5f);
        Rgb headCol = Mix(head, headDark, SmoothStep(-0.2f, 0.8f, v));
        headCol = headCol * (0.9f + 0.2f * FractalNoise(a * 20, b * 20, 2, seed + 3));
        Rgb col = Mix(body, headCol, 1.0f - SmoothStep(edge - 0.006f, edge + 0.006f, x));
        // The pale, hooked jaws and the mouth line.
        const float jawZone = (1.0f - SmoothStep(-0.40f, -0.37f, x)) * (1.0f - SmoothStep(-0.03f, 0.0f, z));
        col = Mix(col, jaw, 0.8f * jawZone);
        col = Mix(col, Hex(0x3A2A20), 0.5f * (1.0f - SmoothStep(0.002f, 0.006f, std::fabs(z + 0.045f + 0.2f * (x + 0.45f)))) *
                                          (1.0f - SmoothStep(-0.39f, -0.37f, x)));
        // A darker back and fine scales.
        col = col * (0.95f + 0.05f * std::cos(x * 420.0f) * std::cos(z * 420.0f));
        return col;
    });
    // Fins: dorsal and adipose red-olive, pectoral and pelvic olive-red, anal red
    // with a pale edge, the tail dark green.
    ShadeRegion(c, {0.006f, 0.319f, 1.732f, 1.994f}, [&](float a, float b, Rgb) {
        return FinRays(a, b, Hex(0x7A3A28), Hex(0x3A2A1A), 7, -0.3f, 0.6f);
    });
    ShadeRegion(c, {0.447f, 0.731f, 1.022f, 1.116f}, [&](float, float b, Rgb) {
        return Mix(Hex(0xB82A20), Hex(0x5A2A1C), b * 0.5f);
    });
    ShadeRegion(c, {0.330f, 0.609f, 1.735f, 1.994f}, [&](float a, float b, Rgb) {
        return FinRays(a, 1.0f - b, Hex(0x6C5A34), Hex(0x3A3020), 6, 0.2f, 0.5f);
    });
    ShadeRegion(c, {0.623f, 0.831f, 1.737f, 1.994f}, [&](float a, float b, Rgb) {
        return Mix(FinRays(a, 1.0f - b, Hex(0x9A3A28), Hex(0x4A2A1C), 5, 0.2f, 0.5f), Hex(0xE8D8C8),
                   0.6f * (1.0f - SmoothStep(0.05f, 0.2f, a)));
    });
    ShadeRegion(c, {0.006f, 0.434f, 1.007f, 1.416f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, 1.0f - b, Hex(0xB0302A), Hex(0x5A1C16), 9, 0.3f, 0.5f);
        return Mix(col, Hex(0xF0E4DA), 0.6f * (1.0f - SmoothStep(0.04f, 0.14f, a)));
    });
    ShadeRegion(c, {0.744f, 0.994f, 1.009f, 1.412f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(b, a, Hex(0x3C5430), Hex(0x1E2C18), 12, 0.0f, 0.5f);
        return Mix(col, Hex(0x8A2A20), 0.4f * (1.0f - SmoothStep(0.1f, 0.35f, a)));
    });
    Eye(c, {0.458f, 0.734f, 1.131f, 1.417f}, Hex(0x3A3018), Hex(0xD8B04A), Hex(0x060604), 0.5f);
    return c;
}

} // namespace

Canvas PaintSockeyeSalmonTexture(uint32_t seed) { return SockeyeSalmon(seed); }

} // namespace assetgen
