// How the list renderer fills its pages: wide tables split into parts of
// their columns, running text set anew within the type area, headings that
// go to the next page with what they head, column titles repeated on every
// page of a table, column rules broken off at a sub-heading, and the XY-plot
// block read as segments and curve groups.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/joxview/jox_document.h"
#include "platform/joxview/jox_render.h"
#include "platform/joxview/jox_table.h"
#include "support/pdf_words.h"
#include "support/scratch.h"

using namespace joxview;

namespace {

constexpr double kTypeRight = 595.276 - 72.0 / 2.54;   // the right edge of the type area, in points

using Word = testsupport::PdfWord;

// The words of a PDF with their pages (from 1) and boxes.
std::vector<Word> Words(const std::string& pdf)
{
    std::vector<Word> words = testsupport::Pdf_Words(pdf);
    for (Word& w : words) ++w.page;
    return words;
}

std::vector<const Word*> All(const std::vector<Word>& words, const std::string& text)
{
    std::vector<const Word*> out;
    for (const Word& w : words)
        if (w.text == text) out.push_back(&w);
    return out;
}

class PageLayout : public ::testing::Test {
protected:
    RenderResult Render(const std::string& list_text)
    {
        const std::string list = dir_.write("t.JOX", list_text);
        return renderListToPdf(list, dir_.path() + "/", dir_.file("t.pdf"));
    }
    std::string Pdf() const { return dir_.file("t.pdf"); }
    testsupport::ScratchDir dir_{"jox-pages"};
};

// A text right-aligned in ten cells.
std::string Cell(const std::string& s)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%10s", s.c_str());
    return buf;
}

std::string Numbered(const char* before, int k, const char* after)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d%s", before, k, after);
    return buf;
}

}  // namespace

// A table of 2 key fields and 14 value fields of ten cells each (160 cells)
// splits into two parts of at most 106 cells: the point letters and x stand
// in both, every value field in exactly one, each under its title, and a
// column position moves with its field.  The titles ("w3 min") stand two
// cells left of their values, so their first word reaches over the blanks
// of the field before; a title stays whole all the same.
TEST(TableSplit, WideTableFallsIntoPartsWithTheKeyRepeatedInEach)
{
    Table t;
    std::string title = "  Pkt     x", row1 = "  A     0.000", row2 = "        1.500";
    for (int k = 0; k < 14; ++k) {
        title += Cell(Numbered("w", k, " min"));
        row1 += Cell(Numbered("", k, ".000"));
        row2 += Cell(Numbered("", k, ".500"));
    }
    t.columnTitles = {title};
    t.rows = {row1, row2};
    const std::vector<TableLine> lines = tableLines(t);
    const std::vector<double> columns = {40.5};   // before the field of the value 2, which ends in cell 42
    for (size_t most = 60; most <= 106; most += 2) {
        SCOPED_TRACE(most);
        const std::vector<TablePart> parts = splitTable(lines, columns, 1, most);
        ASSERT_GE(parts.size(), 2u);
        std::multiset<int> seen;
        for (const TablePart& p : parts) {
            EXPECT_LE(p.chars, most);
            ASSERT_EQ(p.lines.size(), 3u);
            EXPECT_EQ(p.lines[0].plain.substr(0, 11), "  Pkt     x");
            EXPECT_EQ(p.lines[1].plain.substr(0, 13), "  A     0.000");
            EXPECT_EQ(p.lines[2].plain.substr(0, 13), "        1.500");
            const std::string& head = p.lines[0].plain;
            EXPECT_LT(head.find('w'), head.find(" min")) << head;   // no title cut off from its first word
            for (size_t at = head.find('w'); at != std::string::npos; at = head.find('w', at + 1)) {
                const size_t end = head.find(" min", at);
                ASSERT_NE(end, std::string::npos) << head;
                const int k = std::stoi(head.substr(at + 1, end - at - 1));
                seen.insert(k);
                // the value ends two cells after its title
                const std::string value = Numbered("", k, ".000");
                const size_t valueEnd = end + 4 + 2;
                ASSERT_LE(valueEnd, p.lines[1].plain.size()) << head;
                EXPECT_EQ(p.lines[1].plain.substr(valueEnd - value.size(), value.size()), value) << head;
            }
        }
        EXPECT_EQ(seen.size(), 14u);
        for (const int k : seen) EXPECT_EQ(seen.count(k), 1u) << k;
        EXPECT_EQ(parts[0].columns, std::vector<double>{40.5});
    }
    // a table that fits stays whole
    EXPECT_EQ(splitTable(lines, columns, 1, 200).size(), 1u);
}

