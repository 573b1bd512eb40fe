/*
 * The settings dialog lays out its controls in doubled dialog units over a painted backdrop and
 * keeps every value in a CAquariumSettingsForm. Commands, slider moves and colour picks change the
 * form, and the Show methods copy the form back onto the pictures, swatches and sliders. A 100 ms
 * timer saves the form to the file and the live tank, and EndModal saves once more before closing.
 * The setup order matters: controls are created, handlers bound, and then OnInitDialog loads the
 * state bitmaps before the first ShowPictures and starts the timer only after the settings are
 * read.
 */
#include "dialogs/AquariumSettingsDlg.h"

#include <algorithm>

#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "controls/DrawTools.h"
#include "dialogs/AboutDlg.h"
#include "platform/PlatformSeams.h"
#include "res/UiArt.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {

// OnCommand and the hand cursor list compare against these ids, while the six swatches use the
// literal ids 1015 to 1020 that ColourOf and Swatch also switch on.
enum {
    IDC_ABOUT = 1004,
    IDC_ABOUT_ICON = 1005,
    IDC_SHOW_WATER = 1006,
    IDC_SHOW_LIGHT = 1007,
    IDC_SHOW_TERRA = 1008,
    IDC_BUBBLE_COUNT = 1009,
    IDC_SOUND = 1010,
    IDC_LIGHT = 1011,
    IDC_PLAY = 1014,
    IDC_FRONT_COLOR = 1015,
    IDC_BACK_COLOR2 = 1020,
    IDC_BUBBLE_SPEED = 1030,
    IDC_READ = 1031,
    IDC_WRITE = 1032,
    IDC_PREV = 1035,
    IDC_NEXT = 1036,
    IDC_LINK = 1037,
    IDC_CORNER = 1039,
    IDC_LOCK_FORE = 1044,
    IDC_LOCK_BACK = 1045,
    IDC_FRONT_FIXED = 1046,
    IDC_BACK_AUTO = 1047,
    IDC_BACK_FIXED = 1048,
    IDC_FRONT_AUTO = 1049,
    IDC_BACK_GRADIENT = 1050,
    IDC_STEP_DOWN = 1053,
    IDC_STEP_UP = 1055,
};

constexpr int kSaveTimer = 1;
constexpr int kSavePeriodMs = 100;

// Template places are in dialog units; with the template font one unit is two pixels.
wxRect Du(int x, int y, int w, int h) { return wxRect(x * 2, y * 2, w * 2, h * 2); }

// COLORREF keeps red in its low byte, then green, then blue: 0x00FF8000 gives red 0x00, green 0x80
// and blue 0xFF, and ToColorref packs the parts back the same way.
wxColour ToColour(COLORREF c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
COLORREF ToColorref(const wxColour& c) { return COLORREF(c.Red()) | COLORREF(c.Green()) << 8 | COLORREF(c.Blue()) << 16; }

// Gives no value when the user leaves the colour dialog without OK, so the caller keeps the old
// colour.
std::optional<COLORREF> ChooseWithColourDialog()
{
    wxColourDialog dialog(nullptr);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return ToColorref(dialog.GetColourData().GetColour());
}

}  // namespace

// The chooser starts as the standard colour dialog and can be replaced after construction.
CAquariumSettingsDlg::CAquariumSettingsDlg(wxWindow* parent, CLiveSettings& live)
    : wxDialog(parent, wxID_ANY, "Pelagora", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_chooseColour(ChooseWithColourDialog),
      m_form(live),
      m_timer(this, kSaveTimer)
{
    SetFont(DialogFont());
    SetClientSize(Du(0, 0, 244, 243).GetSize());
    // With the paint background style, only OnPaint fills the background: it clears it and draws
    // the backdrop.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    CreateControls();

    Bind(wxEVT_PAINT, &CAquariumSettingsDlg::OnPaint, this);
    Bind(wxEVT_TIMER, &CAquariumSettingsDlg::OnTimer, this, kSaveTimer);
    Bind(wxEVT_BUTTON, &CAquariumSettingsDlg::OnCommand, this);
    Bind(wxEVT_SLIDER, &CAquariumSettingsDlg::OnSlider, this);
    Bind(wxEVT_CHAR_HOOK, &CAquariumSettingsDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (IsModal()) EndModal(IDCANCEL);
        else Hide();
    });
    // Runs last, once every control exists, because it sets ranges, cursors and the loaded values
    // on them.
    OnInitDialog();
}

