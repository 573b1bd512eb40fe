// The pictures of the status strip, the skinned caption bar and the dialogs:
// deep-sea glass in dark blue with aqua highlights.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Painters.h"
#include "UiPieces.h"

namespace assetgen {

using namespace paint;

namespace {

// Pi in single precision; StripEdge uses it to turn its 190-pixel wavelength into radians.
constexpr float kPi = 3.14159265f;

// --- bitmap 153: the status strip -----------------------------------------

const Rgb kKey = Hex(0xD3D6D2);

// A rectangle given by its left and top corner plus width and height, in strip pixels; the recess,
// bezels and LED fields below are all measured out from these.
struct Box {
    float x, y, w, h;
};
// Control places of the strip in pixels (dialog units times two).
const Box kExitButton{14, 2, 108, 30};
// Each LED field starts at y 0 and is 32 pixels high, so it sits flush with the top of the strip;
// the gauge loop gives each one a bezel, a frame and a flat fill.
const Box kLedScore{602, 0, 68, 32}, kLedLevel{780, 0, 44, 32}, kLedLives{942, 0, 30, 32}, kLedTime{1110, 0, 148, 32};

// Lower edge of the bar: 37 pixels down, swinging 2.5 either way with a 190-pixel period, so it
// always lies between 34.5 and 39.5. At x = 47.5 the sine is 1 and the edge sits at 39.5.
float StripEdge(float x) { return 37.0f + 2.5f * std::sin(x * 2 * kPi / 190.0f); }

// --- caption bar pictures -------------------------------------------------

Rgb CaptionGlass(float y)
{
    // From y 0 to 13 the glass darkens from near white to pale blue; from 13 on it starts darker
    // again and lightens over 15 rows, so there is a hard step at y 13. The second mix is not
    // clamped, but rows up to 27.5 give at most 0.97.
    if (y < 13) return Mix(Hex(0xF0FAFE), Hex(0xC4E8F6), y / 13.0f);
    return Mix(Hex(0x8ECCE6), Hex(0xB0E0F2), (y - 13) / 15.0f);
}
const Rgb kCaptionLine = Hex(0x1E5088);

// yOffset is the caption row that the canvas's first row stands for, so a shorter piece samples
// the same gradient rows as the full 28-row caption.
void PaintCaptionBase(Canvas& c, int yOffset)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            int gy = y + yOffset;
            Rgb col = CaptionGlass(gy + 0.5f);
            // Caption rows 0 and 27 are the dark line and row 1 is white. With offset 4 on a
            // 21-row canvas, gy only runs from 4 to 24, so none of these rows is drawn.
            if (gy == 0 || gy == 27) col = kCaptionLine;
            else if (gy == 1) col = Rgb{1, 1, 1};
            c.Set(x, y, col);
        }
}

} // namespace

// --- pictures ---------------------------------------------------------------

