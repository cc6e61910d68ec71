// The list renderer: reading every block kind, damaged lists, and the pages it
// writes (checked by reading the PDF back with poppler's pdftotext).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/joxview/jox_document.h"
#include "platform/joxview/jox_render.h"
#include "platform/joxview/jox_text.h"
#include "support/scratch.h"

using namespace joxview;

namespace {

using TempDir = testsupport::ScratchDir;
using testsupport::commandOutput;

// A table, a paragraph block, a graphic and an include of a second list.
const char* kMainList =
    "\n#CONTENTS\n Eingabedaten\n\n"
    "#SHOWTABLE\n 1 0 0\n Lagerangaben\n"
    "1 0 -1 -1 2\n 12 42\n"
    "   Nr   Lager bei x      Typ\n"
    "    1   0.000            fest\n"
    "    2   5.000            verschieblich\n"
    "#END_OF_TEXT\n"
    "\n#SHOWPARA\n0x0\n5\n-1\n Allgemeine Informationen\n#END_OF_TEXT\n0x2004\n0x100\n4\n-1\n"
    " Der Tr\x84ger wird nach Theorie II. Ordnung berechnet.\n#END_OF_TEXT\n0x0\n-1\n"
    "\n\n#SHOWGRAFIC\n1 0 0\n Systemskizze\n0 0 0\n-1\n0 19.0 3.9 0\n"
    "6 0.03\n1 0 2 19 2\n18 3 1 1 2 1 1.5 2\n7 4\n9 9.5 1 9.5 1 210 \xAE" "A\xAF\n"
    "30\n21 1\n61\n52\n20 0\n50 0 0 0\n51 200 0 0\n59\n20 0\n60\n18 4 3 3 4 3 4 3.5 3 3.5\n61\n53\n60\n31\n0\n\n"
    "\n#INCLUDE\n%PROJ%NMSG.JOX\n";

const char* kIncluded =
    "#SHOWTABLE\n1 0 0\n Fehlermeldungen und Warnungen\n0 0 -1 -1\n"
    " Meldung   Berechnung beendet\n#END_OF_TEXT\n";

}  // namespace

TEST(JoxRenderer, WritesPdfAndPngPagesWithTableCellsInOrder)
{
    TempDir dir;
    std::string prefix = dir.path() + "/sys";
    std::string list = dir.write("sys-.JOX", kMainList);
    dir.write("sysNMSG.JOX", kIncluded);

    Document doc = parseList(list, prefix);
    EXPECT_EQ(doc.firstError, "");
    ASSERT_GE(doc.blocks.size(), 5u);

    RenderResult pdf = renderListToPdf(list, prefix, dir.path() + "/list.pdf");
    EXPECT_EQ(pdf.firstError, "");
    ASSERT_EQ(pdf.pages, 1);
    std::string info = commandOutput("pdfinfo '" + dir.path() + "/list.pdf'");
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(info.find("Pages:") + 6)), 1);

    std::string text = commandOutput("pdftotext -layout '" + dir.path() + "/list.pdf' -");
    size_t a = text.find("Lagerangaben"), b = text.find("fest"), c = text.find("verschieblich"),
           d = text.find("Träger"), e = text.find("Berechnung beendet");
    ASSERT_NE(a, std::string::npos) << text;
    ASSERT_NE(b, std::string::npos) << text;
    ASSERT_NE(c, std::string::npos) << text;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_NE(d, std::string::npos) << text;
    EXPECT_LT(c, e);

    RenderResult png = renderListToPng(list, prefix, dir.path() + "/view");
    ASSERT_EQ(png.pages, 1);
    ASSERT_EQ(png.files.size(), 1u);
    EXPECT_EQ(png.files[0], dir.path() + "/view-001.png");
    EXPECT_EQ(access(png.files[0].c_str(), R_OK), 0);
}

TEST(JoxRenderer, NewPageAndLongTablesGiveMorePages)
{
    TempDir dir;
    std::string rows;
    for (int i = 0; i < 150; ++i) rows += " Zeile " + std::to_string(i) + "\n";
    std::string list = dir.write("a.JOX", "#SHOWTEXT\n Seite eins\n#END_OF_TEXT\n#NEWPAGE\n"
                                          "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" + rows + "#END_OF_TEXT\n");
    RenderResult r = renderListToPdf(list, dir.path() + "/", dir.path() + "/a.pdf");
    EXPECT_EQ(r.pages, 4);   // 68 rows a page after the first
    std::string text = commandOutput("pdftotext '" + dir.path() + "/a.pdf' -");
    EXPECT_NE(text.find("Seite 4 von 4"), std::string::npos);
}

