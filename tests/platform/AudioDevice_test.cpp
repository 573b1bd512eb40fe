// Opening the audio device on a machine without one: ALSA's own reports stay
// off stderr, and one line says that the program runs without sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/TestEnvironment.h"
#include "platform/AudioDevice.h"

#include <SDL.h>

using namespace pelagora::platform;

namespace {

class AudioDeviceStart : public TestEnvironment {};

TEST_F(AudioDeviceStart, WithoutADeviceOneLineSaysSoAndAlsaIsQuiet)
{
    // An ALSA set-up with no devices at all fails the open as a machine
    // without a sound card does, whatever this machine has.
    const std::string conf = Root() + "/alsa.conf";
    std::ofstream(conf) << "# no devices\n";
    // The child starts afresh (re-executed, not forked): a device an earlier
    // test of this process opened would be open in a fork already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The whole of stderr, start to end: exactly the one line.
    EXPECT_EXIT(
        {
            setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "alsa", 1);
            const bool open = CAudioDevice::Open();
            // _Exit: the leak checker's report of the libraries' start-up
            // allocations would be more stderr.
            std::_Exit(open ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "^sound: no audio device \\([^\n]*\\); Pelagora runs without sound\n$");
}

// A failed open does not quit SDL's audio: the quit waits on the caller's
// thread for SDL's device scan, which runs at the lowest priority and which a
// loaded machine leaves unrun for many seconds.
TEST_F(AudioDeviceStart, AFailedOpenLeavesTheDeviceScanRunning)
{
    const std::string conf = Root() + "/alsa.conf";
    std::ofstream(conf) << "# no devices\n";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "alsa", 1);
            if (CAudioDevice::Open()) std::_Exit(1);
            std::_Exit(SDL_WasInit(SDL_INIT_AUDIO) ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
