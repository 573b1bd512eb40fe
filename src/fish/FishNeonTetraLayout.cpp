#include "fish/FishNeonTetraLayout.h"

namespace NeonTetraLayout {

FishClassInfo Info(int size, float speed)
{
    FishClassInfo c;
    c.size = size;
    c.speed = speed;
    c.segments = kSegments;
    return c;
}

MeshSpec BodySpec(bool bottomFirst, float x0, float x1, float y0, float z0, float z1, float s0, float s1, float t0,
                  float t1)
{
    MeshSpec s = InBox(GridSpec("body", MeshShape::HalfShell, kBodyRows, kBodyCols), x0, x1, y0, 0.0f, z0, z1, s0, s1,
                       t0, t1);
    s.arc0 = bottomFirst ? 1.0f : 0.0f;
    s.arc1 = bottomFirst ? 0.0f : 1.0f;
    s.sideProjection = true;
    return s;
}

ShellShape BodyShape(const ShellKey* keys, int keyCount, bool bottomFirst, const P3f* headRing, const P3f* tailRing)
{
    ShellShape s;
    s.keys = keys;
    s.keyCount = keyCount;
    s.arc0 = bottomFirst ? 1.0f : 0.0f;
    s.arc1 = bottomFirst ? 0.0f : 1.0f;
    s.headRing = headRing;
    s.tailRing = tailRing;
    return s;
}

} // namespace NeonTetraLayout
