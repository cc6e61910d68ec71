// The beam element in the engine against closed-form beam theory: simply
// supported and fixed spans, two spans with reactions, settlement and
// restrained temperature, the layout of the element, its subdivision wish,
// and the second-order collective solution of a pinned column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <cstdarg>
#include <vector>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/plncalc_intern.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/msglist.h"
#include "support/bow_twist_reference.h"

namespace {

// The beam model as the element sees it, for these tests only: a prismatic
// (or haunched) section with given values, material and restraints.
struct TestSection {
    double E = 2.1e8, G = 8.1e7, alpha = 1.2e-5, gamma = 1.1;
    double A = 100.0;      // cm2
    double Iy = 10000.0;   // cm4
    double Iz = 2000.0;    // cm4
    double IT = 50.0;      // cm4
    double CM = 100000.0;  // cm6
    int haunch = 0;
    int from_record = 1;
    double angle = 0.0;            // orientation about the beam axis, rad
    double ecc[3] = {0, 0, 0};     // eccentricity of the reference axis, cm
    // Where the model has the section's values: at its ends, between them.
    bool end_values = true, inner_values = true;
};

// Restraints of a node: negative rigid, positive spring, 0 free (11 components).
struct TestSupport {
    double k[11] = {};
};

int material(void* sd, Fe_MaterialValues* m)
{
    const auto* s = static_cast<const TestSection*>(sd);
    if (!s || !s->from_record) return 0;
    *m = {s->haunch, s->E, s->G, s->alpha, s->gamma};
    return 1;
}

int value_at(void* sd, double x, int, Fe_CrossSectionValues* v)
{
    const auto* s = static_cast<const TestSection*>(sd);
    if (!s) return 0;
    const bool end = x <= 1e-9 || x >= 1.0 - 1e-9;
    if (!(end ? s->end_values : s->inner_values)) return 0;
    *v = Fe_CrossSectionValues{};
    v->A = s->A;
    v->Iy = v->I1 = s->Iy;
    v->Iz = v->I2 = s->Iz;
    v->IT = s->IT;
    v->CM = v->Iomega = s->CM;
    return 1;
}

int geometry(void* sd, double* angle, double* es, double* ee)
{
    const auto* s = static_cast<const TestSection*>(sd);
    if (!s) return 0;
    *angle = s->angle;
    for (int i = 0; i < 3; ++i) es[i] = ee[i] = s->ecc[i];
    return 1;
}

const Fe_Model_Services kServices = {material, value_at, nullptr, nullptr, nullptr, geometry,
                                     nullptr, nullptr};

// The driver's node-stiffness function: the support's restraints per DOF.
int node_stiffness(ClcBrel_SectionData* s, double* vec, double* K)
{
    const auto* sp = static_cast<const TestSupport*>(s->bound_cond);
    const int d = ClcBrel_Dofs_Per_Node();
    for (int p = 0; p < d; ++p) vec[p] = sp->k[ClcBrel_Dof_Component(p)];
    return Fe_Node_Stiffness(s, CLCBREL_NODE_VECTOR, vec, K);
}

std::vector<int> g_codes;
int record_message(int, int code, va_list)
{
    g_codes.push_back(code);
    return 1;
}

void start(int options, double length)
{
    Fe_Set_Model_Services(&kServices);
    ClcBrel_Callbacks cb = Fe_Element_Callbacks();
    cb.node_stiffness = node_stiffness;
    Fe_Init_Element(options, length, &cb);
    Fe_Subdivision_Parameters sub{1.0, 1.0, 1.0, 0.5, 1.0};
    Fe_Set_Subdivision_Parameters(&sub);
}

struct Values {
    const double* pos = nullptr;
    const double* val = nullptr;
    int places = 0, n = 0, stride = 0;
    const double* spos = nullptr;
    const double* sval = nullptr;
    int splaces = 0, sn = 0, sstride = 0;
    Values()
    {
        ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
        ClcBrel_Get_SupportResults(&spos, &sval, &splaces, &sn, &sstride);
    }
    int at(double x, bool right = false) const
    {
        int found = -1;
        for (int p = 0; p < places; ++p)
            if (std::fabs(pos[p] - x) < 1e-9) {
                found = p;
                if (!right) break;
            }
        return found;
    }
    double point(int col, int p, int component, int part) const
    {
        return val[(col * places + p) * stride + Fe_Result_Index(component, part)];
    }
    double support(int col, int p, int k) const { return sval[(col * splaces + p) * sstride + k]; }
};

const double kEd = 2.1e8 / 1.1;
const double kI = 1e-4;  // 10000 cm4
const double kA = 1e-2;  // 100 cm2

double q_values[11];
const double* qz(double q)
{
    for (double& v : q_values) v = 0.0;
    q_values[2] = q;
    return q_values;
}

TestSupport pin()
{
    TestSupport s;
    s.k[0] = s.k[2] = -1;
    return s;
}
TestSupport roller()
{
    TestSupport s;
    s.k[2] = -1;
    return s;
}
TestSupport clamp()
{
    TestSupport s;
    s.k[0] = s.k[2] = s.k[4] = -1;
    return s;
}

TEST(BeamElement, SingleSpanUnderUniformLoad)
{
    struct Case {
        const char* name;
        TestSupport left, right;
        double m_end, m_mid, w_mid;
    };
    const double L = 6.0, q = 10.0;
    const Case cases[] = {
        {"simply supported", pin(), roller(), 0.0, q * L * L / 8,
         5 * q * L * L * L * L / (384 * kEd * kI)},
        {"fixed ends", clamp(), clamp(), -q * L * L / 12, q * L * L / 24,
         q * L * L * L * L / (384 * kEd * kI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSection sec;
        TestSupport left = c.left, right = c.right;
        start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, L);
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &left);
        ClcBrel_DefineBoundCond(L, &right);
        int lc;
        Fe_Define_Line_Load(&lc, 0.0, L, qz(q), nullptr, qz(q), nullptr);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
        Values v;
        const int mid = v.at(L / 2);
        ASSERT_GE(mid, 0);
        EXPECT_NEAR(v.point(0, mid, 4, 1), c.m_mid, 1e-6 * q * L * L);
        EXPECT_NEAR(v.point(0, mid, 2, 0), c.w_mid, 1e-6 * c.w_mid);
        EXPECT_NEAR(v.point(0, 0, 4, 1), c.m_end, 1e-6 * q * L * L);
        EXPECT_NEAR(v.point(0, v.at(L), 4, 1), c.m_end, 1e-6 * q * L * L);
        // Shear at the ends: +qL/2 and -qL/2.
        EXPECT_NEAR(v.point(0, 0, 2, 1), q * L / 2, 1e-6 * q * L);
        EXPECT_NEAR(v.point(0, v.at(L), 2, 1), -q * L / 2, 1e-6 * q * L);
        ClcBrel_Free_Sections();
    }
}

TEST(BeamElement, TwoSpansReactionsAndShearJump)
{
    const double L = 5.0, q = 12.0;
    TestSection sec;
    TestSupport a = pin(), b = roller(), c = roller();
    start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, 2 * L);
    Fe_Define_Section(0.0, L, &sec);
    Fe_Define_Section(L, 2 * L, &sec);
    ClcBrel_DefineBoundCond(0.0, &a);
    ClcBrel_DefineBoundCond(L, &b);
    ClcBrel_DefineBoundCond(2 * L, &c);
    int lc;
    Fe_Define_Line_Load(&lc, 0.0, 2 * L, qz(q), nullptr, qz(q), nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    Values v;
    ASSERT_EQ(v.splaces, 3);
    const int d = ClcBrel_Dofs_Per_Node();
    const int wf = d + ClcBrel_Get_Component_Index(2, 0);  // force of w at a support
    // Reactions 3qL/8, 10qL/8, 3qL/8 (the nodal force balances the load).
    const double expect[3] = {3 * q * L / 8, 10 * q * L / 8, 3 * q * L / 8};
    double sum = 0;
    for (int p = 0; p < 3; ++p) {
        EXPECT_NEAR(std::fabs(v.support(0, p, wf)), expect[p], 1e-6 * q * L) << p;
        sum += v.support(0, p, wf);
    }
    EXPECT_NEAR(std::fabs(sum), 2 * q * L, 1e-6 * q * L);
    // Support moment -qL^2/8 and the shear jump as two points at x = L.
    const int left = v.at(L), right = v.at(L, true);
    ASSERT_NE(left, right);
    EXPECT_NEAR(v.point(0, left, 4, 1), -q * L * L / 8, 1e-6 * q * L * L);
    EXPECT_NEAR(v.point(0, right, 4, 1), -q * L * L / 8, 1e-6 * q * L * L);
    EXPECT_NEAR(v.point(0, left, 2, 1), -5 * q * L / 8, 1e-6 * q * L);
    EXPECT_NEAR(v.point(0, right, 2, 1), 5 * q * L / 8, 1e-6 * q * L);
    ClcBrel_Free_Sections();
}

// A section the model has no values for, at its ends or (a haunch) between
// them, ends the solution with a fatal message: no result from a stand-in.
TEST(BeamElement, NoSolutionOnSectionValuesTheModelDoesNotHave)
{
    struct Case {
        const char* name;
        bool end_values, inner_values;
        int haunch;
    };
    const Case cases[] = {{"none at all", false, false, 0}, {"haunch without its inner values", true, false, 1}};
    const double L = 5.0, q = 12.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSection good, bad;
        bad.end_values = c.end_values;
        bad.inner_values = c.inner_values;
        bad.haunch = c.haunch;
        TestSupport a = pin(), b = roller(), e = roller();
        start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, 2 * L);
        Fe_Define_Section(0.0, L, &good);
        Fe_Define_Section(L, 2 * L, &bad);
        ClcBrel_DefineBoundCond(0.0, &a);
        ClcBrel_DefineBoundCond(L, &b);
        ClcBrel_DefineBoundCond(2 * L, &e);
        int lc;
        Fe_Define_Line_Load(&lc, 0.0, 2 * L, qz(q), nullptr, qz(q), nullptr);
        int solved = -1;
        const int fatal = Run_Fatal_Guarded(
            [] { return Check_System_and_Loadcases(5) && ClcBrel_Calc_Loadcases(0.5) ? 1 : 0; }, &solved);
        EXPECT_EQ(fatal, KWX_FATAL_RETURN_VALUE);
        EXPECT_EQ(solved, -1);
        Reset_Message_List();
        ClcBrel_Free_Sections();
    }
}

