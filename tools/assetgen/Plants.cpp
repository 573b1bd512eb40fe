#include <algorithm>
#include <cmath>
#include <functional>

#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;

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


// A blade, petal or leaf grown from a base point: along runs 0 (base) to 1 (tip),
// across -1 to 1 between its edges. halfWidth(along) gives the half width in pixels;
// shade(along, across, x, y) its colour. angleDeg 0 points up, positive turns clockwise.
void Blade(Canvas& c, float bx, float by, float angleDeg, float length,
           const std::function<float(float along)>& halfWidth,
           const std::function<Rgb(float along, float across, int x, int y)>& shade, float opacity = 1)
{
    float a = angleDeg * 3.14159265f / 180, dx = std::sin(a), dy = -std::cos(a);
    float widest = 0;
    for (int i = 0; i <= 32; ++i) widest = std::max(widest, halfWidth(i / 32.0f));
    float reach = length + widest + 2;
    int x0 = static_cast<int>(std::floor(bx - reach)), x1 = static_cast<int>(std::ceil(bx + reach));
    int y0 = static_cast<int>(std::floor(by - reach)), y1 = static_cast<int>(std::ceil(by + reach));
    for (int y = std::max(y0, 0); y <= std::min(y1, c.Height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, c.Width() - 1); ++x) {
            float px = x + 0.5f - bx, py = y + 0.5f - by;
            float along = (px * dx + py * dy) / length, side = px * -dy + py * dx;
            if (along < 0 || along > 1) continue;
            float w = halfWidth(along);
            // Antialiased sides; the profile closing to 0 rounds base and tip.
            float k = SmoothStep(-0.7f, 0.7f, w - std::fabs(side));
            if (k <= 0) continue;
            c.Blend(x, y, shade(along, w > 0 ? Clamp01(std::fabs(side) / w) * (side < 0 ? -1 : 1) : 0, x, y),
                    k * opacity);
        }
}

// Profile of a petal: opens from the base as along^open, closes round at the tip.
std::function<float(float)> PetalProfile(float width, float open, float roundTip)
{
    return [=](float a) { return width * std::pow(a, open) * std::sqrt(std::max(0.0f, 1 - std::pow(a, roundTip))); };
}

// A chrysanthemum head: rings of narrow ray petals, the inner ones shorter,
// paler and curving in, round a small disc of florets.
void MumHead(Canvas& c, float cx, float cy, float radius, Rgb deep, Rgb light, uint32_t seed)
{
    Rng rng(seed);
    Glow(c, cx + radius * 0.06f, cy + radius * 0.1f, radius * 1.12f, radius * 1.12f, Hex(0x0A1A0C), 0.55f, 1.4f);
    const int rings = 5;
    for (int ring = 0; ring < rings; ++ring) {
        float k = static_cast<float>(ring) / rings;
        int count = 30 - ring * 4;
        float len = radius * (1 - 0.16f * ring), turn = rng.Range(0, 360);
        float width = 3.14159265f * len / count * 1.25f + 1.5f;
        for (int i = 0; i < count; ++i) {
            float ang = turn + 360.0f * i / count + rng.Range(-4, 4);
            float l = len * rng.Range(0.86f, 1.04f);
            Rgb tint = Mix(deep, light, 0.25f + 0.6f * k) * rng.Range(0.92f, 1.06f);
            uint32_t ps = seed + static_cast<uint32_t>(ring * 97 + i);
            Blade(c, cx, cy, ang, l, PetalProfile(width * 0.5f, 0.4f, 2.5f),
                  [&, tint, ps](float along, float across, int x, int y) {
                      // Shadowed where the ring above covers it, a light crease down the middle.
                      Rgb col = tint * (0.55f + 0.45f * SmoothStep(0.05f, 0.55f, along));
                      col = Mix(col, light * 1.08f, (1 - SmoothStep(0.0f, 0.45f, std::fabs(across))) * 0.3f * along);
                      col = col * (1 - 0.22f * std::fabs(across));
                      return col * (0.94f + 0.1f * FractalNoise(x / 2.0f, y / 2.0f, 1, ps));
                  });
        }
    }
    // The disc: tiny florets, greenish at the very centre.
    float disc = radius * 0.2f;
    Glow(c, cx, cy, disc * 1.5f, disc * 1.5f, deep * 0.5f, 0.6f, 1.5f);
    for (int i = 0; i < 60; ++i) {
        float r = disc * std::sqrt(rng.Uniform()), a = rng.Range(0, 6.2831853f);
        Rgb col = Mix(Hex(0xB8B038), Mix(light, Hex(0xF0D040), 0.5f), r / disc) * rng.Range(0.8f, 1.1f);
        SoftEllipse(c, cx + r * std::cos(a), cy + r * std::sin(a), 1.6f, 1.6f, 0, col, 0.9f, 0.8f);
    }
}

