/*
 * Paints a child's background from its parent: a parent implementing IBackgroundPainter draws it;
 * any other parent gets a flat fill of its background colour.
 */
#include "controls/BackgroundPainter.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/window.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

void PaintParentBackground(wxDC& dc, wxWindow* child)
{
    wxWindow* parent = child->GetParent();
    if (auto* painter = dynamic_cast<IBackgroundPainter*>(parent)) {
        painter->PaintChildBackground(dc, child);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    // A child without a parent uses its own colour.
    dc.SetBrush(wxBrush(parent ? parent->GetBackgroundColour() : child->GetBackgroundColour()));
    dc.DrawRectangle(child->GetClientRect());
}

}  // namespace pelagora::controls
