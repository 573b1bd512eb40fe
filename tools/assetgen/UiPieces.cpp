/*
 * Shared drawing pieces: a fish outline built from an ellipse body, a tail polygon and a fin; a
 * painter that fills it with a vertical gradient and adds an eye; a shaded glass disc; and a
 * pointing-hand outline that can be grown by a margin. The shapes are predicates, so callers can
 * grow, union or place them before filling. Each painter passes FillShape a box around its piece
 * as the last four arguments.
 */
#include "UiPieces.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace paint;

Shape FishShape(float cx, float cy, float len, bool facingLeft)
{
    // The body centre moves 0.1·len toward the head. The tail runs from 0.85·rx behind it to half
    // a length behind cx. For len 20 facing left at cx 0: body at -2 with rx 7.2, tail root at
    // 4.12, tail end at 10.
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

void PaintFish(Canvas& c, float cx, float cy, float len, bool left, Rgb top, Rgb bottom, Rgb eye, float a)
{
    // The shade spans cy ± 0.25·len, clamped. The eye sits 0.3·len ahead of the centre, with a
    // radius of at least 0.9 so that small fish keep a visible eye.
    float ry = len * 0.25f;
    FillShape(
        c, FishShape(cx, cy, len, left),
        [&](float, float y) { return Mix(top, bottom, std::clamp((y - cy + ry) / (2 * ry), 0.0f, 1.0f)); }, a,
        int(cx - len), int(cy - len), int(cx + len), int(cy + len));
    float ex = cx + (left ? -len * 0.3f : len * 0.3f);
    FillShape(c, Circle(ex, cy - len * 0.04f, std::max(len * 0.045f, 0.9f)), eye, a, int(ex - 4), int(cy - 5),
              int(ex + 4), int(cy + 4));
}

void PaintGlassDisc(Canvas& c, float cx, float cy, float r, Rgb inner, Rgb outer, Rgb rim)
{
    int x0 = int(cx - r - 2), y0 = int(cy - r - 2), x1 = int(cx + r + 2), y1 = int(cy + r + 2);
    FillShape(c, Circle(cx, cy, r), rim, 1.0f, x0, y0, x1, y1);
    FillShape(
        c, Circle(cx, cy, r - 1.2f),
        [=](float x, float y) {
            // Distance is measured from a point 0.3·r below the centre, so the light inner colour
            // sits low. The rim disc shows as a 1.2-pixel ring around it.
            float d = std::sqrt((x - cx) * (x - cx) + (y - cy - r * 0.3f) * (y - cy - r * 0.3f)) / r;
            return Mix(inner, outer, std::clamp(d, 0.0f, 1.0f));
        },
        1.0f, x0, y0, x1, y1);
    FillShape(c, Ellipse(cx - r * 0.05f, cy - r * 0.5f, r * 0.6f, r * 0.32f), Rgb{1, 1, 1}, 0.35f, x0, y0, x1, y1);
}

// e grows every part by the same margin, so a hand with e = 1 under one with e = 0 gives a
// one-pixel outline.
Shape PointingHand(float ox, float oy, float e)
{
    auto finger = RoundRect(ox + 4 - e, oy + 0 - e, ox + 9 + e, oy + 17 + e, 2.5f + e);
    auto k1 = RoundRect(ox + 8.5f - e, oy + 8 - e, ox + 13 + e, oy + 18 + e, 2.2f + e);
    auto k2 = RoundRect(ox + 12.5f - e, oy + 9 - e, ox + 17 + e, oy + 19 + e, 2.2f + e);
    auto k3 = RoundRect(ox + 16.5f - e, oy + 10.5f - e, ox + 21 + e, oy + 20 + e, 2.2f + e);
    auto palm = RoundRect(ox + 4 - e, oy + 13 - e, ox + 21 + e, oy + 27 + e, 4 + e);
    auto thumb = Polygon({{ox + 4.5f - e, oy + 15 - e}, {ox + 0 - e, oy + 12 - e}, {ox + -1 - e, oy + 14.5f},
                          {ox + 4 - e, oy + 22 + e}});
    return Union(Union(Union(finger, k1), Union(k2, k3)), Union(palm, thumb));
}

} // namespace assetgen
