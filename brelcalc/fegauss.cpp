// Gauss integration drivers (see fegauss.h).  They allocate nothing: the
// coefficient sets live here for the whole run.
#include "brelcalc/fegauss.h"

namespace {

constexpr int kArrays = 9;
constexpr int kArraySize = 36;
constexpr int kMaxGroups = 6;
constexpr int kMaxDeriv = 3;

struct CoefSet {
    double data[kArrays][kArraySize];
    double* ptr[kArrays];
    int flags[16];
};

CoefSet g_setA;  // matrix coefficients; vector coefficients of the vector driver
CoefSet g_setB;  // vector coefficients of the combined driver

void bind(CoefSet& s)
{
    for (int i = 0; i < kArrays; ++i) s.ptr[i] = s.data[i];
}

// Clears the entries a rule reads (its groups' pairs or groups) of the
// arrays it uses; what lies beyond is never read with that rule.
void clear_arrays(CoefSet& s, int arrays, int entries)
{
    if (entries > kArraySize) entries = kArraySize;
    for (int a = 0; a < arrays; ++a) {
        for (int i = 0; i < entries; ++i) s.data[a][i] = 0.0;
        s.flags[a] = 0;
    }
}

// w * L^(1 - order); 1/L is taken as 0 for L = 0.
double length_factor(double w, double L, int order)
{
    double inv = L != 0.0 ? 1.0 / L : 0.0;
    switch (1 - order) {
    case 1: return w * L;
    case 0: return w;
    default: {
        double s = w;
        for (int p = order - 1; p > 0; --p) s *= inv;
        return s;
    }
    }
}

bool rule_ok(const Fe_Integration_Rule* rule)
{
    return rule && rule->weights && rule->positions && rule->nderiv >= 0 &&
           rule->nderiv <= kMaxDeriv && rule->ngroups >= 0 && rule->ngroups <= kMaxGroups &&
           (rule->ngroups == 0 || rule->groups);
}

void prepare_fields(const Fe_Integration_Rule* rule, const double* dofs, int point)
{
    double* fields = Fe_Field_Buffer();
    int n = rule->field_length < FE_FIELD_BUFFER_SIZE ? rule->field_length : FE_FIELD_BUFFER_SIZE;
    for (int i = 0; i < n; ++i) fields[i] = 0.0;
    if (dofs) Fe_Interpolate_At_Gauss_Point(rule->groups, rule->ngroups, dofs, point);
}

void accumulate_vector(const Fe_Integration_Rule* rule, int point, double w, double L, int count,
                       const CoefSet& s, double* f)
{
    int m = count & ~FE_COEF_DIAGONAL;
    if (m > rule->nderiv) m = rule->nderiv;
    for (int k = 0; k < m; ++k) {
        if (!(s.flags[k] & FE_COEF_IN_USE)) continue;
        double sk = length_factor(w, L, k);
        for (int g = 0; g < rule->ngroups; ++g) {
            double c = s.data[k][g];
            const Fe_Field_Group* grp = rule->groups[g];
            if (c == 0.0 || !grp || !grp->dofs || grp->nf < 1) continue;
            const Fe_Table* t = grp->tables[k];
            if (!t) continue;
            const double* row = t->values + point * t->row_length;
            double cs = c * sk;
            for (int j = 0; j < grp->nf; ++j) f[grp->dofs[j]] += row[j] * cs;
        }
    }
}

void accumulate_matrix(const Fe_Integration_Rule* rule, int point, double w, double L, int count,
                       const CoefSet& s, double* K)
{
    const int nd = rule->nderiv, ng = rule->ngroups, n = rule->ndofs;
    int m = count & ~FE_COEF_DIAGONAL;
    if (m > nd) m = nd;
    bool diag_orders = (count & FE_COEF_DIAGONAL) != 0;
    for (int a = 0; a < m; ++a) {
        int b0 = diag_orders ? a : 0, b1 = diag_orders ? a + 1 : m;
        for (int b = b0; b < b1; ++b) {
            int slot = a * nd + b;
            int flag = s.flags[slot];
            if (!(flag & FE_COEF_IN_USE)) continue;
            const double* D = s.data[slot];
            double sab = length_factor(w, L, a + b);
            for (int g1 = 0; g1 < ng; ++g1) {
                const Fe_Field_Group* p = rule->groups[g1];
                if (!p || !p->dofs || p->nf < 1 || !p->tables[a]) continue;
                const double* ra = p->tables[a]->values + point * p->tables[a]->row_length;
                int g2a = (flag & FE_COEF_DIAGONAL) ? g1 : 0;
                int g2b = (flag & FE_COEF_DIAGONAL) ? g1 + 1 : ng;
                for (int g2 = g2a; g2 < g2b; ++g2) {
                    double d = D[g1 * ng + g2];
                    const Fe_Field_Group* q = rule->groups[g2];
                    if (d == 0.0 || !q || !q->dofs || q->nf < 1 || !q->tables[b]) continue;
                    const double* rb = q->tables[b]->values + point * q->tables[b]->row_length;
                    double ds = d * sab;
                    for (int j1 = 0; j1 < p->nf; ++j1) {
                        double r1 = ra[j1] * ds;
                        if (r1 == 0.0) continue;
                        double* Krow = K + p->dofs[j1] * n;
                        for (int j2 = 0; j2 < q->nf; ++j2) Krow[q->dofs[j2]] += rb[j2] * r1;
                    }
                }
            }
        }
    }
}

}  // namespace

