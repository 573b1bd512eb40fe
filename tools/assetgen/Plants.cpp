#include <cmath>

#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;

// Rectangle in texture coordinates: s from s0 to s1, t from t0 to t1 (t up, as
// the meshes count it; the picture's top row is t = 1).
struct Region {
    float s0, s1, t0, t1;
};

bool Inside(const Region& r, float s, float t, float margin = 0.01f)
{
    return s >= r.s0 - margin && s <= r.s1 + margin && t >= r.t0 - margin && t <= r.t1 + margin;
}

// Calls f(u, v, current) for the pixels of a region; u runs along s, v along t, both 0..1.
void InRegion(Canvas& c, const Region& r, const std::function<Rgb(float u, float v, int x, int y, Rgb cur)>& f)
{
    c.Shade([&](int x, int y, Rgb cur) {
        float s = (x + 0.5f) / kSize, t = 1 - (y + 0.5f) / kSize;
        if (!Inside(r, s, t)) return cur;
        float u = Clamp01((s - r.s0) / (r.s1 - r.s0)), v = Clamp01((t - r.t0) / (r.t1 - r.t0));
        return f(u, v, x, y, cur);
    });
}

// Leaf tissue: light along the midrib, parallel veins slanting out to the edges.
Rgb LeafAt(float u, float v, int x, int y, Rgb dark, Rgb light, Rgb vein, float veinSpacing, bool alongU, uint32_t seed)
{
    float across = alongU ? v : u, along = alongU ? u : v;
    float fromRib = std::fabs(across - 0.5f) * 2;
    Rgb col = Mix(light, dark, std::pow(fromRib, 1.3f));
    float veinPhase = along * veinSpacing + fromRib * veinSpacing * 0.35f;
    float veinLine = std::pow(0.5f + 0.5f * std::cos(veinPhase * 6.2831853f), 18.0f);
    col = Mix(col, vein, veinLine * 0.45f);
    float rib = 1 - SmoothStep(0.015f, 0.05f, fromRib);
    col = Mix(col, vein, rib * 0.8f);
    col = col * (0.88f + 0.24f * FractalNoise(x / 7.0f, y / 7.0f, 3, seed));
    return col;
}

// Whole-picture leaf, the midrib running along the picture's height.
Canvas LeafSheet(Rgb dark, Rgb light, Rgb vein, float veins, uint32_t seed, bool alongU = false)
{
    Canvas c(kSize, kSize);
    c.Shade([&](int x, int y, Rgb) {
        float u = (x + 0.5f) / kSize, v = 1 - (y + 0.5f) / kSize;
        return LeafAt(u, v, x, y, dark, light, vein, veins, alongU, seed);
    });
    return c;
}

// Long parallel blades of grass or sedge.
Canvas BladeSheet(Rgb dark, Rgb light, uint32_t seed)
{
    Canvas c(kSize, kSize);
    c.Shade([&](int x, int y, Rgb) {
        float stripe = FractalNoise(x / 3.0f, y / 120.0f, 3, seed);
        float broad = FractalNoise(x / 25.0f, y / 200.0f, 2, seed + 1);
        Rgb col = Mix(dark, light, 0.3f + 0.5f * stripe + 0.2f * broad);
        float tipFade = SmoothStep(0.0f, 0.6f, 1 - (y + 0.5f) / kSize);
        return Mix(col * 1.15f, col, tipFade);
    });
    Stripes(c, 0, 16, 1.2f, 0.8f, light * 1.2f, 0.35f, 0, 4, seed + 2);
    return c;
}

