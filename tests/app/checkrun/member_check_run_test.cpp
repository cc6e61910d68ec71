// The member check run's tables and per-point rules: where each value of the
// 47-value row comes from and how it is scaled, the output-list names, the
// stress points, the check-type descriptors and column tables, the check row
// from a member check's results and the governing summary of a point.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <string>

#include "app/checkrun/member_check_run.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/stabnw/membcheck.h"

namespace {

TEST(MemberValueRow, SourcesAndScales)
{
    struct Case {
        int k, component, part;
        double scale;
    };
    const Case cases[] = {
        {0, 0, 2, 1000},  {2, 2, 2, 1000},  {5, 5, 2, 1000}, {6, 6, 2, -1000}, {7, 0, 3, 1},
        {11, 4, 3, 1},    {13, 6, 3, 1},    {14, 0, 5, 1},   {15, 1, 5, 1},    {24, 2, 5, 1},
        {25, 3, 5, 1},    {26, 0, 0, 1000}, {32, 6, 0, -1000}, {33, 0, 1, 1},  {39, 6, 1, 1},
        {40, 0, 4, 1},    {46, 6, 4, 1},
    };
    for (const Case& c : cases) {
        int comp = -2, part = -2;
        EXPECT_EQ(Member_Value_Source(c.k, &comp, &part), 1) << c.k;
        EXPECT_EQ(comp, c.component) << c.k;
        EXPECT_EQ(part, c.part) << c.k;
        EXPECT_EQ(Member_Value_Scale(c.k), c.scale) << c.k;
    }
    for (int k = 16; k < 24; ++k) EXPECT_EQ(Member_Value_Source(k, nullptr, nullptr), 0) << k;
    // The extreme component set leaves out the eight stress points.
    EXPECT_EQ(Member_Extreme_Component(15), 15);
    EXPECT_EQ(Member_Extreme_Component(16), 24);
    EXPECT_EQ(Member_Extreme_Component(38), 46);
    EXPECT_EQ(Member_Extreme_Component(39), -1);
}

TEST(MemberValueRow, ScaledRowAndInactiveComponents)
{
    // An engine row where offset i holds i + 1; only uz, phi_y, N, M_y active.
    double engine[8];
    for (int i = 0; i < 8; ++i) engine[i] = i + 1;
    auto index = [](int component, int part) -> int {
        if (part == 2 && component == 2) return 0;
        if (part == 2 && component == 6) return 1;
        if (part == 3 && component == 0) return 2;
        if (part == 3 && component == 4) return 3;
        return -1;
    };
    int offsets[MEMBER_VALUES];
    Member_Value_Offsets(+index, offsets);
    double row[MEMBER_VALUES];
    Member_Fill_Value_Row(engine, offsets, row);
    EXPECT_EQ(row[2], 1000.0);   // displacement in mm
    EXPECT_EQ(row[6], -2000.0);  // twist with the negative scale
    EXPECT_EQ(row[7], 3.0);
    EXPECT_EQ(row[11], 4.0);
    EXPECT_EQ(row[0], 0.0);      // inactive component
    EXPECT_EQ(row[16], 0.0);     // stress points are not engine values
}

TEST(MemberValueRow, ComponentNames)
{
    EXPECT_EQ(std::string(Member_Component_Name(0)), "u\xCE\\x\xCEr");
    EXPECT_EQ(std::string(Member_Component_Name(4)), "\xDA\xCE\\y\xCEr");
    EXPECT_EQ(std::string(Member_Component_Name(6)), "\xD2x");
    EXPECT_EQ(std::string(Member_Component_Name(8)), "V\xCE\\\xC1\xCEr");
    EXPECT_EQ(std::string(Member_Component_Name(12)), "M\xCE\\\xD3\xCEr");
    EXPECT_EQ(std::string(Member_Component_Name(15)), "T\xCE\\w\xCEr");
    EXPECT_EQ(std::string(Member_Component_Name(23)), "\xE5\xCE\\8\xCEr");
    EXPECT_EQ(Member_Component_Name(24), nullptr);
}

TEST(MemberValueRow, StressPoints)
{
    // Sections in cm units, stresses in kN/m2: N = -100 kN on 50 cm2 gives
    // -20000; M1 = 10 kNm on W = 500 cm3 gives 20000; M2 = 2 kNm on 100 cm3
    // gives 20000.
    double row[MEMBER_VALUES] = {};
    row[7] = -100;
    row[11] = 10;
    row[12] = 2;
    Member_Stress_Points(row, 50, 500, -500, 100, -100);
    const double n = -20000, m = 20000;
    EXPECT_DOUBLE_EQ(row[16], n - m + m);  // f1b, f2a
    EXPECT_DOUBLE_EQ(row[17], n + m + m);  // f1a, f2a
    EXPECT_DOUBLE_EQ(row[18], n + m - m);  // f1a, f2b
    EXPECT_DOUBLE_EQ(row[19], n - m - m);  // f1b, f2b
    EXPECT_DOUBLE_EQ(row[20], n + m);
    EXPECT_DOUBLE_EQ(row[21], n + m);
    EXPECT_DOUBLE_EQ(row[22], n - m);
    EXPECT_DOUBLE_EQ(row[23], n - m);
    // A zero area or modulus gives the factor 0.
    Member_Stress_Points(row, 0, 0, 0, 0, 0);
    EXPECT_EQ(row[16], 0.0);
}

TEST(MemberCheckTypes, DescriptorsPerCheckType)
{
    NachweisTyp* checked1 = Member_NachweisTyp_Lookup(211);
    EXPECT_EQ(Member_NachweisTyp_Lookup(11), checked1);
    EXPECT_EQ(checked1->point_callbacks->n_comp, 10);
    EXPECT_EQ(checked1->get_result->lastkollektiv, nullptr);  // load collectives sum plane A
    NachweisTyp* checked2 = Member_NachweisTyp_Lookup(212);
    EXPECT_EQ(Member_NachweisTyp_Lookup(12), checked2);
    EXPECT_NE(checked2->get_result->lastkollektiv, nullptr);  // second order from plane B
    NachweisTyp* out1 = Member_NachweisTyp_Lookup(999);
    EXPECT_EQ(out1->point_callbacks->n_comp, 0);
    EXPECT_EQ(out1->get_result->lastkollektiv, nullptr);
    // Aluminium, 998 and unknown types: unchecked, second order.
    NachweisTyp* out2 = Member_NachweisTyp_Lookup(261);
    for (int t : {262, 264, 998, 12345}) EXPECT_EQ(Member_NachweisTyp_Lookup(t), out2) << t;
    EXPECT_EQ(out2->point_callbacks->n_comp, 0);
    EXPECT_NE(out2->get_result->lastkollektiv, nullptr);
    EXPECT_EQ(checked1->get_result->n_comp, 47);
    EXPECT_EQ(checked1->callbacks->Init_Nachweis, Member_Init_Nachweis);
}

TEST(MemberCheckTypes, ColumnTables)
{
    struct Case {
        int level, typ, count;
    };
    const Case cases[] = {{6, 211, 49}, {6, 999, 39}, {7, 12, 88}, {14, 998, 78}, {15, 211, 88},
                          {8, 5, 5},    {6, 261, 0},  {7, 264, 0}};
    for (const Case& c : cases) {
        int n = -1;
        const SourceRef* map = nullptr;
        EXPECT_EQ(Member_Block_Columns(c.level, c.typ, &n, &map), c.count ? 1 : 0);
        EXPECT_EQ(n, c.count) << c.level << " " << c.typ;
    }
    int n = 0;
    const SourceRef* m = nullptr;
    Member_Block_Columns(6, 11, &n, &m);
    EXPECT_EQ(m[16].type, 0);
    EXPECT_EQ(m[16].index, 24);  // after the 16 values the Wagner values
    const int check_order[10] = {0, 1, 4, 2, 3, 5, 6, 7, 8, 9};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(m[39 + k].type, 1);
        EXPECT_EQ(m[39 + k].index, check_order[k]);
    }
    Member_Block_Columns(15, 211, &n, &m);
    EXPECT_EQ(m[0].type, 2);
    EXPECT_EQ(m[39].type, 3);
    EXPECT_EQ(m[78].type, 4);
    EXPECT_EQ(m[78].index, 0);
    EXPECT_EQ(m[79].type, 5);
    EXPECT_EQ(m[79].index, 1);
    EXPECT_EQ(m[87].index, 9);
}

