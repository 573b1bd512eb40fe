#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "settings/AquariumSettings.h"
#include "settings/Namespace.h"

namespace pelagora::settings {

// How the settings file holds one tank value.
enum class SettingText : uint8_t {
    Flag,    // "1" or "0"; on only for a leading number of exactly 1
    Colour,  // written in decimal; read as hexadecimal after "0x", else decimal
    Number,  // its leading decimal number, 0 without one, held within int
    Phase,   // written "%f"; the leading floating-point number, 0 unless finite
};

using SettingField = std::variant<int AquariumSettings::*, COLORREF AquariumSettings::*, float AquariumSettings::*>;

struct SettingRange {
    int lo, hi;
};

// One tank value: its key, its text form, its field, the range it is held to,
// and what start-up writes and holds until the aquarium dialog first saves.
struct AquariumSetting {
    const char* key;
    SettingText text;
    SettingField field;
    std::optional<SettingRange> range;
    const char* startText;
    double startValue;
};

inline constexpr const char* kAquariumSection = "Aquarium Settings";
inline constexpr int kAquariumSettingCount = 24;

// The tank values in the order their keys stand in the file.
extern const std::array<AquariumSetting, kAquariumSettingCount> kAquariumSettings;

// The text forms' readers.
uint8_t SettingFlagValue(const std::string& text);
COLORREF SettingColourValue(const std::string& text);
int SettingNumberValue(const std::string& text);
float SettingPhaseValue(const std::string& text);

// Stores a value in the setting's field, converted to the field's type.
void SetSettingValue(const AquariumSetting& setting, double value, AquariumSettings& into);
// One value as the file holds it, and back.
std::string SettingTextOf(const AquariumSetting& setting, const AquariumSettings& from);
void ReadSettingText(const AquariumSetting& setting, const std::string& text, AquariumSettings& into);

// The section's values, missing keys read from empty texts, held to their
// ranges; other fields stay as value-initialised.
AquariumSettings ReadAquariumSection(const std::string& path);
// Every key of the section in one change of the file; nothing without a path.
bool WriteAquariumSection(const AquariumSettings& from, const std::string& path);

}  // namespace pelagora::settings
