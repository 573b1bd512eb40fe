// Paints the pictures of the status strip, the skinned caption bar, the icons
// and the link cursor, writes each as a BMP file for inspection and emits the
// table that embeds them into the program.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Canvas.h"

namespace {

constexpr float kPi = 3.14159265f;

struct Art {
    int id;
    bool alpha;  // icons and cursors keep their alpha; bitmaps are 24-bit
    int hotX, hotY;
    Canvas canvas;
};


// --- shared glass pieces ---------------------------------------------------

Canvas::Inside FishShape(float cx, float cy, float len, bool facingLeft)
{
    float rx = len * 0.36f, ry = len * 0.2f;
    float bodyX = cx + (facingLeft ? -len * 0.1f : len * 0.1f);
    float tailRoot = facingLeft ? bodyX + rx * 0.85f : bodyX - rx * 0.85f;
    float tailEnd = facingLeft ? cx + len * 0.5f : cx - len * 0.5f;
    auto body = Ellipse(bodyX, cy, rx, ry);
    auto tail = Polygon({{tailRoot, cy}, {tailEnd, cy - ry * 1.1f}, {tailEnd - (facingLeft ? 1 : -1) * len * 0.06f, cy},
                         {tailEnd, cy + ry * 1.1f}});
    float finX = bodyX + (facingLeft ? rx * 0.1f : -rx * 0.1f);
    auto fin = Polygon({{finX - rx * 0.35f, cy - ry * 0.8f}, {finX + (facingLeft ? rx * 0.5f : -rx * 0.5f), cy - ry * 1.6f},
                        {finX + rx * 0.35f, cy - ry * 0.8f}});
    return Union(Union(body, tail), fin);
}

void PaintFish(Canvas& c, float cx, float cy, float len, bool left, Rgb top, Rgb bottom, Rgb eye, float a = 1.0f)
{
    float ry = len * 0.25f;
    c.Fill(FishShape(cx, cy, len, left), [&](float, float y) { return MixRgb(top, bottom, std::clamp((y - cy + ry) / (2 * ry), 0.0f, 1.0f)); },
           a, int(cx - len), int(cy - len), int(cx + len), int(cy + len));
    float ex = cx + (left ? -len * 0.3f : len * 0.3f);
    c.Fill(Circle(ex, cy - len * 0.04f, std::max(len * 0.045f, 0.9f)), eye, a, int(ex - 4), int(cy - 5), int(ex + 4), int(cy + 4));
}

// Glass disc: dark centre, light rim, a specular spot at the upper left.
void PaintGlassDisc(Canvas& c, float cx, float cy, float r, Rgb inner, Rgb outer, Rgb rim)
{
    int x0 = int(cx - r - 2), y0 = int(cy - r - 2), x1 = int(cx + r + 2), y1 = int(cy + r + 2);
    c.Fill(Circle(cx, cy, r), rim, 1.0f, x0, y0, x1, y1);
    c.Fill(Circle(cx, cy, r - 1.2f),
           [=](float x, float y) {
               float d = std::sqrt((x - cx) * (x - cx) + (y - cy - r * 0.3f) * (y - cy - r * 0.3f)) / r;
               return MixRgb(inner, outer, std::clamp(d, 0.0f, 1.0f));
           },
           1.0f, x0, y0, x1, y1);
    c.Fill(Ellipse(cx - r * 0.05f, cy - r * 0.5f, r * 0.6f, r * 0.32f), Rgb{1, 1, 1}, 0.35f, x0, y0, x1, y1);
}

// --- bitmap 153: the status strip -----------------------------------------

const Rgb kKey = Rgb8(211, 214, 210);

struct Box {
    float x, y, w, h;
};
// Control places of the strip in pixels (dialog units times two).
const Box kExitButton{14, 2, 108, 30};
const Box kLedScore{602, 0, 68, 32}, kLedLevel{780, 0, 44, 32}, kLedLives{942, 0, 30, 32}, kLedTime{1110, 0, 148, 32};

float StripEdge(float x) { return 37.0f + 2.5f * std::sin(x * 2 * kPi / 190.0f); }

Canvas PaintStrip()
{
    const int W = 2016, H = 64;
    Canvas c(W, H);
    // The shape: a wavy bar, a deeper pod under the gauges and loose bubbles.
    auto pod = RoundRect(540, -20, 1276, 50, 12);
    auto exitPod = RoundRect(6, -20, 130, 42, 9);
    std::vector<std::array<float, 3>> bubbles = {{160, 50, 5},   {177, 58, 3},   {470, 47, 4},   {1318, 49, 6},
                                                 {1337, 58, 3.5f}, {1704, 48, 4},  {1898, 51, 5.5f}, {1914, 59, 2.5f},
                                                 {1290, 56, 2.5f}, {700, 56, 3}};
    auto inBar = [&](float x, float y) { return y < StripEdge(x) || pod(x, y) || exitPod(x, y); };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.Set(x, y, kKey);

    Rgb top = Rgb8(28, 84, 138), mid = Rgb8(10, 40, 88), low = Rgb8(4, 18, 50);
    auto glass = [&](float x, float y) {
        float t = std::clamp(y / 46.0f, 0.0f, 1.0f);
        Rgb col = t < 0.45f ? MixRgb(top, mid, t / 0.45f) : MixRgb(mid, low, (t - 0.45f) / 0.55f);
        float caustic = std::sin(x * 0.045f + std::sin(y * 0.21f + x * 0.003f) * 1.7f) * std::sin(x * 0.0131f - y * 0.09f);
        if (caustic > 0.55f) col = MixRgb(col, Rgb8(70, 200, 230), (caustic - 0.55f) * 0.45f);
        if (y < 17) col = MixRgb(col, Rgb{1, 1, 1}, 0.14f * (1 - y / 17.0f));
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
            int d = 0;
            for (int k = 1; k <= 3 && !d; ++k)
                if (!inBar(fx, fy + k) || !inBar(fx - k, fy) || !inBar(fx + k, fy)) d = k;
            if (d == 1) c.Set(x, y, Rgb8(96, 214, 238));
            else if (d == 2) c.Set(x, y, Rgb8(40, 140, 190));
            else if (d == 3) c.Set(x, y, MixRgb(glass(fx, fy), Rgb8(30, 110, 170), 0.5f));
        }
    for (int x = 0; x < W; ++x) c.Set(x, 0, MixRgb(c.Get(x, 0), Rgb8(150, 236, 250), 0.6f));
    // Bubbles, opaque at their edge for the same reason.
    for (auto& b : bubbles) {
        for (int y = int(b[1] - b[2] - 1); y <= int(b[1] + b[2] + 1); ++y)
            for (int x = int(b[0] - b[2] - 1); x <= int(b[0] + b[2] + 1); ++x) {
                float fx = x + 0.5f, fy = y + 0.5f;
                if (!Circle(b[0], b[1], b[2])(fx, fy)) continue;
                float d = std::sqrt((fx - b[0]) * (fx - b[0]) + (fy - b[1]) * (fy - b[1])) / b[2];
                c.Set(x, y, MixRgb(Rgb8(14, 60, 110), Rgb8(110, 220, 240), d * d));
            }
        c.Fill(Circle(b[0] - b[2] * 0.35f, b[1] - b[2] * 0.35f, b[2] * 0.28f), Rgb{1, 1, 1}, 0.8f, int(b[0] - b[2]), int(b[1] - b[2]),
               int(b[0]), int(b[1]));
    }

    auto inner = [&](Canvas::Inside s) { return [s, &inBar](float x, float y) { return s(x, y) && inBar(x, y); }; };
    // Recess for the Exit button.
    c.Fill(inner(RoundRect(kExitButton.x - 4, -6, kExitButton.x + kExitButton.w + 4, kExitButton.y + kExitButton.h + 4, 5)),
           Rgb8(110, 220, 240), 0.55f, 0, 0, 140, 40);
    c.Fill(RoundRect(kExitButton.x - 3, -6, kExitButton.x + kExitButton.w + 3, kExitButton.y + kExitButton.h + 3, 4), Rgb8(2, 12, 32),
           0.85f, 0, 0, 140, 40);
    // Plaque behind the product line and the link.
    c.Fill(RoundRect(128, 3, 488, 33, 8), Rgb8(110, 220, 240), 0.35f, 120, 0, 500, 40);
    c.Fill(RoundRect(129, 4, 487, 32, 7), Rgb8(3, 16, 40), 0.6f, 120, 0, 500, 40);
    // Gauge panels with a brass bezel round each LED display.
    struct Group {
        float x0, x1;
        Box led;
    };
    for (const Group& g : {Group{546, 680, kLedScore}, Group{726, 834, kLedLevel}, Group{882, 982, kLedLives}, Group{1050, 1268, kLedTime}}) {
        c.Fill(RoundRect(g.x0, -8, g.x1, 43, 8), Rgb8(110, 220, 240), 0.6f, int(g.x0) - 2, 0, int(g.x1) + 2, 46);
        c.Fill(RoundRect(g.x0 + 1, -8, g.x1 - 1, 42, 7), Rgb8(2, 12, 32), 0.7f, int(g.x0) - 2, 0, int(g.x1) + 2, 46);
        const Box& l = g.led;
        c.Fill(RoundRect(l.x - 4, -6, l.x + l.w + 4, l.y + l.h + 4, 4),
               [&](float, float y) { return MixRgb(Rgb8(240, 214, 140), Rgb8(120, 84, 30), std::clamp(y / 36.0f, 0.0f, 1.0f)); }, 1.0f,
               int(l.x) - 6, 0, int(l.x + l.w) + 6, 40);
        c.Fill(RoundRect(l.x - 1, -6, l.x + l.w + 1, l.y + l.h + 1, 1), Rgb8(70, 50, 20), 1.0f, int(l.x) - 6, 0, int(l.x + l.w) + 6, 40);
        for (int y = int(l.y); y < int(l.y + l.h); ++y)
            for (int x = int(l.x); x < int(l.x + l.w); ++x) c.Set(x, y, Rgb8(152, 137, 103));
    }
    // A small shoal passing at the right-hand end.
    PaintFish(c, 1420, 18, 46, true, Rgb8(120, 230, 245), Rgb8(40, 150, 200), Rgb8(4, 20, 50), 0.55f);
    PaintFish(c, 1478, 26, 30, true, Rgb8(120, 230, 245), Rgb8(40, 150, 200), Rgb8(4, 20, 50), 0.45f);
    PaintFish(c, 1530, 14, 22, true, Rgb8(120, 230, 245), Rgb8(40, 150, 200), Rgb8(4, 20, 50), 0.4f);
    PaintFish(c, 1760, 22, 38, false, Rgb8(255, 190, 120), Rgb8(220, 110, 60), Rgb8(40, 20, 10), 0.45f);
    for (int i = 0; i < 9; ++i) {
        float bx = 1600 + i * 31.0f + 9 * std::sin(i * 1.7f), by = 8 + (i * 7) % 22, br = 1.5f + (i % 3);
        c.Fill(Ring(bx, by, br * 0.6f, br), Rgb8(150, 236, 250), 0.6f, int(bx - 5), int(by - 5), int(bx + 5), int(by + 5));
    }
    return c;
}

// --- caption bar pictures -------------------------------------------------

Rgb CaptionGlass(float y)
{
    if (y < 13) return MixRgb(Rgb8(240, 250, 254), Rgb8(196, 232, 246), y / 13.0f);
    return MixRgb(Rgb8(142, 204, 230), Rgb8(176, 224, 242), (y - 13) / 15.0f);
}
const Rgb kCaptionLine = Rgb8(30, 80, 136);

void PaintCaptionBase(Canvas& c, int yOffset)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            int gy = y + yOffset;
            Rgb col = CaptionGlass(gy + 0.5f);
            if (gy == 0 || gy == 27) col = kCaptionLine;
            else if (gy == 1) col = Rgb{1, 1, 1};
            c.Set(x, y, col);
        }
}

