#include "fish/FishUnused11.h"

CFishUnused11::CFishUnused11() : CFishWithoutSlot(HeadSeed::Slots7To9) {}