Canvas PaintStatusStrip()
{
    // The strip is 2016 by 64 and starts filled with kKey; any pixel that no step below sets keeps
    // that colour.
    const int W = 2016, H = 64;
    Canvas c(W, H, kKey);
    // The shape: a wavy bar, a deeper pod under the gauges and loose bubbles.
    auto pod = RoundRect(540, -20, 1276, 50, 12);
    // Both pods start at y -20, above the canvas, so only their lower rounded corners show,
    // hanging below the wavy edge.
    auto exitPod = RoundRect(6, -20, 130, 42, 9);
    // Each bubble is x, y and radius. Most sit around y 47 to 59, below the wavy edge, so they
    // float loose under the bar.
    std::vector<std::array<float, 3>> bubbles = {{160, 50, 5},   {177, 58, 3},   {470, 47, 4},   {1318, 49, 6},
                                                 {1337, 58, 3.5f}, {1704, 48, 4},  {1898, 51, 5.5f}, {1914, 59, 2.5f},
                                                 {1290, 56, 2.5f}, {700, 56, 3}};
    // A point is in the bar when it is above the wavy edge or inside either pod. The body, the rim
    // and the inner() test all use this one predicate.
    auto inBar = [&](float x, float y) { return y < StripEdge(x) || pod(x, y) || exitPod(x, y); };

    Rgb top = Hex(0x1C548A), mid = Hex(0x0A2858), low = Hex(0x041232);
    // t runs over the first 46 rows. The colour goes from top to mid by y 20.7, which is 45% of
    // the way, then from mid to low by y 46; below that t is clamped at 1.
    auto glass = [&](float x, float y) {
        float t = std::clamp(y / 46.0f, 0.0f, 1.0f);
        Rgb col = t < 0.45f ? Mix(top, mid, t / 0.45f) : Mix(mid, low, (t - 0.45f) / 0.55f);
        float caustic = std::sin(x * 0.045f + std::sin(y * 0.21f + x * 0.003f) * 1.7f) * std::sin(x * 0.0131f - y * 0.09f);
        // The caustic is a product of two sines, so it never exceeds 1. Above 0.55 it tints toward
        // aqua by at most (1 - 0.55) × 0.45 ≈ 0.2.
        if (caustic > 0.55f) col = Mix(col, Hex(0x46C8E6), (caustic - 0.55f) * 0.45f);
        // The top 17 rows are lifted toward white: 14% at y 0, fading to nothing at y 17.
        if (y < 17) col = Mix(col, Rgb{1, 1, 1}, 0.14f * (1 - y / 17.0f));
        return col;
    };
    // Body without anti-aliasing: any blend with the key colour would leave a fringe.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            if (inBar(fx, fy)) c.Set(x, y, glass(fx, fy));
        }
    // Rim: pixels of the bar near its lower edge glow aqua.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            if (!inBar(fx, fy)) continue;
            // d is the smallest step from 1 to 3 at which the point below, left or right falls out
            // of the bar. The point above is never tested, so the top edge gets no rim.
            int d = 0;
            for (int k = 1; k <= 3 && !d; ++k)
                if (!inBar(fx, fy + k) || !inBar(fx - k, fy) || !inBar(fx + k, fy)) d = k;
            // d 1 gives the bright edge and d 2 a deeper blue. d 3 is a half blend back into the
            // glass. Pixels deeper in keep their glass colour.
            if (d == 1) c.Set(x, y, Hex(0x60D6EE));
            else if (d == 2) c.Set(x, y, Hex(0x288CBE));
            else if (d == 3) c.Set(x, y, Mix(glass(fx, fy), Hex(0x1E6EAA), 0.5f));
        }
    // Row 0 always lies in the bar, since the edge never rises above 34.5. This pass runs after
    // the rim, so the pale top highlight overrides any rim pixel in that row.
    for (int x = 0; x < W; ++x) c.Set(x, 0, Mix(c.Get(x, 0), Hex(0x96ECFA), 0.6f));
    // Bubbles, opaque at their edge for the same reason.
    for (auto& b : bubbles) {
        // Each bubble scans its bounding box grown by one pixel and sets the pixels inside
        // directly. The shade goes from dark to aqua by the squared distance, so halfway out gives
        // a quarter of the way.
        for (int y = int(b[1] - b[2] - 1); y <= int(b[1] + b[2] + 1); ++y)
            for (int x = int(b[0] - b[2] - 1); x <= int(b[0] + b[2] + 1); ++x) {
                float fx = x + 0.5f, fy = y + 0.5f;
                if (!Circle(b[0], b[1], b[2])(fx, fy)) continue;
                float d = std::sqrt((fx - b[0]) * (fx - b[0]) + (fy - b[1]) * (fy - b[1])) / b[2];
                c.Set(x, y, Mix(Hex(0x0E3C6E), Hex(0x6EDCF0), d * d));
            }
        // The highlight runs from 0.63 r to 0.07 r up and left of the centre, so it fits inside
        // its box, which is the bubble's upper-left quarter.
        FillShape(c, Circle(b[0] - b[2] * 0.35f, b[1] - b[2] * 0.35f, b[2] * 0.28f), Rgb{1, 1, 1}, 0.8f, int(b[0] - b[2]), int(b[1] - b[2]),
               int(b[0]), int(b[1]));
    }

    // Wraps a shape so that it only counts where inBar also holds. The aqua glow of the Exit
    // recess uses it so that the glow stays off key-coloured pixels.
    auto inner = [&](Shape s) { return [s, &inBar](float x, float y) { return s(x, y) && inBar(x, y); }; };
    // Recess for the Exit button.
    FillShape(c, inner(RoundRect(kExitButton.x - 4, -6, kExitButton.x + kExitButton.w + 4, kExitButton.y + kExitButton.h + 4, 5)),
           Hex(0x6EDCF0), 0.55f, 0, 0, 140, 40);
    // The dark well is one pixel smaller than the glow on every side, which leaves a thin aqua
    // band. It lies wholly inside the exit pod (x 6 to 130, down to y 42), so it needs no inner()
    // test.
    FillShape(c, RoundRect(kExitButton.x - 3, -6, kExitButton.x + kExitButton.w + 3, kExitButton.y + kExitButton.h + 3, 4), Hex(0x020C20),
           0.85f, 0, 0, 140, 40);
    // Plaque behind the product line and the link.
    FillShape(c, RoundRect(128, 3, 488, 33, 8), Hex(0x6EDCF0), 0.35f, 120, 0, 500, 40);
    // The plaque uses the same ring and well. Both lie within y 3 to 33, above the lowest the edge
    // can reach, so they stay inside the bar.
    FillShape(c, RoundRect(129, 4, 487, 32, 7), Hex(0x031028), 0.6f, 120, 0, 500, 40);
    // Gauge panels with a brass bezel round each LED display.
    struct Group {
        // A gauge panel's horizontal span and the LED field it holds.
        float x0, x1;
        Box led;
    };
    // All four panels lie inside the big pod (x 540 to 1276, down to y 50). For example, the score
    // panel runs from 546 to 680 around its LED at 602 to 670.
    for (const Group& g : {Group{546, 680, kLedScore}, Group{726, 834, kLedLevel}, Group{882, 982, kLedLives}, Group{1050, 1268, kLedTime}}) {
        FillShape(c, RoundRect(g.x0, -8, g.x1, 43, 8), Hex(0x6EDCF0), 0.6f, int(g.x0) - 2, 0, int(g.x1) + 2, 46);
        FillShape(c, RoundRect(g.x0 + 1, -8, g.x1 - 1, 42, 7), Hex(0x020C20), 0.7f, int(g.x0) - 2, 0, int(g.x1) + 2, 46);
        const Box& l = g.led;
        // The brass bezel is four pixels wider than the LED on each side and shades from light
        // brass at the top to dark at y 36.
        FillShape(c, RoundRect(l.x - 4, -6, l.x + l.w + 4, l.y + l.h + 4, 4),
               [&](float, float y) { return Mix(Hex(0xF0D68C), Hex(0x78541E), std::clamp(y / 36.0f, 0.0f, 1.0f)); }, 1.0f,
               int(l.x) - 6, 0, int(l.x + l.w) + 6, 40);
        // A dark one-pixel frame comes next; the loop after it then sets the LED field itself to
        // one flat colour, pixel by pixel.
        FillShape(c, RoundRect(l.x - 1, -6, l.x + l.w + 1, l.y + l.h + 1, 1), Hex(0x463214), 1.0f, int(l.x) - 6, 0, int(l.x + l.w) + 6, 40);
        for (int y = int(l.y); y < int(l.y + l.h); ++y)
            for (int x = int(l.x); x < int(l.x + l.w); ++x) c.Set(x, y, Hex(0x988967));
    }
    // A small shoal passing at the right-hand end.
    PaintFish(c, 1420, 18, 46, true, Hex(0x78E6F5), Hex(0x2896C8), Hex(0x041432), 0.55f);
    PaintFish(c, 1478, 26, 30, true, Hex(0x78E6F5), Hex(0x2896C8), Hex(0x041432), 0.45f);
    PaintFish(c, 1530, 14, 22, true, Hex(0x78E6F5), Hex(0x2896C8), Hex(0x041432), 0.4f);
    PaintFish(c, 1760, 22, 38, false, Hex(0xFFBE78), Hex(0xDC6E3C), Hex(0x28140A), 0.45f);
    for (int i = 0; i < 9; ++i) {
        // Nine rings spaced about 31 pixels apart from x 1600, with a sine jitter. y follows (i·7)
        // % 22, so i = 4 gives 8 + 6 = 14, and the radius cycles through 1.5, 2.5 and 3.5.
        float bx = 1600 + i * 31.0f + 9 * std::sin(i * 1.7f), by = 8 + (i * 7) % 22, br = 1.5f + (i % 3);
        FillShape(c, Ring(bx, by, br * 0.6f, br), Hex(0x96ECFA), 0.6f, int(bx - 5), int(by - 5), int(bx + 5), int(by + 5));
    }
    return c;
}

