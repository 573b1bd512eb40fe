// The tool bar's icons and the view's tool cursors.
#include <cmath>

#include "Painters.h"
#include "UiPieces.h"

namespace assetgen {

using namespace paint;

Canvas PaintFeedIcon() { return Canvas(40, 40, {}, 0); }
Canvas PaintTouchIcon() { return Canvas(40, 40, {}, 0); }
Canvas PaintCameraIcon() { return Canvas(40, 40, {}, 0); }
Canvas PaintTankSettingsIcon() { return Canvas(40, 40, {}, 0); }

std::vector<ToolCursor> ToolCursors() { return {}; }

} // namespace assetgen