// Stopping the timer here keeps timer events from reaching a dialog that is being destroyed.
CAquariumSettingsDlg::~CAquariumSettingsDlg() { m_timer.Stop(); }

void CAquariumSettingsDlg::CreateControls()
{
    auto hide = [](wxWindow& w) { w.Hide(); };
    auto slider = [this](CDrawSlider& s, int id, const wxRect& r) {
        s.Create(this, id, r.GetPosition(), r.GetSize(), CDrawSlider::kVert);
    };
    auto swatch = [this](CColorButton& b, int id, const wxRect& r) {
        b.Create(this, id, r.GetPosition(), r.GetSize(), wxBORDER_STATIC);
    };
    auto picture = [this](CNotifyPicture& p, int id, int bitmapId, const wxRect& r) {
        p.Create(this, id, bitmapId ? LoadUiBitmap(bitmapId) : wxBitmap(), r.GetPosition(), r.GetSize());
    };

    // The frames first, so that nothing they surround is drawn over.
    const wxRect boxes[] = {Du(52, 38, 133, 67), Du(52, 107, 133, 82), Du(53, 52, 131, 18),
                            Du(53, 70, 131, 28), Du(53, 120, 131, 34), Du(53, 154, 131, 28)};
    // The boxes carry no label; they only frame groups on the backdrop.
    for (const wxRect& r : boxes) new wxStaticBox(this, wxID_ANY, wxString(), r.GetPosition(), r.GetSize());

    // Created in template order, which is also the tab order.
    m_btnNext.Create(this, IDC_NEXT, ">>", Du(73, 218, 15, 9).GetPosition(), Du(73, 218, 15, 9).GetSize());
    // Hidden controls are still created, so their members, ids and tab places exist and they can
    // take calls such as tooltips and icons.
    hide(m_btnNext);
    m_btnPrev.Create(this, IDC_PREV, "<<", Du(57, 217, 15, 9).GetPosition(), Du(57, 217, 15, 9).GetSize());
    hide(m_btnPrev);
    auto* play = new wxButton(this, IDC_PLAY, "Play", Du(198, 93, 21, 8).GetPosition(), Du(198, 93, 21, 8).GetSize());
    hide(*play);
    slider(m_sliderSound, IDC_SOUND, Du(12, 40, 11, 146));
    m_btnOK.Create(this, IDOK, "OK", Du(194, 226, 15, 10).GetPosition(), Du(194, 226, 15, 10).GetSize());
    hide(m_btnOK);
    m_btnCancel.Create(this, IDCANCEL, "Cancel", Du(211, 224, 12, 12).GetPosition(), Du(211, 224, 12, 12).GetSize());
    hide(m_btnCancel);
    slider(m_sliderBubbleCount, IDC_BUBBLE_COUNT, Du(217, 40, 11, 146));
    // The swatch ids run from 1015 to 1020 in order, which lets ShowSwatches walk them as a range.
    swatch(m_clrFrontColor, 1015, Du(123, 57, 44, 11));
    swatch(m_clrBackColor, 1016, Du(124, 126, 48, 11));
    swatch(m_clrFrontColor1, 1017, Du(135, 213, 22, 14));
    hide(m_clrFrontColor1);
    swatch(m_clrFrontColor2, 1018, Du(158, 213, 22, 14));
    hide(m_clrFrontColor2);
    swatch(m_clrBackColor1, 1019, Du(124, 142, 24, 11));
    swatch(m_clrBackColor2, 1020, Du(148, 142, 24, 11));
    auto* read = new wxButton(this, IDC_READ, "R", Du(56, 226, 12, 10).GetPosition(), Du(56, 226, 12, 10).GetSize());
    hide(*read);
    auto* write = new wxButton(this, IDC_WRITE, "W", Du(179, 226, 12, 10).GetPosition(), Du(179, 226, 12, 10).GetSize());
    hide(*write);
    m_link.Create(this, IDC_LINK, kMakerWebPage, Du(9, 230, 92, 8).GetPosition(), Du(9, 230, 92, 8).GetSize());
    hide(m_link);
    m_btnAbout.Create(this, IDC_ABOUT, "about", Du(190, 180, 22, 15).GetPosition(), Du(190, 180, 22, 15).GetSize());
    hide(m_btnAbout);
    slider(m_sliderLight, IDC_LIGHT, Du(37, 62, 12, 101));
    slider(m_sliderBubbleSpeed, IDC_BUBBLE_SPEED, Du(191, 62, 12, 101));
    auto* aboutIcon = new CNotifyPicture;
    // Unlike the member controls, the about icon is allocated on the heap and held only as the
    // dialog's child.
    picture(*aboutIcon, IDC_ABOUT_ICON, IDI_TOUCH_FISH, Du(222, 220, 20, 20));
    hide(*aboutIcon);
    // Its picture was never among the resources: the control stays blank.
    picture(m_picCorner, IDC_CORNER, 0, Du(7, 209, 11, 11));
    picture(m_picShowWater, IDC_SHOW_WATER, IDB_BOX_ON, Du(14, 10, 10, 10));
    hide(m_picShowWater);
    picture(m_picShowLight, IDC_SHOW_LIGHT, IDB_BOX_ON, Du(99, 10, 8, 8));
    hide(m_picShowLight);
    picture(m_picShowTerra, IDC_SHOW_TERRA, IDB_BOX_ON, Du(186, 10, 8, 8));
    hide(m_picShowTerra);
    picture(m_picLockFore, IDC_LOCK_FORE, IDB_BOX_ON, Du(57, 88, 8, 8));
    picture(m_picLockBack, IDC_LOCK_BACK, IDB_BOX_ON, Du(58, 171, 8, 8));
    // The radio pictures start with the off bitmap; ShowPictures replaces it from the loaded
    // values.
    picture(m_picFrontFixed, IDC_FRONT_FIXED, IDB_RADIO_OFF, Du(57, 60, 8, 8));
    picture(m_picBackAuto, IDC_BACK_AUTO, IDB_RADIO_OFF, Du(58, 160, 8, 8));
    picture(m_picBackFixed, IDC_BACK_FIXED, IDB_RADIO_OFF, Du(58, 129, 8, 8));
    picture(m_picFrontAuto, IDC_FRONT_AUTO, IDB_RADIO_OFF, Du(57, 78, 8, 8));
    picture(m_picBackGradient, IDC_BACK_GRADIENT, IDB_RADIO_OFF, Du(58, 143, 8, 8));

    struct Label {
        int x, y;
        const char* text;
        bool shown;
    };
    const Label labels[] = {
        {9, 23, "Waves ", true},           {9, 32, "Sound", true},
        {32, 48, "Light", true},           {27, 55, "Intensity", true},
        {189, 48, "Bubble ", true},        {189, 55, "Speed", true},
        {213, 23, "Bubble ", true},        {213, 32, "Count", true},
        {98, 44, "Foreground  Light", true}, {98, 114, "Background Light", true},
        {70, 60, "Fix Color", true},       {70, 78, "Auto Gradually Color", true},
        {70, 88, "Lock the foreground colors", true},
        {71, 129, "Fix Color", true},      {71, 143, "Gradually Color", true},
        {71, 160, "Auto Gradually Color", true},
        {68, 171, "Lock the background colors", true},
        {26, 10, "Show Shadow", false},    {111, 10, "Show Lights", false},
        {200, 10, "Show Terra", false},
    };
    for (const Label& l : labels) {
        // Sized for the dialog's font: a label never wraps.
        const wxSize size = GetTextExtent(l.text) + wxSize(4, 2);
        // Label places are in dialog units and are doubled the same way as Du.
        wxPoint at(l.x * 2, l.y * 2);
        // Left of the group boxes, a label that would run into them moves left.
        const int boxLeft = boxes[0].GetLeft();
        // Example: boxLeft is 52 * 2 = 104, so a 100-pixel label at x = 18 would end at 118, past
        // 102, and moves to max(0, 102 - 100) = 2.
        if (at.x < boxLeft && at.x + size.x > boxLeft - 2) at.x = std::max(0, boxLeft - 2 - size.x);
        auto* text = new wxStaticText(this, wxID_ANY, l.text, at, size, wxST_NO_AUTORESIZE);
        // A hidden label still keeps its place and size.
        if (!l.shown) text->Hide();
    }

    // The sliders' own background brushes.
    m_sliderSound.SetBackgroundColour(wxColour(152, 157, 171));
    m_sliderLight.SetBackgroundColour(wxColour(172, 176, 187));
    m_sliderBubbleSpeed.SetBackgroundColour(wxColour(186, 187, 199));
    m_sliderBubbleCount.SetBackgroundColour(wxColour(161, 164, 178));
}

