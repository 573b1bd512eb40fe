#pragma once
#include "plants/IndexedMesh.h"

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
