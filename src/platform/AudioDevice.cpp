#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <cstdio>
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {
enum class State { Unopened, Open, Unavailable };
State g_state = State::Unopened;

// ALSA reports every step of a failed open on stderr (eight lines on a
// machine without a sound card); the caller says in one line what it means.
// SDL loads the same libasound, so this handler is the one it reports through.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

bool CAudioDevice::Open()
{
    if (g_state == State::Unopened) {
        g_state = State::Unavailable;
        // SDL's own handlers would turn SIGTERM and SIGINT into a quit event
        // nobody reads; the application handles them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        snd_lib_error_set_handler(QuietAlsa);
        std::string why;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                // Decoders for the user's music; WAV needs none, and a missing
                // one only makes its files unplayable.
                Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
                Mix_ReserveChannels(1);
                g_state = State::Open;
            } else {
                // SDL's audio stays set up, unused: quitting it waits for its
                // device scan, a thread of the lowest priority that a machine
                // loaded to its cores left unrun for a minute, the tank
                // standing still meanwhile.
                why = SDL_GetError();
            }
        } else {
            why = SDL_GetError();
        }
        snd_lib_error_set_handler(nullptr);
        if (g_state == State::Unavailable)
            std::fprintf(stderr, "sound: no audio device (%s); Pelagora runs without sound\n", why.c_str());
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
    // SDL's audio is not quit, for the same reason: a next Open takes it up again.
    g_state = State::Unopened;
}

}  // namespace pelagora::platform
