// Mechanics of the beam element: stiffness (first order and the geometric
// terms of second order), load terms and equivalent nodal loads, result
// recovery at the element ends and along the element, and the pass
// bookkeeping and convergence test of the second-order iteration.
//
// Inside an element the rotations are derivatives of the displacements:
// phi_z = v', phi_y = -w', theta = -phi_x'.  v, w and (with warping) phi_x
// use cubic Hermite functions, u and St. Venant phi_x linear ones; stiffness
// and loads are integrated with the 7-point Gauss rule over the element.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "brelcalc/fegauss.h"
#include "brelcalc/fekernel.h"
#include "brelcalc/fetables.h"
#include "brelcalc/fetrans.h"
#include "brelcalc/plncalc_intern.h"
#include "brelcalc/plncalc_spring.h"

namespace {

inline double herm(double xi, double f1, double d1, double f2, double d2)
{
    const double x2 = xi * xi, x3 = x2 * xi;
    return (1 - 3 * x2 + 2 * x3) * f1 + (xi - 2 * x2 + x3) * d1 + (3 * x2 - 2 * x3) * f2 +
           (-x2 + x3) * d2;
}

inline double dherm(double xi, double f1, double d1, double f2, double d2)
{
    return (-6 * xi + 6 * xi * xi) * f1 + (1 - 4 * xi + 3 * xi * xi) * d1 +
           (6 * xi - 6 * xi * xi) * f2 + (-2 * xi + 3 * xi * xi) * d2;
}

// Section forces at xi from the two end records (component order).
void forces_at(const Fe_EndRecord* er, double xi, double* F)
{
    for (int c = 0; c < FE_NC; ++c)
        F[c] = herm(xi, er[0].F[c], er[0].dF[c], er[1].F[c], er[1].dF[c]);
}

// Ordinates of an initial deformation at relative place t of its length Ll:
// v, w and their rotations by cubic Hermite functions of the end values and
// slopes, u and phi_x linear, theta from the twist gradient.
void initial_shape_at(const double* a, const double* e, double Ll, double t, double* out)
{
    std::memset(out, 0, sizeof(double) * FE_NC);
    out[0] = (1 - t) * a[0] + t * e[0];
    out[3] = (1 - t) * a[3] + t * e[3];
    out[2] = herm(t, a[2], -Ll * a[4], e[2], -Ll * e[4]);
    out[1] = herm(t, a[1], Ll * a[5], e[1], Ll * e[5]);
    if (Ll > 0) {
        out[4] = -dherm(t, a[2], -Ll * a[4], e[2], -Ll * e[4]) / Ll;
        out[5] = dherm(t, a[1], Ll * a[5], e[1], Ll * e[5]) / Ll;
        out[6] = (a[3] - e[3]) / Ll;
    }
}

const double kNoHeights[FE_HEIGHTS_SIZE] = {};

Fe_SectionRecord* record(ClcBrel_SectionData* s)
{
    return s ? fe_record(s) : nullptr;
}

Fe_ColumnState* state(Fe_SectionRecord* r, int j)
{
    if (!r || j < 0 || j >= r->nstates) return nullptr;
    return &r->states[j];
}

// to = from for a 14 x 14 matrix, four doubles at a time (the compiler's
// own copy of the block moves two at a time).
__attribute__((always_inline)) inline void copy_matrix14(double* __restrict to, const double* __restrict from)
{
    typedef double Four __attribute__((vector_size(32)));
    static_assert(FE_NE * FE_NE % 4 == 0, "whole groups of four");
    for (int k = 0; k < FE_NE * FE_NE; k += 4) {
        Four a;
        std::memcpy(&a, from + k, sizeof a);
        std::memcpy(to + k, &a, sizeof a);
    }
}

// x = a + b (14 x 14).
void add_matrices(const double* __restrict a, const double* __restrict b, double* __restrict x)
{
    for (int i = 0; i < FE_NE * FE_NE; ++i) x[i] = a[i] + b[i];
}

// Local 14x14 -> engine 2d x 2d, and vectors both ways.
int local_index(int a)
{
    const int d = g_fe.d;
    return a < d ? g_fe.map[a] : FE_NC + g_fe.map[a - d];
}

void to_engine_matrix(const double* K14, double* K)
{
    const int d = g_fe.d, d2 = 2 * d;
    if (d == FE_NC) {  // every component active: the engine's order is the element's
        copy_matrix14(K, K14);
        return;
    }
    int idx[FE_NE];
    for (int a = 0; a < d2; ++a) idx[a] = local_index(a);
    for (int a = 0; a < d2; ++a) {
        const double* row = K14 + idx[a] * FE_NE;
        for (int b = 0; b < d2; ++b) K[a * d2 + b] = row[idx[b]];
    }
}

// out = K*u for a symmetric element matrix (the stiffness and its geometric
// part), summed as u[k] times row k so that the rows are read in order.
__attribute__((always_inline)) inline void mat_vec14(const double* __restrict K, const double* __restrict u, double* __restrict out)
{
    double acc[FE_NE] = {};
    for (int k = 0; k < FE_NE; ++k) {
        const double uk = u[k];
        const double* __restrict row = K + k * FE_NE;
        for (int i = 0; i < FE_NE; ++i) acc[i] += row[i] * uk;
    }
    std::memcpy(out, acc, sizeof acc);
}

// out = M*x or M^T*x for a 14x14 transformation (out may not alias x).
void transform_vec(const double* M, bool transpose, const double* x, double* out)
{
    for (int i = 0; i < FE_NE; ++i) {
        double sum = 0;
        for (int k = 0; k < FE_NE; ++k) sum += (transpose ? M[k * FE_NE + i] : M[i * FE_NE + k]) * x[k];
        out[i] = sum;
    }
}

// In place: v := M*v (or M^T*v).
void transform_in_place(const double* M, bool transpose, double* v)
{
    double t[FE_NE];
    transform_vec(M, transpose, v, t);
    std::memcpy(v, t, sizeof t);
}

// K := M*K*M^T.
void transform_matrix(const double* M, double* K)
{
    double KM[FE_NE * FE_NE];
    for (int i = 0; i < FE_NE; ++i)
        for (int j = 0; j < FE_NE; ++j) {
            double sum = 0;
            for (int k = 0; k < FE_NE; ++k) sum += K[i * FE_NE + k] * M[j * FE_NE + k];
            KM[i * FE_NE + j] = sum;
        }
    for (int i = 0; i < FE_NE; ++i)
        for (int j = 0; j < FE_NE; ++j) {
            double sum = 0;
            for (int k = 0; k < FE_NE; ++k) sum += M[i * FE_NE + k] * KM[k * FE_NE + j];
            K[i * FE_NE + j] = sum;
        }
}


}  // namespace

const double* fe_heights_read(const Fe_ColumnState& cs)
{
    return cs.heights.empty() ? kNoHeights : cs.heights.data();
}

// ---- stiffness -------------------------------------------------------------

namespace {

struct Integration {
    Fe_Stiffness_Context ctx;
    Fe_Stiffness_Callback integrand;
};

int gauss_callback(int, double xi, double*, void* user, double** coef, int* flags, int)
{
    const auto* in = static_cast<const Integration*>(user);
    return in->integrand(&in->ctx, xi, coef, flags);
}

// One family group of the integration rule: its element DOFs (component
// order, node 2 at 7 + c) and its function tables for the orders 0 to 2.
struct Family {
    int nf;
    int dofs[4];
    const Fe_Table* tables[3];
};

#define FE_HERMITE_TABLES \
    { &FE_INT_FUNCT_LINE7_HLINE2, &FE_INT_FUNCT_LINE7_dHLINE2, &FE_INT_FUNCT_LINE7_d2HLINE2 }
#define FE_LINEAR_TABLES { &FE_INT_FUNCT_LINE7_LINE2, &FE_INT_FUNCT_LINE7_dLINE2, nullptr }
const Family kHermiteW = {4, {2, 4, 9, 11}, FE_HERMITE_TABLES};
const Family kHermiteV = {4, {1, 5, 8, 12}, FE_HERMITE_TABLES};
const Family kHermiteT = {4, {3, 6, 10, 13}, FE_HERMITE_TABLES};
const Family kLinearT = {2, {3, 10}, FE_LINEAR_TABLES};
const Family kLinearU = {2, {0, 7}, FE_LINEAR_TABLES};
#undef FE_HERMITE_TABLES
#undef FE_LINEAR_TABLES

// Coefficient entry C_kl between two families, when both are in the rule.
struct Coefs {
    double** C;
    int* flags;
    int ng;
    int gidx[4];
    void add(int k, int l, int fa, int fb, double v)
    {
        const int a = gidx[fa], b = gidx[fb];
        if (a < 0 || b < 0 || v == 0.0) return;
        C[k * 3 + l][a * ng + b] += v;
        flags[k * 3 + l] |= FE_COEF_IN_USE;
    }
    void add_sym(int k, int l, int fa, int fb, double v)
    {
        add(k, l, fa, fb, v);
        add(l, k, fb, fa, v);
    }
};

}  // namespace

