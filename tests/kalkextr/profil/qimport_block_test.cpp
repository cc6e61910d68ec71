// Imported special sections through the working file into the line model:
// the welded box with a stiffener calculated against its wall model, every
// truncated block refused with the line model left invalid, and the
// reader's limits, names, extended rows and given values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/qimport_xchg.h"
#include "kalkextr/qimport_fixture.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/workfile.h"

namespace {

class QimportBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Make_Scratch_Folder();
    ASSERT_FALSE(dir_.empty());
    Set_Workfile_Prefix((dir_ + "/K001").c_str());
    unsetenv("EXEC");
    Clear_Imported_List();
    Reset_Linienmodell_Cache();
  }
  void TearDown() override {
    Clear_Imported_List();
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  // Builds the line model of imported section n from a working file.
  static int Build(FILE* working, int n = 1, FILE* msg = nullptr) {
    Reset_Linienmodell_Cache();
    CalcSection s{};
    s.kind = CALC_SECTION_IMPORTED;
    char name[40];
    std::snprintf(name, sizeof name, "    #Q%06d", n);
    return Get_Profil_Linienmodell(&s, name, nullptr, 1, working, msg);
  }
  std::string dir_;
};

TEST_F(QimportBlock, BoxWithStiffenerAgainstItsWallModel) {
  Add_Imported_Text(Read_Text_File(Qimport_Fixture_Path()));
  ASSERT_EQ(Write_Sonderquerschnitt_File(), 1);
  FILE* f = Open_Sonderquerschnitt_File("r");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Build(f), 0);
  std::fclose(f);
  EXPECT_GT(Get_Linienmodell()->axis_type, 0);
  EXPECT_EQ(Get_Linienmodell()->n_lines, 6);
  // Wall model: flanges 2 cm at z = -+20, webs 1.2 cm at y = -+15, the
  // stiffener 1 cm from the lower flange's inner face (z = -19) to z = -12.
  const double A_box = 31.2 * 42 - 28.8 * 38, A_st = 7 * 1.0;
  const double A = A_box + A_st;
  const double z_st = -15.5;
  const double z_S = A_st * z_st / A;
  const double I_y0 = (31.2 * std::pow(42, 3) - 28.8 * std::pow(38, 3)) / 12 + 1.0 * std::pow(7, 3) / 12 +
                      A_st * z_st * z_st;
  const double I_y = I_y0 - A * z_S * z_S;
  // Torsion: the cell by Bredt's formula on the mid-lines and the open
  // terms t^3 L / 3 of all walls.
  const double A_m = 30.0 * 40.0, ds_t = 2 * 30 / 2.0 + 2 * 40 / 1.2;
  const double I_T = 4 * A_m * A_m / ds_t + (60 * 8 + 80 * std::pow(1.2, 3) + 8 * 1.0) / 3;
  // Warping of the box (the stiffener lies on the symmetry axis through the
  // shear centre, where omega is 0): omega is linear along every wall, 0 at
  // its middle and w_c = b h / 4 (h t_f - b t_w) / (h t_f + b t_w) at the
  // corners, so C_M = 2/3 w_c^2 (b t_f + h t_w).
  const double b = 30, h = 40, t_f = 2, t_w = 1.2;
  const double w_c = b * h / 4 * (h * t_f - b * t_w) / (h * t_f + b * t_w);
  const double C_M = 2.0 / 3.0 * w_c * w_c * (b * t_f + h * t_w);
  const DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_SectionValues& v = sec->values;
  EXPECT_STREQ(sec->name, "Kasten mit Steife       ");
  EXPECT_NEAR(v.A, A, 1e-7 * A);  // nodes pass through single precision
  EXPECT_NEAR(v.z_S, z_S, 1e-7);
  EXPECT_NEAR(v.I_eta, I_y, 1e-6 * I_y);
  EXPECT_NEAR(v.I_T, I_T, 0.01 * I_T);
  EXPECT_NEAR(v.C_M, C_M, 0.005 * C_M);
  EXPECT_NEAR(v.y_M, 0.0, 1e-6);

  // The same through the cross-section type record.
  QTyp q{};
  QTyp_Init_Imported(&q, 0, 110, Get_Imported_Section_By_Number(1));
  Reset_Linienmodell_Cache();
  DWQB_Reset_Section();
  EXPECT_EQ(QTyp_Calc_Section_Values(&q, 0.0, nullptr, 1), 1);
  EXPECT_NEAR(DWQB_Get_Section()->values.A, A, 1e-7 * A);
  QTyp_Release_Import(&q);
}

