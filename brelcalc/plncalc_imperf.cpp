// Transformations of the beam element built from the initial deformation of
// a column: the rigid offset of one element end by its lateral imperfection
// ordinates (used for the support stiffness in second order) and the
// transformations of a whole element into its imperfect position and back.
#include <cstring>

#include "brelcalc/fekernel.h"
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
