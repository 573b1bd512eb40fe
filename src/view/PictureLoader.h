#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "assets/PictureTexture.h"
#include "view/Namespace.h"

namespace pelagora::view {

// Reads, decodes and scales the user's pictures on a worker thread, one
// picture at a time, so that the frames go on meanwhile and only one picture
// is in memory at once; the texture itself is made by the caller on the GL
// thread from what comes back. A JPEG that takes long while pictures queued
// after it wait gives way to them once and is made after them. The worker is one thread for the process,
// started with the first picture and never waited for: a loader that goes
// away, or a process that ends, leaves it to stop at its next check and
// throw that loader's work away.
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
    // Pictures queued, being made, or done and not yet taken.
    int Pending() const;

private:
    uint64_t m_id;
};

}  // namespace pelagora::view