// Small four-petalled florets packed into a region (hydrangea heads, blossoms).
void Florets(Canvas& c, Rng& rng, int count, Rgb a, Rgb b, float y0, float y1, float size)
{
    for (int i = 0; i < count; ++i) {
        float x = rng.Range(0, kSize), y = rng.Range(y0 * kSize, y1 * kSize);
        Rgb col = Mix(a, b, rng.Uniform()) * rng.Range(0.85f, 1.1f);
        float r = size * rng.Range(0.8f, 1.2f), turn = rng.Range(0, 90);
        SoftEllipse(c, x + 1, y + 1.5f, r * 1.2f, r * 1.2f, 0, col * 0.5f, 0.35f, 2);
        for (int p = 0; p < 4; ++p) {
            float ang = (turn + p * 90) * 3.14159265f / 180;
            SoftEllipse(c, x + std::cos(ang) * r * 0.55f, y + std::sin(ang) * r * 0.55f, r * 0.55f, r * 0.38f,
                        turn + p * 90, col, 0.95f, 1);
        }
        SoftEllipse(c, x, y, r * 0.18f, r * 0.18f, 0, Mix(col, Hex(0xFFFFFF), 0.6f), 1, 0.8f);
    }
}

// Petal tissue: pale at the base, coloured toward the tip, with fine streaks.
Rgb PetalAt(float u, float v, int x, int y, Rgb base, Rgb tip, uint32_t seed)
{
    Rgb col = Mix(base, tip, SmoothStep(0.1f, 1.0f, v));
    float streak = FractalNoise(u * 40, v * 3, 2, seed);
    col = col * (0.9f + 0.2f * streak);
    return col * (0.93f + 0.14f * FractalNoise(x / 5.0f, y / 5.0f, 2, seed + 1));
}

// Lotus-like pad seen from above: radial veins from an off-centre navel.
void Pad(Canvas& c, float cx, float cy, float rx, float ry, Rgb dark, Rgb light, uint32_t seed)
{
    c.Shade([&](int x, int y, Rgb cur) {
        float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
        float d = std::sqrt(u * u + v * v);
        if (d > 1.15f) return cur;
        float a = std::atan2(v, u);
        float vein = std::pow(0.5f + 0.5f * std::cos(a * 22), 30.0f) * SmoothStep(0.08f, 0.3f, d);
        Rgb col = Mix(light, dark, SmoothStep(0.0f, 1.0f, d));
        col = col * (0.9f + 0.2f * FractalNoise(x / 6.0f, y / 6.0f, 3, seed));
        col = Mix(col, light * 1.25f, vein * 0.5f);
        col = Mix(col, Hex(0xC8D878), (1 - SmoothStep(0.04f, 0.1f, d)) * 0.8f);
        return Mix(cur, col, 1 - SmoothStep(1.0f, 1.12f, d));
    });
}

// Stalks, blades, pads and filaments of the crown plants, all on one picture.
Canvas CrownAtlas(Rgb leafDark, Rgb leafLight, Rgb petalBase, Rgb petalTip, Rgb filament, uint32_t seed)
{
    Canvas c = LeafSheet(leafDark, leafLight, leafDark * 0.8f, 7, seed);
    const Region blade{0.017f, 0.399f, 0.006f, 0.707f};
    const Region pad{0.425f, 0.872f, 0.174f, 0.531f};
    const Region stalk{0.838f, 0.994f, 0.006f, 0.162f};
    const Region fil{0.318f, 0.411f, 0.717f, 0.935f};
    InRegion(c, blade, [&](float u, float v, int x, int y, Rgb) {
        return PetalAt(u, v, x, y, petalBase, petalTip, seed + 1);
    });
    Pad(c, (pad.s0 + pad.s1) * 0.5f * kSize, (1 - (pad.t0 + pad.t1) * 0.5f) * kSize, (pad.s1 - pad.s0) * 0.5f * kSize,
        (pad.t1 - pad.t0) * 0.5f * kSize, leafDark, leafLight, seed + 2);
    InRegion(c, stalk, [&](float u, float, int x, int y, Rgb) {
        Rgb col = Mix(leafLight, leafDark, std::fabs(u - 0.4f) * 1.6f);
        return col * (0.9f + 0.2f * FractalNoise(x / 2.0f, y / 9.0f, 2, seed + 3));
    });
    InRegion(c, fil, [&](float u, float v, int x, int y, Rgb) {
        Rgb col = Mix(filament * 0.8f, filament, v);
        return col * (0.85f + 0.3f * FractalNoise(x / 2.0f, y / 2.0f, 2, seed + 4) * (1 - std::fabs(u - 0.5f)));
    });
    return c;
}

} // namespace

