/*
 * Maps each aquarium setting to its file key, text kind, record field, range and start text and
 * value. It also converts between file texts and record values. Reading parses each key's text by
 * its kind into a fresh record and clamps it. Writing formats every field back to text and writes
 * the whole section in one call.
 */
#include "settings/AquariumSettingsTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "platform/PrivateProfile.h"
#include "settings/Namespace.h"

namespace pelagora::settings {

namespace {

using S = AquariumSettings;
using T = SettingText;
constexpr SettingRange kVolume{0, 65535};
constexpr SettingRange kBubbles{0, 200};
constexpr SettingRange kBackgrounds{0, 3};
constexpr SettingRange kFog{0, 100};
// The lowest light is 1, so a clamped record never holds a zero divisor.
constexpr SettingRange kLight{1, 100};  // the scene divides by it

}  // namespace

// Six start texts differ from the values held: the file says what the aquarium
// dialog will show once opened; the scene runs with the held values until then.
// The defaults write "BACKCOLOR" in hexadecimal, the dialog in decimal.
const std::array<AquariumSetting, kAquariumSettingCount> kAquariumSettings = {{
    {"Show Water", T::Flag, &S::showWater, {}, "0", 1},
    {"Show Light", T::Flag, &S::showLight, {}, "0", 1},
    {"Show Terra", T::Flag, &S::showTerra, {}, "1", 1},
    {"FRONT GUDING", T::Flag, &S::frontFixed, {}, "1", 1},
    {"FRONTCOLOR", T::Colour, &S::frontColor, {}, "16777215", 0xFFFFFF},
    {"FRONT MANJIANBIAN", T::Flag, &S::frontGradient, {}, "0", 0},
    {"FRONT COLOR1", T::Colour, &S::frontColor1, {}, "16777215", 0xFFFFFF},
    {"FRONT COLOR2", T::Colour, &S::frontColor2, {}, "16777215", 0xFFFFFF},
    {"FRONT AUTOJIANBIAN", T::Flag, &S::frontAutoGradient, {}, "0", 0},
    {"CHECK LOCKFORE", T::Flag, &S::lockFore, {}, "0", 0},
    {"LOCKFORE ROT", T::Phase, &S::lockForeRot, {}, "0", 0},
    {"BACK GUDING", T::Flag, &S::backFixed, {}, "0", 1},
    {"BACKCOLOR", T::Colour, &S::backColor, {}, "0x00BB00", 0x00BB00},
    {"BACK MANJIANBIAN", T::Flag, &S::backGradient, {}, "0", 0},
    {"BACK COLOR1", T::Colour, &S::backColor1, {}, "65280", 0},
    {"BACK COLOR2", T::Colour, &S::backColor2, {}, "255", 0},
    {"BACK AUTOJIANBIAN", T::Flag, &S::backAutoGradient, {}, "1", 0},
    {"CHECK LOCKBACK", T::Flag, &S::lockBack, {}, "0", 0},
    {"LOCKBACK ROT", T::Phase, &S::lockBackRot, {}, "0", 0},
    {"YINLIANG", T::Number, &S::volume, kVolume, "32767", 0x7FFF},
    {"QIPAONUM", T::Number, &S::bubbleNum, kBubbles, "190", 190},
    {"BACKGROUND", T::Number, &S::background, kBackgrounds, "0", 0},
    {"FOGNONGDU", T::Number, &S::fogDensity, kFog, "0", 0},
    {"LIGHTQIANGDU", T::Number, &S::lightIntensity, kLight, "1", 1},
}};

namespace {

// The leading integer of a text in the given base, as strtoll reads it, held
// within [lo, hi]; 0 without digits.
long long LeadingInteger(const std::string& text, int base, long long lo, long long hi)
{
    const char* p = text.c_str();
    char* end = nullptr;
    // On overflow strtoll saturates, and the clamp then holds that to the caller's bounds.
    const long long v = std::strtoll(p, &end, base);
    // No digits at all, as in "abc" or an empty text, reads as 0. "  42abc" reads as 42.
    if (end == p) return 0;
    return std::clamp(v, lo, hi);
}

}  // namespace

int SettingNumberValue(const std::string& text)
{
    // Held to the int range, so "99999999999" reads as the largest int rather than wrapping.
    return static_cast<int>(
        LeadingInteger(text, 10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Only a leading 1 turns the flag on. "2" or "-1" reads as 0.
uint8_t SettingFlagValue(const std::string& text) { return SettingNumberValue(text) == 1 ? 1 : 0; }

COLORREF SettingColourValue(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // The prefix is looked for after leading spaces, and its two characters are dropped before the
    // base-16 read. "0x00BB00" gives 0xBB00.
    const bool hex = i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
    // Within 32 bits either way; a negative decimal wraps as the colour value it stands for.
    const long long v = hex ? LeadingInteger(text.substr(i + 2), 16, 0, 0xFFFFFFFFLL)
                            : LeadingInteger(text, 10, std::numeric_limits<int>::min(), 0xFFFFFFFFLL);
    // "-1" is allowed by the lower bound and converts to 0xFFFFFFFF.
    return static_cast<COLORREF>(v);
}

float SettingPhaseValue(const std::string& text)
{
    const double v = std::atof(text.c_str());
    // Texts such as "1e40", "inf" or "nan" give 0 rather than a value a float cannot hold.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(v);
}

void SetSettingValue(const AquariumSetting& setting, double value, AquariumSettings& into)
{
    // The double is converted to the field's own type: int, COLORREF or float.
    std::visit([&](auto field) { into.*field = static_cast<std::remove_reference_t<decltype(into.*field)>>(value); },
               setting.field);
}

std::string SettingTextOf(const AquariumSetting& setting, const AquariumSettings& from)
{
    const double value = std::visit([&](auto field) { return static_cast<double>(from.*field); }, setting.field);
    switch (setting.text) {
    // Any non-zero value is written as "1", which SettingFlagValue reads back as on.
    case SettingText::Flag: return value != 0 ? "1" : "0";
    case SettingText::Colour:
    // Colours are written in decimal, so a hexadecimal start text comes back decimal once saved.
    case SettingText::Number: return std::to_string(static_cast<long long>(value));
    case SettingText::Phase: {
        char buf[64];
        // The default "%f" gives six decimals, so 1.5 is written as "1.500000".
        std::snprintf(buf, sizeof buf, "%f", value);
        return buf;
    }
    }
    // This is reached only for a text kind outside the four handled above.
    return {};
}

void ReadSettingText(const AquariumSetting& setting, const std::string& text, AquariumSettings& into)
{
    // The value stays 0 for a text kind the switch does not handle.
    double value = 0;
    switch (setting.text) {
    case SettingText::Flag: value = SettingFlagValue(text); break;
    case SettingText::Colour: value = SettingColourValue(text); break;
    case SettingText::Number: value = SettingNumberValue(text); break;
    case SettingText::Phase: value = SettingPhaseValue(text); break;
    }
    SetSettingValue(setting, value, into);
}

AquariumSettings ReadAquariumSection(const std::string& path)
{
    // A missing key yields "", which every kind reads as 0.
    AquariumSettings read{};
    for (const AquariumSetting& s : kAquariumSettings)
        ReadSettingText(s, GetPrivateProfileString(kAquariumSection, s.key, "", path), read);
    // The file is the user's: the scene never gets a background past its
    // pictures or a zero divisor.
    ClampAquariumSettings(read);
    return read;
}

bool WriteAquariumSection(const AquariumSettings& from, const std::string& path)
{
    // Without a folder nothing is written, and the caller gets false.
    if (path.empty()) return false;
    ProfileEntries entries;
    for (const AquariumSetting& s : kAquariumSettings) entries.emplace_back(s.key, SettingTextOf(s, from));
    return WritePrivateProfileStrings(kAquariumSection, entries, path);
}

}  // namespace pelagora::settings
