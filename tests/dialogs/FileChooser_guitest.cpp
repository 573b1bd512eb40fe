// The file choosers' filters as GTK applies them: the names a user's folder
// holds that each chooser lists, asked of the chooser's own filter; and a
// real chooser that hands back the bytes of a name that is not UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/filedlg.h>
#include <wx/timer.h>

#include "common/TestEnvironment.h"
#include "dialogs/FileChooser.h"
#include "platform/Toolkit.h"
#include "wx/GuiDriver.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;

namespace {

// Whether the chooser lists a file of the name in a local folder; GTK shows a
// name that is not UTF-8 by another name, which it matches patterns against.
bool Listed(wxFileDialog& chooser, const std::string& name, const std::string& shownAs)
{
    const std::string path = "/home/user/" + name;
    const std::optional<bool> takes = ChooserFilterTakes(chooser.GetHandle(), path.c_str(), shownAs.c_str());
    if (!takes) ADD_FAILURE() << "the chooser has no filter";
    return takes.value_or(false);
}

// A folder that is not local (a network share): GTK has only the name shown.
bool ListedWithoutFilename(wxFileDialog& chooser, const std::string& shownAs)
{
    const std::optional<bool> takes = ChooserFilterTakes(chooser.GetHandle(), nullptr, shownAs.c_str());
    if (!takes) ADD_FAILURE() << "the chooser has no filter";
    return takes.value_or(false);
}

}  // namespace

TEST(FileChooserFilters, EveryShownOrPlayedKindIsListedInAnyCaseWhateverTheNamesEncoding)
{
    const std::string invalid = "\xEF\xBF\xBD";  // how GTK shows a byte that is not UTF-8
    struct Case {
        std::string name, shownAs;
        bool picture, music;
    } cases[] = {
        {"photo.jpg", "", true, false},
        {"UPPER.JPG", "", true, false},
        {"photo.jpeg", "", true, false},
        {"Photo.JPEG", "", true, false},
        {"scan.bmp", "", true, false},
        {"SCAN.BMP", "", true, false},
        {"shot.png", "", true, false},
        {"Shot.PnG", "", true, false},
        {"song.mp3", "", false, true},
        {"SONG.MP3", "", false, true},
        {"take.wav", "", false, true},
        {"Take.WAV", "", false, true},
        {"tune.ogg", "", false, true},
        {"TUNE.OGG", "", false, true},
        {"Grüße 魚.png", "", true, false},
        // Latin-1 names from an older disk.
        {"caf\xE9.png", "caf" + invalid + ".png (invalid encoding)", true, false},
        {"CAF\xC9.JPG", "CAF" + invalid + ".JPG (invalid encoding)", true, false},
        {"m\xFCsik.wav", "m" + invalid + "sik.wav (invalid encoding)", false, true},
        {"m\xFCsik.Ogg", "m" + invalid + "sik.Ogg (invalid encoding)", false, true},
        {"caf\xE9.txt", "caf" + invalid + ".txt (invalid encoding)", false, false},
        {"\xE9.png.txt", invalid + ".png.txt (invalid encoding)", false, false},
        // Not played, so not offered.
        {"clip.mpeg", "", false, false},
        {"notes.txt", "", false, false},
        {"photo.jpg.txt", "", false, false},
        {"jpg", "", false, false},
        {".png", "", true, false},
        {"anim.gif", "", false, false},
        {"song.flac", "", false, false},
    };
    CGuiDriver::Yield();
    wxFileDialog pictures(nullptr, "Open", "", "", ChooserWildcard(PictureExtensions()),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    wxFileDialog music(nullptr, "Open", "", "", ChooserWildcard(MusicExtensions()), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    OfferFilesByTheirBytes(pictures, PictureExtensions());
    OfferFilesByTheirBytes(music, MusicExtensions());
    for (const Case& c : cases) {
        const std::string shown = c.shownAs.empty() ? c.name : c.shownAs;
        EXPECT_EQ(Listed(pictures, c.name, shown), c.picture) << shown;
        EXPECT_EQ(Listed(music, c.name, shown), c.music) << shown;
        EXPECT_EQ(OffersFileName("/home/user/" + c.name, PictureExtensions()), c.picture) << shown;
        EXPECT_EQ(OffersFileName(c.name, MusicExtensions()), c.music) << shown;
    }
    // Away from a local folder the patterns still list what they match.
    EXPECT_TRUE(ListedWithoutFilename(pictures, "Photo.JPEG"));
    EXPECT_FALSE(ListedWithoutFilename(music, "clip.mpeg"));
    EXPECT_EQ(ChooserWildcard(PictureExtensions()),
              "(*.jpg;*.jpeg;*.bmp;*.png)|*.[jJ][pP][gG];*.[jJ][pP][eE][gG];*.[bB][mM][pP];*.[pP][nN][gG]");
    EXPECT_EQ(ChooserWildcard(MusicExtensions()).BeforeFirst('|'), "(*.mp3;*.wav;*.ogg)");
}

class FileChooserTest : public TestEnvironment {};

// The chooser as the user meets it: the Latin-1 file chosen comes back by its
// own bytes (wx's path for it is empty), with no box.
TEST_F(FileChooserTest, AFileWhoseNameIsNotUtf8IsChosenByItsBytes)
{
    const std::string folder = Root() + "/older disk";
    std::filesystem::create_directories(folder);
    const std::string wanted = folder + "/m\xFCsik.wav";
    std::ofstream(wanted, std::ios::binary) << "RIFF";
    std::ofstream(folder + "/notes.txt") << "x";

    // While the chooser runs: select the file, and accept once the chooser
    // holds it as selected (its folder is read in the background); give up
    // and cancel after a while.
    bool asked = false;
    bool selected = false;
    wxStopWatch watch;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // wx does not list the chooser among its top-level windows.
        ToolkitWindow chooser = ShownFileChooser();
        if (!chooser) return;
        if (!asked) {
            asked = SelectChooserFile(chooser, wanted);
            return;
        }
        selected = ChooserFileName(chooser) == wanted;
        if (selected) AnswerChooser(chooser, true);
        else if (watch.Time() > CGuiDriver::kPatience) AnswerChooser(chooser, false);
    });
    poll.Start(20);
    const std::string chosen = ChooseExistingFile(nullptr, "Open", MusicExtensions());
    poll.Stop();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(selected) << "the chooser never held the file as chosen";
    EXPECT_EQ(chosen, wanted);
    EXPECT_TRUE(m_boxes.empty());
}