// An envelope table of the internal forces whose titles stand three cells
// left of their values: every part shows whole titles, a name followed by
// "min" or "max".
TEST(TableSplit, TitlesOfAResultTableStayWhole)
{
    Table t;
    t.columnTitles = {"Pkt       x     N min    V\xC1 min    V\xD3 min     T min    M\xC1 min    M\xD3 min    Tt min    Tw min"
                      "    MW min    WK min     B min     N max    V\xC1 max    V\xD3 max     T max    M\xC1 max    M\xD3 max"
                      "    Tt max    Tw max    MW max    WK max     B max"};
    t.unitLines = {"           [m]      [kN]      [kN]      [kN]     [kNm]     [kNm]     [kNm]     [kNm]     [kNm]     [kNm]"
                   "      [kN]    [kNm\xFD]      [kN]      [kN]      [kN]     [kNm]     [kNm]     [kNm]     [kNm]     [kNm]"
                   "     [kNm]      [kN]    [kNm\xFD]"};
    t.rows = {"   A     0.000     0.000     0.000    39.375     0.000     0.000     0.000     0.000     0.000     0.000"
              "     0.000     0.000     0.000     0.000    47.250     0.000     0.000     0.000     0.000     0.000"
              "     0.000     0.000     0.000"};
    const std::vector<TablePart> parts = splitTable(tableLines(t), {}, 2, 106);
    ASSERT_GE(parts.size(), 2u);
    size_t titles = 0;
    for (const TablePart& p : parts) {
        std::istringstream words(p.lines[0].plain);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        ASSERT_GE(w.size(), 4u) << p.lines[0].plain;
        EXPECT_EQ(w[0], "Pkt");
        EXPECT_EQ(w[1], "x");
        ASSERT_EQ(w.size() % 2, 0u) << p.lines[0].plain;
        for (size_t k = 2; k < w.size(); k += 2) {
            EXPECT_TRUE(w[k + 1] == "min" || w[k + 1] == "max") << p.lines[0].plain;
            ++titles;
        }
    }
    EXPECT_EQ(titles, 22u);
}

// Notes that the writer broke for a wider page are set anew as a paragraph
// within the type area; a word divided at the writer's line end is whole
// again.
TEST_F(PageLayout, LongNotesAreSetAnewWithinTheTypeArea)
{
    const std::string long_line =
        " CPX, CPY und CPZ beschreiben die Lager f\x81r die Kraftgr\x94\xE1" "en in der indizierten Richtung. CMX, CMY "
        "und CMZ beschreiben die Momenten-";
    const RenderResult r = Render("#SHOWTABLE\n 1 0 2\n Punktlager\n" + long_line +
                                  "\n einspannung um die indizierten Achsen und noch einiges mehr an Text.\n"
                                  " 0 0 -1 -1\n Zeile\n#END_OF_TEXT\n");
    ASSERT_EQ(r.pages, 1) << r.firstError;
    const std::vector<Word> w = Words(Pdf());
    ASSERT_FALSE(w.empty());
    for (const Word& x : w) EXPECT_LE(x.x1, kTypeRight + 0.5) << x.text;
    EXPECT_EQ(All(w, "Momenteneinspannung").size(), 1u);
    EXPECT_TRUE(All(w, "Momenten-").empty());
    // the words keep their order
    std::string text;
    for (const Word& x : w) text += x.text + " ";
    EXPECT_NE(text.find("beschreiben die Momenteneinspannung um die indizierten Achsen"), std::string::npos) << text;
}

