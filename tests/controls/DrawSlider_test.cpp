/*
 * Tests CDrawSlider with no window: range clamping and page size, key steps and the events they
 * send, the channel and thumb layout with the mapping from a pixel back to a position, and pixel
 * checks of the end dots, channel frame, thumb and focus frame. Recorder binds on the slider and
 * logs every scroll event and each wxEVT_SLIDER, so a key test can assert exactly what one step
 * sent. Paint draws through DrawControl onto a canvas pre-filled with a colour the slider never
 * paints.
 */
#include "controls/DrawSlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/PaintCanvas.h"

using namespace pelagora::controls;

namespace {

// kBack is set as the slider's background in the paint tests; kFace and kGreen are the colours the
// slider is expected to paint.
const wxColour kBack(152, 157, 171);
const wxColour kFace(210, 210, 210), kGreen(0, 128, 0);

// What the slider's steps send: the scroll events with their position and
// orientation, each followed by wxEVT_SLIDER with the same position.
struct Recorder {
    // Parallel vectors: index i of each belongs to the i-th scroll event.
    std::vector<wxEventType> types;
    std::vector<int> positions;
    std::vector<int> orientations;
    int sliderEvents = 0;
    // Stays -1 until a wxEVT_SLIDER arrives, so a position of 0 can be told from none.
    int lastSliderPos = -1;

    // Bound on the slider itself, so its events are caught with no parent window; the handlers
    // capture this, so the Recorder must outlive the steps it records.
    explicit Recorder(CDrawSlider& s)
    {
        for (wxEventType t : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                              wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                              wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            s.Bind(wxEventTypeTag<wxScrollEvent>(t), [this](wxScrollEvent& e) {
                types.push_back(e.GetEventType());
                positions.push_back(e.GetPosition());
                orientations.push_back(e.GetOrientation());
            });
        s.Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) {
            ++sliderEvents;
            lastSliderPos = e.GetInt();
        });
    }
};

wxImage Paint(const CDrawSlider& s, const wxSize& client, bool focused = false)
{
    // (1, 2, 3) differs from every colour the slider paints, so unpainted pixels show.
    PaintCanvas canvas(client.x, client.y, wxColour(1, 2, 3));
    s.DrawControl(canvas.Dc(), client, focused);
    return canvas.Image();
}

TEST(DrawSliderRange, PositionStaysInTheRangeAndPagesAreAFifth)
{
    CDrawSlider s;
    // The page is a fifth of the range: 200 / 5 = 40.
    s.SetRange(0, 200);
    EXPECT_EQ(s.GetPageSize(), 40);
    s.SetPos(100);
    EXPECT_EQ(s.GetPos(), 100);
    // 65535 clamps to the maximum 200 and -3 to the minimum 0.
    s.SetPos(65535);
    EXPECT_EQ(s.GetPos(), 200);
    s.SetPos(-3);
    EXPECT_EQ(s.GetPos(), 0);
    // A range that starts at 1 shows 1 for a 0 read from the settings.
    s.SetRange(1, 100);
    EXPECT_EQ(s.GetPos(), 1);
    EXPECT_EQ(s.GetPageSize(), 19);
    s.SetPos(0);
    EXPECT_EQ(s.GetPos(), 1);
    s.SetPos(90);
    // Lowering the maximum below the position of 90 pulls it to 50.
    s.SetRangeMax(50);
    EXPECT_EQ(s.GetPos(), 50);
    s.SetRange(0, 3);
    // For 0..3, 3 / 5 would be 0, but the page is 1.
    EXPECT_EQ(s.GetPageSize(), 1);
}

