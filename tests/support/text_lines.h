// The lines of a text and a run of them joined again, for tests that look
// at a transcript or a list line by line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Lines [from, to) of `lines`, each with its newline.
inline std::string Join(const std::vector<std::string>& lines, size_t from, size_t to)
{
    std::string s;
    for (size_t i = from; i < to && i < lines.size(); ++i) s += lines[i] + "\n";
    return s;
}

}  // namespace testsupport
