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
    for (const Case& c : cases) {
        for (long row = 0; row < 4; ++row) {
            wxColour text, back;
            CColorList::ItemColours(row, c.playing, &text, &back);
            EXPECT_EQ(text, black) << "playing " << c.playing << ", row " << row;
            EXPECT_EQ(back, row == c.greyRow ? grey : sand) << "playing " << c.playing << ", row " << row;
        }
    }
}

}  // namespace
