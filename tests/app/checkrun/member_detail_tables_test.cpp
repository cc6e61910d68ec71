// The member combination table of a detail point: the column stops and the
// widths of the factorisation text for every combination of column groups,
// the header, the highlighted labels of the extremisation rows and a row
// with its factorisation text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/checkrun/member_detail_tables.h"
#include "kalkextr/combine/extrinfo.h"

namespace {

std::string Read_Back(FILE* f)
{
    std::string s;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

std::string Stops(const MemberCombinationLayout& l, int* table_flag)
{
    double s[5];
    const int n = Member_Combination_Stops(l, s, table_flag);
    std::string out;
    char buf[16];
    for (int i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, " %.2f", s[i]);
        out += buf;
    }
    return out;
}

TEST(MemberCombinationTable, StopsAndWidthsForEveryColumnGroup)
{
    struct Case {
        int deformations, forces, factors, bimoment;
        const char* stops;
        int table_flag;
        int first_width;
        int right_edge;
    };
    const Case cases[] = {
        {1, 0, 0, 0, " 8.00", 1, 71, 57},
        {0, 1, 0, 0, " 8.00", 1, 65, 63},
        {1, 1, 0, 0, " 8.00 56.50", 2, 17, 111},
        {1, 0, 1, 0, " 8.00 57.00", 2, 71, 130},
        {0, 1, 1, 0, " 8.00 63.00", 2, 65, 130},
        {0, 1, 1, 1, " 8.00 72.00", 2, 56, 130},
        {1, 1, 1, 0, " 8.00 56.50 111.00", 2, 17, 130},
        {1, 1, 1, 1, " 8.00 56.50 120.00", 2, 8, 130},
        {0, 0, 1, 0, " 8.50", 2, 119, 130},
    };
    for (const Case& c : cases) {
        const MemberCombinationLayout l =
            Member_Combination_Layout(1, c.deformations, c.forces, c.factors, 1, 1, c.bimoment);
        int flag = 0;
        const std::string where = std::to_string(c.deformations) + std::to_string(c.forces) +
                                  std::to_string(c.factors) + std::to_string(c.bimoment);
        EXPECT_EQ(Stops(l, &flag), c.stops) << where;
        EXPECT_EQ(flag, c.table_flag) << where;
        EXPECT_EQ(l.first_width, c.first_width) << where;
        EXPECT_EQ(l.right_edge, c.right_edge) << where;
        EXPECT_EQ(l.cont_width, 117) << where;
    }
}

TEST(MemberCombinationTable, FactorisationOnlyWhileTheRunRecordsCombinations)
{
    EXPECT_EQ(Member_Combination_Layout(1, 1, 1, 1, 1, 0, 0).columns, CT_DEFORMATIONS | CT_FORCES);
    EXPECT_EQ(Member_Combination_Layout(1, 1, 1, 1, 1, 1, 0).columns, CT_DEFORMATIONS | CT_FORCES | CT_FACTORS);
    // Flag 6 off: no columns at all, so neither header nor rows.
    const MemberCombinationLayout off = Member_Combination_Layout(0, 1, 1, 1, 1, 1, 0);
    EXPECT_EQ(off.columns, 0);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Member_Combination_Header(f, off), 0);
    EXPECT_EQ(Read_Back(f), "");
}

TEST(MemberCombinationTable, HeaderContinuesTheCheckHeading)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Member_Combination_Header(f, Member_Combination_Layout(1, 0, 1, 1, 1, 1, 0)), 1);
    const std::string s = Read_Back(f);
    EXPECT_EQ(s.rfind("\n#SHOWTABLE\n0 1 0\n \xCE" "b\xCE_Ergebnisse der Lastkombinationen\xCEr\n"
                      "1 1 -1 -1 2 0 0 0 0 0 0 0 2\n 8.00 63.00\n   \xCE" "bTyp\xCEr        N ",
                      0),
              0u)
        << s;
    EXPECT_NE(s.find("  Faktorisierung\n         "), std::string::npos) << s;
    EXPECT_NE(s.find("     kN       kN       kN       kNm      kNm      kNm \n"), std::string::npos) << s;
}

TEST(MemberCombinationTable, ExtremisationLabels)
{
    struct Case {
        int deformations, bimoment, row, side;
        const char* label;  // empty: the row is not written
    };
    const Case cases[] = {
        {1, 0, 0, 0, "  \xCE{U8.7 16.3}min u\xCE\\x\xCEr "},
        {1, 0, 5, 1, "  \xCE{U48.7 56.3}max \xDA\xCE\\z\xCEr "},
        {1, 0, 6, 0, ""},                                   // the twist
        {1, 0, 7, 1, "  \xCE{U56.7 65.3}max N  "},          // behind the deformations
        {0, 0, 7, 0, "  \xCE{U8.7 17.3}min N  "},           // forces only
        {0, 0, 11, 0, "  \xCE{U44.7 53.3}min M\xCE\\\xC1\xCEr "},
        {0, 0, 13, 0, "  min B  "},                         // no bimoment column
        {0, 1, 13, 1, "  \xCE{U62.7 71.3}max B  "},
        {0, 0, 16, 1, "  max \xE5\xCE\\1\xCEr "},          // stress points: no highlight
        {0, 0, 3, 0, ""},                                   // deformations not shown
        {1, 0, 24, 0, ""},
    };
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        const MemberCombinationLayout l = Member_Combination_Layout(1, c.deformations, 1, 0, 1, 1, c.bimoment);
        EXPECT_EQ(Write_Member_Extreme_Label(f, l, c.row, c.side), c.label[0] ? 1 : 0) << c.row;
        EXPECT_EQ(Read_Back(f), c.label) << c.row;
    }
}

