#include "settings/PathListSection.h"

#include <cstdlib>
#include <utility>

#include "platform/PrivateProfile.h"

namespace {

// No line of the file can hold a line break, so this tells a missing key from an empty value.
const std::string kMissing("\n");

// The leading decimal number, as atoi reads it, but saturated instead of overflowing.
long long LeadingNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

CPathListSection::CPathListSection(std::string section, std::string countKey, std::string entryPrefix, int limit)
    : m_section(std::move(section)), m_countKey(std::move(countKey)), m_entryPrefix(std::move(entryPrefix)),
      m_limit(limit < 0 ? 0 : limit)
{
}

std::string CPathListSection::EntryKey(int row) const { return m_entryPrefix + std::to_string(row); }

CPathListSection::Loaded CPathListSection::Read(const std::string& file) const
{
    Loaded out;
    const std::string countText = GetPrivateProfileString(m_section, m_countKey, kMissing, file);
    if (countText != kMissing) out.storedCount = LeadingNumber(countText);
    if (out.storedCount <= 0) return out;

    const long long wanted = out.storedCount < m_limit ? out.storedCount : m_limit;
    for (long long row = 0; row < wanted; ++row) {
        std::string value = GetPrivateProfileString(m_section, EntryKey(static_cast<int>(row)), kMissing, file);
        if (value == kMissing) {
            out.missingEntry = true;
            return out;
        }
        out.paths.push_back(std::move(value));
    }
    out.overLimit = out.storedCount > m_limit;
    return out;
}

bool CPathListSection::Write(const std::vector<std::string>& paths, const std::string& file) const
{
    bool ok = WritePrivateProfileString(m_section, m_countKey, std::to_string(paths.size()), file);
    for (size_t row = 0; row < paths.size(); ++row)
        ok = WritePrivateProfileString(m_section, EntryKey(static_cast<int>(row)), paths[row], file) && ok;
    return ok;
}