Canvas PaintCaptionLeft()
{
    Canvas c(55, 28);
    PaintCaptionBase(c, 0);
    for (int y = 0; y < 28; ++y) c.Set(0, y, kCaptionLine);
    for (int y = 1; y < 27; ++y) c.Set(1, y, Rgb{1, 1, 1});
    PaintGlassDisc(c, 24, 14, 11.5f, Rgb8(40, 130, 200), Rgb8(8, 40, 96), Rgb8(20, 70, 130));
    PaintFish(c, 24, 15, 15, false, Rgb{1, 1, 1}, Rgb8(150, 230, 248), Rgb8(10, 50, 100));
    for (int i = 0; i < 3; ++i)
        c.Fill(Ring(38.5f + i * 3, 9 - i * 3.2f, 0.8f, 1.6f + i * 0.2f), Rgb8(40, 120, 190), 0.9f, 34, 0, 50, 14);
    return c;
}

Canvas PaintCaptionMiddle()
{
    Canvas c(2, 28);
    PaintCaptionBase(c, 0);
    return c;
}

Canvas PaintCaptionRight()
{
    Canvas c(129, 28);
    PaintCaptionBase(c, 0);
    for (int k = 0; k < 3; ++k) {
        float y0 = 8 + k * 5.0f;
        c.Fill([=](float x, float y) { return std::fabs(y - (y0 + 1.6f * std::sin(x * 0.35f))) < 0.7f && x < 54; },
               [](float x, float) { return MixRgb(Rgb8(176, 224, 242), Rgb8(40, 130, 190), std::clamp(x / 50.0f, 0.0f, 1.0f)); }, 0.6f,
               0, 2, 56, 26);
    }
    for (int y = 0; y < 28; ++y) c.Set(128, y, kCaptionLine);
    for (int y = 1; y < 27; ++y) c.Set(127, y, Rgb8(210, 238, 248));
    return c;
}

