#include "platform/NamedLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {
std::vector<int> g_heldLocks;
std::string g_lastFailure;

LockResult Failed(const std::string& why)
{
    g_lastFailure = why;
    return LockResult::Failed;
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

LockResult CNamedLock::Acquire(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) return Failed("no lock can be named \"" + name + "\"");
    std::string why;
    std::string folder = LockFolder(&why);
    if (folder.empty()) return Failed("no folder for it: " + why);
    std::string path = folder + name + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Failed(path + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        return err == EWOULDBLOCK ? LockResult::AlreadyHeld : Failed(path + ": " + std::strerror(err));
    }
    g_heldLocks.push_back(fd);
    return LockResult::Acquired;
}

void CNamedLock::ReleaseAll()
{
    for (int fd : g_heldLocks) close(fd);
    g_heldLocks.clear();
}

}  // namespace pelagora::platform
