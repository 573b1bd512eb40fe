/*
 * Builds a slotless fish seeded with the head point shared by slots 7 to 9.
 */
#include "fish/FishUnused9.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishUnused9::CFishUnused9() : CFishWithoutSlot(HeadSeed::Slots7To9) {}

}  // namespace pelagora::fish
