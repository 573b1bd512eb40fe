// The tank at the desktop's scale. The suite runs these at scale 1 on its
// 1920 x 1080 screen, and once more under GDK_SCALE=2 on a 3840 x 2160 one
// (pelagora_gui_tests_hidpi), where wx's sizes and pointer places are half
// the screen's pixels. Everything here is measured in the X server's pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "common/GameTestAccess.h"
#include "common/ViewTestAccess.h"
#include "app/MainFrame.h"
#include "dialogs/StatusStripDlg.h"
#include "game/SpeciesSlots.h"
#include "game/Tool.h"
#include "platform/Toolkit.h"
#include "view/AquariumCanvas.h"
#include "wx/GuiTest.h"
#include "wx/RunningAquarium.h"

// Last: its macros (None) clash with the program's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace pelagora::app;
using namespace pelagora::dialogs;
using namespace pelagora::game;
using namespace pelagora::platform;
using namespace pelagora::view;

namespace {

// A colour no part of the tank has: the player's fish painted in it is
// found on the screen by it alone.
constexpr Rgb kMarker{255, 0, 255};

struct PixelBox {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

PixelBox FindColour(const wxImage& shot, Rgb colour)
{
    PixelBox box;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const Rgb p = PixelAt(shot, x, y);
            if (std::abs(p.r - colour.r) > 8 || std::abs(p.g - colour.g) > 8 || std::abs(p.b - colour.b) > 8) continue;
            ++box.count;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

}  // namespace

class DesktopScale : public RunningAquariumTest {
protected:
    void SetUp() override
    {
        RunningAquariumTest::SetUp();
        if (HasFatalFailure()) return;
        Display* display = wxGetX11Display();
        m_screen = wxSize(DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display)));
        m_scale = Canvas().GetContentScaleFactor();
        std::printf("screen %dx%d, desktop scale %g\n", m_screen.x, m_screen.y, m_scale);
        ASSERT_TRUE(WaitFrames(3));
    }
    CAquariumView& View() { return m_frame->View(); }
    CAquariumCanvas& Canvas() { return *m_frame->Canvas(); }
    bool WaitFrames(int frames)
    {
        const long from = Canvas().FramesPresented();
        return CGuiDriver::RunUntil([&] { return Canvas().FramesPresented() >= from + frames; });
    }
    wxImage Screen() { return CGuiDriver::ScreenShot(wxRect(wxPoint(0, 0), m_screen)); }
    // The first row of the screen below the status strip.
    int BelowStrip()
    {
        CStatusStripDlg* strip = ViewTestAccess::StatusStrip(View());
        return strip ? static_cast<int>(std::lround(strip->GetScreenRect().GetBottom() * m_scale)) + 1 : 0;
    }
    // The pointer to a place of the screen, as the X server counts: the
    // view hears of it, and a frame after that is drawn.
    bool PointerTo(const wxPoint& at)
    {
        Display* display = wxGetX11Display();
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, at.x, at.y);
        XFlush(display);
        // Where the view has the pointer, in the same pixels (the canvas is
        // the screen): a place the pointer already was at counts too, as the
        // start puts it in the middle.
        const bool heard = CGuiDriver::RunUntil([&] {
            return std::abs(ViewTestAccess::MouseX(View()) - at.x) <= 1 && std::abs(ViewTestAccess::MouseY(View()) - at.y) <= 1;
        });
        if (!heard) return false;
        return WaitFrames(2);
    }
    // A click of a mouse button (1 left, 3 right) at a place of the screen,
    // in the X server's pixels: wx's simulator counts in the desktop's units.
    // The button is held until `taken` holds, for input that a release
    // coming too soon would undo. Clicks come far enough apart that none is
    // read as part of a double click.
    bool ClickAt(const wxPoint& at, int button, const std::function<bool()>& taken = [] { return true; })
    {
        Display* display = wxGetX11Display();
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, at.x, at.y);
        XFlush(display);
        const bool there = CGuiDriver::RunUntil([&] {
            const wxPoint now = wxGetMousePosition();
            return std::abs(now.x * m_scale - at.x) <= 1 && std::abs(now.y * m_scale - at.y) <= 1;
        });
        if (!there) return false;
        if (m_pressedBefore) {
            const long left = CGuiDriver::ClicksApartMs() - m_sinceLastPress.Time();
            if (left > 0) CGuiDriver::RunFor(static_cast<int>(left));
        }
        XTestFakeButtonEvent(display, static_cast<unsigned>(button), True, CurrentTime);
        XFlush(display);
        m_sinceLastPress.Start();
        m_pressedBefore = true;
        const bool held = CGuiDriver::RunUntil(taken);
        XTestFakeButtonEvent(display, static_cast<unsigned>(button), False, CurrentTime);
        XFlush(display);
        CGuiDriver::Settle();
        return held;
    }
    // A kind's fish in the marker colour, with no fog to darken it.
    void PaintFish(int kind)
    {
        Canvas().MakeContextCurrent();
        const std::vector<unsigned char> solid(8 * 8 * 4, 255);
        std::vector<unsigned char> marker(solid);
        for (size_t i = 0; i < marker.size(); i += 4) {
            marker[i] = kMarker.r;
            marker[i + 1] = kMarker.g;
            marker[i + 2] = kMarker.b;
        }
        glBindTexture(GL_TEXTURE_2D, ViewTestAccess::TexFish(View(), kind));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, marker.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        ViewTestAccess::Settings(View()).fogDensity = 0;
    }
    // The player's fish in the marker colour.
    void PaintPlayersFish()
    {
        PaintFish(kPlayerKind);
        // Full grown and of a fair size, whatever the start-up's grace has left.
        CFishSockeyeSalmon& player = GameTestAccess::Player(ViewTestAccess::Game(View()));
        player.m_nGraceFrames = 0;
        player.m_nScore = 90;
    }

    wxSize m_screen;
    double m_scale = 1.0;
    wxStopWatch m_sinceLastPress;
    bool m_pressedBefore = false;
};

