// What an engineer sees on the rendered pages of a small list: the list
// font's symbols, column rules beside the numbers, titles and subscript rows
// that keep their place, pictures and symbols found through the list's own
// paths, the page header and the preview resolution.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <map>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/joxview/jox_render.h"
#include "platform/joxview/jox_text.h"
#include "support/scratch.h"

using namespace joxview;

namespace {

struct Word {
  double x0, y0, x1, y1;
  std::string text;
};

// The words of a PDF with their boxes (points, y downwards).
std::vector<Word> Words(const std::string& pdf) {
  const std::string xml = testsupport::commandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  std::vector<Word> out;
  auto attr = [](const std::string& tag, const char* name) {
    const size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + std::strlen(name) + 2));
  };
  for (size_t at = xml.find("<word "); at != std::string::npos; at = xml.find("<word ", at + 1)) {
    const size_t close = xml.find('>', at), end = xml.find("</word>", at);
    if (close == std::string::npos || end == std::string::npos) break;
    const std::string tag = xml.substr(at, close - at);
    out.push_back({attr(tag, "xMin"), attr(tag, "yMin"), attr(tag, "xMax"), attr(tag, "yMax"),
                   xml.substr(close + 1, end - close - 1)});
  }
  return out;
}

const Word* Find(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

class RenderFixes : public ::testing::Test {
 protected:
  void TearDown() override { setPageInfo(PageInfo{}); }
  std::string Render(const std::string& list_text) {
    const std::string list = dir_.write("t.JOX", list_text);
    RenderResult r = renderListToPdf(list, dir_.path() + "/", dir_.file("t.pdf"));
    EXPECT_EQ(r.pages, 1) << r.firstError;
    return dir_.file("t.pdf");
  }
  testsupport::ScratchDir dir_{"jox-fixes"};
};

}  // namespace

TEST(ListFontSymbols, EverySymbolByteHasItsSign) {
  const std::map<std::string, std::string> cases = {
      {"\xBC", "\u03C7"},         {"\xC5", "\u03BB\u0304"}, {"\xBB", "\u03B2"}, {"\xC0", "\u03B3"},
      {"\xB8", "\u03C8"},         {"\xBE", "\u03B5"},       {"\xCB", "\u03C1"}, {"\xCC", "\u03C3"},
      {"\xD6", "\u03C4"},         {"\xDA", "\u03C6"},       {"\xA3", "\u0394"}, {"\xC1", "\u03B7"},
      {"\xD3", "\u03B6"},         {"\xD0", "\u03C9"},       {"\xBA", "\u03B1"}, {"\xF3", "\u2264"},
      {"\x89", "\u2030"},         {"\xF8", "\u00B0"},       {"\xC6", "\u03BC"}, {"\xC7", "\u03BD"},
      {"\xBD", "\u03B4"},  // the flange offset ratio of the partial-section plates
      {"\x88", "\u2192"},         {"\xF2", "\u2265"},       {"\xB0", "\u03B8"}, {"\xB6", "\u03C9"},
      {"\xB2", "\u03A3"},  // the sum sign of the reaction captions
      {"\x84", "\u00E4"},  // an ordinary letter of the code page stays itself
  };
  for (const auto& [byte, sign] : cases) EXPECT_EQ(listTextToUtf8(byte), sign) << int(uint8_t(byte[0]));
  // lambda bar fills one cell of a table, as the byte does
  EXPECT_EQ(cellCount(listTextToUtf8("\xC5=0.5")), 5u);
}

TEST(TableRules, StandBetweenTheColumnsNeverAcrossADigit) {
  // Position 6.0 falls on the "1" of "1234.00": the rule moves to a blank cell.
  const std::vector<std::string> lines = {" Nr.   Wert    Einheit", "    1   12.50  kN", "    2 1234.00  kNm"};
  const double at = ruleColumn(lines, 6.0);
  EXPECT_TRUE(at >= 5.0 && at <= 6.0) << at;  // the blank cell 5, between "2" and "1234.00"
  for (const std::string& l : lines) {
    const size_t cell = size_t(at);
    if (cell < l.size()) {
      EXPECT_EQ(l[cell], ' ') << l;
    }
  }
  // A position in a blank cell stays where the list puts it.
  EXPECT_DOUBLE_EQ(ruleColumn(lines, 14.5), 14.5);
}

