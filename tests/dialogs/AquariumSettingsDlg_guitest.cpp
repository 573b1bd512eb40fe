// The aquarium settings dialog on the screen of the test run: alone, and
// opened from the tool bar over the running tank.
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "common/LiveSettingsTestAccess.h"
#include "common/TestEnvironment.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AquariumSettingsDlg.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "settings/AquariumSettings.h"
#include "settings/WaveOutVolume.h"
#include "view/AquariumCanvas.h"
#include "view/EffectSoundPlayer.h"
#include "wx/GuiTest.h"
#include "wx/RunningAquarium.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

template <typename T>
T* FindOpen()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* t = dynamic_cast<T*>(w); t && t->IsShown() && !t->IsBeingDeleted()) return t;
    return nullptr;
}

// Runs script inside the loop of whatever modal dialog of type T opens next,
// once it is on the screen; the script ends it.
template <typename T>
class WhenOpen {
public:
    explicit WhenOpen(std::function<void(T&)> script) : m_script(std::move(script))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            T* dialog = FindOpen<T>();
            if (m_ran || !dialog || !dialog->IsModal()) return;
            m_timer.Stop();
            m_ran = true;
            CGuiDriver::WaitShown(dialog);
            m_script(*dialog);
        });
        m_timer.Start(30);
    }
    ~WhenOpen() { m_timer.Stop(); }
    bool Ran() const { return m_ran; }

private:
    std::function<void(T&)> m_script;
    wxTimer m_timer;
    bool m_ran = false;
};

class AquariumSettingsDialog : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        m_level = CWaveOutVolume::Get();
        m_live.WriteDefaults();
    }
    void TearDown() override
    {
        CGuiDriver::CloseAllTopLevels();
        CEffectSoundPlayer::SetVolumeSeam(nullptr);
        CWaveOutVolume::Set(m_level);
        TestEnvironment::TearDown();
    }
    // Opens the dialog modally with the script inside its loop; its result.
    int Run(const std::function<void(CAquariumSettingsDlg&)>& script, std::optional<COLORREF> chosen = std::nullopt)
    {
        CAquariumSettingsDlg dialog(nullptr, m_live);
        dialog.m_chooseColour = [chosen] { return chosen; };
        WhenOpen<CAquariumSettingsDlg> when([&](CAquariumSettingsDlg& d) {
            script(d);
            if (d.IsModal()) d.EndModal(IDCANCEL);
        });
        const int result = dialog.ShowModal();
        EXPECT_TRUE(when.Ran());
        return result;
    }
    static std::string Key(const char* key) { return GetPrivateProfileString("Aquarium Settings", key, "?", SettingsFilePath()); }

    uint32_t m_level = 0;
    CLiveSettings m_live;
    AquariumSettings& m_record = LiveSettingsTestAccess::Record(m_live);
};

}  // namespace

// The file of a fresh start, as the dialog shows it: the green that the
// defaults write in hexadecimal, the automatic backdrop, the sliders.
TEST_F(AquariumSettingsDialog, OpensWithWhatTheFileHolds)
{
    Run([this](CAquariumSettingsDlg& d) {
        EXPECT_EQ(d.GetTitle(), "Pelagora");
        EXPECT_EQ(d.GetClientSize(), wxSize(488, 486));
        EXPECT_EQ(d.m_clrBackColor.GetColor(), wxColour(0, 187, 0));
        EXPECT_EQ(d.m_clrBackColor1.GetColor(), wxColour(0, 255, 0));
        EXPECT_EQ(d.m_clrBackColor2.GetColor(), wxColour(255, 0, 0));
        EXPECT_EQ(d.m_clrFrontColor.GetColor(), wxColour(255, 255, 255));
        const struct {
            int id;
            bool lit;
        } pictures[] = {{1046, true}, {1049, false}, {1048, false}, {1050, false}, {1047, true},
                        {1044, false}, {1045, false}, {1006, false}, {1008, true}};
        for (const auto& p : pictures) EXPECT_EQ(d.IsPictureLit(p.id), p.lit) << p.id;
        EXPECT_EQ(d.m_sliderBubbleCount.GetPos(), 190);
        EXPECT_EQ(d.m_sliderSound.GetPos(), 32767);
        EXPECT_EQ(d.m_sliderLight.GetPos(), 0);
        EXPECT_EQ(d.m_sliderBubbleSpeed.GetPos(), 1);
        // Shown and hidden as the template has them.
        EXPECT_TRUE(d.m_clrBackColor.IsShown());
        EXPECT_FALSE(d.m_clrFrontColor1.IsShown());
        EXPECT_FALSE(d.m_btnOK.IsShown());
        EXPECT_FALSE(d.m_btnAbout.IsShown());
        // The first tick applies what the file asked for.
        ASSERT_TRUE(CGuiDriver::RunUntil([this] { return m_record.backAutoGradient == 1; }));
        EXPECT_EQ(m_record.backFixed, 0);
        EXPECT_EQ(m_record.backColor, 0x00BB00u);
        EXPECT_EQ(m_record.showWater, 0);
    });
    EXPECT_EQ(Key("BACKCOLOR"), "47872");
}

