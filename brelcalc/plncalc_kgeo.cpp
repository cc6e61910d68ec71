// Geometric stiffness of a prismatic element from tabulated integrals.  The
// coefficients of the second-order terms vary along the element as cubic
// Hermite interpolations of the end forces (and linearly for the load-height
// matrices), so the Gauss sum of each term is a combination of fixed blocks:
// for every pair of derivative orders and family kinds the integral of a
// basis function times the products of the shape rows.  The blocks depend on
// the element length only; a pass combines them with the end values.  This
// is the same integral as Fe_Integrate_Stiffness with FE_STIFF_SECOND (which
// stays the way for haunched sections).
#include <cstring>

#include "brelcalc/fekernel.h"
#include "brelcalc/fetables.h"
#include "brelcalc/plncalc_intern.h"

namespace {

enum Kind { HERMITE = 0, LINEAR = 1 };
enum Basis { H0, H1, H2, H3, L0, L1, NBASIS };

// One family's DOFs (component order, node 2 at 7 + c) and its table kind.
struct FamilyDofs {
    int nf;
    int dofs[4];
    Kind kind;
};
const FamilyDofs kW = {4, {2, 4, 9, 11}, HERMITE};
const FamilyDofs kV = {4, {1, 5, 8, 12}, HERMITE};
const FamilyDofs kTwarp = {4, {3, 6, 10, 13}, HERMITE};
const FamilyDofs kTplain = {2, {3, 10}, LINEAR};

const Fe_Table* table(Kind k, int order)
{
    if (k == HERMITE)
        return order == 0 ? &FE_INT_FUNCT_LINE7_HLINE2
                          : order == 1 ? &FE_INT_FUNCT_LINE7_dHLINE2 : &FE_INT_FUNCT_LINE7_d2HLINE2;
    return order == 0 ? &FE_INT_FUNCT_LINE7_LINE2 : order == 1 ? &FE_INT_FUNCT_LINE7_dLINE2 : nullptr;
}

double basis(int b, double x)
{
    const double x2 = x * x, x3 = x2 * x;
    switch (b) {
    case H0: return 1 - 3 * x2 + 2 * x3;
    case H1: return x - 2 * x2 + x3;
    case H2: return 3 * x2 - 2 * x3;
    case H3: return -x2 + x3;
    case L0: return 1 - x;
    default: return x;
    }
}

// w * L^(1 - order), as the Gauss driver weighs an order pair.
double length_factor(double w, double L, int order)
{
    const double inv = L != 0.0 ? 1.0 / L : 0.0;
    if (order == 0) return w * L;
    if (order == 1) return w;
    double s = w;
    for (int p = order - 1; p > 0; --p) s *= inv;
    return s;
}

// blocks[a][b][kind a][kind b][basis][4 x 4] for one element length.
struct Blocks {
    double L = -1.0;
    bool ready[3][3][2][2] = {};
    double v[3][3][2][2][NBASIS][16];
};

Blocks g_blocks;

const double* block(int a, int b, Kind ka, Kind kb, double L)
{
    if (g_blocks.L != L) {
        std::memset(g_blocks.ready, 0, sizeof g_blocks.ready);
        g_blocks.L = L;
    }
    double(&out)[NBASIS][16] = g_blocks.v[a][b][ka][kb];
    if (!g_blocks.ready[a][b][ka][kb]) {
        std::memset(out, 0, sizeof out);
        const Fe_Table* ta = table(ka, a);
        const Fe_Table* tb = table(kb, b);
        if (ta && tb) {
            const int na = ka == HERMITE ? 4 : 2, nb = kb == HERMITE ? 4 : 2;
            for (int p = 0; p < 7; ++p) {
                const double xi = FE_INT_POINT_LINE7.values[p];
                const double s = length_factor(FE_INT_FACTOR_LINE7.values[p], L, a + b);
                const double* ra = ta->values + p * ta->row_length;
                const double* rb = tb->values + p * tb->row_length;
                for (int q = 0; q < NBASIS; ++q) {
                    const double f = s * basis(q, xi);
                    for (int i = 0; i < na; ++i)
                        for (int j = 0; j < nb; ++j) out[q][i * 4 + j] += f * ra[i] * rb[j];
                }
            }
        }
        g_blocks.ready[a][b][ka][kb] = true;
    }
    return &out[0][0];
}

struct Assembly {
    double* K;
    double L;
    const FamilyDofs* fam[3];  // W, V, T (null when not in the element)
    const double* D;           // from xi-DOFs (slopes d/dxi) back to the element DOFs

