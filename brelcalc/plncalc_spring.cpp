// Springs and hinges of the beam element: the definition of a section's
// springs in the engine, the life of the spring records, the spring record
// itself (constants per DOF carried from the attachment point, turned by the
// spring's angles, to the reference axis of the section values), the
// stiffness of point, hinge and line springs, the line-spring sums of a
// section with the bedding reaction they give in the results, and the
// elastic lengths of the bedding that limit the element length.
//
// A spring acting at the point p = (x, y, z) sees the displacement of the
// reference axis carried there and turned into the spring's axes,
// u_att = A^T u; its constants k then give the stiffness A diag(k) A^T.
#include "brelcalc/plncalc_spring.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "brelcalc/fekernel.h"
#include "brelcalc/fetables.h"
#include "brelcalc/fetrans.h"
#include "kwxlib/kwxmem.h"

namespace {

// ---- small dense helpers (component order) --------------------------------

// C := A diag(k) A^T for an n x n block of A with row length ld.
void congruence_diag(const double* A, int ld, const double* k, int n, double* C)
{
    double tmp[FE_NE];
    Congruence_Diag(A, ld, k, C, n, tmp);
}

// K := M K M^T, all n x n.
void congruence(const double* M, double* K, int n)
{
    double C[FE_NE * FE_NE], tmp[FE_NE];
    Congruence(M, n, K, C, n, tmp);
    Copy_Vector(C, K, n * n);
}

// The d x d (or 2d x 2d) engine matrix of a component-order matrix.
void to_engine(const double* K, int nodes, double* out)
{
    const int d = g_fe.d, n = nodes * d, ld = nodes * FE_NC;
    for (int a = 0; a < n; ++a) {
        const int i = (a / d) * FE_NC + g_fe.map[a % d];
        for (int b = 0; b < n; ++b) {
            const int j = (b / d) * FE_NC + g_fe.map[b % d];
            out[a * n + b] = K[i * ld + j];
        }
    }
}

// Positions of the components inside one node of a component-order matrix;
// absent components are marked so that the transformation steps skip them.
const int* component_index()
{
    static int idx[FE_NC];
    for (int c = 0; c < FE_NC; ++c) idx[c] = fe_active(c) ? c : 99999;
    return idx;
}

Fe_Transform_Layout transform_layout(int flags)
{
    Fe_Transform_Layout sp{};
    sp.flags = flags;
    sp.idx = component_index();
    sp.n = FE_NC;
    return sp;
}

// ---- the beam model's spring geometry --------------------------------------

struct Geometry {
    double point[3];  // m
    double angle[3];  // about x, y, z
    double k[11];
};

// Geometry of a point or hinge spring (t < 0) or of a line spring at t.
// Without the beam model's geometry the spring acts at the reference point
// of the section values at that end, unturned.
bool spring_geometry(const Fe_SpringDefinition* def, double t, const Fe_SectionValues& v,
                     Geometry* g)
{
    std::memset(g, 0, sizeof *g);
    const Fe_Model_Services& sv = g_fe.services;
    double p[3] = {}, a[3] = {};
    bool ok;
    bool have_point = true;
    if (t < 0) {
        if (sv.spring_geometry) ok = sv.spring_geometry(def->section_data, def->spring, p, a, g->k);
        else {
            ok = sv.spring_stiffness && sv.spring_stiffness(def->section_data, def->spring, g->k);
            have_point = false;
        }
    } else {
        if (sv.line_spring_geometry)
            ok = sv.line_spring_geometry(def->section_data, def->spring, t, p, a, g->k);
        else {
            ok = sv.line_spring_stiffness &&
                 sv.line_spring_stiffness(def->section_data, def->spring, t, g->k);
            have_point = false;
        }
    }
    if (!ok) return false;
    if (have_point) {
        for (int i = 0; i < 3; ++i) {
            g->point[i] = 0.01 * p[i];
            g->angle[i] = a[i];
        }
    } else {
        g->point[1] = v.y0;
        g->point[2] = v.z0;
    }
    return true;
}

// Constants of the present DOFs (negative: rigid).
void gather(const double* k11, double* vec)
{
    for (int c = 0; c < FE_NC; ++c) {
        const double k = fe_active(c) ? k11[c] : 0.0;
        vec[c] = k < 0 ? ClcBrel_Rigid_Stiffness() : k;
    }
}

// Offsets of the attachment from the reference point of one end and the
// warping ordinates: ew for the rigid offset, wm relative to the shear
// centre for the warping coupling.
struct Attachment {
    double ex, ey, ez, ew, wm;
};

Attachment attachment(ClcBrel_SectionData* s, const Geometry& g, const Fe_SectionValues& v,
                      double rel)
{
    Attachment at{};
    const double y = g.point[1], z = g.point[2];
    at.ex = g.point[0];
    at.ey = y - v.y0;
    at.ez = z - v.z0;
    if (fe_warping()) {
        at.ew = at.ez * (y - v.yS) + at.ey * (v.zS - z);
        double wapp = 0.0;
        if (!Fe_Warping_Ordinate(s->client, rel, 100.0 * y, 100.0 * z, &wapp)) wapp = 0.0;
        at.wm = wapp * 0.0001 + (z - v.zM) * (y - v.yS) + (y - v.yM) * (v.zS - z);
    }
    return at;
}

int no_warp()
{
    return fe_warping() ? 0 : FE_TR_NO_WARP_COUPLING;
}

// The negated eccentricity vectors of the element ends into a chord step.
void chord_start(const Fe_SectionRecord* r, Fe_Transform_Layout* sp)
{
    sp->L = r->length;
    sp->ex0 = -r->ecc[0][0], sp->ey0 = -r->ecc[0][1], sp->ez0 = -r->ecc[0][2];
    sp->ex1 = -r->ecc[1][0], sp->ey1 = -r->ecc[1][1], sp->ez1 = -r->ecc[1][2];
}

// Attachment transformation of a point or hinge spring at one end (7 x 7).
void node_attachment(const Fe_SectionRecord* r, const Geometry& g, const Attachment& at,
                     double* A)
{
    Set_Identity(A, FE_NC);
    if (r->tflags & 2) {
        Fe_Transform_Layout sp = transform_layout(FE_TR_IDENTITY | FE_TR_CHORD);
        chord_start(r, &sp);
        double L = 0.0;
        Fe_Build_Mid_Rotation(&sp, A, &L);
    }
    Fe_Transform_Layout sp = transform_layout(FE_TR_OFFSETS | no_warp());
    sp.ex0 = at.ex, sp.ey0 = at.ey, sp.ez0 = at.ez, sp.ew0 = at.ew;
    Fe_Build_Node_Transform(&sp, A);
    static const int turns[3] = {FE_TR_ROT_Z, FE_TR_ROT_Y, FE_TR_ROT_X};
    static const int which[3] = {2, 1, 0};
    for (int k = 0; k < 3; ++k) {
        if (g.angle[which[k]] == 0.0) continue;
        Fe_Transform_Layout t = transform_layout(turns[k]);
        t.a0 = g.angle[which[k]];
        Fe_Build_Node_Transform(&t, A);
    }
    if (fe_warping() && at.wm != 0.0) {
        Fe_Transform_Layout w = transform_layout(FE_TR_WARP_ORDINATE);
        w.ew0 = at.wm;
        Fe_Build_Node_Transform(&w, A);
    }
}

// Attachment transformation of a line spring over the element (14 x 14).
void element_attachment(const Fe_SectionRecord* r, const Geometry* g, const Attachment* at,
                        double* A)
{
    Set_Identity(A, FE_NE);
    if (r->tflags & 2) {
        Fe_Transform_Layout sp = transform_layout(FE_TR_IDENTITY | FE_TR_CHORD);
        chord_start(r, &sp);
        Fe_Build_Element_Transform(&sp, A, nullptr);
    }
    Fe_Transform_Layout sp = transform_layout(FE_TR_OFFSETS | no_warp());
    sp.ex0 = at[0].ex, sp.ey0 = at[0].ey, sp.ez0 = at[0].ez, sp.ew0 = at[0].ew;
    sp.ex1 = at[1].ex, sp.ey1 = at[1].ey, sp.ez1 = at[1].ez, sp.ew1 = at[1].ew;
    sp.L = r->length;
    Fe_Build_Element_Transform(&sp, A, nullptr);
    static const int turns[3] = {FE_TR_ROT_Z, FE_TR_ROT_Y, FE_TR_ROT_X};
    static const int which[3] = {2, 1, 0};
    for (int k = 0; k < 3; ++k) {
        const double a0 = g[0].angle[which[k]], a1 = g[1].angle[which[k]];
        if (a0 == 0.0 && a1 == 0.0) continue;
        Fe_Transform_Layout t = transform_layout(turns[k]);
        t.a0 = a0;
        t.a1 = a1;
        t.L = r->length;
        Fe_Build_Element_Transform(&t, A, nullptr);
    }
    if (fe_warping() && (at[0].wm != 0.0 || at[1].wm != 0.0)) {
        Fe_Transform_Layout w = transform_layout(FE_TR_WARP_ORDINATE);
        w.ew0 = at[0].wm;
        w.ew1 = at[1].wm;
        w.L = r->length;
        Fe_Build_Element_Transform(&w, A, nullptr);
    }
}

bool compute_record(ClcBrel_SpringItem* item, Fe_SectionRecord* r, Fe_SpringRecord* sr)
{
    const auto* def = static_cast<const Fe_SpringDefinition*>(item->client);
    ClcBrel_SectionData* s = item->section;
    std::memset(sr->vec, 0, sizeof sr->vec);
    std::memset(sr->mat, 0, sizeof sr->mat);
    std::memset(sr->A, 0, sizeof sr->A);
    std::memset(sr->Kb, 0, sizeof sr->Kb);
    if (sr->kind == 1 || sr->kind == 2) {
        const int end = sr->kind == 2 ? 1 : 0;
        const Fe_SectionValues& v = end ? r->end : r->start;
        Geometry g;
        if (!spring_geometry(def, -1.0, v, &g)) return false;
        gather(g.k, sr->vec[end]);
        const Attachment at = attachment(s, g, v, end ? s->rel_end : s->rel_start);
        double A[FE_NC * FE_NC];
        node_attachment(r, g, at, A);
        for (int i = 0; i < FE_NC; ++i)
            for (int j = 0; j < FE_NC; ++j)
                sr->A[(end * FE_NC + i) * FE_NE + end * FE_NC + j] = A[i * FE_NC + j];
        congruence_diag(A, FE_NC, sr->vec[end], FE_NC, sr->mat[end]);
    } else if (sr->kind == 3) {
        const Fe_SectionValues* v[2] = {&r->start, &r->end};
        const double t[2] = {item->rel_start, item->rel_end};
        Geometry g[2];
        Attachment at[2];
        for (int e = 0; e < 2; ++e) {
            if (!spring_geometry(def, std::max(t[e], 0.0), *v[e], &g[e])) return false;
            gather(g[e].k, sr->vec[e]);
            at[e] = attachment(s, g[e], *v[e], s->rel_start);
        }
        element_attachment(r, g, at, sr->A);
        for (int e = 0; e < 2; ++e) {
            const double* Ae = sr->A + e * FE_NC * FE_NE + e * FE_NC;
            congruence_diag(Ae, FE_NE, sr->vec[e], FE_NC, sr->mat[e]);
        }
        const double len = s->xe - s->xa;
        if ((r->tflags & 2) && r->length > 0) {
            const double q = len / r->length;
            for (int e = 0; e < 2; ++e)
                for (double& x : sr->mat[e]) x *= q;
        }
    } else {
        return false;
    }
    return true;
}

// Interpolation row of DOF component c at xi over the 14 element DOFs
// (rotations are the derivatives of their displacements: phi_z = v',
// phi_y = -w', theta = -phi_x').
void dof_row(int c, double xi, double L, double* N)
{
    std::memset(N, 0, sizeof(double) * FE_NE);
    const double x2 = xi * xi, x3 = x2 * xi;
    const double H[4] = {1 - 3 * x2 + 2 * x3, xi - 2 * x2 + x3, 3 * x2 - 2 * x3, -x2 + x3};
    const double dH[4] = {-6 * xi + 6 * x2, 1 - 4 * xi + 3 * x2, 6 * xi - 6 * x2,
                          -2 * xi + 3 * x2};
    auto hermite = [&](int disp, int rot, double rs, bool derivative, double sign) {
        const double* h = derivative ? dH : H;
        const double sc = derivative ? sign / L : 1.0;
        N[disp] = sc * h[0];
        N[rot] = sc * rs * L * h[1];
        N[FE_NC + disp] = sc * h[2];
        N[FE_NC + rot] = sc * rs * L * h[3];
    };
    switch (c) {
    case 0:
        N[0] = 1 - xi;
        N[FE_NC] = xi;
        break;
    case 1: hermite(1, 5, 1.0, false, 1.0); break;
    case 2: hermite(2, 4, -1.0, false, 1.0); break;
    case 3:
        if (fe_warping()) hermite(3, 6, -1.0, false, 1.0);
        else {
            N[3] = 1 - xi;
            N[FE_NC + 3] = xi;
        }
        break;
    case 4: hermite(2, 4, -1.0, true, -1.0); break;
    case 5: hermite(1, 5, 1.0, true, 1.0); break;
    case 6:
        if (fe_warping()) hermite(3, 6, -1.0, true, -1.0);
        break;
    default: break;
    }
}

// The consistent bedding matrix of a spring matrix varying linearly from Ma
// at the start to Me at the end of the element (14 x 14).
void bedding_matrix(const double* Ma, const double* Me, double L, double* K)
{
    std::memset(K, 0, sizeof(double) * FE_NE * FE_NE);
    if (!(L > 0)) return;
    const double* xg = FE_INT_POINT_LINE7.values;
    const double* wg = FE_INT_FACTOR_LINE7.values;
    double N[FE_NC][FE_NE];
    for (int p = 0; p < 7; ++p) {
        const double xi = xg[p], w = wg[p] * L;
        for (int c = 0; c < FE_NC; ++c)
            if (fe_active(c)) dof_row(c, xi, L, N[c]);
        for (int i = 0; i < FE_NC; ++i) {
            if (!fe_active(i)) continue;
            for (int j = 0; j < FE_NC; ++j) {
                if (!fe_active(j)) continue;
                const double k = (1 - xi) * Ma[i * FE_NC + j] + xi * Me[i * FE_NC + j];
                if (k == 0.0) continue;
                for (int a = 0; a < FE_NE; ++a) {
                    if (N[i][a] == 0.0) continue;
                    const double f = w * k * N[i][a];
                    for (int b = 0; b < FE_NE; ++b) K[a * FE_NE + b] += f * N[j][b];
                }
            }
        }
    }
}

Fe_SpringSums* new_sums()
{
    auto* s = static_cast<Fe_SpringSums*>(std::calloc(1, sizeof(Fe_SpringSums)));
    if (!s) Abort_Out_Of_Memory();
    return s;
}

Fe_SpringDefinition* new_definition(int kind, void* spring, void* sd)
{
    auto* d = static_cast<Fe_SpringDefinition*>(std::calloc(1, sizeof(Fe_SpringDefinition)));
    if (!d) Abort_Out_Of_Memory();
    d->kind = kind;
    d->spring = spring;
    d->section_data = sd;
    return d;
}

// A definition that no engine item took over is released again.
int settle(Fe_SpringDefinition* d, int ok)
{
    if (d->use_count <= 0) std::free(d);
    return ok;
}

}  // namespace

