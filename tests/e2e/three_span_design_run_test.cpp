// The bundled three-span-design example (HEB 300, spans 5 / 6 / 5 m, actions G, Q,
// S and W) driven through the program with its own script: member checks of
// first and second order and a support check, each with generated load
// collectives.  The support check's extreme reactions at the interior
// supports are those of the governing EN 1990 combination of the load-case
// results.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace {

std::string point_section(const std::string& text, const std::string& title)
{
    const size_t at = text.find(title);
    if (at == std::string::npos) return {};
    const size_t end = text.find("#CONTENTS", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The rows (number and 13 values) of the table that starts with `title`
// inside `text`, up to its end.
std::vector<std::vector<double>> table_rows(const std::string& text, const std::string& title)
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
std::vector<double> extreme_row(const std::string& text, const std::string& label)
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

}  // namespace

TEST(ThreeSpanDesignExample, SupportCheckGivesTheGoverningReactionsOfTheInteriorSupports)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    ASSERT_EQ(run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/calculate.script")), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    ASSERT_FALSE(nwlb.empty());
    EXPECT_NE(nwlb.find(" Nachweis 2:  EC3 Tragf\x84higkeit (Th. II. Ord.)"), std::string::npos);
    EXPECT_NE(testsupport::readFile(comp + ".EX2").find("#QMR_PARAM"), std::string::npos);
    for (const char* f : {"NWIN.TMP", "sys2.xtr", "sys4.xtr", "LGRP.TMP", "NMSG.JOX"})
        EXPECT_FALSE(std::filesystem::exists(comp + f)) << f;

    // EN 1990 (6.10) with Table A1.2(B): gamma_G 1.35 or 1.00, gamma_Q 1.5,
    // psi_0 of category B 0.7, snow 0.5, wind 0.6 (Table A1.1).
    const double psi0[3] = {0.7, 0.5, 0.6};
    for (const char* title : {" Auflager B bei x = 5.00 m", " Auflager C bei x = 11.00 m"}) {
        SCOPED_TRACE(title);
        const std::string at = point_section(nwlb, title);
        ASSERT_FALSE(at.empty());
        const auto cases = table_rows(at, " Lastfallergebnisse");
        ASSERT_EQ(cases.size(), 4u);  // G, Q, S, W
        double lowest = 0.0, highest = -1e30;
        for (double gG : {1.35, 1.0})
            for (int lead = -1; lead < 3; ++lead)
                for (int mask = 0; mask < 8; ++mask) {
                    double r = gG * cases[0][kAPZ];
                    for (int k = 0; k < 3; ++k) {
                        if (k == lead) r += 1.5 * cases[1 + k][kAPZ];
                        else if (mask & (1 << k)) r += 1.5 * psi0[k] * cases[1 + k][kAPZ];
                    }
                    lowest = std::fmin(lowest, r);
                    highest = std::fmax(highest, r);
                }
        const auto check = table_rows(at, " Nachweis 3:  Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)");
        ASSERT_FALSE(check.empty());
        double got_low = 0.0, got_high = -1e30;
        for (const auto& row : check) {
            got_low = std::fmin(got_low, row[kAPZ]);
            got_high = std::fmax(got_high, row[kAPZ]);
        }
        // Reactions point downwards (negative): the extreme is the lowest value.
        EXPECT_NEAR(got_low, lowest, 0.011);
        EXPECT_LE(got_high, highest + 0.011);
        // The check total's own table carries the same extremes of the
        // vertical reaction, each as the full value row of its collective.
        const std::vector<double> low = extreme_row(at, "min AP\xCE\\Z\xCEr");
        const std::vector<double> high = extreme_row(at, "max AP\xCE\\Z\xCEr");
        ASSERT_EQ(low.size(), 13u) << at;
        ASSERT_EQ(high.size(), 13u) << at;
        EXPECT_NEAR(low[kAPZ - 1], got_low, 0.006);
        EXPECT_NEAR(low[kAPZ - 1], lowest, 0.011);
        EXPECT_NEAR(high[kAPZ - 1], got_high, 0.006);
    }
}
