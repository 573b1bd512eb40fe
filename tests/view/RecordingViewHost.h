#pragma once
#include <vector>

#include "view/ViewHost.h"

// A host with no window and no context, recording what the view asks of it.
class CRecordingViewHost : public IViewHost {
public:
    bool CreateContext() override { return false; }
    void ReleaseContext() override { ++m_releases; }
    void PresentFrame() override {}
    void ScreenSize(int& width, int& height) const override
    {
        width = 1920;
        height = 1080;
    }
    void WarpPointer(int, int) override {}
    void StartFrameTimer(int) override {}
    void StopFrameTimer() override { ++m_timerStops; }
    void SetToolCursor(int cursorId) override { m_cursors.push_back(cursorId); }
    wxWindow* Window() override { return nullptr; }

    std::vector<int> m_cursors;
    int m_releases = 0, m_timerStops = 0;
};
