/*
 * Lays out the grid dialog. A client window under the skinned caption holds the four buttons and
 * the link, and it is painted from RenderClient, which draws the picture, the counts, the total
 * and an inverted ellipse over the selected cell. Every button, key and mouse event goes to the
 * CCountGrid and then repaints. A 500 ms timer saves the counts to the settings file named at
 * construction, and End stops the timer and saves once more before closing.
 */
#include "dialogs/GridSettingsDlg.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include "controls/DrawTools.h"
#include "platform/PlatformSeams.h"
#include "res/UiArt.h"
#include "settings/AquariumSettings.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {

enum { IDC_ADD = 1007, IDC_DELETE = 1008, IDC_RANDOM = 1009, IDC_CLEAR = 1010, IDC_LINK = 1037 };

// Template places are in dialog units; with the template font one unit is two pixels.
wxRect Du(int x, int y, int w, int h) { return wxRect(x * 2, y * 2, w * 2, h * 2); }

const wxColour kGround(115, 115, 115);
// The buttons' texts sit right of their icons in 39 dialog units: a point
// smaller than the dialog's font and not bold, so that they fit.
wxFont ButtonFont() { return wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)); }
// Where the total stands: right-aligned on the link's line.
constexpr int kTotalRight = 500, kTotalTop = 492;

}  // namespace

CGridSettingsDlg::CGridSettingsDlg(wxWindow* parent, const wxString& title, const CountGridRules& rules,
                                   IKindCounts* counts, int pictureId, const wxPoint& linkAt)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition,
               CSkinnedCaption::WindowSizeFor(wxSize(kClientWidth, kClientHeight)), wxBORDER_NONE | wxCLOSE_BOX),
      m_grid(rules, counts),
      m_caption(title, 50, wxColour(0, 0, 210), true),
      m_timer(this)
{
    SetFont(DialogFont());
    SetBackgroundColour(kGround);
    // The controls are children of this window, so their Du places count from its top-left corner,
    // not the dialog's.
    m_pClient = new wxWindow(this, wxID_ANY, CSkinnedCaption::ClientOrigin(), wxSize(kClientWidth, kClientHeight),
                             wxBORDER_NONE);
    m_pClient->SetBackgroundColour(kGround);
    m_pClient->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The client window keeps its place below the caption: a dialog's own
    // layout would stretch a sole child over the whole window.
    Bind(wxEVT_SIZE, [](wxSizeEvent&) {});

    // Created in template order, which is also the tab order.
    auto button = [this](CHoverButton& b, int id, const char* text, const wxRect& r, const char* tip, int icon) {
        b.Create(m_pClient, id, text, r.GetPosition(), r.GetSize());
        b.SetFont(ButtonFont());
        b.SetTooltipText(tip, true);
        b.SetIcons(icon, 0, 16, 16);
        b.SetCursor(LoadUiCursor(IDC_LINK_HAND));
    };
    button(m_btnAdd, IDC_ADD, "Add(&A)", Du(50, 258, 39, 11), "Add Fish", IDI_GRID_ADD);
    button(m_btnDelete, IDC_DELETE, "Delete(&D)", Du(89, 258, 39, 11), "Delete Fish", IDI_GRID_DELETE);
    button(m_btnRandom, IDC_RANDOM, "Random(&R)", Du(129, 258, 44, 11), "Random  All Fish", IDI_GRID_RANDOM);
    // The link is made between Random and Clear so that it keeps its place in the tab order; its
    // size comes from dialog units, but it is placed at linkAt in pixels.
    m_link.Create(m_pClient, IDC_LINK, kMakerWebPage, linkAt, Du(0, 0, 113, 12).GetSize());
    button(m_btnClear, IDC_CLEAR, "Clear(&C)", Du(174, 258, 38, 11), "Clear All Fish", IDI_GRID_CLEAR);

    // The callback given to the caption is OnOK, so whatever the caption fires saves the counts
    // and ends with IDOK.
    m_caption.Attach(this, [this] { OnOK(); });
    m_bmpPicture = LoadUiBitmap(pictureId);

    m_pClient->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(m_pClient);
        dc.DrawBitmap(wxBitmap(RenderClient()), 0, 0, false);
    });
    m_pClient->Bind(wxEVT_LEFT_DOWN, &CGridSettingsDlg::OnClientMouse, this);
    m_pClient->Bind(wxEVT_LEFT_DCLICK, &CGridSettingsDlg::OnClientMouse, this);
    m_pClient->Bind(wxEVT_RIGHT_DCLICK, &CGridSettingsDlg::OnClientMouse, this);
    m_pClient->Bind(wxEVT_MOUSEWHEEL, &CGridSettingsDlg::OnClientMouse, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRandom(); }, IDC_RANDOM);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(); }, IDC_CLEAR);
    Bind(wxEVT_CHAR_HOOK, &CGridSettingsDlg::OnCharHook, this);
    // The close box saves and ends as OK, not as Cancel.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnOK(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SaveCounts(); }, m_timer.GetId());

    // Taken once: without a working folder the box says so once, not on every tick.
    m_strSettingsFile = SettingsFilePath();
    m_grid.Load(m_strSettingsFile);
    m_timer.Start(500);
    CentreOnScreen();
}

// Stopping the timer keeps a tick from reaching a dialog that is being destroyed.
CGridSettingsDlg::~CGridSettingsDlg() { m_timer.Stop(); }

void CGridSettingsDlg::SaveCounts() { m_grid.Save(m_strSettingsFile); }

