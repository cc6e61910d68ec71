// The extremisation engine over a small check: the hooks in their order, a
// failing level, and node mode through the scratch file giving the same
// extremes, check extremes and governing combinations as the direct mode.
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/store/nwin.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kPoints = 3;
constexpr int kComp = 2;

// Load-case values by load-case number: kPoints rows of kComp values.
std::map<int, std::vector<double>> g_cases;
std::vector<std::string> g_calls;

int lastfall_getter(int number, int, void*, int, ResultMatrix* out)
{
    auto it = g_cases.find(number);
    if (it == g_cases.end()) return 0;
    *out = ResultMatrix{it->second.data(), kPoints, kComp, kComp};
    return 1;
}

int node_lastfall_getter(int number, int, int node, void*, int, ResultMatrix* out)
{
    auto it = g_cases.find(number);
    if (it == g_cases.end() || node < 0 || node >= kPoints) return 0;
    *out = ResultMatrix{it->second.data() + node * kComp, 1, kComp, kComp};
    return 1;
}

// The check value of a row of results: N + 2 M.
double check_value(const double* row) { return row[0] + 2.0 * row[1]; }

int extreme_row(Nachweisdaten*, int, int, int, const double* row, double* out, Extremierung*, ExtrInfoCell*)
{
    out[0] = check_value(row);
    return 1;
}

int row_cb(Nachweisdaten*, int, const double* row, double* out, Lastkollektiv*, ExtrInfoCell*)
{
    out[0] = check_value(row);
    return 1;
}

int node_cb(Nachweisdaten*, int, NachweisNodeData* d)
{
    for (int e = 0; e < d->n_entries; ++e) {
        NachweisNodeEntry& en = d->entries[e];
        if (!en.ints[0]) continue;
        en.check[0] = check_value(en.values);
        en.ints[1] = 1;
    }
    return 1;
}

// What Exit_Nachweis saw: extremes, check extremes and the combination texts.
struct Seen {
    std::vector<double> extremes;
    std::vector<double> checks;
    std::vector<std::string> texts;
    std::vector<int> flags;
};
Seen g_seen;

int init_nachweis(Nachweisdaten*, Nachweis*, void*, int) { g_calls.push_back("InitN"); return 1; }
int init_ex(Nachweisdaten*, Nachweis*, Extremierung*, void*, int) { g_calls.push_back("InitX"); return 1; }
int exit_ex(Nachweisdaten*, Nachweis*, Extremierung*, ExtremierungResult* r, void*, int)
{
    g_calls.push_back(r ? "ExitX" : "ExitX(null)");
    return 1;
}
int init_lk(Nachweisdaten*, Nachweis*, Lastkollektiv*, void*, int) { g_calls.push_back("InitL"); return 1; }
int exit_lk(Nachweisdaten*, Nachweis*, Lastkollektiv*, LastkollektivResult*, void*, int)
{
    g_calls.push_back("ExitL");
    return 1;
}
int exit_nachweis(Nachweisdaten*, Nachweis*, NachweisResult* r, void*, int)
{
    g_calls.push_back(r ? "ExitN" : "ExitN(null)");
    g_seen = Seen{};
    if (!r) return 1;
    for (int i = 0; i < r->n_pnt; ++i) {
        g_seen.flags.push_back(r->flags[i]);
        for (int sign = 0; sign < 2; ++sign) {
            const double* e = sign ? MinMax_Max_Row(&r->extremes, i) : MinMax_Min_Row(&r->extremes, i);
            g_seen.extremes.insert(g_seen.extremes.end(), e, e + kComp * kComp);
            const double* c =
                sign ? MinMax_Max_Row(&r->check_extremes, i) : MinMax_Min_Row(&r->check_extremes, i);
            g_seen.checks.push_back(c[0]);
            for (int k = 0; k < kComp && r->info; ++k) {
                char b[200];
                ExtrInfo_Format_Text(b, sizeof b, ExtrInfo_Get_Cell(r->info, i, k, sign), 0, nullptr);
                g_seen.texts.push_back(b);
            }
            if (r->check_info) {
                char b[200];
                ExtrInfo_Format_Text(b, sizeof b, ExtrInfo_Get_Cell(r->check_info, i, 0, sign), 0, nullptr);
                g_seen.texts.push_back(b);
            }
        }
    }
    return 1;
}