TEST_F(RenderFixes, RuleOfANumberColumnLiesBetweenTheTextExtents) {
  const std::string pdf = Render(
      "#SHOWTABLE\n1 0 0\n Werte\n1 0 -1 -1 2\n 6.0 14.0\n Nr.   Wert    Einheit\n    1   12.50  kN\n"
      "    2 1234.00  kNm\n#END_OF_TEXT\n");
  const std::vector<Word> w = Words(pdf);
  const Word* two = Find(w, "2");
  const Word* big = Find(w, "1234.00");
  ASSERT_TRUE(two && big);
  // The grid: the rule's x is the left margin plus the rule column times the
  // cell width (positions count after the blank that begins each line); the
  // cell width follows from the number's box (7 cells).
  const double cw = (big->x1 - big->x0) / 7.0;
  const double left = big->x0 - 6.0 * cw;
  const double rule = left + ruleColumn({" Nr.   Wert    Einheit", "    1   12.50  kN", "    2 1234.00  kNm"}, 7.0) * cw;
  EXPECT_GT(rule, two->x1);
  EXPECT_LT(rule, big->x0);
}

TEST_F(RenderFixes, TwoLineTitleAndSubscriptRowsKeepTheirPlace) {
  const std::string pdf = Render(
      "#SHOWTABLE\n2 0 0\n Erste Titelzeile\n Zweite Titelzeile\n0 0 -1 -1\n Zeile eins\n"
      " Moment M\xCE\\y,Ed\xCEr Zeile zwei\n Zeile drei\n#END_OF_TEXT\n#CONTENTS\n Folgekapitel\n\n");
  const std::vector<Word> w = Words(pdf);
  const Word* second = Find(w, "Zweite");
  const Word* next = Find(w, "Folgekapitel");
  ASSERT_TRUE(second && next);
  EXPECT_LT(second->y1, next->y0);
  const Word* one = Find(w, "eins");
  const Word* two = Find(w, "zwei");
  const Word* three = Find(w, "drei");
  ASSERT_TRUE(one && two && three);
  EXPECT_NEAR(two->y0 - one->y0, three->y0 - two->y0, 0.01);  // the subscript row keeps its height
}

TEST_F(RenderFixes, PicturesAndSymbolsResolveThroughTheListsOwnPaths) {
  std::filesystem::create_directories(dir_.file("exec/DATA"));
  std::filesystem::create_directories(dir_.file("fonts"));
  dir_.write("fonts/bild.ocm", "#SHOWGRAFIC\n1 0 0\n BILD\n0 0 0\n-1\n0 5.0 1.0 0\n7 4\n2 0.2 0.5 \xAE" "Bildinhalt\xAF\n0\n");
  dir_.write("exec/DATA/sym.mac",
             "#SHOWGRAFIC\n1 0 0\n MARKE\n0 0 0\n-1\n0 1.0 1.0 0\n7 4\n2 0 0 \xAE" "Markentext\xAF\n0\n");
  PageInfo info;
  info.fontDir = dir_.file("fonts");
  info.execDir = dir_.file("exec");
  setPageInfo(info);
  const std::string pdf = Render(
      "#LIBMACRO\n%EXEC%\\\\DATA\\SYM.MAC\n#SHOWGRAFIC\n1 0 0\n Bilder\n0 0 0\n-1\n0 19.0 3.0 0\n"
      "27 0.1 0.1 %FONT%\\BILD.OCM\n34 8.0 1.0 MARKE\n27 0.1 2.0 %FONT%\\FEHLT.OCM\n0\n");
  const std::string text = testsupport::commandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  EXPECT_NE(text.find("Bildinhalt"), std::string::npos) << text;
  EXPECT_NE(text.find("Markentext"), std::string::npos) << text;
  EXPECT_NE(text.find("FEHLT.OCM"), std::string::npos) << text;  // a missing picture shows its name
}

