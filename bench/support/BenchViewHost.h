#pragma once
#include <functional>
#include <string>
#include <utility>

#include "view/ViewHost.h"

// A window-less host for the view. The context comes from `createContext`:
// an offscreen Mesa context, or nothing at all where the recording GL stands in.
// Work left for after the tick (the game-over dialog) is dropped: a benchmark
// keeps the game running.
class CBenchViewHost : public IViewHost {
public:
    CBenchViewHost(int width, int height, std::function<bool()> createContext)
        : m_width(width), m_height(height), m_createContext(std::move(createContext))
    {
    }
    bool CreateContext() override { return m_createContext(); }
    void ReleaseContext() override {}
    void PresentFrame() override { ++m_frames; }
    void ScreenSize(int& width, int& height) const override
    {
        width = m_width;
        height = m_height;
    }
    void WarpPointer(int, int) override {}
    void StartFrameTimer(int) override {}
    void StopFrameTimer() override {}
    void SetToolCursor(int) override {}
    void CallAfterTick(std::function<void()>) override { ++m_gameOvers; }
    int RunGameOverDialog(bool, const std::string&) override { return 1; }
    wxWindow* Window() override { return nullptr; }

    int m_width, m_height;
    int m_frames = 0, m_gameOvers = 0;

private:
    std::function<bool()> m_createContext;
};
