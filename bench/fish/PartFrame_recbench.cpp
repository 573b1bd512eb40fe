#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "geometry/PartFrame.h"
#include "glrec/GlRecorder.h"

using namespace pelagora::geometry;

namespace {

// One fish-sized part: 1000 vertices in strips of 20 through a turned frame.
void EmitThousand(CPartFrame& frame)
{
    for (int strip = 0; strip < 50; ++strip) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int i = 0; i < 20; ++i)
            frame.EmitPartVertex(i * 0.1f, strip * 0.1f, 0.5f, 0, 0, 1, i / 19.0f, strip / 49.0f);
        glEnd();
    }
}

// The full recording a mesh test inspects: calls, expanded calls and vertices.
void BM_PartFrameThousandVerticesRecorded(benchmark::State& state)
{
    CGlRecorder::Reset();
    CPartFrame frame;
    frame.SetPartFrame(30, 0.2f, 1, 0.3f);
    for (auto _ : state) {
        CGlRecorder::ClearRecording();
        EmitThousand(frame);
        benchmark::DoNotOptimize(CGlRecorder::Vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PartFrameThousandVerticesRecorded);

// The fast mode for tests that draw many frames: primitives and state only.
void BM_PartFrameThousandVerticesStateOnly(benchmark::State& state)
{
    CGlRecorder::Reset();
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    CPartFrame frame;
    frame.SetPartFrame(30, 0.2f, 1, 0.3f);
    for (auto _ : state) {
        CGlRecorder::ClearRecording();
        EmitThousand(frame);
        benchmark::DoNotOptimize(CGlRecorder::Primitives().data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PartFrameThousandVerticesStateOnly);

}   // namespace