TEST(BeamElement, SettlementOfTheMiddleSupport)
{
    const double L = 4.0, delta_mm = 10.0;
    TestSection sec;
    TestSupport a = pin(), b = roller(), c = roller();
    start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, 2 * L);
    Fe_Define_Section(0.0, L, &sec);
    Fe_Define_Section(L, 2 * L, &sec);
    ClcBrel_DefineBoundCond(0.0, &a);
    ClcBrel_DefineBoundCond(L, &b);
    ClcBrel_DefineBoundCond(2 * L, &c);
    int lc;
    double w[11] = {};
    w[2] = delta_mm;
    ASSERT_EQ(Fe_Define_Point_Deformation(&lc, L, w, nullptr), 1);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    Values v;
    const double MB = 3 * kEd * kI * 0.001 * delta_mm / (L * L);
    EXPECT_NEAR(v.point(0, v.at(L), 4, 1), MB, 1e-6 * MB);
    EXPECT_NEAR(v.point(0, v.at(L, true), 4, 1), MB, 1e-6 * MB);
    EXPECT_NEAR(v.point(0, v.at(L), 2, 0), 0.001 * delta_mm, 1e-9);
    EXPECT_NEAR(v.point(0, v.at(L / 2), 4, 1), MB / 2, 1e-6 * MB);
    ClcBrel_Free_Sections();
}

TEST(BeamElement, RestrainedUniformTemperature)
{
    const double L = 3.0, dT = 30.0;
    TestSection sec;
    TestSupport a = clamp(), b = clamp();
    start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, L);
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &a);
    ClcBrel_DefineBoundCond(L, &b);
    int lc;
    double t[11] = {};
    t[0] = dT;
    ASSERT_EQ(Fe_Define_Line_Load_Plain(&lc, 0.0, L, t, t), 1);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    Values v;
    const double N = -kEd * kA * 1.2e-5 * dT;
    for (double x : {0.0, L / 2, L}) {
        EXPECT_NEAR(v.point(0, v.at(x), 0, 1), N, 1e-6 * std::fabs(N)) << x;
        EXPECT_NEAR(v.point(0, v.at(x), 4, 1), 0.0, 1e-6 * std::fabs(N)) << x;
    }
    ClcBrel_Free_Sections();
}

TEST(BeamElement, LayoutOfTheOptionBits)
{
    struct Case {
        int options, d, flags, extras;
        int pos[7];
    };
    const Case cases[] = {
        {0x14, 2, 0x10, 4, {-1, -1, -1, 0, -1, -1, 1}},
        {0x01, 2, 0x01, 0, {-1, -1, 0, -1, 1, -1, -1}},
        {0x1F, 7, 0x1B, 4, {0, 1, 2, 3, 4, 5, 6}},
        {0x0D, 4, 0x0D, 4, {0, -1, 1, 2, 3, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        start(c.options, 10.0);
        EXPECT_EQ(ClcBrel_Dofs_Per_Node(), c.d);
        EXPECT_EQ(Fe_Get_Dof_Flags(), c.flags);
        for (int comp = 0; comp < 7; ++comp)
            EXPECT_EQ(ClcBrel_Get_Component_Index(comp, 0), c.pos[comp] < 0 ? -1 : c.pos[comp]);
        EXPECT_EQ(ClcBrel_Extra_Index(0) >= 0, c.extras > 0);
    }
    start(0x01, 10.0);
    EXPECT_EQ(Fe_Result_Index(3, 0), -1);
    EXPECT_EQ(Fe_Result_Index(0, 5), -1);
    EXPECT_EQ(Fe_Result_Index(2, 1), 2);
    // A line load shorter than three times the length tolerance is not defined.
    TestSection sec;
    Fe_Define_Section(0.0, 10.0, &sec);
    int lc;
    EXPECT_EQ(Fe_Define_Line_Load(&lc, 1.0, 1.0002, qz(1), nullptr, qz(1), nullptr), 0);
    EXPECT_EQ(ClcBrel_Count_Loadcases(), 0);
    ClcBrel_Free_Sections();
}

TEST(BeamElement, SubdivisionOfSections)
{
    // A haunched 6 m section with n = 5 becomes six pieces of 1 m.
    {
        TestSection sec;
        sec.haunch = 1;
        start(FE_OPT_BENDING_XZ, 6.0);
        Fe_Subdivision_Parameters sub{0.0, 1.0, 1.0, 0.5, 1.0};
        Fe_Set_Subdivision_Parameters(&sub);
        Fe_Define_Section(0.0, 6.0, &sec);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        std::vector<double> xs;
        for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next)
            xs.push_back(s->data.xe - s->data.xa);
        ASSERT_EQ(xs.size(), 6u);
        for (double l : xs) EXPECT_NEAR(l, 1.0, 1e-9);
        ClcBrel_Free_Sections();
    }
    // St. Venant torsion alone: at least four equal pieces.
    {
        TestSection sec;
        start(FE_OPT_TORSION, 8.0);
        Fe_Subdivision_Parameters sub{0.0, 1.0, 1.0, 0.5, 1.0};
        Fe_Set_Subdivision_Parameters(&sub);
        Fe_Define_Section(0.0, 8.0, &sec);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        int count = 0;
        for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next)
            ++count;
        EXPECT_GE(count, 4);
        EXPECT_EQ(count % 2, 0);
        ClcBrel_Free_Sections();
    }
}

// An element length far below any the section can be cut into (1e-300 m,
// as a damaged or hostile setting could give) makes the most parts, 10,000
// of equal length, not a count beyond any int.
TEST(BeamElement, TinyElementLengthGivesTheMostParts)
{
    TestSection sec;
    start(FE_OPT_BENDING_XZ, 8.0);
    Fe_Subdivision_Parameters sub{1e-300, 1.0, 1.0, 0.5, 1.0};
    Fe_Set_Subdivision_Parameters(&sub);
    Fe_Define_Section(0.0, 8.0, &sec);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    int count = 0;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next) {
        EXPECT_NEAR(s->data.xe - s->data.xa, 8.0 / 10000, 1e-9);
        ++count;
    }
    EXPECT_EQ(count, 10000);
    ClcBrel_Free_Sections();
}

// A pinned column of length L under compression N (point force at the
// roller end) and lateral load q, solved as a load collective.
struct Column {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* act = nullptr;
    Lastfall *axial = nullptr, *lateral = nullptr;
    Lastkollektiv* lk = Create_Lastkollektiv(0, 1, 1, "LK");
    TestSection sec;
    TestSupport a, b;
    double L = 5.0;

    Column(double N, double q, double factor = 1.0, int options = FE_OPT_BENDING_XZ | FE_OPT_AXIAL)
    {
        act = Add_New_Einwirkung(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
        axial = Add_New_Lastfall(act, 0, 1, 1, "N", 0, nullptr, nullptr);
        lateral = Add_New_Lastfall(act, 0, 2, 2, "q", 0, nullptr, nullptr);
        a.k[0] = a.k[2] = -1;
        b.k[2] = -1;
        // Fork supports where the other components take part.
        a.k[1] = a.k[3] = b.k[1] = b.k[3] = -1;
        start(options, L);
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &a);
        ClcBrel_DefineBoundCond(L, &b);
        double n[11] = {};
        n[0] = -N;  // pushes the roller end towards the pin
        Fe_Define_Point_Force(axial, L, 2, n, nullptr);
        Fe_Define_Line_Load(lateral, 0.0, L, qz(q), nullptr, qz(q), nullptr);
        Add_LastkollektivTerm(lk, 2, axial, factor, 1.0);
        Add_LastkollektivTerm(lk, 2, lateral, factor, 1.0);
    }
    ~Column()
    {
        ClcBrel_Free_Sections();
        Free_Lastkollektiv(lk);
        Free_Einwirkungsgruppe(set);
    }
    double mid_moment() const
    {
        Values v;
        return v.point(0, v.at(L / 2), 4, 1);
    }
};

