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

} // namespace NeonTetraLayout