struct Engine : ::testing::Test {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    NachweisTyp_GetResult getter{kComp, lastfall_getter, nullptr, nullptr, node_lastfall_getter,
                                 nullptr, nullptr, nullptr};
    NachweisTyp_PointCallbacks direct{1, nullptr, extreme_row, row_cb, nullptr, nullptr, nullptr, nullptr};
    NachweisTyp_PointCallbacks node{1, node_cb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    NachweisTyp_Callbacks hooks{};
    NachweisTyp typ{kPoints, nullptr, 0, nullptr, nullptr, &getter, &direct, &hooks, 0, nullptr};
    Nachweis* check = nullptr;
    Lastfall* lf1 = nullptr;
    Lastfall* lf2 = nullptr;
    char dir[64] = "/tmp/engineXXXXXX";

    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
        g_calls.clear();
        hooks.Init_Nachweis = init_nachweis;
        hooks.Init_Extremierung = init_ex;
        hooks.Exit_Extremierung = exit_ex;
        hooks.Init_Lastkollektiv = init_lk;
        hooks.Exit_Lastkollektiv = exit_lk;
        hooks.Exit_Nachweis = exit_nachweis;
        Einwirkung* g = Add_New_Einwirkung(set, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Einwirkung* q = Add_New_Einwirkung(set, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        lf1 = Add_New_Lastfall(g, 1, 1, 1, "L", 0, nullptr, nullptr);
        lf2 = Add_New_Lastfall(q, 1, 2, 2, "L", 0, nullptr, nullptr);
        g_cases[1] = {-10, 5, 4, -2, 0, 1};
        g_cases[2] = {-4, 2, 6, 3, -1, -1};
        Nachweisdaten* data = Create_Nachweisdaten(7, 10, 10, nullptr);
        data->param = &typ;
        check = Create_Nachweis_in_Gruppe(checks, 0, 3, 3, "n", 7, data);
        Extremierung* x = Create_Extremierung_in_Nachweis(check, 0, 1, 1, "X");
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, g, 1.35, 1.0, 1.0, 1.0);
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 1.5, 0.0, 0.7, 1.0);
        Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 0, 1, 1, "K");
        Add_LastkollektivTerm(lk, TERM_LASTFALL, lf1, 1.35, 1.0);
        Add_LastkollektivTerm(lk, TERM_LASTFALL, lf2, 1.5, 1.0);
    }
    void TearDown() override
    {
        Set_Extr_Record_Combinations(0);
        Free_Check_Data_Records(checks);
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
        std::string cmd = std::string("rm -rf ") + dir;
        (void)std::system(cmd.c_str());
    }
};

}  // namespace

