#pragma once
#include <wx/bitmap.h>
#include <wx/control.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

// A picture that tells its parent when it is clicked: it shows one bitmap at
// its top-left corner over what the parent shows beneath it, and every press
// of the left button on it (the second press of a double click too) sends
// wxEVT_BUTTON with its id. It takes no focus.
class CNotifyPicture : public wxControl {
public:
    CNotifyPicture() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                long style = wxBORDER_NONE);

    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }

    bool AcceptsFocus() const override { return false; }

private:
    wxSize DoGetBestSize() const override;
    void OnPaint(wxPaintEvent& event);
    void OnPress(wxMouseEvent& event);

    wxBitmap m_bitmap;
};

}  // namespace pelagora::controls