TEST_F(RenderFixes, PageHeaderNamesComponentProjectAndDate) {
  PageInfo info;
  info.component = "B0042";
  info.project = "Halle 3";
  info.date = "01.02.2027";
  setPageInfo(info);
  const std::string pdf = Render("#SHOWTEXT\n Inhalt\n#END_OF_TEXT\n");
  const std::string text = testsupport::commandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  EXPECT_NE(text.find("Bauteil: B0042"), std::string::npos) << text;
  EXPECT_NE(text.find("Projekt: Halle 3"), std::string::npos) << text;
  EXPECT_NE(text.find("01.02.2027"), std::string::npos) << text;
}

TEST_F(RenderFixes, PreviewPagesAreRenderedAt150Dpi) {
  const std::string list = dir_.write("v.JOX", "#SHOWTEXT\n Inhalt\n#END_OF_TEXT\n");
  RenderResult r = renderListToPng(list, dir_.path() + "/", dir_.file("v"));
  ASSERT_EQ(r.pages, 1);
  cairo_surface_t* img = cairo_image_surface_create_from_png(r.files[0].c_str());
  EXPECT_EQ(cairo_image_surface_get_width(img), 1240);  // A4 width at 150 dpi
  EXPECT_EQ(cairo_image_surface_get_height(img), 1754);
  cairo_surface_destroy(img);
}

namespace {

// A rendered preview page, read back for pixel tests (150 dpi).
struct PagePixels {
  explicit PagePixels(const std::string& png) : s(cairo_image_surface_create_from_png(png.c_str())) {}
  ~PagePixels() { cairo_surface_destroy(s); }
  bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
  // Whether the pixel at the page point (x, y) (points, y downwards) is
  // darker than `level` (the mean of its channels); thin rules are drawn grey.
  bool dark(double x, double y, int level = 140) const {
    const int px = int(x * 150.0 / 72.0), py = int(y * 150.0 / 72.0);
    if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(s) || py >= cairo_image_surface_get_height(s))
      return false;
    const unsigned char* row = cairo_image_surface_get_data(s) + size_t(py) * size_t(cairo_image_surface_get_stride(s));
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[px];
    return int((v >> 16) & 255) + int((v >> 8) & 255) + int(v & 255) < 3 * level;
  }
  cairo_surface_t* s;
};

}  // namespace

// A long row keeps its characters on the grid, so a rule near its end still
// stands in the blank between two numbers; a table that runs over a page
// break gets its rules on both pages.
TEST_F(RenderFixes, RulesHoldOnLongRowsAndOnEveryPageOfATable) {
  std::string row = " ";
  for (int k = 0; k < 10; ++k) row += "  12345.678";  // blanks in the cells 1 + 11 k and 2 + 11 k
  // rules after the first and after the ninth number
  std::string list = "#SHOWTABLE\n1 0 0\n Lange Zeilen\n0 0 -1 -1 2\n 11.5 99.5\n";
  for (int k = 0; k < 90; ++k) list += row + "\n";
  list += "#END_OF_TEXT\n";
  const std::string path = dir_.write("long.JOX", list);
  RenderResult pdf = renderListToPdf(path, dir_.path() + "/", dir_.file("long.pdf"));
  ASSERT_EQ(pdf.pages, 2) << pdf.firstError;
  RenderResult png = renderListToPng(path, dir_.path() + "/", dir_.file("long"));
  ASSERT_EQ(png.pages, 2);
  const std::vector<Word> w = Words(dir_.file("long.pdf"));
  // The ninth and tenth numbers of the first row.
  std::vector<const Word*> first_row;
  for (const Word& x : w)
    if (x.text == "12345.678" && (first_row.empty() || std::abs(x.y0 - first_row[0]->y0) < 0.5)) first_row.push_back(&x);
  ASSERT_EQ(first_row.size(), 10u);
  std::sort(first_row.begin(), first_row.end(), [](const Word* a, const Word* b) { return a->x0 < b->x0; });
  const Word& ninth = *first_row[8];
  const Word& tenth = *first_row[9];
  PagePixels page1(png.files[0]), page2(png.files[1]);
  ASSERT_TRUE(page1.ok() && page2.ok());
  // The rule of position 99.5 lies in the two blanks between them, on both pages.
  auto rule_between = [&](const PagePixels& p, double y) {
    for (double x = ninth.x1 + 0.5; x < tenth.x0 - 0.5; x += 0.25)
      if (p.dark(x, y, 225)) return true;
    return false;
  };
  EXPECT_TRUE(rule_between(page1, (ninth.y0 + ninth.y1) / 2));
  EXPECT_TRUE(rule_between(page2, 100.0));
  // No part of a rule runs through the digits: the column of the ninth
  // number's last digit is free of a vertical line between the rows.
  int dark_rows = 0;
  for (double y = 200; y < 400; y += 1)
    if (page1.dark(ninth.x1 - 0.8, y, 225)) ++dark_rows;
  EXPECT_LT(dark_rows, 170);
}