void CAquariumSettingsDlg::OnInitDialog()
{
    // The state bitmaps must be loaded before LoadSettings runs ShowPictures, because the pictures
    // are compared against these exact objects.
    m_bmpBackground = LoadUiBitmap(IDB_AQUARIUM_SETTINGS_BACK);
    m_bmpBoxOff = LoadUiBitmap(IDB_BOX_OFF);
    m_bmpBoxOn = LoadUiBitmap(IDB_BOX_ON);
    m_bmpRadioOff = LoadUiBitmap(IDB_RADIO_OFF);
    m_bmpRadioOn = LoadUiBitmap(IDB_RADIO_ON);
    // The ranges are: count 0..200, sound 0..65535, light 0..100, speed 1..100. The ShowSliders
    // call right after them puts the form's current values inside these ranges before the file is
    // read.
    m_sliderBubbleCount.SetRange(0, 200);
    m_sliderSound.SetRange(0, 65535);
    m_sliderLight.SetRange(0, 100);
    m_sliderBubbleSpeed.SetRange(1, 100);
    ShowSliders();
    CentreOnScreen();
    m_btnNext.SetTooltipText("NEXT", true);
    m_btnPrev.SetTooltipText("PREV", true);
    LoadSettings();
    // The timer starts only after the section has been read, so its first save writes the loaded
    // values rather than the form's initial ones.
    m_timer.Start(kSavePeriodMs);
    m_btnAbout.SetIcons(IDI_ABOUT, IDI_ABOUT, 16, 16);

    // The pointing hand over what acts on a click.
    const wxCursor hand = LoadUiCursor(IDC_LINK_HAND);
    const int handIds[] = {IDC_SHOW_WATER,  IDC_SHOW_LIGHT,  IDC_SHOW_TERRA, IDC_BUBBLE_COUNT, IDC_SOUND,
                           IDC_LIGHT,       IDC_BUBBLE_SPEED, IDC_LOCK_FORE, IDC_LOCK_BACK,    IDC_FRONT_FIXED,
                           IDC_BACK_AUTO,   IDC_BACK_FIXED,  IDC_FRONT_AUTO, IDC_BACK_GRADIENT, IDC_STEP_DOWN,
                           IDC_STEP_UP};
    // If the cursor resource fails to load, no control gets a special cursor.
    if (hand.IsOk()) {
        for (wxWindow* child : GetChildren()) {
            // A child gets the hand when it is one of the button types or when its id is in the
            // list, which takes in the pictures, the sliders and the step ids.
            bool isButton = dynamic_cast<wxButton*>(child) || dynamic_cast<COwnerDrawButton*>(child) ||
                            dynamic_cast<CHoverButton*>(child);
            for (int id : handIds) isButton = isButton || child->GetId() == id;
            if (isButton) child->SetCursor(hand);
        }
    }
}

