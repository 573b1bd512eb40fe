#pragma once
#include <functional>
#include <vector>

#include "geometry/MeshSpec.h"

// Table builders for parts whose shape is easiest said point by point: a
// position per grid point, stretched to the part's box where asked, normals
// from the grid and texture coordinates by a rule of the part's own.

using PointAt = std::function<void(int r, int k, float p[3])>;
using TexAt = std::function<void(const PartVertex& v, int r, int k, float st[2])>;

// Stretches x, y and z of every point so that together they fill the box of
// the description exactly (a coordinate that does not vary is centred).
void FitToBox(std::vector<PartVertex>& table, const MeshSpec& box);

// rows x cols points from 'at', fitted to the box when 'fit' is set, normals
// from the grid facing away from 'inside', texture by side projection into the
// description's region (or by 'tex' when given).
std::vector<PartVertex> ShapeTable(const MeshSpec& spec, const PointAt& at, const std::function<void(const PartVertex&, float[3])>& inside,
                                   bool fit, const TexAt& tex = {});

// A snout half that closes a body's front: column 0 repeats the given points of
// the body's first column (top to bottom as given), the last column lies on
// the tip points, and the columns between blend from one to the other (the
// side coordinate shrinking by the power 'round' of the blend, so that the
// snout stays full). Texture by side projection into the description's region
// (or by 'tex' when given).
std::vector<PartVertex> SnoutTable(const MeshSpec& spec, const std::vector<PartVertex>& base,
                                   const std::vector<PartVertex>& tips, float round, const TexAt& tex = {});

// The texture coordinate of a side view that maps x and z linearly (s = s0 +
// (x - x0) * ks, t = t0 + (z - z0) * kt), kept inside the region.
struct SideMap {
    float x0, s0, ks, z0, t0, kt;
};
void ApplySideMap(std::vector<PartVertex>& table, const SideMap& map, const MeshSpec& region);
