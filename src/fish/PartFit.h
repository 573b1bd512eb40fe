#pragma once
#include <functional>
#include <vector>

#include "fish/MeshSpec.h"

// Building a part's table from a hand-made shape: the shape gives each grid
// point's position, the table is stretched to fill the part's box and its
// texture region exactly, and normals come from the grid.

// Positions from at(r, k, p), stretched per axis onto the box of 'spec'
// (an axis the shape leaves flat is centred), normals from the grid facing
// away from 'inside'. Texture coordinates are left at 0.
std::vector<PartVertex> FittedTable(const MeshSpec& spec, const std::function<void(int r, int k, float p[3])>& at,
                                    const std::function<void(const PartVertex& p, float inside[3])>& inside);

// Per-axis stretch of the positions onto the box of 'spec'.
void FitPositions(std::vector<PartVertex>& table, const MeshSpec& spec);
// Per-axis stretch of s and t onto the region of 'spec'.
void FitTexture(std::vector<PartVertex>& table, const MeshSpec& spec);
// s and t from u(r, k) and v(r, k) in 0..1: s over [sMin, sMax], t from tMin (v = 0) to tMax.
void MapTexture(std::vector<PartVertex>& table, const MeshSpec& spec, const std::function<float(int r, int k)>& u,
                const std::function<float(int r, int k)>& v);