// Deeply lobed chrysanthemum leaf outline: five lobes a side.
float LobedLeafWidth(float a, float width)
{
    float lobes = std::pow(std::fabs(std::sin(a * 3.14159265f * 2.5f + 0.3f)), 0.8f);
    return width * std::pow(a, 0.5f) * std::sqrt(std::max(0.0f, 1 - a * a)) * (0.35f + 0.65f * lobes);
}

// Leaf tissue: a pale midrib along, pinnate veins slanting to the tip, a grey
// bloom toward the edges as on the leaves' undersides.
Rgb MumLeafAt(float along, float across, int x, int y, Rgb dark, Rgb light, uint32_t seed)
{
    float side = std::fabs(across);
    Rgb col = Mix(light, dark, std::pow(side, 0.8f));
    float vein = std::pow(0.5f + 0.5f * std::cos((along * 6 - side * 1.2f) * 6.2831853f), 14.0f);
    col = Mix(col, light * 1.15f, vein * 0.35f * (1 - side));
    col = Mix(col, Hex(0xA8C488), (1 - SmoothStep(0.02f, 0.08f, side)) * 0.5f);
    col = Mix(col, Hex(0x7A9478), SmoothStep(0.75f, 1.0f, side) * 0.35f);
    return col * (0.88f + 0.22f * FractalNoise(x / 5.0f, y / 5.0f, 3, seed));
}

// Magnolia tepal tissue: white to the tip, a pink-purple blush rising from the
// base in streaks, fine veins along.
Rgb TepalAt(float along, float across, int x, int y, float blush, uint32_t seed)
{
    float streak = FractalNoise(across * 9 + 20, along * 1.5f, 2, seed);
    float rise = SmoothStep(0.15f + 0.35f * blush * (0.6f + 0.6f * streak), 0.0f, along);
    Rgb col = Mix(Hex(0xFCF8F6), Hex(0xFFFDFB), along);
    col = Mix(col, Mix(Hex(0xF0B8D2), Hex(0xC0588E), rise * 0.8f), rise * blush);
    float vein = std::pow(0.5f + 0.5f * std::cos(across * 19 + 4 * FractalNoise(along * 3, across * 2, 2, seed + 1)),
                          8.0f);
    col = col * (1 - 0.03f * vein * (1 - along * 0.6f));
    // Cupped: the edges turn away from the light.
    col = col * (1 - 0.16f * std::pow(std::fabs(across), 2.0f));
    return col * (0.97f + 0.05f * FractalNoise(x / 3.0f, y / 3.0f, 2, seed + 2));
}

// Grey-brown magnolia bark with lenticels.
Rgb BarkAt(int x, int y, uint32_t seed)
{
    float grain = FractalNoise(x / 14.0f, y / 3.0f, 4, seed);
    Rgb col = Mix(Hex(0x4A3E34), Hex(0x8A7C6C), 0.3f + 0.6f * grain);
    float dot = ValueNoise(x / 2.5f, y / 2.5f, seed + 1);
    return Mix(col, Hex(0xB8AC98), SmoothStep(0.86f, 0.94f, dot) * 0.5f);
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
    case 16: { // calla: the blades' band a leaf, the stalks' band beside it green stalk
        Canvas c = LeafSheet(Hex(0x1E5A2A), Hex(0x4C943E), Hex(0x2A6E36), 6, seed);
        // The blades run base to end along t 0.01..0.67 (wrapped) and across
        // s 0.51..0.95, the middle column on the midrib.
        const Region blade{0.51f, 0.95f, 0.01f, 0.67f};
        InRegion(c, blade, [&](float u, float v, int x, int y, Rgb) {
            Rgb col = LeafAt(u, v, x, y, Hex(0x1C5628), Hex(0x62AC4C), Hex(0x2A7036), 7, false, seed + 7);
            // Glossy toward the end, a little paler at the foot where the stalk meets it.
            col = Mix(col, Hex(0x8CC060), (1 - SmoothStep(0.0f, 0.15f, v)) * 0.35f);
            return col * (0.92f + 0.12f * SmoothStep(0.3f, 1.0f, v));
        });
        // The stalks: s round the tube, t from the root up.
        const Region stalk{0.835f, 0.962f, 0.677f, 0.962f};
        InRegion(c, stalk, [&](float, float v, int x, int y, Rgb) {
            float streak = FractalNoise(x / 2.0f, y / 40.0f, 3, seed + 8);
            Rgb col = Mix(Hex(0x3A7430), Hex(0x7CB252), 0.35f + 0.45f * streak);
            return Mix(col, Hex(0x9CC46A), (1 - SmoothStep(0.0f, 0.3f, v)) * 0.3f);
        });
        return c;
    }
    case 17: // the crowns' pale blades and pads
    default:
        return CrownAtlas(Hex(0x3A6A1E), Hex(0xA4CC58), Hex(0xFFF8E0), Hex(0xF0C8E8), Hex(0xF8E890), seed);
    }
}

