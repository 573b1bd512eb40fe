#pragma once
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/settings.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// Small drawing helpers shared by the owner-drawn controls.

// System colour; a fixed classic colour when no GUI is running (tests).
wxColour SysColour(wxSystemColour index);

// Solid 1-pixel line through axis-aligned points, each segment leaving out its
// end point, as the line drawing of the controls' pictures expects.
void DrawAxisLine(wxDC& dc, const wxColour& c, wxPoint from, wxPoint to);
void DrawAxisPolyline(wxDC& dc, const wxColour& c, wxPoint a, wxPoint b, wxPoint c2);

// A thick straight line (horizontal or vertical) of the given width, centred
// on the line with the odd pixel going left or up.
void DrawThickLine(wxDC& dc, const wxColour& c, int width, wxPoint from, wxPoint to);

// Text with "&" marking the mnemonic letter ("&&" is a plain ampersand),
// its top-left corner at pos; greyed and embossed when disabled.
void DrawPrefixText(wxDC& dc, const wxString& text, wxPoint pos, const wxColour& colour, bool disabled);
// The text without its mnemonic marks, and the mnemonic letter (0 if none).
wxString StripMnemonic(const wxString& text, int* accelIndex = nullptr);
wxChar MnemonicOf(const wxString& text);

// The dialogs' template font: one dialog unit is two pixels with it.
wxFont DialogFont();

// The dotted focus frame: every other pixel of the rectangle's edge, from its
// top-left corner on.
void DrawFocusRect(wxDC& dc, const wxRect& rect);
// An ellipse in the current pen and brush that stays inside rect, its outline
// on rect's outermost pixels.
void DrawGdiEllipse(wxDC& dc, const wxRect& rect);

}  // namespace pelagora::controls
