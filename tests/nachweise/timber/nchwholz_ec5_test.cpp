// Timber writers to EN 1995: a strength rule of one permanent and two
// variable actions split into cumulative k_mod cases with the annex's
// material factors, the accidental case, fire, load collectives and the
// partial checks of the deflection rule.  The expected rows are derived
// here from the active annex's k_mod table and gamma_M values; its k_mod
// values for solid timber in service class 1 are those of the standard's
// table (permanent 0.60 ... instantaneous 1.10).
#include "nachweise/timber/nchwholz.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "nachweise/model/nchwdef.h"
#include "nachweise/checks/nchwkernel.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/model/nchwval.h"
#include "nad/nad_active.h"
#include "nad/nad_ec5.h"
#include "nachweise/support.h"

namespace {

std::string fmt(const char* format, double a, double b, double c)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

class TimberEC5 : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Nchw_Settings();
        // 1 G permanent ("ständig"), 2 Q variable medium, 3 W variable short.
        Init_NchwEinwirkung_List(4);
        Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
        Add_NchwEinwirkung(2, "Q", nullptr, 2, 0, 0, 2, 0);
        Add_NchwEinwirkung(3, "W", nullptr, 2, 7, 0, 3, 0);
        Add_NchwEinwirkung(4, "A", nullptr, 99, 0, 0, 4, 0);
        Init_NchwOrdner_List(0);
        Init_NchwLastfall_List(4);
        Add_NchwLastfall(10, "G1", nullptr, 0, 0);
        Add_NchwLastfall(20, "Q1", nullptr, 1, 0);
        Add_NchwLastfall(30, "W1", nullptr, 2, 0);
        Add_NchwLastfall(40, "A1", nullptr, 3, 0);
        Init_NchwImperfektion_List(0);
        Link_Nchw_Object_Lists();
        Nchw_Set_Name(rule.name, "Holz", NCHW_SUBNAME_LEN);
        rule.number = 1;
        rule.param[2] = 0;  // rows on actions
        set_rows({{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.6, 1.5, 0.0}});
    }
    void TearDown() override
    {
        std::free(rule.rows);
        std::free(lkom.rows);
    }
    void set_rows(std::initializer_list<NchwExtrRow> rows)
    {
        std::free(rule.rows);
        rule.row_count = static_cast<int>(rows.size());
        rule.rows = static_cast<NchwExtrRow*>(std::malloc(sizeof(NchwExtrRow) * rows.size()));
        int i = 0;
        for (const NchwExtrRow& r : rows) rule.rows[i++] = r;
    }
    std::string write(int (*writer)(std::FILE*, NchwNachweis*, NchwExtremierung*, int), NchwNachweis* check = nullptr)
    {
        std::FILE* f = std::tmpfile();
        writer(f, check, &rule, 0);
        std::string s = Stream_Text(f);
        std::fclose(f);
        return s;
    }
    std::string row(int r) const
    {
        char b[96];
        const NchwExtrRow& w = rule.rows[r];
        std::snprintf(b, sizeof b, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", w.id, w.psi_dom, w.psi_sub, w.gamma_sup,
                      w.gamma_inf);
        return b;
    }
    std::string own_rows() const
    {
        std::string s;
        char b[128];
        for (int r = 0; r < rule.row_count; ++r) {
            const NchwExtrRow& w = rule.rows[r];
            std::snprintf(b, sizeof b, "        %d %f %f %f %f /\n", w.id, w.psi_dom, w.psi_sub, w.gamma_sup, w.gamma_inf);
            s += b;
        }
        return s;
    }
    NchwExtremierung rule{};
    NchwLastkollektiv lkom{};
};

TEST_F(TimberEC5, AnnexTableIsTheStandardsForSolidTimberInServiceClassOne)
{
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const double table[5] = {0.60, 0.70, 0.80, 0.90, 1.10};
    for (int d = 0; d < 5; ++d) EXPECT_DOUBLE_EQ(p->k_mod[d][0], table[d]) << "class " << d;
}

TEST_F(TimberEC5, StrengthRuleIsSplitIntoCumulativeKmodCases)
{
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const double k_perm = p->k_mod[0][0], k_medium = p->k_mod[2][0], k_short = p->k_mod[3][0];
    const std::string case_line = "    0 3 0 %f %f %f \n";
    const std::string expected = std::string("    1 0 3 'Holz                          ' 2 /\n") + "    3 / \n" +
                                 fmt("    1 0 1 'Fall 1 (kmod=%.2f)' 1 /\n", k_perm, 0, 0) +
                                 fmt(case_line.c_str(), p->gamma_M_solid, k_perm, p->gamma_M_glulam) + row(0) +
                                 fmt("    2 0 2 'Fall 2 (kmod=%.2f)' 1 /\n", k_medium, 0, 0) +
                                 fmt(case_line.c_str(), p->gamma_M_solid, k_medium, p->gamma_M_glulam) + row(0) + row(1) +
                                 fmt("    3 0 3 'Fall 3 (kmod=%.2f)' 1 /\n", k_short, 0, 0) +
                                 fmt(case_line.c_str(), p->gamma_M_solid, k_short, p->gamma_M_glulam) + row(0) + row(1) +
                                 row(2) + " / #EOF\n" + own_rows();
    EXPECT_EQ(write(Write_Strength_Rule_EC5), expected);
}