TEST_F(QimportBlock, EveryTruncatedBlockIsRefused) {
  Add_Imported_Text(Read_Text_File(Qimport_Fixture_Path()));
  ASSERT_EQ(Write_Sonderquerschnitt_File(), 1);
  const std::string full = Read_Text_File(Workfile_Name("MOLT.EIN"));
  const std::string label = "#Q000001\n";
  const size_t body = full.find(label) + label.size();
  // The block reads once its last line row has its thickness.
  const size_t last = full.rfind(" 6 2 6 ");
  ASSERT_NE(last, std::string::npos);
  const size_t complete = last + std::string(" 6 2 6 ").size() + 1;
  const std::string path = dir_ + "/cut.ein";
  for (size_t n = 0; n + 1 < full.size(); ++n) {
    if (n < body) continue;
    FILE* f = std::fopen(path.c_str(), "w");
    std::fwrite(full.data(), 1, n, f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "r");
    const int rc = Build(f);
    std::fclose(f);
    if (n < complete) {
      ASSERT_EQ(rc, 99) << "prefix of " << n << " bytes";
      EXPECT_EQ(Get_Linienmodell()->axis_type, 0);
      EXPECT_EQ(DWQB_Get_Section()->n_table_lines, 0);
    } else {
      EXPECT_EQ(rc, 0) << "prefix of " << n << " bytes";
    }
  }
  // A label that is not in the file, no file at all.
  FILE* f = Open_Sonderquerschnitt_File("r");
  EXPECT_EQ(Build(f, 2), 99);
  std::fclose(f);
  EXPECT_EQ(Build(nullptr), 99);
  // The list is as it was.
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(Get_Imported_Section_By_Number(1)->length, static_cast<int>(Read_Text_File(Qimport_Fixture_Path()).size()) + 1);
}

// Reads a block text (the lines after its label) straight.
struct Read {
  int rc;
  std::string message;
  int kinds[100];
  double records[900];
};
Read Read_Block(const std::string& text) {
  Read r{};
  char* buf = nullptr;
  size_t len = 0;
  FILE* msg = open_memstream(&buf, &len);
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  int flags = -1;
  r.rc = Read_Sonderquerschnitt_Block(f, msg, r.kinds, r.records, &flags);
  EXPECT_EQ(flags, 0);
  std::fclose(f);
  std::fclose(msg);
  r.message.assign(buf, len);
  std::free(buf);
  return r;
}

std::string Nodes(int n) {
  std::string s = " " + std::to_string(n) + " /\n";
  for (int i = 1; i <= n; ++i) s += " " + std::to_string(i) + " " + std::to_string(i) + ".0 0.0 /\n";
  return s;
}
std::string Lines(int m) {
  std::string s = " " + std::to_string(m) + " /\n";
  for (int i = 1; i <= m; ++i) s += " " + std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1.5 /\n";
  return s;
}

