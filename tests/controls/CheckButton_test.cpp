/*
 * Paints a CCheckButton into an off-screen PaintCanvas through DrawItem and checks single pixels,
 * so each test pins down geometry rather than the whole look. The Paint helper fixes the control
 * at 21 pixels high and fills the canvas with kDialog first, so a pixel still holding that colour
 * was left unpainted. The tests cover the LED's rings and fill in each state, how check values
 * sent by message are read back, the hover background and focus dots, where the LED goes beside
 * left text or icons, and where the caption lands. TextBox and the colour predicates find the
 * caption by scanning the pixels right of the LED.
 */
#include "controls/CheckButton.h"

#include <gtest/gtest.h>

#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

// Unlike any colour the button paints, so a pixel still holding it shows where the button left the
// canvas alone, as at the rounded hover corner.
const wxColour kDialog(10, 20, 30);
// The face, shadow and highlight colours the button is expected to paint; every comparison against
// them is exact.
const wxColour kFace(212, 208, 200), kShadow(128, 128, 128), kHighlight(255, 255, 255);

// An 80 x 21 button: after the 3-pixel margin the 15-pixel LED box spans
// x 3..17 and y 2..16 (one pixel above the centre), centre (10, 9).
wxImage Paint(CCheckButton& b, const CCheckButton::ItemState& st, const wxString& text = "", int width = 80)
{
    // Callers may widen the canvas for long captions, but the height stays 21 so the LED geometry
    // described above holds in every test.
    PaintCanvas canvas(width, 21, kDialog);
    // The font is fixed at 8 points, so caption positions do not depend on the system's dialog
    // font.
    b.DrawItem(canvas.Dc(), wxRect(0, 0, width, 21), st, text, wxFont(wxFontInfo(8)));
    return canvas.Image();
}

TEST(CheckButtonPaint, LedRingsAndFill)
{
    // on and off are the LED's default colours; black is the second colour that SetLedColors is
    // given in the dialogs' case.
    const wxColour on(0, 255, 0), off(0, 127, 0), black(0, 0, 0);
    struct Case {
        const char* name;
        int check;
        bool disabled, pressed, dialogColours;
        wxColour fill, ring;
    } cases[] = {
        {"off", 0, false, false, false, off, off},
        {"on", 1, false, false, false, on, off},
        {"disabled, on", 1, true, false, false, kShadow, off},
        {"disabled, off", 0, true, false, false, kShadow, off},
        {"on, the dialogs' colours", 1, false, false, true, on, black},
        {"off, the dialogs' colours", 0, false, false, true, black, black},
        {"pressed, on", 1, false, true, false, on, off},
        {"pressed, off", 0, false, true, false, off, off},
        {"kept as 2", 2, false, false, false, on, off},
    };
    for (const Case& c : cases) {
        CCheckButton b;
        // SetLedColors(on, black) replaces the off colour, which shows both in the unchecked fill
        // and in the inner ring, as the two dialog-colour cases expect.
        if (c.dialogColours) b.SetLedColors(on, black);
        // A check of 2 is stored as given and paints like 1, as the "kept as 2" case expects.
        b.SetCheck(c.check, false);
        CCheckButton::ItemState st;
        st.disabled = c.disabled;
        st.pressed = c.pressed;
        const wxImage img = Paint(b, st);
        const int d = c.pressed ? 1 : 0;  // a pressed button draws its LED one pixel right and down
        // The top centre (10, 2) and the left centre (3, 9) lie on the LED box's edge and are
        // black in every state.
        EXPECT_EQ(PaintCanvas::At(img, 10 + d, 2 + d), *wxBLACK) << c.name << ": outer ring";
        EXPECT_EQ(PaintCanvas::At(img, 3 + d, 9 + d), *wxBLACK) << c.name << ": outer ring";
        // One pixel inside the outer ring is the inner ring, in the off colour unless SetLedColors
        // replaced it; disabling keeps the ring but fills with the shadow grey.
        EXPECT_EQ(PaintCanvas::At(img, 10 + d, 3 + d), c.ring) << c.name << ": inner ring";
        EXPECT_EQ(PaintCanvas::At(img, 16 + d, 9 + d), c.ring) << c.name << ": inner ring";
        // (10, 9) is the centre and (10, 5) lies between the ring and the centre, so the fill
        // covers the whole inside, not a single pixel.
        EXPECT_EQ(PaintCanvas::At(img, 10 + d, 9 + d), c.fill) << c.name << ": fill";
        EXPECT_EQ(PaintCanvas::At(img, 10 + d, 5 + d), c.fill) << c.name << ": fill";
        // Rows 1 and 17 lie just outside the box's rows 2..16 and show the face colour, not
        // kDialog, so the face is painted over the whole control.
        EXPECT_EQ(PaintCanvas::At(img, 10 + d, 1 + d), kFace) << c.name << ": above the LED";
        EXPECT_EQ(PaintCanvas::At(img, 10 + d, 17 + d), kFace) << c.name << ": below the LED";
    }
}

