#include <algorithm>
#include <cmath>

#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

struct Mood {
    std::vector<GradientStop> water; // top to bottom
    Rgb haze;                        // colour of the far distance
    Rgb light;                       // sunlight in the water
    float sunX;                      // where the light enters, 0..1 of the width
    float shafts;                    // strength of the light shafts
    Rgb rockFar, rockNear, rockLight, moss;
    float mossAmount;
    Rgb sand, sandDark;
    float horizon;      // floor horizon, 0..1 of the height
    float ridgeHeight;  // height of the far ridges, 0..1 of the height
    float caustics;     // strength of the light network on the sand
    Rgb accent;         // coral, pebbles or weed tint
    float accentAmount;
    uint32_t seed;
};

Mood MoodFor(int index)
{
    switch (index) {
    case 0: // a clear green pond over pebbles
        return {{{0, Hex(0xA8E0C4)}, {0.12f, Hex(0x74C2A6)}, {0.4f, Hex(0x3B8F7C)}, {0.75f, Hex(0x1F5E57)}, {1, Hex(0x143F3C)}},
                Hex(0x5AAE98), Hex(0xFFF4C8), 0.32f, 0.55f,
                Hex(0x4E7D6E), Hex(0x4A5648), Hex(0xB8C4A0), Hex(0x6E9A3A), 0.55f,
                Hex(0xA89C74), Hex(0x6C6448), 0.70f, 0.22f, 0.35f, Hex(0x8A8478), 0.8f, 11};
    case 1: // deep blue open water over rock arches
        return {{{0, Hex(0x7CC6F0)}, {0.15f, Hex(0x3A8ED0)}, {0.45f, Hex(0x1A5CA6)}, {0.8f, Hex(0x0D3474)}, {1, Hex(0x081F4C)}},
                Hex(0x2E72B8), Hex(0xDDF2FF), 0.62f, 0.45f,
                Hex(0x2C5A92), Hex(0x2A3550), Hex(0x8AA8C8), Hex(0x3E6C78), 0.25f,
                Hex(0xB8BCB4), Hex(0x5E6A78), 0.74f, 0.34f, 0.25f, Hex(0xC86A4A), 0.35f, 23};
    case 2: // a violet lagoon at dusk
        return {{{0, Hex(0xF2B2D0)}, {0.12f, Hex(0xC883B8)}, {0.4f, Hex(0x7E4D9C)}, {0.75f, Hex(0x3E2C6E)}, {1, Hex(0x22183F)}},
                Hex(0x8C62B0), Hex(0xFFD6E4), 0.45f, 0.5f,
                Hex(0x6A4C94), Hex(0x3E2C52), Hex(0xD8A8C8), Hex(0xC05078), 0.45f,
                Hex(0xB89CB0), Hex(0x6A5070), 0.72f, 0.28f, 0.3f, Hex(0xF07898), 0.7f, 37};
    default: // bright tropical shallows over white sand
        return {{{0, Hex(0xD8FCFF)}, {0.1f, Hex(0x9CF0F4)}, {0.4f, Hex(0x46CAD8)}, {0.75f, Hex(0x1D9CB8)}, {1, Hex(0x127A98)}},
                Hex(0x86DCE4), Hex(0xFFFFF4), 0.7f, 0.6f,
                Hex(0x5EB4C0), Hex(0x7A8C88), Hex(0xF4F0DC), Hex(0xE89060), 0.4f,
                Hex(0xF2E8CC), Hex(0xB8AA88), 0.66f, 0.18f, 0.8f, Hex(0xF0A070), 0.6f, 53};
    }
}

// Radius of a rock outline at an angle, around 1.
float RockRadius(float angle, uint32_t seed)
{
    float cx = std::cos(angle), sy = std::sin(angle);
    float n = FractalNoise(cx * 1.6f + 10, sy * 1.6f + 10, 4, seed);
    float lumps = FractalNoise(cx * 5 + 3, sy * 5 + 3, 2, seed + 5);
    return 0.78f + 0.38f * n + 0.08f * lumps;
}

