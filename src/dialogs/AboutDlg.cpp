/*
 * Builds the skinned About box: an undecorated dialog sized by CSkinnedCaption to its client area
 * plus caption and borders, with fixed text lines placed in dialog units inside that client area.
 * Once attached, the caption object paints, drags and handles the close box, while Escape and a
 * close request end the dialog with IDCANCEL.
 */
#include "dialogs/AboutDlg.h"

#include <wx/stattext.h>

#include "controls/DrawTools.h"
#include "platform/PlatformSeams.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {
// Dialog units are doubled and shifted by the client origin, so Du(32, 11) lands at (4 + 64, 28 +
// 22) = (68, 50) in window coordinates.
wxPoint Du(int x, int y) { return CSkinnedCaption::ClientOrigin() + wxPoint(x * 2, y * 2); }

struct Line {
    int x, y, w;
    const char* text;
};
const Line kLines[] = {
    {32, 11, 156, "Pelagora   Version 1.0"},
    {12, 24, 190, "Copyright (C) 2026 The Pelagora developers."},
    {12, 37, 190, "All rights reserved."},
    {11, 49, 190, "This program is provided \"as is\", without"},
    {11, 59, 190, "warranty of any kind, express or implied."},
    {11, 69, 190, "Unauthorised copying or distribution of this"},
    {11, 80, 190, "program, in whole or in part, is prohibited."},
};
}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About", wxDefaultPosition, CSkinnedCaption::WindowSizeFor(wxSize(205 * 2, 109 * 2)), wxBORDER_NONE | wxCLOSE_BOX),
      m_caption(" About ", 60, wxColour(0, 0, 210), true)
{
    SetFont(DialogFont());
    SetBackgroundColour(wxColour(222, 238, 246));
    for (const Line& l : kLines)
        new wxStaticText(this, wxID_ANY, l.text, Du(l.x, l.y), wxSize(l.w * 2, 24), wxST_NO_AUTORESIZE);
    m_caption.Attach(this, [this] { EndModal(IDCANCEL); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE) EndModal(IDCANCEL);
        else e.Skip();
    });
    // Shown without a modal loop, a close request only hides the window.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (IsModal()) EndModal(IDCANCEL);
        else Hide();
    });
    CentreOnScreen();
}

}  // namespace pelagora::dialogs