// A change made just before the dialog ends is saved and applied by the ending
// itself, whichever way it ends.
TEST_F(AquariumSettingsDialog, EveryWayOutSavesAndApplies)
{
    const struct {
        const char* way;
        std::function<void(CAquariumSettingsDlg&)> end;
        int result;
    } ways[] = {
        {"OK", [](CAquariumSettingsDlg& d) { CGuiDriver::SendCommand(&d.m_btnOK, wxEVT_BUTTON); }, IDOK},
        {"Cancel", [](CAquariumSettingsDlg& d) { CGuiDriver::SendCommand(&d.m_btnCancel, wxEVT_BUTTON); }, IDCANCEL},
        {"Enter", [](CAquariumSettingsDlg& d) { CGuiDriver::SendKey(&d, wxEVT_CHAR_HOOK, WXK_RETURN); }, IDOK},
        {"Escape", [](CAquariumSettingsDlg& d) { CGuiDriver::SendKey(&d, wxEVT_CHAR_HOOK, WXK_ESCAPE); }, IDCANCEL},
        {"close box", [](CAquariumSettingsDlg& d) { d.Close(); }, IDCANCEL},
    };
    for (const auto& w : ways) {
        m_record.lockBack = 0;
        const int result = Run([&](CAquariumSettingsDlg& d) {
            ASSERT_FALSE(d.IsPictureLit(1045));
            // No tick can come between the click and the end.
            CGuiDriver::SendMouse(&d.m_picLockBack, wxEVT_LEFT_DOWN, wxPoint(3, 3));
            ASSERT_TRUE(d.IsPictureLit(1045));
            w.end(d);
            EXPECT_FALSE(d.IsModal()) << w.way;
        });
        EXPECT_EQ(result, w.result) << w.way;
        EXPECT_EQ(m_record.lockBack, 1) << w.way;
        EXPECT_EQ(Key("CHECK LOCKBACK"), "1") << w.way;
        ASSERT_TRUE(WritePrivateProfileString("Aquarium Settings", "CHECK LOCKBACK", "0", SettingsFilePath()));
    }
}

// Pictures and swatches through the pointer, as the user clicks them.
TEST_F(AquariumSettingsDialog, ClicksOnLampsBoxesAndSwatches)
{
    Run(
        [this](CAquariumSettingsDlg& d) {
            CGuiDriver::Click(&d.m_picBackFixed);
            ASSERT_TRUE(CGuiDriver::RunUntil([&] { return d.IsPictureLit(1048); }));
            EXPECT_FALSE(d.IsPictureLit(1047));
            EXPECT_FALSE(d.IsPictureLit(1050));
            CGuiDriver::Click(&d.m_picLockFore);
            ASSERT_TRUE(CGuiDriver::RunUntil([&] { return d.IsPictureLit(1044); }));
            CGuiDriver::Click(&d.m_clrBackColor);
            ASSERT_TRUE(CGuiDriver::RunUntil([&] { return d.m_clrBackColor.GetColor() == wxColour(0x11, 0x22, 0x33); }));
            // Within a tick the tank has it.
            ASSERT_TRUE(CGuiDriver::RunUntil([this] { return m_record.backColor == 0x332211u && m_record.backFixed == 1; }));
            EXPECT_EQ(m_record.lockFore, 1);
        },
        0x332211);
    EXPECT_EQ(Key("BACKCOLOR"), std::to_string(0x332211));
    // A cancelled colour dialog changes nothing.
    Run([](CAquariumSettingsDlg& d) {
        CGuiDriver::Click(&d.m_clrFrontColor);
        CGuiDriver::Settle();
        EXPECT_EQ(d.m_clrFrontColor.GetColor(), wxColour(255, 255, 255));
        EXPECT_EQ(d.m_form.m_crFrontColor, 0xFFFFFFu);
    });
}

// The volume slider sets the level of the program's own sounds: the effect
// channel follows at once.
TEST_F(AquariumSettingsDialog, VolumeSliderSetsTheEffectChannelsLevel)
{
    std::vector<uint32_t> levels;
    CEffectSoundPlayer::SetVolumeSeam([&](uint32_t level) { levels.push_back(level); });
    Run([&](CAquariumSettingsDlg& d) {
        d.m_sliderSound.SetFocus();
        CGuiDriver::RunUntil([&] { return d.m_sliderSound.HasFocus(); });
        CGuiDriver::PressKey(WXK_END);
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return d.m_sliderSound.GetPos() == 65535; }));
        EXPECT_EQ(CWaveOutVolume::Get(), 0u);
        CGuiDriver::PressKey(WXK_HOME);
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return d.m_sliderSound.GetPos() == 0; }));
        EXPECT_EQ(CWaveOutVolume::Get(), 0xFFFFu);
    });
    ASSERT_GE(levels.size(), 2u);
    EXPECT_NE(std::find(levels.begin(), levels.end(), 0u), levels.end());
    EXPECT_EQ(levels.back(), 0xFFFFu);
    EXPECT_EQ(m_record.volume, 0);
}