// ---- definitions -----------------------------------------------------------

int Fe_Define_Line_Spring_Of(double xa, double xe, void* sd, void* spring, double a_s, double a_e)
{
    const double L = xe - xa;
    const double x1 = xa + L * a_s, x2 = xe - L * a_e;
    if (!(std::fabs(x2 - x1) > 3 * ClcBrel_Length_Tolerance())) return 0;
    Fe_SpringDefinition* d = new_definition(3, spring, sd);
    return settle(d, ClcBrel_Define_Line_Spring(x1, x2, d));
}

int Fe_Define_Point_Spring_Of(double xa, double xe, void* sd, void* spring, double a)
{
    const double x = xa + (xe - xa) * a;
    const bool at_end = std::fabs(x - xe) <= ClcBrel_Length_Tolerance();
    Fe_SpringDefinition* d = new_definition(at_end ? 2 : 1, spring, sd);
    return settle(d, ClcBrel_Define_Point_Spring(x, at_end ? 2 : 1, d));
}

int Fe_Define_Hinge_Spring_Of(double xa, double xe, void* sd, void* spring, double a, int flag)
{
    const double L = xe - xa, t = ClcBrel_Length_Tolerance();
    const double x = xa + L * a;
    if (std::fabs(x - xe) <= t) {
        Fe_SpringDefinition* d = new_definition(2, spring, sd);
        return settle(d, ClcBrel_Define_Hinge_Spring(x, 2, 1, d));
    }
    Fe_SpringDefinition* d = new_definition(1, spring, sd);
    const int type = (flag || std::fabs(L * a) <= t) ? 2 : 1;
    return settle(d, ClcBrel_Define_Hinge_Spring(x, 1, type, d));
}

