#pragma once
#include <functional>
#include <string>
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
    void CallAfterTick(std::function<void()> work) override { m_after.push_back(std::move(work)); }
    int RunGameOverDialog(bool won, const std::string& time) override
    {
        m_gameOvers.push_back({won, time});
        return m_gameOverAnswer;
    }
    wxWindow* Window() override { return nullptr; }
    // Runs what the view left for after the tick.
    void RunAfterTick()
    {
        auto work = std::move(m_after);
        m_after.clear();
        for (auto& w : work) w();
    }
    std::vector<std::function<void()>> m_after;
    struct GameOver {
        bool won;
        std::string time;
    };
    std::vector<GameOver> m_gameOvers;
    int m_gameOverAnswer = 1;

    std::vector<int> m_cursors;
    int m_releases = 0, m_timerStops = 0;
};
