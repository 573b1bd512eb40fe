/*
 * Manages the user's own background pictures: builds the controls, reads section "Custom Images",
 * then starts the timer that drives the cycling. Each row of m_list mirrors, at the same index, a
 * row of m_images, which holds the paths, their textures and the cycling state. A user-added
 * picture is listed as LOADING and requested from m_pTextures under a fresh ticket;
 * OnPictureLoaded matches the ticket back to its row and keeps it or drops it. Every change ends
 * in SaveBackgroundSettings, which writes nothing while m_bSaving is off, that is before
 * initialisation ends and while the section is being read.
 */
#include "dialogs/BackgroundDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

#include "controls/DrawTools.h"
#include "dialogs/FileChooser.h"
#include "dialogs/ListRefusal.h"
#include "platform/FileNameText.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "platform/TempFolder.h"
#include "res/UiArt.h"
#include "res/UserPicture.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {

const char* const kSection = "Custom Images";

// Turns template units into pixels: every value is doubled and the position is shifted by the
// caption's client origin, so Du(8, 10, 9, 10) becomes the origin plus (16, 20), sized 18 by 20.
wxRect Du(int x, int y, int w, int h)
{
    return wxRect(CSkinnedCaption::ClientOrigin() + wxPoint(x * 2, y * 2), wxSize(w * 2, h * 2));
}

// The settings file, or empty without the program's folder (then nothing is kept).
std::string SettingsFile()
{
    // The file name is appended to the folder text as it stands.
    const std::string folder = FindTempFolder();
    return folder.empty() ? std::string() : folder + "Pelagora.ini";
}

// A switch key: on exactly when the value's number is 1.
bool IsOne(const std::string& value) { return std::strtoll(value.c_str(), nullptr, 10) == 1; }

// The box of a picture that cannot be loaded, with its name as the user reads it.
void ShowLoadingError(const std::string& path, wxWindow* parent)
{
    // For example, a name shown as pic.png gives "(pic.png)image loading error.".
    std::string text = "(";
    text.append(DisplayFileName(path)).append(")").append("image loading error.");
    ShowMessageBox(text, "Pelagora", MB_OK, parent);
}

void ShowLimitMessage(int count, wxWindow* parent)
{
    ShowMessageBox("The maximum number of background is: " + std::to_string(count), "Pelagora", MB_OK, parent);
}

}  // namespace

// A function-local static, built on the first call and shared by every dialog; the list holds at
// most kMaxImages paths.
const CPathListSection& CBackgroundDlg::ImageList()
{
    static const CPathListSection list(kSection, "ImageSum", "ImageList", CBackgroundImageList::kMaxImages);
    return list;
}

