/*
 * Declares an owner-drawn button whose look comes from DrawItem, which gets a rectangle, an
 * ItemState, the caption and a font, with the icon placed by m_nIconPlace and separate colours for
 * the normal and hot looks. Public setters change flags and colours, while private handlers for
 * paint, mouse, focus and lost capture drive the pressed and hot state.
 */
#pragma once
#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/cursor.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// Owner-drawn push button with an icon beside (or above) its caption; in its
// flat mode it lights up while the mouse is over it. Sends wxEVT_BUTTON.
class CIconButton : public wxControl {
public:
    // The flags DrawItem draws by; all start false.
    struct ItemState {
        bool focused = false;
        bool pressed = false;
        bool disabled = false;
    };

    CIconButton();
    CIconButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size);

    // The hot icon comes first in both overloads.
    void SetIcons(int hoverId, int normalId, int cx, int cy);
    void SetIcons(const wxBitmap& hover, const wxBitmap& normal, int cx, int cy);
    // Only stores the flag, as SetFlat and SetHot do; none of them repaints, so a caller that
    // wants the change shown refreshes the button.
    void SetDrawBorder(bool draw) { m_bEdgeInFlat = draw; }

    // Each Reset call says by its flag whether to repaint afterwards.
    void ResetNormalBack(bool repaint);
    void ResetNormalText(bool repaint);
    void ResetHotBack(bool repaint);
    void ResetHotText(bool repaint);
    wxColour GetNormalBack() const { return m_crNormalBack; }
    wxColour GetNormalText() const { return m_crNormalText; }
    wxColour GetHotBack() const { return m_crHotBack; }
    wxColour GetHotText() const { return m_crHotText; }

    void SetFlat(bool flat) { m_bFlatLook = flat; }
    void SetHot(bool hot) { m_bHot = hot; }
    bool IsHot() const { return m_bHot; }

    void DrawItem(wxDC& dc, const wxRect& rect, const ItemState& state, const wxString& text, const wxFont& font);

    // A hidden or disabled button is skipped when the focus moves.
    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void DrawIconImage(wxDC& dc, const wxString& caption, const wxRect& item, wxRect& captionRect, bool pressed, bool disabled);
    void Invalidate();

    int m_nIconPlace = 0;  // 0: left of the caption, 1: above it
    bool m_bShowCaption = true;
    bool m_bEdgeInFlat = true;
    bool m_bFlatLook = true;
    bool m_bHot = false;
    bool m_bFocusInFlat = false;
    wxCursor m_hOverCursor;
    wxBitmap m_hIconHot;
    wxBitmap m_hIconNormal;
    int m_nIconHeight = 0;
    int m_nIconWidth = 0;
    wxColour m_crNormalBack, m_crNormalText, m_crHotBack, m_crHotText;
    bool m_bPressed = false;
    bool m_bButtonDown = false;
};

}  // namespace pelagora::controls
