#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish/FishBase.h"
#include "game/FishEmitter.h"
#include "game/FishPopulation.h"
#include "game/PlayerFish.h"
#include "game/SpeciesSlots.h"
#include "game/Tool.h"
#include "settings/KindCounts.h"
#include "game/Namespace.h"

struct GameTestAccess;

namespace pelagora::game {

// A floating score text over an eaten fish.
struct ScorePopup {
    float x, y, z;
    int points;
    int life;
};

// One fish as the fish pass last drew it.
struct DrawnFish {
    float x, y, z;
    int species;
    uint8_t flag;
};

// What the game tells whoever shows it, in the order it happens within a pass.
// The status strip, the effect sound and the game-over dialog live above the
// game; it only reports.
class IGameEvents {
public:
    virtual ~IGameEvents() = default;
    virtual void OnScoreChanged(int score) = 0;
    virtual void OnLevelChanged(int level) = 0;
    virtual void OnLivesChanged(int lives) = 0;
    // The lives shown now must be redrawn at once (the game has just ended).
    virtual void OnShowLives() = 0;
    virtual void OnTimeChanged(int hours, int minutes, int seconds) = 0;
    // A catch or a hit: the effect sound.
    virtual void OnEffectSound() = 0;
    // The game has ended; the answer comes back through Restart or never.
    virtual void OnGameOver(bool won, const std::string& time) = 0;
};

// What the fish pass needs of the input and the tool.
struct GameInput {
    int mouseX = 0, mouseY = 0;
    uint8_t playerFacesLeft = 1;
    int tool = kToolGame;
};

// The game as tests and benchmarks read it; the status strip is told through IGameEvents.
struct GameSnapshot {
    int score = 0;
    int level = 0;
    int lives = 0;
    // The lives the strip shows; the clock runs while they last.
    int shownLives = 0;
    uint32_t startTick = 0;
    std::string gameTime;
    bool gameOverAllowed = false;
    bool noFishDrawn = false;
    bool playerHidden = false;
    ScorePopup scorePopups[5] = {};
    int nextScorePopup = 0;
    // The fish of each kind.
    int fishMade[kFishKindsUsed] = {};
};

// The game: every fish of every species slot and the player's fish, the
// score, level, lives and time, the score texts, and the rules that tie them
// together. It draws through the IFishEmitter it is handed and tells what
// happened through IGameEvents.
//
// Constructing it draws nothing. The player's fish draws random numbers as it
// is built: its owner calls MakePlayerFish where those draws belong in its
// own sequence, before anything else of the game is used.
class CAquariumGame {
public:
    explicit CAquariumGame(IGameEvents* events = nullptr);
    CAquariumGame(const CAquariumGame&) = delete;
    CAquariumGame& operator=(const CAquariumGame&) = delete;

    void SetEvents(IGameEvents* events) { m_pEvents = events; }
    // Builds the player's fish (draws).
    void MakePlayerFish() { m_playerFish.Make(); }
    // Makes the fish of a kind; by default (null) the species table's class.
    void SetFishFactory(CFishPopulation::Factory factory) { m_population.SetFactory(std::move(factory)); }
    // Where a level's plant kinds 0..12 go (the live settings); null for nowhere.
    void SetPlantCounts(IKindCounts* plants) { m_pPlants = plants; }
    // The fish counts as the dialogs see and change them.
    IKindCounts& FishCounts() { return m_population; }
    // Told after the fish counts changed (the settings file is told already).
    void AddFishCountsObserver(IFishCountsObserver* observer) { m_population.AddObserver(observer); }
    void RemoveFishCountsObserver(IFishCountsObserver* observer) { m_population.RemoveObserver(observer); }

    // Start of a game or a level: the level table's plant kinds 0..12 and
    // fish, every array sized and placed, "Fish Number" written.
    void SetupLevel(int level);
    // One kind's count, as a dialog changes it: nothing when it stays.
    void SetFishCount(int kind, int count);
    // Sizes a kind's array to count, making its new fish, and places all of them.
    void SetSpeciesCount(int kind, int count);
    void RestartGame();
    void ResetClock();

    // One fish pass: the level test, every visible fish drawn, moved and
    // tested, lost lives, game over and the clock, then the player's fish.
    void DrawFishPass(const GameInput& in, IFishEmitter& out);
    // Every living score text, each one frame older.
    void DrawScorePopups(IFishEmitter& out);

    void CheckPlayerCatch(int slot, int index);
    void CheckPredatorContact(int slot, int index);
    void CheckPredatorsCatch(int slot, int index);
    void AddScorePopup(float x, float y, float z, int points);
    // F2: every hidden fish of slots 0..19 shows again.
    void ShowAllFish();

    // Fish j of a kind, null when the array holds no such fish.
    CFishBase* FishAt(int kind, int index);
    // How many fish of a kind there are: its array's size.
    int FishInKind(int kind) const;
    GameSnapshot Snapshot() const;
    void SetScreenSize(int width, int height) { m_playerFish.SetScreenSize(width, height); }
    // Places the player's fish and draws it once, facing left at the mouse's origin.
    void InitPlayerFish(float x, float y, float z, IFishEmitter& out);
    void SetPlayerTarget(float x, float y, float z) { m_playerFish.SetTarget(x, y, z); }

private:
    // Tests and benchmarks set up a state the rules then act on.
    friend struct ::GameTestAccess;

    void DrawOneFish(int slot, CFishBase& fish, const GameInput& in, IFishEmitter& out);
    void DrawPlayerFish(uint8_t facingLeft, int mouseX, int mouseY, IFishEmitter& out);
    void RecordDrawnFish(float x, float y, float z, int slot, int n);
    void RespawnAtSide(CFishBase& prey);
    void PredatorCatch(int predatorSlot, int slot, int index);
    void SetShownLives(int lives);

    CFishPopulation m_population;
    CPlayerFish m_playerFish;
    ScorePopup m_scorePopups[5] = {};
    int m_nNextScorePopup = 0;
    int m_nScore = 0;
    int m_nLevel = 0;
    int m_nLives = 3;
    uint32_t m_dwStartTick = 0;
    uint32_t m_dwNowTick = 0;
    uint8_t m_bNoFishDrawn = 0;
    uint8_t m_bGameOverAllowed = 1;
    std::string m_strGameTime;
    DrawnFish m_drawnFish[3668] = {};
    IGameEvents* m_pEvents;
    IKindCounts* m_pPlants = nullptr;
    CFishNumberFile m_fishNumberFile;
    int m_nShownLives = 3;
    bool m_bContactTested = false;
};

}  // namespace pelagora::game
