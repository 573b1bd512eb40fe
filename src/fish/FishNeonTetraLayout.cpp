/*
 * Fills the class constants of a neon-tetra-layout fish; the segment count always comes from the
 * layout.
 */
#include "fish/FishNeonTetraLayout.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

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

}  // namespace pelagora::fish
