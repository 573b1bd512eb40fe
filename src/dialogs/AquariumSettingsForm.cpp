#include "dialogs/AquariumSettingsForm.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/PrivateProfile.h"
#include "settings/ColourCyclePhases.h"
#include "settings/WaveOutVolume.h"

const char* const CAquariumSettingsForm::kSection = "Aquarium Settings";

const char* const CAquariumSettingsForm::kKeys[24] = {
    "Show Water",   "Show Light",     "Show Terra",       "FRONT GUDING",       "FRONTCOLOR",    "FRONT MANJIANBIAN",
    "FRONT COLOR1", "FRONT COLOR2",   "FRONT AUTOJIANBIAN", "CHECK LOCKFORE",   "LOCKFORE ROT",  "BACK GUDING",
    "BACKCOLOR",    "BACK MANJIANBIAN", "BACK COLOR1",    "BACK COLOR2",        "BACK AUTOJIANBIAN", "CHECK LOCKBACK",
    "LOCKBACK ROT", "YINLIANG",       "QIPAONUM",         "BACKGROUND",         "FOGNONGDU",     "LIGHTQIANGDU",
};

namespace {

// The leading integer of a text in the given base, as strtoll reads it, held
// within [lo, hi]; 0 without digits.
long long LeadingInteger(const std::string& text, int base, long long lo, long long hi)
{
    const char* p = text.c_str();
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, base);
    if (end == p) return 0;
    return std::clamp(v, lo, hi);
}

}  // namespace

