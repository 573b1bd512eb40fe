#pragma once
#include <wx/eventfilter.h>
#include <wx/frame.h>

#include "view/AquariumView.h"

class CAquariumCanvas;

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
    CAquariumCanvas* Canvas() { return m_pCanvas; }

private:
    // Key events of every window of the aquarium reach the view first,
    // whichever of them has the focus; windows of other dialogs keep theirs.
    int FilterEvent(wxEvent& event) override;
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void StartAtBenchLevel();

    static CMainFrame* s_pLive;
    CAquariumView m_view;
    CAquariumCanvas* m_pCanvas = nullptr;
};