TEST(DrawSliderKeys, StepsAndTheRangesEnds)
{
    struct Case {
        int start;
        int key;
        int end;
        wxEventType sent;  // wxEVT_NULL: nothing
    } cases[] = {
        {0, WXK_LEFT, 0, wxEVT_NULL},         {0, WXK_UP, 0, wxEVT_NULL},
        {0, WXK_HOME, 0, wxEVT_NULL},         {0, WXK_PAGEUP, 0, wxEVT_NULL},
        {0, WXK_RIGHT, 1, wxEVT_SCROLL_LINEDOWN}, {0, WXK_DOWN, 1, wxEVT_SCROLL_LINEDOWN},
        {5, WXK_UP, 4, wxEVT_SCROLL_LINEUP},  {5, WXK_LEFT, 4, wxEVT_SCROLL_LINEUP},
        {0, WXK_END, 10, wxEVT_SCROLL_BOTTOM}, {10, WXK_RIGHT, 10, wxEVT_NULL},
        {10, WXK_END, 10, wxEVT_NULL},        {10, WXK_PAGEDOWN, 10, wxEVT_NULL},
        {10, WXK_PAGEUP, 8, wxEVT_SCROLL_PAGEUP}, {1, WXK_PAGEUP, 0, wxEVT_SCROLL_PAGEUP},
        {9, WXK_PAGEDOWN, 10, wxEVT_SCROLL_PAGEDOWN}, {10, WXK_HOME, 0, wxEVT_SCROLL_TOP},
    };
    // Range 0..10 gives a page of 2. Each case runs on a horizontal and a vertical slider with the
    // same keys: LEFT and UP lower the position, RIGHT and DOWN raise it. A key that lands where
    // it started sends nothing; PAGEUP from 1 clamps to 0 and PAGEDOWN from 9 to 10, and both
    // still send their page event.
    for (const Case& c : cases) {
        for (long style : {0L, long(CDrawSlider::kVert)}) {
            CDrawSlider s;
            s.SetRange(0, 10);  // page 2
            s.SetPos(c.start);
            s.SetTrackStyle(style);
            // Attached after setup, so whatever SetRange and SetPos may send is not counted.
            Recorder r(s);
            // KeyDown returns true for every key in the table, even one that changes nothing.
            EXPECT_TRUE(s.KeyDown(c.key));
            EXPECT_EQ(s.GetPos(), c.end) << "key " << c.key << " from " << c.start;
            if (c.sent == wxEVT_NULL) {
                EXPECT_TRUE(r.types.empty()) << "key " << c.key << " from " << c.start;
                EXPECT_EQ(r.sliderEvents, 0);
            } else {
                ASSERT_EQ(r.types.size(), 1u) << "key " << c.key << " from " << c.start;
                EXPECT_EQ(r.types[0], c.sent);
                EXPECT_EQ(r.positions[0], c.end);
                EXPECT_EQ(r.orientations[0], style ? wxVERTICAL : wxHORIZONTAL);
                EXPECT_EQ(r.sliderEvents, 1);
                EXPECT_EQ(r.lastSliderPos, c.end);
            }
            // Letting go of the key always ends the step.
            EXPECT_TRUE(s.KeyUp(c.key));
            // KeyUp sends wxEVT_SCROLL_CHANGED with the final position even when KeyDown sent
            // nothing.
            EXPECT_EQ(r.types.back(), wxEVT_SCROLL_CHANGED);
            EXPECT_EQ(r.positions.back(), c.end);
        }
    }
    CDrawSlider s;
    Recorder r(s);
    // Keys the slider does not handle return false and send nothing.
    EXPECT_FALSE(s.KeyDown('A'));
    EXPECT_FALSE(s.KeyUp(WXK_SPACE));
    EXPECT_TRUE(r.types.empty());
}

TEST(DrawSliderLayout, ThumbRunsTheChannelAndPlacesMapBack)
{
    struct Case {
        long style;
        wxSize client;
    } cases[] = {
        {CDrawSlider::kBoth | CDrawSlider::kNoTicks, wxSize(66, 22)},  // the music dialog's volume
        {CDrawSlider::kVert, wxSize(22, 292)},                          // the aquarium dialog's sound
        {CDrawSlider::kVert, wxSize(24, 202)},
        {0, wxSize(200, 40)},
    };
    // Each layout is checked at range 0..1000; vert picks which coordinate runs along the channel.
    for (const Case& c : cases) {
        CDrawSlider s;
        s.SetTrackStyle(c.style);
        s.SetRange(0, 1000);
        const bool vert = c.style & CDrawSlider::kVert;
        const wxRect channel = s.ChannelRect(c.client);
        const wxRect first = s.ThumbRect(c.client, 0), last = s.ThumbRect(c.client, 1000);
        // The thumb starts at the channel's start and ends at its end, clear of the end dots.
        EXPECT_EQ(vert ? first.y : first.x, vert ? channel.y : channel.x);
        EXPECT_EQ(vert ? last.GetBottom() + 1 : last.GetRight() + 1, vert ? channel.GetBottom() + 1 : channel.GetRight() + 1);
        // At least 8 pixels stay free at each end for the end dots: the thumb starts at 8 or later
        // and ends no later than the client length minus 9.
        EXPECT_GE(vert ? first.y : first.x, 8);
        EXPECT_LE(vert ? last.GetBottom() : last.GetRight(), (vert ? c.client.y : c.client.x) - 9);
        // Inside the control across the channel.
        EXPECT_GE(vert ? first.x : first.y, 0);
        EXPECT_LE(vert ? first.GetRight() : first.GetBottom(), (vert ? c.client.x : c.client.y) - 1);
        // Beyond the ends the place gives the ends; the thumb's centre gives its position back.
        EXPECT_EQ(s.PositionAt(c.client, -50), 0);
        EXPECT_EQ(s.PositionAt(c.client, 5000), 1000);
        const int length = vert ? channel.height : channel.width;
        for (int pos : {0, 250, 500, 1000}) {
            const wxRect t = s.ThumbRect(c.client, pos);
            const int centre = vert ? t.y + t.height / 2 : t.x + t.width / 2;
            // The allowed error is 1000 / (length - 12) + 1; for a channel 112 pixels long that is
            // 1000 / 100 + 1 = 11.
            EXPECT_NEAR(s.PositionAt(c.client, centre), pos, 1000 / (length - 12) + 1) << "pos " << pos;
        }
    }
}

