// The fish and plants settings dialogs as windows: their handlers driven
// with the events the window system hands them, and what they paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "controls/DrawTools.h"
#include "controls/PaintCanvas.h"
#include "dialogs/FishSettingsDlg.h"
#include "dialogs/PlantsSettingsDlg.h"
#include "platform/PrivateProfile.h"
#include "settings/AquariumSettings.h"
#include "wx/GuiDriver.h"

using namespace pelagora::controls;
using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;

namespace {

// Counts as their owner keeps them, with no fish and no scene behind them;
// the fish counts' owner has "Fish Number" written for every set, as the
// population's file observer does.
class FakeCounts : public IKindCounts {
public:
    FakeCounts(int kinds, bool fishNumber) : m_counts(static_cast<size_t>(kinds)), m_bFishNumber(fishNumber) {}
    int Count(int kind) const override { return m_counts[static_cast<size_t>(kind)]; }
    void SetCounts(std::span<const int> counts) override
    {
        std::copy_n(counts.begin(), std::min(counts.size(), m_counts.size()), m_counts.begin());
        if (m_bFishNumber) m_file.OnFishCountsChanged(*this);
    }
    void Reset() { std::fill(m_counts.begin(), m_counts.end(), 0); }

private:
    std::vector<int> m_counts;
    bool m_bFishNumber;
    CFishNumberFile m_file;
};

class GridDialogTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
    }
    void TearDown() override
    {
        CGuiDriver::CloseAllTopLevels();
        TestEnvironment::TearDown();
    }

    std::unique_ptr<CGridSettingsDlg> Make(bool plants)
    {
        if (plants) return std::make_unique<CPlantsSettingsDlg>(nullptr, m_plants);
        return std::make_unique<CFishSettingsDlg>(nullptr, m_fish);
    }
    static wxPoint CellCentre(CGridSettingsDlg& dlg, int i)
    {
        const CCountGrid::CellRect r = dlg.Grid().Cell(i);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static std::string FileValue(const CountGridRules& rules, int i)
    {
        ForgetPrivateProfiles();
        return GetPrivateProfileString(rules.section, rules.keyPrefix + std::to_string(i), "<none>", SettingsFilePath());
    }
    int Applied(bool plants, int i) const { return plants ? m_plants.Count(i) : m_fish.Count(i); }

    FakeCounts m_fish{kFishKinds, true};
    FakeCounts m_plants{kPlantKinds, false};
};

}  // namespace

// A change made just before the dialog ends, with no tick of its timer in
// between, still reaches the file and the tank.
TEST_F(GridDialogTest, EveryWayOutSavesTheLastChange)
{
    struct Way {
        const char* name;
        std::function<void(CGridSettingsDlg&)> leave;
    } ways[] = {
        {"Escape", [](CGridSettingsDlg& d) { CGuiDriver::SendKey(&d, wxEVT_CHAR_HOOK, WXK_ESCAPE); }},
        {"Enter", [](CGridSettingsDlg& d) { CGuiDriver::SendKey(&d, wxEVT_CHAR_HOOK, WXK_RETURN); }},
        {"close box", [](CGridSettingsDlg& d) {
             CGuiDriver::SendMouse(&d, wxEVT_LEFT_DOWN, d.Caption().CloseBoxRect(d.GetSize()).GetPosition() + wxPoint(8, 8));
         }},
        {"window closed", [](CGridSettingsDlg& d) { d.Close(); }},
    };
    for (bool plants : {false, true}) {
        for (const Way& way : ways) {
            m_fish.Reset();
            m_plants.Reset();
            auto dlg = Make(plants);
            dlg->Show();
            EXPECT_EQ(FileValue(dlg->Grid().Rules(), 2), "<none>") << way.name;
            CGuiDriver::SendMouse(dlg->GridWindow(), wxEVT_LEFT_DOWN, CellCentre(*dlg, 2 + plants));
            CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, 'A');
            CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, 'a');
            way.leave(*dlg);
            const int cell = 2 + plants, expected = plants ? 1 : 2;
            EXPECT_FALSE(dlg->IsShown()) << way.name;
            EXPECT_EQ(FileValue(dlg->Grid().Rules(), cell), std::to_string(expected)) << way.name << (plants ? " plants" : " fish");
            EXPECT_EQ(Applied(plants, cell), expected) << way.name << (plants ? " plants" : " fish");
            // The next opening shows what was saved.
            auto again = Make(plants);
            EXPECT_EQ(again->Grid().Count(cell), expected) << way.name;
            std::remove(SettingsFilePath().c_str());
            ForgetPrivateProfiles();
        }
    }
}

