#include <gtest/gtest.h>

#include <wx/init.h>

#include "dialogs/StatusStripDlg.h"
#include "res/UiArt.h"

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

}  // namespace
