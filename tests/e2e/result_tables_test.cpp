// The result tables of the output list through the program: the two-span
// example is calculated and printed; the result chapter holds the tables
// of the load case along the beam and at the supports, and the PDF read
// back with pdftotext shows their headings and the support moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/check_editor_util.h"
#include "tests/support/generated_beam.h"

namespace {

const char* const kPrint = "move 540 20\nwait 0\nclick 608 60\n";
const char* const kQuitWithoutSaving = "click 650 20\nset #3 no\npress OK\n";

std::string Pdf_Text(const std::string& pdf) {
  return testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

}  // namespace

TEST(ResultTables, TwoSpanPrintShowsTheLoadCaseTables) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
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

namespace {

// The result list split at its headings: the text of the object titled
// `title` up to the next heading.
std::string Object_Text(const std::string& list, const std::string& title) {
  const std::string head = "#CONTENTS\n " + title + "\n";
  const size_t at = list.find(head);
  if (at == std::string::npos) return std::string();
  const size_t end = list.find("#CONTENTS\n", at + head.size());
  return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The value rows of the table headed `heading` in the text: every line
// between the two unit lines and the footer, as numbers (a node letter in
// front is left out and given separately).
struct Row {
  std::string node;
  std::vector<double> values;
};
std::vector<Row> Table_Rows(const std::string& text, const std::string& heading) {
  std::vector<Row> rows;
  const size_t at = text.find("#SHOWTABLE\n 1 ");
  size_t start = std::string::npos;
  for (size_t p = at; p != std::string::npos; p = text.find("#SHOWTABLE\n", p + 1))
    if (text.compare(text.find('\n', text.find('\n', p) + 1) + 1, heading.size() + 1, " " + heading) == 0) {
      start = p;
      break;
    }
  if (start == std::string::npos) return rows;
  const size_t end = text.find("#END_OF_TEXT", start);
  std::istringstream in(text.substr(start, end - start));
  bool inRows = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("[m]") != std::string::npos) {
      inRows = true;
      continue;
    }
    if (!inRows || line.rfind(" min", 0) == 0 || line.rfind(" max", 0) == 0) continue;
    std::istringstream words(line);
    Row r;
    std::string w;
    while (words >> w) {
      char* stop = nullptr;
      const double v = std::strtod(w.c_str(), &stop);
      if (stop && *stop == '\0')
        r.values.push_back(v);
      else if (r.values.empty())
        r.node = w;
    }
    rows.push_back(r);
  }
  return rows;
}

// The two-span beam under a uniform load q on both spans of length l:
// shear force and moment at x by statics with the end reaction 3 q l / 8.
double Shear(double q, double l, double x) {
  const double a = 3.0 * q * l / 8.0;
  return x <= l ? a - q * x : -(a - q * (2 * l - x));
}
double Moment(double q, double l, double x) {
  const double a = 3.0 * q * l / 8.0, s = x <= l ? x : 2 * l - x;
  return a * s - q * s * s / 2.0;
}

}  // namespace

