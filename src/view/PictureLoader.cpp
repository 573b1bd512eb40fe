#include "view/PictureLoader.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "res/UserPicture.h"
#include "view/Namespace.h"

namespace pelagora::view {

namespace {

struct Job {
    uint64_t owner = 0;
    unsigned int ticket = 0;
    std::string path;
    int maxTextureSize = 0;
    bool compress = false;
    std::shared_ptr<std::atomic<bool>> stop;
    bool gaveWay = false;
};

// The CPU a picture may take while others wait before it gives way to them:
// it goes to the back of the queue and starts again later, then to its end.
// Only the JPEG decoder gives way, where stopping spares most of the work.
constexpr double kTurnSeconds = 0.25;

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

struct Done {
    uint64_t owner = 0;
    CPictureLoader::Finished finished;
};

// The worker's queue. Made once and never taken down: the worker may still
// be at a picture while the process ends.
struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::deque<Done> done;
    const Job* current = nullptr;
    std::atomic<bool> freshWaiting{false};  // a queued picture has not had its turn yet
    uint64_t lastOwner = 0;
    bool started = false;

    // Under the mutex, after every change of the queue.
    void NoteQueue()
    {
        freshWaiting = std::any_of(queue.begin(), queue.end(), [](const Job& j) { return !j.gaveWay; });
    }

    static Worker& Get()
    {
        static Worker* worker = new Worker;
        return *worker;
    }

    void Run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return !queue.empty(); });
                job = std::move(queue.front());
                queue.pop_front();
                current = &job;
                NoteQueue();
            }
            bool gaveWay = false;
            Done result;
            result.owner = job.owner;
            CPictureLoader::Finished& f = result.finished;
            f.ticket = job.ticket;
            f.path = job.path;
            {
                // Row by row into the levels: the largest is compressed as it comes.
                CPictureLevelsBuilder builder;
                CUserPicture::RowSink sink;
                sink.begin = [&](int w, int h, int ch) { return builder.Begin(w, h, ch, job.compress); };
                sink.row = [&](int y, const uint8_t* row) { builder.Row(y, row); };
                const double began = ThreadCpuSeconds();
                const auto giveWay = [&] {
                    if (job.gaveWay || !freshWaiting.load(std::memory_order_relaxed)) return false;
                    gaveWay = ThreadCpuSeconds() - began > kTurnSeconds;
                    return gaveWay;
                };
                f.ok = CUserPicture::LoadRows(job.path, job.maxTextureSize, sink, &f.why, job.stop.get(), giveWay) &&
                       builder.Finish(f.picture, job.stop.get());
                if (!f.ok && f.why.empty()) f.why = "stopped";
            }
            std::lock_guard<std::mutex> lock(mutex);
            current = nullptr;
            if (job.stop->load()) continue;
            if (gaveWay) {
                job.gaveWay = true;
                queue.push_back(std::move(job));
                NoteQueue();
            } else {
                done.push_back(std::move(result));
            }
        }
    }
};

}  // namespace

CPictureLoader::CPictureLoader()
{
    Worker& w = Worker::Get();
    std::lock_guard<std::mutex> lock(w.mutex);
    m_id = ++w.lastOwner;
}

CPictureLoader::~CPictureLoader()
{
    Worker& w = Worker::Get();
    std::lock_guard<std::mutex> lock(w.mutex);
    std::erase_if(w.queue, [this](const Job& j) { return j.owner == m_id; });
    w.NoteQueue();
    std::erase_if(w.done, [this](const Done& d) { return d.owner == m_id; });
    if (w.current && w.current->owner == m_id) w.current->stop->store(true);
}

void CPictureLoader::Start(unsigned int ticket, const std::string& path, int maxTextureSize, bool compress)
{
    Worker& w = Worker::Get();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.queue.push_back({m_id, ticket, path, maxTextureSize, compress, std::make_shared<std::atomic<bool>>(false)});
        w.NoteQueue();
        if (!w.started) {
            // Detached: the end of the program must never wait for a picture.
            std::thread([&w] { w.Run(); }).detach();
            w.started = true;
        }
    }
    w.wake.notify_one();
}

void CPictureLoader::Cancel(unsigned int ticket)
{
    Worker& w = Worker::Get();
    std::lock_guard<std::mutex> lock(w.mutex);
    const auto mine = [this, ticket](uint64_t owner, unsigned int t) { return owner == m_id && t == ticket; };
    std::erase_if(w.queue, [&](const Job& j) { return mine(j.owner, j.ticket); });
    w.NoteQueue();
    std::erase_if(w.done, [&](const Done& d) { return mine(d.owner, d.finished.ticket); });
    if (w.current && mine(w.current->owner, w.current->ticket)) w.current->stop->store(true);
}

bool CPictureLoader::TakeFinished(Finished& out)
{
    Worker& w = Worker::Get();
    std::lock_guard<std::mutex> lock(w.mutex);
    for (auto it = w.done.begin(); it != w.done.end(); ++it)
        if (it->owner == m_id) {
            out = std::move(it->finished);
            w.done.erase(it);
            return true;
        }
    return false;
}

int CPictureLoader::Pending() const
{
    Worker& w = Worker::Get();
    std::lock_guard<std::mutex> lock(w.mutex);
    int n = 0;
    for (const Job& j : w.queue) n += j.owner == m_id;
    for (const Done& d : w.done) n += d.owner == m_id;
    if (w.current && w.current->owner == m_id && !w.current->stop->load()) ++n;
    return n;
}

}  // namespace pelagora::view
