#include "platform/FolderFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder's descriptor and the file's name within it. The folder itself is
// opened without following a final link; it was checked when it was made.
struct FolderAndName {
    int dir = -1;
    std::string name;

    explicit FolderAndName(const std::string& path)
    {
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
        name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!name.empty()) dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    ~FolderAndName()
    {
        if (dir >= 0) close(dir);
    }
    FolderAndName(const FolderAndName&) = delete;
    FolderAndName& operator=(const FolderAndName&) = delete;
};

bool WriteAll(int fd, const char* p, size_t left)
{
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FolderFileRead ReadFolderFile(const std::string& path, std::string& out, size_t maxSize)
{
    out.clear();
    FolderAndName at(path);
    if (at.dir < 0) return errno == ENOENT ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    struct stat st {};
    if (fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "refused %s: not a regular file\n", path.c_str());
        return FolderFileRead::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxSize) {
        std::fprintf(stderr, "refused %s: larger than %zu bytes\n", path.c_str(), maxSize);
        return FolderFileRead::TooLarge;
    }
    // Non-blocking, so that a FIFO put there after the check cannot stall us.
    const int fd = openat(at.dir, at.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        std::fprintf(stderr, "refused %s: not a regular file\n", path.c_str());
        return FolderFileRead::NotRegular;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            out.clear();
            return FolderFileRead::Unreadable;
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > maxSize) {
            close(fd);
            out.clear();
            std::fprintf(stderr, "refused %s: larger than %zu bytes\n", path.c_str(), maxSize);
            return FolderFileRead::TooLarge;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return FolderFileRead::Ok;
}

bool WriteFolderFile(const std::string& path, const void* data, size_t size)
{
    FolderAndName at(path);
    if (at.dir < 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "refused to write %s: not a regular file\n", path.c_str());
        return false;
    }
    // A temporary name of our own beside the file; O_EXCL never reuses one
    // that somebody put there.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = "." + at.name + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
        fd = openat(at.dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // The mode asked for, whatever the umask.
    fchmod(fd, 0600);
    bool ok = WriteAll(fd, static_cast<const char*>(data), size);
    if (close(fd) != 0) ok = false;
    if (ok && renameat(at.dir, temp.c_str(), at.dir, at.name.c_str()) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        unlinkat(at.dir, temp.c_str(), 0);
    }
    return ok;
}

void RemoveFolderFile(const std::string& path)
{
    FolderAndName at(path);
    if (at.dir < 0) return;
    struct stat st {};
    if (fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) unlinkat(at.dir, at.name.c_str(), 0);
}