// Line springs first, then point springs, then hinges.
int Fe_Define_Springs(double xa, double xe, void* sd)
{
    if (!sd || !g_fe.services.spring) return 0;
    double a, b;
    int flag;
    void* sp;
    for (int i = 0; (sp = g_fe.services.spring(sd, 1, i, &a, &b, &flag)); ++i)
        Fe_Define_Line_Spring_Of(xa, xe, sd, sp, a, b);
    for (int i = 0; (sp = g_fe.services.spring(sd, 0, i, &a, &b, &flag)); ++i)
        Fe_Define_Point_Spring_Of(xa, xe, sd, sp, a);
    for (int i = 0; (sp = g_fe.services.spring(sd, 2, i, &a, &b, &flag)); ++i)
        Fe_Define_Hinge_Spring_Of(xa, xe, sd, sp, a, flag);
    return 1;
}

// ---- records ---------------------------------------------------------------

Fe_SpringRecord* Fe_New_Spring_Record(int kind)
{
    auto* r = static_cast<Fe_SpringRecord*>(std::calloc(1, sizeof(Fe_SpringRecord)));
    if (!r) Abort_Out_Of_Memory();
    r->kind = kind;
    return r;
}

// The engine announces a new item once and a split line spring twice: the
// copy first (it still carries the work record of its origin), then the
// origin again.  Every item gets its own record; the definition counts the
// items that share it.
void Fe_Spring_Item_Defined(ClcBrel_SpringItem* item)
{
    if (!item || !item->client) return;
    auto* w = static_cast<Fe_SpringRecord*>(item->work);
    if (w && w->owner == item) {
        w->state = 0;
        return;
    }
    auto* def = static_cast<Fe_SpringDefinition*>(item->client);
    w = Fe_New_Spring_Record(def->kind);
    w->owner = item;
    w->use_count = 1;
    item->work = w;
    ++def->use_count;
}

