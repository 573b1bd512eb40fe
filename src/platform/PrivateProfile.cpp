#include "platform/PrivateProfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/FolderFile.h"
#include "platform/PlatformSeams.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {

// Views into the line, so that scanning a file of long lines copies none of them.
std::string_view Trim(std::string_view s)
{
    const char* ws = " \t\r";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// ASCII letters only, as the names are compared.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A line "[name]" gives the section's name.
bool SectionName(std::string_view line, std::string_view& name)
{
    std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    auto close = t.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// A line "key=value" gives the key and the raw text after "=".
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& raw)
{
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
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

std::string DecodeValue(std::string_view raw)
{
    std::string_view t = Trim(raw);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return std::string(t);
}

std::string IndexKey(std::string_view section, std::string_view key) { return Lower(section) + '\n' + Lower(key); }

// What was last read or written of a file, kept for the run: a file that has
// not changed on disk since is not read again.
struct CachedFile {
    bool known = false;
    FolderFileRead state = FolderFileRead::Missing;
    // The file's bytes as read, whose lines are views into it, not copies:
    // a settings file with a long list is tens of megabytes. A line a write
    // changed or added views its text in written instead, whose elements
    // stay where they are as it grows.
    std::string text;
    std::vector<std::string_view> lines;
    std::deque<std::string> written;
    size_t writtenBytes = 0;
    size_t bytes = 0;  // of the file the lines make, a line break after each
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime {};
    // A copy that keeps the size and the modification time (cp -p, rsync -t,
    // touch -r), or a new file on a reused inode, still changes this.
    struct timespec ctim {};
    bool toldRefusal = false;
    bool toldTooLarge = false;
    // The first line of each section and key, in file order; built when first asked.
    bool indexed = false;
    std::unordered_map<std::string, size_t> firstKey;
    // Writes made while a batch is open: already in the lines, not yet on
    // disk. Kept to be made again on the file as it is then, should it have
    // changed on disk meanwhile.
    std::vector<std::pair<std::string, ProfileEntries>> pending;
    bool pendingOnMissing = false;  // no file on disk when the first of them was made
};

std::map<std::string, CachedFile>& Cache()
{
    static std::map<std::string, CachedFile> cache;
    return cache;
}

bool SameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

int g_batchDepth = 0;

bool SameIdentity(const CachedFile& c, const struct stat& st)
{
    return c.dev == st.st_dev && c.ino == st.st_ino && c.size == st.st_size && SameTime(c.mtime, st.st_mtim) &&
           SameTime(c.ctim, st.st_ctim);
}

void NoteIdentity(CachedFile& c, const struct stat& st)
{
    c.dev = st.st_dev;
    c.ino = st.st_ino;
    c.size = st.st_size;
    c.mtime = st.st_mtim;
    c.ctim = st.st_ctim;
}

void NoteIdentity(CachedFile& c, const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) NoteIdentity(c, st);
}

void SplitLines(std::string_view content, std::vector<std::string_view>& lines)
{
    lines.clear();
    // Editors that save UTF-8 may put a byte-order mark first; it is no part of the first line.
    // Every mark there goes, as a write leaves none: one kept would become the first at the next
    // reading, and the same writes would leave other bytes after a restart.
    size_t start = 0;
    while (content.compare(start, 3, "\xEF\xBB\xBF") == 0) start += 3;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        size_t len = end - start;
        // Every carriage return before the break goes, not only the last: they mean nothing to a
        // line, and one kept would be written back and dropped only when the file is next read,
        // so the same writes would leave other bytes after a restart.
        while (len > 0 && content[start + len - 1] == '\r') --len;
        lines.push_back(content.substr(start, len));
        start = end + 1;
    }
}

size_t ByteCount(const std::vector<std::string_view>& lines)
{
    size_t total = 0;
    for (const auto& l : lines) total += l.size() + 1;
    return total;
}

void BuildIndex(const std::vector<std::string_view>& lines, std::unordered_map<std::string, size_t>& index)
{
    index.clear();
    std::string_view section, name, key, raw;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (SectionName(lines[i], name)) {
            section = name;
            inSection = true;
            continue;
        }
        if (inSection && KeyLine(lines[i], key, raw)) index.emplace(IndexKey(section, key), i);
    }
}

