// The music dialog in a real window, over a scripted player: the rows it shows,
// the buttons that music locks, the playing row's band as the track changes,
// and Escape and Enter.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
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
    // A dialog on another settings file.
    void Reopen(const std::string& ini, const std::set<std::string>& bad)
    {
        m_dlg->Destroy();
        std::ofstream(m_ini, std::ios::binary) << ini;
        ForgetPrivateProfiles();
        auto player = std::make_unique<FakeMusicPlayer>();
        m_player = player.get();
        m_player->bad = bad;
        m_dlg = new CMusicDlg(nullptr, std::move(player), m_ini);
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

TEST_F(MusicDlgTest, ALongListOfTheLongestPathsShowsItsEndsAndTheRefusedRowWhole)
{
    // Paths as long as the settings file keeps, each named by its row at both ends.
    constexpr int kRows = 1000;
    auto path = [](int row) {
        const std::string head = "/m/row" + std::to_string(row) + "/", name = "/track" + std::to_string(row) + ".mp3";
        return head + std::string(4095 - head.size() - name.size(), 'd') + name;
    };
    std::string ini = "[Custom Settings]\nCycMusic=1\nMusicSum=" + std::to_string(kRows) + "\n";
    for (int i = 0; i < kRows; ++i) ini += "MusicList" + std::to_string(i) + "=" + path(i) + "\n";
    Reopen(ini, {path(kRows - 1)});
    CColorList& list = m_dlg->List();
    // The list holds no rows of its own: it asks for those it shows.
    EXPECT_TRUE(list.HasFlag(wxLC_VIRTUAL));
    ASSERT_EQ(list.GetItemCount(), kRows);
    m_dlg->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(m_dlg));

    // The last row cannot be played.
    m_dlg->Playlist().SelectRow(kRows - 1);
    Press(CMusicDlg::IDC_PLAY);
    ASSERT_TRUE(m_dlg->Playlist().Rows()[kRows - 1].unplayable);
    list.EnsureVisible(kRows - 1);

    // Each text is cut in its middle to what its column shows without cutting
    // it again: its head, its file name and the refusal all stay.
    const int room = list.GetColumnWidth(0) - 8;  // the list's own margins
    const struct {
        int row;
        std::string end;
    } cases[] = {{0, "/track0.mp3"}, {1, "/track1.mp3"}, {kRows - 1, "/track999.mp3  (cannot be played)"}};
    for (const auto& c : cases) {
        const std::string shown = list.GetItemText(c.row).utf8_string();
        EXPECT_EQ(shown.rfind("/m/row" + std::to_string(c.row) + "/ddd", 0), 0u) << shown;
        EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos) << shown;
        ASSERT_GE(shown.size(), c.end.size());
        EXPECT_EQ(shown.substr(shown.size() - c.end.size()), c.end);
        EXPECT_LE(list.GetTextExtent(list.GetItemText(c.row)).x, room) << shown;
    }
    // A path that fits is shown as it is, refused or not.
    m_dlg->AddMusicFile("/m/short.wav");
    EXPECT_EQ(list.GetItemCount(), kRows + 1);
    EXPECT_EQ(list.GetItemText(kRows), "/m/short.wav");
}
