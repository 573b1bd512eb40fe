#include "view/PictureLoader.h"

#include <cstdio>
#include <thread>

#include "res/UserPicture.h"

CPictureLoader::CPictureLoader() : m_shared(std::make_shared<Shared>()) {}

CPictureLoader::~CPictureLoader()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->abandoned = true;
    m_shared->queue.clear();
    m_shared->done.clear();
    if (m_shared->current) m_shared->current->store(true);
    m_shared->wake.notify_all();
}

void CPictureLoader::Start(unsigned int ticket, const std::string& path, int maxTextureSize, bool compress)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->queue.push_back({ticket, path, maxTextureSize, compress, std::make_shared<std::atomic<bool>>(false)});
        ++m_shared->busy;
    }
    m_shared->wake.notify_one();
    if (!m_bWorkerStarted) {
        // Detached: the end of the program must never wait for a picture.
        std::thread(Work, m_shared).detach();
        m_bWorkerStarted = true;
    }
}

void CPictureLoader::Cancel(unsigned int ticket)
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    Shared& s = *m_shared;
    for (auto it = s.queue.begin(); it != s.queue.end();)
        if (it->ticket == ticket) {
            it = s.queue.erase(it);
            --s.busy;
        } else {
            ++it;
        }
    for (auto it = s.done.begin(); it != s.done.end();)
        if (it->ticket == ticket) it = s.done.erase(it);
        else ++it;
    if (s.current && s.currentTicket == ticket) s.current->store(true);
}

bool CPictureLoader::TakeFinished(Finished& out)
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    if (m_shared->done.empty()) return false;
    out = std::move(m_shared->done.front());
    m_shared->done.pop_front();
    return true;
}

int CPictureLoader::Pending() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->busy + static_cast<int>(m_shared->done.size());
}

void CPictureLoader::Work(std::shared_ptr<Shared> shared)
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->abandoned || !shared->queue.empty(); });
            if (shared->abandoned) return;
            job = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->current = job.stop;
            shared->currentTicket = job.ticket;
        }
        Finished result;
        result.ticket = job.ticket;
        result.path = job.path;
        {
            // Row by row into the levels: the largest is compressed as it comes.
            CPictureLevelsBuilder builder;
            CUserPicture::RowSink sink;
            sink.begin = [&](int w, int h, int ch) { return builder.Begin(w, h, ch, job.compress); };
            sink.row = [&](int y, const uint8_t* row) { builder.Row(y, row); };
            result.ok = CUserPicture::LoadRows(job.path, job.maxTextureSize, sink, &result.why, job.stop.get()) &&
                        builder.Finish(result.picture, job.stop.get());
            if (!result.ok && result.why.empty()) result.why = "stopped";
        }
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->current.reset();
        shared->currentTicket = 0;
        --shared->busy;
        if (shared->abandoned) return;
        if (!job.stop->load()) shared->done.push_back(std::move(result));
    }
}
