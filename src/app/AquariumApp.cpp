#include "app/AquariumApp.h"

#include "app/MainFrame.h"
#include "view/AquariumCanvas.h"
#include "platform/NamedLock.h"
#include "platform/PlatformSeams.h"
#include "view/EffectSoundPlayer.h"

bool CAquariumApp::OnInit()
{
    SetAppName("Pelagora");
    // Another instance runs: leave at once, silently, before any window exists.
    if (CNamedLock::Acquire("RerovIdUreduzi") == LockResult::AlreadyHeld) ExitProcess(0);
    if (CNamedLock::Acquire("Pelagora") == LockResult::AlreadyHeld) return false;

    CMainFrame* frame = new CMainFrame();
    SetTopWindow(frame);
    if (!frame->CreateView()) {
        frame->Destroy();
        return false;
    }
    return true;
}

int CAquariumApp::FilterEvent(wxEvent& event)
{
    // Keys of every window of the aquarium reach the view first, whichever
    // of them has the focus; windows of other dialogs keep theirs.
    const wxEventType type = event.GetEventType();
    CMainFrame* frame = CMainFrame::Live();
    if (frame && frame->Canvas() && (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP)) {
        for (wxWindow* w = wxDynamicCast(event.GetEventObject(), wxWindow); w; w = w->GetParent()) {
            if (w == frame) {
                frame->Canvas()->PreTranslateKey(static_cast<wxKeyEvent&>(event));
                break;
            }
        }
    }
    return Event_Skip;
}

int CAquariumApp::OnExit()
{
    CEffectSoundPlayer::Shutdown();
    return wxApp::OnExit();
}
