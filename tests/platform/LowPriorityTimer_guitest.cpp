#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/Toolkit.h"
#include "wx/GuiDriver.h"
#include "wx/GuiTest.h"

// Last: its macros (None) clash with wx's names.
#include <X11/Xlib.h>

using pelagora::platform::LowPriorityTimer;

namespace {

// A window that notes where the pointer last moved in it.
class MotionFrame : public wxFrame {
public:
    MotionFrame() : wxFrame(nullptr, wxID_ANY, "Ticks", wxPoint(0, 0), wxSize(400, 300))
    {
        m_area = new wxWindow(this, wxID_ANY);
        m_area->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
            m_lastMotion = event.GetPosition();
            event.Skip();
        });
        m_area->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
            m_entered = true;
            event.Skip();
        });
    }
    wxWindow* m_area;
    wxPoint m_lastMotion{-1, -1};
    bool m_entered = false;
};

void WarpPointer(const wxPoint& at)
{
    // Straight to the server: wx's input simulator first runs the loop until
    // nothing is due, which a tick due on every turn never lets be.
    Display* display = wxGetX11Display();
    XWarpPointer(display, 0L, DefaultRootWindow(display), 0, 0, 0, 0, at.x, at.y);
    XFlush(display);
}

}  // namespace

class LowPriorityTimerTest : public GuiTest {};

// A tick due again at once, as a frame that outlasts its period leaves the
// frame timer, runs on every turn of the loop; the toolkit still hands on the
// pointer's motion, which it holds until a drawing turn of its own.
TEST_F(LowPriorityTimerTest, ATickDueOnEveryTurnLeavesThePointersMotionItsTurn)
{
    auto* frame = new MotionFrame;
    frame->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(frame));
    // The pointer's first move into the window is told as an entry alone.
    WarpPointer(frame->m_area->ClientToScreen(wxPoint(10, 10)));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return frame->m_entered; }));

    long ticks = 0;
    LowPriorityTimer* self = nullptr;
    LowPriorityTimer tick([&] {
        ++ticks;
        wxMilliSleep(1);
        self->StartOnce(0);
    });
    self = &tick;
    tick.StartOnce(0);

    const wxPoint places[] = {{50, 50}, {300, 200}, {120, 240}, {350, 40}};
    for (const wxPoint& place : places) {
        WarpPointer(frame->m_area->ClientToScreen(place));
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return frame->m_lastMotion == place; }))
            << "no motion at " << place.x << "," << place.y << "; last at " << frame->m_lastMotion.x << ","
            << frame->m_lastMotion.y << " after " << ticks << " ticks";
    }
    // And the ticks went on meanwhile.
    const long before = ticks;
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return ticks >= before + 10; }));
    tick.Stop();
    EXPECT_FALSE(tick.IsRunning());
}

// A stopped timer never fires, and a start while running starts it again
// rather than adding a second firing.
TEST_F(LowPriorityTimerTest, StopAndRestart)
{
    int fired = 0;
    LowPriorityTimer timer([&] { ++fired; });
    timer.StartOnce(0);
    timer.Stop();
    timer.StartOnce(0);
    timer.StartOnce(0);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return fired > 0; }));
    EXPECT_FALSE(timer.IsRunning());
    CGuiDriver::Settle();
    CGuiDriver::RunFor(50);
    EXPECT_EQ(fired, 1);
}