// Left cap of the caption, 55 by 28. Column 0 is the dark line from top to bottom, and column 1 is
// white between the top and bottom lines. A white fish sits on a glass disc, with three bubbles
// beside it.
Canvas PaintCaptionLeft()
{
    Canvas c(55, 28);
    PaintCaptionBase(c, 0);
    for (int y = 0; y < 28; ++y) c.Set(0, y, kCaptionLine);
    for (int y = 1; y < 27; ++y) c.Set(1, y, Rgb{1, 1, 1});
    PaintGlassDisc(c, 24, 14, 11.5f, Hex(0x2882C8), Hex(0x082860), Hex(0x144682));
    PaintFish(c, 24, 15, 15, false, Rgb{1, 1, 1}, Hex(0x96E6F8), Hex(0x0A3264));
    // The bubbles climb up and to the right: centres at x 38.5, 41.5 and 44.5, at y 9, 5.8 and
    // 2.6, each slightly larger than the last.
    for (int i = 0; i < 3; ++i)
        FillShape(c, Ring(38.5f + i * 3, 9 - i * 3.2f, 0.8f, 1.6f + i * 0.2f), Hex(0x2878BE), 0.9f, 34, 0, 50, 14);
    return c;
}

// Two columns of the bare caption gradient, with nothing drawn over it.
Canvas PaintCaptionMiddle()
{
    Canvas c(2, 28);
    PaintCaptionBase(c, 0);
    return c;
}

