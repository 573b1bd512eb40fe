// The pictures of species slots 6 (an Asian arowana in red and gold), 5 (a
// blue tang) and 17 (a grey mullet), painted part by part into the regions
// their part tables sample. Body and jaws of each are one side view of the
// fish: a pixel there stands for a point (x, z) of the model's flank.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishAsiaArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishBora.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

// The side view: the body's region stands for its box in (x, z); the jaws'
// regions lie on the same view ahead of it.
struct SideView {
    FishTextureRegion body;
    float xMin, xMax, zMin, zMax;
    // The region of the whole head and body: the body's and the jaws' regions together.
    FishTextureRegion Around(std::initializer_list<FishTextureRegion> parts) const
    {
        FishTextureRegion r = body;
        for (const FishTextureRegion& p : parts) {
            r.sMin = std::min(r.sMin, p.sMin), r.sMax = std::max(r.sMax, p.sMax);
            r.tMin = std::min(r.tMin, p.tMin), r.tMax = std::max(r.tMax, p.tMax);
        }
        return r;
    }
    // The model point of (u, v) in region r.
    void Point(const FishTextureRegion& r, float u, float v, float& x, float& z) const
    {
        const float s = r.sMin + (r.sMax - r.sMin) * u, t = r.tMin + (r.tMax - r.tMin) * v;
        x = xMin + (s - body.sMin) / (body.sMax - body.sMin) * (xMax - xMin);
        z = zMin + (t - body.tMin) / (body.tMax - body.tMin) * (zMax - zMin);
    }
};

// A body outline: top and bottom height at stations along x.
struct Station {
    float x, top, bottom;
};

// The height at x as -1 on the belly line, 1 on the back line (beyond: more).
float Height(const std::vector<Station>& outline, float x, float z)
{
    size_t i = 0;
    while (i + 2 < outline.size() && x > outline[i + 1].x) ++i;
    const Station& a = outline[i];
    const Station& b = outline[i + 1];
    const float w = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
    const float top = a.top + (b.top - a.top) * w, bottom = a.bottom + (b.bottom - a.bottom) * w;
    return (2.0f * z - top - bottom) / std::max(top - bottom, 1e-4f);
}

// Body and jaws as one side view: f gets each pixel's model point (x, z) and
// its height h between the belly line (-1) and the back line (1).
void PaintSideView(Canvas& c, const SideView& view, std::initializer_list<FishTextureRegion> jaws,
                   const std::vector<Station>& outline,
                   const std::function<Rgb(float x, float z, float h, int px, int py)>& f)
{
    const FishTextureRegion head = view.Around(jaws);
    PaintRegion(c, head, [&](float u, float v, int px, int py, Rgb) {
        float x, z;
        view.Point(head, u, v, x, z);
        return f(x, z, Height(outline, x, z), px, py);
    });
}

// An eye seen from the side, filling its region.
void PaintSideEye(Canvas& c, const FishTextureRegion& r, Rgb rim, Rgb iris, Rgb pupil, float pupilSize)
{
    PaintRegion(c, r, [&](float u, float v, int, int, Rgb) { return EyeColour(u, v, rim, iris, pupil, pupilSize); });
}

// A fin seen from the side: rays from its root toward its edge, the membrane
// fading from root to edge colour and an edge band; edgeUp: the edge is at
// the top of the region (v = 1).
void PaintSideFin(Canvas& c, const FishTextureRegion& r, Rgb root, Rgb edge, Rgb rim, float rimWidth, float rays,
                  bool edgeUp, uint32_t seed)
{
    PaintRegion(c, r, [&](float u, float v, int x, int y, Rgb) {
        const float out = edgeUp ? v : 1.0f - v;  // 0 at the root, 1 at the edge
        Rgb col = FinMembrane(u + 0.15f * out * (u - 0.5f), 1.0f - out, x, y, root, edge, rays, seed);
        return Mix(col, rim, SmoothStep(1.0f - rimWidth, 1.0f - rimWidth * 0.4f, out));
    });
}

// --- slot 6: Asian arowana ---------------------------------------------------------

