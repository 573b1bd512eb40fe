#pragma once
// Painting a fish picture part by part: each part of a model samples its own
// region of the picture (fish/FishTextureLayout.h), and a painter fills each
// region with what that part shows.
#include <cstdint>
#include <functional>

#include "FishPartPaint.h"
#include "Paint.h"
#include "fish/FishTextureLayout.h"

using namespace pelagora::fish;

namespace assetgen {

// Calls f(u, v, x, y, current) for every pixel of a part's region, u across
// (s) and v up (t) in 0..1, and stores the colour it returns. The region is
// widened by a pixel so that filtering at its edge still finds its colours.
void PaintRegion(paint::Canvas& c, const FishTextureRegion& r,
                 const std::function<paint::Rgb(float u, float v, int x, int y, paint::Rgb cur)>& f);

// Fin rays across u, brighter along each ray, and a membrane that fades from
// the root colour (v = 1) to the edge colour (v = 0).
paint::Rgb FinMembrane(float u, float v, int x, int y, paint::Rgb root, paint::Rgb edge, float rays, uint32_t seed);

// An eye seen from the side at (a, b) of its region (0..1 each): a ring of
// iris round a dark pupil, a rim and a glint.
paint::Rgb EyeColour(float a, float b, paint::Rgb rim, paint::Rgb iris, paint::Rgb pupil, float pupilSize);

} // namespace assetgen
