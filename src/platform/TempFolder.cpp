#include "platform/TempFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <sys/stat.h>

#include "platform/PlatformSeams.h"

bool MakeFolders(const std::string& path, unsigned mode)
{
    if (path.empty()) return false;
    for (size_t pos = 1;; ++pos) {
        pos = path.find('/', pos);
        std::string part = path.substr(0, pos);
        if (!part.empty() && mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (pos == std::string::npos) break;
    }
    struct stat st {};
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

std::string FindTempFolder()
{
    std::string base;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return {};
        base = std::string(home) + "/.cache";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string folder = base + "/pelagora";
    if (!MakeFolders(folder, 0700)) return {};
    std::string why;
    if (!IsPrivateFolder(folder, why)) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), why.c_str());
        return {};
    }
    return folder + "/";
}

std::string GetTempFolder()
{
    std::string folder = FindTempFolder();
    if (folder.empty()) ShowMessageBox("Error Find TempPath.", "ERROR", MB_OK);
    return folder;
}