// The timer is owned by the dialog, so its ticks arrive as the wxEVT_TIMER bound below; the
// dialog's size is the template's 248 by 135 doubled.
CBackgroundDlg::CBackgroundDlg(wxWindow* parent, IBackgroundTextures* textures)
    : wxDialog(parent, wxID_ANY, "Pelagora - Background Settings", wxDefaultPosition,
               CSkinnedCaption::WindowSizeFor(wxSize(248 * 2, 135 * 2)), wxBORDER_NONE | wxCLOSE_BOX),
      m_pTextures(textures), m_caption("Custom Backgrounds(V1.9.1)", 50, wxColour(0, 0, 210), true), m_timer(this)
{
    SetFont(DialogFont());
    SetBackgroundColour(SysColour(wxSYS_COLOUR_BTNFACE));
    auto create = [this](auto& control, int id, const char* text, const wxRect& r) {
        control.Create(this, id, text, r.GetPosition(), r.GetSize());
    };
    // Template order, which is also the tab order.
    create(m_chkOwnImages, IDC_OWN_IMAGES, "", Du(8, 10, 9, 10));
    // No label editing: an edited row would no longer name the picture it shows.
    m_list = new wxListCtrl(this, IDC_LIST, Du(10, 26, 231, 87).GetPosition(), Du(10, 26, 231, 87).GetSize(),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SIMPLE);
    create(m_chkRepeatOne, IDC_REPEAT_ONE, "", Du(94, 12, 10, 9));
    create(m_chkRepeatAll, IDC_REPEAT_ALL, "", Du(147, 12, 10, 9));
    create(m_chkRandom, IDC_RANDOM, "", Du(199, 12, 10, 9));
    // At least as wide as its text in this platform's font, which runs wider than the template's.
    auto text = [this](const char* s, const wxRect& r) {
        const wxSize size(std::max(r.width, GetTextExtent(s).x + 4), std::max(r.height, GetTextExtent(s).y));
        new wxStaticText(this, wxID_ANY, s, r.GetPosition(), size, wxST_NO_AUTORESIZE);
    };
    text("Use your own image", Du(20, 13, 73, 11));
    text("Repeat One", Du(104, 13, 41, 9));
    text("Repeat All", Du(160, 13, 34, 8));
    text("Random ", Du(211, 13, 30, 8));
    m_edInterval = new wxTextCtrl(this, IDC_INTERVAL, "", Du(214, 117, 18, 12).GetPosition(),
                                  Du(214, 117, 18, 12).GetSize(), wxBORDER_SIMPLE,
                                  wxTextValidator(wxFILTER_DIGITS));
    text("S", Du(236, 119, 8, 8));
    text("Interval", Du(186, 119, 27, 9));
    create(m_btnAdd, IDC_ADD, "Add Image", Du(7, 117, 55, 11));
    create(m_btnRemove, IDC_REMOVE, "Remove Image", Du(62, 117, 65, 11));
    create(m_btnRemoveAll, IDC_REMOVE_ALL, "Remove All", Du(128, 117, 55, 11));

    m_caption.Attach(this, [this] { HideAndSave(); });
    // A public member, so the file prompt can be replaced; OnAddImage treats an empty result, or
    // no function at all, as cancelled.
    m_chooseFile = [this] {
        return ChooseExistingFile(this, wxFileSelectorPromptStr, PictureExtensions());
    };

    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnOwnImagesClicked(); }, IDC_OWN_IMAGES);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnRepeatOne(); }, IDC_REPEAT_ONE);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnRepeatAll(); }, IDC_REPEAT_ALL);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnRandom(); }, IDC_RANDOM);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddImage(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveSelectedImage(); }, IDC_REMOVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveAllImages(); }, IDC_REMOVE_ALL);
    // Runs on each typed change; ChangeValue raises no wxEVT_TEXT, so the values set in
    // OnInitDialog and LoadBackgroundSettings do not save.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SaveBackgroundSettings(); }, IDC_INTERVAL);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimer(); });
    Bind(wxEVT_CHAR_HOOK, &CBackgroundDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { HideAndSave(); });
    // A click in the rows' area, also on the row already selected; not on the
    // column headers. The rows' window is the list's tallest child.
    wxWindow* rows = m_list;
    // The first child always replaces the list itself, and after that only a taller child does;
    // with no children the list itself gets the binding.
    for (wxWindow* w : m_list->GetChildren())
        if (rows == m_list || w->GetSize().y > rows->GetSize().y) rows = w;
    // Skip lets the list handle the click and select the row first; CallAfter runs OnListClick
    // afterwards, so it reads the new selection.
    rows->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        e.Skip();
        CallAfter([this] { OnListClick(); });
    });

    OnInitDialog();
}

CBackgroundDlg::~CBackgroundDlg()
{
    // The timer stops first, so no tick runs while the loads still in flight are cancelled.
    m_timer.Stop();
    for (int i = 0; i < m_images.Count(); ++i) CancelLoading(i);
}

void CBackgroundDlg::OnInitDialog()
{
    m_list->SetBackgroundColour(wxColour(207, 184, 130));
    m_list->SetTextColour(wxColour(0, 0, 255));
    // The State column holds its longest word whole; the path column gives up what that needs.
    const int state = std::max(50, std::max(m_list->GetTextExtent("ERROR").x, m_list->GetTextExtent("LOADING").x) + 16);
    m_list->InsertColumn(0, "Backgrounds Directory", wxLIST_FORMAT_CENTRE, 320 - (state - 50));
    m_list->InsertColumn(1, "State", wxLIST_FORMAT_CENTRE, state);
    m_chkOwnImages.SetCheck(0, true);
    m_chkOwnImages.SetIcons(IDI_SWITCH_ON, IDI_SWITCH_OFF);
    m_chkRandom.SetCheck(0, true);
    m_chkRepeatAll.SetCheck(0, true);
    // Repeat One is the default mode until the saved one is read.
    m_chkRepeatOne.SetCheck(1, true);
    for (CCheckButton* b : {&m_chkRandom, &m_chkRepeatAll, &m_chkRepeatOne})
        b->SetLedColors(wxColour(0, 255, 0), wxColour(0, 0, 0));
    m_edInterval->ChangeValue("5");
    m_btnAdd.SetTooltipText("Add Aquarium Background");
    m_btnRemove.SetTooltipText("Remove Aquarium Background");
    m_btnRemoveAll.SetTooltipText("Remove All Aquarium Backgrounds");
    m_hHandCursor = LoadUiCursor(IDC_LINK_HAND);
    if (m_hHandCursor.IsOk())
        for (wxWindow* w : std::initializer_list<wxWindow*>{&m_btnAdd, &m_btnRemove, &m_btnRemoveAll, &m_chkOwnImages,
                                                           &m_chkRepeatOne, &m_chkRepeatAll, &m_chkRandom})
            w->SetCursor(m_hHandCursor);
    // The settings are read while m_bSaving is still off, so reading writes nothing back; saving
    // and the timer start only afterwards.
    LoadBackgroundSettings();
    m_bSaving = true;
    m_timer.Start(CBackgroundImageList::kTickMs);
}