void CAquariumSettingsDlg::LoadSettings()
{
    // The form reads the file first, and the three Show calls then bring every control in line
    // with it.
    m_form.LoadSettings();
    ShowPictures();
    ShowSwatches();
    ShowSliders();
}

void CAquariumSettingsDlg::SaveSettings() { m_form.SaveSettings(); }

void CAquariumSettingsDlg::EndModal(int retCode)
{
    // The guard turns a second call into a no-op, so a close request, a key and a button save and
    // end only once. The flag is never cleared.
    if (m_bEnding) return;
    m_bEnding = true;
    // The timer is stopped before the final save so that no timed save runs after it.
    m_timer.Stop();
    SaveSettings();
    // Outside a modal loop the settings are still saved, but nothing is ended.
    if (IsModal()) wxDialog::EndModal(retCode);
}

void CAquariumSettingsDlg::ShowPictures()
{
    const CAquariumSettingsForm& f = m_form;
    // Each entry pairs a picture with a copy of its form flag. Radio entries choose between the
    // radio bitmaps, and the rest between the check box bitmaps.
    const struct {
        CNotifyPicture& picture;
        uint8_t flag;
        bool radio;
    } pictures[] = {
        {m_picShowWater, f.m_bShowWater, false},     {m_picShowLight, f.m_bShowLight, false},
        {m_picShowTerra, f.m_bShowTerra, false},     {m_picLockFore, f.m_bLockFore, false},
        {m_picLockBack, f.m_bLockBack, false},       {m_picFrontFixed, f.m_bFrontFixed, true},
        {m_picFrontAuto, f.m_bFrontAutoGradient, true}, {m_picBackFixed, f.m_bBackFixed, true},
        {m_picBackGradient, f.m_bBackGradient, true}, {m_picBackAuto, f.m_bBackAutoGradient, true},
    };
    for (const auto& p : pictures) {
        const wxBitmap& bitmap = p.radio ? (p.flag ? m_bmpRadioOn : m_bmpRadioOff) : (p.flag ? m_bmpBoxOn : m_bmpBoxOff);
        // Only a picture whose bitmap differs from the wanted one gets SetBitmap. IsSameAs
        // compares shared bitmap data, so a bitmap loaded separately never matches these members.
        if (!p.picture.GetBitmap().IsSameAs(bitmap)) p.picture.SetBitmap(bitmap);
    }
}