int CAquariumSettingsForm::NumberValue(const std::string& text)
{
    return static_cast<int>(
        LeadingInteger(text, 10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

uint8_t CAquariumSettingsForm::FlagValue(const std::string& text) { return NumberValue(text) == 1 ? 1 : 0; }

COLORREF CAquariumSettingsForm::ColourValue(const std::string& text)
{
    // The defaults write "BACKCOLOR" in hexadecimal, the dialog in decimal.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const bool hex = i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
    // Within 32 bits either way; a negative decimal wraps as the colour value it stands for.
    const long long v = hex ? LeadingInteger(text.substr(i + 2), 16, 0, 0xFFFFFFFFLL)
                            : LeadingInteger(text, 10, std::numeric_limits<int>::min(), 0xFFFFFFFFLL);
    return static_cast<COLORREF>(v);
}

float CAquariumSettingsForm::PhaseValue(const std::string& text)
{
    const double v = std::atof(text.c_str());
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(v);
}

void CAquariumSettingsForm::LoadSettings()
{
    const std::string path = SettingsFilePath();
    auto text = [&](int k) { return GetPrivateProfileString(kSection, kKeys[k], "", path); };
    m_bShowWater = FlagValue(text(0));
    m_bShowLight = FlagValue(text(1));
    m_bShowTerra = FlagValue(text(2));
    m_bFrontFixed = FlagValue(text(3));
    m_crFrontColor = ColourValue(text(4));
    // Key 5, "FRONT MANJIANBIAN", is read and ignored.
    m_crFrontColor1 = ColourValue(text(6));
    m_crFrontColor2 = ColourValue(text(7));
    m_bFrontAutoGradient = FlagValue(text(8));
    m_bLockFore = FlagValue(text(9));
    g_frontCyclePhase = PhaseValue(text(10));
    m_bBackFixed = FlagValue(text(11));
    m_crBackColor = ColourValue(text(12));
    m_bBackGradient = FlagValue(text(13));
    m_crBackColor1 = ColourValue(text(14));
    m_crBackColor2 = ColourValue(text(15));
    m_bBackAutoGradient = FlagValue(text(16));
    m_bLockBack = FlagValue(text(17));
    g_backCyclePhase = PhaseValue(text(18));
    // The file is the user's: its values are held to the sliders' ranges, so
    // the scene never gets a background past its pictures or a zero divisor.
    AquariumSettings held{};
    held.volume = NumberValue(text(19));
    held.bubbleNum = NumberValue(text(20));
    held.background = NumberValue(text(21));
    held.fogDensity = NumberValue(text(22));
    held.lightIntensity = NumberValue(text(23));
    ClampAquariumSettings(held);
    m_nVolume = held.volume;
    m_nBubbleNum = held.bubbleNum;
    m_nBackground = held.background;
    m_nFogDensity = held.fogDensity;
    m_nLightIntensity = held.lightIntensity;
}

AquariumSettings CAquariumSettingsForm::Record() const
{
    AquariumSettings r{};
    r.showWater = m_bShowWater;
    r.showLight = m_bShowLight;
    r.showTerra = m_bShowTerra;
    r.frontFixed = m_bFrontFixed;
    r.frontColor = m_crFrontColor;
    r.frontGradient = 0;
    r.frontColor1 = m_crFrontColor1;
    r.frontColor2 = m_crFrontColor2;
    r.frontAutoGradient = m_bFrontAutoGradient;
    r.lockFore = m_bLockFore;
    r.lockForeRot = 0.0f;
    r.backFixed = m_bBackFixed;
    r.backColor = m_crBackColor;
    r.backGradient = m_bBackGradient;
    r.backColor1 = m_crBackColor1;
    r.backColor2 = m_crBackColor2;
    r.backAutoGradient = m_bBackAutoGradient;
    r.lockBack = m_bLockBack;
    r.lockBackRot = 0.0f;
    r.volume = m_nVolume;
    r.bubbleNum = m_nBubbleNum;
    r.background = m_nBackground;
    r.fogDensity = m_nFogDensity;
    r.lightIntensity = m_nLightIntensity;
    return r;
}

AquariumSettings CAquariumSettingsForm::SaveSettings()
{
    const std::string path = SettingsFilePath();
    auto flag = [](uint8_t f) { return std::string(f ? "1" : "0"); };
    auto number = [](long long v) { return std::to_string(v); };
    auto phase = [](float v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%f", static_cast<double>(v));
        return std::string(buf);
    };
    const std::string texts[24] = {
        flag(m_bShowWater),   flag(m_bShowLight),     flag(m_bShowTerra),          flag(m_bFrontFixed),
        number(m_crFrontColor), "0",                  number(m_crFrontColor1),     number(m_crFrontColor2),
        flag(m_bFrontAutoGradient), flag(m_bLockFore), phase(g_frontCyclePhase),  flag(m_bBackFixed),
        number(m_crBackColor), flag(m_bBackGradient), number(m_crBackColor1),      number(m_crBackColor2),
        flag(m_bBackAutoGradient), flag(m_bLockBack), phase(g_backCyclePhase),    number(m_nVolume),
        number(m_nBubbleNum), number(m_nBackground),  number(m_nFogDensity),       number(m_nLightIntensity),
    };
    if (!path.empty()) {
        ProfileEntries entries;
        for (int k = 0; k < 24; ++k) entries.emplace_back(kKeys[k], texts[k]);
        WritePrivateProfileStrings(kSection, entries, path);
    }
    const AquariumSettings record = Record();
    ApplyAquariumSettings(record);
    return record;
}

void CAquariumSettingsForm::OnFrontFixed()
{
    m_bFrontFixed = 1;
    m_bFrontAutoGradient = 0;
}

void CAquariumSettingsForm::OnFrontAuto()
{
    m_bFrontAutoGradient = 1;
    m_bFrontFixed = 0;
}

void CAquariumSettingsForm::OnBackFixed()
{
    m_bBackFixed = 1;
    m_bBackAutoGradient = 0;
    m_bBackGradient = 0;
}

void CAquariumSettingsForm::OnBackAuto()
{
    m_bBackAutoGradient = 1;
    m_bBackFixed = 0;
    m_bBackGradient = 0;
}

void CAquariumSettingsForm::OnBackGradient()
{
    m_bBackGradient = 1;
    m_bBackAutoGradient = 0;
    m_bBackFixed = 0;
}

void CAquariumSettingsForm::OnPrevBackground()
{
    if (m_nBackgroundStep > 0) --m_nBackgroundStep;
    m_nBackground = m_nBackgroundStep;
}

void CAquariumSettingsForm::OnNextBackground()
{
    if (m_nBackground < 3) ++m_nBackgroundStep;
    m_nBackground = m_nBackgroundStep;
}

void CAquariumSettingsForm::OnBackgroundStep(int delta)
{
    m_nBackgroundStep += delta;
    m_nBackground = std::abs(m_nBackgroundStep % 4);
}

COLORREF* CAquariumSettingsForm::ColourOf(int commandId)
{
    switch (commandId) {
    case 1015: return &m_crFrontColor;
    case 1016: return &m_crBackColor;
    case 1017: return &m_crFrontColor1;
    case 1018: return &m_crFrontColor2;
    case 1019: return &m_crBackColor1;
    case 1020: return &m_crBackColor2;
    default: return nullptr;
    }
}

bool CAquariumSettingsForm::OnColour(int commandId, std::optional<COLORREF> chosen)
{
    COLORREF* colour = ColourOf(commandId);
    if (!colour) return false;
    if (chosen) *colour = *chosen;
    return true;
}

void CAquariumSettingsForm::OnScroll(const SliderPositions& p, bool vertical)
{
    m_nVolume = p.volume;
    m_nBubbleNum = p.bubbleNum;
    m_nFogDensity = p.fogDensity;
    m_nLightIntensity = p.lightIntensity;
    if (vertical) CWaveOutVolume::Set(CWaveOutVolume::FromSetting(m_nVolume));
}
