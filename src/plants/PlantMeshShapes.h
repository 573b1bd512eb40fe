#pragma once
#include <vector>

#include "plants/IndexedMesh.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// The still decorations' models, laid out from their descriptions: counts,
// boxes and texture bands as the decorations' lists expect them. Each is made
// afresh on every call, deterministically (no random draws).

// A clump of 18 folded lanceolate leaves on triangular stalks round a low
// crown: 1,120 faces, 853 points, 1,084 normals, 48 texture coordinates;
// box x +-0.5, y +-0.415, z +-0.285; s 0.693..0.765, t 1.18..1.77. Upright
// once the mesh routine's 225 degree turn about z is applied.
CIndexedMesh MakeLeafClusterMesh();

// A water hyacinth leaf: a swollen float stalk and a round, crinkle-edged
// blade: 318 faces, 168 points, 448 normals, 30 texture coordinates; box
// x +-0.5, y +-0.28, z +-0.461; s 0.334..0.555, t 1.67..1.89.
CIndexedMesh MakeHoteiATMesh();

// A weathered driftwood log lying on the ground: a trunk broken off at its
// root end and worn thin at the other, three roots at its foot, a branch and
// a twig lying beside it and two limbs broken off short, one rising from its
// top; eight-sided, furrowed limbs with knots, the grain running along them. The log lies along the
// model's diagonal (x = y) with +z up, so that each copy its list places
// lies flat. Box x +-0.5, y +-0.5, z -0.33..-0.12 (the ground at -0.33);
// s 0.04..0.96 along the wood, t 0.02..0.98 round it; within the decoration
// model's table sizes (at most 15,419 faces, 15,142 points, 20,709 normals,
// 143 texture coordinates).
CIndexedMesh MakeDriftwoodMesh();

// The scenery decoration's piece tables: 45 rocks of one topology, 8 rings of
// 18 points (local numbers 1 to 144, ring r holding 18r + 1 to 18r + 18,
// entry p x 146 + local of the vertex table for piece p), round the x axis
// from the ring near +x to the ring near -x. One normal per local number,
// shared by every piece: the mean of the rocks' own outward surface normals
// at that number. Each rock is a lumpy ellipsoid with its axes along x, y and
// z, so their normals at one number stay close. In the
// decoration's frame (multiplied by 200 and halved) z points down and y away:
// the pieces 1, 4, 7, ... are the broad rocks of a low bank along x, those
// between them pebbles, and pieces 0, 3, 6, ... tall stones rooted six units
// deep. Texture coordinates (100) are a plain grid; the kind draws untextured.
struct SceneryPieceTables {
    std::vector<float> vertices;   // 46 x 146 entries of x, y, z
    std::vector<float> normals;    // 146 entries of x, y, z
    std::vector<float> texCoords;  // 100 entries of s, t
};
SceneryPieceTables MakeRockPieceTables();

}  // namespace pelagora::plants
