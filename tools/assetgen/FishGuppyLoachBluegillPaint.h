#pragma once
// Painting helpers shared by the pictures of species slots 2 (a blue grass guppy), 7 (a loach with
// barbels) and 9 (a bluegill sunfish), painted part by part into the regions
// their part tables sample.
#include <cmath>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishGuppy.h"
#include "fish/FishLoach.h"
#include "fish/FishBluegill.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// Scales: rows of arcs with a darker inside and a brighter rim.
inline Rgb Scales(Rgb col, int x, int y, float size, Rgb rim, float rimOpacity)
{
    const float row = std::floor(y / (size * 0.5f));
    const float ox = std::fmod(row, 2.0f) * size * 0.5f;
    const float cx = std::floor((x + ox) / size) * size - ox + size * 0.5f;
    const float d = std::hypot(x + 0.5f - cx, (y + 0.5f - row * size * 0.5f) * 1.2f) / (size * 0.5f);
    const float edge = SmoothStep(0.7f, 0.95f, d) * (1.0f - SmoothStep(0.95f, 1.1f, d));
    return Mix(col * (1.0f - 0.1f * SmoothStep(0.2f, 1.0f, d)), rim, rimOpacity * edge);
}

// A round eye seen from the side: a black pupil, the iris, a dark rim and a glint.
inline Rgb Eye(float u, float v, float pupil, Rgb iris, Rgb irisEdge)
{
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    Rgb col = SampleGradient({{0.0f, Hex(0x030303)}, {pupil, Hex(0x060606)}, {pupil + 0.06f, iris},
                              {0.82f, irisEdge}, {0.93f, Hex(0x202018)}, {1.0f, Hex(0x141410)}},
                             d);
    const float glint = std::exp(-std::pow((u - 0.38f) / 0.08f, 2.0f) - std::pow((v - 0.64f) / 0.08f, 2.0f));
    return col + Rgb{1, 1, 1} * (0.65f * glint);
}

// A dotted pattern: round dots on a jittered grid where noise allows.
inline float Dots(int x, int y, float spacing, float radius, uint32_t seed)
{
    const float gx = std::floor(x / spacing), gy = std::floor(y / spacing);
    const float cx = (gx + 0.25f + 0.5f * ValueNoise(gx, gy, seed)) * spacing;
    const float cy = (gy + 0.25f + 0.5f * ValueNoise(gx, gy, seed + 1)) * spacing;
    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    return (1.0f - SmoothStep(radius * 0.6f, radius, d)) * SmoothStep(0.35f, 0.45f, ValueNoise(gx, gy, seed + 2));
}

// The body coordinates (u along, v up) that a point of another region has
// when the two share the body's side view (jaws that sample the snout end).
inline void InBodyView(const FishTextureRegion& body, const FishTextureRegion& part, float u, float v, float& bu, float& bv)
{
    const float s = part.sMin + u * (part.sMax - part.sMin), t = part.tMin + v * (part.tMax - part.tMin);
    bu = (s - body.sMin) / (body.sMax - body.sMin);
    bv = (t - body.tMin) / (body.tMax - body.tMin);
}

} // namespace

} // namespace assetgen
