/*
 * Holds the music rows, the modes and the own-music switch, and drives an IMusicPlayer from them.
 * OnPlay runs OpenNextTrack, which picks and opens a row by mode and play state, then
 * StartPlayback. OnTimer polls the position and, when a track ends, calls OnPlay again. Each user
 * change goes through Changed, which writes the whole section unless a load is running or only
 * part of the saved list was read. LoadMusicSettings reads the section back with saving and
 * refusals held off, then may start the music.
 */
#include "dialogs/MusicPlaylist.h"

#include <cstdlib>
#include <utility>

#include "dialogs/ListRefusal.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "settings/PathListSection.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// Starts at 1, so the effect sound stays off until the first OnTimer publishes the real switch.
uint8_t g_ownMusicOn = 1;

namespace {
const char kSection[] = "Custom Settings";

CPathListSection MusicList(int limit) { return CPathListSection(kSection, "MusicSum", "MusicList", limit); }

// The longest list the dialog keeps, every path at the longest the file takes,
// and the picture list beside it must fit in what the next start reads.
constexpr size_t kLongestRow = sizeof("MusicList99999=\"\"\n") + kMaxProfileValueBytes;
// The most rows kept, each at its longest, plus 1 MiB for the picture list, must fit within
// kMaxProfileBytes.
static_assert(size_t(CMusicPlaylist::kMaxSavedTracks) * kLongestRow + (size_t(1) << 20) <= kMaxProfileBytes);

// Only a value atoi reads as 1 counts: "1" and "01" give 1, while "" and "2" give 0.
uint8_t IsOne(const std::string& value) { return std::atoi(value.c_str()) == 1; }
}  // namespace

CMusicPlaylist::CMusicPlaylist(IMusicPlayer& player, std::string settingsPath, int savedLimit)
    : m_player(player), m_settingsPath(std::move(settingsPath)), m_nSavedLimit(savedLimit)
{
}

void CMusicPlaylist::Init(int volume, const StopCheck& stop)
{
    m_nMode = RepeatOne;
    m_nVolume = volume;
    // An empty file name leaves the player unplayable until a row is opened.
    m_player.SetFileName("");
    m_player.Open();
    m_player.SetVolume(m_nVolume);
    m_bRepeatOne = 1;
    LoadMusicSettings(stop);
}

bool CMusicPlaylist::AddTrack(std::string path)
{
    // A row the settings file could not keep would not come back at the next start.
    if (!m_bLoading) {
        std::string why = CannotKeepText("music list", path);
        // With a limit of 10000, the 10001st row is refused because the count 10000 already equals
        // the limit.
        if (why.empty() && GetTrackCount() >= m_nSavedLimit)
            why = "The music list holds " + std::to_string(m_nSavedLimit) +
                  " files, as many as it can keep; the file is not added.";
        if (!why.empty()) {
            ShowListRefusal(why, path);
            return false;
        }
    }
    m_rows.push_back({std::move(path), false});
    Changed();
    return true;
}

void CMusicPlaylist::OnPlay()
{
    OpenNextTrack();
    StartPlayback();
}

