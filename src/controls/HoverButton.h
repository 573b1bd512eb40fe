#pragma once
#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/timer.h>

#include <memory>
#include "controls/Namespace.h"

namespace pelagora::controls {

// The push button of the dialogs: a rounded light-grey button with a vertical
// 64-step gradient, an orange frame while the mouse rests on it, a blue frame
// while it has the focus, an optional icon and tooltip. A click, Space, or the
// "&" mnemonic letter (see DispatchMnemonic) sends wxEVT_BUTTON with its id.
class CHoverButton : public wxControl {
public:
    struct ItemState {
        bool focused = false;
        bool pressed = false;
        bool isDefault = false;
        bool disabled = false;
    };

    CHoverButton();
    CHoverButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size);

    // Icons by picture id; normalId 0 shows the hover icon in every state.
    void SetIcons(int hoverId, int normalId, int cx, int cy);
    void SetIcons(const wxBitmap& hover, const wxBitmap& normal, int cx, int cy);
    // Nothing for a null text; a second call changes the text of the same tip.
    void SetTooltipText(const char* text, bool activate = true);

    // Paints the whole button into dc over rect (button coordinates).
    void DrawItem(wxDC& dc, const wxRect& rect, const ItemState& state, const wxString& text, const wxFont& font);
    // Colour of gradient brush i (0..63) for the hover and lit states.
    static wxColour GradientColour(int i, bool mouseOn, bool lit);

    void SetMouseOn(bool on);
    bool IsMouseOn() const { return m_bMouseOn; }
    bool HadFocus() const { return m_bHadFocus; }
    bool IsLit() const { return m_bLit; }

    // Sends the button's command, as a click does.
    void Click();
    // A key press in a dialog: clicks the enabled, shown button among the
    // dialog's children whose mnemonic letter it is. True when one was clicked.
    static bool DispatchMnemonic(wxWindow* dialog, const wxKeyEvent& event);

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }
    // A disabled button hears no more of the pointer, not even its leaving:
    // it drops the hover look at once.
    bool Enable(bool enable = true) override;

private:
    wxSize DoGetBestSize() const override;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnHoverTimer(wxTimerEvent& event);
    void FillGradient(wxDC& dc, const wxRect& rect);
    void DrawFrame(wxDC& dc, const wxRect& rect);

    bool m_bMouseOn = false;
    bool m_bLeaveArmed = false;
    bool m_bHadFocus = false;
    bool m_bLit = false;
    wxBitmap m_hIconHot;
    wxBitmap m_hIconNormal;
    int m_nIconHeight = 0;
    int m_nIconWidth = 0;
    bool m_bPressed = false;    // held down with the mouse or Space
    bool m_bTracking = false;   // mouse captured after a press
    std::unique_ptr<wxTimer> m_hoverTimer;  // made with the window
};

}  // namespace pelagora::controls
