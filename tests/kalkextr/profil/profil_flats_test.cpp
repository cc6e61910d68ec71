// The flat bars of the profile table: solid rectangles named FL width X
// thickness, their values in closed form (mass from 7.85 kg/dm3), the
// torsion constant against the printed coefficients of the rectangle, the
// flat family of the look-up, and the size list the table was made from.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/profile_table_fixture.h"

namespace {

struct Row {
  const char* name;
  double b, t;  // mm
  double k;     // I_T = k b t^3, printed coefficient of the rectangle of ratio b/t
};

// Ratios 2, 4, 5 and 10 of the coefficient table of Saint-Venant torsion of
// a rectangle (Timoshenko & Goodier, Theory of Elasticity, table of k1).
const Row kRows[] = {
    {"FL40X20", 40, 20, 0.229},  {"FL20X5", 20, 5, 0.281},    {"FL80X20", 80, 20, 0.281},
    {"FL50X10", 50, 10, 0.291},  {"FL100X20", 100, 20, 0.291}, {"FL100X10", 100, 10, 0.312},
    {"FL200X20", 200, 20, 0.312}, {"FL150X15", 150, 15, 0.312},
};

class Flats : public ProfileTableTest {};

TEST_F(Flats, ClosedFormValuesOfTheRectangle) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    float v[35];
    char type[8];
    ASSERT_GT(Get_Profil_Values(r.name, v, type), 0);
    EXPECT_EQ(type[3], 'F');
    EXPECT_EQ(Get_Profil_Type(r.name), 11);  // the flat of the section editor
    const double b = r.b / 10.0, t = r.t / 10.0;  // cm, b upright
    EXPECT_FLOAT_EQ(v[0], b);
    EXPECT_FLOAT_EQ(v[1], t);
    EXPECT_FLOAT_EQ(v[4], b * t);
    EXPECT_NEAR(v[5], b * t * 0.785, 1e-5 * b * t);  // kg/m at 7.85 kg/dm3
    EXPECT_FLOAT_EQ(v[6], b / 2);
    EXPECT_FLOAT_EQ(v[7], t / 2);
    for (int slot : {9, 13}) EXPECT_FLOAT_EQ(v[slot], t * b * b * b / 12.0) << slot;
    for (int slot : {10, 18}) EXPECT_FLOAT_EQ(v[slot], b * t * t * t / 12.0) << slot;
    for (int slot : {14, 15}) EXPECT_FLOAT_EQ(v[slot], t * b * b / 6.0) << slot;
    for (int slot : {19, 20}) EXPECT_FLOAT_EQ(v[slot], b * t * t / 6.0) << slot;
    EXPECT_FLOAT_EQ(v[16], t * b * b / 4.0);
    EXPECT_FLOAT_EQ(v[21], b * t * t / 4.0);
    EXPECT_NEAR(v[26], b / std::sqrt(12.0), 1e-5 * b);
    EXPECT_NEAR(v[27], t / std::sqrt(12.0), 1e-5 * t);
    // The coefficient is printed to three digits.
    EXPECT_NEAR(v[23] / (b * t * t * t), r.k, 0.0006);
  }
}

// Every flat of the table is a size of the stockholder's list, and the
// table holds the common sizes taken from it.
TEST_F(Flats, EverySizeComesFromTheList) {
  std::ifstream in(std::string(BREL_SOURCE_DIR) + "/data/profiles/flats.csv");
  ASSERT_TRUE(in);
  std::ifstream list(std::string(BREL_SOURCE_DIR) + "/data/profiles/sizes/flats_en10058.csv");
  ASSERT_TRUE(list);
  std::string sizes, line;
  while (std::getline(list, line))
    if (!line.empty() && line[0] != '#') sizes += line + "\n";
  int flats = 0;
  while (std::getline(in, line)) {
    if (line.rfind("FL", 0) != 0) continue;
    ++flats;
    const std::string name = line.substr(0, line.find(','));
    const size_t x = name.find('X');
    ASSERT_NE(x, std::string::npos) << name;
    EXPECT_NE(sizes.find("\n" + name.substr(2, x - 2) + "," + name.substr(x + 1) + "\n"), std::string::npos)
        << name;
    float v[35];
    char type[8];
    EXPECT_GT(Get_Profil_Values(name.c_str(), v, type), 0) << name;
  }
  EXPECT_EQ(flats, 100);
  float v[35];
  char type[8];
  EXPECT_GT(Get_Profil_Values("FL50X10", v, type), 0);  // the section editor's default flat
  EXPECT_LE(Get_Profil_Values("FL90X10", v, type), 0);  // in the list, not a common size taken
}

}  // namespace
