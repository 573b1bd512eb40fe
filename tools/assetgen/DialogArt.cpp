// The aquarium settings dialog's pictures: its backdrop, the check boxes and
// round lamps of its options, and the About button's icon.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "UiPieces.h"

namespace assetgen {

using namespace paint;

namespace {

const Rgb kInk = Hex(0x1E3A5C);
const Rgb kWhite{1, 1, 1};

// Across the dialog the backdrop runs through the colours the four sliders
// paint behind themselves, so each slider sits on its own shade of it.
struct Stop {
    float x;
    Rgb colour;
};
const Stop kAcross[] = {
    {0, Hex(0x8F95A4)},   {35, Hex(0x989DAB)},  {86, Hex(0xACB0BB)},  {244, Hex(0xCDD2DE)},
    {394, Hex(0xBABBC7)}, {445, Hex(0xA1A4B2)}, {488, Hex(0x969AA9)},
};

Rgb AcrossAt(float x)
{
    for (size_t i = 1; i < std::size(kAcross); ++i)
        if (x <= kAcross[i].x)
            return Mix(kAcross[i - 1].colour, kAcross[i].colour, (x - kAcross[i - 1].x) / (kAcross[i].x - kAcross[i - 1].x));
    return kAcross[std::size(kAcross) - 1].colour;
}

} // namespace

Canvas PaintAquariumSettingsBack()
{
    const int W = 488, H = 486;
    Canvas c(W, H);
    c.Shade([](int x, int y, Rgb) {
        Rgb col = AcrossAt(x + 0.5f);
        // Light falls from the surface: a little brighter at the top.
        const float t = (y + 0.5f) / H;
        return Mix(col, Mix(col, kWhite, 0.18f), Clamp01(1 - t * 2.2f));
    });
    // Faint caustic lines in the open space between the sliders.
    c.Shade([](int x, int y, Rgb cur) {
        const float k = Caustics(x / 70.0f, y / 70.0f, 31);
        const float edge = SmoothStep(40, 120, float(x)) * SmoothStep(40, 120, float(W - x));
        return Mix(cur, kWhite, Clamp01(k) * 0.10f * edge);
    });
    // Two soft light panels behind the foreground and background groups.
    for (const float top : {76.0f, 214.0f}) {
        const float bottom = top == 76.0f ? 210.0f : 378.0f;
        FillShape(c, RoundRect(100, top, 374, bottom, 10), kWhite, 0.16f, 90, int(top) - 2, 380, int(bottom) + 2);
    }
    // A strip of sand along the bottom, with a few pebbles.
    c.Shade([](int x, int y, Rgb cur) {
        const float surface = 452 + 5 * std::sin(x * 0.021f) + 3 * std::sin(x * 0.057f + 1.3f);
        if (y + 0.5f < surface) return cur;
        const float t = Clamp01((y + 0.5f - surface) / 30);
        Rgb sand = Mix(Hex(0xD8C9A4), Hex(0xA89470), t);
        return Mix(sand, Hex(0x8E7A58), FractalNoise(x / 3.0f, y / 3.0f, 2, 57) * 0.25f);
    });
    Rng rng(272);
    for (int i = 0; i < 24; ++i) {
        const float px = rng.Range(10, W - 10), py = rng.Range(462, H - 4), r = rng.Range(1.5f, 3.5f);
        SoftEllipse(c, px, py, r * 1.3f, r, rng.Range(0, 180), Mix(Hex(0x7A6A58), Hex(0xC8B8A0), rng.Uniform()), 0.9f, 1.0f);
    }
    return c;
}

Canvas PaintCheckBoxPicture(bool on)
{
    Canvas c(16, 16, {}, 0);
    FillShape(c, RoundRect(1, 1, 15, 15, 2.5f), kInk, 1.0f, 0, 0, 15, 15);
    FillShape(c, RoundRect(2.2f, 2.2f, 13.8f, 13.8f, 1.6f), [](float, float y) {
        return Mix(kWhite, Hex(0xD2DEEA), Clamp01((y - 2) / 12));
    }, 1.0f, 0, 0, 15, 15);
    if (on) {
        const Shape tick = Union(Segment(4.2f, 8.2f, 7.0f, 11.2f, 1.25f), Segment(7.0f, 11.2f, 12.2f, 4.2f, 1.25f));
        FillShape(c, Grown(tick, 0.6f), Hex(0x0C5A1E), 0.8f, 0, 0, 15, 15);
        FillShape(c, tick, [](float, float y) { return Mix(Hex(0x6EE65A), Hex(0x1E9C2C), Clamp01((y - 4) / 8)); }, 1.0f,
                  0, 0, 15, 15);
    }
    return c;
}

Canvas PaintLampPicture(bool on)
{
    Canvas c(16, 16, {}, 0);
    if (on) {
        Glow(c, 8, 8, 8, 8, Hex(0x7CFF6A), 0.45f);
        PaintGlassDisc(c, 8, 8, 6.2f, Hex(0xC8FFB4), Hex(0x22A830), Hex(0x0C4A18));
    } else {
        PaintGlassDisc(c, 8, 8, 6.2f, Hex(0xB4B8C0), Hex(0x6E7480), Hex(0x343A46));
    }
    return c;
}

Canvas PaintAboutIcon()
{
    Canvas c(16, 16, {}, 0);
    PaintGlassDisc(c, 8, 8, 7.3f, Hex(0x7CD4F0), Hex(0x1C5CA8), Hex(0x0A285A));
    FillShape(c, Circle(8, 4.6f, 1.3f), kWhite, 1.0f, 0, 0, 15, 15);
    FillShape(c, RoundRect(6.9f, 6.8f, 9.1f, 12.4f, 0.8f), kWhite, 1.0f, 0, 0, 15, 15);
    return c;
}

} // namespace assetgen