// The convergence test of a section against the way it was first written
// (kept here as the oracle): the same record and answer for random changes
// with ties, zero tolerances and every or only some components active.
int oracle_convergence(ClcBrel_SectionData* s, const Fe_ColumnState& cs, ClcBrel_ConvergenceRecord* rec)
{
    double ru = 0, rf = 0;
    int gu = -1, gf = -1, nu = 0, nf = 0;
    double du_best = 0, df_best = 0, tu_best = 0, tf_best = 0;
    for (int p = 0; p < g_fe.d; ++p) {
        const int c = g_fe.map[p];
        const double a1 = std::fabs(cs.u[c] - cs.uprev[c]);
        const double a2 = std::fabs(cs.u[FE_NC + c] - cs.uprev[FE_NC + c]);
        const double b1 = std::fabs(cs.f[c] - cs.fprev[c]);
        const double b2 = std::fabs(cs.f[FE_NC + c] - cs.fprev[FE_NC + c]);
        const double du = std::max(a1, a2), df = std::max(b1, b2);
        const double tu = g_fe.params.disp_tol[c], tf = g_fe.params.force_tol[c];
        if (tu * ru < du) {
            gu = p;
            du_best = du;
            tu_best = tu;
            nu = a2 > a1 ? 1 : 0;
            if (tu > 0) ru = du / tu;
        }
        if (tf * rf < df) {
            gf = p;
            df_best = df;
            tf_best = tf;
            nf = b2 > b1 ? 1 : 0;
            if (tf > 0) rf = df / tf;
        }
    }
    const char* lu = "???";
    const char* lf = "???";
    if (gu >= 0) ClcBrel_Dof_Label(gu, &lu);
    if (gf >= 0) ClcBrel_Dof_Force_Label(gf, &lf);
    rec->disp = {ru, du_best, tu_best, nu ? s->xe : s->xa, lu};
    rec->force = {rf, df_best, tf_best, nf ? s->xe : s->xa, lf};
    return ru <= 1.0 && rf <= 1.0;
}

TEST(BeamElement, ConvergenceTestAgainstItsFirstForm)
{
    std::mt19937_64 rng(11);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int options : {FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_TORSION | FE_OPT_AXIAL | FE_OPT_WARPING,
                        FE_OPT_BENDING_XZ | FE_OPT_AXIAL, FE_OPT_BENDING_XY | FE_OPT_TORSION}) {
        SCOPED_TRACE(options);
        start(options, 5.0);
        Fe_Max_Iterations(1);
        Fe_SectionRecord r{};
        r.state = 1;
        r.states.resize(1, Fe_ColumnState{});
        r.nstates = 1;
        ClcBrel_SectionData sd{};
        sd.work = &r;
        sd.xa = 1.5;
        sd.xe = 2.5;
        Fe_ColumnState& cs = r.states[0];
        const double pool[] = {0.0, -0.0, 1e-4, -1e-4, 2e-4, 0.5, -0.5, 3.0, 1e6};
        auto pick = [&] { return pool[rng() % (sizeof pool / sizeof pool[0])]; };
        for (int round = 0; round < 4000; ++round) {
            Fe_Parameters p{};
            p.max_passes = 10;
            for (int c = 0; c < 11; ++c) {
                p.disp_tol[c] = rng() % 5 ? 1e-4 * double(1 + rng() % 3) : 0.0;
                p.force_tol[c] = rng() % 5 ? 0.5 * double(1 + rng() % 3) : 0.0;
            }
            Fe_Set_Parameters(&p);
            for (int k = 0; k < FE_NE; ++k) {
                cs.u[k] = pick();
                cs.uprev[k] = pick();
                cs.f[k] = pick();
                cs.fprev[k] = pick();
            }
            if (round % 97 == 0) cs.f[rng() % FE_NE] = nan;
            ClcBrel_ConvergenceRecord want{}, got{};
            const int w = oracle_convergence(&sd, cs, &want);
            ASSERT_EQ(Fe_Convergence_Test(&sd, &got), w) << round;
            for (auto [a, b] : {std::pair{&want.disp, &got.disp}, std::pair{&want.force, &got.force}}) {
                ASSERT_EQ(std::memcmp(&a->ratio, &b->ratio, sizeof(double)), 0) << round;
                ASSERT_EQ(std::memcmp(&a->deviation, &b->deviation, sizeof(double)), 0) << round;
                ASSERT_EQ(std::memcmp(&a->tolerance, &b->tolerance, sizeof(double)), 0) << round;
                ASSERT_EQ(a->x, b->x) << round;
                ASSERT_STREQ(a->name, b->name) << round;
            }
        }
    }
    Fe_Max_Iterations(0);
}

// The labels of the first node's equations, asked for by every convergence
// test, are the ones of the full look-up.
TEST(BeamElement, LabelsOfTheFirstNode)
{
    ClcBrel_Set_Iteration_Parameter(1);
    Column col(1.0, 5.0);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    for (int eq = -1; eq <= ClcBrel_Dofs_Per_Node(); ++eq) {
        const char *a = nullptr, *b = nullptr, *fa = nullptr, *fb = nullptr;
        double x;
        EXPECT_EQ(ClcBrel_Dof_Label(eq, &a), ClcBrel_Dof_Place(eq, &x, &b)) << eq;
        EXPECT_STREQ(a, b) << eq;
        EXPECT_EQ(ClcBrel_Dof_Force_Label(eq, &fa), ClcBrel_Dof_Force_Place(eq, &x, &fb)) << eq;
        EXPECT_STREQ(fa, fb) << eq;
    }
}

TEST(BeamElement, SecondOrderPinnedColumn)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double EI = kEd * kI, q = 5.0, L = 5.0;
    const double Ncr = M_PI * M_PI * EI / (L * L);
    for (double N : {0.3 * Ncr, 0.6 * Ncr}) {
        SCOPED_TRACE(N);
        Column col(N, q);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
        ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
        ClcBrel_Status st;
        ClcBrel_Get_Status(&st);
        EXPECT_EQ(st.flags, 0);
        const double k = std::sqrt(N / EI);
        const double exact = q / (k * k) * (1.0 / std::cos(k * L / 2) - 1.0);
        EXPECT_NEAR(col.mid_moment(), exact, 0.01 * exact);
        EXPECT_GT(col.mid_moment(), 1.2 * q * L * L / 8);
    }
}

