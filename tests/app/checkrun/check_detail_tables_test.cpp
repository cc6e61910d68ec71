// The detail tables of the check runs: the column stops of the load-case
// table for every combination of column groups, its header and rows for one
// member point, the support description, and the stress summary lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/checkrun/check_detail_tables.h"

namespace {

std::string Read_Back(FILE* f)
{
    std::string s;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

std::string Stops(int flags, int wide, int* table_flag)
{
    double s[6];
    const int n = Loadcase_Table_Stops(flags, wide, s, table_flag);
    std::string out;
    char buf[16];
    for (int i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, " %.2f", s[i]);
        out += buf;
    }
    return out;
}

TEST(LoadcaseTable, StopsForEveryColumnGroup)
{
    struct Case {
        int flags;
        const char* narrow;
        const char* wide;
        int table_flag;
    };
    const Case cases[] = {
        {1, " 5.00", " 5.00", 1},
        {2, " 5.00", " 5.00", 1},
        {3, " 5.00 53.50", " 5.00 53.50", 2},
        {4, " 5.50", " 5.50", 1},
        {5, " 5.00 54.00", " 5.00 54.00", 1},
        {6, " 5.00 60.00", " 5.00 69.00", 1},
        {7, " 5.00 53.50 108.00", " 5.00 53.50 117.00", 2},
    };
    for (const Case& c : cases) {
        int flag = 0;
        EXPECT_EQ(Stops(c.flags, 0, &flag), c.narrow) << c.flags;
        EXPECT_EQ(flag, c.table_flag) << c.flags;
        EXPECT_EQ(Stops(c.flags, 1, &flag), c.wide) << c.flags;
    }
}

TEST(LoadcaseTable, HeaderAndRowOfAMemberPoint)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    double v[47] = {};
    v[2] = 1.234;   // uz mm
    v[7] = -12.34;  // N
    v[11] = 13.5;   // M
    ASSERT_EQ(Write_Loadcase_Table_Header(f, 1, LCT_DEFORMATIONS | LCT_FORCES | LCT_NAMES, 0), 1);
    ASSERT_EQ(Write_Loadcase_Table_Row(f, 1, LCT_DEFORMATIONS | LCT_FORCES | LCT_NAMES, 0, 3, "Eigengewicht", v), 1);
    EXPECT_EQ(Write_Loadcase_Table_Row(f, 1, 0, 0, 4, "", v), 0);  // no row flags: nothing
    const std::string s = Read_Back(f);
    const std::string expect =
        "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 2\n 5.00 53.50 108.00\n   Nr "
        "    u\xCE\\x\xCEr      u\xCE\\y\xCEr      u\xCE\\z\xCEr      \xDA\xCE\\x\xCEr      \xDA\xCE\\y\xCEr      "
        "\xDA\xCE\\z\xCEr  "
        "     N        V\xCE\\\xC1\xCEr       V\xCE\\\xD3\xCEr       T        M\xCE\\\xC1\xCEr       "
        "M\xCE\\\xD3\xCEr  "
        "  Bezeichnung\n      "
        "    mm      mm      mm      \x89       \x89       \x89   "
        "     kN       kN       kN       kNm      kNm      kNm \n"
        "    3     0.00    0.00    1.23    0.00    0.00    0.00"
        "    -12.3     0.00     0.00    0.000    13.50     0.00  Eigengewicht\n";
    EXPECT_EQ(s, expect);
}

TEST(LoadcaseTable, SupportRowHasTheBimomentReaction)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    double v[14] = {};
    v[9] = 22.5;
    v[13] = 1.0;
    Write_Loadcase_Table_Row(f, 0, LCT_FORCES, 0, 1, nullptr, v);
    EXPECT_EQ(Read_Back(f), "    1      0.00     0.00    22.50     0.00     0.00     0.00     1.00\n");
}

TEST(Lagerangaben, FixedSpringAndFree)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const float r[6] = {-1, 0, 5000, 0, 250.5f, -1};
    ASSERT_EQ(Write_Lagerangaben(f, r), 1);
    EXPECT_EQ(Read_Back(f),
              "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n"
              "   r-Verschiebung: fest,  s-Verschiebung: ----,  t-Verschiebung: C\xCE\\P,t\xCEr = 5000.00 kN/m\n"
              "   r-Verdrehung: ----,  s-Verdrehung: C\xCE\\M,s\xCEr = 250.50 kNm,  t-Verdrehung: fest\n"
              "#END_OF_TEXT\n");
}

TEST(MemberSummary, StressAndUtilisationLines)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const double p[10] = {-120.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double q[10] = {0, 140.0, 20.0, 150.0, 150.0, 0.64, 0, 0.3, 0.5, 0.64};
    ASSERT_EQ(Write_Member_Stress_Summary(f, p, q, 0x200 | 0x2000 | 0x1000), 1);
    const std::string s = Read_Back(f);
    EXPECT_EQ(s.substr(0, s.find('\n') + 1),
              "   Spannungen:  \xCC\xCE\\max\xCEr = 140.00 MN/m\xCE/2\xCEr,  \xCC\xCE\\min\xCEr = -120.00 "
              "MN/m\xCE/2\xCEr,  \xD6 = 20.00 MN/m\xCE/2\xCEr\n");
    EXPECT_NE(s.find("   Ausnutzungen:  U\xCE\\\xCC,el\xCEr = 0.640,  grenz(c/t)\xCE\\o-o\xCEr = 0.300,  "
                     "grenz(c/t)\xCE\\--o\xCEr = 0.500\n"),
              std::string::npos);
    EXPECT_NE(s.find("0.64"), std::string::npos);  // the "Max. Ausnutzung" line follows
}

}  // namespace
