#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/PrivateProfile.h"
#include "settings/Namespace.h"

namespace pelagora::settings {

// A list of file paths kept in one section of a private-profile file: a count
// key ("ImageSum") and one key per entry, the entry prefix followed by the
// row number in decimal from 0 ("ImageList0", "ImageList1", ...).
//
// Values are read whole, whatever their length, and come back exactly as they
// were written: blanks, quotes, "=", ";" and UTF-8 bytes included. Reading
// stops at the first entry key that is missing and at the limit; how the
// owner tells the user about the limit is the owner's business.
class CPathListSection {
public:
    CPathListSection(std::string section, std::string countKey, std::string entryPrefix, int limit);

    struct Loaded {
        std::vector<std::string> paths;  // at most the limit, in row order
        long long storedCount = 0;       // the count key's number (0 when missing, negative or not a number)
        bool overLimit = false;          // the count asks for more than the limit and the limit was reached
        bool missingEntry = false;       // an entry below the count (and the limit) was missing: read up to it
        bool stopped = false;            // the stop came before the last row: the rows are not the whole list
    };

    // stop, when given, is asked before each row: a list of thousands of long
    // rows need not keep a program that is asked to end.
    Loaded Read(const std::string& file, const std::function<bool()>& stop = {}) const;

    // Writes the count key, then one entry key per path, in that order, as one
    // change of the file: a save cut short leaves the old list or the new one.
    // Entry keys past the new count stay in the file; the count bounds what is
    // read. A path the file cannot keep (see CanStore) is left out and not
    // counted, so the rows read back are the ones stored. False when a path
    // was left out or the file could not be written.
    bool Write(const std::vector<std::string>& paths, const std::string& file) const;

    // The same keys and values as entries for a write of the caller's, after
    // the ones it already holds. False when a path was left out.
    bool AppendEntries(const std::vector<std::string>& paths, ProfileEntries& entries) const;

    // Whether the file can keep the path as a row; why not, when it cannot.
    static bool CanStore(const std::string& path, std::string* why = nullptr);

    std::string EntryKey(int row) const;
    int Limit() const { return m_limit; }
    const std::string& Section() const { return m_section; }

private:
    std::string m_section;
    std::string m_countKey;
    std::string m_entryPrefix;
    int m_limit;
};

}  // namespace pelagora::settings
