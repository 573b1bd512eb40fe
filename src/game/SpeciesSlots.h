#pragma once
#include "game/Namespace.h"

namespace pelagora::game {

// What the game knows of each species slot: how the fish pass draws its fish,
// what a fish of it is worth to the player and whether it hunts.
enum class SlotDrawArgs { None, Zero, Mouse };

struct SpeciesSlot {
    SlotDrawArgs args;
    bool scaled;
    float scale[3];
    int points;  // 0 for predators: the player's fish never eats them
    bool predator;
};

constexpr int kSpeciesSlots = 24;
constexpr int kPlayerKind = 24;
constexpr int kFishKindsUsed = 25;
constexpr int kPredatorSlots[6] = {8, 10, 14, 17, 20, 22};

extern const SpeciesSlot kSpeciesSlotTable[kSpeciesSlots];

inline bool IsPredatorSlot(int slot)
{
    return slot >= 0 && slot < kSpeciesSlots && kSpeciesSlotTable[slot].predator;
}

}  // namespace pelagora::game
