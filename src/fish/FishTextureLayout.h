#pragma once
#include "geometry/TextureRegion.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// How a fish picture is laid out. Every part of a fish samples the species
// picture with s from 0 to 1 across it and t from 1 to 2 up it (the texture
// repeats, so t - 1 is the height in the picture, counted from its bottom
// row as the picture files store it). A part's region is its [sMin, sMax] x
// [tMin, tMax]; the picture must be painted there with what the part shows.
//
// The regions below are the layout the fish models follow, as bands of the
// picture. A species keeps its parts inside the band of their kind (its own
// tables give the exact ranges); the picture generator paints body, fins and
// eyes by these bands.
using FishTextureRegion = TextureRegion;

inline constexpr FishTextureRegion kFishTextureLayout[] = {
    // Middle band: the flank, head at the left, tail at the right; the top of
    // the band is the back line, the bottom the belly line.
    {"body", 0.05f, 0.995f, 1.39f, 1.72f},
    // The snout end of the flank band: jaws and the head's tip.
    {"jaws", 0.005f, 0.15f, 1.43f, 1.65f},
    // Top band: fins on the back (left half) and the belly (right half).
    {"dorsal fin", 0.005f, 0.53f, 1.73f, 1.995f},
    {"anal fin", 0.54f, 0.995f, 1.73f, 1.995f},
    // Bottom band: paired fins, eyes and the tail fin.
    {"pelvic fins", 0.005f, 0.31f, 1.005f, 1.38f},
    {"pectoral fins", 0.32f, 0.69f, 1.16f, 1.38f},
    {"eyes", 0.32f, 0.46f, 1.005f, 1.15f},
    {"small fins", 0.47f, 0.69f, 1.005f, 1.15f},
    {"tail fin", 0.695f, 0.995f, 1.005f, 1.38f},
};

inline constexpr int kFishTextureRegionCount = sizeof kFishTextureLayout / sizeof kFishTextureLayout[0];

// The pixel rectangle (left, top, right, bottom; rows counted from the top of
// a picture of w x h as an image editor shows it) that texture coordinates
// s0..s1, t0..t1 sample.
inline void FishTextureRect(float s0, float s1, float t0, float t1, int w, int h, int rect[4])
{
    rect[0] = static_cast<int>(s0 * w);
    rect[2] = static_cast<int>(s1 * w);
    rect[1] = static_cast<int>((1.0f - (t1 - 1.0f)) * h);
    rect[3] = static_cast<int>((1.0f - (t0 - 1.0f)) * h);
}

}  // namespace pelagora::fish
