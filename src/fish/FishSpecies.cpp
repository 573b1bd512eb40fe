#include "fish/FishSpecies.h"

#include <cstring>

#include "fish/FishKoi.h"
#include "fish/FishRedBetta.h"
#include "fish/FishSample.h"

namespace {

template <class T>
std::unique_ptr<CFishBase> Make()
{
    return std::make_unique<T>();
}

const FishSpeciesEntry kSpecies[] = {
    {-1, "sample", &Make<CFishSample>},
    {10, "koi", &Make<CFishKoi>},
    {15, "redbetta", &Make<CFishRedBetta>},
};

} // namespace

const FishSpeciesEntry* FishSpeciesTable(int* count)
{
    *count = static_cast<int>(sizeof kSpecies / sizeof kSpecies[0]);
    return kSpecies;
}

const FishSpeciesEntry* FindFishSpecies(int slot)
{
    for (const FishSpeciesEntry& e : kSpecies)
        if (slot >= 0 && e.slot == slot) return &e;
    return nullptr;
}

const FishSpeciesEntry* FindFishSpecies(const char* name)
{
    for (const FishSpeciesEntry& e : kSpecies)
        if (name && std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}
