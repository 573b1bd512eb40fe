/*
 * Supplies small drawing helpers shared by the controls. SysColour falls back to fixed colours
 * when no GUI application runs. The line and focus helpers build exact pixels from filled
 * rectangles, not pen strokes. The '&' mnemonic helpers give the plain text and the index of the
 * marked character, and DrawPrefixText underlines that character.
 */
#include "controls/DrawTools.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/brush.h>
#include <wx/pen.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {

bool HaveGui()
{
    // Not wxTheApp: that casts a console application object to wxApp.
    wxAppConsole* app = wxAppConsole::GetInstance();
    // The instance is null before an application object exists, and IsGUI is false in a console
    // application.
    return app && app->IsGUI();
}

void FillRect(wxDC& dc, const wxColour& c, int x, int y, int w, int h)
{
    // Zero or negative sizes draw nothing, so a zero-length line vanishes.
    if (w <= 0 || h <= 0) return;
    // A transparent pen makes the rectangle exactly w by h pixels with no outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(c));
    dc.DrawRectangle(x, y, w, h);
}

}  // namespace

wxColour SysColour(wxSystemColour index)
{
    if (HaveGui()) return wxSystemSettings::GetColour(index);
    switch (index) {
    case wxSYS_COLOUR_BTNFACE: return wxColour(212, 208, 200);
    case wxSYS_COLOUR_BTNTEXT: return wxColour(0, 0, 0);
    case wxSYS_COLOUR_BTNSHADOW: return wxColour(128, 128, 128);
    case wxSYS_COLOUR_BTNHIGHLIGHT: return wxColour(255, 255, 255);
    case wxSYS_COLOUR_3DLIGHT: return wxColour(212, 208, 200);
    case wxSYS_COLOUR_3DDKSHADOW: return wxColour(64, 64, 64);
    case wxSYS_COLOUR_HIGHLIGHT: return wxColour(10, 36, 106);
    case wxSYS_COLOUR_GRAYTEXT: return wxColour(128, 128, 128);
    default: return wxColour(0, 0, 0);
    }
}

void DrawAxisLine(wxDC& dc, const wxColour& c, wxPoint from, wxPoint to)
{
    // A line that is neither horizontal nor vertical draws nothing.
    if (from.y == to.y) {
        // The from point is drawn and the to point is not, in either direction. (2,5) to (6,5)
        // fills x 2..5, while (6,5) to (2,5) fills x 3..6.
        int x0 = from.x < to.x ? from.x : to.x + 1;
        FillRect(dc, c, x0, from.y, std::abs(to.x - from.x), 1);
    } else if (from.x == to.x) {
        int y0 = from.y < to.y ? from.y : to.y + 1;
        FillRect(dc, c, from.x, y0, 1, std::abs(to.y - from.y));
    }
}

void DrawAxisPolyline(wxDC& dc, const wxColour& c, wxPoint a, wxPoint b, wxPoint c2)
{
    DrawAxisLine(dc, c, a, b);
    DrawAxisLine(dc, c, b, c2);
}

void DrawThickLine(wxDC& dc, const wxColour& c, int width, wxPoint from, wxPoint to)
{
    // Both ends are included, and the thickness is centred on the line. Width 3 covers 1 pixel
    // before and 1 after it; width 4 covers 2 before and 1 after.
    const int before = width / 2;
    if (from.y == to.y) {
        int x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
        FillRect(dc, c, x0, from.y - before, x1 - x0 + 1, width);
    } else {
        int y0 = std::min(from.y, to.y), y1 = std::max(from.y, to.y);
        FillRect(dc, c, from.x - before, y0, width, y1 - y0 + 1);
    }
}

wxString StripMnemonic(const wxString& text, int* accelIndex)
{
    wxString out;
    int accel = -1;
    for (size_t i = 0; i < text.length(); ++i) {
        // "&&" becomes a literal '&', and only the first other "&x" sets the index. A trailing
        // lone '&' is kept. For example, "Sa&ve && Quit" gives "Save & Quit" with index 2.
        if (text[i] == '&' && i + 1 < text.length()) {
            ++i;
            if (text[i] != '&' && accel < 0) accel = int(out.length());
        }
        out += text[i];
    }
    if (accelIndex) *accelIndex = accel;
    return out;
}

wxChar MnemonicOf(const wxString& text)
{
    int accel;
    wxString plain = StripMnemonic(text, &accel);
    // The result is the upper-case marked character, or 0 when there is none.
    return accel < 0 ? wxChar(0) : wxChar(wxToupper(plain[size_t(accel)]));
}

void DrawPrefixText(wxDC& dc, const wxString& text, wxPoint pos, const wxColour& colour, bool disabled)
{
    int accel;
    wxString plain = StripMnemonic(text, &accel);
    auto draw = [&](wxPoint p, const wxColour& c) {
        dc.SetTextForeground(c);
        dc.DrawText(plain, p);
        if (accel >= 0) {
            wxCoord before = 0, width = 0, h = 0, descent = 0;
            if (accel > 0) dc.GetTextExtent(plain.Left(size_t(accel)), &before, &h);
            dc.GetTextExtent(plain.Mid(size_t(accel), 1), &width, &h, &descent);
            // h - descent is the baseline, so the underline sits one pixel below it, as wide as
            // the marked character.
            int y = p.y + h - descent + 1;
            DrawAxisLine(dc, c, wxPoint(p.x + before, y), wxPoint(p.x + before + width, y));
        }
    };
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Disabled text is drawn twice: a highlight copy offset by (1,1) under a shadow-coloured copy,
    // which gives an etched look.
    if (disabled) {
        draw(pos + wxPoint(1, 1), SysColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        draw(pos, SysColour(wxSYS_COLOUR_BTNSHADOW));
    } else {
        draw(pos, colour);
    }
}

wxFont DialogFont() { return wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).Bold()); }

void DrawFocusRect(wxDC& dc, const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0) return;
    const wxColour black(0, 0, 0);
    const int right = rect.GetRight(), bottom = rect.GetBottom();
    // Walk the edge once round, so the dots keep their step at the corners.
    int step = 0;
    auto dot = [&](int x, int y) {
        // Only even steps get a dot. Each loop stops before the corner it heads to, so every
        // perimeter pixel is visited once.
        if (step++ % 2 == 0) FillRect(dc, black, x, y, 1, 1);
    };
    for (int x = rect.x; x < right; ++x) dot(x, rect.y);
    for (int y = rect.y; y < bottom; ++y) dot(right, y);
    for (int x = right; x > rect.x; --x) dot(x, bottom);
    for (int y = bottom; y > rect.y; --y) dot(rect.x, y);
}

void DrawGdiEllipse(wxDC& dc, const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0) return;
    // A stroked ellipse reaches one pixel past its size on the right and at the bottom.
    const int inset = dc.GetPen().IsNonTransparent() ? 1 : 0;
    dc.DrawEllipse(rect.x, rect.y, rect.width - inset, rect.height - inset);
}

}  // namespace pelagora::controls