void Fe_Mark_Spring_Record(ClcBrel_SpringItem* item)
{
    auto* w = item ? static_cast<Fe_SpringRecord*>(item->work) : nullptr;
    if (w && w->owner == item && w->state == 1) w->state = 2;
}

void Fe_Free_Spring_Item(ClcBrel_SpringItem* item)
{
    if (!item) return;
    auto* w = static_cast<Fe_SpringRecord*>(item->work);
    if (w && w->owner == item && --w->use_count <= 0) std::free(w);
    item->work = nullptr;
    if (!item->client) return;
    auto* def = static_cast<Fe_SpringDefinition*>(item->client);
    if (--def->use_count <= 0) std::free(def);
    item->client = nullptr;
}

Fe_SpringRecord* Fe_Get_Spring_Record(ClcBrel_SpringItem* item)
{
    if (!item || !item->work || !item->client || !item->section || !item->section->client)
        return nullptr;
    auto* sr = static_cast<Fe_SpringRecord*>(item->work);
    if (sr->owner != item) return nullptr;
    Fe_SectionRecord* r = Fe_Get_Section_Record(item->section);
    if (!r) return nullptr;
    if (sr->state == 1 && sr->section == item->section) return sr;
    if (!compute_record(item, r, sr)) return nullptr;
    sr->section = item->section;
    sr->state = 1;
    return sr;
}