// A chapter title and a table's title that would end page 1 go to page 2
// with the table's column titles and first rows; the table runs on to page
// 3 and shows its column titles there again.
TEST_F(PageLayout, HeadingsGoWithWhatTheyHeadAndColumnTitlesRepeat)
{
    std::string list = "#SHOWTEXT\n";
    for (int k = 0; k < 68; ++k) list += " Fuellzeile " + std::to_string(k) + "\n";
    list += "#END_OF_TEXT\n\n#CONTENTS\n Kapitelanfang\n\n#SHOWTABLE\n 1 0 0\n Tabellentitel\n1 1 -1 -1\n"
            "   Nr     Wert\n    -       kN\n";
    for (int k = 0; k < 120; ++k) list += "    " + std::to_string(k) + "   " + std::to_string(k) + ".00\n";
    list += "#END_OF_TEXT\n";
    const RenderResult r = Render(list);
    ASSERT_EQ(r.pages, 3) << r.firstError;
    const std::vector<Word> w = Words(Pdf());
    const std::vector<const Word*> filler = All(w, "67");
    ASSERT_FALSE(filler.empty());
    const double lastFiller = filler.front()->y1;
    ASSERT_EQ(filler.front()->page, 1);
    for (const char* heading : {"Kapitelanfang", "Tabellentitel"}) {
        const std::vector<const Word*> h = All(w, heading);
        ASSERT_EQ(h.size(), 1u) << heading;
        EXPECT_EQ(h[0]->page, 2) << heading << " (page 1 ends at " << lastFiller << ")";
    }
    std::set<int> titlePages, unitPages;
    for (const Word* x : All(w, "Wert")) titlePages.insert(x->page);
    for (const Word* x : All(w, "kN")) unitPages.insert(x->page);
    EXPECT_EQ(titlePages, (std::set<int>{2, 3}));
    EXPECT_EQ(unitPages, (std::set<int>{2, 3}));
    // the rows on page 3 follow its column titles
    const std::vector<const Word*> titles = All(w, "Wert");
    const Word* last = All(w, "119.00").front();
    EXPECT_EQ(last->page, 3);
    EXPECT_LT(titles.back()->y1, last->y0);
}

// However many rows a table has, the last one never stands alone on the
// page the table runs onto: the row before it goes with it.
TEST_F(PageLayout, TheLastRowOfATableNeverStandsAloneOnAPage)
{
    int runOn = 0;
    for (int n = 40; n <= 100; ++n) {
        std::string list = "#SHOWTABLE\n 1 0 0\n Tabellentitel\n1 1 -1 -1\n   Nr     Wert\n    -       kN\n";
        for (int k = 0; k < n; ++k) list += "    " + std::to_string(k) + "   " + std::to_string(k) + ".00\n";
        list += "#END_OF_TEXT\n";
        const RenderResult r = Render(list);
        ASSERT_GE(r.pages, 1) << r.firstError;
        if (r.pages == 1) continue;
        ++runOn;
        const std::vector<Word> w = Words(Pdf());
        int rows = 0;
        for (const Word& x : w)
            if (x.page == size_t(r.pages) && x.text.size() > 3 && x.text.compare(x.text.size() - 3, 3, ".00") == 0) ++rows;
        EXPECT_GE(rows, 2) << n << " rows";
    }
    EXPECT_GT(runOn, 5);   // the loop reached tables that run onto a second page
}

