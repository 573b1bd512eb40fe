/*
 * Stores a list of paths in one section of a private-profile file as a count key plus one numbered
 * key per row, and reads it back. Read takes the count, bounds it by the limit and fetches rows in
 * order, stopping early at a stop request or a missing row. Each outcome is reported through flags
 * in Loaded. Write builds every key through AppendEntries and hands them to one
 * WritePrivateProfileStrings call, so the count and the rows change together.
 */
#include "settings/PathListSection.h"

#include <cstdlib>
#include <utility>

#include "platform/PrivateProfile.h"
#include "settings/Namespace.h"

namespace pelagora::settings {

namespace {

// No line of the file can hold a line break, so this tells a missing key from an empty value.
const std::string kMissing("\n");

// The leading decimal number, as atoi reads it, but saturated instead of overflowing.
long long LeadingNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

// A negative limit is held at 0, so Read then returns no rows.
CPathListSection::CPathListSection(std::string section, std::string countKey, std::string entryPrefix, int limit)
    : m_section(std::move(section)), m_countKey(std::move(countKey)), m_entryPrefix(std::move(entryPrefix)),
      m_limit(limit < 0 ? 0 : limit)
{
}

std::string CPathListSection::EntryKey(int row) const { return m_entryPrefix + std::to_string(row); }

CPathListSection::Loaded CPathListSection::Read(const std::string& file, const std::function<bool()>& stop) const
{
    Loaded out;
    const std::string countText = GetPrivateProfileString(m_section, m_countKey, kMissing, file);
    // A missing key leaves storedCount at 0, "abc" reads as 0 and "-3" as -3; each of these ends
    // the read with no rows.
    if (countText != kMissing) out.storedCount = LeadingNumber(countText);
    if (out.storedCount <= 0) return out;

    // For example, a count of 30 with a limit of 25 reads rows 0..24.
    const long long wanted = out.storedCount < m_limit ? out.storedCount : m_limit;
    out.paths.reserve(static_cast<size_t>(wanted));
    for (long long row = 0; row < wanted; ++row) {
        if (stop && stop()) {
            out.stopped = true;
            return out;
        }
        std::string value = GetPrivateProfileString(m_section, EntryKey(static_cast<int>(row)), kMissing, file);
        if (value == kMissing) {
            out.missingEntry = true;
            return out;
        }
        out.paths.push_back(std::move(value));
    }
    // Reached only after every wanted row was read, so a stop or a missing row never sets
    // overLimit.
    out.overLimit = out.storedCount > m_limit;
    return out;
}

bool CPathListSection::Write(const std::vector<std::string>& paths, const std::string& file) const
{
    ProfileEntries entries;
    const bool allKept = AppendEntries(paths, entries);
    // The write is made even when a path was left out; either failure makes the result false.
    return WritePrivateProfileStrings(m_section, entries, file) && allKept;
}

bool CPathListSection::AppendEntries(const std::vector<std::string>& paths, ProfileEntries& entries) const
{
    const size_t countAt = entries.size();
    // The count goes in first with a blank value, which is filled in once the kept paths are
    // counted.
    entries.emplace_back(m_countKey, "");
    int stored = 0;
    for (const std::string& path : paths)
        if (CanStore(path)) entries.emplace_back(EntryKey(stored++), path);
    entries[countAt].second = std::to_string(stored);
    return stored == static_cast<int>(paths.size());
}

bool CPathListSection::CanStore(const std::string& path, std::string* why)
{
    const char* reason = nullptr;
    // Built with length 3 so that the NUL is one of the characters searched for.
    if (path.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        reason = "its name holds a line break, which the settings file cannot keep";
    else if (path.size() > kMaxProfileValueBytes)
        reason = "its path is longer than the settings file can keep";
    if (reason && why) *why = reason;
    return reason == nullptr;
}

}  // namespace pelagora::settings