void CGridSettingsDlg::End(int code)
{
    // Whatever changed since the last tick is kept, however the dialog ends.
    m_timer.Stop();
    SaveCounts();
    if (IsModal()) EndModal(code);
    else Hide();
}

void CGridSettingsDlg::OnOK() { End(wxID_OK); }
void CGridSettingsDlg::OnCancel() { End(wxID_CANCEL); }

void CGridSettingsDlg::Changed() { m_pClient->Refresh(false); }

void CGridSettingsDlg::OnAdd()
{
    m_grid.Add();
    Changed();
}

void CGridSettingsDlg::OnDelete()
{
    m_grid.Delete();
    Changed();
}

void CGridSettingsDlg::OnRandom()
{
    m_grid.Random();
    Changed();
}

void CGridSettingsDlg::OnClear()
{
    m_grid.Clear();
    Changed();
}

void CGridSettingsDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE: OnCancel(); return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: OnOK(); return;
    case 'A': case 'a': OnAdd(); return;
    case 'D': case 'd': OnDelete(); return;
    case 'R': case 'r': OnRandom(); return;
    case 'C': case 'c': OnClear(); return;
    case WXK_LEFT: m_grid.Move(CCountGrid::Left); break;
    case WXK_RIGHT: m_grid.Move(CCountGrid::Right); break;
    case WXK_UP: m_grid.Move(CCountGrid::Up); break;
    case WXK_DOWN: m_grid.Move(CCountGrid::Down); break;
    // Any other key goes on, so the dialog's other handlers still see it.
    default: event.Skip(); return;
    }
    // The arrows are used up at the grid's edges too.
    Changed();
}

void CGridSettingsDlg::OnClientMouse(wxMouseEvent& event)
{
    // Skipped first, so the window's default handling of the mouse still runs after the grid's.
    event.Skip();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        // A click outside every cell clears the selection, and the ellipse goes with it.
        m_grid.Click(event.GetX(), event.GetY());
        Changed();
    } else if (type == wxEVT_LEFT_DCLICK) {
        OnAdd();
    } else if (type == wxEVT_RIGHT_DCLICK) {
        OnDelete();
    } else if (type == wxEVT_MOUSEWHEEL) {
        // A turn away from the user (positive rotation) adds one and anything else deletes one,
        // whatever the size of the turn.
        m_grid.Wheel(event.GetWheelRotation());
        Changed();
    }
}

wxString CGridSettingsDlg::TotalText() const
{
    const int limit = m_grid.Rules().totalMax;
    // Grids without a total limit draw no total at all.
    return limit > 0 ? wxString::Format("Total(Max:%d): %d", limit, m_grid.Total()) : wxString();
}

wxImage CGridSettingsDlg::RenderClient() const
{
    wxBitmap canvas(kClientWidth, kClientHeight, 24);
    {
        // The memory DC closes at the end of this block, so the bitmap is released before it is
        // converted.
        wxMemoryDC dc(canvas);
        dc.SetBackground(wxBrush(kGround));
        dc.Clear();
        if (m_bmpPicture.IsOk()) dc.DrawBitmap(m_bmpPicture, 0, 0, false);
        dc.SetFont(DialogFont());
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        for (int i = 0; i < m_grid.Cells(); ++i) {
            const CCountGrid::CellRect r = m_grid.Cell(i);
            // Each count sits 2 pixels in from its cell's top-left corner.
            dc.DrawText(wxString::Format("%d", m_grid.Count(i)), r.left + 2, r.top + 2);
        }
        const wxString total = TotalText();
        if (!total.empty()) dc.DrawText(total, kTotalRight - dc.GetTextExtent(total).x, kTotalTop);
    }
    wxImage image = canvas.ConvertToImage();
    if (m_grid.Selected() >= 0) {
        const CCountGrid::CellRect r = m_grid.Cell(m_grid.Selected());
        // Right and bottom lie just outside the cell, so 1 is taken off each: cell 0's ellipse
        // fills 2..101 across and 32..121 down.
        InvertEllipse(image, wxRect(wxPoint(r.left, r.top), wxPoint(r.right - 1, r.bottom - 1)));
    }
    return image;
}

void CGridSettingsDlg::InvertEllipse(wxImage& image, const wxRect& rect)
{
    const double cx = rect.x + rect.width / 2.0, cy = rect.y + rect.height / 2.0;
    const double rx = rect.width / 2.0, ry = rect.height / 2.0;
    // A rectangle of zero size would divide by zero below, so it is left as it is.
    if (rx <= 0 || ry <= 0) return;
    unsigned char* data = image.GetData();
    // Rows and columns are clipped to the image, so a rectangle partly outside it touches only the
    // pixels inside.
    for (int y = std::max(rect.y, 0); y < std::min(rect.GetBottom() + 1, image.GetHeight()); ++y)
        for (int x = std::max(rect.x, 0); x < std::min(rect.GetRight() + 1, image.GetWidth()); ++x) {
            // Cell 0's rectangle gives centre (52, 77) and radii 50 and 45; pixel (2, 77) has dx
            // -0.99 and dy 0.01 and lies inside, while corner (2, 32) gives a sum near 1.96 and
            // lies outside.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0) continue;
            // wxImage data is 3 bytes per pixel, RGB, row after row; any alpha is kept apart and
            // left untouched.
            unsigned char* p = data + (static_cast<size_t>(y) * image.GetWidth() + x) * 3;
            for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(255 - p[k]);
        }
}

}  // namespace pelagora::dialogs
