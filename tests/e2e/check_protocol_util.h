// Helpers of the tests that read the check protocol of the two-span example:
// a hand-written load collective added to one of its checks, and texts
// expected one after the other.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace e2e {

// Gives the check whose heading line (quoted name, number, kind, type code)
// is `check` one more level in the component's input file: a load
// collective "Hand" of 1.35 G ahead of its generation rule.
inline bool Add_Hand_Collective(std::string& input, const std::string& check)
{
    const std::string levels = "0 12\n0 2\n0\n0\n1\n";
    const size_t at = input.find(check);
    const size_t lv = at == std::string::npos ? at : input.find(levels, at);
    if (lv == std::string::npos) return false;
    input.replace(lv, levels.size(), "0 12\n0 2\n0\n1\n0x1 7 \xAEHand\xAF 7 0\n1\n1 1 1.350000 1.000000\n1\n");
    return true;
}

inline bool Write_File(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// Every text is found after the previous one.
inline void Expect_In_Order(const std::string& text, const std::vector<std::string>& parts)
{
    size_t at = 0;
    for (const std::string& p : parts) {
        const size_t found = text.find(p, at);
        EXPECT_NE(found, std::string::npos) << "\"" << p << "\" not after position " << at << " in\n" << text;
        if (found != std::string::npos) at = found + p.size();
    }
}

}  // namespace e2e
