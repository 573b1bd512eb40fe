/*
 * Derives the per-user cache folder from XDG_CACHE_HOME or HOME and creates it one level at a
 * time. It then accepts it only when lstat shows a directory owned by the effective user with no
 * group or other write bits. FindTempFolder hands back the reason on failure, and GetTempFolder
 * shows that reason in a box.
 */
#include "platform/TempFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <sys/stat.h>

#include "platform/PlatformSeams.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

bool MakeFolders(const std::string& path, unsigned mode)
{
    if (path.empty()) return false;
    // Starting at 1 skips the leading slash, so "/a/b" makes "/a" and then "/a/b". When find
    // returns npos, the last pass takes the whole path.
    for (size_t pos = 1;; ++pos) {
        pos = path.find('/', pos);
        std::string part = path.substr(0, pos);
        if (!part.empty() && mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (pos == std::string::npos) break;
    }
    struct stat st {};
    // mkdir reports EEXIST for an existing file too, so this check is what refuses a path ending
    // in a non-folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPrivateFolder(const std::string& path, std::string& why)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) why = "is a symbolic link, not a folder";
    else if (!S_ISDIR(st.st_mode)) why = "is not a folder";
    else if (st.st_uid != geteuid()) why = "belongs to another user";
    else if (st.st_mode & 022) why = "can be written by other users";
    else return true;
    return false;
}

std::string FindTempFolder(std::string* why)
{
    auto fail = [why](const std::string& text) {
        if (why) *why = text;
        return std::string();
    };
    std::string base;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return fail("neither XDG_CACHE_HOME nor HOME names a folder");
        base = std::string(home) + "/.cache";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string folder = base + "/pelagora";
    if (!MakeFolders(folder, 0700)) {
        // errno is kept here because the stat calls below may change it.
        const std::string error = std::strerror(errno);
        // The part of the path that is in the way, if one is.
        for (std::string part = folder; !part.empty(); part.resize(part.rfind('/'))) {
            struct stat st {};
            if (stat(part.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) return fail(part + " is not a folder");
                break;
            }
        }
        return fail(folder + ": " + error);
    }
    std::string reason;
    if (!IsPrivateFolder(folder, reason)) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), reason.c_str());
        return fail(folder + " " + reason);
    }
    return folder + "/";
}

std::string TempFolderErrorText(const std::string& why)
{
    return why.empty() ? "Error Find TempPath." : "Error Find TempPath.\n" + why;
}

std::string GetTempFolder()
{
    std::string why;
    std::string folder = FindTempFolder(&why);
    if (folder.empty()) ShowMessageBox(TempFolderErrorText(why), "ERROR", MB_OK);
    return folder;
}

}  // namespace pelagora::platform
