#pragma once
// Painting helpers shared by the pictures of the ocean sunfish (slot 19), the yellowfin tuna (slot 21)
// and the sculpin (slot 22), painted part by part into the regions their part
// tables sample.
#include <algorithm>
#include <cmath>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishSculpin.h"
#include "fish/FishYellowfinTuna.h"
#include "fish/FishOceanSunfish.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

namespace {

constexpr int kSize = 256;

// Where a pixel lies in picture coordinates (s across, t up).
inline float PixelS(int x) { return (x + 0.5f) / kSize; }
inline float PixelT(int y) { return 2.0f - (y + 0.5f) / kSize; }

// A round eye over its region: a dark pupil, a ring of iris, a rim and a glint.
inline Rgb EyeDisc(float u, float v, Rgb iris, Rgb rim, float pupil)
{
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    Rgb col = SampleGradient({{0.0f, Hex(0x050505)}, {pupil - 0.04f, Hex(0x0A0A08)}, {pupil + 0.04f, iris},
                              {0.78f, iris * 0.75f}, {0.9f, rim}, {1.0f, rim * 0.8f}},
                             d);
    const float glint = std::exp(-std::pow((u - 0.38f) / 0.08f, 2.0f) - std::pow((v - 0.64f) / 0.08f, 2.0f));
    return col + Rgb{1, 1, 1} * (0.55f * glint);
}

// Dark bands across a fin's rays (the barred fins of bottom fishes).
inline float Bands(float along, float count, float x, float y, uint32_t seed)
{
    const float wobble = 0.12f * (FractalNoise(x / 7.0f, y / 7.0f, 2, seed) - 0.5f);
    return SmoothStep(0.55f, 0.8f, 0.5f + 0.5f * std::sin(6.2831853f * (along * count + wobble)));
}

} // namespace

} // namespace assetgen
