#pragma once
#include <wx/control.h>
#include <wx/timer.h>

#include <memory>
#include "controls/Namespace.h"

namespace pelagora::controls {

// A trackbar that draws itself: a sunken channel with a thin green frame
// inside it, tick marks at both ends unless asked for none, a light-grey
// elliptic thumb with a green outline (a grey-and-green checker while it is
// dragged), and two small dots in the corners opposite the ticks, white at
// the minimum end and green at the maximum end.
//
// It moves as the standard trackbar does: the arrow keys step by the line
// size, Page Up and Page Down by the page size (a fifth of the range unless
// set), Home and End go to the ends; dragging the thumb tracks the pointer, and
// a press beside the thumb pages toward the pointer, repeating while held.
// Every step reaches the parent as a wxScrollEvent (LINEUP, LINEDOWN, PAGEUP,
// PAGEDOWN, TOP, BOTTOM, THUMBTRACK, THUMBRELEASE when a drag ends, CHANGED
// when a key is released or the mouse button let go) with the position and
// the slider's orientation, followed by wxEVT_SLIDER with the position.
// A step that finds the thumb already at its end sends nothing. Setting the
// position or the range sends nothing.
class CDrawSlider : public wxControl {
public:
    // Trackbar style bits, as the dialog templates give them.
    enum : long {
        kVert = 0x2,     // vertical, minimum at the top
        kTop = 0x4,      // ticks above (horizontal) ...
        kLeft = 0x4,     // ... or left (vertical)
        kBoth = 0x8,     // ticks on both sides
        kNoTicks = 0x10,
    };

    CDrawSlider();
    CDrawSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long trackStyle = 0,
                long style = wxBORDER_NONE);
    ~CDrawSlider() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long trackStyle = 0,
                long style = wxBORDER_NONE);

    void SetSliderColors(const wxColour& face);
    wxColour FaceColour() const { return m_crFace; }
    wxColour EdgeColour() const { return m_crThumbEdge; }
    wxColour PatternColour() const { return m_crChannelDark; }

    // Range and position. The position always lies in the range; a new range
    // pulls it in and makes the page size a fifth of the range (at least 1).
    void SetRange(int min, int max, bool redraw = false);
    void SetRangeMin(int min, bool redraw = false);
    void SetRangeMax(int max, bool redraw = false);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    void SetPos(int pos);
    int GetPos() const { return m_nPos; }
    void SetLineSize(int size) { m_nLineSize = size; }
    int GetLineSize() const { return m_nLineSize; }
    void SetPageSize(int size) { m_nPageSize = size; }
    int GetPageSize() const { return m_nPageSize; }
    long TrackStyle() const { return m_trackStyle; }
    void SetTrackStyle(long style)
    {
        m_trackStyle = style;
        Invalidate();
    }
    bool IsVertical() const { return (m_trackStyle & kVert) != 0; }
    // The thumb is drawn marked (checker fill) while it is dragged.
    bool IsThumbMarked() const { return m_bDragging; }

    // Layout for a client size.
    int ThumbLength(const wxSize& client) const;  // across the channel
    wxRect ChannelRect(const wxSize& client) const;
    wxRect ThumbRect(const wxSize& client, int pos) const;
    // The position under a point along the channel (x or y), within the range.
    int PositionAt(const wxSize& client, int place) const;

    // The whole control as one paint draws it.
    void DrawControl(wxDC& dc, const wxSize& client, bool focused) const;
    // The parts that are the slider's own.
    void DrawThumb(wxDC& dc, const wxRect& r, bool marked) const;
    void DrawChannelFrame(wxDC& dc, const wxRect& channel) const;
    void DrawEndDots(wxDC& dc, const wxSize& client) const;

    // Keys as the focused slider takes them; true when the key is a slider key.
    bool KeyDown(int keyCode);
    bool KeyUp(int keyCode);

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }

private:
    enum class Paging { None, Down, Up };

    wxSize DoGetBestSize() const override;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnPageTimer(wxTimerEvent& event);
    void DrawSystemChannel(wxDC& dc, const wxRect& channel) const;
    void DrawTicks(wxDC& dc, const wxSize& client) const;
    // Positive when the point lies in the paging band on the maximum side of
    // the thumb, negative on the minimum side, 0 elsewhere.
    int PageDirection(const wxPoint& point) const;
    bool AutoPage(const wxPoint& point);
    void StepTo(int pos, wxEventType type);
    void Notify(wxEventType type);
    void EndMouse(bool notifyEnd);
    void Invalidate();
    wxColour Background() const;

    long m_trackStyle = 0;
    wxColour m_crFace;
    wxColour m_crThumbEdge;
    wxColour m_crChannelDark;
    wxColour m_crChannelLight;
    wxColour m_crEndDot;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nLineSize = 1;
    int m_nPageSize = 20;
    bool m_bDragging = false;
    int m_nGrabOffset = 0;  // pointer place minus the thumb's centre at the press
    Paging m_paging = Paging::None;
    std::unique_ptr<wxTimer> m_pageTimer;
};

}  // namespace pelagora::controls