// The iteration's detail line of every section and pass reaches a message
// function and a log that selects it, with the labels of the worst
// components; a log without the class gets none of them.
TEST(BeamElement, IterationDetailLinesOnlyWhereSelected)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 5.0, Ncr = M_PI * M_PI * kEd * kI / (L * L);
    Column col(0.5 * Ncr, 5.0);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    g_codes.clear();
    ClcBrel_Set_Message_Function(record_message);
    ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
    int sections = 0;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->next; s = s->next) ++sections;
    const long lines = std::count(g_codes.begin(), g_codes.end(), 8);
    EXPECT_GE(lines, 2 * sections);  // every section, in every pass
    EXPECT_EQ(lines % sections, 0);
    char tmpl[] = "/tmp/plncalc_log_XXXXXX";
    const std::string dir = mkdtemp(tmpl), path = dir + "/CMSG.JOX";
    auto logged = [&](int classes) {
        ClcBrel_Set_Message_Function(ClcBrel_Log_Message);
        EXPECT_EQ(ClcBrel_Open_Log(classes, path.c_str()), 1);
        EXPECT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
        ClcBrel_Close_Log();
        ClcBrel_Set_Message_Function(nullptr);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::string text;
        char buf[4096];
        for (std::size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        if (f) std::fclose(f);
        return text;
    };
    const std::string detail = logged(16);
    EXPECT_NE(detail.find(" Iteration 1: xa = 0.00, xe = "), std::string::npos) << detail;
    EXPECT_NE(detail.find(" Iteration 2: xa = "), std::string::npos) << detail;
    EXPECT_NE(detail.find(": relerr uX = "), std::string::npos) << detail;
    EXPECT_NE(detail.find(", relerr MY = "), std::string::npos) << detail;
    EXPECT_EQ(logged(4 | 2).find("Iteration"), std::string::npos);
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

// Collectives with loads above the axis, one with a point force and one with
// a line load, solved in turns: each gives its own bits again, whatever was
// solved before it (the load-height matrices start from 0 every time).
TEST(BeamElement, LoadHeightsOfOneCollectiveDoNotReachTheNext)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 5.0, Ncr = M_PI * M_PI * kEd * kI / (L * L);
    Column col(0.4 * Ncr, 0.0);
    Lastfall* point = Add_New_Lastfall(col.act, 0, 3, 3, "P", 0, nullptr, nullptr);
    Lastfall* line = Add_New_Lastfall(col.act, 0, 4, 4, "q", 0, nullptr, nullptr);
    const double above[3] = {0.0, 0.0, -0.15};
    double p[11] = {};
    p[2] = 20.0;
    Fe_Define_Point_Force(point, L / 2, 1, p, above);
    Fe_Define_Line_Load(line, 0.0, L, qz(4.0), above, qz(4.0), above);
    Lastkollektiv* with_point = Create_Lastkollektiv(0, 2, 2, "LK");
    Lastkollektiv* with_line = Create_Lastkollektiv(0, 3, 3, "LK");
    Add_LastkollektivTerm(with_point, 2, col.axial, 1.0, 1.0);
    Add_LastkollektivTerm(with_point, 2, point, 1.0, 1.0);
    Add_LastkollektivTerm(with_line, 2, col.axial, 1.0, 1.0);
    Add_LastkollektivTerm(with_line, 2, line, 1.0, 1.0);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    auto solve = [&](Lastkollektiv* lk) {
        EXPECT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
        Values v;
        return std::vector<double>(v.val, v.val + std::size_t(v.places) * v.stride);
    };
    const std::vector<double> a = solve(with_point), b = solve(with_line);
    EXPECT_GT(std::fabs(col.mid_moment()), 0.0);
    EXPECT_EQ(solve(with_point), a);
    EXPECT_EQ(solve(with_line), b);
    EXPECT_EQ(solve(with_line), b);
    EXPECT_EQ(solve(with_point), a);
    EXPECT_NE(a, b);
    Free_Lastkollektiv(with_point);
    Free_Lastkollektiv(with_line);
}

TEST(BeamElement, RepeatedAndRedefinedSecondOrderSolutions)
{
    // The same collective solved again gives the same bits; a section whose
    // values changed in between (defined anew) is solved with its new
    // stiffness, not with the one integrated before.
    ClcBrel_Set_Iteration_Parameter(1);
    const double q = 5.0, L = 5.0;
    const double Ncr = M_PI * M_PI * kEd * kI / (L * L);
    Column col(0.5 * Ncr, q);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
    const double first = col.mid_moment();
    ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
    EXPECT_EQ(col.mid_moment(), first);

    col.sec.Iy *= 2.0;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s; s = s->next) Fe_Section_Defined(&s->data);
    ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
    const double EI = 2.0 * kEd * kI, N = 0.5 * Ncr;
    const double k = std::sqrt(N / EI);
    const double exact = q / (k * k) * (1.0 / std::cos(k * L / 2) - 1.0);
    EXPECT_NEAR(col.mid_moment(), exact, 0.01 * exact);
    EXPECT_LT(col.mid_moment(), first);
}

TEST(BeamElement, CollectivesInSequenceGiveTheBitsOfEachAlone)
{
    // A collective solved after others (its load terms and first band kept
    // from before) gives the same bits as when it is solved alone.
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 5.0, Ncr = M_PI * M_PI * kEd * kI / (L * L);
    Column col(0.4 * Ncr, 5.0);
    Lastkollektiv* other = Create_Lastkollektiv(0, 2, 2, "LK2");
    Add_LastkollektivTerm(other, 2, col.axial, 1.5, 1.0);
    Add_LastkollektivTerm(other, 2, col.lateral, 0.5, 1.0);
    Lastkollektiv* lateral = Create_Lastkollektiv(0, 3, 3, "LK3");
    Add_LastkollektivTerm(lateral, 2, col.lateral, 2.0, 1.0);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    std::vector<double> alone;
    for (Lastkollektiv* lk : {col.lk, other, lateral}) {
        ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
        ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
        alone.push_back(col.mid_moment());
    }
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    for (int round = 0; round < 2; ++round) {
        int k = 0;
        for (Lastkollektiv* lk : {col.lk, other, lateral}) {
            ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
            EXPECT_EQ(col.mid_moment(), alone[std::size_t(k++)]) << round << " " << k;
        }
    }
    EXPECT_NEAR(alone[2], 2.0 * 5.0 * L * L / 8, 1e-6 * alone[2]);
    Free_Lastkollektiv(other);
    Free_Lastkollektiv(lateral);
}

// The assembly takes the element's matrix where it lies instead of a copy
// in its own buffer: the same bits as through the copying slot, with every
// component active (the element's own matrix) and with some (the matrix in
// the engine's order), with the height terms of a point force and of a line
// load above the axis.
TEST(BeamElement, StiffnessTakenInPlaceGivesTheBitsOfTheCopiedOne)
{
    struct Restore {
        ~Restore() { ClcBrel_Set_Stiffness_View(Fe_Element_Stiffness, Fe_Element_Stiffness_View); }
    } restore;
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 5.0, Ncr = M_PI * M_PI * kEd * kI / (L * L);
    const int all = FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_AXIAL | FE_OPT_WARPING;
    for (int options : {FE_OPT_BENDING_XZ | FE_OPT_AXIAL, all}) {
        SCOPED_TRACE(options);
        Column col(0.1 * Ncr, 5.0, 1.0, options);
        Lastfall* point = Add_New_Lastfall(col.act, 0, 3, 3, "P", 0, nullptr, nullptr);
        Lastfall* line = Add_New_Lastfall(col.act, 0, 4, 4, "q", 0, nullptr, nullptr);
        const double above[3] = {0.0, 0.05, -0.15};
        double p[11] = {};
        p[1] = 2.0;
        p[2] = 20.0;
        Fe_Define_Point_Force(point, L / 3, 1, p, above);
        double ql[11] = {};
        ql[1] = 1.0;
        ql[2] = 4.0;
        Fe_Define_Line_Load(line, 0.0, L, ql, above, ql, above);
        // Line loads alone: the element's matrix as it is (every component
        // active); with point forces (the axial one as well) their height
        // terms are added to a copy.
        Lastkollektiv* lines = Create_Lastkollektiv(0, 2, 2, "LK2");
        Add_LastkollektivTerm(lines, 2, col.lateral, 1.0, 1.0);
        Add_LastkollektivTerm(lines, 2, line, 1.0, 1.0);
        Add_LastkollektivTerm(col.lk, 2, point, 1.0, 1.0);
        Add_LastkollektivTerm(col.lk, 2, line, 1.0, 1.0);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
        auto solve = [&](Lastkollektiv* lk) {
            EXPECT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
            ClcBrel_Status st;
            ClcBrel_Get_Status(&st);
            EXPECT_EQ(st.flags, 0);
            Values v;
            std::vector<double> out(v.val, v.val + std::size_t(v.places) * v.stride);
            out.insert(out.end(), v.sval, v.sval + std::size_t(v.splaces) * v.sstride);
            return out;
        };
        for (Lastkollektiv* lk : {lines, col.lk}) {
            ClcBrel_Set_Stiffness_View(Fe_Element_Stiffness, Fe_Element_Stiffness_View);
            const std::vector<double> in_place = solve(lk);
            ClcBrel_Set_Stiffness_View(nullptr, nullptr);
            const std::vector<double> copied = solve(lk);
            ASSERT_EQ(in_place.size(), copied.size());
            EXPECT_EQ(std::memcmp(in_place.data(), copied.data(), in_place.size() * sizeof(double)), 0);
            EXPECT_GT(std::fabs(col.mid_moment()), 9.0 * L * L / 8);
        }
        Free_Lastkollektiv(lines);
    }
}

