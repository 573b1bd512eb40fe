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

#include <strings.h>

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

bool Same(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Every (section, key) the file holds, as our reader would find them.
std::vector<std::pair<std::string, std::string>> Keys(const std::string& content)
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = Trim(content.substr(start, end - start));
        start = end + 1;
        if (line.size() >= 2 && line[0] == '[' && line.find(']') != std::string::npos) {
            section = Trim(line.substr(1, line.find(']') - 1));
            continue;
        }
        if (line.empty() || line[0] == ';' || line[0] == '[') continue;
        const size_t eq = line.find('=');
        if (eq != std::string::npos) keys.emplace_back(section, Trim(line.substr(0, eq)));
    }
    return keys;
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
        for (const auto& [s, k] : keys) others.push_back(GetPrivateProfileString(s, k, "\n", path));
        const bool ok = WritePrivateProfileString(section, key, value, path);
        const std::string after = ReadAll(path);
        if (!ok) {
            if (after != before) std::abort();  // a refused write changed the file
            continue;
        }
        if (GetPrivateProfileString(section, key, "\n", path) != value) std::abort();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (Same(Trim(keys[i].first), Trim(section)) && Same(keys[i].second, Trim(key))) continue;
            if (GetPrivateProfileString(keys[i].first, keys[i].second, "\n", path) != others[i]) std::abort();
        }
        // The key written stands once in the first section of that name,
        // unless the file held it more than once already.
        int before_count = 0, after_count = 0;
        for (const auto& [s, k] : keys)
            if (Same(Trim(s), Trim(section)) && Same(k, Trim(key))) ++before_count;
        for (const auto& [s, k] : Keys(after))
            if (Same(Trim(s), Trim(section)) && Same(k, Trim(key))) ++after_count;
        if (after_count > (before_count > 1 ? before_count : 1)) std::abort();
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
