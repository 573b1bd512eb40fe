// The tool bar's icons and the view's tool cursors, in the glass and aqua of the
// status strip. Icons have a navy outline to stand out on the bar's grey buttons;
// cursors are pale with an ink outline so that they read over the dark tank.
#include <cmath>

#include "Painters.h"
#include "UiPieces.h"

namespace assetgen {

using namespace paint;

namespace {

const Rgb kNavy = Hex(0x0A285A);   // icon outlines
const Rgb kInk = Hex(0x04102A);    // cursor outlines
const Rgb kWhite{1, 1, 1};
const Rgb kPale = Hex(0xC4EEF8);
const Rgb kAqua = Hex(0x46C8E6);
const Rgb kGlassTop = Hex(0x96E6F8), kGlassBottom = Hex(0x1E78BE);
const Rgb kOrangeTop = Hex(0xFFC85A), kOrangeBottom = Hex(0xEB6E14);
const Rgb kBrassTop = Hex(0xF0D68C), kBrassBottom = Hex(0x8A6024);
const Rgb kFlakes[4] = {Hex(0xFF8C28), Hex(0xFFD250), Hex(0xE8503C), Hex(0x78D25A)};

Shader VerticalShade(Rgb top, Rgb bottom, float y0, float y1)
{
    return [=](float, float y) { return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0))); };
}

// The shape with an outline of the given width around it.
void Outlined(Canvas& c, const Shape& s, const Shader& fill, Rgb outline, float width)
{
    FillShape(c, Grown(s, width), outline, 1.0f, 0, 0, c.Width() - 1, c.Height() - 1);
    FillShape(c, s, fill, 1.0f, 0, 0, c.Width() - 1, c.Height() - 1);
}

// --- the food can: local frame with its axis up, the lid at v = -9 --------------

struct Frame {
    float ox, oy, scale, angle;
    Shape Put(Shape s) const { return Placed(std::move(s), ox, oy, scale, angle); }
    std::pair<float, float> Local(float x, float y) const { return ToLocal(x, y, ox, oy, scale, angle); }
};

void PaintFoodCan(Canvas& c, const Frame& f, Rgb outline, float outlineWidth)
{
    Shape body = f.Put(RoundRect(-6, -9, 6, 9, 1.8f));
    // A cylinder: dark at both sides, a light band left of the middle.
    auto cylinder = [f](Rgb dark, Rgb light) {
        return [f, dark, light](float x, float y) {
            float u = f.Local(x, y).first / 6.0f;
            float k = 1 - std::fabs(u + 0.25f) / 1.25f;
            return Mix(dark, light, Clamp01(k * k * 1.2f));
        };
    };
    Outlined(c, body, cylinder(Hex(0x0C3C6C), Hex(0x6ED2F0)), outline, outlineWidth);
    // The label with a little fish, and the pierced lid.
    FillShape(c, f.Put(RoundRect(-6, -3.5f, 6, 5, 0)), cylinder(Hex(0xB4460A), Hex(0xFFC060)), 1.0f, 0, 0, c.Width() - 1,
              c.Height() - 1);
    FillShape(c, f.Put(FishShape(0.5f, 0.8f, 7.5f, true)), kWhite, 0.9f, 0, 0, c.Width() - 1, c.Height() - 1);
    FillShape(c, f.Put(RoundRect(-6, -9, 6, -6.3f, 1.5f)), cylinder(Hex(0x5A7C90), Hex(0xF2FCFF)), 1.0f, 0, 0,
              c.Width() - 1, c.Height() - 1);
    FillShape(c, f.Put(RoundRect(-6, 7.2f, 6, 9, 1.2f)), cylinder(Hex(0x5A7C90), Hex(0xD8F0F8)), 1.0f, 0, 0, c.Width() - 1,
              c.Height() - 1);
    for (float u : {-3.0f, 0.0f, 3.0f})
        FillShape(c, f.Put(Circle(u, -7.6f, 0.8f)), Hex(0x1A2A3A), 1.0f, 0, 0, c.Width() - 1, c.Height() - 1);
}

