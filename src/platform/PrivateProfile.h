#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>
#include "platform/Namespace.h"

namespace pelagora::platform {

// INI files in the private-profile form the settings file uses: "[section]"
// lines, "key=value" lines below them. Section and key names compare without
// regard to letter case. Every call names the file by its full path.
//
// A write changes the key in place, appends a missing key at the end of its
// section and a missing section at the end of the file. Writes go to a
// temporary file that replaces the old one, so the file is never half written.
// A file that exists but cannot be read whole (unreadable, not a regular file,
// over kMaxProfileBytes) is never replaced: every write to it fails, and the
// user is told once in a box. A write that would make the file larger than
// the reader takes is refused the same way.
// Returns false (and says why on stderr) when the file cannot be written or a
// text cannot be stored safely: a line break in any text, a key with "=" or
// starting with "[" or ";", a section with "]", a value over kMaxProfileValueBytes.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

// Writes every key of the section as WritePrivateProfileString would, one
// after the other, but changes the file once: all of them or, when one text
// cannot be stored or the file cannot be written, none.
bool WritePrivateProfileStrings(const std::string& section, const ProfileEntries& entries, const std::string& path);

// While one is alive, writes change only what is kept of each file, and a file
// they changed is written once, when the outermost batch ends: the bytes the
// writes would have left one by one, in one replacement of the file. Each
// write is checked and refused as it would be alone; reads in between see
// the writes. Should the file change on disk meanwhile, the writes are made
// again on it as it is then. A failure of the final write is said on stderr.
class CProfileWriteBatch {
public:
    CProfileWriteBatch();
    ~CProfileWriteBatch();
    CProfileWriteBatch(const CProfileWriteBatch&) = delete;
    CProfileWriteBatch& operator=(const CProfileWriteBatch&) = delete;
};
// Writes now what the open batches hold, as their ends would, which then
// write nothing more: for the end of the process, which a batch under way
// (a box open in the middle of a save) never gets back to.
void SaveProfileWriteBatchesNow();

// The value of the key, or the default when the file, section or key is missing.
// Values come back exactly as written: blanks around them and quotes are kept.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path);

// The leading decimal number of the value, read as atoi reads it ("0x00BB00"
// gives 0) but held at the ends of int's range instead of wrapping; the
// default when the key is missing.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& path);

// The same, from a file that is only ever read and may be reached through
// symbolic links (a configuration file kept by a dotfile manager). It must
// still be a regular file; it is read afresh on every call.
int GetLinkedProfileInt(const std::string& section, const std::string& key, int defaultValue,
                        const std::string& path);

// What was read of each file is kept for the run and read again only when the
// file changed on disk. This drops it all, for a caller that rewrites files
// faster than the file system's clock ticks (writes a batch still holds are
// dropped with it).
void ForgetPrivateProfiles();

// The largest settings file read: room for every list the program keeps at
// its longest (rows times the longest value) and the other sections.
constexpr size_t kMaxProfileBytes = size_t(48) << 20;
// The longest value stored: a path as long as the system takes one.
constexpr size_t kMaxProfileValueBytes = 4095;

}  // namespace pelagora::platform
