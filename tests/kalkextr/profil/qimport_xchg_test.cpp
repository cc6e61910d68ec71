// Exchange with the cross-section program (a shell script stands in for it
// and leaves the fixture), the exchange file's reader and writers, renaming
// a section, its output-list text and its wall geometry queries.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/qimport_geom.h"
#include "kalkextr/profil/qimport_print.h"
#include "kalkextr/profil/qimport_xchg.h"
#include "kalkextr/qimport_fixture.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/environment.h"

namespace {

class QimportXchg : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Make_Scratch_Folder();
    ASSERT_FALSE(dir_.empty());
    Set_Workfile_Prefix((dir_ + "/BEAM7").c_str());
    unsetenv("EXEC");
    Set_CurOb_Basicname("");
    Clear_Imported_List();
  }
  void TearDown() override {
    Clear_Imported_List();
    unsetenv("EXEC");
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  // The stand-in program: notes its arguments and whether it was handed an
  // exchange file, then leaves the fixture there (unless told not to).
  void Install_Program(bool answers = true) {
    const std::string molt = dir_ + "/exec/9T-MOLT";
    std::system(("mkdir -p '" + molt + "'").c_str());
    std::ofstream(molt + "/Q.EXE") << "#!/bin/sh\n"
                                   << "echo \"$@\" > '" << dir_ << "/args.txt'\n"
                                   << "if [ -f \"$2\" ]; then cp \"$2\" '" << dir_ << "/handed.txt'; fi\n"
                                   << (answers ? "cp '" + Qimport_Fixture_Path() + "' \"$2\"\n" : "rm -f \"$2\"\n");
    chmod((molt + "/Q.EXE").c_str(), 0755);
    setenv("EXEC", (dir_ + "/exec").c_str(), 1);
  }
  std::string Args() { return Read_Text_File(dir_ + "/args.txt"); }
  std::string dir_;
};