TEST_F(QimportBlock, ReaderLimitsNamesAndRows) {
  const DWQB_Section* sec = DWQB_Get_Section();
  struct Case {
    const char* what;
    std::string text;
    int rc;
    const char* message;
  } cases[] = {
      {"100 nodes, 99 lines", " 1 0 /\n 'A' /\n" + Nodes(100) + Lines(99), 0, ""},
      {"101 nodes", " 1 0 /\n 'A' /\n" + Nodes(101) + Lines(1), 1,
       " Es sind zuviele Knoten im 9T-MOLT-Profil vorhanden.\n"},
      {"101 lines", " 1 0 /\n 'A' /\n" + Nodes(100) + Lines(101), 1,
       " Es sind zuviele Kanten im 9T-MOLT-Profil vorhanden.\n"},
      {"negative count", " 1 0 /\n 'A' /\n -3 /\n" + Lines(1), 1, ""},
      {"missing node", " 1 0 /\n 'A' /\n" + Nodes(2) + " 1 /\n 1 1 7 1.0 /\n", 1, ""},
      {"bad first line", " x /\n 'A' /\n" + Nodes(2) + Lines(1), 1, ""},
      {"short node row", " 1 0 /\n 'A' /\n 2 /\n 1 0.0 /\n", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = Read_Block(c.text);
    EXPECT_EQ(r.rc, c.rc);
    EXPECT_EQ(r.message, c.message);
    if (c.rc == 0) {
      EXPECT_EQ(sec->n_table_nodes, 100);
      EXPECT_EQ(sec->n_table_lines, 99);
      EXPECT_EQ(r.records[9 * 98 + 1], 1.5);
      EXPECT_EQ(r.kinds[98], 0);
    } else {
      EXPECT_EQ(sec->n_table_lines, 0);
    }
  }
  // Names: a long one keeps 27 characters, none leaves the placeholder.
  Read_Block(" 2 0 /\n 'abcdefghijklmnopqrstuvwxyz0123' /\n" + Nodes(2) + Lines(1));
  EXPECT_STREQ(sec->name, "abcdefghijklmnopqrstuvwxyz0");
  EXPECT_EQ(sec->id[0], 2);
  Read_Block(" 1 0 /\n no name /\n" + Nodes(2) + Lines(1));
  EXPECT_STREQ(sec->name, " ?????");
  EXPECT_EQ(Read_Block(std::string()).rc, 1);
}

// Numbers that are infinite, not a number or beyond the magnitude of a
// section are refused before the geometry turns them into arc pieces.
TEST_F(QimportBlock, NonFiniteAndHugeNumbersAreRefused) {
  const std::string bad[] = {"inf", "nan", "-inf", "1e50", "1e11111111"};
  for (const std::string& v : bad) {
    SCOPED_TRACE(v);
    const Read node = Read_Block(" 1 0 /\n 'A' /\n 2 /\n 1 " + v + " 0.0 /\n 2 1.0 0.0 /\n" + Lines(1));
    EXPECT_EQ(node.rc, 1);
    EXPECT_EQ(node.message, " Ung\x81ltige Zahl im 9T-MOLT-Profil.\n");
    const Read line = Read_Block(" 1 0 /\n 'A' /\n" + Nodes(2) + " 1 /\n 1 1 2 " + v + " /\n");
    EXPECT_EQ(line.rc, 1);
    EXPECT_EQ(DWQB_Get_Section()->n_table_lines, 0);
  }
}

// A sagitta that is not finite in the exchange text: the working file gets
// no model for that section, so the line model is refused, not built from NaN.
TEST_F(QimportBlock, ANonFiniteSagittaInTheTextGivesNoModel) {
  std::string text = Read_Text_File(Qimport_Fixture_Path());
  const std::string row = "1 1 2 0 0 2 2 0 0";
  for (const std::string& v : {std::string("inf"), std::string("nan"), std::string("1e11111111")}) {
    SCOPED_TRACE(v);
    Clear_Imported_List();
    std::string damaged = text;
    damaged.replace(damaged.find(row), row.size(), "1 1 2 0 0 2 2 " + v + " 0");
    QImportSection* r = Add_Imported_Text(damaged);
    EXPECT_EQ(Imported_Section_Numbers_Sane(r), 0);
    ASSERT_EQ(Write_Sonderquerschnitt_File(), 1);
    const std::string working = Read_Text_File(Workfile_Name("MOLT.EIN"));
    EXPECT_EQ(working.find("inf"), std::string::npos) << working;
    EXPECT_EQ(working.find("nan"), std::string::npos) << working;
    FILE* f = Open_Sonderquerschnitt_File("r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Build(f), 99);
    std::fclose(f);
  }
  Clear_Imported_List();
  EXPECT_EQ(Imported_Section_Numbers_Sane(Add_Imported_Text(text)), 1);
}

}  // namespace