TEST_F(GridDialogTest, MouseAndKeysOnTheWindow)
{
    auto mouse = [](wxWindow* w, wxEventType type, const wxPoint& at, int wheel = 0) {
        wxMouseEvent e(type);
        e.SetEventObject(w);
        e.SetPosition(at);
        e.m_wheelRotation = wheel;
        e.m_wheelDelta = 120;
        w->GetEventHandler()->ProcessEvent(e);
    };
    auto dlg = Make(false);
    dlg->Show();
    wxWindow* grid = dlg->GridWindow();
    const wxPoint c7 = CellCentre(*dlg, 7);
    struct Step {
        const char* what;
        std::function<void()> act;
        int selected, count7;
    } steps[] = {
        // Press, release, the double click and its release: selected once, added once.
        {"double click", [&] {
             for (wxEventType t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) mouse(grid, t, c7);
         }, 7, 1},
        {"wheel up", [&] { mouse(grid, wxEVT_MOUSEWHEEL, c7, 120); }, 7, 2},
        {"wheel down", [&] { mouse(grid, wxEVT_MOUSEWHEEL, c7, -120); }, 7, 1},
        {"right double click", [&] { mouse(grid, wxEVT_RIGHT_DCLICK, c7); }, 7, 0},
        {"right arrow", [&] { CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, WXK_RIGHT); }, 8, 0},
        {"left arrow and A", [&] {
             CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, WXK_LEFT);
             CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, 'A');
         }, 7, 1},
        {"Add button", [&] { CGuiDriver::SendCommand(&dlg->m_btnAdd, wxEVT_BUTTON); }, 7, 2},
        {"Delete button", [&] { CGuiDriver::SendCommand(&dlg->m_btnDelete, wxEVT_BUTTON); }, 7, 1},
        {"click on the link's line", [&] { mouse(grid, wxEVT_LEFT_DOWN, wxPoint(300, 500)); }, -1, 1},
        {"A with nothing selected", [&] { CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, 'A'); }, -1, 1},
        {"Clear button", [&] { CGuiDriver::SendCommand(&dlg->m_btnClear, wxEVT_BUTTON); }, -1, 0},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(dlg->Grid().Selected(), s.selected) << s.what;
        EXPECT_EQ(dlg->Grid().Count(7), s.count7) << s.what;
        EXPECT_TRUE(dlg->IsShown()) << s.what;
    }
    EXPECT_EQ(dlg->TotalText(), "Total(Max:50): 0");
    EXPECT_EQ(Make(true)->TotalText(), "");
}

// The picture lies under the cells, each count stands in its cell's top
// left corner, and the selected cell shows an inverted ellipse.
TEST_F(GridDialogTest, PaintsPictureCountsAndSelection)
{
    for (bool plants : {false, true}) {
        auto dlg = Make(plants);
        const CCountGrid::CellRect r = dlg->Grid().Cell(7);
        const wxImage before = dlg->RenderClient();
        // The grid picture is there: the cell is not the bare grey ground.
        const wxPoint mid = CellCentre(*dlg, 7);
        EXPECT_FALSE(before.GetRed(mid.x, mid.y) == 115 && before.GetGreen(mid.x, mid.y) == 115) << plants;

        CGuiDriver::SendMouse(dlg->GridWindow(), wxEVT_LEFT_DOWN, mid);
        CGuiDriver::SendKey(dlg.get(), wxEVT_CHAR_HOOK, 'A');
        const wxImage after = dlg->RenderClient();
        int changedInNumber = 0, changedInCorner = 0;
        // The corners' 14 x 14 pixels lie outside the ellipse: only a digit changes them.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x) {
                if (before.GetRed(r.left + x, r.top + y) != after.GetRed(r.left + x, r.top + y)) ++changedInNumber;
                if (before.GetRed(r.right - 1 - x, r.top + y) != after.GetRed(r.right - 1 - x, r.top + y)) ++changedInCorner;
            }
        EXPECT_GT(changedInNumber, 4) << "the count 1 is drawn over the 0, " << plants;
        EXPECT_EQ(changedInCorner, 0) << plants;
        // The ellipse: the middle inverted, the corner's pixels not.
        EXPECT_EQ(after.GetRed(mid.x, mid.y), 255 - before.GetRed(mid.x, mid.y)) << plants;
        EXPECT_EQ(after.GetBlue(mid.x, mid.y), 255 - before.GetBlue(mid.x, mid.y)) << plants;
        EXPECT_EQ(after.GetRed(r.left + 1, r.bottom - 2), before.GetRed(r.left + 1, r.bottom - 2)) << plants;
        // Another cell is untouched.
        const wxPoint other = CellCentre(*dlg, 3);
        EXPECT_EQ(after.GetRed(other.x, other.y), before.GetRed(other.x, other.y)) << plants;
    }
}

