// The catch rules: the player's fish eating prey, predators hitting the
// player's fish and predators eating prey.
#include <cmath>

#include "game/SpeciesSlots.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"

namespace {

// Whether point x lies in front of a fish whose head is at headX.
bool InFront(bool facingLeft, float headX, float x) { return facingLeft ? headX > x : headX < x; }

}  // namespace

// Bounds come from the array itself, not from the settings count, so any in-range index gives a
// live fish.
CFishBase* CAquariumView::FishAt(int kind, int index)
{
    if (kind < 0 || kind >= kFishKindsUsed || index < 0) return nullptr;
    auto& fish = m_fishArrays[kind];
    return index < static_cast<int>(fish.size()) ? fish[index].get() : nullptr;
}

int CAquariumView::FishInKind(int kind) const
{
    if (kind < 0 || kind >= kFishKindsUsed) return 0;
    // Outside the fish pass a count can run ahead of its array.
    const int count = g_settings.fishCounts[kind];
    const int size = static_cast<int>(m_fishArrays[kind].size());
    // The smaller of the settings count (held at 0 or above) and the array size: count 5 with 3
    // fish gives 3, count -1 gives 0, and count 2 with 3 fish gives 2.
    return count < size ? (count > 0 ? count : 0) : size;
}

void CAquariumView::RespawnAtSide(CFishBase& prey)
{
    // y is a random height in [bottom, top), and the low bit of a second draw puts x at the right
    // or left wall.
    const int h = static_cast<int>(m_fTankTop - m_fTankBottom);
    prey.m_fPosY = static_cast<float>(rt_rand() % h) + m_fTankBottom;
    prey.m_fPosX = (rt_rand() & 1) ? m_fTankRight : m_fTankLeft;
}

void CAquariumView::CheckPlayerCatch(int slot, int index)
{
    // Predators are never eaten by the player, and once the score reaches 1000 no catch is
    // checked.
    if (IsPredatorSlot(slot) || m_nScore >= 1000) return;
    CFishBase* prey = FishAt(slot, index);
    if (!prey) return;
    CFishBenizake& player = m_playerFish.m_fish;
    // A player's fish hidden by a hit eats nothing until the game goes on.
    if (player.m_bHidden) return;
    // The tests run once per fish counted for the player's kind, each time against the same
    // m_playerFish; a level sets that count to 1.
    for (int n = 0; n < g_settings.fishCounts[kPlayerKind]; ++n) {
        const float px = player.m_headPoint[0], py = player.m_headPoint[1];
        const float dx = std::fabs(px - prey->m_fPosX), dy = std::fabs(py - prey->m_fPosY);
        const bool playerLeft = player.m_bFacingLeft != 0;
        // The flee band widens with the level: horizontal reach is level * 3 + 2, so 2 at level 0
        // and 29 at level 9. Prey in front of the player that faces toward it turns to face away.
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
        // Within 5 units in front of the head the player's mouth opens. Within 2.5 it is a catch:
        // a sound, a popup with the slot's points, the prey sent to a side wall and the mouth
        // closed.
        if (dy < 5.0f && dx < 5.0f && inFront) player.m_bMouthClosed = 0;
        if (dy < 2.5f && dx < 2.5f && inFront) {
            PlayEffectSound();
            player.OnCatch(0.0f, 0, 7);
            AddScorePopup(prey->m_fPosX, prey->m_fPosY, prey->m_fPosZ, kSpeciesSlotTable[slot].points);
            RespawnAtSide(*prey);
            player.m_bMouthClosed = 1;
        }
    }
}

// Tests one predator against the player's fish; a hit hides the player's fish.
void CAquariumView::CheckPredatorContact(int slot, int index)
{
    if (m_nScore >= 1000) return;
    CFishBase* predator = FishAt(slot, index);
    if (!predator) return;
    // Set as soon as a live predator is examined, even when grace frames cut the test short.
    m_bContactTested = true;
    CFishBenizake& player = m_playerFish.m_fish;
    // Each call uses up one grace frame, so with several predators tested per frame the grace runs
    // out faster.
    if (player.m_nGraceFrames > 0) {
        --player.m_nGraceFrames;
        return;
    }
    // The hit already stands (the game-over dialog is up): nothing more to hit.
    if (player.m_bHidden) return;
    const float dx = std::fabs(predator->m_headPoint[0] - player.m_headPoint[0]);
    const float dy = std::fabs(predator->m_headPoint[1] - player.m_headPoint[1]);
    // A hit needs the player's head in front of the predator's head, measured head to head rather
    // than against the prey position used elsewhere.
    const bool inFront = InFront(predator->m_bFacingLeft != 0, predator->m_headPoint[0], player.m_headPoint[0]);
    if (dy < 5.0f && dx < 5.0f && inFront) predator->m_bMouthClosed = 0;
    if (dy < 2.5f && dx < 2.5f && inFront) {
        PlayEffectSound();
        player.m_bHidden = 1;
    }
}

// Prey slots only; the six predator slots are tried in table order, so an earlier predator can
// take the prey first.
void CAquariumView::CheckPredatorsCatch(int slot, int index)
{
    if (IsPredatorSlot(slot)) return;
    PredatorCatch8(slot, index);
    PredatorCatch10(slot, index);
    PredatorCatch14(slot, index);
    PredatorCatch17(slot, index);
    PredatorCatch20(slot, index);
    PredatorCatch22(slot, index);
}

void CAquariumView::PredatorCatch8(int slot, int index) { PredatorCatch(8, slot, index); }
void CAquariumView::PredatorCatch10(int slot, int index) { PredatorCatch(10, slot, index); }
// Slot 14 hunts like its siblings: predators eat prey.
void CAquariumView::PredatorCatch14(int slot, int index) { PredatorCatch(14, slot, index); }
void CAquariumView::PredatorCatch17(int slot, int index) { PredatorCatch(17, slot, index); }
void CAquariumView::PredatorCatch20(int slot, int index) { PredatorCatch(20, slot, index); }
void CAquariumView::PredatorCatch22(int slot, int index) { PredatorCatch(22, slot, index); }

// Tests prey (slot, index) against every live fish of predatorSlot. The same two distances are
// used as the player's catch: 5 opens the mouth and 2.5 catches.
void CAquariumView::PredatorCatch(int predatorSlot, int slot, int index)
{
    CFishBase* prey = FishAt(slot, index);
    if (!prey) return;
    const int predators = FishInKind(predatorSlot);
    for (int j = 0; j < predators; ++j) {
        // j stays below FishInKind, which never exceeds the array size, so the index is in range.
        CFishBase& predator = *m_fishArrays[predatorSlot][j];
        const float hx = predator.m_headPoint[0], hy = predator.m_headPoint[1];
        // Prey hidden earlier, including by a previous predator in this loop, cannot be caught
        // again.
        if (prey->m_bHidden) continue;
        const float dx = std::fabs(hx - prey->m_fPosX), dy = std::fabs(hy - prey->m_fPosY);
        const bool inFront = InFront(predator.m_bFacingLeft != 0, hx, prey->m_fPosX);
        if (dy < 5.0f && dx < 5.0f && inFront) predator.m_bMouthClosed = 0;
        if (dy < 2.5f && dx < 2.5f && inFront) {
            predator.OnCatch(0.0f, 0, 7);
            // Prey of slot 23 is hidden instead of sent back to a wall, so it stays out of play;
            // other prey reappears at a side.
            if (slot == 23) prey->m_bHidden = 1;
            else RespawnAtSide(*prey);
            predator.m_bMouthClosed = 1;
        }
    }
}
