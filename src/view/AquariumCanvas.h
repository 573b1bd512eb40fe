#pragma once
#include <functional>
#include <vector>

#include <wx/glcanvas.h>
#include "platform/Toolkit.h"

#include "view/ClickClassifier.h"
#include "view/ViewHost.h"
#include "view/Namespace.h"

namespace pelagora::view {

class CAquariumView;

// The window that shows the aquarium: an OpenGL canvas that hands its events
// to the view and gives the view its context, buffer swap and frame timer.
// The view works in the pixels of the GL surface; wx gives sizes and pointer
// places in the desktop's logical units, which at a desktop scale of 2 are
// half as many: the canvas converts both ways.
class CAquariumCanvas : public wxGLCanvas, public IViewHost {
public:
    CAquariumCanvas(wxWindow* parent, CAquariumView& view);
    ~CAquariumCanvas() override;

    // IViewHost
    bool CreateContext() override;
    void ReleaseContext() override;
    void MakeContextCurrent() override;
    void PresentFrame() override;
    void ScreenSize(int& width, int& height) const override;
    double PixelScale() const override { return GetContentScaleFactor(); }
    void WarpPointer(int x, int y) override;
    void StartFrameTimer(int milliseconds) override;
    void StopFrameTimer() override;
    void SetToolCursor(int cursorId) override;
    void CallAfterTick(std::function<void()> work) override;
    void CallAfterTickWithUserHere(std::function<void()> work) override;
    int RunGameOverDialog(bool won, const std::string& time) override;
    void RunSettingsDialog(int command) override;
    wxWindow* Window() override { return this; }

    // Key events of every window of the aquarium pass through here.
    void PreTranslateKey(const wxKeyEvent& event);

    // Runs the view's destroy handling once, whichever way the window goes.
    void DestroyView();
    // Frames shown since the window was made.
    long FramesPresented() const { return m_nFrames; }
    // The client area in the GL surface's own pixels, as the view sizes itself.
    wxSize PixelSize() const;

private:
    static const wxGLAttributes& PixelFormat();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnTimer();
    void OnEraseBackground(wxEraseEvent&) {}
    void OnMouse(wxMouseEvent& event);
    void OnFocusLost(wxFocusEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void ShowCommandMenu(const wxPoint& at);
    int ToPixels(int logical) const;
    int FromPixels(int pixels) const;

    CAquariumView& m_view;
    wxGLContext* m_pContext = nullptr;
    platform::LowPriorityTimer m_timer;
    // Work that waits for the user to come back from another program; each
    // tick looks whether they have.
    std::vector<std::function<void()>> m_waitingForUser;
    bool m_bDestroyed = false;
    long m_nFrames = 0;
    int m_nPeriodMs = 10;
    bool m_bTimerRunning = false;
    CClickClassifier m_clicks;
    bool m_bSkipNextDClick = false;
};

}  // namespace pelagora::view