TEST(MemberCheckRow, StoredFromTheCheckResults)
{
    MemberCheckResults r{};
    r.sigma_1 = -150;
    r.sigma_2 = 120;
    r.tau = 30;
    r.sigma_v = 160;
    r.sigma_gov = 170;
    r.ct_internal = 0.4;
    r.ct_outstand = 0.9;
    r.U = 0.7;
    double c[10];
    Member_Store_Check_Row(&r, 0x2000, c);
    const double elastic[10] = {120, -150, 30, 160, 170, 0.7, 0, 0, 0, 0.7};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(c[k], elastic[k]) << k;
    // c/t checked: the larger c/t ratio raises U; plastic check: U in c6.
    Member_Store_Check_Row(&r, 0x4000 | 0x1000, c);
    const double plastic[10] = {120, -150, 30, 160, 0, 0, 0.7, 0.4, 0.9, 0.9};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(c[k], plastic[k]) << k;
}

// Stresses that are no number (or beyond single precision) leave no
// utilisation that a comparison could drop: U of the row is NaN, and a NaN
// row governs the summary, whatever came before or after.
TEST(MemberCheckRow, AStressThatIsNoNumberLeavesNoUtilisation)
{
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double sigma_1, tau, U;
    };
    const Case cases[] = {{"sigma nan", nan, 30, 0.0}, {"tau inf", -150, HUGE_VAL, 0.0},
                          {"sigma 1e39", 1e39, 30, 0.0}, {"U nan", -150, 30, nan}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MemberCheckResults r{};
        r.sigma_1 = k.sigma_1;
        r.tau = k.tau;
        r.U = k.U;
        double c[10];
        Member_Store_Check_Row(&r, 0x2000, c);
        EXPECT_TRUE(std::isnan(c[9]));
        double summary[5] = {};
        const double before[10] = {0, 0, 0, 0, 0, 0.5, 0.2, 0.3, 0.1, 0.9};
        const double after[10] = {0, 0, 0, 0, 0, 0.4, 0.6, -0.5, 0.2, 0.8};
        Member_Summary_Handover(0, nullptr, 0, before, summary, nullptr, nullptr);
        Member_Summary_Handover(1, nullptr, 0, c, summary, nullptr, nullptr);
        Member_Summary_Handover(1, nullptr, 0, after, summary, nullptr, nullptr);
        EXPECT_TRUE(std::isnan(summary[4]));
    }
}