void CMusicPlaylist::OpenNextTrack()
{
    const int n = GetTrackCount();
    if (n == 0) return;
    m_player.Stop();
    m_player.Close();
    std::string file;
    int r = -1;
    const bool playing = m_nPlayState == Playing;
    // For RepeatAll while playing track 2 of 3, r wraps to 0. When not playing, the selected row
    // or row 0 is taken. An unknown mode leaves r at -1.
    switch (m_nMode) {
    case RepeatOne:
        r = playing ? m_nCurrentTrack : (m_nSelectedRow >= 0 ? m_nSelectedRow : 0);
        break;
    case RepeatAll:
        if (playing) r = m_nCurrentTrack + 1 < n ? m_nCurrentTrack + 1 : 0;
        else r = m_nSelectedRow >= 0 ? m_nSelectedRow : 0;
        break;
    case Random:
        if (playing || m_nSelectedRow < 0) r = rt_rand() % n;
        else r = m_nSelectedRow;
        break;
    default:
        break;
    }
    // Going round the list, a row refused before it was tried is passed over,
    // or one such row would end the whole list; all of them refused, nothing plays.
    if (m_nMode == RepeatAll && r >= 0 && r < n) {
        int tried = 0;
        // With n 3, r 1, and rows 1 and 2 known to fail, r moves to 2 and then to 0; tried is 2,
        // so row 0 plays.
        while (tried < n && m_player.KnownToFail(m_rows[r].path)) {
            r = r + 1 < n ? r + 1 : 0;
            ++tried;
        }
        if (tried == n) r = -1;
    }
    // A row that is not there names no file, and the player then cannot play.
    if (r >= 0 && r < n) {
        m_nCurrentTrack = r;
        file = m_rows[r].path;
    }
    m_player.Stop();
    m_player.Close();
    m_player.SetFileName(file);
    m_player.Open();
    // The row's flag follows this open, so a file that now opens loses its mark.
    if (r >= 0 && r < n) m_rows[r].unplayable = !m_player.CanPlay();
    // A failed open stops playback and drops the selection and current track.
    if (!m_player.CanPlay()) OnStop();
    m_player.Seek(0);
    m_player.SetVolume(m_nVolume);
    m_nLength = m_player.GetLength();
    m_nPosition = 0;
}

void CMusicPlaylist::StartPlayback()
{
    if (IsPlaylistEmpty() || !m_player.CanPlay()) return;
    m_nPlayState = Playing;
    m_player.Play();
    MarkPlayingRow();
    // Starting any track turns the own-music switch on, and that is saved once.
    if (!m_bOwnMusic) {
        m_bOwnMusic = 1;
        Changed();
    }
}

void CMusicPlaylist::OnStop()
{
    m_nPlayState = Stopped;
    m_player.Stop();
    m_player.Seek(0);
    // With the current track at -1, MarkPlayingRow clears the playing mark.
    m_nCurrentTrack = -1;
    MarkPlayingRow();
    m_nSelectedRow = -1;
}

void CMusicPlaylist::MarkPlayingRow()
{
    m_nPlayingRow = m_nCurrentTrack;
}

void CMusicPlaylist::OnRemove()
{
    const int row = m_nSelectedRow;
    if (row < 0 || row >= GetTrackCount()) return;
    m_rows.erase(m_rows.begin() + row);
    // The selection went with its row.
    m_nSelectedRow = -1;
    Changed();
    // Opens, without playing, the track the mode now picks from the remaining rows.
    OpenNextTrack();
}

void CMusicPlaylist::RemoveAllTracks()
{
    // The player is not stopped here; Changed saves the empty list unless a load is running.
    m_rows.clear();
    m_nSelectedRow = -1;
    Changed();
}

void CMusicPlaylist::OnOwnMusicClicked()
{
    // Flips between 0 and 1. Turning it on starts playing, and turning it off stops only music
    // that is playing.
    m_bOwnMusic = 1 - m_bOwnMusic;
    Changed();
    if (m_bOwnMusic) OnPlay();
    else if (m_nPlayState == Playing) OnStop();
}

void CMusicPlaylist::OnRepeatOne()
{
    m_nMode = RepeatOne;
    m_bRepeatOne = 1;
    // Each mode setter leaves exactly one of the three flags set.
    m_bRandom = m_bRepeatAll = 0;
    Changed();
}

void CMusicPlaylist::OnRepeatAll()
{
    m_nMode = RepeatAll;
    m_bRepeatAll = 1;
    m_bRepeatOne = m_bRandom = 0;
    Changed();
}

void CMusicPlaylist::OnRandom()
{
    m_nMode = Random;
    m_bRandom = 1;
    m_bRepeatOne = m_bRepeatAll = 0;
    Changed();
}

