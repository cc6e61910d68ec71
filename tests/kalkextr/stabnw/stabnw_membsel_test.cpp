// Check flag word, selection word and module settings of the member check.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "kalkextr/model/nchwdata.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/stabnw/membsel.h"
#include "kalkextr/tsv/plpoint.h"

namespace {

Nachweisdaten Data(int typ, int n_int, int* ints) {
  Nachweisdaten d{};
  d.typ = typ;
  d.n_int = n_int;
  d.ints = ints;
  return d;
}

TEST(MemberCheckFlags, FromCheckTypesAndOptions) {
  int none[3] = {0, 0, 0};
  int first[3] = {1, 0, 0};
  int all[3] = {1, 1, 1};
  struct { int typ, n_int; int* ints; int flags, fire; } cases[] = {
      {211, 0, nullptr, 0x1, 0},       {261, 0, nullptr, 0x2, 0},
      {211, 1, first, 0x10001, 0},     {261, 3, none, 0x2, 0},
      {212, 0, nullptr, 0x10001, 0},   {213, 0, nullptr, 0x10001, 0},
      {214, 0, nullptr, 0x10001, 0x10000}, {262, 0, nullptr, 0x10002, 0},
      {264, 3, all, 0x70002, 0},       {211, 2, all, 0x30001, 0},
      {11, 3, all, 0, 0},              {12, 0, nullptr, 0, 0},
  };
  for (auto& c : cases) {
    Nachweisdaten d = Data(c.typ, c.n_int, c.ints);
    MemberCheckPair p = Get_Member_Check_Flags(&d);
    EXPECT_EQ(p.flags, c.flags) << c.typ;
    EXPECT_EQ(p.situation, c.fire) << c.typ;
    EXPECT_EQ(Get_Member_Check_Word(&d), c.flags);
  }
  EXPECT_EQ(Get_Member_Check_Flags(nullptr).flags, 0);
  EXPECT_EQ(Get_Nachweis_Check_Flags(nullptr), 0);
}

TEST(MemberMaterial, CodesAndLookups) {
  EXPECT_EQ(Make_Member_Material_Code(1, 5), 0x10005);
  EXPECT_EQ(Make_Member_Material_Code(0, 5), 5);
  EXPECT_EQ(Make_Member_Material_Code(2, 84), 84);
  EXPECT_EQ(Get_Member_Material_Code(nullptr, 5), 0x10005);
  const int en = 1, din = 0, alu = 2;
  EXPECT_DOUBLE_EQ(Get_Member_Material_fy(&en, 0x10005, 40), 235);
  EXPECT_DOUBLE_EQ(Get_Member_Material_fy(&din, 5, 40), 240);
  EXPECT_DOUBLE_EQ(Get_Member_Material_fy(&din, 5, 40.5), 215);
  EXPECT_DOUBLE_EQ(Get_Member_Material_fy(&alu, 84, 10), 260);
  EXPECT_DOUBLE_EQ(Get_Member_Material_fy(nullptr, 5, 10), 235);
  double G = 0;
  EXPECT_DOUBLE_EQ(Get_Member_Material_E(&alu, 84, &G), 70000);
  EXPECT_DOUBLE_EQ(G, 27000);
  EXPECT_DOUBLE_EQ(Get_Member_Material_E(nullptr, 84, &G), 210000);
  EXPECT_DOUBLE_EQ(G, 81000);
  EXPECT_STREQ(Get_Member_Material_Name(&alu, 84), "6082 T6 > 5");
  EXPECT_STREQ(Get_Member_Material_Name(&din, 5), "S235 (St37)");
  EXPECT_STREQ(Get_Member_Material_Name(nullptr, 5), "?????");
}

class MemberSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
  }
  // Option words O, M, D, E given for both halves (DIN low, Eurocode high).
  static CalcSectionValues Options(int O, int M, int D, int E, int kind_word = 0) {
    CalcSectionValues v{};
    const int w[4] = {O, M, D, E};
    for (int i = 0; i < 4; ++i) v.check_options[i] = static_cast<float>(w[i] | (w[i] << 16));
    v.kind_word = kind_word;
    return v;
  }
  static CalcSection Shape(int kind, int shape_type = 0) {
    CalcSection s{};
    s.kind = kind;
    s.shape_type = shape_type;
    return s;
  }
  static CalcSection Rolled() {
    CalcSection s{};
    s.kind = CALC_SECTION_ROLLED;
    s.profile = 139;
    return s;
  }
};

TEST_F(MemberSelection, InteractionNeedsShapeTypeAndThePlaneCase) {
  const MemberCheckPair en{1, 0}, din{0, 0};
  CalcSectionValues v = Options(1, 0, 0, 0);
  CalcSection s = Shape(1, 3);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &s, nullptr, &v, 0), 0x1);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &s, nullptr, &v, 1), 0x10);
  // The DIN 18800 fallback set carries El. 750, which only rolled I and H
  // profiles keep.
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &v, 1), 0x37C);
  s.shape_type = 0;
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &v, 0), 0x37C);
  CalcSection ipe = Rolled();
  ipe.shape_type = 1;
  EXPECT_EQ(Get_Member_Check_Selection(&din, &ipe, "    IPE300", &v, 0), 0x1);
  EXPECT_EQ(Get_Member_Check_Selection(&din, &ipe, "    IPE300", &v, 1), 0x3FC);
}

