/*
 * Draws and drives a self-painted trackbar. The layout methods derive the channel and thumb
 * rectangles from the client size and the style bits, and both painting and hit-testing go through
 * them. Each paint fills the whole client area through DrawControl. Key, mouse and timer input
 * changes the position through StepTo, which clamps it, repaints and calls Notify to send the
 * scroll event and then wxEVT_SLIDER. The drag flag, the paging direction and the page timer
 * together hold the state of a press until EndMouse clears all three. The timer exists only after
 * Create has succeeded, and the mouse handlers dereference it.
 */
#include "controls/DrawSlider.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/utils.h>

#include "controls/DrawTools.h"
#include "controls/MemoryDC.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {

// ThumbLength never exceeds this. ChannelRect sets its end margin from it: 21 / 4 + 3 = 8 pixels
// at each end.
constexpr int kFullThumb = 21;      // the thumb's length across the channel when there is room
constexpr int kChannelWidth = 4;
constexpr int kTickRoom = 8;        // beside the thumb, for a row of ticks
constexpr int kTickLength = 4;
// The first page happens on the press itself, the second after this delay, and the rest every
// kPageRepeat ms.
constexpr int kFirstPageDelay = 500;  // ms before a held press pages again
constexpr int kPageRepeat = 100;

// Edges of a rectangle as the drawing code uses them: right and bottom lie outside.
struct Edges {
    // right and bottom are exclusive: a rect at x 0 with width 4 gives right 4.
    int left, top, right, bottom;
    explicit Edges(const wxRect& r) : left(r.x), top(r.y), right(r.x + r.width), bottom(r.y + r.height) {}
};

// Two frame colours: top and left, bottom and right, one pixel inside rect.
void Draw3dRect(wxDC& dc, const wxRect& rect, const wxColour& topLeft, const wxColour& bottomRight)
{
    // An empty rect draws nothing.
    if (rect.width <= 0 || rect.height <= 0) return;
    const Edges e(rect);
    // DrawAxisLine leaves out its end point, so for a 4x4 rect the top-left colour covers x 0..2
    // of the top row and y 0..2 of the left column. The bottom-right colour takes the whole right
    // column and bottom row, including both off-diagonal corners.
    DrawAxisLine(dc, topLeft, {e.left, e.top}, {e.right - 1, e.top});
    DrawAxisLine(dc, topLeft, {e.left, e.top}, {e.left, e.bottom - 1});
    DrawAxisLine(dc, bottomRight, {e.right - 1, e.top}, {e.right - 1, e.bottom});
    DrawAxisLine(dc, bottomRight, {e.left, e.bottom - 1}, {e.right, e.bottom - 1});
}

}  // namespace

// Only the face colour is given here; SetSliderColors makes every other colour green.
CDrawSlider::CDrawSlider() { SetSliderColors(wxColour(210, 210, 210)); }

CDrawSlider::CDrawSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long trackStyle,
                         long style)
    : CDrawSlider()
{
    // Delegating to the default constructor sets the colours before the window exists.
    Create(parent, id, pos, size, trackStyle, style);
}

CDrawSlider::~CDrawSlider()
{
    // The timer is created only when Create succeeds, hence the null check.
    if (m_pageTimer) m_pageTimer->Stop();
}

bool CDrawSlider::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long trackStyle,
                         long style)
{
    m_trackStyle = trackStyle;
    // The paint handler covers the whole client area itself, so wx does not need to erase the
    // background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The arrow keys are the slider's, not the dialog's.
    if (!wxControl::Create(parent, id, pos, size, style | wxWANTS_CHARS)) return false;
    // The timer belongs to this window, so its events come here and are matched by the timer's id.
    m_pageTimer = std::make_unique<wxTimer>(this);
    Bind(wxEVT_TIMER, &CDrawSlider::OnPageTimer, this, m_pageTimer->GetId());
    Bind(wxEVT_PAINT, &CDrawSlider::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CDrawSlider::OnLeftDown, this);
    // A double click is taken as a second press, so fast clicks still grab the thumb or page.
    Bind(wxEVT_LEFT_DCLICK, &CDrawSlider::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CDrawSlider::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CDrawSlider::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDrawSlider::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CDrawSlider::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CDrawSlider::OnKeyUp, this);
    // The focus rectangle is drawn from HasFocus at paint time, so a focus change needs a repaint;
    // Skip keeps the default focus handling.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    return true;
}

