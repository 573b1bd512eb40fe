/*
 * Tests of the real player and its playlist on SDL's dummy audio driver, using short WAV and Ogg
 * tunes that the asset generator writes into the fixture's root. One test plays two tunes with
 * repeat-all and polls the list the way its timer would, until three rows have played. Another
 * runs files that are damaged, empty, missing or unnamed through the player's open, volume, seek,
 * play, stop and close calls. The last checks how MixerVolume scales the slider by the wave-out
 * level, then shows that a level change reaches SDL_mixer while music plays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/MusicTestEnvironment.h"
#include "MusicTracks.h"
#include "controls/ColorList.h"
#include "dialogs/MciPlayerWnd.h"
#include "dialogs/MusicPlaylist.h"
#include "platform/AudioDevice.h"
#include "settings/WaveOutVolume.h"

#include <SDL_mixer.h>

using namespace pelagora::dialogs;
using namespace pelagora::controls;
using namespace pelagora::platform;
using namespace pelagora::settings;

// Real plays on SDL's dummy audio driver, of tunes the asset generator writes.
class MciPlayerWndTest : public MusicTestEnvironment {
protected:
    void SetUp() override
    {
        MusicTestEnvironment::SetUp();
        // SDL reads SDL_AUDIODRIVER when its audio starts, so it must be set before any test opens
        // the device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty string, because the failed stream yields an
        // empty range.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(MciPlayerWndTest, WavAndOggPlayToTheirEndAndTheListAdvances)
{
    // Two tunes of 0.6 seconds each; the second must be Ogg so both decoders are covered.
    const std::vector<std::string> tunes = assetgen::WriteTestTunes(Root(), 2, 0.6f);
    ASSERT_EQ(tunes.size(), 2u);
    EXPECT_EQ(tunes[1].substr(tunes[1].size() - 4), ".ogg");
    CMciPlayerWnd player;
    CMusicPlaylist list(player, "");
    list.Init(1000);
    for (const std::string& t : tunes) list.AddTrack(t);
    // Repeat-all makes the list wrap from row 1 back to row 0, which is why three rows are
    // awaited.
    list.OnRepeatAll();
    list.OnPlay();
    ASSERT_TRUE(CAudioDevice::IsOpen());
    ASSERT_EQ(list.PlayState(), CMusicPlaylist::Playing);
    // The rows in the order they played, polled as the dialog's timer does (faster).
    std::vector<int> rows = {list.CurrentTrack()};
    std::vector<long> lengths = {list.Length()};
    long furthest = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The deadline makes a player that never advances fail the test instead of hanging it.
    while (rows.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        list.OnTimer();
        furthest = std::max(furthest, list.Position());
        if (list.CurrentTrack() != rows.back()) {
            rows.push_back(list.CurrentTrack());
            lengths.push_back(list.Length());
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 0}));
    // Lengths are in milliseconds, so a 0.6 s tune gives about 600.
    for (long length : lengths) EXPECT_NEAR(length, 600, 40);
    EXPECT_GT(furthest, 200);  // the position moved while it played
    EXPECT_EQ(list.PlayState(), CMusicPlaylist::Playing);
    EXPECT_FALSE(list.Rows()[1].unplayable);
    list.OnStop();
    EXPECT_EQ(player.GetPosition(), 0);
}

TEST_F(MciPlayerWndTest, FilesThatCannotBePlayedOpenAsUnplayable)
{
    const std::vector<std::string> tunes = assetgen::WriteTestTunes(Root(), 2, 0.3f);
    ASSERT_EQ(tunes.size(), 2u);
    const std::string wav = Slurp(tunes[0]), ogg = Slurp(tunes[1]);
    Write(Root() + "/text.wav", "just some words, not a sound at all\n");
    // A real header cut short before its data, and below, an Ogg cut after 40 bytes.
    Write(Root() + "/header.wav", wav.substr(0, 30));
    Write(Root() + "/header.ogg", ogg.substr(0, 40));
    Write(Root() + "/empty.mp3", "");
    struct Case {
        std::string path;
        bool canPlay;
    } cases[] = {{tunes[0], true},
                 {tunes[1], true},
                 {Root() + "/text.wav", false},
                 {Root() + "/header.wav", false},
                 {Root() + "/header.ogg", false},
                 {Root() + "/empty.mp3", false},
                 {Root() + "/missing.wav", false},
                 {"", false}};
    CMciPlayerWnd player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        player.SetFileName(c.path);
        player.Open();
        EXPECT_EQ(player.CanPlay(), c.canPlay);
        // These calls follow even a failed open and must leave the player usable for the next
        // case.
        player.SetVolume(500);
        player.Seek(100);
        player.Play();
        EXPECT_EQ(player.GetLength() > 0, c.canPlay);
        player.Stop();
        // Stop must not set the end flag, or the list would advance as if the track had finished.
        EXPECT_FALSE(player.TakeTrackEnded());  // a stop is no end
        player.Close();
        EXPECT_FALSE(player.CanPlay());
    }
}

TEST_F(MciPlayerWndTest, VolumeFollowsItsSliderAndTheWaveOutLevel)
{
    struct Case {
        int volume;
        uint32_t level;
        int mixer;
    } cases[] = {{0, 0xFFFF, 0},     {1000, 0xFFFF, 128}, {500, 0xFFFF, 64}, {1001, 0xFFFF, 128},
                 {65535, 0xFFFF, 128}, {-3, 0xFFFF, 0},  {1000, 0x8000, 64}, {1000, 0, 0},
                 {500, 0x8000, 32},  {1000, 0x1FFFF, 128}};
    for (const Case& c : cases)
        EXPECT_EQ(CMciPlayerWnd::MixerVolume(c.volume, c.level), c.mixer) << c.volume << " " << c.level;
    // A change of the level reaches the music while it plays.
    const std::vector<std::string> tunes = assetgen::WriteTestTunes(Root(), 1, 2.0f);
    ASSERT_EQ(tunes.size(), 1u);
    CMciPlayerWnd player;
    player.SetFileName(tunes[0]);
    player.Open();
    player.SetVolume(1000);
    player.Play();
    // The system level is saved and put back, so the test leaves it as it found it.
    const uint32_t before = CWaveOutVolume::Get();
    CWaveOutVolume::Set(0x8000);
    // Level 0x8000 halves the full 128 to 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    CWaveOutVolume::Set(before);
    player.Stop();
}
