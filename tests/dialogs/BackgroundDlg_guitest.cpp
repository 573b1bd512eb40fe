// The background-picture dialog in a real window: its list and switches, the
// section "Custom Images" it reads when made and writes after every change,
// and its timer, with pictures loaded by the program's own picture reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "dialogs/BackgroundDlg.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "res/PictureFiles.h"
#include "res/UserPicture.h"
#include "wx/GuiDriver.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::res;

namespace {

using namespace picture_files;

// Texture names handed out for every picture the reader takes, at once or,
// when held, when the test lets them come; deletions and cancels noted.
class FakeTextures : public IBackgroundTextures {
public:
    // With m_hold set, the request is parked with its ticket and callback until Release hands it
    // over, as a loader that answers later would. Otherwise the callback runs before this call
    // returns, so the dialog gets the texture at once.
    void LoadBackgroundTexture(unsigned int ticket, const std::string& path, Done done) override
    {
        if (m_hold) {
            m_held.push_back({ticket, path, std::move(done)});
            return;
        }
        done(Make(path));
    }
    // Cancels and deletions are only recorded, in call order, so tests can compare them with the
    // tickets and texture numbers they expect.
    void CancelBackgroundTexture(unsigned int ticket) override { m_cancelled.push_back(ticket); }
    void DeleteBackgroundTexture(unsigned int texture) override { m_deleted.push_back(texture); }
    // Lets the held picture of a row come, as the loader would.
    void Release(size_t i)
    {
        // The entry is moved out and erased before the callback runs, so a callback that queues
        // another load can push onto m_held without touching h. After Release(0) the next oldest
        // held request sits at index 0.
        Held h = std::move(m_held.at(i));
        m_held.erase(m_held.begin() + static_cast<long>(i));
        h.done(Make(h.path));
    }
    unsigned int Make(const std::string& path)
    {
        CUserPicture picture;
        // The file is really decoded through CUserPicture, so a missing, cut or non-picture file
        // yields 0, a failed load. Each file that loads takes the next number from 100 upward: the
        // first 100, the second 101, which the tests' expected textures count on.
        return picture.Load(path, 512) ? m_next++ : 0;
    }
    struct Held {
        unsigned int ticket;
        std::string path;
        Done done;
    };
    // Tests set this partway through, so loads requested before it still complete at once.
    bool m_hold = false;
    std::vector<Held> m_held;
    // Advances only on a successful load, so a test can tell how many pictures were decoded: 101
    // means exactly one.
    unsigned int m_next = 100;
    std::vector<unsigned int> m_deleted;
    std::vector<unsigned int> m_cancelled;
};

// The section the dialog reads when it is made and rewrites after each change; every helper below
// reads and writes keys in it.
const char* const kSection = "Custom Images";

}  // namespace

