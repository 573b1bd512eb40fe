/*
 * Tests CLedDigits, a seven-segment display drawn on an off-screen surface, by reading the surface
 * back through LedProbe. The fixture creates a 148 x 32 surface and then sets both colours, so
 * each test starts from a painted background. The fixture's helpers expose the layout (digit
 * width, gap, left edge and top), from which the tests compute cell positions. The tests cover the
 * layout, each display form (single digit, two digits, a number with a lead and three places, and
 * time with colons), redrawing an unchanged time after other drawing, and a display with no
 * surface.
 */
#include "controls/LedDigits.h"

#include <gtest/gtest.h>

#include <wx/init.h>

#include "controls/LedProbe.h"
#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

const wxColour kBack(152, 137, 103), kDigit(255, 255, 0);

using LedProbe::kLit;

class LedDigitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wx library is initialised once per process, since the surface is a wx image.
        static wxInitializer init;
        // The surface is created first, so the colour setters that follow can draw the background
        // onto it.
        led.CreateSurface(wxSize(148, 32));
        led.SetBackColor(kBack);
        led.SetDigitColor(kDigit);
    }
    wxColour At(int x, int y) const { return PaintCanvas::At(led.Surface(), x, y); }
    // The segments lit in the cell whose left edge is x.
    std::string LitAt(int x) const { return LedProbe::LitAt(led, kDigit, x); }
    int W() const { return led.DigitWidth(); }
    int G() const { return led.Gap(); }
    int X0() const { return led.Left(); }
    CLedDigits led;
};

TEST_F(LedDigitsTest, LayoutFollowsTheClientSize)
{
    // y0 = trunc(0.1 * 32), w = (32 - 2 y0) / 2, the eight cells centred.
    EXPECT_EQ(led.Top(), 3);
    EXPECT_EQ(W(), 13);
    // With y0 = 3, w = (32 - 6) / 2 = 13; the eight cells take 104 pixels, and the left edge works
    // out to (148 - 104 - 15) / 2 = 14.
    EXPECT_EQ(X0(), (148 - 8 * 13 - 15) / 2);
}

TEST_F(LedDigitsTest, EachDigitLightsItsSegments)
{
    // A single digit appears in the fourth cell, three widths and one gap from the left edge; the
    // fifth cell must stay dark.
    const int t0 = X0() + 3 * W() + G();
    for (int d = 0; d <= 9; ++d) {
        led.ShowDigits(d);
        EXPECT_EQ(LitAt(t0), kLit[d]) << "digit " << d;
        EXPECT_EQ(LitAt(t0 + W() + G()), "0000000") << "digit " << d;
        EXPECT_EQ(At(1, 1), kBack);
    }
}

TEST_F(LedDigitsTest, NumberFormHasALeadAndAThreeDigitField)
{
    // The three-place field starts in the third cell after one gap, and the lead sits in the first
    // cell.
    const int p0 = X0() + 2 * W() + G(), step = W() + G();
    struct Case {
        int value;
        const char* lead;
        const char* places[3];
    } cases[] = {
        {123, kLit[0], {kLit[1], kLit[2], kLit[3]}},
        {7, kLit[0], {kLit[0], kLit[0], kLit[7]}},
        {45, kLit[0], {kLit[0], kLit[4], kLit[5]}},
        {1000, kLit[0], {"0000000", "0000000", "0000000"}},  // a score of 1000 leaves the field empty
    };
    // Each case passes 0 first and expects a 0 in the lead cell; values under 100 are padded with
    // zeros to three places.
    for (const Case& c : cases) {
        led.SetNumber(0, c.value, 0);
        EXPECT_EQ(LitAt(X0()), c.lead) << c.value;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(LitAt(p0 + i * step), c.places[i]) << c.value << " place " << i;
    }
}

TEST_F(LedDigitsTest, TwoDigitAndSingleDigitForms)
{
    const int t0 = X0() + 3 * W() + G(), t1 = t0 + W() + G();
    // In the two-digit form 10 splits into 1 and 0 and 5 gains a leading 0; the single-digit form
    // then leaves the second cell dark.
    led.ShowTwoDigits(10);
    EXPECT_EQ(LitAt(t0), kLit[1]);
    EXPECT_EQ(LitAt(t1), kLit[0]);
    led.ShowTwoDigits(5);
    EXPECT_EQ(LitAt(t0), kLit[0]);
    EXPECT_EQ(LitAt(t1), kLit[5]);
    led.ShowDigits(3);
    EXPECT_EQ(LitAt(t0), kLit[3]);
    EXPECT_EQ(LitAt(t1), "0000000");
    led.ShowDigits(-1);  // no digit for a negative value
    EXPECT_EQ(LitAt(t0), "0000000");
}