wxSize CDrawSlider::DoGetBestSize() const { return IsVertical() ? wxSize(30, 100) : wxSize(100, 30); }

void CDrawSlider::SetSliderColors(const wxColour& face)
{
    // The thumb outline, both channel frame colours and the maximum-end dot all share this green.
    const wxColour green(0, 128, 0);
    m_crThumbEdge = m_crChannelDark = m_crChannelLight = m_crEndDot = green;
    m_crFace = face;
}

void CDrawSlider::Invalidate()
{
    // Before Create there is no native window. The setters can run then, and the first paint shows
    // their result.
    if (GetHandle()) Refresh();
}

void CDrawSlider::SetRange(int min, int max, bool redraw)
{
    // The minimum is set without a repaint so that setting both bounds repaints at most once.
    SetRangeMin(min, false);
    SetRangeMax(max, redraw);
}

void CDrawSlider::SetRangeMin(int min, bool redraw)
{
    m_nMin = min;
    if (m_nPos < m_nMin) m_nPos = m_nMin;
    // This overwrites any SetPageSize value. For example, range 0..100 gives 20, and range 0..3
    // gives 0, which is raised to 1.
    m_nPageSize = std::max((m_nMax - m_nMin) / 5, 1);
    if (redraw) Invalidate();
}

void CDrawSlider::SetRangeMax(int max, bool redraw)
{
    m_nMax = max;
    if (m_nPos > m_nMax) m_nPos = m_nMax;
    m_nPageSize = std::max((m_nMax - m_nMin) / 5, 1);
    if (redraw) Invalidate();
}

void CDrawSlider::SetPos(int pos)
{
    // The upper bound is at least m_nMin, so std::clamp never gets hi < lo. With max below min the
    // position becomes min.
    m_nPos = std::clamp(pos, m_nMin, std::max(m_nMin, m_nMax));
    Invalidate();
}

// ---- layout -------------------------------------------------------------

int CDrawSlider::ThumbLength(const wxSize& client) const
{
    const bool ticks = !(m_trackStyle & kNoTicks);
    const int across = IsVertical() ? client.x : client.y;
    // Ticks before the thumb take 10 pixels, and none take 2.
    const int before = (ticks && (m_trackStyle & (kBoth | kTop))) ? 10 : 2;
    // Example: a horizontal slider 30 high with ticks below gives 30 - 2 - 8 = 20. A 20-high one
    // with ticks on both sides gives 20 - 10 - 8 = 2, which clamps to 5.
    const int after = (ticks && !(m_trackStyle & kTop)) ? kTickRoom : 2;
    // A narrow slider gets a shorter thumb, so that thumb and ticks fit.
    return std::clamp(across - before - after, 5, kFullThumb);
}

wxRect CDrawSlider::ChannelRect(const wxSize& client) const
{
    const int thumb = ThumbLength(client);
    // The ends leave room for a full thumb, so the thumb never reaches the dots.
    const int edge = kFullThumb / 4 + 3;
    // This centres the 4-pixel channel under the thumb. A 20-pixel thumb gives 9, then 18 with
    // both-side ticks or 19 with ticks on top.
    int across = thumb / 2 - 1;
    if (m_trackStyle & kBoth) across += (m_trackStyle & kNoTicks) ? 1 : 9;
    else if (m_trackStyle & kTop) across += (m_trackStyle & kNoTicks) ? 2 : 10;
    // The channel runs the client length less the 8-pixel margin at each end, for example 100 - 16
    // = 84.
    if (IsVertical()) return wxRect(across, edge, kChannelWidth, client.y - 2 * edge);
    return wxRect(edge, across, client.x - 2 * edge, kChannelWidth);
}

