// The 16 x 16 switch and mode pictures of the settings dialogs, drawn on the
// dialogs' pale client colour since bitmaps carry no transparency.
#include <algorithm>

#include "Painters.h"
#include "Shapes.h"
#include "UiPieces.h"

namespace assetgen {
using namespace paint;

namespace {
const Rgb kClient = Hex(0xDEEEF6);

Canvas PaintBox(bool ticked)
{
    Canvas c(16, 16, kClient);
    FillShape(c, RoundRect(1.5f, 1.5f, 14.5f, 14.5f, 2), Hex(0x3C5A78), 1.0f, 0, 0, 15, 15);
    FillShape(c, RoundRect(2.5f, 2.5f, 13.5f, 13.5f, 1.2f),
              [](float, float y) { return Mix(Hex(0xFFFFFF), Hex(0xC8D8E4), std::clamp((y - 2) / 11, 0.0f, 1.0f)); }, 1.0f,
              0, 0, 15, 15);
    if (ticked) {
        auto tick = Union(Segment(4, 8, 7, 11.2f, 1.3f), Segment(7, 11.2f, 12.6f, 3.6f, 1.3f));
        FillShape(c, tick, Hex(0x14A028), 1.0f, 0, 0, 15, 15);
    }
    return c;
}

Canvas PaintLamp(bool lit)
{
    Canvas c(16, 16, kClient);
    if (lit) PaintGlassDisc(c, 8, 8, 6.6f, Hex(0x8CFA78), Hex(0x1E9628), Hex(0x0A461E));
    else PaintGlassDisc(c, 8, 8, 6.6f, Hex(0xE6E6E6), Hex(0x8C8C8C), Hex(0x505050));
    return c;
}
}  // namespace

Canvas PaintSwitchOff() { return PaintBox(false); }
Canvas PaintSwitchOn() { return PaintBox(true); }
Canvas PaintModeOn() { return PaintLamp(true); }
Canvas PaintModeOff() { return PaintLamp(false); }

}  // namespace assetgen