const char* Reason(FolderFileRead state)
{
    switch (state) {
    case FolderFileRead::NotRegular: return "is not a regular file";
    case FolderFileRead::TooLarge: return "is larger than the 48 MB the program reads";
    default: return "cannot be read";
    }
}

// Once a run per file: a box that says the file is kept but not used.
void TellUnusable(CachedFile& c, const std::string& path)
{
    if (c.toldRefusal) return;
    c.toldRefusal = true;
    std::fprintf(stderr, "settings: %s %s, so it is left as it is and nothing is saved to it\n", path.c_str(),
                 Reason(c.state));
    ShowMessageBox("The settings file " + path + " " + Reason(c.state) +
                       ".\nIt is left as it is; the settings of this run are not read from it or saved to it.",
                   "ERROR", MB_OK);
}

void ReadAfresh(CachedFile& c, const std::string& path, bool exists, const struct stat& st)
{
    c.lines.clear();
    c.written.clear();
    c.writtenBytes = 0;
    c.state = ReadFolderFile(path, c.text, kMaxProfileBytes);
    c.known = true;
    c.indexed = false;
    if (c.state != FolderFileRead::Ok) c.text.clear();
    SplitLines(c.text, c.lines);
    c.bytes = ByteCount(c.lines);
    if (exists) NoteIdentity(c, st);
    if (c.state != FolderFileRead::Ok && c.state != FolderFileRead::Missing) TellUnusable(c, path);
}

// Whether the file on disk is still the one the kept copy was read from or written as.
bool UnchangedOnDisk(const CachedFile& c, bool wasMissing, bool exists, const struct stat& st)
{
    return wasMissing ? !exists : exists && SameIdentity(c, st);
}

// The file as it is now, read only when it changed since we last saw it.
// Writes a batch holds stand until the batch ends.
CachedFile& Load(const std::string& path)
{
    CachedFile& c = Cache()[path];
    if (c.known && !c.pending.empty()) return c;
    struct stat st {};
    const bool exists = lstat(path.c_str(), &st) == 0;
    if (c.known && UnchangedOnDisk(c, c.state == FolderFileRead::Missing, exists, st)) return c;
    ReadAfresh(c, path, exists, st);
    return c;
}

