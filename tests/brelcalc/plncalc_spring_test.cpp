// Springs and hinges of the beam element: where the definitions put them in
// the engine, a moment hinge inside a beam, an elastic point support, a
// collective that does not converge within its passes, a beam on elastic
// bedding with its bedding reaction and element lengths, and springs attached
// away from the axis or turned by an angle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/plncalc_intern.h"
#include "brelcalc/plncalc_spring.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

struct TestSpring {
    double a = 0.0, b = 0.0;  // relative place (line springs: start and end offsets)
    int flag = 0;
    double k[11] = {};
    double point[3] = {};  // attachment, cm
    double angle[3] = {};  // about x, y, z
};

struct TestSection {
    std::vector<TestSpring> lists[3];  // point, line, hinge springs
    double ecc[3] = {};                // reference axis from the beam axis, cm
};

struct TestSupport {
    double k[11] = {};
};

void* spring(void* sd, int list, int i, double* a, double* b, int* flag)
{
    auto* s = static_cast<TestSection*>(sd);
    if (!s || list < 0 || list > 2 || i < 0 || i >= (int)s->lists[list].size()) return nullptr;
    TestSpring& sp = s->lists[list][i];
    *a = sp.a;
    *b = sp.b;
    *flag = sp.flag;
    return &sp;
}

int spring_stiffness(void*, void* sp, double* k11)
{
    for (int c = 0; c < 11; ++c) k11[c] = static_cast<TestSpring*>(sp)->k[c];
    return 1;
}

int line_stiffness(void*, void* sp, double, double* k11)
{
    return spring_stiffness(nullptr, sp, k11);
}

int spring_geometry(void*, void* sp, double* point, double* angles, double* k11)
{
    const auto* t = static_cast<const TestSpring*>(sp);
    for (int i = 0; i < 3; ++i) {
        point[i] = t->point[i];
        angles[i] = t->angle[i];
    }
    return spring_stiffness(nullptr, sp, k11);
}

int line_geometry(void*, void* sp, double, double* point, double* angles, double* k11)
{
    return spring_geometry(nullptr, sp, point, angles, k11);
}

const Fe_Model_Services kServices = {nullptr, nullptr, spring, spring_stiffness, line_stiffness, nullptr,
                                     nullptr, nullptr};
int section_geometry(void* sd, double* angle, double* es, double* ee)
{
    const auto* s = static_cast<const TestSection*>(sd);
    *angle = 0.0;
    for (int i = 0; i < 3; ++i) es[i] = ee[i] = s->ecc[i];
    return 1;
}

const Fe_Model_Services kEccentricServices = {nullptr,          nullptr,        spring,
                                              spring_stiffness, line_stiffness, section_geometry,
                                              spring_geometry,  line_geometry};
const Fe_Model_Services kGeometryServices = {nullptr,         nullptr,        spring,
                                             spring_stiffness, line_stiffness, nullptr,
                                             spring_geometry,  line_geometry};

int node_stiffness(ClcBrel_SectionData* s, double* vec, double* K)
{
    const auto* sp = static_cast<const TestSupport*>(s->bound_cond);
    const int d = ClcBrel_Dofs_Per_Node();
    for (int p = 0; p < d; ++p) vec[p] = sp->k[ClcBrel_Dof_Component(p)];
    return Fe_Node_Stiffness(s, CLCBREL_NODE_VECTOR, vec, K);
}

void start(double length)
{
    Fe_Set_Model_Services(&kServices);
    ClcBrel_Callbacks cb = Fe_Element_Callbacks();
    cb.node_stiffness = node_stiffness;
    Fe_Init_Element(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, length, &cb);
}

// Default section values and material of the element.
const double kEI = 2.1e8 / 1.1 * 0.00002;

std::vector<int> spring_kinds(double* first_x = nullptr)
{
    std::vector<int> kinds;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s; s = s->next)
        for (ClcBrel_SpringItem* it = s->springs; it; it = it->next) {
            if (kinds.empty() && first_x)
                *first_x = (it->kind == 3 || it->kind == 5) ? s->data.xe : s->data.xa;
            kinds.push_back(it->kind);
        }
    return kinds;
}