// The tank is drawn over the whole screen, at the screen's own resolution:
// every corner and edge below the strip shows the tank, not the cleared
// black of a surface the picture leaves undrawn.
TEST_F(DesktopScale, TheTankFillsTheScreen)
{
    ASSERT_TRUE(WaitFrames(5));
    const wxImage shot = Screen();
    ASSERT_TRUE(shot.IsOk());
    ASSERT_EQ(shot.GetSize(), m_screen);
    const int top = BelowStrip();
    ASSERT_LT(top, m_screen.y / 4);
    // Squares of a tenth of the screen's height at the corners and the middles of the edges.
    const int side = m_screen.y / 10;
    const int xs[] = {0, (m_screen.x - side) / 2, m_screen.x - side};
    const int ys[] = {top, (m_screen.y - side) / 2, m_screen.y - side};
    for (int y : ys)
        for (int x : xs) {
            const wxRect square(x, y, side, side);
            EXPECT_LT(ShareOf(shot, square, Rgb{0, 0, 0}), 0.5) << "nothing drawn at " << x << "," << y;
        }
    if (const char* dir = std::getenv("PELAGORA_SHOT_DIR"))
        CGuiDriver::SavePng(shot, std::string(dir) + "/tank-at-scale.png");
}

// Wherever the pointer goes, the player's fish is drawn under it.
TEST_F(DesktopScale, ThePlayersFishIsDrawnUnderThePointer)
{
    PaintPlayersFish();
    const int top = BelowStrip();
    const struct {
        double x, y;
    } places[] = {{0.5, 0.5}, {0.8, 0.3}, {0.2, 0.75}, {0.75, 0.8}, {0.3, 0.35}};
    for (const auto& place : places) {
        const wxPoint at(static_cast<int>(place.x * m_screen.x), static_cast<int>(place.y * m_screen.y));
        ASSERT_TRUE(PointerTo(at)) << "the view never heard of the pointer at " << at.x << "," << at.y;
        const wxImage shot = Screen();
        const PixelBox fish = FindColour(shot, kMarker);
        std::printf("pointer at %d,%d: fish drawn over %d..%d x %d..%d\n", at.x, at.y, fish.left, fish.right, fish.top,
                    fish.bottom);
        // Some thousands of pixels at scale 1, four times as many at 2.
        ASSERT_GE(fish.count, 500) << "no fish drawn for the pointer at " << at.x << "," << at.y;
        EXPECT_GT(fish.top, top - 1);
        // The game places the fish by a rule of thumb for the tank's depth,
        // not by the projection: it lands a little off the pointer, in
        // proportion to the screen. Off by a twentieth of the screen at most.
        const int slackX = m_screen.x / 20, slackY = m_screen.y / 20;
        EXPECT_TRUE(at.x >= fish.left - slackX && at.x <= fish.right + slackX && at.y >= fish.top - slackY &&
                    at.y <= fish.bottom + slackY)
            << "pointer at " << at.x << "," << at.y << ", fish drawn over " << fish.left << ".." << fish.right << " x "
            << fish.top << ".." << fish.bottom;
    }
}