bool Find(const std::vector<std::string_view>& lines, const std::unordered_map<std::string, size_t>& index,
          const std::string& section, const std::string& key, std::string& value)
{
    const auto it = index.find(IndexKey(Trim(section), Trim(key)));
    if (it == index.end()) return false;
    std::string_view lineKey, raw;
    KeyLine(lines[it->second], lineKey, raw);
    value = DecodeValue(raw);
    return true;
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

bool StorableSection(const std::string& section)
{
    if (HasBreak(section) || section.find(']') != std::string::npos || Trim(section).empty())
        return Refuse("section", section);
    return true;
}

bool StorableEntry(const std::string& key, const std::string& value)
{
    const std::string_view k = Trim(key);
    if (HasBreak(key) || k.empty() || key.find('=') != std::string::npos || k.front() == '[' || k.front() == ';')
        return Refuse("key", key);
    if (HasBreak(value)) return Refuse("a value with a line break under key", key);
    if (value.size() > kMaxProfileValueBytes) return Refuse("a value too long to keep under key", key);
    return true;
}

enum class Applied { Same, Changed, Refused };

// The text of a line a write made, kept for the line's view.
std::string_view Keep(CachedFile& file, std::string&& line)
{
    file.writtenBytes += line.size();
    return file.written.emplace_back(std::move(line));
}

// The file as its lines now make it, one line break after each.
std::vector<std::string_view> Pieces(const CachedFile& file)
{
    // Lines that follow one another in the text as read go out as one piece.
    std::vector<std::string_view> pieces;
    static constexpr std::string_view kBreak("\n");
    const auto textStart = reinterpret_cast<uintptr_t>(file.text.data());
    bool lastInText = false;
    for (const std::string_view line : file.lines) {
        const auto at = reinterpret_cast<uintptr_t>(line.data());
        // In the text, and a line break after it there.
        const bool inText = at >= textStart && at - textStart + line.size() < file.text.size() &&
                            file.text[at - textStart + line.size()] == '\n';
        if (inText && lastInText && pieces.back().data() + pieces.back().size() == line.data()) {
            pieces.back() = std::string_view(pieces.back().data(), pieces.back().size() + line.size() + 1);
        } else if (inText) {
            pieces.emplace_back(line.data(), line.size() + 1);
        } else {
            pieces.push_back(line);
            pieces.push_back(kBreak);
        }
        lastInText = inText;
    }
    return pieces;
}

// The lines made one text again, as if the file had just been read.
void Compact(CachedFile& file)
{
    std::string text;
    text.reserve(file.bytes);
    std::vector<size_t> starts;
    starts.reserve(file.lines.size());
    for (const std::string_view line : file.lines) {
        starts.push_back(text.size());
        text.append(line).push_back('\n');
    }
    file.text = std::move(text);
    for (size_t i = 0; i < file.lines.size(); ++i)
        file.lines[i] = std::string_view(file.text).substr(starts[i], file.lines[i].size());
    file.written.clear();
    file.writtenBytes = 0;
}

// Puts the keys into the kept lines as one write of them makes the file.
Applied Apply(CachedFile& file, const std::string& section, const ProfileEntries& entries, const std::string& path)
{
    // The first section of the name takes the keys, as a single write does.
    std::vector<std::string_view>& lines = file.lines;
    const std::string_view wanted = Trim(section);
    std::string_view name, lineKey, raw;
    long sectionStart = -1, lastContent = -1;
    std::unordered_map<std::string, size_t> inSection;  // lower-case key -> its first line
    for (size_t i = 0; i < lines.size(); ++i) {
        if (SectionName(lines[i], name)) {
            if (sectionStart >= 0) break;
            if (SameName(name, wanted)) sectionStart = lastContent = static_cast<long>(i);
            continue;
        }
        if (sectionStart < 0) continue;
        if (KeyLine(lines[i], lineKey, raw)) inSection.emplace(Lower(lineKey), i);
        if (!Trim(lines[i]).empty()) lastContent = static_cast<long>(i);
    }

    std::map<size_t, std::string> replaced;  // line -> its new text; the last entry for a key stands
    std::vector<std::string> appended;
    std::unordered_map<std::string, size_t> appendedAt;
    for (const auto& [key, value] : entries) {
        const std::string_view k = Trim(key);
        const std::string lk = Lower(k), encoded = EncodeValue(value);
        const auto at = inSection.find(lk);
        if (at != inSection.end()) {
            KeyLine(lines[at->second], lineKey, raw);
            // The same value again leaves the line as it is; else the file's own spelling of the key stays.
            if (DecodeValue(raw) == value && encoded == Trim(raw)) {
                replaced.erase(at->second);
            } else {
                std::string line(lineKey);
                replaced[at->second] = line.append(1, '=').append(encoded);
            }
            continue;
        }
        const auto pending = appendedAt.find(lk);
        if (pending != appendedAt.end()) {
            // Appended by an earlier entry: its spelling of the key stays.
            std::string& line = appended[pending->second];
            line.resize(line.find('=') + 1);
            line.append(encoded);
        } else {
            std::string line(k);
            line.append(1, '=').append(encoded);
            appendedAt.emplace(lk, appended.size());
            appended.push_back(std::move(line));
        }
    }
    // Nothing differs from the file: no write.
    bool changed = !appended.empty();
    for (const auto& [row, line] : replaced) changed = changed || lines[row] != line;
    if (!changed) return Applied::Same;

    size_t total = file.bytes;
    for (const auto& [row, line] : replaced) total = total - lines[row].size() + line.size();
    for (const auto& line : appended) total += line.size() + 1;
    if (sectionStart < 0) total += wanted.size() + 3;
    // Never write what the next start would refuse to read.
    if (total > kMaxProfileBytes) {
        std::fprintf(stderr, "settings: %s would grow past %zu bytes; the change is not saved\n", path.c_str(),
                     kMaxProfileBytes);
        // Noted before the box: a save made while it is open (a dialog's
        // timer, a stop's save of the open dialogs) must not open another.
        if (!std::exchange(file.toldTooLarge, true))
            ShowMessageBox("The settings file " + path +
                               " would grow larger than the 48 MB the program reads, so this change is not saved.",
                           "ERROR", MB_OK);
        return Applied::Refused;
    }

    for (auto& [row, line] : replaced) lines[row] = Keep(file, std::move(line));
    std::vector<std::string_view> added;
    added.reserve(appended.size() + 1);
    if (sectionStart < 0) {
        std::string header(1, '[');
        header.append(wanted).push_back(']');
        added.push_back(Keep(file, std::move(header)));
    }
    for (auto& line : appended) added.push_back(Keep(file, std::move(line)));
    lines.insert(sectionStart >= 0 ? lines.begin() + lastContent + 1 : lines.end(), added.begin(), added.end());
    file.bytes = total;
    // Lines replaced again and again would keep every text they ever had.
    if (file.writtenBytes > file.text.size() + (size_t(1) << 20)) Compact(file);
    file.state = FolderFileRead::Ok;
    file.indexed = false;
    return Applied::Changed;
}

// Replaces the file with the kept lines.
bool Save(CachedFile& file, const std::string& path)
{
    if (!WriteFolderFile(path, Pieces(file))) {
        // The kept lines are not the file: read it again when next asked.
        file.known = false;
        return false;
    }
    NoteIdentity(file, path);
    return true;
}

// Writes what a batch held of the file, made again on the file as it is now
// when it changed on disk meanwhile.
bool SavePending(CachedFile& file, const std::string& path)
{
    std::vector<std::pair<std::string, ProfileEntries>> writes = std::move(file.pending);
    file.pending.clear();
    struct stat st {};
    const bool exists = lstat(path.c_str(), &st) == 0;
    if (!UnchangedOnDisk(file, file.pendingOnMissing, exists, st)) {
        ReadAfresh(file, path, exists, st);
        if (file.state != FolderFileRead::Ok && file.state != FolderFileRead::Missing) return false;
        bool changed = false;
        for (const auto& [section, entries] : writes)
            changed = Apply(file, section, entries, path) == Applied::Changed || changed;
        if (!changed) return true;
    }
    return Save(file, path);
}

}  // namespace

