// The tail of a 6 m single-span component derived from three-span-design's
// input: one bow imperfection of +-100 over the span (kind bow_kind), the
// check group with the given lines of the original, the EC3 second-order
// check with its standard collectives, and one control point at midspan.
#pragma once

#include <string>

inline std::string Single_Span_Check_Tail(int bow_kind, const std::string& check_lines)
{
    const std::string zeros = " 0 0 0 0 0 0\n";
    std::string s = "0x1 9999999 \xAEImperfektionen\xAF 9999999 0\n0 0 0 3 0\n0\n1\n"
                    "0x1 50001 \xAEVorkr\x81mmung\xAF 50001 0\n-1\n0\n1\n2\n"
                    "0 1 0.000000 0.000000 0.000000 0.000000 0.000000 6.000000 5 0 " +
                    std::to_string(bow_kind) + "\n 0 0 0 100.000000 0 0\n" + zeros + " 0 0 0 -100.000000 0 0\n" +
                    zeros;
    s += "107\n1 0\n" + check_lines;
    s += "0x10000007 1 \xAE" "EC3 Tragf\x84higkeit (Th. II. Ord.)\xAF 1 0\n212\n10 0 0 0 0 0 0 0 0 0 0\n"
         "10 1.100000 1.000000 1.250000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
         "0 12\n0 2\n0\n0\n1\n0x1 1 \xAEStandardlastkollektive\xAF 1 0\n100\n4 240 0 1 0 1 0 1 1 1 1\n0 0 1 1 0\n";
    s += "\nCONTROLPOINTS 1\n 2 1 0 1 1 1 2 277435 3.000 0.000 0.000 \xAE" "Feldmitte\xAF\n 0\n"
         "0 0 0 0 0 0\n5 0\n 1.000000 1.000000 1.000000 1.000000 1.000000\n";
    return s;
}
