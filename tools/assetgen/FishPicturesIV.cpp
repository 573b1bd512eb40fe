// The pictures of the medaka (slot 18), the pale chub (12), the neon tetra (13)
// and the catfish (11), painted part by part to their models' texture ranges.
// Each part's picture is its side view: a colour is chosen for the model point
// (x, z) that a texel shows, so the body and the head pieces, which share one
// view, meet without a seam.
#include <algorithm>
#include <cmath>

#include "FishPartPaint.h"
#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

// A part's side view: its box in x and z and the region it is textured over.
SideMap View(float x0, float x1, float z0, float z1, const Region& r)
{
    return {x0, x1, r.s0, r.s1, z0, z1, r.t0, r.t1};
}
Region Over(const SideMap& m) { return {m.s0, m.s1, m.t0, m.t1}; }

float Band(float v, float centre, float half, float soft)
{
    return 1.0f - SmoothStep(half, half + soft, std::fabs(v - centre));
}

// Height within a body whose back and belly lines run through (x, top, bottom)
// keys: 0 at the belly, 1 at the back.
struct Profile {
    const float (*keys)[3];
    int count;
    float Height(float x, float z) const
    {
        int i = 0;
        while (i + 2 < count && x > keys[i + 1][0]) ++i;
        const float w = Clamp01((x - keys[i][0]) / (keys[i + 1][0] - keys[i][0]));
        const float top = keys[i][1] + (keys[i + 1][1] - keys[i][1]) * w;
        const float bottom = keys[i][2] + (keys[i + 1][2] - keys[i][2]) * w;
        return Clamp01((z - bottom) / std::max(1e-4f, top - bottom));
    }
};

// A fish's side darkening from the belly up: belly to flank over [f0, f1] of
// the height, flank to back over [b0, b1].
Rgb Countershade(float h, Rgb belly, Rgb flank, Rgb back, float f0, float f1, float b0, float b1)
{
    return Mix(Mix(belly, flank, SmoothStep(f0, f1, h)), back, SmoothStep(b0, b1, h));
}

// --- the medaka ---------------------------------------------------------------

constexpr float kMedakaLines[][3] = {{-0.5f, 0.062f, -0.022f},  {-0.36f, 0.085f, -0.07f}, {-0.22f, 0.095f, -0.105f},
                                     {-0.06f, 0.093f, -0.116f}, {0.10f, 0.088f, -0.085f}, {0.22f, 0.07f, -0.045f},
                                     {0.34f, 0.052f, -0.022f}};

