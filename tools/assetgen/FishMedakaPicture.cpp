/*
 * Paints the medaka's picture onto a canvas first filled with a sand colour. The skin lambda gives
 * each model point (x, z) a colour from its height between the back and belly lines of
 * kMedakaLines. PaintSide lays that skin over the shared body and head area, then the fin painters
 * and PaintEye each replace the pixels of their own rectangles.
 */
#include "FishMedakaPaleChubNeonTetraCatfishPaint.h"

namespace assetgen {

namespace {

// --- the medaka ---------------------------------------------------------------

constexpr float kMedakaLines[][3] = {{-0.5f, 0.062f, -0.022f},  {-0.36f, 0.085f, -0.07f}, {-0.22f, 0.095f, -0.105f},
                                     {-0.06f, 0.093f, -0.116f}, {0.10f, 0.088f, -0.085f}, {0.22f, 0.07f, -0.045f},
                                     {0.34f, 0.052f, -0.022f}};

Canvas Medaka(uint32_t seed)
{
    Canvas c(kFishPictureSize, kFishPictureSize, Hex(0xB8A878));
    // The count 7 must match the rows of kMedakaLines, whose x keys rise; an x beyond the first or
    // last key takes that key's lines.
    const Profile body{kMedakaLines, 7};
    const Rgb back = Hex(0x6E6644), flank = Hex(0xC9B987), belly = Hex(0xEDEEE6), sheen = Hex(0x8EB8D8);
    auto skin = [&](float x, float z) {
        // Example: at the key x = -0.06 the back is 0.093 and the belly -0.116, so z = 0 gives h =
        // 0.116 / 0.209, about 0.56.
        const float h = body.Height(x, z);
        Rgb col = Countershade(h, belly, flank, back, 0.12f, 0.5f, 0.62f, 0.92f);
        // A silver-blue sheen over the gill cover and the lower flank.
        col = Mix(col, sheen, Band(h, 0.3f, 0.12f, 0.12f) * (0.25f + 0.35f * Band(x, -0.33f, 0.06f, 0.06f)));
        // The dark line along the back and the lateral line of the rear half.
        col = Mix(col, Hex(0x2A2618), SmoothStep(0.93f, 0.99f, h) * 0.8f);
        // A thin band within 0.03 of mid-height, faded in between x = -0.05 and 0.1, so it shows
        // only on the rear half.
        col = Mix(col, Hex(0x4A4430), Band(h, 0.5f, 0.03f, 0.04f) * SmoothStep(-0.05f, 0.1f, x) * 0.7f);
        // Fine dark speckles over the upper half.
        const float n = ValueNoise(x * 900.0f, z * 900.0f, seed);
        // Only noise above 0.82 darkens, and only from about 0.4 of the height up, so the speckles
        // stay sparse and high on the flank.
        col = Mix(col, Hex(0x3A3424), SmoothStep(0.82f, 0.9f, n) * SmoothStep(0.4f, 0.7f, h) * 0.8f);
        return col * (0.93f + 0.07f * FractalNoise(x * 60, z * 60, 2, seed + 1));
    };
    // The head pieces continue the body's view to the left of its region.
    PaintSide(c, {0.0f, 0.9935f, 1.3539f, 1.7275f},
              View(-0.4574f, 0.334f, -0.116f, 0.095f, {0.0563f, 0.9935f, 1.3539f, 1.7275f}), skin);

    // Shared by the next PaintFin and the pelvic fan below.
    const FinPaint fin{Hex(0xD8CCA8), Hex(0xEEE8D6), Hex(0x8A7E60), 12, 0.5f, 0.3f};
    PaintFin(c, {0.2871f, 0.6325f, 1.0059f, 1.2569f}, false, fin, seed + 2);
    PaintFin(c, {0.0059f, 0.6422f, 1.7421f, 1.9912f}, true,
             {Hex(0xCFC39E), Hex(0xEDE6D0), Hex(0x7A6E52), 26, 0.5f, 0.3f}, seed + 3);
    // PaintFan's root and reach are in model units, so the root (-0.26, -0.005) lies just inside
    // this box's front edge.
    const SideMap pectoral = View(-0.2653f, -0.1361f, -0.0771f, 0.0605f, {0.655f, 0.9935f, 1.7402f, 1.9941f});
    PaintFan(c, Over(pectoral), pectoral, -0.26f, -0.005f, 0.13f,
             {Hex(0xE2D6B4), Hex(0xF2EEE2), Hex(0xA89A78), 14, 0.4f, 0.2f}, seed + 4);
    const SideMap pelvic = View(-0.1259f, -0.0455f, -0.1484f, -0.0952f, {0.0059f, 0.2715f, 1.0059f, 1.2062f});
    PaintFan(c, Over(pelvic), pelvic, -0.12f, -0.097f, 0.09f, fin, seed + 5);
    // Example: with root (0.31, 0.015) and reach 0.2, the model point (0.41, 0.015) lies at out =
    // 0.5, halfway from the root colour to the edge colour.
    const SideMap caudal = View(0.2978f, 0.4991f, -0.0767f, 0.1179f, {0.6439f, 0.9926f, 1.0059f, 1.3428f});
    PaintFan(c, Over(caudal), caudal, 0.31f, 0.015f, 0.2f,
             {Hex(0xC8BA90), Hex(0xEAE4D0), Hex(0x7E7256), 16, 0.55f, 0.3f}, seed + 6);
    // The last two arguments set the eye's centre at 0.47 across and 0.37 down its region, since
    // PaintEye's v grows down the rows.
    PaintEye(c, {0.0088f, 0.1286f, 1.2206f, 1.3387f}, Hex(0xB8B8A8), Hex(0x9ABCD0), 0.47f, 0.37f);
    return c;
}

} // namespace

Canvas PaintMedakaTexture(uint32_t seed) { return Medaka(seed); }

} // namespace assetgen
