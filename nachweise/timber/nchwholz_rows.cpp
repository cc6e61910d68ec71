// nchwholz_rows.cpp - the row helpers and the modification-factor grouping
// shared by the two timber writers.
#include "nachweise/timber/nchwholz_rows.h"

#include "nachweise/model/nchwlists.h"

#include <cmath>
#include <cstdlib>

// Resolves rule rows to their actions, writes factor rows and sorts rows into cases by
// modification factor. The row array inside the returned cases belongs to the caller, who has to
// free it.
const NchwEinwirkungEntry* Holz_Row_Action(const NchwExtremierung* e, int id)
{
    if (e->param[2] == 0) return Find_NchwEinwirkung(id);
    const NchwLastfallEntry* l = Find_NchwLastfall(id);
    return l ? l->action : nullptr;
}

void Holz_Write_Rows(std::FILE* f, const NchwExtremierung* e)
{
    for (int r = 0; r < e->row_count; ++r)
        std::fprintf(f, "        %d %f %f %f %f /\n", e->rows[r].id, e->rows[r].psi_dom, e->rows[r].psi_sub,
                     e->rows[r].gamma_sup, e->rows[r].gamma_inf);
}

void Holz_Write_Short_Row(std::FILE* f, int id, const HolzFactors& x)
{
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", id, x.pd, x.ps, x.gs, x.gi);
}

NchwKmodCases Holz_Form_Kmod_Cases(const NchwExtremierung* e, double (*kmod_of)(const NchwEinwirkungEntry*))
{
    NchwKmodCases c{};
    const int n = e ? e->row_count : 0;
    if (n <= 0) return c;
    c.row_case = static_cast<int*>(std::calloc(static_cast<size_t>(n), sizeof(int)));
    double* kmod = static_cast<double*>(std::calloc(static_cast<size_t>(n), sizeof(double)));
    if (!c.row_case || !kmod) {
        // After a failed allocation the cases stay empty; with count 0 the loops over the cases
        // never touch the null row_case.
        std::free(kmod);
        std::free(c.row_case);
        c.row_case = nullptr;
        return c;
    }
    for (int r = 0; r < n; ++r) {
        const NchwEinwirkungEntry* a = Holz_Row_Action(e, e->rows[r].id);
        kmod[r] = a ? kmod_of(a) : 0.01;
    }
    double t = 0.0;
    for (int k = 1; k <= 6; ++k) {
        int best = -1;
        // Picks the smallest factor above the last case: 0.9, 0.6, 0.8, 0.6 give the cases 3, 1,
        // 2, 1. A factor of 0 never exceeds t and leaves its row in no case.
        for (int r = 0; r < n; ++r)
            if (kmod[r] > t && (best < 0 || kmod[r] < kmod[best])) best = r;
        if (best < 0) break;
        const double m = kmod[best];
        for (int r = 0; r < n; ++r)
            if (std::fabs(kmod[r] - m) <= 0.0001) c.row_case[r] = k;
        c.kmod[k - 1] = m;
        c.count = k;
        // Raising t past the tolerance keeps nearly equal factors from opening another case.
        t = m + 0.0001;
    }
    std::free(kmod);
    return c;
}
