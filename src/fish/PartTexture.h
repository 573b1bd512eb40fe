#pragma once
#include <functional>
#include <vector>

#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Texture coordinates of a part that neither its side view nor its grid
// gives: s and t from u(r, k) and v(r, k) in 0..1, s over [sMin, sMax] and t
// from tMin (v = 0) to tMax.
void MapTexture(std::vector<PartVertex>& table, const MeshSpec& spec, const std::function<float(int r, int k)>& u,
                const std::function<float(int r, int k)>& v);

}  // namespace pelagora::fish
