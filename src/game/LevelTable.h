#pragma once
#include "game/Namespace.h"

namespace pelagora::game {

// The population of each game level: fish per slot (kind 24, the player's
// fish kind, always 1) and the plant kinds 0..12 standing in the tank.
struct GameLevel {
    int fishCounts[25];
    bool plantOn[13];
};

constexpr int kLevelCount = 10;

// The level's row; false for a level outside 0..9.
bool GetGameLevel(int level, GameLevel& out);

}  // namespace pelagora::game
