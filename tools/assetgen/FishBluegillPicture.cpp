#include "FishGuppyLoachBluegillPaint.h"

namespace assetgen {

namespace {

// --- slot 9: a bluegill sunfish ----------------------------------------------------

Canvas Bluegill(uint32_t seed)
{
    const FishTextureRegion* R = kBluegillTextureLayout;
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

Canvas PaintBluegillTexture(uint32_t seed) { return Bluegill(seed); }

} // namespace assetgen
