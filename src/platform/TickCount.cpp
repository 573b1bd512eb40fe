/*
 * Millisecond ticks come from the steady clock, cut to 32 bits, unless a source set through
 * SetTickCountSource answers instead.
 */
#include "platform/TickCount.h"

#include <chrono>
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {
std::function<uint32_t()> g_source;
}

uint32_t GetTickCount()
{
    if (g_source) return g_source();
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // The cast keeps only the low 32 bits, so 4294967297 ms reads as 1.
    return static_cast<uint32_t>(ms);
}

void SetTickCountSource(std::function<uint32_t()> source) { g_source = std::move(source); }

}  // namespace pelagora::platform