wxRect CDrawSlider::ThumbRect(const wxSize& client, int pos) const
{
    const int thumb = ThumbLength(client);
    // The thumb is about half its cross length along the channel, forced odd: 20 and 21 both give
    // 11.
    const int along = (thumb / 2) | 1;
    const wxRect channel = ChannelRect(client);
    // A range of at least 1 keeps min == max from dividing by zero. long long keeps length times
    // offset from overflowing int.
    const long long range = std::max(m_nMax - m_nMin, 1);
    const bool ticksBefore = (m_trackStyle & (kBoth | kTop)) && !(m_trackStyle & kNoTicks);
    // This matches the room ThumbLength leaves before the thumb.
    const int across = ticksBefore ? 10 : 2;
    if (IsVertical()) {
        const long long height = channel.height - along;
        const int top = channel.y + int(height * (pos - m_nMin) / range);
        return wxRect(across, top, thumb, along);
    }
    const long long width = channel.width - along;
    // Example: channel x 8, width 84, thumb 11, range 0..100, pos 50: 73 * 50 / 100 = 36, so left
    // = 44.
    const int left = channel.x + int(width * (pos - m_nMin) / range);
    return wxRect(left, across, along, thumb);
}

int CDrawSlider::PositionAt(const wxSize& client, int place) const
{
    const wxRect channel = ChannelRect(client);
    // This inverts ThumbRect: place is taken as the wanted thumb centre, so half a thumb is
    // removed at the start.
    const wxRect thumb = ThumbRect(client, m_nPos);
    const double range = m_nMax - m_nMin;
    const int half = (IsVertical() ? thumb.height : thumb.width) / 2;
    const int start = IsVertical() ? channel.y : channel.x;
    const double length = (IsVertical() ? channel.height : channel.width) - half * 2 - 1;
    // Example with the rects above: place 49 gives 100 * (49 - 8 - 5) / 73 ≈ 49.3. A channel too
    // short for the thumb yields the minimum.
    double pos = length > 0 ? range * (place - start - half) / length : 0;
    pos = std::clamp(pos + m_nMin, double(m_nMin), double(m_nMax));
    // Clamping before rounding keeps the result inside the range, and it rounds to the nearest
    // value.
    return int(std::floor(pos + 0.5));
}

// ---- painting -----------------------------------------------------------

wxColour CDrawSlider::Background() const
{
    // A colour given to the slider wins; else what its parent shows.
    if (UseBgCol() || !GetParent()) return GetBackgroundColour();
    // Without a set colour or a parent, GetBackgroundColour gives the window's default.
    return GetParent()->GetBackgroundColour();
}

void CDrawSlider::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    // DrawControl takes any wxDC, so the drawing does not depend on the paint DC.
    CMemoryDC dc(&paint, Background());
    DrawControl(dc, GetClientSize(), HasFocus());
}