namespace {

// The element's integration rule: the families in the order bending x-z,
// bending x-y, torsion, axial, as far as they are active.  The rule points
// into the record, which therefore stays where it is.
struct ElementRule {
    Fe_Field_Group groups[4];
    Fe_Field_Group* gp[4];
    int family[4];
    int gidx[4] = {-1, -1, -1, -1};  // group of a family, -1 absent
    int ng = 0;
    Fe_Integration_Rule rule{};
    ElementRule(const ElementRule&) = delete;
    ElementRule()
    {
        auto put = [&](const Family& f, int id) {
            Fe_Field_Group& g = groups[ng];
            g = Fe_Field_Group{};
            g.nf = f.nf;
            g.dofs = f.dofs;
            g.ntables = 3;
            for (int k = 0; k < 3; ++k) g.tables[k] = f.tables[k];
            gp[ng] = &g;
            gidx[id] = ng;
            family[ng++] = id;
        };
        if (fe_active(2)) put(kHermiteW, FE_FAM_WXZ);
        if (fe_active(1)) put(kHermiteV, FE_FAM_VXY);
        if (fe_active(3)) put(fe_warping() ? kHermiteT : kLinearT, FE_FAM_TORSION);
        if (fe_active(0)) put(kLinearU, FE_FAM_AXIAL);
        rule.npoints = 7;
        rule.field_length = 21;
        rule.ndofs = FE_NE;
        rule.nderiv = 3;
        rule.ngroups = ng;
        rule.weights = FE_INT_FACTOR_LINE7.values;
        rule.positions = FE_INT_POINT_LINE7.values;
        rule.groups = gp;
    }
};

// From xi-DOFs (slopes d/dxi) back to the element DOFs: the scaling D.
void xi_scaling(double L, double* D)
{
    for (int n = 0; n < 2; ++n) {
        double* d = D + n * FE_NC;
        d[0] = d[1] = d[2] = d[3] = 1.0;
        d[4] = -L;
        d[5] = L;
        d[6] = -L;
    }
}

}  // namespace

void Fe_Integrate_Stiffness(ClcBrel_SectionData* s, const Fe_EndRecord* er, const double* H1,
                            const double* H2, int mode, Fe_Stiffness_Callback integrand,
                            double* K)
{
    std::memset(K, 0, sizeof(double) * FE_NE * FE_NE);
    Fe_SectionRecord* r = record(s);
    if (!r || !integrand) return;
    ElementRule er_rule;
    Integration in{{s, r, er, H1, H2, mode, er_rule.ng, er_rule.family}, integrand};
    const double L = r->length;
    Fe_Integrate_Matrix(&er_rule.rule, gauss_callback, &in, L, nullptr, K);
    double D[FE_NE];
    xi_scaling(L, D);
    Scale_Matrix_Both_Sides(D, K, FE_NE);
}

namespace {

struct LoadIntegration {
    Fe_Load_Context ctx;
    Fe_Load_Integrand integrand;
};

int load_callback(int, double xi, double*, void* user, double** coef, int* flags)
{
    const auto* in = static_cast<const LoadIntegration*>(user);
    return in->integrand(&in->ctx, xi, coef, flags);
}

// The coefficients of the line load q (FE_NC components) on the field
// families (group index g): forces on the functions of their displacements
// (row 0), line moments and the line bimoment on the first derivatives
// (row 1: m_y on -w', m_z on v', the bimoment on -phi_x' when the torsion
// slope is active).  Marks the rows that take a coefficient.
void line_load_coefficients(const int* g, const double* q, bool torsion_slope, double* const* C, bool* used)
{
    auto put = [&](int k, int fam, double v) {
        if (g[fam] < 0 || v == 0.0) return;
        C[k][g[fam]] += v;
        used[k] = true;
    };
    put(0, FE_FAM_AXIAL, q[0]);
    put(0, FE_FAM_VXY, q[1]);
    put(0, FE_FAM_WXZ, q[2]);
    put(0, FE_FAM_TORSION, q[3]);
    put(1, FE_FAM_WXZ, -q[4]);
    put(1, FE_FAM_VXY, q[5]);
    if (torsion_slope) put(1, FE_FAM_TORSION, -q[6]);
}

}  // namespace

void Fe_Integrate_Load_Vector(Fe_Load_Integrand integrand, ClcBrel_SectionData* s,
                              const double* v1, const double* v2, double* f)
{
    std::memset(f, 0, sizeof(double) * FE_NE);
    Fe_SectionRecord* r = record(s);
    if (!r || !integrand) return;
    ElementRule rule;
    LoadIntegration in{{r, v1, v2, {}}, integrand};
    std::memcpy(in.ctx.gidx, rule.gidx, sizeof rule.gidx);
    const double L = r->length;
    Fe_Integrate_Vector(&rule.rule, load_callback, &in, L, nullptr, f);
    double D[FE_NE];
    xi_scaling(L, D);
    Mul_Vector(D, f, FE_NE);
}

// Fe_Integrate_Load_Vector of Fe_Line_Load_Integrand written out: the same
// products and sums (Gauss point, derivative order, function), without the
// coefficient sets, callbacks and rule of the general driver.  Every element
// DOF belongs to one family, so that the order of the families, which the
// general driver takes from the rule, does not enter its sums.  The line
// loads of every section are integrated anew in the first pass of every
// load collective.
void Fe_Line_Load_Vector(ClcBrel_SectionData* s, const double* v1, const double* v2, double* f)
{
    std::memset(f, 0, sizeof(double) * FE_NE);
    Fe_SectionRecord* r = record(s);
    if (!r) return;
    const double L = r->length;
    const bool torsion_slope = fe_active(6);
    const Family& T = fe_warping() ? kHermiteT : kLinearT;
    // The coefficients in use, in the order of the general driver (forces
    // on the functions, then moments on their slopes): a component that is
    // 0 at both ends is 0 at every point and adds nothing.
    struct Take {
        const double* table;  // the family's function table of the order
        int row_length;
        const int* dofs;
        int nf, c;
        bool negate, order0;
    };
    Take takes[7];
    int nt = 0;
    auto want = [&](bool active, const Family& fam, int order, int c, bool negate) {
        if (active && (v1[c] != 0.0 || v2[c] != 0.0)) {
            const Fe_Table* tab = fam.tables[order];
            takes[nt++] = {tab->values, tab->row_length, fam.dofs, fam.nf, c, negate, order == 0};
        }
    };
    want(fe_active(2), kHermiteW, 0, 2, false);
    want(fe_active(1), kHermiteV, 0, 1, false);
    want(fe_active(3), T, 0, 3, false);
    want(fe_active(0), kLinearU, 0, 0, false);
    want(fe_active(2), kHermiteW, 1, 4, true);
    want(fe_active(1), kHermiteV, 1, 5, false);
    want(fe_active(3) && torsion_slope, T, 1, 6, true);
    const double* weights = FE_INT_FACTOR_LINE7.values;
    const double* positions = FE_INT_POINT_LINE7.values;
    // The sums in a local row (nothing else can touch it), the same terms in
    // the same order as f[dofs] += row * (c * sk) into f.
    double acc[FE_NE] = {};
    for (int i = 0; i < 7 && nt > 0; ++i) {
        const double w = weights[i], xi = positions[i];
        const double s0 = w * L;
        for (int k = 0; k < nt; ++k) {
            const Take& t = takes[k];
            const double q = (1.0 - xi) * v1[t.c] + xi * v2[t.c];
            const double c = t.negate ? -q : q;
            if (c == 0.0) continue;
            const double* row = t.table + i * t.row_length;
            const double cs = c * (t.order0 ? s0 : w);
            const int* d = t.dofs;
            if (t.nf == 4) {
                acc[d[0]] += row[0] * cs;
                acc[d[1]] += row[1] * cs;
                acc[d[2]] += row[2] * cs;
                acc[d[3]] += row[3] * cs;
            } else {
                for (int j = 0; j < t.nf; ++j) acc[d[j]] += row[j] * cs;
            }
        }
    }
    double D[FE_NE];
    xi_scaling(L, D);
    for (int k = 0; k < FE_NE; ++k) f[k] = acc[k] * D[k];
}

