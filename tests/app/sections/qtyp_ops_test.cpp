// The cross-section table of the section records: a fresh record is an
// IPE 300 whose section values come from the thin-walled analysis, the
// material follows the record's grade and partial factor, the text form
// reads back, and a record without values gets the fixed default values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/options/global_options.h"
#include "app/sections/qtyp_ops.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"

namespace {

class QTypOps : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
        Reset_Global_Options();
        Reset_Linienmodell_Cache();
        Set_Default_SectionDataOps(QTyp_Section_Data_Ops());
        ASSERT_EQ(SectionData_Init(&data, QTyp_Section_Data_Ops(), nullptr), 1);
    }
    void TearDown() override {
        SectionData_Destroy(&data);
        Set_Default_SectionDataOps(nullptr);
        Reset_Linienmodell_Cache();
        DWQB_Reset_Section();
    }
    SectionData data{};
};

}  // namespace

TEST_F(QTypOps, FreshRecordIsAnIpe300WithItsSectionValues) {
    const QTyp* q = static_cast<const QTyp*>(data.cross_section);
    ASSERT_NE(q, nullptr);
    SectionValuesAtX v{};
    ASSERT_EQ(SectionData_Value_At(&data, 0.5, nullptr, &v), 1);
    // IPE 300 (EN 10365): A 53.8 cm2, I_y 8356 cm4, I_z 603.8 cm4, I_T 20.1 cm4
    EXPECT_NEAR(v.area, 53.8, 0.01 * 53.8);
    EXPECT_NEAR(v.i_1, 8356, 0.01 * 8356);
    EXPECT_NEAR(v.i_2, 603.8, 0.01 * 603.8);
    EXPECT_NEAR(v.i_t, 20.1, 0.03 * 20.1);
    // doubly symmetric: the reference point is the shear centre at the
    // centroid, the reference moments are the principal ones
    EXPECT_NEAR(v.ref_y, v.y_s, 1e-9);
    EXPECT_NEAR(v.ref_z, v.z_s, 1e-9);
    EXPECT_NEAR(v.i_yy, v.i_1, 1e-6 * v.i_1);
    EXPECT_NEAR(v.i_zz, v.i_2, 1e-6 * v.i_2);
    EXPECT_NEAR(v.r_1, 0.0, 1e-6);
    EXPECT_NEAR(v.r_2, 0.0, 1e-6);
    EXPECT_GT(v.i_m2, 0.0);
    EXPECT_NEAR(v.z_max - v.z_min, 30.0, 1e-6);

    SectionMaterial m{};
    ASSERT_EQ(SectionData_Material_Values(&data, &m), 1);
    EXPECT_DOUBLE_EQ(m.gamma_m, q->gamma * 0.01);
    EXPECT_NEAR(m.e_modulus, 2.1e8, 1.0);
    EXPECT_NEAR(m.g_modulus, 8.1e7, 1.0);
    EXPECT_EQ(m.variable, 0);
}

TEST_F(QTypOps, TextFormReadsBackAndUnknownProfileGivesTheDefaultRecord) {
    FILE* f = std::tmpfile();
    ASSERT_EQ(SectionData_Write(f, &data), 1);
    std::rewind(f);
    SectionData back{};
    ASSERT_EQ(SectionData_Read(f, &back, nullptr), 1);
    std::fclose(f);
    ASSERT_NE(back.cross_section, nullptr);
    EXPECT_EQ(back.ops, QTyp_Section_Data_Ops());
    EXPECT_STREQ(static_cast<QTyp*>(back.cross_section)->name,
                 static_cast<QTyp*>(data.cross_section)->name);

    QTyp_Init_Named(static_cast<QTyp*>(back.cross_section), 5, 110, "NOSUCH300");
    SectionValuesAtX v{};
    EXPECT_EQ(SectionData_Value_At(&back, 0.0, nullptr, &v), 0);
    EXPECT_DOUBLE_EQ(v.area, 100.0);
    EXPECT_DOUBLE_EQ(v.i_1, 2000.0);
    EXPECT_DOUBLE_EQ(v.i_omega, 100000.0);
    SectionData_Destroy(&back);
}

namespace {

// The node of the line model farthest out in +y and +z: a flange tip.
int Flange_Tip(const Linienmodell* lm) {
    int tip = -1;
    for (int k = 0; k < lm->n_nodes; ++k)
        if (tip < 0 || lm->node_y[k] + std::fabs(lm->node_z[k]) > lm->node_y[tip] + std::fabs(lm->node_z[tip]))
            tip = k;
    return tip;
}

}  // namespace

