#include "fish/FishUnused11.h"

namespace {

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.29f;
    // The head point seed of the classes of slots 7 to 9.
    c.headPoint[0] = 0.5f;
    c.headPoint[1] = -0.0002503f;
    c.headPoint[2] = -0.0913785f;
    return c;
}();

} // namespace

CFishUnused11::CFishUnused11() : CFishWithoutSlot(kInfo) {}
