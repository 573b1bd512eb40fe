/*
 * Checks the view's effect sound: the per-tick switch that gives way to the own-music flag, the
 * mapping from the volume setting to a play level and a mixer volume, and a real play through
 * SDL_mixer. The fixture's seam records each call as "play <level>" or "stop" and keeps the last
 * path. SetUp and TearDown both set g_ownMusicOn to 1, its value at the start of the process, so
 * each test starts alike.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ViewTestAccess.h"
#include "common/TestEnvironment.h"
#include "platform/TempFolder.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"
#include "platform/VolumeSetting.h"

using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

class EffectSoundTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CEffectSoundPlayer::SetSeam({[this](const std::string& path, uint32_t level) {
                                         m_events.push_back("play " + std::to_string(level));
                                         m_path = path;
                                     },
                                     [this] { m_events.push_back("stop"); }});
        g_ownMusicOn = 1;
    }
    void TearDown() override
    {
        CEffectSoundPlayer::ClearSeam();
        g_ownMusicOn = 1;
        TestEnvironment::TearDown();
    }
    std::vector<std::string> m_events;
    std::string m_path;
};

TEST_F(EffectSoundTest, SwitchOverTicks)
{
    CAquariumView view;
    // 0x7FFF gives level 0xFFFF - 0x7FFF = 32768, the value in the play events below.
    ViewTestAccess::Settings(view).volume = 0x7FFF;
    // Music flag per tick, and what that tick does with the sound.
    struct Tick {
        int musicOn;
        std::vector<std::string> events;
        // The view's stopped flag after the tick: set while own music is on, cleared once the
        // sound has played.
        int stoppedAfter;
    } ticks[] = {
        {1, {"stop"}, 1},          // own music on: silenced every tick
        {1, {"stop"}, 1},
        {0, {"play 32768"}, 0},    // switched off: the effect sound once
        {0, {}, 0},                // then nothing
        {0, {}, 0},
        {1, {"stop"}, 1},          // on again
        {0, {"play 32768"}, 0},
    };
    for (const Tick& t : ticks) {
        m_events.clear();
        g_ownMusicOn = static_cast<uint8_t>(t.musicOn);
        view.EffectSoundSwitch();
        EXPECT_EQ(m_events, t.events);
        EXPECT_EQ(ViewTestAccess::EffectSoundStopped(view), t.stoppedAfter);
    }
    // The switch plays Music.wav from the temp folder.
    EXPECT_EQ(m_path, GetTempFolder() + "Music.wav");
}

TEST_F(EffectSoundTest, VolumeSettingGivesTheWaveOutLevel)
{
    CAquariumView view;
    struct Case {
        int volume;
        uint32_t level;
        int mixer;
    } cases[] = {{0x7FFF, 0x8000, 64}, {0, 0xFFFF, 128}, {0xFFFF, 0, 0}, {-5, 0xFFFF, 128}, {70000, 0, 0}};
    for (const Case& c : cases) {
        m_events.clear();
        ViewTestAccess::Settings(view).volume = c.volume;
        // Each call gives exactly one play event, whatever the volume.
        view.PlayEffectSound();
        ASSERT_EQ(m_events.size(), 1u);
        EXPECT_EQ(m_events[0], "play " + std::to_string(c.level)) << c.volume;
        EXPECT_EQ(CEffectSoundPlayer::MixerVolume(c.level), c.mixer);
    }
}

TEST_F(EffectSoundTest, VolumeStartValueDefaultsTo1000)
{
    EXPECT_EQ(CVolumeSetting().GetVolume(), 1000);
}

// A real play on SDL's dummy audio driver: a missing file is silent, a real
// one plays on our channel, and a second play restarts it.
TEST_F(EffectSoundTest, PlaysOnTheDummyDriver)
{
    // With the seam cleared Play reaches SDL_mixer; the driver is set before the first real Play
    // opens audio.
    CEffectSoundPlayer::ClearSeam();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string folder = GetTempFolder();
    CEffectSoundPlayer::Play(folder + "absent.wav", 0xFFFF);
    // A missing file leaves channel 0 silent.
    EXPECT_EQ(Mix_Playing(0), 0);

    // One second of a quiet 440 Hz tone, 16-bit mono PCM.
    const int rate = 22050, samples = rate;
    const std::string path = folder + "Music.wav";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    // A 44-byte RIFF header: size 36 plus the data, a 16-byte fmt chunk for PCM mono at 22050 Hz,
    // 2 bytes a frame, 16 bits, then the data size.
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + samples * 2);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, f);
    u32(samples * 2);
    // A square wave of amplitude 1000 that changes sign every 25 samples, a period of 50: 22050/50
    // = 441 Hz.
    for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * ((i / 25) % 2 ? 1 : -1))));
    std::fclose(f);

    CEffectSoundPlayer::Play(path, 0x8000);
    EXPECT_EQ(Mix_Playing(0), 1);
    // Level 0x8000 gives mixer volume 64 on channel 0.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    // A second Play restarts the channel, now at the full 128.
    CEffectSoundPlayer::Play(path, 0xFFFF);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), 128);
    CEffectSoundPlayer::Stop();
    EXPECT_EQ(Mix_Playing(0), 0);
    // Stop silences the channel; Shutdown ends the real player after the test.
    CEffectSoundPlayer::Shutdown();
}
