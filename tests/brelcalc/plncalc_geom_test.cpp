// Stability and eccentric geometry of the beam element against closed-form
// theory: lateral-torsional buckling of a fork-supported I-beam under uniform
// moment, the height of a load above or below the shear centre, torsional
// buckling through the Wagner term, the bimoment of an axial force applied
// off the shear centre, a reference axis that runs on a slope, and the
// offset transformations of element ends.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <cstring>

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/plncalc_intern.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

// A doubly symmetric I-section (cm units as the beam model gives them), its
// centroid and shear centre on the reference point unless moved.
struct ISection {
    double E = 2.1e8, G = 8.1e7, gamma = 1.1;
    double A = 54.0, Iy = 8000.0, Iz = 600.0, IT = 20.0, CM = 125000.0;
    double Iy_end = 0.0;            // > 0: Iy varies linearly to this value (haunch)
    double zM = 0.0;                // shear centre below the reference point, cm
    double rz = 0.0;                // Wagner length of bending about y, cm
    double ecc_start[3] = {0, 0, 0};  // eccentricity of the reference axis, cm
    double ecc_end[3] = {0, 0, 0};
    double iM2() const { return (Iy + Iz) / A + zM * zM; }
};

struct Support {
    double k[11] = {};
};

int material(void* sd, Fe_MaterialValues* m)
{
    const auto* s = static_cast<const ISection*>(sd);
    *m = {s->Iy_end > 0 ? 1 : 0, s->E, s->G, 1.2e-5, s->gamma};
    return 1;
}

int value_at(void* sd, double x, int, Fe_CrossSectionValues* v)
{
    const auto* s = static_cast<const ISection*>(sd);
    *v = Fe_CrossSectionValues{};
    v->A = s->A;
    v->Iy = v->I1 = s->Iy_end > 0 ? (1 - x) * s->Iy + x * s->Iy_end : s->Iy;
    v->Iz = v->I2 = s->Iz;
    v->IT = s->IT;
    v->CM = v->Iomega = s->CM;
    v->zM = s->zM;
    v->iM2 = s->iM2();
    v->rz = s->rz;
    return 1;
}

int geometry(void* sd, double* angle, double* es, double* ee)
{
    const auto* s = static_cast<const ISection*>(sd);
    *angle = 0.0;
    for (int i = 0; i < 3; ++i) {
        es[i] = s->ecc_start[i];
        ee[i] = s->ecc_end[i];
    }
    return 1;
}

const Fe_Model_Services kServices = {material, value_at, nullptr, nullptr, nullptr, geometry,
                                     nullptr, nullptr};

