/*
 * Draws seven-segment numbers and times into an off-screen wxImage through a non-antialiased Cairo
 * context, and paints by copying that image to the window. Each setter stores its values and hands
 * Redraw a lambda. Redraw works the layout out from the client height, fills the background, lets
 * the lambda place digits through Painter, and then asks for a repaint. Nothing is drawn until a
 * surface exists, made by the first paint or CreateSurface. SetTime skips the work when the same
 * time is already drawn at the same size.
 */
#include "controls/LedDigits.h"

#include <algorithm>
#include <memory>
#include <string>

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "controls/DrawTools.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {

// A corner in multiples of the digit width w: x runs from 0 to 1 and y from 0 to 1.9, so a digit
// is w wide and 1.9 w tall.
struct Pt {
    double x, y;
};
// Corner factors of the seven segments, in the order they are joined.
const std::vector<Pt> kSegments[7] = {
    {{0.1, 0}, {0.9, 0}, {0.7, 0.2}, {0.3, 0.2}},                            // T
    {{1.0, 0.1}, {1.0, 0.8}, {0.9, 0.9}, {0.8, 0.8}, {0.8, 0.3}},            // UR
    {{1.0, 1.1}, {1.0, 1.8}, {0.8, 1.6}, {0.8, 1.1}, {0.9, 1.0}},            // LR
    {{0.1, 1.9}, {0.9, 1.9}, {0.7, 1.7}, {0.3, 1.7}},                        // B
    {{0, 1.1}, {0, 1.8}, {0.2, 1.6}, {0.2, 1.1}, {0.1, 1.0}},                // LL
    {{0, 0.1}, {0, 0.8}, {0.1, 0.9}, {0.2, 0.8}, {0.2, 0.3}},                // UL
    {{0.3, 0.9}, {0.7, 0.9}, {0.8, 1.0}, {0.7, 1.1}, {0.3, 1.1}, {0.2, 1.0}}, // M
};
// Bit s stands for kSegments[s], which is why Digit tests 1 << s; digit 1 is UR | LR, the two
// right-hand segments.
enum { T = 1, UR = 2, LR = 4, B = 8, LL = 16, UL = 32, M = 64 };
const int kDigitSegments[10] = {
    T | UR | LR | B | LL | UL, UR | LR,           T | UR | B | LL | M,      T | UR | LR | B | M, UR | LR | UL | M,
    T | LR | B | UL | M,      T | LR | B | LL | UL | M, T | UR | LR,   T | UR | LR | B | LL | UL | M, T | UR | LR | B | UL | M,
};

int Trunc(double v) { return int(v); }

}  // namespace

// Draws into the surface through a non-antialiased DC, as the segment shapes
// are meant pixel for pixel.
class CLedDigits::Painter {
public:
    // Draws straight into m_surface, and the image is written back only when the context is
    // destroyed.
    explicit Painter(CLedDigits& led)
        : m_led(led),
          m_gc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromImage(led.m_surface)),
          m_dc(m_gc)
    {
        m_gc->SetAntialiasMode(wxANTIALIAS_NONE);
        m_gc->EnableOffset(true);
    }

    wxDC& Dc() { return m_dc; }

    void Digit(int digit, int x)
    {
        if (digit < 0 || digit > 9) return;
        const int w = m_led.m_nDigitWidth, y0 = m_led.m_nTop;
        m_dc.SetBrush(wxBrush(m_led.m_crDigit));
        m_dc.SetPen(wxPen(m_led.m_crDigit, 1));
        for (int s = 0; s < 7; ++s) {
            if (!(kDigitSegments[digit] & (1 << s))) continue;
            std::vector<wxPoint> pts;
            // Corners are scaled by w from the place's left edge and the digit top; with w = 20,
            // corner (0.9, 0) of the top segment lands at x + 18, y0.
            for (const Pt& p : kSegments[s]) pts.emplace_back(x + Trunc(w * p.x), y0 + Trunc(w * p.y));
            m_dc.DrawPolygon(int(pts.size()), pts.data());
        }
    }

    // A character of a field's decimal text; anything but a digit leaves the place empty.
    void Char(char c, int x) { Digit(c >= '0' && c <= '9' ? c - '0' : -1, x); }

    // Each dot is about 0.3 w wide and tall: with w = 20, the upper dot spans x + 6 to x + 12 and
    // y0 + 8 to y0 + 14.
    void Colon(int x)
    {
        const int w = m_led.m_nDigitWidth, y0 = m_led.m_nTop;
        const int left = x + Trunc(0.3 * w), right = x + Trunc(0.6 * w);
        const int top = y0 + Trunc(0.4 * w), bottom = y0 + Trunc(0.7 * w);
        const int down = y0 + Trunc(0.8 * w);
        m_dc.SetBrush(wxBrush(m_led.m_crDigit));
        m_dc.SetPen(wxPen(m_led.m_crDigit, 1));
        m_dc.DrawEllipse(left, top, right - left, bottom - top);
        m_dc.DrawEllipse(left, top + down, right - left, bottom - top);
    }

