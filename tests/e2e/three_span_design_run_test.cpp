// The bundled three-span-design example (HEB 300, spans 5 / 6 / 5 m, actions G, Q,
// S and W) driven through the program with its own script: member checks of
// first and second order and a support check, each with generated load
// collectives.  The support check's extreme reactions at the interior
// supports are those of the governing EN 1990 combination of the load-case
// results.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/three_span_util.h"

using e2e::combination_of_row;
using e2e::kAPZ;
using e2e::point_section;
using e2e::table_rows;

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
        const e2e::ReactionRange want = e2e::governing_reactions(cases, psi0);
        const double lowest = want.lowest, highest = want.highest;
        const auto check = table_rows(at, " Nachweis 3:  Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)");
        ASSERT_FALSE(check.empty());
        const e2e::ReactionRange got = e2e::reaction_range(check);
        const double got_low = got.lowest, got_high = got.highest;
        // Reactions point downwards (negative): the extreme is the lowest value.
        EXPECT_NEAR(got_low, lowest, 0.011);
        EXPECT_LE(got_high, highest + 0.011);
        // The row of the lowest reaction names its combination: the
        // permanent action with its upper factor 1.35 leads it.  (A check of
        // one level writes no table of the check total.)
        const std::string combination =
            combination_of_row(at, " Nachweis 3:  Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)", got_low);
        EXPECT_EQ(combination.rfind("1.35*Lf1+", 0), 0u) << combination;
        EXPECT_EQ(at.find("Extremierung der Lastkombinationen", at.find(" Nachweis 3:")), std::string::npos);
    }
}
