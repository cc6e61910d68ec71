// Services of the design-check run: the finders that tie result-block cases
// to the objects of the component's check model, and the detailed check
// protocol of the point-protocol hook, which names the buckling axes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "app/checkrun/check_export.h"
#include "app/checkrun/check_run.h"
#include "kalkextr/run/resultview.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/stabnw/membsel.h"
#include "kwxlib/ptrarr.h"
#include "kwxlib/workfile.h"

TEST(CheckRunServices, FindersStopAtTheirObject) {
    Nachweis check{};
    check.header.number = 3;
    Lastkollektiv lk{};
    lk.header.number = 7;
    check.lastkollektive = Create_PtrArr(2);
    Insert_PtrArr_Item(check.lastkollektive, 0, &lk);
    struct Case {
        const char* what;
        int (*finder)(Nachweis*, int*, void*);
        int check, number;
        int answer;
        void* found;
        int number_after;
    } cases[] = {
        {"the check of the key's number", Rebind_Check_Ref, 3, 0, 0, &check, 3},
        {"another check's number goes on", Rebind_Check_Ref, 4, 0, 1, nullptr, 0},
        {"a collective of the check", Rebind_Lastkollektiv_Ref, 3, 7, 0, &lk, 7},
        {"a collective the check does not hold", Rebind_Lastkollektiv_Ref, 3, 8, 1, nullptr, 8},
        {"a collective of another check", Rebind_Lastkollektiv_Ref, 2, 7, 1, nullptr, 7},
        {"no extremisations at all", Rebind_Extremierung_Ref, 3, 1, 1, nullptr, 1},
        {"no collective groups at all", Rebind_Lastkollektivgruppe_Ref, 3, 1, 1, nullptr, 1},
    };
    for (const Case& c : cases) {
        RebindKey key{c.check, c.number, nullptr};
        int state = 0;
        EXPECT_EQ(c.finder(&check, &state, &key), c.answer) << c.what;
        EXPECT_EQ(key.found, c.found) << c.what;
        EXPECT_EQ(key.number, c.number_after) << c.what;
    }
    Delete_PtrArr(check.lastkollektive);
}

namespace {

CalcSection g_section;
CalcSectionValues g_values;
char g_name[40];

int Section_Hook(int, void** s, void** v, void** n) {
    *s = &g_section;
    *v = &g_values;
    *n = g_name;
    return 1;
}

}  // namespace

// The hook's detail always speaks of buckling about the section's axes,
// where the plain detail of a plane analysis speaks of buckling in and out
// of the plane.
TEST(CheckRunServices, SpatialDetailNamesTheBucklingAxis) {
    setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
    char dir[64] = "/tmp/brel_spatial_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
    Set_NWDP_Options(0);
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    Set_Linienmodell_Value_Options(30);
    Reset_Linienmodell_Cache();
    const int old_options = Set_Steel_Check_Options(1);
    auto old_hook = Extr_Run_Context()->hooks.point_section_data;
    Extr_Run_Context()->hooks.point_section_data = Section_Hook;
    g_section = CalcSection{};
    g_values = CalcSectionValues{};
    g_section.kind = CALC_SECTION_ROLLED;
    g_section.profile = 139;
    g_section.grade = 5;
    std::snprintf(g_name, sizeof g_name, "    IPE300");
    g_values.beta_1 = 1.0f;
    g_values.L_1 = 4.0f;
    g_values.beta_2 = 1.0f;
    g_values.L_2 = 4.0f;
    const int w[4] = {2, 0, 4, 0x2100};
    for (int i = 0; i < 4; ++i) g_values.check_options[i] = static_cast<float>(w[i] | (w[i] << 16));
    int ints[3] = {0, 0, 0};
    double reals[3] = {1.1, 1.0, 1.0};
    Nachweisdaten d{};
    d.typ = 211;
    d.n_real = 3;
    d.reals = reals;
    d.n_int = 3;
    d.ints = ints;
    Print_Spatial_Check_Detail(0, &d, nullptr, 0, 0);

    FILE* f = Get_NWDP_File();
    std::fflush(f);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t += char(c);
    EXPECT_NE(t.find("Knicken um die "), std::string::npos) << t;
    EXPECT_EQ(t.find("Knicken in der Ebene"), std::string::npos) << t;
    EXPECT_EQ(t.find("Knicken aus der Ebene"), std::string::npos) << t;

    Extr_Run_Context()->hooks.point_section_data = old_hook;
    Set_Steel_Check_Options(old_options);
    Close_NWDP_File();
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
    (void)std::system((std::string("rm -rf ") + dir).c_str());
}

// A collective's design situation comes from its item value in the result
// view of the check run (looked up by number at its 1-based place) as well
// as from its own flags: an accidental collective of the view is one for
// the export rows; another number at that place or no view gives nothing.
TEST(CheckRunServices, CollectiveSituationFromTheItemValueOfTheView) {
  Lastkollektiv* lk = Create_Lastkollektiv(0, 7, 2, "LK");  // number 7, id 2
  ASSERT_NE(lk, nullptr);
  int numbers[3] = {5, 7, 9};
  int kinds[3] = {0x200000, 0x100000 | 3, 0x200000};
  ResultView view{};
  view.case_numbers = numbers;
  view.case_kinds = kinds;
  view.n_case = 3;
  Set_Current_Check_View(&view);
  EXPECT_EQ(Lookup_Check_Item_Value(7, 0), 0);
  EXPECT_EQ(Lookup_Check_Item_Value(7, 2), 0x100000 | 3);
  EXPECT_EQ(Collective_Situation_Flags(lk) & 0x300000, 0x100000);
  numbers[1] = 8;
  EXPECT_EQ(Collective_Situation_Flags(lk) & 0x300000, 0);
  lk->header.type |= 0x200000;  // its own flag still counts
  EXPECT_EQ(Collective_Situation_Flags(lk) & 0x300000, 0x200000);
  Set_Current_Check_View(nullptr);
  EXPECT_EQ(Collective_Situation_Flags(lk), 0x200000);
  Free_Lastkollektiv(lk);
}