TEST(CheckButton, CheckMessagesTakeOneAndTwoAsChecked)
{
    struct Case {
        int wParam;
        int state;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {-1, 0}, {255, 0}};
    // Each message value is tried from both starting states: 1 and 2 read back as 1, while 0, 3,
    // -1 and 255 all read back as 0, so the result never depends on the state before.
    for (const Case& c : cases) {
        for (int before : {0, 1}) {
            CCheckButton b;
            b.SetCheck(before, false);
            // GetCheck and OnGetCheck must agree after the message.
            b.OnSetCheck(c.wParam);
            EXPECT_EQ(b.GetCheck(), c.state) << "value " << c.wParam;
            EXPECT_EQ(b.OnGetCheck(), c.state) << "value " << c.wParam;
        }
    }
    CCheckButton b;
    // The wx three-state value wxCHK_UNDETERMINED counts as checked: GetCheck gives 1 here, not 2.
    b.Set3StateValue(wxCHK_UNDETERMINED);
    EXPECT_EQ(b.GetCheck(), 1);
    EXPECT_TRUE(b.GetValue());
    b.SetValue(false);
    EXPECT_EQ(b.GetCheck(), 0);
    // The button's own call keeps what it is given.
    b.SetCheck(2, false);
    EXPECT_EQ(b.GetCheck(), 2);
}

TEST(CheckButtonPaint, BackgroundLightsUnderTheMouseAndShowsTheFocus)
{
    CCheckButton b;
    // With no hover, the corner, the top edge and the middle all show the face colour.
    const wxImage plain = Paint(b, {});
    EXPECT_EQ(PaintCanvas::At(plain, 0, 0), kFace);
    EXPECT_EQ(PaintCanvas::At(plain, 40, 0), kFace);
    EXPECT_EQ(PaintCanvas::At(plain, 40, 10), kFace);
    // Hover draws a black frame on the outermost pixels (top row y 0, right column x 79), a
    // highlight line just inside it, and leaves the corner pixel at kDialog.
    b.SetHover(true);
    const wxImage lit = Paint(b, {});
    EXPECT_EQ(PaintCanvas::At(lit, 40, 0), *wxBLACK);
    EXPECT_EQ(PaintCanvas::At(lit, 79, 10), *wxBLACK);
    EXPECT_EQ(PaintCanvas::At(lit, 40, 1), kHighlight);
    EXPECT_EQ(PaintCanvas::At(lit, 0, 0), kDialog);  // the rounded corner
    b.SetHover(false);
    CCheckButton::ItemState focused;
    focused.focused = true;
    const wxImage focus = Paint(b, focused);
    // Dots on every other pixel of the rectangle 2 pixels in.
    EXPECT_EQ(PaintCanvas::At(focus, 40, 2), *wxBLACK);
    // (41, 2) is the gap between two dots and (40, 1) lies outside the dotted rectangle; both keep
    // the face colour.
    EXPECT_EQ(PaintCanvas::At(focus, 41, 2), kFace);
    EXPECT_EQ(PaintCanvas::At(focus, 40, 1), kFace);
}

TEST(CheckButtonPaint, LedBesideTheTextOrIcons)
{
    // Caption on the left: the LED stands at the right edge.
    CCheckButton left;
    // For a width of 80 the LED box moves to x 62..76 (80 - 3 - 15 = 62), so its centre is 62 + 7
    // = 69, and the left position (10, 9) is plain face.
    left.SetButtonStyle(CCheckButton::kLeftText);
    left.SetCheck(1, false);
    wxImage img = Paint(left, {});
    EXPECT_EQ(PaintCanvas::At(img, 69, 9), wxColour(0, 255, 0));
    EXPECT_EQ(PaintCanvas::At(img, 10, 9), kFace);

    // A 16 x 16 bitmap of a single colour, so any pixel of a drawn icon can be compared with it.
    auto square = [](const wxColour& c) {
        wxImage i(16, 16);
        i.SetRGB(wxRect(0, 0, 16, 16), c.Red(), c.Green(), c.Blue());
        return wxBitmap(i);
    };
    // uncheckedIcon is almost black but not black, so it cannot be mistaken for the LED's black
    // ring.
    const wxColour checkedIcon(0, 200, 0), uncheckedIcon(1, 1, 1);
    struct Case {
        int check;
        bool pressed;
        wxColour colour;
    } cases[] = {{1, false, checkedIcon}, {0, false, uncheckedIcon}, {1, true, checkedIcon}};
    for (const Case& c : cases) {
        CCheckButton b;
        // With both icons set, the icon for the current state is drawn in place of the LED.
        b.SetIcons(square(checkedIcon), square(uncheckedIcon));
        b.SetCheck(c.check, false);
        CCheckButton::ItemState st;
        st.pressed = c.pressed;
        img = Paint(b, st);
        // LedSize follows the icon's 16 pixels instead of the 15 of the LED box.
        EXPECT_EQ(b.LedSize(), 16);
        // At the top of the control, from x 3 (one more each way when pressed).
        const int d = c.pressed ? 1 : 0;
        // The icon covers x 3..18 (3 + 15) and y 0..15, so its two opposite corners carry its
        // colour and x 19 is face again.
        EXPECT_EQ(PaintCanvas::At(img, 3 + d, 0 + d), c.colour);
        EXPECT_EQ(PaintCanvas::At(img, 18 + d, 15 + d), c.colour);
        EXPECT_EQ(PaintCanvas::At(img, 19 + d, 8), kFace);
    }
    // One icon alone is not enough: the LED is drawn.
    CCheckButton one;
    // An empty second bitmap leaves the pair incomplete, so painting falls back to the LED and the
    // checked green shows at its centre (10, 9).
    one.SetIcons(square(checkedIcon), wxBitmap());
    one.SetCheck(1, false);
    img = Paint(one, {});
    EXPECT_EQ(PaintCanvas::At(img, 10, 9), wxColour(0, 255, 0));
}

