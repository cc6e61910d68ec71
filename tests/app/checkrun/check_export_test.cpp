// The export entries of the check runs: the label table of the exported
// rows, the rows that never appear, the entry text of a load collective and
// of an extremisation row, the torsion moment referred to the shear centre
// and the local axes of a member point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/checkrun/check_export.h"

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

TEST(ExportRows, LabelTable)
{
    struct Case {
        int row, key;
        const char* name;
    };
    const Case member[] = {{0, 0, "ul"}, {5, 5, "vn"}, {7, 6, "N"}, {8, 7, "V\xC1"}, {12, 11, "M\xD3"},
                           {16, 13, "\xE5" "1"}, {17, 14, "\xE5" "2"}, {18, 12, "\xE5" "3"}, {19, 15, "\xE5" "4"}};
    for (const Case& c : member) {
        const char* name = nullptr;
        EXPECT_EQ(Member_Export_Row_Key(c.row, &name), c.key) << c.row;
        EXPECT_STREQ(name, c.name) << c.row;
    }
    // Twist, bimoment, Tt, Tw and the stress points 5-8 are never exported.
    for (int row : {6, 13, 14, 15, 20, 23}) EXPECT_EQ(Member_Export_Row_Key(row, nullptr), -1) << row;
    const Case support[] = {{0, 0, "uX"}, {5, 5, "vZ"}, {7, 6, "APX"}, {12, 11, "AMZ"}};
    for (const Case& c : support) {
        const char* name = nullptr;
        EXPECT_EQ(Support_Export_Row_Key(c.row, &name), c.key) << c.row;
        EXPECT_STREQ(name, c.name) << c.row;
    }
    for (int row : {6, 13, 14}) EXPECT_EQ(Support_Export_Row_Key(row, nullptr), -1) << row;
}

TEST(ExportEntries, CollectiveAndRowLabels)
{
    double v[47] = {};
    v[8] = 10.0;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_GT(Member_Combination_Export(f, 0, 5, 17, 3, -1, v, nullptr, 0), 0);
    EXPECT_GT(Member_Combination_Export(f, 0, 4, 18, 8, 1, v, nullptr, 0), 0);
    // Rows without a key write nothing.
    EXPECT_EQ(Member_Combination_Export(f, 0, 4, 18, 6, 0, v, nullptr, 0), 0);
    EXPECT_EQ(Member_Combination_Export(f, 0, 4, 18, 14, 0, v, nullptr, 0), 0);
    EXPECT_EQ(Member_Combination_Export(nullptr, 0, 5, 17, 3, -1, v, nullptr, 0), 0);
    const std::string s = Read_Back(f);
    EXPECT_NE(s.find("LK 3"), std::string::npos);
    EXPECT_NE(s.find("max V\xC1"), std::string::npos);
    EXPECT_EQ(s.find("min"), std::string::npos);
    // The support writer needs the value vector.
    FILE* g = std::tmpfile();
    EXPECT_EQ(Support_Combination_Export(g, 0, 8, 1, 9, 0, nullptr, nullptr, 0, 1.0), 0);
    std::fclose(g);
}

TEST(ExportEntries, TorsionAtTheShearCentre)
{
    // Shear centre on the centroid: T unchanged.
    EXPECT_DOUBLE_EQ(Torsion_At_Shear_Centre(2.0, 10.0, 4.0, 1.0, 3.0, 1.0, 3.0, 0.3), 2.0);
    // alpha = 0, z_M - z_S = 5 cm, V1 = 10: T - 0.05 * 10.
    EXPECT_DOUBLE_EQ(Torsion_At_Shear_Centre(0.0, 10.0, 0.0, 0.0, 2.0, 0.0, 7.0, 0.0), -0.5);
    // y_M - y_S = 4 cm turned by 90 degrees acts like a z offset.
    const double half_pi = std::acos(0.0);
    EXPECT_NEAR(Torsion_At_Shear_Centre(0.0, 10.0, 0.0, 0.0, 0.0, 4.0, 0.0, half_pi), 0.4, 1e-12);
}

TEST(ExportEntries, LocalAxes)
{
    double m[9];
    Member_Local_Axes(5.0, 0.0, 0.0, 0.0, m);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(m[k], identity[k]) << k;
    // A vertical member upwards: the double cosine of 90 degrees, not 0.
    Member_Local_Axes(0.0, 0.0, 3.0, 0.0, m);
    const double c = 6.123233995736766e-17;
    const double up[9] = {c, 0, -1, 0, 1, 0, 1, 0, c};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(m[k], up[k]) << k;
    // A section turned by 90 degrees swaps the local y and z axes.
    Member_Local_Axes(5.0, 0.0, 0.0, 90.0, m);
    EXPECT_NEAR(m[4], 0.0, 1e-15);  // e_y.y
    EXPECT_NEAR(m[7], 1.0, 1e-15);  // e_y.z
    EXPECT_NEAR(m[5], -1.0, 1e-15); // e_z.y
}

}  // namespace
