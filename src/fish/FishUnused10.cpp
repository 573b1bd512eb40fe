#include "fish/FishUnused10.h"

CFishUnused10::CFishUnused10() : CFishWithoutSlot(HeadSeed::Slots10And19) {}