Canvas PaintKikuMPicture()
{
    const uint32_t seed = 3000;
    Rng rng(seed);
    // Foliage everywhere, so that no part of the picture shows bare ground.
    Canvas c(kSize, kSize, Hex(0x183A1C));
    NoiseTint(c, Hex(0x2E5E2A), 24, 3, seed, 0.9f, 1.6f);
    const Rgb leafDark = Hex(0x1E4A22), leafLight = Hex(0x5C9444);
    for (int i = 0; i < 16; ++i) {
        float bx = rng.Range(0, kSize), by = rng.Range(0, kSize), ang = rng.Range(0, 360), len = rng.Range(60, 100);
        uint32_t ls = seed + 10 + i;
        auto width = [len](float a) { return LobedLeafWidth(a, len * 0.34f); };
        Blade(c, bx + 3, by + 4, ang, len, width, [](float, float, int, int) { return Hex(0x0A1C0C); }, 0.5f);
        Blade(c, bx, by, ang, len, width, [&, ls](float along, float across, int x, int y) {
            return MumLeafAt(along, across, x, y, leafDark, leafLight * 1.1f, ls);
        });
    }
    // The stalks' stems sample this band, their length along s.
    const Region stem{0.436f, 0.758f, 0.209f, 0.399f};
    InRegion(c, stem, [&](float, float v, int x, int y, Rgb) {
        // Rounded: lit along the middle, ridged along its length, a reddish flush low down.
        Rgb col = Mix(Hex(0x2E6428), Hex(0x74AC50), std::pow(1 - std::fabs(v - 0.55f) * 1.7f, 0.7f));
        col = col * (0.9f + 0.18f * FractalNoise(x / 20.0f, y / 1.2f, 2, seed + 40));
        col = Mix(col, Hex(0x6A4A2A), SmoothStep(0.3f, 0.0f, v) * 0.3f);
        return col * (0.95f + 0.08f * ValueNoise(x / 1.5f, y / 1.5f, seed + 41));
    });
    // The blades: one leaf filling its band edge to edge, the midrib along t.
    const Region blade{0.641f, 0.989f, 0.063f, 0.624f};
    InRegion(c, blade, [&](float u, float v, int x, int y, Rgb) {
        float across = (u - 0.5f) * 2;
        // Darker sinuses between the lobes, reaching in from the edges.
        float lobe = std::pow(std::fabs(std::sin(v * 3.14159265f * 3.5f + std::fabs(across) * 1.4f)), 6.0f);
        Rgb col = MumLeafAt(v, across, x, y, leafDark, leafLight, seed + 50);
        return col * (1 - 0.35f * lobe * SmoothStep(0.35f, 0.95f, std::fabs(across)));
    });
    // Blossoms where nothing else samples: along the top and down the left side.
    MumHead(c, 48, 44, 44, Hex(0xC88A10), Hex(0xFFE070), seed + 60);
    MumHead(c, 142, 42, 40, Hex(0xC8C0B0), Hex(0xFFFCF0), seed + 61);
    MumHead(c, 224, 48, 38, Hex(0xA8461A), Hex(0xF4B060), seed + 62);
    MumHead(c, 50, 142, 40, Hex(0xC8C0B0), Hex(0xFFFCF0), seed + 63);
    MumHead(c, 54, 220, 36, Hex(0xC88A10), Hex(0xFFE070), seed + 64);
    return c;
}

