// Sizing the fish arrays and setting up the game levels.
#include <cstdio>

#include "fish/FishSpecies.h"
#include "game/LevelTable.h"
#include "game/SpeciesSlots.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"

std::unique_ptr<CFishBase> CAquariumView::CreateFish(int kind)
{
    if (m_fishFactory) return m_fishFactory(kind);
    const FishSpeciesEntry* entry = FindFishSpecies(kind);
    return entry ? entry->create() : nullptr;
}

void CAquariumView::SetSpeciesCount(int kind, int count)
{
    if (kind < 0 || kind >= kFishKindsUsed) return;
    if (count < 0) count = 0;
    const int w = static_cast<int>(m_fTankRight - m_fTankLeft);
    const int h = static_cast<int>(m_fTankTop - m_fTankBottom);
    auto& fish = m_fishArrays[kind];
    if (count < static_cast<int>(fish.size())) fish.resize(count);
    // New fish are built at the end in index order; their constructors draw
    // before any of the placement draws below. A kind whose class is not
    // built has no fish to make.
    while (static_cast<int>(fish.size()) < count) {
        std::unique_ptr<CFishBase> made = CreateFish(kind);
        if (!made) break;
        fish.push_back(std::move(made));
    }
    for (auto& f : fish) {
        rt_rand();
        rt_rand();
        const int row = rt_rand() % w;
        const int height = rt_rand() % h;
        rt_rand();
        rt_rand();
        rt_rand();
        rt_rand();
        rt_rand();
        rt_rand();
        if (f->m_fPosX == 0.0f) {
            f->m_fPosX = g_floorGrid[row][20].x;
            f->m_fPosY = kind == kPlayerKind ? -30.5f : height + m_fTankBottom;
            f->m_fPosZ = -75.0f;
        }
        if (kind == kPlayerKind) f->SetSwimRange(-50.0f, 50.0f, 3.0f, -30.5f, -75.0f, -75.0f);
        else f->SetSwimRange(-50.0f, 50.0f, 3.0f, -22.0f, -75.0f, -75.0f);
    }
}

void CAquariumView::SetupLevel(int level)
{
    const std::string path = SettingsFilePath();
    if (level > 0) {
        m_nLevel = level;
        SetStripLevel(level);
    }
    for (int& c : g_settings.fishCounts) c = 0;
    g_settings.fishCounts[kPlayerKind] = 1;
    for (int k = 0; k <= 12; ++k) g_settings.plantCounts[k] = 0;
    GameLevel row;
    if (GetGameLevel(level, row)) {
        for (int k = 0; k < kFishKindsUsed; ++k) g_settings.fishCounts[k] = row.fishCounts[k];
        for (int k = 0; k <= 12; ++k)
            if (row.plantOn[k]) g_settings.plantCounts[k] = 1;
    }
    if (!path.empty()) {
        for (int i = 0; i < kFishKindsUsed; ++i) {
            char key[16], value[16];
            std::snprintf(key, sizeof key, "Fish%d", i);
            std::snprintf(value, sizeof value, "%d", g_settings.fishCounts[i]);
            WritePrivateProfileString("Fish Number", key, value, path);
        }
    }
    for (int k = 0; k < kFishKindsUsed; ++k) SetSpeciesCount(k, g_settings.fishCounts[k]);
}