// A click with a tool that acts on the fish under the pointer (here the grow
// tool: the fish it picks grows a size) gets the same tolerance in the
// desktop's pixels at every scale. The view picks in the surface's pixels,
// two of them to a desktop pixel each way at scale 2.
TEST_F(DesktopScale, AClickPicksTheFishWithinTheDesktopsTolerance)
{
    constexpr int kKind = 6;
    CAquariumGame& game = ViewTestAccess::Game(View());
    // The bar offers no grow tool; every frame takes the bar's tool as the view's.
    ViewTestAccess::ToolPopup(View()).m_nTool = kToolGrow;
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return ViewTestAccess::ToolMode(View()) == kToolGrow; }));
    // The player's fish is not drawn under this tool and stays where it was
    // left: away from the fish, so that it does not eat it.
    CFishSockeyeSalmon& player = GameTestAccess::Player(game);
    player.m_headPoint[0] = player.m_headPoint[1] = 1000.0f;
    // One fish alone, standing still where the camera looks: it is drawn
    // about the middle of the screen.
    int counts[kFishKinds];
    for (int k = 0; k < kFishKinds; ++k) counts[k] = k == kKind ? 1 : k == kPlayerKind ? game.FishInKind(k) : 0;
    View().FishCounts().SetCounts(counts);
    ASSERT_EQ(game.FishInKind(kKind), 1);
    CFishBase& fish = *game.FishAt(kKind, 0);
    fish.m_fPosX = fish.m_fPosY = 0.0f;
    fish.m_fPosZ = -75.0f;
    fish.m_fSpeed = 0.0f;
    fish.m_nSize = 5;
    fish.m_bHidden = 0;
    fish.Turn(180.0f, 0, 8);  // facing right
    PaintFish(kKind);
    // A turn takes the body some frames.
    ASSERT_TRUE(CGuiDriver::RunUntil(
        [&] { return fish.m_fFollowTarget == 180.0f && fish.m_bHeadingSettled && fish.m_bSegmentsSettled; }));
    ASSERT_TRUE(WaitFrames(3));
    const wxPoint middle(m_screen.x / 2, m_screen.y / 2);
    const wxImage shot = Screen();
    const PixelBox drawn = FindColour(shot, kMarker);
    std::printf("fish drawn over %d..%d x %d..%d (%d pixels)\n", drawn.left, drawn.right, drawn.top, drawn.bottom, drawn.count);
    if (const char* dir = std::getenv("PELAGORA_SHOT_DIR"))
        CGuiDriver::SavePng(shot, std::string(dir) + "/fish-to-pick.png");
    ASSERT_GE(drawn.count, 500);
    ASSERT_TRUE(wxRect(drawn.left, drawn.top, drawn.right - drawn.left + 1, drawn.bottom - drawn.top + 1).Contains(middle));

    // Whether the view has taken a press: the canvas heard it, and a frame
    // has picked with it since.
    const auto pressed = std::make_shared<int>(0);
    Canvas().Bind(wxEVT_LEFT_DOWN, [pressed](wxMouseEvent& e) {
        ++*pressed;
        e.Skip();
    });
    // A click gets a tolerance: a fish is picked when its mark (a square
    // some 37 desktop pixels wide about its place, at this depth) meets a
    // region of 30 x 70 desktop pixels about the pointer. To the user a
    // click that near is on the fish, alike at every scale. A region counted
    // in the surface's pixels, half as wide and tall at scale 2, misses with
    // both clicks that pick here.
    const struct {
        int dx, dy;  // from the fish's middle, in desktop pixels
        bool onBody;
        bool picked;
    } clicks[] = {
        {30, 0, true, true},     // on the drawn body, toward the head
        {0, -45, false, true},   // above the body, within the region's height
        {0, 62, false, false},   // further below it than the region reaches
    };
    for (const auto& click : clicks) {
        const wxPoint at(middle.x + static_cast<int>(click.dx * m_scale), middle.y + static_cast<int>(click.dy * m_scale));
        if (click.onBody) {
            EXPECT_GT(ShareOf(shot, wxRect(at - wxPoint(2, 2), wxSize(5, 5)), kMarker), 0.5)
                << at.x << "," << at.y << " is not on the fish";
        }
        ASSERT_TRUE(PointerTo(at));
        const int presses = *pressed, size = fish.m_nSize;
        ASSERT_TRUE(ClickAt(at, 1, [&] { return *pressed > presses && !ViewTestAccess::LButtonDown(View()); }))
            << "the view never took the press at " << at.x << "," << at.y;
        EXPECT_EQ(fish.m_nSize, click.picked ? size + 1 : size)
            << "click " << click.dx << "," << click.dy << " desktop pixels from the fish";
    }
    EXPECT_EQ(fish.m_fPosX, 0.0f);
    EXPECT_EQ(fish.m_fPosY, 0.0f);
}