TEST(ResultTables, LoadCaseAndCollectiveTablesHoldTheCoreValuesAtTheResultPoints) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
  const std::string script = std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving;
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "_ERG.JOX");
  ASSERT_FALSE(list.empty()) << run.transcript();
  const double q = 10.0, l = 6.0;  // G: 10 kN/m on both spans of 6 m

  // The load case G: the internal forces of the beam axis, rows in beam
  // order at result points (every 0.1 m), each row the core's values there.
  const std::string g = Object_Text(list, "Einwirkung 1: Lastfall 1: G1");
  ASSERT_FALSE(g.empty()) << list.substr(0, 300);
  const std::vector<Row> forces = Table_Rows(g, "Schnittgr\x94\xE1" "en der Tr\x84gerachse");
  ASSERT_GE(forces.size(), 4u) << g.substr(0, 2000);
  double last = -1;
  int atB = 0;
  for (const Row& r : forces) {
    ASSERT_EQ(r.values.size(), 8u);  // x, NX, VY, VZ, TX, MY, MZ, BX
    const double x = r.values[0];
    EXPECT_GE(x, last);
    last = x;
    EXPECT_NEAR(x * 10.0, std::round(x * 10.0), 1e-6) << "not a result point: " << x;
    EXPECT_NEAR(r.values[5], Moment(q, l, x), 5e-4) << x;
    if (std::fabs(x - l) < 1e-9) {
      // Both sides of the middle support: -5 q l / 8 and +5 q l / 8.
      EXPECT_NEAR(r.values[3], (atB++ == 0 ? -1 : 1) * 5.0 * q * l / 8.0, 5e-4);
      EXPECT_EQ(r.node, "B");
    } else {
      EXPECT_NEAR(r.values[3], Shear(q, l, x), 5e-4) << x;
    }
  }
  EXPECT_EQ(atB, 2);
  EXPECT_EQ(forces.front().node, "A");
  EXPECT_EQ(forces.back().node, "C");
  EXPECT_NEAR(forces.back().values[0], 2 * l, 1e-9);

  // Its support reactions: 3 q l / 8, 10 q l / 8, 3 q l / 8 (printed as
  // forces on the supports, downwards).
  const std::vector<Row> reactions = Table_Rows(g, "Lagerreaktionen");
  ASSERT_EQ(reactions.size(), 3u) << g;
  const double expected[3] = {3 * q * l / 8, 10 * q * l / 8, 3 * q * l / 8};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(reactions[size_t(k)].node, std::string(1, char('A' + k)));
    EXPECT_NEAR(reactions[size_t(k)].values[0], k * l, 1e-9);
    EXPECT_NEAR(reactions[size_t(k)].values[3], -expected[k], 5e-4);
  }

  // The load collectives of the check: the smallest moment over the middle
  // support is the fundamental combination 1.35 G + 1.5 Q (EN 1990,
  // Table A1.2(B)), with Q = 5 kN/m on both spans (its load cases Q1 and
  // Q2 together); so is the largest shear force beside it (Q on one span
  // alone gives 9 q l / 16 there, less than 5 q l / 8).
  const std::string collectives = Object_Text(list, "Nachweis 1: Generierungsvorschrift 1: Standardlastkollektive");
  ASSERT_FALSE(collectives.empty());
  const std::vector<Row> envelope = Table_Rows(collectives, "Schnittgr\x94\xE1" "en der Tr\x84gerachse");
  ASSERT_FALSE(envelope.empty()) << collectives.substr(0, 2000);
  int sawB = 0;
  const double vB = 5.0 * l / 8.0;  // |V| beside the middle support per kN/m
  for (const Row& r : envelope) {
    if (std::fabs(r.values[0] - l) > 1e-9) continue;
    ASSERT_EQ(r.values.size(), 15u);  // x, seven minima, seven maxima
    EXPECT_NEAR(r.values[5], 1.35 * Moment(q, l, l) + 1.5 * Moment(5.0, l, l), 5e-4);
    // Left of the support the smallest shear force, right of it the largest.
    if (sawB++ == 0)
      EXPECT_NEAR(r.values[3], -(1.35 * q + 1.5 * 5.0) * vB, 5e-4);
    else
      EXPECT_NEAR(r.values[10], (1.35 * q + 1.5 * 5.0) * vB, 5e-4);
  }
  EXPECT_EQ(sawB, 2);
  // The largest support forces of the collectives, 1.35 G + 1.5 Q with Q
  // span by span: at B with Q on both spans, 10 q l / 8; at an end support
  // with Q on its own span alone, whose support moment -q l^2 / 16 takes
  // less from it than -q l^2 / 8: q l / 2 - (q l^2 / 16) / l = 7 q l / 16
  // (13.125 kN for 5 kN/m, so 1.35 * 22.5 + 1.5 * 13.125 = 50.06 kN at A
  // and C; 1.35 * 75 + 1.5 * 37.5 = 157.5 kN at B).
  const std::vector<Row> supports = Table_Rows(collectives, "Lagerreaktionen");
  ASSERT_EQ(supports.size(), 3u) << collectives.substr(0, 1000);
  const double q_Q = 5.0;
  const double imposed[3] = {7 * q_Q * l / 16, 10 * q_Q * l / 8, 7 * q_Q * l / 16};
  // (printed with three decimals: 50.0625 may come out as 50.062)
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(supports[size_t(k)].values[3], -(1.35 * expected[k] + 1.5 * imposed[k]), 1e-3) << k;
}

