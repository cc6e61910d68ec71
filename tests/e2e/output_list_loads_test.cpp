// The load chapters of the output list through the program: the two-span
// example with two further actions, one with self-weight, temperature,
// torsion and a longitudinal point load, the other with imperfections of
// several description types.  The list kept beside the preview is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "platform/ui_runtime/font.h"

namespace {

const char* const kQuitWithoutSaving = "press #9\nset #3 no\npress OK\n";

// A line load: anchors, offsets a and e, values, x and length, kind, then
// the twelve start values and the twelve end values.
std::string Line_Load(int first, int end, double x, double length, int kind, const std::vector<double>& start,
                      const std::vector<double>& finish) {
  char head[200];
  std::snprintf(head, sizeof head, "2\n%d %d 0.0 0.0 %f %f %f %f 5 0 %d\n", first, end, start[0], finish[0], x, length,
                kind);
  std::string s = head;
  for (const auto* set : {&start, &finish}) {
    for (size_t i = 0; i < 12; ++i) s += " " + std::to_string(i < set->size() ? (*set)[i] : 0.0);
    s += "\n";
  }
  return s;
}

// The further actions: "S" with self-weight 0.5 kN/m over both spans, a
// temperature load (10 K, 20 K difference) on span 1, a torsion moment of
// 2 kNm/m on span 2 and a point load of 8 kN along the beam with 1.5 kNm
// about it at 3 m into span 2; "Imperfektionen" with a bow of 20 mm over
// span 1 (chord form), the same bow length-related in the end form, and a
// twist of 0.5 to 1.5 degrees over span 2.
std::string Further_Actions() {
  std::string s;
  s += "0x1 3 \xAES\xAF 3 0\n0 2 1 1 0\n0\n1\n0x1 3 \xAES1\xAF 3 0\n-1\n0\n4\n";
  s += Line_Load(0, 2, 0.0, 12.0, 42, {0.5}, {0.5});
  s += Line_Load(0, 1, 0.0, 6.0, 43, {10.0, 0, 0, 0, 0, 0, 0.3, 0.3}, {20.0});
  s += Line_Load(1, 2, 6.0, 6.0, 45, {2.0}, {2.0});
  s += "1\n1 3.0 8.0 1.5 9.0 0 0 9 0\n 8.0 0 0 1.5 0 0\n 0 0 0 0 0 0\n";
  s += "0x1 9999999 \xAEImperfektionen\xAF 9999999 0\n0 0 0 3 0\n0\n1\n"
       "0x1 50001 \xAEVorkr\x81mmung\xAF 50001 0\n-1\n0\n3\n";
  // end form of a parabola w0 = 20 mm over 6 m: wa = we = 0, phi a = -phi e = 4 w0 / L
  s += Line_Load(0, 1, 0.0, 6.0, '.', {0.0, 0, 0, 4.0 * 20.0 / 6000.0 * 100.0}, {0.0, 0, 0, -4.0 * 20.0 / 6000.0 * 100.0});
  s += Line_Load(0, 1, 0.0, 6.0, '4', {0.0, 0, 0, 75.0}, {0.0, 0, 0, -75.0});
  s += Line_Load(1, 2, 6.0, 6.0, '>', {0.0, 0.5}, {0.0, 1.5});
  return s;
}

// The two-span example's input with the further actions after its own two.
void Add_Further_Actions(const std::string& input_path) {
  std::string text = testsupport::readFile(input_path);
  const std::string first_action = "\n2\n0x0 1 \xAEG\xAF 1 0\n";
  const size_t at = text.find(first_action);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, first_action.size(), "\n4\n0x0 1 \xAEG\xAF 1 0\n");
  const std::string checks = "\n107\n";
  const size_t end = text.find(checks, at);
  ASSERT_NE(end, std::string::npos);
  text.insert(end + 1, Further_Actions());
  std::FILE* f = std::fopen(input_path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string Line_With(const std::string& text, const std::string& part, size_t from = 0) {
  const size_t at = text.find(part, from);
  if (at == std::string::npos) return "";
  const size_t b = text.rfind('\n', at) + 1;
  return text.substr(b, text.find('\n', at) - b);
}

}  // namespace

TEST(OutputListLoads, LoadAndImperfectionTablesListEveryKind) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  ASSERT_NO_FATAL_FAILURE(Add_Further_Actions(comp + "-.INP"));
  ASSERT_EQ(run.run("press #5\n" + std::string(kQuitWithoutSaving)), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "VIEW.JOX.view");
  ASSERT_FALSE(list.empty()) << run.transcript();