// ---- sums --------------------------------------------------------------------

void Fe_Clear_Spring_Sums(Fe_SectionRecord* r)
{
    if (!r || !r->sums) return;
    std::memset(r->sums->start, 0, sizeof r->sums->start);
    std::memset(r->sums->end, 0, sizeof r->sums->end);
    std::memset(r->sums->Kb, 0, sizeof r->sums->Kb);
}

void Fe_Free_Spring_Sums(Fe_SectionRecord* r)
{
    if (!r) return;
    std::free(r->sums);
    r->sums = nullptr;
}

void Fe_Prepare_Spring_Item(ClcBrel_SpringItem* item, int* flag)
{
    if (!item || !item->section) return;
    Fe_SectionRecord* r = Fe_Get_Section_Record(item->section);
    if (!r) return;
    if (flag && *flag) {
        if (!r->sums) r->sums = new_sums();
        else std::memset(r->sums, 0, sizeof *r->sums);
        *flag = 0;
    }
    if (!r->sums) return;
    Fe_SpringRecord* sr = Fe_Get_Spring_Record(item);
    if (!sr || sr->kind < 1 || sr->kind > 3) return;
    r->sums->flags |= 1 << (sr->kind - 1);
}

// ---- stiffness ---------------------------------------------------------------

namespace {

// T_imp of the section's first column in a second-order pass that places the
// element in its imperfect geometry; null otherwise.
const double* imperfect_geometry(Fe_SectionRecord* r)
{
    if (g_fe.pass < 1 || r->nstates < 1) return nullptr;
    return Fe_Column_Imperfection(r, &r->states[0]);
}

}  // namespace