TEST_F(TimberEC5, ServiceClassThreeTakesItsColumn)
{
    Nchw_Settings.service_class = 2;
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const std::string text = write(Write_Strength_Rule_EC5);
    EXPECT_NE(text.find(fmt("'Fall 1 (kmod=%.2f)'", p->k_mod[0][2], 0, 0)), std::string::npos) << text;
    EXPECT_NE(text.find(fmt("'Fall 3 (kmod=%.2f)'", p->k_mod[3][2], 0, 0)), std::string::npos) << text;
}

TEST_F(TimberEC5, AccidentalRuleIsOneCaseWithTheAccidentalFactor)
{
    set_rows({{1, 1.0, 1.0, 1.0, 1.0}, {4, 1.0, 1.0, 1.0, 0.0}});
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    const std::string expected = std::string("    1 0 2 'Holz                          ' 1 /\n") +
                                 fmt("    0 3 0 %f %f %f\n", p->gamma_M_accidental, p->k_mod[4][0], p->gamma_M_accidental) +
                                 " / #EOF\n" + own_rows();
    EXPECT_EQ(write(Write_Strength_Rule_EC5), expected);
}

TEST_F(TimberEC5, FireRuleTakesTheFireFactorAndKmodOne)
{
    const double gm = Get_NAD_EC5()->gamma_M_fi;
    const std::string text = write(Write_Fire_Rule_EC5);
    EXPECT_EQ(text, std::string("    1 0 3 'Holz                          ' 1 /\n") +
                        fmt("    0 3 0 %.2f 1.00 %.2f \n", gm, gm, 0) + " / #EOF\n" + own_rows());
}

TEST_F(TimberEC5, CollectiveCarriesItsLargestKmodAndBothMaterialFactors)
{
    Nchw_Set_Name(lkom.name, "LK", NCHW_SUBNAME_LEN);
    lkom.number = 2;
    lkom.row_count = 2;
    lkom.rows = static_cast<NchwLkomRow*>(std::calloc(2, sizeof(NchwLkomRow)));
    lkom.rows[0] = {10, 1, 1.0, 1.35, 1.35};
    lkom.rows[1] = {20, 1, 1.0, 1.5, 1.5};
    const NAD_EC5_Parameter* p = Get_NAD_EC5();
    EXPECT_DOUBLE_EQ(Lkom_Kmod_EC5(lkom.row_count, lkom.rows), p->k_mod[2][0]);
    EXPECT_DOUBLE_EQ(Lkom_Kmod_EC5(0, nullptr), 0.0);
    std::FILE* f = std::tmpfile();
    Write_Lkom_EC5(f, nullptr, &lkom, 0);
    const std::string text = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(text, std::string("    2 0 2 'LK                            ' 1 /\n") +
                        fmt("    0 3 0 %f %f %f \n", p->gamma_M_solid, p->k_mod[2][0], p->gamma_M_glulam) +
                        " / #EOF\n        10 1.000000 1.350000 /\n        20 1.000000 1.500000 /\n");
}

TEST_F(TimberEC5, DeflectionRuleWritesTheSwitchedOnPartialChecks)
{
    NchwNachweis check{};
    check.options[2] = 1;  // only w_fin
    const double kdef = Get_NAD_EC5()->k_def[0];
    const std::string text = write(Write_Deflection_Rule_EC5, &check);
    EXPECT_NE(text.find("    1 /"), std::string::npos) << text;
    EXPECT_NE(text.find("    1 0 3 'Teil B: wfin' 1 /\n    1 0 0   2 \n"), std::string::npos) << text;
    // The permanent row: 1 + kdef for both psi; Q: 1 + psi2 kdef and psi_sub + psi2 kdef.
    char b[96];
    std::snprintf(b, sizeof b, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", 1, 1 + kdef, 1 + kdef, 1.35, 1.0);
    EXPECT_NE(text.find(b), std::string::npos) << text;
    const double psi2 = Nchw_Val.Eurocode_psi_2[0];
    std::snprintf(b, sizeof b, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", 2, 1 + psi2 * kdef, 0.7 + psi2 * kdef, 1.5, 0.0);
    EXPECT_NE(text.find(b), std::string::npos) << text;
    check.options[2] = 0;
    EXPECT_NE(write(Write_Deflection_Rule_EC5, &check).find("    0 / \n"), std::string::npos);
}

TEST_F(TimberEC5, KernelTextDispatchesTheTimberTypes)
{
    NchwTyp typ{};
    typ.id = 221;
    NchwNachweis check{};
    check.typ = &typ;
    std::FILE* f = std::tmpfile();
    Write_Kernel_Extremierung(f, &check, &rule, 0);
    const std::string text = Stream_Text(f);
    std::fclose(f);
    EXPECT_NE(text.find("'Fall 1 (kmod="), std::string::npos) << text;
}

}  // namespace
