#pragma once
#include <wx/eventfilter.h>
#include <wx/frame.h>

#include <vector>

#include "view/AquariumView.h"
#include "app/Namespace.h"

namespace pelagora::view { class CAquariumCanvas; }

namespace pelagora::app {

// The one top-level window: borderless, covering the screen, with the
// aquarium view as its only child.
class CMainFrame : public wxFrame, private wxEventFilter {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Creates the view's window and sets up the scene. False after the reason
    // has been shown; the program must then end with a failure status.
    bool CreateView();

    // The frame while it is alive and not yet being torn down, else null.
    static CMainFrame* Live() { return s_pLive; }

    CAquariumView& View() { return m_view; }
    // Lets the view go (timer, dialogs, loads) before an end without the
    // frame's close; the context goes with the process.
    void ReleaseView();
    // Puts the status strip and the open dialogs back above the frame, where
    // a box or a dialog that belonged to the frame may have left them beneath.
    void KeepToolWindowsAbove();
    // The same, once the events being handled now are done.
    void KeepToolWindowsAboveSoon();
    CAquariumCanvas* Canvas() { return m_pCanvas; }

private:
    // Key events of every window of the aquarium reach the view first,
    // whichever of them has the focus; windows of other dialogs keep theirs.
    int FilterEvent(wxEvent& event) override;
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void StartAtBenchLevel();
    bool IsToolWindow(const wxWindow* window);
    // Hides the open music and background dialogs; false when none was open.
    bool HideModelessDialogs();

    // The X events of the frame's window, before the toolkit's own handling.
    static void OnFrameXEvent(const void* xevent, void* data);

    static CMainFrame* s_pLive;
    bool m_bWatchingStacking = false;
    bool m_bKeepAbovePending = false;
    CAquariumView m_view;
    CAquariumCanvas* m_pCanvas = nullptr;
    // The music and background dialogs in the order they were last shown, the latest last.
    std::vector<wxWindow*> m_shownOrder;
    struct KeySeen {
        wxEventType type = 0;
        int code = 0;
        long timestamp = 0;
        bool operator==(const KeySeen&) const = default;
    };
    KeySeen m_lastKey;
};

}  // namespace pelagora::app
