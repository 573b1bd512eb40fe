// The per-frame fish pass: every fish drawn, moved and tested, levels, lives,
// game over, the clock, the player's fish, bubbles, food and picking.
#include <GL/gl.h>

#include "fish/FishDemeKin.h"
#include "game/GameClock.h"
#include "scene/SceneDrawing.h"
#include "game/SpeciesSlots.h"
#include "platform/PlatformSeams.h"
#include "platform/TickCount.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"

// The last formatted game time, passed to the game-over dialog.
std::string g_strGameTime;
// Cleared when a game ends, so the end is handled once; RestartGame sets it again.
uint8_t g_bGameOverAllowed = 1;
// 1 moves the set toward larger coordinates, 0 toward smaller; ShiftPickingStrips flips it at the
// walls.
uint8_t g_bStripXForward = 0;
uint8_t g_bStripYForward = 1;
float g_fPickedX = 0.0f, g_fPickedY = 0.0f;
// Each picked axis holds its first in-tank value until a feed drop or the player target uses both.
uint8_t g_bPickedXValid = 0, g_bPickedYValid = 0;
// The next ring slot for a score text, cycling 0..4.
int g_nNextScorePopup = 0;

void CAquariumView::RecordDrawnFish(float x, float y, float z, int slot, int n)
{
    if (n < 0 || n >= static_cast<int>(sizeof m_drawnFish / sizeof m_drawnFish[0])) return;
    m_drawnFish[n] = {x, y, z, slot, 0};
}

void CAquariumView::DrawOneFish(int slot, CFishBase& fish)
{
    const SpeciesSlot& info = kSpeciesSlotTable[slot];
    glPushMatrix();
    glTranslatef(fish.m_fPosX, fish.m_fPosY, fish.m_fPosZ);
    if (info.scaled) glScalef(info.scale[0], info.scale[1], info.scale[2]);
    // The one species whose draw takes the mouse position.
    auto* mouseDrawn = info.args == SlotDrawArgs::Mouse ? dynamic_cast<CFishDemeKin*>(&fish) : nullptr;
    if (mouseDrawn) mouseDrawn->Draw(m_nMouseX, m_nMouseY);
    else fish.Draw(0);
    glPopMatrix();
}