// The tool bar at the desktop's scale: a right click opens it at the
// pointer, as large as its 405 x 40 desktop pixels make it, and a click on
// its touch button, where the user sees that button, chooses the tool. The
// bar is a window of the toolkit, which takes its clicks by itself: the
// view's picking has no part in it.
TEST_F(DesktopScale, TheToolBarOpensAtThePointerAndTakesAClickOnItsButton)
{
    // Even: a whole desktop pixel at scale 2.
    const wxPoint at(m_screen.x * 3 / 10 / 2 * 2, m_screen.y * 4 / 10 / 2 * 2);
    ASSERT_TRUE(PointerTo(at));
    ASSERT_TRUE(ClickAt(at, 3));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return ViewTestAccess::ToolPopup(View()).IsOpen(); }));
    wxWindow* bar = ViewTestAccess::ToolPopup(View()).Window();
    ASSERT_TRUE(CGuiDriver::WaitShown(bar));
    // Where the X server shows it.
    Display* display = wxGetX11Display();
    const Window xid = XWindowOf(bar->GetHandle());
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(display, xid, &attributes));
    int x = 0, y = 0;
    Window child = 0;
    ASSERT_TRUE(XTranslateCoordinates(display, xid, DefaultRootWindow(display), 0, 0, &x, &y, &child));
    const wxRect shown(x, y, attributes.width, attributes.height);
    const wxRect wanted(at, wxSize(static_cast<int>(405 * m_scale), static_cast<int>(40 * m_scale)));
    EXPECT_EQ(shown, wanted) << "the bar is shown at " << shown.x << "," << shown.y << ", " << shown.width << " x "
                             << shown.height << " pixels; the pointer is at " << at.x << "," << at.y;

    // The second of the bar's buttons, each 68 desktop pixels wide, from
    // where the bar was opened.
    const wxPoint touch(at.x + static_cast<int>((68 + 34) * m_scale), at.y + static_cast<int>(18 * m_scale));
    ASSERT_TRUE(ClickAt(touch, 1));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !ViewTestAccess::ToolPopup(View()).IsOpen(); }));
    EXPECT_EQ(ViewTestAccess::ToolPopup(View()).m_nTool, kToolTouch);
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return ViewTestAccess::ToolMode(View()) == kToolTouch; }));
}