TEST(BeamSprings, DefinitionsReachTheEngineAsTheirKinds)
{
    struct Case {
        const char* name;
        int list;
        TestSpring sp;
        int kind;
        double x;
    };
    TestSpring at_end;
    at_end.a = 1.0;
    TestSpring at_start;
    TestSpring line;
    line.a = 0.25;
    line.b = 0.25;
    TestSpring short_line;
    short_line.a = 0.5;
    short_line.b = 0.49999;
    const Case cases[] = {
        {"point spring at the section end", 0, at_end, 3, 10.0},
        {"hinge at the section start", 2, at_start, 4, 0.0},
        {"hinge at the section end", 2, at_end, 5, 10.0},
        {"line spring", 1, line, 1, 2.5},
        {"line spring too short", 1, short_line, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSection sec;
        sec.lists[c.list].push_back(c.sp);
        start(10.0);
        Fe_Define_Section(0.0, 10.0, &sec);
        Fe_Define_Springs(0.0, 10.0, &sec);
        double x = -1;
        const std::vector<int> kinds = spring_kinds(&x);
        if (c.kind == 0) {
            EXPECT_TRUE(kinds.empty());
        } else {
            ASSERT_EQ(kinds.size(), 1u);
            EXPECT_EQ(kinds[0], c.kind);
            EXPECT_NEAR(x, c.x, 1e-9);
        }
        ClcBrel_Free_Sections();
    }
    EXPECT_EQ(Fe_Define_Springs(0.0, 1.0, nullptr), 0);
}

TEST(BeamSprings, MomentHingeAndElasticSupport)
{
    // Clamped at 0, a moment hinge at L, a roller at 2L, uniform q: the part
    // behind the hinge is simply supported, so the clamp moment is -q L^2 and
    // the hinge carries no moment.
    const double L = 3.0, q = 4.0;
    TestSection s1, s2;
    TestSpring hinge;
    hinge.a = 1.0;
    for (double& k : hinge.k) k = -1;
    hinge.k[4] = 0.0;
    s1.lists[2].push_back(hinge);
    TestSupport clamp, free_node, roller;
    clamp.k[0] = clamp.k[2] = clamp.k[4] = -1;
    roller.k[2] = -1;
    start(2 * L);
    Fe_Define_Section(0.0, L, &s1);
    Fe_Define_Section(L, 2 * L, &s2);
    ClcBrel_DefineBoundCond(0.0, &clamp);
    ClcBrel_DefineBoundCond(L, &free_node);
    ClcBrel_DefineBoundCond(2 * L, &roller);
    Fe_Define_Springs(0.0, L, &s1);
    Fe_Define_Springs(L, 2 * L, &s2);
    int lc;
    double v[11] = {};
    v[2] = q;
    Fe_Define_Line_Load(&lc, 0.0, 2 * L, v, nullptr, v, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    const double* pos;
    const double* val;
    int places, n, stride;
    ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
    const int M = Fe_Result_Index(4, 1);
    EXPECT_NEAR(val[M], -q * L * L, 1e-6 * q * L * L);
    for (int p = 0; p < places; ++p)
        if (std::fabs(pos[p] - L) < 1e-9) {
            EXPECT_NEAR(val[p * stride + M], 0.0, 1e-6 * q * L * L);
        }
    ClcBrel_Free_Sections();

    // A simply supported span on an elastic middle support of stiffness k:
    // the support takes R = (5/8) q L2 / (1 + 48 EI/(k L2^3)) of a span 2L.
    TestSection s3;
    TestSupport pin, spring_support, end;
    pin.k[0] = pin.k[2] = -1;
    end.k[2] = -1;
    const double k = 5000.0, Lt = 2 * L;
    spring_support.k[2] = k;
    start(Lt);
    Fe_Define_Section(0.0, L, &s3);
    Fe_Define_Section(L, Lt, &s3);
    ClcBrel_DefineBoundCond(0.0, &pin);
    ClcBrel_DefineBoundCond(L, &spring_support);
    ClcBrel_DefineBoundCond(Lt, &end);
    Fe_Define_Line_Load(&lc, 0.0, Lt, v, nullptr, v, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
    const double R = 5.0 / 8.0 * q * Lt / (1.0 + 48.0 * kEI / (k * Lt * Lt * Lt));
    const int W = Fe_Result_Index(2, 0);
    int mid = -1;
    for (int p = 0; p < places; ++p)
        if (std::fabs(pos[p] - L) < 1e-9) mid = p;
    ASSERT_GE(mid, 0);
    EXPECT_NEAR(val[mid * stride + W], R / k, 1e-6 * R / k);
    ClcBrel_Free_Sections();
}

TEST(BeamSprings, CollectiveThatDoesNotConvergeRunsAllPasses)
{
    // Biaxial bending with torsion: the moments couple bending and twist, so
    // every pass changes the state a little, far above the tiny tolerances.
    Fe_Parameters p{};
    p.max_passes = 4;
    for (int c = 0; c < 7; ++c) {
        p.disp_tol[c] = 1e-30;
        p.force_tol[c] = 1e-30;
    }
    Fe_Parameters saved;
    Fe_Get_Parameters(&saved);
    Fe_Set_Parameters(&p);
    ClcBrel_Set_Iteration_Parameter(1);
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* act = Add_New_Einwirkung(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall* lf = Add_New_Lastfall(act, 0, 1, 1, "LF", 0, nullptr, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv(0, 1, 1, "LK");
    Add_LastkollektivTerm(lk, 1, act, 1.0, 1.0);
    TestSection sec;
    TestSupport a, b;
    a.k[0] = a.k[1] = a.k[2] = a.k[3] = -1;
    b.k[1] = b.k[2] = b.k[3] = -1;
    Fe_Set_Model_Services(&kServices);
    ClcBrel_Callbacks cb = Fe_Element_Callbacks();
    cb.node_stiffness = node_stiffness;
    Fe_Init_Element(FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY | FE_OPT_TORSION | FE_OPT_AXIAL, 4.0,
                    &cb);
    Fe_Define_Section(0.0, 4.0, &sec);
    ClcBrel_DefineBoundCond(0.0, &a);
    ClcBrel_DefineBoundCond(4.0, &b);
    double v[11] = {};
    v[0] = -2.0;
    Fe_Define_Point_Force(lf, 4.0, 2, v, nullptr);
    double w[11] = {};
    w[1] = 1.0;
    w[2] = 1.0;
    Fe_Define_Line_Load(lf, 0.0, 4.0, w, nullptr, w, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(0.5), 1);
    ASSERT_EQ(ClcBrel_Solve_Lastkollektiv(lk), 1);
    ClcBrel_Status st;
    ClcBrel_Get_Status(&st);
    EXPECT_TRUE(st.flags & CLCBREL_STATUS_NOT_CONVERGED);
    EXPECT_EQ(st.passes, 4);
    EXPECT_EQ(st.max_passes, 4);
    EXPECT_GT(st.convergence.disp.deviation, 0.0);
    ClcBrel_Free_Sections();
    Fe_Set_Parameters(&saved);
    Free_Lastkollektiv(lk);
    Free_Einwirkungsgruppe(set);
    EXPECT_EQ(ClcBrel_Solve_Lastkollektiv(nullptr), 0);
}

// Point results of the last solution.
struct Points {
    const double* pos = nullptr;
    const double* val = nullptr;
    int places = 0, n = 0, stride = 0;
    const double* spos = nullptr;
    const double* sval = nullptr;
    int splaces = 0, sn = 0, sstride = 0;
    Points()
    {
        ClcBrel_Get_PointResults(&pos, &val, &places, &n, &stride);
        ClcBrel_Get_SupportResults(&spos, &sval, &splaces, &sn, &sstride);
    }
    int at(double x) const
    {
        for (int p = 0; p < places; ++p)
            if (std::fabs(pos[p] - x) < 1e-9) return p;
        return -1;
    }
    double get(int p, int component, int part) const
    {
        return val[p * stride + Fe_Result_Index(component, part)];
    }
    // Sum of the forces of one DOF position at the supports at x1 and x2
    // (the forces the beam hands to them).
    double support_force_sum(int dof, double x1, double x2) const
    {
        double sum = 0.0;
        for (int p = 0; p < splaces; ++p)
            if (std::fabs(spos[p] - x1) < 1e-9 || std::fabs(spos[p] - x2) < 1e-9)
                sum += sval[p * sstride + ClcBrel_Dofs_Per_Node() + dof];
        return sum;
    }
};

void start_with(int options, double length, const Fe_Model_Services* services,
                const Fe_Subdivision_Parameters& sub)
{
    Fe_Set_Model_Services(services);
    ClcBrel_Callbacks cb = Fe_Element_Callbacks();
    cb.node_stiffness = node_stiffness;
    Fe_Init_Element(options, length, &cb);
    Fe_Set_Subdivision_Parameters(&sub);
}

const Fe_Subdivision_Parameters kDefaultSubdivision{1.0, 1.0, 1.0, 0.5, 1.0};
const double kEIz = 2.1e8 / 1.1 * 0.00001;  // default Iz of the element
const double kGIT = 8.1e7 / 1.1 * 0.000000122;

// A beam of 40 m on a Winkler bedding k under a point load P at its middle,
// free ends, made of n equal sections: with lambda = (k / (4 EI))^(1/4) and
// lambda*20 = 18 the beam acts as an infinite one, w = P lambda / (2k) and
// M = P / (4 lambda) under the load.
struct WinklerBeam {
    const double k = 10000.0, P = 100.0, half = 20.0;
    std::vector<TestSection> sections;
    TestSupport free_node;
    int lc = 0;

    void define(double elastic_factor, int n)
    {
        TestSpring bed;
        bed.k[2] = k;
        sections.assign(n, TestSection{});
        for (TestSection& s : sections) s.lists[1].push_back(bed);
        start_with(FE_OPT_BENDING_XZ, 2 * half, &kServices,
                   Fe_Subdivision_Parameters{0.0, 1.0, elastic_factor, 0.5, 1.0});
        const double l = 2 * half / n;
        for (int i = 0; i < n; ++i) Fe_Define_Section(i * l, (i + 1) * l, &sections[i]);
        for (int i = 0; i <= n; ++i) ClcBrel_DefineBoundCond(i * l, &free_node);
        for (int i = 0; i < n; ++i) Fe_Define_Springs(i * l, (i + 1) * l, &sections[i]);
        double v[11] = {};
        v[2] = P;
        Fe_Define_Point_Force(&lc, half, 1, v, nullptr);
    }
};

TEST(BeamBedding, ElasticLengthLimitsTheElements)
{
    // No maximum length: the 20 m sections would be halved only.  Bedding
    // k = 10000 kN/m2 with E (Iy + Iz)/2 = 2.1e8/1.1 * 1.5e-5 = 2863.6 kNm2:
    // lambda = (k * 0.125 / 2863.6)^(1/4) = 0.8128 1/m, element length
    // 1/lambda = 1.230 m, m = int(20 / 1.230 + 0.9) = 17, rounded up to 18.
    WinklerBeam b;
    b.define(1.0, 2);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    int count = 0;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next) {
        ++count;
        EXPECT_NEAR(s->data.xe - s->data.xa, 20.0 / 18, 1e-9);
    }
    EXPECT_EQ(count, 36);
    ClcBrel_Free_Sections();

    // Without bedding the same sections are only halved.
    TestSection plain;
    TestSupport none;
    start_with(FE_OPT_BENDING_XZ, 20.0, &kServices, Fe_Subdivision_Parameters{0.0, 1.0, 1.0, 0.5, 1.0});
    Fe_Define_Section(0.0, 20.0, &plain);
    ClcBrel_DefineBoundCond(0.0, &none);
    ClcBrel_DefineBoundCond(20.0, &none);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    count = 0;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next) ++count;
    EXPECT_EQ(count, 2);
    ClcBrel_Free_Sections();

    // Torsion on a torsional bedding: two springs k = 1000 along y, 0.1 m
    // above and below the axis, give k_phi = 20 kNm/m; lambda =
    // sqrt(20 / GIT) = 1.49 1/m, so the twist wants 0.67 m elements on the
    // 4 m bar: m = int(4 / 0.67 + 0.9) = 6, graded towards both ends with
    // the end elements L/7.
    TestSection bar;
    TestSpring up, down;
    up.k[1] = down.k[1] = 1000.0;
    up.point[2] = 10.0;
    down.point[2] = -10.0;
    bar.lists[1].push_back(up);
    bar.lists[1].push_back(down);
    start_with(FE_OPT_BENDING_XY | FE_OPT_TORSION, 4.0, &kGeometryServices,
               Fe_Subdivision_Parameters{0.0, 1.0, 1.0, 0.5, 1.0});
    Fe_Define_Section(0.0, 4.0, &bar);
    ClcBrel_DefineBoundCond(0.0, &none);
    ClcBrel_DefineBoundCond(4.0, &none);
    Fe_Define_Springs(0.0, 4.0, &bar);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    std::vector<double> lengths;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next)
        lengths.push_back(s->data.xe - s->data.xa);
    ASSERT_EQ(lengths.size(), 6u);
    EXPECT_NEAR(lengths.front(), 4.0 / 7, 1e-9);
    EXPECT_NEAR(lengths.back(), 4.0 / 7, 1e-9);
    EXPECT_NEAR(lengths[1], 1.5 * 4.0 / 7, 1e-9);
    ClcBrel_Free_Sections();
    Fe_Set_Subdivision_Parameters(&kDefaultSubdivision);
}

TEST(BeamBedding, WinklerBeamUnderPointLoad)
{
    WinklerBeam b;
    b.define(0.1, 8);  // 0.1/lambda = 0.123 m, not below 2 % of the 5 m sections
    ClcBrel_Set_Application_Values(21);  // room for the further value blocks
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    ClcBrel_Set_Application_Values(0);
    const Points r;
    const double lambda = std::pow(b.k / (4 * kEI), 0.25);
    const int mid = r.at(b.half);
    ASSERT_GE(mid, 0);
    // Discretisation (cubic elements, lambda h = 0.107) and the finite
    // length: below 1e-5.
    const double w0 = b.P * lambda / (2 * b.k);
    EXPECT_NEAR(r.get(mid, 2, 0), w0, 1e-5 * w0);
    const double M0 = b.P / (4 * lambda);
    EXPECT_NEAR(r.get(mid, 4, 1), M0, 1e-5 * M0);
    // Along the beam: w(x) = w0 e^(-lambda x) (cos lambda x + sin lambda x)
    // at the distance x from the load.
    for (int p = 0; p < r.places; ++p) {
        const double lx = lambda * std::fabs(r.pos[p] - b.half);
        EXPECT_NEAR(r.get(p, 2, 0), w0 * std::exp(-lx) * (std::cos(lx) + std::sin(lx)), 1e-5 * w0)
            << "x = " << r.pos[p];
    }

    // The bedding reaction (block 5) is k w at every point and carries the
    // whole load.
    const int bed = Fe_Result_Index(2, 4);
    ASSERT_GE(bed, 0);
    double total = 0.0;
    for (int p = 0; p < r.places; ++p) {
        const double w = r.get(p, 2, 0);
        EXPECT_NEAR(r.val[p * r.stride + bed], b.k * w, 1e-9 * b.k * w0);
        if (p > 0)
            total += 0.5 * (r.pos[p] - r.pos[p - 1]) *
                     (r.val[p * r.stride + bed] + r.val[(p - 1) * r.stride + bed]);
    }
    EXPECT_NEAR(total, b.P, 1e-4 * b.P);
    ClcBrel_Free_Sections();
    Fe_Set_Subdivision_Parameters(&kDefaultSubdivision);
}

TEST(BeamBedding, EccentricLineSpringsBedTheTwist)
{
    // A 4 m bar under a torque T at x = 0, held only by two line springs k
    // along y attached e above and e below the axis: their pulls along y
    // cancel, their levers give a torsional bedding k_t = 2 k e^2.  A bar on
    // a torsional bedding with a free far end twists by
    // phi(0) = T coth(mu L) / (GIT mu), mu = sqrt(k_t / GIT); the bedding
    // reaction is k_t phi and carries T.
    const double L = 4.0, k = 1000.0, e = 0.1, T = 1.0;
    TestSection sec;
    TestSpring up, down;
    up.k[1] = down.k[1] = k;
    up.point[2] = 100.0 * e;
    down.point[2] = -100.0 * e;
    sec.lists[1].push_back(up);
    sec.lists[1].push_back(down);
    TestSupport none;
    start_with(FE_OPT_BENDING_XY | FE_OPT_TORSION, L, &kGeometryServices,
               Fe_Subdivision_Parameters{0.05, 1.0, 1.0, 0.5, 1.0});
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &none);
    ClcBrel_DefineBoundCond(L, &none);
    Fe_Define_Springs(0.0, L, &sec);
    int lc;
    double v[11] = {};
    v[3] = T;
    Fe_Define_Point_Force(&lc, 0.0, 1, v, nullptr);
    ClcBrel_Set_Application_Values(21);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    ClcBrel_Set_Application_Values(0);
    const Points r;
    const double kt = 2 * k * e * e, mu = std::sqrt(kt / kGIT);
    const double phi0 = T / (kGIT * mu * std::tanh(mu * L));
    // St. Venant twist is linear in each 0.05 m element (mu h = 0.075).
    EXPECT_NEAR(std::fabs(r.get(r.at(0.0), 3, 0)), phi0, 1e-3 * phi0);
    const int bed_phi = Fe_Result_Index(3, 4), bed_v = Fe_Result_Index(1, 4);
    double total = 0.0;
    for (int p = 0; p < r.places; ++p) {
        const double phi = r.get(p, 3, 0);
        EXPECT_NEAR(r.val[p * r.stride + bed_phi], kt * phi, 1e-9 * kt * phi0);
        EXPECT_NEAR(r.val[p * r.stride + bed_v], 0.0, 1e-9 * kt * phi0);
        EXPECT_NEAR(r.get(p, 1, 0), 0.0, 1e-9 * phi0 * e);
        if (p > 0)
            total += 0.5 * (r.pos[p] - r.pos[p - 1]) *
                     (r.val[p * r.stride + bed_phi] + r.val[(p - 1) * r.stride + bed_phi]);
    }
    EXPECT_NEAR(std::fabs(total), T, 1e-6 * T);
    ClcBrel_Free_Sections();
    Fe_Set_Subdivision_Parameters(&kDefaultSubdivision);
}

TEST(BeamSprings, EccentricSpringActsOnTheTwist)
{
    // A span with v held at both ends, twist free; a torque T at x = 0 and a
    // spring k along y at the end, attached e below the axis.  The spring
    // alone holds the twist: its lever e turns it into a torsional spring
    // k e^2 with the force F = T / e, and the beam carries the torsion
    // moment F e = T.
    const double L = 4.0, k = 1000.0, e = 0.1, T = 1.0;
    TestSection sec;
    TestSpring sp;
    sp.a = 1.0;
    sp.k[1] = k;
    sp.point[2] = 100.0 * e;
    sec.lists[0].push_back(sp);
    TestSupport hold;
    hold.k[1] = -1;
    start_with(FE_OPT_BENDING_XY | FE_OPT_TORSION, L, &kGeometryServices, kDefaultSubdivision);
    Fe_Define_Section(0.0, L, &sec);
    ClcBrel_DefineBoundCond(0.0, &hold);
    ClcBrel_DefineBoundCond(L, &hold);
    Fe_Define_Springs(0.0, L, &sec);
    int lc;
    double v[11] = {};
    v[3] = T;
    Fe_Define_Point_Force(&lc, 0.0, 1, v, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    const Points r;
    const int p0 = r.at(0.0), pm = r.at(L / 2), pe = r.at(L);
    ASSERT_GE(p0, 0);
    ASSERT_GE(pm, 0);
    ASSERT_GE(pe, 0);
    const double phi_end = r.get(pe, 3, 0);
    EXPECT_NEAR(std::fabs(phi_end), T / (k * e * e), 1e-6 * T / (k * e * e));
    EXPECT_NEAR(std::fabs(r.get(p0, 3, 0) - phi_end), T * L / kGIT, 1e-6 * T * L / kGIT);
    // The spring sees v - e phi_x; with v = 0 its force is k e phi_x.
    const double F = k * e * std::fabs(phi_end);
    EXPECT_NEAR(std::fabs(r.get(pm, 3, 1)), F * e, 1e-6 * T);
    EXPECT_NEAR(F, T / e, 1e-6 * T / e);
    ClcBrel_Free_Sections();
}

TEST(BeamSprings, AttachmentOnAnEccentricSection)
{
    // The reference axis lies 10 cm below the beam axis.  A spring k along y
    // at the section's end, attached at the height z of the section values,
    // sits z + 10 cm below the beam axis: in the beam-axis DOFs (v, phi_x) it
    // gives k [1, -e; -e, e^2] with that lever e.
    const double k = 1000.0;
    struct Case {
        const char* name;
        double z;  // cm
        double e;  // m
    };
    const Case cases[] = {
        {"at the beam axis", -10.0, 0.0},
        {"at the reference axis", 0.0, 0.1},
        {"below the reference axis", 10.0, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSection sec;
        sec.ecc[2] = 10.0;
        TestSpring sp;
        sp.a = 1.0;
        sp.k[1] = k;
        sp.point[2] = c.z;
        sec.lists[0].push_back(sp);
        start_with(FE_OPT_BENDING_XY | FE_OPT_TORSION, 4.0, &kEccentricServices,
                   kDefaultSubdivision);
        Fe_Define_Section(0.0, 4.0, &sec);
        Fe_Define_Springs(0.0, 4.0, &sec);
        ClcBrel_Section* s = ClcBrel_First_Section();
        ASSERT_TRUE(s && s->springs);
        ASSERT_EQ(s->springs->kind, 3);
        ASSERT_NE(Fe_Get_Spring_Record(s->springs), nullptr);
        const int d = ClcBrel_Dofs_Per_Node();
        ASSERT_EQ(d, 3);
        std::vector<double> K(d * d, -1.0);
        ASSERT_EQ(Fe_Point_Spring_Stiffness(s->springs, K.data()), 1);
        const int v = 0, phi = 1, rz = 2;  // DOF positions of v, phi_x, phi_z
        EXPECT_NEAR(K[v * d + v], k, 1e-9 * k);
        EXPECT_NEAR(K[v * d + phi], -k * c.e, 1e-9 * k);
        EXPECT_NEAR(K[phi * d + v], -k * c.e, 1e-9 * k);
        EXPECT_NEAR(K[phi * d + phi], k * c.e * c.e, 1e-9 * k);
        for (int i = 0; i < d; ++i) {
            EXPECT_NEAR(K[rz * d + i], 0.0, 1e-9 * k);
            EXPECT_NEAR(K[i * d + rz], 0.0, 1e-9 * k);
        }
        ClcBrel_Free_Sections();
    }
    EXPECT_EQ(Fe_Get_Spring_Record(nullptr), nullptr);
}

TEST(BeamSprings, TurnedSpringSplitsIntoItsComponents)
{
    // A simply supported span of 4 m in both planes with a spring k along y
    // turned by 30 degrees about the beam axis at mid-span and a load P along
    // z there.  The beam holds the mid-span point with 48 EI / L^3 in each
    // plane; the spring adds k (c, s)(c, s)^T in (v, w), so the load also
    // moves the point along y.  Spring and supports together carry P.
    const double L = 4.0, k = 2000.0, P = 10.0, alpha = M_PI / 6;
    TestSection s1, s2;
    TestSpring sp;
    sp.a = 1.0;
    sp.k[1] = k;
    sp.angle[0] = alpha;
    s1.lists[0].push_back(sp);
    TestSupport pin, none;
    pin.k[1] = pin.k[2] = -1;
    start_with(FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY, L, &kGeometryServices, kDefaultSubdivision);
    Fe_Define_Section(0.0, L / 2, &s1);
    Fe_Define_Section(L / 2, L, &s2);
    ClcBrel_DefineBoundCond(0.0, &pin);
    ClcBrel_DefineBoundCond(L / 2, &none);
    ClcBrel_DefineBoundCond(L, &pin);
    Fe_Define_Springs(0.0, L / 2, &s1);
    Fe_Define_Springs(L / 2, L, &s2);
    int lc;
    double v[11] = {};
    v[2] = P;
    Fe_Define_Point_Force(&lc, L / 2, 1, v, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    const Points r;
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double kv = 48 * kEIz / (L * L * L) + k * c * c;
    const double kw = 48 * kEI / (L * L * L) + k * s * s;
    const double kvw = k * c * s;
    const double det = kv * kw - kvw * kvw;
    const double vm = -kvw * P / det, wm = kv * P / det;
    const int pm = r.at(L / 2);
    ASSERT_GE(pm, 0);
    EXPECT_NEAR(r.get(pm, 1, 0), vm, 1e-6 * std::fabs(vm));
    EXPECT_NEAR(r.get(pm, 2, 0), wm, 1e-6 * wm);
    const double F = k * (c * vm + s * wm);  // spring force along its axis
    const int dv = 0, dw = 1;                 // DOF positions of v and w
    EXPECT_NEAR(std::fabs(r.support_force_sum(dw, 0.0, L)), P - F * s, 1e-6 * P);
    EXPECT_NEAR(std::fabs(r.support_force_sum(dv, 0.0, L)), std::fabs(F * c), 1e-6 * P);
    ClcBrel_Free_Sections();
}

}  // namespace
