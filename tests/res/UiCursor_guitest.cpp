/*
 * Each cursor held in the registry is loaded into a shown frame, and the X server is asked through
 * its XFixes extension which pointer it actually displays, so that its size and hot spot can be
 * checked against the registry's values. CursorOnScreen reads the server's current pointer image.
 * The first test needs XFixes, a visible frame and the mouse moved inside that frame before it
 * sets any cursor, so that the frame's cursor is the one shown. The second test checks that ids
 * with no cursor, or of another kind, give an invalid wxCursor.
 */
#include <gtest/gtest.h>

#include <wx/cursor.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <string>

#include "assets/ResourceBlob.h"
#include "res/UiArt.h"
#include "wx/GuiDriver.h"
#include "wx/GuiTest.h"

using namespace pelagora::assets;
using namespace pelagora::res;

namespace {

using UiCursorTest = GuiTest;

// What the X server shows as the pointer: its size and hot spot.
struct ShownCursor {
    bool ok = false;
    int width = 0, height = 0, hotX = -1, hotY = -1;
};

ShownCursor CursorOnScreen()
{
    ShownCursor shown;
    Display* display = static_cast<Display*>(wxGetDisplay());
    // A null display leaves ok false, so the wait in the test runs out and fails instead of
    // crashing.
    if (!display) return shown;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
        // The fields are copied out before XFree releases the image the server returned.
        shown = {true, image->width, image->height, image->xhot, image->yhot};
        XFree(image);
    }
    return shown;
}

TEST_F(UiCursorTest, EveryHeldCursorShowsWithItsHotSpot)
{
    int events = 0, errors = 0;
    // XFixesGetCursorImage needs this extension; without it the test stops here instead of reading
    // nothing.
    ASSERT_TRUE(XFixesQueryExtension(static_cast<Display*>(wxGetDisplay()), &events, &errors));
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "cursors", wxPoint(100, 100), wxSize(200, 200));
    frame->Show();
    ASSERT_TRUE(CGuiDriver::WaitShown(frame));
    CGuiDriver::MoveMouse(frame->GetScreenRect().GetPosition() + wxPoint(100, 100));
    int count = 0;
    for (const CResourceBlob& r : AllResources()) {
        if (std::string(r.type) != "CURSOR") continue;
        ++count;
        SCOPED_TRACE(r.id);
        wxCursor cursor = LoadUiCursor(r.id);
        ASSERT_TRUE(cursor.IsOk());
        frame->SetCursor(cursor);
        ShownCursor shown;
        // The shown pointer changes only once the request has reached the server, so this polls
        // until it matches; the checks after it say which field differed if it never did.
        EXPECT_TRUE(CGuiDriver::RunUntil([&] {
            shown = CursorOnScreen();
            return shown.ok && shown.width == 32 && shown.hotX == r.hotX && shown.hotY == r.hotY;
        }));
        EXPECT_EQ(shown.width, 32);
        EXPECT_EQ(shown.height, 32);
        EXPECT_EQ(shown.hotX, r.hotX);
        EXPECT_EQ(shown.hotY, r.hotY);
        frame->SetCursor(wxNullCursor);
    }
    // Sixteen is the number of CURSOR ids in the registry test's list, so an added or lost cursor
    // shows here.
    EXPECT_EQ(count, 16);
}

TEST_F(UiCursorTest, AbsentOrNonCursorIdsGiveNoCursor)
{
    // IDI_FEED_FISH is an icon and IDB_STATUS_STRIP a bitmap; like 0 and the tool 1039 ids, which
    // have no picture, they must give no cursor.
    for (int id : {int(IDC_TOOL1039_UP), int(IDC_TOOL1039_DOWN), int(IDI_FEED_FISH), int(IDB_STATUS_STRIP), 0})
        EXPECT_FALSE(LoadUiCursor(id).IsOk()) << id;
}

}  // namespace
