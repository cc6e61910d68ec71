// The member and support check runs over a two-span beam solved by the
// analysis core with the beam element: the value rows of the load-case
// blocks (moment at mid-span, deflection in mm, reactions), and the member
// check of type 211 in the first span, where the shear force is zero, on an
// IPE 300 in S235 whose utilisation is M / (W_el f_y / gamma_M0) for the
// elastic check.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "app/options/material_factors.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/run/pointsect.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/stabnw/membcheck.h"

namespace {

// The beam as the element sees it: one prismatic section, E of steel.
struct BeamSectionValues {
    double E = 2.1e8, G = 8.1e7, alpha = 1.2e-5, gamma = 1.1;
    double A = 53.8, Iy = 8356.0, Iz = 604.0, IT = 20.1, CM = 126000.0;
};

int material(void* sd, Fe_MaterialValues* m)
{
    const auto* s = static_cast<const BeamSectionValues*>(sd);
    *m = {0, s->E, s->G, s->alpha, s->gamma};
    return 1;
}

int value_at(void* sd, double, int, Fe_CrossSectionValues* v)
{
    const auto* s = static_cast<const BeamSectionValues*>(sd);
    *v = Fe_CrossSectionValues{};
    v->A = s->A;
    v->Iy = v->I1 = s->Iy;
    v->Iz = v->I2 = s->Iz;
    v->IT = s->IT;
    v->CM = v->Iomega = s->CM;
    return 1;
}

int geometry(void*, double* angle, double* es, double* ee)
{
    *angle = 0.0;
    for (int i = 0; i < 3; ++i) es[i] = ee[i] = 0.0;
    return 1;
}

const Fe_Model_Services kServices = {material, value_at, nullptr, nullptr, nullptr, geometry, nullptr, nullptr};

struct Restraints {
    double k[11] = {};
};

int node_stiffness(ClcBrel_SectionData* s, double* vec, double* K)
{
    const auto* r = static_cast<const Restraints*>(s->bound_cond);
    const int d = ClcBrel_Dofs_Per_Node();
    for (int p = 0; p < d; ++p) vec[p] = r->k[ClcBrel_Dof_Component(p)];
    return Fe_Node_Stiffness(s, CLCBREL_NODE_VECTOR, vec, K);
}

// The IPE 300 of the profile table as the member check takes it, checked
// elastically after EN 1993-1-1.
CalcSection g_section{};
CalcSectionValues g_values{};
char g_name[] = "    IPE300";

float method_code(int v) { return static_cast<float>(v | (v << 16)) + 0.1f; }

int provider(int, int, const float*, void** s, void** t, void** x, void*)
{
    *s = &g_section;
    *t = &g_values;
    *x = g_name;
    return 1;
}

class TwoSpanBeam : public ::testing::Test {
protected:
    static constexpr double L = 4.0, q = 12.0;
    void SetUp() override
    {
        setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
        Fe_Set_Model_Services(&kServices);
        ClcBrel_Callbacks cb = Fe_Element_Callbacks();
        cb.node_stiffness = node_stiffness;
        Fe_Init_Element(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, 2 * L, &cb);
        Fe_Subdivision_Parameters sub{1.0, 1.0, 1.0, 0.5, 1.0};
        Fe_Set_Subdivision_Parameters(&sub);
        // The local and bedding parts of the result rows, as the calculation
        // driver asks for them.
        ClcBrel_Set_Application_Values(3 * ClcBrel_Dofs_Per_Node());
        a_.k[0] = a_.k[2] = -1;
        b_.k[2] = -1;
        c_.k[2] = -1;
        Fe_Define_Section(0.0, L, &sec_);
        Fe_Define_Section(L, 2 * L, &sec_);
        ClcBrel_DefineBoundCond(0.0, &a_);
        ClcBrel_DefineBoundCond(L, &b_);
        ClcBrel_DefineBoundCond(2 * L, &c_);
        lf_.header.number = 1;
        double load[11] = {};
        load[2] = q;
        Fe_Define_Line_Load(&lf_, 0.0, 2 * L, load, nullptr, load, nullptr);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    }
    void TearDown() override
    {
        Free_Member_Result_Blocks();
        Free_Support_Result_Blocks();
        Free_Point_Section_Data();
        Reset_Linienmodell_Cache();
        DWQB_Reset_Section();
        Clear_Linienmodell();
        ClcBrel_Free_Results();  // the sections and the result points that name them
        ClcBrel_Set_Application_Values(0);
    }
    int point_at(double x) const
    {
        const double* pos = nullptr;
        const double* val = nullptr;
        int places = 0, n = 0, stride = 0;
        ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
        for (int p = 0; p < places; ++p)
            if (std::fabs(pos[p] - x) < 1e-9) return p;
        return -1;
    }
    BeamSectionValues sec_;
    Restraints a_, b_, c_;
    Lastfall lf_{};
};

TEST_F(TwoSpanBeam, LoadcaseBlocksCarryTheScaledValueRows)
{
    ResultBlock* m = Build_Member_Loadcase_Block();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->object_kind, 1);
    EXPECT_EQ(m->result_kind, 2);
    EXPECT_EQ(m->n_comp, MEMBER_VALUES);
    ASSERT_EQ(m->n_case, 1);
    EXPECT_EQ(m->case_number[0], 1);
    const int mid = point_at(L / 2);
    ASSERT_GE(mid, 0);
    const double* row = m->values + mid * m->row_stride;
    // M(x) = 3qLx/8 - qx^2/2, at x = L/2: qL^2/16.
    EXPECT_NEAR(std::fabs(row[11]), q * L * L / 16, 1e-6 * q * L * L);
    // Deflection in mm: 1000 times the engine's metres.
    const int uz = Fe_Result_Index(2, 2);
    ASSERT_GE(uz, 0);
    const double* pos = nullptr;
    const double* val = nullptr;
    int places = 0, n = 0, stride = 0;
    ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
    EXPECT_DOUBLE_EQ(row[2], 1000.0 * val[mid * stride + uz]);
    EXPECT_NE(row[2], 0.0);
    // Twist and torsion are not part of a plane analysis.
    EXPECT_EQ(row[6], 0.0);
    EXPECT_EQ(row[10], 0.0);

