#pragma once
#include "controls/Namespace.h"

class wxDC;
class wxWindow;

namespace pelagora::controls {

// A window whose children draw with a see-through background asks it to paint
// the part of its own picture that lies under the child.
class IBackgroundPainter {
public:
    virtual void PaintChildBackground(wxDC& dc, wxWindow* child) = 0;

protected:
    ~IBackgroundPainter() = default;
};

// Fills the child's client area with what its parent shows beneath it.
void PaintParentBackground(wxDC& dc, wxWindow* child);

}  // namespace pelagora::controls
