/*
 * Tests CSkinnedCaption's painting of a skinned title bar and border from solid-colour pictures,
 * so each pixel's colour tells which picture covers it. PaintCaption sizes the window with
 * WindowSizeFor, fills it with the client colour and calls Paint with the five pictures. The tests
 * probe the bar pieces, the border tiles, the title colour, a narrow window and the size of the
 * title face through DrawTitle. They also check that WithOnlyCloseOffered greys the part of the
 * buttons picture left of the close box.
 */
#include "controls/SkinnedCaption.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

const wxColour kLeft(255, 0, 0), kMiddle(0, 255, 0), kRight(0, 128, 128), kButtons(255, 255, 0), kTile(255, 0, 255);
const wxColour kClient(100, 100, 100);

// Builds a solid w x h bitmap; distinct colours make each picture recognisable by any one of its
// pixels.
wxBitmap Solid(int w, int h, const wxColour& c)
{
    wxImage img(w, h);
    img.SetRGB(wxRect(0, 0, w, h), c.Red(), c.Green(), c.Blue());
    return wxBitmap(img);
}

CaptionPictures TestPictures()
{
    // The left end is 55 wide, the middle 2, the right end 129 and the buttons 60 x 21; the border
    // tile is 9 x 4.
    return {Solid(55, 28, kLeft), Solid(2, 28, kMiddle), Solid(129, 28, kRight), Solid(60, 21, kButtons), Solid(9, 4, kTile)};
}

wxImage PaintCaption(const wxSize& client)
{
    const wxSize window = CSkinnedCaption::WindowSizeFor(client);
    PaintCanvas canvas(window.x, window.y, kClient);
    // The title colour (0, 0, 255) is the ink that TitleIsDrawnInItsColour looks for.
    CSkinnedCaption caption("Game Over", 60, wxColour(0, 0, 255), false);
    caption.Paint(canvas.Dc(), window, client, 0, TestPictures());
    return canvas.Image();
}

TEST(SkinnedCaptionPaint, BarPicturesSitAtTheirOffsets)
{
    // Window 310 x 142: the middle repeats from x 55 while x <= 310 - 4 - 60 - 66.
    wxImage img = PaintCaption(wxSize(302, 110));
    struct Probe {
        int x, y;
        wxColour c;
    } probes[] = {
        {0, 0, kLeft},     {54, 27, kLeft},     {55, 14, kMiddle},   {180, 14, kMiddle}, {181, 14, kRight},
        {239, 4, kRight},  {240, 4, kButtons},  {299, 24, kButtons}, {300, 4, kRight},   {240, 3, kRight},
        {305, 20, kRight}, {240, 25, kRight},
    };
    // The right end spans x 181 to 309 (129 wide), and the buttons lie over it at x 240 to 299 and
    // rows 4 to 24. Pixels just above, below and right of the buttons show the right end again.
    for (const Probe& p : probes) EXPECT_EQ(PaintCanvas::At(img, p.x, p.y), p.c) << p.x << "," << p.y;
}

TEST(SkinnedCaptionPaint, BorderTilesRunDownTheSidesAndAlongTheBottom)
{
    wxImage img = PaintCaption(wxSize(302, 110));
    struct Probe {
        int x, y;
        bool tile;
    } probes[] = {
        // Left: x 0..8 from y = 6 + 20 down.
        {0, 26, true}, {8, 80, true}, {9, 80, false}, {4, 25, false},
        // Right: from x = client width 302, y 25 .. 110 + 27 + 3.
        {302, 25, true}, {309, 100, true}, {301, 100, false}, {305, 24, false},
        // Bottom: y 136..139 from x = 9.
        {100, 136, true}, {200, 139, true}, {100, 135, false}, {100, 140, false},
    };
    // The colour is compared exactly, so background, bar pieces and the client colour all count as
    // not tile.
    for (const Probe& p : probes) {
        bool isTile = PaintCanvas::At(img, p.x, p.y) == kTile;
        EXPECT_EQ(isTile, p.tile) << p.x << "," << p.y;
    }
}