void CAquariumView::DrawFishPass(bool /*full*/)
{
    // Settings changes are applied before drawing, so this pass already draws the resized arrays;
    // each flag is cleared once applied.
    for (int k = 0; k < kFishKindsUsed; ++k) {
        if (!g_settings.fishChanged[k]) continue;
        SetSpeciesCount(k, g_settings.fishCounts[k]);
        g_settings.fishChanged[k] = 0;
    }

    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    // GL_REPLACE draws texels without lighting colour, and the alpha test drops fully transparent
    // texels. With texture generation off, the models' own coordinates are used.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
    glDisable(GL_FOG);
    // The fog density is the setting times 0.0005; for example, 100 gives 0.05.
    glFogf(GL_FOG_DENSITY, g_settings.fogDensity * 0.0005f);
    glEnable(GL_FOG);

    for (int level = 0; level <= 8; ++level)
        if (m_nScore >= 100 * (level + 1) && m_nLevel == level) SetupLevel(level + 1);

    m_bNoFishDrawn = 1;
    m_bContactTested = false;
    int n = 0;
    for (int slot = 0; slot < kSpeciesSlots; ++slot) {
        glBindTexture(GL_TEXTURE_2D, m_texFish[slot]);
        const int count = FishInKind(slot);
        for (int i = 0; i < count; ++i) {
            CFishBase& fish = *m_fishArrays[slot][i];
            if (fish.m_bHidden) continue;
            m_bNoFishDrawn = 0;
            DrawOneFish(slot, fish);
            CheckPlayerCatch(slot, i);
            if (IsPredatorSlot(slot)) CheckPredatorContact(slot, i);
            CheckPredatorsCatch(slot, i);
            RecordDrawnFish(fish.m_fPosX, fish.m_fPosY, fish.m_fPosZ, slot, n);
            ++n;
        }
    }
    glBindTexture(GL_TEXTURE_2D, m_texFish[kPlayerKind]);

    CFishBenizake& player = m_playerFish.m_fish;
    // With no predator tested this pass the grace still runs out, once per pass.
    if (!m_bContactTested && player.m_nGraceFrames > 0 && m_nScore < 1000) --player.m_nGraceFrames;

    if (player.m_bHidden && m_nLives > 1) {
        --m_nLives;
        player.m_nGraceFrames = 200;
        player.m_bHidden = 0;
        SetStripLives(m_nLives);
    }
    if (g_bGameOverAllowed && (player.m_bHidden || m_nScore >= 1000)) {
        SetStripLives(0);
        StripShowLives();
        g_bGameOverAllowed = 0;
        const bool won = m_nScore >= 1000;
        // The result and time are captured by value, because the dialog runs after this tick
        // returns.
        const std::string time = g_strGameTime;
        // A modal dialog must not run inside the tick: the frame timer would
        // stand still behind it. It opens as soon as this tick is over.
        if (m_pHost) m_pHost->CallAfterTick([this, won, time] { RunGameOver(won, time); });
    }

    if (StripLives() > 0 && m_nScore < 1000) {
        m_dwNowTick = GetTickCount();
        const unsigned s = (m_dwNowTick - m_dwStartTick) / 1000;
        StripShowTime(static_cast<int>(s / 3600), static_cast<int>((s % 3600) / 60), static_cast<int>(s % 60));
        g_strGameTime = FormatGameTime(s);
    }

    if (m_nToolMode == 1047) {
        glPushMatrix();
        m_playerFish.DrawAtMouse(m_bPlayerFacesLeft, m_nMouseX, m_nMouseY);
        // Cleared once the player's fish has been drawn at the mouse.
        m_bMouseMoved = 0;
        glPopMatrix();
    }

    DrawBubblesAndFood();

    // Picking runs after the fish, bubbles and food have been drawn in this pass.
    if (m_nToolMode == 1036 || m_nToolMode == 1046 || m_nToolMode == 1047) PickClickPoint();
    if (m_nToolMode == 1047 || m_nToolMode == 1035 || m_nToolMode == 1037 || m_nToolMode == 1038) PickFish();

    EndTexturedPass();
}

void CAquariumView::RunGameOver(bool won, const std::string& time)
{
    const int result = m_pHost ? m_pHost->RunGameOverDialog(won, time) : IDCANCEL;
    // Any answer but IDOK, including having no host, ends the process; IDOK starts a new game.
    if (result != IDOK) {
        ExitProcess(0);
        return;
    }
    RestartGame();
}

void CAquariumView::RestartGame()
{
    for (int slot = 0; slot < kSpeciesSlots; ++slot) {
        const int count = FishInKind(slot);
        for (int i = 0; i < count; ++i) m_fishArrays[slot][i]->m_bHidden = 0;
    }
    m_nLives = 3;
    m_nScore = 0;
    m_nLevel = 0;
    SetStripLives(3);
    SetStripScore(0);
    SetStripLevel(0);
    CFishBenizake& player = m_playerFish.m_fish;
    player.m_nGraceFrames = 200;
    SetupLevel(0);
    m_bNoFishDrawn = 0;
    g_bGameOverAllowed = 1;
    m_dwStartTick = GetTickCount();
    player.m_bHidden = 0;
    player.m_fPosX = 0.0f;
    player.m_fPosY = 0.0f;
}

