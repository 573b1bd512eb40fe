#include <gtest/gtest.h>

#include <wx/init.h>

#include "controls/LedProbe.h"
#include "dialogs/StatusStripDlg.h"
#include "res/UiArt.h"

using namespace pelagora::controls;
using namespace pelagora::dialogs;
using namespace pelagora::res;

namespace {

const wxColour kKey(211, 214, 210);

TEST(StatusStripShape, KeyColouredPixelsAreCutOut)
{
    static wxInitializer init;
    // K = key colour, a/b = other colours.
    const char* rows[] = {"KaaKbK", "KKKKKK", "aaaaab", "Kaaaab"};
    wxImage img(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            char c = rows[y][x];
            if (c == 'K') img.SetRGB(x, y, 211, 214, 210);
            else if (c == 'a') img.SetRGB(x, y, 211, 214, 211);  // one step off the key is kept
            else img.SetRGB(x, y, 0, 0, 0);
        }
    wxRegion region = CStatusStripDlg::RegionFromImage(img, kKey);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(region.Contains(x, y) == wxInRegion, rows[y][x] != 'K') << x << "," << y;
}

TEST(StatusStripShape, StripPictureFramesTheBarAndCutsTheRest)
{
    static wxInitializer init;
    wxImage strip = LoadUiImage(IDB_STATUS_STRIP);
    ASSERT_TRUE(strip.IsOk());
    EXPECT_EQ(strip.GetWidth(), 2016);
    EXPECT_EQ(strip.GetHeight(), 64);
    wxRegion region = CStatusStripDlg::RegionFromImage(strip, kKey);
    // The whole row of controls is inside the shape.
    for (int x = 0; x < 2016; x += 7)
        for (int y : {0, 16, 33}) EXPECT_EQ(region.Contains(x, y), wxInRegion) << x << "," << y;
    // The bottom row is cut, apart from bubbles below the bar.
    EXPECT_NE(region.Contains(20, 63), wxInRegion);
    EXPECT_NE(region.Contains(1000, 63), wxInRegion);
    EXPECT_EQ(region.Contains(160, 50), wxInRegion);
    // The LED places show the displays' own background.
    EXPECT_EQ(wxColour(strip.GetRed(640, 16), strip.GetGreen(640, 16), strip.GetBlue(640, 16)), wxColour(152, 137, 103));
}

// The strip's score display at its own size: the lead 0 and the score's three
// places all lie on the display, and at 1000 the lead alone stays lit.
TEST(StatusStripScore, LeadZeroShowsUpToAndAtOneThousand)
{
    static wxInitializer init;
    using LedProbe::kDark;
    using LedProbe::kLit;
    const wxColour back(152, 137, 103), digit(255, 255, 255);
    const wxSize size = CStatusStripDlg::ScoreLedRect().GetSize();
    struct Case {
        int score;
        const char* cells[4];  // lead, then the three places of the score
    } cases[] = {
        {998, {kLit[0], kLit[9], kLit[9], kLit[8]}},
        {999, {kLit[0], kLit[9], kLit[9], kLit[9]}},
        {1000, {kLit[0], kDark, kDark, kDark}},
    };
    for (const Case& c : cases) {
        CLedDigits led;
        led.CreateSurface(size);
        led.SetBackColor(back);
        led.SetDigitColor(digit);
        led.SetNumber(0, c.score, 0);
        const int w = led.DigitWidth(), g = led.Gap(), x0 = led.Left(), p0 = x0 + 2 * w + g;
        ASSERT_GE(x0, 0) << c.score;
        ASSERT_LE(p0 + 2 * (w + g) + w, size.x) << c.score;
        const int at[4] = {x0, p0, p0 + w + g, p0 + 2 * (w + g)};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(LedProbe::LitAt(led, digit, at[i]), c.cells[i]) << c.score << " cell " << i;
        // Nothing lit outside the cells, and at least the lead's six segments lit.
        int lit = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) lit += PaintCanvas::At(led.Surface(), x, y) == digit;
        EXPECT_GT(lit, 6 * w) << c.score;
    }
}

}  // namespace
