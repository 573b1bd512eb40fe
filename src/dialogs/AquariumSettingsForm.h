#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "settings/AquariumSettings.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The aquarium settings dialog's values and what its commands do to them,
// without a window: the dialog shows these members and hands every click to
// the handlers below. LoadSettings reads section "Aquarium Settings",
// SaveSettings writes its 24 keys and applies them to the live settings; the
// keys, their texts and ranges are the settings table's.
class CAquariumSettingsForm {
public:
    explicit CAquariumSettingsForm(CLiveSettings& live) : m_live(live) {}

    // Slider positions as the dialog's four sliders hold them.
    struct SliderPositions {
        int volume, bubbleNum, fogDensity, lightIntensity;
    };

    // Reads the 24 keys, and the two cycle phases into the live settings'
    // kept phases. Missing keys read as 0; slider values and the
    // background are pulled into their ranges.
    void LoadSettings();
    // Writes the 24 keys and applies the record; returns the record applied.
    AquariumSettings SaveSettings();
    // The record SaveSettings applies.
    AquariumSettings Record() const;

    // Check pictures: flip the flag.
    void OnShowWater() { Flip(m_bShowWater); }
    void OnShowLight() { Flip(m_bShowLight); }
    void OnShowTerra() { Flip(m_bShowTerra); }
    void OnLockFore() { Flip(m_bLockFore); }
    void OnLockBack() { Flip(m_bLockBack); }
    // The front radio group {fixed, auto} and the back one {fixed, gradient, auto}.
    void OnFrontFixed();
    void OnFrontAuto();
    void OnBackFixed();
    void OnBackAuto();
    void OnBackGradient();
    // "<<" and ">>", and the step commands 1053 (-1) and 1055 (+1).
    void OnPrevBackground();
    void OnNextBackground();
    void OnBackgroundStep(int delta);
    // A colour command (1015..1020) that ended with a colour chosen; nothing
    // changes without one. False for an id that is no colour command.
    bool OnColour(int commandId, std::optional<COLORREF> chosen);
    COLORREF* ColourOf(int commandId);
    // A slider moved: all four positions are read. A vertical move also sets
    // the program's sound level from the volume.
    void OnScroll(const SliderPositions& positions, bool vertical);

    int m_nVolume = 32767;
    int m_nBubbleNum = 100;
    int m_nFogDensity = 0;
    int m_nLightIntensity = 49;
    uint8_t m_bShowWater = 1;
    uint8_t m_bShowLight = 0;
    uint8_t m_bShowTerra = 0;
    uint8_t m_bLockFore = 0;
    uint8_t m_bLockBack = 0;
    uint8_t m_bFrontFixed = 0;
    uint8_t m_bFrontAutoGradient = 0;
    uint8_t m_bBackFixed = 0;
    uint8_t m_bBackAutoGradient = 0;
    uint8_t m_bBackGradient = 0;
    COLORREF m_crFrontColor = 0;
    COLORREF m_crFrontColor1 = 0;
    COLORREF m_crFrontColor2 = 0;
    COLORREF m_crBackColor = 0;
    COLORREF m_crBackColor1 = 0;
    COLORREF m_crBackColor2 = 0;
    int m_nBackground = 0;
    int m_nBackgroundStep = 0;

private:
    CLiveSettings& m_live;

    // The record as the dialog holds it; with the phases, as the file keeps it.
    AquariumSettings Held(bool withPhases) const;
    static void Flip(uint8_t& flag) { flag = flag ? 0 : 1; }
};

}  // namespace pelagora::dialogs
