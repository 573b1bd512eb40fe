#include "fish/FishSpecies.h"

#include <cstring>

#include "fish/FishAmago.h"
#include "fish/FishAngel.h"
#include "fish/FishAsiaArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishBora.h"
#include "fish/FishBenizake.h"
#include "fish/FishDemeKin.h"
#include "fish/FishKazika.h"
#include "fish/FishKihada.h"
#include "fish/FishKoi.h"
#include "fish/FishManbou.h"
#include "fish/FishManta.h"
#include "fish/FishRantyu.h"
#include "fish/FishMedakaF.h"
#include "fish/FishNamazu.h"
#include "fish/FishOikawa.h"
#include "fish/FishNeonTetra.h"
#include "fish/FishRedBetta.h"
#include "fish/FishRedDevil.h"
#include "fish/FishSample.h"
#include "fish/FishSlot8.h"
#include "fish/FishZatou.h"
#include "fish/FishTurquoiseDiscus.h"

namespace {

template <class T>
std::unique_ptr<CFishBase> Make()
{
    return std::make_unique<T>();
}

// The player's fish with its grace run out, at its full size of 6 (for review:
// a new one is drawn at size 0 until predators have used up its grace).
std::unique_ptr<CFishBase> MakeGrownPlayerFish()
{
    auto fish = std::make_unique<CFishBenizake>();
    fish->m_nGraceFrames = 0;
    return fish;
}

const FishSpeciesEntry kSpecies[] = {
    {-1, "sample", &Make<CFishSample>},
    {3, "angel", &Make<CFishAngel>},
    {23, "amago", &Make<CFishAmago>},
    {24, "benizake", &Make<CFishBenizake>},
    {-1, "benizake-grown", &MakeGrownPlayerFish},
    {0, "demekin", &Make<CFishDemeKin>},
    {8, "slot8", &Make<CFishSlot8>},
    {10, "koi", &Make<CFishKoi>},
    {15, "redbetta", &Make<CFishRedBetta>},
    {6, "asiaarowana", &Make<CFishAsiaArowana>},
    {5, "bluetang", &Make<CFishBlueTang>},
    {17, "bora", &Make<CFishBora>},
    {19, "manbou", &Make<CFishManbou>},
    {21, "kihada", &Make<CFishKihada>},
    {22, "kazika", &Make<CFishKazika>},
    {14, "zatou", &Make<CFishZatou>},
    {16, "rantyu", &Make<CFishRantyu>},
    {20, "manta", &Make<CFishManta>},
    {13, "neontetra", &Make<CFishNeonTetra>},
    {18, "medakaf", &Make<CFishMedakaF>},
    {12, "oikawa", &Make<CFishOikawa>},
    {11, "namazu", &Make<CFishNamazu>},
    {4, "reddevil", &Make<CFishRedDevil>},
    {1, "discus", &Make<CFishTurquoiseDiscus>},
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
