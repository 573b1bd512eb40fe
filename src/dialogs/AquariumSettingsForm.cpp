/*
 * Moves the tank settings between the settings file, the dialog's fields and the live settings
 * through one table, kBindings, which pairs each AquariumSettings field with the place where the
 * form holds it. LoadSettings and Held walk the table with std::visit and a cast for each pair.
 * The two cycle phases are held in the live settings' kept phases rather than in the form. The On
 * handlers only change fields, and nothing is written until SaveSettings.
 */
#include "dialogs/AquariumSettingsForm.h"

#include <cstdlib>
#include <type_traits>
#include <variant>

#include "settings/AquariumSettingsTable.h"
#include "settings/WaveOutVolume.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {

using F = CAquariumSettingsForm;
using S = AquariumSettings;
// Where the dialog holds each tank value: a member, or for the phases the
// live settings' kept phases. "FRONT MANJIANBIAN" has no control: saved as 0.
using FormField = std::variant<uint8_t F::*, COLORREF F::*, int F::*, float KeptCyclePhases::*>;
struct FormBinding {
    SettingField setting;
    FormField form;
};

// Every pair is used both for loading and for saving, so a setting added here is read and written
// both ways. A member pointer type that FormField does not list will not compile here.
const FormBinding kBindings[] = {
    {&S::showWater, &F::m_bShowWater},
    {&S::showLight, &F::m_bShowLight},
    {&S::showTerra, &F::m_bShowTerra},
    {&S::frontFixed, &F::m_bFrontFixed},
    {&S::frontColor, &F::m_crFrontColor},
    {&S::frontColor1, &F::m_crFrontColor1},
    {&S::frontColor2, &F::m_crFrontColor2},
    {&S::frontAutoGradient, &F::m_bFrontAutoGradient},
    {&S::lockFore, &F::m_bLockFore},
    {&S::lockForeRot, &KeptCyclePhases::front},
    {&S::backFixed, &F::m_bBackFixed},
    {&S::backColor, &F::m_crBackColor},
    {&S::backGradient, &F::m_bBackGradient},
    {&S::backColor1, &F::m_crBackColor1},
    {&S::backColor2, &F::m_crBackColor2},
    {&S::backAutoGradient, &F::m_bBackAutoGradient},
    {&S::lockBack, &F::m_bLockBack},
    {&S::lockBackRot, &KeptCyclePhases::back},
    {&S::volume, &F::m_nVolume},
    {&S::bubbleNum, &F::m_nBubbleNum},
    {&S::background, &F::m_nBackground},
    {&S::fogDensity, &F::m_nFogDensity},
    {&S::lightIntensity, &F::m_nLightIntensity},
};

// A plain static_cast, so a value that does not fit the target type is narrowed without any check.
template <class To, class From>
void Convert(To& to, const From& from)
{
    to = static_cast<To>(from);
}

}  // namespace

void CAquariumSettingsForm::LoadSettings()
{
    const AquariumSettings read = ReadAquariumSection(SettingsFilePath());
    for (const FormBinding& b : kBindings) {
        std::visit(
            [&](auto setting, auto form) {
                // Phase entries go into the live settings' kept phases instead of into a form
                // member.
                if constexpr (std::is_same_v<decltype(form), float KeptCyclePhases::*>)
                    Convert(m_live.KeptPhases().*form, read.*setting);
                else
                    Convert(this->*form, read.*setting);
            },
            b.setting, b.form);
    }
}

AquariumSettings CAquariumSettingsForm::Held(bool withPhases) const
{
    // The record is value-initialised, so when withPhases is false both phase fields stay zero.
    AquariumSettings r{};
    for (const FormBinding& b : kBindings) {
        std::visit(
            [&](auto setting, auto form) {
                if constexpr (std::is_same_v<decltype(form), float KeptCyclePhases::*>) {
                    if (withPhases) Convert(r.*setting, m_live.KeptPhases().*form);
                } else {
                    Convert(r.*setting, this->*form);
                }
            },
            b.setting, b.form);
    }
    return r;
}

// The scene restarts its colour cycles from zero; only the file keeps the phase reached.
AquariumSettings CAquariumSettingsForm::Record() const { return Held(false); }

AquariumSettings CAquariumSettingsForm::SaveSettings()
{
    // The file gets the phases reached, while the live tank gets the record without them; that
    // record is what the method returns.
    WriteAquariumSection(Held(true), SettingsFilePath());
    const AquariumSettings record = Record();
    m_live.ApplyTankValues(record);
    return record;
}

void CAquariumSettingsForm::OnFrontFixed()
{
    // Each radio handler sets its own flag and clears the others of its group, so after any of
    // them exactly one flag of that group is set.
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
    // The step stops at 0: from step 0 both fields stay 0.
    if (m_nBackgroundStep > 0) --m_nBackgroundStep;
    m_nBackground = m_nBackgroundStep;
}

void CAquariumSettingsForm::OnNextBackground()
{
    // Advances only while m_nBackground is below 3: starting with both at 2, one call gives 3, and
    // a second call leaves 3.
    if (m_nBackground < 3) ++m_nBackgroundStep;
    m_nBackground = m_nBackgroundStep;
}

void CAquariumSettingsForm::OnBackgroundStep(int delta)
{
    m_nBackgroundStep += delta;
    // The step may go negative, and the absolute remainder keeps the background in 0..3. For
    // example, step -5 gives -5 % 4 = -1, so the background is 1.
    m_nBackground = std::abs(m_nBackgroundStep % 4);
}

// Gives the form field for a colour command id, or null for any other id, which is how OnCommand
// tells colour commands apart.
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
    // A known id with no chosen colour still returns true and leaves the colour unchanged.
    if (chosen) *colour = *chosen;
    return true;
}

void CAquariumSettingsForm::OnScroll(const SliderPositions& p, bool vertical)
{
    m_nVolume = p.volume;
    m_nBubbleNum = p.bubbleNum;
    m_nFogDensity = p.fogDensity;
    m_nLightIntensity = p.lightIntensity;
    // Only a vertical source pushes the stored volume to the output device.
    if (vertical) CWaveOutVolume::Set(CWaveOutVolume::FromSetting(m_nVolume));
}

}  // namespace pelagora::dialogs
