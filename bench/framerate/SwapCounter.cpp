// Preloaded into a program under the frame-rate benchmark: counts the frames
// it shows. Each glXSwapBuffers (or eglSwapBuffers) adds one to a 64-bit
// counter kept in the file named by PELAGORA_SWAP_COUNT_FILE, which the
// benchmark reads while the program runs; the first swap also writes its
// CLOCK_MONOTONIC time in nanoseconds into the file's second 64-bit word, so
// the benchmark can tell the time from launch to the first frame shown.
// Without that variable it only passes the calls on.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <cstdlib>

namespace {

constexpr std::size_t kWords = 2;  // the count, then the first swap's time

std::atomic<uint64_t>* Counter()
{
    static std::atomic<uint64_t>* counter = [] () -> std::atomic<uint64_t>* {
        const char* path = std::getenv("PELAGORA_SWAP_COUNT_FILE");
        if (!path) return nullptr;
        const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return nullptr;
        void* at = MAP_FAILED;
        if (ftruncate(fd, kWords * sizeof(uint64_t)) == 0)
            at = mmap(nullptr, kWords * sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        return at == MAP_FAILED ? nullptr : static_cast<std::atomic<uint64_t>*>(at);
    }();
    return counter;
}

void Count()
{
    std::atomic<uint64_t>* c = Counter();
    if (!c) return;
    // The time goes in before the count, so a reader that sees a count sees the time.
    if (c[0].load(std::memory_order_relaxed) == 0) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        c[1].store(static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec),
                   std::memory_order_relaxed);
    }
    c[0].fetch_add(1, std::memory_order_release);
}

template <typename Fn>
Fn Next(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void glXSwapBuffers(void* display, unsigned long drawable)
{
    using Fn = void (*)(void*, unsigned long);
    static const Fn next = Next<Fn>("glXSwapBuffers");
    if (next) next(display, drawable);
    Count();
}

__attribute__((visibility("default"))) unsigned eglSwapBuffers(void* display, void* surface)
{
    using Fn = unsigned (*)(void*, void*);
    static const Fn next = Next<Fn>("eglSwapBuffers");
    const unsigned ok = next ? next(display, surface) : 0;
    Count();
    return ok;
}

}