void CMusicPlaylist::SetVolume(int volume)
{
    m_player.SetVolume(volume);
    // Kept for the next open, which sets it on the player again; it is not part of the saved
    // section.
    m_nVolume = volume;
}

void CMusicPlaylist::OnTimer()
{
    // Published on every tick, even when nothing plays.
    g_ownMusicOn = m_bOwnMusic ? 1 : 0;
    if (m_nPlayState != Playing) return;
    m_nPosition = m_player.GetPosition();
    // At a track's end the state is still Playing, so OnPlay picks by that rule: RepeatOne replays
    // the current row, and RepeatAll moves to the next.
    if (m_player.CanPlay() && m_player.TakeTrackEnded()) OnPlay();
}

// Any index outside the rows becomes -1.
void CMusicPlaylist::SelectRow(int row) { m_nSelectedRow = row >= 0 && row < GetTrackCount() ? row : -1; }

void CMusicPlaylist::Changed()
{
    // While loading, a save would write back a half-read section; when the list is partial, a save
    // would drop the unread rows.
    if (!m_bLoading && !m_bPartial) SaveMusicSettings();
}

void CMusicPlaylist::SaveMusicSettings() const
{
    if (m_settingsPath.empty()) return;
    // One change of the file for the whole section.
    ProfileEntries entries = {{"RandomMusic", m_bRandom ? "1" : "0"},
                              {"CycMusic", m_bRepeatAll ? "1" : "0"},
                              {"RepeatMusic", m_bRepeatOne ? "1" : "0"},
                              {"OwnMusic", m_bOwnMusic ? "1" : "0"}};
    std::vector<std::string> paths;
    paths.reserve(m_rows.size());
    for (const Row& row : m_rows) paths.push_back(row.path);
    // The paths are appended to the four flags, so the whole section is written in one call.
    MusicList(m_nSavedLimit).AppendEntries(paths, entries);
    WritePrivateProfileStrings(kSection, entries, m_settingsPath);
}

void CMusicPlaylist::LoadMusicSettings(const StopCheck& stop)
{
    // Set before RemoveAllTracks so neither it nor AddTrack saves or refuses while the section is
    // read.
    m_bLoading = true;
    RemoveAllTracks();
    auto read = [this](const std::string& key, const char* fallback) {
        return m_settingsPath.empty() ? std::string(fallback)
                                      : GetPrivateProfileString(kSection, key, fallback, m_settingsPath);
    };
    m_bRandom = IsOne(read("RandomMusic", ""));
    m_bRepeatAll = IsOne(read("CycMusic", ""));
    const std::string repeat = read("RepeatMusic", "");
    // A missing RepeatMusic key means Repeat One; the other flags default to off.
    m_bRepeatOne = repeat.empty() || IsOne(repeat);
    m_bOwnMusic = IsOne(read("OwnMusic", ""));
    m_bPartial = false;
    if (!m_settingsPath.empty()) {
        CPathListSection::Loaded loaded = MusicList(m_nSavedLimit).Read(m_settingsPath, stop);
        m_rows.reserve(loaded.paths.size());
        for (std::string& path : loaded.paths) AddTrack(std::move(path));
        m_bPartial = loaded.stopped;
    }
    // A file that took the program down shows so before anything tries it.
    for (Row& row : m_rows) row.unplayable = m_player.KnownToFail(row.path);
    // Called in this order, the last set flag wins: a file with RandomMusic and RepeatMusic both 1
    // ends in Repeat One.
    if (m_bRandom) OnRandom();
    if (m_bRepeatAll) OnRepeatAll();
    if (m_bRepeatOne) OnRepeatOne();
    m_bLoading = false;
    // A stop during reading leaves the music silent, as Init promises.
    if (!IsPlaylistEmpty() && m_bOwnMusic && !m_bPartial) OnPlay();
}

}  // namespace pelagora::dialogs