// Both About controls are hidden in the template; their commands open the About box.
TEST_F(AquariumSettingsDialog, AboutCommandsOpenTheAboutBox)
{
    for (int id : {1004, 1005}) {
        int opened = 0;
        Run([&](CAquariumSettingsDlg& d) {
            WhenOpen<CAboutDlg> about([&](CAboutDlg& box) {
                ++opened;
                box.EndModal(IDCANCEL);
            });
            wxWindow* control = d.FindWindow(id);
            ASSERT_NE(control, nullptr);
            if (id == 1004) CGuiDriver::SendCommand(control, wxEVT_BUTTON);
            else CGuiDriver::SendMouse(control, wxEVT_LEFT_DOWN, wxPoint(1, 1));
            EXPECT_TRUE(d.IsModal());
        });
        EXPECT_EQ(opened, 1) << id;
    }
}

namespace {

// The aquarium itself, started as the user starts it.
class AquariumWithSettings : public AquariumSettingsDialog {
protected:
    void SetUp() override
    {
        AquariumSettingsDialog::SetUp();
        m_frame = StartAquariumWithoutHunters();
        ASSERT_NE(m_frame, nullptr);
    }
    CAquariumView& View() { return m_frame->View(); }

    CMainFrame* m_frame = nullptr;
};

}  // namespace

TEST_F(AquariumWithSettings, ToolBarOpensItAndTheBubbleSliderChangesTheTankAtOnce)
{
    const wxPoint at(600, 400);
    CGuiDriver::MoveMouse(at);
    CGuiDriver::Click(at, 3);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return ViewTestAccess::ToolPopup(View()).IsOpen(); }));
    wxWindow* bar = ViewTestAccess::ToolPopup(View()).Window();
    ASSERT_TRUE(CGuiDriver::WaitShown(bar));
    wxWindow* settings = bar->FindWindow(1003);
    ASSERT_NE(settings, nullptr);

    int before = -1, slider = -1, after = -1;
    long took = -1;   // frames drawn from the slider's first move to the new count
    // Here, not in the callback: the slider's handler may outlive the callback.
    long movedAt = 0;
    bool moved = false;
    WhenOpen<CAquariumSettingsDlg> when([&](CAquariumSettingsDlg& d) {
        // The first tick has applied the file: 190 in the setting, 10 bubbles drawn.
        CGuiDriver::RunUntil([&] { return ViewTestAccess::Bubbles(View()).Count() == 200 - d.m_sliderBubbleCount.GetPos(); });
        before = ViewTestAccess::Bubbles(View()).Count();
        // A press above the thumb pages toward the top end: more bubbles.
        // Counted in frames, not time, so a loaded machine measures the same.
        d.m_sliderBubbleCount.Bind(wxEVT_SLIDER, [&](wxCommandEvent& e) {
            if (!moved) movedAt = m_frame->Canvas()->FramesPresented();
            moved = true;
            e.Skip();
        });
        const wxRect r = d.m_sliderBubbleCount.GetScreenRect();
        CGuiDriver::Click(wxPoint(r.x + r.width / 2, r.y + r.height / 5));
        CGuiDriver::RunUntil([&] { return moved; });
        slider = d.m_sliderBubbleCount.GetPos();
        CGuiDriver::RunUntil([&] { return ViewTestAccess::Bubbles(View()).Count() == 200 - slider; });
        took = m_frame->Canvas()->FramesPresented() - movedAt;
        after = ViewTestAccess::Bubbles(View()).Count();
        if (const char* shot = std::getenv("PELAGORA_SHOT_AQUARIUM_SETTINGS")) {
            CGuiDriver::RunFor(300);
            CGuiDriver::SavePng(CGuiDriver::ScreenShot(), shot);
        }
        // The key goes where the keyboard is: to the dialog once it has it.
        CGuiDriver::RunUntil([&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && wxGetTopLevelParent(focus) == &d;
        });
        CGuiDriver::PressKey(WXK_ESCAPE);
        // A lost key would hold the test in the dialog's loop until its limit.
        if (!CGuiDriver::RunUntil([&] { return !d.IsModal(); })) {
            ADD_FAILURE() << "Escape did not close the dialog";
            d.EndModal(IDCANCEL);
        }
    });
    CGuiDriver::Click(settings, 1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return when.Ran() && !FindOpen<CAquariumSettingsDlg>(); }));
    EXPECT_EQ(before, 10);
    EXPECT_LT(slider, 190);
    EXPECT_EQ(after, 200 - slider);
    EXPECT_LT(took, 100);   // a second's worth of 10 ms ticks
    EXPECT_EQ(View().LiveSettings().Record().bubbleNum, slider);
    EXPECT_EQ(Key("QIPAONUM"), std::to_string(slider));
    // The bar closed after the dialog, its tool unchanged.
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !ViewTestAccess::ToolPopup(View()).IsOpen(); }));
    EXPECT_EQ(ViewTestAccess::ToolPopup(View()).m_nTool, 1047);
    EXPECT_TRUE(m_exits.empty());
}
