// The check chapters of the printed two-span list as a checking engineer
// reads them: the outer-fibre stresses carry the tension flange positive
// (top fibre in tension over support B, bottom fibre in the spans), and the
// design options, the check protocol and the governing utilisation name
// and use the same plastic method.
#include <gtest/gtest.h>

#include <cmath>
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
  run.useDefaultPrintSelection();
  ASSERT_EQ(run.run("press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n"), 0) << run.transcript();
  // the printed pages as text (UTF-8) and the list with the check chapters
  const std::string pages =
      testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
  const std::string list = testsupport::readFile(comp + "-.JOX");
  ASSERT_FALSE(pages.empty()) << run.transcript();
  const std::vector<StressRow> rows = Check_Result_Rows(pages);
  ASSERT_GT(rows.size(), 10u) << pages;
  // The largest span moment loads the imposed load on its own span alone:
  // 1.35 G on both spans and 1.5 Q on span 1, q_d = 21 kN/m there, give
  // M_B = -(13.5 * 36 / 8 + 7.5 * 36 / 16) = -77.625 kNm, A = 21 * 3 - 77.625 / 6
  // = 50.06 kN and at x = 2.4 m M = 50.06 * 2.4 - 21 * 2.4^2 / 2 = 59.67 kNm,
  // sigma = M / W = 107.1 N/mm2 (Q over both spans gave 53.2 kNm there).
  const double L = 6.0, W = 557.0e-6;  // m, m3
  const double M_B = -(1.35 * 10.0 * L * L / 8.0 + 1.5 * 5.0 * L * L / 16.0);
  const double q_d = 1.35 * 10.0 + 1.5 * 5.0;
  const double A = q_d * L / 2.0 + M_B / L;
  auto span_sigma = [&](double x) { return (A * x - q_d * x * x / 2.0) * 1e-3 / W; };  // N/mm2
  bool support = false, span = false, span_max = false;
  for (const StressRow& r : rows) {
    if (std::fabs(r.x - 2.4) < 1e-6 || std::fabs(r.x - 9.6) < 1e-6) {
      span_max = true;
      const double x = r.x < L ? r.x : 2.0 * L - r.x;
      EXPECT_NEAR(r.sigma_u, span_sigma(x), 0.1) << r.x;
      EXPECT_NEAR(r.sigma_o, -span_sigma(x), 0.1) << r.x;
    }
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
  EXPECT_TRUE(span_max);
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
  // (at B with Q on both spans, its load cases Lf2 and Lf3)
  EXPECT_NE(protocol.find("Lastkombination Ausnutzung: Nw1:1.35*Lf1+1.5*(Lf2+Lf3)"), std::string::npos);
  EXPECT_NE(protocol.find("Max. Ausnutzung:  U = 0.673"), std::string::npos);
}
