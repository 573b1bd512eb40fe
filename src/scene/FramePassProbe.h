#pragma once
#include "scene/Namespace.h"

namespace pelagora::scene {

// Where a frame's time goes: the frame calls MarkFramePass at the end of each
// of its passes. Nothing listens in the program; a benchmark installs a probe
// that waits for GL (glFinish) and takes the time at each mark, so every pass
// is charged with its own drawing.
enum class FramePass {
    Clear,           // projection, camera, glClear
    Floor,           // background picture, floor and the decorations drawn with it
    Backdrop,        // the coloured backdrop
    Fish,            // the species loop and the player's fish
    BubblesAndFood,  // bubbles and food drops
    Picking,         // the picking of the current tool
    Text,            // the floating score texts
    Plants,          // the plants, with the front tint
    Swap,            // glFinish and the host's swap
    Count
};

const char* FramePassName(FramePass pass);

class IFramePassProbe {
public:
    virtual ~IFramePassProbe() = default;
    virtual void PassDone(FramePass pass) = 0;
};

// Null removes the probe.
void SetFramePassProbe(IFramePassProbe* probe);

namespace framepass_detail {
extern IFramePassProbe* g_probe;
}

inline void MarkFramePass(FramePass pass)
{
    if (framepass_detail::g_probe) framepass_detail::g_probe->PassDone(pass);
}

}  // namespace pelagora::scene