Canvas PaintCaptionButtons()
{
    Canvas c(60, 21);
    PaintCaptionBase(c, 4);
    auto glyphColour = Rgb{1, 1, 1};
    PaintGlassDisc(c, 10, 10.5f, 8, Rgb8(90, 190, 230), Rgb8(20, 90, 160), Rgb8(20, 70, 130));
    c.Fill(RoundRect(6, 12, 14, 14.2f, 0.8f), glyphColour, 1.0f, 0, 0, 20, 20);
    PaintGlassDisc(c, 30, 10.5f, 8, Rgb8(90, 190, 230), Rgb8(20, 90, 160), Rgb8(20, 70, 130));
    c.Fill(Minus(RoundRect(26, 7, 34, 14.5f, 0.5f), RoundRect(27.4f, 9, 32.6f, 13.1f, 0)), glyphColour, 1.0f, 20, 0, 40, 20);
    PaintGlassDisc(c, 50, 10.5f, 8, Rgb8(250, 140, 110), Rgb8(170, 40, 30), Rgb8(120, 30, 20));
    c.Fill(Union(Segment(46.5f, 7, 53.5f, 14, 1.1f), Segment(53.5f, 7, 46.5f, 14, 1.1f)), glyphColour, 1.0f, 40, 0, 59, 20);
    return c;
}

