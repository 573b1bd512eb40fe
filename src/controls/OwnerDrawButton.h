#pragma once
#include <wx/control.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// What an owner-drawn button shares: it takes the mouse and the keyboard as a
// push button does and leaves its look to the class that derives from it.
// A press captures the mouse; the button shows pressed while the pointer is
// inside it, and a release inside is a click. Space pressed and released is a
// click too. A double click is no second click: as with any owner-drawn button,
// its second press only reports the double click, which nothing here handles.
class COwnerDrawButton : public wxControl {
public:
    // The item state a paint gets.
    struct ItemState {
        bool focused = false;
        bool pressed = false;
        bool disabled = false;
    };

    ItemState CurrentState() const;
    bool IsPressed() const { return m_bPressed; }

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }

protected:
    COwnerDrawButton() = default;
    bool CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                      long style);

    // Paints the whole button with the current state; dc is off-screen.
    virtual void PaintButton(wxDC& dc, const ItemState& state) = 0;
    // A completed click.
    virtual void OnClicked() = 0;
    // Every pointer move over the button (or anywhere while it holds the
    // mouse), before the press is followed; false leaves the press as it is.
    virtual bool OnPointerMove(const wxMouseEvent&) { return true; }
    virtual void OnPointerLeave() {}

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void SetPressed(bool pressed);

    bool m_bPressed = false;   // drawn pushed in
    bool m_bTracking = false;  // the mouse is held after a press on the button
    bool m_bSpaceDown = false;
};

}  // namespace pelagora::controls