// The description of the load structure: stripes of their own heights with
// y upwards, the icons hanging from their corners beside the row texts.
TEST_F(RenderFixes, StripesStackInTheirHeightsAndHangTheirIcons) {
  std::filesystem::create_directories(dir_.file("fonts"));
  // a black square icon, 40 x 40 units
  dir_.write("fonts/QUADRAT.OCM",
             "#SHOWGRAFIC\n1 0 0\n QUADRAT\n0 0 0\n-1\n0 40 40 0\n21 1\n51 0 0 0\n18 4 0 0 0 40 40 40 40 0\n0\n");
  PageInfo info;
  info.fontDir = dir_.file("fonts");
  setPageInfo(info);
  const std::string pdf = Render(
      "#STRIPEGRAFIC\n1 0 0\n Streifen\n0 0 0\n-2\n0 2200 0 85\n7 4\n 2 100 46 \xAELegende\xAF\n0\n"
      "65 260\n7 4\n 2 100 16 \xAE" "Aktion\xAF\n0\n"
      "58 58\n27 0 50 %FONT%\\QUADRAT.OCM\n7 4\n 2 100 16 \xAE" "Fall\xAF\n0\n");
  const std::vector<Word> w = Words(pdf);
  const Word* legend = Find(w, "Legende");
  const Word* action = Find(w, "Aktion");
  const Word* lcase = Find(w, "Fall");
  ASSERT_TRUE(legend && action && lcase);
  // Baselines: the legend 39 units below the top, the action's row 49 below
  // its top 85 units further down, the case's row 42 below its top 65 further.
  const double d1 = action->y1 - legend->y1, d2 = lcase->y1 - action->y1;
  ASSERT_GT(d1, 0);
  EXPECT_NEAR(d2 / d1, 58.0 / 95.0, 0.02);
  const double unit = d1 / 95.0;
  RenderResult png = renderListToPng(dir_.file("t.JOX"), dir_.path() + "/", dir_.file("t"));
  ASSERT_EQ(png.pages, 1);
  PagePixels page(png.files[0]);
  ASSERT_TRUE(page.ok());
  // The icon spans 50 down to 10 in its row: its middle (y 30) lies 14 units
  // above the row's baseline at 16, at the left edge of the stripe.
  const double left = legend->x0 - 100 * unit;
  const double baseline = lcase->y1 - 2.0;  // the word's box reaches a little below the baseline
  EXPECT_TRUE(page.dark(left + 20 * unit, baseline - 14 * unit));
  EXPECT_FALSE(page.dark(left + 20 * unit, baseline - 48 * unit));  // above the icon, inside the row
  EXPECT_FALSE(page.dark(left + 60 * unit, baseline - 14 * unit));  // right of it
}
