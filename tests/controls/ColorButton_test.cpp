/*
 * Paints CColorButton swatches with DrawItem on an off-screen canvas pre-filled with kDialog and
 * checks frame and fill pixels, including for a rectangle away from the origin, so nothing spills
 * outside the rectangle given. A last test checks that AttachToItem with no parent fails and keeps
 * the button's colour.
 */
#include "controls/ColorButton.h"

#include <gtest/gtest.h>

#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

const wxColour kDialog(10, 20, 30);

// A 48 x 22 swatch: a white frame on the outermost pixels, the colour inside,
// the same in every state.
TEST(ColorButtonPaint, FillAndFrame)
{
    struct Case {
        const char* name;
        bool set;
        wxColour colour;
    } cases[] = {
        {"new swatch", false, wxColour(255, 0, 0)},
        {"set colour", true, wxColour(12, 34, 56)},
        {"black", true, wxColour(0, 0, 0)},
        {"white", true, wxColour(255, 255, 255)},
    };
    for (const Case& c : cases) {
        CColorButton button;
        // A button never given a colour reads and paints red, as the first case expects; SetColor
        // returns true for each colour given here.
        if (c.set) {
            EXPECT_TRUE(button.SetColor(c.colour));
        }
        EXPECT_EQ(button.GetColor(), c.colour) << c.name;
        PaintCanvas canvas(48, 22, kDialog);
        button.DrawItem(canvas.Dc(), wxRect(0, 0, 48, 22));
        const wxImage& img = canvas.Image();
        // The frame points cover the four corners, top and bottom at x 20 and the middle of each
        // side, so the frame is one pixel wide on every edge.
        for (wxPoint frame : {wxPoint(0, 0), wxPoint(47, 0), wxPoint(0, 21), wxPoint(47, 21), wxPoint(20, 0), wxPoint(20, 21),
                              wxPoint(0, 10), wxPoint(47, 10)})
            EXPECT_EQ(PaintCanvas::At(img, frame.x, frame.y), *wxWHITE) << c.name << " frame at " << frame.x << "," << frame.y;
        // (1, 1) and (46, 20) are the corners just inside the frame, so the fill meets the frame
        // with no gap.
        for (wxPoint inside : {wxPoint(1, 1), wxPoint(46, 1), wxPoint(1, 20), wxPoint(46, 20), wxPoint(24, 11)})
            EXPECT_EQ(PaintCanvas::At(img, inside.x, inside.y), c.colour) << c.name << " fill at " << inside.x << "," << inside.y;
    }
}

TEST(ColorButtonPaint, SwatchFollowsItsRectangle)
{
    // A rectangle away from the origin: nothing is painted outside it.
    CColorButton button;
    button.SetColor(wxColour(0, 200, 0));
    PaintCanvas canvas(30, 20, kDialog);
    // The rectangle covers x 5..24 and y 4..13; x 4, x 25 and y 14 lie just outside it and keep
    // kDialog.
    button.DrawItem(canvas.Dc(), wxRect(5, 4, 20, 10));
    const wxImage& img = canvas.Image();
    EXPECT_EQ(PaintCanvas::At(img, 4, 8), kDialog);
    EXPECT_EQ(PaintCanvas::At(img, 5, 8), *wxWHITE);
    EXPECT_EQ(PaintCanvas::At(img, 6, 8), wxColour(0, 200, 0));
    EXPECT_EQ(PaintCanvas::At(img, 24, 8), *wxWHITE);
    EXPECT_EQ(PaintCanvas::At(img, 25, 8), kDialog);
    EXPECT_EQ(PaintCanvas::At(img, 10, 13), *wxWHITE);
    EXPECT_EQ(PaintCanvas::At(img, 10, 14), kDialog);
}

TEST(ColorButton, AttachWithoutTheItemKeepsTheColour)
{
    CColorButton button;
    button.SetColor(wxColour(1, 2, 3));
    // With a null parent no item with id 1015 can be found, so the call returns false and the
    // colour offered is not taken.
    EXPECT_FALSE(button.AttachToItem(1015, nullptr, wxColour(9, 9, 9)));
    EXPECT_EQ(button.GetColor(), wxColour(1, 2, 3));
}

}  // namespace