void CBackgroundDlg::OnAddImage()
{
    const std::string path = m_chooseFile ? m_chooseFile() : std::string();
    if (path.empty()) return;
    AddBackgroundImage(path);
    // The first picture added with the switch on starts the cycling; later ones join it.
    if (m_images.Count() == 1 && m_chkOwnImages.GetCheck()) StartOwnImages();
}

void CBackgroundDlg::AddBackgroundImage(const std::string& path, bool fromSettings)
{
    // A full list refuses the picture and shows the current count as the maximum.
    if (m_images.IsFull()) {
        ShowLimitMessage(m_images.Count(), this);
        return;
    }
    // A row the settings file could not keep would be gone at the next start.
    if (const std::string why = fromSettings ? "" : CannotKeepText("background list", path); !why.empty()) {
        ShowListRefusal(why, path, this);
        return;
    }
    // A name that is no file is known at once; a picture takes its time.
    std::string why;
    // With no textures object, or a file that cannot be loaded, the picture is refused at once. It
    // stays as an ERROR row with texture 0 only when it came from the saved list.
    if (!m_pTextures || !CUserPicture::IsLoadableFile(path, &why)) {
        if (!why.empty()) std::fprintf(stderr, "background picture %s: %s\n", path.c_str(), why.c_str());
        RefusePicture(path);
        if (!fromSettings) return;
        m_images.Append(path, 0);
        const long row = m_list->InsertItem(m_list->GetItemCount(), wxString::FromUTF8(DisplayFileName(path)));
        m_list->SetItem(row, 1, "ERROR");
        SaveBackgroundSettings();
        return;
    }
    // Pre-increment makes the first ticket 1; a finished row's ticket is reset to 0, so each load
    // waits under its own nonzero ticket.
    const unsigned int ticket = ++m_nLastTicket;
    m_images.AppendLoading(path, ticket);
    const long row = m_list->InsertItem(m_list->GetItemCount(), wxString::FromUTF8(DisplayFileName(path)));
    m_list->SetItem(row, 1, "LOADING");
    // Saved while still loading, so the path is kept even if loading never finishes.
    SaveBackgroundSettings();
    m_pTextures->LoadBackgroundTexture(ticket, path, [this, ticket, fromSettings](unsigned int texture) {
        OnPictureLoaded(ticket, texture, fromSettings);
    });
}

void CBackgroundDlg::RefusePicture(const std::string& path)
{
    ShowLoadingError(path, this);
    StopOwnImages();
}

void CBackgroundDlg::OnPictureLoaded(unsigned int ticket, unsigned int texture, bool fromSettings)
{
    // -1 means no loading row has this ticket any more (its row was removed). The texture then has
    // no owner and is deleted.
    const int row = m_images.Loaded(ticket, texture);
    if (row < 0) {
        if (texture && m_pTextures) m_pTextures->DeleteBackgroundTexture(texture);
        return;
    }
    if (texture) {
        ShowStates();
        return;
    }
    // Copied, because the row is erased below.
    const std::string path = m_images.Rows()[row].path;
    if (fromSettings) {
        // Listed from the saved list: it stays, marked. Reading the list
        // stops the cycling only before the saved switch may start it.
        ShowLoadingError(path, this);
        if (m_bReadingSettings) StopOwnImages();
        ShowStates();
        return;
    }
    // Refused: the row goes, and nothing else but the cycling changes. The
    // list is saved before the box, which waits for the user.
    m_images.DropRow(row);
    m_list->DeleteItem(row);
    SaveBackgroundSettings();
    RefusePicture(path);
}

