#pragma once
#include "fish/FishClassInfo.h"
#include "fish/FishShellParts.h"
#include "fish/FishWaves.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The layout of the neon tetra, which the fish built on it share: twenty body
// segments; a body shell of 6 x 20 whose column i turns with segment i and
// moves sideways by tail value i on both halves alike; head pieces whose last
// column is the body's first; paired fins mirrored with the stored normals, a
// fin's lateral wave changing sign on the second fin.
namespace NeonTetraLayout {

constexpr int kSegments = 20;
constexpr int kBodyRows = 6;
constexpr int kBodyCols = kSegments;

// The class constants of a fish of this layout.
FishClassInfo Info(int size, float speed);

// Fin waves step their phase on every 7th call; the tail wave on every 5th.
inline constexpr SineShape kFinWave{};
constexpr int kTailThreshold = 3;

// The body's description: 6 x 20, its rows from the bottom midline up
// (bottomFirst) or from the top midline down.
inline MeshSpec BodySpec(bool bottomFirst, float x0, float x1, float y0, float z0, float z1, float s0, float s1,
                         float t0, float t1)
{
    return ShellBodySpec(kBodyRows, kBodyCols, bottomFirst, x0, x1, y0, z0, z1, s0, s1, t0, t1);
}

// The body's shape through its keys, its head end given whole as a ring of
// six points in row order.
inline ShellShape BodyShape(const ShellKey* keys, int keyCount, bool bottomFirst, const P3f* headRing,
                            const P3f* tailRing = nullptr)
{
    return ShellOf(keys, keyCount, bottomFirst, headRing, tailRing);
}

} // namespace NeonTetraLayout

}  // namespace pelagora::fish
