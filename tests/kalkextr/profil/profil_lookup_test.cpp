// Look-up of rolled profiles in the table file: bisection over every record,
// case rules, the cache, unknown names, damaged files, family codes and the
// registry.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kalkextr/profil/profil.h"
#include "kalkextr/profil_test_util.h"

namespace {

class ProfilTable : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Make_Scratch_Dir();
    ASSERT_FALSE(dir_.empty());
    bytes_ = Read_Bytes(Committed_Profil());
    ASSERT_GT(bytes_.size(), 0u);
    ASSERT_EQ(bytes_.size() % 160, 0u);
    Write_Bytes(dir_ + "/PROFIL", bytes_);
    setenv("DATA", dir_.c_str(), 1);
  }
  void TearDown() override {
    std::remove((dir_ + "/PROFIL").c_str());
    rmdir(dir_.c_str());
  }
  std::string dir_;
  std::vector<unsigned char> bytes_;
};

TEST_F(ProfilTable, EveryRecordIsFoundByBisection) {
  FILE* f = std::fopen((dir_ + "/PROFIL").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  int count = Get_Profil_File_Count(f);
  ASSERT_EQ(count, static_cast<int>(bytes_.size() / 160));
  std::vector<std::string> names = Record_Names(bytes_);
  for (int i = 0; i < count; ++i) {
    char key[37];
    std::snprintf(key, sizeof key, "%s", names[i].c_str());
    float v[35];
    char type[5];
    ASSERT_EQ(Search_Profil_File(key, f, count, v, type), i + 1) << names[i];
    float a;
    std::memcpy(&a, &bytes_[i * 160 + 16 + 16], 4);
    EXPECT_EQ(v[4], a) << names[i];
    EXPECT_NE(type[0], 'E');
    // The same name in lower case is found too.
    for (char* p = key; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    ASSERT_EQ(Search_Profil_File(key, f, count, v, type), i + 1) << key;
  }
  // The table is sorted as the search needs.
  for (int i = 1; i < count; ++i) EXPECT_LT(names[i - 1], names[i]);
  std::fclose(f);
}

TEST_F(ProfilTable, CaseOfTheNameAndTheCache) {
  float v[35], w[35];
  char type[5];
  int r = Get_Profil_Values("hea200", v, type);
  ASSERT_GT(r, 0);
  EXPECT_NEAR(v[4], 53.83f, 0.005f);
  EXPECT_NE(std::string(type).substr(0, 3), "ERR");
  std::memset(w, 0, sizeof w);
  EXPECT_EQ(Get_Profil_Values("  HEA200  ", w, type), r);  // blanks at both ends do not matter
  EXPECT_EQ(std::memcmp(v, w, sizeof v), 0);
  std::memset(w, 0, sizeof w);
  EXPECT_EQ(Get_Profil_Values("hea200", w, type), r);  // a cache miss, the same record
  EXPECT_EQ(std::memcmp(v, w, sizeof v), 0);

  // The cache answers without the file.
  std::remove((dir_ + "/PROFIL").c_str());
  std::memset(w, 0, sizeof w);
  EXPECT_EQ(Get_Profil_Values("hea200", w, type), r);
  EXPECT_EQ(std::memcmp(v, w, sizeof v), 0);
  // A different name now finds no file: 0, values left as they were.
  w[0] = 42.0f;
  EXPECT_EQ(Get_Profil_Values("IPE300", w, type), 0);
  EXPECT_EQ(w[0], 42.0f);
}

TEST_F(ProfilTable, UnknownNamesAndInnerBlanks) {
  float v[35];
  char type[5];
  for (float& x : v) x = 7.0f;
  EXPECT_EQ(Get_Profil_Values("XYZ123", v, type), 0);
  EXPECT_STREQ(type, "ERR");
  for (float x : v) EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(Get_Profil_Values("XYZ123", v, type), 0);  // searched again, still unknown
  EXPECT_STREQ(type, "ERR");
  // An inner blank cuts the name: "HEA 200" is searched as "HEA".
  EXPECT_EQ(Get_Profil_Values("HEA 200", v, type), 0);
  EXPECT_STREQ(type, "ERR");
  // Names before the first and behind the last record.
  EXPECT_EQ(Get_Profil_Values("0", v, type), 0);
  EXPECT_EQ(Get_Profil_Values("ZZZZ", v, type), 0);
  EXPECT_GT(Get_Profil_Values("1/2I300", v, type), 0);
  EXPECT_EQ(Get_Profil_Values("", v, type), 0);
}

TEST_F(ProfilTable, LongNamesAreCutBeforeTheyAreTrimmed) {
  float v[35];
  char type[5];
  // 31 blanks and IPE300XYZ: the first 36 characters end in IPE30.
  std::string longname = std::string(31, ' ') + "IPE300XYZ";
  EXPECT_EQ(Get_Profil_Values(longname.c_str(), v, type), 0);
  EXPECT_STREQ(type, "ERR");
  std::string padded = "IPE300" + std::string(40, ' ');
  EXPECT_GT(Get_Profil_Values(padded.c_str(), v, type), 0);
}

TEST_F(ProfilTable, EmptyNameAfterAHitGetsTheUnknownAnswer) {
  float v[35];
  char type[5];
  ASSERT_GT(Get_Profil_Values("IPE300", v, type), 0);
  ASSERT_EQ(Get_Profil_Values("NOSUCH", v, type), 0);
  // The empty key meets the emptied cache: no stale values of IPE300.
  for (float& x : v) x = 3.0f;
  EXPECT_EQ(Get_Profil_Values("   ", v, type), 0);
  EXPECT_STREQ(type, "ERR");
  for (float x : v) EXPECT_EQ(x, 0.0f);
}

TEST_F(ProfilTable, NoDataDirectoryLeavesValuesUntouched) {
  unsetenv("DATA");
  float v[35];
  char type[5] = "abc";
  v[3] = 9.0f;
  EXPECT_EQ(Get_Profil_Values("IPE240", v, type), 0);
  EXPECT_EQ(v[3], 9.0f);
  EXPECT_STREQ(type, "abc");
}

TEST_F(ProfilTable, DamagedTablesAnswerNotFound) {
  std::vector<std::string> names = Record_Names(bytes_);
  const std::string path = dir_ + "/PROFIL";
  // Cut in the middle of a record: the count follows the whole records; the
  // names behind the cut are unknown, those before it are found.
  std::vector<unsigned char> cut(bytes_.begin(), bytes_.begin() + 100 * 160 + 77);
  Write_Bytes(path, cut);
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Get_Profil_File_Count(f), 100);
  float v[35];
  char type[5];
  char key[37];
  std::snprintf(key, sizeof key, "%s", names[50].c_str());
  EXPECT_EQ(Search_Profil_File(key, f, Get_Profil_File_Count(f), v, type), 51);
  std::snprintf(key, sizeof key, "%s", names[500].c_str());
  EXPECT_EQ(Search_Profil_File(key, f, Get_Profil_File_Count(f), v, type), 0);
  EXPECT_STREQ(type, "ERR");
  // A caller's count beyond the file reads short and answers not found.
  std::snprintf(key, sizeof key, "%s", names[90].c_str());
  EXPECT_EQ(Search_Profil_File(key, f, 2364, v, type), 0);
  std::fclose(f);
  // Empty file.
  Write_Bytes(path, {});
  f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(Get_Profil_File_Count(f), 0);
  std::snprintf(key, sizeof key, "IPE300");
  EXPECT_EQ(Search_Profil_File(key, f, 0, v, type), 0);
  EXPECT_EQ(Find_Profil_Rohr_Block(f), -1);
  std::fclose(f);
}

// A record whose plate dimensions a section cannot have (h, b, s, t below
// 0.01 cm, a radius below 0, either not finite or beyond 10000 cm) or whose
// section values a section cannot have (an area or second moment not above
// 0, tan alpha beyond 45 degrees, the centroid on or outside the outline,
// the shear centre far outside it) gives no values: the look-up answers as
// for an unknown name and says why, the whole-table test names the record,
// and the other records are found.  IPE 240: h 24, b 12, e_z 12, e_y 6.
TEST_F(ProfilTable, ARecordWithAnUnusablePlateDimensionIsNotGiven) {
  const std::vector<std::string> names = Record_Names(bytes_);
  int ipe240 = 0;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == "IPE240") ipe240 = int(i) + 1;
  ASSERT_GT(ipe240, 1);
  struct Case {
    int slot;
    float value;
    int fault;
    const char* says = nullptr;  // in the look-up's reason and the table's message
  };
  const float nan = std::nanf(""), inf = HUGE_VALF;
  const Case cases[] = {
      {0, 0.0f, PROFIL_BAD_VALUE},      {1, -24.0f, PROFIL_BAD_VALUE}, {2, nan, PROFIL_BAD_VALUE},
      {3, inf, PROFIL_BAD_VALUE},       {0, 10001.0f, PROFIL_BAD_VALUE}, {25, -0.5f, PROFIL_BAD_VALUE},
      {12, nan, PROFIL_BAD_VALUE},      {0, 10000.0f, PROFIL_FOUND},   {25, 0.0f, PROFIL_FOUND},
      // the extent of a plate: from 0.01 cm
      {2, 1e-30f, PROFIL_BAD_VALUE, "Stegdicke s = 1e-30"}, {3, 0.0099f, PROFIL_BAD_VALUE},
      {2, 0.01f, PROFIL_FOUND},
      // the section values
      {8, inf, PROFIL_BAD_VALUE, "tan alpha = inf"}, {8, 1e30f, PROFIL_BAD_VALUE, "tan alpha = 1e30"},
      {8, -1.5f, PROFIL_BAD_VALUE},     {8, nan, PROFIL_BAD_VALUE},    {8, 0.5f, PROFIL_FOUND},
      {6, -1.0f, PROFIL_BAD_VALUE, "Schwerpunktabstand e_z = -1"},     {6, 0.0f, PROFIL_BAD_VALUE},
      {6, 24.0f, PROFIL_BAD_VALUE},     {6, 23.9f, PROFIL_FOUND},
      {7, 0.0f, PROFIL_BAD_VALUE, "Schwerpunktabstand e_y = 0"},       {7, -1.0f, PROFIL_BAD_VALUE},
      {4, 0.0f, PROFIL_BAD_VALUE, "Fl\x84" "che A = 0"},                {9, -1.0f, PROFIL_BAD_VALUE},
      {10, inf, PROFIL_BAD_VALUE},      {13, nan, PROFIL_BAD_VALUE},   {18, 0.0f, PROFIL_BAD_VALUE},
      // the shear centre relative to the centroid: 1 cm off is a place in
      // the section, 100 cm is none
      {28, -1.0f, PROFIL_FOUND},        {29, 100.0f, PROFIL_BAD_VALUE, "Schubmittelpunktabstand z_M = 100"},
      {28, inf, PROFIL_BAD_VALUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.value));
    std::vector<unsigned char> table = bytes_;
    std::memcpy(&table[size_t(ipe240 - 1) * 160 + 16 + 4 * size_t(c.slot)], &c.value, 4);
    Write_Bytes(dir_ + "/PROFIL", table);
    float v[35];
    char type[5];
    char reason[300];
    EXPECT_EQ(Profil_Lookup_Fault("IPE240", reason, int(sizeof reason)), c.fault);
    std::string message;
    EXPECT_EQ(Profil_Table_Fault(&message), c.fault);
    if (c.fault == PROFIL_FOUND) {
      EXPECT_EQ(Get_Profil_Values("IPE240", v, type), ipe240);
      EXPECT_STREQ(reason, "");
    } else {
      EXPECT_EQ(Get_Profil_Values("IPE240", v, type), 0);
      EXPECT_EQ(v[c.slot == 0 ? 1 : 0], 0.0f);
      EXPECT_STREQ(type, "ERR");
      EXPECT_EQ(std::string(reason).rfind("Profil IPE240: unzul\x84ssig", 0), 0u) << reason;
      EXPECT_NE(message.find("das Profil IPE240 (Datensatz " + std::to_string(ipe240) + ")"), std::string::npos)
          << message;
      if (c.says) {
        const std::string says = c.says;
        EXPECT_NE(std::string(reason).find(says), std::string::npos) << reason;
        const std::string shown = says.substr(says.find(" = ") + 3);
        EXPECT_NE(message.find("den Wert " + shown + " !!!"), std::string::npos) << message;
      }
    }
    // the neighbour is found (and is the one the cache holds next)
    EXPECT_EQ(Get_Profil_Values(names[size_t(ipe240 - 2)].c_str(), v, type), ipe240 - 1);
  }
}