// Three wavy lines at y 8, 13 and 18 stop at x 54 and fade from pale to blue. The right end has
// the dark line in column 128 and a pale column 127 beside it.
Canvas PaintCaptionRight()
{
    Canvas c(129, 28);
    PaintCaptionBase(c, 0);
    for (int k = 0; k < 3; ++k) {
        float y0 = 8 + k * 5.0f;
        FillShape(c, [=](float x, float y) { return std::fabs(y - (y0 + 1.6f * std::sin(x * 0.35f))) < 0.7f && x < 54; },
               [](float x, float) { return Mix(Hex(0xB0E0F2), Hex(0x2882BE), std::clamp(x / 50.0f, 0.0f, 1.0f)); }, 0.6f,
               0, 2, 56, 26);
    }
    for (int y = 0; y < 28; ++y) c.Set(128, y, kCaptionLine);
    for (int y = 1; y < 27; ++y) c.Set(127, y, Hex(0xD2EEF8));
    return c;
}

// Three glass buttons 20 pixels apart at x 10, 30 and 50: a low bar, a hollow square, and a red
// disc with a cross. Each glyph's fill box is its own 20-pixel slot.
Canvas PaintCaptionButtons()
{
    Canvas c(60, 21);
    PaintCaptionBase(c, 4);
    auto glyphColour = Rgb{1, 1, 1};
    PaintGlassDisc(c, 10, 10.5f, 8, Hex(0x5ABEE6), Hex(0x145AA0), Hex(0x144682));
    FillShape(c, RoundRect(6, 12, 14, 14.2f, 0.8f), glyphColour, 1.0f, 0, 0, 20, 20);
    PaintGlassDisc(c, 30, 10.5f, 8, Hex(0x5ABEE6), Hex(0x145AA0), Hex(0x144682));
    FillShape(c, Minus(RoundRect(26, 7, 34, 14.5f, 0.5f), RoundRect(27.4f, 9, 32.6f, 13.1f, 0)), glyphColour, 1.0f, 20, 0, 40, 20);
    PaintGlassDisc(c, 50, 10.5f, 8, Hex(0xFA8C6E), Hex(0xAA281E), Hex(0x781E14));
    FillShape(c, Union(Segment(46.5f, 7, 53.5f, 14, 1.1f), Segment(53.5f, 7, 46.5f, 14, 1.1f)), glyphColour, 1.0f, 40, 0, 59, 20);
    return c;
}

