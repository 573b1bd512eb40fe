#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
enum class State { Unopened, Open, Unavailable };
State g_state = State::Unopened;
}  // namespace

bool CAudioDevice::Open()
{
    if (g_state == State::Unopened) {
        g_state = State::Unavailable;
        // SDL's own handlers would turn SIGTERM and SIGINT into a quit event
        // nobody reads; the application handles them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                // Decoders for the user's music; WAV needs none, and a missing
                // one only makes its files unplayable.
                Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
                Mix_ReserveChannels(1);
                g_state = State::Open;
            } else {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    return g_state == State::Open;
}

bool CAudioDevice::IsOpen() { return g_state == State::Open; }

void CAudioDevice::Close()
{
    if (g_state != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_state = State::Unopened;
}
