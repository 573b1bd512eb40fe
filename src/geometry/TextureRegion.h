#pragma once
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// A named rectangle of a picture in texture coordinates: [sMin, sMax] x
// [tMin, tMax]. Parts keep their texture coordinates inside one.
struct TextureRegion {
    const char* part;
    float sMin, sMax, tMin, tMax;
};

}  // namespace pelagora::geometry
