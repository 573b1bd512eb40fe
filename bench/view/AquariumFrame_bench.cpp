#include <benchmark/benchmark.h>

#include <memory>

#include "egl/OffscreenContext.h"
#include "support/FrameRig.h"

namespace {

constexpr int kWarmUpFrames = 100;

// One tick of the running aquarium on Mesa's software renderer. Wall time:
// the rasterizer's threads work for the frame too, glFinish waits for them.
void FrameOnMesa(benchmark::State& state, int level, bool everySlot)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::unique_ptr<COffscreenContext> context;
    CFrameRig rig(width, height, [&] {
        context = std::make_unique<COffscreenContext>(width, height);
        return context->Ok();
    }, level, everySlot);
    if (!rig.Ok()) {
        state.SkipWithError("the view did not set up");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) rig.Frame();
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