// Flakes: small turned squares of food colours with a thin dark edge.
void PaintFlakes(Canvas& c, const float (*flakes)[3], int count, float size, Rgb edge)
{
    for (int i = 0; i < count; ++i) {
        Shape flake = Placed(RoundRect(-size, -size * 0.8f, size, size * 0.8f, 0.3f), flakes[i][0], flakes[i][1], 1,
                             flakes[i][2]);
        FillShape(c, Grown(flake, 0.7f), edge, 0.85f, 0, 0, c.Width() - 1, c.Height() - 1);
        FillShape(c, flake, kFlakes[i % 4], 1.0f, 0, 0, c.Width() - 1, c.Height() - 1);
    }
}

// --- cursor parts ------------------------------------------------------------------

// The hand pointing up with its fingertip at (ox + 6.5, oy); pressed shows it darker.
void PaintHand(Canvas& c, float ox, float oy, float scale, Rgb outline, bool pressed)
{
    const float s = scale;
    Shape hand = Placed(PointingHand(0, 0, 0), ox, oy, s, 0);
    Rgb top = pressed ? kPale : kWhite, bottom = pressed ? Hex(0x7CCDE6) : kPale;
    Outlined(c, hand, VerticalShade(top, bottom, oy, oy + 27 * s), outline, 1.0f);
    for (float x : {12.5f, 16.5f})
        FillShape(c, Placed(Segment(x, 16, x, 19.5f, 0.55f), ox, oy, s, 0), outline, 0.8f, 0, 0, c.Width() - 1,
                  c.Height() - 1);
}

// Four arrows along the diagonals between radius r0 and r1; the head at r1 when
// they point out, at r0 when they point in.
void PaintDiagonalArrows(Canvas& c, float cx, float cy, float r0, float r1, bool outward, Rgb top, Rgb bottom)
{
    Shape arrows;
    for (int k = 0; k < 4; ++k) {
        float head = outward ? r1 : r0, tail = outward ? r0 : r1, dir = outward ? 1.0f : -1.0f;
        Shape one = Union(Segment(tail, 0, head - dir * 3, 0, 1.3f),
                          Polygon({{head, 0}, {head - dir * 4.8f, -3.6f}, {head - dir * 4.8f, 3.6f}}));
        one = Placed(one, cx, cy, 1, 45.0f + 90.0f * k);
        arrows = arrows ? Union(arrows, one) : one;
    }
    Outlined(c, arrows, VerticalShade(top, bottom, cy - r1, cy + r1), kInk, 1.0f);
}

// The camera's lens in the middle of the zoom cursors.
void PaintLensEye(Canvas& c, float cx, float cy, bool lit)
{
    FillShape(c, Circle(cx, cy, 5.2f), kInk, 1.0f, 0, 0, 31, 31);
    PaintGlassDisc(c, cx, cy, 4.3f, lit ? Hex(0xBEF4FF) : Hex(0x46AADC), lit ? Hex(0x2E9AD2) : Hex(0x0C3A78),
                   Hex(0x9EE6F8));
}

// A magnifier: the lens centred at (12.5, 12.5), its handle to the lower right.
void PaintMagnifier(Canvas& c, bool plus, bool pressed)
{
    const float cx = 12.5f, cy = 12.5f;
    Shape handle = Segment(20, 20, 28, 28, 2.4f);
    Outlined(c, handle, VerticalShade(kBrassTop, kBrassBottom, 19, 30), kInk, 1.0f);
    FillShape(c, Ring(cx, cy, 8, 11.5f), kInk, 1.0f, 0, 0, 31, 31);
    FillShape(c, Circle(cx, cy, 8.2f), pressed ? Hex(0xB4F0FF) : Hex(0x7AD6F0), pressed ? 0.7f : 0.42f, 0, 0, 31, 31);
    FillShape(c, Ring(cx, cy, 8.6f, 10.6f), VerticalShade(kWhite, Hex(0x5AB8DC), cy - 11, cy + 11), 1.0f, 0, 0, 31, 31);
    FillShape(c, Ellipse(cx - 2.5f, cy - 3.5f, 3.2f, 1.6f), kWhite, 0.7f, 0, 0, 31, 31);
    Shape sign = RoundRect(cx - 5, cy - 1.2f, cx + 5, cy + 1.2f, 0.4f);
    if (plus) sign = Union(sign, RoundRect(cx - 1.2f, cy - 5, cx + 1.2f, cy + 5, 0.4f));
    Outlined(c, sign, pressed ? VerticalShade(kOrangeTop, kOrangeBottom, cy - 5, cy + 5) : VerticalShade(kWhite, kWhite, 0, 1),
             kInk, 0.9f);
}