private:
    CLedDigits& m_led;
    wxGraphicsContext* m_gc;  // owned by m_dc
    wxGCDC m_dc;
};

CLedDigits::CLedDigits()
    : m_crDigit(SysColour(wxSYS_COLOUR_BTNTEXT)), m_crBack(SysColour(wxSYS_COLOUR_BTNFACE))
{
}

CLedDigits::CLedDigits(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) : CLedDigits()
{
    Create(parent, id, pos, size);
}

bool CLedDigits::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE)) return false;
    Bind(wxEVT_PAINT, &CLedDigits::OnPaint, this);
    return true;
}

// Zero or negative sizes become 1. A new surface holds no drawing, so the time cache is cleared as
// well.
void CLedDigits::CreateSurface(const wxSize& client)
{
    m_rcClient = wxRect(client);
    m_nTop = Trunc(0.1 * client.y);
    m_surface.Create(client.x > 0 ? client.x : 1, client.y > 0 ? client.y : 1, true);  // black
    m_timeDrawnAt = wxDefaultSize;
}

void CLedDigits::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    m_rcClient = GetClientRect();
    // The surface is made once, at the client size of the first paint; later paints copy it as it
    // stands.
    if (!HasSurface()) CreateSurface(m_rcClient.GetSize());
    dc.DrawBitmap(wxBitmap(m_surface), 0, 0);
}

wxSize CLedDigits::ClientForLayout() const
{
    // A control that has no window yet (tests) lays out on its surface.
    return GetHandle() ? GetClientSize() : m_surface.GetSize();
}

void CLedDigits::UpdateLayout()
{
    m_rcClient = wxRect(ClientForLayout());
    const int W = m_rcClient.width, H = m_rcClient.height, g = m_nGap;
    // Two digit widths plus a top and a bottom margin fill the height: for a 200 by 50 client,
    // m_nTop is 5 and w = (50 - 10) / 2 = 20.
    const int w = (H - 2 * m_nTop) / 2;
    m_nDigitWidth = w;
    // Align 1 centres eight places and three gaps, giving (200 - 160 - 15) / 2 = 12. Align 0
    // starts at the top margin, and any other value leaves that margin on the right.
    if (m_nAlign == 1) m_nLeft = (W - 8 * w - 3 * g) / 2;
    else if (m_nAlign == 0) m_nLeft = m_nTop;
    else m_nLeft = W - 8 * w - 3 * g - m_nTop;
}

template <class F>
void CLedDigits::Redraw(F&& drawFields)
{
    // After any redraw the surface no longer shows a cached time, so SetTime must draw again.
    m_timeDrawnAt = wxDefaultSize;
    if (!HasSurface()) return;
    UpdateLayout();
    {
        // Painter gets its own scope so the context is destroyed, and the image written, before
        // the repaint is asked for.
        Painter p(*this);
        p.Dc().SetPen(*wxTRANSPARENT_PEN);
        p.Dc().SetBrush(wxBrush(m_crBack));
        p.Dc().DrawRectangle(m_rcClient);
        drawFields(p);
    }
    if (GetHandle()) RefreshRect(GetClientRect(), true);
}

void CLedDigits::FitNumberForm()
{
    // The lead, an empty place and the three-digit field span 5 w + 3 g. Where
    // the eight-place layout would push the lead off the left edge (the strip's
    // narrow score display), the digits shrink so that all of it shows.
    const int W = m_rcClient.width, g = m_nGap;
    // Example: on a 60 by 50 client with w = 20 and g = 5, m_nLeft is (60 - 175) / 2 = -57 and 115
    // > 60, so w becomes (60 - 15) / 5 = 9 and m_nLeft becomes (60 - 45 - 15) / 2 = 0.
    if (m_nLeft >= 0 || 5 * m_nDigitWidth + 3 * g <= W) return;
    m_nDigitWidth = std::max(1, (W - 3 * g) / 5);
    m_nLeft = std::max(0, (W - 5 * m_nDigitWidth - 3 * g) / 2);
}