class BackgroundDlgTest : public TestEnvironment {
protected:
    // Sweeps windows left from earlier tests, creates the folder that holds the settings file
    // (Ini) and the picture folder, then forgets profiles so nothing from a previous test is
    // reused.
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        std::filesystem::create_directories(Root() + "/cache/pelagora");
        std::filesystem::create_directories(Root() + "/pics");
        ForgetPrivateProfiles();
    }
    void TearDown() override
    {
        // Close runs first, so m_dlg is cleared and the dialog destroyed before the remaining
        // windows are swept.
        Close();
        CGuiDriver::CloseAllTopLevels();
        ForgetPrivateProfiles();
        TestEnvironment::TearDown();
    }
    std::string Ini() const { return Root() + "/cache/pelagora/Pelagora.ini"; }
    std::string Picture(const std::string& name, const wxColour& colour = *wxGREEN) const
    {
        // Writes a real 40×30 PNG in one colour under pics and returns its path. Subfolders in the
        // name are created, such as the 150-character folder in the first test, and distinct
        // colours keep pictures apart.
        const std::string path = Root() + "/pics/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return WriteFile(path, Encode(TwoBands(40, 30, colour, colour), wxBITMAP_TYPE_PNG));
    }
    void Key(const std::string& key, const std::string& value) const
    {
        // A failed write stops the test at once, since every later check reads this file.
        ASSERT_TRUE(WritePrivateProfileString(kSection, key, value, Ini()));
    }
    void SavedList(const std::vector<std::string>& paths, const char* sum = nullptr) const
    {
        // sum replaces the count, so a test can store a count that disagrees with the rows
        // written: "12" with twelve paths, or "-5" with three.
        Key("ImageSum", sum ? sum : std::to_string(paths.size()));
        for (size_t i = 0; i < paths.size(); ++i) Key("ImageList" + std::to_string(i), paths[i]);
    }
    std::string Saved(const std::string& key) const
    {
        // Profiles are forgotten before each read, so the value comes from the file as it stands.
        // A key absent from the file reads as "<missing>".
        ForgetPrivateProfiles();
        return GetPrivateProfileString(kSection, key, "<missing>", Ini());
    }
    CBackgroundDlg& Open()
    {
        // Any earlier dialog goes first, so each Open builds a new one that reads the section
        // again. m_textures is shared across opens, so its counters and m_next keep running.
        Close();
        m_dlg = new CBackgroundDlg(nullptr, &m_textures);
        return *m_dlg;
    }
    void Close()
    {
        if (!m_dlg) return;
        m_dlg->Destroy();
        m_dlg = nullptr;
        // Lets the deferred destruction and any queued events run before the next dialog is built.
        CGuiDriver::Yield();
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // Row texts as UTF-8 bytes, which is the form the non-UTF-8 test compares against.
        for (int i = 0; i < m_dlg->m_list->GetItemCount(); ++i) rows.push_back(m_dlg->m_list->GetItemText(i).utf8_string());
        return rows;
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const Box& b : m_boxes) texts.push_back(b.text);
        return texts;
    }
    // Which of Random, Repeat All, Repeat One is checked, as "RAO" letters.
    std::string ModeButtons() const
    {
        std::string s;
        // Each switch is read on its own, so a state with two checks would show as two letters.
        if (m_dlg->m_chkRandom.GetCheck()) s += 'R';
        if (m_dlg->m_chkRepeatAll.GetCheck()) s += 'A';
        if (m_dlg->m_chkRepeatOne.GetCheck()) s += 'O';
        return s;
    }
    void Choose(const std::string& path)
    {
        // Replaces the dialog's file picker with one that returns path, then presses Add as a real
        // command event. The Yield lets the add, its load and any message box finish before the
        // caller checks.
        m_dlg->m_chooseFile = [path] { return path; };
        CGuiDriver::SendCommand(&m_dlg->m_btnAdd, wxEVT_BUTTON);
        CGuiDriver::Yield();
    }

    FakeTextures m_textures;
    CBackgroundDlg* m_dlg = nullptr;
};

TEST_F(BackgroundDlgTest, TheSavedListComesBackWholeAndAMissingPictureStaysListed)
{
    const std::vector<std::string> paths = {
        Picture("My Reef 1.png"),
        Picture("\"quoted\" it's.png"),
        Picture("a=b;c #1.png"),
        Root() + "/pics/gone away.png",  // no such file
        Picture("Grüße 魚 🐟.png"),
        Picture(std::string(150, 'd') + "/long name.png"),
        Picture(" leading blank.png"),
    };
    // The sixth path must pass 127 bytes, so the round trip covers a value at least that long.
    ASSERT_GT(paths[5].size(), 127u);
    Key("RandomImage", "0");
    Key("CycImage", "1");
    Key("RepeatImage", "1");
    Key("OwnImage", "1");
    Key("ImageTime", "3");
    SavedList(paths);
    // A copy of the file, to prove below that building the dialog only reads it.
    const std::string before = ReadFile(Ini());

    CBackgroundDlg& dlg = Open();
    EXPECT_EQ(Rows(), paths);
    // Only the missing file, index 3, fails. The others load but show OFF, since no picture has
    // been picked yet.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(dlg.StateText(i), i == 3 ? "ERROR" : "OFF") << paths[i];
    // One box for the missing file, and nothing for the pictures that loaded.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"(" + paths[3] + ")image loading error."});
    // RandomImage 0 and CycImage 1 give Repeat All even though RepeatImage is also 1. OwnImage 1
    // leaves the list running from the start.
    EXPECT_EQ(ModeButtons(), "A");
    EXPECT_EQ(dlg.Images().Mode(), CBackgroundImageList::RepeatAll);
    EXPECT_TRUE(dlg.Images().IsRunning());
    EXPECT_EQ(dlg.m_edInterval->GetValue(), "3");
    EXPECT_EQ(ReadFile(Ini()), before) << "reading writes nothing";

    // A change saves the whole section at once, the unloadable picture included.
    dlg.OnRepeatOne();
    // The Repeat One switch alone is enough: the whole section is rewritten, so every path, the
    // unloadable one included, comes back unchanged and CycImage drops to 0.
    EXPECT_EQ(Saved("ImageSum"), "7");
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(Saved("ImageList" + std::to_string(i)), paths[i]);
    EXPECT_EQ(Saved("RepeatImage"), "1");
    EXPECT_EQ(Saved("CycImage"), "0");
}