void CAquariumView::DrawBubblesAndFood()
{
    glPushMatrix();
    // Bubbles are added onto the scene with depth testing off, so none hides another. Blending and
    // depth testing are restored before the food is drawn unlit.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    const auto& e = m_layout.m_bubbleEmitterPos;
    glTranslatef(e.x + 5.5f, e.y - 45.0f, e.z - 85.0f);
    m_bubbles.Draw(200 - g_settings.bubbleNum, false, g_settings.lightIntensity);
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    glDisable(GL_LIGHTING);
    for (CFoodDrop& food : m_foodDrops) {
        if (!food.IsActive()) continue;
        glPushMatrix();
        food.Draw();
        glPopMatrix();
    }
}

void CAquariumView::ShiftPickingStrips()
{
    // Each set sweeps back and forth across the tank, a tenth of a unit per
    // pass; a strip a unit past either wall turns its set round.
    for (auto& strip : m_layout.m_stripX) {
        // One direction serves the whole set, so a strip past a wall also turns every later strip
        // in this loop.
        if (strip.x < m_fTankLeft - 1.0f) g_bStripXForward = 1;
        if (strip.x > m_fTankRight + 1.0f) g_bStripXForward = 0;
        strip.x += g_bStripXForward ? 0.1f : -0.1f;
    }
    for (auto& strip : m_layout.m_stripY) {
        if (strip.y < m_fTankBottom - 1.0f) g_bStripYForward = 1;
        if (strip.y > m_fTankTop + 1.0f) g_bStripYForward = 0;
        strip.y += g_bStripYForward ? 0.1f : -0.1f;
    }
}

void CAquariumView::PickClickPoint()
{
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    ShiftPickingStrips();
    // Each axis is picked only while invalid, and only an in-tank value is kept. A miss on one
    // axis is retried on later passes while the other axis waits.
    if (m_bFeedClick || m_bClick1046 || m_bPlayerClick) {
        glPushMatrix();
        const float x = PickWorldX();
        glPopMatrix();
        glPushMatrix();
        const float y = PickWorldY();
        glPopMatrix();
        if (!g_bPickedXValid && x >= m_fTankLeft && x <= m_fTankRight) {
            g_fPickedX = x;
            g_bPickedXValid = 1;
        }
        if (!g_bPickedYValid && y >= m_fTankBottom && y <= m_fTankTop) {
            g_fPickedY = y;
            g_bPickedYValid = 1;
        }
    }
    // Food drops into the first inactive drop, 2 units below the picked point at depth -70. If
    // every drop is active, the click is still used up but nothing falls.
    if (m_bFeedClick && g_bPickedXValid && g_bPickedYValid) {
        g_bPickedXValid = g_bPickedYValid = 0;
        m_bFeedClick = 0;
        for (CFoodDrop& food : m_foodDrops) {
            if (food.IsActive()) continue;
            food.Drop(g_fPickedX, g_fPickedY - 2.0f, -70.0f);
            food.SetActive(true);
            break;
        }
    }
    if (m_nToolMode == 1047 && g_bPickedXValid && g_bPickedYValid) {
        g_bPickedXValid = g_bPickedYValid = 0;
        // The player's fish is steered to 2 units below the picked point, at depth -77.5.
        m_playerFish.SetTarget(g_fPickedX, g_fPickedY - 2.0f, -77.5f);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
}

void CAquariumView::AddScorePopup(float x, float y, float z, int points)
{
    // Once the strip shows no lives, catches add neither score nor text.
    if (StripLives() < 1) return;
    m_scorePopups[g_nNextScorePopup] = {x, y, z, points, 50};
    g_nNextScorePopup = (g_nNextScorePopup + 1) % 5;
    m_nScore += points;
    SetStripScore(m_nScore);
    m_playerFish.m_fish.m_nScore = m_nScore;
}

void CAquariumView::DrawScorePopups()
{
    glDisable(GL_TEXTURE_2D);
    for (ScorePopup& p : m_scorePopups) {
        if (p.life <= 0) continue;
        --p.life;
        glPushMatrix();
        glTranslatef(p.x, p.y + 0.5f, p.z);
        PrintText3D(" +%d", p.points);
        glPopMatrix();
    }
    glEnable(GL_TEXTURE_2D);
}
