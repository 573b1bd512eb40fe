#pragma once
#include <wx/bitmap.h>
#include <wx/checkbox.h>

#include "controls/OwnerDrawButton.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

// A check box drawn as a round LED (green when checked, dark when not) or,
// given two icons, as the icon of its state, with its caption beside it; its
// background lights up while the mouse is over it. The button keeps its state
// itself: a click toggles it and then the parent gets wxEVT_CHECKBOX with the
// button's id from the event queue, so the parent's handler sees the new state
// and may set it again. The event carries no control: read GetCheck.
class CCheckButton : public COwnerDrawButton {
public:
    // Button style bits, as the dialog templates give them.
    enum : long {
        kLeftText = 0x20,      // the LED right of the caption
        kAlignLeft = 0x100,
        kAlignRight = 0x200,
        kAlignCentre = 0x300,  // horizontal alignment of the caption
        kAlignMask = 0xF00,
    };

    CCheckButton() = default;
    CCheckButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                 long buttonStyle = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                long buttonStyle = 0);

    void SetCheck(int nCheck, bool bRepaint = true);
    int GetCheck() const { return m_bChecked; }
    // The check-box messages: 1 and 2 (indeterminate) check, any other value unchecks.
    void OnSetCheck(int wParam);
    int OnGetCheck() const { return m_bChecked; }
    // The same through wx's check-box calls; there is no third state.
    void SetValue(bool checked) { OnSetCheck(checked ? 1 : 0); }
    bool GetValue() const { return m_bChecked != 0; }
    void Set3StateValue(wxCheckBoxState state) { OnSetCheck(int(state)); }

    // Icons by picture id; a missing picture counts as none.
    bool SetIcons(int checkedId, int uncheckedId);
    // Drops the icons held and takes the valid ones given; both are needed for
    // the icons to be drawn in place of the LED.
    bool SetIcons(const wxBitmap& checked, const wxBitmap& unchecked);
    bool SetLedColors(const wxColour& on, const wxColour& off);

    void SetHover(bool hover) { m_bHover = hover; }
    bool IsHover() const { return m_bHover; }
    long ButtonStyle() const { return m_dwStyle; }
    void SetButtonStyle(long style) { m_dwStyle = style; }
    int LedSize() const { return m_nLedSize; }

    // Paints the whole button into dc over rect (button coordinates).
    void DrawItem(wxDC& dc, const wxRect& rect, const ItemState& state, const wxString& text, const wxFont& font);

private:
    wxSize DoGetBestSize() const override;
    void PaintButton(wxDC& dc, const ItemState& state) override;
    void OnClicked() override;
    bool OnPointerMove(const wxMouseEvent& event) override;
    void OnPointerLeave() override;
    void ClearHover();
    void Invalidate();
    void DrawCaption(wxDC& dc, wxRect rect, const ItemState& state, const wxString& text);

    long m_dwStyle = 0;
    bool m_bHover = false;
    int m_bChecked = 0;
    bool m_bDisabled = false;
    bool m_bFocused = false;
    bool m_bPressed = false;
    int m_nLedSize = 15;
    wxColour m_crOn{0, 255, 0};
    wxColour m_crOff{0, 127, 0};
    wxBitmap m_hIconChecked;
    int m_cxIconChecked = 0;
    int m_cyIconChecked = 0;
    wxBitmap m_hIconUnchecked;
    int m_cxIconUnchecked = 0;
    int m_cyIconUnchecked = 0;
};

}  // namespace pelagora::controls
