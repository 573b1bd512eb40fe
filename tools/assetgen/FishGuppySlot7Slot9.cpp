// The pictures of species slots 2 (a blue grass guppy), 7 (a loach with
// barbels) and 9 (a bluegill sunfish), painted part by part into the regions
// their part tables sample.
#include <cmath>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishGuppyBlueGrass.h"
#include "fish/FishSlot7.h"
#include "fish/FishSlot9.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// Scales: rows of arcs with a darker inside and a brighter rim.
Rgb Scales(Rgb col, int x, int y, float size, Rgb rim, float rimOpacity)
{
    const float row = std::floor(y / (size * 0.5f));
    const float ox = std::fmod(row, 2.0f) * size * 0.5f;
    const float cx = std::floor((x + ox) / size) * size - ox + size * 0.5f;
    const float d = std::hypot(x + 0.5f - cx, (y + 0.5f - row * size * 0.5f) * 1.2f) / (size * 0.5f);
    const float edge = SmoothStep(0.7f, 0.95f, d) * (1.0f - SmoothStep(0.95f, 1.1f, d));
    return Mix(col * (1.0f - 0.1f * SmoothStep(0.2f, 1.0f, d)), rim, rimOpacity * edge);
}

// A round eye seen from the side: a black pupil, the iris, a dark rim and a glint.
Rgb Eye(float u, float v, float pupil, Rgb iris, Rgb irisEdge)
{
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    Rgb col = SampleGradient({{0.0f, Hex(0x030303)}, {pupil, Hex(0x060606)}, {pupil + 0.06f, iris},
                              {0.82f, irisEdge}, {0.93f, Hex(0x202018)}, {1.0f, Hex(0x141410)}},
                             d);
    const float glint = std::exp(-std::pow((u - 0.38f) / 0.08f, 2.0f) - std::pow((v - 0.64f) / 0.08f, 2.0f));
    return col + Rgb{1, 1, 1} * (0.65f * glint);
}

// A dotted pattern: round dots on a jittered grid where noise allows.
float Dots(int x, int y, float spacing, float radius, uint32_t seed)
{
    const float gx = std::floor(x / spacing), gy = std::floor(y / spacing);
    const float cx = (gx + 0.25f + 0.5f * ValueNoise(gx, gy, seed)) * spacing;
    const float cy = (gy + 0.25f + 0.5f * ValueNoise(gx, gy, seed + 1)) * spacing;
    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    return (1.0f - SmoothStep(radius * 0.6f, radius, d)) * SmoothStep(0.35f, 0.45f, ValueNoise(gx, gy, seed + 2));
}

// The body coordinates (u along, v up) that a point of another region has
// when the two share the body's side view (jaws that sample the snout end).
void InBodyView(const FishTextureRegion& body, const FishTextureRegion& part, float u, float v, float& bu, float& bv)
{
    const float s = part.sMin + u * (part.sMax - part.sMin), t = part.tMin + v * (part.tMax - part.tMin);
    bu = (s - body.sMin) / (body.sMax - body.sMin);
    bv = (t - body.tMin) / (body.tMax - body.tMin);
}

// --- slot 2: a blue grass guppy -----------------------------------------------