int Fe_Point_Spring_Stiffness(ClcBrel_SpringItem* item, double* K)
{
    const int d = g_fe.d;
    std::memset(K, 0, sizeof(double) * d * d);
    if (!item || !item->section) return 0;
    Fe_SectionRecord* r = Fe_Get_Section_Record(item->section);
    Fe_SpringRecord* sr = Fe_Get_Spring_Record(item);
    if (!r || !sr || (sr->kind != 1 && sr->kind != 2)) return 0;
    const int end = sr->kind == 2 ? 1 : 0;
    double M[FE_NC * FE_NC];
    std::memcpy(M, sr->mat[end], sizeof M);
    if (const double* timp = imperfect_geometry(r)) {
        double Tn[FE_NC * FE_NC];
        for (int i = 0; i < FE_NC; ++i)
            Copy_Vector(timp + (end * FE_NC + i) * FE_NE + end * FE_NC, Tn + i * FE_NC, FE_NC);
        congruence(Tn, M, FE_NC);
    }
    if (r->tflags & 0x20) {
        double Tn[FE_NC * FE_NC];
        for (int i = 0; i < FE_NC; ++i)
            for (int j = 0; j < FE_NC; ++j)
                Tn[i * FE_NC + j] = r->T[(end * FE_NC + i) * FE_NE + end * FE_NC + j];
        congruence(Tn, M, FE_NC);
    }
    to_engine(M, 1, K);
    return 1;
}

int Fe_Line_Spring_Stiffness(ClcBrel_SpringItem* item, double* K)
{
    const int d2 = 2 * g_fe.d;
    std::memset(K, 0, sizeof(double) * d2 * d2);
    if (!item || !item->section) return 0;
    Fe_SectionRecord* r = Fe_Get_Section_Record(item->section);
    Fe_SpringRecord* sr = Fe_Get_Spring_Record(item);
    if (!r || !sr || sr->kind != 3) return 0;
    bedding_matrix(sr->mat[0], sr->mat[1], r->length, sr->Kb);
    if (r->sums) {
        for (int i = 0; i < FE_NE * FE_NE; ++i) r->sums->Kb[i] += sr->Kb[i];
        for (int i = 0; i < FE_NC * FE_NC; ++i) {
            r->sums->start[i] += sr->mat[0][i];
            r->sums->end[i] += sr->mat[1][i];
        }
        r->sums->flags |= 4;
    }
    double M[FE_NE * FE_NE];
    std::memcpy(M, sr->Kb, sizeof M);
    if (const double* timp = imperfect_geometry(r)) congruence(timp, M, FE_NE);
    if (r->tflags & 0x20) congruence(r->T, M, FE_NE);
    to_engine(M, 2, K);
    return 1;
}

// ---- results -------------------------------------------------------------------

void Fe_Bedding_End_Forces(const Fe_SectionRecord* r, const double* u, double* f, double* qb)
{
    std::memset(qb, 0, sizeof(double) * 2 * FE_NC);
    if (!r->sums || !(r->sums->flags & 4)) return;
    const Fe_SpringSums& S = *r->sums;
    for (int i = 0; i < FE_NE; ++i) {
        double sum = 0.0;
        for (int k = 0; k < FE_NE; ++k) sum += S.Kb[i * FE_NE + k] * u[k];
        f[i] += sum;
    }
    for (int i = 0; i < FE_NC; ++i) {
        double a = 0.0, e = 0.0;
        for (int k = 0; k < FE_NC; ++k) {
            a += S.start[i * FE_NC + k] * u[k];
            e += S.end[i * FE_NC + k] * u[FE_NC + k];
        }
        qb[i] = a;
        qb[FE_NC + i] = e;
    }
}