// A boulder standing on the floor at (cx, baseY), lit from above and from the sun's side.
void Rock(Canvas& c, const Mood& m, float cx, float baseY, float rx, float ry, uint32_t seed, float hazeAmount)
{
    float cy = baseY - ry * 0.55f;
    Rgb sunDir{(m.sunX - cx / c.Width()) * 0.6f, -0.85f, 0.45f};
    float len = std::sqrt(sunDir.r * sunDir.r + sunDir.g * sunDir.g + sunDir.b * sunDir.b);
    sunDir = sunDir * (1 / len);
    int x0 = static_cast<int>(cx - rx * 1.3f), x1 = static_cast<int>(cx + rx * 1.3f);
    int y0 = static_cast<int>(cy - ry * 1.3f), y1 = static_cast<int>(baseY + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            float d = std::sqrt(u * u + v * v);
            float a = std::atan2(v, u);
            float r = RockRadius(a, seed);
            float edge = (r - d) * std::min(rx, ry);
            float cover = SmoothStep(-1.0f, 1.0f, edge);
            // The rock sinks into the sand.
            cover *= 1 - SmoothStep(baseY - 3, baseY + 1, static_cast<float>(y));
            if (cover <= 0) continue;
            float q = Clamp01(d / r);
            float nz = std::sqrt(std::max(0.0f, 1 - q * q));
            Rgb n{u / r, v / r, nz};
            float bump = FractalNoise(x / 9.0f, y / 9.0f, 4, seed + 1) - 0.5f;
            n.r += bump * 0.6f;
            n.g += bump * 0.6f;
            float nl = std::sqrt(n.r * n.r + n.g * n.g + n.b * n.b);
            float diffuse = std::max(0.0f, (n.r * sunDir.r + n.g * sunDir.g + n.b * sunDir.b) / nl);
            float crack = RidgedNoise(x / 22.0f, y / 14.0f, 4, seed + 2);
            Rgb col = Mix(m.rockNear, m.rockLight, diffuse * 0.85f);
            col = col * (1 - 0.22f * SmoothStep(0.75f, 0.97f, crack));
            col = col * (0.85f + 0.3f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 3));
            // Moss or coral growth on the upward faces.
            float up = Clamp01(-v / r);
            float growth = SmoothStep(0.45f, 0.7f, FractalNoise(x / 12.0f, y / 12.0f, 4, seed + 4)) * up;
            col = Mix(col, m.moss * (0.7f + 0.5f * diffuse), growth * m.mossAmount);
            // Darker where the rock meets the floor.
            col = col * (1 - 0.35f * SmoothStep(baseY - ry * 0.4f, baseY, static_cast<float>(y)));
            col = Mix(col, m.haze, hazeAmount);
            c.Blend(x, y, col, cover);
        }
}

float FloorLine(const Mood& m, float x, int w, int h)
{
    return h * m.horizon + h * 0.035f * (Noise1(x / w * 3, 3, m.seed + 40) - 0.5f) * 2;
}

} // namespace