void CBackgroundDlg::CancelLoading(int row)
{
    // Out-of-range rows, including -1 for no selection, are ignored.
    if (row < 0 || row >= m_images.Count()) return;
    const CBackgroundImageList::Row& r = m_images.Rows()[row];
    if (r.loading && m_pTextures) m_pTextures->CancelBackgroundTexture(r.ticket);
}

void CBackgroundDlg::RemoveSelectedImage()
{
    const int row = GetSelectedRow();
    CancelLoading(row);
    // RemoveRow returns 0 for a row that was loading or in error, so only a real texture is
    // deleted.
    const unsigned int removed = m_images.RemoveRow(row);
    // With no selection nothing is removed, but m_images still picks its current picture again.
    if (row >= 0) m_list->DeleteItem(row);
    // The picture is gone from the list: its texture goes too.
    if (removed && m_pTextures) m_pTextures->DeleteBackgroundTexture(removed);
    ShowStates();
    SaveBackgroundSettings();
}

void CBackgroundDlg::RemoveAllImages()
{
    // Loads still in flight are cancelled before RemoveAll forgets their tickets.
    for (int i = 0; i < m_images.Count(); ++i) CancelLoading(i);
    const std::vector<unsigned int> removed = m_images.RemoveAll();
    m_list->DeleteAllItems();
    if (m_pTextures)
        for (unsigned int t : removed) m_pTextures->DeleteBackgroundTexture(t);
    SaveBackgroundSettings();
}

void CBackgroundDlg::StartOwnImages() { m_images.Start(); }

void CBackgroundDlg::StopOwnImages()
{
    // Stop clears every row's on flag, and ShowStates turns ON rows back to OFF.
    m_images.Stop();
    ShowStates();
}

void CBackgroundDlg::OnOwnImagesClicked()
{
    if (m_chkOwnImages.GetCheck()) StartOwnImages();
    else if (m_images.IsRunning()) StopOwnImages();
    SaveBackgroundSettings();
}

void CBackgroundDlg::SetMode(int mode, CCheckButton& own)
{
    m_images.SetMode(mode);
    // The clicked box is set on even when the click unchecked it, so a mode cannot be switched off
    // by clicking it. The other boxes are cleared, which makes the three act as one radio group.
    own.SetCheck(1, true);
    for (CCheckButton* b : {&m_chkRepeatOne, &m_chkRepeatAll, &m_chkRandom})
        if (b != &own && b->GetCheck()) b->SetCheck(0, true);
    SaveBackgroundSettings();
}

void CBackgroundDlg::OnRepeatOne() { SetMode(CBackgroundImageList::RepeatOne, m_chkRepeatOne); }
void CBackgroundDlg::OnRepeatAll() { SetMode(CBackgroundImageList::RepeatAll, m_chkRepeatAll); }
void CBackgroundDlg::OnRandom() { SetMode(CBackgroundImageList::Random, m_chkRandom); }

int CBackgroundDlg::GetSelectedRow() const
{
    // Returns the first selected row; the list allows a single selection.
    for (int i = 0; i < m_list->GetItemCount(); ++i)
        if (m_list->GetItemState(i, wxLIST_STATE_SELECTED) == wxLIST_STATE_SELECTED) return i;
    return -1;
}

void CBackgroundDlg::ShowStates()
{
    const auto& rows = m_images.Rows();
    for (int i = 0; i < static_cast<int>(rows.size()) && i < m_list->GetItemCount(); ++i) {
        // Loading takes precedence over error, and error over on or off. A row that has no texture
        // and is not loading is shown as ERROR.
        const char* state = rows[i].loading ? "LOADING" : rows[i].texture == 0 ? "ERROR" : rows[i].on ? "ON" : "OFF";
        // Only a changed text is written, so unchanged rows are not rewritten on every tick.
        if (m_list->GetItemText(i, 1) != state) m_list->SetItem(i, 1, state);
    }
}

void CBackgroundDlg::OnTimer()
{
    // Updated only here, so OwnBackgroundsOn lags the box by up to one tick.
    m_bOwnBackgroundsOn = m_chkOwnImages.GetCheck() != 0;
    const std::string interval = m_edInterval->GetValue().utf8_string();
    // The text is read on every tick. "5" means 5000 ms, due after 25 ticks of 200 ms; empty or
    // non-numeric text gives 0, which is due on every tick.
    if (m_images.Tick(CBackgroundImageList::IntervalFromText(interval))) ShowStates();
}