Canvas PaintPlantTexture(int index)
{
    uint32_t seed = 2000u + static_cast<uint32_t>(index) * 131u;
    Rng rng(seed);
    switch (index) {
    case 0: // rosette blades and the planted bed
        return LeafSheet(Hex(0x1E5A24), Hex(0x6AAE3C), Hex(0x2E7030), 9, seed);
    case 2: { // daffodil: golden petals over green leaves
        Canvas c = BladeSheet(Hex(0x2E6A2A), Hex(0x78B050), seed);
        c.Shade([&](int x, int y, Rgb cur) {
            float fy = (y + 0.5f) / kSize;
            if (fy > 0.5f) return cur;
            float u = (x + 0.5f) / kSize;
            Rgb petal = PetalAt(u, 1 - fy * 2, x, y, Hex(0xFFE060), Hex(0xF8C420), seed + 3);
            return Mix(cur, petal, 1 - SmoothStep(0.45f, 0.5f, fy));
        });
        Rng r(seed + 4);
        for (int i = 0; i < 6; ++i)
            Glow(c, r.Range(20, 236), r.Range(20, 100), 22, 18, Hex(0xF08A18), 0.8f, 1.2f);
        return c;
    }
    case 3: { // glossy round leaves
        Canvas c(kSize, kSize);
        Pad(c, kSize * 0.5f, kSize * 0.5f, kSize * 0.72f, kSize * 0.72f, Hex(0x0E3E1C), Hex(0x3E8A3A), seed);
        Glow(c, kSize * 0.35f, kSize * 0.3f, kSize * 0.3f, kSize * 0.18f, Hex(0xD8F0C0), 0.35f);
        return c;
    }
    case 4: { // hydrangea florets above, water hyacinth leaf below
        Canvas c = LeafSheet(Hex(0x1E5E2E), Hex(0x5CA848), Hex(0x2A6A34), 6, seed, true);
        c.Shade([&](int x, int y, Rgb cur) {
            float fy = (y + 0.5f) / kSize;
            Rgb under = Mix(Hex(0x34407A), Hex(0x4A3A78), FractalNoise(x / 20.0f, y / 20.0f, 2, seed));
            return Mix(cur, under, 1 - SmoothStep(0.5f, 0.56f, fy));
        });
        Florets(c, rng, 260, Hex(0x7A8CF0), Hex(0xB07ADC), 0.0f, 0.5f, 11);
        Florets(c, rng, 90, Hex(0x9CB4FF), Hex(0xD4A8F0), 0.0f, 0.48f, 8);
        return c;
    }
    case 5: // lotus: green pad and stalk
        return CrownAtlas(Hex(0x245A2C), Hex(0x74AE4E), Hex(0xF6E8EC), Hex(0xE47AA4), Hex(0xF4D24A), seed);
    case 6: { // fine moss
        Canvas c(kSize, kSize, Hex(0x2E5E26));
        NoiseTint(c, Hex(0x86B84A), 4, 3, seed, 0.8f, 2.2f);
        NoiseTint(c, Hex(0x1A3A18), 30, 3, seed + 1, 0.5f, 1.5f);
        return c;
    }
    case 8: { // orchid: leaves above, ruffled lilac petals with a magenta lip below
        Canvas c = LeafSheet(Hex(0x2C5A26), Hex(0x7CA850), Hex(0x3C6A30), 5, seed);
        c.Shade([&](int x, int y, Rgb cur) {
            float fy = (y + 0.5f) / kSize;
            if (fy < 0.45f) return cur;
            float u = (x + 0.5f) / kSize, v = (fy - 0.45f) / 0.55f;
            Rgb petal = PetalAt(u, 1 - v, x, y, Hex(0xF6DCF0), Hex(0xD488D0), seed + 5);
            float ruffle = 0.5f + 0.5f * std::sin(u * 60 + FractalNoise(u * 8, v * 4, 2, seed + 6) * 6);
            petal = petal * (0.9f + 0.12f * ruffle);
            float lip = 1 - SmoothStep(0.12f, 0.3f, std::hypot(u - 0.5f, (v - 0.75f) * 0.8f));
            petal = Mix(petal, Hex(0xA01C78), lip);
            petal = Mix(petal, Hex(0xF8E070), (1 - SmoothStep(0.03f, 0.07f, std::hypot(u - 0.5f, v - 0.68f))) * 0.9f);
            return Mix(cur, petal, SmoothStep(0.45f, 0.5f, fy));
        });
        return c;
    }
    case 9: { // weathered driftwood
        Canvas c(kSize, kSize, Hex(0x7A6248));
        c.Shade([&](int x, int y, Rgb) {
            float grain = FractalNoise(x / 60.0f, y / 4.0f, 4, seed);
            float rings = 0.5f + 0.5f * std::sin(grain * 30);
            return Mix(Hex(0x4A3A2A), Hex(0xA48A68), 0.35f + 0.5f * rings * grain);
        });
        return c;
    }
    case 10: // reddish stem plant leaves
        return LeafSheet(Hex(0x7A2418), Hex(0xD0643A), Hex(0x8A3020), 8, seed);
    case 11: // feathery hornwort
        return BladeSheet(Hex(0x1C4A1E), Hex(0x5EA03E), seed);
    case 12: // the crowns' green blades, stalks and pads
        return CrownAtlas(Hex(0x1E5224), Hex(0x66A840), Hex(0x3E8A34), Hex(0x8CC85A), Hex(0xE8D85A), seed);
    case 13: // grass tuft
        return BladeSheet(Hex(0x2A6420), Hex(0x8CC454), seed);
    case 14: { // duckweed
        Canvas c(kSize, kSize, Hex(0x2C5030));
        Spots(c, rng, 700, {3, 7, 1, 1.8f, 1, 1}, Hex(0x78B848));
        NoiseTint(c, Hex(0xA8D870), 10, 2, seed + 1, 0.3f, 2);
        return c;
    }
    case 15: // the crowns' blossoms: warm red petals with golden filaments
        return CrownAtlas(Hex(0x2A5A2A), Hex(0x6AA84A), Hex(0xFCE6D8), Hex(0xE04848), Hex(0xF8D040), seed);
    case 16: { // calla: cream spathe with a golden spadix above, green leaf below
        Canvas c = LeafSheet(Hex(0x1E5A2A), Hex(0x5CA44A), Hex(0x2A6E36), 6, seed);
        c.Shade([&](int x, int y, Rgb cur) {
            float fy = (y + 0.5f) / kSize;
            if (fy > 0.55f) return cur;
            float u = (x + 0.5f) / kSize;
            Rgb petal = PetalAt(u, fy / 0.55f, x, y, Hex(0xFFFDF4), Hex(0xE8EED0), seed + 7);
            float spadix = 1 - SmoothStep(0.035f, 0.06f, std::fabs(u - 0.5f));
            petal = Mix(petal, Hex(0xF4C030) * (0.85f + 0.3f * FractalNoise(x / 1.5f, y / 1.5f, 1, seed)), spadix);
            return Mix(cur, petal, 1 - SmoothStep(0.5f, 0.55f, fy));
        });
        return c;
    }
    case 17: // the crowns' pale blades and pads
    default:
        return CrownAtlas(Hex(0x3A6A1E), Hex(0xA4CC58), Hex(0xFFF8E0), Hex(0xF0C8E8), Hex(0xF8E890), seed);
    }
}

} // namespace assetgen
