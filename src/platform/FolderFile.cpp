#include "platform/FolderFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <climits>
#include <set>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>
#include "platform/Namespace.h"

namespace pelagora::platform {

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

void (*g_writeHook)(int) = nullptr;
int g_writeStep = 0;

void Step()
{
    if (g_writeHook) g_writeHook(++g_writeStep);
}

// Messages about one file repeat at every save; once a run is enough.
void Say(const std::string& message)
{
    static std::set<std::string> said;
    if (said.insert(message).second) std::fprintf(stderr, "%s\n", message.c_str());
}

bool WriteAll(int fd, std::span<const std::string_view> pieces)
{
    size_t piece = 0, done = 0;  // the first byte not yet written
    while (piece < pieces.size()) {
        if (done == pieces[piece].size()) {
            ++piece;
            done = 0;
            continue;
        }
        // In writes of at most 64 KB, so a large file is not one write the kernel may cut anyway.
        iovec parts[64];
        int count = 0;
        size_t left = size_t(1) << 16;
        for (size_t i = piece, from = done; i < pieces.size() && count < 64 && left > 0; ++i, from = 0) {
            const size_t n = std::min(pieces[i].size() - from, left);
            if (n == 0) continue;
            parts[count].iov_base = const_cast<char*>(pieces[i].data() + from);
            parts[count].iov_len = n;
            ++count;
            left -= n;
        }
        Step();
        const ssize_t n = writev(fd, parts, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        for (size_t written = static_cast<size_t>(n); written > 0;) {
            const size_t take = std::min(written, pieces[piece].size() - done);
            done += take;
            written -= take;
            if (done == pieces[piece].size()) {
                ++piece;
                done = 0;
            }
        }
    }
    return true;
}

// The whole of an opened file that must be regular and at most maxSize bytes.
FolderFileRead ReadOpened(int fd, const std::string& path, std::string& out, size_t maxSize)
{
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        Say("refused " + path + ": not a regular file");
        return FolderFileRead::NotRegular;
    }
    if (static_cast<unsigned long long>(opened.st_size) > maxSize) {
        Say("refused " + path + ": larger than " + std::to_string(maxSize) + " bytes");
        return FolderFileRead::TooLarge;
    }
    // Straight into the string: a settings file may be tens of megabytes.
    // One byte more than the size shows a file that grew meanwhile.
    out.resize(static_cast<size_t>(opened.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(std::min(maxSize + 1, out.size() * 2));
        const ssize_t n = read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return FolderFileRead::Unreadable;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
        if (have > maxSize) {
            out.clear();
            Say("refused " + path + ": larger than " + std::to_string(maxSize) + " bytes");
            return FolderFileRead::TooLarge;
        }
    }
    out.resize(have);
    return FolderFileRead::Ok;
}

// The temporary file a write of the process makes beside the file's name.
std::string WriteFileName(const std::string& name, pid_t pid, int attempt)
{
    return "." + name + "." + std::to_string(pid) + "." + std::to_string(attempt) + ".tmp";
}

// The decimal number that ends text before the position end, after a dot:
// its value and where its dot is. False when there is none.
bool NumberBefore(const std::string& text, size_t end, long long& value, size_t& dot)
{
    size_t start = end;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    if (start == end || end - start > 10 || start == 0 || text[start - 1] != '.') return false;
    dot = start - 1;
    value = std::stoll(text.substr(start, end - start));
    return true;
}

// The writer's pid of a name WriteFileName made; 0 for any other name.
pid_t WriterOf(const std::string& entry)
{
    static const std::string kTail = ".tmp";
    if (entry.size() <= kTail.size() || entry[0] != '.' ||
        entry.compare(entry.size() - kTail.size(), kTail.size(), kTail) != 0)
        return 0;
    long long attempt = 0, pid = 0;
    size_t attemptDot = 0, pidDot = 0;
    if (!NumberBefore(entry, entry.size() - kTail.size(), attempt, attemptDot) ||
        !NumberBefore(entry, attemptDot, pid, pidDot))
        return 0;
    // A name of its own between the leading dot and the pid.
    if (pid <= 0 || pid > INT_MAX || pidDot < 2) return 0;
    return static_cast<pid_t>(pid);
}

bool ProcessRuns(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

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
        Say("refused " + path + ": not a regular file");
        return FolderFileRead::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxSize) {
        Say("refused " + path + ": larger than " + std::to_string(maxSize) + " bytes");
        return FolderFileRead::TooLarge;
    }
    // Non-blocking, so that a FIFO put there after the check cannot stall us.
    const int fd = openat(at.dir, at.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    const FolderFileRead result = ReadOpened(fd, path, out, maxSize);
    close(fd);
    return result;
}

bool WriteFolderFile(const std::string& path, const void* data, size_t size)
{
    const std::string_view whole(static_cast<const char*>(data), size);
    return WriteFolderFile(path, std::span<const std::string_view>(&whole, 1));
}

bool WriteFolderFile(const std::string& path, std::span<const std::string_view> pieces)
{
    FolderAndName at(path);
    if (at.dir < 0) {
        Say("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
        Say("refused to write " + path + ": not a regular file");
        return false;
    }
    // A temporary name of our own beside the file; O_EXCL never reuses one
    // that somebody put there.
    g_writeStep = 0;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        Step();
        temp = WriteFileName(at.name, getpid(), attempt);
        fd = openat(at.dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Say("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // The mode asked for, whatever the umask.
    fchmod(fd, 0600);
    bool ok = WriteAll(fd, pieces);
    Step();
    if (close(fd) != 0) ok = false;
    if (ok) Step();
    if (ok && renameat(at.dir, temp.c_str(), at.dir, at.name.c_str()) != 0) ok = false;
    if (!ok) {
        Say("cannot write " + path + ": " + std::strerror(errno));
        unlinkat(at.dir, temp.c_str(), 0);
    }
    return ok;
}

FolderFileRead ReadLinkedFile(const std::string& path, std::string& out, size_t maxSize)
{
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    const FolderFileRead result = ReadOpened(fd, path, out, maxSize);
    close(fd);
    return result;
}

int RemoveStaleWriteFiles(const std::string& folder)
{
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return 0;
    DIR* listing = fdopendir(dup(dir));
    if (!listing) {
        close(dir);
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent* e = readdir(listing)) {
        const std::string entry = e->d_name;
        const pid_t writer = WriterOf(entry);
        if (writer == 0 || writer == getpid() || ProcessRuns(writer)) continue;
        struct stat st {};
        if (fstatat(dir, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == geteuid())
            stale.push_back(entry);
    }
    closedir(listing);
    int removed = 0;
    for (const std::string& entry : stale)
        if (unlinkat(dir, entry.c_str(), 0) == 0) ++removed;
    close(dir);
    return removed;
}

void SetFolderFileWriteHook(void (*hook)(int step)) { g_writeHook = hook; }

void RemoveFolderFile(const std::string& path)
{
    FolderAndName at(path);
    if (at.dir < 0) return;
    struct stat st {};
    if (fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) unlinkat(at.dir, at.name.c_str(), 0);
}

}  // namespace pelagora::platform
