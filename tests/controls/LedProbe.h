#pragma once
#include <string>

#include <wx/image.h>

#include "controls/LedDigits.h"
#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

// Reads an LED display's surface back as lit segments, one string per cell.
namespace LedProbe {

// A point well inside each segment, as factors of the digit width.
struct Probe {
    const char* name;
    double fx, fy;
};
inline const Probe kProbes[7] = {{"T", 0.5, 0.1}, {"UR", 0.9, 0.5}, {"LR", 0.9, 1.4}, {"B", 0.5, 1.8},
                                 {"LL", 0.1, 1.4}, {"UL", 0.1, 0.5}, {"M", 0.5, 1.0}};
// Lit segments per digit, in the order of kProbes.
inline const char* const kLit[10] = {"1111110", "0110000", "1101101", "1111001", "0110011",
                                     "1011011", "1011111", "1110000", "1111111", "1111011"};
inline const char* const kDark = "0000000";

// The segments lit in the cell whose left edge is x; a probe off the surface reads dark.
inline std::string LitAt(const CLedDigits& led, const wxColour& digit, int x)
{
    std::string lit;
    const wxImage& s = led.Surface();
    const int w = led.DigitWidth(), y0 = led.Top();
    for (const Probe& p : kProbes) {
        const int px = x + int(w * p.fx), py = y0 + int(w * p.fy);
        const bool inside = px >= 0 && py >= 0 && px < s.GetWidth() && py < s.GetHeight();
        lit += inside && PaintCanvas::At(s, px, py) == digit ? '1' : '0';
    }
    return lit;
}

}  // namespace LedProbe
