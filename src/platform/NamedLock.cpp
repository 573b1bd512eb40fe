#include "platform/NamedLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {
// A stop's watchdog may let go of the locks from its own thread.
std::mutex g_lockMutex;
// Never destroyed: the watchdog may still reach it while the process exits.
std::vector<int>& g_heldLocks = *new std::vector<int>;
std::string g_lastFailure;
std::string g_lastHeld;

LockResult Failed(const std::string& why)
{
    g_lastFailure = why;
    return LockResult::Failed;
}

// The lock file of the name in the folder, held: its descriptor, or -1 with the result why not.
int Take(const std::string& path, LockResult& result)
{
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        result = Failed(path + ": " + std::strerror(errno));
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) {
            g_lastHeld = path;
            result = LockResult::AlreadyHeld;
        } else {
            result = Failed(path + ": " + std::strerror(err));
        }
        return -1;
    }
    result = LockResult::Acquired;
    return fd;
}
}  // namespace

std::string CNamedLock::LockFolder(std::string* why)
{
    std::string runWhy;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && run[0] == '/') {
        std::string folder = std::string(run) + "/pelagora";
        // A folder someone else owns or can write would let them hold our lock.
        if (!MakeFolders(folder, 0700)) runWhy = folder + ": cannot be made";
        else if (IsPrivateFolder(folder, runWhy)) return folder + "/";
        else runWhy = folder + " " + runWhy;
    }
    std::string cacheWhy;
    std::string folder = FindTempFolder(&cacheWhy);
    if (folder.empty() && why) *why = runWhy.empty() ? cacheWhy : runWhy + "; " + cacheWhy;
    return folder;
}

std::string CNamedLock::LastFailure() { return g_lastFailure; }

std::string CNamedLock::LastHeld() { return g_lastHeld; }

LockResult CNamedLock::Acquire(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) return Failed("no lock can be named \"" + name + "\"");
    std::string why;
    std::string folder = LockFolder(&why);
    if (folder.empty()) return Failed("no folder for it: " + why);
    LockResult result = LockResult::Acquired;
    const int fd = Take(folder + name + ".lock", result);
    if (fd < 0) return result;
    // The state lives in the per-user folder: two runs that share it (one
    // started through ssh or su, with another runtime folder or none) would
    // spoil each other's, so the lock covers that folder too.
    int cacheFd = -1;
    const std::string cache = FindTempFolder();
    if (!cache.empty() && cache != folder) {
        cacheFd = Take(cache + name + ".lock", result);
        if (cacheFd < 0) {
            close(fd);
            return result;
        }
    }
    std::lock_guard<std::mutex> hold(g_lockMutex);
    g_heldLocks.push_back(fd);
    if (cacheFd >= 0) g_heldLocks.push_back(cacheFd);
    return LockResult::Acquired;
}

void CNamedLock::ReleaseAll()
{
    std::lock_guard<std::mutex> hold(g_lockMutex);
    for (int fd : g_heldLocks) close(fd);
    g_heldLocks.clear();
}

}  // namespace pelagora::platform
