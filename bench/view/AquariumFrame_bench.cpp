#include <benchmark/benchmark.h>

#include "support/MesaFrameRig.h"

namespace {

constexpr int kWarmUpFrames = 100;

// One tick of the running aquarium on Mesa's software renderer. Wall time:
// the rasterizer's threads work for the frame too, glFinish waits for them.
void FrameOnMesa(benchmark::State& state, int level, bool everySlot)
{
    CMesaFrameRig mesa(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), level, everySlot,
                       kWarmUpFrames);
    if (!mesa.Ok()) {
        state.SkipWithError("the view did not set up");
        return;
    }
    CFrameRig& rig = mesa.Rig();
    for (auto _ : state) rig.Frame();
    state.counters["fish"] = rig.FishDrawn();
}

void SmallAndLarge(benchmark::internal::Benchmark* b)
{
    b->Args({64, 40})->Args({640, 400})->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(FrameOnMesa, level0, 0, false)->Apply(SmallAndLarge);
BENCHMARK_CAPTURE(FrameOnMesa, level9, 9, false)->Apply(SmallAndLarge);
BENCHMARK_CAPTURE(FrameOnMesa, level9_everySlot, 9, true)->Apply(SmallAndLarge);

}  // namespace