CProfileWriteBatch::CProfileWriteBatch() { ++g_batchDepth; }

CProfileWriteBatch::~CProfileWriteBatch()
{
    if (--g_batchDepth > 0) return;
    for (auto& [path, file] : Cache())
        if (!file.pending.empty()) SavePending(file, path);
}

void SaveProfileWriteBatchesNow()
{
    for (auto& [path, file] : Cache())
        if (!file.pending.empty()) SavePending(file, path);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path)
{
    return WritePrivateProfileStrings(section, {{key, value}}, path);
}

bool WritePrivateProfileStrings(const std::string& section, const ProfileEntries& entries, const std::string& path)
{
    if (!StorableSection(section)) return false;
    for (const auto& [key, value] : entries)
        if (!StorableEntry(key, value)) return false;

    CachedFile& file = Load(path);
    // Only a missing file starts empty: one we could not read is never replaced.
    if (file.state != FolderFileRead::Ok && file.state != FolderFileRead::Missing) return false;
    const bool wasMissing = file.state == FolderFileRead::Missing;
    switch (Apply(file, section, entries, path)) {
    case Applied::Same: return true;
    case Applied::Refused: return false;
    case Applied::Changed: break;
    }
    if (g_batchDepth > 0) {
        if (file.pending.empty()) file.pendingOnMissing = wasMissing;
        file.pending.emplace_back(section, entries);
        return true;
    }
    return Save(file, path);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path)
{
    CachedFile& file = Load(path);
    if (file.state != FolderFileRead::Ok) return defaultValue;
    if (!file.indexed) {
        BuildIndex(file.lines, file.firstKey);
        file.indexed = true;
    }
    std::string value;
    return Find(file.lines, file.firstKey, section, key, value) ? value : defaultValue;
}

namespace {
int SaturatedInt(const std::string& text)
{
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}
}  // namespace

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& path)
{
    // A sentinel that no line can hold tells a missing key from an empty value.
    static const std::string kMissing("\n");
    std::string v = GetPrivateProfileString(section, key, kMissing, path);
    if (v == kMissing) return defaultValue;
    return SaturatedInt(v);
}

int GetLinkedProfileInt(const std::string& section, const std::string& key, int defaultValue,
                        const std::string& path)
{
    std::string content;
    if (ReadLinkedFile(path, content, kMaxProfileBytes) != FolderFileRead::Ok) return defaultValue;
    std::vector<std::string_view> lines;
    SplitLines(content, lines);
    std::unordered_map<std::string, size_t> index;
    BuildIndex(lines, index);
    std::string value;
    return Find(lines, index, section, key, value) ? SaturatedInt(value) : defaultValue;
}

void ForgetPrivateProfiles() { Cache().clear(); }

}  // namespace pelagora::platform