TEST_F(QimportXchg, ProgramMissingRunsAndAnswers) {
  // Not installed: null, nothing added.
  EXPECT_EQ(Run_QImport(1, nullptr), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 0);
  Install_Program();
  // A new section: the program starts without an exchange file and its
  // answer becomes a new record of the list.
  QImportSection* r = Run_QImport(1, nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(r->kind, 1);
  EXPECT_STREQ(r->name, "Kasten mit Steife       ");
  const std::string fixture = Read_Text_File(Qimport_Fixture_Path());
  EXPECT_EQ(std::string(r->text), fixture);
  EXPECT_EQ(r->length, static_cast<int>(fixture.size()) + 1);
  // The exchange file is named from the whole component identifier, so
  // that BEAM7 and BEAM8 of one folder never share it; the extended
  // exchange is still off.
  const std::string path = dir_ + "/BEAM7XPRT.TMP";
  EXPECT_EQ(Get_QImport_Exchange_Path(), path);
  EXPECT_EQ(Args(), "1 " + path + " 9T-GLIN 0\n");
  EXPECT_FALSE(std::ifstream(dir_ + "/handed.txt").good());
  // An existing thin-walled section is handed over as its text.
  Set_QImport_Caller_Name("9T-BRELS");
  ASSERT_EQ(Run_QImport(1, r), r);
  EXPECT_EQ(Read_Text_File(dir_ + "/handed.txt"), fixture);
  EXPECT_EQ(Args(), "1 " + path + " 9T-BRELS 0\n");
  // A thick-walled one with mode 1 is not.
  std::remove((dir_ + "/handed.txt").c_str());
  r->kind = 2;
  Run_QImport(1, r);
  EXPECT_FALSE(std::ifstream(dir_ + "/handed.txt").good());
  // The program ends without an answer: the record stays as it was.
  Install_Program(false);
  r->kind = 1;
  Rename_Imported_Section(r, "vorher");
  EXPECT_EQ(Run_QImport(1, r), r);
  EXPECT_STREQ(r->name, "vorher                  ");
  EXPECT_EQ(Run_QImport(1, nullptr), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 1);
}

TEST_F(QimportXchg, ExchangeFileReaderRefusesOtherNames) {
  const std::string fixture = Read_Text_File(Qimport_Fixture_Path());
  const std::string path = Get_QImport_Exchange_Path();
  QImportSection* r = New_Imported_Section();
  struct Case {
    std::string from, to;
    int kind;
  } cases[] = {{"", "", 1},
               {"Kasten mit Steife       \xAF", "Kasten mit Steife      \xAF", 0},
               {"Kasten mit Steife       \xAF", "Kasten mit Steife        \xAF", 0},
               {"OBJECT", "OBJEKT", 0},
               {"1 0 1\n", "1 x 1\n", 0}};
  for (const Case& c : cases) {
    std::string text = fixture;
    if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
    std::ofstream(path, std::ios::binary) << text;
    Read_QImport_Exchange_File(r);
    EXPECT_EQ(r->kind, c.kind) << c.to;
    EXPECT_EQ(r->length > 0, c.kind == 1) << c.to;
  }
  // Every prefix that ends before the name's closing quote is unreadable.
  const size_t close = fixture.find('\xAF');
  for (size_t n = 0; n < close; ++n) {
    std::ofstream(path, std::ios::binary) << fixture.substr(0, n);
    Read_QImport_Exchange_File(r);
    ASSERT_EQ(r->kind, 0) << n;
    EXPECT_EQ(r->text, nullptr);
  }
  std::remove(path.c_str());
  Read_QImport_Exchange_File(r);
  EXPECT_EQ(r->kind, 0);
  Read_QImport_Exchange_File(nullptr);
}

TEST_F(QimportXchg, WritersOfOwnDescriptions) {
  const QImportNodeRecord nodes[2] = {{1, 0.0, 0.0}, {2, 10.0, 0.5}};
  const QImportLineRecord lines[1] = {{1, 1, 2, 0, 1.0, 2.0, 0.0, 15.0, 0.0, 0.5, 0, 0, 0}};
  QImportFemRecord fem{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  QImportSectionSource s{nullptr, 0, 2, 1, nodes, lines, &fem};
  QImportSection* r = Export_QImport_Section(&s);
  ASSERT_NE(r, nullptr);
  const std::string t = r->text;
  EXPECT_STREQ(r->name, "QImport                 ");
  EXPECT_NE(t.find("\nOBJECT\n1 1000 1001\n\xAEQImport                 \xAF\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\nNODES 2\n1 0 0\n2 10 0.5\n\nLINES 1\n1 1 2 1.5\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\nNEWLINES\n1 1 2 0 0 1 2 0 0 0.5 0 0 0 1 15 0 0\n -1\n12 1 2 3 4 5 6 7 8 9 10\n"),
            std::string::npos)
      << t;
  fem.count = -3;
  r = Export_QImport_Section(&s);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(std::string(r->text).find(" -1\n") , std::string::npos);
  EXPECT_EQ(std::string(r->text).find(" -1\n-3"), std::string::npos) << "no FEM line for a count below 1";
  const QImportSectionSource none{"X", 5, 0, 1, nodes, lines, nullptr};
  EXPECT_EQ(Export_QImport_Section(&none), nullptr);
}

TEST_F(QimportXchg, RenameKeepsTheData) {
  const std::string fixture = Read_Text_File(Qimport_Fixture_Path());
  QImportSection* r = Add_Imported_Text(fixture);
  double A0 = 0;
  ASSERT_EQ(Get_Imported_Section_Value(r, ".A__", &A0), 1);
  ASSERT_EQ(Rename_Imported_Section(r, "Hohlkasten H40 mit Steife aussen"), 1);
  EXPECT_STREQ(r->name, "Hohlkasten H40 mit Steif");
  std::string expect = fixture;
  expect.replace(expect.find("Kasten mit Steife       "), 24, "Hohlkasten H40 mit Steif");
  EXPECT_EQ(std::string(r->text), expect);
  EXPECT_EQ(r->length, static_cast<int>(fixture.size()) + 1);
  double A1 = 0;
  EXPECT_EQ(Get_Imported_Section_Value(r, ".A__", &A1), 1);
  EXPECT_EQ(A1, A0);
  // The store keeps the new name.
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  ASSERT_EQ(Load_Imported_Sections(-1), 1);
  ASSERT_EQ(Count_Imported_Sections(), 1);
  EXPECT_STREQ(Get_Imported_Section_By_Number(1)->name, "Hohlkasten H40 mit Steif");
  EXPECT_EQ(std::string(Get_Imported_Section_By_Number(1)->text), expect);
  // Without an OBJECT block only the record's name changes.
  QImportSection* bare = Add_Imported_Text("\nNODES 0\n");
  EXPECT_EQ(Rename_Imported_Section(bare, "kurz"), 0);
  EXPECT_STREQ(bare->name, "kurz                    ");
  EXPECT_EQ(Rename_Imported_Section(nullptr, "x"), 0);
  EXPECT_EQ(Rename_Imported_Section(bare, nullptr), 0);
}

TEST_F(QimportXchg, EditImportOfATypeRecord) {
  QTyp q{};
  QTyp_Init(&q);
  EXPECT_EQ(QTyp_Edit_Import(&q), 0);
  q.type = SECTION_TYPE_QIMPORT;
  q.import = nullptr;
  // Not installed: the record keeps having no section.
  EXPECT_EQ(QTyp_Edit_Import(&q), 1);
  EXPECT_EQ(q.import, nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 0);
  Install_Program();
  EXPECT_EQ(QTyp_Edit_Import(&q), 1);
  ASSERT_NE(q.import, nullptr);
  EXPECT_EQ(q.import->uses, 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  // The same answer again: merged into the record's own section.
  QImportSection* before = q.import;
  EXPECT_EQ(QTyp_Edit_Import(&q), 1);
  EXPECT_EQ(q.import, before);
  EXPECT_EQ(q.import->uses, 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_NE(Read_Text_File(Workfile_Name("MOLT.EIN")).find("#Q000001"), std::string::npos);
  QTyp_Release_Import(&q);
}

std::string Printed(void (*print)(FILE*, const QImportSection*, int), const QImportSection* r, int flags) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  print(f, r, flags);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST_F(QimportXchg, OutputListText) {
  const std::string fixture = Read_Text_File(Qimport_Fixture_Path());
  QImportSection* r = Add_Imported_Text(fixture);
  // Extended printer: the outline picture (as wide as the outline is
  // high: 4.5 by 31.2/42 of it) and the values.
  std::string s = Printed(Print_Imported_Section_Newlines, r, 3);
  EXPECT_EQ(s.rfind("#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Kasten mit Steife       \n importiert aus dem Programm "
                    "\xCEH\xCE_9T-MOLT\xCEr,  Typ: d\x81nnwandig\n 0 0 -1 -1 0\n",
                    0),
            0u)
      << s;
  EXPECT_NE(s.find(" Querschnittsbreite/h\x94he:  b = 31.20 cm, h = 42.00 cm\n"), std::string::npos) << s;
  char frame[80];
  std::snprintf(frame, sizeof frame, "%f %f %f %f\n", 0.0, 4.5 * 31.2 / 42, 0.0, 4.5);
  EXPECT_NE(s.find(std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n") + frame), std::string::npos) << s;
  EXPECT_NE(s.find(" Querschnittsfl\x84" "che         A   =       223.00 cm\xCE/2\xCEr\n"), std::string::npos) << s;
  EXPECT_EQ(s.find(" Biegetr\x84gheitsmoment"), std::string::npos) << "a value the block lacks";
  // Line printer: a wide section gets a frame 7 wide; the section without
  // .EY_ has no axes.
  QImportSection* flat = Add_Imported_Text(
      "\nOBJECT\n1 0 1\n\xAE" "flach                   \xAF\nNODES 3\n1 0 0\n2 30 0\n3 30 5\nLINES 2\n1 1 2 1\n"
      "2 2 3 1\nVALUES\n.W1+ -12.5\n");
  s = Printed(Print_Imported_Section_Lines, flat, 4);
  EXPECT_EQ(s.find("Sonderquerschnitt"), std::string::npos);
  EXPECT_EQ(s.find("\xAES\xAF"), std::string::npos);
  EXPECT_NE(s.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n"), std::string::npos) << s;
  // The framed area is 1.5 times W H; the size number 1000 * 7 * 7 H / W.
  double W = 30 + 1, H = 5 + 1;
  const double c = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
  W += c;
  H += c;
  std::snprintf(frame, sizeof frame, "\n%d\n", static_cast<int>(1000 * 7 * 7 * H / W));
  EXPECT_NE(s.find(frame), std::string::npos) << s;
  EXPECT_NEAR((W * H), 1.5 * 31 * 6, 1e-9);
  EXPECT_NE(s.find(" \xCE\x62   2\xCEr    300.0     0.0\n"), std::string::npos) << s;
  s = Printed([](FILE* f, const QImportSection* q, int) { Print_Imported_Section_Values(f, q); }, flat, 0);
  EXPECT_NE(s.find("     Widerstandsmoment          W\xC1+ =        12.50 cm\xCE/3\xCEr\n"), std::string::npos) << s;
  EXPECT_NE(s.find("Typ: dickwandig (ohne Abbildung)\n"), std::string::npos);
  // Only marked records are printed.
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  Clear_Imported_Section_Marks();
  Print_Marked_Imported_Sections(f, 3);
  std::fflush(f);
  EXPECT_EQ(len, 0u);
  Mark_Imported_Section(r);
  Print_Marked_Imported_Sections(f, 3);
  std::fclose(f);
  EXPECT_NE(std::string(buf, len).find("Kasten mit Steife"), std::string::npos);
  std::free(buf);
}

TEST_F(QimportXchg, WallGeometryQueries) {
  QImportSection* box = Add_Imported_Text(Read_Text_File(Qimport_Fixture_Path()));
  QImportSection* other = Add_Imported_Text(Read_Text_File(Qimport_Fixture_Path()));
  EXPECT_EQ(Load_Imported_Section_Lines(box), 6);
  EXPECT_EQ(Get_Imported_Line_Corner_Count(box, 0), 4);
  EXPECT_EQ(Get_Imported_Line_Corner_Count(other, 0), 0);
  EXPECT_EQ(Get_Imported_Line_Corner_Count(box, 6), 0);
  // Line 3 runs up the right web (+z): its right side faces +y.
  QImportVector n{}, p{};
  ASSERT_EQ(Get_Imported_Line_Side_Normal(box, 2, 0, &n), 1);
  EXPECT_NEAR(n.x, 1, 1e-12);
  EXPECT_NEAR(n.y, 0, 1e-12);
  int flag = 0;
  ASSERT_EQ(Get_Imported_Line_Corner(box, 2, 1, &flag, &p, &n), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_NEAR(p.x, 15.6, 1e-12);
  EXPECT_NEAR(p.y, 20 + 0.48655, 1e-12);  // relative to the centroid
  EXPECT_NEAR(n.x, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(n.y, std::sqrt(0.5), 1e-12);

  // Polygons: a square and a half disc whose arc is a quarter circle.
  const double s = 1.0 - std::sqrt(0.5);  // sagitta / chord of a quarter circle of radius 1
  char text[400];
  std::snprintf(text, sizeof text,
                "\nOBJECT\n2 0 1\n\xAEpoly                    \xAF\nPOLYS 1\n4\n1 0 0 0\n2 2 0 0\n3 2 2 0\n4 0 2 0\n"
                "2\n1 0 0 %.12f\n2 %.12f %.12f 0\n",
                s / std::sqrt(2.0), std::sqrt(0.5), std::sqrt(0.5));
  QImportSection* poly = Add_Imported_Text(text, 2);
  ASSERT_EQ(Load_Imported_Section_Polygons(poly), 2);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(poly, 0), 4);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(poly, 1), 2 + 7);
  // The inserted points lie on the arc, which bulges to the left of the
  // chord: on the circle of radius sqrt(1/2) about (sqrt(1/2), 0).
  for (int k = 1; k <= 7; ++k) {
    int t = 0;
    QImportVector q{}, d{};
    ASSERT_EQ(Get_Imported_Polygon_Corner(poly, 1, k, &t, &q, &d), 1);
    EXPECT_NEAR(std::hypot(q.x - std::sqrt(0.5), q.y), std::sqrt(0.5), 1e-9) << k;
    EXPECT_GT(q.y, q.x) << k;
  }
  int turn = 0;
  QImportVector b{};
  ASSERT_EQ(Get_Imported_Polygon_Corner(poly, 0, 0, &turn, &p, &b), 1);
  EXPECT_EQ(std::abs(turn), 1);
  EXPECT_NEAR(std::hypot(b.x, b.y), 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(b.x), std::sqrt(0.5), 1e-12);
  ASSERT_EQ(Get_Imported_Polygon_Edge_Normal(poly, 0, 0, &n), 1);
  EXPECT_NEAR(n.x, 0, 1e-12);
  EXPECT_NEAR(n.y, -1, 1e-12);
  // 150 polygons are held to 100.
  std::string many = "\nPOLYS 150\n";
  for (int i = 0; i <= 150; ++i) many += "1\n1 0 0 0\n";
  QImportSection* lots = Add_Imported_Text(many, 2);
  EXPECT_EQ(Load_Imported_Section_Polygons(lots), 100);
}

}  // namespace
