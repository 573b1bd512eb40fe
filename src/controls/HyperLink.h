#pragma once
#include <optional>

#include <wx/control.h>
#include <wx/font.h>

#include "platform/PlatformSeams.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

// A static text turned into a link: underlined, coloured by state, a hand
// cursor and a tooltip with the address; a click opens the page through the
// platform layer, and a page not opened (at once, or when the desktop's
// handler fails later) beeps and says why.
class CHyperLink : public wxControl {
public:
    enum Align { AlignLeft, AlignCentre, AlignRight };

    CHyperLink();
    // The text is the address unless SetAddress came first.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size,
                Align align = AlignLeft, bool centreVertically = false);

    void SetAddress(const wxString& url) { m_strAddress = url; }
    const wxString& GetAddress() const { return m_strAddress; }
    void MarkOpened(bool opened);
    bool IsOpened() const { return m_bOpened; }
    void SetMouseInside(bool inside) { m_bMouseInside = inside; }

    static wxString OpenErrorText(int error);
    // What a click does.
    void OnClicked();
    // What a page the click did not open does to the link.
    void NotOpened();

    // A parent that colours its static texts itself wins over the link's
    // own colours (the status strip shows every text in white).
    void SetColourOverride(const std::optional<wxColour>& colour);
    wxColour CurrentTextColour() const;
    wxColour FreshColour() const { return m_crFresh; }
    wxColour OpenedColour() const { return m_crOpened; }
    wxColour UnderMouseColour() const { return m_crUnderMouse; }

    // Paints the text in the current colour and the link font at rect.
    void DrawLink(wxDC& dc, const wxRect& rect, const wxString& text, const wxFont& font) const;
    void FitToText();

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxColour m_crFresh{0, 0, 238};
    wxColour m_crOpened{85, 26, 139};
    wxColour m_crUnderMouse;
    bool m_bMouseInside = false;
    bool m_bOpened = false;
    bool m_bUnderlined = true;
    bool m_bFitToText = true;
    wxString m_strAddress;
    wxFont m_linkFont;
    Align m_align = AlignLeft;
    bool m_bCentreVertically = false;
    std::optional<wxColour> m_override;
};

}  // namespace pelagora::controls
