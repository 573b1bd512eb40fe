#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "assets/PictureTexture.h"
#include "egl/OffscreenContext.h"

using namespace pelagora::assets;

namespace {

// What the main thread does for a user's picture: the upload of levels made
// ready on the loader's thread. An 8192 x 4096 picture, the texture of a
// 6000 x 4000 photograph, of noise.
void UploadLargePicture(benchmark::State& state, bool compress)
{
    setenv("EGL_PLATFORM", "surfaceless", 0);
    COffscreenContext context(64, 64);
    if (!context.Ok()) {
        state.SkipWithError("no offscreen context");
        return;
    }
    const int w = 8192, h = 4096;
    std::vector<uint8_t> texels(size_t(w) * h * 3);
    uint32_t seed = 1;
    for (uint8_t& t : texels) {
        seed = seed * 1103515245u + 12345u;
        t = static_cast<uint8_t>(seed >> 16);
    }
    CPictureLevels levels;
    if (!levels.Build(w, h, 3, std::move(texels), compress && PictureCompressionOffered())) {
        state.SkipWithError("the levels were not made");
        return;
    }
    for (auto _ : state) {
        GLuint texture = UploadPictureLevels(levels);
        glFinish();
        if (!texture) state.SkipWithError("GL did not take the picture");
        state.PauseTiming();
        glDeleteTextures(1, &texture);
        glFinish();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(UploadLargePicture, compressed, true)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(UploadLargePicture, plain, false)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
