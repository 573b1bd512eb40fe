#pragma once
#include <cstdint>
#include <functional>
#include "platform/Namespace.h"

namespace pelagora::platform {

// Milliseconds since an arbitrary start, wrapping at 2^32 like the system tick count.
uint32_t GetTickCount();

// Tests replace the clock; an empty function restores the real one.
void SetTickCountSource(std::function<uint32_t()> source);

}  // namespace pelagora::platform
