// The tank at the desktop's scale. The suite runs these at scale 1 on its
// 1920 x 1080 screen, and once more under GDK_SCALE=2 on a 3840 x 2160 one
// (pelagora_gui_tests_hidpi), where wx's sizes and pointer places are half
// the screen's pixels. Everything here is measured in the X server's pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <wx/utils.h>

#include "common/GameTestAccess.h"
#include "common/ViewTestAccess.h"
#include "app/MainFrame.h"
#include "dialogs/StatusStripDlg.h"
#include "game/SpeciesSlots.h"
#include "view/AquariumCanvas.h"
#include "wx/GuiTest.h"
#include "wx/RunningAquarium.h"

// Last: its macros (None) clash with the program's names.
#include <X11/Xlib.h>

using namespace pelagora::app;
using namespace pelagora::dialogs;
using namespace pelagora::game;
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
    // The player's fish in the marker colour, with no fog to darken it.
    void PaintPlayersFish()
    {
        Canvas().MakeContextCurrent();
        const std::vector<unsigned char> solid(8 * 8 * 4, 255);
        std::vector<unsigned char> marker(solid);
        for (size_t i = 0; i < marker.size(); i += 4) {
            marker[i] = kMarker.r;
            marker[i + 1] = kMarker.g;
            marker[i + 2] = kMarker.b;
        }
        glBindTexture(GL_TEXTURE_2D, ViewTestAccess::TexFish(View(), kPlayerKind));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, marker.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        ViewTestAccess::Settings(View()).fogDensity = 0;
        // Full grown and of a fair size, whatever the start-up's grace has left.
        CFishSockeyeSalmon& player = GameTestAccess::Player(ViewTestAccess::Game(View()));
        player.m_nGraceFrames = 0;
        player.m_nScore = 90;
    }

    wxSize m_screen;
    double m_scale = 1.0;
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
