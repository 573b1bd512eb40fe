/*
 * Holds the single installed probe that MarkFramePass calls and gives each pass a printable name.
 * kNames must list the names in FramePass order; any value outside that range gets "?".
 */
#include "scene/FramePassProbe.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

namespace framepass_detail {
IFramePassProbe* g_probe = nullptr;
}

void SetFramePassProbe(IFramePassProbe* probe) { framepass_detail::g_probe = probe; }

const char* FramePassName(FramePass pass)
{
    static const char* const kNames[] = {"clear", "floor", "backdrop", "fish", "bubbles+food",
                                         "picking", "text", "plants", "swap"};
    const int i = static_cast<int>(pass);
    return i >= 0 && i < static_cast<int>(FramePass::Count) ? kNames[i] : "?";
}

}  // namespace pelagora::scene