// The dark pixels of the caption right of the LED.
wxRect TextBox(const wxImage& img, bool (*pick)(const wxColour&))
{
    // Starting bounds beyond any image, so the first matching pixel sets all four; maxX stays -1
    // if nothing matches.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    // The scan starts at x 20, past the LED box that ends at x 17, so LED and ring pixels are
    // never counted as caption.
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 20; x < img.GetWidth(); ++x)
            if (pick(PaintCanvas::At(img, x, y))) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // An empty wxRect means no pixel matched, which the disabled check relies on.
    return maxX < 0 ? wxRect() : wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}
// A channel sum below 200 counts as text; the face colour sums to 620 and is never picked.
bool Dark(const wxColour& c) { return c.Red() + c.Green() + c.Blue() < 200; }
// Above 740 picks the highlight (765) but not the face (620).
bool White(const wxColour& c) { return c.Red() + c.Green() + c.Blue() > 740; }
// Each channel within 20 of 128 picks the shadow grey but neither the face nor black.
bool Grey(const wxColour& c) { return std::abs(c.Red() - 128) < 20 && std::abs(c.Green() - 128) < 20 && std::abs(c.Blue() - 128) < 20; }

TEST(CheckButtonPaint, CaptionPlacesPressedAndEngraved)
{
    CCheckButton b;
    // A width of 160 leaves room for the whole caption.
    const wxRect normal = TextBox(Paint(b, {}, "Repeat One", 160), Dark);
    ASSERT_FALSE(normal.IsEmpty());
    EXPECT_GE(normal.x, 21);  // three pixels right of the LED
    EXPECT_LE(normal.x, 23);
    CCheckButton::ItemState pressed;
    pressed.pressed = true;
    // Pressing moves the whole caption one pixel right and down and keeps its size.
    EXPECT_EQ(TextBox(Paint(b, pressed, "Repeat One", 160), Dark), wxRect(normal.GetPosition() + wxPoint(1, 1), normal.GetSize()));

    CCheckButton::ItemState disabled;
    disabled.disabled = true;
    // Disabled text has no dark pixel; it is drawn in grey at the normal place and in white one
    // pixel right and down, as the two boxes below show.
    const wxImage grey = Paint(b, disabled, "Repeat One", 160);
    EXPECT_TRUE(TextBox(grey, Dark).IsEmpty());
    const wxRect shadow = TextBox(grey, Grey), light = TextBox(grey, White);
    EXPECT_EQ(shadow.GetPosition(), normal.GetPosition());
    EXPECT_EQ(light.GetPosition(), normal.GetPosition() + wxPoint(1, 1));

    CCheckButton right;
    right.SetButtonStyle(CCheckButton::kAlignRight);
    const wxRect r = TextBox(Paint(right, {}, "Repeat One", 160), Dark);
    EXPECT_GE(r.GetRight(), 152);
    EXPECT_LE(r.GetRight(), 156);  // the caption ends 3 pixels in from the edge
    CCheckButton centre;
    centre.SetButtonStyle(CCheckButton::kAlignCentre);
    const wxRect m = TextBox(Paint(centre, {}, "Repeat One", 160), Dark);
    // The caption is centred between x 21, where captions start, and 157 (160 - 3): (21 + 157) / 2
    // = 89, with 3 pixels allowed either way.
    EXPECT_NEAR(m.x + m.width / 2, (21 + 157) / 2, 3);
    // Alignment moves the caption only across; its top row stays that of the left-aligned caption.
    EXPECT_EQ(m.y, normal.y);
}

}  // namespace