void CDrawSlider::DrawSystemChannel(wxDC& dc, const wxRect& channel) const
{
    // A sunken edge two pixels deep.
    Draw3dRect(dc, channel, SysColour(wxSYS_COLOUR_BTNSHADOW), SysColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    // This is the inner ring of the sunken edge. DrawChannelFrame later paints the same ring
    // green.
    Draw3dRect(dc, channel.Deflate(1, 1), SysColour(wxSYS_COLOUR_3DDKSHADOW), SysColour(wxSYS_COLOUR_3DLIGHT));
}

void CDrawSlider::DrawTicks(wxDC& dc, const wxSize& client) const
{
    if (m_trackStyle & kNoTicks) return;
    const wxColour colour = SysColour(wxSYS_COLOUR_BTNTEXT);
    // The default style (no kTop or kBoth) gives ticks after the thumb only, that is below or
    // right.
    const bool before = (m_trackStyle & (kBoth | kTop)) != 0;
    const bool after = (m_trackStyle & kBoth) || !(m_trackStyle & kTop);
    // There are only two ticks, at the thumb centres for the minimum and the maximum, 2 pixels
    // clear of the thumb.
    for (int pos : {m_nMin, m_nMax}) {
        const wxRect thumb = ThumbRect(client, pos);
        if (IsVertical()) {
            const int y = thumb.y + thumb.height / 2;
            if (before) DrawAxisLine(dc, colour, {thumb.x - 2 - kTickLength, y}, {thumb.x - 2, y});
            if (after) DrawAxisLine(dc, colour, {thumb.GetRight() + 2, y}, {thumb.GetRight() + 2 + kTickLength, y});
        } else {
            const int x = thumb.x + thumb.width / 2;
            if (before) DrawAxisLine(dc, colour, {x, thumb.y - 2 - kTickLength}, {x, thumb.y - 2});
            if (after) DrawAxisLine(dc, colour, {x, thumb.GetBottom() + 2}, {x, thumb.GetBottom() + 2 + kTickLength});
        }
    }
}

void CDrawSlider::DrawControl(wxDC& dc, const wxSize& client, bool focused) const
{
    // The order matters: background, sunken channel, green frame over its inner ring, ticks,
    // thumb, focus dots, and the end dots last so they lie over the focus rectangle.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Background()));
    dc.DrawRectangle(wxPoint(0, 0), client);
    const wxRect channel = ChannelRect(client);
    DrawSystemChannel(dc, channel);
    DrawChannelFrame(dc, channel);
    DrawTicks(dc, client);
    DrawThumb(dc, ThumbRect(client, m_nPos), IsThumbMarked());
    if (focused) DrawFocusRect(dc, wxRect(wxPoint(0, 0), client));
    DrawEndDots(dc, client);
}

void CDrawSlider::DrawThumb(wxDC& dc, const wxRect& r, bool marked) const
{
    // A marked thumb is first filled without an outline, so the checker can go inside and the
    // outline is added afterwards.
    dc.SetPen(marked ? *wxTRANSPARENT_PEN : wxPen(m_crThumbEdge, 1));
    dc.SetBrush(wxBrush(m_crFace));
    DrawGdiEllipse(dc, r);
    if (!marked) return;
    // A checker of single pixels: the face colour where x + y and the thumb's
    // right and top edges differ in parity, the pattern colour elsewhere.
    const int phase = (r.x + r.width + r.y) & 1;
    const double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0, a = r.width / 2.0, b = r.height / 2.0;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_crChannelDark));
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            if ((x + y + phase) & 1) continue;
            // This tests the pixel's centre against the ellipse equation, scaled to the thumb's
            // half-axes.
            const double dx = (x + 0.5 - cx) / a, dy = (y + 0.5 - cy) / b;
            if (dx * dx + dy * dy <= 1) dc.DrawRectangle(x, y, 1, 1);
        }
    // A transparent brush redraws only the outline over the checker's edge pixels.
    dc.SetPen(wxPen(m_crThumbEdge, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawGdiEllipse(dc, r);
}

void CDrawSlider::DrawChannelFrame(wxDC& dc, const wxRect& channel) const
{
    Draw3dRect(dc, channel.Deflate(1, 1), m_crChannelLight, m_crChannelDark);
}

void CDrawSlider::DrawEndDots(wxDC& dc, const wxSize& client) const
{
    // The dots are 7x7 and sit 1 pixel in from the edges, on the side away from the ticks. The
    // white one is at the minimum end (left or top), the green one at the maximum end.
    const int R = client.x, B = client.y;
    wxRect first, second;
    const bool top = (m_trackStyle & kTop) != 0;
    if (!IsVertical()) {
        first = top ? wxRect(1, B - 8, 7, 7) : wxRect(1, 1, 7, 7);
        second = top ? wxRect(R - 8, B - 8, 7, 7) : wxRect(R - 8, 1, 7, 7);
    } else {
        first = top ? wxRect(R - 8, 1, 7, 7) : wxRect(1, 1, 7, 7);
        second = top ? wxRect(R - 8, B - 8, 7, 7) : wxRect(1, B - 8, 7, 7);
    }
    dc.SetPen(wxPen(m_crFace, 1));
    dc.SetBrush(wxBrush(*wxWHITE));
    DrawGdiEllipse(dc, first);
    dc.SetBrush(wxBrush(m_crEndDot));
    DrawGdiEllipse(dc, second);
}

// ---- input --------------------------------------------------------------

void CDrawSlider::Notify(wxEventType type)
{
    // The scroll event goes first, then wxEVT_SLIDER. Both are command events, so unhandled ones
    // propagate to the parent.
    wxScrollEvent scroll(type, GetId(), m_nPos, IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    scroll.SetEventObject(this);
    HandleWindowEvent(scroll);
    wxCommandEvent moved(wxEVT_SLIDER, GetId());
    moved.SetInt(m_nPos);
    moved.SetEventObject(this);
    HandleWindowEvent(moved);
}

void CDrawSlider::StepTo(int pos, wxEventType type)
{
    // The same clamp as SetPos applies. The repaint is requested before the events, so handlers
    // read the new position.
    m_nPos = std::clamp(pos, m_nMin, std::max(m_nMin, m_nMax));
    Invalidate();
    Notify(type);
}

bool CDrawSlider::KeyDown(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_UP:
        // At an end the key sends nothing but still counts as handled. Otherwise the step clamps:
        // pos 3 with line size 5 lands on 0.
        if (m_nPos != m_nMin) StepTo(m_nPos - m_nLineSize, wxEVT_SCROLL_LINEUP);
        return true;
    case WXK_RIGHT:
    case WXK_DOWN:
        if (m_nPos != m_nMax) StepTo(m_nPos + m_nLineSize, wxEVT_SCROLL_LINEDOWN);
        return true;
    case WXK_PAGEUP:
        if (m_nPos != m_nMin) StepTo(m_nPos - m_nPageSize, wxEVT_SCROLL_PAGEUP);
        return true;
    case WXK_PAGEDOWN:
        if (m_nPos != m_nMax) StepTo(m_nPos + m_nPageSize, wxEVT_SCROLL_PAGEDOWN);
        return true;
    case WXK_HOME:
        if (m_nPos != m_nMin) StepTo(m_nMin, wxEVT_SCROLL_TOP);
        return true;
    case WXK_END:
        if (m_nPos != m_nMax) StepTo(m_nMax, wxEVT_SCROLL_BOTTOM);
        return true;
    default:
        return false;
    }
}

bool CDrawSlider::KeyUp(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_HOME:
    case WXK_END:
        // CHANGED goes out on every slider-key release, even when the press moved nothing.
        Notify(wxEVT_SCROLL_CHANGED);
        return true;
    default:
        return false;
    }
}

