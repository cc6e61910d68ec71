// Timber writers to DIN 1052: kmod cases of strength rules, the partial
// checks of deflection rules, load collectives with gamma_M and kmod.
#include "nachweise/timber/nchwholz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/support.h"

namespace {

class Timber : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Nchw_Settings();
        // Actions: 1 permanent (class "ständig"), 2 variable medium, 3
        // variable short, 4 variable medium, 5 accidental, 6 restraint in
        // column 7 and 7 restraint in column 8 (temperature).
        Init_NchwEinwirkung_List(7);
        Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
        Add_NchwEinwirkung(2, "Q", nullptr, 2, 0, 0, 2, 0);
        Add_NchwEinwirkung(3, "S", nullptr, 2, 6, 0, 3, 0);
        Add_NchwEinwirkung(4, "Q2", nullptr, 2, 1, 0, 2, 0);
        Add_NchwEinwirkung(5, "A", nullptr, 99, 0, 0, 4, 0);
        Add_NchwEinwirkung(6, "Z7", nullptr, 4, 7, 0, 0, 0);
        Add_NchwEinwirkung(7, "Z8", nullptr, 4, 8, 0, 0, 0);
        Init_NchwOrdner_List(0);
        Init_NchwLastfall_List(2);
        Add_NchwLastfall(10, "LF", nullptr, 0, 0);
        Add_NchwLastfall(20, "LF", nullptr, 2, 0);
        Init_NchwImperfektion_List(0);
        Link_Nchw_Object_Lists();
        rule.row_count = 0;
        rule.rows = nullptr;
        Nchw_Set_Name(rule.name, "Holz", NCHW_SUBNAME_LEN);
        rule.number = 1;
    }
    void TearDown() override { std::free(rule.rows); }
    void set_rows(std::initializer_list<NchwExtrRow> rows)
    {
        std::free(rule.rows);
        rule.row_count = static_cast<int>(rows.size());
        rule.rows = static_cast<NchwExtrRow*>(std::malloc(sizeof(NchwExtrRow) * rows.size()));
        int i = 0;
        for (const NchwExtrRow& r : rows) rule.rows[i++] = r;
    }
    std::string write(int (*writer)(std::FILE*, NchwNachweis*, NchwExtremierung*, int))
    {
        std::FILE* f = std::tmpfile();
        writer(f, nullptr, &rule, 1);
        std::string s = Stream_Text(f);
        std::fclose(f);
        return s;
    }
    NchwExtremierung rule{};
};

TEST_F(Timber, KmodCasesAreCumulative)
{
    set_rows({{1, 1, 1, 1.35, 1}, {2, 1, 0.7, 1.5, 0}, {3, 1, 0.5, 1.5, 0}, {4, 1, 0.7, 1.5, 0}});
    NchwKmodCases c = Form_Kmod_Cases_DIN1052(&rule);
    ASSERT_EQ(c.count, 3) << "permanent, medium (two rows) and short";
    EXPECT_DOUBLE_EQ(c.kmod[0], 0.6);
    EXPECT_DOUBLE_EQ(c.kmod[1], 0.8);
    EXPECT_DOUBLE_EQ(c.kmod[2], 0.9);
    EXPECT_EQ(c.row_case[1], 2);
    EXPECT_EQ(c.row_case[3], 2);
    Free_Kmod_Cases(&c);
    const std::string text = write(Write_Strength_Rule_DIN1052);
    EXPECT_EQ(text.substr(0, text.find(" / #EOF")),
              "    1 1 4 'Holz                          ' 2 /\n"
              "    3 / \n"
              "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
              "    0 2 0 1.300000 0.600000 \n"
              "   1    1.00  1.00   1.35  1.00\n"
              "    2 1 3 'Fall 2 (kmod=0.80)' 1 /\n"
              "    0 2 0 1.300000 0.800000 \n"
              "   1    1.00  1.00   1.35  1.00\n"
              "   2    1.00  0.70   1.50  0.00\n"
              "   4    1.00  0.70   1.50  0.00\n"
              "    3 1 4 'Fall 3 (kmod=0.90)' 1 /\n"
              "    0 2 0 1.300000 0.900000 \n"
              "   1    1.00  1.00   1.35  1.00\n"
              "   2    1.00  0.70   1.50  0.00\n"
              "   3    1.00  0.50   1.50  0.00\n"
              "   4    1.00  0.70   1.50  0.00\n");
    EXPECT_NE(text.find(" / #EOF\n        1 1.000000 1.000000 1.350000 1.000000 /\n"), std::string::npos);
}