void CLedDigits::RedrawNumber()
{
    Redraw([this](Painter& p) {
        FitNumberForm();
        const int w = m_nDigitWidth, g = m_nGap, x0 = m_nLeft;
        const std::string lead = std::to_string(m_nLead), value = std::to_string(m_nValue);
        // A lead of 10 or more shows its first two characters; a negative lead draws nothing.
        if (m_nLead < 10) {
            p.Digit(m_nLead, x0);
        } else {
            p.Char(lead[0], x0);
            p.Char(lead[1], x0 + w + g);
        }
        const int p0 = x0 + 2 * w + g, step = w + g;
        // Values are zero-padded to three places, so 7 shows as 0 0 7 and 42 as 0 4 2; 1000 or
        // more leaves the field blank.
        if (m_nValue < 10) {
            p.Digit(0, p0);
            p.Digit(0, p0 + step);
            p.Digit(m_nValue, p0 + 2 * step);
        } else if (m_nValue < 100) {
            p.Digit(0, p0);
            p.Char(value[0], p0 + step);
            p.Char(value[1], p0 + 2 * step);
        } else if (m_nValue < 1000) {
            for (int i = 0; i < 3; ++i) p.Char(value[size_t(i)], p0 + i * step);
        }
    });
}

void CLedDigits::SetBackColor(const wxColour& c)
{
    m_crBack = c;
    RedrawNumber();
}

void CLedDigits::SetDigitColor(const wxColour& c)
{
    m_crDigit = c;
    RedrawNumber();
}

void CLedDigits::SetNumber(int lead, int value, int extra)
{
    m_nLead = lead;
    m_nValue = value;
    m_nExtra = extra;
    RedrawNumber();
}

void CLedDigits::ShowTwoDigits(int value)
{
    if (!HasSurface()) return;
    m_nValue = value;
    Redraw([this, value](Painter& p) {
        const int w = m_nDigitWidth, g = m_nGap, t0 = m_nLeft + 3 * w + g;
        const std::string text = std::to_string(value);
        // Below 10 a zero pads the value; 100 or more shows only the first two characters. This
        // form skips FitNumberForm, so the plain layout holds.
        if (value < 10) {
            p.Digit(0, t0);
            p.Digit(value, t0 + w + g);
        } else {
            p.Char(text[0], t0);
            p.Char(text[1], t0 + w + g);
        }
    });
}

void CLedDigits::ShowDigits(int value)
{
    if (!HasSurface()) return;
    m_nValue = value;
    Redraw([this, value](Painter& p) {
        const int w = m_nDigitWidth, g = m_nGap, t0 = m_nLeft + 3 * w + g;
        const std::string text = std::to_string(value);
        if (value < 10) {
            p.Digit(value, t0);
        } else {
            p.Char(text[0], t0);
            p.Char(text[1], t0 + w + g);
        }
    });
}

void CLedDigits::SetTime(int hours, int minutes, int seconds)
{
    // The game sets the time every frame; drawing and repainting the same
    // digits again would cost the frame a repaint of the strip.
    if (m_timeDrawnAt == ClientForLayout() && hours == m_nHours && minutes == m_nMinutes && seconds == m_nSeconds)
        return;
    // Reached when the time changed, the client size changed, or another form was drawn in the
    // meantime.
    m_nHours = hours;
    m_nMinutes = minutes;
    m_nSeconds = seconds;
    Redraw([this](Painter& p) {
        const int w = m_nDigitWidth, g = m_nGap, x0 = m_nLeft;
        auto pair = [&](int v, int at, int second) {
            const std::string text = std::to_string(v);
            p.Char(text[0], at);
            p.Char(text[1], second);
        };
        // Hours.
        if (m_nHours < 10) {
            p.Digit(0, x0);
            p.Digit(m_nHours, x0 + w + g);
        } else {
            pair(m_nHours, x0, x0 + w + g);
        }
        p.Colon(x0 + 2 * w + g);
        // Minutes: the teens sit two gaps further left.
        const int m0 = x0 + 3 * w + g;
        if (m_nMinutes < 10) {
            p.Digit(0, m0);
            p.Digit(m_nMinutes, m0 + w + g);
        } else if (m_nMinutes < 20) {
            // With x0 = 12, w = 20 and g = 5, m0 is 77, so 15 puts its 1 at 67 and its 5 at 92
            // instead of 77 and 102.
            pair(m_nMinutes, m0 - 2 * g, m0 + w - g);
        } else {
            pair(m_nMinutes, m0, m0 + w + g);
        }
        p.Colon(m0 + 2 * w + g);
        // Seconds.
        const int s0 = x0 + 6 * w + 2 * g;
        if (m_nSeconds < 10) {
            p.Digit(0, s0);
            // A single digit's second place sits 1.4 w to the right, 28 for w = 20, rather than w
            // + g.
            p.Digit(m_nSeconds, s0 + Trunc(1.4 * w));
        } else if (m_nSeconds < 20) {
            pair(m_nSeconds, s0 - 2 * g, s0 + w - g);
        } else {
            pair(m_nSeconds, s0, s0 + w + g);
        }
    });
    // Set after Redraw, which had cleared it; without a surface it stays unset, so the next call
    // draws again.
    if (HasSurface()) m_timeDrawnAt = ClientForLayout();
}

}  // namespace pelagora::controls
