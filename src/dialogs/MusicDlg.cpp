/*
 * Lays out the music dialog at twice the template's units and wires each control to a
 * CMusicPlaylist action. After every action and every 200 ms tick it calls Sync, which copies the
 * playlist's state back into the window. The list is virtual: it pulls row texts from the playlist
 * through the row source, and Sync repaints only rows whose unplayable flag or playing mark
 * changed. The dialog owns both the player and the playlist, and the playlist holds a reference to
 * the player, so the player must be made first and destroyed last. Hiding the dialog by Escape,
 * the close box or the caption saves the playlist's section.
 */
#include "dialogs/MusicDlg.h"

#include <wx/filedlg.h>
#include <wx/generic/statbmpg.h>
#include <wx/stattext.h>

#include "controls/DrawTools.h"
#include "dialogs/FileChooser.h"
#include "dialogs/MciPlayerWnd.h"
#include "platform/FileNameText.h"
#include "res/UiArt.h"
#include "settings/AquariumSettings.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {
// Doubles template units and offsets them by the skinned caption's client origin; Du(7, 38, 235,
// 92) is a 470x184 rectangle at (14, 76) past that origin.
wxRect Du(int x, int y, int w, int h)
{
    return wxRect(CSkinnedCaption::ClientOrigin() + wxPoint(x * 2, y * 2), wxSize(w * 2, h * 2));
}
const wxColour kClientColour(222, 238, 246);
const wxColour kListColour(207, 184, 130);
const wxColour kSliderColour(154, 159, 172);
}  // namespace

CMusicDlg::CMusicDlg(wxWindow* parent, const CMusicPlaylist::StopCheck& stop)
    : CMusicDlg(parent, std::make_unique<CMciPlayerWnd>(), SettingsFilePath(), stop)
{
}

CMusicDlg::CMusicDlg(wxWindow* parent, std::unique_ptr<IMusicPlayer> player, const std::string& settingsPath,
                     const CMusicPlaylist::StopCheck& stop)
    : wxDialog(parent, wxID_ANY, "Pelagora - Music Settings", wxDefaultPosition,
               CSkinnedCaption::WindowSizeFor(wxSize(249 * 2, 161 * 2)), wxBORDER_NONE | wxCLOSE_BOX),
      m_caption("Custom Music(V1.9.1)", 50, wxColour(0, 0, 210), true),
      m_player(std::move(player)),
      m_playlist(std::make_unique<CMusicPlaylist>(*m_player, settingsPath)),
      m_timer(this)
{
    // Kept hidden from the start; the owner shows it when asked.
    Hide();
    Build();
    // Build comes first because Init may start the music; the later Sync needs the controls to
    // exist.
    m_playlist->Init(m_volumeSetting.GetVolume(), stop);
    m_sliderVolume.SetRange(0, 1000, true);
    // The slider's 0..1000 range matches the volume scale the player takes, so the playlist's
    // volume is set on it unscaled.
    m_sliderVolume.SetPos(m_playlist->Volume());
    Sync();
    m_timer.Start(200);
}

CMusicDlg::~CMusicDlg()
{
    // Stopped first so no tick reaches the playlist while it is being torn down.
    m_timer.Stop();
    // The player stops before the playlist that drives it goes.
    m_playlist.reset();
    // Last, because the playlist just reset held a reference to this player.
    m_player.reset();
}

wxGenericStaticBitmap* CMusicDlg::Picture(int id, int x, int y, int bitmapId)
{
    const wxRect r = Du(x, y, 8, 8);
    // 8x8 units give a 16x16 picture; it takes clicks through the left-down handlers bound in
    // Build.
    auto* picture = new wxGenericStaticBitmap(this, id, LoadUiBitmap(bitmapId), r.GetPosition(), r.GetSize());
    picture->SetCursor(LoadUiCursor(IDC_LINK_HAND));
    return picture;
}

