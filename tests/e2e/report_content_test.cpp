// The check chapters of the printed two-span list as a checking engineer
// reads them: the outer-fibre stresses carry the tension flange positive
// (top fibre in tension over support B, bottom fibre in the spans), and the
// design options, the check protocol and the governing utilisation name
// and use the same plastic method.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace {

struct StressRow {
  double x, sigma_u, sigma_o;
};

// The point rows (x, the bottom and the top fibre stress) of the first
// "Nachweisergebnisse" table of the printed pages.
std::vector<StressRow> Check_Result_Rows(const std::string& list) {
  std::vector<StressRow> rows;
  const size_t at = list.find("Nachweisergebnisse");
  if (at == std::string::npos) return rows;
  std::istringstream in(list.substr(at, list.find("Stahlspannungen", at) - at));
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::string first;
    if (!(l >> first)) continue;
    double x = 0, su = 0, so = 0;
    if (first.size() == 1 && first[0] >= 'A' && first[0] <= 'Z') {
      if (!(l >> x >> su >> so)) continue;
    } else {
      char* end = nullptr;
      x = std::strtod(first.c_str(), &end);
      if (end == first.c_str() || *end || !(l >> su >> so)) continue;
    }
    rows.push_back({x, su, so});
  }
  return rows;
}

}  // namespace

TEST(ReportContent, TwoSpanFibreStressesAndTheMethodAgreeThroughTheList) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  ASSERT_EQ(run.run("press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n"), 0) << run.transcript();
  // the printed pages as text (UTF-8) and the list with the check chapters
  const std::string pages =
      testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
  const std::string list = testsupport::readFile(comp + "-.JOX");
  ASSERT_FALSE(pages.empty()) << run.transcript();
  const std::vector<StressRow> rows = Check_Result_Rows(pages);
  ASSERT_GT(rows.size(), 10u) << pages;
  bool support = false, span = false;
  for (const StressRow& r : rows) {
    if (r.x == 6.0) {
      // M = -1.35 * 10 * 36 / 8 - 1.5 * 5 * 36 / 8 = -94.5 kNm, W = 557 cm3
      support = true;
      EXPECT_NEAR(r.sigma_o, 169.6, 0.1);
      EXPECT_NEAR(r.sigma_u, -169.6, 0.1);
    }
    if (r.x > 1.5 && r.x < 3.0) {
      span = true;
      EXPECT_LT(r.sigma_o, 0.0) << r.x;
      EXPECT_GT(r.sigma_u, 0.0) << r.x;
      EXPECT_NEAR(r.sigma_o, -r.sigma_u, 1e-3);
    }
  }
  EXPECT_TRUE(support);
  EXPECT_TRUE(span);
  // the method: the options name the partial-internal-forces method with
  // redistribution for three-plate sections and no limitation of the limit
  // moments; the protocol checks by that method and says the same
  EXPECT_NE(list.find("F\x81r Dreiblechquerschnitte wird das Teilschnittgr\x94\xE1\x65nverfahren mit Umlagerung"),
            std::string::npos);
  EXPECT_NE(list.find("Es erfolgt keine Begrenzung der Grenzbiegemomente."), std::string::npos);
  EXPECT_EQ(list.find("Die plastischen Grenzbiegemomente werden begrenzt."), std::string::npos);
  const std::string protocol = testsupport::readFile(comp + "NWLB.JOX");
  EXPECT_NE(protocol.find("Teilschnittgr\x94\xE1\x65nverfahren mit Umlagerung"), std::string::npos);
  EXPECT_EQ(protocol.find("ohne Umlagerung"), std::string::npos);
  EXPECT_NE(protocol.find("Keine Begrenzung der Grenzbiegemomente."), std::string::npos);
  // the governing utilisation is the plastic one of that method at B
  EXPECT_NE(protocol.find("Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1\x65n:"), std::string::npos);
  EXPECT_NE(protocol.find("Lastkombination Ausnutzung: Nw1:1.35*Lf1+1.5*Lf2"), std::string::npos);
  EXPECT_NE(protocol.find("Max. Ausnutzung:  U = 0.673"), std::string::npos);
}
