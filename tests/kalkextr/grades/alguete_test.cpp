// Aluminium alloy table: built-in rows, the default record and user alloys.
#include <gtest/gtest.h>

#include <string>

#include "kalkextr/grades/alguete.h"

namespace {

struct AlloyCase {
  int code;
  const char* name;
  double f_o, f_u, t_min, t_max;
  int class_b;
};

TEST(AluGuete, BuiltInRowsAndDefault) {
  const AlloyCase cases[] = {
      {84, "6082 T6 > 5", 260, 310, 5.001, 15, 0},
      {92, "5754 H112 (L)", 80, 180, 0, 150, 1},
      {0, "3004 H14", 180, 220, 0, 6, 1},
      {30, "5083 O/H111 \xF3 50", 125, 275, 0, 50, 1},
      {96, "6082 T6 (T)", 250, 290, 0, 100, 0},
      {97, "?????", 180, 220, 0, 10, 0},
      {200, "?????", 180, 220, 0, 10, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(Get_AluGuete_Name(c.code)), c.name) << c.code;
    EXPECT_EQ(Get_AluGuete_fo(c.code), c.f_o) << c.code;
    EXPECT_EQ(Get_AluGuete_fu(c.code), c.f_u) << c.code;
    EXPECT_EQ(Get_AluGuete_t_min(c.code), c.t_min) << c.code;
    EXPECT_EQ(Get_AluGuete_t_max(c.code), c.t_max) << c.code;
    EXPECT_EQ(Is_AluGuete_Class_B(c.code), c.class_b) << c.code;
    double G = 0;
    EXPECT_EQ(Get_AluGuete_E(c.code, &G), 70000.0);
    EXPECT_EQ(G, 27000.0);
  }
  EXPECT_EQ(std::string(Get_AluGuete_Temper(92)), "H112, l\x84ngs");
  EXPECT_EQ(std::string(Get_AluGuete_Alloy(13)), "5005/5005A");
  EXPECT_EQ(Get_AluGuete(200), Get_Default_AluGuete());
  EXPECT_EQ(Get_Default_AluGuete()->n_p, 24.0);
  EXPECT_EQ(Get_AluGuete(0x8005), Get_Default_AluGuete());
}

TEST(AluGuete, UserAlloys) {
  Clear_User_AluGuete();
  AluGuete a = *Get_AluGuete(84);
  a.id = 2;
  a.name = "eigene";
  a.alloy = "6082";
  a.temper = nullptr;
  a.buckling_class = "b";
  a.f_o = 111.0;
  EXPECT_EQ(Set_User_AluGuete(&a), 0x8002);
  EXPECT_EQ(Get_AluGuete_fo(0x8002), 111.0);
  EXPECT_EQ(Is_AluGuete_Class_B(0x8002), 1);
  EXPECT_EQ(std::string(Get_AluGuete_Temper(0x8002)), "?????");
  a.buckling_class = "C";
  EXPECT_EQ(Set_User_AluGuete(&a), 0x8002);
  EXPECT_EQ(Is_AluGuete_Class_B(0x8002), 0);
  a.buckling_class = nullptr;
  a.id = 3;
  EXPECT_EQ(Set_User_AluGuete(&a), 0x8003);
  EXPECT_EQ(std::string(Get_AluGuete(0x8003)->buckling_class), "A");
  EXPECT_EQ(Get_User_AluGuete_Count(), 2);
  EXPECT_EQ(Remove_User_AluGuete(0x8002), 1);
  EXPECT_EQ(Remove_User_AluGuete(0x8002), 0);
  EXPECT_EQ(Get_User_AluGuete(1), Get_Default_AluGuete());
  EXPECT_EQ(Set_User_AluGuete(nullptr), 0);
  Clear_User_AluGuete();
  EXPECT_EQ(Get_User_AluGuete_Count(), 0);
}

}  // namespace
