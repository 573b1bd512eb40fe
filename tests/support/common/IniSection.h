#pragma once
#include <sstream>
#include <string>
#include <vector>

// The "key=value" lines of one section of a settings file's text, in file order.
inline std::vector<std::string> SectionLines(const std::string& fileText, const std::string& section)
{
    std::istringstream in(fileText);
    std::vector<std::string> lines;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            inside = line == "[" + section + "]";
            continue;
        }
        if (inside && line.find('=') != std::string::npos) lines.push_back(line);
    }
    return lines;
}