Canvas Arowana(uint32_t seed)
{
    const FishTextureRegion* R = kAsiaArowanaTextureLayout;
    const Rgb gold = Hex(0xF2B640), red = Hex(0xD2361C), deepRed = Hex(0x8E1A10), bronze = Hex(0x6E5424);
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0xC86A2A));
    const SideView view{R[0], -0.3434f, 0.3590f, -0.0941f, 0.1448f};
    const std::vector<Station> outline = {{-0.46f, 0.09f, 0.076f}, {-0.3434f, 0.1092f, -0.0504f}, {-0.237f, 0.134f, -0.072f},
                                          {-0.132f, 0.144f, -0.084f}, {-0.041f, 0.1448f, -0.089f}, {0.077f, 0.144f, -0.092f},
                                          {0.168f, 0.138f, -0.094f}, {0.245f, 0.128f, -0.078f}, {0.306f, 0.067f, -0.040f},
                                          {0.36f, 0.056f, -0.022f}};
    // Body and jaws: a bronze back, big scales in rows, each rimmed in gold with
    // a red heart, the rows redder toward the belly; a smooth golden head with
    // a red gill edge and the dark line of the steep gape.
    PaintSideView(c, view, {R[1], R[2]}, outline, [&](float x, float z, float h, int px, int py) {
        Rgb base = SampleGradient({{-1.2f, Hex(0xF6D6A0)}, {-0.7f, Hex(0xF0A05A)}, {0.0f, red}, {0.55f, Hex(0xB8562A)},
                                   {0.85f, bronze}, {1.2f, bronze * 0.8f}},
                                  h);
        const float scaleW = 0.046f, scaleH = 0.034f;
        const float row = std::floor(z / scaleH);
        const float shift = std::fmod(std::fabs(row), 2.0f) * 0.5f * scaleW;
        const float cx = (std::floor((x + shift) / scaleW) + 0.5f) * scaleW - shift;
        const float cz = (row + 0.5f) * scaleH;
        const float d = std::hypot((x - cx) / (0.62f * scaleW), (z - cz) / (0.66f * scaleH));
        const float rim = SmoothStep(0.62f, 0.86f, d) * (1.0f - SmoothStep(0.98f, 1.15f, d));
        Rgb scale = Mix(base * (1.08f - 0.25f * d * d), gold, rim * 0.75f);
        scale = scale * (0.92f + 0.14f * FractalNoise(px / 7.0f, py / 7.0f, 3, seed + 1));
        // The head is smooth: no scales ahead of the gill cover.
        const float gill = -0.31f + 0.03f * h;
        const float onHead = 1.0f - SmoothStep(gill - 0.008f, gill + 0.004f, x);
        Rgb headCol = Mix(Hex(0xE8A848), Hex(0x8A6A2C), SmoothStep(0.1f, 1.0f, h)) *
                      (0.9f + 0.15f * FractalNoise(px / 5.0f, py / 5.0f, 2, seed + 2));
        Rgb col = Mix(scale, headCol, onHead);
        col = Mix(col, deepRed, (1.0f - SmoothStep(0.003f, 0.009f, std::fabs(x - gill))) * 0.8f);
        // The gape from the tip of the chin down to the corner of the mouth.
        const float gapeZ = 0.084f + (x + 0.4538f) * (-0.0914f / 0.0838f);
        const float gape = (1.0f - SmoothStep(0.003f, 0.007f, std::fabs(z - gapeZ))) * (1.0f - SmoothStep(-0.372f, -0.365f, x));
        return Mix(col, Hex(0x3A1A0C), gape * 0.8f);
    });
    // Dorsal, anal and tail fins: deep red with dark rays and a bright red edge.
    PaintSideFin(c, R[3], Hex(0xA8341C), Hex(0xD8301A), Hex(0xFF4A24), 0.22f, 11, true, seed + 3);
    PaintSideFin(c, R[6], Hex(0xA8341C), Hex(0xD8301A), Hex(0xFF4A24), 0.22f, 9, false, seed + 4);
    PaintRegion(c, R[7], [&](float u, float v, int x, int y, Rgb) {
        // Rays fan from the root (left) out to the rounded edge (right).
        const float d = std::hypot(u, (v - 0.5f) * 1.2f);
        const float ray = std::pow(std::fabs(std::cos(std::atan2(v - 0.5f, u + 0.05f) * 9.0f)), 10.0f);
        Rgb col = Mix(Hex(0xB03A1E), Hex(0xE0321A), SmoothStep(0.1f, 0.8f, d));
        col = col * (0.88f + 0.18f * FractalNoise(x / 8.0f, y / 8.0f, 3, seed + 5)) + Hex(0xFF8A50) * (0.15f * ray);
        return Mix(col, Hex(0xFF5028), SmoothStep(0.8f, 1.0f, d) * 0.7f);
    });
    // Pectoral fins: long golden rays with a red glow toward the tip.
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        const float ray = std::pow(std::fabs(std::cos(kPi * (u + v * 0.4f) * 7.0f)), 8.0f);
        Rgb col = Mix(Hex(0xF0C070), Hex(0xE0582C), SmoothStep(0.2f, 0.9f, u));
        return col * (0.9f + 0.12f * FractalNoise(x / 6.0f, y / 6.0f, 2, seed + 6)) + Hex(0xFFE0A0) * (0.2f * ray);
    });
    // Pelvic fins: orange-red with pale rays.
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xE88A40), Hex(0xD8401E), 6.0f, seed + 7);
    });
    // Barbels: pale gold with a darker tip.
    PaintRegion(c, R[9], [&](float u, float, int, int, Rgb) { return Mix(Hex(0x9A5A28), Hex(0xF2C880), SmoothStep(0.0f, 0.6f, u)); });
    PaintSideEye(c, R[8], Hex(0x8A2A10), Hex(0xE8B040), Hex(0x080604), 0.42f);
    return c;
}

