/*
 * Turns each game event it receives into one text line, appended to m_log in arrival order, so
 * tests can compare the whole sequence or count single lines.
 */
#pragma once
#include <string>
#include <vector>

#include "game/AquariumGame.h"

using namespace pelagora::game;

// Every event in the order the game reports it (the clock's ticks left out).
class CGameEventLog : public IGameEvents {
public:
    void OnScoreChanged(int score) override { m_log.push_back("score " + std::to_string(score)); }
    void OnLevelChanged(int level) override { m_log.push_back("level " + std::to_string(level)); }
    void OnLivesChanged(int lives) override { m_log.push_back("lives " + std::to_string(lives)); }
    void OnShowLives() override { m_log.push_back("show lives"); }
    // Ticks are ignored, so the log stays the same however long the clock runs.
    void OnTimeChanged(int, int, int) override {}
    void OnEffectSound() override { m_log.push_back("sound"); }
    // The message is dropped; only the outcome is logged.
    void OnGameOver(bool won, const std::string&) override { m_log.push_back(won ? "won" : "lost"); }

    int Count(const std::string& line) const
    {
        int n = 0;
        // Only whole-line matches count, so "score 1" does not match "score 10".
        for (const std::string& l : m_log) n += l == line;
        return n;
    }

    std::vector<std::string> m_log;
};