TEST_F(MemberSelection, PlasticMethodsNeedAPreparedPoint) {
  const MemberCheckPair en{1, 0}, din{0, 0};
  CalcSection s = Shape(1);
  CalcSectionValues tsv = Options(3, 0, 0, 0);
  CalcSection ipe = Rolled();
  EXPECT_EQ(Get_Member_Check_Selection(&din, &ipe, "    IPE300", &tsv, 0), 0x3FC);
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &tsv, 0), 0x37C);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &s, nullptr, &tsv, 0), 0x10);
  tsv.kind_word = PLPOINT_PREPARED | 2;
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &tsv, 0), 0x100000);
  tsv.kind_word = PLPOINT_PREPARED | 5;  // not a partial-section model kind
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &tsv, 0), 0x37C);

  CalcSectionValues plo = Options(4, 0, 0, 0x1000, PLPOINT_PREPARED);
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &plo, 0), 0x600000);
  plo.kind_word = 0;
  EXPECT_EQ(Get_Member_Check_Selection(&din, &ipe, "    IPE300", &plo, 0), 0x3FC);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &s, nullptr, &plo, 0), 0x10);

  CalcSectionValues ex = Options(5, 1, 0, 0, PLPOINT_PREPARED);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &s, nullptr, &ex, 0), 0x1000000 | 0x1000);
}

TEST_F(MemberSelection, ReliefClausesAndCtOfBars) {
  const MemberCheckPair din{0, 0};
  CalcSectionValues v = Options(2, 0, 0, 4);
  CalcSection welded = Shape(1);
  EXPECT_EQ(Get_Member_Check_Selection(&din, &welded, "    I", &v, 0), 0x31C);
  CalcSection ipe = Rolled();
  EXPECT_EQ(Get_Member_Check_Selection(&din, &ipe, "    IPE300", &v, 0), 0x39C);
  CalcSectionValues ct = Options(2, 1, 1, 0);
  EXPECT_EQ(Get_Member_Check_Selection(&din, &welded, nullptr, &ct, 0), 0x1004);
  CalcSection flat = Shape(11);
  EXPECT_EQ(Get_Member_Check_Selection(&din, &flat, nullptr, &ct, 0), 0x4);
}

TEST_F(MemberSelection, GeneralSectionsFireAndBuckling) {
  const MemberCheckPair en{1, 0}, fire{1, MCHK_FIRE}, no_cs{1 | MCHK_OPT2, 0};
  CalcSection gen = Shape(-1);
  CalcSectionValues d = Options(0, 0, 4, 0x700);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &gen, nullptr, &d, 0), 0x4);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &gen, nullptr, &d, 1), 0x4 | 0x70000);
  EXPECT_EQ(Get_Member_Check_Selection(&no_cs, &gen, nullptr, &d, 0), 0);

  CalcSection s = Shape(1);
  CalcSectionValues b = Options(2, 0, 0, 0x700);
  EXPECT_EQ(Get_Member_Check_Selection(&no_cs, &s, nullptr, &b, 0), 0x70000);
  const MemberCheckPair t213{0x10001, 0};  // check type 213: no first check
  EXPECT_EQ(Get_Member_Check_Selection(&t213, &s, nullptr, &b, 0), 0x60000);
  EXPECT_EQ(Get_Member_Check_Selection(&t213, &s, nullptr, &b, 1), 0x40000);
  const MemberCheckPair none{1 | MCHK_OPT3, 0};
  EXPECT_EQ(Get_Member_Check_Selection(&none, &s, nullptr, &b, 0), 0);
  const MemberCheckPair din{0, 0};
  EXPECT_EQ(Get_Member_Check_Selection(&din, &s, nullptr, &b, 0), 0);

  CalcSectionValues f = Options(2, 0, 4, 0x2000);
  EXPECT_EQ(Get_Member_Check_Selection(&en, &s, nullptr, &f, 0), 0x10);
  EXPECT_EQ(Get_Member_Check_Selection(&fire, &s, nullptr, &f, 0), 0x410);
  EXPECT_EQ(Get_Member_Check_Selection(nullptr, &s, nullptr, &f, 0), 0x10);
}

