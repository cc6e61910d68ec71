// Hand-over of a check's result to the caller's target of the check group.
#include "kalkextr/extr/appextr.h"

namespace {
Nachweis* g_current = nullptr;
}

Nachweis* Get_Hand_Over_Check() { return g_current; }

int Hand_Over_Nachweis_Result(Nachweisdaten* nwdata, Nachweis* check, NachweisResult* result,
                              NachweisGruppeResult* target, Nachweis_HandOver_Fn hand_over)
{
    if (!nwdata || !check || !result || !target) return 0;
    const ResultMatrixPair* chk = &result->check_extremes;
    const int n_nw = chk->cols > 0 ? chk->cols : 0;
    const int n = target->n_points < result->n_pnt ? target->n_points : result->n_pnt;
    // Records go along only when both sides keep them.
    ExtrInfo* tinfo = (result->check_info && target->info) ? target->info : nullptr;
    Nachweis* previous = g_current;
    g_current = check;
    for (int i = 0; i < n; ++i) {
        if (hand_over && Nachweis_Point_Takes_Part(nwdata, i)) {
            double* trow = target->values + size_t(i) * target->stride;
            int first = target->has_data;
            for (int sign = 0; sign < 2; ++sign) {
                const double* block = sign ? MinMax_Max_Row(chk, i) : MinMax_Min_Row(chk, i);
                if (!block) break;
                for (int k = 0; k < n_nw; ++k) {
                    ExtrInfoCell* cell =
                        result->check_info ? ExtrInfo_Get_Cell(result->check_info, i, k, sign) : nullptr;
                    target->flags[i] |= hand_over(first, nwdata, i, block + size_t(k) * n_nw, trow, cell, tinfo);
                    first = 1;
                }
            }
        }
        target->flags[i] |= result->flags[i];
    }
    target->has_data = 1;
    g_current = previous;
    return 1;
}
