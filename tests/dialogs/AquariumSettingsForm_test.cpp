/*
 * Tests for the form that sits between the settings dialog and the "Aquarium Settings" section of
 * the settings file. Each test builds a form over a CLiveSettings, then either sets the form's
 * fields directly or writes keys with WritePrivateProfileString. It then calls LoadSettings,
 * SaveSettings or a command handler, and checks the form's fields, the live record, the kept
 * phases, or the section's lines and bytes. Where a table runs several cases against the file, the
 * loop calls ForgetPrivateProfiles and deletes the file before each row, so a row reads only the
 * keys it wrote. The fixture saves the wave-out volume before each test and restores it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/LiveSettingsTestAccess.h"
#include "common/IniSection.h"
#include "common/TestEnvironment.h"
#include "dialogs/AquariumSettingsForm.h"
#include "platform/PrivateProfile.h"
#include "settings/AquariumSettings.h"
#include "settings/WaveOutVolume.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;

namespace {

// The one section that every helper reads and writes; the byte-level tests expect its header to be
// "[Aquarium Settings]".
const char* const kSection = "Aquarium Settings";

// Member order matters: m_record and m_form are both initialised from m_live, and members are
// built in declaration order, so m_live must come before them.
class AquariumSettingsFormTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Saved because OnScroll with a vertical slider sets the system level, and that must not
        // carry over into later tests.
        m_level = CWaveOutVolume::Get();
    }
    void TearDown() override
    {
        CWaveOutVolume::Set(m_level);
        TestEnvironment::TearDown();
    }
    static void Write(const std::string& key, const std::string& text)
    {
        // ASSERT_TRUE in a void helper returns only from the helper. A failed write still fails
        // the test, but the caller goes on running.
        ASSERT_TRUE(WritePrivateProfileString(kSection, key, text, SettingsFilePath()));
    }
    // A missing key reads as "?", so an absent key can be told apart from one written with empty
    // text.
    static std::string Read(const std::string& key) { return GetPrivateProfileString(kSection, key, "?", SettingsFilePath()); }
    // The section's lines in file order, used where a test checks key order and not just values.
    std::vector<std::string> Lines() { return SectionLines(ReadFile(SettingsFilePath()), kSection); }

    // The wave-out level in force before the test, put back in TearDown.
    uint32_t m_level = 0;
    CLiveSettings m_live;
    // Direct access to the record the form applies to, so tests can seed fields the form does not
    // own and read what SaveSettings applied.
    AquariumSettings& m_record = LiveSettingsTestAccess::Record(m_live);
    // The shared form. Tests that need a clean start build their own form over the same m_live.
    CAquariumSettingsForm m_form{m_live};
};

// The five radio lamps, in two groups: front fixed/auto and back fixed/gradient/auto. The
// brace-initialised rows in the tables below rely on this field order.
struct Flags {
    int frontFixed, frontAuto, backFixed, backGradient, backAuto;
};

// Copies the five radio flags in Flags order, so a whole group state can be checked with one
// EXPECT_EQ.
Flags FlagsOf(const CAquariumSettingsForm& f)
{
    return {f.m_bFrontFixed, f.m_bFrontAutoGradient, f.m_bBackFixed, f.m_bBackGradient, f.m_bBackAutoGradient};
}

// Needed so EXPECT_EQ can compare two Flags values.
bool operator==(const Flags& a, const Flags& b)
{
    return a.frontFixed == b.frontFixed && a.frontAuto == b.frontAuto && a.backFixed == b.backFixed &&
           a.backGradient == b.backGradient && a.backAuto == b.backAuto;
}

// Makes failures readable. For example, Flags{1, 0, 0, 0, 1} prints as "front 10 back 001".
std::ostream& operator<<(std::ostream& os, const Flags& f)
{
    return os << "front " << f.frontFixed << f.frontAuto << " back " << f.backFixed << f.backGradient << f.backAuto;
}

}  // namespace

// Each radio command lights its lamp and darkens the others of its group only,
// whatever the group showed before: none lit, several lit, or itself lit.
TEST_F(AquariumSettingsFormTest, RadioCommandsLeaveExactlyOneLampOfTheirGroupLit)
{
    using Handler = void (CAquariumSettingsForm::*)();
    // "from" is forced onto a fresh form and "to" is expected after the handler. For example,
    // "back fixed" goes from {1,1,0,1,1} to {1,1,1,0,0}: both front lamps stay lit, and only fixed
    // stays lit in the back group.
    const struct {
        const char* name;
        Handler handler;
        Flags from;
        Flags to;
    } rows[] = {
        {"front fixed", &CAquariumSettingsForm::OnFrontFixed, {0, 0, 1, 1, 1}, {1, 0, 1, 1, 1}},
        {"front fixed over both", &CAquariumSettingsForm::OnFrontFixed, {1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"front auto", &CAquariumSettingsForm::OnFrontAuto, {1, 0, 0, 1, 0}, {0, 1, 0, 1, 0}},
        {"front auto again", &CAquariumSettingsForm::OnFrontAuto, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}},
        {"back fixed", &CAquariumSettingsForm::OnBackFixed, {1, 1, 0, 1, 1}, {1, 1, 1, 0, 0}},
        {"back gradient", &CAquariumSettingsForm::OnBackGradient, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 0}},
        {"back gradient again", &CAquariumSettingsForm::OnBackGradient, {0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}},
        {"back auto", &CAquariumSettingsForm::OnBackAuto, {1, 0, 1, 1, 0}, {1, 0, 0, 0, 1}},
        {"back auto from none", &CAquariumSettingsForm::OnBackAuto, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}},
    };
    // A fresh form per row, with all five flags overwritten, so neither constructor defaults nor
    // earlier rows affect the result.
    for (const auto& r : rows) {
        CAquariumSettingsForm f{m_live};
        f.m_bFrontFixed = r.from.frontFixed;
        f.m_bFrontAutoGradient = r.from.frontAuto;
        f.m_bBackFixed = r.from.backFixed;
        f.m_bBackGradient = r.from.backGradient;
        f.m_bBackAutoGradient = r.from.backAuto;
        (f.*r.handler)();
        EXPECT_EQ(FlagsOf(f), r.to) << r.name;
    }
}

TEST_F(AquariumSettingsFormTest, CheckCommandsFlipTheirOwnFlagOnly)
{
    using Handler = void (CAquariumSettingsForm::*)();
    using Flag = uint8_t CAquariumSettingsForm::*;
    // all and handlers line up index by index: handlers[i] is expected to toggle all[i] and
    // nothing else.
    const Flag all[] = {&CAquariumSettingsForm::m_bShowWater, &CAquariumSettingsForm::m_bShowLight,
                        &CAquariumSettingsForm::m_bShowTerra, &CAquariumSettingsForm::m_bLockFore,
                        &CAquariumSettingsForm::m_bLockBack};
    const Handler handlers[] = {&CAquariumSettingsForm::OnShowWater, &CAquariumSettingsForm::OnShowLight,
                                &CAquariumSettingsForm::OnShowTerra, &CAquariumSettingsForm::OnLockFore,
                                &CAquariumSettingsForm::OnLockBack};
    for (int i = 0; i < 5; ++i) {
        CAquariumSettingsForm f{m_live};
        uint8_t before[5];
        // Snapshot of all five check flags before the first call.
        for (int k = 0; k < 5; ++k) before[k] = f.*all[k];
        (f.*handlers[i])();
        // 1 - before assumes each flag holds 0 or 1. A flag that started at 0 must read 1, and
        // every other flag must keep its value.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(f.*all[k], k == i ? 1 - before[k] : before[k]) << i << " " << k;
        (f.*handlers[i])();
        // A second call must restore the value, which shows the handler flips the flag rather than
        // setting it.
        EXPECT_EQ(f.*all[i], before[i]) << i;
    }
}

// What the file holds, as the dialog takes it: flags only for exactly 1,
// colours in decimal or hexadecimal, slider values and the background held
// to their ranges.
TEST_F(AquariumSettingsFormTest, LoadReadsEachTextForm)
{
    using Get = std::function<long long(const CAquariumSettingsForm&)>;
    // A null text means the key is never written. Each Get lambda widens its field to long long,
    // so flags, colours and ints share one expected column.
    const struct {
        const char* key;
        const char* text;  // nullptr: the key is missing
        Get get;
        // Flags count only when the leading number equals 1: "1 and more" and "01" give 1, while
        // "11", "2" and "-1" give 0. Sliders are clamped: volume to 0..65535, bubbles to 0..200,
        // background to 0..3, fog to 0..100. Light intensity is held to 1..100 and is 1 when the
        // key is missing.
        long long expected;
    } rows[] = {
        {"Show Water", "1", [](auto& f) { return f.m_bShowWater; }, 1},
        {"Show Water", "2", [](auto& f) { return f.m_bShowWater; }, 0},
        {"Show Water", nullptr, [](auto& f) { return f.m_bShowWater; }, 0},
        {"Show Light", "1 and more", [](auto& f) { return f.m_bShowLight; }, 1},
        {"Show Terra", "-1", [](auto& f) { return f.m_bShowTerra; }, 0},
        {"FRONT GUDING", "01", [](auto& f) { return f.m_bFrontFixed; }, 1},
        {"BACK AUTOJIANBIAN", "11", [](auto& f) { return f.m_bBackAutoGradient; }, 0},
        {"CHECK LOCKBACK", "yes", [](auto& f) { return f.m_bLockBack; }, 0},
        {"BACKCOLOR", "0x00BB00", [](auto& f) { return f.m_crBackColor; }, 0x00BB00},
        {"BACKCOLOR", "47872", [](auto& f) { return f.m_crBackColor; }, 0x00BB00},
        {"BACKCOLOR", " 0XbB00", [](auto& f) { return f.m_crBackColor; }, 0x00BB00},
        {"BACKCOLOR", "0x", [](auto& f) { return f.m_crBackColor; }, 0},
        {"BACKCOLOR", nullptr, [](auto& f) { return f.m_crBackColor; }, 0},
        {"FRONTCOLOR", "16777215", [](auto& f) { return f.m_crFrontColor; }, 0xFFFFFF},
        {"FRONT COLOR1", "0x0000FF", [](auto& f) { return f.m_crFrontColor1; }, 0x0000FF},
        {"FRONT COLOR2", "0010", [](auto& f) { return f.m_crFrontColor2; }, 10},
        {"BACK COLOR1", "65280", [](auto& f) { return f.m_crBackColor1; }, 0x00FF00},
        {"BACK COLOR2", "blue", [](auto& f) { return f.m_crBackColor2; }, 0},
        {"YINLIANG", "40000", [](auto& f) { return f.m_nVolume; }, 40000},
        {"YINLIANG", "70000", [](auto& f) { return f.m_nVolume; }, 65535},
        {"YINLIANG", "-5", [](auto& f) { return f.m_nVolume; }, 0},
        {"QIPAONUM", "-3", [](auto& f) { return f.m_nBubbleNum; }, 0},
        {"QIPAONUM", "250", [](auto& f) { return f.m_nBubbleNum; }, 200},
        {"QIPAONUM", "99999999999999", [](auto& f) { return f.m_nBubbleNum; }, 200},
        {"BACKGROUND", "7", [](auto& f) { return f.m_nBackground; }, 3},
        {"BACKGROUND", "-1", [](auto& f) { return f.m_nBackground; }, 0},
        {"BACKGROUND", "2", [](auto& f) { return f.m_nBackground; }, 2},
        {"FOGNONGDU", "-10", [](auto& f) { return f.m_nFogDensity; }, 0},
        {"FOGNONGDU", "101", [](auto& f) { return f.m_nFogDensity; }, 100},
        {"LIGHTQIANGDU", nullptr, [](auto& f) { return f.m_nLightIntensity; }, 1},
        {"LIGHTQIANGDU", "0", [](auto& f) { return f.m_nLightIntensity; }, 1},
        {"LIGHTQIANGDU", "500", [](auto& f) { return f.m_nLightIntensity; }, 100},
        {"LIGHTQIANGDU", "37", [](auto& f) { return f.m_nLightIntensity; }, 37},
    };
    for (const auto& r : rows) {
        // Clears profile state and deletes the file, so each row sees only its own key, or no
        // section at all when text is null.
        ForgetPrivateProfiles();
        std::remove(SettingsFilePath().c_str());
        if (r.text) Write(r.key, r.text);
        CAquariumSettingsForm f{m_live};
        f.LoadSettings();
        // The failure message names the key and its text, or "(missing)".
        EXPECT_EQ(r.get(f), r.expected) << r.key << " = " << (r.text ? r.text : "(missing)");
    }
}

TEST_F(AquariumSettingsFormTest, LoadTakesTheCyclePhasesFromTheFile)
{
    // NaN, infinity, a value beyond float range and empty text all load as phase 0, while "7.5e1"
    // loads as 75.
    const struct {
        const char* front;
        const char* back;
        float frontPhase, backPhase;
    } rows[] = {
        {"12.500000", "3", 12.5f, 3.0f},
        {"-0.25", "7.5e1", -0.25f, 75.0f},
        {"nan", "inf", 0.0f, 0.0f},
        {"1e99", "", 0.0f, 0.0f},
    };
    for (const auto& r : rows) {
        Write("LOCKFORE ROT", r.front);
        Write("LOCKBACK ROT", r.back);
        // Seeded with 99 so that a row which failed to load a phase would not pass on a leftover
        // zero.
        m_live.KeptPhases() = {99.0f, 99.0f};
        // The shared form is reused: each row overwrites both ROT keys before loading.
        m_form.LoadSettings();
        EXPECT_FLOAT_EQ(m_live.KeptPhases().front, r.frontPhase) << r.front;
        EXPECT_FLOAT_EQ(m_live.KeptPhases().back, r.backPhase) << r.back;
    }
}

// The start-up defaults write "BACKCOLOR" in hexadecimal; the dialog shows
// green, saves it in decimal, and the next opening still reads green.
TEST_F(AquariumSettingsFormTest, TheDefaultsGreenBackdropSurvivesOpeningAndSaving)
{
    // WriteDefaults stores BACKCOLOR as the hexadecimal text "0x00BB00".
    m_live.WriteDefaults();
    ASSERT_EQ(Read("BACKCOLOR"), "0x00BB00");
    m_form.LoadSettings();
    EXPECT_EQ(m_form.m_crBackColor, 0x00BB00u);
    m_form.SaveSettings();
    // SaveSettings writes colours in decimal: 0x00BB00 is 0xBB × 256 = 187 × 256 = 47872.
    EXPECT_EQ(Read("BACKCOLOR"), "47872");
    EXPECT_EQ(m_record.backColor, 0x00BB00u);
    // A second form reads the decimal text written by the first and gets the same colour back.
    CAquariumSettingsForm again{m_live};
    again.LoadSettings();
    EXPECT_EQ(again.m_crBackColor, 0x00BB00u);
    // And the rest of what the file asks for, as the dialog shows it.
    EXPECT_EQ(FlagsOf(again), (Flags{1, 0, 0, 0, 1}));
    // Default states: front fixed and back automatic lit, water off. BACK COLOR2 defaults to 255,
    // which reads back as 0x0000FF.
    EXPECT_EQ(again.m_bShowWater, 0);
    EXPECT_EQ(again.m_crBackColor1, 0x00FF00u);
    EXPECT_EQ(again.m_crBackColor2, 0x0000FFu);
    EXPECT_EQ(again.m_nVolume, 32767);
    EXPECT_EQ(again.m_nBubbleNum, 190);
    EXPECT_EQ(again.m_nLightIntensity, 1);
}

TEST_F(AquariumSettingsFormTest, SaveWritesTheTwentyFourKeysInOrderWithTheirTexts)
{
    CAquariumSettingsForm& f = m_form;
    f.m_bShowWater = 1;
    f.m_bShowLight = 0;
    f.m_bShowTerra = 1;
    f.m_bFrontFixed = 0;
    // Written as 1193046: 0x12×65536 + 0x34×256 + 0x56 = 1179648 + 13312 + 86.
    f.m_crFrontColor = 0x123456;
    f.m_crFrontColor1 = 1;
    // All 32 bits survive as unsigned decimal: "4294967295".
    f.m_crFrontColor2 = 0xFFFFFFFF;
    f.m_bFrontAutoGradient = 1;
    f.m_bLockFore = 1;
    f.m_bBackFixed = 0;
    f.m_crBackColor = 0x00BB00;
    f.m_bBackGradient = 1;
    f.m_crBackColor1 = 65280;
    f.m_crBackColor2 = 255;
    f.m_bBackAutoGradient = 0;
    f.m_bLockBack = 0;
    f.m_nVolume = 65535;
    f.m_nBubbleNum = 0;
    f.m_nBackground = 3;
    f.m_nFogDensity = 100;
    f.m_nLightIntensity = 1;
    // The float nearest 123.4 lies slightly above it, so the six-decimal text reads "123.400002".
    m_live.KeptPhases().front = 123.4f;
    m_live.KeptPhases().back = 0.1f;
    // A key the form does not own, written first. It must remain first and unchanged after the
    // save.
    Write("Other", "stays");
    f.SaveSettings();
    // FRONT MANJIANBIAN is written 0, although the test set nothing for it. BACK MANJIANBIAN comes
    // from m_bBackGradient.
    const std::vector<std::string> expected = {
        "Other=stays",
        "Show Water=1",        "Show Light=0",         "Show Terra=1",       "FRONT GUDING=0",
        "FRONTCOLOR=1193046",  "FRONT MANJIANBIAN=0",  "FRONT COLOR1=1",     "FRONT COLOR2=4294967295",
        "FRONT AUTOJIANBIAN=1", "CHECK LOCKFORE=1",    "LOCKFORE ROT=123.400002", "BACK GUDING=0",
        "BACKCOLOR=47872",     "BACK MANJIANBIAN=1",   "BACK COLOR1=65280",  "BACK COLOR2=255",
        "BACK AUTOJIANBIAN=0", "CHECK LOCKBACK=0",     "LOCKBACK ROT=0.100000", "YINLIANG=65535",
        "QIPAONUM=0",          "BACKGROUND=3",         "FOGNONGDU=100",      "LIGHTQIANGDU=1",
    };
    // Checks order as well as text: "Other" first, then the form's 24 keys.
    EXPECT_EQ(Lines(), expected);
    // Written texts read back as the values they came from.
    CAquariumSettingsForm back{m_live};
    // Reloading from the saved file must give back the same values, including the full 32-bit
    // FRONT COLOR2.
    back.LoadSettings();
    EXPECT_EQ(back.Record().frontColor2, 0xFFFFFFFFu);
    EXPECT_EQ(back.m_crFrontColor, 0x123456u);
    // LoadSettings replaces the kept phase with the saved text, and 123.400002 reads back as
    // 123.4f.
    EXPECT_FLOAT_EQ(m_live.KeptPhases().front, 123.4f);
}

TEST_F(AquariumSettingsFormTest, SaveAppliesTheRecordWithZeroPhasesAndKeepsCounts)
{
    // Plant counts live only in the record; the save must keep them.
    m_record.plantCounts[5] = 1;
    // The record's rotation and the kept phase start out different, to show which one the save
    // uses where.
    m_record.lockBackRot = 9.0f;
    m_live.KeptPhases().back = 55.0f;
    CAquariumSettingsForm& f = m_form;
    f.m_bShowTerra = 1;
    f.m_bFrontFixed = 1;
    f.m_crFrontColor = 0xFFFFFF;
    f.m_bBackGradient = 1;
    f.m_crBackColor1 = 0x00FF00;
    f.m_crBackColor2 = 0x0000FF;
    f.m_bLockBack = 1;
    f.m_nVolume = 1000;
    f.m_nBubbleNum = 150;
    f.m_nBackground = 2;
    f.m_nFogDensity = 40;
    f.m_nLightIntensity = 7;
    // SaveSettings returns the record it applied, by value.
    const AquariumSettings applied = f.SaveSettings();
    const AquariumSettings& g = m_record;
    EXPECT_EQ(g.showWater, 1);  // the dialog's start value
    EXPECT_EQ(g.showTerra, 1);
    EXPECT_EQ(g.frontFixed, 1);
    EXPECT_EQ(g.frontColor, 0xFFFFFFu);
    // No front gradient field was set, so it stays 0.
    EXPECT_EQ(g.frontGradient, 0);
    EXPECT_EQ(g.backGradient, 1);
    // Only gradient was chosen in the back group, so the fixed flag is applied as 0.
    EXPECT_EQ(g.backFixed, 0);
    EXPECT_EQ(g.backColor1, 0x00FF00u);
    EXPECT_EQ(g.backColor2, 0x0000FFu);
    EXPECT_EQ(g.lockBack, 1);
    // The applied record gets rotation 0 even though it held 9, while the file still receives the
    // kept phase of 55.
    EXPECT_EQ(g.lockBackRot, 0.0f);
    EXPECT_EQ(g.volume, 1000);
    EXPECT_EQ(g.bubbleNum, 150);
    EXPECT_EQ(g.background, 2);
    EXPECT_EQ(g.fogDensity, 40);
    EXPECT_EQ(g.lightIntensity, 7);
    EXPECT_EQ(g.plantCounts[5], 1);
    // The returned copy shows zero phases too.
    EXPECT_EQ(applied.lockForeRot, 0.0f);
    // The file keeps the phase the scene had reached.
    EXPECT_EQ(Read("LOCKBACK ROT"), "55.000000");
}

TEST_F(AquariumSettingsFormTest, AMissingSectionOpensDarkAndIsWrittenWhole)
{
    // No section has been written in this test, so every key loads from its missing-key default.
    m_form.LoadSettings();
    EXPECT_EQ(FlagsOf(m_form), (Flags{0, 0, 0, 0, 0}));
    EXPECT_EQ(m_form.m_bShowWater, 0);
    EXPECT_EQ(m_form.m_crBackColor, 0u);
    EXPECT_EQ(m_form.m_nVolume, 0);
    EXPECT_EQ(m_form.m_nBubbleNum, 0);
    EXPECT_EQ(m_form.m_nLightIntensity, 1);  // never a zero divisor
    m_form.SaveSettings();
    // Even a save from a missing section writes all 24 keys.
    EXPECT_EQ(Lines().size(), 24u);
    EXPECT_EQ(m_record.lightIntensity, 1);
    EXPECT_EQ(m_record.bubbleNum, 0);
}

TEST_F(AquariumSettingsFormTest, BackgroundButtonsAndSteps)
{
    enum Cmd { Prev, Next, Down, Up };
    const struct {
        std::vector<Cmd> cmds;
        int loaded;  // the background read from the file
        int step, background;
    } rows[] = {
        {{Prev}, 2, 0, 0},
        {{Next}, 2, 1, 1},
        {{Next, Next, Next, Next, Next}, 0, 3, 3},
        {{Next}, 3, 0, 0},  // at 3 the counter stays, and the index follows it
        {{Next, Next, Prev}, 0, 1, 1},
        {{Down}, 0, -1, 1},
        {{Down, Down, Down, Down, Down}, 0, -5, 1},
        {{Up, Up, Up, Up, Up, Up}, 0, 6, 2},
    };
    // A fresh form per row; only the loaded background is set, so the step counter starts from the
    // form's own initial value.
    for (const auto& r : rows) {
        CAquariumSettingsForm f{m_live};
        f.m_nBackground = r.loaded;
        for (Cmd c : r.cmds) {
            if (c == Prev) f.OnPrevBackground();
            if (c == Next) f.OnNextBackground();
            if (c == Down) f.OnBackgroundStep(-1);
            if (c == Up) f.OnBackgroundStep(1);
        }
        // &r - rows gives the row's index for the failure message.
        EXPECT_EQ(f.m_nBackgroundStep, r.step) << &r - rows;
        EXPECT_EQ(f.m_nBackground, r.background) << &r - rows;
    }
}

TEST_F(AquariumSettingsFormTest, ColourCommandsTakeAChosenColourAndIgnoreACancel)
{
    // Command ids 1015 to 1020 map to the six colour members.
    const struct {
        int id;
        COLORREF CAquariumSettingsForm::*member;
    } rows[] = {
        {1015, &CAquariumSettingsForm::m_crFrontColor},  {1016, &CAquariumSettingsForm::m_crBackColor},
        {1017, &CAquariumSettingsForm::m_crFrontColor1}, {1018, &CAquariumSettingsForm::m_crFrontColor2},
        {1019, &CAquariumSettingsForm::m_crBackColor1},  {1020, &CAquariumSettingsForm::m_crBackColor2},
    };
    for (const auto& r : rows) {
        CAquariumSettingsForm f{m_live};
        // A known id returns true even when the colour chooser was cancelled (nullopt), and the
        // member keeps its starting 0.
        EXPECT_TRUE(f.OnColour(r.id, std::nullopt));
        EXPECT_EQ(f.*r.member, 0u) << r.id;
        EXPECT_TRUE(f.OnColour(r.id, 0x336699));
        EXPECT_EQ(f.*r.member, 0x336699u) << r.id;
        // No other colour moved.
        int changed = 0;
        // Counts non-zero colours on the fresh form. Exactly one means only this id's member
        // moved, which relies on all six starting at 0.
        for (const auto& o : rows) changed += (f.*o.member != 0);
        EXPECT_EQ(changed, 1) << r.id;
    }
    // 1014 is not a colour command, so OnColour returns false.
    EXPECT_FALSE(m_form.OnColour(1014, 0x1));
}

// The sliders: every move reads all four; a vertical one also sets the level
// of the program's sounds, which the effect channel and the music follow.
TEST_F(AquariumSettingsFormTest, SliderMovesReadAllFourAndSetTheSoundLevel)
{
    // Every level reported to the listener, in order.
    std::vector<uint32_t> heard;
    // The id is kept so the listener can be removed at the end.
    const int id = CWaveOutVolume::AddListener([&](uint32_t level) { heard.push_back(level); });
    // Setting a known level and then clearing the list means only calls made by OnScroll are
    // counted.
    CWaveOutVolume::Set(0x1234);
    heard.clear();
    // The four positions are volume, bubbles, fog and light. Passing false copies them into the
    // form but leaves the sound level alone, so nothing is heard.
    m_form.OnScroll({40000, 12, 34, 56}, false);
    EXPECT_EQ(m_form.m_nVolume, 40000);
    EXPECT_EQ(m_form.m_nBubbleNum, 12);
    EXPECT_EQ(m_form.m_nFogDensity, 34);
    EXPECT_EQ(m_form.m_nLightIntensity, 56);
    EXPECT_TRUE(heard.empty());
    const struct {
        int volume;
        uint32_t level;
    } rows[] = {{0, 0xFFFF}, {32767, 0x8000}, {65535, 0}};
    for (const auto& r : rows) {
        m_form.OnScroll({r.volume, 0, 0, 1}, true);
        EXPECT_EQ(CWaveOutVolume::Get(), r.level) << r.volume;
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), r.level);
    }
    // After removal, the next vertical move reaches no listener.
    CWaveOutVolume::RemoveListener(id);
    m_form.OnScroll({0, 0, 0, 1}, true);
    // Three rows heard exactly once each, and nothing after removal.
    EXPECT_EQ(heard.size(), 3u);
}

namespace {

// The section's bytes as the file holds them, header to the next section.
std::string SectionBytes(const std::string& fileText, const std::string& section)
{
    const std::string header = "[" + section + "]";
    // Only the first matching header is taken.
    const size_t start = fileText.find(header);
    if (start == std::string::npos) return {};
    // The next section starts at the first "\n[" after the header.
    const size_t next = fileText.find("\n[", start);
    // The length next + 1 − start keeps the last line's newline and drops the next header. For
    // example, "[A]\nx=1\n[B]" gives "[A]\nx=1\n". With no later section, the rest of the file is
    // returned.
    return fileText.substr(start, next == std::string::npos ? std::string::npos : next + 1 - start);
}

}  // namespace

// The start-up defaults, byte for byte: six texts differ from the values held.
TEST_F(AquariumSettingsFormTest, TheDefaultsSectionIsWrittenByteForByte)
{
    // In the defaults, BACKCOLOR is hexadecimal and both ROT keys are a bare "0", unlike the
    // decimal and six-decimal texts SaveSettings writes.
    m_live.WriteDefaults();
    EXPECT_EQ(SectionBytes(ReadFile(SettingsFilePath()), kSection), "[Aquarium Settings]\n"
              "Show Water=0\n"
              "Show Light=0\n"
              "Show Terra=1\n"
              "FRONT GUDING=1\n"
              "FRONTCOLOR=16777215\n"
              "FRONT MANJIANBIAN=0\n"
              "FRONT COLOR1=16777215\n"
              "FRONT COLOR2=16777215\n"
              "FRONT AUTOJIANBIAN=0\n"
              "CHECK LOCKFORE=0\n"
              "LOCKFORE ROT=0\n"
              "BACK GUDING=0\n"
              "BACKCOLOR=0x00BB00\n"
              "BACK MANJIANBIAN=0\n"
              "BACK COLOR1=65280\n"
              "BACK COLOR2=255\n"
              "BACK AUTOJIANBIAN=1\n"
              "CHECK LOCKBACK=0\n"
              "LOCKBACK ROT=0\n"
              "YINLIANG=32767\n"
              "QIPAONUM=190\n"
              "BACKGROUND=0\n"
              "FOGNONGDU=0\n"
              "LIGHTQIANGDU=1\n");
}

// What the dialog saves, byte for byte: edited values, odd flags, colours at
// their ends, slider values past their ranges (written as held, applied
// clamped), phases of every size, and a file of bad texts opened and saved.
TEST_F(AquariumSettingsFormTest, EditedSectionsAreWrittenByteForByte)
{
    // "bytes" is the expected section. The five ints are what the record holds after the save,
    // with clamping applied.
    const struct {
        const char* name;
        std::function<void(CAquariumSettingsForm&)> edit;
        const char* bytes;
        int volume, bubbles, background, fog, light;  // as applied
    } rows[] = {
        {"edited",
         [this](CAquariumSettingsForm& f) {
             // Any non-zero flag is written as 1: here 2, and 255 below, both become 1.
             f.m_bShowWater = 2;
             f.m_bShowLight = 1;
             f.m_bShowTerra = 0;
             f.m_bFrontFixed = 1;
             f.m_crFrontColor = 0xFFFFFFFF;
             f.m_crFrontColor1 = 0;
             f.m_crFrontColor2 = 0x80000000;
             f.m_bFrontAutoGradient = 255;
             f.m_bLockFore = 1;
             f.m_bBackFixed = 1;
             f.m_crBackColor = 0x00BB00;
             f.m_bBackGradient = 0;
             f.m_crBackColor1 = 1;
             // 0xFEDCBA is written as 16702650: 254×65536 + 220×256 + 186.
             f.m_crBackColor2 = 0xFEDCBA;
             f.m_bBackAutoGradient = 1;
             f.m_bLockBack = 1;
             // Out-of-range values are written as held (70000, -5, 4, 101, 0) but applied clamped
             // to 65535, 0, 3, 100 and 1.
             f.m_nVolume = 70000;
             f.m_nBubbleNum = -5;
             f.m_nBackground = 4;
             f.m_nFogDensity = 101;
             f.m_nLightIntensity = 0;
             m_live.KeptPhases().front = -0.5f;
             // Printed in full with six decimals, as the float nearest 1e30.
             m_live.KeptPhases().back = 1e30f;
         },
         "[Aquarium Settings]\n"
         "Show Water=1\n"
         "Show Light=1\n"
         "Show Terra=0\n"
         "FRONT GUDING=1\n"
         "FRONTCOLOR=4294967295\n"
         "FRONT MANJIANBIAN=0\n"
         "FRONT COLOR1=0\n"
         "FRONT COLOR2=2147483648\n"
         "FRONT AUTOJIANBIAN=1\n"
         "CHECK LOCKFORE=1\n"
         "LOCKFORE ROT=-0.500000\n"
         "BACK GUDING=1\n"
         "BACKCOLOR=47872\n"
         "BACK MANJIANBIAN=0\n"
         "BACK COLOR1=1\n"
         "BACK COLOR2=16702650\n"
         "BACK AUTOJIANBIAN=1\n"
         "CHECK LOCKBACK=1\n"
         "LOCKBACK ROT=1000000015047466219876688855040.000000\n"
         "YINLIANG=70000\n"
         "QIPAONUM=-5\n"
         "BACKGROUND=4\n"
         "FOGNONGDU=101\n"
         "LIGHTQIANGDU=0\n", 65535, 0, 3, 100, 1},
        {"in range",
         [this](CAquariumSettingsForm& f) {
             // Values inside their ranges are applied unchanged.
             f.m_nVolume = 12345;
             f.m_nBubbleNum = 200;
             f.m_nBackground = 2;
             f.m_nFogDensity = 50;
             f.m_nLightIntensity = 100;
             // Float rounding turns 359.999 into the text "359.998993".
             m_live.KeptPhases().front = 359.999f;
         },
         "[Aquarium Settings]\n"
         "Show Water=1\n"
         "Show Light=0\n"
         "Show Terra=0\n"
         "FRONT GUDING=0\n"
         "FRONTCOLOR=0\n"
         "FRONT MANJIANBIAN=0\n"
         "FRONT COLOR1=0\n"
         "FRONT COLOR2=0\n"
         "FRONT AUTOJIANBIAN=0\n"
         "CHECK LOCKFORE=0\n"
         "LOCKFORE ROT=359.998993\n"
         "BACK GUDING=0\n"
         "BACKCOLOR=0\n"
         "BACK MANJIANBIAN=0\n"
         "BACK COLOR1=0\n"
         "BACK COLOR2=0\n"
         "BACK AUTOJIANBIAN=0\n"
         "CHECK LOCKBACK=0\n"
         "LOCKBACK ROT=0.000000\n"
         "YINLIANG=12345\n"
         "QIPAONUM=200\n"
         "BACKGROUND=2\n"
         "FOGNONGDU=50\n"
         "LIGHTQIANGDU=100\n", 12345, 200, 2, 50, 100},
        {"bad texts opened",
         [](CAquariumSettingsForm& f) {
             // Keys written before loading keep their place in the section, and the keys the save
             // adds follow them. Loaded and resaved: "1junk" gives 1, "0x1G" gives 1, "-1" gives
             // 4294967295, "nan" gives 0.000000, and "7.5e1" gives 75.000000. Background 9 and the
             // huge bubble count are written clamped, as 3 and 200.
             const char* const texts[][2] = {
                 {"Show Water", "1junk"},  {"Show Light", "2"},          {"FRONTCOLOR", "0x1G"},
                 {"FRONT MANJIANBIAN", "1"}, {"FRONT COLOR2", "-1"},     {"LOCKFORE ROT", "nan"},
                 {"BACKCOLOR", "0x00BB00"}, {"LOCKBACK ROT", "7.5e1"},  {"YINLIANG", "-5"},
                 {"QIPAONUM", "99999999999999"}, {"BACKGROUND", "9"},   {"LIGHTQIANGDU", "0"},
             };
             for (const auto& t : texts)
                 ASSERT_TRUE(WritePrivateProfileString(kSection, t[0], t[1], SettingsFilePath()));
             // The clamping happens on load, so what is saved is the clamped value, not the file's
             // text.
             f.LoadSettings();
         },
         "[Aquarium Settings]\n"
         "Show Water=1\n"
         "Show Light=0\n"
         "FRONTCOLOR=1\n"
         "FRONT MANJIANBIAN=0\n"
         "FRONT COLOR2=4294967295\n"
         "LOCKFORE ROT=0.000000\n"
         "BACKCOLOR=47872\n"
         "LOCKBACK ROT=75.000000\n"
         "YINLIANG=0\n"
         "QIPAONUM=200\n"
         "BACKGROUND=3\n"
         "LIGHTQIANGDU=1\n"
         "Show Terra=0\n"
         "FRONT GUDING=0\n"
         "FRONT COLOR1=0\n"
         "FRONT AUTOJIANBIAN=0\n"
         "CHECK LOCKFORE=0\n"
         "BACK GUDING=0\n"
         "BACK MANJIANBIAN=0\n"
         "BACK COLOR1=0\n"
         "BACK COLOR2=0\n"
         "BACK AUTOJIANBIAN=0\n"
         "CHECK LOCKBACK=0\n"
         "FOGNONGDU=0\n", 0, 200, 3, 0, 1},
        {"missing section opened",
         [](CAquariumSettingsForm& f) { f.LoadSettings(); },
         "[Aquarium Settings]\n"
         "Show Water=0\n"
         "Show Light=0\n"
         "Show Terra=0\n"
         "FRONT GUDING=0\n"
         "FRONTCOLOR=0\n"
         "FRONT MANJIANBIAN=0\n"
         "FRONT COLOR1=0\n"
         "FRONT COLOR2=0\n"
         "FRONT AUTOJIANBIAN=0\n"
         "CHECK LOCKFORE=0\n"
         "LOCKFORE ROT=0.000000\n"
         "BACK GUDING=0\n"
         "BACKCOLOR=0\n"
         "BACK MANJIANBIAN=0\n"
         "BACK COLOR1=0\n"
         "BACK COLOR2=0\n"
         "BACK AUTOJIANBIAN=0\n"
         "CHECK LOCKBACK=0\n"
         "LOCKBACK ROT=0.000000\n"
         "YINLIANG=0\n"
         "QIPAONUM=0\n"
         "BACKGROUND=0\n"
         "FOGNONGDU=0\n"
         "LIGHTQIANGDU=1\n", 0, 0, 0, 0, 1},
    };
    for (const auto& r : rows) {
        ForgetPrivateProfiles();
        std::remove(SettingsFilePath().c_str());
        // Phases are reset to zero, so rows that do not set them write "0.000000".
        m_live.KeptPhases() = {};
        CAquariumSettingsForm f{m_live};
        r.edit(f);
        f.SaveSettings();
        // The whole section is compared, so key order, text form and the trailing newline all
        // count.
        EXPECT_EQ(SectionBytes(ReadFile(SettingsFilePath()), kSection), r.bytes) << r.name;
        // The live record as the save applied it, after clamping.
        const AquariumSettings& g = m_record;
        EXPECT_EQ(g.volume, r.volume) << r.name;
        EXPECT_EQ(g.bubbleNum, r.bubbles) << r.name;
        EXPECT_EQ(g.background, r.background) << r.name;
        EXPECT_EQ(g.fogDensity, r.fog) << r.name;
        EXPECT_EQ(g.lightIntensity, r.light) << r.name;
    }
}