// What the start's test of the whole table tells: a file cut within a
// record, one that holds no record, one that is missing; a table of fewer
// whole records is a table.
TEST_F(ProfilTable, TheStartNamesACutEmptyOrMissingTable) {
  const std::string path = dir_ + "/PROFIL";
  struct Case {
    long bytes;  // -1: no file
    int fault;
    const char* says;
  };
  const Case cases[] = {
      {263 * 160 + 80, PROFIL_CUT_TABLE, "ist unvollst\x84ndig:\nsie endet im Datensatz 264 !!!\nDie Profile ab diesem fehlen."},
      {263 * 160, PROFIL_FOUND, ""},
      {100, PROFIL_EMPTY_TABLE, "ist leer oder unvollst\x84ndig !!!"},
      {0, PROFIL_EMPTY_TABLE, "ist leer oder unvollst\x84ndig !!!"},
      {-1, PROFIL_NO_TABLE, "kann nicht ge\x94" "ffnet werden !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::remove(path.c_str());
    if (c.bytes >= 0) Write_Bytes(path, std::vector<unsigned char>(bytes_.begin(), bytes_.begin() + c.bytes));
    std::string message;
    EXPECT_EQ(Profil_Table_Fault(&message), c.fault);
    if (c.fault == PROFIL_FOUND)
      EXPECT_EQ(message, "");
    else
      EXPECT_EQ(message, "Die Datei " + path + " " + c.says) << message;
  }
}

TEST_F(ProfilTable, CircularHollowBlockIsFoundInAShortTable) {
  FILE* f = std::fopen((dir_ + "/PROFIL").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  long off = Find_Profil_Rohr_Block(f);
  std::fclose(f);
  ASSERT_GT(off, 0);
  ASSERT_EQ(off % 160, 0);
  std::vector<std::string> names = Record_Names(bytes_);
  size_t first = static_cast<size_t>(off / 160);
  EXPECT_EQ(names[first], "R10.2X1.0");
  EXPECT_NE(names[first - 1][0], 'R');
  // 1237 tubes follow one another.
  for (size_t i = first; i < first + 1237; ++i) EXPECT_EQ(names[i][0], 'R') << i;
}

TEST_F(ProfilTable, FullSizeTableUsesTheFixedOffset) {
  // A table of 2364 records whose tube block starts at record 895.
  std::vector<unsigned char> full(2364 * 160, ' ');
  char nm[17];
  for (int i = 0; i < 2364; ++i) {
    if (i < 894)
      std::snprintf(nm, sizeof nm, "A%05d", i);
    else
      std::snprintf(nm, sizeof nm, "R%05dX1", i);
    std::memcpy(&full[i * 160], nm, std::strlen(nm));
  }
  Write_Bytes(dir_ + "/PROFIL", full);
  FILE* f = std::fopen((dir_ + "/PROFIL").c_str(), "rb");
  EXPECT_EQ(Find_Profil_Rohr_Block(f), 143040);
  std::fclose(f);
}

struct TypeCase {
  const char* name;
  int family;
};

TEST(ProfilType, FamilyFromTheFirstLetters) {
  const TypeCase cases[] = {
      {"IPE300", 1}, {"HEA200", 1}, {"hea200", 1}, {"DIL100", 1}, {"S100X70X11.5", 1}, {"W130X130X23.8", 1},
      {"T20", 2},    {"1/2IPE300", 2}, {"\xAB" "IPE300", 2}, {"U200", 3}, {"C150X51X12.2", 3},
      {"MSH40X40X2.6", 4}, {"QR100X5", 4}, {"Q1", 0}, {"RR100X50X4", 4}, {"R21.3X2.3", 7},
      {"L60X5", 5}, {"Z30", 6}, {"F100X10", 11}, {"X1", 0}, {"", 0}, {" IPE300", 0},
      // American M shapes are I sections, MC channels are channels; MSH and
      // the parametric M-Querschnitt stay hollow.
      {"M318X100X18.5", 1}, {"m75X60X4.3", 1}, {"MC310X90X74.4", 3}, {"M-Querschnitt", 4}, {"M", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(Get_Profil_Type(c.name), c.family) << c.name;
  EXPECT_EQ(Get_Profil_Type(nullptr), 0);
}

TEST_F(ProfilTable, Registry) {
  int id = Register_Profil("IPE300");
  EXPECT_EQ(id, 131073);
  EXPECT_EQ(Register_Profil("IPE300"), id);
  EXPECT_EQ(Register_Profil(" IPE300 "), id);
  EXPECT_EQ(Register_Profil("NOPE"), 0);
  int id2 = Register_Profil("U200");
  EXPECT_EQ(id2, 131074);

  float v[40];
  for (float& x : v) x = -1.0f;
  int fam = 0;
  EXPECT_EQ(Get_Registered_Profil("IPE300", v, 40, &fam), id);
  EXPECT_EQ(fam, 1);
  EXPECT_NEAR(v[4], 53.81f, 0.005f);
  for (int i = 35; i < 40; ++i) EXPECT_EQ(v[i], 0.0f);
  EXPECT_EQ(Get_Registered_Profil("IPE330", v, 40, &fam), 0);

  char buf[5];
  EXPECT_EQ(Get_Registered_Profil_By_Id(id2, buf, sizeof buf, v, 3, &fam), id2);
  EXPECT_STREQ(buf, "U200");
  EXPECT_EQ(fam, 3);
  char small[3];
  Get_Registered_Profil_By_Id(id, small, sizeof small, nullptr, 0, nullptr);
  EXPECT_STREQ(small, "IP");
  EXPECT_EQ(Get_Registered_Profil_By_Id(131080, buf, sizeof buf, v, 3, &fam), 0);

  // By-reference forms with character fields.
  int res = 0, len = 10, n = 35;
  Register_Profil_Ref(&res, "U200      ", &len);
  EXPECT_EQ(res, id2);
  Get_Registered_Profil_Ref(&res, v, &n, &fam, "IPE300xxxxxx", (len = 6, &len));
  EXPECT_EQ(res, id);
  char field[8];
  len = 8;
  Get_Registered_Profil_By_Id_Ref(&res, &id2, v, &n, &fam, field, &len);
  EXPECT_EQ(res, id2);
  EXPECT_EQ(std::string(field, 8), "U200    ");
  // Without the profile database the by-reference value look-up does nothing.
  res = 5;
  len = 6;
  Get_Profil_Values_Ref(&res, v, "IPE300", &len);
  EXPECT_EQ(res, -1);
}

}  // namespace
