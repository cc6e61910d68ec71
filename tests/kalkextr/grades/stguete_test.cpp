// Steel grade tables: built-in rows of both tables, defaults, thickness
// limits, design strengths and the user grade table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kalkextr/grades/stguete.h"

namespace {

struct GradeCase {
  int code;
  const char* name;
  double t;
  double fy;
};

TEST(Stahlguete, BuiltInRowsOfBothTables) {
  const GradeCase cases[] = {
      {5, "S235 (St37)", 40.0, 240.0},       {5, "S235 (St37)", 40.5, 215.0},
      {0x10005, "S235", 40.0, 235.0},        {0x10005, "S235", 40.5, 215.0},
      {0x10007, "S355", 16.0, 355.0},        {7, "S355 (St52)", 16.0, 360.0},
      {6, "S275 (St44)", 10.0, 275.0},       {0x10004, "S355J0 (St52-3)", 80.0, 335.0},
      {0x1001B, "FK 8.8", 80.0, 640.0},      {0x1001B, "FK 8.8", 81.0, 640.0},
      {0x1002B, "S550GD", 2.0, 550.0},       {31, "S355 (1052)", 40.0, 360.0},
      {0x1002C, "?????", 40.0, 235.0},       {0x2C, "?????", 40.0, 240.0},
      {0x2C, "?????", 41.0, 215.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(Get_Stahlguete_Name(c.code)), c.name) << std::hex << c.code;
    EXPECT_EQ(Get_Stahlguete_fy(c.code, c.t), c.fy) << std::hex << c.code << " t " << c.t;
  }
  double G = 0.0;
  EXPECT_EQ(Get_Stahlguete_E(0x10012, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  EXPECT_EQ(Get_Stahlguete(0x10005)->f_u, 360.0);
  EXPECT_EQ(Get_Stahlguete(0x1000C)->factor, 0.6);
  EXPECT_EQ(Get_Stahlguete(0x10016)->t_limit, 80.0);
  EXPECT_EQ(Get_Stahlguete(0x2C), Get_Default_Stahlguete(0));
  EXPECT_EQ(Get_Stahlguete(0x1002C), Get_Default_Stahlguete(1));
  EXPECT_EQ(Get_Default_Stahlguete(1)->id, 44);
}

TEST(Stahlguete, DesignStrengths) {
  double v[4] = {1, 1, 1, 1};
  ASSERT_EQ(Get_Stahlguete_Design_Strengths(5, 10.0, 1.1, v), 1);
  EXPECT_NEAR(v[0], 218.18, 0.005);
  EXPECT_NEAR(v[1], 218.18, 0.005);
  EXPECT_NEAR(v[2], 125.97, 0.005);
  EXPECT_NEAR(v[3], 218.18, 0.005);
  ASSERT_EQ(Get_Stahlguete_Design_Strengths(5, 10.0, 0.0, v), 1);
  EXPECT_EQ(v[0] + v[1] + v[2] + v[3], 0.0);
  EXPECT_EQ(Get_Stahlguete_Design_Strengths(0x1002C, 10.0, 1.1, v), 0);
  EXPECT_EQ(Get_Stahlguete_Design_Strengths(5, 10.0, 1.1, nullptr), 0);
}

TEST(Stahlguete, UserGrades) {
  Clear_User_Stahlguete();
  // Missing user grades answer the default of their selector.
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0x8003)), "?????");
  EXPECT_EQ(Get_Stahlguete_fy(0x18003, 10.0), 235.0);
  EXPECT_EQ(Get_Stahlguete_fy(0x8003, 10.0), 240.0);
  EXPECT_EQ(Get_Stahlguete_fy(0x8003, 50.0), 215.0);

  StahlGuete g = *Get_Stahlguete(0x10007);
  std::string name = "Sonder 1";
  g.name = name.c_str();
  g.id = 3;
  g.fy_1 = 300.0;
  EXPECT_EQ(Set_User_Stahlguete(&g), 0x8003);
  name = "changed by the caller";  // the table keeps its own copy
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0x8003)), "Sonder 1");
  EXPECT_EQ(Get_Stahlguete_fy(0x18003, 10.0), 300.0);
  EXPECT_EQ(Get_User_Stahlguete_Count(), 1);

  // The same number again replaces the record.
  g.name = "Sonder 1b";
  g.fy_1 = 310.0;
  EXPECT_EQ(Set_User_Stahlguete(&g), 0x8003);
  EXPECT_EQ(Get_User_Stahlguete_Count(), 1);
  EXPECT_EQ(Get_Stahlguete_fy(0x8003, 10.0), 310.0);

  // Eleven different grades make the table grow past its first ten slots.
  for (int i = 10; i < 21; ++i) {
    std::string n = "U" + std::to_string(i);
    g.name = n.c_str();
    g.id = i;
    g.fy_1 = 200.0 + i;
    ASSERT_EQ(Set_User_Stahlguete(&g), 0x8000 | i);
  }
  EXPECT_EQ(Get_User_Stahlguete_Count(), 12);
  for (int i = 10; i < 21; ++i) {
    EXPECT_EQ(Get_Stahlguete_fy(0x8000 | i, 10.0), 200.0 + i);
    EXPECT_EQ(std::string(Get_Stahlguete_Name(0x8000 | i)), "U" + std::to_string(i));
  }
  g.name = nullptr;
  g.id = 0x7FFF;
  EXPECT_EQ(Set_User_Stahlguete(&g), 0xFFFF);
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0xFFFF)), "?????");

  EXPECT_EQ(Remove_User_Stahlguete(0x8003), 1);
  EXPECT_EQ(Remove_User_Stahlguete(0x8003), 0);
  EXPECT_EQ(Get_User_Stahlguete_Count(), 12);
  EXPECT_EQ(std::string(Get_User_Stahlguete(0)->name), "U10");
  EXPECT_EQ(Get_User_Stahlguete(-1), Get_Default_Stahlguete(1));
  EXPECT_EQ(Get_User_Stahlguete(12), Get_Default_Stahlguete(1));
  EXPECT_EQ(Set_User_Stahlguete(nullptr), 0);
  Clear_User_Stahlguete();
  EXPECT_EQ(Get_User_Stahlguete_Count(), 0);
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0x800A)), "?????");
}

TEST(Stahlguete, CodeAtPosition) {
  const int codes[3] = {0x10000, 0x10007, 0x8001};
  EXPECT_EQ(Get_Stahlguete_Code_At(1, codes, 3), 0x10007);
  EXPECT_EQ(Get_Stahlguete_Code_At(-1, codes, 3), 5);
  EXPECT_EQ(Get_Stahlguete_Code_At(3, codes, 3), 5);
  EXPECT_EQ(Get_Stahlguete_Code_At(0, nullptr, 3), 5);
}

}  // namespace
