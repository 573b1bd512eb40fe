/*
 * Keeps one process-wide level and a map of listeners in a function-local static that every static
 * member shares. Set clamps the level and calls each listener in id order, and AddListener hands
 * out ids that only rise.
 */
#include "settings/WaveOutVolume.h"

#include <algorithm>
#include <map>
#include "settings/Namespace.h"

namespace pelagora::settings {

namespace {

struct State {
    uint32_t level = CWaveOutVolume::kFull;
    int nextId = 1;
    std::map<int, std::function<void(uint32_t)>> listeners;
};

State& TheState()
{
    static State state;
    return state;
}

}  // namespace

void CWaveOutVolume::Set(uint32_t level)
{
    State& s = TheState();
    s.level = std::min(level, kFull);
    // A copy: a listener may remove itself while it is called.
    const auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners)
        if (listener) listener(s.level);
}

uint32_t CWaveOutVolume::Get() { return TheState().level; }

uint32_t CWaveOutVolume::FromSetting(int volume)
{
    // The setting is subtracted from kFull and clamped: 0 gives 65535, 70000 gives 0, and -5 gives
    // 65535.
    return static_cast<uint32_t>(std::clamp(static_cast<long>(kFull) - volume, 0L, static_cast<long>(kFull)));
}

int CWaveOutVolume::AddListener(std::function<void(uint32_t level)> listener)
{
    State& s = TheState();
    // Ids start at 1 and are never handed out twice, so removing an old id cannot hit a newer
    // listener.
    const int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void CWaveOutVolume::RemoveListener(int id) { TheState().listeners.erase(id); }

}  // namespace pelagora::settings
