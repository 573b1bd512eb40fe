/*
 * Builds a slotless fish seeded with the head point of slots 10 and 19.
 */
#include "fish/FishUnused10.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishUnused10::CFishUnused10() : CFishWithoutSlot(HeadSeed::Slots10And19) {}

}  // namespace pelagora::fish