TEST_F(BackgroundDlgTest, SavedModeKeysLoadInTheirOrder)
{
    // Each row gives the three saved keys and the switch and mode the dialog must show. Traced
    // through the rows: Random wins when its key reads as 1, then CycImage, and otherwise Repeat
    // One, for empty keys too. Only leading digits count, so "1 and more" is 1.
    struct Case {
        const char *random, *cycle, *repeat;
        const char* buttons;
        int mode;
    } cases[] = {
        {"0", "0", "0", "O", CBackgroundImageList::RepeatOne},
        {"", "", "", "O", CBackgroundImageList::RepeatOne},
        {"1", "1", "1", "R", CBackgroundImageList::Random},
        {"0", "1", "1", "A", CBackgroundImageList::RepeatAll},
        {"1", "0", "1", "R", CBackgroundImageList::Random},
        {"0", "0", "1", "O", CBackgroundImageList::RepeatOne},
        {"2", "01", "0", "A", CBackgroundImageList::RepeatAll},  // "01" is 1, "2" is not
        {"1 and more", "0", "0", "R", CBackgroundImageList::Random},
    };
    for (const Case& c : cases) {
        Key("RandomImage", c.random);
        Key("CycImage", c.cycle);
        Key("RepeatImage", c.repeat);
        Open();
        EXPECT_EQ(ModeButtons(), c.buttons) << c.random << "/" << c.cycle << "/" << c.repeat;
        EXPECT_EQ(m_dlg->Images().Mode(), c.mode) << c.random << "/" << c.cycle << "/" << c.repeat;
        // No OwnImage key is written in this test, so the list stays idle in every case.
        EXPECT_FALSE(m_dlg->Images().IsRunning());
    }
}

