// The profile database: reader, bisection, alternative names, the cache
// list, the value mapping into the table layout and the older access.  The
// database switch and the installed-program test are kept for the whole
// run, so every check with the database on runs in a child process.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil_test_util.h"

namespace {

struct DbRow {
  int family;  // 0..9
  int key;     // scrambling key 0..15
  int series;
  const char* name;
  const char* alt;
  float values[39];
};

void Put_Record(std::vector<unsigned char>& out, const DbRow& r, int n1 = -1, int n2 = -1) {
  unsigned char rec[200] = {};
  int l1 = static_cast<int>(std::strlen(r.name)), l2 = r.alt ? static_cast<int>(std::strlen(r.alt)) : 0;
  rec[0] = static_cast<unsigned char>(r.family << 4 | r.key);
  rec[1] = static_cast<unsigned char>(n1 >= 0 ? n1 : l1);
  rec[2] = static_cast<unsigned char>(n2 >= 0 ? n2 : l2);
  rec[3] = static_cast<unsigned char>(r.series);
  rec[4] = 0xC9;
  std::memcpy(rec + 5, r.name, static_cast<size_t>(l1));
  if (l2) std::memcpy(rec + 5 + l1, r.alt, static_cast<size_t>(l2));
  Scramble_Profil_Data_Names(rec + 5, l1 + l2, r.key);
  std::memcpy(rec + 44, r.values, sizeof r.values);
  out.insert(out.end(), rec, rec + 200);
}

// Values base + slot, with the centroid inside the outline (e_z, e_y of
// h / 2, b / 2) and the principal axes along y and z.
DbRow Row(int family, int key, int series, const char* name, const char* alt, float base) {
  DbRow r{family, key, series, name, alt, {}};
  for (int i = 0; i < 39; ++i) r.values[i] = base + i;
  r.values[6] = base / 2, r.values[7] = (base + 1) / 2, r.values[8] = 0;
  return r;
}

// A small sorted database: names AA .. ZZ with a few special records.
std::vector<unsigned char> Small_Database() {
  std::vector<unsigned char> b;
  Put_Record(b, Row(0, 1, 14, "AA100", nullptr, 100));
  Put_Record(b, Row(0, 2, 14, "HEA200", "HE200A", 200));
  Put_Record(b, Row(7, 3, 30, "HEX1", nullptr, 300));  // family E: classified by its name
  DbRow neg = Row(1, 4, 15, "MNEG", nullptr, 400);
  for (int i = 24; i <= 35; ++i) neg.values[i] = -1.0f;
  neg.values[26] = 1.5f;  // the root radius, which is held to 0 and above
  Put_Record(b, neg);
  Put_Record(b, Row(2, 5, 19, "TEE50", nullptr, 500));
  DbRow z = Row(6, 6, 30, "Z80", "ZED80", 600);
  z.values[1] = 8.0f, z.values[2] = 2.0f, z.values[12] = 50.0f, z.values[13] = 20.0f;
  Put_Record(b, z);
  Put_Record(b, Row(5, 7, 24, "ZZ900", nullptr, 900));
  return b;
}

struct Env {
  std::string dir;
  Env() {
    dir = Make_Scratch_Dir();
    Write_Bytes(dir + "/ProfilData.bin", Small_Database());
    Write_Bytes(dir + "/Kestrum.exe", {'x'});
    Write_Bytes(dir + "/PROFIL", Read_Bytes(Committed_Profil()));
    setenv("DATA", dir.c_str(), 1);
    setenv("EXEC", dir.c_str(), 1);
  }
  ~Env() {
    for (const char* f : {"/ProfilData.bin", "/Kestrum.exe", "/PROFIL"}) std::remove((dir + f).c_str());
    rmdir(dir.c_str());
  }
};

int g_fail = 0;
#define CHECK(c)                                                            \
  do {                                                                      \
    if (!(c)) {                                                             \
      std::fprintf(stderr, "check failed, line %d: %s\n", __LINE__, #c);   \
      ++g_fail;                                                             \
    }                                                                       \
  } while (0)

int Database_Lookups(const std::string& dir) {
  Enable_Profil_Database();
  CHECK(Is_Profil_Database_Enabled() == 1);
  // First, last and middle records; case does not matter.
  const ProfilDataRecord* r = Find_Profil_Record("aa100");
  CHECK(r && std::strcmp(r->name, "AA100") == 0 && r->values[0] == 100.0f && r->family == 'D' && r->series == 14);
  CHECK(r && r->flag7 == 1 && r->flag6 == 1 && r->flags3to5 == 1 && r->flags0to2 == 1);
  r = Find_Profil_Record("ZZ900");
  CHECK(r && r->family == 'K');
  r = Find_Profil_Record("TEE50");
  CHECK(r && r->family == 'T' && r->values[5] == 505.0f);
  // Only an alternative name: found by the linear pass, answered with the
  // primary name, and later asked by the primary name from the cache list.
  r = Find_Profil_Record("ZED80");
  CHECK(r && std::strcmp(r->name, "Z80") == 0);
  CHECK(r && r->values[1] == 14.0f && std::fabs(r->values[12] - 5.0f) < 1e-6f && std::fabs(r->values[13] - 2.0f) < 1e-6f);
  std::remove((dir + "/ProfilData.bin").c_str());
  CHECK(Find_Profil_Record("z80") == r);
  CHECK(Find_Profil_Record("NOPE") == nullptr);
  Write_Bytes(dir + "/ProfilData.bin", Small_Database());
  CHECK(Find_Profil_Record("NOPE") == nullptr);

  // Values in the table layout.
  float v[35];
  char type[5];
  CHECK(Get_Profil_Values("HE200A", v, type) == PROFIL_DATABASE_RESULT);
  CHECK(std::strcmp(type, "0   ") == 0);
  CHECK(v[0] == 200.0f && v[7] == 100.5f && v[9] == 210.0f && v[26] == 227.0f && v[27] == 229.0f);
  CHECK(v[28] == 0.0f && v[29] == 230.0f && v[33] == 234.0f && v[34] == 0.0f);
  CHECK(std::fabs(v[11] - 21.2f) < 1e-4f && std::fabs(v[12] - 21.3f) < 1e-4f);  // 212 and 213 times 0.1
  CHECK(Get_Profil_Values("MNEG", v, type) == PROFIL_DATABASE_RESULT);
  for (int i = 24; i <= 33; ++i) CHECK(v[i] == (i == 25 ? 1.5f : 0.0f));
  CHECK(v[23] == -1.0f && v[22] == 423.0f);  // outside 24 to 33 a negative value stays
  // With the database in use a profile of the table file alone is unknown.
  CHECK(Get_Profil_Values("IPE300", v, type) == 0 && std::strcmp(type, "ERR") == 0);
  int res = 0, len = 6;
  Get_Profil_Values_Ref(&res, v, "HEA200", &len);
  CHECK(res == PROFIL_DATABASE_RESULT && v[0] == 200.0f);

  // Family codes from the database letter, E by the name.
  CHECK(Get_Profil_Type("TEE50") == 2);
  CHECK(Get_Profil_Type("Z80") == 6);
  CHECK(Get_Profil_Type("HEX1") == 1);
  CHECK(Get_Profil_Type("MNEG") == 3);

  // The older access answers from the database.
  ProfilLegacyRecord* lg = Get_Profil_Legacy("HEA200");
  CHECK(lg && lg->family == 'D' && std::strcmp(lg->name, "HE200A") == 0 && lg->values[9] == 210.0f &&
        lg->values[26] == 227.0f);
  lg = Get_Profil_Legacy("AA100");
  CHECK(lg && std::strcmp(lg->name, "neues Profil   ") == 0);
  return g_fail;
}

TEST(ProfilDatabase, LookupsWithTheDatabaseInUse) {
  Env env;
  EXPECT_EXIT(std::exit(Database_Lookups(env.dir)), ::testing::ExitedWithCode(0), "");
}

// HEB 300 as the database holds it (cm): h, b, s, t, A, e_z, e_y, tan alpha
// 0, I_y, I_z, I_1, I_2 and the root radius r1.
DbRow Heb300_Row(const char* name) {
  DbRow r{0, 3, 14, name, nullptr, {}};
  for (float& v : r.values) v = 1.0f;
  const std::pair<int, float> given[] = {{0, 30}, {1, 30}, {2, 1.1f}, {3, 1.9f}, {4, 149.1f}, {6, 15}, {7, 15},
                                         {8, 0}, {10, 25170}, {11, 8563}, {13, 0}, {14, 25170}, {19, 8563}, {26, 2.7f}};
  for (const auto& [slot, v] : given) r.values[slot] = v;
  return r;
}

// The database's records are held to the table's test: plates from 0.01 cm,
// radii from 0, section values a section can have.
int Database_Records_Tested(const std::string& dir) {
  struct Case {
    const char* name;
    int slot;  // of the database record
    float value;
    const char* says;  // in the reason, after "Profil <name>: unzulässige"
  };
  const Case cases[] = {
      {"C0", 2, 0.0f, " Stegdicke s = 0"},   {"C1", 3, 0.0f, " Flanschdicke t = 0"},
      {"C2", 1, 0.0f, " Breite b = 0"},      {"C3", 26, -1.0f, "r Ausrundungsradius r1 = -1"},
      {"C4", 2, 4e-7f, " Stegdicke s = 0.0000004"}, {"C5", 8, HUGE_VALF, "r Wert tan alpha = inf"},
      {"C6", 4, 0.0f, " Fl\x84" "che A = 0"},   {"C7", 6, -1.0f, "r Schwerpunktabstand e_z = -1"},
      {"C8", 2, 0.01f, nullptr},
  };
  std::vector<unsigned char> b;
  for (const Case& c : cases) {
    DbRow r = Heb300_Row(c.name);
    r.values[c.slot] = c.value;
    Put_Record(b, r);
  }
  Write_Bytes(dir + "/ProfilData.bin", b);
  Enable_Profil_Database();
  for (const Case& c : cases) {
    float v[35];
    char type[5], reason[300];
    const int fault = Profil_Lookup_Fault(c.name, reason, int(sizeof reason));
    if (!c.says) {
      CHECK(fault == PROFIL_FOUND && Get_Profil_Values(c.name, v, type) == PROFIL_DATABASE_RESULT);
      continue;
    }
    CHECK(fault == PROFIL_BAD_VALUE);
    CHECK(Get_Profil_Values(c.name, v, type) == 0 && std::strcmp(type, "ERR") == 0);
    const std::string expected = std::string("Profil ") + c.name + ": unzul\x84ssige" + c.says + " in der Profildatenbank";
    CHECK(reason == expected);
    if (reason != expected) std::fprintf(stderr, "%s\n", reason);
  }
  return g_fail;
}

TEST(ProfilDatabase, RecordsAreHeldToTheTablesTest) {
  Env env;
  EXPECT_EXIT(std::exit(Database_Records_Tested(env.dir)), ::testing::ExitedWithCode(0), "");
}

int Damaged_Database(const std::string& dir) {
  std::vector<unsigned char> b;
  Put_Record(b, Row(0, 1, 14, "AA100", nullptr, 100));
  Put_Record(b, Row(0, 2, 14, "BB", nullptr, 100), 30, 30);  // lengths beyond the name area
  Put_Record(b, Row(0, 3, 14, "CC", nullptr, 100));
  b.resize(b.size() + 120, 0);  // a last record cut short
  Write_Bytes(dir + "/ProfilData.bin", b);
  Enable_Profil_Database();
  CHECK(Find_Profil_Record("BB") == nullptr);
  CHECK(Find_Profil_Record("CC") != nullptr);
  CHECK(Find_Profil_Record("DD") == nullptr);
  Write_Bytes(dir + "/ProfilData.bin", {});
  CHECK(Find_Profil_Record("EE") == nullptr);
  return g_fail;
}

TEST(ProfilDatabase, DamagedFilesAreNotFound) {
  Env env;
  EXPECT_EXIT(std::exit(Damaged_Database(env.dir)), ::testing::ExitedWithCode(0), "");
}

int Without_Manager(const std::string& dir) {
  std::remove((dir + "/Kestrum.exe").c_str());
  Enable_Profil_Database();
  CHECK(Is_Profil_Database_Enabled() == 0);
  // The answer is kept: installing the program later changes nothing.
  Write_Bytes(dir + "/Kestrum.exe", {'x'});
  CHECK(Is_Profil_Database_Enabled() == 0);
  float v[35];
  char type[5];
  CHECK(Get_Profil_Values("IPE300", v, type) > 0);
  return g_fail;
}

TEST(ProfilDatabase, NotInUseWithoutTheProfileManager) {
  Env env;
  EXPECT_EXIT(std::exit(Without_Manager(env.dir)), ::testing::ExitedWithCode(0), "");
}

TEST(ProfilDatabase, ReaderOfOneRecord) {
  std::vector<unsigned char> b = Small_Database();
  std::string dir = Make_Scratch_Dir();
  std::string path = dir + "/db";
  Write_Bytes(path, std::vector<unsigned char>(b.begin(), b.begin() + 200 + 30));
  FILE* f = std::fopen(path.c_str(), "rb");
  ProfilDataRecord r{};
  ASSERT_EQ(Read_Profil_Data_Record(f, &r), 1);
  EXPECT_STREQ(r.name, "AA100");
  EXPECT_EQ(r.alt_name, nullptr);
  std::free(r.name);
  EXPECT_EQ(Read_Profil_Data_Record(f, &r), 0);  // 30 bytes left: short header and name area
  std::fclose(f);
  EXPECT_EQ(Read_Profil_Data_Record(nullptr, &r), 0);
  std::remove(path.c_str());
  rmdir(dir.c_str());
}

TEST(ProfilDatabase, ShearAreasBySeries) {
  ProfilDataRecord r{};
  r.values[0] = 30, r.values[1] = 15, r.values[2] = 0.71f, r.values[3] = 1.07f, r.values[4] = 53.8f,
  r.values[26] = 1.5f;
  double w, y, z;
  r.series = 14;
  ASSERT_EQ(Calc_Profil_Shear_Areas(&r, &w, &y, &z), 1);
  EXPECT_NEAR(w, 0.71 * (30 - 2.14), 1e-4);
  EXPECT_NEAR(y, 2 * 15 * 1.07, 1e-4);
  EXPECT_NEAR(z, 53.8 - 2 * 15 * 1.07 + (0.71 + 3.0) * 1.07, 1e-4);
  r.series = 25;
  ASSERT_EQ(Calc_Profil_Shear_Areas(&r, &w, &y, &z), 1);
  EXPECT_NEAR(y, 2 * 53.8 / 3.14159265358979, 1e-4);
  r.series = 30;
  EXPECT_EQ(Calc_Profil_Shear_Areas(&r, &w, &y, &z), 1);
  EXPECT_EQ(y + z + w, 0.0);
  r.series = 61;
  w = y = z = 5;
  EXPECT_EQ(Calc_Profil_Shear_Areas(&r, &w, &y, &z), 0);
  EXPECT_EQ(w + y + z, 0.0);
  EXPECT_EQ(Calc_Profil_Shear_Areas(nullptr, &w, &y, &z), 0);
}

TEST(ProfilLegacy, PrefixSearchInTheTableFile) {
  setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
  ProfilLegacyRecord* r = Get_Profil_Legacy(" ipe30 ");
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->name, "IPE30          ");
  EXPECT_NEAR(r->values[0], 30.0f, 1e-6f);  // IPE300, the first name beginning with IPE30
  EXPECT_NEAR(r->values[4], 53.81f, 0.005f);
  EXPECT_EQ(r->family, 'D');
  EXPECT_EQ(Get_Profil_Legacy(""), nullptr);
  EXPECT_EQ(Get_Profil_Legacy(nullptr), nullptr);
  EXPECT_EQ(Get_Profil_Legacy("NOSUCH"), nullptr);
}

}  // namespace