Canvas Medaka(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0xB8A878));
    const Profile body{kMedakaLines, 7};
    const Rgb back = Hex(0x6E6644), flank = Hex(0xC9B987), belly = Hex(0xEDEEE6), sheen = Hex(0x8EB8D8);
    auto skin = [&](float x, float z) {
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, belly, flank, back, 0.12f, 0.5f, 0.62f, 0.92f);
        // A silver-blue sheen over the gill cover and the lower flank.
        col = Mix(col, sheen, Band(h, 0.3f, 0.12f, 0.12f) * (0.25f + 0.35f * Band(x, -0.33f, 0.06f, 0.06f)));
        // The dark line along the back and the lateral line of the rear half.
        col = Mix(col, Hex(0x2A2618), SmoothStep(0.93f, 0.99f, h) * 0.8f);
        col = Mix(col, Hex(0x4A4430), Band(h, 0.5f, 0.03f, 0.04f) * SmoothStep(-0.05f, 0.1f, x) * 0.7f);
        // Fine dark speckles over the upper half.
        const float n = ValueNoise(x * 900.0f, z * 900.0f, seed);
        col = Mix(col, Hex(0x3A3424), SmoothStep(0.82f, 0.9f, n) * SmoothStep(0.4f, 0.7f, h) * 0.8f);
        return col * (0.93f + 0.07f * FractalNoise(x * 60, z * 60, 2, seed + 1));
    };
    // The head pieces continue the body's view to the left of its region.
    PaintSide(c, {0.0f, 0.9935f, 1.3539f, 1.7275f},
              View(-0.4574f, 0.334f, -0.116f, 0.095f, {0.0563f, 0.9935f, 1.3539f, 1.7275f}), skin);

    const FinPaint fin{Hex(0xD8CCA8), Hex(0xEEE8D6), Hex(0x8A7E60), 12, 0.5f, 0.3f};
    PaintFin(c, {0.2871f, 0.6325f, 1.0059f, 1.2569f}, false, fin, seed + 2);
    PaintFin(c, {0.0059f, 0.6422f, 1.7421f, 1.9912f}, true,
             {Hex(0xCFC39E), Hex(0xEDE6D0), Hex(0x7A6E52), 26, 0.5f, 0.3f}, seed + 3);
    const SideMap pectoral = View(-0.2653f, -0.1361f, -0.0771f, 0.0605f, {0.655f, 0.9935f, 1.7402f, 1.9941f});
    PaintFan(c, Over(pectoral), pectoral, -0.26f, -0.005f, 0.13f,
             {Hex(0xE2D6B4), Hex(0xF2EEE2), Hex(0xA89A78), 14, 0.4f, 0.2f}, seed + 4);
    const SideMap pelvic = View(-0.1259f, -0.0455f, -0.1484f, -0.0952f, {0.0059f, 0.2715f, 1.0059f, 1.2062f});
    PaintFan(c, Over(pelvic), pelvic, -0.12f, -0.097f, 0.09f, fin, seed + 5);
    const SideMap caudal = View(0.2978f, 0.4991f, -0.0767f, 0.1179f, {0.6439f, 0.9926f, 1.0059f, 1.3428f});
    PaintFan(c, Over(caudal), caudal, 0.31f, 0.015f, 0.2f,
             {Hex(0xC8BA90), Hex(0xEAE4D0), Hex(0x7E7256), 16, 0.55f, 0.3f}, seed + 6);
    PaintEye(c, {0.0088f, 0.1286f, 1.2206f, 1.3387f}, Hex(0xB8B8A8), Hex(0x9ABCD0), 0.47f, 0.37f);
    return c;
}

// --- the pale chub ------------------------------------------------------------

constexpr float kChubLines[][3] = {{-0.5f, 0.064f, -0.022f},    {-0.36f, 0.095f, -0.05f}, {-0.22f, 0.118f, -0.072f},
                                   {-0.10f, 0.1234f, -0.0772f}, {0.06f, 0.105f, -0.065f}, {0.21f, 0.072f, -0.03f},
                                   {0.34f, 0.05f, -0.005f}};

