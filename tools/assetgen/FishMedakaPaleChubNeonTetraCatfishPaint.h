#pragma once
// Painting helpers shared by the pictures of the medaka (slot 18), the pale chub (12), the neon tetra (13)
// and the catfish (11), painted part by part to their models' texture ranges.
// Each part's picture is its side view: a colour is chosen for the model point
// (x, z) that a texel shows, so the body and the head pieces, which share one
// view, meet without a seam.
#include <algorithm>
#include <cmath>

#include "FishPartPaint.h"
#include "Painters.h"

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

// A part's side view: its box in x and z and the region it is textured over.
inline SideMap View(float x0, float x1, float z0, float z1, const Region& r)
{
    return {x0, x1, r.s0, r.s1, z0, z1, r.t0, r.t1};
}
inline Region Over(const SideMap& m) { return {m.s0, m.s1, m.t0, m.t1}; }

inline float Band(float v, float centre, float half, float soft)
{
    return 1.0f - SmoothStep(half, half + soft, std::fabs(v - centre));
}

// Height within a body whose back and belly lines run through (x, top, bottom)
// keys: 0 at the belly, 1 at the back.
struct Profile {
    const float (*keys)[3];
    int count;
    float Height(float x, float z) const
    {
        int i = 0;
        while (i + 2 < count && x > keys[i + 1][0]) ++i;
        const float w = Clamp01((x - keys[i][0]) / (keys[i + 1][0] - keys[i][0]));
        const float top = keys[i][1] + (keys[i + 1][1] - keys[i][1]) * w;
        const float bottom = keys[i][2] + (keys[i + 1][2] - keys[i][2]) * w;
        return Clamp01((z - bottom) / std::max(1e-4f, top - bottom));
    }
};

// A fish's side darkening from the belly up: belly to flank over [f0, f1] of
// the height, flank to back over [b0, b1].
inline Rgb Countershade(float h, Rgb belly, Rgb flank, Rgb back, float f0, float f1, float b0, float b1)
{
    return Mix(Mix(belly, flank, SmoothStep(f0, f1, h)), back, SmoothStep(b0, b1, h));
}

} // namespace

} // namespace assetgen
