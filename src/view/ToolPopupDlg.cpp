/*
 * Builds the tool popup bar lazily, on the first Popup: a floating frame whose eight hover buttons
 * are placed from kButtons and all routed to OnButton by their ids. OnButton either records a tool
 * in m_nTool or runs a settings callback, then hides the bar. Closing the window also only hides
 * it, so the same frame is reused on every later Popup.
 */
#include "view/ToolPopupDlg.h"

#include <wx/frame.h>
#include <wx/utils.h>

#include "controls/HoverButton.h"
#include "controls/SkinnedCaption.h"
#include "view/Namespace.h"

namespace pelagora::view {

namespace {

// Template 157 in pixels (one dialog unit is two pixels): the eight buttons in
// the order they are bound, their left edges, tooltips and icons.
struct BarButton {
    int id;
    int x;
    const char* tip;
    int icon;
};
// The entries for 1006 and 1007 have no tooltip or icon; OnInitDialog skips them, so they stay
// plain buttons.
const BarButton kButtons[8] = {
    {1007, 464, nullptr, 0},           {1006, 538, nullptr, 0},
    {1005, 268, "Ripple", 232},        {1004, 200, "Camera ", 136},
    {1002, 132, "Add/Delete Fish", 180}, {1001, 0, "Feed Fish", 133},
    {1003, 336, "Aquarium Settings", 137}, {1000, 68, "Touch Fish", 160},
};
constexpr int kButtonW = 68, kButtonH = 36;
constexpr int kBarW = 405, kBarH = 40;

}  // namespace

CToolPopupDlg::~CToolPopupDlg()
{
    if (m_pWindow) m_pWindow->Destroy();
}

void CToolPopupDlg::Popup(wxWindow* owner)
{
    if (!m_pWindow) {
        m_pWindow = new wxFrame(owner, wxID_ANY, "", wxDefaultPosition, wxSize(620, 34),
                                wxBORDER_SIMPLE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR | wxCLOSE_BOX);
        for (int i = 0; i < 8; ++i) {
            m_buttons[i] = new CHoverButton(m_pWindow, kButtons[i].id, "", wxPoint(kButtons[i].x, 0),
                                            wxSize(kButtonW, kButtonH));
        }
        m_pWindow->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { OnButton(e.GetId()); });
        // Closing the window only hides it: the bar is opened again and again.
        m_pWindow->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnOK(); });
        OnInitDialog();
    }
    const wxPoint at = wxGetMousePosition();
    // The frame is made 620 x 34 but is set to the 405 x 40 bar size on every popup, with its
    // top-left corner at the pointer.
    SetUndecoratedSize(*m_pWindow, wxSize(kBarW, kBarH));
    m_pWindow->Move(at);
    m_pWindow->Show();
    m_pWindow->Raise();
}

void CToolPopupDlg::OnInitDialog()
{
    // Ids 1000..1005 are visited in order and matched against the table, so buttons get their
    // tooltips and icons in id order rather than table order.
    for (int id = 1000; id <= 1005; ++id) {
        for (int i = 0; i < 8; ++i) {
            if (kButtons[i].id != id || !kButtons[i].tip) continue;
            m_buttons[i]->SetTooltipText(kButtons[i].tip, true);
            m_buttons[i]->SetIcons(kButtons[i].icon, kButtons[i].icon, 40, 40);
        }
    }
}

bool CToolPopupDlg::IsOpen() const { return m_pWindow && m_pWindow->IsShown(); }

void CToolPopupDlg::OnOK()
{
    if (m_pWindow) m_pWindow->Hide();
}

void CToolPopupDlg::OnButton(int controlId)
{
    switch (controlId) {
    case 1001: m_nTool = kToolFeed; break;
    case 1000: m_nTool = kToolTouch; break;
    case 1002:
        if (m_runFishSettings) m_runFishSettings();
        break;
    case 1004: m_nTool = kToolCamera; break;
    case 1005: m_nTool = kToolRipple; break;
    case 1003:
        if (m_runAquariumSettings) m_runAquariumSettings();
        break;
    case 1007: m_nTool = kToolGame; break;
    case 1006: m_nTool = kToolPickPoint; break;
    // An unknown id returns here without hiding the bar.
    default: return;
    }
    OnOK();
}

}  // namespace pelagora::view