// Line loads at xi, linear between the ends: forces on the functions of their
// displacements, line moments and the line bimoment on the first
// derivatives (m_y on -w', m_z on v', the bimoment on -phi_x').
int Fe_Line_Load_Integrand(const Fe_Load_Context* ctx, double xi, double** C, int* flags)
{
    double q[FE_NC];
    Lerp_Vector(xi, ctx->v1, ctx->v2, q, FE_NC);
    bool used[2] = {false, false};
    line_load_coefficients(ctx->gidx, q, fe_active(6), C, used);
    for (int k = 0; k < 2; ++k)
        if (used[k]) flags[k] |= FE_COEF_IN_USE;
    return 2;
}

// Imposed strains at xi: each product of a section value of an end with the
// strain of that end, blended linearly along the element.
int Fe_Temperature_Integrand(const Fe_Load_Context* ctx, double xi, double** C, int* flags)
{
    const Fe_SectionRecord* r = ctx->r;
    const Fe_SectionValues& a = r->start;
    const Fe_SectionValues& b = r->end;
    const double* t1 = ctx->v1;
    const double* t2 = ctx->v2;
    auto mix = [xi](double x1, double x2) { return (1 - xi) * x1 + xi * x2; };
    const int* g = ctx->gidx;
    auto put = [&](int k, int fam, double v) {
        if (g[fam] < 0 || v == 0.0) return;
        C[k][g[fam]] += v;
        flags[k] |= FE_COEF_IN_USE;
    };
    const double E = r->Ed;
    put(1, FE_FAM_AXIAL, E * mix(a.A * t1[0] + a.Sz * t1[4] + a.Sy * t1[5],
                                 b.A * t2[0] + b.Sz * t2[4] + b.Sy * t2[5]));
    put(2, FE_FAM_WXZ, -E * mix(a.Iy * t1[4] + a.Iyz * t1[5] + a.Sz * t1[0],
                                b.Iy * t2[4] + b.Iyz * t2[5] + b.Sz * t2[0]));
    put(2, FE_FAM_VXY, -E * mix(a.Iz * t1[5] + a.Iyz * t1[4] + a.Sy * t1[0],
                                b.Iz * t2[5] + b.Iyz * t2[4] + b.Sy * t2[0]));
    put(1, FE_FAM_TORSION, -r->Gd * mix(a.IT * t1[3], b.IT * t2[3]));
    return 3;
}

int Fe_Stiffness_Integrand(const Fe_Stiffness_Context* ctx, double xi, double** C, int* flags)
{
    const Fe_SectionRecord* r = ctx->r;
    Coefs c{C, flags, ctx->ng, {-1, -1, -1, -1}};
    for (int g = 0; g < ctx->ng; ++g) c.gidx[ctx->family[g]] = g;
    // The geometric terms need the section values only for the Wagner term.
    const bool second = (ctx->mode & FE_STIFF_SECOND) && ctx->er;
    Fe_SectionValues v{};
    if ((ctx->mode & FE_STIFF_FIRST) || (second && (g_fe.options & FE_OPT_WAGNER))) {
        Fe_Section_Values_Cached(ctx->s, 1, &v, xi);
        Fe_Turn_Section_Values(r, &v);
    }
    const double E = r->Ed, G = r->Gd;
    enum { W = FE_FAM_WXZ, V = FE_FAM_VXY, T = FE_FAM_TORSION, U = FE_FAM_AXIAL };
    if (ctx->mode & FE_STIFF_FIRST) {
        c.add(1, 1, U, U, E * v.A);
        c.add_sym(1, 2, U, W, -E * v.Sz);
        c.add_sym(1, 2, U, V, -E * v.Sy);
        c.add(2, 2, W, W, E * v.Iy);
        c.add(2, 2, V, V, E * v.Iz);
        c.add_sym(2, 2, W, V, E * v.Iyz);
        c.add(1, 1, T, T, G * v.IT);
        if (fe_warping()) {
            const double cmin = Fe_Warping_Bound(r, &v, 1.0);
            if (v.CM >= cmin) {
                c.add(2, 2, T, T, E * v.Iomega);
                c.add_sym(1, 2, U, T, -E * v.Somega);
                c.add_sym(2, 2, T, W, E * v.Somega_z);
                c.add_sym(2, 2, T, V, E * v.Somega_y);
            } else {
                c.add(2, 2, T, T, E * cmin);
            }
        }
    }
    if (second) {
        double F[FE_NC];
        forces_at(ctx->er, xi, F);
        if (fe_active(0)) {
            c.add(1, 1, W, W, F[0]);
            c.add(1, 1, V, V, F[0]);
        }
        if (ctx->H1 && ctx->H2) {
            double H[FE_NC * FE_NC];
            for (int i = 0; i < FE_NC * FE_NC; ++i)
                H[i] = (1 - xi) * ctx->H1[i] + xi * ctx->H2[i];
            auto h = [&](int i, int j) { return H[i * FE_NC + j]; };
            c.add(1, 1, W, W, h(4, 4));
            c.add(1, 1, V, V, h(5, 5));
            c.add_sym(1, 1, W, V, -h(4, 5));
            c.add(0, 0, T, T, h(3, 3));
            c.add_sym(1, 0, W, T, -h(3, 4));
            c.add_sym(1, 0, V, T, h(3, 5));
        }
        // Lateral-torsional coupling of the bending moments.
        c.add_sym(2, 0, W, T, F[5]);
        c.add_sym(2, 0, V, T, F[4]);
        if (g_fe.options & FE_OPT_WAGNER) c.add(1, 1, T, T, Fe_Wagner_Coefficient(&v, F));
    }
    return 3;
}

int Fe_Axial_Force_Integrand(const Fe_Stiffness_Context* ctx, double xi, double** C, int* flags)
{
    Coefs c{C, flags, ctx->ng, {-1, -1, -1, -1}};
    for (int g = 0; g < ctx->ng; ++g) c.gidx[ctx->family[g]] = g;
    if (!(ctx->mode & FE_STIFF_SECOND) || !ctx->er || !fe_active(0)) return 3;
    double F[FE_NC];
    forces_at(ctx->er, xi, F);
    c.add(1, 1, FE_FAM_WXZ, FE_FAM_WXZ, F[0]);
    c.add(1, 1, FE_FAM_VXY, FE_FAM_VXY, F[0]);
    return 3;
}

