// Material partial factors of the checks: the rule by check type and the
// values of the active national annex; the load-collective feed without a
// bound solution.
#include <gtest/gtest.h>

#include "app/calc/lk_result_feed.h"
#include "app/options/material_factors.h"
#include "kalkextr/model/nchwdata.h"
#include "nad/nad_active.h"
#include "nad/nad_ec3.h"

namespace {

struct Data {
    Nachweisdaten* d;
    Data(int typ, int first_int) : d(Create_Nachweisdaten(typ, 10, 10, nullptr)) {
        if (d && d->n_int > 0) d->ints[0] = first_int;
    }
    ~Data() { Free_Nachweisdaten(d); }
};

}  // namespace

TEST(MaterialGammaM, RuleByCheckTypeFollowsTheAnnex) {
    NAD_EC3_Parameter* ec3 = Get_NAD_EC3();
    ASSERT_NE(ec3, nullptr);
    NAD_EC3_1_Block saved = ec3->EC3_1;
    ec3->EC3_1.gamma_M0 = 1.05;
    ec3->EC3_1.gamma_M1 = 1.15;
    ec3->EC3_1.gamma_M0_acc = 1.01;
    ec3->EC3_1.gamma_M1_acc = 1.02;
    Load_NAD_GammaM();

    struct Case { int typ, first_int; double r0, r1; } cases[] = {
        {11, 0, 1.1, 1.1},   {12, 1, 1.1, 1.1},      // DIN checks ignore the annex
        {211, 0, 1.05, 1.01}, {211, 1, 1.15, 1.02},  // cross-section vs stability
        {212, 0, 1.15, 1.02}, {5, 0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        Data data(c.typ, c.first_int);
        ASSERT_NE(data.d, nullptr);
        ASSERT_EQ(Set_Analysis_GammaM(data.d), data.d);
        EXPECT_DOUBLE_EQ(data.d->reals[0], c.r0) << c.typ << "/" << c.first_int;
        EXPECT_DOUBLE_EQ(data.d->reals[1], c.r1) << c.typ << "/" << c.first_int;
    }
    // The German annex's values: a stability check gets 1.1 and 1.0.
    Init_NAD_EC3_1_Block_Variant(&ec3->EC3_1);
    Load_NAD_GammaM();
    Data data(212, 0);
    Set_Analysis_GammaM(data.d);
    EXPECT_DOUBLE_EQ(data.d->reals[0], 1.1);
    EXPECT_DOUBLE_EQ(data.d->reals[1], 1.0);
    ec3->EC3_1 = saved;
    Load_NAD_GammaM();

    EXPECT_EQ(Set_Analysis_GammaM(nullptr), nullptr);
}

TEST(LoadCollectiveFeed, DescribesBothKindsAndGivesNoRowWhenUnbound) {
    Lk_Result_Descriptor m{}, s{};
    char name[16] = "old";
    ASSERT_EQ(Describe_Member_Results(&m, name), 1);
    EXPECT_STREQ(name, "");
    ASSERT_EQ(Describe_Support_Results(&s, nullptr), 1);
    EXPECT_EQ(m.values_per_point, 47);
    EXPECT_EQ(s.values_per_point, 14);
    EXPECT_EQ(Describe_Member_Results(nullptr, nullptr), 0);

    Bind_Member_Result_Matrix(nullptr);
    Bind_Support_Result_Matrix(nullptr);
    EXPECT_EQ(m.number(), 0);
    EXPECT_EQ(m.record(), nullptr);
    EXPECT_EQ(m.values(0, 0), nullptr);
    EXPECT_EQ(s.values(0, 0), nullptr);
    for (int typ : {12, 212, 998}) EXPECT_TRUE(Is_Lk_Feed_Type(typ));
    for (int typ : {11, 211, 999}) EXPECT_FALSE(Is_Lk_Feed_Type(typ));
}
