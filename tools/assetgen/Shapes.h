#pragma once
// Crisp shapes for interface pictures: inside tests in pixel coordinates (y down),
// combined freely and filled with 4 x 4 samples per pixel.
#include <functional>
#include <utility>
#include <vector>

#include "Paint.h"

namespace paint {

using Shape = std::function<bool(float x, float y)>;
// The colour at a pixel centre.
using Shader = std::function<Rgb(float x, float y)>;

Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
// Even-odd rule.
Shape Polygon(std::vector<std::pair<float, float>> pts);
// A stroke with round caps.
Shape Segment(float x0, float y0, float x1, float y1, float halfWidth);
Shape Ring(float cx, float cy, float r0, float r1);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
// A point in the frame whose origin is at (ox, oy), scaled by scale and turned by
// angleDeg (clockwise on screen): the inverse of placing a drawing there.
std::pair<float, float> ToLocal(float x, float y, float ox, float oy, float scale, float angleDeg);
// The shape drawn in that frame.
Shape Placed(Shape s, float ox, float oy, float scale, float angleDeg);
// The shape grown by d pixels (a halo of eight offsets; for outlines).
Shape Grown(Shape s, float d);

// How many of the pixel's 4 x 4 samples lie inside (0 to 16).
int CoveredSamples(const Shape& s, int x, int y);

// Paints the shape over the canvas (straight alpha) at opacity a, only in the box
// x0..x1, y0..y1; without aa a pixel is in or out by its centre.
void FillShape(Canvas& c, const Shape& s, const Shader& colour, float a, int x0, int y0, int x1, int y1,
               bool aa = true);
void FillShape(Canvas& c, const Shape& s, Rgb colour, float a, int x0, int y0, int x1, int y1, bool aa = true);

} // namespace paint
