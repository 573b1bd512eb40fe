#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/MusicPlayer.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// 1 while the user's own-music switch is on, from the music timer's first
// tick on; 1 at start, so the effect sound waits for that tick. The frame
// tick reads it.
extern uint8_t g_ownMusicOn;

// The music dialog's playlist and what drives it, without the window: the
// rows, the selected and the playing row, the play state, the modes and the
// own-music switch, the choice of the next track, the 200 ms polling step,
// and the section "Custom Settings" of the settings file. The dialog shows
// this state and passes the user's actions on.
class CMusicPlaylist {
public:
    enum Mode { RepeatOne = 0, RepeatAll = 1, Random = 2 };
    enum PlayState { Playing = 0, NeverPlayed = 1, Stopped = 2 };
    // Beyond this many saved rows the section is taken as damaged.
    static constexpr int kMaxSavedTracks = 10000;

    struct Row {
        std::string path;
        bool unplayable = false;  // the last try to open it failed
    };

    // settingsPath: the settings file; empty keeps nothing. savedLimit: the
    // most rows read back from it.
    CMusicPlaylist(IMusicPlayer& player, std::string settingsPath, int savedLimit = kMaxSavedTracks);

    using StopCheck = std::function<bool()>;

    // The start: the player without a file at the start volume, mode Repeat
    // One, then the saved section (which may start the music). A stop while
    // the rows are read leaves the rest unread, the music silent and the
    // section as it is in the file.
    void Init(int volume, const StopCheck& stop = {});

    // Adds a row; a path the settings file could not keep, or one past the
    // saved limit, is refused with a box and false.
    bool AddTrack(std::string path);
    void OnPlay();
    void OpenNextTrack();
    void StartPlayback();
    void OnStop();
    void OnRemove();
    void RemoveAllTracks();
    void OnOwnMusicClicked();
    void OnRepeatOne();
    void OnRepeatAll();
    void OnRandom();
    void SetVolume(int volume);
    // The 200 ms step: publishes the switch and, at the end of a track, plays the next.
    void OnTimer();
    // The row the user selected; -1 for none.
    void SelectRow(int row);

    void SaveMusicSettings() const;
    void LoadMusicSettings(const StopCheck& stop = {});

    const std::vector<Row>& Rows() const { return m_rows; }
    int GetTrackCount() const { return static_cast<int>(m_rows.size()); }
    bool IsPlaylistEmpty() const { return m_rows.empty(); }
    int GetSelectedRow() const { return m_nSelectedRow; }
    int CurrentTrack() const { return m_nCurrentTrack; }
    // The row the list marks as playing: the current track as the last start
    // or stop left it (-1: none).
    int PlayingRow() const { return m_nPlayingRow; }
    int PlayState() const { return m_nPlayState; }
    int GetMode() const { return m_nMode; }
    bool OwnMusic() const { return m_bOwnMusic != 0; }
    bool RepeatOneFlag() const { return m_bRepeatOne != 0; }
    bool RepeatAllFlag() const { return m_bRepeatAll != 0; }
    bool RandomFlag() const { return m_bRandom != 0; }
    int Volume() const { return m_nVolume; }
    long Position() const { return m_nPosition; }
    long Length() const { return m_nLength; }
    // The list may only change while no music plays.
    bool ListButtonsEnabled() const { return m_nPlayState != Playing; }

private:
    void MarkPlayingRow();
    // Writes the section after a change the user made; not while loading it.
    void Changed();

    IMusicPlayer& m_player;
    std::string m_settingsPath;
    int m_nSavedLimit;
    std::vector<Row> m_rows;
    long m_nPosition = 0;
    long m_nLength = 0;
    int m_nVolume = 1000;
    int m_nPlayState = NeverPlayed;
    int m_nCurrentTrack = -1;
    int m_nPlayingRow = -1;
    int m_nMode = RepeatOne;
    int m_nSelectedRow = -1;
    uint8_t m_bOwnMusic = 0;
    uint8_t m_bRepeatOne = 0;
    uint8_t m_bRandom = 0;
    uint8_t m_bRepeatAll = 0;
    bool m_bLoading = false;
    // The rows are only part of the saved list: saving them would lose the rest.
    bool m_bPartial = false;
};

}  // namespace pelagora::dialogs