    ResultBlock* s = Build_Support_Loadcase_Block();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object_kind, 2);
    ASSERT_EQ(s->n_point, 3);
    EXPECT_EQ(s->n_comp, SUPPORT_VALUES);
    // Reactions 3qL/8, 10qL/8, 3qL/8 in APZ (value 9).
    const double expect[3] = {3 * q * L / 8, 10 * q * L / 8, 3 * q * L / 8};
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(std::fabs(s->values[p * s->row_stride + 9]), expect[p], 1e-6 * q * L) << p;
    // A rebuild replaces the block of the slot.
    ResultBlock* again = Build_Member_Loadcase_Block();
    EXPECT_EQ(Get_Member_Loadcase_Block(), again);
}

TEST_F(TwoSpanBeam, ElasticCheckAtTheMaximumSpanMoment)
{
    float t[35];
    char type[8];
    ASSERT_GT(Get_Profil_Values("IPE300", t, type), 0);
    const double W_el = t[14];  // cm3
    g_section = CalcSection{};
    g_section.role = 2;  // a steel section the member check evaluates
    g_section.kind = CALC_SECTION_ROLLED;
    g_section.profile = 139;
    g_section.grade = 5;  // S235
    g_values = CalcSectionValues{};
    g_values.check_options[0] = method_code(2);       // elastic only
    g_values.check_options[1] = method_code(0);       // no c/t check
    g_values.check_options[2] = method_code(4);       // Eurocode elastic check
    g_values.check_options[3] = method_code(0x1000);  // Eurocode plastic field
    Set_Linienmodell_Value_Options(30);
    Reset_Linienmodell_Cache();

    ResultBlock* m = Build_Member_Loadcase_Block();
    ASSERT_NE(m, nullptr);
    // V(x) = 3qL/8 - qx is zero at x = 3L/8 (a result point for L = 4 m).
    const int mid = point_at(3 * L / 8);
    ASSERT_GE(mid, 0);
    PointSectionDesc desc{1, 1, "Stab", provider, nullptr};
    ASSERT_EQ(Init_Point_Section_Tables(1, &desc), 1);
    ASSERT_EQ(Store_Point_Section_Ref(1, 0, 1, nullptr, nullptr, nullptr), 1);
    const float x = static_cast<float>(3 * L / 8);
    ASSERT_EQ(Store_Point_Section_Data(1, 0, mid, &x, nullptr), 1);
    Set_Point_Section_Member(1);
    Extr_Run_Context()->points.first = 0;

    Nachweisdaten* d = Create_Nachweisdaten(211, 10, 10, nullptr);
    ASSERT_NE(d, nullptr);
    Load_NAD_GammaM();
    Set_Analysis_GammaM(d);
    const double gamma_M0 = d->reals[0];
    EXPECT_DOUBLE_EQ(gamma_M0, Current_GammaM().gamma_M0);

    Lastkollektiv lk{};
    double c[MEMBER_CHECK_VALUES];
    const double* row = m->values + mid * m->row_stride;
    const int flags = Member_Check_Point_Lastkollektiv(d, mid, row, c, &lk, nullptr);
    EXPECT_TRUE(flags & 0x2000);
    const double M = 9 * q * L * L / 128;
    const double fy = 235.0;  // EN 1993-1-1 table 3.1, S235, t <= 40 mm
    // The check's own modulus from its line model, within 2 % of the table.
    const double W = std::fmin(std::fabs(DWQB_Get_Section()->values.W_eta_max),
                               std::fabs(DWQB_Get_Section()->values.W_eta_min));
    EXPECT_NEAR(W, W_el, 0.02 * W_el);
    const double U = 1e3 * M / W / (fy / gamma_M0);
    EXPECT_NEAR(c[9], U, 1e-6 * U);
    EXPECT_NEAR(c[5], U, 1e-6 * U);  // elastic utilisation
    EXPECT_EQ(c[6], 0.0);            // no plastic check
    EXPECT_NEAR(std::fmax(std::fabs(c[0]), std::fabs(c[1])), 1e3 * M / W, 1e-6 * 1e3 * M / W);
    // Without a steel section at the point there is no check.
    g_section.role = -1;
    EXPECT_EQ(Member_Check_Point_Lastkollektiv(d, mid, row, c, &lk, nullptr), 0);
    Free_Nachweisdaten(d);
}

}  // namespace