// Reticle for the game: a ring with four ticks round the player's fish.
void PaintReticle(Canvas& c, bool locked)
{
    const float cx = 15.5f, cy = 15.5f;
    float r = locked ? 8.5f : 11;
    Shape ring = Ring(cx, cy, r - 1.1f, r + 1.1f);
    for (int k = 0; k < 4; ++k) {
        float a = k * 3.14159265f / 2, ca = std::cos(a), sa = std::sin(a);
        float t0 = locked ? r + 1.5f : r + 0.5f, t1 = locked ? r + 5.5f : r + 4.5f;
        ring = Union(ring, Segment(cx + ca * t0, cy + sa * t0, cx + ca * t1, cy + sa * t1, 1.1f));
    }
    Rgb light = locked ? Hex(0xB4F6FF) : kWhite, dark = locked ? kAqua : kPale;
    Outlined(c, ring, VerticalShade(light, dark, cy - r, cy + r), kInk, 1.0f);
    FillShape(c, Grown(FishShape(cx, cy, 12, true), 1.0f), kInk, 1.0f, 0, 0, 31, 31);
    PaintFish(c, cx, cy, 12, true, kOrangeTop, kOrangeBottom, kInk);
}

Canvas NewCursor() { return Canvas(32, 32, {}, 0); }

Canvas GameCursor(bool down)
{
    Canvas c = NewCursor();
    PaintReticle(c, down);
    return c;
}

Canvas TouchCursor(bool down)
{
    Canvas c = NewCursor();
    if (down) {
        // Rings spreading from the fingertip.
        Shape rings = Union(Ring(9.5f, 3, 4.4f, 5.4f), Ring(9.5f, 3, 7.2f, 8.0f));
        FillShape(c, rings, kAqua, 0.9f, 0, 0, 31, 31);
    }
    PaintHand(c, 3, 2, 1, kInk, down);
    return c;
}

Canvas FeedCursor(bool down)
{
    Canvas c = NewCursor();
    if (!down) {
        PaintFoodCan(c, {16, 14, 1.2f, 0}, kInk, 1.0f);
        return c;
    }
    // Turned over, the lid at the lower left, flakes falling from it.
    const float flakes[][3] = {{9, 17, 20}, {13, 19.5f, 70}, {8, 22, 35}, {11.5f, 25, 10}, {6, 27, 60}, {10, 29.5f, 30}};
    PaintFlakes(c, flakes, 6, 1.3f, kInk);
    PaintFoodCan(c, {20, 9, 1, -120}, kInk, 1.0f);
    return c;
}

Canvas LargerCursor(bool down)
{
    Canvas c = NewCursor();
    PaintMagnifier(c, true, down);
    return c;
}

Canvas SmallerCursor(bool down)
{
    Canvas c = NewCursor();
    PaintMagnifier(c, false, down);
    return c;
}

Canvas RippleCursor()
{
    Canvas c = NewCursor();
    const float cx = 16.5f, cy = 25.5f;
    auto ellipseRing = [&](float rx, float ry, float w) { return Minus(Ellipse(cx, cy, rx, ry), Ellipse(cx, cy, rx - w, ry - w * 0.6f)); };
    Outlined(c, Union(ellipseRing(13.5f, 4.6f, 1.6f), ellipseRing(7.5f, 2.6f, 1.4f)), VerticalShade(kWhite, kAqua, cy - 5, cy + 5),
             kInk, 1.0f);
    Shape drop = Union(Circle(cx, 13.5f, 5), Polygon({{cx - 4.6f, 11.6f}, {cx, 1.5f}, {cx + 4.6f, 11.6f}}));
    Outlined(c, drop, VerticalShade(Hex(0xD2F6FF), Hex(0x2E9AD2), 2, 18.5f), kInk, 1.0f);
    FillShape(c, Ellipse(cx - 1.8f, 12.5f, 1.2f, 2.4f), kWhite, 0.85f, 0, 0, 31, 31);
    return c;
}

