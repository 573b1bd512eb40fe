// The check of RIFF/WAVE files on any bytes: it must not crash or read out
// of bounds, and whatever it lets through must load in the mixer's music
// reader without crashing it (the mixer runs on SDL's dummy audio driver).
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/SoundFile.h"

using namespace pelagora::platform;

namespace {
bool OpenAudio()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool audio = OpenAudio();
    std::string why;
    const bool ok = CheckWaveStructure(data, size, &why);
    if (!ok && why.empty()) std::abort();  // a refusal always says why
    if (!ok || !audio) return 0;
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (music) {
        Mix_MusicDuration(music);
        Mix_FreeMusic(music);
    }
    return 0;
}
