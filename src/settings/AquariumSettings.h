#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "settings/ColourCyclePhases.h"
#include "settings/KindCounts.h"
#include "settings/Namespace.h"

struct LiveSettingsTestAccess;

namespace pelagora::settings {

// A Windows colour value: 0x00BBGGRR, red in the low byte.
using COLORREF = uint32_t;

constexpr int kFishKinds = 25;   // 24 species slots and the player's fish kind
constexpr int kPlantKinds = 17;

// The live settings record that the scene reads every frame. The fish counts
// are not here: a kind's count is the size of its array in the game.
struct AquariumSettings {
    int showWater;
    int showLight;
    int showTerra;
    int frontFixed;
    COLORREF frontColor;
    int frontGradient;
    COLORREF frontColor1;
    COLORREF frontColor2;
    int frontAutoGradient;
    int lockFore;
    float lockForeRot;
    int backFixed;
    COLORREF backColor;
    int backGradient;
    COLORREF backColor1;
    COLORREF backColor2;
    int backAutoGradient;
    int lockBack;
    float lockBackRot;
    int volume;
    int bubbleNum;
    int background;
    int plantCounts[kPlantKinds];
    int fogDensity;
    int lightIntensity;
};

// Pulls the tank values into the ranges of the aquarium dialog's sliders, as
// the settings table gives them: volume 0..65535, bubbles 0..200, background
// 0..3, fog 0..100, light 1..100.
void ClampAquariumSettings(AquariumSettings& settings);

// The settings file: the temporary folder's "Pelagora.ini"; empty without a folder.
std::string SettingsFilePath();
// The same without the box that says the folder cannot be had.
std::string SettingsFilePathQuietly();

// The owner of the live settings record: readers get it by const reference,
// and it changes only through here. It starts zeroed; the start-up fills it.
class CLiveSettings {
public:
    CLiveSettings() = default;
    CLiveSettings(const CLiveSettings&) = delete;
    CLiveSettings& operator=(const CLiveSettings&) = delete;

    const AquariumSettings& Record() const { return m_record; }

    // Copies the tank values (settings/AquariumSettingsTable.h), clamped; the
    // plant counts stay.
    void ApplyTankValues(AquariumSettings values);
    // The 17 plant kinds' counts, each held to 0..50.
    IKindCounts& PlantCounts() { return m_plants; }
    const IKindCounts& PlantCounts() const { return m_plants; }
    // The cycle phases the settings file keeps, which the scene and the
    // aquarium dialog share.
    KeptCyclePhases& KeptPhases() { return m_keptPhases; }

    // Writes the defaults of "Aquarium Settings" and fills the record with
    // them, then draws a default count for each of the species slots 0..23
    // (24 draws, forced slots included) and writes them as "Fish Number".
    // The counts drawn are returned; the level set-up that follows replaces them.
    std::array<int, 24> WriteDefaults();

private:
    // Tests set the record as they need it.
    friend struct ::LiveSettingsTestAccess;

    class CPlantCounts : public IKindCounts {
    public:
        explicit CPlantCounts(AquariumSettings& record) : m_record(record) {}
        int Count(int kind) const override;
        void SetCounts(std::span<const int> counts) override;

    private:
        AquariumSettings& m_record;
    };

    AquariumSettings m_record{};
    CPlantCounts m_plants{m_record};
    KeptCyclePhases m_keptPhases;
};

}  // namespace pelagora::settings