Canvas PaintBackground(int index)
{
    const int W = 640, H = 480;
    Mood m = MoodFor(index);
    Canvas c(W, H);
    VerticalGradient(c, m.water);
    // Slow variations of the water colour.
    NoiseTint(c, m.haze, 180, 3, m.seed, 0.25f, 1.5f);

    // Far ridges, faded into the haze; nearer ones darker and sharper.
    for (int layer = 0; layer < 3; ++layer) {
        float far = 1 - layer / 3.0f;
        float base = H * (m.horizon - 0.02f + 0.03f * layer);
        float height = H * m.ridgeHeight * (0.55f + 0.45f * far);
        uint32_t seed = m.seed + 100 + layer;
        Rgb rock = Mix(m.rockNear, m.rockFar, far);
        float haze = 0.25f + 0.55f * far;
        for (int x = 0; x < W; ++x) {
            float profile = Noise1(x / (180.0f - layer * 40), 5, seed);
            float top = base - height * SmoothStep(0.25f, 0.9f, profile);
            for (int y = std::max(0, static_cast<int>(top) - 1); y < H; ++y) {
                float cover = Clamp01(y + 1 - top);
                float tex = FractalNoise(x / 14.0f, y / 10.0f, 4, seed + 9);
                Rgb col = rock * (0.8f + 0.4f * tex);
                // Lit tops, darker bases.
                col = Mix(col, m.rockLight, 0.25f * (1 - SmoothStep(top, top + height * 0.4f, static_cast<float>(y))));
                col = Mix(col, m.haze, haze * (1 - 0.4f * SmoothStep(top, base, static_cast<float>(y))));
                c.Blend(x, y, col, cover);
            }
        }
    }

    // The sand floor with ripples seen in perspective and light networks.
    for (int x = 0; x < W; ++x) {
        float line = FloorLine(m, static_cast<float>(x), W, H);
        for (int y = std::max(0, static_cast<int>(line) - 1); y < H; ++y) {
            float cover = Clamp01(y + 1 - line);
            float p = Clamp01((y - line) / (H - line)); // 0 far, 1 near
            float depth = 1 / (p + 0.08f);
            float warp = FractalNoise(x / 90.0f, depth * 0.6f, 3, m.seed + 50) * 6;
            float ripple = 0.5f + 0.5f * std::sin(depth * 3.2f + warp + x * 0.004f);
            ripple = std::pow(ripple, 1.5f);
            float grain = FractalNoise(x / 2.5f, y / 2.5f, 2, m.seed + 51);
            Rgb col = Mix(m.sandDark, m.sand, 0.55f + 0.3f * ripple + 0.15f * grain);
            col = col * (0.9f + 0.2f * FractalNoise(x / 60.0f, y / 20.0f, 3, m.seed + 52));
            float caustic = Caustics(x / (50.0f * (0.35f + p)), depth * 0.9f, m.seed + 53);
            col = col + m.light * (caustic * m.caustics * (0.3f + 0.7f * p));
            col = Mix(col, m.haze, 0.75f * std::pow(1 - p, 3.0f));
            c.Blend(x, y, col, cover);
        }
    }

    // Pebbles or coral crumbs scattered on the near floor.
    Rng rng(m.seed + 60);
    for (int i = 0; i < 110; ++i) {
        float x = rng.Range(0, W);
        float line = FloorLine(m, x, W, H);
        float p = rng.Uniform();
        p = p * p;
        float y = line + (H - line) * (0.15f + 0.85f * (1 - p));
        float near = Clamp01((y - line) / (H - line));
        float r = rng.Range(1.5f, 5.0f) * (0.4f + near);
        Rgb col = Mix(m.accent, m.sandDark, rng.Range(0, 0.6f)) * rng.Range(0.75f, 1.15f);
        if (rng.Uniform() > m.accentAmount) col = Mix(m.sandDark, m.sand, rng.Range(0.1f, 0.6f));
        col = Mix(col, m.haze, 0.6f * std::pow(1 - near, 3.0f));
        SoftEllipse(c, x + r * 0.3f, y + r * 0.35f, r * 1.3f, r * 0.5f, 0, m.sandDark * 0.6f, 0.35f, 1.5f);
        SoftEllipse(c, x, y, r * 1.2f, r * 0.75f, rng.Range(-15, 15), col, 1.0f, 0.8f);
        Glow(c, x - r * 0.35f, y - r * 0.3f, r * 0.6f, r * 0.35f, m.rockLight, 0.45f);
    }

    // Light shafts fanning down from where the light enters the surface.
    float sunX = W * m.sunX, sunY = -H * 0.35f;
    c.Shade([&](int x, int y, Rgb cur) {
        float angle = std::atan2(x + 0.5f - sunX, y + 0.5f - sunY);
        float broad = Noise1(angle * 9 + 4, 3, m.seed + 70);
        float fine = Noise1(angle * 40 + 9, 2, m.seed + 71);
        float shaft = SmoothStep(0.48f, 0.8f, broad) * (0.55f + 0.45f * fine);
        // Shafts flicker along their length and fade with depth.
        shaft *= 0.75f + 0.25f * FractalNoise(angle * 30, y / 90.0f, 2, m.seed + 72);
        float fall = std::exp(-2.4f * y / H);
        float spread = std::exp(-std::pow((x - sunX) / (W * 0.75f), 2.0f));
        return cur + m.light * (shaft * fall * spread * m.shafts);
    });

    // Boulders at the sides of the near floor; each scene has its own arrangement.
    uint32_t rs = m.seed + 80;
    auto at = [&](float fx) { return (index % 2 ? 1 - fx : fx) * W; };
    if (index < 2) {
        Rock(c, m, at(0.10f), H * 0.99f, W * 0.17f, H * 0.20f, rs, 0.05f);
        Rock(c, m, at(0.29f), H * 0.95f, W * 0.06f, H * 0.06f, rs + 1, 0.12f);
        Rock(c, m, at(0.88f), H * 1.0f, W * 0.15f, H * 0.26f, rs + 2, 0.04f);
        Rock(c, m, at(0.68f), H * 0.84f, W * 0.05f, H * 0.045f, rs + 3, 0.3f);
    } else {
        Rock(c, m, at(0.84f), H * 1.0f, W * 0.20f, H * 0.30f, rs, 0.04f);
        Rock(c, m, at(0.62f), H * 0.97f, W * 0.08f, H * 0.08f, rs + 1, 0.1f);
        Rock(c, m, at(0.06f), H * 0.98f, W * 0.10f, H * 0.13f, rs + 2, 0.06f);
        Rock(c, m, at(0.36f), H * 0.83f, W * 0.06f, H * 0.05f, rs + 3, 0.35f);
    }
    // Depth haze and the bright underside of the surface.
    c.Shade([&](int x, int y, Rgb cur) {
        float t = static_cast<float>(y) / H;
        float band = std::exp(-std::pow((t - m.horizon + 0.08f) / 0.16f, 2.0f));
        cur = Mix(cur, m.haze, 0.3f * band);
        float surface = std::exp(-t * 14);
        float shimmer = Caustics(x / 55.0f, y / 9.0f + 0.0f, m.seed + 90);
        return cur + m.light * (surface * (0.25f + 0.6f * shimmer));
    });

    // Drifting specks catch the light.
    Rng specks(m.seed + 95);
    for (int i = 0; i < 140; ++i) {
        float x = specks.Range(0, W), y = specks.Range(0, H * 0.8f);
        float r = specks.Range(0.6f, 1.8f);
        Glow(c, x, y, r * 2, r * 2, m.light, specks.Range(0.15f, 0.5f) * (1 - y / H));
    }

    Vignette(c, 0.35f, 2.2f);
    // Pure black is the transparent colour of the background loader: keep every pixel above it.
    c.Shade([](int, int, Rgb cur) {
        return Rgb{std::clamp(cur.r, 0.012f, 1.0f), std::clamp(cur.g, 0.012f, 1.0f), std::clamp(cur.b, 0.012f, 1.0f)};
    });
    return c;
}

} // namespace assetgen
