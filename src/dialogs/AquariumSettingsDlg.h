#pragma once
#include <functional>
#include <optional>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "controls/BackgroundPainter.h"
#include "controls/ColorButton.h"
#include "controls/DrawSlider.h"
#include "controls/HoverButton.h"
#include "controls/HyperLink.h"
#include "controls/NotifyPicture.h"
#include "dialogs/AquariumSettingsForm.h"
#include "dialogs/SavesOnClose.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The modal dialog for the look and sound of the tank: the foreground tint
// and the backdrop (fixed colour, gradient or automatic cycle, and the locks
// of the cycles), and sliders for the sound's volume, the fog, the bubbles'
// speed and their number. It reads section "Aquarium Settings" when it opens
// and writes and applies the whole section every 100 ms, so the tank changes
// behind it while it is open, and once more on every way out (OK, Enter,
// Cancel, Escape, the close box). Run it with ShowModal.
class CAquariumSettingsDlg : public wxDialog, public IBackgroundPainter, public ISavesOnClose {
public:
    // live: the settings the dialog applies its values to.
    CAquariumSettingsDlg(wxWindow* parent, CLiveSettings& live);
    ~CAquariumSettingsDlg() override;

    // Reads the section into the values and the controls.
    void LoadSettings();
    // Writes the section and applies it to the tank.
    void SaveSettings();
    void SaveAsOnClose() override { SaveSettings(); }
    // Saves before the dialog ends, whichever way it ends.
    void EndModal(int retCode) override;

    // Picks a colour for a colour command; empty when the user cancelled.
    // The standard colour dialog unless replaced (tests).
    std::function<std::optional<COLORREF>()> m_chooseColour;

    // Whether a check or radio picture shows its lit bitmap.
    bool IsPictureLit(int id) const;

    void PaintChildBackground(wxDC& dc, wxWindow* child) override;

    CAquariumSettingsForm m_form;

    CNotifyPicture m_picBackGradient;
    CNotifyPicture m_picBackAuto;
    CNotifyPicture m_picBackFixed;
    CNotifyPicture m_picFrontAuto;
    CNotifyPicture m_picFrontFixed;
    CNotifyPicture m_picLockBack;
    CNotifyPicture m_picLockFore;
    CNotifyPicture m_picCorner;
    CNotifyPicture m_picShowTerra;
    CNotifyPicture m_picShowLight;
    CNotifyPicture m_picShowWater;
    CDrawSlider m_sliderBubbleSpeed;
    CDrawSlider m_sliderLight;
    CHoverButton m_btnAbout;
    CHoverButton m_btnPrev;
    CHoverButton m_btnNext;
    CHyperLink m_link;
    wxButton m_btnCancel;
    wxButton m_btnOK;
    CColorButton m_clrBackColor2;
    CColorButton m_clrBackColor1;
    CColorButton m_clrFrontColor2;
    CColorButton m_clrFrontColor1;
    CColorButton m_clrBackColor;
    CColorButton m_clrFrontColor;
    CDrawSlider m_sliderSound;
    CDrawSlider m_sliderBubbleCount;

private:
    void CreateControls();
    void OnInitDialog();
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnAbout();
    void OnColour(int commandId);
    // Shows the values on the pictures, swatches and sliders.
    void ShowPictures();
    void ShowSwatches();
    void ShowSliders();
    const CNotifyPicture* Picture(int id) const;
    CColorButton* Swatch(int commandId);

    wxBitmap m_bmpBackground;
    wxBitmap m_bmpBoxOff;
    wxBitmap m_bmpBoxOn;
    wxBitmap m_bmpRadioOff;
    wxBitmap m_bmpRadioOn;
    wxTimer m_timer;
    bool m_bEnding = false;
};

}  // namespace pelagora::dialogs
