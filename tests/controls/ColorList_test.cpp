/*
 * Tests the two static helpers of CColorList with no window: ItemColours, which picks a row's text
 * and background colours from the playing row, and FitText, which shortens a caption to a pixel
 * width using a measuring function the caller passes in.
 */
#include "controls/ColorList.h"

#include <gtest/gtest.h>

#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

TEST(ColorList, RowColoursFollowThePlayingRow)
{
    const wxColour sand(196, 184, 130), grey(200, 200, 200), black(0, 0, 0);
    struct Case {
        int playing;
        int greyRow;  // -1: none
    } cases[] = {{-1, -1}, {0, 0}, {2, 2}, {4, -1}, {99, -1}, {-5, -1}};
    // Only a playing row among rows 0..3 turns grey; 4 and 99 lie past the rows tried and -5, like
    // -1, matches no row, so every row stays sand. Text is black in every case.
    for (const Case& c : cases) {
        for (long row = 0; row < 4; ++row) {
            wxColour text, back;
            CColorList::ItemColours(row, c.playing, &text, &back);
            EXPECT_EQ(text, black) << "playing " << c.playing << ", row " << row;
            EXPECT_EQ(back, row == c.greyRow ? grey : sand) << "playing " << c.playing << ", row " << row;
        }
    }
}

TEST(ColorList, ATextTooWideIsCutInItsMiddleAndItsTailStaysWhole)
{
    // Ten pixels a character.
    auto measure = [](const wxString& s) { return static_cast<int>(s.length()) * 10; };
    // At ten pixels a character the cut mark, one character, takes 10 pixels.
    const wxString cut = wxString::FromUTF8("\xE2\x80\xA6");
    // At 200 pixels there is room for 20 characters: the first 10, the cut and the last 9. With
    // the tail, its 200 pixels are taken first from 400, leaving the same 20 characters; 409
    // leaves 20.9, which still gives 20. At 470 the path fits whole.
    const wxString path = "/music/albums/a very long folder name/track.mp3";  // 47 characters
    const wxString tail = "  (cannot be played)";                            // 20 characters
    struct Case {
        wxString text, tail;
        int width;
        wxString shown;
    } cases[] = {
        {path, "", 470, path},
        {path, tail, 670, path + tail},
        {path, "", 200, "/music/alb" + cut + "track.mp3"},
        {path, tail, 400, "/music/alb" + cut + "track.mp3" + tail},
        {path, tail, 409, "/music/alb" + cut + "track.mp3" + tail},
        // Narrower than the tail: the tail is still all there.
        {path, tail, 100, cut + tail},
        {"", tail, 100, tail},
    };
    for (const Case& c : cases) {
        // The measure comes in as an argument, so the fitting is tested with this fixed-width
        // measure and no font.
        const wxString shown = CColorList::FitText(c.text, c.tail, c.width, measure);
        EXPECT_EQ(shown, c.shown) << c.text << c.tail << " in " << c.width;
    }
}

}  // namespace
