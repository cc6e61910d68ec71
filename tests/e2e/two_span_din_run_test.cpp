// The two-span beam designed after DIN 18800 through the program: its own
// script calculates, saves and ends.  The checks are the shipped default
// definitions of that code; the check protocol holds the member check with
// the cross-section description after DIN 18800 and the support check, and
// the governing utilisation at the middle support is the plastic one of the
// partial-internal-forces method with gamma_M = 1.1 and f_y,k = 240 N/mm2.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/plastic_reference.h"

TEST(TwoSpanDinExample, DinCheckRunWritesItsProtocol)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span-din");
    ASSERT_EQ(run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/two-span-din/calculate.script")), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();

    // The checks of the example are those of the DIN 18800 defaults.
    const std::string defaults = testsupport::readFile(e2e::sourceRoot() + "/data/data/NACH0034.INI");
    ASSERT_NE(defaults.find("\xAE" "DIN 18800 Tragf\x84higkeit (Th. I. Ord.)\xAF"), std::string::npos);

    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    ASSERT_FALSE(nwlb.empty()) << run.transcript();
    const std::string at_b = e2e::point_section(nwlb, " Abschnitt 1 bei x = 6.00 m");
    ASSERT_FALSE(at_b.empty()) << nwlb;
    for (const char* part : {" Querschnittsbeschreibung", "Material (DIN 18800):  Stahl S235 (St37)",
                             " Nachweis 1:  DIN 18800 Tragf\x84higkeit (Th. I. Ord.)", "nach El. 755",
                             "_Ergebnisse der Lastkombinationen", "_Nachweis der Lastkombinationen",
                             "DIN 18800, Tab. 12-14", "bZusammenfassung:", " Zusammenfassung aller Nachweise"})
        EXPECT_NE(at_b.find(part), std::string::npos) << part << "\n" << at_b;
    EXPECT_NE(nwlb.find(" Nachweis 2:  Auflagerkr\x84" "fte DIN 18800 (Th. I. Ord.)"), std::string::npos);
    EXPECT_NE(nwlb.find(" Auflager B bei x = 6.00 m"), std::string::npos);

    // The governing collective 1.35 G + 1.5 Q: M_B = -q_d L^2 / 8, V_B = 5 q_d L / 8.
    const std::vector<double> u = e2e::values_after(at_b.substr(0, at_b.find("Zusammenfassung:")),
                                                    "Max. Ausnutzung:  U = ");
    ASSERT_FALSE(u.empty()) << at_b;
    double governing = 0.0;
    for (double v : u) governing = std::fmax(governing, v);
    const double L = 6.0, q_d = 1.35 * 10.0 + 1.5 * 5.0;
    const double M = q_d * L * L / 8.0, V = 5.0 * q_d * L / 8.0;
    const std::vector<double> p = e2e::profile("ipe.csv", "IPE300");
    ASSERT_EQ(p.size(), 4u);
    // DIN 18800-1: f_y,k of St 37 for t <= 40 mm (Table 1) and gamma_M (El. 720).
    const double fyd = 240.0 / 1.1;
    const double U_plastic = e2e::plastic_utilisation(p, fyd, M, V);
    EXPECT_NEAR(governing, U_plastic, 0.005 * U_plastic);
    EXPECT_GT(e2e::elastic_utilisation(p, fyd, M), 1.05 * governing);

    // The export file holds the DIN checks; no work file is left.
    const std::string ex2 = testsupport::readFile(comp + ".EX2");
    EXPECT_NE(ex2.find("DIN 18800 Tragf\x84higkeit (Th. I. Ord.)"), std::string::npos);
    for (const char* f : {"NWIN.TMP", "sys2.xtr", "sys4.xtr", "NWDP.TMP", "NWEP.TMP", "LGRP.TMP"})
        EXPECT_FALSE(std::filesystem::exists(comp + f)) << f;
}
