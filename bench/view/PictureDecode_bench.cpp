// What a JPEG that repeats its last scan costs the picture worker, through
// wxImage's decoder (the way the worker decoded JPEG before) and through the
// worker's own libjpeg decoding with its scan limit; how soon the worker is
// free again when such a picture is removed while it is being decoded; and
// how soon a large PNG or BMP's decoding ends once stopped; and what a whole
// large BMP costs.
#include <benchmark/benchmark.h>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <pthread.h>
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

// The decoder itself: a stop set a while into the decoding, and the wall
// time and the decoding thread's CPU from the stop until the decode has
// returned.
void StopAfter(benchmark::State& state, const Bytes& b, std::chrono::milliseconds into)
{
    double cpuAfterStop = 0;
    for (auto _ : state) {
        std::atomic<bool> stop{false}, decoding{false};
        clockid_t clock{};
        std::chrono::steady_clock::time_point returned;
        timespec cpuAtReturn{};
        std::string why;
        std::thread decoder([&] {
            pthread_getcpuclockid(pthread_self(), &clock);
            decoding = true;
            CUserPicture picture;
            picture.Decode(b.data(), b.size(), 8192, &why, &stop);
            returned = std::chrono::steady_clock::now();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuAtReturn);
        });
        while (!decoding) std::this_thread::yield();
        std::this_thread::sleep_for(into);
        timespec cpuAtStop{};
        clock_gettime(clock, &cpuAtStop);
        const auto t0 = std::chrono::steady_clock::now();
        stop = true;
        decoder.join();
        state.SetIterationTime(std::chrono::duration<double>(returned - t0).count());
        cpuAfterStop += (cpuAtReturn.tv_sec - cpuAtStop.tv_sec) * 1e3 + (cpuAtReturn.tv_nsec - cpuAtStop.tv_nsec) * 1e-6;
        state.SetLabel(why);  // "stopped" when the stop came before the end
    }
    state.counters["cpu_ms_after_stop"] = benchmark::Counter(cpuAfterStop, benchmark::Counter::kAvgIterations);
}

void StopDuringTheScans(benchmark::State& state)
{
    static wxInitializer init;
    StopAfter(state, Repeated(int(state.range(0))), std::chrono::milliseconds(150));  // well into its scans
}

// 4096 x 4096 of colours that compress little: a PNG or BMP of 48 MB that
// takes the decoder a good part of a second.
const Bytes& Busy(wxBitmapType type)
{
    static std::map<wxBitmapType, Bytes> made;
    auto it = made.find(type);
    if (it == made.end()) {
        wxImage image(4096, 4096, false);
        uint32_t s = 12345;
        for (size_t i = 0; i < size_t(4096) * 4096 * 3; ++i) {
            s = s * 1103515245u + 12345u;
            image.GetData()[i] = static_cast<uint8_t>(s >> 24);
        }
        if (type == wxBITMAP_TYPE_PNG && !wxImage::FindHandler(type)) wxImage::AddHandler(new wxPNGHandler);
        wxMemoryOutputStream out;
        image.SaveFile(out, type);
        Bytes b(out.GetSize());
        out.CopyTo(b.data(), b.size());
        it = made.emplace(type, std::move(b)).first;
    }
    return it->second;
}

// A run-length BMP of the largest sides whose data is its end marker alone: 1 KB
// that has the decoder fill 192 MB with the background colour.
const Bytes& EmptyRunLength()
{
    static const Bytes made = [] {
        const auto le = [](Bytes& b, uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
        };
        Bytes b{'B', 'M'};
        le(b, 14 + 40 + 1024 + 2, 4), le(b, 0, 4), le(b, 14 + 40 + 1024, 4);
        le(b, 40, 4), le(b, 8192, 4), le(b, 8192, 4), le(b, 1, 2), le(b, 8, 2), le(b, 1, 4);
        le(b, 2, 4), le(b, 0, 4), le(b, 0, 4), le(b, 256, 4), le(b, 0, 4);
        for (int i = 0; i < 256; ++i) le(b, uint32_t(i * 0x010101), 4);
        b.push_back(0), b.push_back(1);
        return b;
    }();
    return made;
}

// Once stopped, the PNG and the BMP decoding each end at their next row.
void StopDuringPngOrBmp(benchmark::State& state)
{
    static wxInitializer init;
    const Bytes& b = state.range(0) == 2 ? EmptyRunLength() : Busy(state.range(0) ? wxBITMAP_TYPE_BMP : wxBITMAP_TYPE_PNG);
    state.counters["file_KB"] = double(b.size()) / 1024;
    StopAfter(state, b, std::chrono::milliseconds(100));  // well into its rows
}

BENCHMARK(StopDuringTheScans)->Arg(90)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// 0 a PNG, 1 a BMP, 2 the run-length BMP with nothing but its end.
BENCHMARK(StopDuringPngOrBmp)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole 48 MB BMP: wxImage's decoding alone (the worker's decoder
// before), and the worker's whole load, its own decoding and the scaling to
// the texture.
void WholeBmp(benchmark::State& state)
{
    static wxInitializer init;
    const Bytes& b = Busy(wxBITMAP_TYPE_BMP);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            wxBMPHandler handler;
            wxImage image;
            wxMemoryInputStream in(b.data(), b.size());
            benchmark::DoNotOptimize(handler.LoadFile(&image, in, false));
        } else {
            CUserPicture picture;
            benchmark::DoNotOptimize(picture.Decode(b.data(), b.size(), 8192));
        }
    }
}

// 0 through wxImage, 1 through the worker's decoding.
BENCHMARK(WholeBmp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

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