namespace {

// The element matrix of section s: the record's Kloc where it is the matrix
// the engine takes as it is (every component active, no height terms,
// imperfection or step of the reference axis), else written into K; null
// (K cleared) when the section has none.
__attribute__((always_inline)) inline const double* element_stiffness(ClcBrel_SectionData* s, double* K)
{
    const int d2 = 2 * g_fe.d;
    Fe_SectionRecord* r = record(s);
    if (!r || !s->client) {
        std::memset(K, 0, sizeof(double) * d2 * d2);
        return nullptr;
    }
    // The first-order part depends only on the section values and the
    // element options: it is integrated once and kept with the record.
    if (!r->k1_ready || r->k1_options != g_fe.options || r->k1_k != g_fe.k) {
        Fe_Integrate_Stiffness(s, nullptr, nullptr, nullptr, FE_STIFF_FIRST, Fe_Stiffness_Integrand, r->K1);
        r->k1_ready = 1;
        r->k1_options = g_fe.options;
        r->k1_k = g_fe.k;
    }
    Fe_ColumnState* cs = state(r, 0);
    const bool second = (g_fe.order & 1) && g_fe.pass >= 1 && cs;
    const bool lh = second && (cs->flags & 2) && cs->hl_used;
    const double* H1 = lh ? fe_heights_read(*cs) : nullptr;
    const double* H2 = lh ? H1 + FE_NC * FE_NC : nullptr;
    const double* timp = nullptr;  // the element in its imperfect geometry
    if (second) {
        copy_matrix14(r->Kloc, r->K1);
        if (!Fe_Add_Geometric_Stiffness(s, cs->er, H1, H2, r->Kloc)) {
            double kg[FE_NE * FE_NE];
            Fe_Integrate_Stiffness(s, cs->er, H1, H2, FE_STIFF_SECOND, Fe_Stiffness_Integrand, kg);
            add_matrices(r->K1, kg, r->Kloc);
        }
        timp = fe_column_imperfection(r, cs);
    } else {
        copy_matrix14(r->Kloc, r->K1);
    }
    const bool heights = second && (cs->flags & 4);
    if (!heights && !timp && !(r->tflags & 0x20)) {
        if (g_fe.d == FE_NC) return r->Kloc;  // the engine's order is the element's
        to_engine_matrix(r->Kloc, K);
        return K;
    }
    double Kax[FE_NE * FE_NE];
    std::memcpy(Kax, r->Kloc, sizeof Kax);
    // Point loads away from the reference axis: their height terms at the nodes.
    if (heights)
        for (int n = 0; n < 2; ++n)
            Add_Block(fe_heights_read(*cs) + FE_HEIGHTS_HP + n * FE_NC * FE_NC, 1, FE_NC, Kax + n * FE_NC * (FE_NE + 1), 1, FE_NE, FE_NC, FE_NC);
    if (timp) transform_matrix(timp, Kax);
    if (r->tflags & 0x20) transform_matrix(r->T, Kax);
    to_engine_matrix(Kax, K);
    return K;
}

}  // namespace

FE_CLONES
int Fe_Element_Stiffness(ClcBrel_SectionData* s, double* K)
{
    const double* M = element_stiffness(s, K);
    if (!M) return 0;
    if (M != K) copy_matrix14(K, M);
    return 1;
}

FE_CLONES
const double* Fe_Element_Stiffness_View(ClcBrel_SectionData* s, double* K)
{
    return element_stiffness(s, K);
}

// ---- load terms ------------------------------------------------------------

namespace {

// H += factor * Hl over the active components (7 x 7).
void add_height(double* H, const double* Hl, double factor)
{
    if (g_fe.d == FE_NC) {
        for (int i = 0; i < FE_NC * FE_NC; ++i) H[i] += factor * Hl[i];
        return;
    }
    for (int i = 0; i < FE_NC; ++i)
        for (int j = 0; j < FE_NC; ++j)
            if (fe_active(i) && fe_active(j)) H[i * FE_NC + j] += factor * Hl[i * FE_NC + j];
}

// A node vector (7 components) with its eccentricity, carried into the
// element axes at the reference axis of element end `end`.
// In a second-order solution factor times the load's height matrix is added
// to H (when given).
void to_reference(ClcBrel_SectionData* s, const Fe_SectionRecord* r, int end, const double* v7,
                  const double* ecc, bool disp, double* out7, double* H = nullptr,
                  double factor = 0.0, bool warp = false)
{
    double in[11] = {}, out[11] = {};
    for (int c = 0; c < FE_NC; ++c) in[c] = v7[c];
    double Hl[FE_NC * FE_NC] = {};
    const bool height = H && (g_fe.order & 1);
    Fe_Load_To_Reference_Axis(s, r, end, in, ecc, disp, out, height ? Hl : nullptr, warp);
    for (int c = 0; c < FE_NC; ++c) out7[c] = fe_active(c) ? out[c] : 0.0;
    if (height) add_height(H, Hl, factor);
}

// Direction vectors turned into the element axes, without offsets.
void turn_only(const Fe_SectionRecord* r, double* v7)
{
    double t[FE_NC];
    std::memcpy(t, v7, sizeof t);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) {
            double sum = 0;
            for (int j = 0; j < 3; ++j) sum += r->R[j * 3 + i] * t[3 * k + j];
            v7[3 * k + i] = sum;
        }
}

}  // namespace

namespace {

// The factor-free part of a load item's contribution (see Fe_ItemTerms).
void item_terms(ClcBrel_LoadItem* item, Fe_SectionRecord* r, Fe_ItemTerms* it)
{
    const auto* def = static_cast<const Fe_LoadRecord*>(item->client);
    it->ready = 0;
    it->height = 0;
    it->q = 0.0;
    std::memset(it->t, 0, sizeof it->t);
    const bool so = (g_fe.order & 1) != 0;
    const int d = g_fe.d;
    double a[FE_NC] = {}, e[FE_NC] = {};
    for (int p = 0; p < d; ++p) {
        a[g_fe.map[p]] = def->v1[p];
        e[g_fe.map[p]] = def->v2[p];
    }
    double ea[3] = {}, ee[3] = {};
    for (int i = 0; i < 3; ++i) {
        ea[i] = def->e1 ? def->e1[i] : 0.0;
        ee[i] = def->e2 ? def->e2[i] : 0.0;
    }
    const int side = item->side;
    switch (def->kind) {
    case 1: {  // point force
        if (side != 1 && side != 2) return;
        std::memset(it->H[0], 0, sizeof it->H[0]);
        it->height = so;
        to_reference(item->section, r, side - 1, side == 2 ? e : a, side == 2 ? ee : ea, false,
                     it->t[0], it->H[0], 1.0, true);
        it->ready = 1;
        break;
    }
    case 4:  // imposed displacement at a point
    case 5: {  // imposed relative displacement across a point
        if (side != 1 && side != 2) return;
        to_reference(item->section, r, side - 1, a, ea, true, it->t[0]);
        it->ready = 1;
        break;
    }
    case 2:
    case 3:
    case 6:
    case 10: {
        const double rs = item->rel_start, re = item->rel_end;
        double v1[FE_NC], v2[FE_NC], e1[3], e2[3];
        for (int c = 0; c < FE_NC; ++c) {
            v1[c] = (1 - rs) * a[c] + rs * e[c];
            v2[c] = (1 - re) * a[c] + re * e[c];
        }
        for (int i = 0; i < 3; ++i) {
            e1[i] = (1 - rs) * ea[i] + rs * ee[i];
            e2[i] = (1 - re) * ea[i] + re * ee[i];
        }
        if (def->kind == 3) {
            turn_only(r, v1);
            turn_only(r, v2);
            std::memcpy(it->t[0], v1, sizeof v1);
            std::memcpy(it->t[1], v2, sizeof v2);
        } else if (def->kind == 6) {
            // Initial deformation (mm, mrad): the cubic shape of the whole load
            // taken at the two ends of the piece, carried to the reference axis.
            const double Ll = re != rs ? (item->section->xe - item->section->xa) / (re - rs) : 0.0;
            double* n = it->t[0];  // 14 values over both rows
            initial_shape_at(a, e, Ll, rs, n);
            initial_shape_at(a, e, Ll, re, n + FE_NC);
            if (r->tflags & 0x20) transform_in_place(r->T, true, n);
        } else {
            // Line loads per m of the section, spread over the chord.
            it->q = r->length > 0 ? (item->section->xe - item->section->xa) / r->length : 1.0;
            double* t1 = it->t[0];
            double* t2 = it->t[1];
            std::memset(it->H, 0, sizeof it->H);
            it->height = so;
            if (def->kind == 10) {
                for (int c = 0; c < FE_NC; ++c) {
                    t1[c] = v1[c] * r->start.A;
                    t2[c] = v2[c] * r->end.A;
                }
                turn_only(r, t1);
                turn_only(r, t2);
                // Self weight acts at the centroid.
                double c1[3] = {0.0, r->start.yS - r->start.y0, r->start.zS - r->start.z0};
                double c2[3] = {0.0, r->end.yS - r->end.y0, r->end.zS - r->end.z0};
                double o1[11] = {}, o2[11] = {}, i1[11] = {}, i2[11] = {};
                for (int c = 0; c < FE_NC; ++c) i1[c] = t1[c], i2[c] = t2[c];
                double K1[11 * 11] = {}, K2[11 * 11] = {};
                Apply_Load_Eccentricity(c1, 0.0, i1, o1, so ? K1 : nullptr, 11);
                Apply_Load_Eccentricity(c2, 0.0, i2, o2, so ? K2 : nullptr, 11);
                if (so)
                    for (int i = 0; i < FE_NC; ++i)
                        for (int j = 0; j < FE_NC; ++j) {
                            it->H[0][i * FE_NC + j] = K1[i * 11 + j];
                            it->H[1][i * FE_NC + j] = K2[i * 11 + j];
                        }
                for (int c = 0; c < FE_NC; ++c) {
                    t1[c] = fe_active(c) ? o1[c] : 0.0;
                    t2[c] = fe_active(c) ? o2[c] : 0.0;
                }
            } else {
                const bool warp = def->kind == 2;
                to_reference(item->section, r, 0, v1, e1, false, t1, it->H[0], 1.0, warp);
                to_reference(item->section, r, 1, v2, e2, false, t2, it->H[1], 1.0, warp);
            }
        }
        it->ready = 1;
        break;
    }
    default:
        return;
    }
}

// The terms of an item, from the section record's list while they still
// belong to the item as it is; worked out anew otherwise.
const Fe_ItemTerms& cached_terms(ClcBrel_LoadItem* item, Fe_SectionRecord* r)
{
    const auto* def = static_cast<const Fe_LoadRecord*>(item->client);
    const ClcBrel_SectionData* s = item->section;
    const int order = g_fe.order & 1;
    Fe_ItemTerms* found = nullptr;
    // The items of a section come in the same order pass after pass: the
    // look-up starts after the entry found last (every item has one entry).
    const std::size_t nt = r->term_items.size();
    std::size_t k = r->term_next < nt ? r->term_next : 0;
    for (std::size_t m = 0; m < nt; ++m, k = k + 1 == nt ? 0 : k + 1)
        if (r->term_items[k] == item) {
            found = &r->terms[k];
            r->term_next = k + 1;
            break;
        }
    if (found && found->work == item->work && found->kind == def->kind &&
        found->side == item->side && found->order == order && found->options == g_fe.options &&
        found->rs == item->rel_start && found->re == item->rel_end && found->xa == s->xa &&
        found->xe == s->xe)
        return *found;
    if (!found) {
        r->terms.emplace_back();
        r->term_items.push_back(item);
        found = &r->terms.back();
    }
    found->item = item;
    found->work = item->work;
    found->kind = def->kind;
    found->side = item->side;
    found->order = order;
    found->options = g_fe.options;
    found->rs = item->rel_start;
    found->re = item->rel_end;
    found->xa = s->xa;
    found->xe = s->xe;
    item_terms(item, r, found);
    for (int e = 0; e < 2; ++e) {
        found->hn[e] = 0;
        if (!found->height) continue;
        for (int i = 0; i < FE_NC; ++i)
            for (int j = 0; j < FE_NC; ++j)
                if (fe_active(i) && fe_active(j) && found->H[e][i * FE_NC + j] != 0.0) {
                    found->hval[e][found->hn[e]] = found->H[e][i * FE_NC + j];
                    found->hidx[e][found->hn[e]++] = static_cast<unsigned char>(i * FE_NC + j);
                }
    }
    return *found;
}

// H += factor * (the item's height matrix of end e), over its entries in use.
void add_item_height(double* H, const Fe_ItemTerms& it, int e, double factor)
{
    for (int k = 0; k < it.hn[e]; ++k) H[it.hidx[e][k]] += factor * it.hval[e][k];
}

}  // namespace

