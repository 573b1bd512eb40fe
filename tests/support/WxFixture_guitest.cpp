#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/glcanvas.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include <memory>

#include "wx/GuiDriver.h"
#include "wx/GuiTest.h"

namespace {

// A frame whose client area is one GL canvas, redrawn in a colour every 10 ms
// from a timer, as the aquarium view draws its frames.
class GlFrame : public wxFrame {
public:
    GlFrame(const wxString& title, const wxColour& colour)
        : wxFrame(nullptr, wxID_ANY, title, wxPoint(40, 40), wxSize(400, 300)), m_colour(colour)
    {
        wxGLAttributes attributes;
        attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
        m_canvas = new wxGLCanvas(this, attributes, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        m_context = std::make_unique<wxGLContext>(m_canvas);
        m_canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(m_canvas);
            Render();
        });
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Render(); });
        m_timer.Start(10);
    }
    ~GlFrame() override { m_timer.Stop(); }

    void Render()
    {
        if (!m_canvas->IsShownOnScreen() || !m_context->SetCurrent(*m_canvas))
            return;
        const wxSize size = m_canvas->GetClientSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(m_colour.Red() / 255.0f, m_colour.Green() / 255.0f, m_colour.Blue() / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        m_canvas->SwapBuffers();
        ++m_frames;
    }

    wxGLCanvas* m_canvas;
    std::unique_ptr<wxGLContext> m_context;
    wxTimer m_timer;
    wxColour m_colour;
    int m_frames = 0;
};

// A panel that paints itself one colour with wxPaintDC.
wxPanel* PaintedPanel(wxWindow* parent, const wxRect& rect, const wxColour& colour)
{
    auto* panel = new wxPanel(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE);
    panel->Bind(wxEVT_PAINT, [panel, colour](wxPaintEvent&) {
        wxPaintDC dc(panel);
        dc.SetBrush(wxBrush(colour));
        dc.SetPen(wxPen(colour));
        dc.DrawRectangle(wxPoint(0, 0), panel->GetClientSize());
    });
    return panel;
}

}   // namespace

TEST_F(GuiTest, SimulatedClickFiresTheButtonHandler)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Click test", wxPoint(100, 100), wxSize(300, 200));
    auto* button = new wxButton(frame, wxID_ANY, "Press", wxPoint(50, 50), wxSize(120, 40));
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    frame->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(button));
    EXPECT_EQ(CGuiDriver::FindTopLevel("Click test"), frame);
    EXPECT_EQ(CGuiDriver::FindTopLevel("No such window"), nullptr);

    // A real press and release through the X server.
    CGuiDriver::Click(button);
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return clicks == 1; })) << "clicks: " << clicks;

    // A click beside the button does nothing.
    CGuiDriver::Click(button->GetScreenRect().GetBottomRight() + wxPoint(20, 20));
    CGuiDriver::Settle();
    EXPECT_EQ(clicks, 1);

    // The same handler, reached by an event handed to the button.
    CGuiDriver::SendCommand(button, wxEVT_BUTTON);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuiTest, KeysReachTheFocusedWindow)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Key test", wxPoint(100, 100), wxSize(300, 200));
    auto* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    std::vector<int> keys;
    panel->Bind(wxEVT_KEY_DOWN, [&keys](wxKeyEvent& e) { keys.push_back(e.GetKeyCode()); });
    frame->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(panel));

    CGuiDriver::SendKey(panel, wxEVT_KEY_DOWN, WXK_LEFT);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], WXK_LEFT);

    // Through the X server the key goes where the focus is.
    frame->Raise();
    panel->SetFocus();
    CGuiDriver::Click(panel);
    CGuiDriver::PressKey(WXK_RIGHT);
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return keys.size() >= 2; }));
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[1], WXK_RIGHT);
}

TEST_F(GuiTest, GlCanvasClearsToAColourOnScreen)
{
    const CGuiDriver::GlSupport gl = CGuiDriver::GlCanvasSupport();
    ASSERT_TRUE(gl.ok) << "no GL canvas under this X server: " << gl.why;
    EXPECT_FALSE(gl.renderer.empty());

    auto* frame = new GlFrame("GL test", wxColour(200, 40, 90));
    frame->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(frame->m_canvas));
    ASSERT_TRUE(CGuiDriver::RunUntil([frame] { return frame->m_frames >= 3; }));
    const wxImage shot = CGuiDriver::WindowShot(frame->m_canvas);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_GT(ShareOf(shot, wxRect(0, 0, shot.GetWidth(), shot.GetHeight()), {200, 40, 90}), 0.99);
}

// What shows over a GL canvas that redraws every 10 ms, for windows drawn with
// wxPaintDC: a sibling panel laid over the canvas shows cleanly on top (GTK
// gives it its own X window above the canvas's); a borderless top-level window
// floating over the frame shows too; but a panel made a child of the canvas is
// painted over by every GL frame and never shows.
TEST_F(GuiTest, WindowsOverAGlCanvas)
{
    auto* frame = new GlFrame("Overlay test", wxColour(0, 0, 255));
    const wxRect sibling(20, 20, 120, 40), child(20, 100, 120, 40), floatingRect(200, 20, 120, 40);
    PaintedPanel(frame, sibling, wxColour(0, 255, 0));
    PaintedPanel(frame->m_canvas, child, wxColour(255, 0, 0));
    frame->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(frame->m_canvas));

    auto* floating = new wxFrame(frame, wxID_ANY, "Floating strip", wxDefaultPosition, floatingRect.GetSize(),
                                 wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
    PaintedPanel(floating, wxRect(wxPoint(0, 0), floatingRect.GetSize()), wxColour(255, 255, 0));
    floating->Move(frame->m_canvas->ClientToScreen(floatingRect.GetPosition()));
    floating->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(floating));

    // Several looks while the canvas keeps drawing.
    for (int look = 0; look < 4; ++look) {
        const int before = frame->m_frames;
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return frame->m_frames >= before + 5; }));
        const wxImage shot = CGuiDriver::WindowShot(frame->m_canvas);
        EXPECT_GT(ShareOf(shot, sibling, {0, 255, 0}), 0.99) << "look " << look;
        EXPECT_GT(ShareOf(shot, floatingRect, {255, 255, 0}), 0.99) << "look " << look;
        EXPECT_GT(ShareOf(shot, child, {0, 0, 255}), 0.99) << "look " << look << ": the canvas's child is drawn over";
        EXPECT_GT(ShareOf(shot, wxRect(20, 200, 300, 80), {0, 0, 255}), 0.99) << "look " << look;
    }
}
