/*
 * Builds a slotless fish seeded with the head point of slots 7 to 9.
 */
#include "fish/FishUnused11.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishUnused11::CFishUnused11() : CFishWithoutSlot(HeadSeed::Slots7To9) {}

}  // namespace pelagora::fish
