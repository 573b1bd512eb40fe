#include "dialogs/MciPlayerWnd.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "platform/AudioDevice.h"
#include "platform/SoundFile.h"
#include "settings/WaveOutVolume.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {
// The mixer has one music stream, so one flag serves every player.
std::atomic<bool> g_musicFinished{false};
void OnMusicFinished() { g_musicFinished = true; }
}  // namespace

CMciPlayerWnd::CMciPlayerWnd()
    : m_crashMarker("MusicOpen"),
      m_nLevelListener(CWaveOutVolume::AddListener([this](uint32_t) { ApplyVolume(); }))
{
}

CMciPlayerWnd::~CMciPlayerWnd()
{
    CWaveOutVolume::RemoveListener(m_nLevelListener);
    Close();
    m_strFileName.clear();
}

int CMciPlayerWnd::MixerVolume(int volume, uint32_t level)
{
    const long long scaled = static_cast<long long>(std::clamp(volume, 0, 1000)) * std::min<uint32_t>(level, 0xFFFF) * MIX_MAX_VOLUME;
    const long long whole = 1000LL * 0xFFFF;
    return static_cast<int>((scaled + whole / 2) / whole);
}

void CMciPlayerWnd::ApplyVolume() const
{
    if (CAudioDevice::IsOpen()) Mix_VolumeMusic(MixerVolume(m_nVolume, CWaveOutVolume::Get()));
}

void CMciPlayerWnd::Open()
{
    Close();
    m_nStartPosition = 0;
    if (!m_strFileName.empty() && CAudioDevice::Open()) {
        Mix_HookMusicFinished(&OnMusicFinished);
        m_music = Load(m_strFileName);
    }
    m_bCanPlay = m_music != nullptr;
    if (CAudioDevice::IsOpen()) m_nVolume = (Mix_VolumeMusic(-1) * 1000 + MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME;
}

_Mix_Music* CMciPlayerWnd::Load(const std::string& path)
{
    std::string why;
    const int fd = OpenSoundFile(path, &why);
    if (fd < 0) {
        std::fprintf(stderr, "music: %s: %s\n", path.c_str(), why.c_str());
        return nullptr;
    }
    if (m_crashMarker.Refused(path, fd)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        return nullptr;
    }
    // The library reads the file we checked, not whatever the name points at by then.
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    if (!rw) {
        std::fclose(file);
        return nullptr;
    }
    // Until Close, a crash in the library leaves the marker naming this file.
    m_crashMarker.Set(path, fd);
    Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
    if (!music) m_crashMarker.Clear();
    return music;
}

bool CMciPlayerWnd::KnownToFail(const std::string& path) const { return m_crashMarker.Refused(path); }

void CMciPlayerWnd::Play()
{
    if (!m_music) return;
    g_musicFinished = false;
    // Once, from where the last Seek put it.
    Mix_FadeInMusicPos(m_music, 1, 0, m_nStartPosition / 1000.0);
}

void CMciPlayerWnd::Stop()
{
    if (!m_music) return;
    if (Mix_PlayingMusic()) {
        // The position the track stopped at is where a following Play goes on.
        m_nStartPosition = GetPosition();
        Mix_HaltMusic();
    }
    // Halting raises the finished signal too; that was no end of the track.
    g_musicFinished = false;
}

void CMciPlayerWnd::Close()
{
    if (m_music) {
        Stop();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    m_crashMarker.Clear();
    m_bCanPlay = 0;
    g_musicFinished = false;
}

void CMciPlayerWnd::Seek(long position)
{
    if (!m_music) return;
    m_nStartPosition = std::max(0L, position);
    if (Mix_PlayingMusic()) Mix_SetMusicPosition(m_nStartPosition / 1000.0);
}

long CMciPlayerWnd::GetPosition()
{
    if (!m_music) return 0;
    if (!Mix_PlayingMusic()) return m_nStartPosition;
    const double seconds = Mix_GetMusicPosition(m_music);
    return seconds < 0 ? 0 : std::lround(seconds * 1000.0);
}

long CMciPlayerWnd::GetLength()
{
    if (!m_music) return 0;
    const double seconds = Mix_MusicDuration(m_music);
    return seconds < 0 ? 0 : std::lround(seconds * 1000.0);
}

void CMciPlayerWnd::SetVolume(int volume)
{
    m_nVolume = volume;
    ApplyVolume();
}

bool CMciPlayerWnd::TakeTrackEnded()
{
    if (!m_music) return false;
    return g_musicFinished.exchange(false);
}

}  // namespace pelagora::dialogs
