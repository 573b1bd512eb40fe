/*
 * Runs the aquarium game apart from any drawing API. CAquariumGame keeps the fish population of
 * each species slot, the player's fish, and the score, level, lives and clock; it draws through an
 * IFishEmitter and reports through an optional IGameEvents. Each DrawFishPass first raises the
 * level from the score. It then draws every visible fish and runs the catch and contact tests on
 * it, settles grace frames, lost lives, game over and the clock, and in the game tool finally
 * draws the player's fish. Catches feed AddScorePopup, whose score the next pass's level test
 * reads.
 */
#include "game/AquariumGame.h"

#include <cmath>

#include "fish/FishTelescopeGoldfish.h"
#include "game/GameClock.h"
#include "game/LevelTable.h"
#include "geometry/TankBounds.h"
#include "platform/RuntimeRand.h"
#include "platform/TickCount.h"
#include "settings/AquariumSettings.h"
#include "game/Namespace.h"

namespace pelagora::game {

namespace {

// Whether point x lies in front of a fish whose head is at headX.
bool InFront(bool facingLeft, float headX, float x) { return facingLeft ? headX > x : headX < x; }

}  // namespace

// Registering the fish-number file here means every later count change reaches it.
CAquariumGame::CAquariumGame(IGameEvents* events) : m_pEvents(events) { m_population.AddObserver(&m_fishNumberFile); }

// ---- population and levels ----

void CAquariumGame::SetSpeciesCount(int kind, int count) { m_population.SetCount(kind, count); }

// Copies every current count and changes only this kind, so the other kinds keep their counts. A
// kind outside 0..kFishKindsUsed-1 is ignored.
void CAquariumGame::SetFishCount(int kind, int count)
{
    if (kind < 0 || kind >= kFishKindsUsed) return;
    int counts[kFishKindsUsed];
    for (int k = 0; k < kFishKindsUsed; ++k) counts[k] = m_population.Count(k);
    counts[kind] = count;
    m_population.SetCounts(counts);
}

void CAquariumGame::SetupLevel(int level)
{
    // Only a positive level is stored and announced, so SetupLevel(0) from RestartGame keeps the
    // reset done there.
    if (level > 0) {
        m_nLevel = level;
        if (m_pEvents) m_pEvents->OnLevelChanged(level);
    }
    // If the table has no row for this level, only the player kind gets one fish and every plant
    // kind 0..12 stays off.
    int fish[kFishKindsUsed] = {};
    fish[kPlayerKind] = 1;
    bool plantOn[13] = {};
    GameLevel row;
    if (GetGameLevel(level, row)) {
        for (int k = 0; k < kFishKindsUsed; ++k) fish[k] = row.fishCounts[k];
        for (int k = 0; k <= 12; ++k) plantOn[k] = row.plantOn[k];
    }
    // Kinds 13..16 keep what the plants dialog chose.
    if (m_pPlants) {
        int plants[kPlantKinds];
        // Kinds 0..12 become 0 or 1 from the row; higher kinds are read back and written again
        // unchanged.
        for (int k = 0; k < kPlantKinds; ++k) plants[k] = k <= 12 ? (plantOn[k] ? 1 : 0) : m_pPlants->Count(k);
        m_pPlants->SetCounts(plants);
    }
    m_population.SetAll(fish);
}

void CAquariumGame::RestartGame()
{
    for (int slot = 0; slot < kSpeciesSlots; ++slot) {
        const int count = FishInKind(slot);
        for (int i = 0; i < count; ++i) m_population.At(slot, i)->m_bHidden = 0;
    }
    m_nLives = 3;
    m_nScore = 0;
    m_nLevel = 0;
    SetShownLives(3);
    if (m_pEvents) {
        m_pEvents->OnScoreChanged(0);
        m_pEvents->OnLevelChanged(0);
    }
    CFishSockeyeSalmon& player = *m_playerFish.m_fish;
    // These frames are spent by CheckPredatorContact, or once per pass when no predator is tested,
    // so no hit can land right after a restart.
    player.m_nGraceFrames = 200;
    SetupLevel(0);
    m_bNoFishDrawn = 0;
    // Reopens the game-over test that DrawFishPass closed when it reported the end.
    m_bGameOverAllowed = 1;
    m_dwStartTick = GetTickCount();
    player.m_bHidden = 0;
    player.m_fPosX = 0.0f;
    player.m_fPosY = 0.0f;
}

void CAquariumGame::ResetClock() { m_dwStartTick = GetTickCount(); }

CFishBase* CAquariumGame::FishAt(int kind, int index) { return m_population.At(kind, index); }

int CAquariumGame::FishInKind(int kind) const { return m_population.Count(kind); }

void CAquariumGame::ShowAllFish()
{
    // Slots 20 to 23 keep their hidden fish.
    for (int slot = 0; slot < 20; ++slot) {
        const int n = FishInKind(slot);
        for (int i = 0; i < n; ++i) m_population.At(slot, i)->m_bHidden = 0;
    }
}

GameSnapshot CAquariumGame::Snapshot() const
{
    GameSnapshot s;
    s.score = m_nScore;
    s.level = m_nLevel;
    s.lives = m_nLives;
    s.shownLives = m_nShownLives;
    s.startTick = m_dwStartTick;
    s.gameTime = m_strGameTime;
    s.gameOverAllowed = m_bGameOverAllowed != 0;
    s.noFishDrawn = m_bNoFishDrawn != 0;
    // Reads false while the player's fish has not been built.
    s.playerHidden = m_playerFish.m_fish && m_playerFish.m_fish->m_bHidden != 0;
    for (int i = 0; i < 5; ++i) s.scorePopups[i] = m_scorePopups[i];
    s.nextScorePopup = m_nNextScorePopup;
    for (int k = 0; k < kFishKindsUsed; ++k) s.fishMade[k] = m_population.Count(k);
    return s;
}

void CAquariumGame::SetShownLives(int lives)
{
    // The shown lives gate the clock in DrawFishPass and the scoring in AddScorePopup: both stop
    // once this is 0.
    m_nShownLives = lives;
    if (m_pEvents) m_pEvents->OnLivesChanged(lives);
}

// ---- the fish pass ----

void CAquariumGame::RecordDrawnFish(float x, float y, float z, int slot, int n)
{
    // n counts drawn fish across all slots in a pass; past the array's length a record is dropped,
    // not wrapped.
    if (n < 0 || n >= static_cast<int>(sizeof m_drawnFish / sizeof m_drawnFish[0])) return;
    m_drawnFish[n] = {x, y, z, slot, 0};
}

void CAquariumGame::DrawOneFish(int slot, CFishBase& fish, const GameInput& in, IFishEmitter& out)
{
    const SpeciesSlot& info = kSpeciesSlotTable[slot];
    out.PushMatrix();
    // The fish is translated before the slot's scale is applied, so scaling resizes it in place
    // rather than moving it.
    out.Translate(fish.m_fPosX, fish.m_fPosY, fish.m_fPosZ);
    if (info.scaled) out.Scale(info.scale[0], info.scale[1], info.scale[2]);
    // The one species whose draw takes the mouse position.
    CFishTelescopeGoldfish* mouseDrawn = info.args == SlotDrawArgs::Mouse ? fish.MouseDrawn() : nullptr;
    // A mouse-drawn slot whose fish does not return an object from MouseDrawn falls back to the
    // plain draw.
    if (mouseDrawn) out.DrawFishAtMouse(*mouseDrawn, in.mouseX, in.mouseY);
    else out.DrawFish(fish, 0);
    out.PopMatrix();
}

void CAquariumGame::DrawPlayerFish(uint8_t facingLeft, int mouseX, int mouseY, IFishEmitter& out)
{
    CFishSockeyeSalmon& fish = *m_playerFish.m_fish;
    // A hidden player's fish is neither drawn nor moved.
    if (fish.m_bHidden) return;
    float x, y;
    m_playerFish.MapMouse(mouseX, mouseY, x, y);
    out.PushMatrix();
    out.Translate(x, y, m_playerFish.m_fDepth);
    out.DrawFish(fish, facingLeft);
    // The drawn facing and place are written back, so the catch tests read the fish where it was
    // last drawn.
    fish.m_bFacingLeft = facingLeft;
    fish.m_fPosZ = m_playerFish.m_fDepth;
    fish.m_fPosX = x;
    fish.m_fPosY = y;
    out.PopMatrix();
}

void CAquariumGame::InitPlayerFish(float x, float y, float z, IFishEmitter& out)
{
    m_playerFish.Init(x, y, z);
    DrawPlayerFish(1, 0, 0, out);
}

void CAquariumGame::DrawFishPass(const GameInput& in, IFishEmitter& out)
{
    // The loop climbs one level per step, so a jump in score can pass several levels in one pass.
    // For example, a score of 250 at level 0 goes 0→1 (needs 100), then 1→2 (needs 200), and stops
    // because 300 is needed next. The top is level 9 at 900.
    for (int level = 0; level <= 8; ++level)
        if (m_nScore >= 100 * (level + 1) && m_nLevel == level) SetupLevel(level + 1);

    // Starts set and is cleared by the first visible fish, so it stays set only when every fish is
    // hidden.
    m_bNoFishDrawn = 1;
    // CheckPredatorContact sets this; it is read after the loop for the grace countdown.
    m_bContactTested = false;
    int n = 0;
    for (int slot = 0; slot < kSpeciesSlots; ++slot) {
        out.BindFishTexture(slot);
        const int count = FishInKind(slot);
        for (int i = 0; i < count; ++i) {
            CFishBase& fish = *m_population.At(slot, i);
            if (fish.m_bHidden) continue;
            m_bNoFishDrawn = 0;
            // Drawing also swims the fish one frame, so the tests that follow see this frame's
            // movement.
            DrawOneFish(slot, fish, in, out);
            CheckPlayerCatch(slot, i);
            if (IsPredatorSlot(slot)) CheckPredatorContact(slot, i);
            CheckPredatorsCatch(slot, i);
            RecordDrawnFish(fish.m_fPosX, fish.m_fPosY, fish.m_fPosZ, slot, n);
            ++n;
        }
    }
    out.BindFishTexture(kPlayerKind);

    CFishSockeyeSalmon& player = *m_playerFish.m_fish;
    // With no predator tested this pass the grace still runs out, once per pass.
    if (!m_bContactTested && player.m_nGraceFrames > 0 && m_nScore < 1000) --player.m_nGraceFrames;

    // A hit with a life to spare costs a life and grants 200 new grace frames. On the last life
    // the player stays hidden, and the test below ends the game.
    if (player.m_bHidden && m_nLives > 1) {
        --m_nLives;
        player.m_nGraceFrames = 200;
        player.m_bHidden = 0;
        SetShownLives(m_nLives);
    }
    // Fires once per game: a hit on the last life loses, and a score of 1000 wins. It stays closed
    // until RestartGame.
    if (m_bGameOverAllowed && (player.m_bHidden || m_nScore >= 1000)) {
        SetShownLives(0);
        if (m_pEvents) m_pEvents->OnShowLives();
        m_bGameOverAllowed = 0;
        if (m_pEvents) m_pEvents->OnGameOver(m_nScore >= 1000, m_strGameTime);
    }

    if (m_nShownLives > 0 && m_nScore < 1000) {
        m_dwNowTick = GetTickCount();
        // The unsigned tick difference stays correct across a counter wrap. For example, 3725 s
        // reports as 1 h 2 min 5 s.
        const unsigned s = (m_dwNowTick - m_dwStartTick) / 1000;
        if (m_pEvents)
            m_pEvents->OnTimeChanged(static_cast<int>(s / 3600), static_cast<int>((s % 3600) / 60),
                                     static_cast<int>(s % 60));
        m_strGameTime = FormatGameTime(s);
    }

    if (in.tool == kToolGame) {
        out.PushMatrix();
        DrawPlayerFish(in.playerFacesLeft, in.mouseX, in.mouseY, out);
        out.PopMatrix();
    }
}

void CAquariumGame::AddScorePopup(float x, float y, float z, int points)
{
    if (m_nShownLives < 1) return;
    // Five score texts form a ring, and a new one overwrites the oldest. Each lives 50 calls of
    // DrawScorePopups.
    m_scorePopups[m_nNextScorePopup] = {x, y, z, points, 50};
    m_nNextScorePopup = (m_nNextScorePopup + 1) % 5;
    m_nScore += points;
    if (m_pEvents) m_pEvents->OnScoreChanged(m_nScore);
    m_playerFish.m_fish->m_nScore = m_nScore;
}

void CAquariumGame::DrawScorePopups(IFishEmitter& out)
{
    // Texturing is turned off for the printed text and back on after it.
    out.SetTexturing(false);
    for (ScorePopup& p : m_scorePopups) {
        if (p.life <= 0) continue;
        --p.life;
        out.PushMatrix();
        // The text floats half a unit above the eaten fish.
        out.Translate(p.x, p.y + 0.5f, p.z);
        out.PrintScore(" +%d", p.points);
        out.PopMatrix();
    }
    out.SetTexturing(true);
}

// ---- the catch rules ----

void CAquariumGame::RespawnAtSide(CFishBase& prey)
{
    // The caught fish reappears at a whole-unit height in [bottom, top) at the left or right wall,
    // chosen by the low bit of a second draw; its depth is kept. For example, bottom -20 and top
    // 20 give h 40 and a height from -20 to 19.
    const int h = static_cast<int>(kTank.top - kTank.bottom);
    prey.m_fPosY = static_cast<float>(rt_rand() % h) + kTank.bottom;
    prey.m_fPosX = (rt_rand() & 1) ? kTank.right : kTank.left;
}

void CAquariumGame::CheckPlayerCatch(int slot, int index)
{
    // Predators are never the player's prey, and nothing is eaten once the score reaches 1000.
    if (IsPredatorSlot(slot) || m_nScore >= 1000) return;
    CFishBase* prey = FishAt(slot, index);
    if (!prey) return;
    CFishSockeyeSalmon& player = *m_playerFish.m_fish;
    // A player's fish hidden by a hit eats nothing until the game goes on.
    if (player.m_bHidden) return;
    for (int n = 0; n < m_population.Count(kPlayerKind); ++n) {
        const float px = player.m_headPoint[0], py = player.m_headPoint[1];
        const float dx = std::fabs(px - prey->m_fPosX), dy = std::fabs(py - prey->m_fPosY);
        const bool playerLeft = player.m_bFacingLeft != 0;
        // The reach grows with the level: at level 2, prey within 8 across and 5 up or down that
        // faces the player's head turns away from it.
        if (dy < 5.0f && dx < static_cast<float>(m_nLevel * 3 + 2)) {
            if (playerLeft && px > prey->m_fPosX && !prey->m_bFacingLeft) {
                prey->m_bFacingLeft = 1;
                prey->Turn(0.0f, 0, 8);
            } else if (!playerLeft && px < prey->m_fPosX && prey->m_bFacingLeft) {
                prey->m_bFacingLeft = 0;
                prey->Turn(180.0f, 0, 8);
            }
        }
        const bool inFront = InFront(playerLeft, px, prey->m_fPosX);
        // Within 5 and in front, the player's mouth opens; within 2.5 the prey is caught. A catch
        // plays the sound, plays the catch motion, scores the slot's points, respawns the prey and
        // shuts the mouth.
        if (dy < 5.0f && dx < 5.0f && inFront) player.m_bMouthClosed = 0;
        if (dy < 2.5f && dx < 2.5f && inFront) {
            if (m_pEvents) m_pEvents->OnEffectSound();
            player.OnCatch(0.0f, 0, 7);
            AddScorePopup(prey->m_fPosX, prey->m_fPosY, prey->m_fPosZ, kSpeciesSlotTable[slot].points);
            RespawnAtSide(*prey);
            player.m_bMouthClosed = 1;
        }
    }
}

void CAquariumGame::CheckPredatorContact(int slot, int index)
{
    if (m_nScore >= 1000) return;
    CFishBase* predator = FishAt(slot, index);
    if (!predator) return;
    // While grace lasts, each predator tested spends one frame instead of testing. With two
    // predators in the tank, grace therefore runs out twice as fast.
    m_bContactTested = true;
    CFishSockeyeSalmon& player = *m_playerFish.m_fish;
    if (player.m_nGraceFrames > 0) {
        --player.m_nGraceFrames;
        return;
    }
    // The hit already stands (the game-over dialog is up): nothing more to hit.
    if (player.m_bHidden) return;
    const float dx = std::fabs(predator->m_headPoint[0] - player.m_headPoint[0]);
    const float dy = std::fabs(predator->m_headPoint[1] - player.m_headPoint[1]);
    const bool inFront = InFront(predator->m_bFacingLeft != 0, predator->m_headPoint[0], player.m_headPoint[0]);
    if (dy < 5.0f && dx < 5.0f && inFront) predator->m_bMouthClosed = 0;
    if (dy < 2.5f && dx < 2.5f && inFront) {
        if (m_pEvents) m_pEvents->OnEffectSound();
        // Only hides the player; DrawFishPass turns this into a lost life or the game's end.
        player.m_bHidden = 1;
    }
}

void CAquariumGame::CheckPredatorsCatch(int slot, int index)
{
    if (IsPredatorSlot(slot)) return;
    // Each predator slot in turn, in the order of the slot numbers.
    for (int predatorSlot : kPredatorSlots) PredatorCatch(predatorSlot, slot, index);
}

void CAquariumGame::PredatorCatch(int predatorSlot, int slot, int index)
{
    CFishBase* prey = FishAt(slot, index);
    if (!prey) return;
    const int predators = FishInKind(predatorSlot);
    for (int j = 0; j < predators; ++j) {
        CFishBase& predator = *m_population.At(predatorSlot, j);
        const float hx = predator.m_headPoint[0], hy = predator.m_headPoint[1];
        // Once a predator hides this prey, the remaining predators of the slot skip it.
        if (prey->m_bHidden) continue;
        const float dx = std::fabs(hx - prey->m_fPosX), dy = std::fabs(hy - prey->m_fPosY);
        const bool inFront = InFront(predator.m_bFacingLeft != 0, hx, prey->m_fPosX);
        if (dy < 5.0f && dx < 5.0f && inFront) predator.m_bMouthClosed = 0;
        if (dy < 2.5f && dx < 2.5f && inFront) {
            predator.OnCatch(0.0f, 0, 7);
            // Eaten prey in slot 23 vanishes until ShowAllFish or a restart; prey in other slots
            // reappears at a side wall.
            if (slot == 23) prey->m_bHidden = 1;
            else RespawnAtSide(*prey);
            predator.m_bMouthClosed = 1;
        }
    }
}

}  // namespace pelagora::game