int node_stiffness(ClcBrel_SectionData* s, double* vec, double* K)
{
    const auto* sp = static_cast<const Support*>(s->bound_cond);
    for (int p = 0; p < ClcBrel_Dofs_Per_Node(); ++p) vec[p] = sp->k[ClcBrel_Dof_Component(p)];
    return Fe_Node_Stiffness(s, CLCBREL_NODE_VECTOR, vec, K);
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

Support restrained(std::initializer_list<int> components)
{
    Support s;
    for (int c : components) s.k[c] = -1;
    return s;
}

double result(int col, double x, int component, int part, bool right = false)
{
    const double *pos, *val;
    int places, n, stride;
    ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
    int p = -1;
    for (int i = 0; i < places; ++i)
        if (std::fabs(pos[i] - x) < 1e-9) {
            p = i;
            if (!right) break;
        }
    EXPECT_GE(p, 0) << x;
    if (p < 0) return NAN;
    return val[(col * places + p) * stride + Fe_Result_Index(component, part)];
}

const double kEd = 2.1e8 / 1.1, kGd = 8.1e7 / 1.1;

// A fork-supported single span (v, w and the twist held at both ends, u at
// the left one, warping free) solved as one second-order load collective.
struct ForkSpan {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* act = nullptr;
    Lastfall* lf = nullptr;
    Lastkollektiv* lk = Create_Lastkollektiv(0, 1, 1, "LK");
    ISection sec;
    Support left, right;
    double L;

    ForkSpan(double length, int options, std::initializer_list<int> held_left,
             std::initializer_list<int> held_right)
        : L(length)
    {
        act = Add_New_Einwirkung(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
        lf = Add_New_Lastfall(act, 0, 1, 1, "L", 0, nullptr, nullptr);
        left = restrained(held_left);
        right = restrained(held_right);
        start(options, L);
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &left);
        ClcBrel_DefineBoundCond(L, &right);
        Add_LastkollektivTerm(lk, 2, lf, 1.0, 1.0);
    }
    ~ForkSpan()
    {
        ClcBrel_Free_Sections();
        Free_Lastkollektiv(lk);
        Free_Einwirkungsgruppe(set);
    }
    // Solves the collective; true when the engine found the system unstable.
    bool unstable()
    {
        EXPECT_EQ(Check_System_and_Loadcases(5), 1);
        EXPECT_EQ(ClcBrel_Prepare_Single(0.5), 1);
        EXPECT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
        ClcBrel_Status st;
        ClcBrel_Get_Status(&st);
        return (st.flags & CLCBREL_STATUS_UNSTABLE) != 0;
    }
};

const int kSpace = FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_WARPING;

// Critical moment of a fork-supported doubly symmetric I-beam under uniform
// moment: (pi/L) sqrt(E Iz G IT) sqrt(1 + pi^2 E Iw / (L^2 G IT)).
double critical_moment(const ISection& s, double L)
{
    const double EIz = kEd * s.Iz * 1e-8, GIT = kGd * s.IT * 1e-8, EIw = kEd * s.CM * 1e-12;
    return M_PI / L * std::sqrt(EIz * GIT) * std::sqrt(1 + M_PI * M_PI * EIw / (L * L * GIT));
}

TEST(BeamStability, LateralTorsionalBucklingUnderUniformMoment)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 6.0;
    const double Mcr = critical_moment(ISection{}, L);
    for (double ratio : {0.99, 1.01}) {
        SCOPED_TRACE(ratio);
        ForkSpan b(L, kSpace | FE_OPT_WAGNER, {0, 1, 2, 3}, {1, 2, 3});
        const double M = ratio * Mcr;
        double m1[11] = {}, m2[11] = {};
        m1[4] = M;
        m2[4] = -M;
        Fe_Define_Point_Force(b.lf, 0.0, 1, m1, nullptr);
        Fe_Define_Point_Force(b.lf, L, 2, m2, nullptr);
        EXPECT_EQ(b.unstable(), ratio > 1.0);
        EXPECT_NEAR(std::fabs(result(0, L / 2, 4, 1)), M, 1e-6 * M);  // uniform moment
    }
    // Without the twist the beam only bends in its plane and stays stable.
    ForkSpan b(L, FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY, {0, 1, 2}, {1, 2});
    double m1[11] = {}, m2[11] = {};
    m1[4] = 1.5 * Mcr;
    m2[4] = -1.5 * Mcr;
    Fe_Define_Point_Force(b.lf, 0.0, 1, m1, nullptr);
    Fe_Define_Point_Force(b.lf, L, 2, m2, nullptr);
    EXPECT_FALSE(b.unstable());
}

