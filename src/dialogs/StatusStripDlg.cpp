#include "dialogs/StatusStripDlg.h"
#include "platform/Toolkit.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "controls/DrawTools.h"
#include "platform/PlatformSeams.h"
#include "res/UiArt.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

const wxColour CStatusStripDlg::kKeyColour(211, 214, 210);

namespace {

enum {
    IDC_EXIT_GAME = 1002,
    IDC_RESTART_GAME = 1003,
    IDC_ADD_FISH = 1007,
    IDC_CUSTOM_MUSIC = 1008,
    IDC_CUSTOM_IMAGE = 1009,
    IDC_LED_SCORE = 1034,
    IDC_LINK = 1037,
    IDC_VALUE = 1055,
    IDC_LED_LEVEL = 1056,
    IDC_LED_LIVES = 1057,
    IDC_LED_TIME = 1058,
};

// Template places are in dialog units; with the template font one unit is two pixels.
wxRect Du(int x, int y, int w, int h) { return wxRect(x * 2, y * 2, w * 2, h * 2); }

const wxColour kLedBack(152, 137, 103);

}  // namespace

CStatusStripDlg::CStatusStripDlg(wxWindow* parent)
    : wxFrame(parent ? wxGetTopLevelParent(parent) : nullptr, wxID_ANY, "Pelagora", wxPoint(0, 0), Du(0, 0, 948, 17).GetSize(),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW | wxFRAME_SHAPED),
      m_timer(this)
{
    // The tank keeps the keyboard, as it has it with no window manager: one
    // hands it to each new window (xfwm4 even to one shown without
    // activation), and the strip would keep Escape to itself. Before the
    // strip goes on the screen, which its shape's raise already does.
    RefuseKeyboard(GetHandle());
    SetFont(DialogFont());
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    auto place = [](wxWindow& w, const wxRect& r, bool shown) {
        w.SetSize(r);
        if (!shown) w.Hide();
    };
    m_btnExitGame.Create(this, IDC_EXIT_GAME, "Exit Game", wxDefaultPosition, wxDefaultSize);
    place(m_btnExitGame, Du(7, 1, 54, 15), true);
    m_btnAddFish.Create(this, IDC_ADD_FISH, "Add Fish", wxDefaultPosition, wxDefaultSize);
    place(m_btnAddFish, Du(807, 1, 31, 15), false);
    m_btnCustomMusic.Create(this, IDC_CUSTOM_MUSIC, "Custom Music", wxDefaultPosition, wxDefaultSize);
    place(m_btnCustomMusic, Du(843, 1, 34, 15), false);
    m_btnCustomImage.Create(this, IDC_CUSTOM_IMAGE, "Custom Image", wxDefaultPosition, wxDefaultSize);
    place(m_btnCustomImage, Du(879, 1, 23, 15), false);

    auto label = [this](const char* text, const wxRect& r) {
        auto* t = new wxStaticText(this, wxID_ANY, text, r.GetPosition(), r.GetSize(), wxST_NO_AUTORESIZE);
        t->SetForegroundColour(*wxWHITE);
        return t;
    };
    label("Pelagora 1.0", Du(67, 3, 73, 13));
    m_link.Create(this, IDC_LINK, kMakerWebPage, Du(144, 3, 96, 9).GetPosition(), Du(144, 3, 96, 9).GetSize());
    // Every static text of the strip is white, the link too.
    m_link.SetColourOverride(*wxWHITE);
    label("Score:", Du(277, 5, 22, 8));
    m_ledScore.Create(this, IDC_LED_SCORE, ScoreLedRect().GetPosition(), ScoreLedRect().GetSize());
    label("Level:", Du(367, 5, 21, 8));
    m_ledLevel.Create(this, IDC_LED_LEVEL, Du(390, 0, 22, 16).GetPosition(), Du(390, 0, 22, 16).GetSize());
    label("Lives:", Du(445, 5, 21, 8));
    m_ledLives.Create(this, IDC_LED_LIVES, Du(471, 0, 15, 16).GetPosition(), Du(471, 0, 15, 16).GetSize());
    label("Time:", Du(529, 5, 19, 8));
    m_ledTime.Create(this, IDC_LED_TIME, Du(555, 0, 74, 16).GetPosition(), Du(555, 0, 74, 16).GetSize());

    Bind(wxEVT_PAINT, &CStatusStripDlg::OnPaint, this);
    Bind(wxEVT_TIMER, &CStatusStripDlg::OnTimer, this, m_timer.GetId());
    Bind(wxEVT_BUTTON, &CStatusStripDlg::OnExitGame, this, IDC_EXIT_GAME);
    Bind(wxEVT_CHAR_HOOK, &CStatusStripDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CStatusStripDlg::OnClose, this);
    OnInitDialog();
}

