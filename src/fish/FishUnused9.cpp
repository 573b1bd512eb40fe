#include "fish/FishUnused9.h"

CFishUnused9::CFishUnused9() : CFishWithoutSlot(HeadSeed::Slots7To9) {}
