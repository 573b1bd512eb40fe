// Every window of the program as the X server has it, with or without a
// window manager (PELAGORA_TEST_WM): the window the program owns is the size
// its contents are drawn for, and each control lies inside it. The painted
// dialogs are undecorated; a window manager that guesses a frame for them
// must not take it off their size.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "common/TestEnvironment.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AppAboutDlg.h"
#include "dialogs/AquariumSettingsDlg.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/FishSettingsDlg.h"
#include "dialogs/GameOverDlg.h"
#include "dialogs/MusicDlg.h"
#include "dialogs/PlantsSettingsDlg.h"
#include "dialogs/StatusStripDlg.h"
#include "platform/Toolkit.h"
#include "settings/AquariumSettings.h"
#include "view/ToolPopupDlg.h"
#include "wx/GuiDriver.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

class Counts : public IKindCounts {
public:
    int Count(int) const override { return 0; }
    void SetCounts(std::span<const int>) override {}
};

class XServer {
public:
    XServer() : m_display(XOpenDisplay(nullptr)) {}
    ~XServer()
    {
        if (m_display) XCloseDisplay(m_display);
    }
    bool Ok() const { return m_display != nullptr; }
    bool HasProperty(Window w, const char* name) const
    {
        const Atom atom = XInternAtom(m_display, name, False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool found = XGetWindowProperty(m_display, w, atom, 0, 16, False, AnyPropertyType, &type, &format,
                                              &count, &after, &data) == Success &&
                           type != None;
        if (data) XFree(data);
        return found;
    }
    bool WindowManagerRuns() const { return HasProperty(DefaultRootWindow(m_display), "_NET_SUPPORTING_WM_CHECK"); }
    bool Viewable(Window w) const
    {
        XWindowAttributes a;
        XSync(m_display, False);
        return XGetWindowAttributes(m_display, w, &a) && a.map_state == IsViewable;
    }
    // The window's own size, as xwininfo gives it (not its manager's frame).
    wxSize Size(Window w) const
    {
        Window root = 0;
        int x = 0, y = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        XSync(m_display, False);
        if (!XGetGeometry(m_display, w, &root, &x, &y, &width, &height, &border, &depth)) return wxSize();
        return wxSize(static_cast<int>(width), static_cast<int>(height));
    }

private:
    Display* m_display;
};

// A window as a user gets it: its size, drawn, and how to put it up.
struct WindowCase {
    const char* name;
    wxSize drawn;
    std::function<wxTopLevelWindow*()> show;
    // Controls the window's template puts beyond its edge, out of sight.
    std::vector<int> beyondTheEdge = {};
};

class DialogWindows : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGuiDriver::CloseAllTopLevels();
        ASSERT_TRUE(m_x.Ok());
    }
    void TearDown() override
    {
        m_toolBar.reset();
        CGuiDriver::CloseAllTopLevels();
        TestEnvironment::TearDown();
    }
    template <typename Dialog, typename... Args>
    static wxTopLevelWindow* Shown(Args&&... args)
    {
        auto* window = new Dialog(std::forward<Args>(args)...);
        window->Show();
        return window;
    }
    // Waits until the window is on the screen and, under a window manager,
    // managed (it has given the window its state): its size is then final.
    bool Settled(wxTopLevelWindow* window)
    {
        if (!CGuiDriver::WaitShown(window)) return false;
        const unsigned long xid = XWindowOf(window->GetHandle());
        const bool managed = CGuiDriver::RunUntil([&] {
            return xid && m_x.Viewable(xid) && (!m_x.WindowManagerRuns() || m_x.HasProperty(xid, "WM_STATE"));
        });
        CGuiDriver::Settle();
        return managed;
    }

    XServer m_x;
    Counts m_counts;
    CLiveSettings m_live;
    std::unique_ptr<CToolPopupDlg> m_toolBar;
};

TEST_F(DialogWindows, EachWindowIsItsDrawnSizeAndHoldsItsControls)
{
    wxFrame* owner = nullptr;
    const WindowCase cases[] = {
        {"fish dialog", {520, 572}, [this] { return Shown<CFishSettingsDlg>(nullptr, m_counts); }},
        {"plants dialog", {520, 572}, [this] { return Shown<CPlantsSettingsDlg>(nullptr, m_counts); }},
        {"game over", {310, 142}, [] { return Shown<CGameOverDlg>(nullptr); }},
        {"about box", {418, 250}, [] { return Shown<CAboutDlg>(nullptr); }},
        {"pictures dialog", {504, 302}, [] { return Shown<CBackgroundDlg>(nullptr, nullptr); }},
        {"music dialog", {506, 354}, [] { return Shown<CMusicDlg>(nullptr); }},
        {"status strip", {2016, 64}, [] { return Shown<CStatusStripDlg>(nullptr); }},
        // The decorated ones: their client window is what they draw in.
        {"aquarium dialog", {488, 486}, [this] { return Shown<CAquariumSettingsDlg>(nullptr, m_live); }},
        {"program's about box", {470, 110}, [] { return Shown<CAppAboutDlg>(nullptr); }},
        {"tool bar", {405, 40},
         [this, &owner] {
             owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(0, 0), wxSize(400, 300));
             owner->Show();
             m_toolBar = std::make_unique<CToolPopupDlg>();
             CGuiDriver::MoveMouse(wxPoint(300, 300));
             m_toolBar->Popup(owner);
             return m_toolBar->Window();
         },
         // Two blank buttons of the bar's template, with no picture nor action.
         {1006, 1007}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxTopLevelWindow* window = c.show();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Settled(window)) << "never shown and managed";
        const unsigned long xid = XWindowOf(window->GetHandle());
        const wxSize size = m_x.Size(xid);
        EXPECT_EQ(size, c.drawn) << "the window is " << size.x << "x" << size.y;
        // Each control, in the window's own coordinates, within the window.
        // A window manager may still place the window while this looks, so a
        // place counts only if the window stood still while it was taken.
        const auto placeInWindow = [window](wxWindow* child) {
            for (int tries = 0;; ++tries) {
                const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
                const wxPoint place = child->GetScreenPosition() - origin;
                if (window->ClientToScreen(wxPoint(0, 0)) == origin || tries == 100) return place;
            }
        };
        std::function<void(wxWindow*)> inside = [&](wxWindow* parent) {
            for (wxWindow* child : parent->GetChildren()) {
                if (child->IsTopLevel() || !child->IsShown()) continue;
                if (std::find(c.beyondTheEdge.begin(), c.beyondTheEdge.end(), child->GetId()) != c.beyondTheEdge.end())
                    continue;
                const wxRect r(placeInWindow(child), child->GetSize());
                EXPECT_TRUE(wxRect(size).Contains(r))
                    << child->GetClassInfo()->GetClassName() << " \"" << child->GetLabel() << "\" at " << r.x << ","
                    << r.y << " " << r.width << "x" << r.height;
                inside(child);
            }
        };
        inside(window);
        if (m_toolBar && window == m_toolBar->Window()) {
            m_toolBar.reset();
            owner->Destroy();
        } else {
            window->Destroy();
        }
        CGuiDriver::Settle();
    }
}

}  // namespace