namespace {

// The dark pixels of a painted caption: how many, and the columns they span.
struct Ink {
    int count = 0, left = -1, right = -1;
};
Ink InkIn(const wxImage& image, const wxRect& area)
{
    Ink ink;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            if (r + g + b >= 3 * 110) continue;
            ++ink.count;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

}  // namespace

// Each icon button of the two dialogs shows its icon and its whole caption
// side by side: no letter lies under the icon or touches it, none reaches the
// frame at the right, in the plain, focused and pressed looks. The icon is a
// solid stand-in of the size the dialog gives, so that it can be told apart.
TEST_F(GridDialogTest, IconButtonsShowTheirWholeCaptionsBesideTheIcon)
{
    const wxColour kIcon(255, 0, 255);
    wxImage solid(16, 16);
    solid.SetRGB(wxRect(0, 0, 16, 16), kIcon.Red(), kIcon.Green(), kIcon.Blue());
    struct Look {
        const char* name;
        bool focused, pressed;
    } looks[] = {{"plain", false, false}, {"focused", true, false}, {"pressed", true, true}};
    for (bool plants : {false, true}) {
        auto dlg = Make(plants);
        for (CHoverButton* button : {&dlg->m_btnAdd, &dlg->m_btnDelete, &dlg->m_btnRandom, &dlg->m_btnClear}) {
            const wxString label = button->GetLabel();
            const wxSize size = button->GetSize();
            // The caption alone, as the button draws it, on the button's grey.
            PaintCanvas alone(size.x + 40, size.y, wxColour(195, 195, 200));
            alone.Dc().SetFont(button->GetFont());
            DrawPrefixText(alone.Dc(), label, wxPoint(10, 1), *wxBLACK, false);
            const Ink whole = InkIn(alone.Image(), wxRect(0, 0, size.x + 40, size.y));
            ASSERT_GT(whole.count, 10) << label;

            button->SetIcons(wxBitmap(solid), wxBitmap(solid), 16, 16);
            for (const Look& look : looks) {
                SCOPED_TRACE(std::string(label.utf8_str()) + ", " + look.name + (plants ? ", plants" : ", fish"));
                CHoverButton::ItemState state;
                state.focused = look.focused;
                state.pressed = look.pressed;
                PaintCanvas canvas(size.x, size.y, wxColour(115, 115, 115));
                button->DrawItem(canvas.Dc(), wxRect(size), state, label, button->GetFont());
                const wxImage& image = canvas.Image();
                int iconRight = -1;
                for (int y = 0; y < size.y; ++y)
                    for (int x = 0; x < size.x; ++x)
                        if (PaintCanvas::At(image, x, y) == kIcon) iconRight = std::max(iconRight, x);
                ASSERT_GE(iconRight, 0) << "no icon drawn";
                // Inside the rounded outline and the two pixels of edge.
                const Ink ink = InkIn(image, wxRect(2, 2, size.x - 4, size.y - 4));
                EXPECT_EQ(ink.right - ink.left, whole.right - whole.left) << "the caption is cut";
                EXPECT_GT(ink.left, iconRight + 1) << "the caption runs under or against the icon";
                // The frame's right side is three pixels wide on the edge's last column.
                EXPECT_LT(ink.right, size.x - 2 - 2) << "the caption reaches the frame";
            }
        }
    }
}