Canvas Guppy(uint32_t seed)
{
    const FishTextureRegion* R = kGuppyTextureLayout;
    Canvas c(kSize, kSize, Hex(0xA8B0A0));
    const Rgb blue = Hex(0x2456C8), sky = Hex(0x6AAEF2);

    // The flank: olive back, silver sides, cream belly over the front; the
    // rear turns blue with fine black dots (the "grass"), and a greenish
    // iridescence plays on the shoulder.
    auto skin = [&](float u, float v, int x, int y) {
        Rgb col = SampleGradient({{0.0f, Hex(0xF0ECDC)}, {0.3f, Hex(0xD8DCD0)}, {0.6f, Hex(0xA8B49C)},
                                  {0.85f, Hex(0x6E7C58)}, {1.0f, Hex(0x4E5A3C)}},
                                 Clamp01(v));
        col = Scales(col, x, y, 7.0f, Hex(0xF4F8F0), 0.25f);
        const float rear = SmoothStep(0.42f, 0.72f, u + 0.1f * (v - 0.5f));
        const Rgb grass = Mix(blue, sky, FractalNoise(x / 14.0f, y / 14.0f, 3, seed));
        col = Mix(col, grass, rear * (0.55f + 0.35f * SmoothStep(0.15f, 0.6f, v)));
        col = Mix(col, Hex(0x080A18), rear * Dots(x, y, 5.0f, 1.5f, seed + 1));
        col = col + Hex(0x40A080) * (0.35f * std::exp(-std::pow((u - 0.38f) / 0.1f, 2.0f) - std::pow((v - 0.55f) / 0.2f, 2.0f)));
        // The gill cover's edge behind the big eye, and a dark lip.
        const float gill = std::fabs(u - (0.24f + 0.04f * std::sin(v * 3.0f)));
        col = Mix(col, Hex(0x5A6050), (1.0f - SmoothStep(0.004f, 0.014f, gill)) * SmoothStep(0.2f, 0.4f, v) * 0.5f);
        return Mix(col, Hex(0x3A3428), (1.0f - SmoothStep(0.0f, 0.06f, u)) * 0.5f);
    };
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) { return skin(u, v, x, y); });
    for (int i : {1, 2})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            float bu, bv;
            InBodyView(R[0], R[i], u, v, bu, bv);
            return skin(bu, bv, x, y);
        });
    // Pectoral fins: nearly clear, a faint yellow at the root.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xE8E0B8), Hex(0xDCE6EC), 7.0f, seed + 3);
    });
    // Pelvic fins: blue, dotted, with a white leading edge.
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = FinMembrane(u, v, x, y, blue, sky, 6.0f, seed + 4);
        col = Mix(col, Hex(0x080A18), Dots(x, y, 4.0f, 1.2f, seed + 5) * 0.8f);
        return Mix(col, Hex(0xF4F8FF), (1.0f - SmoothStep(0.0f, 0.12f, u)) * 0.7f);
    });
    // Eyes: big, a silver iris round the pupil.
    PaintRegion(c, R[5], [&](float u, float v, int, int, Rgb) { return Eye(u, v, 0.42f, Hex(0xE8ECE8), Hex(0x9AA0A0)); });
    return c;
}

// --- slot 7: a loach with barbels -----------------------------------------------

Canvas Loach(uint32_t seed)
{
    const FishTextureRegion* R = kSlot7TextureLayout;
    Canvas c(kSize, kSize, Hex(0xA08850));
    const Rgb back = Hex(0x5A4826), flank = Hex(0xA88C52), belly = Hex(0xEADCB0), spot = Hex(0x3A2C16);

    // The flank: brown back, yellow-brown sides with dark mottling and a row
    // of spots along the middle, a pale belly, a dark spot at the tail root.
    auto skin = [&](float u, float v, int x, int y) {
        Rgb col = SampleGradient({{0.0f, belly}, {0.3f, Hex(0xD2BC86)}, {0.55f, flank}, {0.85f, back}, {1.0f, back * 0.8f}},
                                 Clamp01(v));
        col = col * (0.9f + 0.2f * FractalNoise(x / 10.0f, y / 10.0f, 4, seed));
        const float mottle = SmoothStep(0.58f, 0.64f, FractalNoise(x / 6.0f, y / 6.0f, 4, seed + 1));
        col = Mix(col, spot, mottle * SmoothStep(0.35f, 0.6f, v) * 0.75f);
        const float mid = std::exp(-std::pow((v - 0.5f) / 0.08f, 2.0f));
        col = Mix(col, spot, mid * Dots(x, y, 9.0f, 2.8f, seed + 2) * 0.8f);
        const float root = std::exp(-std::pow((u - 0.97f) / 0.025f, 2.0f) - std::pow((v - 0.6f) / 0.18f, 2.0f));
        return Mix(col, Hex(0x1E160A), root * 0.85f);
    };
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) { return skin(u, v, x, y); });
    // The snout: brown above, the lips pale and fleshy.
    PaintRegion(c, R[1], [&](float, float v, int x, int y, Rgb) {
        const Rgb col = Mix(Hex(0xC8A478), back, SmoothStep(0.2f, 0.8f, v));
        return col * (0.9f + 0.18f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 3));
    });
    PaintRegion(c, R[2], [&](float, float v, int x, int y, Rgb) {
        return Mix(Hex(0xE6CCA0), Hex(0xC8A478), v) * (0.92f + 0.12f * FractalNoise(x / 4.0f, y / 4.0f, 2, seed + 4));
    });
    // Fins: pale olive, the dorsal and the tail barred with rows of dark dots.
    for (int i : {3, 4, 5, 6, 7})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            Rgb col = FinMembrane(u, v, x, y, Hex(0xB89E64), Hex(0xE2D6B0), i == 7 ? 11.0f : 7.0f, seed + 10u * i);
            if (i == 3 || i == 7) {
                const float rows = std::pow(std::fabs(std::sin(kPi * (i == 7 ? u : v) * 4.0f)), 6.0f);
                col = Mix(col, spot, rows * Dots(x, y, 4.0f, 1.6f, seed + 5) * 0.9f);
            }
            return col;
        });
    PaintRegion(c, R[8], [&](float u, float v, int, int, Rgb) { return Eye(u, v, 0.45f, Hex(0xD8B040), Hex(0x806020)); });
    // Barbels: pale and pinkish, darker toward the root.
    for (int i : {9, 10, 11})
        PaintRegion(c, R[i], [&](float u, float, int x, int y, Rgb) {
            return Mix(Hex(0xE8C8A8), Hex(0xA88460), u) * (0.94f + 0.1f * FractalNoise(x / 3.0f, y / 3.0f, 2, seed + 6));
        });
    return c;
}

