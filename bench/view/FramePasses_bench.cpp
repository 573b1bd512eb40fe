#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "geometry/PartMesh.h"
#include "scene/FramePassProbe.h"
#include "settings/AquariumSettings.h"
#include "support/MesaFrameRig.h"

using namespace pelagora::geometry;
using namespace pelagora::scene;
using namespace pelagora::settings;

// Where one frame's time goes, pass by pass, on Mesa's software renderer:
// at the end of each pass the probe waits for the rasterizer (glFinish), so
// each pass is charged with its own pixels. Wall time is the pass's; CPU time
// is the main thread's share of it (the rest is llvmpipe's threads). The
// waits themselves cost a little: the sum is somewhat above a plain frame.
//
//   pelagora_bench --benchmark_filter=FrameByPath --benchmark_counters_tabular=true
//
// The arguments are width, height, level, the part-mesh path
// (0 glBegin/glEnd, 1 arrays) and the plants (0 the level's, 1 every kind, as
// the plants dialog can switch them on); run with --benchmark_repetitions and
// --benchmark_enable_random_interleaving to compare the paths side by side.

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kPasses = static_cast<int>(FramePass::Count);

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class CPassTimer : public IFramePassProbe {
public:
    void Start()
    {
        glFinish();
        m_wall = Seconds(CLOCK_MONOTONIC);
        m_cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    }
    void PassDone(FramePass pass) override
    {
        glFinish();
        const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const int i = static_cast<int>(pass);
        m_wallSum[i] += wall - m_wall;
        m_cpuSum[i] += cpu - m_cpu;
        m_wall = wall;
        m_cpu = cpu;
    }

    std::array<double, kPasses> m_wallSum{}, m_cpuSum{};

private:
    double m_wall = 0, m_cpu = 0;
};

// byPass: the probe waits at the end of each pass and times it; otherwise
// plain frames, for the frame rate itself.
void FrameByPath(benchmark::State& state, bool byPass)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int level = static_cast<int>(state.range(2));
    PartDrawPathScope path(state.range(3) ? PartDrawPath::Arrays : PartDrawPath::Immediate);
    CMesaFrameRig mesa(width, height, level, false, kWarmUpFrames);
    if (!mesa.Ok()) {
        state.SkipWithError("the view did not set up");
        return;
    }
    CFrameRig& rig = mesa.Rig();
    if (state.range(4)) {
        int counts[kPlantKinds];
        std::fill(std::begin(counts), std::end(counts), 1);
        rig.View().LiveSettings().PlantCounts().SetCounts(counts);
        for (int i = 0; i < kWarmUpFrames; ++i) rig.Frame();
    }
    CPassTimer timer;
    if (byPass) SetFramePassProbe(&timer);
    const double cpu0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        if (byPass) timer.Start();
        rig.Frame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["main.cpu"] = (Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) / frames * 1e3;
    state.counters["fishDrawn"] = rig.FishDrawn();
    if (!byPass) return;
    SetFramePassProbe(nullptr);
    for (int i = 0; i < kPasses; ++i) {
        const std::string name = FramePassName(static_cast<FramePass>(i));
        state.counters[name] = timer.m_wallSum[i] / frames * 1e3;
        state.counters[name + ".cpu"] = timer.m_cpuSum[i] / frames * 1e3;
    }
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"w", "h", "level", "arrays", "plants"});
    for (int level : {0, 9})
        for (int arrays : {0, 1}) b->Args({1920, 1080, level, arrays, 0});
    b->Args({1920, 1080, 9, 1, 1});
    b->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

BENCHMARK_CAPTURE(FrameByPath, passes, true)->Apply(Sizes);
BENCHMARK_CAPTURE(FrameByPath, plain, false)->Apply(Sizes);

}  // namespace