// The unit warping of IPE 300 at a flange tip: about the shear centre of
// the mid-line model it is (b / 2) (h - t_f) / 2; it is the value of the
// stress-point table there, and over C_M the table's bimoment coefficient.
TEST_F(QTypOps, PointValueAtTheFlangeTipIsTheSectionsWarpingOrdinate) {
    const QTyp* q = static_cast<const QTyp*>(data.cross_section);
    ASSERT_TRUE(QTyp_Calc_Section_Values(q, 0.5, nullptr, 1));
    const Linienmodell* lm = Get_Linienmodell();
    const int tip = Flange_Tip(lm);
    ASSERT_GE(tip, 0);
    const double y = lm->node_y[tip], z = lm->node_z[tip];
    // The table line that ends or starts at the tip and its station there.
    int station = -1;
    for (int i = 0; i < lm->n_lines; ++i) {
        if (lm->line_start[i] == tip) station = 11 * i;
        if (lm->line_end[i] == tip) station = 11 * i + 10;
    }
    ASSERT_GE(station, 0);
    const LinienmodellPunkt& point = lm->point[3 * station];
    const double C_M = DWQB_Get_Section()->values.C_M;
    ASSERT_GT(C_M, 0.0);

    double out[3] = {};
    ASSERT_EQ(QTyp_Point_Value(q, 0.5, nullptr, y, z, out), 1);
    EXPECT_EQ(out[0], y);
    EXPECT_EQ(out[1], z);
    const double b = 15.0, h = 30.0, tf = 1.07;   // IPE 300, EN 10365
    EXPECT_NEAR(std::fabs(out[2]), b / 2 * (h - tf) / 2, 0.01 * b / 2 * (h - tf) / 2);
    EXPECT_NEAR(out[2], point.omega, 1e-6 * std::fabs(point.omega));
    EXPECT_NEAR(out[2] / C_M, point.c_B, 1e-6 * std::fabs(point.c_B));
    // Half a flange thickness off the mid-line the point is still on the
    // flange; the opposite tip has the opposite sign; the web is not warped.
    double off[3] = {}, other[3] = {}, web[3] = {};
    ASSERT_EQ(QTyp_Point_Value(q, 0.5, nullptr, y, z + 0.5 * tf, off), 1);
    EXPECT_NEAR(off[2], out[2], 1e-9 * std::fabs(out[2]));
    ASSERT_EQ(QTyp_Point_Value(q, 0.5, nullptr, -y, z, other), 1);
    EXPECT_NEAR(other[2], -out[2], 0.01 * std::fabs(out[2]));
    const double yS = DWQB_Get_Section()->values.y_S, zS = DWQB_Get_Section()->values.z_S;
    ASSERT_EQ(QTyp_Point_Value(q, 0.5, nullptr, yS, zS, web), 1);
    EXPECT_NEAR(web[2], 0.0, 1e-6 * std::fabs(out[2]));
    // Far from every wall: the nearness-weighted mean, within the extremes.
    double far[3] = {};
    ASSERT_EQ(QTyp_Point_Value(q, 0.5, nullptr, y + 40.0, z + 40.0, far), 1);
    EXPECT_LE(std::fabs(far[2]), std::fabs(out[2]) + 1e-9);
    EXPECT_GT(std::fabs(far[2]), 0.0);
}

TEST_F(QTypOps, SectionValueHookGivesThePointValueOfTheRecord) {
    const QTyp* q = static_cast<const QTyp*>(data.cross_section);
    ASSERT_TRUE(QTyp_Calc_Section_Values(q, 0.0, nullptr, 1));
    const Linienmodell* lm = Get_Linienmodell();
    const int tip = Flange_Tip(lm);
    ASSERT_GE(tip, 0);
    const double y = lm->node_y[tip], z = lm->node_z[tip];
    double expected[3] = {};
    ASSERT_EQ(QTyp_Point_Value(q, 0.0, nullptr, y, z, expected), 1);
    double w = 1.0;
    EXPECT_EQ(Section_Value_At_Hook(&data, 0.0, y, z, &w), 1);
    EXPECT_EQ(w, expected[2]);
    w = 1.0;
    EXPECT_EQ(Section_Value_At_Hook(nullptr, 0.0, y, z, &w), 0);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(Section_Value_At_Hook(&data, 0.0, y, z, nullptr), 0);
    double none[3] = {1, 1, 1};
    EXPECT_EQ(QTyp_Point_Value(nullptr, 0.0, nullptr, 2.0, 3.0, none), 0);
    EXPECT_EQ(none[0], 2.0);
    EXPECT_EQ(none[2], 0.0);
}