// With a Wagner length beta of bending about y (a singly symmetric section)
// the twist stiffness becomes G IT + My beta, and the critical internal
// moment m solves m^2 - Pz beta m - Pz (G IT + pi^2 E Iw / L^2) = 0,
// Pz = pi^2 E Iz / L^2: one sign of the moment buckles earlier than the other.
TEST(BeamStability, WagnerLengthMakesTheSignOfTheMomentMatter)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 6.0, beta = 0.05;
    ISection sec;
    sec.rz = 100 * beta;
    const double Pz = M_PI * M_PI * kEd * sec.Iz * 1e-8 / (L * L);
    const double GIw = kGd * sec.IT * 1e-8 + M_PI * M_PI * kEd * sec.CM * 1e-12 / (L * L);
    const double root = std::sqrt(Pz * beta * Pz * beta / 4 + Pz * GIw);
    for (double pattern : {1.0, -1.0}) {
        // The sign of the internal moment under this pattern of end moments.
        double sign = 0.0;
        {
            ForkSpan b(L, kSpace | FE_OPT_WAGNER, {0, 1, 2, 3}, {1, 2, 3});
            b.sec = sec;
            double m1[11] = {}, m2[11] = {};
            m1[4] = pattern;
            m2[4] = -pattern;
            Fe_Define_Point_Force(b.lf, 0.0, 1, m1, nullptr);
            Fe_Define_Point_Force(b.lf, L, 2, m2, nullptr);
            EXPECT_FALSE(b.unstable());
            sign = result(0, L / 2, 4, 1) > 0 ? 1.0 : -1.0;
        }
        const double mcr = std::fabs(Pz * beta / 2 + sign * root);
        for (double ratio : {0.99, 1.01}) {
            SCOPED_TRACE(std::to_string(sign) + " " + std::to_string(ratio));
            ForkSpan b(L, kSpace | FE_OPT_WAGNER, {0, 1, 2, 3}, {1, 2, 3});
            b.sec = sec;
            double m1[11] = {}, m2[11] = {};
            m1[4] = pattern * ratio * mcr;
            m2[4] = -pattern * ratio * mcr;
            Fe_Define_Point_Force(b.lf, 0.0, 1, m1, nullptr);
            Fe_Define_Point_Force(b.lf, L, 2, m2, nullptr);
            EXPECT_EQ(b.unstable(), ratio > 1.0);
        }
    }
    EXPECT_GT(root + Pz * beta / 2, 1.15 * (root - Pz * beta / 2));  // far apart
}

// Uniform load q on the same span, applied at the shear centre, on the top
// flange (15 cm above) or on the bottom flange.  The critical moment
// qL^2/8 = C1 (pi^2 E Iz / L^2) [sqrt(Iw/Iz + L^2 G IT / (pi^2 E Iz) + (C2 zg)^2)
// - C2 zg], C1 = 1.127, C2 = 0.454, zg > 0 above the shear centre, is the
// usual approximation; the brackets of +-7 % leave room for it.
TEST(BeamStability, LoadHeightAboveTheShearCentreLowersTheCriticalLoad)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 6.0, C1 = 1.127, C2 = 0.454;
    const ISection s;
    const double EIz = kEd * s.Iz * 1e-8, GIT = kGd * s.IT * 1e-8;
    const double base = M_PI * M_PI * EIz / (L * L);
    auto qcr = [&](double zg) {
        const double k = s.CM / s.Iz * 1e-4 + L * L * GIT / (M_PI * M_PI * EIz);
        const double M = C1 * base * (std::sqrt(k + C2 * C2 * zg * zg) - C2 * zg);
        return 8 * M / (L * L);
    };
    struct Case {
        const char* name;
        double ez;  // m, z downwards
    } cases[] = {{"top flange", -0.15}, {"shear centre", 0.0}, {"bottom flange", 0.15}};
    for (const Case& c : cases) {
        for (double ratio : {0.93, 1.07}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(ratio));
            const double q = ratio * qcr(-c.ez);
            ForkSpan b(L, kSpace, {0, 1, 2, 3}, {1, 2, 3});
            double v[11] = {};
            v[2] = q;
            const double e[3] = {0.0, 0.0, c.ez};
            Fe_Define_Line_Load(b.lf, 0.0, L, v, e, v, e);
            EXPECT_EQ(b.unstable(), ratio > 1.0);
        }
    }
    EXPECT_LT(qcr(0.15), 0.8 * qcr(0.0));  // the cases differ by far more than the brackets
    EXPECT_GT(qcr(-0.15), 1.25 * qcr(0.0));
}