TEST_F(Timber, AccidentalRuleIsOneCaseWithItsGammaAndKmod)
{
    set_rows({{1, 1, 1, 1, 1}, {5, 1, 1, 1, 1}});
    const std::string text = write(Write_Strength_Rule_DIN1052);
    EXPECT_EQ(text.substr(0, text.find(" / #EOF")),
              "    1 1 2 'Holz                          ' 1 /\n"
              "    0 2 0 1.000000 1.100000 \n");
}

TEST_F(Timber, DeflectionPartialChecks)
{
    // psi2 of imposed loads of category A is 0.3 (DIN 1055-100).
    set_rows({{1, 1, 1, 1, 1}, {2, 1, 0.7, 1, 0}});
    const std::string text = write(Write_Deflection_Rule_DIN1052);
    EXPECT_NE(text.find("    1 1 2 'Teil A: wQ,inst < wA,req' 1 /\n    1 0 0   1 \n"
                        "   1    0.00  0.00   0.00  0.00\n"
                        "   2    1.00  0.70   1.00  0.00\n"),
              std::string::npos);
    // Part B: permanent kdef, kdef; variable psi + psi2 * kdef = 1 + 0.18, 0.7 + 0.18.
    EXPECT_NE(text.find("    2 1 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n    1 0 0   2 \n"
                        "   1    0.60  0.60   1.00  1.00\n"
                        "   2    1.18  0.88   1.00  0.00\n"),
              std::string::npos);
}

TEST_F(Timber, RestraintPsi2DependsOnTheColumn)
{
    set_rows({{6, 1, 1, 1, 0}, {7, 1, 1, 1, 0}});
    const std::string text = write(Write_Deflection_Rule_DIN1052);
    // Column 7: psi2 = 1, so 1 + 0.6; column 8 (temperature) takes its psi2 = 0.
    EXPECT_NE(text.find("   6    1.60  1.60   1.00  0.00\n"), std::string::npos);
    EXPECT_NE(text.find("   7    1.00  1.00   1.00  0.00\n"), std::string::npos);
}

TEST_F(Timber, CreepRuleScalesThePartialFactors)
{
    set_rows({{1, 1, 1, 1.0, 1.0}});
    EXPECT_EQ(write(Write_Creep_Rule_DIN1052),
              "    1 1 1 'Holz                          ' /\n        1 1.000000 1.000000 1.600000 1.600000 /\n");
}

TEST_F(Timber, CollectiveKmodIsTheLargestOfItsLoadCases)
{
    NchwLkomRow rows[3] = {{10, 1, 1, 1.35, 1.35}, {20, 1, 1, 1.5, 1.5}, {-1, 1, 1, 1, 1}};
    EXPECT_DOUBLE_EQ(Lkom_Kmod_DIN1052(3, rows), 0.9);
    EXPECT_DOUBLE_EQ(Lkom_Kmod_DIN1052(0, nullptr), 0.0);
    NchwLastkollektiv l{};
    l.number = 4;
    l.row_count = 2;
    l.rows = rows;
    Nchw_Set_Name(l.name, "LK", NCHW_SUBNAME_LEN);
    std::FILE* f = std::tmpfile();
    Write_Lkom_DIN1052(f, nullptr, &l, 0);
    EXPECT_EQ(Stream_Text(f),
              "    4 0 2 'LK                            ' 1 /\n"
              "    0 2 0 1.300000 0.900000 \n"
              " / #EOF\n"
              "        10 1.000000 1.350000 /\n"
              "        20 1.000000 1.500000 /\n");
    std::fclose(f);
}

}  // namespace
