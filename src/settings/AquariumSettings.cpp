#include "settings/AquariumSettings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "platform/TempFolder.h"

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
    s.volume = std::clamp(s.volume, 0, 65535);
    s.bubbleNum = std::clamp(s.bubbleNum, 0, 200);
    s.background = std::clamp(s.background, 0, 3);
    s.fogDensity = std::clamp(s.fogDensity, 0, 100);
    s.lightIntensity = std::clamp(s.lightIntensity, 1, 100);
}

void ApplyAquariumSettings(AquariumSettings s)
{
    // The scene indexes textures by the background and divides by the light.
    ClampAquariumSettings(s);
    AquariumSettings& g = g_settings;
    g.showWater = s.showWater;
    g.showLight = s.showLight;
    g.showTerra = s.showTerra;
    g.frontFixed = s.frontFixed;
    g.frontColor = s.frontColor;
    g.frontGradient = s.frontGradient;
    g.frontColor1 = s.frontColor1;
    g.frontColor2 = s.frontColor2;
    g.frontAutoGradient = s.frontAutoGradient;
    g.lockFore = s.lockFore;
    g.lockForeRot = s.lockForeRot;
    g.backFixed = s.backFixed;
    g.backColor = s.backColor;
    g.backGradient = s.backGradient;
    g.backColor1 = s.backColor1;
    g.backColor2 = s.backColor2;
    g.backAutoGradient = s.backAutoGradient;
    g.lockBack = s.lockBack;
    g.lockBackRot = s.lockBackRot;
    g.volume = s.volume;
    g.bubbleNum = s.bubbleNum;
    g.background = s.background;
    g.fogDensity = s.fogDensity;
    g.lightIntensity = s.lightIntensity;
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
    const char* section = "Aquarium Settings";
    AquariumSettings& g = g_settings;

    // Six texts differ from the values held: the file says what the aquarium
    // dialog will show once opened; the scene runs with the held values until then.
    struct Entry {
        const char* key;
        const char* text;
    };
    char volumeText[16];
    std::snprintf(volumeText, sizeof volumeText, "%ld", 32767L);
    char fogText[16], lightText[16];
    std::snprintf(fogText, sizeof fogText, "%d", 0);
    std::snprintf(lightText, sizeof lightText, "%d", 1);
    const Entry entries[24] = {
        {"Show Water", "0"},        {"Show Light", "0"},         {"Show Terra", "1"},
        {"FRONT GUDING", "1"},      {"FRONTCOLOR", "16777215"},  {"FRONT MANJIANBIAN", "0"},
        {"FRONT COLOR1", "16777215"}, {"FRONT COLOR2", "16777215"}, {"FRONT AUTOJIANBIAN", "0"},
        {"CHECK LOCKFORE", "0"},    {"LOCKFORE ROT", "0"},       {"BACK GUDING", "0"},
        {"BACKCOLOR", "0x00BB00"},  {"BACK MANJIANBIAN", "0"},   {"BACK COLOR1", "65280"},
        {"BACK COLOR2", "255"},     {"BACK AUTOJIANBIAN", "1"},  {"CHECK LOCKBACK", "0"},
        {"LOCKBACK ROT", "0"},      {"YINLIANG", volumeText},    {"QIPAONUM", "190"},
        {"BACKGROUND", "0"},        {"FOGNONGDU", fogText},      {"LIGHTQIANGDU", lightText},
    };
    // Each section changes the file once.
    if (!path.empty()) {
        ProfileEntries texts;
        for (const Entry& e : entries) texts.emplace_back(e.key, e.text);
        WritePrivateProfileStrings(section, texts, path);
    }

    g.showWater = 1;
    g.showLight = 1;
    g.showTerra = 1;
    g.frontFixed = 1;
    g.frontColor = 0xFFFFFF;
    g.frontGradient = 0;
    g.frontColor1 = 0xFFFFFF;
    g.frontColor2 = 0xFFFFFF;
    g.frontAutoGradient = 0;
    g.lockFore = 0;
    g.lockForeRot = 0.0f;
    g.backFixed = 1;
    g.backColor = 0x00BB00;
    g.backGradient = 0;
    g.backColor1 = 0;
    g.backColor2 = 0;
    g.backAutoGradient = 0;
    g.lockBack = 0;
    g.lockBackRot = 0.0f;
    g.volume = 0x7FFF;
    g.bubbleNum = 190;
    g.background = 0;
    g.fogDensity = 0;
    g.lightIntensity = 1;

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