TEST_F(MemberSelection, KeptSelectionsAreTheWordsWorkedOutAfresh) {
  // One section record, changed in place from call to call as the run's
  // point sections are: each call changes none, one or two of the fields the
  // word is worked out from, so that the same arguments come again and
  // arguments differ in one field only (names too long to be kept among
  // them).  Every word and family kept is the one worked out afresh.
  const int flag_words[] = {0, 1, 2, 1 | MCHK_OPT1, 1 | MCHK_OPT2, 1 | MCHK_OPT3, 0x10001};
  const int situations[] = {0, MCHK_FIRE};
  const int kinds[] = {-1, 1, 3, 11, 12, 14, CALC_SECTION_ROLLED, CALC_SECTION_IMPORTED};
  const int kind_words[] = {0, 2, PLPOINT_PREPARED | 1, PLPOINT_PREPARED | 2, PLPOINT_PREPARED | 5,
                            PLPOINT_PREPARED | 14};
  const int e_words[] = {0, 1, 2, 4, 7, 0x100, 0x200, 0x400, 0x700, 0x1000, 0x2000, 0x1004};
  const std::string long_name = "    IPE300" + std::string(60, 'x');
  const char* names[] = {nullptr, "    IPE300", "    HEB200", "    FL20x10", "    I", long_name.c_str(), "    IPE300 "};
  std::mt19937 rng(2024);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  constexpr int kFields = 13;
  struct Call { int f[kFields]; };
  const int sizes[kFields] = {7, 2, 8, 6, 2, 6, 6, 2, 8, 12, 6, 7, 2};
  std::vector<Call> calls(40000);
  Call cur{};
  for (Call& c : calls) {
    for (int n = pick(3); n > 0; --n) {
      const int f = pick(kFields);
      cur.f[f] = pick(sizes[f]);
    }
    c = cur;
  }
  CalcSection sec{};
  CalcSectionValues v{};
  char name[128] = "";
  std::vector<int> fresh;
  for (int keep : {0, 1}) {
    Keep_Member_Check_Selections(keep);
    for (size_t i = 0; i < calls.size(); ++i) {
      const int* f = calls[i].f;
      const MemberCheckPair pair{flag_words[f[0]], situations[f[1]]};
      sec.kind = kinds[f[2]];
      sec.shape_type = f[3];
      sec.profile = f[4] ? 139 : 0;
      const int w[4] = {f[5], f[6], f[8], e_words[f[9]]};
      for (int k = 0; k < 4; ++k) v.check_options[k] = static_cast<float>(w[k] | (w[k] << 16));
      v.kind_word = kind_words[f[10]];
      if (names[f[11]]) std::snprintf(name, sizeof name, "%s", names[f[11]]);
      const char* np = names[f[11]] ? name : nullptr;
      const bool null_args = f[7] == 1 && f[12] == 1;
      const int spatial = f[12];
      const int word = Get_Member_Check_Selection(null_args ? nullptr : &pair, &sec, np, null_args ? nullptr : &v,
                                                  spatial);
      // The family asked for the name of the arguments (as the check does)
      // or for another one.
      const char* asked = f[7] == 0 ? np : names[(f[11] + f[3]) % 7];
      const int family = Get_Member_Profile_Family(asked);
      if (!keep) {
        fresh.push_back(word);
        fresh.push_back(family);
      } else {
        ASSERT_EQ(word, fresh[2 * i]) << i;
        ASSERT_EQ(family, fresh[2 * i + 1]) << i;
      }
    }
  }
  Keep_Member_Check_Selections(0);
}

TEST(MemberSettings, StoredValuesAndResets) {
  EXPECT_EQ(Get_Linienmodell_Axis_Type_For(1, 0), 4);
  EXPECT_EQ(Get_Linienmodell_Axis_Type_For(12, 1), 7);
  EXPECT_EQ(Get_Linienmodell_Axis_Type_For(1, 1), 1);
  Set_Linienmodell_Cache_Key(5);
  EXPECT_EQ(Set_Linienmodell_Axis_Type(4096), 4096);
  EXPECT_EQ(Linienmodell_Cache_Key(), 5);  // unchanged value keeps the cache
  EXPECT_EQ(Set_Linienmodell_Axis_Type(2), 4096);
  EXPECT_EQ(Linienmodell_Cache_Key(), 99999);
  EXPECT_EQ(Get_Linienmodell_Axis_Type_For(12, 1), 2);
  Set_Linienmodell_Axis_Type(4096);

  EXPECT_DOUBLE_EQ(Get_EN1999_C(), 1.2);
  EXPECT_DOUBLE_EQ(Set_EN1999_C(1.5), 1.2);
  EXPECT_DOUBLE_EQ(Set_EN1999_C(0.0), 1.5);
  EXPECT_DOUBLE_EQ(Get_EN1999_C(), 1.2);
  Set_EN1999_C(-3);
  EXPECT_DOUBLE_EQ(Get_EN1999_C(), 1.2);

  const int old = Set_Steel_Check_Options(1);
  EXPECT_EQ(Get_Steel_Check_Options(), 1);
  Set_Steel_Check_Options(old);

  int a = 0, b = 0;
  Publish_Kept_Line_Results(&a, &b);
  EXPECT_EQ(Get_Kept_Line_Results(), nullptr);
  Set_Keep_Line_Results(1);
  ASSERT_NE(Get_Kept_Line_Results(), nullptr);
  EXPECT_EQ(Get_Kept_Line_Results()[0], &a);
  EXPECT_EQ(Get_Kept_Line_Results()[1], &b);
  Set_Keep_Line_Results(0);
  Clear_Kept_Line_Results();
}

}  // namespace