TEST_F(Engine, HooksRunInLevelOrderAndTheCheckIsHandedOver)
{
    NachweisGruppeResult* target = Create_NachweisGruppe_Result(kPoints, 1, 0);
    ASSERT_EQ(Calc_Nachweis_Result(checks, target, -1, nullptr, nullptr), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitN", "InitX", "ExitX", "InitL", "ExitL", "ExitN"}));
    EXPECT_EQ(target->has_data, 1);
    // Point 0: the extremisation gives min N = 1.35 G + 1.5 Q = -19.5 (row M 9.75),
    // the collective the same sum; max N = 1.0 G = -10.
    EXPECT_DOUBLE_EQ(g_seen.extremes[0], -19.5);
    EXPECT_DOUBLE_EQ(g_seen.extremes[kComp * kComp], -10.0);
    // Check values N + 2 M over every extreme row and the collective's sum:
    // point 0 rows give -19.5 + 19.5 = 0 (1.35 G + 1.5 Q) and -10 + 10 = 0 (G).
    EXPECT_DOUBLE_EQ(g_seen.checks[0], 0.0);
    EXPECT_DOUBLE_EQ(g_seen.checks[1], 0.0);
    EXPECT_EQ(g_seen.flags, (std::vector<int>{1, 1, 1}));
    Free_NachweisGruppe_Result(target);
}

TEST_F(Engine, CheckWithoutLevelsCallsInitAndExitWithNull)
{
    Nachweisgruppe* empty = Create_Nachweisgruppe_Empty();
    Nachweisdaten* data = Create_Nachweisdaten(7, 10, 10, nullptr);
    data->param = &typ;
    Create_Nachweis_in_Gruppe(empty, 0, 9, 9, "leer", 7, data);
    NachweisGruppeResult* target = Create_NachweisGruppe_Result(kPoints, 1, 0);
    EXPECT_EQ(Calc_Nachweis_Result(empty, target, -1, nullptr, nullptr), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitN", "ExitN(null)"}));
    EXPECT_EQ(target->has_data, 0);
    Free_NachweisGruppe_Result(target);
    Free_Check_Data_Records(empty);
    Free_Nachweisgruppe(empty);
}

TEST_F(Engine, FailingFirstLevelStillRunsTheCollectivesAndFailsTheGroup)
{
    hooks.Init_Extremierung = [](Nachweisdaten*, Nachweis*, Extremierung*, void*, int) {
        g_calls.push_back("InitX");
        return 0;
    };
    EXPECT_EQ(Calc_Nachweis_Result(checks, nullptr, -1, nullptr, nullptr), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitN", "InitX", "InitL", "ExitL"}));
}

TEST_F(Engine, FilterSkipsChecks)
{
    EXPECT_EQ(Calc_Nachweis_Result(checks, nullptr, -1, [](Nachweis*, void*) { return 0; }, nullptr), 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(Calc_Nachweis_Result(nullptr, nullptr, -1, nullptr, nullptr), 0);
}

TEST_F(Engine, NodeModeGivesTheResultsOfTheDirectMode)
{
    for (int record = 0; record < 2; ++record) {
        Set_Extr_Record_Combinations(record);
        typ.point_callbacks = &direct;
        ASSERT_EQ(Calc_Nachweis_Result(checks, nullptr, -1, nullptr, nullptr), 1);
        const Seen by_point = g_seen;
        g_calls.clear();
        typ.point_callbacks = &node;
        ASSERT_EQ(Calc_Nachweis_Result(checks, nullptr, -1, nullptr, nullptr), 1);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"InitN", "InitX", "ExitX", "InitL", "ExitL", "ExitN"}));
        EXPECT_EQ(g_seen.extremes, by_point.extremes);
        EXPECT_EQ(g_seen.checks, by_point.checks);
        EXPECT_EQ(g_seen.flags, by_point.flags);
        EXPECT_EQ(g_seen.texts, by_point.texts);
        if (record) {
            ASSERT_FALSE(g_seen.texts.empty());
            EXPECT_EQ(g_seen.texts[0], "Ex1:1.35*Lf1+1.5*Lf2");
        }
        EXPECT_EQ(Exists_Workfile("temp.xtr"), 1);
        g_calls.clear();
    }
}

TEST_F(Engine, SubExtremisationsAreAlternativesAndEqualExtremesKeepTheFirst)
{
    Set_Extr_Record_Combinations(1);
    hooks.Init_ExtremierungTotal = [](Nachweisdaten*, Nachweis*, Extremierung*, void*, int) {
        g_calls.push_back("InitT");
        return 1;
    };
    hooks.Exit_ExtremierungTotal = [](Nachweisdaten*, Nachweis*, Extremierung*, NachweisResult* total, void*, int) {
        g_calls.push_back(total && total->has_data ? "ExitT" : "ExitT(empty)");
        return 1;
    };
    Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
    Nachweisdaten* data = Create_Nachweisdaten(7, 10, 10, nullptr);
    data->param = &typ;
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 5, 5, "sub", 7, data);
    Extremierung* x = Create_Extremierung_in_Nachweis(n, 2, 1, 1, "X");
    for (int k = 1; k <= 2; ++k) {
        Extremierung* sub = Create_Extremierung(2, k, k, "S");
        ASSERT_TRUE(Add_Unterextremierung(x, sub));
        Add_ExtremierungTerm(sub, TERM_LASTFALL, lf1, 1.0, 1.0, 1.0, 1.0);
    }
    ASSERT_EQ(Calc_Nachweis_Result(group, nullptr, -1, nullptr, nullptr), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitN", "InitT", "InitX", "ExitX", "InitX", "ExitX", "ExitT",
                                                 "ExitN"}));
    // Both alternatives give the same rows: the first one's combination stays.
    ASSERT_FALSE(g_seen.texts.empty());
    EXPECT_EQ(g_seen.texts[0], "Ex1/1:Lf1");
    EXPECT_DOUBLE_EQ(g_seen.extremes[0], -10.0);
    Free_Check_Data_Records(group);
    Free_Nachweisgruppe(group);
}

TEST_F(Engine, CollectiveFromItsOwnGetterHasNoCollectiveReference)
{
    Set_Extr_Record_Combinations(1);
    getter.lastkollektiv = [](int, int, void*, int, ResultMatrix* out) {
        static double v[kPoints * kComp] = {1, 2, 3, 4, 5, 6};
        *out = ResultMatrix{v, kPoints, kComp, kComp};
        return 1;
    };
    Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
    Nachweisdaten* data = Create_Nachweisdaten(7, 10, 10, nullptr);
    data->param = &typ;
    Nachweis* n = Create_Nachweis_in_Gruppe(group, 0, 6, 6, "lk", 7, data);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 0, 2, 2, "K");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, lf1, 1.35, 1.0);
    ASSERT_EQ(Calc_Nachweis_Result(group, nullptr, -1, nullptr, nullptr), 1);
    ASSERT_FALSE(g_seen.texts.empty());
    for (const std::string& t : g_seen.texts) EXPECT_EQ(t.find("Lk2"), std::string::npos) << t;
    EXPECT_DOUBLE_EQ(g_seen.extremes[0], 1.0);
    getter.lastkollektiv = nullptr;
    // Combined from its load cases, the collective names itself.
    ASSERT_EQ(Calc_Nachweis_Result(group, nullptr, -1, nullptr, nullptr), 1);
    EXPECT_EQ(g_seen.texts[0], "Lk2:1.35*Lf1");
    Free_Check_Data_Records(group);
    Free_Nachweisgruppe(group);
}