TEST(MemberCombinationTable, RowWithItsGoverningCombination)
{
    double v[47] = {};
    v[7] = 1.5;
    v[11] = -94.5;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const MemberCombinationLayout l = Member_Combination_Layout(1, 0, 1, 1, 1, 1, 0);
    ExtrInfo* info = ExtrInfo_Create(1, 0, 1);
    ASSERT_NE(info, nullptr);
    ExtrInfoCell* cell = ExtrInfo_Get_Extra_Cell(info, 0, 0);
    // Without terms the row has no factorisation text.
    ASSERT_EQ(Write_Member_Combination_Values(f, l, v, cell, 0), 1);
    ASSERT_EQ(Write_Member_Combination_Values(f, l, v, nullptr, 0), 1);
    const std::string s = Read_Back(f);
    const std::string values = "      1.5     0.00     0.00    0.000   -94.50     0.00\n";
    EXPECT_EQ(s, values + values);
    ExtrInfo_Free(info);
}

TEST(SupportCombinationTable, StopsWidthsAndLabels)
{
    struct Case {
        int deformations, reactions, factors;
        const char* stops;
        int table_flag, first_width, right_edge;
    };
    const Case cases[] = {
        {1, 0, 0, " 9.00", 1, 71, 58},
        {0, 1, 0, " 9.00", 1, 56, 73},
        {1, 1, 0, " 9.00 57.50", 2, 8, 121},
        {1, 0, 1, " 9.00 58.00", 2, 71, 131},
        {0, 1, 1, " 9.00 73.00", 2, 56, 131},
        {1, 1, 1, " 9.00 57.50 121.00", 2, 8, 131},
        {0, 0, 1, " 9.50", 2, 119, 131},
    };
    for (const Case& c : cases) {
        const MemberCombinationLayout l = Support_Combination_Layout(1, c.deformations, c.reactions, c.factors, 1, 1);
        int flag = 0;
        const std::string where = std::to_string(c.deformations) + std::to_string(c.reactions) +
                                  std::to_string(c.factors);
        EXPECT_EQ(Stops(l, &flag), c.stops) << where;
        EXPECT_EQ(flag, c.table_flag) << where;
        EXPECT_EQ(l.first_width, c.first_width) << where;
        EXPECT_EQ(l.right_edge, c.right_edge) << where;
    }
    // No factorisation column while the run records no governing combinations.
    EXPECT_EQ(Support_Combination_Layout(1, 1, 1, 1, 1, 0).columns, CT_DEFORMATIONS | CT_FORCES);

    struct Label {
        int deformations, row, side;
        const char* text;  // empty: the row is not written
    };
    const Label labels[] = {
        {1, 0, 0, "  \xCE{U9.7 17.3}min u\xCE\\X\xCEr  "},
        {1, 5, 1, "  \xCE{U49.7 57.3}max \xDA\xCE\\Z\xCEr  "},
        {1, 6, 0, ""},
        {1, 7, 0, "  \xCE{U57.7 66.3}min AP\xCE\\X\xCEr "},
        {0, 9, 1, "  \xCE{U27.7 36.3}max AP\xCE\\Z\xCEr "},
        {0, 13, 0, "  \xCE{U63.7 72.3}min AB\xCE\\X\xCEr "},
        {0, 2, 0, ""},
        {1, 14, 0, ""},
    };
    for (const Label& c : labels) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        const MemberCombinationLayout l = Support_Combination_Layout(1, c.deformations, 1, 0, 1, 1);
        EXPECT_EQ(Write_Member_Extreme_Label(f, l, c.row, c.side), c.text[0] ? 1 : 0) << c.row;
        EXPECT_EQ(Read_Back(f), c.text) << c.row;
    }
}

TEST(SupportCombinationTable, HeaderCarriesTheCheck)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Support_Combination_Header(f, Support_Combination_Layout(1, 1, 0, 1, 1, 1), 2, "Auflager"), 1);
    EXPECT_EQ(Read_Back(f), "\n#SHOWTABLE\n1 2 0\n Nachweis 2:  Auflager\n \n \xCE" "b\xCE_Ergebnisse der "
                            "Lastkombinationen\xCEr\n1 1 -1 -1 2 0 0 0 0 0 0 0 2\n 9.00 58.00\n   \xCE" "bTyp\xCEr    "
                            "    u\xCE\\X\xCEr      u\xCE\\Y\xCEr      u\xCE\\Z\xCEr      \xDA\xCE\\X\xCEr      "
                            "\xDA\xCE\\Y\xCEr      \xDA\xCE\\Z\xCEr    Faktorisierung\n          "
                            "    mm      mm      mm      \x89       \x89       \x89   \n");
}

}  // namespace
