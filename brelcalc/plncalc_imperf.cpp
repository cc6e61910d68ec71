// Transformations of the beam element built from the initial deformation of
// a column: the rigid offset of one element end by its lateral imperfection
// ordinates (used for the support stiffness in second order) and the
// transformations of a whole element into its imperfect position and back,
// and the bow of the initial deformation within an element: the axial
// force's and the bending moments' action on it.
#include <cstring>

#include "brelcalc/fekernel.h"
#include "brelcalc/fetables.h"
#include "brelcalc/fetrans.h"
#include "brelcalc/plncalc_intern.h"

namespace {

const int kIdx[FE_NC] = {0, 1, 2, 3, 4, 5, 6};

Fe_Transform_Layout transform_layout(int flags, double L)
{
    Fe_Transform_Layout sp{};
    sp.flags = flags;
    sp.L = L;
    sp.idx = kIdx;
    sp.n = FE_NC;
    return sp;
}

}  // namespace

void Fe_Node_Offset_Transform(const Fe_ColumnState* cs, double* A, int node)
{
    Set_Identity(A, FE_NC);
    if (!cs || !(cs->flags & 0x20)) return;
    const double* imp = cs->imp + (node <= 0 ? 0 : FE_NC);
    Fe_Transform_Layout sp = transform_layout(FE_TR_IDENTITY | FE_TR_OFFSETS, 0.0);
    sp.ey0 = imp[1];
    sp.ez0 = imp[2];
    Fe_Build_Node_Transform(&sp, A);
}

// T_imp: the rigid offsets of both ends (steps bit 1), the chord inclination
// between the offset ends and the turn by the mean twist; T_imp,inv the same
// steps reversed with negated values.
void Fe_Imperfection_Transform(const Fe_ColumnState* cs, double* Timp, double* Timp_inv,
                               double L, int steps)
{
    if (!cs) return;
    const double* i1 = cs->imp;
    const double* i2 = cs->imp + FE_NC;
    const bool twist = fe_active(3);
    const double mean = twist ? 0.5 * (i1[3] + i2[3]) : 0.0;
    auto offsets = [&](Fe_Transform_Layout& sp, double sign) {
        sp.ey0 = sign * i1[1];
        sp.ez0 = sign * i1[2];
        sp.ey1 = sign * i2[1];
        sp.ez1 = sign * i2[2];
    };
    if (Timp) {
        bool first = true;
        if (steps & 1) {
            Fe_Transform_Layout sp = transform_layout(FE_TR_IDENTITY | FE_TR_OFFSETS, L);
            offsets(sp, 1.0);
            Fe_Build_Element_Transform(&sp, Timp, nullptr);
            first = false;
        }
        Fe_Transform_Layout sp = transform_layout(FE_TR_CHORD | (first ? FE_TR_IDENTITY : 0), L);
        offsets(sp, 1.0);
        Fe_Build_Element_Transform(&sp, Timp, nullptr);
        if (twist) {
            sp = transform_layout(FE_TR_ROT_X, L);
            sp.a0 = sp.a1 = mean;
            Fe_Build_Element_Transform(&sp, Timp, nullptr);
        }
    }
    if (Timp_inv) {
        bool first = true;
        if (twist) {
            Fe_Transform_Layout sp = transform_layout(FE_TR_IDENTITY | FE_TR_ROT_X, L);
            sp.a0 = sp.a1 = -mean;
            Fe_Build_Element_Transform(&sp, Timp_inv, nullptr);
            first = false;
        }
        Fe_Transform_Layout sp = transform_layout(FE_TR_CHORD | (first ? FE_TR_IDENTITY : 0), L);
        offsets(sp, -1.0);
        Fe_Build_Element_Transform(&sp, Timp_inv, nullptr);
        if (steps & 1) {
            sp = transform_layout(FE_TR_OFFSETS, L);
            offsets(sp, -1.0);
            Fe_Build_Element_Transform(&sp, Timp_inv, nullptr);
        }
    }
}

