#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "view/ViewHost.h"

using namespace pelagora::view;

// A view host with no window that records what the view asks of it: the
// frames it presents, the timer, the pointer, the cursors, the work left for
// after the tick and the game-over dialogs (answered with m_gameOverAnswer).
// Hosts for the tests derive from it and say whether a context is there.
class CViewHostBase : public IViewHost {
public:
    CViewHostBase(int width, int height) : m_width(width), m_height(height) {}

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
    void StopFrameTimer() override
    {
        m_timerMs = 0;
        ++m_timerStops;
    }
    void SetToolCursor(int cursorId) override { m_cursors.push_back(cursorId); }
    void CallAfterTick(std::function<void()> work) override { m_after.push_back(std::move(work)); }
    int RunGameOverDialog(bool won, const std::string& time) override
    {
        m_gameOvers.push_back({won, time});
        return m_gameOverAnswer;
    }
    void RunSettingsDialog(int command) override { m_settingsDialogs.push_back(command); }
    wxWindow* Window() override { return nullptr; }

    // Runs what the view left for after the tick.
    void RunAfterTick()
    {
        auto work = std::move(m_after);
        m_after.clear();
        for (auto& w : work) w();
    }

    struct GameOver {
        bool won;
        std::string time;
    };
    std::vector<std::function<void()>> m_after;
    std::vector<GameOver> m_gameOvers;
    int m_gameOverAnswer = 1;
    std::vector<int> m_cursors;
    std::vector<int> m_settingsDialogs;
    int m_width, m_height;
    int m_frames = 0, m_releases = 0, m_timerMs = 0, m_timerStops = 0, m_pointerX = -1, m_pointerY = -1;
};

// A full-screen host for the recording GL, which needs no context. Game over
// waits for a dialog nobody answers, so its work is dropped: the run goes on.
class CRecordedGlHost : public CViewHostBase {
public:
    CRecordedGlHost() : CViewHostBase(1920, 1080) {}
    bool CreateContext() override { return true; }
    void CallAfterTick(std::function<void()>) override {}
};