void Fe_Load_Term(ClcBrel_LoadItem* item, int column, double factor)
{
    // The load terms are taken in the first pass; the later passes keep them.
    if (g_fe.pass >= 1 || !item || !item->client) return;
    Fe_SectionRecord* r = record(item->section);
    Fe_ColumnState* cs = state(r, column);
    if (!cs) return;
    const Fe_ItemTerms& it = cached_terms(item, r);
    if (!it.ready) return;
    const int side = item->side;
    switch (it.kind) {
    case 1:  // point force
        if (it.height) add_item_height(fe_heights(*cs) + FE_HEIGHTS_HP + (side - 1) * FE_NC * FE_NC, it, 0, factor);
        for (int c = 0; c < FE_NC; ++c) cs->pl[(side == 2 ? FE_NC : 0) + c] += factor * it.t[0][c];
        cs->flags |= 4;
        break;
    case 4:
    case 5:
        for (int c = 0; c < FE_NC; ++c) {
            const double sgn = (it.kind == 5 && side == 2) ? -1.0 : 1.0;
            cs->ui[(side == 2 ? FE_NC : 0) + c] += sgn * 0.001 * factor * it.t[0][c];
        }
        cs->flags |= 8;
        break;
    case 3:
        for (int c = 0; c < FE_NC; ++c) {
            cs->temp[0][c] += factor * r->alpha_t * it.t[0][c];
            cs->temp[1][c] += factor * r->alpha_t * it.t[1][c];
        }
        cs->flags |= 0x10;
        break;
    case 6: {
        const double* n = &it.t[0][0];  // both rows: one 14-vector
        for (int i = 0; i < FE_NE; ++i) cs->imp[i] += 0.001 * factor * n[i];
        cs->flags |= 0x20;
        break;
    }
    default: {  // line loads and self weight
        const double fq = factor * it.q;
        if (it.height && (it.hn[0] || it.hn[1])) {
            double* hl = fe_heights(*cs);
            add_item_height(hl, it, 0, fq);
            add_item_height(hl + FE_NC * FE_NC, it, 1, fq);
            cs->hl_used = 1;
        }
        // Both ends' ordinates as one row of 14 (factor * q * t, as fq * t).
        double* __restrict ql = &cs->ql[0][0];
        const double* __restrict t = &it.t[0][0];
        for (int k = 0; k < FE_NE; ++k) ql[k] += fq * t[k];
        cs->flags |= 2;
        break;
    }
    }
}

int Fe_Loadcase_Terms(ClcBrel_SectionData* s, int column, double* out)
{
    const int d2 = 2 * g_fe.d;
    Fe_SectionRecord* r = record(s);
    Fe_ColumnState* cs = r && s->kind != -1 ? state(r, column) : nullptr;
    if (!cs || !cs->flags) {
        if (cs) std::memset(cs->fn, 0, sizeof cs->fn);
        std::memset(out, 0, sizeof(double) * d2);
        return 0;
    }
    // An element with an initial deformation lies in its imperfect geometry:
    // its loads are taken in the axes of that geometry, in every order.
    if (cs->flags & 0x20) Fe_Transform_Loads_Imperfect(r, cs);
    // The loads of a column stay through the passes of a solution: their
    // equivalent nodal loads are integrated in the first pass only.
    if (!(cs->fn_ready && g_fe.pass >= 1)) {
        std::memset(cs->fn, 0, sizeof cs->fn);
        double t[FE_NE];
        if (cs->flags & 2) {
            Fe_Line_Load_Vector(s, cs->ql[0], cs->ql[1], t);
            for (int i = 0; i < FE_NE; ++i) cs->fn[i] += t[i];
        }
        if (cs->flags & 0x10) {
            Fe_Integrate_Load_Vector(Fe_Temperature_Integrand, s, cs->temp[0], cs->temp[1], t);
            Add_Vector(t, cs->fn, FE_NE);
        }
        cs->fn_ready = 1;
    }
    double rr[FE_NE];
    std::memcpy(rr, cs->fn, sizeof rr);
    if (cs->flags & 8) {
        double t[FE_NE];
        mat_vec14(r->Kloc, cs->ui, t);
        for (int i = 0; i < FE_NE; ++i) rr[i] -= t[i];
    }
    if (cs->flags & 4)
        for (int i = 0; i < FE_NE; ++i) rr[i] += cs->pl[i];
    if (cs->flags & 0x20) {
        Fe_Add_Bow_Forces(s, cs, -1.0, rr);
        Fe_BowTorque bt;
        if (Fe_Bow_Torque(s, cs, &bt)) Add_Vector(bt.f, rr, FE_NE);
    }
    if (const double* timp = fe_column_imperfection(r, cs)) transform_in_place(timp, false, rr);
    if (r->tflags & 0x20) transform_in_place(r->T, false, rr);
    if (g_fe.d == FE_NC) std::memcpy(out, rr, sizeof rr);
    else
        for (int a = 0; a < d2; ++a) out[a] = rr[local_index(a)];
    return 1;
}