// A point load at mid-span, the same approximation with C1 = 1.365, C2 = 0.553:
// on the top flange it buckles the beam far below the load at the shear centre.
TEST(BeamStability, PointLoadHeightAtMidSpan)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 6.0, C1 = 1.365, C2 = 0.553;
    const ISection s;
    const double EIz = kEd * s.Iz * 1e-8, GIT = kGd * s.IT * 1e-8;
    const double base = M_PI * M_PI * EIz / (L * L);
    auto Pcr = [&](double zg) {
        const double k = s.CM / s.Iz * 1e-4 + L * L * GIT / (M_PI * M_PI * EIz);
        return 4 * C1 * base * (std::sqrt(k + C2 * C2 * zg * zg) - C2 * zg) / L;
    };
    for (double ez : {-0.15, 0.0}) {
        for (double ratio : {0.92, 1.08}) {
            SCOPED_TRACE(std::to_string(ez) + " " + std::to_string(ratio));
            ForkSpan b(L, kSpace, {0, 1, 2, 3}, {1, 2, 3});
            double v[11] = {};
            v[2] = ratio * Pcr(-ez);
            const double e[3] = {0.0, 0.0, ez};
            Fe_Define_Point_Force(b.lf, L / 2, 1, v, e);
            EXPECT_EQ(b.unstable(), ratio > 1.0);
        }
    }
}