  // the point load: Fx 8 kN with Mx 1.5 kNm, anchored at B, 3 m into the span
  const std::string point = Line_With(list, " F\xCE\\X\xCEr  =");
  EXPECT_NE(point.find("     3     B      3.000"), std::string::npos) << point;
  EXPECT_NE(point.find("=      8.000 kN"), std::string::npos) << point;
  EXPECT_NE(point.find("=      1.500 kNm"), std::string::npos) << point;

  // self-weight over A to C, temperature over A to B
  EXPECT_NE(list.find("     3       A    12.000   C    EG        0.500"), std::string::npos) << list;
  EXPECT_NE(list.find("     3       A     6.000   B    TZ         --         10.000       20.000"),
            std::string::npos);
  EXPECT_NE(list.find(" F/D        2.000        2.000"), std::string::npos);

  // the imperfection picture once, before the first imperfection table
  EXPECT_EQ(Count(list, "IMPERLOAD.OCM"), 1u);
  const size_t picture = list.find("IMPERLOAD.OCM");
  const size_t type1 = list.find(" Imperfektionen Beschreibungstyp 1\n");
  const size_t type3 = list.find(" Imperfektionen Beschreibungstyp 3\n");
  const size_t type5 = list.find(" Imperfektionen Beschreibungstyp 5\n");
  ASSERT_NE(type1, std::string::npos) << list;
  ASSERT_NE(type3, std::string::npos);
  ASSERT_NE(type5, std::string::npos);
  EXPECT_LT(picture, type1);
  EXPECT_LT(type1, type3);
  EXPECT_LT(type3, type5);
  EXPECT_EQ(list.find(" Imperfektionen Beschreibungstyp 2\n"), std::string::npos);
  EXPECT_EQ(list.find(" Imperfektionen Beschreibungstyp 4\n"), std::string::npos);

  // type 1 from the stored end form: wc 0, w0 20 mm, phi0 0, in the XZ plane
  EXPECT_EQ(Line_With(list, "     1       A     0.000    6.000    0.000   B      Z", type1),
            "     1       A     0.000    6.000    0.000   B      Z     0.00      0.000   20.000    0.000");
  // type 3 length-related as stored: 0, l/75, 0, l/-75
  EXPECT_EQ(Line_With(list, "     1       A", type3),
            "     1       A     0.000    6.000    0.000   B      Z     0.00     0.000     l/75    0.000    l/-75 ");
  // the twist: its two angles
  EXPECT_EQ(Line_With(list, "     1       B", type5), "     1       B     0.000    6.000    0.000   C     0.500    1.500");
}

// With the imperfection tables deselected on the print selection (their
// item stands 20th on the page, below the tabs "ALLES ANZEIGEN" and one per
// entry: the input data and the seven chapters of the result list), the
// imperfection tables and their picture are left out and the load tables
// stay.
TEST(OutputListLoads, DeselectedImperfectionTablesAreLeftOut) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  ASSERT_NO_FATAL_FAILURE(Add_Further_Actions(comp + "-.INP"));
  const int fh = RFont_Height(4096), base = RFont_Metrics(4096).ascent;
  const int area_x = 640 - 213 + 10, area_y = 512 - 462 + 42;
  const int tabs = 1 + 8;
  const int y = 10 + tabs * (fh + 8) + 20 + fh + 9 + 20 * (fh + 3) + base;
  const std::string click = "click " + std::to_string(area_x + 10 + 24 + 20) + " " + std::to_string(area_y + y - 4) + "\n";
  ASSERT_EQ(run.run("press #-15\n" + click + "press OK\npress #5\n" + kQuitWithoutSaving), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "VIEW.JOX.view");
  ASSERT_FALSE(list.empty()) << run.transcript();
  EXPECT_NE(list.find("Verzeichnis der Streckenlasten"), std::string::npos);
  EXPECT_EQ(list.find("Imperfektionen Beschreibungstyp"), std::string::npos);
  EXPECT_EQ(list.find("IMPERLOAD.OCM"), std::string::npos);
}