// ---- results ---------------------------------------------------------------

namespace {

// Displacements (component order) at xi from the local end displacements.
void displacements_at(const Fe_ColumnState* cs, double L, double xi, const double* uu,
                      double* out)
{
    (void)cs;
    const double* u1 = uu;
    const double* u2 = uu + FE_NC;
    std::memset(out, 0, sizeof(double) * FE_NC);
    out[0] = (1 - xi) * u1[0] + xi * u2[0];
    out[2] = herm(xi, u1[2], -L * u1[4], u2[2], -L * u2[4]);
    out[4] = L > 0 ? -dherm(xi, u1[2], -L * u1[4], u2[2], -L * u2[4]) / L : 0.0;
    out[1] = herm(xi, u1[1], L * u1[5], u2[1], L * u2[5]);
    out[5] = L > 0 ? dherm(xi, u1[1], L * u1[5], u2[1], L * u2[5]) / L : 0.0;
    if (fe_warping()) {
        out[3] = herm(xi, u1[3], -L * u1[6], u2[3], -L * u2[6]);
        out[6] = L > 0 ? -dherm(xi, u1[3], -L * u1[6], u2[3], -L * u2[6]) / L : 0.0;
    } else {
        out[3] = (1 - xi) * u1[3] + xi * u2[3];
    }
}

// The values at xi of an element in its imperfect geometry, carried back to
// the straight beam: displacements with the transpose of T_imp,inv, forces
// with T_imp (each matrix the blend of its two node blocks at xi); the
// moments are then taken about the initially deformed axis at xi, whose
// lateral ordinates v0 = u0[1], w0 = u0[2] lie off the element's chord
// between the nodes.
void from_imperfect_geometry(const double* timp, double xi, const double* u0, double* u, double* F)
{
    const int node2 = FE_NC * FE_NE + FE_NC;  // offset of the node-2 block
    double A[FE_NC * FE_NE], t[FE_NC];
    const double* inv = timp + FE_NE * FE_NE;
    Lerp_Block(xi, inv, inv + node2, A, FE_NC, FE_NC, FE_NE);
    MatT_Vec(A, FE_NE, u, FE_NC, t, FE_NC);
    Copy_Vector(t, u, FE_NC);
    Lerp_Block(xi, timp, timp + node2, A, FE_NC, FE_NC, FE_NE);
    Mat_Vec(A, FE_NE, F, FE_NC, t, FE_NC);
    const double v0 = u0[1], w0 = u0[2];
    const double N = t[0], Vy = t[1], Vz = t[2], My = t[4], Mz = t[5];
    t[3] += Vy * w0 - Vz * v0;
    t[4] -= N * w0;
    t[5] += N * v0;
    t[6] -= v0 * My + w0 * Mz;
    Copy_Vector(t, F, FE_NC);
}

}  // namespace

// End record of one element end (node 0 or 1) from the column's local state.
// In a second-order solution with the Wagner effect the end's Wagner
// coefficient of the previous pass enters the warping derivative, and the
// coefficient of this pass replaces it.
void Fe_End_Record(const Fe_SectionRecord* r, Fe_ColumnState* cs, int node, Fe_EndRecord* er)
{
    const double L = r->length, s = node == 0 ? -1.0 : 1.0;
    const double* u = cs->u + node * FE_NC;
    const double* f = cs->f + node * FE_NC;
    const bool so = (g_fe.order & 1) != 0;
    // Line-load ordinates, less the height terms of the displaced end and the
    // bedding reaction of the line springs.
    double q[FE_NC];
    for (int c = 0; c < FE_NC; ++c) q[c] = cs->ql[node][c] - cs->qb[node][c];
    if (so && (cs->flags & 2) && cs->hl_used) {
        const double* hl = fe_heights_read(*cs) + node * FE_NC * FE_NC;
        for (int i = 0; i < FE_NC; ++i)
            for (int j = 0; j < FE_NC; ++j) q[i] -= hl[i * FE_NC + j] * u[j];
    }
    for (int c = 0; c < FE_NC; ++c) er->u[c] = u[c];
    std::memset(er->slope, 0, sizeof er->slope);
    std::memset(er->F, 0, sizeof er->F);
    std::memset(er->dF, 0, sizeof er->dF);
    er->slope[2] = -L * u[4];
    er->slope[1] = L * u[5];
    er->slope[3] = -L * u[6];
    for (int c = 0; c < FE_NC; ++c)
        if (fe_active(c)) er->F[c] = s * f[c];
    const double* F = er->F;
    const double N = F[0], Vy = F[1], Vz = F[2], Mx = F[3];
    // With an initial deformation the element lies along the chord of its
    // offset ends: its own rotations are those of that geometry.
    const double py = u[4], pz = u[5];
    const Fe_SectionValues* vp = node == 0 ? &r->start : &r->end;
    Fe_SectionValues turned;
    if (r->tflags & 8) {
        turned = *vp;
        Fe_Turn_Section_Values(r, &turned);
        vp = &turned;
    }
    const Fe_SectionValues& v = *vp;
    const bool wagner = so && (g_fe.options & FE_OPT_WAGNER);
    const double kw_prev = wagner ? cs->kw[node] : 0.0;
    er->dF[0] = -L * q[0];
    er->dF[1] = -L * q[1];
    er->dF[2] = -L * q[2];
    if (fe_active(3)) er->dF[3] = L * (-q[3] - (so ? py * Vy + pz * Vz : 0.0));
    if (fe_active(4)) er->dF[4] = L * (Vz - q[4] + (so ? N * py : 0.0));
    if (fe_active(5)) er->dF[5] = L * ((so ? N * pz : 0.0) - Vy - q[5]);
    if (fe_active(6))
        er->dF[6] = L * (Mx - q[6] + (r->Gd * v.IT + kw_prev) * (u[6] - cs->temp[node][3]));
    if (wagner) cs->kw[node] = Fe_Wagner_Coefficient(&v, F);
}

namespace {

// Displacements (component order) at xi from the two end records.
void displacements_from_records(const Fe_EndRecord* er, double L, double xi, double* out)
{
    std::memset(out, 0, sizeof(double) * FE_NC);
    const Fe_EndRecord &a = er[0], &b = er[1];
    out[0] = (1 - xi) * a.u[0] + xi * b.u[0];
    out[2] = herm(xi, a.u[2], a.slope[2], b.u[2], b.slope[2]);
    out[1] = herm(xi, a.u[1], a.slope[1], b.u[1], b.slope[1]);
    if (L > 0) {
        out[4] = -dherm(xi, a.u[2], a.slope[2], b.u[2], b.slope[2]) / L;
        out[5] = dherm(xi, a.u[1], a.slope[1], b.u[1], b.slope[1]) / L;
    }
    if (fe_warping()) {
        out[3] = herm(xi, a.u[3], a.slope[3], b.u[3], b.slope[3]);
        if (L > 0) out[6] = -dherm(xi, a.u[3], a.slope[3], b.u[3], b.slope[3]) / L;
    } else {
        out[3] = (1 - xi) * a.u[3] + xi * b.u[3];
    }
}

}  // namespace

