/*
 * Checks CHoverButton's painting and caption helpers by drawing into an 86 x 28 in-memory canvas
 * and reading single pixels back. Paint sets the hover flag, calls DrawItem with a given item
 * state and returns the image. Gradient recomputes the expected body colour of any row, so every
 * state can be compared exactly. A table of five states drives one test over gradient rows, the
 * black outline and the four frame sides; the other tests cover clamping of the last rows, icon
 * choice and offset, and mnemonic parsing.
 */
#include "controls/HoverButton.h"

#include <gtest/gtest.h>

#include "controls/DrawTools.h"
#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

const wxColour kDialog(10, 20, 30);
const wxColour kHoverLeft(250, 196, 88), kHoverRight(251, 202, 106), kHoverTop(252, 210, 121), kHoverBottom(229, 151, 0);
const wxColour kFocusLeft(153, 198, 252), kFocusRight(162, 189, 252), kFocusTop(162, 201, 255), kFocusBottom(162, 201, 255);

// An 86 x 28 button: the gradient fills x 2..85 and rows 2..26 (h = 24).
struct Painted {
    wxImage image;
};
// SetMouseOn comes before DrawItem because the hover flag is read while drawing. Image ends the
// DC, so nothing more can be drawn on this canvas after the return.
Painted Paint(CHoverButton& b, bool mouseOn, const CHoverButton::ItemState& st)
{
    PaintCanvas canvas(86, 28, kDialog);
    b.SetMouseOn(mouseOn);
    b.DrawItem(canvas.Dc(), wxRect(0, 0, 86, 28), st, "OK", wxFont(wxFontInfo(8)));
    return {canvas.Image()};
}

// Maps a row to one of 64 brush steps, i = 63 * row / 24 capped at 63. Red and green drop by i / 4
// when hovered and by i / 3 otherwise. Blue drops by i / 3 when hovered and lit, i / 4 when only
// lit, and i / 5 otherwise. Example: row 10 with neither flag gives i = 26, rg = 205 - 8 = 197 and
// b = 205 - 5 = 200.
wxColour Gradient(int row, bool mouseOn, bool lit)
{
    int i = std::min(63 * row / 24, 63);
    int rg, b;
    if (mouseOn && lit) rg = 205 - i / 4, b = 205 - i / 3;
    else if (mouseOn) rg = 205 - i / 4, b = 205 - i / 5;
    else if (lit) rg = 205 - i / 3, b = 205 - i / 4;
    else rg = 205 - i / 3, b = 205 - i / 5;
    return wxColour(rg, rg, b);
}

// framed says whether frame colours replace the gradient at the four frame probes; focusColours
// picks the focus set over the hover set there.
struct StateCase {
    const char* name;
    bool mouseOn, focused, pressed;
    bool framed;
    bool focusColours;
};
// Hover and focus together draw the hover frame. A pressed button without hover draws no frame,
// even though it counts as lit.
const StateCase kStates[] = {
    {"plain", false, false, false, false, false},
    {"hovered", true, false, false, true, false},
    {"focused", false, true, false, true, true},
    {"hovered and focused", true, true, false, true, false},
    {"pressed", false, false, true, false, false},
};