Canvas PaintBorderTile()
{
    // Row 0 is what the side borders show (each copy one pixel lower);
    // columns 0 and 1 are what the bottom border shows (each copy two pixels on).
    Canvas c(9, 4);
    const Rgb dark = Rgb8(14, 46, 88), aqua = Rgb8(70, 182, 222), light = Rgb8(196, 240, 250), mid = Rgb8(28, 106, 166);
    const Rgb side[9] = {dark, aqua, light, aqua, mid, mid, mid, aqua, dark};
    const Rgb bottom[4] = {light, aqua, mid, dark};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) c.Set(x, y, x < 2 ? bottom[y] : (y == 0 ? side[x] : MixRgb(side[x], bottom[y], 0.5f)));
    c.Set(0, 0, light);
    c.Set(1, 0, light);
    return c;
}

// --- icons -----------------------------------------------------------------

Canvas PaintExitIcon()
{
    Canvas c(32, 32);
    c.Fill(RoundRect(4, 2, 20, 30, 2.5f), Rgb8(10, 40, 90), 1.0f, 0, 0, 31, 31);
    c.Fill(RoundRect(6.5f, 4.5f, 17.5f, 28, 1),
           [](float, float y) { return MixRgb(Rgb8(150, 230, 248), Rgb8(30, 120, 190), std::clamp((y - 4) / 24, 0.0f, 1.0f)); }, 1.0f, 0,
           0, 31, 31);
    c.Fill(Circle(15, 17, 1.3f), Rgb8(250, 210, 90), 1.0f, 10, 10, 20, 22);
    auto arrow = Union(Segment(12, 16, 24, 16, 2.4f), Polygon({{21, 7.5f}, {30.5f, 16}, {21, 24.5f}}));
    auto outline = Union(Segment(12, 16, 24, 16, 3.6f), Polygon({{19.6f, 5}, {32, 16}, {19.6f, 27}}));
    c.Fill(outline, Rgb8(90, 40, 0), 1.0f, 0, 0, 31, 31);
    c.Fill(arrow, [](float, float y) { return MixRgb(Rgb8(255, 200, 90), Rgb8(235, 110, 20), std::clamp((y - 8) / 16, 0.0f, 1.0f)); },
           1.0f, 0, 0, 31, 31);
    return c;
}