TEST(ResultTables, MomentDiagramHasTheCoreValuesAndItsExtremes) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
  const std::string script = std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving;
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  const std::string g = Object_Text(testsupport::readFile(comp + "_ERG.JOX"), "Einwirkung 1: Lastfall 1: G1");
  const size_t plot = g.find("#SHOWXYPLOT\n 1 0 0\n Schnittgr\x94\xE1" "en Durchlauftr\x84ger\n");
  ASSERT_NE(plot, std::string::npos) << g.substr(0, 500);
  std::istringstream in(g.substr(plot));
  std::string line;
  for (int k = 0; k < 4; ++k) std::getline(in, line);  // mark, header counts, title, frame
  int segments = 0;
  double t0 = 0, t1 = 0;
  std::getline(in, line);
  std::sscanf(line.c_str(), "%d %lf %lf", &segments, &t0, &t1);
  ASSERT_GT(segments, 0);
  EXPECT_NEAR(t0, 0.0, 1e-9);
  EXPECT_NEAR(t1, 12.0, 1e-9);
  std::vector<double> ts, te;
  for (int k = 0; k < segments; ++k) {
    std::getline(in, line);
    int a = 0, b = 0;
    double s = 0, e = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %d %lf", &a, &s, &b, &e), 4) << line;
    ts.push_back(s);
    te.push_back(e);
  }
  // Exactly one curve of M_y, headed with the extremes at the result points.
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  rest = rest.substr(0, rest.find("#SHOW"));  // this diagram only
  const std::string label = " M\xC1  min ";
  const size_t head = rest.find(label);
  ASSERT_NE(head, std::string::npos);
  EXPECT_EQ(rest.find(label, head + 1), std::string::npos);
  double lo = 1e9, hi = -1e9;
  for (double t : ts) {
    lo = std::min(lo, Moment(10.0, 6.0, t));
    hi = std::max(hi, Moment(10.0, 6.0, t));
  }
  char extremes[80];
  std::snprintf(extremes, sizeof extremes, " M\xC1  min %.3f\n  max %.3f\n", lo, hi);
  EXPECT_EQ(rest.compare(head, std::strlen(extremes), extremes), 0) << rest.substr(head, 60);
  // Then the curve's flags and one line per segment with the values at its ends.
  std::istringstream curve(rest.substr(rest.find('\n', rest.find("  max", head)) + 1));
  std::getline(curve, line);
  EXPECT_EQ(line.rfind("0x", 0), 0u) << line;
  for (int k = 0; k < segments; ++k) {
    std::getline(curve, line);
    double a = 0, b = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf", &a, &b), 2) << line;
    EXPECT_NEAR(a, Moment(10.0, 6.0, ts[size_t(k)]), 1e-3) << ts[size_t(k)];
    EXPECT_NEAR(b, Moment(10.0, 6.0, te[size_t(k)]), 1e-3) << te[size_t(k)];
  }
}

// The Eurocode example analyses with the stiffness factor 1.00, the nominal
// stiffness EI = 210000 N/mm2 * 8356 cm4 = 17548 kNm2 of IPE 300 (the
// first-order EN 1993 design takes no gamma_M on the stiffness).  G1, q = 10
// kN/m on both spans, bends each span as a beam pinned at A and fixed at B:
//   w(x) = q x (L^3 - 3 L x^2 + 2 x^3) / (48 EI), 4.00 mm at x = 2.5 m
// (4.40 mm with a factor 1.10), phi_A = -q L^3 / (48 EI) = -2.564 mrad.
// Q1, q = 5 kN/m on span 1 alone, turns A by -(q L^3 / 24 - (q L^2 / 16) L / 6) / EI
// = -1.923 mrad and B by q L^3 / (48 EI) = 1.282 mrad, and lifts span 2.
TEST(ResultTables, DeformationsOfTheLoadCasesUseTheNominalStiffness) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
  const std::string script = std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving;
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "_ERG.JOX");
  ASSERT_FALSE(list.empty()) << run.transcript();
  const double L = 6.0, EI = 2.1e8 * 8356e-8;  // m, kNm2
  const std::string heading = "Verformungen der Tr\x84gerachse";

  const std::vector<Row> g = Table_Rows(Object_Text(list, "Einwirkung 1: Lastfall 1: G1"), heading);
  ASSERT_GE(g.size(), 5u);
  bool near_max = false;
  for (const Row& r : g) {
    ASSERT_EQ(r.values.size(), 8u);  // x, uX, uY, uZ, phiX, phiY, phiZ, thetaX
    const double s = r.values[0] <= L ? r.values[0] : 2 * L - r.values[0];
    const double w = 10.0 * s * (L * L * L - 3 * L * s * s + 2 * s * s * s) / (48.0 * EI) * 1e3;  // mm
    EXPECT_NEAR(r.values[3], w, 0.003 * 4.0 + 5e-4) << r.values[0];
    if (std::fabs(s - 2.5) < 1e-6) {
      near_max = true;
      EXPECT_NEAR(r.values[3], 4.00, 0.012);
    }
  }
  EXPECT_TRUE(near_max);
  EXPECT_EQ(g.front().node, "A");
  EXPECT_NEAR(g.front().values[5], -10.0 * L * L * L / (48.0 * EI) * 1e3, 0.01);

  const std::vector<Row> q1 = Table_Rows(Object_Text(list, "Einwirkung 2: Lastfall 2: Q1"), heading);
  ASSERT_GE(q1.size(), 5u);
  const double q = 5.0;
  EXPECT_EQ(q1.front().node, "A");
  EXPECT_NEAR(q1.front().values[5], -(q * L * L * L / 24.0 - q * L * L / 16.0 * L / 6.0) / EI * 1e3, 0.01);
  bool at_b = false, lifted = false;
  for (const Row& r : q1) {
    if (r.node == "B") {
      at_b = true;
      EXPECT_NEAR(r.values[5], q * L * L * L / (48.0 * EI) * 1e3, 0.01);
    }
    if (r.values[0] > L + 0.5 && r.values[0] < 2 * L - 0.5) lifted |= r.values[3] < -0.5;
  }
  EXPECT_TRUE(at_b);
  EXPECT_TRUE(lifted) << "span 2 bends up";
}

