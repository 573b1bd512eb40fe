// The settings file functions on any file and any texts. Checked on every
// input: a written value reads back the same; writing one key never changes
// another; the key written stands once in its section; a refused write leaves
// the file byte-identical; several keys written at once leave the file as
// the same keys written one by one do.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/PrivateProfile.h"

using namespace pelagora::platform;

namespace {

std::string Path()
{
    static std::string path = [] {
        char tmpl[] = "/tmp/pelagora-fuzz-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        if (!dir) std::abort();
        return std::string(dir) + "/Pelagora.ini";
    }();
    return path;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Texts are taken from the input up to a 0x01 byte.
std::string Take(const uint8_t*& p, const uint8_t* end)
{
    std::string s;
    while (p < end && *p != 1) s.push_back(static_cast<char>(*p++));
    if (p < end) ++p;
    return s;
}

// Names are compared with ASCII letters in either case, every other byte as it is.
std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool Same(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The file's lines, trimmed, without the byte-order marks before the first.
std::vector<std::string> Lines(const std::string& content)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (content.compare(start, 3, "\xEF\xBB\xBF") == 0) start += 3;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        lines.push_back(Trim(content.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

bool Header(const std::string& line, std::string& name)
{
    if (line.size() < 2 || line[0] != '[' || line.find(']') == std::string::npos) return false;
    name = Trim(line.substr(1, line.find(']') - 1));
    return true;
}

struct Key {
    std::string section, key;
    int header;  // which section line it stands under, counted from 1; 0 before any
};

// Every (section, key) the file holds, as our reader would find them.
std::vector<Key> Keys(const std::string& content)
{
    std::vector<Key> keys;
    std::string section, name;
    int header = 0;
    for (const std::string& line : Lines(content)) {
        if (Header(line, name)) {
            section = name;
            ++header;
            continue;
        }
        if (line.empty() || line[0] == ';' || line[0] == '[') continue;
        const size_t eq = line.find('=');
        if (eq != std::string::npos) keys.push_back({section, Trim(line.substr(0, eq)), header});
    }
    return keys;
}

struct Count {
    int first = 0;      // in the first section of the name, the one a write puts the key in
    int elsewhere = 0;  // in the later sections of that name
};

Count CountKey(const std::string& content, const std::string& section, const std::string& key)
{
    std::string name;
    int first = 0, header = 0;
    for (const std::string& line : Lines(content)) {
        if (!Header(line, name)) continue;
        ++header;
        if (Same(name, Trim(section))) {
            first = header;
            break;
        }
    }
    Count count;
    for (const Key& k : Keys(content)) {
        if (!Same(Trim(k.section), Trim(section)) || !Same(k.key, Trim(key))) continue;
        ++(k.header == first ? count.first : count.elsewhere);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    const std::string path = Path();
    const std::string initial = Take(p, end);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << initial;
    }
    ForgetPrivateProfiles();
    for (int op = 0; op < 4 && p < end; ++op) {
        const std::string section = Take(p, end), key = Take(p, end), value = Take(p, end);
        const std::string before = ReadAll(path);
        const auto keys = Keys(before);
        std::vector<std::string> others;
        for (const Key& k : keys) others.push_back(GetPrivateProfileString(k.section, k.key, "\n", path));
        const bool ok = WritePrivateProfileString(section, key, value, path);
        const std::string after = ReadAll(path);
        if (!ok) {
            if (after != before) std::abort();  // a refused write changed the file
            continue;
        }
        if (GetPrivateProfileString(section, key, "\n", path) != value) std::abort();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (Same(Trim(keys[i].section), Trim(section)) && Same(keys[i].key, Trim(key))) continue;
            if (GetPrivateProfileString(keys[i].section, keys[i].key, "\n", path) != others[i]) std::abort();
        }
        // The key written stands once in the first section of that name,
        // unless that section held it more than once already; a later section
        // of the name keeps what it held.
        const Count was = CountKey(before, section, key), is = CountKey(after, section, key);
        if (is.first < 1 || is.first > (was.first > 1 ? was.first : 1)) std::abort();
        if (is.elsewhere != was.elsewhere) std::abort();
    }
    // The rest of the input as one section's keys, written at once and one by one.
    const std::string initial2 = ReadAll(path);
    const std::string section = Take(p, end);
    ProfileEntries entries;
    while (p < end && entries.size() < 8) {
        std::string key = Take(p, end);
        entries.emplace_back(std::move(key), Take(p, end));
    }
    if (entries.empty()) return 0;
    bool allOk = true;
    for (const auto& [k, v] : entries) allOk = WritePrivateProfileString(section, k, v, path) && allOk;
    const std::string oneByOne = ReadAll(path);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << initial2;
    }
    ForgetPrivateProfiles();
    const bool batchOk = WritePrivateProfileStrings(section, entries, path);
    const std::string atOnce = ReadAll(path);
    // A batch is all or nothing; when every single write went through, so does it, with the same file.
    if (!batchOk && atOnce != initial2) std::abort();
    if (allOk && (!batchOk || atOnce != oneByOne)) std::abort();
    return 0;
}
