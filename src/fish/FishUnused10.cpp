#include "fish/FishUnused10.h"

namespace {

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.29f;
    // The head point seed of the classes of slots 10 and 19.
    c.headPoint[0] = 0.5f;
    c.headPoint[1] = -0.00025f;
    c.headPoint[2] = -0.0117898f;
    return c;
}();

} // namespace

CFishUnused10::CFishUnused10() : CFishWithoutSlot(kInfo) {}
