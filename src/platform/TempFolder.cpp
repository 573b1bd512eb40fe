#include "platform/TempFolder.h"

#include <cerrno>
#include <cstdlib>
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
    return folder + "/";
}

std::string GetTempFolder()
{
    std::string folder = FindTempFolder();
    if (folder.empty()) ShowMessageBox("Error Find TempPath.", "ERROR", MB_OK);
    return folder;
}