void CMusicDlg::Build()
{
    SetFont(DialogFont());
    SetBackgroundColour(kClientColour);
    // Loaded once and kept, so Sync can tell by IsSameAs which of these bitmaps a picture shows.
    // Picture loads its own copies, so the first Sync replaces them.
    m_bmpOwnOff = LoadUiBitmap(IDB_BOX_OFF);
    m_bmpOwnOn = LoadUiBitmap(IDB_BOX_ON);
    m_bmpModeOn = LoadUiBitmap(IDB_RADIO_ON);
    m_bmpModeOff = LoadUiBitmap(IDB_RADIO_OFF);

    // Without label editing: a row is a file's path and only Add changes it.
    const wxRect list = Du(7, 38, 235, 92);
    m_list.Create(this, IDC_PLAYLIST, list.GetPosition(), list.GetSize(),
                  wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN);
    m_list.SetBackgroundColour(kListColour);
    m_list.SetTextColour(wxColour(0, 0, 255));
    m_list.AppendColumn("Music List", wxLIST_FORMAT_CENTRE, 467);
    m_list.SetRowSource([this](long row, long) {
        // The playlist is reset in the destructor before the list goes, so a late paint gets an
        // empty row.
        if (!m_playlist) return CColorList::RowText();
        const auto& rows = m_playlist->Rows();
        // A row index outside the playlist, such as one asked for before Sync shrinks the count,
        // shows empty.
        return row >= 0 && row < static_cast<long>(rows.size()) ? RowText(rows[row]) : CColorList::RowText();
    });

    const wxCursor hand = LoadUiCursor(IDC_LINK_HAND);
    const struct {
        CHoverButton* button;
        int id;
        const char* text;
        int x, w;
    } buttons[] = {{&m_btnAdd, IDC_ADD_MUSIC, "Add Music", 7, 54},     {&m_btnRemove, IDC_REMOVE, "Remove", 62, 54},
                   {&m_btnRemoveAll, IDC_REMOVE_ALL, "Remove All", 117, 54}, {&m_btnPlay, IDC_PLAY, "Play", 172, 32},
                   {&m_btnStop, IDC_STOP, "Stop", 205, 37}};
    for (const auto& b : buttons) {
        // Every button sits on the same row at y 143, 11 units high; only x and width differ.
        const wxRect r = Du(b.x, 143, b.w, 11);
        b.button->Create(this, b.id, b.text, r.GetPosition(), r.GetSize());
        b.button->SetCursor(hand);
    }

    const wxRect volume = Du(7, 19, 33, 11);
    m_sliderVolume.Create(this, IDC_VOLUME, volume.GetPosition(), volume.GetSize(), CDrawSlider::kBoth | CDrawSlider::kNoTicks);
    m_sliderVolume.SetBackgroundColour(kSliderColour);
    m_sliderVolume.SetCursor(hand);

    const struct {
        const char* text;
        int x, y;
    } texts[] = {{"Use your own music", 17, 3}, {"Volume", 43, 22}, {"Repeat One", 201, 2},
                 {"Repeat All", 201, 27},       {"Random ", 201, 14}};
    // Sized to their text: this font runs wider than the template's widths allow.
    for (const auto& t : texts) {
        const wxSize size = GetTextExtent(t.text) + wxSize(4, 0);
        // Du is used only for the position here; the size comes from the text extent.
        new wxStaticText(this, wxID_ANY, t.text, Du(t.x, t.y, 0, 0).GetPosition(), size, wxST_NO_AUTORESIZE);
    }
    // The starting bitmaps are placeholders; the first Sync sets each to the playlist's flag.
    m_picOwnMusic = Picture(IDC_OWN_MUSIC, 7, 4, IDB_BOX_ON);
    m_picRepeatOne = Picture(IDC_REPEAT_ONE, 190, 2, IDB_RADIO_OFF);
    m_picRepeatAll = Picture(IDC_REPEAT_ALL, 190, 27, IDB_RADIO_OFF);
    m_picRandom = Picture(IDC_RANDOM, 190, 14, IDB_RADIO_OFF);

    // Each bound action calls Sync right away, so the window does not wait up to 200 ms for the
    // timer to show the change.
    auto on = [this](int id, void (CMusicPlaylist::*action)()) {
        Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
            ((*m_playlist).*action)();
            Sync();
        }, id);
    };
    on(IDC_PLAY, &CMusicPlaylist::OnPlay);
    on(IDC_STOP, &CMusicPlaylist::OnStop);
    on(IDC_REMOVE, &CMusicPlaylist::OnRemove);
    on(IDC_REMOVE_ALL, &CMusicPlaylist::RemoveAllTracks);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddMusic(); }, IDC_ADD_MUSIC);
    const struct {
        wxGenericStaticBitmap* picture;
        void (CMusicPlaylist::*action)();
    } pictures[] = {{m_picOwnMusic, &CMusicPlaylist::OnOwnMusicClicked},
                    {m_picRepeatOne, &CMusicPlaylist::OnRepeatOne},
                    {m_picRepeatAll, &CMusicPlaylist::OnRepeatAll},
                    {m_picRandom, &CMusicPlaylist::OnRandom}};
    for (const auto& p : pictures)
        p.picture->Bind(wxEVT_LEFT_DOWN, [this, action = p.action](wxMouseEvent&) {
            ((*m_playlist).*action)();
            Sync();
        });

    m_list.Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { m_playlist->SelectRow(static_cast<int>(e.GetIndex())); });
    m_list.Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) {
        // GetNextItem returns -1 when no row stays selected, and SelectRow(-1) then clears the
        // playlist's selection.
        m_playlist->SelectRow(static_cast<int>(m_list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
    });
    // No Sync is needed: the volume changes no control but the slider the user moved.
    Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { m_playlist->SetVolume(m_sliderVolume.GetPos()); }, IDC_VOLUME);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimer(); });

    m_caption.Attach(this, [this] { HideAndSave(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        // Other keys are skipped on to normal handling; Escape hides rather than closes.
        if (e.GetKeyCode() == WXK_ESCAPE) HideAndSave();
        else if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) return;  // Enter does nothing here
        else e.Skip();
    });
    // The event is neither skipped nor vetoed and nothing destroys the window, so the dialog lives
    // on hidden with its timer running.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { HideAndSave(); });
}

