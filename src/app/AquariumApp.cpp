#include "app/AquariumApp.h"

#include "app/MainFrame.h"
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

int CAquariumApp::OnExit()
{
    CEffectSoundPlayer::Shutdown();
    return wxApp::OnExit();
}
