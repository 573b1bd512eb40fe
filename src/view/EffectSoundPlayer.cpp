#include "view/EffectSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "settings/WaveOutVolume.h"

uint8_t g_ownMusicOn = 1;
uint8_t g_effectSoundStopped = 0;

namespace {

constexpr int kEffectChannel = 0;

enum class Audio { Unopened, Open, Unavailable };
Audio g_audio = Audio::Unopened;
Mix_Chunk* g_chunk = nullptr;
CEffectSoundPlayer::Seam g_seam;
bool g_haveSeam = false;
std::function<void(uint32_t)> g_volumeSeam;
// The effect channel follows the program's wave-out level for the whole run.
const int g_followsWaveOutVolume = CWaveOutVolume::AddListener(&CEffectSoundPlayer::SetVolume);

bool EnsureAudio()
{
    if (g_audio == Audio::Unopened) {
        g_audio = Audio::Unavailable;
        // SDL's own handlers would turn SIGTERM and SIGINT into a quit event
        // nobody reads; the application handles them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                // Channel 0 is the effect sound's; the user's music uses the music stream.
                Mix_ReserveChannels(1);
                g_audio = Audio::Open;
            } else {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    return g_audio == Audio::Open;
}

}  // namespace

int CEffectSoundPlayer::MixerVolume(uint32_t level)
{
    if (level > 0xFFFF) level = 0xFFFF;
    return static_cast<int>((level * MIX_MAX_VOLUME + 0x7FFF) / 0xFFFF);
}

void CEffectSoundPlayer::Play(const std::string& path, uint32_t level)
{
    if (g_haveSeam) {
        if (g_seam.play) g_seam.play(path, level);
        return;
    }
    if (!EnsureAudio()) return;
    Mix_HaltChannel(kEffectChannel);
    if (g_chunk) {
        Mix_FreeChunk(g_chunk);
        g_chunk = nullptr;
    }
    g_chunk = Mix_LoadWAV(path.c_str());
    if (!g_chunk) return;
    Mix_Volume(kEffectChannel, MixerVolume(level));
    Mix_PlayChannel(kEffectChannel, g_chunk, 0);
}

void CEffectSoundPlayer::Stop()
{
    if (g_haveSeam) {
        if (g_seam.stop) g_seam.stop();
        return;
    }
    if (g_audio == Audio::Open) Mix_HaltChannel(kEffectChannel);
}

void CEffectSoundPlayer::SetVolume(uint32_t level)
{
    if (g_volumeSeam) {
        g_volumeSeam(level);
        return;
    }
    if (g_audio == Audio::Open) Mix_Volume(kEffectChannel, MixerVolume(level));
}

void CEffectSoundPlayer::Shutdown()
{
    if (g_audio != Audio::Open) return;
    Mix_HaltChannel(-1);
    if (g_chunk) Mix_FreeChunk(g_chunk);
    g_chunk = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_audio = Audio::Unopened;
}

void CEffectSoundPlayer::SetSeam(Seam seam)
{
    g_seam = std::move(seam);
    g_haveSeam = true;
}

void CEffectSoundPlayer::SetVolumeSeam(std::function<void(uint32_t level)> volume) { g_volumeSeam = std::move(volume); }

void CEffectSoundPlayer::ClearSeam()
{
    g_seam = {};
    g_haveSeam = false;
}
