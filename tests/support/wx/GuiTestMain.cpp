// main() of the window tests: wxWidgets is set up once for the whole binary
// (GTK cannot be started twice in a process), the tests run inside an active
// event loop, and everything is torn down at the end.
#include <gtest/gtest.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/wx.h>

#include <cstdio>

#include "wx/GuiDriver.h"

namespace {
class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}   // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "window tests: wxWidgets cannot start (is there an X display?)\n");
        return 1;
    }
    wxInitAllImageHandlers();
    int result = 1;
    if (wxTheApp->CallOnInit()) {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        result = RUN_ALL_TESTS();
        CGuiDriver::CloseAllTopLevels();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