// The load graphic of the action with self-weight, temperature, torsion and
// the point load along the beam: its own rows for torsion and self-weight
// with their labels, the note on the self-weight direction, the symbol rows
// and the chevrons of the longitudinal load, drawn on the preview pages in
// the rows' colours.
TEST(OutputListLoads, LoadGraphicDrawsTheRowsOfSelfWeightTorsionAndTemperature) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  ASSERT_NO_FATAL_FAILURE(Add_Further_Actions(comp + "-.INP"));
  ASSERT_EQ(run.run("press #5\n" + std::string(kQuitWithoutSaving)), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "VIEW.JOX.view");
  const size_t drawing = list.find(" Einwirkung 3: S\n");
  ASSERT_NE(drawing, std::string::npos) << list;
  const size_t next = list.find("#SHOWGRAFIC", drawing);
  const std::string s = list.substr(drawing, next == std::string::npos ? std::string::npos : next - drawing);
  EXPECT_NE(s.find(" Die Eigengewichtslasten wirken in Richtung der Z-Achse.\n"), std::string::npos) << s;
  EXPECT_NE(s.find("\xAETorsionslasten\xAF"), std::string::npos) << s;
  EXPECT_NE(s.find("\xAE" "Eigengewicht\xAF"), std::string::npos);
  // the values: self-weight 0.5 kN/m, torsion 2 kNm/m, the point load's 8 kN and 1.5 kNm
  for (const char* value : {" 210 \xAE" "0.5\xAF\n", " 210 \xAE" "2\xAF\n", " 204 \xAE" "8\xAF\n", " 212 \xAE" "1.5\xAF\n"})
    EXPECT_NE(s.find(value), std::string::npos) << value;
  for (const char* symbol : {" EG_SYMBOL\n", " TLLOAD_P\n", " TMP_SYMBOL\n"})
    EXPECT_NE(s.find(symbol), std::string::npos) << symbol;
  // the longitudinal point force: a seven-point arrow in each view, and the
  // torsion moment with its double head
  EXPECT_GE(Count(s, "\n18 7 "), 4u) << s;
  // self-weight over A to C: four symbols per drawn cm
  const double s_cm = 14.7 / 12.0;
  EXPECT_EQ(Count(s, " EG_SYMBOL\n"), size_t(int(14.7 * 4)));
  EXPECT_EQ(Count(s, " TMP_SYMBOL\n"), 2u * size_t(int(6.0 * s_cm * 4)));
  // the actions without such loads get no extra rows
  const size_t g = list.find(" Einwirkung 1: G\n");
  ASSERT_NE(g, std::string::npos);
  EXPECT_EQ(list.substr(g, drawing - g).find("Torsionslasten"), std::string::npos);

  bool green = false, orange = false;
  for (int n = 1; std::filesystem::exists(comp + "VIEW-00" + std::to_string(n) + ".png"); ++n) {
    e2e::Screenshot page(comp + "VIEW-00" + std::to_string(n) + ".png");
    ASSERT_TRUE(page.ok());
    // thin lines are smoothed into the white page: near the row colours
    auto near = [](uint32_t rgb, int r, int g, int b) {
      return std::abs(int(rgb >> 16 & 255) - r) < 40 && std::abs(int(rgb >> 8 & 255) - g) < 40 &&
             std::abs(int(rgb & 255) - b) < 40;
    };
    const int w = page.width() - 1, h = page.height() - 1;
    green = green || page.count_if([&](uint32_t p) { return near(p, 0, 128, 0); }, 0, 0, w, h) > 20;
    orange = orange || page.count_if([&](uint32_t p) { return near(p, 255, 128, 0); }, 0, 0, w, h) > 20;
  }
  EXPECT_TRUE(green) << "self-weight symbols";
  EXPECT_TRUE(orange) << "temperature symbols";
}

// The printed description of the load structure with the imperfection
// cases: every icon it names is found and drawn (a missing picture would
// show its name in the PDF), the imperfection folder with its two cases.
TEST(OutputListLoads, LoadStructureDrawsTheIconsOfActionsCasesAndImperfections) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  ASSERT_NO_FATAL_FAILURE(Add_Further_Actions(comp + "-.INP"));
  ASSERT_EQ(run.run("press #-14\n" + std::string(kQuitWithoutSaving)), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "-.JOX");
  for (const char* icon : {"EINWIRKUNG.OCM", "LOADCASE.OCM", "IMPRFOLDER.OCM", "IMPERFEKTION.OCM"})
    EXPECT_NE(list.find(icon), std::string::npos) << icon;
  const std::string text = testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
  const size_t structure = text.find("Beschreibung der Belastungsstruktur");
  ASSERT_NE(structure, std::string::npos) << text;
  EXPECT_NE(text.find("Imperfektionsf\xC3\xA4lle", structure), std::string::npos);
  EXPECT_EQ(text.find(".OCM"), std::string::npos) << text.substr(structure, 3000);
}
