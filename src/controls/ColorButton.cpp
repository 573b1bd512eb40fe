/*
 * A button painted as one flat colour inside a white outline, created directly or by taking the
 * place of an existing child with the same id; a click is handled at once as wxEVT_BUTTON with the
 * button's id.
 */
#include "controls/ColorButton.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>
#include "controls/Namespace.h"

namespace pelagora::controls {

CColorButton::CColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CColorButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    return CreateButton(parent, id, wxString(), pos, size, style);
}

bool CColorButton::SetColor(const wxColour& color)
{
    m_color = color;
    if (GetHandle()) Refresh();
    return true;
}

bool CColorButton::AttachToItem(wxWindowID id, wxWindow* parent, const wxColour& color)
{
    // Works only before creation: a created button, or no parent, refuses. The last child with
    // that id other than this one is the one replaced.
    if (!parent || GetHandle()) return false;
    wxWindow* item = nullptr;
    for (wxWindow* child : parent->GetChildren())
        if (child->GetId() == id && child != this) item = child;
    if (!item) return false;
    // The button takes the item's position, size and border bits and follows it in the tab order
    // before the item is destroyed.
    if (!Create(parent, id, item->GetPosition(), item->GetSize(), item->GetWindowStyleFlag() & wxBORDER_MASK)) return false;
    MoveAfterInTabOrder(item);
    item->Destroy();
    m_color = color;
    return true;
}

void CColorButton::DrawItem(wxDC& dc, const wxRect& rect) const
{
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.SetBrush(wxBrush(m_color));
    dc.DrawRectangle(rect);
}

void CColorButton::PaintButton(wxDC& dc, const ItemState&) { DrawItem(dc, GetClientRect()); }

void CColorButton::OnClicked()
{
    // Handled at once through this window's handlers and passed on to its parents, with this
    // button as event object.
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

}  // namespace pelagora::controls
