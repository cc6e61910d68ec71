// The result tables of the output list through the program: the two-span
// example is calculated and printed; the result chapter holds the tables
// of the load case along the beam and at the supports, and the PDF read
// back with pdftotext shows their headings and the support moment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/brel_run.h"

namespace {

const char* const kPrint = "move 540 20\nscreenshot popup.png\nclick 608 60\n";
const char* const kQuitWithoutSaving = "click 650 20\nset #3 no\npress OK\n";

std::string Pdf_Text(const std::string& pdf) {
  return testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

}  // namespace

TEST(ResultTables, TwoSpanPrintShowsTheLoadCaseTables) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  const std::string script = std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving;
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  // The result chapter of the printed list.
  const std::string tables = testsupport::readFile(comp + "_ERG.JOX");
  ASSERT_FALSE(tables.empty()) << run.transcript();
  EXPECT_NE(tables.find("#SHOWXYPLOT"), std::string::npos);
  EXPECT_NE(tables.find("#SHOWTABLE"), std::string::npos);
  EXPECT_NE(tables.find("#CONTENTS\n Einwirkung 1: Lastfall 1"), std::string::npos) << tables.substr(0, 400);
  const std::string pdf = comp + "-.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.transcript();
  const std::string text = Pdf_Text(pdf);
  // The load case on both spans of 6 m under 10 kN/m: over the middle
  // support M = -q L^2 / 8 = -45.000 kNm; at the end supports the shear
  // force is q L / 2 + M / L = 22.500 kN.
  const double q = 10.0, l = 6.0, m = -q * l * l / 8.0;
  char moment[32], shear[32];
  std::snprintf(moment, sizeof moment, "%.3f", m);
  std::snprintf(shear, sizeof shear, "%.3f", q * l / 2.0 + m / l);
  for (const char* heading : {"Schnittgr\xC3\xB6\xC3\x9F" "en im Hauptachsensystem", "Momente im Hauptachsensystem",
                              "Lagerreaktionen", "Deformationen Durchlauftr\xC3\xA4ger"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
  EXPECT_NE(text.find(moment), std::string::npos) << moment;
  EXPECT_NE(text.find(shear), std::string::npos) << shear;
}