void CAquariumSettingsDlg::ShowSwatches()
{
    // Walks the ids 1015 to 1020. ColourOf and Swatch both answer all six, so neither pointer is
    // null here.
    for (int id = IDC_FRONT_COLOR; id <= IDC_BACK_COLOR2; ++id) Swatch(id)->SetColor(ToColour(*m_form.ColourOf(id)));
}

void CAquariumSettingsDlg::ShowSliders()
{
    // A slider shows its value within its range; the value itself is the form's.
    m_sliderBubbleCount.SetPos(m_form.m_nBubbleNum);
    // The light slider shows m_nFogDensity and the speed slider shows m_nLightIntensity, the same
    // fields OnSlider writes their positions back to.
    m_sliderSound.SetPos(m_form.m_nVolume);
    m_sliderLight.SetPos(m_form.m_nFogDensity);
    m_sliderBubbleSpeed.SetPos(m_form.m_nLightIntensity);
}

// Searches the ten check and radio pictures by window id. The corner picture is not among them, so
// its id gives null.
const CNotifyPicture* CAquariumSettingsDlg::Picture(int id) const
{
    for (const CNotifyPicture* p : {&m_picShowWater, &m_picShowLight, &m_picShowTerra, &m_picLockFore, &m_picLockBack,
                              &m_picFrontFixed, &m_picFrontAuto, &m_picBackFixed, &m_picBackGradient, &m_picBackAuto})
        if (p->GetId() == id) return p;
    return nullptr;
}

// Maps the swatch command ids to controls in the same order as the form's ColourOf. Any other id
// gives null.
CColorButton* CAquariumSettingsDlg::Swatch(int commandId)
{
    switch (commandId) {
    case 1015: return &m_clrFrontColor;
    case 1016: return &m_clrBackColor;
    case 1017: return &m_clrFrontColor1;
    case 1018: return &m_clrFrontColor2;
    case 1019: return &m_clrBackColor1;
    case 1020: return &m_clrBackColor2;
    default: return nullptr;
    }
}

bool CAquariumSettingsDlg::IsPictureLit(int id) const
{
    const CNotifyPicture* p = Picture(id);
    if (!p) return false;
    // A picture counts as lit only while it holds the same data as m_bmpBoxOn or m_bmpRadioOn,
    // which ShowPictures sets. Unknown ids and empty bitmaps give false.
    return p->GetBitmap().IsOk() && (p->GetBitmap().IsSameAs(m_bmpBoxOn) || p->GetBitmap().IsSameAs(m_bmpRadioOn));
}

void CAquariumSettingsDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // The backdrop is drawn unscaled at the origin, and the cleared background colour shows
    // wherever it does not reach.
    if (m_bmpBackground.IsOk()) dc.DrawBitmap(m_bmpBackground, 0, 0, false);
}