TEST_F(BackgroundDlgTest, ASavedCountPastTheLimitLoadsTenWithOneMessage)
{
    std::vector<std::string> paths;
    for (char c = 'a'; c < 'a' + 12; ++c) paths.push_back(Picture(std::string(1, c) + ".png"));
    // sum is the stored count; saved is how many paths are written, rows how many load. A count
    // above ten over twelve paths loads ten rows with one box, however large the count. A huge
    // count over three paths loads all three quietly, and a negative count loads nothing.
    struct Case {
        const char* sum;
        size_t saved;
        size_t rows;
        std::vector<std::string> boxes;
    } cases[] = {
        {"12", 12, 10, {"The maximum number of background is: 10"}},
        {"2000000000", 12, 10, {"The maximum number of background is: 10"}},
        {"2000000000", 3, 3, {}},  // the rows end before the limit: nothing to say
        {"-5", 3, 0, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from no file, so rows from the case before cannot linger.
        std::filesystem::remove(Ini());
        ForgetPrivateProfiles();
        SavedList(std::vector<std::string>(paths.begin(), paths.begin() + c.saved), c.sum);
        m_boxes.clear();
        Open();
        EXPECT_EQ(Rows().size(), c.rows) << c.sum;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.sum;
    }
}

TEST_F(BackgroundDlgTest, EveryChangeIsSavedAtOnceAndRemovedTexturesAreDeleted)
{
    const std::string first = Picture("first.png", *wxRED), second = Picture("second.png", *wxBLUE);
    CBackgroundDlg& dlg = Open();
    dlg.Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(&dlg));

    // The switch on with an empty list: running with nothing to show.
    CGuiDriver::Click(&dlg.m_chkOwnImages);
    // A real click, then a wait until the dialog reports the switch on.
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return dlg.OwnBackgroundsOn(); }));
    EXPECT_TRUE(dlg.Images().IsRunning());
    EXPECT_EQ(*dlg.CurrentTexture(), 0u);
    // The switch is saved at once, before any picture is added.
    EXPECT_EQ(Saved("OwnImage"), "1");

    Choose(first);
    Choose(second);
    EXPECT_EQ(Rows(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(Saved("ImageSum"), "2");
    EXPECT_EQ(Saved("ImageList1"), second);
    // first.png takes texture 100, the first successful load. RunUntil waits for the timer to pick
    // it.
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return *dlg.CurrentTexture() == 100u; }));
    EXPECT_EQ(dlg.StateText(0), "ON");

    // SetValue, unlike ChangeValue, sends the text event, so the interval is saved as the user
    // would type it.
    dlg.m_edInterval->SetValue("7");
    EXPECT_EQ(Saved("ImageTime"), "7");

    // Row 0, texture 100, is selected so that Remove takes it and hands its texture back for
    // deletion.
    dlg.m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    CGuiDriver::SendCommand(&dlg.m_btnRemove, wxEVT_BUTTON);
    CGuiDriver::Yield();
    EXPECT_EQ(m_textures.m_deleted, std::vector<unsigned int>{100});
    EXPECT_EQ(Rows(), std::vector<std::string>{second});
    EXPECT_EQ(*dlg.CurrentTexture(), 101u);  // running: the new first row at once
    EXPECT_EQ(Saved("ImageSum"), "1");
    EXPECT_EQ(Saved("ImageList0"), second);

    CGuiDriver::SendCommand(&dlg.m_btnRemoveAll, wxEVT_BUTTON);
    CGuiDriver::Yield();
    // Remove All deletes the remaining 101, so the deletion record grows in removal order.
    EXPECT_EQ(m_textures.m_deleted, (std::vector<unsigned int>{100, 101}));
    EXPECT_EQ(Saved("ImageSum"), "0");

    // Escape hides the dialog; the choices are in the file already, so a
    // program that ends now loses nothing.
    dlg.SetFocus();
    // Focus is on the dialog, so the real key press reaches it.
    CGuiDriver::PressKey(WXK_ESCAPE);
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return !dlg.IsShown(); }));
}

TEST_F(BackgroundDlgTest, PicturesThatCannotBeLoadedAreRefusedWithTheMessage)
{
    const std::string good = Picture("good.png");
    // A valid PNG whose first half becomes cut.png. The bad list also holds a missing file, a
    // four-byte text file and the picture folder itself.
    const Bytes png = Encode(TwoBands(40, 30, *wxRED, *wxRED), wxBITMAP_TYPE_PNG);
    const std::vector<std::string> bad = {
        Root() + "/pics/missing.png",
        WriteFile(Root() + "/pics/text.png", Bytes{'n', 'o', 'p', 'e'}),
        WriteFile(Root() + "/pics/cut.png", Bytes(png.begin(), png.begin() + png.size() / 2)),
        Root() + "/pics",
    };
    CBackgroundDlg& dlg = Open();
    dlg.m_chkOwnImages.SetCheck(1, true);
    Choose(good);
    // The same file twice gives two rows: a repeated path is accepted.
    Choose(good);
    EXPECT_TRUE(dlg.Images().IsRunning());
    for (const std::string& path : bad) {
        m_boxes.clear();
        // Restarted before each bad pick, since a refused picture stops the cycling, as checked
        // below.
        dlg.StartOwnImages();
        Choose(path);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"(" + path + ")image loading error."}) << path;
        EXPECT_EQ(Rows(), (std::vector<std::string>{good, good})) << path;
        EXPECT_FALSE(dlg.Images().IsRunning()) << path;
        EXPECT_EQ(dlg.m_chkOwnImages.GetCheck(), 1) << "the switch keeps its state";
    }
}

TEST_F(BackgroundDlgTest, AnEleventhPictureIsRefused)
{
    const std::string path = Picture("one.png");
    CBackgroundDlg& dlg = Open();
    // Ten adds of one file fill the list without a box; the eleventh brings the one box and the
    // count stays ten.
    for (int i = 0; i < 10; ++i) Choose(path);
    EXPECT_TRUE(m_boxes.empty());
    Choose(path);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The maximum number of background is: 10"});
    EXPECT_EQ(dlg.Images().Count(), 10);
}