    // Adds the term of order pair (a, b) between families fa and fb whose
    // coefficient is sum c[q] * basis q over the given bases.
    void add(int a, int b, int fa, int fb, const double* c, int first, int count)
    {
        const FamilyDofs* A = fam[fa];
        const FamilyDofs* B = fam[fb];
        if (!A || !B) return;
        const double* bl = block(a, b, A->kind, B->kind, L);
        double m[16] = {};
        bool any = false;
        for (int q = 0; q < count; ++q) {
            const double cq = c[q];
            if (cq == 0.0) continue;
            any = true;
            const double* bq = bl + (first + q) * 16;
            for (int k = 0; k < 16; ++k) m[k] += cq * bq[k];
        }
        if (!any) return;
        for (int i = 0; i < A->nf; ++i) {
            const int a = A->dofs[i];
            for (int j = 0; j < B->nf; ++j) {
                const int b = B->dofs[j];
                K[a * FE_NE + b] += m[i * 4 + j] * (D[a] * D[b]);
            }
        }
    }
    void add_sym(int a, int b, int fa, int fb, const double* c, int first, int count)
    {
        add(a, b, fa, fb, c, first, count);
        add(b, a, fb, fa, c, first, count);
    }
};

}  // namespace

int Fe_Geometric_Stiffness(ClcBrel_SectionData* s, const Fe_EndRecord* er, const double* Hl1,
                           const double* Hl2, double* K)
{
    std::memset(K, 0, sizeof(double) * FE_NE * FE_NE);
    Fe_SectionRecord* r = s ? fe_record(s) : nullptr;
    if (!r || !er || r->haunch) return 0;
    enum { W = 0, V = 1, T = 2 };
    const double L = r->length;
    double D[FE_NE];
    for (int n = 0; n < 2; ++n) {
        double* d = D + n * FE_NC;
        d[0] = d[1] = d[2] = d[3] = 1.0;
        d[4] = -L;
        d[5] = L;
        d[6] = -L;
    }
    Assembly as{K, L, {fe_active(2) ? &kW : nullptr, fe_active(1) ? &kV : nullptr,
                       fe_active(3) ? (fe_warping() ? &kTwarp : &kTplain) : nullptr}, D};
    // Hermite coefficients of the end forces, per component.
    double F[FE_NC][4];
    for (int c = 0; c < FE_NC; ++c) {
        F[c][0] = er[0].F[c];
        F[c][1] = er[0].dF[c];
        F[c][2] = er[1].F[c];
        F[c][3] = er[1].dF[c];
    }
    if (fe_active(0)) {
        as.add(1, 1, W, W, F[0], H0, 4);
        as.add(1, 1, V, V, F[0], H0, 4);
    }
    if (Hl1 && Hl2) {
        auto h = [&](int i, int j, double sign, double* c) {
            c[0] = sign * Hl1[i * FE_NC + j];
            c[1] = sign * Hl2[i * FE_NC + j];
            return c;
        };
        double c[2];
        as.add(1, 1, W, W, h(4, 4, 1, c), L0, 2);
        as.add(1, 1, V, V, h(5, 5, 1, c), L0, 2);
        as.add_sym(1, 1, W, V, h(4, 5, -1, c), L0, 2);
        as.add(0, 0, T, T, h(3, 3, 1, c), L0, 2);
        as.add_sym(1, 0, W, T, h(3, 4, -1, c), L0, 2);
        as.add_sym(1, 0, V, T, h(3, 5, 1, c), L0, 2);
    }
    // Lateral-torsional coupling of the bending moments.
    as.add_sym(2, 0, W, T, F[5], H0, 4);
    as.add_sym(2, 0, V, T, F[4], H0, 4);
    if (g_fe.options & FE_OPT_WAGNER) {
        Fe_SectionValues v = r->start;
        Fe_Turn_Section_Values(r, &v);
        double k[4];
        for (int q = 0; q < 4; ++q) {
            k[q] = F[0][q] * v.v22 + F[4][q] * v.v24 - F[5][q] * v.v23;
            if (fe_warping()) k[q] += F[6][q] * v.romega;
        }
        as.add(1, 1, T, T, k, H0, 4);
    }
    return 1;
}