void CAquariumSettingsDlg::PaintChildBackground(wxDC& dc, wxWindow* child)
{
    // Fills the child's client area with the dialog's background colour and then the part of the
    // backdrop that lies under the child.
    const wxPoint at = child->GetPosition();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(child->GetClientRect());
    // Drawing the backdrop at minus the child's position brings the part under the child to its
    // origin: a child at (24, 80) draws it at (-24, -80).
    if (m_bmpBackground.IsOk()) dc.DrawBitmap(m_bmpBackground, -at.x, -at.y, false);
}

void CAquariumSettingsDlg::OnTimer(wxTimerEvent& event)
{
    // Each tick writes the section and applies it, so the tank follows the controls while the
    // dialog is open.
    SaveSettings();
    // Skip lets any other handler of the timer event run as well.
    event.Skip();
}

void CAquariumSettingsDlg::OnCommand(wxCommandEvent& event)
{
    CAquariumSettingsForm& f = m_form;
    const int id = event.GetId();
    switch (id) {
    case IDOK:
    // Both end through the overriding EndModal, which saves before closing.
    case IDCANCEL: EndModal(id); return;
    // Commands that return here skip ShowPictures; only the toggles below break out to refresh the
    // pictures.
    case IDC_WRITE: SaveSettings(); return;
    case IDC_READ: LoadSettings(); return;
    case IDC_PREV: f.OnPrevBackground(); return;
    case IDC_NEXT: f.OnNextBackground(); return;
    case IDC_STEP_DOWN: f.OnBackgroundStep(-1); return;
    case IDC_STEP_UP: f.OnBackgroundStep(1); return;
    case IDC_ABOUT:
    case IDC_ABOUT_ICON: OnAbout(); return;
    case IDC_SHOW_WATER: f.OnShowWater(); break;
    case IDC_SHOW_LIGHT: f.OnShowLight(); break;
    case IDC_SHOW_TERRA: f.OnShowTerra(); break;
    case IDC_LOCK_FORE: f.OnLockFore(); break;
    case IDC_LOCK_BACK: f.OnLockBack(); break;
    case IDC_FRONT_FIXED: f.OnFrontFixed(); break;
    case IDC_FRONT_AUTO: f.OnFrontAuto(); break;
    case IDC_BACK_FIXED: f.OnBackFixed(); break;
    case IDC_BACK_AUTO: f.OnBackAuto(); break;
    case IDC_BACK_GRADIENT: f.OnBackGradient(); break;
    default:
        // Any other id is handled as a colour command only when the form knows it as one of the
        // six colours. Ids such as the hidden Play button's do nothing.
        if (f.ColourOf(id)) OnColour(id);
        return;
    }
    ShowPictures();
}

void CAquariumSettingsDlg::OnColour(int commandId)
{
    // An empty chooser behaves like a cancelled pick.
    const std::optional<COLORREF> chosen = m_chooseColour ? m_chooseColour() : std::nullopt;
    if (!chosen) return;
    // The form stores the colour and the swatch is set directly, so no full ShowSwatches pass is
    // needed.
    m_form.OnColour(commandId, chosen);
    Swatch(commandId)->SetColor(ToColour(*chosen));
}

void CAquariumSettingsDlg::OnSlider(wxCommandEvent& event)
{
    // If the event's source is not a CDrawSlider, the cast gives null and it counts as not
    // vertical, so the volume is stored but not applied.
    auto* source = dynamic_cast<CDrawSlider*>(event.GetEventObject());
    // All four positions are read on every event, whichever slider moved, so the form always
    // receives a complete set.
    const CAquariumSettingsForm::SliderPositions positions{m_sliderSound.GetPos(), m_sliderBubbleCount.GetPos(),
                                                           m_sliderLight.GetPos(), m_sliderBubbleSpeed.GetPos()};
    m_form.OnScroll(positions, source ? source->IsVertical() : false);
}

void CAquariumSettingsDlg::OnAbout()
{
    CAboutDlg about(nullptr);
    about.ShowModal();
}

void CAquariumSettingsDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Escape cancels and Enter or keypad Enter accepts, both through EndModal and its save. Other
    // keys go on to the focused control.
    if (key == WXK_ESCAPE) EndModal(IDCANCEL);
    else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) EndModal(IDOK);
    else event.Skip();
}

}  // namespace pelagora::dialogs
