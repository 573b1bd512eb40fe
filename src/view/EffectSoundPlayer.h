#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/MusicPlaylist.h"  // g_ownMusicOn
#include "view/Namespace.h"

namespace pelagora::view {

// The effect sound on a mixer channel of its own. A new play cuts the one that
// plays; a missing file or no audio device gives silence.
class CEffectSoundPlayer {
public:
    // level: the wave-out value 0 (silent) .. 0xFFFF (full), applied to our
    // channel only, both sides alike; the system mixer is never touched.
    static void Play(const std::string& path, uint32_t level);
    static void Stop();
    // Changes the level of the effect channel, also while it plays.
    static void SetVolume(uint32_t level);
    // Closes the audio device (at the end of the process).
    static void Shutdown();

    // Tests record plays and stops here instead of sounding them.
    struct Seam {
        std::function<void(const std::string& path, uint32_t level)> play;
        std::function<void()> stop;
    };
    static void SetSeam(Seam seam);
    static void ClearSeam();
    // Tests record level changes here; an empty function puts the channel back.
    static void SetVolumeSeam(std::function<void(uint32_t level)> volume);
    // The mixer volume (0..128) a wave-out level gives.
    static int MixerVolume(uint32_t level);
};

}  // namespace pelagora::view
