#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "assets/PictureTexture.h"

// Reads, decodes and scales the user's pictures on a worker thread of its
// own, one picture at a time, so that the frames go on meanwhile and only one
// picture is in memory at once; the texture itself is made by the caller on
// the GL thread from what comes back. The worker is never waited for: a
// loader that goes away, or a process that ends, leaves it to stop at its next
// check and throw its work away.
class CPictureLoader {
public:
    struct Finished {
        unsigned int ticket = 0;
        std::string path;
        bool ok = false;
        std::string why;  // when not ok
        CPictureLevels picture;
    };

    CPictureLoader();
    ~CPictureLoader();
    CPictureLoader(const CPictureLoader&) = delete;
    CPictureLoader& operator=(const CPictureLoader&) = delete;

    // Queues the file; its result comes from TakeFinished under the ticket.
    void Start(unsigned int ticket, const std::string& path, int maxTextureSize, bool compress);
    // Nothing comes back for the ticket; work on it stops soon.
    void Cancel(unsigned int ticket);
    // The next picture that is done, if any; false when none is.
    bool TakeFinished(Finished& out);
    // Pictures queued or being made.
    int Pending() const;

private:
    struct Job {
        unsigned int ticket = 0;
        std::string path;
        int maxTextureSize = 0;
        bool compress = false;
        std::shared_ptr<std::atomic<bool>> stop;
    };
    // What the worker shares with the loader; it outlives the loader while the worker runs.
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::deque<Job> queue;
        std::deque<Finished> done;
        std::shared_ptr<std::atomic<bool>> current;  // the stop flag of the job being made
        unsigned int currentTicket = 0;
        bool abandoned = false;
        int busy = 0;
    };
    static void Work(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    bool m_bWorkerStarted = false;
};
