// The check chapters of the printed two-span list as a checking engineer
// reads them: the beam is checked as spatial, so its table gives the
// smallest and the largest normal stress of each point under columns that
// say so (the compressed and the tensioned flange, -M/W and +M/W), and the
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
  double x, sigma_min, sigma_max;
};

// The point rows (x, the smallest and the largest normal stress) of the
// first "Nachweisergebnisse" table of the printed pages.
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
  const size_t table = pages.find("Nachweisergebnisse");
  const std::string titles = pages.substr(table, pages.find('\n', pages.find('\n', table) + 1) - table);
  EXPECT_NE(titles.find("\xCF\x83min"), std::string::npos) << titles;
  EXPECT_NE(titles.find("\xCF\x83max"), std::string::npos) << titles;
  // The table's minimum and maximum rows: the smallest stress is the
  // compression of the bottom flange at B, the largest the tension of the
  // top flange there, and neither column's other extreme is past zero.
  {
    std::istringstream in(pages.substr(table, pages.find("Stahlspannungen", table) - table));
    double x = 0, lo[2] = {1, 1}, hi[2] = {-1, -1};
    int found = 0;
    for (std::string line; std::getline(in, line);) {
      std::istringstream l(line);
      std::string first;
      l >> first;
      if (first == "min" && (l >> x >> lo[0] >> lo[1])) ++found;
      if (first == "max" && (l >> x >> hi[0] >> hi[1])) ++found;
    }
    ASSERT_EQ(found, 2) << pages.substr(table, 4000);
    EXPECT_NEAR(lo[0], -169.6, 0.1);
    EXPECT_NEAR(hi[1], 169.6, 0.1);
    EXPECT_NEAR(lo[1], 0.0, 1e-9);  // the largest stress at the free ends A and C
    EXPECT_NEAR(hi[0], 0.0, 1e-9);
  }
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
    // (the rows near the span maximum at 2.4 m that the table prints)
    if (std::fabs(r.x - 2.4) < 0.15 || std::fabs(r.x - 9.6) < 0.15) {
      span_max = true;
      const double x = r.x < L ? r.x : 2.0 * L - r.x;
      EXPECT_NEAR(r.sigma_max, span_sigma(x), 0.1) << r.x;
      EXPECT_NEAR(r.sigma_min, -span_sigma(x), 0.1) << r.x;
    }
    if (r.x == 6.0) {
      // M = -1.35 * 10 * 36 / 8 - 1.5 * 5 * 36 / 8 = -94.5 kNm, W = 557 cm3
      support = true;
      EXPECT_NEAR(r.sigma_max, 169.6, 0.1);
      EXPECT_NEAR(r.sigma_min, -169.6, 0.1);
    }
    if (r.x > 1.5 && r.x < 3.0) {
      span = true;
      EXPECT_LT(r.sigma_min, 0.0) << r.x;
      EXPECT_GT(r.sigma_max, 0.0) << r.x;
      EXPECT_NEAR(r.sigma_min, -r.sigma_max, 1e-3);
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
