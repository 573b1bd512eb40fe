#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A Windows colour value: 0x00BBGGRR, red in the low byte.
using COLORREF = uint32_t;

constexpr int kFishKinds = 25;   // 24 species slots and the player's fish kind
constexpr int kPlantKinds = 17;

// The live settings record that the scene reads every frame.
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
    int fishCounts[kFishKinds];
    int plantCounts[kPlantKinds];
    uint8_t fishChanged[kFishKinds];
    uint8_t plantChanged[kPlantKinds];
    int fogDensity;
    int lightIntensity;
};

extern AquariumSettings g_settings;

// Pulls the tank values into the ranges of the aquarium dialog's sliders, as
// the settings table gives them: volume 0..65535, bubbles 0..200, background
// 0..3, fog 0..100, light 1..100.
void ClampAquariumSettings(AquariumSettings& settings);
// Copies the tank values (settings/AquariumSettingsTable.h), clamped; counts
// and flags stay.
void ApplyAquariumSettings(AquariumSettings settings);
// Stores the 25 fish counts, flagging each slot whose count changed, capped to
// 0..50, then tells the fish counts' listener, which sizes the fish arrays.
void ApplyFishCounts(const int counts[kFishKinds]);
// Who sizes the fish arrays when a count changes (the running game); null for none.
void SetFishCountsListener(std::function<void()> listener);
// The same for the 17 plant kinds.
void ApplyPlantCounts(const int counts[kPlantKinds]);

// The settings file: the temporary folder's "Pelagora.ini"; empty without a folder.
std::string SettingsFilePath();

// Writes the defaults of "Aquarium Settings" and the drawn "Fish Number" keys
// 0..23 and fills g_settings (24 draws). The view's own WriteDefaultSettings
// calls this and then sets up level 0.
void WriteDefaultSettingsRecord();