CStatusStripDlg::~CStatusStripDlg() { m_timer.Stop(); }

void CStatusStripDlg::OnInitDialog()
{
    m_bmpStrip = LoadUiBitmap(IDB_STATUS_STRIP);
    if (m_bmpStrip.IsOk()) {
        SetSize(wxRect(GetPosition(), m_bmpStrip.GetSize()));
        SetRegionFromBitmap(m_bmpStrip, kKeyColour);
    }
    m_btnAddFish.SetIcons(IDI_ADD_FISH, 0, 32, 32);
    m_btnAddFish.SetDrawBorder(false);
    m_btnCustomMusic.SetIcons(IDI_CUSTOM_MUSIC, 0, 32, 32);
    m_btnCustomMusic.SetDrawBorder(false);
    m_btnCustomImage.SetIcons(IDI_CUSTOM_IMAGE, 0, 32, 32);
    m_btnCustomImage.SetDrawBorder(false);
    m_btnExitGame.SetIcons(IDI_EXIT_GAME, 0, 32, 32);
    m_btnExitGame.SetDrawBorder(false);

    for (CLedDigits* led : {&m_ledScore, &m_ledLevel, &m_ledLives, &m_ledTime}) led->SetBackColor(kLedBack);
    m_ledScore.SetDigitColor(wxColour(255, 255, 255));
    m_ledLevel.SetDigitColor(wxColour(255, 0, 0));
    m_ledLives.SetDigitColor(wxColour(0, 255, 0));
    m_ledTime.SetDigitColor(wxColour(255, 255, 0));
    m_timer.Start(500);
}

wxRegion CStatusStripDlg::RegionFromImage(const wxImage& image, const wxColour& key)
{
    wxRegion region;
    const int W = image.GetWidth(), H = image.GetHeight();
    const unsigned char* p = image.GetData();
    auto isKey = [&](int x, int y) {
        const unsigned char* q = p + (size_t(y) * W + x) * 3;
        return q[0] == key.Red() && q[1] == key.Green() && q[2] == key.Blue();
    };
    for (int y = 0; y < H; ++y) {
        int x = 0;
        while (x < W) {
            while (x < W && isKey(x, y)) ++x;
            int start = x;
            while (x < W && !isKey(x, y)) ++x;
            if (x > start) region.Union(start, y, x - start, 1);
        }
    }
    return region;
}

void CStatusStripDlg::SetRegionFromBitmap(const wxBitmap& bitmap, const wxColour& key)
{
    SetShape(RegionFromImage(bitmap.ConvertToImage(), key));
    Raise();
}

void CStatusStripDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_bmpStrip.IsOk()) dc.DrawBitmap(m_bmpStrip, 0, 0, false);
}

void CStatusStripDlg::PaintChildBackground(wxDC& dc, wxWindow* child)
{
    if (!m_bmpStrip.IsOk()) return;
    const wxPoint at = child->GetPosition();
    dc.DrawBitmap(m_bmpStrip, -at.x, -at.y, false);
}

void CStatusStripDlg::OnTimer(wxTimerEvent& event)
{
    ShowScore();
    ShowLevel();
    ShowLives();
    event.Skip();
}

wxRect CStatusStripDlg::ScoreLedRect() { return Du(301, 0, 34, 16); }

void CStatusStripDlg::ShowScore() { m_ledScore.SetNumber(0, m_nScore, 0); }
void CStatusStripDlg::ShowLevel() { m_ledLevel.ShowTwoDigits(m_nLevel + 1); }
void CStatusStripDlg::ShowLives() { m_ledLives.ShowDigits(m_nLives); }
void CStatusStripDlg::ShowTime(int hours, int minutes, int seconds) { m_ledTime.SetTime(hours, minutes, seconds); }

void CStatusStripDlg::OnExitGame(wxCommandEvent&)
{
    // At once, without the view's shut-down.
    ExitProcess(0);
}

void CStatusStripDlg::OnClose(wxCloseEvent& event)
{
    // A window manager's close request (Alt+F4 on the strip, a close button)
    // leaves the strip where it is: the view and the game write to it for the
    // whole run, and Exit Game is the way out of the game.
    if (event.CanVeto()) event.Veto();
}

void CStatusStripDlg::OnCharHook(wxKeyEvent& event)
{
    // The strip never closes itself: Enter and Escape do nothing.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER || event.GetKeyCode() == WXK_ESCAPE) return;
    event.Skip();
}

}  // namespace pelagora::dialogs
