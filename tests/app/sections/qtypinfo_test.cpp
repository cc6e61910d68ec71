// Tests of the cross-section description in an info text: a rolled profile,
// a haunched parametric section, the shown type numbers and the tube radii.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sections/qtypinfo.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "platform/graphics_tools/infotext.h"

namespace {

class QTypInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
    Set_Linienmodell_Value_Options(30);
    Reset_Linienmodell_Cache();
    info_ = newEmptyInfoText();
    QTyp_Init(&q_);
    record_.cross_section = &q_;
  }
  void TearDown() override {
    deleteInfoText(info_);
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> r;
    for (int i = 0; i < countInfoTextRows(info_); ++i) r.push_back(plainInfoTextRow(info_, i));
    return r;
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& r : Rows()) n += r.rfind(prefix, 0) == 0;
    return n;
  }
  InfoText* info_ = nullptr;
  QTyp q_;
  SectionData record_{};
};

TEST_F(QTypInfo, RolledProfile) {
  QTyp_Init_Named(&q_, 5, 110, "IPE300");
  ASSERT_EQ(QTypOps_Info(info_, &record_), 1);
  std::vector<std::string> rows = Rows();
  ASSERT_GE(rows.size(), 8u);
  EXPECT_EQ(rows[0], "MATERIAL");
  EXPECT_EQ(Count("QUERSCHNITT"), 2);  // one dimension heading, one value heading
  EXPECT_EQ(Count("QUERSCHNITTSWERTE"), 1);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Profil:  IPE300"), 1);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "QUERSCHNITT"), 1);
  EXPECT_EQ(Count("Schubmittelpunkt, Querschnittsstrecken und Torsionswerte (S = M)"), 1);
  EXPECT_EQ(QTypOps_Info(nullptr, &record_), 0);
  record_.cross_section = nullptr;
  EXPECT_EQ(QTypOps_Info(info_, &record_), 0);
}

TEST_F(QTypInfo, HaunchedSectionShowsStartAndEnd) {
  Profilabmessungen a = {{30, 15, 0.7, 1.1, 0, 0, 0, 0, 0, 0}};
  Profilabmessungen b = {{50, 25, 0.9, 1.5, 0, 0, 0, 0, 0, 0}};
  QTyp_Init_Parametric(&q_, 5, 110, 0, 1, &a, &b);
  ASSERT_EQ(QTypOps_Info(info_, &record_), 1);
  std::vector<std::string> rows = Rows();
  std::vector<std::string> heads;
  for (const std::string& r : rows)
    if (r.rfind("QUERSCHNITT", 0) == 0) heads.push_back(r);
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_EQ(heads[0], "QUERSCHNITT (Anfang)");
  EXPECT_EQ(heads[1], "QUERSCHNITT (Ende)");
  EXPECT_EQ(heads[2], "QUERSCHNITTSWERTE (Anfang)");
  EXPECT_EQ(heads[3], "QUERSCHNITTSWERTE (Ende)");
  EXPECT_EQ(Count("h = 30.00 cm,  s = 0.70 cm,  b = 15.00 cm,  t = 1.10 cm"), 1);
  EXPECT_EQ(Count("h = 50.00 cm,  s = 0.90 cm,  b = 25.00 cm,  t = 1.50 cm"), 1);
}

TEST_F(QTypInfo, TypeNumbersAndTubeRadii) {
  struct Case {
    int kind;
    const char* line;
  } cases[] = {{11, "Querschnitts-Typ S12 mit"}, {12, "Querschnitts-Typ S13 mit"},
               {13, "Querschnitts-Typ S11 mit"}, {7, "Querschnitts-Typ S7 mit"}};
  for (const Case& c : cases) {
    CalcSection s{};
    s.kind = c.kind;
    s.values.dim[0] = 20;
    s.values.dim[2] = 1;
    truncateInfoTextRows(info_, 0);
    CalcSection_Info_Dimensions(info_, &s, &s.values, "");
    EXPECT_EQ(plainInfoTextRow(info_, 0), c.line);
  }
  // The last case was the tube: outer 20 cm, wall 1 cm.
  EXPECT_EQ(plainInfoTextRow(info_, 1), "ra = 10.00 cm,  ri = 9.00 cm");
  CalcSection s{};
  s.kind = -1;
  truncateInfoTextRows(info_, 0);
  CalcSection_Info_Dimensions(info_, &s, &s.values, "");
  EXPECT_EQ(plainInfoTextRow(info_, 0), "Allgemeiner Querschnitt");
}

}  // namespace