void CDrawSlider::OnKeyDown(wxKeyEvent& event)
{
    // wxWANTS_CHARS delivers Tab here too, so tab navigation has to be done by hand.
    if (event.GetKeyCode() == WXK_TAB) {
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    // Keys that are not slider keys go on to the default handling.
    if (!KeyDown(event.GetKeyCode())) event.Skip();
}

void CDrawSlider::OnKeyUp(wxKeyEvent& event)
{
    if (!KeyUp(event.GetKeyCode())) event.Skip();
}

int CDrawSlider::PageDirection(const wxPoint& point) const
{
    const wxSize client = GetClientSize();
    const wxRect channel = ChannelRect(client);
    const wxRect thumb = ThumbRect(client, m_nPos);
    // The band the thumb runs in, as long as the channel and as wide as the thumb.
    const wxRect band = IsVertical() ? wxRect(thumb.x, channel.y, thumb.width, channel.height)
                                     : wxRect(channel.x, thumb.y, channel.width, thumb.height);
    // Outside the band a press neither pages nor captures the mouse.
    if (!band.Contains(point)) return 0;
    // The sign is the side of the thumb; a point whose value equals the position gives 0.
    return PositionAt(client, IsVertical() ? point.y : point.x) - m_nPos;
}

bool CDrawSlider::AutoPage(const wxPoint& point)
{
    const int direction = PageDirection(point);
    // This pages only while the pointer stays on the side where the press began. Once the thumb
    // passes the pointer it stops, but the timer keeps polling.
    if (direction > 0 && m_paging == Paging::Down) {
        if (m_nPos != m_nMax) StepTo(m_nPos + m_nPageSize, wxEVT_SCROLL_PAGEDOWN);
    } else if (direction < 0 && m_paging == Paging::Up) {
        if (m_nPos != m_nMin) StepTo(m_nPos - m_nPageSize, wxEVT_SCROLL_PAGEUP);
    } else {
        return false;
    }
    return true;
}

void CDrawSlider::OnLeftDown(wxMouseEvent& event)
{
    // Taking the focus on a press lets the keys act straight away.
    SetFocus();
    const wxPoint point = event.GetPosition();
    const wxSize client = GetClientSize();
    const wxRect thumb = ThumbRect(client, m_nPos);
    if (thumb.Contains(point)) {
        m_bDragging = true;
        // The offset keeps the grabbed spot under the pointer, so the thumb does not jump to
        // centre on it.
        m_nGrabOffset = IsVertical() ? point.y - (thumb.y + thumb.height / 2) : point.x - (thumb.x + thumb.width / 2);
        Invalidate();
    } else {
        const int direction = PageDirection(point);
        if (direction == 0) return;
        m_paging = direction < 0 ? Paging::Up : Paging::Down;
        AutoPage(point);
        // OnPageTimer re-arms itself at kPageRepeat until EndMouse stops it.
        m_pageTimer->StartOnce(kFirstPageDelay);
    }
    // The capture delivers motion and release even outside the window.
    if (!HasCapture()) CaptureMouse();
}

void CDrawSlider::OnPageTimer(wxTimerEvent&)
{
    // Once EndMouse has cleared paging, a late tick stops here without re-arming the timer.
    if (m_paging == Paging::None) return;
    // A timer event carries no pointer, so the position is read from the screen.
    AutoPage(ScreenToClient(wxGetMousePosition()));
    m_pageTimer->StartOnce(kPageRepeat);
}

void CDrawSlider::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_bDragging) return;
    // Removing the grab offset gives the wanted thumb centre, which is what PositionAt expects.
    const int place = (IsVertical() ? event.GetPosition().y : event.GetPosition().x) - m_nGrabOffset;
    const int pos = PositionAt(GetClientSize(), place);
    // A move that does not change the value sends no THUMBTRACK.
    if (pos == m_nPos) return;
    StepTo(pos, wxEVT_SCROLL_THUMBTRACK);
}

void CDrawSlider::EndMouse(bool notifyEnd)
{
    // The states are read before they are cleared, to choose the end events.
    const bool dragged = m_bDragging, paged = m_paging != Paging::None;
    m_bDragging = false;
    m_paging = Paging::None;
    m_pageTimer->Stop();
    if (HasCapture()) ReleaseMouse();
    Invalidate();
    if (!notifyEnd) return;
    // THUMBRELEASE follows only a drag. CHANGED follows a drag or a paging press; a press that did
    // neither sends nothing.
    if (dragged) Notify(wxEVT_SCROLL_THUMBRELEASE);
    if (dragged || paged) Notify(wxEVT_SCROLL_CHANGED);
}

void CDrawSlider::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    EndMouse(true);
}

// A lost capture ends the press like a release and sends the same end events.
void CDrawSlider::OnCaptureLost(wxMouseCaptureLostEvent&) { EndMouse(true); }

}  // namespace pelagora::controls
