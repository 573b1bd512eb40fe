#include "platform/NamedLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "platform/TempFolder.h"

namespace {
std::vector<int> g_heldLocks;
}

std::string CNamedLock::LockFolder()
{
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && run[0] == '/') {
        std::string folder = std::string(run) + "/pelagora";
        if (MakeFolders(folder, 0700)) return folder + "/";
    }
    return FindTempFolder();
}

LockResult CNamedLock::Acquire(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) return LockResult::Failed;
    std::string folder = LockFolder();
    if (folder.empty()) return LockResult::Failed;
    std::string path = folder + name + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return LockResult::Failed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        return err == EWOULDBLOCK ? LockResult::AlreadyHeld : LockResult::Failed;
    }
    g_heldLocks.push_back(fd);
    return LockResult::Acquired;
}

void CNamedLock::ReleaseAll()
{
    for (int fd : g_heldLocks) close(fd);
    g_heldLocks.clear();
}
