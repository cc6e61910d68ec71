// Reading the check results of the three-span-design example from its
// output list file (...NWLB.JOX): the load-case results and the check's
// values at a detail point, and the governing EN 1990 (6.10) reaction that
// the test works out itself from the load-case results.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// The section of one detail point (its title up to the next "#CONTENTS").
inline std::string point_section(const std::string& text, const std::string& title)
{
    const size_t at = text.find(title);
    if (at == std::string::npos) return {};
    const size_t end = text.find("#CONTENTS", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The rows (number and 13 values) of the table that starts with `title`
// inside `text`, up to its end.
inline std::vector<std::vector<double>> table_rows(const std::string& text, const std::string& title)
{
    std::vector<std::vector<double>> rows;
    const size_t at = text.find(title);
    if (at == std::string::npos) return rows;
    const size_t end = text.find("#END_OF_TEXT", at);
    std::istringstream in(text.substr(at, end - at));
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::vector<double> v;
        for (double d; l >> d;) v.push_back(d);
        if (v.size() == 14 && l.eof()) rows.push_back(v);
    }
    return rows;
}

constexpr int kAPZ = 9;  // number, then uX .. phiZ, APX, APY, APZ

// The values of the row labelled `label` (side and component name) in the
// table of the check total, "Extremierung der Lastkombinationen".
inline std::vector<double> extreme_row(const std::string& text, const std::string& label)
{
    const size_t table = text.find("Extremierung der Lastkombinationen");
    if (table == std::string::npos) return {};
    const size_t at = text.find(label, table);
    if (at == std::string::npos || at > text.find("#END_OF_TEXT", table)) return {};
    std::istringstream in(text.substr(at + label.size(), text.find('\n', at) - at - label.size()));
    std::vector<double> v;
    for (double d; in >> d;) v.push_back(d);
    return v;
}

// Lowest and highest vertical reaction of every EN 1990 (6.10) combination
// of the load cases G, Q, S, W (rows 0..3 of `cases`): gamma_G 1.35 or 1.00,
// gamma_Q 1.5, the leading action in full, each accompanying one with
// 1.5 psi0 of its own (psi0[0..2] for Q, S, W) or left out.
struct ReactionRange {
    double lowest = 0.0;
    double highest = -1e30;
};
inline ReactionRange governing_reactions(const std::vector<std::vector<double>>& cases, const double psi0[3])
{
    ReactionRange r;
    for (double gG : {1.35, 1.0})
        for (int lead = -1; lead < 3; ++lead)
            for (int mask = 0; mask < 8; ++mask) {
                double v = gG * cases[0][kAPZ];
                for (int k = 0; k < 3; ++k) {
                    if (k == lead) v += 1.5 * cases[1 + k][kAPZ];
                    else if (mask & (1 << k)) v += 1.5 * psi0[k] * cases[1 + k][kAPZ];
                }
                r.lowest = std::fmin(r.lowest, v);
                r.highest = std::fmax(r.highest, v);
            }
    return r;
}

// Lowest and highest vertical reaction among the rows of a check's table.
inline ReactionRange reaction_range(const std::vector<std::vector<double>>& rows)
{
    ReactionRange r;
    for (const auto& row : rows) {
        r.lowest = std::fmin(r.lowest, row[kAPZ]);
        r.highest = std::fmax(r.highest, row[kAPZ]);
    }
    return r;
}

}  // namespace e2e