// --- slot 5: blue tang -------------------------------------------------------------

Canvas BlueTang(uint32_t seed)
{
    const FishTextureRegion* R = kBlueTangTextureLayout;
    const Rgb blue = Hex(0x1E50D8), lightBlue = Hex(0x4A86F0), black = Hex(0x0A0C1A), yellow = Hex(0xF8CC1C);
    Canvas c(kFishPictureSize, kFishPictureSize, blue);
    const SideView view{R[0], -0.442f, 0.347f, -0.204f, 0.172f};
    const std::vector<Station> outline = {{-0.50f, -0.035f, -0.113f}, {-0.414f, 0.065f, -0.142f}, {-0.33f, 0.135f, -0.184f},
                                          {-0.205f, 0.172f, -0.203f}, {-0.08f, 0.160f, -0.204f}, {0.062f, 0.110f, -0.160f},
                                          {0.180f, 0.062f, -0.095f}, {0.290f, 0.036f, -0.060f}, {0.35f, 0.034f, -0.052f}};
    // Body and jaws: royal blue, the black "palette" from the eye along the back
    // and its loop over the flank round a blue oval, a yellow tail root.
    PaintSideView(c, view, {R[1], R[2]}, outline, [&](float x, float z, float h, int px, int py) {
        Rgb col = Mix(blue, lightBlue, SmoothStep(-0.2f, -1.0f, h) * 0.6f);
        col = col * (0.9f + 0.16f * FractalNoise(px / 10.0f, py / 10.0f, 3, seed + 1));
        const float along = Clamp01((x + 0.39f) / 0.68f);  // 0 behind the eye, 1 at the tail's root
        // The upper band: from the eye along the back, sinking to the tail's root.
        const float upper = 0.075f - 0.02f * along - 0.07f * along * along;
        const float upperW = (0.018f + 0.03f * std::sin(kPi * Clamp01(along * 1.3f))) * (x > -0.40f ? 1.0f : 0.0f);
        float palette = 1.0f - SmoothStep(upperW * 0.8f, upperW * 1.2f, std::fabs(z - upper));
        // The loop: down from behind the gill over the flank and back up to the band.
        const float loopAlong = Clamp01((x + 0.27f) / 0.5f);
        const float loop = 0.045f - 0.11f * std::sin(kPi * loopAlong) + 0.02f * loopAlong;
        const float loopW = 0.022f * (x > -0.28f && x < 0.24f ? 1.0f : 0.0f);
        palette = std::max(palette, 1.0f - SmoothStep(loopW * 0.8f, loopW * 1.2f, std::fabs(z - loop)));
        col = Mix(col, black, palette * 0.95f);
        // The yellow triangle of the tail's root.
        const float tri = SmoothStep(0.245f, 0.265f, x - 0.25f * std::fabs(z + 0.012f));
        col = Mix(col, yellow, tri);
        // A darker snout and mouth.
        col = Mix(col, blue * 0.55f, (1.0f - SmoothStep(-0.46f, -0.43f, x)) * 0.6f);
        return col;
    });
    // Dorsal and anal fins: blue with a black edge and a pale blue rim.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, 1.0f - v, x, y, blue, Hex(0x163CA8), 22.0f, seed + 2);
        col = Mix(col, black, SmoothStep(0.62f, 0.78f, v));
        return Mix(col, Hex(0x6AA8FF), SmoothStep(0.92f, 1.0f, v) * 0.8f);
    });
    PaintRegion(c, R[8], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, v, x, y, blue, Hex(0x163CA8), 14.0f, seed + 3);
        col = Mix(col, black, 1.0f - SmoothStep(0.22f, 0.38f, v));
        return Mix(col, Hex(0x6AA8FF), (1.0f - SmoothStep(0.0f, 0.08f, v)) * 0.8f);
    });
    // Tail: yellow, its upper and lower edges black.
    PaintRegion(c, R[9], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, 1.0f - u, x, y, yellow, Hex(0xF0B010), 9.0f, seed + 4);
        const float edge = std::fabs(2.0f * v - 1.0f);
        return Mix(col, black, SmoothStep(0.72f, 0.86f, edge) * SmoothStep(0.05f, 0.3f, u));
    });
    // Pectoral fins: yellow toward the tip (column 0 at u = 0), blue at the root.
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, u, x, y, blue, yellow, 7.0f, seed + 5);
        return Mix(col, black, (1.0f - SmoothStep(0.0f, 0.08f, v)) * 0.5f);
    });
    PaintRegion(c, R[6], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, blue, Hex(0x10268A), 5.0f, seed + 6);
    });
    PaintSideEye(c, R[10], Hex(0x101424), Hex(0x4A3A2A), Hex(0x040404), 0.5f);
    return c;
}

