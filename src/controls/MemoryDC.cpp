/*
 * Sends a paint's drawing to a bitmap that covers the target's clipping box, or the whole target
 * when there is no clip. The bitmap starts filled with the background colour, and that area is
 * blitted back to the target on destruction.
 */
#include "controls/MemoryDC.h"

#include <wx/brush.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

CMemoryDC::CMemoryDC(wxDC* target, const wxColour& background)
    : wxMemoryDC(target), m_pTarget(target), m_bOffscreen(target && target->IsOk())
{
    if (!m_bOffscreen) return;
    wxCoord x, y, w, h;
    target->GetClippingBox(&x, &y, &w, &h);
    if (w <= 0 || h <= 0) {
        wxSize s = target->GetSize();
        x = y = 0;
        w = s.x;
        h = s.y;
    }
    m_rcPaint = wxRect(x, y, w, h);
    if (w <= 0 || h <= 0) {
        m_bOffscreen = false;
        return;
    }
    m_bmpOffscreen.Create(w, h, *target);
    SelectObject(m_bmpOffscreen);
    // With a clip at (10, 20), drawing at (10, 20) lands on bitmap pixel (0, 0).
    SetDeviceOrigin(-x, -y);
    SetBackground(wxBrush(background));
    Clear();
}

CMemoryDC::~CMemoryDC()
{
    if (!m_bOffscreen) return;
    m_pTarget->Blit(m_rcPaint.x, m_rcPaint.y, m_rcPaint.width, m_rcPaint.height, this, m_rcPaint.x, m_rcPaint.y);
    SelectObject(wxNullBitmap);
}

}  // namespace pelagora::controls
