// The music dialog in a real window, over a scripted player: the rows it shows,
// the buttons that music locks, the playing row's band as the track changes,
// and Escape and Enter.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/FakeMusicPlayer.h"
#include "common/TestEnvironment.h"
#include "dialogs/MusicDlg.h"
#include "platform/PrivateProfile.h"
#include "wx/GuiDriver.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;

class MusicDlgTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        m_ini = Root() + "/Pelagora.ini";
        std::ofstream(m_ini) << "[Custom Settings]\nCycMusic=1\nMusicSum=3\nMusicList0=/m/a.wav\nMusicList1=/m/b.ogg\n"
                                "MusicList2=/m/c.mp3\n";
        ForgetPrivateProfiles();
        auto player = std::make_unique<FakeMusicPlayer>();
        m_player = player.get();
        m_player->bad = {"/m/c.mp3"};
        m_dlg = new CMusicDlg(nullptr, std::move(player), m_ini);
    }
    void TearDown() override
    {
        m_dlg->Destroy();
        CGuiDriver::CloseAllTopLevels();
        g_ownMusicOn = 1;
        TestEnvironment::TearDown();
    }
    wxWindow* Control(int id) { return m_dlg->FindWindow(id); }
    void Press(int id) { CGuiDriver::SendCommand(Control(id), wxEVT_BUTTON); }
    // The band colour of a row, a little inside its left edge.
    Rgb Band(long row)
    {
        wxRect r;
        m_dlg->List().GetItemRect(row, r);
        const wxImage shot = CGuiDriver::WindowShot(&m_dlg->List());
        return PixelAt(shot, r.x + 4, r.y + r.height / 2);
    }
    static bool Is(const Rgb& c, const wxColour& w) { return c.r == w.Red() && c.g == w.Green() && c.b == w.Blue(); }

    std::string m_ini;
    FakeMusicPlayer* m_player = nullptr;
    CMusicDlg* m_dlg = nullptr;
};

TEST_F(MusicDlgTest, PlayingLocksTheListAndTheBandFollowsTheTrack)
{
    EXPECT_FALSE(m_dlg->IsShown());
    m_dlg->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(m_dlg));
    ASSERT_EQ(m_dlg->List().GetItemCount(), 3);
    EXPECT_EQ(m_dlg->List().GetItemText(1), "/m/b.ogg");
    EXPECT_TRUE(m_dlg->List().HasFlag(wxLC_SINGLE_SEL));
    EXPECT_FALSE(m_dlg->List().HasFlag(wxLC_EDIT_LABELS));

    Press(CMusicDlg::IDC_PLAY);
    EXPECT_EQ(m_player->playing, "/m/a.wav");
    for (int id : {CMusicDlg::IDC_ADD_MUSIC, CMusicDlg::IDC_REMOVE, CMusicDlg::IDC_REMOVE_ALL, CMusicDlg::IDC_PLAY})
        EXPECT_FALSE(Control(id)->IsEnabled()) << id;
    EXPECT_TRUE(Control(CMusicDlg::IDC_STOP)->IsEnabled());
    // The bands show once the list has been painted.
    CGuiDriver::RunUntil([&] { return Is(Band(0), CColorList::kPlayingColour) && Is(Band(1), CColorList::kRowColour); });
    EXPECT_TRUE(Is(Band(0), CColorList::kPlayingColour));
    EXPECT_TRUE(Is(Band(1), CColorList::kRowColour));

    // The track ends: the next row takes the band and the previous one loses it.
    m_player->EndTrack(1234);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_player->playing == "/m/b.ogg"; }));
    CGuiDriver::RunUntil([&] { return Is(Band(0), CColorList::kRowColour) && Is(Band(1), CColorList::kPlayingColour); });
    EXPECT_TRUE(Is(Band(0), CColorList::kRowColour));
    EXPECT_TRUE(Is(Band(1), CColorList::kPlayingColour));

    // The last row cannot be played: the music stops and the row says so.
    m_player->EndTrack(1234);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return Control(CMusicDlg::IDC_PLAY)->IsEnabled(); }));
    EXPECT_EQ(m_dlg->List().GetItemText(2), "/m/c.mp3  (cannot be played)");
    auto allPlain = [&] {
        for (long row = 0; row < 3; ++row)
            if (!Is(Band(row), CColorList::kRowColour)) return false;
        return true;
    };
    CGuiDriver::RunUntil(allPlain);
    for (long row = 0; row < 3; ++row) EXPECT_TRUE(Is(Band(row), CColorList::kRowColour)) << row;
}

TEST_F(MusicDlgTest, EnterDoesNothingAndEscapeHidesAndSaves)
{
    m_dlg->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(m_dlg));
    m_dlg->AddMusicFile("/m/d.wav");
    EXPECT_EQ(GetPrivateProfileString("Custom Settings", "MusicList3", "", m_ini), "/m/d.wav");
    CGuiDriver::SendKey(m_dlg, wxEVT_CHAR_HOOK, WXK_RETURN);
    CGuiDriver::Yield();
    EXPECT_TRUE(m_dlg->IsShown());
    // The switch is a picture: a click turns it on and starts the music.
    CGuiDriver::SendMouse(Control(CMusicDlg::IDC_OWN_MUSIC), wxEVT_LEFT_DOWN, wxPoint(4, 4));
    EXPECT_TRUE(m_dlg->Playlist().OwnMusic());
    EXPECT_EQ(m_player->playing, "/m/a.wav");
    CGuiDriver::SendKey(m_dlg, wxEVT_CHAR_HOOK, WXK_ESCAPE);
    CGuiDriver::Yield();
    EXPECT_FALSE(m_dlg->IsShown());
    EXPECT_EQ(GetPrivateProfileString("Custom Settings", "OwnMusic", "", m_ini), "1");
    // Hidden, its timer still publishes the switch.
    g_ownMusicOn = 0;
    ASSERT_TRUE(CGuiDriver::RunUntil([] { return g_ownMusicOn == 1; }));
}

TEST_F(MusicDlgTest, ANameThatIsNotUtf8ShowsReadablyAndIsKeptByteForByte)
{
    // Latin-1 bytes from an older disk, among names that are UTF-8.
    const std::string latin1 = "/m/caf\xE9 \xE0 la carte.ogg";
    m_dlg->AddMusicFile(latin1);
    m_dlg->AddMusicFile("/m/Grüße 魚.wav");
    ASSERT_EQ(m_dlg->List().GetItemCount(), 5);
    EXPECT_EQ(m_dlg->List().GetItemText(3).utf8_string(), "/m/caf\xEF\xBF\xBD \xEF\xBF\xBD la carte.ogg");
    EXPECT_EQ(m_dlg->List().GetItemText(4).utf8_string(), "/m/Grüße 魚.wav");
    EXPECT_EQ(GetPrivateProfileString("Custom Settings", "MusicList3", "", m_ini), latin1);
    // The track plays by its own name.
    m_dlg->Playlist().SelectRow(3);
    Press(CMusicDlg::IDC_PLAY);
    EXPECT_EQ(m_player->playing, latin1);
}
