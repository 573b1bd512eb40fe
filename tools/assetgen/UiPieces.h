#pragma once
// Pieces the interface pictures share: the glass disc, the small fish and the
// pointing hand, in the deep-sea colours of the status strip and caption bar.
#include "Paint.h"
#include "Shapes.h"

namespace assetgen {

// A fish outline of the given length centred at (cx, cy).
paint::Shape FishShape(float cx, float cy, float len, bool facingLeft);
// The fish filled with a top-to-belly gradient, and its eye.
void PaintFish(paint::Canvas& c, float cx, float cy, float len, bool left, paint::Rgb top, paint::Rgb bottom,
               paint::Rgb eye, float a = 1.0f);
// Glass disc: dark centre, light rim, a specular spot at the upper left.
void PaintGlassDisc(paint::Canvas& c, float cx, float cy, float r, paint::Rgb inner, paint::Rgb outer, paint::Rgb rim);
// A hand pointing up with its index finger, the fingertip's top at (ox + 6.5, oy),
// 22 wide and 27 high; e grows it by that many pixels (outlines).
paint::Shape PointingHand(float ox, float oy, float e);

} // namespace assetgen
