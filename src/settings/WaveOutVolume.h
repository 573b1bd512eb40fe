#pragma once
#include <cstdint>
#include <functional>
#include "settings/Namespace.h"

namespace pelagora::settings {

// The level at which the program's own sounds play: 0 silent .. 0xFFFF full,
// both sides alike, on the program's own channels (the effect sound's channel
// and the user's music), never the system mixer. Each effect sound and the
// aquarium dialog's volume slider set it to 0xFFFF minus the volume setting.
class CWaveOutVolume {
public:
    static constexpr uint32_t kFull = 0xFFFF;

    // Values above kFull are taken as kFull. Every listener hears every call.
    static void Set(uint32_t level);
    static uint32_t Get();
    // The level for a volume setting (0 loudest .. 65535 silent).
    static uint32_t FromSetting(int volume);

    // A sound that follows the level: called with the new level on each Set.
    // The id removes it again.
    static int AddListener(std::function<void(uint32_t level)> listener);
    static void RemoveListener(int id);
};

}  // namespace pelagora::settings
