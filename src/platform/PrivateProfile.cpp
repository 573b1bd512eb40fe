#include "platform/PrivateProfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

bool ReadLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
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

bool WriteAtomically(const std::string& path, const std::string& content)
{
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        std::fprintf(stderr, "settings: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // Keep the mode of the file being replaced; a new file is private to the user.
    struct stat st {};
    fchmod(fd, stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0600);
    const char* p = content.data();
    size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (close(fd) != 0) ok = false;
    if (ok && rename(name.data(), path.c_str()) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "settings: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        unlink(name.data());
    }
    return ok;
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

    std::vector<std::string> lines;
    ReadLines(path, lines);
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
    return WriteAtomically(path, content);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path)
{
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) return defaultValue;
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