// The rule of a column stands between the numbers of the rows and breaks
// off at a sub-heading row whose text runs across it.
TEST_F(PageLayout, ColumnRuleBreaksOffAtASubHeadingRow)
{
    const std::string list = dir_.write(
        "r.JOX", "#SHOWTABLE\n1 0 0\n Werte\n1 0 -1 -1 1\n 6.0\n Nr.   Wert    Einheit\n    1   12.50  kN\n"
                 " \xCE" "bZwischentitelzeile quer ueber die Spalten\xCEr\n    2 1234.00  kNm\n#END_OF_TEXT\n");
    const RenderResult pdf = renderListToPdf(list, dir_.path() + "/", dir_.file("r.pdf"));
    ASSERT_EQ(pdf.pages, 1) << pdf.firstError;
    const RenderResult png = renderListToPng(list, dir_.path() + "/", dir_.file("r"));
    ASSERT_EQ(png.pages, 1);
    const std::vector<Word> w = Words(dir_.file("r.pdf"));
    const std::vector<const Word*> big = All(w, "1234.00"), head = All(w, "Zwischentitelzeile");
    ASSERT_EQ(big.size(), 1u);
    ASSERT_EQ(head.size(), 1u);
    // the grid from the number's box: "1234.00" fills the cells 5 to 11 of its row text
    const double cw = (big[0]->x1 - big[0]->x0) / 7.0, left = big[0]->x0 - 5.0 * cw;
    const double rule = left + ruleColumn({"Nr.   Wert    Einheit", "   1   12.50  kN", "   2 1234.00  kNm"}, 7.0) * cw;
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.files[0].c_str());
    ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS);
    auto darkRows = [&](double y0, double y1) {
        int n = 0, rows = 0;
        for (double y = y0; y < y1; y += 72.0 / 150.0, ++rows) {
            bool dark = false;
            for (double dx = -0.5; dx <= 0.5; dx += 0.25) {
                const int px = int((rule + dx) * 150.0 / 72.0), py = int(y * 150.0 / 72.0);
                const unsigned char* row = cairo_image_surface_get_data(img) + size_t(py) * size_t(cairo_image_surface_get_stride(img));
                const uint32_t v = reinterpret_cast<const uint32_t*>(row)[px];
                dark = dark || int((v >> 16) & 255) + int((v >> 8) & 255) + int(v & 255) < 3 * 225;
            }
            n += dark;
        }
        return double(n) / std::max(rows, 1);
    };
    const std::vector<const Word*> one = All(w, "12.50");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_GT(darkRows(one[0]->y0, one[0]->y1), 0.9);     // the rule beside the numbers
    EXPECT_LT(darkRows(head[0]->y0, head[0]->y1), 0.6);   // not through the sub-heading
    cairo_surface_destroy(img);
}

// The x record names the segments with both abscissae; every curve gives a
// pair of values per segment, and a group keeps its range.
TEST(JoxParser, XYPlotKeepsItsSegmentsAndCurveGroups)
{
    testsupport::ScratchDir dir("jox-xy");
    const std::string list = dir.write(
        "p.JOX", "#SHOWXYPLOT\n 1 0 0\n Schnittgr\x94\xE1" "en\n0 0.00 0.00 0.00\n2 0 6\n65 0 66 3\n66 3 67 6\n"
                 "0x40 2\n0 0 0\n0x6039 1\n-45 25.3\n 0 0 1\n M  min -45.000\n0x135007f\n0 25.3\n25.3 -45\n"
                 " 0 0 0\n0x603c 2\n-2 2\n 0 0 0\n0x34021f\n-1 -2\n-2 -1\n 0 0 0\n0x34041f\n1 2\n2 1\n");
    const Document doc = parseList(list, dir.path() + "/");
    ASSERT_EQ(doc.firstError, "");
    ASSERT_EQ(doc.blocks.size(), 1u);
    const XYPlot& p = doc.blocks[0].plot;
    ASSERT_EQ(p.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(p.segments[1].startT, 3);
    EXPECT_DOUBLE_EQ(p.segments[1].endT, 6);
    EXPECT_EQ(p.segments[1].endIndex, 67);
    EXPECT_EQ(p.flags, 0x40);
    ASSERT_EQ(p.groups.size(), 2u);
    EXPECT_EQ(p.groups[0].style, 0x6039);
    EXPECT_DOUBLE_EQ(p.groups[0].low, -45);
    EXPECT_DOUBLE_EQ(p.groups[0].high, 25.3);
    ASSERT_EQ(p.groups[0].curves.size(), 1u);
    EXPECT_EQ(p.groups[0].curves[0].start, (std::vector<double>{0, 25.3}));
    EXPECT_EQ(p.groups[0].curves[0].end, (std::vector<double>{25.3, -45}));
    ASSERT_EQ(p.groups[1].curves.size(), 2u);
    EXPECT_EQ(p.groups[1].curves[1].flags, 0x34041f);
    EXPECT_EQ(p.groups[1].curves[1].end, (std::vector<double>{2, 1}));
}
