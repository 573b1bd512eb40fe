#pragma once
#include <memory>
#include "fish/Namespace.h"

namespace pelagora::fish {

class CFishBase;

// The fish classes by species slot (0..23, 24 the player's fish) and by name.
// Each species adds its line to the table in FishSpecies.cpp.
struct FishSpeciesEntry {
    int slot;  // -1: no slot (a model for review only)
    const char* name;
    std::unique_ptr<CFishBase> (*create)();
};

const FishSpeciesEntry* FindFishSpecies(int slot);
const FishSpeciesEntry* FindFishSpecies(const char* name);
const FishSpeciesEntry* FishSpeciesTable(int* count);

}  // namespace pelagora::fish
