// The user's music as the program takes it, on any bytes: the music player
// opens the file (a RIFF file only when the check passes it), the mixer loads
// it with whichever decoder its first bytes choose, and up to a second of it
// is played through the mixer's own mixing. Nothing may crash, and a WAVE
// file the check passes must play its samples (up to that second) rather than
// end early.
//
// The mixer's device is this harness: SDL_OpenAudioDevice below takes the
// place of SDL's for the mixer and keeps the mixing callback, which the
// harness then pulls a buffer at a time, at once and on its own thread,
// where a device would pull it in real time.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/MciPlayerWnd.h"
#include "platform/SoundFile.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;

namespace {
constexpr SDL_AudioDeviceID kDevice = 7;
SDL_AudioSpec g_spec{};
bool g_open = false;

// Inputs past this are not tried; decoding stops after a second.
constexpr size_t kMostBytes = 16384;

struct Harness {
    std::string path;
    CMciPlayerWnd* player = nullptr;
    std::vector<uint8_t> buffer;

    Harness()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char folder[] = "/tmp/pelagora-musicfuzz-XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        // The player's crash marker lives in the per-user folder.
        setenv("XDG_CACHE_HOME", folder, 1);
        path = std::string(folder) + "/input";
        player = new CMciPlayerWnd;  // kept for the process, as the dialog keeps its own
    }
};

// Plays what the player opened, a device buffer at a time, until the music
// ends or a second is mixed; returns the frames mixed while it played.
long PullASecond(const std::vector<uint8_t>& into)
{
    const int frameBytes = g_spec.channels * static_cast<int>(SDL_AUDIO_BITSIZE(g_spec.format) / 8);
    long frames = 0;
    auto* stream = const_cast<uint8_t*>(into.data());
    while (Mix_PlayingMusic() && frames < g_spec.freq) {
        g_spec.callback(g_spec.userdata, stream, static_cast<int>(into.size()));
        frames += static_cast<long>(into.size()) / frameBytes;
    }
    return frames;
}
}  // namespace

extern "C" {
SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                      int)
{
    if (iscapture || g_open) return 0;
    g_spec = *desired;
    g_spec.silence = SDL_AUDIO_ISSIGNED(desired->format) ? 0 : 0x80;
    g_spec.size = static_cast<Uint32>(desired->samples) * desired->channels * (SDL_AUDIO_BITSIZE(desired->format) / 8);
    if (obtained) *obtained = g_spec;
    g_open = true;
    return kDevice;
}
void SDL_PauseAudioDevice(SDL_AudioDeviceID, int) {}
void SDL_LockAudioDevice(SDL_AudioDeviceID) {}
void SDL_UnlockAudioDevice(SDL_AudioDeviceID) {}
void SDL_CloseAudioDevice(SDL_AudioDeviceID) { g_open = false; }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    if (size > kMostBytes) return 0;
    FILE* file = std::fopen(harness.path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();

    WaveSamples samples;
    const bool riff = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    std::string why;
    const bool passed = riff && CheckWaveStructure(data, size, &why, &samples);
    if (riff && !passed && why.empty()) std::abort();  // a refusal always says why

    CMciPlayerWnd& player = *harness.player;
    player.SetFileName(harness.path);
    player.Open();
    if (!player.CanPlay()) {
        // The reader loads every file the check passes.
        if (passed) std::abort();
        return 0;
    }
    if (!g_open || !g_spec.callback) std::abort();
    harness.buffer.resize(g_spec.size);
    player.GetLength();
    player.SetVolume(1000);
    player.Seek(0);
    player.Play();
    const long mixed = PullASecond(harness.buffer);
    player.GetPosition();
    player.Stop();
    player.Close();
    if (passed) {
        // What the check passed plays for as long as its samples last. The
        // mixer's rate converter drops up to some 60 ms at the end of a file
        // of another rate; at the device's rate nothing may be missing.
        const double seconds = std::min(1.0, static_cast<double>(samples.frames) / samples.rate);
        const long slack = samples.rate == static_cast<uint32_t>(g_spec.freq) ? 0 : g_spec.freq / 10;
        if (mixed + slack < static_cast<long>(seconds * g_spec.freq)) {
            std::fprintf(stderr, "a passed WAVE file played %ld of %.0f frames\n", mixed, seconds * g_spec.freq);
            std::abort();
        }
    }
    return 0;
}