TEST_F(BackgroundDlgTest, AClickOnARowShowsItsPictureWhileRunning)
{
    const std::string one = Picture("one.png"), two = Picture("two.png");
    CBackgroundDlg& dlg = Open();
    dlg.Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(&dlg));
    Choose(one);
    Choose(two);
    auto clickRow = [&](int row) {
        wxRect r;
        ASSERT_TRUE(dlg.m_list->GetItemRect(row, r));
        // Clicks 40 pixels into the row at half its height, in screen coordinates, so the real
        // list gets the mouse event.
        CGuiDriver::Click(dlg.m_list->ClientToScreen(wxPoint(r.x + 40, r.y + r.height / 2)));
        CGuiDriver::Settle();
    };
    clickRow(1);  // idle: nothing to show
    EXPECT_EQ(*dlg.CurrentTexture(), 0u);
    dlg.StartOwnImages();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return *dlg.CurrentTexture() == 100u; }));  // Repeat One: the first
    clickRow(1);  // the row already selected
    // The selection does not change, yet the click still shows row 1, texture 101, and moves the
    // ON mark.
    EXPECT_EQ(*dlg.CurrentTexture(), 101u);
    EXPECT_EQ(dlg.StateText(1), "ON");
    EXPECT_EQ(dlg.StateText(0), "OFF");
    clickRow(0);
    EXPECT_EQ(*dlg.CurrentTexture(), 100u);
}

TEST_F(BackgroundDlgTest, RowsShowThatTheyLoadAndTheFirstPictureShowsAsSoonAsItComes)
{
    const std::string one = Picture("one.png", *wxRED), two = Picture("two.png", *wxBLUE);
    CBackgroundDlg& dlg = Open();
    // Set after Open, so only the two adds below are held and both rows stay LOADING until
    // released.
    m_textures.m_hold = true;
    // Random with an interval of 0 makes every due tick draw once, which the draw counts below
    // trace.
    dlg.OnRandom();
    dlg.m_chkOwnImages.SetCheck(1, true);
    // ChangeValue sets the text without sending the text event.
    dlg.m_edInterval->ChangeValue("0");
    Choose(one);
    Choose(two);
    EXPECT_EQ(Rows(), (std::vector<std::string>{one, two}));
    EXPECT_EQ(dlg.StateText(0), "LOADING");
    EXPECT_EQ(dlg.StateText(1), "LOADING");
    // The column shows the word whole, not cut to "LOA...": the cell keeps
    // about 8 pixels of padding on each side.
    EXPECT_GE(dlg.m_list->GetColumnWidth(1), dlg.m_list->GetTextExtent("LOADING").x + 16);
    EXPECT_TRUE(dlg.Images().IsRunning()) << "the first picture added with the switch on starts the cycling";
    EXPECT_EQ(Saved("ImageSum"), "2") << "a picture being loaded is the user's choice already";

    // Nothing to pick yet: no random draw, and the pick stays due.
    const uint64_t draws = CRuntimeRand::DrawCount();
    for (int i = 0; i < 5; ++i) dlg.OnTimer();
    EXPECT_EQ(CRuntimeRand::DrawCount(), draws);
    EXPECT_EQ(*dlg.CurrentTexture(), 0u);

    // The first picture shows at the next tick; Random draws once a pick, as always.
    m_textures.Release(0);
    // one.png arrives as texture 100; its row leaves LOADING for OFF until the next tick picks it.
    EXPECT_EQ(dlg.StateText(0), "OFF");
    EXPECT_EQ(dlg.StateText(1), "LOADING");
    dlg.OnTimer();
    EXPECT_EQ(CRuntimeRand::DrawCount(), draws + 1);
    EXPECT_EQ(*dlg.CurrentTexture(), 100u);
    EXPECT_EQ(dlg.StateText(0), "ON");

    // two.png's held request is now at index 0 and arrives as 101.
    m_textures.Release(0);
    EXPECT_EQ(dlg.StateText(1), "OFF");
    for (int i = 0; i < 3; ++i) dlg.OnTimer();
    // Three ticks at interval 0 draw three times, on top of the one above: draws + 4.
    EXPECT_EQ(CRuntimeRand::DrawCount(), draws + 4) << "an interval of 0: a pick every tick";
    const unsigned int shown = *dlg.CurrentTexture();
    EXPECT_TRUE(shown == 100u || shown == 101u) << shown;
    // Textures start at 100 and come in row order here, so shown - 100 is the row.
    EXPECT_EQ(dlg.StateText(shown - 100), "ON");
}

