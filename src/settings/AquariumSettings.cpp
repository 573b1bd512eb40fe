/*
 * Holds the live aquarium settings and writes their defaults. ClampAquariumSettings pulls each
 * ranged int field of the record into its table range. CLiveSettings copies tank values in through
 * that clamp, and keeps plant counts separately through a counts view on the same record.
 * WriteDefaults writes the table's start texts, loads the start values into the record, and draws
 * the default fish counts.
 */
#include "settings/AquariumSettings.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "platform/TempFolder.h"
#include "settings/AquariumSettingsTable.h"
#include "settings/Namespace.h"

namespace pelagora::settings {

namespace {

constexpr int kMaxCount = 50;

}  // namespace

void ClampAquariumSettings(AquariumSettings& s)
{
    for (const AquariumSetting& setting : kAquariumSettings) {
        if (!setting.range) continue;
        std::visit(
            [&](auto field) {
                // Only int fields are clamped. Colour and phase fields fall through unchanged,
                // even if a range were given.
                if constexpr (std::is_same_v<decltype(field), int AquariumSettings::*>)
                    s.*field = std::clamp(s.*field, setting.range->lo, setting.range->hi);
            },
            setting.field);
    }
}

void CLiveSettings::ApplyTankValues(AquariumSettings s)
{
    // The scene indexes textures by the background and divides by the light.
    ClampAquariumSettings(s);
    for (const AquariumSetting& setting : kAquariumSettings)
        std::visit([&](auto field) { m_record.*field = s.*field; }, setting.field);
}

int CLiveSettings::CPlantCounts::Count(int kind) const
{
    // A kind outside 0..16 counts as 0 and is never read from the array.
    return kind >= 0 && kind < kPlantKinds ? m_record.plantCounts[kind] : 0;
}

void CLiveSettings::CPlantCounts::SetCounts(std::span<const int> counts)
{
    const size_t given = std::min(counts.size(), static_cast<size_t>(kPlantKinds));
    // Extra counts are ignored, and kinds past a short span keep their old counts. For example, 70
    // becomes 50 and -3 becomes 0.
    for (size_t k = 0; k < given; ++k) m_record.plantCounts[k] = std::clamp(counts[k], 0, kMaxCount);
}

namespace {
// The file name is joined directly to the folder text, with no separator added.
std::string SettingsFileIn(const std::string& folder) { return folder.empty() ? std::string() : folder + "Pelagora.ini"; }
}  // namespace

std::string SettingsFilePath() { return SettingsFileIn(GetTempFolder()); }

std::string SettingsFilePathQuietly() { return SettingsFileIn(FindTempFolder()); }

std::array<int, 24> CLiveSettings::WriteDefaults()
{
    const std::string path = SettingsFilePath();

    // Each section changes the file once.
    if (!path.empty()) {
        ProfileEntries texts;
        for (const AquariumSetting& s : kAquariumSettings) texts.emplace_back(s.key, s.startText);
        WritePrivateProfileStrings(kAquariumSection, texts, path);
    }
    // The record gets the start values, not the start texts, so the six entries that differ run
    // with the held values.
    for (const AquariumSetting& s : kAquariumSettings) SetSettingValue(s, s.startValue, m_record);

    // One draw per slot, forced slots included: the draws shift the rest of the run.
    std::array<int, 24> fish{};
    // Each slot gets 0 or 1 from its own draw before the forced slots are overwritten.
    for (int& count : fish) count = rt_rand() % 2;
    for (int slot : {8, 10}) fish[slot] = 1;
    for (int slot : {14, 17, 20, 22}) fish[slot] = 0;
    WriteFishNumberSection(fish.data(), static_cast<int>(fish.size()));
    return fish;
}

}  // namespace pelagora::settings
