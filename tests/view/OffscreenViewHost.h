#pragma once
#include "common/ViewHostBase.h"
#include "egl/OffscreenContext.h"

// Runs the view on an offscreen context of the screen's size, with no window.
class COffscreenViewHost : public CViewHostBase {
public:
    COffscreenViewHost(int width, int height) : CViewHostBase(width, height), m_context(width, height) {}
    bool CreateContext() override { return m_context.Ok(); }

    COffscreenContext m_context;
};