TEST(SkinnedCaptionPaint, TitleIsDrawnInItsColour)
{
    wxImage img = PaintCaption(wxSize(302, 110));
    // Only rows 8 to 27 at x 55 to 199 are scanned; strong blue with little red and green marks
    // title ink.
    int blue = 0, leftOfTitle = 0;
    for (int y = 8; y < 28; ++y)
        for (int x = 55; x < 200; ++x) {
            wxColour c = PaintCanvas::At(img, x, y);
            bool titleInk = c.Blue() > 200 && c.Red() < 60 && c.Green() < 120;
            blue += titleInk;
            // No ink may lie left of x 60, the value also passed to the constructor.
            if (titleInk && x < 60) ++leftOfTitle;
        }
    EXPECT_GT(blue, 30);
    EXPECT_EQ(leftOfTitle, 0);
}

TEST(SkinnedCaptionPaint, NarrowWindowGetsBothEndsOnce)
{
    wxImage img = PaintCaption(wxSize(142, 60));  // window 150: no middle piece
    // With a window 150 wide the left end covers x 0 to 54, and the right end follows at 55 and is
    // cut off at the window edge; the buttons start at x 80.
    EXPECT_EQ(PaintCanvas::At(img, 54, 14), kLeft);
    EXPECT_EQ(PaintCanvas::At(img, 55, 14), kRight);
    EXPECT_EQ(PaintCanvas::At(img, 80, 4), kButtons);
    EXPECT_EQ(PaintCanvas::At(img, 79, 4), kRight);
}

// The title's face is the caption's heavy, wide one: about twelve pixels per
// character and a cell of fifteen rows below the title's top.
TEST(SkinnedCaptionPaint, TitleFaceIsTwelvePixelsPerCharacter)
{
    // White on black, so the box around the pixels with red above 127 gives the extent of the ink.
    const wxColour ground(0, 0, 0), ink(255, 255, 255);
    struct Case {
        const char* text;
    } cases[] = {{"Game Over"}, {"Background Images"}, {"Music"}};
    for (const Case& c : cases) {
        const int n = int(wxString(c.text).length());
        // The canvas allows 20 pixels per character plus margins, well beyond the expected twelve.
        PaintCanvas canvas(n * 20 + 40, 40, ground);
        CSkinnedCaption::DrawTitle(canvas.Dc(), c.text, 10, 10, ink);
        const wxImage img = canvas.Image();
        int left = img.GetWidth(), right = -1, top = img.GetHeight(), bottom = -1;
        for (int y = 0; y < img.GetHeight(); ++y)
            for (int x = 0; x < img.GetWidth(); ++x)
                if (PaintCanvas::At(img, x, y).Red() > 127) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << c.text;
        // The width per character must be within 20% of twelve. For the nine characters of "Game
        // Over" the ink must span more than 86.4 and fewer than 129.6 pixels.
        const double perChar = double(right - left + 1) / n;
        EXPECT_GT(perChar, 12 * 0.8) << c.text;
        EXPECT_LT(perChar, 12 * 1.2) << c.text;
        // The title is drawn at (10, 10), so its ink must start on row 10 or below and end before
        // row 25.
        EXPECT_GE(top, 10) << c.text;
        EXPECT_LT(bottom, 10 + 15) << c.text;
        EXPECT_GE(bottom - top, 8) << c.text;  // capitals some ten rows high
    }
}

}  // namespace

namespace {

// The minimise and maximise pictures (left of the close box at x 42) turn
// grey, as a window shows buttons it does not have; the close box is unchanged.
TEST(SkinnedCaptionButtons, OnlyTheCloseBoxLooksOffered)
{
    wxImage buttons(60, 21);
    buttons.SetRGB(wxRect(0, 0, 60, 21), kButtons.Red(), kButtons.Green(), kButtons.Blue());
    const wxImage out = CSkinnedCaption::WithOnlyCloseOffered(buttons);
    ASSERT_EQ(out.GetSize(), wxSize(60, 21));
    // A grey pixel has equal red, green and blue. The input is solid yellow, so grey at these
    // points shows that they were changed.
    for (const wxPoint p : {wxPoint(0, 0), wxPoint(20, 10), wxPoint(41, 20)}) {
        const wxColour c = PaintCanvas::At(out, p.x, p.y);
        EXPECT_TRUE(c.Red() == c.Green() && c.Green() == c.Blue()) << p.x << "," << p.y << " " << int(c.Red()) << " " << int(c.Green()) << " " << int(c.Blue());
    }
    // From x 42 onwards the pixels keep the input colour exactly.
    for (const wxPoint p : {wxPoint(42, 0), wxPoint(50, 10), wxPoint(59, 20)})
        EXPECT_EQ(PaintCanvas::At(out, p.x, p.y), kButtons) << p.x << "," << p.y;
}

}  // namespace