Canvas PaintAddFishIcon()
{
    Canvas c(32, 32);
    auto shape = FishShape(15, 18, 27, true);
    c.Fill([&](float x, float y) { return shape(x - 0.9f, y) || shape(x + 0.9f, y) || shape(x, y - 0.9f) || shape(x, y + 0.9f); },
           Rgb8(10, 50, 100), 1.0f, 0, 0, 31, 31);
    PaintFish(c, 15, 18, 27, true, Rgb8(130, 236, 250), Rgb8(20, 120, 190), Rgb8(5, 30, 60));
    c.Fill(Circle(25, 7, 6.8f), Rgb8(10, 70, 30), 1.0f, 16, 0, 31, 15);
    c.Fill(Circle(25, 7, 5.8f), [](float, float y) { return MixRgb(Rgb8(140, 230, 130), Rgb8(30, 150, 60), y / 13); }, 1.0f, 16, 0, 31, 15);
    c.Fill(Union(RoundRect(21.5f, 6, 28.5f, 8, 0.5f), RoundRect(24, 3.5f, 26, 10.5f, 0.5f)), Rgb{1, 1, 1}, 1.0f, 16, 0, 31, 15);
    return c;
}

Canvas PaintImageIcon()
{
    Canvas c(32, 32);
    c.Fill(RoundRect(1.5f, 4.5f, 30.5f, 27.5f, 2), Rgb8(10, 40, 90), 1.0f, 0, 0, 31, 31);
    c.Fill(RoundRect(3.5f, 6.5f, 28.5f, 25.5f, 0.5f),
           [](float, float y) { return MixRgb(Rgb8(160, 230, 250), Rgb8(10, 70, 150), std::clamp((y - 6) / 19, 0.0f, 1.0f)); }, 1.0f, 0, 0,
           31, 31);
    c.Fill(Circle(22, 11, 2.6f), Rgb8(255, 244, 180), 1.0f, 16, 6, 28, 16);
    for (int k = 0; k < 3; ++k)
        c.Fill(Ring(12, 19, 1.5f + k * 2.6f, 2.3f + k * 2.6f), Rgb8(200, 245, 255), 0.8f - k * 0.2f, 3, 7, 28, 25);
    c.Fill(Polygon({{3.5f, 25.5f}, {10, 21}, {14, 23.5f}, {20, 19}, {28.5f, 25.5f}}), Rgb8(30, 120, 80), 1.0f, 0, 14, 31, 28);
    return c;
}

Canvas PaintMusicIcon()
{
    Canvas c(24, 24);
    PaintGlassDisc(c, 12, 12, 11.3f, Rgb8(90, 200, 235), Rgb8(12, 70, 140), Rgb8(8, 40, 90));
    Rgb w{1, 1, 1};
    c.Fill(Ellipse(8.2f, 16.6f, 2.6f, 2), w, 1.0f, 0, 0, 23, 23);
    c.Fill(Ellipse(15.6f, 15.2f, 2.6f, 2), w, 1.0f, 0, 0, 23, 23);
    c.Fill(RoundRect(9.6f, 6.5f, 10.9f, 16.5f, 0), w, 1.0f, 0, 0, 23, 23);
    c.Fill(RoundRect(17, 5, 18.3f, 15, 0), w, 1.0f, 0, 0, 23, 23);
    c.Fill(Polygon({{9.6f, 6.5f}, {18.3f, 5}, {18.3f, 7.6f}, {9.6f, 9.1f}}), w, 1.0f, 0, 0, 23, 23);
    return c;
}

Canvas PaintAppIcon()
{
    Canvas c(32, 32);
    PaintGlassDisc(c, 16, 16, 15.3f, Rgb8(40, 140, 210), Rgb8(6, 30, 80), Rgb8(90, 210, 240));
    PaintFish(c, 15.5f, 17.5f, 22, true, Rgb8(255, 200, 110), Rgb8(230, 90, 40), Rgb8(30, 10, 0));
    c.Fill(Ring(24, 8, 1, 2), Rgb8(200, 245, 255), 0.9f, 18, 2, 30, 14);
    c.Fill(Ring(21, 4.5f, 0.6f, 1.3f), Rgb8(200, 245, 255), 0.9f, 16, 0, 26, 10);
    return c;
}

