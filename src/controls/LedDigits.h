#pragma once
#include <wx/control.h>
#include <wx/image.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// Seven-segment digits of one colour on a solid background. Setters draw into
// an off-screen surface of the control's own, made at the first paint with the
// client size of that moment; painting only copies the surface to the screen.
class CLedDigits : public wxControl {
public:
    CLedDigits();
    CLedDigits(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    void SetBackColor(const wxColour& c);
    void SetDigitColor(const wxColour& c);
    // Number form: a lead field and a three-digit field; extra is kept, never drawn.
    // On a display too narrow for the form the digits shrink to fit it.
    void SetNumber(int lead, int value, int extra);
    // Two-digit form with a leading zero.
    void ShowTwoDigits(int value);
    // One or two digits in the same pair of places.
    void ShowDigits(int value);
    // Time form hh:mm:ss.
    void SetTime(int hours, int minutes, int seconds);

    // What the first paint does: makes the (unpainted, black) surface.
    void CreateSurface(const wxSize& client);
    bool HasSurface() const { return m_surface.IsOk(); }
    const wxImage& Surface() const { return m_surface; }

    int DigitWidth() const { return m_nDigitWidth; }
    int Left() const { return m_nLeft; }
    int Top() const { return m_nTop; }
    int Gap() const { return m_nGap; }

private:
    class Painter;
    friend class Painter;

    void OnPaint(wxPaintEvent& event);
    wxSize ClientForLayout() const;
    void UpdateLayout();
    template <class F>
    void Redraw(F&& drawFields);
    void FitNumberForm();
    void RedrawNumber();

    wxColour m_crDigit;
    wxColour m_crBack;
    wxRect m_rcClient;
    wxImage m_surface;  // stands for the memory device context and its bitmap
    int m_nAlign = 1;
    int m_nDigitWidth = 0;
    int m_nLead = 0;
    int m_nValue = 0;
    int m_nExtra = 0;
    int m_nGap = 5;
    int m_nLeft = 10;
    int m_nTop = 4;
    int m_nHours = 0, m_nMinutes = 0, m_nSeconds = 0;
    // The client size at which the surface shows the time form as it stands;
    // wxDefaultSize while it shows anything else.
    wxSize m_timeDrawnAt = wxDefaultSize;
};

}  // namespace pelagora::controls