TEST_F(LedDigitsTest, TimeFormShiftsTeensAndSingleSeconds)
{
    const int w = W(), g = G(), x0 = X0();
    // Minutes start in the fourth cell after one gap, seconds in the seventh after two.
    const int m0 = x0 + 3 * w + g, s0 = x0 + 6 * w + 2 * g;
    led.SetTime(1, 15, 7);
    EXPECT_EQ(LitAt(x0), kLit[0]);
    EXPECT_EQ(LitAt(x0 + w + g), kLit[1]);
    // The teens sit two gaps left, so the colon's dots show at the 1's left segments.
    EXPECT_EQ(LitAt(m0 - 2 * g), "0110110");
    // With teen minutes the 5 moves with the 1: m0 + w - g is two gaps left of its usual m0 + w +
    // g.
    EXPECT_EQ(LitAt(m0 + w - g), kLit[5]);
    EXPECT_EQ(LitAt(s0), kLit[0]);
    // A lone seconds digit is drawn 1.4 widths right of the first seconds cell.
    EXPECT_EQ(LitAt(s0 + int(1.4 * w)), kLit[7]);
    // Colon dots between the groups.
    const int colon = x0 + 2 * w + g;
    // Both dots lie 0.45 widths into the colon column; the lower one is 0.8 widths plus one more
    // top margin below the upper.
    EXPECT_EQ(At(colon + int(0.45 * w), led.Top() + int(0.55 * w)), kDigit);
    EXPECT_EQ(At(colon + int(0.45 * w), 2 * led.Top() + int(0.55 * w) + int(0.8 * w)), kDigit);

    // Two-digit hours, minutes and seconds all sit in their usual cells.
    led.SetTime(12, 34, 56);
    EXPECT_EQ(LitAt(x0), kLit[1]);
    EXPECT_EQ(LitAt(x0 + w + g), kLit[2]);
    EXPECT_EQ(LitAt(m0), kLit[3]);
    EXPECT_EQ(LitAt(m0 + w + g), kLit[4]);
    EXPECT_EQ(LitAt(s0), kLit[5]);
    EXPECT_EQ(LitAt(s0 + w + g), kLit[6]);
}

TEST_F(LedDigitsTest, TheSameTimeIsDrawnAgainAfterAnythingElseDrew)
{
    // Setting the time it shows is skipped; whatever drew over it since, the
    // time must come back.
    struct Case {
        const char* what;
        void (*between)(CLedDigits&);
    } cases[] = {
        {"another form", [](CLedDigits& l) { l.ShowDigits(8); }},
        {"the number form", [](CLedDigits& l) { l.SetNumber(0, 888, 0); }},
        {"a new colour", [](CLedDigits& l) { l.SetBackColor(kBack); }},
        {"a new surface", [](CLedDigits& l) { l.CreateSurface(wxSize(148, 32)); }},
    };
    // m0 is the first minute cell; the checks read hours 01 and minutes 02.
    const int m0 = X0() + 3 * W() + G();
    for (const Case& c : cases) {
        led.SetTime(1, 2, 3);
        c.between(led);
        led.SetTime(1, 2, 3);
        EXPECT_EQ(LitAt(X0()), kLit[0]) << c.what;
        EXPECT_EQ(LitAt(X0() + W() + G()), kLit[1]) << c.what;
        EXPECT_EQ(LitAt(m0), kLit[0]) << c.what;
        EXPECT_EQ(LitAt(m0 + W() + G()), kLit[2]) << c.what;
    }
}

TEST(LedDigitsSurface, NothingIsDrawnBeforeTheFirstPaint)
{
    static wxInitializer init;
    CLedDigits led;
    // Setters called before CreateSurface only store values, so no surface exists yet.
    led.SetNumber(0, 88, 0);
    led.ShowTwoDigits(8);
    EXPECT_FALSE(led.HasSurface());
    led.CreateSurface(wxSize(68, 32));
    // The new surface is unpainted until the next setter draws the stored values.
    EXPECT_EQ(PaintCanvas::At(led.Surface(), 5, 5), *wxBLACK);
    led.SetBackColor(kBack);
    // (1, 1) lies away from every cell, so it shows the background once a setter has drawn.
    EXPECT_EQ(PaintCanvas::At(led.Surface(), 1, 1), kBack);
}

}  // namespace
