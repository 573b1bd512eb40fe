#pragma once
#include "game/AquariumGame.h"

using namespace pelagora::game;

// What tests and benchmarks set on a game before its rules act: the score,
// level and lives, and the player's fish itself.
struct GameTestAccess {
    static void SetScore(CAquariumGame& game, int score) { game.m_nScore = score; }
    static void SetLevel(CAquariumGame& game, int level) { game.m_nLevel = level; }
    static void SetLives(CAquariumGame& game, int lives) { game.m_nLives = lives; }
    static CFishSockeyeSalmon& Player(CAquariumGame& game) { return *game.m_playerFish.m_fish; }
};