void CMusicDlg::HideAndSave()
{
    Hide();
    // The section is written every time the dialog is hidden, whatever changed.
    SaveAsOnClose();
}

void CMusicDlg::SaveAsOnClose() { m_playlist->SaveMusicSettings(); }

void CMusicDlg::OnAddMusic()
{
    const std::string path = ChooseExistingFile(nullptr, "Open", MusicExtensions());
    // An empty path means the chooser was cancelled.
    if (path.empty()) return;
    AddMusicFile(path);
}

void CMusicDlg::AddMusicFile(const std::string& path)
{
    // AddTrack may refuse the path with its own box; Sync runs either way.
    m_playlist->AddTrack(path);
    Sync();
}

void CMusicDlg::OnTimer()
{
    // The playlist may move to the next track here, so the window is synced on every tick.
    m_playlist->OnTimer();
    Sync();
}

CColorList::RowText CMusicDlg::RowText(const CMusicPlaylist::Row& row)
{
    // The second text is empty for a row that can be played.
    return {wxString::FromUTF8(DisplayFileName(row.path)), row.unplayable ? "  (cannot be played)" : ""};
}

void CMusicDlg::Sync()
{
    const auto& rows = m_playlist->Rows();
    const long count = static_cast<long>(rows.size());
    // The list asks for the texts of the rows it shows; only a row whose text
    // changed is painted again.
    if (m_list.GetItemCount() != count) {
        // A new count makes the list ask again for the rows it shows, so no per-row refresh is
        // needed in that case.
        m_list.SetRowCount(count);
    } else {
        // m_shownUnplayable is resized to the row count on every Sync, so with an unchanged count
        // it is indexed in range. If opening row 2 just failed, its entry is false and the row's
        // flag is true, so only row 2 is repainted.
        for (long i = 0; i < count; ++i)
            if (rows[i].unplayable != m_shownUnplayable[i]) m_list.RefreshItem(i);
    }
    m_shownUnplayable.resize(count);
    for (long i = 0; i < count; ++i) m_shownUnplayable[i] = rows[i].unplayable;
    // The selection the playlist dropped (Stop, Remove) goes from the list too.
    const int selected = m_playlist->GetSelectedRow();
    // After OnStop the playlist's selection is -1, so every selected list row is deselected.
    for (long i = m_list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = m_list.GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (i != selected) m_list.SetItemState(i, 0, wxLIST_STATE_SELECTED);
    // The row that lost the playing mark and the one that took it.
    const int shown = m_list.PlayingRow(), playing = m_playlist->PlayingRow();
    // Moving the mark from row 1 to row 3 repaints rows 1 and 3; -1 on either side is skipped by
    // the range check.
    if (playing != shown) {
        m_list.SetPlayingRow(playing);
        for (int row : {shown, playing})
            if (row >= 0 && row < count) m_list.RefreshItem(row);
    }
    const bool free = m_playlist->ListButtonsEnabled();
    // Stop is left out so playback can still be stopped while the other buttons are disabled
    // during play.
    for (CHoverButton* b : {&m_btnAdd, &m_btnRemove, &m_btnRemoveAll, &m_btnPlay})
        if (b->IsEnabled() != free) b->Enable(free);
    auto show = [](wxGenericStaticBitmap* picture, const wxBitmap& bitmap) {
        // Skips the SetBitmap when the picture already shows that bitmap, which avoids a repaint
        // on each tick.
        if (!picture->GetBitmap().IsSameAs(bitmap)) picture->SetBitmap(bitmap);
    };
    show(m_picOwnMusic, m_playlist->OwnMusic() ? m_bmpOwnOn : m_bmpOwnOff);
    show(m_picRepeatOne, m_playlist->RepeatOneFlag() ? m_bmpModeOn : m_bmpModeOff);
    show(m_picRepeatAll, m_playlist->RepeatAllFlag() ? m_bmpModeOn : m_bmpModeOff);
    show(m_picRandom, m_playlist->RandomFlag() ? m_bmpModeOn : m_bmpModeOff);
}

}  // namespace pelagora::dialogs