Canvas PaleChub(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0xA8B0A8));
    const Profile body{kChubLines, 7};
    const Rgb back = Hex(0x2C5656), silver = Hex(0xDCE2E0), pink = Hex(0xF09484), bar = Hex(0x3C8A86);
    auto skin = [&](float x, float z) {
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, Hex(0xF4F0EE), silver, back, 0.1f, 0.35f, 0.7f, 0.95f);
        // Blue-green bars down the flank with salmon pink between, behind the head.
        const float a = (x + 0.36f) / 0.68f;
        if (a > 0.0f && a < 1.0f) {
            const float w = 0.5f + 0.5f * std::cos(a * kPi * 2.0f * 9.0f + 0.6f * (h - 0.5f));
            const float flankBand = SmoothStep(0.2f, 0.35f, h) * (1.0f - SmoothStep(0.75f, 0.9f, h));
            const float fade = SmoothStep(0.0f, 0.08f, a) * (1.0f - SmoothStep(0.9f, 1.0f, a));
            col = Mix(col, pink, flankBand * fade * 0.55f);
            col = Mix(col, bar, SmoothStep(0.55f, 0.8f, w) * flankBand * fade * 0.8f);
        }
        // The red cheek and the dark chin of the breeding male.
        col = Mix(col, Hex(0xD8543C), Band(x, -0.37f, 0.035f, 0.03f) * Band(h, 0.4f, 0.18f, 0.1f) * 0.8f);
        col = Mix(col, Hex(0x202428), SmoothStep(-0.43f, -0.47f, x) * (1.0f - SmoothStep(0.35f, 0.5f, h)) * 0.7f);
        return col * (0.92f + 0.08f * FractalNoise(x * 50, z * 50, 2, seed));
    };
    const SideMap bodyView = View(-0.4593f, 0.3333f, -0.0772f, 0.1234f, {0.0541f, 0.9929f, 1.3418f, 1.7012f});
    PaintSide(c, {0.0f, 0.9929f, 1.3418f, 1.7012f}, bodyView, skin); // the head pieces' too
    ScalePattern(c, 8, 0.05f, 0.04f);

    // The dorsal fin greenish with dark spots on its rays.
    PaintFin(c, {0.0059f, 0.3245f, 1.7144f, 1.9926f}, false,
             {Hex(0x4E6A5A), Hex(0x9AB0A0), Hex(0x1E2A24), 9, 0.6f, 0.4f}, seed + 1);
    const SideMap pectoral = View(-0.3156f, -0.16f, -0.0666f, 0.0267f, {0.3418f, 0.7247f, 1.7129f, 1.9914f});
    PaintFan(c, Over(pectoral), pectoral, -0.31f, -0.03f, 0.16f,
             {Hex(0xE86A3A), Hex(0xF4A070), Hex(0xA83A1E), 12, 0.5f, 0.2f}, seed + 2);
    const SideMap pelvic = View(-0.0992f, 0.032f, -0.1612f, -0.0593f, {0.7363f, 0.9932f, 1.7129f, 1.9554f});
    PaintFan(c, Over(pelvic), pelvic, -0.09f, -0.062f, 0.15f,
             {Hex(0xEC7446), Hex(0xF8B088), Hex(0xB04A28), 12, 0.5f, 0.2f}, seed + 3);
    // The long anal fin: pink-orange rays, pale at their tips.
    PaintFin(c, {0.6198f, 0.9941f, 1.008f, 1.3283f}, true,
             {Hex(0xE88A70), Hex(0xF6D8CC), Hex(0xB85A44), 22, 0.55f, 0.5f}, seed + 4);
    const SideMap caudal = View(0.2693f, 0.5f, -0.0805f, 0.1733f, {0.3145f, 0.6078f, 1.0068f, 1.3295f});
    PaintFan(c, Over(caudal), caudal, 0.28f, 0.015f, 0.26f,
             {Hex(0x6E7A66), Hex(0xB8BCA8), Hex(0x3A4234), 18, 0.5f, 0.3f}, seed + 5);
    PaintEye(c, {0.0091f, 0.3004f, 1.0075f, 1.2882f}, Hex(0xC8CCC8), Hex(0xD8D0B8));
    // The red spot above the pupil.
    SoftEllipse(c, 0.155f * kFishPictureSize, (2.0f - 1.25f) * kFishPictureSize, 5, 3, 0, Hex(0xD83020), 0.8f, 2);
    return c;
}

// --- the neon tetra -----------------------------------------------------------

constexpr float kNeonLines[][3] = {{-0.5f, 0.0f, -0.08f},     {-0.41f, 0.036f, -0.122f}, {-0.33f, 0.075f, -0.16f},
                                   {-0.17f, 0.103f, -0.175f}, {-0.02f, 0.095f, -0.16f},  {0.13f, 0.065f, -0.11f},
                                   {0.26f, 0.035f, -0.065f},  {0.36f, 0.022f, -0.04f}};

