/*
 * Paints the pale chub's picture. The skin colour for each model point comes from its height
 * between the back and belly lines of kChubLines, with pink and slanted bars on the flank and the
 * cheek and chin marks toward the head, and PaintSide lays it over the body and head area. A scale
 * pattern follows, then the fins and the eye replace their own rectangles, and last a red spot is
 * drawn over the eye.
 */
#include "FishMedakaPaleChubNeonTetraCatfishPaint.h"

namespace assetgen {

namespace {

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
            // Nine cosine cycles across a give nine bars; adding 0.6 × (h − 0.5) to the phase
            // tilts them, shifting a bar by about 0.011 of a from belly to back.
            const float w = 0.5f + 0.5f * std::cos(a * kPi * 2.0f * 9.0f + 0.6f * (h - 0.5f));
            const float flankBand = SmoothStep(0.2f, 0.35f, h) * (1.0f - SmoothStep(0.75f, 0.9f, h));
            // The bars fade in over the first 8% of a and out over its last 10%.
            const float fade = SmoothStep(0.0f, 0.08f, a) * (1.0f - SmoothStep(0.9f, 1.0f, a));
            // Pink is laid over the whole band first; the bars go on top only where w passes 0.55,
            // full above 0.8, so they are narrower than the pink gaps.
            col = Mix(col, pink, flankBand * fade * 0.55f);
            col = Mix(col, bar, SmoothStep(0.55f, 0.8f, w) * flankBand * fade * 0.8f);
        }
        // The red cheek and the dark chin of the breeding male.
        col = Mix(col, Hex(0xD8543C), Band(x, -0.37f, 0.035f, 0.03f) * Band(h, 0.4f, 0.18f, 0.1f) * 0.8f);
        col = Mix(col, Hex(0x202428), SmoothStep(-0.43f, -0.47f, x) * (1.0f - SmoothStep(0.35f, 0.5f, h)) * 0.7f);
        return col * (0.92f + 0.08f * FractalNoise(x * 50, z * 50, 2, seed));
    };
    // The z range -0.0772 to 0.1234 is the belly and back of the deepest key at x = -0.10, so the
    // body fills its region's full height.
    const SideMap bodyView = View(-0.4593f, 0.3333f, -0.0772f, 0.1234f, {0.0541f, 0.9929f, 1.3418f, 1.7012f});
    // The area starts at s = 0, left of the view's 0.0541, so those pixels map to x below -0.4593;
    // Profile keeps the first key's lines there.
    PaintSide(c, {0.0f, 0.9929f, 1.3418f, 1.7012f}, bodyView, skin); // the head pieces' too
    // The fins and eye painted after this ignore the current colour, so their rectangles lose
    // whatever this pattern drew there.
    ScalePattern(c, 8, 0.05f, 0.04f);

    // The dorsal fin greenish with dark spots on its rays.
    PaintFin(c, {0.0059f, 0.3245f, 1.7144f, 1.9926f}, false,
             {Hex(0x4E6A5A), Hex(0x9AB0A0), Hex(0x1E2A24), 9, 0.6f, 0.4f}, seed + 1);
    const SideMap pectoral = View(-0.3156f, -0.16f, -0.0666f, 0.0267f, {0.3418f, 0.7247f, 1.7129f, 1.9914f});
    // Root (-0.31, -0.03) in model units; pixels farther than 0.16 from it take the edge colour.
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
    // The spot drawn next must follow this call, which overwrites its rectangle. It sits at s
    // 0.155, the region's middle across, and t 1.25, above the middle t of about 1.148, placed in
    // rows by the same y = (2 − t) × size that PaintSide uses.
    PaintEye(c, {0.0091f, 0.3004f, 1.0075f, 1.2882f}, Hex(0xC8CCC8), Hex(0xD8D0B8));
    // The red spot above the pupil.
    SoftEllipse(c, 0.155f * kFishPictureSize, (2.0f - 1.25f) * kFishPictureSize, 5, 3, 0, Hex(0xD83020), 0.8f, 2);
    return c;
}

} // namespace

Canvas PaintPaleChubTexture(uint32_t seed) { return PaleChub(seed); }

} // namespace assetgen