// --- slot 17: grey mullet ------------------------------------------------------------

Canvas Bora(uint32_t seed)
{
    const FishTextureRegion* R = kBoraTextureLayout;
    const Rgb back = Hex(0x34424C), silver = Hex(0xC2CAD0), belly = Hex(0xF2F4F4), stripe = Hex(0x4E5A66);
    Canvas c(kFishPictureSize, kFishPictureSize, silver);
    const SideView view{R[0], -0.4573f, 0.3627f, -0.1001f, 0.0837f};
    const std::vector<Station> outline = {{-0.50f, -0.004f, -0.024f}, {-0.4545f, 0.0253f, -0.0616f}, {-0.3519f, 0.0539f, -0.087f},
                                          {-0.1902f, 0.0772f, -0.1001f}, {-0.0557f, 0.0837f, -0.096f}, {0.1277f, 0.0719f, -0.074f},
                                          {0.2412f, 0.0396f, -0.050f}, {0.3601f, 0.026f, -0.038f}};
    // Body and jaws: a dark blue-grey back, silver flanks with dark lines along
    // the scale rows, a white belly, a golden spot on the gill cover.
    PaintSideView(c, view, {R[1], R[2]}, outline, [&](float x, float z, float h, int px, int py) {
        Rgb col = SampleGradient({{-1.2f, belly}, {-0.5f, belly}, {-0.1f, silver}, {0.45f, Mix(silver, back, 0.45f)},
                                  {0.8f, back}, {1.2f, back * 0.85f}},
                                 h);
        col = col * (0.92f + 0.12f * FractalNoise(px / 9.0f, py / 5.0f, 3, seed + 1));
        // Lines along the scale rows on the upper two thirds.
        const float lines = 0.5f + 0.5f * std::cos(h * kPi * 6.5f);
        col = Mix(col, stripe, SmoothStep(0.72f, 0.95f, lines) * SmoothStep(-0.35f, 0.05f, h) * 0.6f *
                                   SmoothStep(-0.40f, -0.33f, x));
        // Scales: a fine net.
        col = col * (0.95f + 0.05f * std::cos(x * 520.0f + h * 3.0f) * std::cos(z * 520.0f));
        // The gill cover's edge and its golden spot.
        const float gill = std::fabs(x + 0.36f - 0.02f * h);
        col = Mix(col, back * 0.8f, (1.0f - SmoothStep(0.002f, 0.006f, gill)) * SmoothStep(-0.9f, -0.4f, h) * 0.7f);
        col = Mix(col, Hex(0xE0B040), (1.0f - SmoothStep(0.008f, 0.016f, std::hypot(x + 0.385f, z - 0.012f))) * 0.8f);
        // The lips.
        col = Mix(col, Hex(0x8A8E90), (1.0f - SmoothStep(-0.49f, -0.47f, x)) * 0.5f);
        return col;
    });
    // Fins: the spiny dorsal grey with dark spines, the soft fins dusky, the
    // forked tail grey with a dark edge.
    PaintSideFin(c, R[3], Hex(0x6A747C), Hex(0x9AA2A8), Hex(0x3A444C), 0.12f, 4, true, seed + 2);
    PaintSideFin(c, R[6], Hex(0xB8C0C4), Hex(0x8E989E), Hex(0x6A747A), 0.15f, 9, false, seed + 3);
    PaintRegion(c, R[7], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(v, 1.0f - u, x, y, Hex(0x7A848A), Hex(0x5A646C), 14.0f, seed + 4);
        return Mix(col, Hex(0x2A343C), SmoothStep(0.7f, 1.0f, u) * 0.7f);
    });
    // Paired fins: their edges in their band (the roots take the flank's colours).
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb cur) {
        if (v > 0.62f) return cur;
        return FinMembrane(u, v / 0.62f, x, y, Hex(0x56626C), Hex(0x8C969C), 12.0f, seed + 5);
    });
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xE4E8EA), Hex(0xC8CED2), 6.0f, seed + 6);
    });
    PaintSideEye(c, R[8], Hex(0xD8DCD8), Hex(0xB08A3A), Hex(0x060606), 0.42f);
    return c;
}

} // namespace

Canvas PaintAsiaArowanaTexture(uint32_t seed) { return Arowana(seed); }
Canvas PaintBlueTangTexture(uint32_t seed) { return BlueTang(seed); }
Canvas PaintBoraTexture(uint32_t seed) { return Bora(seed); }

} // namespace assetgen