// Displacements, section forces and the four torsion extras (primary and
// secondary torsion moment, Wagner torsion moment, Wagner coefficient) at xi
// from the end records of a column; v are the section values at xi in the
// element axes.  A chord length of 0 gives zeros.
void Fe_Section_Forces_At(const Fe_SectionRecord* r, const Fe_SectionValues* v,
                          const Fe_EndRecord* er, double xi, double* u, double* F,
                          double* extras)
{
    const double L = r->length;
    double uu[FE_NC] = {}, FF[FE_NC] = {}, ex[4] = {};
    if (L > 0) {
        displacements_from_records(er, L, xi, uu);
        forces_at(er, xi, FF);
        double Mxs = 0.0, dphi = 0.0;
        if (fe_warping()) {
            Mxs = dherm(xi, er[0].F[6], er[0].dF[6], er[1].F[6], er[1].dF[6]) / L;
            dphi = -uu[6];
        } else {
            dphi = (er[1].u[3] - er[0].u[3]) / L;
        }
        double kw = 0.0;
        if ((g_fe.order & 1) && (g_fe.options & FE_OPT_WAGNER) && fe_active(3))
            kw = Fe_Wagner_Coefficient(v, FF);
        const double MW = kw * dphi;
        ex[0] = FF[3] - Mxs - MW;
        ex[1] = Mxs;
        ex[2] = MW;
        ex[3] = kw;
    }
    if (u) std::memcpy(u, uu, sizeof uu);
    if (F) std::memcpy(F, FF, sizeof FF);
    if (extras) std::memcpy(extras, ex, sizeof ex);
}

FE_CLONES
int Fe_Section_Results(ClcBrel_SectionData* s, int n, const double* u1, const double* u2, int ds,
                       int cs_stride)
{
    Fe_SectionRecord* r = record(s);
    if (!r || n != r->nstates) return 0;
    const int d = g_fe.d;
    for (int j = 0; j < n; ++j) {
        Fe_ColumnState& cs = r->states[j];
        std::memcpy(cs.uprev, cs.u, sizeof cs.u);
        std::memcpy(cs.fprev, cs.f, sizeof cs.f);
        if (d == FE_NC && ds == 1) {  // every component, in the element's order
            std::memcpy(cs.u, u1 + j * cs_stride, sizeof(double) * FE_NC);
            std::memcpy(cs.u + FE_NC, u2 + j * cs_stride, sizeof(double) * FE_NC);
        } else {
            std::memset(cs.u, 0, sizeof cs.u);
            for (int p = 0; p < d; ++p) {
                cs.u[g_fe.map[p]] = u1[p * ds + j * cs_stride];
                cs.u[FE_NC + g_fe.map[p]] = u2[p * ds + j * cs_stride];
            }
        }
        if (r->tflags & 0x20) transform_in_place(r->T, true, cs.u);
        if (const double* timp = fe_column_imperfection(r, &cs)) transform_in_place(timp, true, cs.u);
        double ub[FE_NE];
        std::memcpy(ub, cs.u, sizeof ub);
        if (cs.flags & 8)
            for (int i = 0; i < FE_NE; ++i) cs.u[i] += cs.ui[i];
        mat_vec14(r->Kloc, cs.u, cs.f);
        for (int i = 0; i < FE_NE; ++i) cs.f[i] -= cs.fn[i];
        Fe_BowTorque bt;
        const bool bow = (cs.flags & 0x20) && Fe_Bow_Torque(s, &cs, &bt);
        if (cs.flags & 0x20) Fe_Add_Bow_Forces(s, &cs, 1.0, cs.f);
        if (bow)
            for (int i = 0; i < FE_NE; ++i) cs.f[i] -= bt.f[i];
        Fe_Bedding_End_Forces(r, ub, cs.f, &cs.qb[0][0]);
        Fe_End_Record(r, &cs, 0, &cs.er[0]);
        Fe_End_Record(r, &cs, 1, &cs.er[1]);
        if (bow) Fe_Bow_Torque_In_Records(s, &cs);
    }
    return 1;
}

int Fe_End_Forces_To_Nodes(ClcBrel_SectionData* s, int n, double* f1, double* f2, int ds, int cst)
{
    Fe_SectionRecord* r = record(s);
    if (!r || r->nstates < 1) return 0;
    const int m = std::min(n, r->nstates), d = g_fe.d;
    for (int j = 0; j < m; ++j) {
        const Fe_ColumnState& cs = r->states[j];
        double f[FE_NE];
        for (int i = 0; i < FE_NE; ++i) f[i] = cs.f[i] - ((cs.flags & 4) ? cs.pl[i] : 0.0);
        // Second order: the point loads' height terms of the displaced ends.
        if ((g_fe.order & 1) && (cs.flags & 4)) {
            const double* hp = fe_heights_read(cs) + FE_HEIGHTS_HP;
            for (int n = 0; n < 2; ++n)
                for (int i = 0; i < FE_NC; ++i)
                    for (int k = 0; k < FE_NC; ++k)
                        f[n * FE_NC + i] += hp[n * FE_NC * FE_NC + i * FE_NC + k] * cs.u[n * FE_NC + k];
        }
        if ((g_fe.order & 1) && (cs.flags & 0x10000)) transform_in_place(cs.timp.data(), false, f);
        if (r->tflags & 0x20) transform_in_place(r->T, false, f);
        if (d == FE_NC && ds == 1) {  // every component, in the element's order (the same sums)
            double* __restrict a = f1 + j * cst;
            double* __restrict b = f2 + j * cst;
            for (int c = 0; c < FE_NC; ++c) a[c] += f[c];
            for (int c = 0; c < FE_NC; ++c) b[c] += f[FE_NC + c];
            continue;
        }
        for (int p = 0; p < d; ++p) {
            const int c = g_fe.map[p];
            f1[p * ds + j * cst] += f[c];
            f2[p * ds + j * cst] += f[FE_NC + c];
        }
    }
    return 1;
}

int Fe_Values_At(ClcBrel_SectionData* s, double x, double* out, int n, int step, int cst)
{
    Fe_SectionRecord* r = record(s);
    if (!r || r->nstates < 1) return 0;
    const int d = g_fe.d;
    const double L = r->length, len = s->xe - s->xa;
    const double xi = len > 0 ? (x - s->xa) / len : 0.0;
    const int stride = ClcBrel_Get_PointStride();
    const bool more = stride - g_fe.extras >= 5 * d;
    const int m = std::min(n, r->nstates);
    // The section values at the place, the same for every column.
    Fe_SectionValues sv;
    Fe_Section_Values_Cached(s, 1, &sv, xi);
    Fe_Turn_Section_Values(r, &sv);
    for (int j = 0; j < m; ++j) {
        const Fe_ColumnState& cs = r->states[j];
        double u[FE_NC], F[FE_NC], extras[4];
        Fe_Section_Forces_At(r, &sv, cs.er, xi, u, F, extras);
        double bed[FE_NC];
        Fe_Bedding_Reaction_At(s, r, u, xi, bed);
        double* v = out + j * cst;
        if (d == FE_NC && step == 1 && !(cs.flags & (0x20 | 0x10000)) && !(r->tflags & (0x10 | 0x20))) {
            // No initial deformation and the reference axis straight along the
            // beam axis: the values as they are, every block in their order.
            std::memcpy(v, u, sizeof u);
            std::memcpy(v + d, F, sizeof F);
            if (more) {
                std::memcpy(v + 2 * d, u, sizeof u);
                std::memcpy(v + 3 * d, F, sizeof F);
                std::memcpy(v + 4 * d, bed, sizeof bed);
            }
            if (g_fe.extras >= 4) {
                int at[4];
                ClcBrel_Extra_Indices(at, 4);
                for (int k = 0; k < 4; ++k)
                    if (at[k] >= 0) v[at[k]] = extras[k];
            }
            continue;
        }
        double u0[FE_NC] = {};
        if (cs.flags & 0x20) displacements_at(&cs, L, xi, cs.imp, u0);
        if ((g_fe.order & 1) && (cs.flags & 0x10000))
            from_imperfect_geometry(cs.timp.data(), xi, u0, u, F);
        // The initial shape shows in first order always, in second order on request.
        if ((cs.flags & 0x20) && (!(g_fe.order & 1) || !g_fe.display))
            for (int c = 0; c < FE_NC; ++c) u[c] += u0[c];
        // Beam-axis values: the reference-axis values taken at both element
        // ends, carried over with B^T (displacements) and T (forces), and
        // blended along the element.
        double ua[FE_NC], Fa[FE_NC];
        std::memcpy(ua, u, sizeof ua);
        std::memcpy(Fa, F, sizeof Fa);
        if (r->tflags & 0x20) {
            double u2[FE_NE], F2[FE_NE], tu[FE_NE], tf[FE_NE];
            for (int c = 0; c < FE_NC; ++c) {
                u2[c] = u2[FE_NC + c] = u[c];
                F2[c] = F2[FE_NC + c] = F[c];
            }
            transform_vec(r->B, true, u2, tu);
            transform_vec(r->T, false, F2, tf);
            for (int c = 0; c < FE_NC; ++c) {
                ua[c] = (1 - xi) * tu[c] + xi * tu[FE_NC + c];
                Fa[c] = (1 - xi) * tf[c] + xi * tf[FE_NC + c];
            }
        }
        // With a varying eccentricity the reference-axis values are turned
        // from the chord into the axes of the section.
        double ur[FE_NC], Fr[FE_NC], br[FE_NC];
        std::memcpy(ur, u, sizeof ur);
        std::memcpy(Fr, F, sizeof Fr);
        std::memcpy(br, bed, sizeof br);
        if (r->tflags & 0x10)
            for (int i = 0; i < FE_NC; ++i) {
                double su = 0, sf = 0, sb = 0;
                for (int k = 0; k < FE_NC; ++k) {
                    su += r->Nc[k * FE_NC + i] * u[k];
                    sf += r->Nc[k * FE_NC + i] * F[k];
                    sb += r->Nc[k * FE_NC + i] * bed[k];
                }
                ur[i] = su;
                Fr[i] = sf;
                br[i] = sb;
            }
        if (d == FE_NC && step == 1) {  // every component, in their order, one block after the other
            std::memcpy(v, ua, sizeof ua);
            std::memcpy(v + d, Fa, sizeof Fa);
            if (more) {
                std::memcpy(v + 2 * d, ur, sizeof ur);
                std::memcpy(v + 3 * d, Fr, sizeof Fr);
                std::memcpy(v + 4 * d, br, sizeof br);
            }
        } else {
            for (int p = 0; p < d; ++p) {
                const int c = g_fe.map[p];
                v[p * step] = ua[c];
                v[(d + p) * step] = Fa[c];
                if (more) {
                    v[(2 * d + p) * step] = ur[c];
                    v[(3 * d + p) * step] = Fr[c];
                    v[(4 * d + p) * step] = br[c];
                }
            }
        }
        if (g_fe.extras >= 4) {
            int at[4];
            ClcBrel_Extra_Indices(at, 4);
            for (int k = 0; k < 4; ++k)
                if (at[k] >= 0) v[at[k] * step] = extras[k];
        }
    }
    return 1;
}

