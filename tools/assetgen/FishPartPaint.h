#pragma once
// Painting a fish picture part by part: every mesh of a model samples its own
// rectangle of the picture (its texture coordinate ranges), and each
// rectangle gets what that part shows.
#include <cstdint>
#include <functional>

#include "Paint.h"

namespace assetgen {

constexpr int kFishPictureSize = 256;

struct Rect {
    int x0, y0, x1, y1; // pixels, y down; x1 and y1 exclusive
    float W() const { return static_cast<float>(x1 - x0); }
    float H() const { return static_cast<float>(y1 - y0); }
};

// The pixels a region samples, with a small margin round it, so that
// filtering at the edges never reaches the picture's background.
Rect ToRect(const paint::Region& r, int margin = 2, int size = kFishPictureSize);

// Calls f(u, v, current) inside the rectangle, u across (0 at the left) and v
// down (0 at the top), both 0..1.
void ShadeRect(paint::Canvas& c, const Rect& r, const std::function<paint::Rgb(float u, float v, paint::Rgb cur)>& f);

struct FinPaint {
    paint::Rgb root, edge; // colour at the root and at the free edge
    paint::Rgb ray;        // the fin rays
    int rays;              // across the region
    float rayOpacity;
    float streaks; // 0..1: long flowing streaks of noise along the rays
};

// A fin whose rows run from the root to the edge down the region (rootAtTop)
// or up it; the rays run from root to edge, so they are lines down the region.
void PaintFin(paint::Canvas& c, const paint::Region& region, bool rootAtTop, const FinPaint& p, uint32_t seed);
// A fin whose rays spread from (u0, v0) (region units, possibly outside it: a
// far point gives slanting, nearly parallel rays); out(u, v) tells how far a
// point lies from the root (0) toward the free edge (1).
void PaintRayedFin(paint::Canvas& c, const paint::Region& region, const FinPaint& p, float u0, float v0,
                   const std::function<float(float u, float v)>& out, uint32_t seed);

// An eye as the dome sees it: a disc over the region, the apex at its centre
// (or at (cu, cv) of the region, v down).
void PaintEye(paint::Canvas& c, const paint::Region& region, paint::Rgb skin, paint::Rgb iris, float cu = 0.5f,
              float cv = 0.5f);

// How a part's texture coordinates follow its side view: s from x over
// [x0, x1] onto [s0, s1], t from z over [z0, z1] onto [t0, t1].
struct SideMap {
    float x0, x1, s0, s1, z0, z1, t0, t1;
};

// Paints the pixels of 'area' with the colour that the side view gives the
// model point (x, z) under them.
void PaintSide(paint::Canvas& c, const paint::Region& area, const SideMap& map,
               const std::function<paint::Rgb(float x, float z)>& colour);

// A fin fanning out from a root point (model x, z) under the side view: rays
// radiate from it, the colour runs from the root to the edge by the distance
// (reach: the distance of the edge).
void PaintFan(paint::Canvas& c, const paint::Region& area, const SideMap& map, float rootX, float rootZ, float reach,
              const FinPaint& p, uint32_t seed);

} // namespace assetgen
