#pragma once
// Painting a fish picture part by part: every mesh of a model samples its own
// rectangle of the picture (its texture coordinate ranges), and each
// rectangle gets what that part shows.
#include <functional>

#include "Paint.h"

namespace assetgen {

// A pixel rectangle of a fish picture.
struct Rect {
    int x0, y0, x1, y1;  // pixels, y down; x1 and y1 exclusive
    float W() const { return static_cast<float>(x1 - x0); }
    float H() const { return static_cast<float>(y1 - y0); }
};

// The pixels a region samples in a picture of size x size, with a small margin
// round it, so that filtering at the edges never reaches the picture's background.
Rect ToRect(const paint::Region& r, int margin = 2, int size = 256);

// Calls f(u, v, current) inside the rectangle, u across (0 at the left) and v
// down (0 at the top), both 0..1.
void ShadeRect(paint::Canvas& c, const Rect& r, const std::function<paint::Rgb(float u, float v, paint::Rgb cur)>& f);

struct FinPaint {
    paint::Rgb root, edge;  // colour at the root and at the free edge
    paint::Rgb ray;         // the fin rays
    int rays;               // across the region
    float rayOpacity;
    float streaks;          // 0..1: long flowing streaks of noise along the rays
};

// A fin whose rows run from the root to the edge down the region (rootAtTop)
// or up it; the rays run from root to edge, so they are lines down the region.
void PaintFin(paint::Canvas& c, const paint::Region& region, bool rootAtTop, const FinPaint& p, uint32_t seed);

// A fin whose rays spread from (u0, v0) (region units, possibly outside it: a
// far point gives slanting, nearly parallel rays); out(u, v) tells how far a
// point lies from the root (0) toward the free edge (1).
void PaintRayedFin(paint::Canvas& c, const paint::Region& region, const FinPaint& p, float u0, float v0,
                   const std::function<float(float u, float v)>& out, uint32_t seed);

// An eye as the dome sees it: a disc over the region, the apex at its centre.
void PaintEye(paint::Canvas& c, const paint::Region& region, paint::Rgb skin, paint::Rgb iris);

} // namespace assetgen