Canvas NeonTetra(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0x9AA4A0));
    const Profile body{kNeonLines, 8};
    const Rgb back = Hex(0x5E5A36), silver = Hex(0xD8DEE0), blue = Hex(0x24D4FF), red = Hex(0xE41E2C);
    auto skin = [&](float x, float z) {
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, silver, Hex(0xB8BCB0), back, 0.4f, 0.6f, 0.68f, 0.9f);
        // The red of the rear lower half, up to the stripe.
        const float redArea =
            SmoothStep(-0.16f, -0.06f, x) * SmoothStep(0.08f, 0.22f, h) * (1.0f - SmoothStep(0.5f, 0.56f, h));
        col = Mix(col, red * (0.85f + 0.15f * FractalNoise(x * 40, z * 40, 2, seed)), redArea);
        // The electric blue stripe from behind the eye to the adipose fin, glowing at its edges.
        const float along = SmoothStep(-0.40f, -0.34f, x) * (1.0f - SmoothStep(0.20f, 0.26f, x));
        const float stripe = Band(h, 0.6f, 0.05f, 0.035f) * along;
        col = Mix(col, Mix(blue, Hex(0x60F0FF), Band(h, 0.62f, 0.015f, 0.02f)), stripe);
        col = Mix(col, Hex(0x1A7AB0), Band(h, 0.6f, 0.11f, 0.05f) * along * (1.0f - stripe) * 0.35f);
        // A darker nose and a silver gill cover.
        col = Mix(col, Hex(0x8C9088), Band(x, -0.44f, 0.04f, 0.03f) * SmoothStep(0.3f, 0.7f, h) * 0.5f);
        return col;
    };
    const SideMap bodyView = View(-0.414f, 0.359f, -0.175f, 0.103f, {0.104f, 0.986f, 1.546f, 1.994f});
    // The snout pieces continue the body's view to the left of its region.
    PaintSide(c, {0.0f, 0.986f, 1.546f, 1.994f}, bodyView, skin);
    ScalePattern(c, 7, 0.04f, 0.03f);

    const FinPaint clear{Hex(0xC8CCC4), Hex(0xE4E8E2), Hex(0x9AA09A), 10, 0.4f, 0.1f};
    PaintFin(c, {0.006f, 0.240f, 1.006f, 1.275f}, false, clear, seed + 1);
    PaintFin(c, {0.213f, 0.334f, 1.287f, 1.348f}, false, clear, seed + 2);
    const SideMap pectoral = View(-0.307f, -0.186f, -0.149f, -0.095f, {0.346f, 0.612f, 1.283f, 1.533f});
    PaintFan(c, Over(pectoral), pectoral, -0.305f, -0.12f, 0.13f, clear, seed + 3);
    const SideMap pelvic = View(-0.094f, -0.014f, -0.232f, -0.158f, {0.006f, 0.202f, 1.287f, 1.489f});
    PaintFan(c, Over(pelvic), pelvic, -0.08f, -0.16f, 0.09f, clear, seed + 4);
    // The anal fin: clear, with the white tip of its first rays.
    const SideMap anal = View(0.002f, 0.234f, -0.235f, -0.064f, {0.252f, 0.609f, 1.006f, 1.270f});
    PaintSide(c, Over(anal), anal, [&](float x, float z) {
        const float out = Clamp01((-0.08f - z) / 0.15f);
        Rgb col = Mix(Hex(0xC4C8C0), Hex(0xE2E6E0), out);
        col = Mix(col, Hex(0x9AA09A), std::pow(0.5f + 0.5f * std::cos(x * 160.0f), 6.0f) * 0.4f);
        return Mix(col, Hex(0xFAFAFA), SmoothStep(0.6f, 0.9f, out) * (1.0f - SmoothStep(0.04f, 0.09f, x)));
    });
    const SideMap tail = View(0.274f, 0.499f, -0.181f, 0.139f, {0.622f, 0.992f, 1.006f, 1.533f});
    PaintFan(c, Over(tail), tail, 0.28f, -0.01f, 0.25f, {Hex(0xD06060), Hex(0xE2E6E0), Hex(0x9AA09A), 20, 0.4f, 0.1f},
             seed + 5);
    PaintEye(c, {0.213f, 0.328f, 1.361f, 1.476f}, Hex(0x8C9898), Hex(0x4890C0));
    return c;
}

// --- the catfish --------------------------------------------------------------

