// The generated large beam of the benchmarks and tests: the input file of a
// component of 25 spans of 6 m of HEB 300 (the sections of the three-span
// example repeated), 50 load cases (5 permanent over the whole beam, 45
// imposed, each on one span), an EN 1993 member check (211: first order,
// 212: second order) and a support check, both with the same generated load
// collectives (every permanent case, about a quarter of the imposed ones),
// and the check-group frame of three-span-design.  The text is built from
// examples/three-span-design/B0004-.INP.
#pragma once

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/text_lines.h"

namespace testsupport {

struct GeneratedBeam {
    int collectives = 1000;
    int member_type = 212;
    // The greatest distance of the result points (25 spans of 6 m at 0.5 m:
    // 325 result points); 0 keeps the example's.
    double point_distance = 0.5;
};

namespace generated_beam_detail {

constexpr int kSpans = 25;
constexpr int kPermanent = 5;
constexpr int kCases = 50;

inline std::string Load(int first, int end, double value)
{
    char b[400];
    std::snprintf(b, sizeof b,
                  "2\n%d %d 0.000000 0.000000 %f %f %f %f 5 0 23\n %f 0 0 0 0 0\n 0 0 0 0 0 0\n %f 0 0 0 0 0\n"
                  " 0 0 0 0 0 0\n",
                  first, end, value, value, 6.0 * first, 6.0 * (end - first), value, value);
    return b;
}

inline std::string Check(int number, int typ, const char* name,
                         const std::vector<std::vector<std::pair<int, double>>>& lks)
{
    std::string s;
    char b[200];
    std::snprintf(b, sizeof b,
                  "0x10000007 %d \xAE%s\xAF %d 0\n%d\n10 0 0 0 0 0 0 0 0 0 0\n"
                  "10 1.000000 1.000000 1.250000 0 0 0 0 0 0 0\n0 12\n0 2\n0\n%d\n",
                  number, name, number, typ, static_cast<int>(lks.size()));
    s += b;
    for (size_t k = 0; k < lks.size(); ++k) {
        std::snprintf(b, sizeof b, "0x2 %d \xAELK %d\xAF %d 0\n%d\n", int(k) + 1, int(k) + 1, int(k) + 1,
                      static_cast<int>(lks[k].size()));
        s += b;
        for (const auto& t : lks[k]) {
            std::snprintf(b, sizeof b, "2 %d\n%f 1.000000\n", t.first, t.second);
            s += b;
        }
    }
    return s + "0\n";
}

// The line of the calculation settings whose last field is the greatest
// distance of the result points.
inline void Set_Point_Distance(std::vector<std::string>& l, double distance)
{
    if (distance <= 0) return;
    for (std::string& line : l)
        if (line.rfind("1 3 ", 0) == 0 && line.size() > 12) {
            const size_t last = line.rfind(' ');
            char b[40];
            std::snprintf(b, sizeof b, "%E", distance);
            line = line.substr(0, last + 1) + b;
            return;
        }
}

}  // namespace generated_beam_detail

// The input file's text; empty when the example cannot be read.
inline std::string Generated_Beam_Input(const std::string& source_root, const GeneratedBeam& beam = {})
{
    using namespace generated_beam_detail;
    std::ifstream in(source_root + "/examples/three-span-design/B0004-.INP", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> l = Lines(ss.str());
    if (l.size() < 130) return {};
    size_t count = 0;
    while (count < l.size() && l[count] != "4") ++count;  // the section count
    Set_Point_Distance(l, beam.point_distance);
    const size_t block = 23;
    auto take = [&](size_t from, double length) {
        std::string s = (length >= 0 ? std::to_string(length) : l[from]) + "\n";
        for (size_t i = from + 1; i < from + block; ++i) s += l[i] + "\n";
        return s;
    };
    std::string s;
    for (size_t i = 0; i < count; ++i) s += l[i] + "\n";
    s += std::to_string(kSpans + 1) + "\n";
    s += take(count + 1, 6.0);
    for (int k = 1; k < kSpans; ++k) s += take(count + 1 + block, 6.0);
    s += take(count + 1 + 3 * block, -1.0);
    // Actions: G with five load cases over the whole beam, Q with one load
    // case on each span (45, the spans taken in turn).
    s += "2\n0x1 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n" + std::to_string(kPermanent) + "\n";
    for (int j = 0; j < kPermanent; ++j)
        s += "0x1 " + std::to_string(j + 1) + " \xAEG" + std::to_string(j + 1) + "\xAF " + std::to_string(j + 1) +
             " 0\n-1\n0\n1\n" + Load(0, kSpans, 2.0 + j);
    s += "0x1 2 \xAEQ\xAF 2 0\n0 2 1 1 0\n0\n" + std::to_string(kCases - kPermanent) + "\n";
    for (int j = kPermanent; j < kCases; ++j) {
        const int span = (j - kPermanent) % kSpans;
        s += "0x1 " + std::to_string(j + 1) + " \xAEQ" + std::to_string(j + 1) + "\xAF " + std::to_string(j + 1) +
             " 0\n-1\n0\n1\n" + Load(span, span + 1, 3.0 + j % 4);
    }
    // The collectives: every permanent case, a quarter of the imposed ones.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> factor(0.0, 1.5);
    std::vector<std::vector<std::pair<int, double>>> lks(size_t(beam.collectives > 0 ? beam.collectives : 0));
    for (auto& lk : lks)
        for (int j = 0; j < kCases; ++j)
            if (j < kPermanent) lk.push_back({j + 1, 1.35});
            else if (rng() % 4 == 0) lk.push_back({j + 1, factor(rng)});
    size_t checks = 0;
    while (checks < l.size() && l[checks] != "107") ++checks;
    s += "107\n2 0\n";
    for (size_t i = checks + 2; i < l.size() && l[i].rfind("0x10000007", 0) != 0; ++i) s += l[i] + "\n";
    s += Check(1, beam.member_type,
               beam.member_type == 212 ? "EC3 Tragf\x84higkeit (Th. II. Ord.)" : "EC3 Tragf\x84higkeit (Th. I. Ord.)",
               lks);
    s += Check(2, 901, "Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)", lks);
    s += "\nCONTROLPOINTS 1\n 0\n0 0 0 0 0 0\n5 0\n 1.000000 1.000000 1.000000 1.000000 1.000000\n";
    return s;
}

}  // namespace testsupport
