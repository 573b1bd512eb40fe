#pragma once
#include <wx/dialog.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

#include "controls/ColorList.h"
#include "controls/DrawSlider.h"
#include "controls/HoverButton.h"
#include "controls/SkinnedCaption.h"
#include "dialogs/MusicPlaylist.h"
#include "platform/VolumeSetting.h"
#include "dialogs/SavesOnClose.h"
#include "dialogs/Namespace.h"

class wxGenericStaticBitmap;

namespace pelagora::dialogs {

// The modeless music dialog: the user's playlist, its play and stop, the
// modes, the own-music switch and the volume. Made once and hidden; Escape
// and the close box hide it. Its 200 ms timer runs for the life of the
// program, so the music goes on while the dialog is hidden.
class CMusicDlg : public wxDialog, public ISavesOnClose {
public:
    enum : int {
        IDC_OWN_MUSIC = 1008,
        IDC_PLAYLIST = 1016,
        IDC_ADD_MUSIC = 1017,
        IDC_REMOVE = 1018,
        IDC_REMOVE_ALL = 1019,
        IDC_PLAY = 1021,
        IDC_STOP = 1022,
        IDC_VOLUME = 1007,
        IDC_REPEAT_ALL = 1048,
        IDC_RANDOM = 1049,
        IDC_REPEAT_ONE = 1054,
    };

    // stop: asked while the saved list is read (see CMusicPlaylist::Init).
    explicit CMusicDlg(wxWindow* parent, const CMusicPlaylist::StopCheck& stop = {});
    // With a player of the caller's (tests) and a settings file.
    CMusicDlg(wxWindow* parent, std::unique_ptr<IMusicPlayer> player, const std::string& settingsPath,
              const CMusicPlaylist::StopCheck& stop = {});
    ~CMusicDlg() override;

    CMusicPlaylist& Playlist() { return *m_playlist; }
    CColorList& List() { return m_list; }
    CSkinnedCaption& Caption() { return m_caption; }
    // One step of the 200 ms timer.
    void OnTimer();
    // Brings the window in line with the playlist after a change.
    void Sync();
    // Adds the file as the file chooser would.
    void AddMusicFile(const std::string& path);
    // The text a row shows: the file's name, then whether it cannot be played.
    static CColorList::RowText RowText(const CMusicPlaylist::Row& row);
    void SaveAsOnClose() override;

private:
    void Build();
    void OnAddMusic();
    void HideAndSave();
    wxGenericStaticBitmap* Picture(int id, int x, int y, int bitmapId);

    CSkinnedCaption m_caption;
    CVolumeSetting m_volumeSetting;
    std::unique_ptr<IMusicPlayer> m_player;
    std::unique_ptr<CMusicPlaylist> m_playlist;
    wxBitmap m_bmpOwnOff, m_bmpOwnOn, m_bmpModeOff, m_bmpModeOn;
    wxGenericStaticBitmap* m_picOwnMusic = nullptr;
    wxGenericStaticBitmap* m_picRepeatOne = nullptr;
    wxGenericStaticBitmap* m_picRandom = nullptr;
    wxGenericStaticBitmap* m_picRepeatAll = nullptr;
    CHoverButton m_btnAdd, m_btnRemove, m_btnRemoveAll, m_btnPlay, m_btnStop;
    CColorList m_list;
    // Which rows the list was last told cannot be played.
    std::vector<bool> m_shownUnplayable;
    CDrawSlider m_sliderVolume;
    wxTimer m_timer;
};

}  // namespace pelagora::dialogs