TEST_F(BackgroundDlgTest, APictureThatFailsWhileLoadingIsRefusedAsIfAtOnce)
{
    const std::string good = Picture("good.png");
    // A .jpg file the picture reader fails on, so its held load later ends in texture 0.
    const std::string bad = WriteFile(Root() + "/pics/bad.jpg", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xD9});
    CBackgroundDlg& dlg = Open();
    dlg.m_chkOwnImages.SetCheck(1, true);
    Choose(good);
    ASSERT_TRUE(dlg.Images().IsRunning());
    // Holding starts after good has loaded, so only bad's request waits.
    m_textures.m_hold = true;
    Choose(bad);
    EXPECT_EQ(Rows(), (std::vector<std::string>{good, bad}));
    EXPECT_TRUE(m_boxes.empty());
    // The box waits for the user: the list must be saved before it shows.
    std::string savedAtTheBox;
    // The hook records the saved count at the moment the box appears, showing that the failed row
    // is dropped and the list saved before the user sees the box.
    GetPlatformSeams().messageBox = [&](const std::string& text, const std::string& caption, long style) {
        savedAtTheBox = Saved("ImageSum");
        m_boxes.push_back({text, caption, style});
        return IDOK;
    };
    // Hands over bad's held load, which Make turns into 0.
    m_textures.Release(0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"(" + bad + ")image loading error."});
    EXPECT_EQ(savedAtTheBox, "1");
    EXPECT_EQ(Rows(), std::vector<std::string>{good});
    EXPECT_FALSE(dlg.Images().IsRunning());
    EXPECT_EQ(dlg.m_chkOwnImages.GetCheck(), 1) << "the switch keeps its state";
    EXPECT_EQ(Saved("ImageSum"), "1");
    EXPECT_EQ(Saved("ImageList0"), good);
}

TEST_F(BackgroundDlgTest, ASavedPictureThatFailsWhileLoadingStaysListedAndTheCyclingGoesOn)
{
    const std::string good = Picture("good.png");
    // Saved first in the list, a file the reader fails on; both loads are held when the dialog
    // opens.
    const std::string bad = WriteFile(Root() + "/pics/bad.png", Bytes{0x89, 'P', 'N', 'G', 0, 0});
    Key("OwnImage", "1");
    SavedList({bad, good});
    m_textures.m_hold = true;
    CBackgroundDlg& dlg = Open();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(dlg.StateText(0), "LOADING");
    EXPECT_TRUE(dlg.Images().IsRunning());
    // The first release is bad and fails; the second is good and takes texture 100.
    m_textures.Release(0);
    m_textures.Release(0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"(" + bad + ")image loading error."});
    EXPECT_EQ(Rows(), (std::vector<std::string>{bad, good}));
    EXPECT_EQ(dlg.StateText(0), "ERROR");
    EXPECT_EQ(dlg.StateText(1), "OFF");
    // As at a start that loaded each picture at once: the saved switch started the cycling after the error.
    EXPECT_TRUE(dlg.Images().IsRunning());
    dlg.OnTimer();
    EXPECT_EQ(*dlg.CurrentTexture(), 100u);
}

TEST_F(BackgroundDlgTest, RemovingARowThatLoadsDropsItsPicture)
{
    const std::string a = Picture("a.png"), b = Picture("b.png"), c = Picture("c.png");
    CBackgroundDlg& dlg = Open();
    m_textures.m_hold = true;
    Choose(a);
    Choose(b);
    Choose(c);
    ASSERT_EQ(m_textures.m_held.size(), 3u);
    // The ticket of b, the middle row, which Remove must cancel.
    const unsigned int ticketB = m_textures.m_held[1].ticket;
    dlg.m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    CGuiDriver::SendCommand(&dlg.m_btnRemove, wxEVT_BUTTON);
    CGuiDriver::Yield();
    EXPECT_EQ(m_textures.m_cancelled, std::vector<unsigned int>{ticketB});
    EXPECT_EQ(Rows(), (std::vector<std::string>{a, c}));
    // Were its picture to come all the same, it would be deleted, not shown.
    m_textures.Release(1);
    // Release(1) is b, still in the held record since cancelling only notes the ticket; its
    // texture 100 is deleted at once.
    EXPECT_EQ(m_textures.m_deleted, std::vector<unsigned int>{100});
    // The remaining held loads, a and then c, arrive as 101 and 102, and their rows leave LOADING.
    m_textures.Release(0);
    m_textures.Release(0);
    EXPECT_EQ(dlg.StateText(0), "OFF");
    EXPECT_EQ(dlg.StateText(1), "OFF");

    m_textures.m_cancelled.clear();
    // A new held load, so that Remove All must cancel its ticket too.
    Choose(a);
    const unsigned int ticket = m_textures.m_held.back().ticket;
    CGuiDriver::SendCommand(&dlg.m_btnRemoveAll, wxEVT_BUTTON);
    CGuiDriver::Yield();
    EXPECT_EQ(m_textures.m_cancelled, std::vector<unsigned int>{ticket});
    EXPECT_TRUE(Rows().empty());
}