TEST(DrawSliderPaint, EndDotsSitOppositeTheTicks)
{
    struct Case {
        const char* name;
        long style;
        wxSize client;
        wxPoint white, green;    // dot centres
        wxPoint freeA, freeB;    // the other corners
    } cases[] = {
        {"horizontal", 0, {80, 30}, {4, 4}, {75, 4}, {4, 25}, {75, 25}},
        {"horizontal, ticks on both sides, none drawn", CDrawSlider::kBoth | CDrawSlider::kNoTicks, {80, 30}, {4, 4}, {75, 4},
         {4, 25}, {75, 25}},
        {"horizontal, ticks above", CDrawSlider::kTop, {80, 30}, {4, 25}, {75, 25}, {4, 4}, {75, 4}},
        {"vertical", CDrawSlider::kVert, {30, 80}, {4, 4}, {4, 75}, {25, 4}, {25, 75}},
        {"vertical, ticks left", CDrawSlider::kVert | CDrawSlider::kLeft, {30, 80}, {25, 4}, {25, 75}, {4, 4}, {4, 75}},
    };
    // In the 80 x 30 horizontal control the dots sit 4 pixels in from each end, at x 4 and 75, on
    // the side away from the ticks: y 4 by default, y 25 with ticks above. Vertical controls swap
    // x and y, and kBoth with kNoTicks places them as the default does.
    for (const Case& c : cases) {
        CDrawSlider s;
        s.SetTrackStyle(c.style);
        s.SetBackgroundColour(kBack);
        s.SetRange(0, 100);
        s.SetPos(50);
        const wxImage img = Paint(s, c.client);
        // White at the start end, green at the far end.
        EXPECT_EQ(PaintCanvas::At(img, c.white.x, c.white.y), *wxWHITE) << c.name;
        EXPECT_EQ(PaintCanvas::At(img, c.green.x, c.green.y), kGreen) << c.name;
        // Each dot has a one-pixel ring in the face colour.
        EXPECT_EQ(PaintCanvas::At(img, c.white.x, c.white.y - 3), kFace) << c.name;
        EXPECT_EQ(PaintCanvas::At(img, c.green.x, c.green.y + 3), kFace) << c.name;
        EXPECT_EQ(PaintCanvas::At(img, c.green.x - 3, c.green.y), kFace) << c.name;
        // 4 pixels out is background again, so the ring ends 3 pixels from the centre.
        EXPECT_EQ(PaintCanvas::At(img, c.green.x - 4, c.green.y), kBack) << c.name;
        // The corners on the tick side get no dot.
        EXPECT_EQ(PaintCanvas::At(img, c.freeA.x, c.freeA.y), kBack) << c.name;
        EXPECT_EQ(PaintCanvas::At(img, c.freeB.x, c.freeB.y), kBack) << c.name;
    }
}

