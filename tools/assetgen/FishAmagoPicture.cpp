#include "FishAmagoAngelfishSockeyeSalmonPaint.h"

namespace assetgen {

namespace {

// ---------------------------------------------------------------------------
// Amago: olive back with fine dark spots, silver flanks with a row of bluish
// parr marks and scattered red spots, white belly; amber paired fins.

Canvas Amago(uint32_t seed)
{
    Canvas c(kSize, kSize, Hex(0x8A8A70));
    const SideView body{{0.0f, 0.994f, 1.393f, 1.717f}, -0.458f - 0.053f / 1.139f, 0.368f, -0.088f, 0.098f};
    const Rgb back = Hex(0x4A5A30), flank = Hex(0xC4C6B4), belly = Hex(0xF4F2EA);
    const Rgb parr = Hex(0x56606E), red = Hex(0xE0401C), speck = Hex(0x1E2414);
    Rng rng(seed);
    struct Spot {
        float x, v, r;
    };
    std::vector<Spot> reds, specks;
    for (int i = 0; i < 26; ++i) reds.push_back({rng.Range(-0.36f, 0.26f), rng.Range(-0.15f, 0.55f), rng.Range(0.006f, 0.009f)});
    for (int i = 0; i < 70; ++i) specks.push_back({rng.Range(-0.38f, 0.34f), rng.Range(0.45f, 1.0f), rng.Range(0.003f, 0.006f)});

    // Body and both jaws: one side view of the fish (the jaws' regions lie on it).
    ShadeRegion(c, {0.0f, 0.994f, 1.393f, 1.717f}, [&](float a, float b, Rgb) {
        const float x = body.X(a), z = body.Z(b);
        const float u = std::max(0.0f, (x + 0.458f) / 0.826f);
        const float half = 0.093f * BodyProfile(u);
        const float v = std::clamp((z - 0.005f) / half, -1.2f, 1.2f);  // -1 belly, 1 back
        Rgb col = SampleGradient({{-1.2f, belly}, {-0.45f, belly}, {0.0f, flank}, {0.35f, Mix(flank, back, 0.45f)},
                                  {0.7f, back}, {1.2f, back * 0.8f}},
                                 v);
        col = col * (0.93f + 0.1f * FractalNoise(a * 40, b * 12, 3, seed + 1));
        // A pink-gold sheen along the lateral line.
        col = col + Hex(0xD07A70) * (0.18f * std::exp(-std::pow((v - 0.05f) / 0.18f, 2.0f)) * SmoothStep(-0.35f, -0.1f, x));
        // Parr marks: upright ovals along the flank, from behind the gill to the tail.
        for (int i = 0; i < 9; ++i) {
            const float px = -0.30f + i * 0.07f;
            const float d = std::hypot((x - px) / 0.018f, (v - 0.1f) / 0.42f);
            col = Mix(col, parr, 0.75f * (1.0f - SmoothStep(0.75f, 1.05f, d)));
        }
        for (const Spot& s : reds) {
            const float d = std::hypot(x - s.x, (v - s.v) * half);
            col = Mix(col, red, 1.0f - SmoothStep(s.r * 0.75f, s.r, d));
        }
        for (const Spot& s : specks) {
            const float d = std::hypot(x - s.x, (v - s.v) * half);
            col = Mix(col, speck, 0.85f * (1.0f - SmoothStep(s.r * 0.7f, s.r, d)));
        }
        // The gill cover and the darker snout.
        const float gill = std::fabs(x + 0.36f + 0.02f * v);
        col = Mix(col, col * 0.72f, (1.0f - SmoothStep(0.002f, 0.006f, gill)) * SmoothStep(1.0f, 0.3f, std::fabs(v)));
        col = Mix(col, back * 0.9f, SmoothStep(-0.43f, -0.47f, x) * 0.6f * SmoothStep(-0.6f, 0.2f, v));
        return col;
    });

    // Dorsal fin: olive grey, dark spotted, with rays.
    ShadeRegion(c, {0.006f, 0.530f, 1.729f, 1.994f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, b, Hex(0x7C8064), Hex(0x3E4432), 11, -0.35f, 0.6f);
        const float n = FractalNoise(a * 14, b * 6, 2, seed + 3);
        col = Mix(col, speck, 0.7f * SmoothStep(0.7f, 0.73f, n));
        return Mix(col, Hex(0xC8C8B0), SmoothStep(0.85f, 1.0f, b) * 0.3f);
    });
    // Adipose fin: olive with an orange edge, as in amago.
    ShadeRegion(c, {0.478f, 0.686f, 1.068f, 1.150f}, [&](float, float b, Rgb) {
        return Mix(Hex(0x5C6440), Hex(0xD0602C), SmoothStep(0.55f, 1.0f, b) * 0.8f);
    });
    // Paired fins and anal fin: warm amber, a white leading edge on the lower fins.
    ShadeRegion(c, {0.322f, 0.683f, 1.162f, 1.379f}, [&](float a, float b, Rgb) {
        return Mix(Hex(0xE2C498), Hex(0xB08A58), 0.2f * (0.5f + 0.5f * std::cos(a * 2 * kPi * 8))) * (0.9f + 0.1f * b);
    });
    ShadeRegion(c, {0.006f, 0.311f, 1.006f, 1.382f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, b, Hex(0xE6BC84), Hex(0xB88450), 7, 0.3f, 0.3f);
        return Mix(col, Hex(0xF6F2E8), 1.0f - SmoothStep(0.05f, 0.16f, a));
    });
    ShadeRegion(c, {0.541f, 0.991f, 1.730f, 1.994f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(a, 1.0f - b, Hex(0xE6BE88), Hex(0xB48852), 10, 0.35f, 0.3f);
        return Mix(col, Hex(0xF6F2E8), 1.0f - SmoothStep(0.04f, 0.12f, a));
    });
    // Tail fin: olive grey with dark spots and a darker trailing edge.
    ShadeRegion(c, {0.696f, 0.994f, 1.006f, 1.382f}, [&](float a, float b, Rgb) {
        Rgb col = FinRays(b, a, Hex(0x747A5E), Hex(0x3C4230), 12, 0.0f, 0.55f);
        const float n = FractalNoise(a * 8, b * 16, 2, seed + 5);
        col = Mix(col, speck, 0.75f * SmoothStep(0.67f, 0.71f, n));
        return Mix(col, col * 0.6f, SmoothStep(0.75f, 1.0f, (a - 0.3f) / 0.7f));
    });
    Eye(c, {0.322f, 0.461f, 1.006f, 1.15f}, Hex(0x4A4428), Hex(0xC8A040), Hex(0x080806), 0.5f);
    return c;
}

} // namespace

Canvas PaintAmagoTexture(uint32_t seed) { return Amago(seed); }

} // namespace assetgen