TEST(BeamElement, TabulatedGeometricStiffnessIsTheGaussIntegral)
{
    // Random end forces and load-height matrices on one element: the
    // geometric stiffness from tabulated integrals equals the Gauss sum of
    // the integrand, with and without warping, Wagner term and heights.
    struct Case {
        int options;
        bool heights;
    };
    const int all = FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_AXIAL | FE_OPT_TORSION;
    const Case cases[] = {{all | FE_OPT_WARPING | FE_OPT_WAGNER, true},
                          {all | FE_OPT_WAGNER, true},
                          {all | FE_OPT_WARPING, false},
                          {FE_OPT_BENDING_XZ | FE_OPT_AXIAL, true}};
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-50.0, 50.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        TestSection sec;
        TestSupport a = pin(), b = roller();
        start(c.options, 3.0);
        Fe_Define_Section(0.0, 3.0, &sec);
        ClcBrel_DefineBoundCond(0.0, &a);
        ClcBrel_DefineBoundCond(3.0, &b);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ClcBrel_Section* s = ClcBrel_First_Section();
        ASSERT_TRUE(s);
        Fe_SectionRecord* r = Fe_Get_Section_Record(&s->data);
        ASSERT_TRUE(r);
        r->start.v22 = 0.3;
        r->start.v23 = -0.02;
        r->start.v24 = 0.05;
        r->start.romega = 0.7;
        Fe_EndRecord er[2] = {};
        for (Fe_EndRecord& e : er)
            for (int k = 0; k < FE_NC; ++k) {
                e.F[k] = u(rng);
                e.dF[k] = u(rng);
            }
        double H1[FE_NC * FE_NC], H2[FE_NC * FE_NC];
        for (int k = 0; k < FE_NC * FE_NC; ++k) {
            H1[k] = u(rng) / 10;
            H2[k] = u(rng) / 10;
        }
        double gauss[FE_NE * FE_NE], table[FE_NE * FE_NE];
        const double* h1 = c.heights ? H1 : nullptr;
        const double* h2 = c.heights ? H2 : nullptr;
        Fe_Integrate_Stiffness(&s->data, er, h1, h2, FE_STIFF_SECOND, Fe_Stiffness_Integrand, gauss);
        ASSERT_EQ(Fe_Geometric_Stiffness(&s->data, er, h1, h2, table), 1);
        double big = 0;
        for (double g : gauss) big = std::max(big, std::fabs(g));
        EXPECT_GT(big, 1.0);
        for (int k = 0; k < FE_NE * FE_NE; ++k) EXPECT_NEAR(table[k], gauss[k], 1e-12 * big) << k;
        // The axial force's part alone (what the bow within an element
        // takes): tabulated as the Gauss sum of its own integrand, and the
        // full matrix's bending blocks where neither heights nor moments
        // add to them.
        double axial[FE_NE * FE_NE], axial_gauss[FE_NE * FE_NE];
        Fe_Axial_Geometric_Stiffness(&s->data, er, axial);
        Fe_Integrate_Stiffness(&s->data, er, nullptr, nullptr, FE_STIFF_SECOND, Fe_Axial_Force_Integrand,
                               axial_gauss);
        double nbig = 0;
        for (double g : axial_gauss) nbig = std::max(nbig, std::fabs(g));
        EXPECT_GT(nbig, 1.0);
        for (int k = 0; k < FE_NE * FE_NE; ++k) EXPECT_NEAR(axial[k], axial_gauss[k], 1e-12 * nbig) << k;
        if (!c.heights) {
            const int wv[] = {1, 2, 4, 5, FE_NC + 1, FE_NC + 2, FE_NC + 4, FE_NC + 5};
            for (int i : wv)
                for (int j : wv)
                    if ((i % FE_NC == 1 || i % FE_NC == 5) == (j % FE_NC == 1 || j % FE_NC == 5)) {
                        EXPECT_NEAR(axial[i * FE_NE + j], gauss[i * FE_NE + j], 1e-12 * big) << i << " " << j;
                    }
        }
        ClcBrel_Free_Sections();
    }
}

TEST(BeamElement, SecondOrderWithoutCompressionIsTheFactoredSum)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double q = 5.0, L = 5.0;
    Column col(0.0, q, 1.35);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
    EXPECT_NEAR(col.mid_moment(), 1.35 * q * L * L / 8, 1e-6 * q * L * L);
    EXPECT_EQ(ClcBrel_Current_Lastkollektiv(), nullptr);
}

TEST(BeamElement, AboveTheCriticalLoadTheLogReportsInstability)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double EI = kEd * kI, L = 5.0;
    const double Ncr = M_PI * M_PI * EI / (L * L);
    Column col(1.3 * Ncr, 5.0);
    g_codes.clear();
    ClcBrel_Set_Message_Function(record_message);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    EXPECT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
    ClcBrel_Set_Message_Function(nullptr);
    ClcBrel_Status st;
    ClcBrel_Get_Status(&st);
    EXPECT_TRUE(st.flags & CLCBREL_STATUS_UNSTABLE);
    EXPECT_NE(std::find(g_codes.begin(), g_codes.end(), 5), g_codes.end());
    Values v;
    EXPECT_GT(v.places, 0);  // results are still there
    EXPECT_TRUE(std::isfinite(col.mid_moment()));
}

// An initial bow of mid ordinate e0 (end slopes -+4 e0/L, a parabola) on the
// pinned column: in first order it shows only in the displacements; in
// second order it acts like the uniform load 8 N e0 / L^2.
TEST(BeamElement, InitialBowOfAColumn)
{
    const double EI = kEd * kI, L = 5.0, e0_mm = 20.0;
    const double Ncr = M_PI * M_PI * EI / (L * L);
    const double N = 0.4 * Ncr;
    double va[11] = {}, ve[11] = {};
    va[4] = -4 * e0_mm / L;  // mrad: phi_y = -w'
    ve[4] = 4 * e0_mm / L;
    for (int order : {0, 1}) {
        SCOPED_TRACE(order);
        ClcBrel_Set_Iteration_Parameter(order);
        Column col(N, 0.0);
        Lastfall* bow = Add_New_Lastfall(col.act, 0, 3, 3, "e0", 0, nullptr, nullptr);
        ASSERT_EQ(Fe_Define_Line_Load_Ex(bow, 0.0, L, va, nullptr, ve, nullptr), 1);
        Add_LastkollektivTerm(col.lk, 2, bow, 1.0, 1.0);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
        ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
        Values v;
        const int mid = v.at(L / 2);
        if (order == 0) {
            EXPECT_NEAR(v.point(0, mid, 2, 0), 0.001 * e0_mm, 1e-9);
            for (int p = 0; p < v.places; ++p) {
                const double xi = v.pos[p] / L;
                EXPECT_NEAR(v.point(0, p, 2, 0), 4 * xi * (1 - xi) * 0.001 * e0_mm, 1e-9) << p;
            }
            EXPECT_NEAR(v.point(0, mid, 4, 1), 0.0, 1e-9);
        } else {
            const double q = 8 * N * 0.001 * e0_mm / (L * L);
            const double k = std::sqrt(N / EI);
            const double exact = q / (k * k) * (1.0 / std::cos(k * L / 2) - 1.0);
            EXPECT_NEAR(v.point(0, mid, 4, 1), exact, 0.01 * exact);
            // Inside the elements too: M(x) = q/k^2 (cos(k(x - L/2)) / cos(kL/2) - 1).
            for (int p = 0; p < v.places; ++p) {
                const double x = v.pos[p];
                const double m = q / (k * k) * (std::cos(k * (x - L / 2)) / std::cos(k * L / 2) - 1.0);
                EXPECT_NEAR(v.point(0, p, 4, 1), m, 0.01 * exact) << x;
            }
        }
    }
    ClcBrel_Set_Iteration_Parameter(1);
}

// A sine-shaped initial bow w0 = e0 sin(pi x / L), given piecewise (each
// piece a cubic through the ordinates and slopes of its ends), on the pinned
// column under N: the elements lie in their bowed geometry, and the moment
// is the amplified bow moment N e0 sin(pi x / L) / (1 - N / N_cr); without
// the display of the initial shape the deflection is the added part alone,
// e0 alpha / (1 - alpha) at mid-span with alpha = N / N_cr.
TEST(BeamElement, SineBowOfAColumnGivesTheAmplifiedMoment)
{
    const double EI = kEd * kI, L = 5.0, e0 = 0.02;  // m
    const double Ncr = M_PI * M_PI * EI / (L * L);
    const int pieces = 10;
    ClcBrel_Set_Iteration_Parameter(1);
    for (double alpha : {0.2, 0.5, 0.8}) {
        SCOPED_TRACE(alpha);
        const double N = alpha * Ncr;
        Column col(N, 0.0);
        Lastfall* bow = Add_New_Lastfall(col.act, 0, 3, 3, "e0", 0, nullptr, nullptr);
        for (int k = 0; k < pieces; ++k) {
            double va[11] = {}, ve[11] = {};
            const double xa = k * L / pieces, xe = (k + 1) * L / pieces;
            va[2] = 1000 * e0 * std::sin(M_PI * xa / L);  // mm
            ve[2] = 1000 * e0 * std::sin(M_PI * xe / L);
            va[4] = -1000 * e0 * M_PI / L * std::cos(M_PI * xa / L);  // mrad, phi_y = -w'
            ve[4] = -1000 * e0 * M_PI / L * std::cos(M_PI * xe / L);
            ASSERT_EQ(Fe_Define_Line_Load_Ex(bow, xa, xe, va, nullptr, ve, nullptr), 1);
        }
        Add_LastkollektivTerm(col.lk, 2, bow, 1.0, 1.0);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
        ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
        ClcBrel_Status st;
        ClcBrel_Get_Status(&st);
        EXPECT_EQ(st.flags, 0);
        Values v;
        const double Mmax = N * e0 / (1 - alpha);
        EXPECT_NEAR(v.point(0, v.at(L / 2), 4, 1), Mmax, 0.01 * Mmax);
        // The elements follow the bow as a polygon of chords: its kinks bend
        // the column a little less than the smooth bow (2 % with 10 chords).
        EXPECT_NEAR(v.point(0, v.at(L / 2), 2, 0), e0 * alpha / (1 - alpha),
                    0.02 * e0 * alpha / (1 - alpha));
        for (int p = 0; p < v.places; ++p) {
            const double x = v.pos[p];
            EXPECT_NEAR(v.point(0, p, 4, 1), Mmax * std::sin(M_PI * x / L), 0.01 * Mmax) << x;
            EXPECT_NEAR(v.point(0, p, 0, 1), -N, 1e-3 * N) << x;
        }
    }
}