void CBackgroundDlg::OnListClick()
{
    const int row = GetSelectedRow();
    // ShowRow refuses a row that is loading or in error, and the states are then left alone.
    if (row != -1 && m_images.ShowRow(row)) ShowStates();
}

void CBackgroundDlg::SaveBackgroundSettings()
{
    if (!m_bSaving) return;
    const std::string file = SettingsFile();
    if (file.empty()) return;
    // A box is written as "1" only when its check is exactly 1.
    auto flag = [](const CCheckButton& b) { return b.GetCheck() == 1 ? "1" : "0"; };
    // One rewrite of the file for the lot, however long the lists it keeps.
    CProfileWriteBatch once;
    WritePrivateProfileString(kSection, "RandomImage", flag(m_chkRandom), file);
    WritePrivateProfileString(kSection, "CycImage", flag(m_chkRepeatAll), file);
    WritePrivateProfileString(kSection, "RepeatImage", flag(m_chkRepeatOne), file);
    WritePrivateProfileString(kSection, "OwnImage", flag(m_chkOwnImages), file);
    WritePrivateProfileString(kSection, "ImageTime", m_edInterval->GetValue().utf8_string(), file);
    std::vector<std::string> paths;
    for (const auto& row : m_images.Rows()) paths.push_back(row.path);
    // Every row's path is written in list order, including rows marked ERROR.
    ImageList().Write(paths, file);
}

void CBackgroundDlg::LoadBackgroundSettings()
{
    // The previous value is restored at the end, so a later reload leaves saving as it found it.
    const bool saving = m_bSaving;
    m_bSaving = false;
    m_bReadingSettings = true;
    // Removes the selected row, if any, and has m_images pick its current picture again; with
    // saving off, this writes nothing.
    RemoveSelectedImage();
    const std::string file = SettingsFile();
    auto read = [&file](const char* key) { return GetPrivateProfileString(kSection, key, "", file); };
    if (!file.empty()) {
        // A missing key reads as "", which IsOne turns off.
        m_chkRandom.SetCheck(IsOne(read("RandomImage")) ? 1 : 0, true);
        m_chkRepeatAll.SetCheck(IsOne(read("CycImage")) ? 1 : 0, true);
        m_chkRepeatOne.SetCheck(IsOne(read("RepeatImage")) ? 1 : 0, true);
        m_chkOwnImages.SetCheck(IsOne(read("OwnImage")) ? 1 : 0, true);
        const std::string interval = read("ImageTime");
        // An empty or missing interval falls back to 5 seconds.
        m_edInterval->ChangeValue(interval.empty() ? wxString("5") : wxString::FromUTF8(interval));
    }
    const CPathListSection::Loaded list = file.empty() ? CPathListSection::Loaded() : ImageList().Read(file);
    for (const std::string& path : list.paths) AddBackgroundImage(path, true);
    // One message for all the rows past the limit, not a box for each.
    if (list.overLimit) ShowLimitMessage(m_images.Count(), this);
    // With no mode saved on, Repeat One is used.
    if (!m_chkRepeatAll.GetCheck() && !m_chkRandom.GetCheck() && !m_chkRepeatOne.GetCheck())
        m_chkRepeatOne.SetCheck(1, true);
    // The first of Random, Repeat All, Repeat One that was saved on wins.
    if (m_chkRandom.GetCheck()) OnRandom();
    if (m_chkRepeatAll.GetCheck()) OnRepeatAll();
    if (m_chkRepeatOne.GetCheck()) OnRepeatOne();
    // The cycling starts when the file listed any pictures, even ones now marked ERROR, and the
    // saved switch is on.
    if (list.storedCount > 0 && m_chkOwnImages.GetCheck()) StartOwnImages();
    m_bReadingSettings = false;
    m_bSaving = saving;
}

void CBackgroundDlg::HideAndSave()
{
    // Only hidden, never destroyed, so the timer keeps cycling the pictures.
    wxDialog::Hide();
    SaveBackgroundSettings();
}

void CBackgroundDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) HideAndSave();
    else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) return;  // Enter does nothing here
    else if (!CHoverButton::DispatchMnemonic(this, event)) event.Skip();
}

}  // namespace pelagora::dialogs