// Every form of the list format that writers produce is read without error.
TEST(JoxParser, ReadsEveryWrittenForm)
{
    struct Case { const char* name; const char* list; BlockKind kind; };
    const Case cases[] = {
        {"empty table ends at once", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n", BlockKind::Table},
        {"heading block has no end line",
         "#SHOWTABLE\n 0 2 0\n erste\n zweite\n 0 0 0 0 0\n#CONTENTS\n Kapitel\n", BlockKind::Table},
        {"header with a blank second line", "#SHOWTABLE\n1 2 0\n Titel\n \n Text\n0 0 0 0\n", BlockKind::Table},
        {"layout over two lines with footers",
         "#SHOWTABLE\n0 0 0\n 1 0\n-1 -1 2 0 0 0 0 0 1 1 2\n 10.000000 20.000000\n Kopf\n Zeile\n Fuss1\n Fuss2\n"
         "#END_OF_TEXT\n",
         BlockKind::Table},
        {"thirteen layout integers", "#SHOWTABLE\n1 0 0\n T\n1 1 -1 -1 1 0 0 0 0 0 0 0 2\n 107\n K\n E\n"
                                     " r\n#END_OF_TEXT\n", BlockKind::Table},
        {"graphic without titles, leading blanks, split line",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n0 1 0 1\n0 10 5 0\n 1 0 0\n 1 1\n18 8\n 0 0\n 1 0\n 1 1\n 0 1\n"
         " 0 0\n 1 0\n 1 1\n 0 1\n20 10 \x11 0\n-1\n",
         BlockKind::Graphic},
        {"size code 3", "#SHOWGRAFIC\n0 0 0\n0 0 0\n3\n0 1 0 1\n50\n0\n", BlockKind::Graphic},
        {"embedded picture", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 4096 0 0 \xAE.bmp\xAF\n{00ff\n}\n0\n",
         BlockKind::Graphic},
        {"stripes without actions",
         "#STRIPEGRAFIC\n1 0 0\n Beschreibung der Belastungsstruktur\n0 0 0\n-2\n0 2200 0 85\n2 0 0 \xAEL\xAF\n0\n",
         BlockKind::Graphic},
        {"xy plot", "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 0 1\n0 0 0 0\n1 1 1 1\n0x1 1\n0 0 0\n0x0 1\n0 1\n"
                    "0 0 0\n0x0\n0 1\n1 2\n", BlockKind::XYPlot},
        {"paragraph with options",
         "\n#SHOWPARA\n0x670\n4\n2 0.5\n2 1 2 2\n0x0 2\n2 1\n2 2\n1.5\n1 2\n-1\n Text\n#END_OF_TEXT\n0x1000\n2 0.5\n-1\n",
         BlockKind::Paragraphs},
        {"text", "#SHOWTEXT\n Bemerkung\n#END_OF_TEXT\n", BlockKind::Text},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string list = dir.write("case.JOX", c.list);
        Document doc = parseList(list, dir.path() + "/");
        EXPECT_EQ(doc.firstError, "") << c.name;
        ASSERT_FALSE(doc.blocks.empty()) << c.name;
        EXPECT_EQ(doc.blocks[0].kind, c.kind) << c.name;
        RenderResult r = renderListToPdf(list, dir.path() + "/", dir.path() + "/case.pdf");
        EXPECT_EQ(r.pages, 1) << c.name;
    }
}

TEST(JoxParser, TableLayoutAndFootersAreSplitOut)
{
    TempDir dir;
    std::string list = dir.write("t.JOX", "#SHOWTABLE\n0 0 0\n 1 0\n-1 -1 2 0 0 0 0 0 1 1 2\n 10.5 20\n Kopf\n"
                                          " Zeile\n Fuss1\n Fuss2\n#END_OF_TEXT\n");
    Document doc = parseList(list, dir.path() + "/");
    ASSERT_EQ(doc.blocks.size(), 1u);
    const Table& t = doc.blocks[0].table;
    EXPECT_EQ(t.layout.size(), 13u);
    ASSERT_EQ(t.columns.size(), 2u);
    EXPECT_DOUBLE_EQ(t.columns[0], 10.5);
    EXPECT_EQ(t.columnTitles, std::vector<std::string>{"Kopf"});
    EXPECT_EQ(t.rows, std::vector<std::string>{"Zeile"});
    EXPECT_EQ(t.footer, (std::vector<std::string>{"Fuss1", "Fuss2"}));
}

TEST(JoxParser, DamagedListsRenderWhatTheyCanAndNameTheFirstBadLine)
{
    struct Case { const char* list; const char* where; size_t blocks; };
    const Case cases[] = {
        {"#SHOWTEXT\n gut\n#END_OF_TEXT\n#SHOWTABLE\n1 0\n", ":5:", 2},        // short header record
        {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n#SHOWTEXT\n x\n#END_OF_TEXT\n", ":5:", 2},  // no end line
        {"#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n1 0 0\n", ":7:", 1},          // cut inside a command
        {"#BOGUS\n#SHOWTEXT\n x\n#END_OF_TEXT\n", ":1:", 1},                        // unknown directive
        {"#SHOWTABLE\n99999999 0 0\n", ":2:", 1},                                   // absurd count
        {"#SHOWPARA\n0x0\n4\n-1\n Text\n", ":6:", 1},                               // cut paragraph
        {"#INCLUDE\n%PROJ%../../etc/passwd\n#SHOWTEXT\n x\n#END_OF_TEXT\n", ":2:", 1},  // escaping name
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string list = dir.write("bad.JOX", c.list);
        Document doc = parseList(list, dir.path() + "/");
        EXPECT_NE(doc.firstError.find(c.where), std::string::npos) << c.list << " -> " << doc.firstError;
        EXPECT_EQ(doc.blocks.size(), c.blocks) << c.list;
        RenderResult r = renderListToPdf(list, dir.path() + "/", dir.path() + "/bad.pdf");
        EXPECT_EQ(r.pages, 1);
        EXPECT_EQ(r.firstError, doc.firstError);
    }
}

TEST(JoxParser, IncludesAreBoundedAndMissingOnesAreShown)
{
    TempDir dir;
    dir.write("pSELF.JOX", "#INCLUDE\n%PROJ%SELF.JOX\n");
    Document doc = parseList(dir.path() + "/pSELF.JOX", dir.path() + "/p");
    EXPECT_NE(doc.firstError.find("#INCLUDE"), std::string::npos);

    dir.write("pmain.JOX", "#INCLUDE\n%PROJ%NONE.JOX\n");
    doc = parseList(dir.path() + "/pmain.JOX", dir.path() + "/p");
    EXPECT_EQ(doc.firstError, "");
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(doc.blocks[0].kind, BlockKind::Missing);
}

TEST(JoxText, EscapesBecomeStyledRunsAndSymbolsTheirSigns)
{
    std::vector<joxview::Run> runs = styledRuns("\xCE" "b12\xCE" "r kN \xE5\xCE\\max\xCE" "r cm\xCE/4\xCE" "r");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "12");
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_EQ(runs[1].text, " kN σ");
    EXPECT_EQ(runs[2].text, "max");
    EXPECT_TRUE(runs[2].style.sub);
    EXPECT_TRUE(runs[4].style.sup);

    EXPECT_EQ(plainText("a\xCE{\xCER0xf00}b"), "ab");
    EXPECT_EQ(plainText("a\xCE{U1.7 9.3\nb"), "a\nb");   // unclosed: the line end stays
    EXPECT_EQ(plainText("Tr\x84ger \xC0\xCE" "TM\xCE" "r \xF3 1 \x89 \xF8"), "Träger γM ≤ 1 ‰ °");
    EXPECT_EQ(plainText("x\xCE"), "x");
}

TEST(JoxText, Cp850RunsKeepTheBytesAndTakeOutTheEscapes)
{
    // A heading of the calculation log and a line with bold and a symbol: the
    // screen font draws the bytes itself, so they stay code page 850.
    std::vector<joxview::Run> runs = styledCp850Runs(" \xCE_Berechnung der Lastf\x84lle");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, " ");
    EXPECT_FALSE(runs[0].style.underline);
    EXPECT_EQ(runs[1].text, "Berechnung der Lastf\x84lle");
    EXPECT_TRUE(runs[1].style.underline);

    runs = styledCp850Runs("\xCE" "b\xCE_Lastkollektiv 1\xCEr \xB2P\xCE{U1.7 9.3}");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Lastkollektiv 1");
    EXPECT_TRUE(runs[0].style.bold && runs[0].style.underline);
    EXPECT_EQ(runs[1].text, " \xB2P");
    EXPECT_FALSE(runs[1].style.bold || runs[1].style.underline);
}
