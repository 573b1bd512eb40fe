#pragma once
#include <wx/colour.h>

#include "controls/OwnerDrawButton.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

// A push button that shows one colour as a swatch in a white frame, and no
// text, whatever its state. A click reaches the parent as wxEVT_BUTTON with
// the button's id; the parent picks the colour and hands it back.
class CColorButton : public COwnerDrawButton {
public:
    CColorButton() = default;
    CColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxBORDER_NONE);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style = wxBORDER_NONE);

    wxColour GetColor() const { return m_color; }
    // Repaints, also with the colour it already has.
    bool SetColor(const wxColour& color);
    // Takes the place of the parent's child window with this id (its place,
    // size, border and turn in the tab order) and shows the colour. False, with
    // the colour kept, when the parent has no such child or this button is
    // already a window.
    bool AttachToItem(wxWindowID id, wxWindow* parent, const wxColour& color);

    // Paints the swatch over rect.
    void DrawItem(wxDC& dc, const wxRect& rect) const;

private:
    wxSize DoGetBestSize() const override { return wxSize(48, 22); }
    void PaintButton(wxDC& dc, const ItemState& state) override;
    void OnClicked() override;

    wxColour m_color{255, 0, 0};
};

}  // namespace pelagora::controls
