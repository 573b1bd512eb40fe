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

class AudioDeviceStart : public TestEnvironment {
protected:
    // An ALSA set-up with no devices at all fails the open as a machine
    // without a sound card does, whatever this machine has. Set in the child
    // only, which starts afresh (re-executed, not forked): a device an
    // earlier test of this process opened would be open in a fork already.
    std::string NoDevices() const
    {
        const std::string conf = Root() + "/alsa.conf";
        std::ofstream(conf) << "# no devices\n";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        return conf;
    }
    static void UseNoDevices(const std::string& conf)
    {
        setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
    }
};

TEST_F(AudioDeviceStart, WithoutADeviceOneLineSaysSoAndAlsaIsQuiet)
{
    const std::string conf = NoDevices();
    // The whole of stderr, start to end: exactly the one line.
    EXPECT_EXIT(
        {
            UseNoDevices(conf);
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
    const std::string conf = NoDevices();
    EXPECT_EXIT(
        {
            UseNoDevices(conf);
            if (CAudioDevice::Open()) std::_Exit(1);
            std::_Exit(SDL_WasInit(SDL_INIT_AUDIO) ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
