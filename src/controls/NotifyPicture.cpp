/*
 * Paints the bitmap over the parent's background and reports left presses as button events; the
 * bitmap also sets the best size.
 */
#include "controls/NotifyPicture.h"

#include <wx/dcclient.h>

#include "controls/BackgroundPainter.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

bool CNotifyPicture::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style)) return false;
    m_bitmap = bitmap;
    Bind(wxEVT_PAINT, &CNotifyPicture::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CNotifyPicture::OnPress, this);
    Bind(wxEVT_LEFT_DCLICK, &CNotifyPicture::OnPress, this);
    return true;
}

void CNotifyPicture::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    if (GetHandle()) Refresh();
}

// With no bitmap the control asks for 16 by 16.
wxSize CNotifyPicture::DoGetBestSize() const { return m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize(16, 16); }

void CNotifyPicture::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintParentBackground(dc, this);
    if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0, true);
}

void CNotifyPicture::OnPress(wxMouseEvent& event)
{
    // Skipped first, so the press still reaches the default handling.
    event.Skip();
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // The event is handled here first, and as a command event it then travels up to the parent.
    ProcessWindowEvent(click);
}

}  // namespace pelagora::controls
