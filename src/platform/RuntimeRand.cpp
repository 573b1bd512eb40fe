/*
 * One process-wide linear congruential generator whose draws are counted and can be replaced by
 * queued scripted values; every function shares the same three globals, which Reset sets back
 * together.
 */
#include "platform/RuntimeRand.h"

#include <deque>
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {
uint32_t g_state = 1;
uint64_t g_draws = 0;
std::deque<int> g_script;
}  // namespace

int rt_rand()
{
    ++g_draws;
    if (!g_script.empty()) {
        int v = g_script.front();
        g_script.pop_front();
        return v;
    }
    // Only bits 16 to 30 of the new state are returned, so results run from 0 to 32767.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void CRuntimeRand::Reset()
{
    g_state = 1;
    g_draws = 0;
    g_script.clear();
}

void CRuntimeRand::Seed(uint32_t seed) { g_state = seed; }

uint64_t CRuntimeRand::DrawCount() { return g_draws; }

void CRuntimeRand::Script(std::vector<int> values)
{
    g_script.insert(g_script.end(), values.begin(), values.end());
}

std::size_t CRuntimeRand::ScriptRemaining() { return g_script.size(); }

}  // namespace pelagora::platform
