// What an engineer sees on the rendered pages of a small list: the list
// font's symbols, column rules beside the numbers, titles and subscript rows
// that keep their place, pictures and symbols found through the list's own
// paths, the page header and the preview resolution.
#include <gtest/gtest.h>

#include <cairo.h>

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
  // cell width; the cell width follows from the number's box (7 cells).
  const double cw = (big->x1 - big->x0) / 7.0;
  const double left = big->x0 - 6.0 * cw;
  const double rule = left + ruleColumn({" Nr.   Wert    Einheit", "    1   12.50  kN", "    2 1234.00  kNm"}, 6.0) * cw;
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