TEST(HoverButtonPaint, GradientRowsAndFramesInEveryState)
{
    for (const StateCase& s : kStates) {
        CHoverButton b;
        CHoverButton::ItemState st;
        st.focused = s.focused;
        st.pressed = s.pressed;
        Painted p = Paint(b, s.mouseOn, st);
        // Pressed or focused counts as lit; hover alone does not, so a hovered button keeps the
        // unlit blue rate.
        const bool lit = s.focused || s.pressed;
        EXPECT_EQ(b.IsLit(), lit) << s.name;
        // Rows well away from the frame and the caption.
        for (int row : {4, 10, 16, 22})
            EXPECT_EQ(PaintCanvas::At(p.image, 20, row), Gradient(row, s.mouseOn, lit)) << s.name << " row " << row;
        // Outside the rounded outline the dialog colour stays; the outline is black.
        EXPECT_EQ(PaintCanvas::At(p.image, 0, 0), kDialog) << s.name;
        EXPECT_EQ(PaintCanvas::At(p.image, 40, 0), *wxBLACK) << s.name;
        if (s.framed) {
            EXPECT_EQ(PaintCanvas::At(p.image, 2, 14), s.focusColours ? kFocusLeft : kHoverLeft) << s.name;
            EXPECT_EQ(PaintCanvas::At(p.image, 83, 14), s.focusColours ? kFocusRight : kHoverRight) << s.name;
            EXPECT_EQ(PaintCanvas::At(p.image, 20, 2), s.focusColours ? kFocusTop : kHoverTop) << s.name;
            EXPECT_EQ(PaintCanvas::At(p.image, 20, 26), s.focusColours ? kFocusBottom : kHoverBottom) << s.name;
        } else {
            // With no frame the gradient reaches the frame positions, so x 2 on row 14 and row 2
            // at x 20 show plain gradient colours.
            EXPECT_EQ(PaintCanvas::At(p.image, 2, 14), Gradient(14, s.mouseOn, lit)) << s.name;
            EXPECT_EQ(PaintCanvas::At(p.image, 20, 2), Gradient(2, s.mouseOn, lit)) << s.name;
        }
    }
}

TEST(HoverButtonPaint, LastRowsKeepTheDarkestBrush)
{
    // Rows 25 and 26 ask for brushes 65 and 68 of 64: they get the 64th.
    CHoverButton b;
    // Row 24 reaches i = 63 exactly, so rows 24 to 26 all share red and green 205 - 21 = 184 and
    // blue 205 - 12 = 193.
    Painted p = Paint(b, false, {});
    const wxColour darkest(205 - 63 / 3, 205 - 63 / 3, 205 - 63 / 5);
    EXPECT_EQ(PaintCanvas::At(p.image, 20, 24), darkest);
    EXPECT_EQ(PaintCanvas::At(p.image, 20, 25), darkest);
    EXPECT_EQ(PaintCanvas::At(p.image, 20, 26), darkest);
}

TEST(HoverButtonPaint, IconFollowsHoverAndFocus)
{
    // Solid red and green icons let the pixel colour show which of the two was drawn.
    wxImage hot(8, 8), normal(8, 8);
    hot.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 0);
    normal.SetRGB(wxRect(0, 0, 8, 8), 0, 255, 0);
    struct Case {
        bool mouseOn, focused;
        wxColour colour;
        int shift;
    } cases[] = {{false, false, *wxGREEN, 0}, {true, false, *wxRED, 0}, {false, true, *wxRED, 1}};
    for (const Case& c : cases) {
        CHoverButton b;
        b.SetIcons(wxBitmap(hot), wxBitmap(normal), 8, 8);
        CHoverButton::ItemState st;
        st.focused = c.focused;
        PaintCanvas canvas(86, 28, kDialog);
        b.SetMouseOn(c.mouseOn);
        // Empty caption: the icon is centred; its top is rect.top + (h - 8) / 2 + 2.
        b.DrawItem(canvas.Dc(), wxRect(0, 0, 86, 28), st, "", wxFont(wxFontInfo(8)));
        const wxImage& img = canvas.Image();
        // x is the left edge 2 plus half of 82 - 8, giving 39; y is 2 + 8 + 2 = 12; both come
        // before the shift.
        const int x = 2 + (82 - 8) / 2 + c.shift, y = 2 + (24 - 8) / 2 + 2 + c.shift;
        EXPECT_EQ(PaintCanvas::At(img, x, y), c.colour);
        // Probing opposite corners of the 8 x 8 icon checks that the whole icon moved, not a
        // single pixel.
        EXPECT_EQ(PaintCanvas::At(img, x + 7, y + 7), c.colour);
    }
}

TEST(HoverButtonText, MnemonicLetter)
{
    // One ampersand marks the next letter, which is returned in upper case. A doubled ampersand is
    // a literal and yields 0.
    EXPECT_EQ(MnemonicOf("&Restart"), wxChar('R'));
    EXPECT_EQ(MnemonicOf("E&xit"), wxChar('X'));
    EXPECT_EQ(MnemonicOf("Fish && Chips"), wxChar(0));
    EXPECT_EQ(StripMnemonic("&Exit"), "Exit");
}

}  // namespace
