#pragma once
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

// Keeps one file from taking the program down at every start. A marker that
// names the file is written before the file is handed to a library that may
// crash on it, and removed when the file is let go; a marker still there at
// the next start names a file that was open when the program died. Such a
// file is refused from then on, until it changes on disk (another size, time
// or inode makes it a new file that is tried again). When the marker or the
// list cannot be used (not regular files, or a folder that cannot be
// written), a box says so once a run.
class CCrashMarker {
public:
    // name: the marker's file name in the per-user folder; the refused list
    // is kept beside it with ".refused" added. A marker left by a run that
    // died is moved into the list here.
    explicit CCrashMarker(std::string name);
    ~CCrashMarker();
    CCrashMarker(const CCrashMarker&) = delete;
    CCrashMarker& operator=(const CCrashMarker&) = delete;

    // Whether the file at the path took the program down before (as the list
    // stood when this object was made).
    bool Refused(const std::string& path) const;
    // The same for a file already opened.
    bool Refused(const std::string& path, int fd) const;
    // Marks the opened file as in the library's hands; Clear lets it go.
    void Set(const std::string& path, int fd);
    void Clear();

    std::string MarkerPath() const;
    std::string RefusedPath() const;

private:
    bool Listed(const std::string& identity) const;

    std::string m_name;
    std::string m_refused;  // the refused list as read at construction
    bool m_set = false;
};

// Removes every marker still set: for an end that is no crash but skips the
// exit handlers (a lost display, a stop that could not wait). Safe from any thread.
void RemoveLiveCrashMarkers();

}  // namespace pelagora::platform
