#pragma once

#include <functional>
#include <string>
#include "view/Namespace.h"

class wxWindow;

namespace pelagora::view {

// What the aquarium view needs of the window that shows it: the rendering
// context, the buffer swap, the pointer and the frame timer. The real window
// is CAquariumCanvas; tests drive the view through an offscreen host.
class IViewHost {
public:
    virtual ~IViewHost() = default;
    // Gives the window its pixel format and a current rendering context.
    // False after the failure has been shown to the user.
    virtual bool CreateContext() = 0;
    virtual void ReleaseContext() = 0;
    // Makes the view's rendering context current again, for work outside a frame.
    virtual void MakeContextCurrent() {}
    virtual void PresentFrame() = 0;
    // In the pixels of the rendering surface, as are the pointer's places.
    virtual void ScreenSize(int& width, int& height) const = 0;
    // Surface pixels per pixel of the desktop (2 on a HiDPI desktop).
    virtual double PixelScale() const { return 1.0; }
    virtual void WarpPointer(int x, int y) = 0;
    virtual void StartFrameTimer(int milliseconds) = 0;
    virtual void StopFrameTimer() = 0;
    // 0: the arrow; -1: no cursor; else a cursor resource.
    virtual void SetToolCursor(int cursorId) = 0;
    // Runs the work once the current tick has returned, so that a modal
    // dialog it opens leaves the frame timer running behind it.
    virtual void CallAfterTick(std::function<void()> work) = 0;
    // The same, but not while the user is at another program: the work (a
    // dialog that would come over that program and take its keyboard) waits
    // for the user to come back.
    virtual void CallAfterTickWithUserHere(std::function<void()> work) { CallAfterTick(std::move(work)); }
    // The game-over dialog, modal; IDOK to restart.
    virtual int RunGameOverDialog(bool won, const std::string& time) = 0;
    // Runs the modal settings dialog of a command: fish (1034) or plants (1053).
    virtual void RunSettingsDialog(int command) = 0;
    // The window that owns the view's child windows (status strip, popup bar).
    virtual wxWindow* Window() = 0;
};

}  // namespace pelagora::view
