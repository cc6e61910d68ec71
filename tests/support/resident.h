// Resident size of one mapping of the test process, read from
// /proc/self/smaps: what a test of the spilled storage holds against.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace testsupport {

// Resident kilobytes of the mapping that holds `address`, -1 when none does.
inline long Resident_kB(const void* address)
{
    std::ifstream in("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        unsigned long long lo = 0, hi = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &lo, &hi) == 2 && line.find(':') > line.find(' ')) {
            inside = at >= lo && at < hi;
            continue;
        }
        long kb = 0;
        if (inside && std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1) return kb;
    }
    return -1;
}

}  // namespace testsupport