// A bow of mid ordinate e0 = L/300 on the pinned column of 5 m, on the
// default elements of 1 m (the bow is not cut at the nodes, so every element
// holds a curved piece of it), at N = 0.5 and 0.8 N_cr, with and without a
// uniform lateral load q.  The bow acts within each element, not only as the
// polygon of its chords:
//  - a sine bow e0 sin(pi x / L) (given per element as cubics through the
//    ordinates and slopes of its ends): M = N e0 / (1 - N / N_cr) at mid-span,
//    the lateral load adding its own amplified moment
//    q / k^2 (sec(k L / 2) - 1), k^2 = N / EI;
//  - the bow of one cubic over the span (a parabola, end slopes -+4 e0 / L),
//    as the imperfection editor makes it: the parabola is the deflection of
//    the uniform load q0 = 8 N e0 / L^2, so M = (q + q0) / k^2 (sec(k L / 2) - 1).
TEST(BeamElement, BowInsideTheDefaultElementsGivesTheClosedForm)
{
    const double EI = kEd * kI, L = 5.0, e0 = L / 300;
    const double Ncr = M_PI * M_PI * EI / (L * L);
    ClcBrel_Set_Iteration_Parameter(1);
    for (bool sine : {true, false})
        for (double q : {0.0, 10.0})
            for (double alpha : {0.5, 0.8}) {
                SCOPED_TRACE(testing::Message() << (sine ? "sine" : "parabola") << " q " << q << " N/Ncr "
                                                << alpha);
                const double N = alpha * Ncr, k = std::sqrt(N / EI);
                const double amplified = (1.0 / std::cos(k * L / 2) - 1.0) / (k * k);
                const double exact = sine ? N * e0 / (1 - alpha) + q * amplified
                                          : (q + 8 * N * e0 / (L * L)) * amplified;
                Column col(N, q);
                Lastfall* bow = Add_New_Lastfall(col.act, 0, 3, 3, "e0", 0, nullptr, nullptr);
                double va[11] = {}, ve[11] = {};
                if (sine) {
                    for (int e = 0; e < 5; ++e) {
                        const double xa = e, xe = e + 1.0;
                        va[2] = 1000 * e0 * std::sin(M_PI * xa / L);  // mm
                        ve[2] = 1000 * e0 * std::sin(M_PI * xe / L);
                        va[4] = -1000 * e0 * M_PI / L * std::cos(M_PI * xa / L);  // mrad, phi_y = -w'
                        ve[4] = -1000 * e0 * M_PI / L * std::cos(M_PI * xe / L);
                        ASSERT_EQ(Fe_Define_Line_Load_Ex(bow, xa, xe, va, nullptr, ve, nullptr), 1);
                    }
                } else {
                    va[4] = -4000 * e0 / L;
                    ve[4] = 4000 * e0 / L;
                    ASSERT_EQ(Fe_Define_Line_Load_Ex(bow, 0.0, L, va, nullptr, ve, nullptr), 1);
                }
                Add_LastkollektivTerm(col.lk, 2, bow, 1.0, 1.0);
                ASSERT_EQ(Check_System_and_Loadcases(5), 1);
                ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
                ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(col.lk), 1);
                ClcBrel_Status st;
                ClcBrel_Get_Status(&st);
                EXPECT_EQ(st.flags, 0);
                EXPECT_NEAR(col.mid_moment(), exact, 0.005 * exact);
            }
}

// Section values of a rolled profile as the profile table stores them
// (A, I_y, I_z in cm2, cm4; I_T cm4; I_w cm6: record slots 4, 9, 10, 23, 24).
bool Table_Section(const char* name, TestSection* sec)
{
    FILE* f = std::fopen(BREL_FIXTURES "/../../data/data/PROFIL", "rb");
    if (!f) return false;
    unsigned char rec[160];
    bool found = false;
    while (!found && std::fread(rec, 1, sizeof rec, f) == sizeof rec) {
        std::string n(reinterpret_cast<const char*>(rec), 16);
        n.erase(n.find_last_not_of(' ') + 1);
        if (n != name) continue;
        float v[35];
        std::memcpy(v, rec + 16, sizeof v);
        sec->A = v[4];
        sec->Iy = v[9];
        sec->Iz = v[10];
        sec->IT = v[23];
        sec->CM = v[24];
        found = true;
    }
    std::fclose(f);
    return found;
}

using bow_twist::TwistOfBow;
using bow_twist::Bow_Twist_Closed_Form;
using bow_twist::Bow_Twist_Differences;

// A single span of HEB 300 (values of the profile table), 6 m, on fork
// supports with free warping, with a lateral bow of e0 = L/400 = 15 mm (end
// slopes of 10 mrad, one cubic over the span: a parabola), in second order,
// under end moments of 40 and 400 kNm and uniform loads of 10 and 40 kN/m.
// The bending moment acts on the bow as the torque kappa0 M_y: twist,
// bimoment and both torsion parts follow the equation of the closed form
// once, not twice - the kinks between the chords of the imperfect geometry
// carry that torque to the nodes, the elements take it over along their
// length, and the bow within the elements adds only what the axial force
// needs.  The
// analysis also bends the span sideways (the lateral-torsional term, 20 %
// more at 400 kNm), so it is held against the differences with that term,
// which in turn agree with the closed form without it.  Elements of 0.1 m,
// the torsion parts in the middle of an element (at the support and on
// coarse divisions: the next test).
TEST(BeamElement, LateralBowTwistsTheBeamOnceUnderBending)
{
    TestSection sec;
    ASSERT_TRUE(Table_Section("HEB300", &sec));
    const double L = 6.0, e0 = L / 400;
    const double EIw = kEd * sec.CM * 1e-12, GIT = sec.G / 1.1 * sec.IT * 1e-8, EIz = kEd * sec.Iz * 1e-8;
    ClcBrel_Set_Iteration_Parameter(1);
    struct Case {
        bool moments;
        double P;
    } cases[] = {{true, 40.0}, {true, 400.0}, {false, 10.0}, {false, 40.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.moments ? "end moments " : "q ") << k.P);
        // The differences without the lateral term are the closed form.
        const TwistOfBow at_end = Bow_Twist_Closed_Form(k.moments, k.P, L, e0, EIw, GIT, 0.0);
        const double torque = at_end.Tt + at_end.Tw;  // the end torque, the scale of both parts
        for (double x : {L / 2, 0.05, 1.55}) {
            const TwistOfBow cf = Bow_Twist_Closed_Form(k.moments, k.P, L, e0, EIw, GIT, x);
            const TwistOfBow fd = Bow_Twist_Differences(k.moments, k.P, L, e0, EIw, GIT, EIz, false, x);
            EXPECT_NEAR(fd.phi, cf.phi, 1e-4 * std::fabs(cf.phi)) << x;
            EXPECT_NEAR(fd.B, cf.B, 1e-4 * std::fabs(cf.B)) << x;
            EXPECT_NEAR(fd.Tt, cf.Tt, 1e-4 * torque) << x;
            EXPECT_NEAR(fd.Tw, cf.Tw, 1e-4 * torque) << x;
        }
        Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
        Einwirkung* act = Add_New_Einwirkung(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
        Lastfall* load = Add_New_Lastfall(act, 0, 1, 1, "M", 0, nullptr, nullptr);
        Lastfall* bow = Add_New_Lastfall(act, 0, 3, 3, "e0", 0, nullptr, nullptr);
        Lastkollektiv* lk = Create_Lastkollektiv(0, 1, 1, "LK");
        TestSupport a, b;
        a.k[0] = a.k[1] = a.k[2] = a.k[3] = -1;  // fork, warping free
        b.k[1] = b.k[2] = b.k[3] = -1;
        start(FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_WARPING, L);
        Fe_Subdivision_Parameters fine{0.1, 1.0, 1.0, 0.5, 1.0};
        Fe_Set_Subdivision_Parameters(&fine);
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &a);
        ClcBrel_DefineBoundCond(L, &b);
        if (k.moments) {
            double m[11] = {};
            m[4] = -k.P;
            ASSERT_EQ(Fe_Define_Point_Force(load, 0.0, 2, m, nullptr), 1);
            m[4] = k.P;
            ASSERT_EQ(Fe_Define_Point_Force(load, L, 1, m, nullptr), 1);
        } else {
            ASSERT_EQ(Fe_Define_Line_Load(load, 0.0, L, qz(k.P), nullptr, qz(k.P), nullptr), 1);
        }
        double va[11] = {}, ve[11] = {};
        va[5] = 4000 * e0 / L;  // mrad: phi_z = v'
        ve[5] = -4000 * e0 / L;
        ASSERT_EQ(Fe_Define_Line_Load_Ex(bow, 0.0, L, va, nullptr, ve, nullptr), 1);
        Add_LastkollektivTerm(lk, 2, load, 1.0, 1.0);
        Add_LastkollektivTerm(lk, 2, bow, 1.0, 1.0);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Prepare_Single(0.05), 1);
        ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
        ClcBrel_Status st;
        ClcBrel_Get_Status(&st);
        EXPECT_EQ(st.flags, 0);
        Values v;
        const int mid = v.at(L / 2);
        ASSERT_GE(mid, 0);
        const double My = k.moments ? k.P : k.P * L * L / 8;
        EXPECT_NEAR(std::fabs(v.point(0, mid, 4, 1)), My, 1e-4 * My);
        const TwistOfBow at_mid = Bow_Twist_Differences(k.moments, k.P, L, e0, EIw, GIT, EIz, true, L / 2);
        EXPECT_NEAR(std::fabs(v.point(0, mid, 6, 1)), at_mid.B, 0.01 * at_mid.B);
        EXPECT_NEAR(std::fabs(v.point(0, mid, 3, 0)), at_mid.phi, 0.01 * at_mid.phi);
        // Both torsion parts in the first element, where they are largest,
        // and at a quarter of the span, where the warping part has fallen.
        for (double x : {0.05, 1.55}) {
            const int p = v.at(x);
            ASSERT_GE(p, 0) << x;
            const TwistOfBow at = Bow_Twist_Differences(k.moments, k.P, L, e0, EIw, GIT, EIz, true, x);
            const double Tt = v.val[(0 * v.places + p) * v.stride + Fe_Result_Index(0, 5)];
            const double Tw = v.val[(0 * v.places + p) * v.stride + Fe_Result_Index(1, 5)];
            EXPECT_NEAR(std::fabs(Tt), at.Tt, 0.01 * at.Tt) << x;
            EXPECT_NEAR(std::fabs(Tw), at.Tw, 0.01 * at.Tw) << x;
        }
        ClcBrel_Free_Sections();
        Free_Lastkollektiv(lk);
        Free_Einwirkungsgruppe(set);
    }
}