// A column held laterally in its weak plane (no v) buckles by twisting at
// N_T = (G IT + pi^2 E Iw / L^2) / i_M^2 when the Wagner effect is on; without
// it the twist stays stiff and flexure about y governs at pi^2 E Iy / L^2.
TEST(BeamStability, TorsionalBucklingThroughTheWagnerTerm)
{
    ClcBrel_Set_Iteration_Parameter(1);
    const double L = 6.0;
    const ISection s;
    const double NT = (kGd * s.IT * 1e-8 + M_PI * M_PI * kEd * s.CM * 1e-12 / (L * L)) /
                      (s.iM2() * 1e-4);
    ASSERT_LT(1.1 * NT, M_PI * M_PI * kEd * s.Iy * 1e-8 / (L * L));
    const int opts = FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_WARPING;
    struct Case {
        int wagner;
        double ratio;
        bool unstable;
    } cases[] = {{1, 0.99, false}, {1, 1.01, true}, {0, 1.1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        ForkSpan b(L, opts | (c.wagner ? FE_OPT_WAGNER : 0), {0, 2, 3}, {2, 3});
        double n[11] = {};
        n[0] = -c.ratio * NT;
        Fe_Define_Point_Force(b.lf, L, 2, n, nullptr);
        EXPECT_EQ(b.unstable(), c.unstable);
        if (!c.unstable) {
            // The Wagner coefficient N * i_M^2 among the torsion extras (0 without the option).
            const double KW = c.wagner ? n[0] * s.iM2() * 1e-4 : 0.0;
            EXPECT_NEAR(result(0, L / 2, 3, 5), KW, 1e-6 * std::fabs(n[0]) * s.iM2() * 1e-4);
        }
    }
}

// Unit warping that the application would deliver: records where it was asked.
double g_asked[3];
int unit_warping(void*, double x, double y, double z, double* out)
{
    g_asked[0] = x;
    g_asked[1] = y;
    g_asked[2] = z;
    *out = -y * z;  // cm2, as for a flange point of an I-section
    return 1;
}

// An axial force P at a flange tip (y = 7.5 cm, z = -15 cm) of a cantilever
// end: beside the moments P*z and -P*y it brings the bimoment P*omega, with
// omega the unit warping of the point (from the application) plus the shift
// of the pole when the shear centre lies off the reference point.
TEST(BeamElementWarping, AxialForceOffTheShearCentreGivesABimoment)
{
    const double L = 4.0, P = 10.0, y = 0.075, z = -0.15;
    struct Case {
        const char* name;
        Fe_Warping_Function fn;
        double zM;  // cm
        double omega;
    } cases[] = {
        {"unit warping of the application", unit_warping, 0.0, -(7.5 * -15.0) * 1e-4},
        {"shear centre 5 cm below the reference point", nullptr, 5.0, (0.0 - 0.05) * (y - 0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fe_Set_Warping_Function(c.fn);
        std::memset(g_asked, 0, sizeof g_asked);
        ISection sec;
        sec.zM = c.zM;
        Support clamp = restrained({0, 1, 2, 3, 4, 5, 6}), free_end;
        start(kSpace, L);
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &clamp);
        ClcBrel_DefineBoundCond(L, &free_end);
        int lc;
        double n[11] = {};
        n[0] = P;
        const double e[3] = {0.0, y, z};
        Fe_Define_Point_Force(&lc, L, 2, n, e);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
        const double B = P * c.omega;
        EXPECT_NEAR(result(0, L, 6, 1, true), B, 1e-6 * std::fabs(B));
        EXPECT_NEAR(result(0, L, 0, 1, true), P, 1e-6 * P);
        EXPECT_NEAR(std::fabs(result(0, L, 4, 1, true)), P * std::fabs(z), 1e-6 * P);
        EXPECT_NEAR(std::fabs(result(0, L, 5, 1, true)), P * y, 1e-6 * P);
        if (c.fn) {
            EXPECT_DOUBLE_EQ(g_asked[0], 1.0);  // at the end of the client section
            EXPECT_NEAR(g_asked[1], 7.5, 1e-12);  // in cm
            EXPECT_NEAR(g_asked[2], -15.0, 1e-12);
        }
        ClcBrel_Free_Sections();
    }
    Fe_Set_Warping_Function(nullptr);
}

// A reference axis that drops by e over the span: the element runs along the
// chord.  The span is statically determinate, so at the beam axis a vertical
// uniform load still gives M = qL^2/8 at mid-span and no normal force.
TEST(BeamElementGeometry, SlopedReferenceAxisKeepsTheStaticsAtTheBeamAxis)
{
    const double L = 4.0, q = 6.0, e = 0.4;
    ISection sec;
    sec.ecc_end[2] = 100 * e;
    Support left = restrained({0, 2}), right = restrained({2});
    start(FE_OPT_AXIAL | FE_OPT_BENDING_XZ, L);
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &left);
    ClcBrel_DefineBoundCond(L, &right);
    int lc;
    double v[11] = {};
    v[2] = q;
    Fe_Define_Line_Load(&lc, 0.0, L, v, nullptr, v, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    const double M = q * L * L / 8;
    EXPECT_NEAR(result(0, L / 2, 4, 1), M, 1e-6 * M);
    EXPECT_NEAR(result(0, L / 2, 0, 1), 0.0, 1e-6 * q * L);
    EXPECT_NEAR(std::fabs(result(0, 0.0, 2, 1)), q * L / 2, 1e-6 * q * L);
    EXPECT_NEAR(std::fabs(result(0, L, 2, 1, true)), q * L / 2, 1e-6 * q * L);
    ClcBrel_Free_Sections();
}

// The written-out line-load integration gives the general driver's nodal
// loads to the bit, for every set of active components and a haunch.
TEST(BeamElementLoads, WrittenOutLineLoadVectorIsTheGeneralIntegration)
{
    const int option_sets[] = {FE_OPT_AXIAL | FE_OPT_BENDING_XZ,
                               FE_OPT_BENDING_XY | FE_OPT_TORSION,
                               FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_TORSION,
                               FE_OPT_AXIAL | FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_WARPING};
    // Every component, and some of them 0 (or -0) at both ends.
    const double loads[2][2][FE_NC] = {{{1.25, -3.5, 7.0, 0.3, -0.7, 1.1, 0.05}, {-2.0, 0.0, 4.5, -0.2, 0.9, -1.3, 0.02}},
                                       {{0.0, 0.0, 7.0, -0.0, 0.0, 1.1, 0.0}, {0.0, -0.0, 4.5, 0.0, 0.0, 0.0, -0.0}}};
    for (int options : option_sets) {
        const double L = 3.7;
        ISection sec;
        sec.Iy_end = 12000.0;
        Support left = restrained({0, 1, 2, 3}), right = restrained({1, 2});
        start(options, L);
        Fe_Define_Section(0.0, L, &sec);
        ClcBrel_DefineBoundCond(0.0, &left);
        ClcBrel_DefineBoundCond(L, &right);
        int lc;
        double v[11] = {};
        v[2] = 5.0;
        Fe_Define_Line_Load(&lc, 0.0, L, v, nullptr, v, nullptr);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        int sections = 0;
        for (ClcBrel_Section* s = ClcBrel_First_Section(); s; s = s->next) {
            if (!s->data.client || s->data.kind == -1) continue;
            for (const auto& load : loads) {
                double general[FE_NE], written[FE_NE];
                Fe_Integrate_Load_Vector(Fe_Line_Load_Integrand, &s->data, load[0], load[1], general);
                Fe_Line_Load_Vector(&s->data, load[0], load[1], written);
                EXPECT_EQ(std::memcmp(general, written, sizeof general), 0) << options << " at " << s->data.xa;
            }
            std::mt19937_64 rng(unsigned(options) * 7919u + unsigned(sections));
            std::uniform_real_distribution<double> value(-20.0, 20.0);
            for (int round = 0; round < 50; ++round) {  // random ordinates, some of them 0
                double a[FE_NC], b[FE_NC];
                for (int c = 0; c < FE_NC; ++c) {
                    a[c] = rng() % 3 ? value(rng) : 0.0;
                    b[c] = rng() % 3 ? value(rng) : -0.0;
                }
                double general[FE_NE], written[FE_NE];
                Fe_Integrate_Load_Vector(Fe_Line_Load_Integrand, &s->data, a, b, general);
                Fe_Line_Load_Vector(&s->data, a, b, written);
                ASSERT_EQ(std::memcmp(general, written, sizeof general), 0) << options << " round " << round;
            }
            ++sections;
        }
        EXPECT_GT(sections, 1) << options;
        ClcBrel_Free_Sections();
    }
}

// The same span under a horizontal force P at the roller end: at the beam
// axis N = P and no moment; at the sloped reference axis, in the axes of the
// section, N = P and the moment P*e(x) of its depth below the beam axis.
TEST(BeamElementGeometry, SlopedReferenceAxisUnderAnAxialForce)
{
    const double L = 4.0, P = 20.0, e = 0.4;
    ISection sec;
    sec.ecc_end[2] = 100 * e;
    Support left = restrained({0, 2}), right = restrained({2});
    start(FE_OPT_AXIAL | FE_OPT_BENDING_XZ, L);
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
    for (double x : {0.0, L / 4, L / 2, L}) {
        SCOPED_TRACE(x);
        const bool right_side = x == L;
        EXPECT_NEAR(result(0, x, 0, 1, right_side), P, 1e-6 * P);
        EXPECT_NEAR(result(0, x, 4, 1, right_side), 0.0, 1e-6 * P * e);
        EXPECT_NEAR(result(0, x, 2, 1, right_side), 0.0, 1e-6 * P);
        EXPECT_NEAR(result(0, x, 0, 3, right_side), P, 1e-6 * P);
        EXPECT_NEAR(result(0, x, 2, 3, right_side), 0.0, 1e-6 * P);
        EXPECT_NEAR(std::fabs(result(0, x, 4, 3, right_side)), P * e * x / L, 1e-6 * P * e);
    }
    ClcBrel_Free_Sections();
    ClcBrel_Set_Application_Values(0);
}

// A cantilever whose Iy grows linearly from I0 at the free end to 2 I0 at
// the clamp, cut into pieces by the engine: the values at every Gauss point
// belong to the piece they are asked for.  Tip deflection
// P L^3 / (E I0) * integral_1^2 (u - 1)^2 / u du = P L^3 / (E I0) * (ln 2 - 1/2).
TEST(BeamElementGeometry, HaunchedCantileverTipDeflection)
{
    const double L = 6.0, P = 10.0, I0 = 8000e-8;
    ISection sec;
    sec.Iy = 2 * 8000.0;  // clamp at x = 0
    sec.Iy_end = 8000.0;
    Support clamp = restrained({0, 2, 4}), free_end;
    start(FE_OPT_AXIAL | FE_OPT_BENDING_XZ, L);
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &clamp);
    ClcBrel_DefineBoundCond(L, &free_end);
    int lc;
    double f[11] = {};
    f[2] = P;
    Fe_Define_Point_Force(&lc, L, 2, f, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    const double w = P * L * L * L / (kEd * I0) * (std::log(2.0) - 0.5);
    EXPECT_NEAR(result(0, L, 2, 0, true), w, 1e-3 * w);
    EXPECT_NEAR(result(0, 0.0, 4, 1), -P * L, 1e-6 * P * L);
    ClcBrel_Free_Sections();
}

TEST(BeamElementGeometry, NodeOffsetOfAnImperfectEndRoundTrips)
{
    Fe_ColumnState cs{};
    cs.imp[1] = 0.02;  // v0, w0 at node 1
    cs.imp[2] = -0.03;
    cs.imp[FE_NC + 1] = 0.05;
    double A[FE_NC * FE_NC], B[FE_NC * FE_NC];
    Fe_Node_Offset_Transform(&cs, A, 0);
    for (int i = 0; i < FE_NC; ++i)
        for (int j = 0; j < FE_NC; ++j) EXPECT_EQ(A[i * FE_NC + j], i == j ? 1.0 : 0.0);
    cs.flags = 0x20;
    Fe_Node_Offset_Transform(&cs, A, 0);
    // A twist at the offset point moves it sideways by its lever arms.
    EXPECT_DOUBLE_EQ(A[3 * FE_NC + 1], 0.03);   // -w0
    EXPECT_DOUBLE_EQ(A[3 * FE_NC + 2], 0.02);   // v0
    Fe_ColumnState back = cs;
    for (double& x : back.imp) x = -x;
    Fe_Node_Offset_Transform(&back, B, 0);
    for (int i = 0; i < FE_NC; ++i)
        for (int j = 0; j < FE_NC; ++j) {
            double s = 0;
            for (int k = 0; k < FE_NC; ++k) s += A[i * FE_NC + k] * B[k * FE_NC + j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-15) << i << " " << j;
        }
    Fe_Node_Offset_Transform(&cs, A, 1);  // node 2: v0 only
    EXPECT_DOUBLE_EQ(A[3 * FE_NC + 1], 0.0);
    EXPECT_DOUBLE_EQ(A[3 * FE_NC + 2], 0.05);
}

// The inverse undoes the offsets, the chord and the twist exactly when the
// ends are offset in one plane; with offsets in both planes the two chord
// turns do not commute and the inverse holds to first order in the slopes.
TEST(BeamElementGeometry, ImperfectionTransformAndItsInverse)
{
    start(kSpace, 5.0);
    struct Case {
        const char* name;
        double v1, w1, v2, w2;
        double tol;
    } cases[] = {{"one plane", 0.0, 0.012, 0.0, -0.008, 1e-12},
                 {"both planes", 0.004, 0.012, 0.015, -0.008, 2e-5}};
    const double L = 5.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fe_ColumnState cs{};
        cs.flags = 0x20;
        const double i1[FE_NC] = {0, c.v1, c.w1, 0.003, 0, 0, 0};
        const double i2[FE_NC] = {0, c.v2, c.w2, 0.001, 0, 0, 0};
        std::memcpy(cs.imp, i1, sizeof i1);
        std::memcpy(cs.imp + FE_NC, i2, sizeof i2);
        double T[FE_NE * FE_NE], Ti[FE_NE * FE_NE];
        Fe_Imperfection_Transform(&cs, T, Ti, L, 255);
        double off = 0.0;
        for (int i = 0; i < FE_NE; ++i)
            for (int j = 0; j < FE_NE; ++j) {
                double s = 0;
                for (int k = 0; k < FE_NE; ++k) s += T[i * FE_NE + k] * Ti[k * FE_NE + j];
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, c.tol) << i << " " << j;
                if (i != j) off = std::max(off, std::fabs(T[i * FE_NE + j]));
            }
        EXPECT_GT(off, 0.001);  // not the identity: offsets, chord and twist are in it
        // The axial direction leans towards the chord between the offset ends.
        const double dv = c.v2 - c.v1, dw = c.w2 - c.w1;
        const double lean = T[2] * T[2] + T[1] * T[1];  // row u
        EXPECT_NEAR(lean, (dv * dv + dw * dw) / (L * L + dv * dv + dw * dw), 1e-9);
    }
}

}  // namespace