TEST(MemberCheckRow, SummaryKeepsTheGoverningAndNegativeValues)
{
    double summary[5] = {};
    const double first[10] = {0, 0, 0, 0, 0, 0.5, 0.2, 0.3, 0.1, -1};
    const double later[10] = {0, 0, 0, 0, 0, 0.4, 0.6, -0.5, 0.2, 0.8};
    EXPECT_EQ(Member_Summary_Handover(0, nullptr, 0, first, summary, nullptr, nullptr), 0x100);
    EXPECT_EQ(Member_Summary_Handover(1, nullptr, 0, later, summary, nullptr, nullptr), 0x100);
    EXPECT_EQ(summary[0], 0.5);   // the larger stays
    EXPECT_EQ(summary[1], 0.6);   // the larger wins
    EXPECT_EQ(summary[2], -0.5);  // a negative value wins
    EXPECT_EQ(summary[3], 0.2);
    EXPECT_EQ(summary[4], -1.0);  // -1 stays against a later 0.8
}

TEST(MemberCheckRow, SituationAndPartialFactor)
{
    double reals[2] = {1.0, 1.15};
    Nachweisdaten d{};
    d.n_real = 2;
    d.reals = reals;
    double g = 0;
    EXPECT_EQ(Member_Situation(&d, 0, &g), 0);
    EXPECT_EQ(g, 1.0);
    EXPECT_EQ(Member_Situation(&d, 0x100000, &g), 1);  // accidental
    EXPECT_EQ(g, 1.15);
    reals[1] = 0.0;
    EXPECT_EQ(Member_Situation(&d, 0x200000, &g), 1);  // seismic, no second factor
    EXPECT_EQ(g, 1.0);
}

TEST(MemberTexts, PointTitle)
{
    char buf[64];
    const float pos[1] = {2.5f};
    ASSERT_EQ(Member_Point_Title(buf, sizeof buf, 0, 0, 3, pos), 1);
    EXPECT_STREQ(buf, "Abschnitt 3 bei x = 2.50 m");
}

}  // namespace

#include "kalkextr/extr/appextr_result.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadnchw.h"

namespace {

TEST(MemberLevelBlocks, ExtremisationBlockHasTheColumnsOfItsCheckType)
{
    ExtremierungResult* r = Create_Extremierung_Result(2, MEMBER_VALUES, MEMBER_CHECK_VALUES, 0);
    ASSERT_NE(r, nullptr);
    r->has_data = 1;
    // Maximum of M (value 11) at point 1, and U = 0.7 in the maximum check row 9.
    MinMax_Max_Row(&r->extremes, 1)[11 * (MEMBER_VALUES + 1)] = 25.0;
    Nachweis check{};
    check.typ = 211;
    Nachweisdaten* data = Create_Nachweisdaten(211, 10, 10, nullptr);
    ASSERT_NE(data, nullptr);
    check.data = data;
    check.header.number = 4;
    Extremierung ex{};
    ex.header.number = 2;
    ex.nachweis = &check;
    const NachweisTyp_Callbacks* cb = Member_NachweisTyp_Lookup(211)->callbacks;
    const int before = Get_Result_Block_Count();
    cb->Exit_Extremierung(nullptr, &check, &ex, r, nullptr, 0);
    EXPECT_EQ(Get_Result_Block_Count(), before + 1);
    ResultBlock* b = Find_Result_Block(1, 7);
    if (!b) Free_Extremierung_Result(r);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->n_comp, 88);
    EXPECT_EQ(b->n_point, 2);
    EXPECT_EQ(b->case_number[0], 2);
    EXPECT_EQ(b->case_owner[0], 4);
    // Column 39 + 11 is the maximum of M.
    EXPECT_EQ(b->values[b->row_stride + 39 + 11], 25.0);
    Delete_Result_Block(b);
    Free_Extremierung_Result(r);
    Free_Nachweisdaten(data);
}

}  // namespace