constexpr float kCatfishLines[][3] = {{-0.5f, 0.046f, -0.03f},  {-0.36f, 0.058f, -0.05f}, {-0.23f, 0.0714f, -0.0653f},
                                      {-0.05f, 0.066f, -0.06f}, {0.12f, 0.055f, -0.045f}, {0.30f, 0.045f, -0.025f},
                                      {0.43f, 0.035f, -0.015f}};

Canvas Catfish(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0x4A4432));
    const Profile body{kCatfishLines, 7};
    const Rgb back = Hex(0x3C3828), side = Hex(0x6A6246), belly = Hex(0xDCD6C2), blotch = Hex(0x24221A);
    auto skin = [&](float x, float z) {
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, belly, side, back, 0.18f, 0.42f, 0.55f, 0.9f);
        // Dark marbling over the back and flanks.
        const float n = FractalNoise(x * 28.0f, z * 40.0f, 4, seed);
        col = Mix(col, blotch, SmoothStep(0.55f, 0.68f, n) * SmoothStep(0.25f, 0.5f, h) * 0.75f);
        col = col * (0.9f + 0.1f * FractalNoise(x * 120, z * 120, 2, seed + 1));
        // A paler lip line.
        return Mix(col, Hex(0xB8AE90), Band(h, 0.38f, 0.04f, 0.04f) * (1.0f - SmoothStep(-0.44f, -0.40f, x)) * 0.6f);
    };
    const SideMap bodyView = View(-0.4531f, 0.426f, -0.0653f, 0.0714f, {0.0559f, 0.994f, 1.346f, 1.588f});
    PaintSide(c, {0.0f, 0.994f, 1.346f, 1.588f}, bodyView, skin); // the jaws' too

    const FinPaint dark{Hex(0x3A3426), Hex(0x6A6250), Hex(0x1E1C16), 10, 0.5f, 0.4f};
    PaintFin(c, {0.0059f, 0.3214f, 1.603f, 1.795f}, false, dark, seed + 2);
    const SideMap sideFins = View(-0.2942f, -0.2006f, -0.0434f, 0.042f, {0.0059f, 0.4217f, 1.006f, 1.334f});
    PaintFan(c, Over(sideFins), sideFins, -0.29f, 0.0f, 0.1f, dark, seed + 3);
    const SideMap bellyFins = View(-0.1688f, -0.1084f, -0.1117f, -0.0506f, {0.8462f, 0.9941f, 1.6f, 1.795f});
    PaintFan(c, Over(bellyFins), bellyFins, -0.16f, -0.052f, 0.07f, dark, seed + 4);
    PaintFin(c, {0.0059f, 0.9941f, 1.81f, 1.994f}, true, {Hex(0x4A4434), Hex(0x8A826A), Hex(0x26221A), 40, 0.5f, 0.4f},
             seed + 5);
    const SideMap tail = View(0.387f, 0.5f, -0.024f, 0.0589f, {0.5485f, 0.9941f, 1.006f, 1.333f});
    PaintFan(c, Over(tail), tail, 0.40f, 0.012f, 0.1f, dark, seed + 6);
    PaintEye(c, {0.334f, 0.5293f, 1.6f, 1.789f}, Hex(0x3A3628), Hex(0xB09040));
    // The feelers: dark above, paler below.
    ShadeRect(c, ToRect({0.5522f, 0.6816f, 1.733f, 1.794f}, 1),
              [](float, float v, Rgb) { return Mix(Hex(0x2A261C), Hex(0x6A6048), v); });
    ShadeRect(c, ToRect({0.4631f, 0.5294f, 1.162f, 1.304f}, 1),
              [](float u, float, Rgb) { return Mix(Hex(0xB0A68A), Hex(0x5A5240), u); });
    return c;
}

} // namespace

Canvas PaintMedakaTexture(uint32_t seed) { return Medaka(seed); }
Canvas PaintPaleChubTexture(uint32_t seed) { return PaleChub(seed); }
Canvas PaintNeonTetraTexture(uint32_t seed) { return NeonTetra(seed); }
Canvas PaintCatfishTexture(uint32_t seed) { return Catfish(seed); }

} // namespace assetgen
