// A picture and a music file whose names are Latin-1 bytes, from the folder
// to the settings file and back, without a chooser: offered among the
// folder's files, taken, stored, read back at the next start and opened by
// the very bytes of their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/init.h>

#include "common/WaveFixtures.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/FileChooser.h"
#include "dialogs/MciPlayerWnd.h"
#include "dialogs/MusicPlaylist.h"
#include "dialogs/MusicTestEnvironment.h"
#include "platform/PrivateProfile.h"
#include "res/PictureFiles.h"
#include "res/UserPicture.h"
#include "settings/PathListSection.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::res;
using namespace pelagora::settings;

namespace {

// Each test gets a fresh folder under Root whose name holds a space, with the settings file path
// beside it; files are written there by raw bytes and found by listing the folder, never through a
// chooser.
class NamesNotUtf8 : public MusicTestEnvironment {
protected:
    // Built once, on the suite's first set-up, and kept for the rest of the process, so wx is
    // ready before any picture is encoded or loaded.
    static void SetUpTestSuite() { static wxInitializer init; }
    void SetUp() override
    {
        MusicTestEnvironment::SetUp();
        // The dummy SDL audio driver lets the music test open and play a track with no sound
        // device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_folder = Root() + "/older disk";
        std::filesystem::create_directories(m_folder);
        m_ini = Root() + "/Pelagora.ini";
        // Cleared here and in TearDown so that no profile read by an earlier test is seen by this
        // one.
        ForgetPrivateProfiles();
    }
    void TearDown() override
    {
        ForgetPrivateProfiles();
        MusicTestEnvironment::TearDown();
    }
    void Put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_folder + "/" + name, std::ios::binary) << bytes;
    }
    // The folder's files a chooser of the kinds offers, by their full paths.
    std::vector<std::string> Offered(const std::vector<std::string>& kinds) const
    {
        std::vector<std::string> offered;
        for (const auto& e : std::filesystem::directory_iterator(m_folder))
            if (OffersFileName(e.path().filename().string(), kinds)) offered.push_back(e.path().string());
        return offered;
    }
    std::string m_folder, m_ini;
};

}  // namespace

TEST_F(NamesNotUtf8, APictureIsOfferedStoredReadBackAndLoadedByItsBytes)
{
    const std::string name = "caf\xE9 \xE0 la plage.PNG";
    Put(name, [] {
        const auto bytes = picture_files::Encode(picture_files::TwoBands(40, 30, *wxGREEN, *wxBLUE), wxBITMAP_TYPE_PNG);
        return std::string(bytes.begin(), bytes.end());
    }());
    // A text file and a music file sit beside the picture; only the picture's path may be offered.
    Put("r\xEAve.txt", "not a picture");
    Put("m\xFCsik.wav", wavefix::Good());
    const std::string path = m_folder + "/" + name;
    ASSERT_EQ(Offered(PictureExtensions()), std::vector<std::string>{path});

    std::string why;
    EXPECT_TRUE(CUserPicture::IsLoadableFile(path, &why)) << why;
    EXPECT_TRUE(CPathListSection::CanStore(path));
    ASSERT_TRUE(CBackgroundDlg::ImageList().Write({path}, m_ini));
    // Searching the raw file for the exact bytes shows the path was not re-encoded on its way into
    // the settings.
    EXPECT_NE(ReadFile(m_ini).find("ImageList0=" + path + "\n"), std::string::npos) << "kept as its bytes";

    ForgetPrivateProfiles();
    const std::vector<std::string> read = CBackgroundDlg::ImageList().Read(m_ini).paths;
    ASSERT_EQ(read, std::vector<std::string>{path});
    CUserPicture picture;
    ASSERT_TRUE(picture.Load(read[0], 512, &why)) << why;
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 32);
}

TEST_F(NamesNotUtf8, AMusicFileIsOfferedStoredReadBackAndPlayedByItsBytes)
{
    const std::string name = "m\xFCsik f\xFCr dich.wav";
    Put(name, wavefix::Good());
    // Neither the .mpeg clip nor the picture may be offered for music, only the .wav.
    Put("clip \xE9t\xE9.mpeg", "not played");
    Put("caf\xE9.png", "a picture");
    const std::string path = m_folder + "/" + name;
    ASSERT_EQ(Offered(MusicExtensions()), std::vector<std::string>{path});
    {
        CMciPlayerWnd player;
        CMusicPlaylist list(player, m_ini);
        list.Init(1000);
        ASSERT_TRUE(list.AddTrack(path));
        EXPECT_TRUE(m_boxes.empty());
    }
    EXPECT_NE(ReadFile(m_ini).find("MusicList0=" + path + "\n"), std::string::npos) << "kept as its bytes";

    ForgetPrivateProfiles();
    CMciPlayerWnd player;
    CMusicPlaylist again(player, m_ini);
    again.Init(1000);
    ASSERT_EQ(again.GetTrackCount(), 1);
    EXPECT_EQ(again.Rows()[0].path, path);
    again.OnPlay();
    EXPECT_EQ(again.PlayState(), CMusicPlaylist::Playing);
    EXPECT_FALSE(again.Rows()[0].unplayable);
    EXPECT_TRUE(player.CanPlay());
    // A length above zero shows the file was opened through its byte-exact path.
    EXPECT_GT(again.Length(), 0);
    again.OnStop();
}
