#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fish/FishBase.h"
#include "fish/FishSpecies.h"
#include "glrec/GlRecorder.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

// One Draw of a fish of the class, swimming where the view keeps it, into the
// recorder with calls and vertices not kept.
void FishDraw(benchmark::State& state, const FishSpeciesEntry* entry)
{
    CGlRecorder::Reset();
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    CRuntimeRand::Reset();
    std::unique_ptr<CFishBase> fish = entry->create();
    fish->m_fPosZ = -75.0f;
    fish->SetSwimRange(-50.0f, 50.0f, 3.0f, -22.0f, -75.0f, -75.0f);
    for (auto _ : state) {
        CGlRecorder::ClearRecording();
        fish->Draw(0);
    }
    size_t vertices = 0;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) vertices += p.vertexCount;
    state.counters["primitives"] = static_cast<double>(CGlRecorder::Primitives().size());
    state.counters["vertices"] = static_cast<double>(vertices);
    CGlRecorder::Reset();
}

// What ClearRecording alone costs, to take off the figures above.
void RecorderClearOnly(benchmark::State& state)
{
    CGlRecorder::Reset();
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    for (auto _ : state) CGlRecorder::ClearRecording();
    CGlRecorder::Reset();
}
BENCHMARK(RecorderClearOnly);

const bool kRegistered = [] {
    int count = 0;
    const FishSpeciesEntry* table = FishSpeciesTable(&count);
    for (int i = 0; i < count; ++i)
        benchmark::RegisterBenchmark((std::string("FishDraw/") + table[i].name).c_str(), FishDraw, &table[i])
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