Canvas ZoomCursor(bool in, bool down)
{
    Canvas c = NewCursor();
    const float cx = 15.5f, cy = 15.5f;
    // Held, the arrows have moved a step on and glow.
    float shift = down ? 1.5f : 0;
    float r0 = in ? 7 + shift : 7, r1 = in ? 14 + shift : 14 - shift;
    if (!in && down) r0 = 7 - shift * 0.6f;
    PaintDiagonalArrows(c, cx, cy, r0, r1, in, down ? Hex(0xB4F6FF) : kWhite, down ? kAqua : kPale);
    PaintLensEye(c, cx, cy, down);
    return c;
}

} // namespace

// --- the tool bar's icons, 40 x 40 --------------------------------------------------

Canvas PaintFeedIcon()
{
    Canvas c(40, 40, {}, 0);
    // A small fish waiting below, flakes falling from the tipped can.
    FillShape(c, Grown(FishShape(9.5f, 34, 15, false), 1.0f), kNavy, 1.0f, 0, 0, 39, 39);
    PaintFish(c, 9.5f, 34, 15, false, kGlassTop, kGlassBottom, kNavy);
    const float flakes[][3] = {{14, 22.5f, 20}, {18.5f, 23.5f, 70}, {12, 26, 35}, {16.5f, 27.5f, 10},
                               {21, 27, 60},    {14, 30.5f, 30},    {19, 31, 50}};
    PaintFlakes(c, flakes, 7, 1.5f, kNavy);
    PaintFoodCan(c, {24.5f, 14, 1.2f, -120}, kNavy, 1.2f);
    return c;
}

Canvas PaintTouchIcon()
{
    Canvas c(40, 40, {}, 0);
    FillShape(c, Grown(FishShape(17, 10, 25, true), 1.1f), kNavy, 1.0f, 0, 0, 39, 39);
    PaintFish(c, 17, 10, 25, true, kOrangeTop, kOrangeBottom, kNavy);
    // Where the finger touches, the water stirs.
    for (float side : {-1.0f, 1.0f}) {
        Shape arc = Segment(20 + side * 4.5f, 16.5f, 20 + side * 7.5f, 18.5f, 0.9f);
        FillShape(c, Grown(arc, 0.8f), kNavy, 1.0f, 0, 0, 39, 39);
        FillShape(c, arc, kAqua, 1.0f, 0, 0, 39, 39);
    }
    PaintHand(c, 20.0f - 6.5f * 0.82f, 16.5f, 0.82f, kNavy, false);
    return c;
}

Canvas PaintCameraIcon()
{
    Canvas c(40, 40, {}, 0);
    Shape body = Union(RoundRect(2.5f, 11, 37.5f, 34, 4), RoundRect(12.5f, 6.5f, 27.5f, 13, 2));
    Outlined(c, body, VerticalShade(Hex(0x6CC4E8), Hex(0x0C3470), 6.5f, 34), kNavy, 1.3f);
    // A lighter band along the top, the shutter button and the flash window.
    FillShape(c, RoundRect(4, 12.5f, 36, 15.5f, 1.5f), kWhite, 0.3f, 0, 0, 39, 39);
    Outlined(c, RoundRect(29, 7.5f, 34.5f, 11, 1), VerticalShade(kOrangeTop, kOrangeBottom, 7.5f, 11), kNavy, 1.0f);
    Outlined(c, RoundRect(5.5f, 15, 10.5f, 19, 1), VerticalShade(kWhite, kPale, 15, 19), kNavy, 0.8f);
    // The lens: a steel ring round a deep glass disc.
    FillShape(c, Circle(20, 23, 10.6f), kNavy, 1.0f, 0, 0, 39, 39);
    FillShape(c, Circle(20, 23, 9.6f), VerticalShade(kWhite, Hex(0x7E9CB0), 13, 33), 1.0f, 0, 0, 39, 39);
    FillShape(c, Circle(20, 23, 7.4f), kNavy, 1.0f, 0, 0, 39, 39);
    PaintGlassDisc(c, 20, 23, 6.6f, Hex(0x5ABEEA), Hex(0x06204E), Hex(0x1A5C9A));
    FillShape(c, Circle(17.6f, 20.4f, 1.5f), kWhite, 0.9f, 0, 0, 39, 39);
    return c;
}