const double* Fe_Column_Imperfection(const Fe_SectionRecord* r, Fe_ColumnState* cs)
{
    if (!r || !cs || !(g_fe.order & 1) || !(cs->flags & 0x20)) return nullptr;
    if (!(cs->flags & 0x10000)) {
        cs->timp.resize(2 * FE_NE * FE_NE);
        Fe_Imperfection_Transform(cs, cs->timp.data(), cs->timp.data() + FE_NE * FE_NE,
                                  r->length, 255);
        cs->flags |= 0x10000;
    }
    return cs->timp.data();
}

// M turns the loads given in the straight beam's axes into the axes of the
// element between its offset ends: first by minus the mean twist, then by the
// chord inclination of the negated lateral ordinates.  Forces go with M,
// imposed displacements with M^T.
void Fe_Transform_Loads_Imperfect(const Fe_SectionRecord* r, Fe_ColumnState* cs)
{
    if (!r || !cs || !(cs->flags & 0x20) || (cs->flags & 0x20000)) return;
    cs->flags |= 0x20000;
    if (!(cs->flags & (2 | 4 | 8))) return;
    const double* i1 = cs->imp;
    const double* i2 = cs->imp + FE_NC;
    double M[FE_NE * FE_NE];
    bool first = true;
    if (fe_active(3)) {
        Fe_Transform_Layout sp = transform_layout(FE_TR_IDENTITY | FE_TR_ROT_X, 0.0);
        sp.a0 = sp.a1 = -0.5 * (i1[3] + i2[3]);
        Fe_Build_Element_Transform(&sp, M, nullptr);
        first = false;
    }
    Fe_Transform_Layout sp = transform_layout(FE_TR_CHORD | (first ? FE_TR_IDENTITY : 0), r->length);
    sp.ey0 = -i1[1];
    sp.ez0 = -i1[2];
    sp.ey1 = -i2[1];
    sp.ez1 = -i2[2];
    Fe_Build_Element_Transform(&sp, M, nullptr);
    double t[FE_NE];
    if (cs->flags & 2) {
        Mat_Vec_Square(M, FE_NE, &cs->ql[0][0], t, FE_NE);
        Copy_Vector(t, &cs->ql[0][0], FE_NE);
    }
    if (cs->flags & 4) {
        Mat_Vec_Square(M, FE_NE, cs->pl, t, FE_NE);
        Copy_Vector(t, cs->pl, FE_NE);
    }
    if (cs->flags & 8) {
        MatT_Vec_Square(M, FE_NE, cs->ui, t, FE_NE);
        Copy_Vector(t, cs->ui, FE_NE);
    }
}

bool Fe_Bow_Within_Element(const Fe_SectionRecord* r, const Fe_ColumnState* cs, double* d)
{
    std::memset(d, 0, sizeof(double) * FE_NE);
    if (!r || !cs || !(cs->flags & 0x20) || r->length <= 0.0) return false;
    const double* i1 = cs->imp;
    const double* i2 = cs->imp + FE_NC;
    const double sv = (i2[1] - i1[1]) / r->length;  // chord slope of v
    const double sw = (i2[2] - i1[2]) / r->length;  // chord slope of w
    // phi_z = v', phi_y = -w': the end slopes less those of the chord.
    d[5] = i1[5] - sv;
    d[FE_NC + 5] = i2[5] - sv;
    d[4] = i1[4] + sw;
    d[FE_NC + 4] = i2[4] + sw;
    return d[4] != 0.0 || d[5] != 0.0 || d[FE_NC + 4] != 0.0 || d[FE_NC + 5] != 0.0;
}

void Fe_Add_Bow_Forces(ClcBrel_SectionData* s, const Fe_ColumnState* cs, double sign, double* f)
{
    if (!(g_fe.order & 1) || g_fe.pass < 1 || !s || !cs) return;
    const Fe_SectionRecord* r = fe_record(s);
    double d[FE_NE];
    if (!Fe_Bow_Within_Element(r, cs, d)) return;
    // Only the axial force acts on the bow here.  The moments' coupling of
    // bending and twist is not taken: the element lies on its chord in the
    // imperfect geometry, where the kinks between the chords turn the
    // bending moments into the torque M_y v0'' (M_z w0'') that the bow gives,
    // and Fe_Bow_Torque moves that torque from the nodes into the elements.
    double Kn[FE_NE * FE_NE];
    Fe_Axial_Geometric_Stiffness(s, cs->er, Kn);
    for (int i = 0; i < FE_NE; ++i) {
        double sum = 0.0;
        for (int k = 0; k < FE_NE; ++k) sum += Kn[i * FE_NE + k] * d[k];
        f[i] += sign * sum;
    }
}