void Fe_Integrate_Vector(const Fe_Integration_Rule* rule, Fe_Vector_Callback callback,
                         void* user, double L, const double* dofs, double* f)
{
    if (!rule || !f) return;
    for (int i = 0; i < rule->ndofs; ++i) f[i] = 0.0;
    if (!rule_ok(rule) || !callback) return;
    bind(g_setA);
    for (int i = 0; i < rule->npoints; ++i) {
        double w = rule->weights[i], xi = rule->positions[i];
        prepare_fields(rule, dofs, i);
        clear_arrays(g_setA, rule->nderiv, rule->ngroups);
        int m = callback(i, xi, Fe_Field_Buffer(), user, g_setA.ptr, g_setA.flags);
        accumulate_vector(rule, i, w, L, m, g_setA, f);
    }
}

void Fe_Integrate_Matrix(const Fe_Integration_Rule* rule, Fe_Matrix_Callback callback,
                         void* user, double L, const double* dofs, double* K)
{
    if (!rule || !K) return;
    for (int i = 0; i < rule->ndofs * rule->ndofs; ++i) K[i] = 0.0;
    if (!rule_ok(rule) || !callback) return;
    bind(g_setA);
    const int nd = rule->nderiv;
    for (int i = 0; i < rule->npoints; ++i) {
        double w = rule->weights[i], xi = rule->positions[i];
        prepare_fields(rule, dofs, i);
        clear_arrays(g_setA, nd * nd, rule->ngroups * rule->ngroups);
        int m = callback(i, xi, Fe_Field_Buffer(), user, g_setA.ptr, g_setA.flags, nd);
        accumulate_matrix(rule, i, w, L, m, g_setA, K);
    }
}

int Fe_Integrate_Matrix_And_Vector(const Fe_Integration_Rule* rule,
                                   Fe_Combined_Callback callback, void* user, double L,
                                   const double* dofs, double* K, double* f)
{
    if (!rule || !K || !f) return 0;
    for (int i = 0; i < rule->ndofs * rule->ndofs; ++i) K[i] = 0.0;
    for (int i = 0; i < rule->ndofs; ++i) f[i] = 0.0;
    if (!rule_ok(rule) || !callback) return rule->npoints;
    bind(g_setA);
    bind(g_setB);
    const int nd = rule->nderiv;
    for (int i = 0; i < rule->npoints; ++i) {
        double w = rule->weights[i], xi = rule->positions[i];
        prepare_fields(rule, dofs, i);
        clear_arrays(g_setA, nd * nd, rule->ngroups * rule->ngroups);
        clear_arrays(g_setB, nd, rule->ngroups);
        int mc = 0, vc = 0;
        int use = callback(i, xi, Fe_Field_Buffer(), user, &mc, g_setA.ptr, g_setA.flags, &vc,
                           g_setB.ptr, g_setB.flags, nd);
        if (!use) continue;
        accumulate_matrix(rule, i, w, L, mc, g_setA, K);
        accumulate_vector(rule, i, w, L, vc, g_setB, f);
    }
    return rule->npoints;
}
