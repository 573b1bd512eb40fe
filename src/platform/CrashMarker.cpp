#include "platform/CrashMarker.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/FolderFile.h"
#include "platform/PlatformSeams.h"
#include "platform/TempFolder.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {

// The most files the refused list remembers; the oldest go first.
constexpr size_t kMostRefused = 200;

// A file by what tells one version of it from another, then its path.
std::string Identity(const struct stat& st, const std::string& path)
{
    std::ostringstream out;
    out << st.st_dev << ' ' << st.st_ino << ' ' << st.st_size << ' ' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec
        << ' ' << path;
    return out.str();
}

// Whether a line of the text ends in " path": looked for in place, as a list
// of thousands of long rows asks for each.
bool EndsALine(const std::string& text, const std::string& path)
{
    for (size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + 1))
        if (at > 0 && text[at - 1] == ' ' && at + path.size() < text.size() && text[at + path.size()] == '\n')
            return true;
    return false;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Markers still set when the process leaves through exit(), or through a
// lost display or a stop's watchdog: they name no crash.
std::mutex g_liveMutex;
std::set<std::string>& LiveMarkers()
{
    // Never destroyed: the exit handler below runs after static destructors.
    static auto* live = new std::set<std::string>;
    return *live;
}

void RemoveLiveMarkers()
{
    std::lock_guard<std::mutex> hold(g_liveMutex);
    for (const std::string& marker : LiveMarkers()) RemoveFolderFile(marker);
    LiveMarkers().clear();
}

void NoteLive(const std::string& marker, bool live)
{
    static const bool registered = std::atexit(RemoveLiveMarkers) == 0;
    (void)registered;
    std::lock_guard<std::mutex> hold(g_liveMutex);
    if (live) LiveMarkers().insert(marker);
    else LiveMarkers().erase(marker);
}

// Once a run: the guard's files cannot be used, so a file that takes the
// program down would do so again at every start.
void TellUnusable(const std::string& path, const std::string& reason)
{
    static std::set<std::string> told;
    if (!told.insert(path).second) return;
    std::fprintf(stderr, "crash guard: %s %s, so music that ends the program is not remembered\n", path.c_str(),
                 reason.c_str());
    ShowMessageBox("The file " + path + " " + reason +
                       ".\nIt is left as it is; a music file that ends the program abnormally is not refused "
                       "at the next start.",
                   "ERROR", MB_OK);
}

const char* Reason(FolderFileRead state)
{
    return state == FolderFileRead::NotRegular ? "is not a regular file" : "cannot be read";
}

}  // namespace

CCrashMarker::CCrashMarker(std::string name) : m_name(std::move(name))
{
    const std::string marker = MarkerPath();
    if (marker.empty()) return;
    const FolderFileRead listState = ReadFolderFile(RefusedPath(), m_refused, 1 << 20);
    if (listState != FolderFileRead::Ok) m_refused.clear();
    std::string left;
    const FolderFileRead markerState = ReadFolderFile(marker, left, 64 << 10);
    if (markerState != FolderFileRead::Ok && markerState != FolderFileRead::Missing)
        TellUnusable(marker, Reason(markerState));
    else if (listState != FolderFileRead::Ok && listState != FolderFileRead::Missing)
        TellUnusable(RefusedPath(), Reason(listState));
    else if (access(marker.substr(0, marker.rfind('/')).c_str(), W_OK) != 0)
        TellUnusable(marker, "cannot be written");
    if (markerState != FolderFileRead::Ok || left.empty()) return;
    std::vector<std::string> lines = Lines(m_refused);
    for (const std::string& line : Lines(left)) {
        std::fprintf(stderr, "the program ended while this file was open; it is not opened again: %s\n",
                     line.c_str());
        lines.push_back(line);
    }
    if (lines.size() > kMostRefused) lines.erase(lines.begin(), lines.end() - kMostRefused);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (WriteFolderFile(RefusedPath(), text.data(), text.size())) RemoveFolderFile(marker);
    m_refused = text;
}

CCrashMarker::~CCrashMarker() { Clear(); }

std::string CCrashMarker::MarkerPath() const
{
    const std::string folder = FindTempFolder();
    return folder.empty() ? std::string() : folder + m_name;
}

std::string CCrashMarker::RefusedPath() const
{
    const std::string marker = MarkerPath();
    return marker.empty() ? marker : marker + ".refused";
}

bool CCrashMarker::Refused(const std::string& path) const
{
    // Most lists name no file: no need to look at the file then.
    if (!EndsALine(m_refused, path)) return false;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && Listed(Identity(st, path));
}

bool CCrashMarker::Refused(const std::string& path, int fd) const
{
    if (!EndsALine(m_refused, path)) return false;
    struct stat st {};
    return fstat(fd, &st) == 0 && Listed(Identity(st, path));
}

bool CCrashMarker::Listed(const std::string& identity) const
{
    for (const std::string& line : Lines(m_refused))
        if (line == identity) return true;
    return false;
}

void CCrashMarker::Set(const std::string& path, int fd)
{
    struct stat st {};
    const std::string marker = MarkerPath();
    if (marker.empty() || fstat(fd, &st) != 0) return;
    const std::string text = Identity(st, path) + "\n";
    if (!WriteFolderFile(marker, text.data(), text.size())) {
        TellUnusable(marker, "cannot be written");
        return;
    }
    m_set = true;
    NoteLive(marker, true);
}

void CCrashMarker::Clear()
{
    if (!m_set) return;
    m_set = false;
    const std::string marker = MarkerPath();
    RemoveFolderFile(marker);
    NoteLive(marker, false);
}

void RemoveLiveCrashMarkers() { RemoveLiveMarkers(); }

}  // namespace pelagora::platform
