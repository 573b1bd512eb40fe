#pragma once
#include <functional>
#include <utility>

#include "common/ViewHostBase.h"

// A window-less host for the view. The context comes from `createContext`:
// an offscreen Mesa context, or nothing at all where the recording GL stands in.
// Work left for after the tick (the game-over dialog) is dropped: a benchmark
// keeps the game running.
class CBenchViewHost : public CViewHostBase {
public:
    CBenchViewHost(int width, int height, std::function<bool()> createContext)
        : CViewHostBase(width, height), m_createContext(std::move(createContext))
    {
    }
    bool CreateContext() override { return m_createContext(); }
    void CallAfterTick(std::function<void()>) override { ++m_droppedWork; }

    int m_droppedWork = 0;

private:
    std::function<bool()> m_createContext;
};