Canvas PaintMagnoliaPetals()
{
    const uint32_t seed = 3001;
    // Pale petal tissue behind everything, then three tepals standing side by side.
    Canvas c(kSize, kSize);
    c.Shade([&](int x, int y, Rgb) {
        float along = 1 - (y + 0.5f) / 196.0f, across = ((x + 0.5f) / kSize - 0.5f) * 2;
        return TepalAt(Clamp01(along), across * 0.3f, x, y, 0.45f, seed) * Hex(0xEEE2E8);
    });
    const float bases[3] = {44, 128, 212};
    const float blush[3] = {0.85f, 1.0f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        Blade(c, bases[i] + 3, 197, (i - 1) * 2.0f, 186, PetalProfile(48, 0.7f, 2.5f),
              [](float, float, int, int) { return Hex(0x8A6A7E); }, 0.25f);
        uint32_t ts = seed + 10 + static_cast<uint32_t>(i);
        Blade(c, bases[i], 194, (i - 1) * 2.0f, 186, PetalProfile(46, 0.7f, 2.5f),
              [&, i, ts](float along, float across, int x, int y) { return TepalAt(along, across, x, y, blush[i], ts); });
    }
    // Bark along the bottom, a furry grey-green bud scale on it.
    c.Shade([&](int x, int y, Rgb cur) {
        float fy = y + 0.5f;
        if (fy < 190) return cur;
        return Mix(cur, BarkAt(x, y, seed + 20), SmoothStep(192, 198, fy));
    });
    Blade(c, 96, 232, 80, 64, PetalProfile(11, 0.5f, 2), [&](float along, float across, int x, int y) {
        Rgb col = Mix(Hex(0x6E7A50), Hex(0xA8B48A), along * (1 - std::fabs(across)));
        return Mix(col, Hex(0xD8DCC8), ValueNoise(x / 1.3f, y / 1.3f, seed + 30) * 0.5f);
    });
    return c;
}

Canvas PaintMagnoliaBlossom()
{
    const uint32_t seed = 3002;
    Canvas c(kSize, kSize);
    VerticalGradient(c, {{0, Hex(0xB8D0DA)}, {0.6f, Hex(0xD8E2DA)}, {1, Hex(0xA8BCA8)}});
    Rng rng(seed);
    for (int i = 0; i < 14; ++i)
        Glow(c, rng.Range(0, kSize), rng.Range(0, kSize), rng.Range(10, 26), rng.Range(10, 26), Hex(0xF4F0F0), 0.35f, 2);
    // The branch, then a leaf bud on it.
    Blade(c, -10, 238, 74, 290, [](float a) { return 9 - 3 * a; }, [&](float, float across, int x, int y) {
        return BarkAt(x, y, seed + 1) * (1 - 0.35f * across * across + 0.15f * (across < 0 ? -across : 0));
    });
    Blade(c, 204, 180, 30, 34, PetalProfile(7, 0.5f, 2), [&](float along, float across, int x, int y) {
        Rgb col = Mix(Hex(0x5E6A44), Hex(0x98A878), along * (1 - std::fabs(across)));
        return Mix(col, Hex(0xD0D4C0), ValueNoise(x / 1.2f, y / 1.2f, seed + 2) * 0.45f);
    });
    // The goblet: back tepals first, darker, then the front ones overlapping.
    const float bx = 124, by = 206;
    const struct {
        float angle, length, width, blush, shade;
    } back[] = {{-30, 150, 40, 0.8f, 0.84f}, {30, 150, 40, 0.8f, 0.84f}, {-8, 168, 44, 0.7f, 0.88f},
                {12, 164, 42, 0.7f, 0.88f}},
      front[] = {{-40, 132, 40, 1.0f, 1.0f}, {40, 132, 40, 1.0f, 1.0f}, {-18, 156, 46, 0.95f, 1.0f},
                 {20, 152, 46, 0.95f, 1.0f}, {0, 160, 50, 0.9f, 1.02f}};
    auto tepal = [&](float angle, float length, float width, float blushK, float shade, uint32_t ts) {
        Blade(c, bx, by, angle, length, PetalProfile(width, 0.5f, 3),
              [&, blushK, shade, ts](float along, float across, int x, int y) {
                  return TepalAt(along, across, x, y, blushK, ts) * shade;
              });
    };
    uint32_t ts = seed + 10;
    for (const auto& t : back) tepal(t.angle, t.length, t.width, t.blush, t.shade, ts++);
    Glow(c, bx, by - 40, 60, 50, Hex(0x8A7088), 0.18f, 1.5f);
    for (const auto& t : front) tepal(t.angle, t.length, t.width, t.blush, t.shade, ts++);
    // Furry green receptacle where the tepals meet the branch.
    SoftEllipse(c, bx, by + 4, 12, 8, 0, Hex(0x56603C), 1, 1.2f);
    for (int i = 0; i < 80; ++i) {
        float a = rng.Range(0, 6.2831853f), r = std::sqrt(rng.Uniform());
        SoftEllipse(c, bx + 11 * r * std::cos(a), by + 4 + 7 * r * std::sin(a), 0.9f, 0.9f, 0,
                    Mix(Hex(0x7C8858), Hex(0xC4C8B0), rng.Uniform()), 0.5f, 0.7f);
    }
    return c;
}

} // namespace assetgen
