#include <benchmark/benchmark.h>

#include <cstdio>

#include "glrec/GlRecorder.h"
#include "support/FrameRig.h"

namespace {

constexpr int kWarmUpFrames = 100;

// One tick of the running aquarium into the recording GL with its recording
// switched off: what the program itself spends on the CPU, no rasterizing
// (plus the recorder's own model of the GL state).
void FrameRecorded(benchmark::State& state, int level, bool everySlot)
{
    CGlRecorder::Reset();
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    CFrameRig rig(640, 400, [] { return true; }, level, everySlot);
    if (!rig.Ok()) {
        state.SkipWithError("the view did not set up");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        CGlRecorder::ClearRecording();
        rig.Frame();
    }
    size_t primitives = 0, vertices = 0;
    for (auto _ : state) {
        CGlRecorder::ClearRecording();
        rig.Frame();
    }
    for (const GlPrimitive& p : CGlRecorder::Primitives()) vertices += p.vertexCount;
    primitives = CGlRecorder::Primitives().size();
    state.counters["fish"] = rig.FishDrawn();
    state.counters["primitives"] = static_cast<double>(primitives);
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["glErrors"] = static_cast<double>(CGlRecorder::Errors().size());
    for (const std::string& p : CGlRecorder::Problems()) std::fprintf(stderr, "recorder: %s\n", p.c_str());
    CGlRecorder::Reset();
}

BENCHMARK_CAPTURE(FrameRecorded, level0, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameRecorded, level9, 9, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameRecorded, level9_everySlot, 9, true)->Unit(benchmark::kMillisecond);

}  // namespace