TEST(DrawSliderPaint, ChannelHasAGreenFrameInsideTheSunkenEdge)
{
    CDrawSlider s;
    s.SetTrackStyle(0);
    s.SetBackgroundColour(kBack);
    s.SetRange(0, 100);
    const wxSize client(120, 30);
    const wxRect ch = s.ChannelRect(client);
    const wxColour shadow(128, 128, 128), highlight(255, 255, 255);
    // With the thumb at one end, the other end shows the channel's frame.
    s.SetPos(100);
    const wxImage atMax = Paint(s, client);
    const int x = ch.x + ch.width / 2;
    // Across the channel at its middle: background above, then the shadow line of the sunken edge,
    // green on the first and last inner rows, the highlight on the bottom row; the left end
    // likewise shows shadow, then green.
    EXPECT_EQ(PaintCanvas::At(atMax, x, ch.y - 1), kBack);
    EXPECT_EQ(PaintCanvas::At(atMax, x, ch.y), shadow);
    EXPECT_EQ(PaintCanvas::At(atMax, x, ch.y + 1), kGreen);
    EXPECT_EQ(PaintCanvas::At(atMax, x, ch.y + ch.height - 2), kGreen);
    EXPECT_EQ(PaintCanvas::At(atMax, x, ch.y + ch.height - 1), highlight);
    EXPECT_EQ(PaintCanvas::At(atMax, ch.x, ch.y + 2), shadow);
    EXPECT_EQ(PaintCanvas::At(atMax, ch.x + 1, ch.y + 2), kGreen);
    // With the thumb at 0 the right end shows the highlight in its last column and green just
    // inside it.
    s.SetPos(0);
    const wxImage atMin = Paint(s, client);
    EXPECT_EQ(PaintCanvas::At(atMin, ch.GetRight() - 1, ch.y + 2), kGreen);
    EXPECT_EQ(PaintCanvas::At(atMin, ch.GetRight(), ch.y + 2), highlight);
}

TEST(DrawSliderPaint, ThumbPlainAndChecker)
{
    CDrawSlider s;
    struct Case {
        wxRect r;
    } cases[] = {{wxRect(10, 5, 11, 21)}, {wxRect(11, 5, 11, 21)}, {wxRect(10, 6, 11, 21)}};
    // The three rectangles differ by one pixel in x or in y, so both phases of the checker are
    // checked.
    for (const Case& c : cases) {
        for (bool marked : {false, true}) {
            PaintCanvas canvas(40, 40, kBack);
            // DrawThumb takes the rectangle directly, so the thumb is checked apart from the rest
            // of the control.
            s.DrawThumb(canvas.Dc(), c.r, marked);
            const wxImage& img = canvas.Image();
            const int cx = c.r.x + c.r.width / 2, cy = c.r.y + c.r.height / 2;
            // The outline: green at the top and bottom middle, nothing outside.
            EXPECT_EQ(PaintCanvas::At(img, cx, c.r.y), kGreen);
            EXPECT_EQ(PaintCanvas::At(img, cx, c.r.GetBottom()), kGreen);
            EXPECT_EQ(PaintCanvas::At(img, cx, c.r.y - 1), kBack);
            EXPECT_EQ(PaintCanvas::At(img, c.r.x, c.r.y), kBack);
            // A 5 x 7 patch around the centre, inside the outline.
            for (int y = cy - 3; y <= cy + 3; ++y)
                for (int x = cx - 2; x <= cx + 2; ++x) {
                    // Checker: the face where x + y and the thumb's right and top edges differ in parity.
                    const bool face = !marked || ((x + y + c.r.GetRight() + 1 + c.r.y) & 1);
                    // For wxRect(10, 5, 11, 21), GetRight() + 1 + y is 21 + 5 = 26; at the centre
                    // (15, 15) the sum 30 + 26 is even, so a marked thumb is green there.
                    EXPECT_EQ(PaintCanvas::At(img, x, y), face ? kFace : kGreen)
                        << (marked ? "checker" : "plain") << " at " << x << "," << y;
                }
        }
    }
}

TEST(DrawSliderPaint, FocusFrameAroundTheControl)
{
    CDrawSlider s;
    // The volume slider's style at its 66 x 22 size.
    s.SetTrackStyle(CDrawSlider::kBoth | CDrawSlider::kNoTicks);
    s.SetBackgroundColour(kBack);
    const wxSize client(66, 22);
    const wxImage plain = Paint(s, client, false), focused = Paint(s, client, true);
    // Unfocused, the neighbouring top-edge pixels 30 and 31 are both background; focused, exactly
    // one of them is.
    EXPECT_EQ(PaintCanvas::At(plain, 30, 0), kBack);
    EXPECT_EQ(PaintCanvas::At(plain, 31, 0), kBack);
    // Every other pixel of the edge.
    EXPECT_NE(PaintCanvas::At(focused, 30, 0) == kBack, PaintCanvas::At(focused, 31, 0) == kBack);
}

}  // namespace