Canvas PaintBorderTile()
{
    // Row 0 is what the side borders show (each copy one pixel lower);
    // columns 0 and 1 are what the bottom border shows (each copy two pixels on).
    Canvas c(9, 4);
    // Row 0 of columns 2 to 8 takes side from x 2 on. Columns 0 and 1 take bottom by row, and
    // every other cell is a half blend of its side and bottom colours.
    const Rgb dark = Hex(0x0E2E58), aqua = Hex(0x46B6DE), light = Hex(0xC4F0FA), mid = Hex(0x1C6AA6);
    const Rgb side[9] = {dark, aqua, light, aqua, mid, mid, mid, aqua, dark};
    const Rgb bottom[4] = {light, aqua, mid, dark};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) c.Set(x, y, x < 2 ? bottom[y] : (y == 0 ? side[x] : Mix(side[x], bottom[y], 0.5f)));
    c.Set(0, 0, light);
    c.Set(1, 0, light);
    return c;
}

// --- icons -----------------------------------------------------------------

Canvas PaintExitIcon()
{
    // A navy door with a glass panel and a gold knob, and an orange arrow leaving it. The arrow's
    // outline is filled first with a wider stem (3.6 against 2.4) and a larger head, so a dark
    // border shows around it.
    Canvas c(32, 32, {}, 0);
    FillShape(c, RoundRect(4, 2, 20, 30, 2.5f), Hex(0x0A285A), 1.0f, 0, 0, 31, 31);
    FillShape(c, RoundRect(6.5f, 4.5f, 17.5f, 28, 1),
           [](float, float y) { return Mix(Hex(0x96E6F8), Hex(0x1E78BE), std::clamp((y - 4) / 24, 0.0f, 1.0f)); }, 1.0f, 0,
           0, 31, 31);
    FillShape(c, Circle(15, 17, 1.3f), Hex(0xFAD25A), 1.0f, 10, 10, 20, 22);
    auto arrow = Union(Segment(12, 16, 24, 16, 2.4f), Polygon({{21, 7.5f}, {30.5f, 16}, {21, 24.5f}}));
    auto outline = Union(Segment(12, 16, 24, 16, 3.6f), Polygon({{19.6f, 5}, {32, 16}, {19.6f, 27}}));
    FillShape(c, outline, Hex(0x5A2800), 1.0f, 0, 0, 31, 31);
    FillShape(c, arrow, [](float, float y) { return Mix(Hex(0xFFC85A), Hex(0xEB6E14), std::clamp((y - 8) / 16, 0.0f, 1.0f)); },
           1.0f, 0, 0, 31, 31);
    return c;
}

// The outline tests the fish shape shifted 0.9 pixels in four directions, which grows it. A green
// badge with a white plus is kept inside the box from 16, 0 to 31, 15.
Canvas PaintAddFishIcon()
{
    Canvas c(32, 32, {}, 0);
    auto shape = FishShape(15, 18, 27, true);
    FillShape(c, [&](float x, float y) { return shape(x - 0.9f, y) || shape(x + 0.9f, y) || shape(x, y - 0.9f) || shape(x, y + 0.9f); },
           Hex(0x0A3264), 1.0f, 0, 0, 31, 31);
    PaintFish(c, 15, 18, 27, true, Hex(0x82ECFA), Hex(0x1478BE), Hex(0x051E3C));
    FillShape(c, Circle(25, 7, 6.8f), Hex(0x0A461E), 1.0f, 16, 0, 31, 15);
    FillShape(c, Circle(25, 7, 5.8f), [](float, float y) { return Mix(Hex(0x8CE682), Hex(0x1E963C), y / 13); }, 1.0f, 16, 0, 31, 15);
    FillShape(c, Union(RoundRect(21.5f, 6, 28.5f, 8, 0.5f), RoundRect(24, 3.5f, 26, 10.5f, 0.5f)), Rgb{1, 1, 1}, 1.0f, 16, 0, 31, 15);
    return c;
}

// A framed picture: sky, sun, three ripples fading through 0.8, 0.6 and 0.4, and green hills along
// the bottom.
Canvas PaintImageIcon()
{
    Canvas c(32, 32, {}, 0);
    FillShape(c, RoundRect(1.5f, 4.5f, 30.5f, 27.5f, 2), Hex(0x0A285A), 1.0f, 0, 0, 31, 31);
    FillShape(c, RoundRect(3.5f, 6.5f, 28.5f, 25.5f, 0.5f),
           [](float, float y) { return Mix(Hex(0xA0E6FA), Hex(0x0A4696), std::clamp((y - 6) / 19, 0.0f, 1.0f)); }, 1.0f, 0, 0,
           31, 31);
    FillShape(c, Circle(22, 11, 2.6f), Hex(0xFFF4B4), 1.0f, 16, 6, 28, 16);
    for (int k = 0; k < 3; ++k)
        FillShape(c, Ring(12, 19, 1.5f + k * 2.6f, 2.3f + k * 2.6f), Hex(0xC8F5FF), 0.8f - k * 0.2f, 3, 7, 28, 25);
    FillShape(c, Polygon({{3.5f, 25.5f}, {10, 21}, {14, 23.5f}, {20, 19}, {28.5f, 25.5f}}), Hex(0x1E7850), 1.0f, 0, 14, 31, 28);
    return c;
}

