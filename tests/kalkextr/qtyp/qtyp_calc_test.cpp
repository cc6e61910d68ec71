// Tests of the calculation section of a cross-section type record (kinds,
// names and dimension floats, haunches at a position, the line model of a
// rolled profile against the profile table) and of the imported-section
// store and working file (round trip, damaged store, labels).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/section_values_fault.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/workfile.h"

namespace {

void Clear_List() {
  while (QImportSection* r = Get_Imported_Section_By_Number(1)) Delete_Imported_Section(r);
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class QTypCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
    unsetenv("EXEC");
    char tmpl[] = "/tmp/qtypcalcXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Set_Workfile_Prefix((dir_ + "/BEAMONE").c_str());
    Set_Linienmodell_Value_Options(30);
    Reset_Linienmodell_Cache();
    Clear_List();
  }
  void TearDown() override {
    Clear_List();
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
    std::system(("rm -rf " + dir_).c_str());
  }
  static QImportSection* Section(int kind, const char* name24, const char* text) {
    QImportSection* r = New_Imported_Section();
    r->kind = kind;
    std::snprintf(r->name, sizeof r->name, "%-24.24s", name24);
    Set_Imported_Section_Text(r, text, static_cast<int>(std::strlen(text)) + 1);
    return r;
  }
  std::string dir_;
};

