// Getter wrappers and the per-point pass of the check-type callbacks.
#include "kalkextr/extr/appextr.h"

namespace {

const NachweisTyp_GetResult* getter_of(void* call)
{
    auto* c = static_cast<Result_Getter_Call*>(call);
    return c ? c->getter : nullptr;
}

}  // namespace

int Call_Lastfall_Result_Getter(Lastfall* lastfall, void* call, ResultMatrix* out)
{
    const NachweisTyp_GetResult* g = getter_of(call);
    if (!g || !g->lastfall || !lastfall) return 0;
    auto* c = static_cast<Result_Getter_Call*>(call);
    return g->lastfall(lastfall->header.number, lastfall->header.id, g->user, c->index, out);
}

int Call_Lastkollektiv_Result_Getter(Lastkollektiv* lk, void* call, ResultMatrix* out)
{
    const NachweisTyp_GetResult* g = getter_of(call);
    if (!g || !g->lastkollektiv || !lk) return 0;
    auto* c = static_cast<Result_Getter_Call*>(call);
    return g->lastkollektiv(lk->header.number, lk->header.id, g->user, c->index, out);
}

int Call_Third_Result_Getter(Einwirkung* einwirkung, void* call, ResultMatrixPair* out)
{
    const NachweisTyp_GetResult* g = getter_of(call);
    if (!g || !g->third || !einwirkung) return 0;
    auto* c = static_cast<Result_Getter_Call*>(call);
    return g->third(einwirkung->header.number, einwirkung->header.id, g->user, c->index, out);
}

int Call_Node_Lastfall_Result_Getter(Lastfall* lastfall, void* call, ResultMatrix* out)
{
    const NachweisTyp_GetResult* g = getter_of(call);
    if (!g || !g->node_lastfall || !lastfall) return 0;
    auto* c = static_cast<Result_Getter_Call*>(call);
    return g->node_lastfall(lastfall->header.number, lastfall->header.id, c->node, g->user, c->index,
                            out);
}

int Call_Node_Lastkollektiv_Result_Getter(Lastkollektiv* lk, void* call, ResultMatrix* out)
{
    const NachweisTyp_GetResult* g = getter_of(call);
    if (!g || !g->node_lastkollektiv || !lk) return 0;
    auto* c = static_cast<Result_Getter_Call*>(call);
    return g->node_lastkollektiv(lk->header.number, lk->header.id, c->node, g->user, c->index, out);
}

int Call_Node_Third_Result_Getter(Einwirkung* einwirkung, void* call, ResultMatrixPair* out)
{
    const NachweisTyp_GetResult* g = getter_of(call);
    if (!g || !g->node_third || !einwirkung) return 0;
    auto* c = static_cast<Result_Getter_Call*>(call);
    return g->node_third(einwirkung->header.number, einwirkung->header.id, c->node, g->user, c->index,
                         out);
}

int Nachweis_Point_Takes_Part(const Nachweisdaten* nwdata, int point)
{
    const NachweisTyp* typ = nwdata ? nwdata->param : nullptr;
    if (!typ || !typ->point_ids || point < 0 || point >= typ->n_pnt) return 1;
    const int id = typ->point_ids[point];
    if (id < 0 || id >= typ->n_int || !nwdata->desc_ints) return 1;
    return (nwdata->desc_ints[id] & 1) != 0;
}

void Apply_Point_Callbacks(Nachweisdaten* nwdata, int* flags, const ResultMatrixPair* pair,
                           Nachweis_Value_Fn per_value, Nachweis_Point_Fn per_point)
{
    if (!pair || !flags || (!per_value && !per_point)) return;
    const int n = pair->cols > 0 ? pair->cols : 0;
    for (int i = 0; i < pair->rows; ++i) {
        if (!Nachweis_Point_Takes_Part(nwdata, i)) continue;
        const double* mn = MinMax_Min_Row(pair, i);
        const double* mx = MinMax_Max_Row(pair, i);
        if (per_value && n > 0 && mn && mx) {
            for (int k = 0; k < n; ++k) flags[i] |= per_value(nwdata, i, &flags[i], mn + size_t(k) * n);
            for (int k = 0; k < n; ++k) flags[i] |= per_value(nwdata, i, &flags[i], mx + size_t(k) * n);
        }
        if (per_point) flags[i] |= per_point(nwdata, i, &flags[i], n, mn, mx);
    }
}
