#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/FakeMusicPlayer.h"
#include "common/TestEnvironment.h"
#include "controls/ColorList.h"
#include "dialogs/MusicPlaylist.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"

using namespace pelagora::controls;
using namespace pelagora::dialogs;
using namespace pelagora::settings;
using namespace pelagora::view;

class OwnMusicEffectSoundTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CEffectSoundPlayer::SetSeam({[this](const std::string&, uint32_t) { m_events.push_back("play"); },
                                     [this] { m_events.push_back("stop"); }});
        g_ownMusicOn = 1;  // as at the start of the process
    }
    void TearDown() override
    {
        CEffectSoundPlayer::ClearSeam();
        g_ownMusicOn = 1;
        TestEnvironment::TearDown();
    }
    std::vector<std::string> m_events;
};

// Each row: what the user or the game does, whether the music dialog's timer
// ticks before the frame's switch runs, and what the effect sound does in
// that frame. The effect sound is heard where a "play" is not followed by a
// "stop" in the same frame.
TEST_F(OwnMusicEffectSoundTest, EffectSoundGivesWayToTheOwnMusicOverTicks)
{
    CAquariumView view;
    FakeMusicPlayer player;
    CMusicPlaylist music(player, "");
    music.Init(1000);
    music.AddTrack("/m/a.wav");
    const std::function<void()> nothing = [] {};
    const std::function<void()> catchPrey = [&] { view.PlayEffectSound(); };
    struct Tick {
        const char* what;
        std::function<void()> act;
        bool dialogTick;
        std::vector<std::string> events;
        int musicOn;
    } ticks[] = {
        {"before the dialog's first tick", nothing, false, {"stop"}, 1},
        {"first tick: switch off", nothing, true, {"play"}, 0},
        {"quiet", nothing, true, {}, 0},
        {"a catch is heard", catchPrey, false, {"play"}, 0},
        {"switch clicked on: music plays", [&] { music.OnOwnMusicClicked(); }, true, {"stop"}, 1},
        {"a catch under the music is cut", catchPrey, false, {"play", "stop"}, 1},
        {"Stop leaves the switch on", [&] { music.OnStop(); }, true, {"stop"}, 1},
        {"switch clicked off", [&] { music.OnOwnMusicClicked(); }, false, {"stop"}, 1},
        {"the dialog's tick lets it go", nothing, true, {"play"}, 0},
        {"quiet again", nothing, true, {}, 0},
        {"Play turns the switch on", [&] { music.OnPlay(); }, true, {"stop"}, 1},
    };
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.what);
        m_events.clear();
        t.act();
        if (t.dialogTick) music.OnTimer();
        view.EffectSoundSwitch();
        EXPECT_EQ(m_events, t.events);
        EXPECT_EQ(g_ownMusicOn, t.musicOn);
    }
    EXPECT_EQ(player.playing, "/m/a.wav");
}
