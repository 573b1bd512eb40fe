#pragma once
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// Collects one paint call's drawing in an off-screen bitmap, first filled with
// the background colour, and copies it to the target in one step when it is
// destroyed, so the controls never flicker. Drawing uses the target's own
// coordinates. The target DC stays its owner's.
class CMemoryDC : public wxMemoryDC {
public:
    CMemoryDC(wxDC* target, const wxColour& background);
    ~CMemoryDC() override;

    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

private:
    wxBitmap m_bmpOffscreen;
    wxDC* m_pTarget;
    wxRect m_rcPaint;
    bool m_bOffscreen;
};

}  // namespace pelagora::controls
