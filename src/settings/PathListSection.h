#pragma once
#include <string>
#include <vector>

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
    };

    Loaded Read(const std::string& file) const;

    // Writes the count key, then one entry key per path, in that order. Entry
    // keys past the new count stay in the file; the count bounds what is read.
    // False when any key could not be written (a path holding a line break
    // cannot be stored; the count then still names it, and reading stops there).
    bool Write(const std::vector<std::string>& paths, const std::string& file) const;

    std::string EntryKey(int row) const;
    int Limit() const { return m_limit; }
    const std::string& Section() const { return m_section; }

private:
    std::string m_section;
    std::string m_countKey;
    std::string m_entryPrefix;
    int m_limit;
};