TEST_F(QTypCalc, KindsNamesAndDimensions) {
  QTyp q;
  QTyp_Init(&q);
  CalcSection s{};
  s.role = 8;
  char name[CALC_SECTION_NAME_SIZE];
  ASSERT_EQ(QTyp_To_Calc_Section(&q, 0, &s, &s.values, name), 1);
  EXPECT_EQ(s.kind, CALC_SECTION_ROLLED);
  EXPECT_EQ(s.profile, 311);
  EXPECT_EQ(s.grade, 5);
  EXPECT_EQ(s.role, 8);  // left to the caller
  EXPECT_EQ(std::string(name), "    IPE300" + std::string(29, ' '));
  q.turned = 1;
  QTyp_To_Calc_Section(&q, 0, &s, &s.values, name);
  EXPECT_EQ(std::string(name, 4), "-   ");

  // Haunched I shape at mid-length.
  Profilabmessungen a = {{30, 15, 0.7, 1.1, 0, 0, 0, 0, 0, 0}};
  Profilabmessungen b = {{50, 25, 0.9, 1.5, 0, 0, 0, 0, 0, 0}};
  QTyp_Init_Parametric(&q, 5, 110, 0, 1, &a, &b);
  ASSERT_EQ(QTyp_To_Calc_Section(&q, 0.5, &s, &s.values, name), 1);
  EXPECT_EQ(s.kind, 1);
  EXPECT_EQ(s.profile, 0);
  EXPECT_STREQ(name, "");
  EXPECT_FLOAT_EQ(s.values.dim[0], 40);
  EXPECT_FLOAT_EQ(s.values.dim[1], 20);
  EXPECT_FLOAT_EQ(s.values.dim[2], 0.8f);
  EXPECT_FLOAT_EQ(s.values.dim[3], 1.3f);

  // Round bar of diameter 3; the kind table of the other shapes.
  Profilabmessungen r = {{0, 0, 3, 0, 0, 0, 0, 0, 0, 0}};
  QTyp_Init_Parametric(&q, 5, 110, 11, 0, &r, &r);
  s.values.dim[1] = 99;
  ASSERT_EQ(QTyp_To_Calc_Section(&q, 0, &s, &s.values, name), 1);
  EXPECT_EQ(s.kind, 12);
  EXPECT_FLOAT_EQ(s.values.dim[0], 3);
  EXPECT_FLOAT_EQ(s.values.dim[1], 0);
  const int kinds[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  for (int type = 0; type <= 12; ++type) {
    QTyp_Init_Parametric(&q, 5, 110, type, 0, nullptr, nullptr);
    ASSERT_EQ(QTyp_To_Calc_Section(&q, 0, &s, &s.values, name), 1) << type;
    EXPECT_EQ(s.kind, kinds[type]) << type;
  }
  q.type = 13;
  EXPECT_EQ(QTyp_To_Calc_Section(&q, 0, &s, &s.values, name), 0);
  EXPECT_EQ(QTyp_To_Calc_Section(nullptr, 0, &s, &s.values, name), 0);
}

TEST_F(QTypCalc, ImportedSectionNamesItsNumber) {
  Section(1, "A", "\nX\n");
  Section(1, "B", "\nY\n");
  QImportSection* third = Section(1, "C", "\nZ\n");
  QTyp q;
  QTyp_Init(&q);
  CalcSection s{};
  char name[CALC_SECTION_NAME_SIZE];
  q.type = SECTION_TYPE_QIMPORT;
  EXPECT_EQ(QTyp_To_Calc_Section(&q, 0, &s, &s.values, name), 0);  // no import
  QTyp_Init_Imported(&q, 5, 110, third);
  ASSERT_EQ(QTyp_To_Calc_Section(&q, 0, &s, &s.values, name), 1);
  EXPECT_EQ(s.kind, CALC_SECTION_IMPORTED);
  EXPECT_STREQ(name, "    #Q000003");
}

TEST_F(QTypCalc, Ipe300LineModelMatchesTheProfileTable) {
  float t[35];
  char type[8];
  ASSERT_GT(Get_Profil_Values("IPE300", t, type), 0);
  QTyp q;
  QTyp_Init(&q);
  ASSERT_EQ(QTyp_Init_Named(&q, 5, 110, "IPE300"), 1);
  ASSERT_EQ(QTyp_Calc_Section_Values(&q, 0.5, nullptr, 1), 1);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  // Table values (stored as float32) and the published section values of
  // IPE 300 (EN 10365: A 53.8 cm2, I_y 8356 cm4, I_z 603.8 cm4, I_T 20.1
  // cm4, W_el,y 557 cm3, W_el,z 80.5 cm3).
  EXPECT_NEAR(v.A, t[4], 1e-4 * t[4]);
  EXPECT_NEAR(v.I_eta, t[9], 1e-4 * t[9]);
  EXPECT_NEAR(v.I_zeta, t[10], 1e-4 * t[10]);
  EXPECT_NEAR(v.I_T, t[23], 1e-4 * t[23]);
  EXPECT_NEAR(std::fabs(v.W_eta_max), t[15], 1e-3 * t[15]);
  EXPECT_NEAR(std::fabs(v.W_eta_min), t[14], 1e-3 * t[14]);
  EXPECT_NEAR(v.A, 53.8, 0.01 * 53.8);
  EXPECT_NEAR(v.I_eta, 8356, 0.01 * 8356);
  EXPECT_NEAR(v.I_zeta, 603.8, 0.01 * 603.8);
  EXPECT_NEAR(v.I_T, 20.1, 0.03 * 20.1);
  EXPECT_NEAR(std::fabs(v.W_eta_max), 557, 0.01 * 557);
  EXPECT_NEAR(std::fabs(v.W_zeta_max), 80.5, 0.01 * 80.5);

  QTyp_Init_Named(&q, 5, 110, "NOSUCH300");
  EXPECT_EQ(QTyp_Calc_Section_Values(&q, 0, nullptr, 1), 0);
  EXPECT_EQ(QTyp_Calc_Section_Values(nullptr, 0, nullptr, 1), 0);
}

// Why a record gives no usable section values, from each source: nothing
// for the intact ones, and the profile, plate or section with its value
// where the values cannot be had; the values are then not given either.
TEST_F(QTypCalc, SectionValuesFaultNamesTheSourceAndTheValue) {
  struct Case {
    const char* what;
    QTyp q;
    const char* fault;  // "" for usable values
  };
  auto named = [](const char* name) {
    QTyp q;
    QTyp_Init(&q);
    QTyp_Init_Named(&q, 5, 110, name);
    return q;
  };
  // A welded I of HEB 300's plates (h b s t) with the web WEB, END_WEB at
  // the end of a haunch.
  auto welded = [](double web, double end_web) {
    QTyp q;
    QTyp_Init(&q);
    Profilabmessungen a = {{30, 30, web, 1.9, 0, 0, 0, 0, 0, 0}};
    Profilabmessungen b = {{30, 30, end_web, 1.9, 0, 0, 0, 0, 0, 0}};
    QTyp_Init_Parametric(&q, 5, 110, 0, web != end_web ? 1 : 0, &a, &b);
    std::snprintf(q.name, sizeof q.name, "I-Blech");
    return q;
  };
  QTyp imported;
  QTyp_Init(&imported);
  imported.type = SECTION_TYPE_QIMPORT;
  std::snprintf(imported.name, sizeof imported.name, "Kasten");
  const Case cases[] = {
      {"HEB 300", named("HEB300"), ""},
      {"welded", welded(1.1, 1.1), ""},
      {"web at the bound", welded(0.01, 0.01), ""},
      {"not in the table", named("HEB333"), "Profil HEB333 ist in der Profiltabelle nicht enthalten"},
      {"web 1e-50", welded(1e-50, 1e-50),
       "Querschnitt I-Blech: die Abmessung 1e-50 cm liegt nicht im zul\x84ssigen Bereich von 0.01 bis 10000 cm"},
      {"web 4e-7", welded(4e-7, 4e-7),
       "Querschnitt I-Blech: die Abmessung 0.0000004 cm liegt nicht im zul\x84ssigen Bereich von 0.01 bis 10000 cm"},
      {"haunch ending in a web of 1e-300", welded(1.1, 1e-300),
       "Querschnitt I-Blech: die Abmessung 1e-300 cm liegt nicht im zul\x84ssigen Bereich von 0.01 bis 10000 cm"},
      {"imported without its section", imported, "Sonderquerschnitt Kasten: der Querschnitt ist nicht vorhanden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QTyp_Section_Values_Fault(&c.q, 0.0), c.fault);
    if (c.q.haunch) {
      EXPECT_EQ(QTyp_Section_Values_Fault(&c.q, 1.0), c.fault);
    }
    EXPECT_EQ(QTyp_Calc_Section_Values(&c.q, 0.0, nullptr, 1), *c.fault ? 0 : 1);
  }
  EXPECT_EQ(QTyp_Section_Values_Fault(nullptr, 0.0), "kein Querschnitt");
}

// The builder tests the values it computed: a plate of no number gives a
// section of no area, refused with the value, and the model is not kept.
TEST_F(QTypCalc, TheLineModelsValuesAreTestedWhereTheyAreComputed) {
  QTyp q;
  QTyp_Init(&q);
  ASSERT_EQ(QTyp_Init_Named(&q, 5, 110, "HEB300"), 1);
  ASSERT_EQ(QTyp_Calc_Section_Values(&q, 0.0, nullptr, 1), 1);
  SectionValuesProbe p;
  EXPECT_EQ(Linienmodell_Values_Fault(&p), SECTION_VALUES_USABLE);
  EXPECT_NEAR(p.A, 149.1, 0.2);
  EXPECT_NEAR(p.y_max - p.y_min, 30.0, 1e-3);
  CalcSection s{};
  s.kind = 1;  // an I shape of the values h, b, s, t
  const float dims[4] = {30, 30, std::nanf(""), 1.9f};
  for (int i = 0; i < 4; ++i) s.values.dim[i] = dims[i];
  const int rc = Build_Profil_Linienmodell(nullptr, &s, "", &s.values, 1, nullptr, nullptr);
  EXPECT_EQ(rc, LM_VALUES_NOT_USABLE);
  EXPECT_EQ(Linienmodell_Values_Fault(&p), SECTION_VALUES_AREA);
  EXPECT_TRUE(std::isnan(p.A));
  EXPECT_EQ(Get_Linienmodell()->axis_type, 0);
}

TEST_F(QTypCalc, StoreRoundTripAndWorkingFile) {
  const char* t1 = "\nOBJECT \xAE" "ERSTER                  \xAF\nNODES 2\n 1 0.0 0.0\n 2 10.0 0.0\nLINES 1\n 1 1 2 0.8\n";
  Section(1, "ERSTER", t1);
  Section(2, "ZWEITER", "\nPOLYS 0\n3\n 1 0 0 0\n 2 1 0 0\n 3 0 1 0\n");
  QImportSection* empty = New_Imported_Section();
  std::snprintf(empty->name, sizeof empty->name, "%-24s", "OHNE TEXT");
  for (int i = 1; i <= 3; ++i) Get_Imported_Section_By_Number(i)->uses = 1;
  ASSERT_EQ(Save_Imported_Section_Store(), 1);
  std::string store = dir_ + "/BEAMONE-.VKD";
  std::string bytes = Slurp(store);
  EXPECT_EQ(bytes.rfind("PALUN-MOLT-ConversionFile V.1\n\n@SYNC1@\n1 ", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("\n@SYNC3@\n0 0 \xAEOHNE TEXT"), std::string::npos);

  Clear_List();
  ASSERT_EQ(Load_Imported_Section_Store(), 1);
  ASSERT_EQ(Count_Imported_Sections(), 3);
  const QImportSection* r = Get_Imported_Section_By_Number(1);
  EXPECT_EQ(r->kind, 1);
  EXPECT_EQ(r->uses, 0);
  EXPECT_STREQ(r->name, "ERSTER                  ");
  EXPECT_STREQ(r->text, t1);
  EXPECT_EQ(Get_Imported_Section_By_Number(2)->kind, 2);
  EXPECT_EQ(Get_Imported_Section_By_Number(3)->length, 0);

  std::string work = Slurp(dir_ + "/BEAMONEMOLT.EIN");
  EXPECT_NE(work.find("\n#Q000001\n 1 0 /\n 'ERSTER                  ' /\n 2 /\n 1 0.000000 0.000000 /\n"
                      " 2 10.000000 0.000000 /\n 1 /\n 1 1 2 0.800000 /\n"),
            std::string::npos)
      << work;
  EXPECT_NE(work.find("\n#Q000002\n 2 0 /\n 'ZWEITER                 ' /\n 0 /\n 3 /\n"), std::string::npos);
  EXPECT_NE(work.find("\n#Q000003\n 0 0 /\n"), std::string::npos);

  // Saving purges the sections nobody uses; an empty list removes the store.
  ASSERT_EQ(Save_Imported_Section_Store(), 1);
  EXPECT_EQ(Count_Imported_Sections(), 0);
  EXPECT_FALSE(std::ifstream(store).good());
  EXPECT_EQ(Slurp(dir_ + "/BEAMONEMOLT.EIN"), "");
}

// A record that cannot be read whole (its name cut, its numbers garbled,
// its text cut short, its separator garbled while more follows) ends the
// reading there: the records before it are the list, and the next save
// keeps those.
TEST_F(QTypCalc, DamagedRecordKeepsTheRecordsBeforeIt) {
  Section(1, "ERSTER", "\nNODES 0\n")->uses = 1;
  Section(1, "ZWEITER", "\nNODES 1\n 1 0 0\n")->uses = 1;
  Section(2, "DRITTER", "\nPOLYS 0\n")->uses = 1;
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  const std::string store = dir_ + "/BEAMONE-.VKD";
  const std::string good = Slurp(store);
  const auto changed = [&](const char* from, const char* to) {
    std::string s = good;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, std::strlen(from), to);
    return s;
  };
  const struct {
    const char* what;
    std::string bytes;
    int kept;
  } cases[] = {
      {"name of 23 characters", changed("ZWEITER ", "ZWEITER"), 1},
      {"kind not a number", changed("@SYNC2@\n1", "@SYNC2@\nx"), 1},
      {"length beyond int", changed("@SYNC2@\n1 ", "@SYNC2@\n1 99999999999"), 1},
      {"text cut in record 2", good.substr(0, good.find("@SYNC3@") - 6), 1},
      {"separator garbled, record 3 follows", changed("@SYNC2@", "@SYNX2@"), 1},
      {"text of the last record cut", good.substr(0, good.size() - 3), 2},
      {"header with garbage, no record", "PALUN-MOLT-ConversionFile V.1\nfremd\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_List();
    Section(2, "ANDERER", "\nPOLYS -1\n");
    std::ofstream(store, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(Load_Imported_Sections(-1), 1);
    ASSERT_EQ(Count_Imported_Sections(), c.kept);
    if (c.kept >= 1) {
      EXPECT_STREQ(Get_Imported_Section_By_Number(1)->name, "ERSTER                  ");
      EXPECT_STREQ(Get_Imported_Section_By_Number(1)->text, "\nNODES 0\n");
    }
    if (c.kept == 2) {
      EXPECT_STREQ(Get_Imported_Section_By_Number(2)->text, "\nNODES 1\n 1 0 0\n");
    }
  }
  // The save after a damaged store writes what was kept.
  std::ofstream(store, std::ios::binary | std::ios::trunc) << cases[0].bytes;
  ASSERT_EQ(Load_Imported_Sections(-1), 1);
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  EXPECT_EQ(Slurp(store), good.substr(0, good.find("\n@SYNC2@")));
  // The whole store reads whole; a missing one is an empty list.
  std::ofstream(store, std::ios::binary | std::ios::trunc) << good;
  EXPECT_EQ(Load_Imported_Sections(-1), 1);
  EXPECT_EQ(Count_Imported_Sections(), 3);
  std::remove(store.c_str());
  EXPECT_EQ(Load_Imported_Sections(-1), 1);
  EXPECT_EQ(Count_Imported_Sections(), 0);
}

// The component's own store is named from its whole identifier.  Without
// one, the store that earlier versions shared among the components of the
// same first four characters is read; no save writes or removes it, with
// sections or without (an empty own store then stands for none).
TEST_F(QTypCalc, SharedStoreOfEarlierVersionsIsReadAndLeftAsItIs) {
  const std::string own = dir_ + "/BEAMONE-.VKD";
  const std::string shared = dir_ + "/BEAM.VKD";
  EXPECT_EQ(Get_Imported_Section_Store_Name(-1), own);
  EXPECT_EQ(Get_Shared_Imported_Section_Store_Name(-1), shared);
  EXPECT_EQ(Get_Imported_Section_Store_To_Read(-1), own);  // neither is there
  Section(1, "ALT", "\nNODES 0\n")->uses = 1;
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  ASSERT_EQ(std::rename(own.c_str(), shared.c_str()), 0);
  const std::string old_bytes = Slurp(shared);
  Clear_List();

  EXPECT_EQ(Get_Imported_Section_Store_To_Read(-1), shared);
  ASSERT_EQ(Load_Imported_Sections(-1), 1);
  ASSERT_EQ(Count_Imported_Sections(), 1);
  EXPECT_STREQ(Get_Imported_Section_By_Number(1)->name, "ALT                     ");
  Get_Imported_Section_By_Number(1)->uses = 1;
  Section(2, "NEU", "\nPOLYS 0\n")->uses = 1;
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  EXPECT_EQ(Slurp(shared), old_bytes);
  EXPECT_NE(Slurp(own).find("\xAENEU"), std::string::npos);
  EXPECT_EQ(Get_Imported_Section_Store_To_Read(-1), own);

  // Without sections the own store is an empty one while the shared one
  // stands: the next load takes no section of the shared one.
  Clear_List();
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  EXPECT_EQ(Slurp(own), "PALUN-MOLT-ConversionFile V.1\n");
  EXPECT_EQ(Slurp(shared), old_bytes);
  ASSERT_EQ(Load_Imported_Sections(-1), 1);
  EXPECT_EQ(Count_Imported_Sections(), 0);
  // Without the shared one an empty list leaves no store.
  std::remove(shared.c_str());
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  EXPECT_FALSE(std::ifstream(own).good());

  // An identifier of four characters or fewer: the shared name is its own
  // earlier store, read the same way.
  Set_Workfile_Prefix((dir_ + "/BEA").c_str());
  EXPECT_EQ(Get_Imported_Section_Store_Name(-1), dir_ + "/BEA-.VKD");
  EXPECT_EQ(Get_Shared_Imported_Section_Store_Name(-1), dir_ + "/BEA.VKD");
}

// A store that is no regular file within the bound (an endless device, a
// pipe without a writer, a folder, a huge sparse file) is refused unread,
// one that is no store (another program's bytes, an empty file, records
// without the header line) is refused after reading; each stays as it was
// through the saves of the run, with and without sections.
TEST_F(QTypCalc, RefusedStoreIsLeftAsItIs) {
  enum Kind { Zero_Link, Pipe, Folder, Huge, Foreign, Empty, Headless };
  const std::string store = dir_ + "/BEAMONE-.VKD";
  for (Kind kind : {Zero_Link, Pipe, Folder, Huge, Foreign, Empty, Headless}) {
    SCOPED_TRACE(kind);
    std::system(("rm -rf " + store).c_str());
    if (kind == Zero_Link) { ASSERT_EQ(symlink("/dev/zero", store.c_str()), 0); }
    if (kind == Pipe) { ASSERT_EQ(mkfifo(store.c_str(), 0644), 0); }
    if (kind == Folder) { ASSERT_EQ(mkdir(store.c_str(), 0755), 0); }
    if (kind == Huge) {
      std::ofstream(store, std::ios::binary) << "PALUN-MOLT-ConversionFile V.1\n";
      ASSERT_EQ(truncate(store.c_str(), 1LL << 30), 0);
    }
    if (kind == Foreign) std::ofstream(store, std::ios::binary) << std::string("MZ\x90\0\x03\0\0\0\x04", 9);
    if (kind == Empty) std::ofstream(store, std::ios::binary).close();
    if (kind == Headless) std::ofstream(store, std::ios::binary) << "\n@SYNC1@\n1 1 \xAE" "ERSTER                  \xAF\n";
    const std::string bytes = kind == Foreign || kind == Empty || kind == Headless ? Slurp(store) : std::string();
    struct stat before;
    ASSERT_EQ(lstat(store.c_str(), &before), 0);
    QImportSection* keep = Section(2, "BLEIBT", "\nPOLYS -1\n");
    keep->uses = 1;
    EXPECT_EQ(Load_Imported_Sections(-1), 0);
    ASSERT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(Get_Imported_Section_By_Number(1), keep);
    EXPECT_EQ(Save_Imported_Sections(-1), 0);
    Clear_List();
    EXPECT_EQ(Save_Imported_Sections(-1), 1);
    struct stat after;
    ASSERT_EQ(lstat(store.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(access((store + ".tmp").c_str(), F_OK), -1);
    if (!bytes.empty() || kind == Empty) {
      EXPECT_EQ(Slurp(store), bytes);
    }
  }
  // Once a regular store was read, the saves take their place again.
  std::system(("rm -rf " + store).c_str());
  Section(1, "ERSTER", "\nNODES 0\n")->uses = 1;
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  EXPECT_EQ(Load_Imported_Sections(-1), 1);
  ASSERT_EQ(Save_Imported_Sections(-1), 1);
  EXPECT_EQ(Slurp(store).rfind("PALUN-MOLT-ConversionFile V.1\n", 0), 0u);
}

TEST_F(QTypCalc, ListHelpers) {
  QImportSection* a = Section(1, "A", "\nLINESX 2\nNEWLINES 3\nVALUES\n.A__ 12.5\n");
  QImportSection* c = Copy_Imported_Section(a);
  c->uses = 2;
  EXPECT_EQ(Merge_Imported_Section(c), a);
  EXPECT_EQ(a->uses, 2);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  QImportSection* d = Section(1, "A", "\nLINESX 2\n");
  EXPECT_EQ(Merge_Imported_Section(d), d);
  int n = 0;
  EXPECT_EQ(Find_Imported_Section_Block(a, "LINES", &n), 1);  // LINESX starts with LINES
  EXPECT_EQ(Find_Imported_Section_Block(a, "NEWLINES", &n), 1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(Find_Imported_Section_Block(a, "LINES", nullptr), 1);
  EXPECT_STREQ(Next_Imported_Section_Line(), "NEWLINES 3");
  double v = 0;
  EXPECT_EQ(Get_Imported_Section_Value(a, ".A__", &v), 1);
  EXPECT_DOUBLE_EQ(v, 12.5);
  EXPECT_EQ(Get_Imported_Section_Value(d, ".A__", &v), 0);
  EXPECT_EQ(Get_Imported_Section_By_Number(0), nullptr);
  EXPECT_EQ(Get_Imported_Section_Number(d), Count_Imported_Sections());
}

}  // namespace