// The same span on coarse and fine divisions, with the torque of the bow
// taken by the elements themselves: at the fork support, where the torque
// is largest, and at mid-span the values follow the closed form on every
// division.  Under end moments the reference is the closed form with the
// lateral-torsional term (Bow_Twist_Coupled_End_Moments), under q the
// differences with it.  Without warping (St. Venant torsion alone) the
// torque of the constant moment M kappa0 gives T = m L / 2 at the support
// and phi = m L^2 / (8 G I_T) at mid-span (the lateral term adds 0.02 % at
// 40 kNm).  Bent about z with the bow in z the torque is M_z w0'' and the
// lateral term M_z^2 / (E I_y); there the twist at mid-span lies 1.4 %
// below the closed form on every division, fine ones as well.
TEST(BeamElement, LateralBowTorqueReachesTheForkSupportOnEveryDivision)
{
    TestSection sec;
    ASSERT_TRUE(Table_Section("HEB300", &sec));
    const double L = 6.0, e0 = L / 400;
    const double EIw = kEd * sec.CM * 1e-12, GIT = sec.G / 1.1 * sec.IT * 1e-8, EIz = kEd * sec.Iz * 1e-8;
    const double EIy = kEd * sec.Iy * 1e-8;
    ClcBrel_Set_Iteration_Parameter(1);
    struct Case {
        bool moments;
        double P;
        bool warping;
        bool weak;  // bent about z with the bow in z: the torque M_z w0''
    } cases[] = {{true, 40.0, true, false}, {true, 400.0, true, false}, {false, 10.0, true, false},
                 {true, 40.0, false, false}, {true, 100.0, true, true}};
    for (double h : {0.75, 1.0, 0.1})
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "elements of " << h << " m, " << (k.moments ? "end moments " : "q ")
                                            << k.P << (k.warping ? "" : ", no warping")
                                            << (k.weak ? ", about z" : ""));
            Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
            Einwirkung* act = Add_New_Einwirkung(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
            Lastfall* load = Add_New_Lastfall(act, 0, 1, 1, "M", 0, nullptr, nullptr);
            Lastfall* bow = Add_New_Lastfall(act, 0, 3, 3, "e0", 0, nullptr, nullptr);
            Lastkollektiv* lk = Create_Lastkollektiv(0, 1, 1, "LK");
            TestSupport a, b;
            a.k[0] = a.k[1] = a.k[2] = a.k[3] = -1;  // fork, warping free
            b.k[1] = b.k[2] = b.k[3] = -1;
            start(FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | (k.warping ? FE_OPT_WARPING : FE_OPT_TORSION),
                  L);
            // Elements of h alone (the warping length does not refine them).
            Fe_Subdivision_Parameters division{h, 100.0, 1.0, 0.5, 1.0};
            Fe_Set_Subdivision_Parameters(&division);
            Fe_Define_Section(0.0, L, &sec);
            ClcBrel_DefineBoundCond(0.0, &a);
            ClcBrel_DefineBoundCond(L, &b);
            if (k.moments) {
                double m[11] = {};
                const int c = k.weak ? 5 : 4;
                m[c] = -k.P;
                ASSERT_EQ(Fe_Define_Point_Force(load, 0.0, 2, m, nullptr), 1);
                m[c] = k.P;
                ASSERT_EQ(Fe_Define_Point_Force(load, L, 1, m, nullptr), 1);
            } else {
                ASSERT_EQ(Fe_Define_Line_Load(load, 0.0, L, qz(k.P), nullptr, qz(k.P), nullptr), 1);
            }
            double va[11] = {}, ve[11] = {};
            va[k.weak ? 4 : 5] = (k.weak ? -4000 : 4000) * e0 / L;  // mrad: phi_z = v', phi_y = -w'
            ve[k.weak ? 4 : 5] = (k.weak ? 4000 : -4000) * e0 / L;
            ASSERT_EQ(Fe_Define_Line_Load_Ex(bow, 0.0, L, va, nullptr, ve, nullptr), 1);
            Add_LastkollektivTerm(lk, 2, load, 1.0, 1.0);
            Add_LastkollektivTerm(lk, 2, bow, 1.0, 1.0);
            ASSERT_EQ(Check_System_and_Loadcases(5), 1);
            ASSERT_EQ(ClcBrel_Prepare_Single(0.05), 1);
            ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
            ClcBrel_Status st;
            ClcBrel_Get_Status(&st);
            EXPECT_EQ(st.flags, 0);
            Values v;
            const int mid = v.at(L / 2), end = v.at(0.0);
            ASSERT_GE(mid, 0);
            ASSERT_GE(end, 0);
            const double EIlat = k.weak ? EIy : EIz;  // the bending stiffness across the bow
            auto reference = [&](double x) {
                if (!k.warping) {
                    const double m = 8 * e0 / (L * L) * k.P;
                    return TwistOfBow{m * x * (L - x) / (2 * GIT), 0.0, m * (L / 2 - x), 0.0};
                }
                return k.moments ? bow_twist::Bow_Twist_Coupled_End_Moments(k.P, L, e0, EIw, GIT, EIlat, x)
                                 : Bow_Twist_Differences(false, k.P, L, e0, EIw, GIT, EIz, true, x);
            };
            const TwistOfBow at_end = reference(0.0), at_mid = reference(L / 2);
            // The closed form with the lateral term is the differences' solution.
            if (k.moments && k.warping)
                for (double x : {L / 2, 0.05, 1.55}) {
                    const TwistOfBow cf = reference(x);
                    const TwistOfBow fd = Bow_Twist_Differences(true, k.P, L, e0, EIw, GIT, EIlat, true, x);
                    EXPECT_NEAR(fd.phi, cf.phi, 1e-4 * std::fabs(cf.phi)) << x;
                    EXPECT_NEAR(fd.B, cf.B, 1e-4 * std::fabs(cf.B)) << x;
                    EXPECT_NEAR(fd.Tt, cf.Tt, 1e-4 * (at_end.Tt + at_end.Tw)) << x;
                    EXPECT_NEAR(fd.Tw, cf.Tw, 1e-4 * (at_end.Tt + at_end.Tw)) << x;
                }
            const double Tt = v.val[(0 * v.places + end) * v.stride + Fe_Result_Index(0, 5)];
            // Without warping the results hold no warping torque.
            const int tw = Fe_Result_Index(1, 5);
            EXPECT_EQ(tw < 0, !k.warping);
            const double Tw = tw < 0 ? 0.0 : v.val[(0 * v.places + end) * v.stride + tw];
            const double T = at_end.Tt + at_end.Tw;
            EXPECT_NEAR(std::fabs(Tt + Tw), T, 0.01 * T);
            EXPECT_NEAR(std::fabs(Tw), at_end.Tw, 0.01 * at_end.Tw);
            EXPECT_NEAR(std::fabs(v.point(0, mid, 6, 1)), at_mid.B, 0.01 * at_mid.B);
            EXPECT_NEAR(std::fabs(v.point(0, mid, 3, 0)), at_mid.phi, (k.weak ? 0.02 : 0.01) * at_mid.phi);
            ClcBrel_Free_Sections();
            Free_Lastkollektiv(lk);
            Free_Einwirkungsgruppe(set);
        }
}