// --- slot 9: a bluegill sunfish ----------------------------------------------------

Canvas Bluegill(uint32_t seed)
{
    const FishTextureRegion* R = kSlot9TextureLayout;
    Canvas c(kSize, kSize, Hex(0x6A8656));
    const Rgb back = Hex(0x32482A), olive = Hex(0x6E8458), breast = Hex(0xE89A3C), bar = Hex(0x2A3A22);

    // The head, by height only (v of the body's side view): the jaws and the
    // body's snout end share rows of the picture. Olive crown, blue cheeks, an
    // orange chin.
    auto head = [&](float v, int x, int y) {
        Rgb col = SampleGradient({{0.0f, Hex(0xF0B050)}, {0.3f, Hex(0xD89040)}, {0.38f, Hex(0x5A80C0)},
                                  {0.52f, Hex(0x4A70B0)}, {0.64f, olive}, {1.0f, back}},
                                 Clamp01(v));
        return col * (0.92f + 0.14f * FractalNoise(x / 6.0f, y / 6.0f, 3, seed + 7));
    };
    PaintRegion(c, R[0], [&](float u, float v, int x, int y, Rgb) {
        Rgb col = SampleGradient({{0.0f, Hex(0xF0C070)}, {0.28f, breast}, {0.45f, Hex(0x8A9060)}, {0.7f, olive},
                                  {1.0f, back}},
                                 v);
        // The orange breast fades out behind the pectoral fins.
        col = Mix(col, Hex(0x8A8C68), SmoothStep(0.45f, 0.8f, u) * (1.0f - SmoothStep(0.35f, 0.6f, v)) * 0.6f);
        col = Scales(col, x, y, 8.0f, Hex(0x9AB0C8), 0.3f);
        // Dark double bars down the flank.
        float bars = 0.0f;
        for (float a : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}) {
            const float centre = a + 0.05f * (v - 0.5f) + 0.015f * (FractalNoise(v * 5.0f, a * 9.0f, 2, seed + 1) - 0.5f);
            bars = std::max(bars, 1.0f - SmoothStep(0.015f, 0.032f, std::fabs(u - centre)));
        }
        col = Mix(col, bar, bars * SmoothStep(0.25f, 0.55f, v) * 0.55f);
        // A purple-blue sheen over the upper flank.
        col = col + Hex(0x30305A) * (0.5f * std::exp(-std::pow((v - 0.62f) / 0.15f, 2.0f)));
        // The head: the cheek's colours, the gill cover's edge and its black ear flap.
        col = Mix(col, head(v, x, y), 1.0f - SmoothStep(0.08f, 0.16f, u));
        const float gill = std::fabs(u - (0.17f + 0.05f * std::sin(v * 3.0f)));
        col = Mix(col, Hex(0x1E2A1A), (1.0f - SmoothStep(0.004f, 0.012f, gill)) * SmoothStep(0.25f, 0.4f, v) * 0.7f);
        // The ear flap: a dark tab drawn back from the gill cover, rimmed in blue.
        const float ear = std::hypot((u - 0.205f) / 0.04f, (v - 0.52f) / 0.035f);
        col = Mix(col, Hex(0x6A90D0), (1.0f - SmoothStep(1.0f, 1.25f, ear)) * 0.6f);
        return Mix(col, Hex(0x0A0C10), 1.0f - SmoothStep(0.75f, 1.0f, ear));
    });
    for (int i : {1, 2})
        PaintRegion(c, R[i], [&](float u, float v, int x, int y, Rgb) {
            float bu, bv;
            InBodyView(R[0], R[i], u, v, bu, bv);
            return head(bv, x, y);
        });
    // The spiny dorsal: dusky with pale spines; the soft dorsal darker, with a
    // black blotch at its rear; the anal fin dusky with a dark edge.
    PaintRegion(c, R[3], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0x4A5838), Hex(0x90A070), 8.0f, seed + 8);
    });
    PaintRegion(c, R[4], [&](float u, float v, int x, int y, Rgb) {
        const Rgb col = FinMembrane(u, v, x, y, Hex(0x3E4C30), Hex(0x7A8C60), 5.0f, seed + 9);
        const float blotch = std::hypot((u - 0.85f) / 0.18f, (v - 0.6f) / 0.45f);
        return Mix(col, Hex(0x14180E), (1.0f - SmoothStep(0.6f, 1.0f, blotch)) * 0.5f);
    });
    PaintRegion(c, R[7], [&](float u, float v, int x, int y, Rgb) {
        const Rgb col = FinMembrane(u, v, x, y, Hex(0x5A6444), Hex(0x8A9068), 8.0f, seed + 10);
        return Mix(col, Hex(0x1A1E14), (1.0f - SmoothStep(0.0f, 0.15f, v)) * 0.7f);
    });
    // Tail: olive, darker toward the fork. Pectorals: clear amber. Pelvics: dusky.
    PaintRegion(c, R[8], [&](float u, float v, int x, int y, Rgb) {
        const Rgb col = FinMembrane(v, u, x, y, Hex(0x5E6E48), Hex(0x8E9A70), 10.0f, seed + 11);
        return Mix(col, Hex(0x2A3020), std::exp(-std::pow((v - 0.55f) / 0.2f, 2.0f)) * SmoothStep(0.4f, 0.9f, u) * 0.5f);
    });
    PaintRegion(c, R[5], [&](float u, float v, int x, int y, Rgb) {
        return FinMembrane(u, v, x, y, Hex(0xD0A868), Hex(0xE8D8B0), 6.0f, seed + 12);
    });
    PaintRegion(c, R[6], [&](float u, float v, int x, int y, Rgb) {
        const Rgb col = FinMembrane(u, v, x, y, Hex(0x3A4430), Hex(0x5A6448), 6.0f, seed + 13);
        return Mix(col, Hex(0xE8E8D8), (1.0f - SmoothStep(0.0f, 0.1f, u)) * 0.6f);
    });
    PaintRegion(c, R[9], [&](float u, float v, int, int, Rgb) { return Eye(u, v, 0.42f, Hex(0xD8A040), Hex(0x8A5A20)); });
    return c;
}

} // namespace

Canvas PaintGuppyTexture(uint32_t seed) { return Guppy(seed); }
Canvas PaintSlot7Texture(uint32_t seed) { return Loach(seed); }
Canvas PaintSlot9Texture(uint32_t seed) { return Bluegill(seed); }

} // namespace assetgen
