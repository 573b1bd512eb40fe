#include "settings/AquariumSettings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "platform/TempFolder.h"
#include "settings/AquariumSettingsTable.h"

AquariumSettings g_settings{};

namespace {

constexpr int kMaxCount = 50;

template <int N>
void ApplyCounts(const int counts[N], int (&stored)[N], uint8_t (&changed)[N])
{
    for (int i = 0; i < N; ++i) {
        if (stored[i] != counts[i]) changed[i] = 1;
        stored[i] = std::clamp(counts[i], 0, kMaxCount);
    }
}

}  // namespace

void ClampAquariumSettings(AquariumSettings& s)
{
    for (const AquariumSetting& setting : kAquariumSettings) {
        if (!setting.range) continue;
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), int AquariumSettings::*>)
                    s.*field = std::clamp(s.*field, setting.range->lo, setting.range->hi);
            },
            setting.field);
    }
}

void ApplyAquariumSettings(AquariumSettings s)
{
    // The scene indexes textures by the background and divides by the light.
    ClampAquariumSettings(s);
    for (const AquariumSetting& setting : kAquariumSettings)
        std::visit([&](auto field) { g_settings.*field = s.*field; }, setting.field);
}

namespace {
std::function<void()>& FishCountsListener()
{
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void SetFishCountsListener(std::function<void()> listener) { FishCountsListener() = std::move(listener); }

void ApplyFishCounts(const int counts[kFishKinds])
{
    ApplyCounts<kFishKinds>(counts, g_settings.fishCounts, g_settings.fishChanged);
    if (FishCountsListener()) FishCountsListener()();
}

void ApplyPlantCounts(const int counts[kPlantKinds])
{
    ApplyCounts<kPlantKinds>(counts, g_settings.plantCounts, g_settings.plantChanged);
}

std::string SettingsFilePath()
{
    std::string folder = GetTempFolder();
    if (folder.empty()) return {};
    return folder + "Pelagora.ini";
}

void WriteDefaultSettingsRecord()
{
    const std::string path = SettingsFilePath();
    AquariumSettings& g = g_settings;

    // Each section changes the file once.
    if (!path.empty()) {
        ProfileEntries texts;
        for (const AquariumSetting& s : kAquariumSettings) texts.emplace_back(s.key, s.startText);
        WritePrivateProfileStrings(kAquariumSection, texts, path);
    }
    for (const AquariumSetting& s : kAquariumSettings) SetSettingValue(s, s.startValue, g);

    // One draw per slot, forced slots included: the draws shift the rest of the run.
    ProfileEntries fish;
    for (int i = 0; i < 24; ++i) {
        g.fishCounts[i] = rt_rand() % 2;
        g.fishCounts[8] = 1;
        g.fishCounts[10] = 1;
        g.fishCounts[14] = 0;
        g.fishCounts[17] = 0;
        g.fishCounts[20] = 0;
        g.fishCounts[22] = 0;
        if (!path.empty()) {
            char key[16], value[16];
            std::snprintf(key, sizeof key, "Fish%d", i);
            std::snprintf(value, sizeof value, "%d", g.fishCounts[i]);
            fish.emplace_back(key, value);
        }
    }
    if (!path.empty()) WritePrivateProfileStrings("Fish Number", fish, path);
}
