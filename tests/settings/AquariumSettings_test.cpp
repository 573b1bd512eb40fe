/*
 * Tests the live settings object against both the settings file it writes and the record it holds.
 * WriteDefaults is checked for the texts and key order of the "Aquarium Settings" section, for the
 * held start values, and for the 24 fish draws taken from rt_rand. ApplyTankValues is checked for
 * copying, for clamping to the slider ranges and for leaving plant counts alone. SetCounts is
 * checked for holding plant counts to 0..50, and the settings table for text round trips. The
 * fixture holds a CLiveSettings and a writable reference to its record, so a test can set fields
 * directly before a call and inspect them afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "common/LiveSettingsTestAccess.h"
#include "common/IniSection.h"
#include "common/TestEnvironment.h"
#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"
#include "settings/AquariumSettingsTable.h"

using namespace pelagora::platform;
using namespace pelagora::settings;

// Root, SettingsFilePath, ReadFile and SectionLines used here come from the TestEnvironment base.
class AquariumSettingsTest : public TestEnvironment {
protected:
    // Key names of a section, in file order.
    std::vector<std::string> Keys(const std::string& section)
    {
        std::vector<std::string> keys;
        // The key is the text before the first '='. On a line with no '=', find gives npos and
        // substr keeps the whole line.
        for (const std::string& line : SectionLines(ReadFile(SettingsFilePath()), section))
            keys.push_back(line.substr(0, line.find('=')));
        return keys;
    }

    CLiveSettings m_live;
    // Declared after m_live because members initialise in declaration order, so the reference
    // binds to an already constructed object.
    AquariumSettings& m_record = LiveSettingsTestAccess::Record(m_live);
};

TEST_F(AquariumSettingsTest, DefaultsWriteTheTextsAndHoldTheStartValues)
{
    m_live.WriteDefaults();
    const std::string path = SettingsFilePath();
    // The file is written under the test root's cache directory, so it is separate from any file
    // outside the test tree.
    ASSERT_EQ(path, Root() + "/cache/pelagora/Pelagora.ini");
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Show Water", "0"},          {"Show Light", "0"},          {"Show Terra", "1"},
        {"FRONT GUDING", "1"},        {"FRONTCOLOR", "16777215"},   {"FRONT MANJIANBIAN", "0"},
        {"FRONT COLOR1", "16777215"}, {"FRONT COLOR2", "16777215"}, {"FRONT AUTOJIANBIAN", "0"},
        {"CHECK LOCKFORE", "0"},      {"LOCKFORE ROT", "0"},        {"BACK GUDING", "0"},
        {"BACKCOLOR", "0x00BB00"},    {"BACK MANJIANBIAN", "0"},    {"BACK COLOR1", "65280"},
        {"BACK COLOR2", "255"},       {"BACK AUTOJIANBIAN", "1"},   {"CHECK LOCKBACK", "0"},
        {"LOCKBACK ROT", "0"},        {"YINLIANG", "32767"},        {"QIPAONUM", "190"},
        {"BACKGROUND", "0"},          {"FOGNONGDU", "0"},           {"LIGHTQIANGDU", "1"},
    };
    std::vector<std::string> order;
    for (const auto& [key, text] : texts) {
        order.push_back(key);
        // With "?" as the fallback, a missing key fails visibly instead of reading as an empty
        // text.
        EXPECT_EQ(GetPrivateProfileString("Aquarium Settings", key, "?", path), text) << key;
    }
    // The order is checked as well as the values, so keys must appear in exactly the listed
    // sequence.
    EXPECT_EQ(Keys("Aquarium Settings"), order);

    // The six keys whose held value differs from the text.
    const AquariumSettings& g = m_live.Record();
    // Example: "Show Water" is written as "0", yet the held showWater is 1.
    EXPECT_EQ(g.showWater, 1);
    EXPECT_EQ(g.showLight, 1);
    EXPECT_EQ(g.backFixed, 1);
    // "BACK COLOR1" is written as 65280, but the held value is 0.
    EXPECT_EQ(g.backColor1, 0u);
    EXPECT_EQ(g.backColor2, 0u);
    EXPECT_EQ(g.backAutoGradient, 0);
    // And the rest.
    EXPECT_EQ(g.showTerra, 1);
    EXPECT_EQ(g.frontFixed, 1);
    EXPECT_EQ(g.frontColor, 0xFFFFFFu);
    EXPECT_EQ(g.backColor, 0x00BB00u);
    EXPECT_EQ(g.volume, 32767);
    EXPECT_EQ(g.bubbleNum, 190);
    EXPECT_EQ(g.fogDensity, 0);
    EXPECT_EQ(g.lightIntensity, 1);
}

TEST_F(AquariumSettingsTest, FishNumberComesFromTwentyFourDrawsWithForcedPredators)
{
    // WriteDefaults returns the 24 values it stored for the fish slots.
    const std::array<int, 24> drawn = m_live.WriteDefaults();
    // Exactly 24 draws are made, one per slot, including slots whose value is then overridden.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 24u);

    // Restarting the generator replays the same sequence, so each slot can be recomputed and
    // compared.
    CRuntimeRand::Reset();
    std::vector<std::string> expectedKeys;
    for (int i = 0; i < 24; ++i) {
        // The draw is taken before any override, which keeps this replay in step with
        // WriteDefaults' 24 draws.
        int v = rt_rand() % 2;
        // Slots 8 and 10 always become 1, and slots 14, 17, 20 and 22 always become 0, whatever
        // was drawn.
        if (i == 8 || i == 10) v = 1;
        if (i == 14 || i == 17 || i == 20 || i == 22) v = 0;
        std::string key = "Fish" + std::to_string(i);
        expectedKeys.push_back(key);
        // The file text and the returned array must both match the replayed value.
        EXPECT_EQ(GetPrivateProfileString("Fish Number", key, "?", SettingsFilePath()), std::to_string(v)) << key;
        EXPECT_EQ(drawn[static_cast<size_t>(i)], v) << key;
    }
    EXPECT_EQ(Keys("Fish Number"), expectedKeys);  // slot 24 is not written here
}

TEST_F(AquariumSettingsTest, PlantCountsAreHeldToFifty)
{
    int counts[kPlantKinds] = {};
    counts[5] = 99;
    counts[6] = -1;
    counts[7] = 1;
    // SetCounts clamps each count into 0..50: 99 becomes 50, -1 becomes 0 and 1 stays 1.
    m_live.PlantCounts().SetCounts(counts);
    EXPECT_EQ(m_record.plantCounts[5], 50);
    EXPECT_EQ(m_record.plantCounts[6], 0);
    EXPECT_EQ(m_record.plantCounts[7], 1);
    // Count reads the same record that m_record exposes.
    for (int k : {5, 6, 7}) EXPECT_EQ(m_live.PlantCounts().Count(k), m_record.plantCounts[k]) << k;
}

TEST_F(AquariumSettingsTest, ApplyTankValuesLeavesThePlantCounts)
{
    // Set in the live record beforehand, so the test can see whether ApplyTankValues overwrites
    // it.
    m_record.plantCounts[12] = 1;
    AquariumSettings s{};
    s.showWater = 1;
    s.backColor = 0x123456;
    s.background = 3;
    s.fogDensity = 7;
    s.lightIntensity = 4;
    s.lockBackRot = 1.5f;
    // Every incoming count is 9. If counts were copied, slots 12 and 0 would both read 9.
    for (int& c : s.plantCounts) c = 9;
    m_live.ApplyTankValues(s);
    const AquariumSettings& g = m_live.Record();
    EXPECT_EQ(g.showWater, 1);
    EXPECT_EQ(g.backColor, 0x123456u);
    EXPECT_EQ(g.background, 3);
    EXPECT_EQ(g.fogDensity, 7);
    EXPECT_EQ(g.lightIntensity, 4);
    EXPECT_FLOAT_EQ(g.lockBackRot, 1.5f);
    EXPECT_EQ(g.plantCounts[12], 1);
    EXPECT_EQ(g.plantCounts[0], 0);
}

// Whoever builds the record, the scene never gets a value outside the
// dialog's ranges: no background past the four pictures, no zero divisor.
TEST_F(AquariumSettingsTest, ApplyTankValuesClampsToTheSliderRanges)
{
    // Each row gives the inputs and then the expected values. The ranges shown are volume
    // 0..65535, bubbles 0..200, background 0..3, fog 0..100 and light 1..100. For example, a light
    // of 0 becomes 1 while a fog of 0 stays 0.
    const struct {
        int volume, bubbles, background, fog, light;
        int eVolume, eBubbles, eBackground, eFog, eLight;
    } rows[] = {
        {-1, -5, -1, -3, 0, 0, 0, 0, 0, 1},
        {70000, 201, 4, 101, 101, 65535, 200, 3, 100, 100},
        {0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
        {65535, 200, 3, 100, 100, 65535, 200, 3, 100, 100},
        {32767, 190, 2, 50, 49, 32767, 190, 2, 50, 49},
    };
    for (const auto& r : rows) {
        AquariumSettings s{};
        s.volume = r.volume;
        s.bubbleNum = r.bubbles;
        s.background = r.background;
        s.fogDensity = r.fog;
        s.lightIntensity = r.light;
        m_live.ApplyTankValues(s);
        // &r - rows is the row's index, which labels any failure.
        EXPECT_EQ(m_record.volume, r.eVolume) << &r - rows;
        EXPECT_EQ(m_record.bubbleNum, r.eBubbles) << &r - rows;
        EXPECT_EQ(m_record.background, r.eBackground) << &r - rows;
        EXPECT_EQ(m_record.fogDensity, r.eFog) << &r - rows;
        EXPECT_EQ(m_record.lightIntensity, r.eLight) << &r - rows;
    }
}

// Every tank value reaches the live record, each to its own field, and the
// plant counts stay.
TEST_F(AquariumSettingsTest, ApplyTankValuesCopiesEveryTankValue)
{
    // Prior count 4 must survive, although s carries 9 for the same slot.
    m_record.plantCounts[2] = 4;
    AquariumSettings s{};
    // Each field gets a distinct value, so a value landing in the wrong field shows up as a
    // mismatch.
    s.showWater = 1;
    s.showLight = 2;
    s.showTerra = 3;
    s.frontFixed = 4;
    s.frontColor = 0x050505;
    s.frontGradient = 6;
    s.frontColor1 = 0x070707;
    s.frontColor2 = 0x080808;
    s.frontAutoGradient = 9;
    s.lockFore = 10;
    s.lockForeRot = 11.5f;
    s.backFixed = 12;
    s.backColor = 0x0D0D0D;
    s.backGradient = 14;
    s.backColor1 = 0x0F0F0F;
    s.backColor2 = 0x101010;
    s.backAutoGradient = 17;
    s.lockBack = 18;
    s.lockBackRot = 19.5f;
    s.volume = 20;
    s.bubbleNum = 21;
    // All values lie inside the slider ranges, so clamping leaves them as given.
    s.background = 2;
    s.fogDensity = 23;
    s.lightIntensity = 24;
    s.plantCounts[2] = 9;
    m_live.ApplyTankValues(s);
    const AquariumSettings& g = m_live.Record();
    // Values are widened to double so int, unsigned and float fields fit in one list. Every value
    // used is exact in a double.
    const std::vector<std::pair<double, double>> pairs = {
        {g.showWater, 1},        {g.showLight, 2},          {g.showTerra, 3},          {g.frontFixed, 4},
        {g.frontColor, 0x050505}, {g.frontGradient, 6},      {g.frontColor1, 0x070707}, {g.frontColor2, 0x080808},
        {g.frontAutoGradient, 9}, {g.lockFore, 10},          {g.lockForeRot, 11.5},     {g.backFixed, 12},
        {g.backColor, 0x0D0D0D}, {g.backGradient, 14},       {g.backColor1, 0x0F0F0F},  {g.backColor2, 0x101010},
        {g.backAutoGradient, 17}, {g.lockBack, 18},          {g.lockBackRot, 19.5},     {g.volume, 20},
        {g.bubbleNum, 21},       {g.background, 2},          {g.fogDensity, 23},        {g.lightIntensity, 24},
        {g.plantCounts[2], 4},
    };
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].first, pairs[i].second) << i;
}

// Each value's text reads back as the value it was written from, each key
// and field stands once, and only the slider values have ranges.
TEST_F(AquariumSettingsTest, EveryTankValueReadsBackFromItsText)
{
    // Sample values per text kind. Colours include the top bit set and all 32 bits set, and phases
    // include negative, fractional and very large floats.
    const std::map<SettingText, std::vector<double>> values = {
        {SettingText::Flag, {0, 1}},
        {SettingText::Colour, {0, 0x00BB00, 0x80000000, 0xFFFFFFFF}},
        {SettingText::Number, {1, 100, 65535}},
        {SettingText::Phase, {0, -0.5, 123.25, 1e30}},
    };
    std::set<std::string> keys;
    for (size_t i = 0; i < kAquariumSettings.size(); ++i) {
        const AquariumSetting& row = kAquariumSettings[i];
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        // No two rows may name the same member pointer.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(kAquariumSettings[j].field, row.field) << row.key;
        // A range exists exactly on rows whose text kind is Number.
        EXPECT_EQ(row.range.has_value(), row.text == SettingText::Number) << row.key;
        for (double v : values.at(row.text)) {
            AquariumSettings written{}, read{};
            // The value is stored into the row's field, rendered with SettingTextOf, parsed into a
            // fresh record, and that one field is compared.
            SetSettingValue(row, v, written);
            ReadSettingText(row, SettingTextOf(row, written), read);
            // row.field is a variant of member pointers. visit picks the alternative held, so the
            // comparison uses the field's own type.
            const bool same = std::visit([&](auto field) { return written.*field == read.*field; }, row.field);
            EXPECT_TRUE(same) << row.key << " " << v;
        }
    }
}
