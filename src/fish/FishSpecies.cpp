/*
 * Lists every fish class the program can create with its species slot and name, and answers
 * lookups by slot or name with a linear search in table order. Each entry's create pointer returns
 * a new fish the caller owns. Entries with slot -1 can be found only by name, because the slot
 * lookup rejects negative slots.
 */
#include "fish/FishSpecies.h"

#include <cstring>

#include "fish/FishAmago.h"
#include "fish/FishAngelfish.h"
#include "fish/FishAsianArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishGreyMullet.h"
#include "fish/FishSockeyeSalmon.h"
#include "fish/FishTelescopeGoldfish.h"
#include "fish/FishSculpin.h"
#include "fish/FishYellowfinTuna.h"
#include "fish/FishGuppy.h"
#include "fish/FishKoi.h"
#include "fish/FishOceanSunfish.h"
#include "fish/FishManta.h"
#include "fish/FishRanchu.h"
#include "fish/FishMedaka.h"
#include "fish/FishCatfish.h"
#include "fish/FishPaleChub.h"
#include "fish/FishNeonTetra.h"
#include "fish/FishRedBetta.h"
#include "fish/FishRedDevil.h"
#include "fish/FishSample.h"
#include "fish/FishLoach.h"
#include "fish/FishPerch.h"
#include "fish/FishBluegill.h"
#include "fish/FishHumpbackWhale.h"
#include "fish/FishDiscus.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

// Gives each class a creator with the same signature, so the table can hold plain function
// pointers.
template <class T>
std::unique_ptr<CFishBase> Make()
{
    return std::make_unique<T>();
}

// The player's fish with its grace run out, at its full size of 6 (for review:
// a new one is drawn at size 0 until predators have used up its grace).
std::unique_ptr<CFishBase> MakeGrownPlayerFish()
{
    auto fish = std::make_unique<CFishSockeyeSalmon>();
    // The grace count is overwritten before the fish is ever drawn, so its first Draw already
    // computes the grown size.
    fish->m_nGraceFrames = 0;
    return fish;
}

// Search order is table order, so on a duplicate slot or name the first entry wins. Slots 0 to 24
// each appear once here, not in slot order, with two extra slot -1 entries: 27 entries in all.
const FishSpeciesEntry kSpecies[] = {
    {-1, "sample", &Make<CFishSample>},
    {3, "angelfish", &Make<CFishAngelfish>},
    {23, "amago", &Make<CFishAmago>},
    {24, "sockeyesalmon", &Make<CFishSockeyeSalmon>},
    {-1, "sockeyesalmon-grown", &MakeGrownPlayerFish},
    {0, "telescopegoldfish", &Make<CFishTelescopeGoldfish>},
    {2, "guppy", &Make<CFishGuppy>},
    {7, "loach", &Make<CFishLoach>},
    {8, "perch", &Make<CFishPerch>},
    {9, "bluegill", &Make<CFishBluegill>},
    {10, "koi", &Make<CFishKoi>},
    {15, "redbetta", &Make<CFishRedBetta>},
    {6, "asianarowana", &Make<CFishAsianArowana>},
    {5, "bluetang", &Make<CFishBlueTang>},
    {17, "greymullet", &Make<CFishGreyMullet>},
    {19, "oceansunfish", &Make<CFishOceanSunfish>},
    {21, "yellowfintuna", &Make<CFishYellowfinTuna>},
    {22, "sculpin", &Make<CFishSculpin>},
    {14, "humpbackwhale", &Make<CFishHumpbackWhale>},
    {16, "ranchu", &Make<CFishRanchu>},
    {20, "manta", &Make<CFishManta>},
    {13, "neontetra", &Make<CFishNeonTetra>},
    {18, "medaka", &Make<CFishMedaka>},
    {12, "palechub", &Make<CFishPaleChub>},
    {11, "catfish", &Make<CFishCatfish>},
    {4, "reddevil", &Make<CFishRedDevil>},
    {1, "discus", &Make<CFishDiscus>},
};

} // namespace

// count must point to writable storage; it receives 27. The returned array has static storage and
// stays valid for the whole run.
const FishSpeciesEntry* FishSpeciesTable(int* count)
{
    *count = static_cast<int>(sizeof kSpecies / sizeof kSpecies[0]);
    return kSpecies;
}

// A negative slot returns nullptr before any match, so FindFishSpecies(-1) does not find "sample".
const FishSpeciesEntry* FindFishSpecies(int slot)
{
    for (const FishSpeciesEntry& e : kSpecies)
        if (slot >= 0 && e.slot == slot) return &e;
    return nullptr;
}

// A null name returns nullptr; otherwise the match is exact and case-sensitive.
const FishSpeciesEntry* FindFishSpecies(const char* name)
{
    for (const FishSpeciesEntry& e : kSpecies)
        if (name && std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

}  // namespace pelagora::fish