// Two note heads with stems. The slanted beam's corners meet the tops of the stems at (9.6, 6.5)
// and (18.3, 5).
Canvas PaintMusicIcon()
{
    Canvas c(24, 24, {}, 0);
    PaintGlassDisc(c, 12, 12, 11.3f, Hex(0x5AC8EB), Hex(0x0C468C), Hex(0x08285A));
    Rgb w{1, 1, 1};
    FillShape(c, Ellipse(8.2f, 16.6f, 2.6f, 2), w, 1.0f, 0, 0, 23, 23);
    FillShape(c, Ellipse(15.6f, 15.2f, 2.6f, 2), w, 1.0f, 0, 0, 23, 23);
    FillShape(c, RoundRect(9.6f, 6.5f, 10.9f, 16.5f, 0), w, 1.0f, 0, 0, 23, 23);
    FillShape(c, RoundRect(17, 5, 18.3f, 15, 0), w, 1.0f, 0, 0, 23, 23);
    FillShape(c, Polygon({{9.6f, 6.5f}, {18.3f, 5}, {18.3f, 7.6f}, {9.6f, 9.1f}}), w, 1.0f, 0, 0, 23, 23);
    return c;
}

// A 16-pixel lamp, green when on and grey to black when off. Its top highlight is stronger when
// on: 0.45 against 0.2.
Canvas PaintSwitchIcon(bool on)
{
    Canvas c(16, 16, {}, 0);
    FillShape(c, RoundRect(0.5f, 0.5f, 15.5f, 15.5f, 2), Hex(0x1E1E1E), 1.0f, 0, 0, 15, 15);
    const Rgb top = on ? Hex(0x9CFF8C) : Hex(0x5A5A5A), low = on ? Hex(0x169E24) : Hex(0x000000);
    FillShape(c, RoundRect(2, 2, 14, 14, 1.2f), [&](float, float y) { return Mix(top, low, std::clamp((y - 2) / 12, 0.0f, 1.0f)); },
              1.0f, 0, 0, 15, 15);
    FillShape(c, RoundRect(3.5f, 3, 12.5f, 6, 1), Rgb{1, 1, 1}, on ? 0.45f : 0.2f, 0, 0, 15, 15);
    return c;
}

// An orange fish on a blue glass disc, with two small rings as bubbles at the upper right.
Canvas PaintAppIcon()
{
    Canvas c(32, 32, {}, 0);
    PaintGlassDisc(c, 16, 16, 15.3f, Hex(0x288CD2), Hex(0x061E50), Hex(0x5AD2F0));
    PaintFish(c, 15.5f, 17.5f, 22, true, Hex(0xFFC86E), Hex(0xE65A28), Hex(0x1E0A00));
    FillShape(c, Ring(24, 8, 1, 2), Hex(0xC8F5FF), 0.9f, 18, 2, 30, 14);
    FillShape(c, Ring(21, 4.5f, 0.6f, 1.3f), Hex(0xC8F5FF), 0.9f, 16, 0, 26, 10);
    return c;
}

// A black hand grown by 1 sits behind a white hand with no growth, which gives a one-pixel
// outline. Two short black strokes mark the gaps between the knuckles.
Canvas PaintLinkCursor()
{
    Canvas c(32, 32, {}, 0);
    FillShape(c, PointingHand(0, 0, 1.0f), Rgb{0, 0, 0}, 1.0f, 0, 0, 31, 31, false);
    FillShape(c, PointingHand(0, 0, 0.0f), Rgb{1, 1, 1}, 1.0f, 0, 0, 31, 31, false);
    for (float x : {12.5f, 16.5f})
        FillShape(c, Segment(x, 16, x, 19.5f, 0.5f), Rgb{0, 0, 0}, 1.0f, 0, 0, 31, 31, false);
    return c;
}

} // namespace assetgen
