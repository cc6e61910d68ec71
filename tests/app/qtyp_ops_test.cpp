// The cross-section table of the section records: a fresh record is an
// IPE 300 whose section values come from the thin-walled analysis, the
// material follows the record's grade and partial factor, the text form
// reads back, and a record without values gets the fixed default values.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/global_options.h"
#include "app/qtyp_ops.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/linienmodell.h"
#include "kalkextr/qtyp/qtyp.h"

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
