#pragma once
#include <cstdint>
#include <string>

#include "dialogs/MusicPlayer.h"
#include "platform/CrashMarker.h"
#include "dialogs/Namespace.h"

struct _Mix_Music;

namespace pelagora::dialogs {

// The user's music on the mixer's music stream of the shared audio device:
// one file at a time. A file the mixer cannot decode (not audio, truncated
// header, missing) opens as unplayable, and then every operation is silent.
// The file is opened as SoundFile.h says (regular files only, RIFF files
// checked) and handed to the mixer opened; a file that was open when the
// program died is refused from the next start on (CCrashMarker).
// The end of a track comes from the mixer's music-finished signal, which
// arrives on the audio thread and is kept until TakeTrackEnded reads it.
// Like the effect sound, the music plays at the program's wave-out level
// (CWaveOutVolume) on top of its own volume.
class CMciPlayerWnd : public IMusicPlayer {
public:
    CMciPlayerWnd();
    ~CMciPlayerWnd() override;
    CMciPlayerWnd(const CMciPlayerWnd&) = delete;
    CMciPlayerWnd& operator=(const CMciPlayerWnd&) = delete;

    void SetFileName(const std::string& path) override { m_strFileName = path; }
    void Open() override;
    bool CanPlay() const override { return m_bCanPlay != 0; }
    void Play() override;
    void Stop() override;
    void Close() override;
    void Seek(long position) override;
    long GetPosition() override;
    long GetLength() override;
    void SetVolume(int volume) override;
    bool TakeTrackEnded() override;
    bool KnownToFail(const std::string& path) const override;

    int Volume() const { return m_nVolume; }
    // The mixer's music volume (0..128) for a volume of the 0..1000 scale at a
    // wave-out level (0..0xFFFF).
    static int MixerVolume(int volume, uint32_t level);

private:
    void ApplyVolume() const;
    _Mix_Music* Load(const std::string& path);

    CCrashMarker m_crashMarker;
    int m_nVolume = 1000;
    unsigned char m_bCanPlay = 0;
    std::string m_strFileName;
    _Mix_Music* m_music = nullptr;
    long m_nStartPosition = 0;  // where the next Play starts
    int m_nLevelListener = 0;
};

}  // namespace pelagora::dialogs