void Fe_Bedding_Reaction_At(ClcBrel_SectionData* s, const Fe_SectionRecord* r, const double* u,
                            double xi, double* out)
{
    std::memset(out, 0, sizeof(double) * FE_NC);
    if (!s || !r->sums || !(r->sums->flags & 4)) return;
    const double len = s->xe - s->xa;
    const double q = len > 0 ? r->length / len : 1.0;
    const Fe_SpringSums& S = *r->sums;
    for (int i = 0; i < FE_NC; ++i) {
        double a = 0.0, e = 0.0;
        for (int k = 0; k < FE_NC; ++k) {
            a += S.start[i * FE_NC + k] * q * u[k];
            e += S.end[i * FE_NC + k] * q * u[k];
        }
        out[i] = (1 - xi) * a + xi * e;
    }
}

// ---- subdivision -----------------------------------------------------------------

int Fe_Add_Bedding_Stiffness(ClcBrel_SpringItem* item, void* user)
{
    auto* sums = static_cast<Fe_Bedding_Sums*>(user);
    if (!item || item->kind != 1 || !item->client || !sums) return 1;
    const auto* def = static_cast<const Fe_SpringDefinition*>(item->client);
    Geometry g;
    if (!spring_geometry(def, 0.5 * (item->rel_start + item->rel_end), *sums->values, &g))
        return 1;
    double c = 1.0, sn = 0.0;
    if (std::fabs(g.angle[0]) >= 1e-5) {
        c = std::cos(g.angle[0]);
        sn = std::sin(g.angle[0]);
    }
    const double dy = g.point[1] - sums->values->yM, dz = g.point[2] - sums->values->zM;
    const double y = c * dy + sn * dz, z = c * dz - sn * dy;
    const double* k = g.k;
    sums->ku += k[0];
    sums->kyy += k[2] * sn * sn + k[1] * c * c;
    sums->kzz += k[2] * c * c + k[1] * sn * sn;
    sums->kphi += k[3] + k[2] * y * y + k[1] * z * z;
    sums->kry += k[5] * sn * sn + k[4] * c * c;
    sums->krz += k[4] * sn * sn + k[5] * c * c;
    ++sums->count;
    return 1;
}

void Fe_Bedding_Walk(ClcBrel_SectionData* s, Fe_Bedding_Sums* sums)
{
    ClcBrel_Walk_Springs(s, Fe_Add_Bedding_Stiffness, sums);
}

void Fe_Bedding_Limits(ClcBrel_SectionData* s, const Fe_SectionRecord* r,
                       const Fe_SectionValues* v, double L, double* Lb, double* Lt)
{
    Fe_Bedding_Sums b{};
    b.values = v;
    Fe_Bedding_Walk(s, &b);
    if (b.count < 1) return;
    const double sb = 0.02 * L;
    const double C = g_fe.subdiv.elastic_factor > 0 ? g_fe.subdiv.elastic_factor : 1.0;
    const int o = g_fe.options;
    const double E = r->Ed, G = r->Gd;
    auto lower = [&](double* Lx, double lambda) {
        if (C < *Lx * lambda) *Lx = std::min(*Lx, std::max(C / lambda, sb));
    };
    const double EI = E * (v->Iy + v->Iz) / 2;
    if ((o & FE_OPT_AXIAL) && b.ku > 0.0001 && E * v->A > 0)
        lower(Lt, std::sqrt(b.ku / (E * v->A)));
    if ((o & (FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY)) && b.kyy + b.kzz > 0.0002 && EI > 0)
        lower(Lb, std::pow((b.kyy + b.kzz) * 0.125 / EI, 0.25));
    if ((o & FE_OPT_WARPING) && b.kphi > 0.0001) {
        const double cm = std::max(v->CM, Fe_Warping_Bound(r, v, 100.0));
        const double GIT = G * v->IT;
        if (GIT * GIT < 4 * b.kphi * E * cm && E * cm > 0) lower(Lt, std::pow(b.kphi / (E * cm), 0.25));
    } else if ((o & FE_OPT_TORSION) && b.kphi > 0.0001 && G * v->IT > 0) {
        lower(Lt, std::sqrt(b.kphi / (G * v->IT)));
    }
    if ((o & (FE_OPT_BENDING_XZ | FE_OPT_BENDING_XY)) && b.kry + b.krz > 0.0002 && EI > 0)
        lower(Lt, std::cbrt((b.kry + b.krz) * 0.5 / EI));
}
