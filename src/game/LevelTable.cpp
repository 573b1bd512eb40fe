/*
 * Builds each level's fish and plant population from a compact table of rows. A row lists explicit
 * prey counts, the six predator counts and the plant kinds standing in the tank. GetGameLevel
 * expands the chosen row into a full GameLevel.
 */
#include "game/LevelTable.h"

#include <initializer_list>
#include <utility>

#include "game/SpeciesSlots.h"
#include "game/Namespace.h"

namespace pelagora::game {

namespace {

// prey pairs are (slot, count); predators are in kPredatorSlots order; everyPreyOne gives each
// prey slot a count of 1 before the listed prey are applied.
struct LevelRow {
    std::initializer_list<std::pair<int, int>> prey;  // slot, count
    int predators[6];                                 // slots 8, 10, 14, 17, 20, 22
    std::initializer_list<int> plants;
    bool everyPreyOne;
};

// One row per level, kLevelCount rows; a slot missing from a row ends with a count of 0.
const LevelRow kRows[kLevelCount] = {
    {{{0, 15}, {15, 5}}, {1, 1, 0, 0, 0, 0}, {12}, false},
    {{{1, 8}, {2, 2}, {3, 2}}, {1, 1, 1, 1, 0, 0}, {10}, false},
    {{{4, 7}, {5, 2}, {6, 2}, {7, 2}, {19, 2}}, {1, 1, 1, 1, 1, 1}, {11}, false},
    {{{0, 1}, {1, 1}, {4, 2}, {11, 1}, {12, 10}, {13, 1}}, {2, 2, 1, 1, 1, 1}, {0}, false},
    {{{2, 1}, {7, 1}, {9, 1}, {11, 1}, {15, 2}, {16, 10}, {18, 1}}, {2, 2, 2, 2, 1, 1}, {2}, false},
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {19, 10}, {21, 1}, {23, 2}}, {2, 2, 2, 2, 2, 2}, {1}, false},
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 6}, {5, 1}, {6, 1}, {7, 1}, {9, 2}, {15, 5}}, {3, 3, 2, 2, 2, 2}, {3}, false},
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 7}, {6, 1}, {7, 1}, {9, 1}, {11, 1}, {12, 2}, {16, 2}},
     {3, 3, 3, 3, 2, 2},
     {7},
     false},
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {9, 1}, {11, 1}, {12, 5}, {13, 1}, {15, 1},
      {16, 1}, {18, 1}, {19, 2}},
     {3, 3, 3, 3, 3, 3},
     {5},
     false},
    {{}, {4, 4, 4, 4, 4, 4}, {1, 3, 12}, true},
};

}  // namespace

bool GetGameLevel(int level, GameLevel& out)
{
    // Cleared first, so unlisted slots are 0, plants are off, and an out-of-range level leaves out
    // zeroed.
    out = GameLevel{};
    if (level < 0 || level >= kLevelCount) return false;
    const LevelRow& row = kRows[level];
    for (int slot = 0; slot < kSpeciesSlots; ++slot)
        if (row.everyPreyOne && !IsPredatorSlot(slot)) out.fishCounts[slot] = 1;
    for (const auto& [slot, count] : row.prey) out.fishCounts[slot] = count;
    // Predator counts are always written, over any prey entry for the same slot.
    for (int p = 0; p < 6; ++p) out.fishCounts[kPredatorSlots[p]] = row.predators[p];
    out.fishCounts[kPlayerKind] = 1;
    for (int kind : row.plants) out.plantOn[kind] = true;
    return true;
}

}  // namespace pelagora::game