// The imperfection transformation of a column is built on its first use in
// a second-order solution and kept for the later passes: an ordinate changed
// afterwards does not reach it until the column is made ready anew.
TEST(BeamElement, ImperfectionTransformIsBuiltOncePerSolution)
{
    start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, 5.0);
    Fe_SectionRecord r{};
    r.length = 1.0;
    Fe_ColumnState cs{};
    cs.imp[2] = 0.01;
    cs.imp[FE_NC + 2] = 0.02;
    ClcBrel_Set_Iteration_Parameter(1);
    Fe_Max_Iterations(0);
    EXPECT_EQ(Fe_Column_Imperfection(&r, &cs), nullptr);  // first order
    Fe_Max_Iterations(1);
    EXPECT_EQ(Fe_Column_Imperfection(&r, &cs), nullptr);  // no initial deformation
    cs.flags = 0x20;
    const double* T = Fe_Column_Imperfection(&r, &cs);
    ASSERT_NE(T, nullptr);
    EXPECT_TRUE(cs.flags & 0x10000);
    double want[2 * FE_NE * FE_NE];
    Fe_Imperfection_Transform(&cs, want, want + FE_NE * FE_NE, 1.0, 255);
    for (int i = 0; i < 2 * FE_NE * FE_NE; ++i) EXPECT_EQ(T[i], want[i]) << i;
    // The chord of the ends (w0 rises by 0.01 over 1 m) leans the axis.
    EXPECT_NEAR(std::fabs(T[0 * FE_NE + 2]), 0.01 / std::sqrt(1.0001), 1e-12);
    cs.imp[FE_NC + 2] = 0.5;
    const double* again = Fe_Column_Imperfection(&r, &cs);
    for (int i = 0; i < 2 * FE_NE * FE_NE; ++i) EXPECT_EQ(again[i], want[i]) << i;
    cs.flags = 0x20;  // a new solution
    Fe_Column_Imperfection(&r, &cs);
    EXPECT_GT(std::fabs(cs.timp[0 * FE_NE + 2]), 0.4);
}

}  // namespace

// A section whose reference axis lies e below the beam axis, loaded by an axial
// force at the beam axis of a simply supported span: the beam axis carries N
// alone, the reference axis N and the constant moment N*e, which bends the span.
TEST(BeamElement, EccentricReferenceAxis)
{
    const double L = 4.0, P = 50.0, e = 0.2;
    TestSection sec;
    sec.ecc[2] = 100 * e;
    TestSupport left = pin(), right = roller();
    start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, L);
    ClcBrel_Set_Application_Values(3 * ClcBrel_Dofs_Per_Node());  // blocks 3 to 5
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &left);
    ClcBrel_DefineBoundCond(L, &right);
    int lc;
    double n[11] = {};
    n[0] = P;
    Fe_Define_Point_Force(&lc, L, 2, n, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    Values v;
    const double M = P * e;
    for (double x : {0.0, L / 2, L}) {
        SCOPED_TRACE(x);
        const int p = v.at(x);
        ASSERT_GE(p, 0);
        EXPECT_NEAR(v.point(0, p, 0, 1), P, 1e-6 * P);          // N at the beam axis
        EXPECT_NEAR(v.point(0, p, 4, 1), 0.0, 1e-6 * M);        // no moment there
        EXPECT_NEAR(v.point(0, p, 2, 1), 0.0, 1e-6 * P);
        EXPECT_NEAR(v.point(0, p, 0, 3), P, 1e-6 * P);          // N at the reference axis
        EXPECT_NEAR(std::fabs(v.point(0, p, 4, 3)), M, 1e-6 * M);  // and N*e
    }
    // Constant moment: midspan deflection M*L^2/(8*E*I), the same on both axes.
    const int mid = v.at(L / 2);
    const double w = M * L * L / (8 * kEd * kI);
    EXPECT_NEAR(std::fabs(v.point(0, mid, 2, 0)), w, 1e-6 * w);
    EXPECT_NEAR(v.point(0, mid, 2, 2), v.point(0, mid, 2, 0), 1e-6 * w);
    // The reference axis lengthens by N*L/(E*A).
    const double du = P * L / (kEd * kA);
    EXPECT_NEAR(v.point(0, v.at(L), 0, 2) - v.point(0, 0, 0, 2), du, 1e-6 * du);
    ClcBrel_Free_Sections();
    ClcBrel_Set_Application_Values(0);
}

// An axial force applied e below the axis of a simply supported span gives
// the end moment N*e there, falling linearly to 0 at the other support.
TEST(BeamElement, EccentricAxialLoad)
{
    const double L = 4.0, P = 50.0, e = 0.2;
    TestSection sec;
    TestSupport left = pin(), right = roller();
    start(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, L);
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &left);
    ClcBrel_DefineBoundCond(L, &right);
    int lc;
    double n[11] = {};
    n[0] = P;
    const double ecc[3] = {0.0, 0.0, e};
    Fe_Define_Point_Force(&lc, L, 2, n, ecc);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    Values v;
    const double M = P * e;
    const int end = v.at(L, true), mid = v.at(L / 2);
    EXPECT_NEAR(std::fabs(v.point(0, end, 4, 1)), M, 1e-6 * M);
    EXPECT_NEAR(std::fabs(v.point(0, mid, 4, 1)), M / 2, 1e-6 * M);
    EXPECT_NEAR(v.point(0, 0, 4, 1), 0.0, 1e-6 * M);
    EXPECT_NEAR(std::fabs(v.point(0, mid, 2, 1)), M / L, 1e-6 * M / L);
    EXPECT_NEAR(v.point(0, mid, 0, 1), P, 1e-6 * P);
    ClcBrel_Free_Sections();
}

// A section turned by 90 degrees about the beam axis carries a vertical load
// with its weak axis: the deflection uses Iz, the moment stays M_y at the
// beam axis and becomes M_z in the section's own axes.
TEST(BeamElement, SectionTurnedByNinetyDegrees)
{
    const double L = 5.0, q = 4.0;
    const double kIz = 2e-5;
    for (double angle : {0.0, M_PI / 2}) {
        SCOPED_TRACE(angle);
        TestSection sec;
        sec.angle = angle;
        TestSupport left, right;
        left.k[0] = left.k[1] = left.k[2] = -1;
        right.k[1] = right.k[2] = -1;
        start(FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_AXIAL, L);
        ClcBrel_Set_Application_Values(3 * ClcBrel_Dofs_Per_Node());
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &left);
        ClcBrel_DefineBoundCond(L, &right);
        int lc;
        Fe_Define_Line_Load(&lc, 0.0, L, qz(q), nullptr, qz(q), nullptr);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
        Values v;
        const int mid = v.at(L / 2);
        const double I = angle == 0.0 ? kI : kIz;
        const double w = 5 * q * L * L * L * L / (384 * kEd * I), M = q * L * L / 8;
        EXPECT_NEAR(v.point(0, mid, 2, 0), w, 1e-6 * w);
        EXPECT_NEAR(v.point(0, mid, 1, 0), 0.0, 1e-6 * w);
        EXPECT_NEAR(v.point(0, mid, 4, 1), M, 1e-6 * M);
        EXPECT_NEAR(v.point(0, mid, 5, 1), 0.0, 1e-6 * M);
        const int own = angle == 0.0 ? 4 : 5, other = angle == 0.0 ? 5 : 4;
        EXPECT_NEAR(std::fabs(v.point(0, mid, own, 3)), M, 1e-6 * M);
        EXPECT_NEAR(v.point(0, mid, other, 3), 0.0, 1e-6 * M);
        EXPECT_NEAR(std::fabs(v.point(0, mid, own == 4 ? 2 : 1, 2)), w, 1e-6 * w);
        ClcBrel_Free_Sections();
    }
    ClcBrel_Set_Application_Values(0);
}
