// F1 and the fish dialog's link open the maker's page through the desktop's
// own handler of web addresses, as the desktop's files name it: here a
// handler of this test's own (a desktop file for https whose program is a
// script), in data and config folders that hold nothing else. The box for a
// page that cannot be opened comes exactly when the page was not opened: the
// handler ended with a failure, as an opener does that found no browser, or
// could not be started.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include <wx/weakref.h>

#include "common/TestEnvironment.h"
#include "common/ViewTestAccess.h"
#include "dialogs/FishSettingsDlg.h"
#include "platform/PlatformSeams.h"
#include "platform/Toolkit.h"
#include "settings/KindCounts.h"
#include "view/AquariumView.h"
#include "view/RecordingViewHost.h"
#include "wx/ChildProgram.h"
#include "wx/GuiDriver.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

class NoCounts : public IKindCounts {
public:
    int Count(int) const override { return 0; }
    void SetCounts(std::span<const int>) override {}
};

class WebPageOpener : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // The real opening of pages; boxes are recorded.
        const PlatformSeams recorded = GetPlatformSeams();
        ResetPlatformSeams();
        const auto real = GetPlatformSeams().openUrl;
        GetPlatformSeams() = recorded;
        GetPlatformSeams().openUrl = real;
        // The desktop knows only this test's handler. GIO reads these
        // folders once a process: each test of this binary runs in its own.
        namespace fs = std::filesystem;
        const std::string data = Root() + "/data", config = Root() + "/config";
        fs::create_directories(data + "/applications");
        fs::create_directories(Root() + "/system-data");
        fs::create_directories(Root() + "/system-config");
        fs::create_directories(config);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_DATA_DIRS", (Root() + "/system-data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (Root() + "/system-config").c_str(), 1);
        // The script notes each address it is handed, then answers as the answer file says.
        WriteFileText(Opener(), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Handed() + "'\nexit $(cat '" +
                                    Answer() + "')\n");
        chmod(Opener().c_str(), 0755);
        WriteFileText(data + "/applications/pelagora-test-browser.desktop",
                      "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + Opener() +
                          " %u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;\n");
        WriteFileText(config + "/mimeapps.list",
                      "[Default Applications]\nx-scheme-handler/https=pelagora-test-browser.desktop\n");
    }
    std::string Opener() const { return Root() + "/opener.sh"; }
    std::string Handed() const { return Root() + "/handed"; }
    std::string Answer() const { return Root() + "/answer"; }
};

}  // namespace

TEST_F(WebPageOpener, TheBoxComesExactlyWhenThePageWasNotOpened)
{
    CRecordingViewHost host;
    CAquariumView view;
    view.OnCreate(&host);  // no context: the keys still work
    NoCounts counts;
    auto dialog = std::make_unique<CFishSettingsDlg>(nullptr, counts);
    const std::string f1Box = std::string("No web browser could open ") + kMakerWebPage;
    const std::string linkBox = "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.";

    struct Case {
        const char* name;
        bool f1;          // else the fish dialog's link
        const char* answer;  // the handler's exit status; null: the handler cannot be started
        bool opened;
    } cases[] = {
        {"F1, the handler opens the page", true, "0", true},
        {"F1, the handler finds no browser", true, "1", false},
        {"the link, the handler opens the page", false, "0", true},
        {"the link, the handler finds no browser", false, "3", false},
        {"F1, the handler cannot be started", true, nullptr, false},
        {"the link, the handler cannot be started", false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        std::remove(Handed().c_str());
        if (c.answer) WriteFileText(Answer(), c.answer);
        else std::remove(Opener().c_str());
        if (c.f1) view.PreTranslateKey(WXK_F1);
        else dialog->m_link.OnClicked();
        // Done once the handler's end was handled: from then on a box would be there.
        ASSERT_TRUE(CGuiDriver::RunUntil([&] { return DesktopHandlersRunning() == 0 && (!c.answer || FileExists(Handed())); }));
        CGuiDriver::Settle();
        if (c.answer) {
            EXPECT_EQ(ReadFile(Handed()), std::string(kMakerWebPage) + "\n");
        }
        if (c.opened) {
            EXPECT_TRUE(m_boxes.empty()) << m_boxes[0].text;
        } else {
            EXPECT_EQ(m_boxes.size(), 1u);
            if (!m_boxes.empty()) {
                EXPECT_EQ(m_boxes[0].text, c.f1 ? f1Box : linkBox);
            }
        }
        if (!c.f1) {
            EXPECT_EQ(dialog->m_link.IsOpened(), c.opened);
        }
    }
    dialog.reset();
}