// A beam of one's own, saved: the generated 25 spans of 6 m of one section,
// the load case G1 (2 kN/m over every span).  Far from the ends the beam is
// the endless continuous beam, every span clamped by its neighbours: over a
// support M = -q l^2 / 12 and V = -+q l / 2, at mid-span M = q l^2 / 24 and
// V = 0 (the ends' influence falls by 2 - sqrt 3 a span: below 1e-6 at the
// 13th support).  The saved list writes those rows, the support with its
// node letter on both sides and mid-span as the span's extreme, where the
// deflection is that of the clamped span.
TEST(ResultTables, TheSavedListOfALongBeamHoldsTheEndlessBeamsValuesAtItsMiddle) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("three-span-design");
  testsupport::GeneratedBeam beam;
  beam.collectives = 12;
  beam.member_type = 211;
  const std::string input = testsupport::Generated_Beam_Input(e2e::sourceRoot(), beam);
  ASSERT_FALSE(input.empty());
  std::ofstream(comp + "-.INP", std::ios::binary) << input;
  run.useDefaultPrintSelection();
  run.setEnv("BREL_WORKERS=0");
  ASSERT_EQ(run.run(std::string("press Berechnung\\nstarten\n") + e2e::kSaveAndEnd), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "4KWX.JOX");
  const std::string g = Object_Text(list, "Einwirkung 1: Lastfall 1: G1");
  ASSERT_FALSE(g.empty()) << list.substr(0, 300);
  const std::vector<Row> forces = Table_Rows(g, "Schnittgr\x94\xE1" "en der Tr\x84gerachse");
  ASSERT_GE(forces.size(), 4u) << g.substr(0, 300);
  const double q = 2.0, l = 6.0, support = 12 * l, middle = support + l / 2;
  int atSupport = 0, atMiddle = 0;
  for (const Row& r : forces) {
    ASSERT_EQ(r.values.size(), 8u);  // x, NX, VY, VZ, TX, MY, MZ, BX
    const double x = r.values[0];
    if (std::fabs(x - support) < 1e-9) {
      EXPECT_EQ(r.node, "M");
      EXPECT_NEAR(r.values[5], -q * l * l / 12.0, 5e-4);
      EXPECT_NEAR(r.values[3], (atSupport++ == 0 ? -1 : 1) * q * l / 2.0, 5e-4);
    } else if (std::fabs(x - middle) < 1e-9) {
      ++atMiddle;
      EXPECT_NEAR(r.values[5], q * l * l / 24.0, 5e-4);
      EXPECT_NEAR(r.values[3], 0.0, 5e-4);
    }
  }
  EXPECT_EQ(atSupport, 2) << g.substr(0, 3000);
  EXPECT_EQ(atMiddle, 1) << g.substr(0, 3000);
  // The clamped span's deflection at mid-span, q l^4 / (384 E I) with HEB 300
  // (I = 25170 cm^4) and E = 210000 N/mm^2: 0.128 mm.
  const double ei = 210e6 * 25170e-8;  // kNm^2
  int deflections = 0;
  for (const Row& r : Table_Rows(g, "Verformungen der Tr\x84gerachse"))
    if (std::fabs(r.values[0] - middle) < 1e-9) {
      ++deflections;
      EXPECT_NEAR(r.values[3], 1000.0 * q * l * l * l * l / (384.0 * ei), 5e-4);  // uZ [mm]
    }
  EXPECT_EQ(deflections, 1);
}
