// What a JPEG that repeats its last scan costs the picture worker, through
// wxImage's decoder (the way the worker decoded JPEG before) and through the
// worker's own libjpeg decoding with its scan limit; and how soon the worker
// is free again when such a picture is removed while it is being decoded.
#include <benchmark/benchmark.h>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "common/ProgressiveJpeg.h"
#include "res/UserPicture.h"
#include "view/PictureLoader.h"

using namespace pelagora::res;
using namespace pelagora::view;
using progressive_jpeg::Bytes;

namespace {

// 4096 x 4096 grey, the last of its scans repeated: the file stays small.
const Bytes& Repeated(int repeats)
{
    static std::map<int, Bytes> made;
    auto it = made.find(repeats);
    if (it == made.end()) it = made.emplace(repeats, progressive_jpeg::ProgressiveJpeg(4096, 4096, repeats, true)).first;
    return it->second;
}

void Counters(benchmark::State& state, const Bytes& b)
{
    state.counters["scans"] = progressive_jpeg::Scans(b);
    state.counters["file_KB"] = double(b.size()) / 1024;
}

// CPU of the decoding thread for one picture (the benchmark's own CPU time).
void RepeatedScansThroughWxImage(benchmark::State& state)
{
    static wxInitializer init;
    const Bytes& b = Repeated(int(state.range(0)));
    for (auto _ : state) {
        wxJPEGHandler handler;
        wxImage image;
        wxLogNull quiet;
        wxMemoryInputStream in(b.data(), b.size());
        benchmark::DoNotOptimize(handler.LoadFile(&image, in, false));
    }
    Counters(state, b);
}

void RepeatedScansThroughTheWorkersDecoder(benchmark::State& state)
{
    static wxInitializer init;
    const Bytes& b = Repeated(int(state.range(0)));
    std::string why;
    for (auto _ : state) {
        CUserPicture picture;
        benchmark::DoNotOptimize(picture.Decode(b.data(), b.size(), 8192, &why));
    }
    Counters(state, b);
    state.SetLabel(why);
}

BENCHMARK(RepeatedScansThroughWxImage)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RepeatedScansThroughTheWorkersDecoder)->Arg(90)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The picture is removed a while into its decoding and a small one listed
// at once: the wall time from the removal until the small one is back, which
// is the rest of the removed one's work plus the small one's own.
void RemovedPictureFreesTheWorker(benchmark::State& state)
{
    static wxInitializer init;
    char tmpl[] = "/tmp/pelagora-bench-XXXXXX";
    const std::string root = mkdtemp(tmpl) ? tmpl : "/tmp";
    const auto put = [&](const std::string& name, const Bytes& b) {
        const std::string path = root + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
        return path;
    };
    const std::string slow = put("slow.jpg", Repeated(int(state.range(0))));
    const std::string small = put("small.jpg", progressive_jpeg::ProgressiveJpeg(64, 64, 0));
    CPictureLoader loader;
    unsigned int ticket = 0;
    const auto waitFor = [&](unsigned int t) {
        CPictureLoader::Finished f;
        while (!(loader.TakeFinished(f) && f.ticket == t)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    for (auto _ : state) {
        state.PauseTiming();
        loader.Start(++ticket, slow, 8192, true);
        const unsigned int removed = ticket;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // well into its scans
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        loader.Cancel(removed);
        loader.Start(++ticket, small, 8192, true);
        waitFor(ticket);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::remove(slow.c_str());
    std::remove(small.c_str());
    std::remove(root.c_str());
}

BENCHMARK(RemovedPictureFreesTheWorker)->Arg(90)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
