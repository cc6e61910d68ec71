// Reading the check results of the three-span-design example from its
// output list file (...NWLB.JOX): the load-case results and the check's
// values at a detail point, and the governing EN 1990 (6.10) reaction that
// the test works out itself from the load-case results.
#pragma once

#include <cmath>
#include <cstdlib>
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

// The whole-token numbers at the start of a table row (after its label when
// `labelled`); `rest` gets the first token that is not a number.
inline std::vector<double> row_numbers(const std::string& line, bool labelled, std::string* rest = nullptr)
{
    std::istringstream in(line);
    std::vector<double> v;
    std::string token;
    if (labelled) in >> token;
    while (in >> token) {
        char* end = nullptr;
        const double d = std::strtod(token.c_str(), &end);
        if (end != token.c_str() + token.size()) {
            if (rest) *rest = token;
            break;
        }
        v.push_back(d);
    }
    return v;
}

// The reactions (AP X, AP Y, AP Z, AM X, AM Y, AM Z, AB X) of the rows of
// the table that starts with `title` inside `text`, up to its end: the rows
// of the load-case table after their number, the rows of a check's table
// after their label "----", deformation columns before them left out.
inline std::vector<std::vector<double>> table_rows(const std::string& text, const std::string& title)
{
    std::vector<std::vector<double>> rows;
    const size_t at = text.find(title);
    if (at == std::string::npos) return rows;
    const size_t end = text.find("#END_OF_TEXT", at);
    std::istringstream in(text.substr(at, end - at));
    for (std::string line; std::getline(in, line);) {
        const bool labelled = line.compare(0, 7, "   ----") == 0;
        const std::vector<double> v = row_numbers(line, labelled);
        const size_t count = v.size();
        const bool row = labelled ? (count == 7 || count == 13) : (count == 8 || count == 14);
        if (row) rows.emplace_back(v.end() - 7, v.end());
    }
    return rows;
}

constexpr int kAPZ = 2;  // APX, APY, APZ, ...

// The governing combination ("1.35*Lf1+...") written after the values of
// the check-table row whose vertical reaction is `apz`.
inline std::string combination_of_row(const std::string& text, const std::string& title, double apz)
{
    const size_t at = text.find(title);
    if (at == std::string::npos) return {};
    std::istringstream in(text.substr(at, text.find("#END_OF_TEXT", at) - at));
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 7, "   ----") != 0) continue;
        std::string rest;
        const std::vector<double> v = row_numbers(line, true, &rest);
        if (v.size() < 7 || std::fabs(v[v.size() - 7 + kAPZ] - apz) > 0.006) continue;
        return rest;
    }
    return {};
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
