#include "view/PictureLoader.h"

#include <condition_variable>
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
};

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
    uint64_t lastOwner = 0;
    bool started = false;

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
            }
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
                f.ok = CUserPicture::LoadRows(job.path, job.maxTextureSize, sink, &f.why, job.stop.get()) &&
                       builder.Finish(f.picture, job.stop.get());
                if (!f.ok && f.why.empty()) f.why = "stopped";
            }
            std::lock_guard<std::mutex> lock(mutex);
            current = nullptr;
            if (!job.stop->load()) done.push_back(std::move(result));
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
    std::erase_if(w.done, [this](const Done& d) { return d.owner == m_id; });
    if (w.current && w.current->owner == m_id) w.current->stop->store(true);
}

void CPictureLoader::Start(unsigned int ticket, const std::string& path, int maxTextureSize, bool compress)
{
    Worker& w = Worker::Get();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.queue.push_back({m_id, ticket, path, maxTextureSize, compress, std::make_shared<std::atomic<bool>>(false)});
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
