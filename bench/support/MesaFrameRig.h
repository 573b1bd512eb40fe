#pragma once
#include <memory>

#include "egl/OffscreenContext.h"
#include "support/FrameRig.h"

// The running aquarium on an offscreen Mesa context of the given size,
// created, at its level and warmed up; Ok() false when it did not set up.
class CMesaFrameRig {
public:
    CMesaFrameRig(int width, int height, int level, bool everySlot, int warmUpFrames)
        : m_rig(width, height, [this, width, height] {
              m_context = std::make_unique<COffscreenContext>(width, height);
              return m_context->Ok();
          }, level, everySlot)
    {
        if (m_rig.Ok())
            for (int i = 0; i < warmUpFrames; ++i) m_rig.Frame();
    }

    bool Ok() const { return m_rig.Ok(); }
    CFrameRig& Rig() { return m_rig; }

private:
    std::unique_ptr<COffscreenContext> m_context;  // before the rig: the view is torn down first
    CFrameRig m_rig;
};