TEST_F(BackgroundDlgTest, ANameThatIsNotUtf8ShowsReadablyAndIsKeptByteForByte)
{
    // A name whose bytes are not valid UTF-8; the file exists under exactly those bytes.
    const std::string latin1 = Picture("caf\xE9 \xE0 la plage.png");
    const std::string missing = Root() + "/pics/r\xEAve.png";
    SavedList({latin1, missing});
    CBackgroundDlg& dlg = Open();
    // Each invalid byte appears in the row as the same three-byte sequence, while the file name
    // and the saved value keep the original bytes.
    const std::string shown = Root() + "/pics/caf\xEF\xBF\xBD \xEF\xBF\xBD la plage.png";
    EXPECT_EQ(Rows(), (std::vector<std::string>{shown, Root() + "/pics/r\xEF\xBF\xBDve.png"}));
    EXPECT_EQ(dlg.StateText(0), "OFF") << "the picture itself loads by its own name";
    EXPECT_EQ(dlg.StateText(1), "ERROR");
    std::string box = "(";
    box += Root();
    box += "/pics/r\xEF\xBF\xBDve.png)image loading error.";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
    // A mode change saves the section, so the raw names can be read back.
    dlg.OnRepeatAll();
    EXPECT_EQ(Saved("ImageList0"), latin1);
    EXPECT_EQ(Saved("ImageList1"), missing);
    // Added by the user, the same.
    Choose(latin1);
    EXPECT_EQ(Rows().back(), shown);
    EXPECT_EQ(Saved("ImageList2"), latin1);
}

// A name the settings file cannot keep would be shown for the run and gone at
// the next start: it is refused when chosen, with the music list's box, and
// the list, its pictures and the saved section stay as they were.
TEST_F(BackgroundDlgTest, ANameTheFileCannotKeepIsRefusedWhenChosen)
{
    const std::string kept = Picture("kept.png");
    Open();
    Choose(kept);
    ASSERT_EQ(Rows(), std::vector<std::string>{kept});
    // A copy taken after the one kept picture, to show that refused names leave the file
    // untouched.
    const std::string before = ReadFile(Ini());
    const std::string lineBreak = "its name holds a line break, which the settings file cannot keep";
    // Two line-break names and one path of kMaxProfileValueBytes x's plus folder and extension.
    // The path is longer than that limit before any other check, so it is refused for its length.
    struct Case {
        std::string path, why;
    } cases[] = {
        {Picture("two\nlines.png"), lineBreak},
        {Picture("carriage\r.png"), lineBreak},
        {Root() + "/pics/" + std::string(kMaxProfileValueBytes, 'x') + ".png",
         "its path is longer than the settings file can keep"},
    };
    for (const Case& c : cases) {
        m_boxes.clear();
        Choose(c.path);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, "The file cannot be added to the background list: " + c.why + ".\n" + c.path);
        EXPECT_EQ(m_boxes[0].caption, "ERROR");
        EXPECT_EQ(Rows(), std::vector<std::string>{kept});
        EXPECT_EQ(ReadFile(Ini()), before);
    }
    // Each refusal comes before any load: m_next moved from 100 only once.
    EXPECT_EQ(m_textures.m_next, 101u) << "only the kept picture was loaded";
    // Reopened after forgetting profiles, the list is read from the file alone and holds only the
    // kept path.
    ForgetPrivateProfiles();
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string>{kept});
}
