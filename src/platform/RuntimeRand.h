#pragma once
#include <cstdint>
#include <vector>
#include "platform/Namespace.h"

namespace pelagora::platform {

// The program's one random sequence. Every draw of the program goes through
// rt_rand(): the sequence is never seeded, so the order and number of draws
// is part of what the user sees, and tests can count and script them.
constexpr int RT_RAND_MAX = 32767;

int rt_rand();

class CRuntimeRand {
public:
    // Back to the state a fresh process starts with (seed 1), no script, count 0.
    static void Reset();
    static void Seed(uint32_t seed);
    // Draws taken since the last Reset(), scripted ones included.
    static uint64_t DrawCount();
    // The next draws return these values, in order, before the generator resumes.
    // The generator's own state does not advance while scripted values are served.
    static void Script(std::vector<int> values);
    static std::size_t ScriptRemaining();
};

}  // namespace pelagora::platform