Canvas PaintHandCursor()
{
    Canvas c(32, 32);
    auto hand = [](float e) {
        auto finger = RoundRect(4 - e, 0 - e, 9 + e, 17 + e, 2.5f + e);
        auto k1 = RoundRect(8.5f - e, 8 - e, 13 + e, 18 + e, 2.2f + e);
        auto k2 = RoundRect(12.5f - e, 9 - e, 17 + e, 19 + e, 2.2f + e);
        auto k3 = RoundRect(16.5f - e, 10.5f - e, 21 + e, 20 + e, 2.2f + e);
        auto palm = RoundRect(4 - e, 13 - e, 21 + e, 27 + e, 4 + e);
        auto thumb = Polygon({{4.5f - e, 15 - e}, {0 - e, 12 - e}, {-1 - e, 14.5f}, {4 - e, 22 + e}});
        return Union(Union(Union(finger, k1), Union(k2, k3)), Union(palm, thumb));
    };
    c.Fill(hand(1.0f), Rgb{0, 0, 0}, 1.0f, 0, 0, 31, 31, false);
    c.Fill(hand(0.0f), Rgb{1, 1, 1}, 1.0f, 0, 0, 31, 31, false);
    for (float x : {12.5f, 16.5f})
        c.Fill(Segment(x, 16, x, 19.5f, 0.5f), Rgb{0, 0, 0}, 1.0f, 0, 0, 31, 31, false);
    return c;
}

bool WriteTable(const std::string& dir, const std::vector<Art>& arts)
{
    std::string path = dir + "/UiArtTable.cpp";
    FILE* f = std::fopen((path + ".tmp").c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "// Generated by tools/uiart; do not edit.\n#include \"res/UiArtData.h\"\n\nnamespace {\n");
    for (const Art& a : arts) {
        std::vector<uint8_t> px = a.alpha ? a.canvas.Rgba32() : a.canvas.Rgb24({0, 0, 0});
        std::fprintf(f, "const unsigned char k%d[] = {", a.id);
        for (size_t i = 0; i < px.size(); ++i) std::fprintf(f, "%s%u,", i % 40 == 0 ? "\n" : "", px[i]);
        std::fprintf(f, "\n};\n");
    }
    std::fprintf(f, "}  // namespace\n\nextern const UiArtEntry g_uiArtTable[] = {\n");
    for (const Art& a : arts)
        std::fprintf(f, "    {%d, %d, %d, %d, %d, %d, k%d},\n", a.id, a.canvas.Width(), a.canvas.Height(), a.alpha ? 4 : 3, a.hotX,
                     a.hotY, a.id);
    std::fprintf(f, "};\nextern const int g_uiArtCount = %zu;\n", arts.size());
    if (std::fclose(f) != 0) return false;
    return std::rename((path + ".tmp").c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: uiart_gen OUTDIR\n");
        return 2;
    }
    std::string dir = argv[1];
    std::vector<Art> arts;
    arts.push_back({153, false, 0, 0, PaintStrip()});
    arts.push_back({143, false, 0, 0, PaintCaptionLeft()});
    arts.push_back({144, false, 0, 0, PaintCaptionMiddle()});
    arts.push_back({147, false, 0, 0, PaintCaptionRight()});
    arts.push_back({142, false, 0, 0, PaintCaptionButtons()});
    arts.push_back({148, false, 0, 0, PaintBorderTile()});
    arts.push_back({175, true, 0, 0, PaintExitIcon()});
    arts.push_back({180, true, 0, 0, PaintAddFishIcon()});
    arts.push_back({232, true, 0, 0, PaintImageIcon()});
    arts.push_back({253, true, 0, 0, PaintMusicIcon()});
    arts.push_back({128, true, 0, 0, PaintAppIcon()});
    arts.push_back({281, true, 6, 0, PaintHandCursor()});
    for (const Art& a : arts) {
        std::string name = dir + "/" + std::to_string(a.id) + ".bmp";
        if (!a.canvas.WriteBmp(name, a.alpha, {0, 0, 0})) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
    }
    if (!WriteTable(dir, arts)) {
        std::fprintf(stderr, "cannot write the table in %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
