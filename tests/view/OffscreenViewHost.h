#pragma once
#include <functional>
#include <string>
#include <vector>

#include "egl/OffscreenContext.h"
#include "view/ViewHost.h"

// Runs the view on an offscreen context of the screen's size, with no window.
class COffscreenViewHost : public IViewHost {
public:
    COffscreenViewHost(int width, int height) : m_context(width, height), m_width(width), m_height(height) {}
    bool CreateContext() override { return m_context.Ok(); }
    void ReleaseContext() override { ++m_releases; }
    void PresentFrame() override { ++m_frames; }
    void ScreenSize(int& width, int& height) const override
    {
        width = m_width;
        height = m_height;
    }
    void WarpPointer(int x, int y) override
    {
        m_pointerX = x;
        m_pointerY = y;
    }
    void StartFrameTimer(int ms) override { m_timerMs = ms; }
    void StopFrameTimer() override { m_timerMs = 0; }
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

    COffscreenContext m_context;
    int m_width, m_height;
    int m_frames = 0, m_releases = 0, m_timerMs = 0, m_pointerX = -1, m_pointerY = -1;
};
