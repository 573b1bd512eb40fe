#pragma once
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// Builds a part's table from its description, deterministically (no random
// draws): the shape's points are laid out and stretched to fill the given
// box exactly, normals are unit vectors from the grid's neighbours, texture
// coordinates span the given region, and the exact sample points replace the
// generated ones last.
std::vector<PartVertex> GeneratePartTable(const MeshSpec& spec);

}  // namespace pelagora::geometry