namespace {

// Cubic Hermite interpolation on [0, 1] of end values and slopes.
double hermite(double t, double f1, double d1, double f2, double d2)
{
    const double t2 = t * t, t3 = t2 * t;
    return (1 - 3 * t2 + 2 * t3) * f1 + (t - 2 * t2 + t3) * d1 + (3 * t2 - 2 * t3) * f2 + (t3 - t2) * d2;
}

}  // namespace

bool Fe_Bow_Torque(ClcBrel_SectionData* s, const Fe_ColumnState* cs, Fe_BowTorque* out)
{
    std::memset(out, 0, sizeof *out);
    if (!(g_fe.order & 1) || g_fe.pass < 1 || !s || !cs || !fe_active(3)) return false;
    const Fe_SectionRecord* r = fe_record(s);
    double d[FE_NE];
    if (!Fe_Bow_Within_Element(r, cs, d)) return false;
    const double L = r->length;
    const Fe_EndRecord* er = cs->er;
    // The bow relative to the chord: v0 = Hermite(0, L d_z1, 0, L d_z2) with
    // phi_z = v', w0 = Hermite(0, -L d_y1, 0, -L d_y2) with phi_y = -w'.
    const double v1 = d[5], v2 = d[FE_NC + 5], w1 = -d[4], w2 = -d[FE_NC + 4];
    auto curvature = [L](double t, double a, double b) { return (a * (6 * t - 4) + b * (6 * t - 2)) / L; };
    // The torque per length on the bow in load sign, the line load that the
    // moment-twist terms of the geometric stiffness give to the bow.
    auto torque = [&](double t) {
        const double My = hermite(t, er[0].F[4], er[0].dF[4], er[1].F[4], er[1].dF[4]);
        const double Mz = hermite(t, er[0].F[5], er[0].dF[5], er[1].F[5], er[1].dF[5]);
        return -(My * curvature(t, v1, v2) + Mz * curvature(t, w1, w2));
    };
    out->m[0] = torque(0.0);
    out->m[1] = torque(1.0);
    // Its consistent nodal loads with the twist functions of the element:
    // linear, or cubic with the bimoments on theta = -phi_x' when the
    // section warps.
    const bool warp = fe_warping() && fe_active(6);
    const double* wt = FE_INT_FACTOR_LINE7.values;
    const double* xs = FE_INT_POINT_LINE7.values;
    for (int i = 0; i < 7; ++i) {
        const double t = xs[i], q = torque(t) * wt[i] * L, t2 = t * t, t3 = t2 * t;
        if (warp) {
            out->f[3] += q * (1 - 3 * t2 + 2 * t3);
            out->f[6] -= q * L * (t - 2 * t2 + t3);
            out->f[FE_NC + 3] += q * (3 * t2 - 2 * t3);
            out->f[FE_NC + 6] -= q * L * (t3 - t2);
        } else {
            out->f[3] += q * (1 - t);
            out->f[FE_NC + 3] += q * t;
        }
    }
    // The chords' kinks already put in the torque of the moments at the
    // nodes: the bow's turn against the chord at each end (integrating m by
    // parts), which the element's own load replaces.
    out->turn[0] = er[0].F[4] * v1 + er[0].F[5] * w1;
    out->turn[1] = er[1].F[4] * v2 + er[1].F[5] * w2;
    out->f[3] -= out->turn[0];
    out->f[FE_NC + 3] += out->turn[1];
    return true;
}

void Fe_Bow_Torque_In_Records(ClcBrel_SectionData* s, Fe_ColumnState* cs)
{
    Fe_BowTorque bt;
    if (!Fe_Bow_Torque(s, cs, &bt)) return;
    const double L = fe_record(s)->length;
    for (int n = 0; n < 2; ++n) {
        Fe_EndRecord& er = cs->er[n];
        er.F[3] += bt.turn[n];
        er.dF[3] -= L * bt.m[n];
        if (fe_active(6)) er.dF[6] += L * bt.turn[n];
    }
}