Canvas PaintTankSettingsIcon()
{
    Canvas c(40, 40, {}, 0);
    // The tank: glass with water, sand, a plant and a fish.
    FillShape(c, RoundRect(1.5f, 5, 33.5f, 32, 2.5f), kNavy, 1.0f, 0, 0, 39, 39);
    FillShape(c, RoundRect(3, 6.5f, 32, 30.5f, 1.2f), [](float, float y) {
        if (y < 11) return Hex(0xDCF4FA);
        return Mix(Hex(0x8EE0F6), Hex(0x1C68B0), Clamp01((y - 11) / 19));
    }, 1.0f, 0, 0, 39, 39);
    FillShape(c, Segment(3, 11, 32, 11, 0.5f), kWhite, 0.9f, 0, 0, 39, 39);
    FillShape(c, Polygon({{3, 27}, {12, 25.5f}, {22, 26.5f}, {32, 25}, {32, 30.5f}, {3, 30.5f}}),
              VerticalShade(Hex(0xF0D496), Hex(0xB08448), 25, 30.5f), 1.0f, 0, 0, 39, 39);
    for (float x : {7.0f, 9.5f})
        FillShape(c, [x](float px, float py) { return py > 14 && py < 27 && std::fabs(px - (x + 1.2f * std::sin(py * 0.6f))) < 0.9f; },
                  VerticalShade(Hex(0x9CE678), Hex(0x2E8C3C), 14, 27), 1.0f, 0, 0, 39, 39);
    PaintFish(c, 19, 18, 12, true, kOrangeTop, kOrangeBottom, kNavy);
    FillShape(c, RoundRect(1, 3.5f, 34, 7, 1.5f), VerticalShade(Hex(0x6CC4E8), Hex(0x0C3470), 3.5f, 7), 1.0f, 0, 0, 39, 39);
    FillShape(c, RoundRect(4, 8, 6, 28, 1), kWhite, 0.35f, 0, 0, 39, 39);
    // The gear over its corner.
    const float gx = 29.5f, gy = 29.5f;
    Shape gear = Circle(gx, gy, 7);
    for (int k = 0; k < 8; ++k) gear = Union(gear, Placed(RoundRect(-1.9f, -9.4f, 1.9f, -5, 0.7f), gx, gy, 1, k * 45.0f));
    gear = Minus(gear, Circle(gx, gy, 2.6f));
    Outlined(c, gear, VerticalShade(kBrassTop, kBrassBottom, gy - 9, gy + 9), kNavy, 1.2f);
    FillShape(c, Ring(gx, gy, 2.6f, 3.8f), kNavy, 0.7f, 0, 0, 39, 39);
    return c;
}

// --- the view's cursors ---------------------------------------------------------------

std::vector<ToolCursor> ToolCursors()
{
    return {
        {379, "GameUp", 15, 15, [] { return GameCursor(false); }},
        {380, "GameDown", 15, 15, [] { return GameCursor(true); }},
        {158, "TouchUp", 9, 2, [] { return TouchCursor(false); }},
        {159, "TouchDown", 9, 2, [] { return TouchCursor(true); }},
        {163, "FeedUp", 16, 3, [] { return FeedCursor(false); }},
        {164, "FeedDown", 12, 13, [] { return FeedCursor(true); }},
        {167, "LargerUp", 12, 12, [] { return LargerCursor(false); }},
        {177, "LargerDown", 12, 12, [] { return LargerCursor(true); }},
        {169, "SmallerUp", 12, 12, [] { return SmallerCursor(false); }},
        {178, "SmallerDown", 12, 12, [] { return SmallerCursor(true); }},
        {234, "Ripple", 16, 25, RippleCursor},
        {252, "ZoomInUp", 15, 15, [] { return ZoomCursor(true, false); }},
        {249, "ZoomInDown", 15, 15, [] { return ZoomCursor(true, true); }},
        {250, "ZoomOutUp", 15, 15, [] { return ZoomCursor(false, false); }},
        {251, "ZoomOutDown", 15, 15, [] { return ZoomCursor(false, true); }},
    };
}

} // namespace assetgen
