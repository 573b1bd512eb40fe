#pragma once
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

// A named lock held for the life of the process, so a second start can tell
// that another instance runs. Per-user lock files held with flock; the kernel
// drops them when the process ends, however it ends. A lock is held both in
// the lock folder and in the per-user folder where the program's state lives.
enum class LockResult { Acquired, AlreadyHeld, Failed };

class CNamedLock {
public:
    // Takes the lock of the name and keeps it until the process ends.
    static LockResult Acquire(const std::string& name);
    // Lets go of every lock this process took (tests, and an end that cannot
    // wait for the process to go). Safe from any thread.
    static void ReleaseAll();
    // Where the locks live: $XDG_RUNTIME_DIR/pelagora/ when that is a folder
    // of the user's that no one else can write, else the per-user folder.
    // Empty, and why, when neither can be had.
    static std::string LockFolder(std::string* why = nullptr);
    // Why the last Acquire failed: the folder or file and the reason.
    static std::string LastFailure();
    // The lock file the last Acquire found held by another process: either
    // of its two places, so a message can name the one in the way.
    static std::string LastHeld();
};

}  // namespace pelagora::platform