int Fe_Support_Results(ClcBrel_SectionData* s, int n, const double* u, int uds, int ucs,
                       const double* f, int fds, int fcs, double* out, int os, int ocs)
{
    if (!s) return 0;
    const int d = g_fe.d;
    for (int j = 0; j < n; ++j)
        for (int p = 0; p < d; ++p) {
            out[j * ocs + p * os] = u[p * uds + j * ucs];
            out[j * ocs + (d + p) * os] = f[p * fds + j * fcs];
        }
    return 1;
}

// ---- iteration ---------------------------------------------------------------

int Fe_Max_Iterations(int mode)
{
    g_fe.order = mode & 1;
    g_fe.display = g_fe.order ? ((g_fe.options & FE_OPT_SHOW_DEFORMATIONS) ? 0 : 1) : 0;
    if (!g_fe.order) return 1;
    return g_fe.params.max_passes;
}

void Fe_Iteration_Begin(int pass, int n)
{
    g_fe.pass = pass;
    g_fe.ncols = n;
}

void Fe_Iteration_End() {}

namespace {

// A column made ready for a new solution.  Everything a solution adds to is
// zero again: the load parts its flags say were added (the rest of them is
// still zero), the displacements and forces the first pass compares with,
// the Wagner coefficients and the bedding reactions; the end records, the
// previous pass and the nodal loads are written before they are read.
void reset_column(Fe_ColumnState& cs)
{
    const int f = cs.flags;
    cs.flags = 0;
    std::memset(cs.u, 0, sizeof cs.u);
    std::memset(cs.f, 0, sizeof cs.f);
    if (f & 2) std::memset(cs.ql, 0, sizeof cs.ql);
    // The matrices of the line loads, and of the point loads where there were any.
    if (!cs.heights.empty() && (cs.hl_used || (f & 4)))
        std::fill(cs.heights.begin(), (f & 4) ? cs.heights.end() : cs.heights.begin() + FE_HEIGHTS_HP, 0.0);
    if (f & 4) std::memset(cs.pl, 0, sizeof cs.pl);
    if (f & 8) std::memset(cs.ui, 0, sizeof cs.ui);
    if (f & 0x10) std::memset(cs.temp, 0, sizeof cs.temp);
    if (f & 0x20) std::memset(cs.imp, 0, sizeof cs.imp);
    std::memset(cs.kw, 0, sizeof cs.kw);
    std::memset(cs.qb, 0, sizeof cs.qb);
    cs.fn_ready = 0;
    cs.hl_used = 0;
}

}  // namespace

void Fe_Prepare_Iteration_Section(ClcBrel_SectionData* s)
{
    Fe_SectionRecord* r = record(s);
    Fe_Clear_Spring_Sums(r);
    if (!r || g_fe.pass >= 1) return;
    const int n = g_fe.ncols;
    if (n < 1) {
        r->nstates = 0;
        return;
    }
    if ((int)r->states.size() < n) {
        r->states.resize(std::size_t(n), Fe_ColumnState{});
    } else if ((int)r->states.size() > n) {
        // Fewer columns than before (the load collectives, one at a time,
        // after all load cases): the states of the others are let go.
        r->states.resize(std::size_t(n));
        r->states.shrink_to_fit();
    }
    for (int j = 0; j < n; ++j) reset_column(r->states[std::size_t(j)]);
    r->nstates = n;
}

int Fe_Convergence_Test(ClcBrel_SectionData* s, ClcBrel_ConvergenceRecord* rec)
{
    if (!(g_fe.order & 1)) return 1;
    Fe_SectionRecord* r = record(s);
    if (!r || r->nstates < 1) return 1;
    const Fe_ColumnState& cs = r->states[0];
    const int d = g_fe.d;
    // The changes of both ends, component by component (every component
    // active: in their own order, a loop over whole rows), ...
    double a[2][FE_NC], b[2][FE_NC];
    if (d == FE_NC) {
        for (int e = 0; e < 2; ++e)
            for (int c = 0; c < FE_NC; ++c) {
                a[e][c] = std::fabs(cs.u[e * FE_NC + c] - cs.uprev[e * FE_NC + c]);
                b[e][c] = std::fabs(cs.f[e * FE_NC + c] - cs.fprev[e * FE_NC + c]);
            }
    } else {
        for (int p = 0; p < d; ++p) {
            const int c = g_fe.map[p];
            for (int e = 0; e < 2; ++e) {
                a[e][p] = std::fabs(cs.u[e * FE_NC + c] - cs.uprev[e * FE_NC + c]);
                b[e][p] = std::fabs(cs.f[e * FE_NC + c] - cs.fprev[e * FE_NC + c]);
            }
        }
    }
    // ... then the largest against its tolerance, position by position.
    double ru = 0, rf = 0;
    int gu = -1, gf = -1, nu = 0, nf = 0;
    double du_best = 0, df_best = 0, tu_best = 0, tf_best = 0;
    for (int p = 0; p < d; ++p) {
        const int c = g_fe.map[p];
        const double a1 = a[0][p], a2 = a[1][p], b1 = b[0][p], b2 = b[1][p];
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
    // The detail line of every section and pass, when someone takes it.
    if (ClcBrel_Message_Wanted(CLCBREL_MSG_DETAIL))
        ClcBrel_Message(CLCBREL_MSG_DETAIL, 8, g_fe.pass, s->xa, s->xe, lu, ru, lf, rf);
    if (rec) {
        rec->disp = {ru, du_best, tu_best, nu ? s->xe : s->xa, lu};
        rec->force = {rf, df_best, tf_best, nf ? s->xe : s->xa, lf};
    }
    return ru <= 1.0 && rf <= 1.0;
}

void Fe_Iterations_Done(int, int) {}
