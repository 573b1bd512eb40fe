#include "platform/PrivateProfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/FolderFile.h"

namespace {

std::string Trim(const std::string& s)
{
    const char* ws = " \t\r";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// A line "[name]" gives the section's name.
bool SectionName(const std::string& line, std::string& name)
{
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    auto close = t.find(']');
    if (close == std::string::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// A line "key=value" gives the key and the raw text after "=".
bool KeyLine(const std::string& line, std::string& key, std::string& raw)
{
    std::string t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    auto eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(line.substr(0, eq));
    raw = line.substr(eq + 1);
    return true;
}

// Blanks around a value are dropped on reading and one pair of surrounding
// quotes is removed, so such values are written inside quotes to come back whole.
std::string EncodeValue(const std::string& v)
{
    if (v.empty()) return v;
    bool edgeBlank = v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t';
    bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
    if (!edgeBlank && !quoted) return v;
    std::string out;
    out.reserve(v.size() + 2);
    out.push_back('"');
    out.append(v);
    out.push_back('"');
    return out;
}

std::string DecodeValue(const std::string& raw)
{
    std::string t = Trim(raw);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

// The largest settings file read; a larger one is left alone, not rewritten.
constexpr size_t kMaxProfileSize = 1 << 20;

// What was last read or written of a file, kept for the run: a file that has
// not changed on disk since is not read again.
struct CachedFile {
    bool known = false;
    FolderFileRead state = FolderFileRead::Missing;
    std::vector<std::string> lines;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime {};
    bool toldRefusal = false;
};

std::map<std::string, CachedFile>& Cache()
{
    static std::map<std::string, CachedFile> cache;
    return cache;
}

bool SameIdentity(const CachedFile& c, const struct stat& st)
{
    return c.dev == st.st_dev && c.ino == st.st_ino && c.size == st.st_size && c.mtime.tv_sec == st.st_mtim.tv_sec &&
           c.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

void NoteIdentity(CachedFile& c, const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        c.dev = st.st_dev;
        c.ino = st.st_ino;
        c.size = st.st_size;
        c.mtime = st.st_mtim;
    }
}

void SplitLines(const std::string& content, std::vector<std::string>& lines)
{
    lines.clear();
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
}

// The file as it is now, read only when it changed since we last saw it.
CachedFile& Load(const std::string& path)
{
    CachedFile& c = Cache()[path];
    struct stat st {};
    const bool exists = lstat(path.c_str(), &st) == 0;
    if (c.known) {
        if (!exists && c.state == FolderFileRead::Missing) return c;
        if (exists && c.state != FolderFileRead::Missing && SameIdentity(c, st)) return c;
    }
    std::string content;
    c.state = ReadFolderFile(path, content, kMaxProfileSize);
    c.known = true;
    SplitLines(content, c.lines);
    if (c.state != FolderFileRead::Ok) c.lines.clear();
    if (exists) {
        c.dev = st.st_dev;
        c.ino = st.st_ino;
        c.size = st.st_size;
        c.mtime = st.st_mtim;
    }
    return c;
}

bool HasBreak(const std::string& s)
{
    return s.find_first_of("\r\n", 0) != std::string::npos || s.find('\0') != std::string::npos;
}

bool Refuse(const char* what, const std::string& text)
{
    std::fprintf(stderr, "settings: refused to store %s \"%s\"\n", what, text.c_str());
    return false;
}

}  // namespace

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path)
{
    if (HasBreak(section) || section.find(']') != std::string::npos || Trim(section).empty())
        return Refuse("section", section);
    std::string k = Trim(key);
    if (HasBreak(key) || k.empty() || key.find('=') != std::string::npos || k.front() == '[' ||
        k.front() == ';')
        return Refuse("key", key);
    if (HasBreak(value)) return Refuse("a value with a line break under key", key);

    CachedFile& file = Load(path);
    // Only a missing file starts empty: one we could not read is never replaced.
    if (file.state != FolderFileRead::Ok && file.state != FolderFileRead::Missing) {
        if (!file.toldRefusal)
            std::fprintf(stderr, "settings: %s cannot be read, so it is left as it is and nothing is saved to it\n",
                         path.c_str());
        file.toldRefusal = true;
        return false;
    }
    std::vector<std::string> lines = file.lines;
    const std::string encoded = EncodeValue(value);
    std::string newLine = k;
    newLine.append(1, '=').append(encoded);

    std::string name, lineKey, raw;
    bool inSection = false;
    long sectionStart = -1, lastContent = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (SectionName(lines[i], name)) {
            if (inSection) break;
            inSection = SameName(name, Trim(section));
            if (inSection) sectionStart = lastContent = static_cast<long>(i);
            continue;
        }
        if (!inSection) continue;
        if (KeyLine(lines[i], lineKey, raw) && SameName(lineKey, k)) {
            // The same value again changes nothing: no write.
            if (DecodeValue(raw) == value && EncodeValue(value) == Trim(raw)) return true;
            // The file's own spelling of the key stays.
            lines[i] = lineKey;
            lines[i].append(1, '=').append(encoded);
            sectionStart = -2;  // done
            break;
        }
        if (!Trim(lines[i]).empty()) lastContent = static_cast<long>(i);
    }
    if (sectionStart >= 0) {
        lines.insert(lines.begin() + lastContent + 1, newLine);
    } else if (sectionStart == -1) {
        std::string header(1, '[');
        header.append(Trim(section)).push_back(']');
        lines.push_back(header);
        lines.push_back(newLine);
    }

    std::string content;
    for (const auto& l : lines) content += l + "\n";
    if (!WriteFolderFile(path, content.data(), content.size())) return false;
    file.lines = std::move(lines);
    file.state = FolderFileRead::Ok;
    NoteIdentity(file, path);
    return true;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path)
{
    const CachedFile& file = Load(path);
    if (file.state != FolderFileRead::Ok) return defaultValue;
    const std::vector<std::string>& lines = file.lines;
    std::string name, lineKey, raw;
    bool inSection = false;
    for (const auto& line : lines) {
        if (SectionName(line, name)) {
            inSection = SameName(name, Trim(section));
            continue;
        }
        if (inSection && KeyLine(line, lineKey, raw) && SameName(lineKey, Trim(key)))
            return DecodeValue(raw);
    }
    return defaultValue;
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& path)
{
    // A sentinel that no line can hold tells a missing key from an empty value.
    static const std::string kMissing("\n");
    std::string v = GetPrivateProfileString(section, key, kMissing, path);
    if (v == kMissing) return defaultValue;
    return std::atoi(v.c_str());
}

void ForgetPrivateProfiles() { Cache().clear(); }
