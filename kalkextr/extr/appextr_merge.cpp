// Merges of the per-level results of a check into the check's result.
#include "kalkextr/extr/appextr_result.h"

#include "kalkextr/combine/minmax.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/kxalloc.h"

#include <algorithm>

namespace {

// The flag words travel with the check extremes; without check values the
// masked kernels have nothing to copy, so the words are carried here.
void carry_flags(const int* sel, int* flags, int n_pnt, bool envelope)
{
    for (int i = 0; i < n_pnt; ++i)
        if (sel[i]) flags[i] = envelope ? (flags[i] | sel[i]) : sel[i];
}

int merge_pairs(const ResultMatrixPair* ext, const ExtrInfo* info, const ResultMatrixPair* chk,
                const ExtrInfo* chk_info, const int* sel, int n_pnt, NachweisResult* r)
{
    Settle_Lastkollektiv_Origins(r);
    const bool envelope = r->has_data != 0;
    const bool rec = info && r->info;
    const bool chk_rec = chk_info && r->check_info;
    if (!envelope) {
        if (rec)
            MinMax_Set_From_MinMax_Info(ext, 0, ext->cols, &r->extremes, 0, 0, 1.0, 1.0, info, r->info);
        else
            MinMax_Set_From_MinMax(ext, 0, ext->cols, &r->extremes, 0, 0, 1.0, 1.0);
    } else {
        if (rec)
            MinMax_Envelope_Info(ext, 0, ext->cols, &r->extremes, 0, 0, 1.0, 1.0, info, r->info);
        else
            MinMax_Envelope(ext, 0, ext->cols, &r->extremes, 0, 0, 1.0, 1.0);
    }
    if (chk->cols > 0) {
        if (!envelope) {
            if (chk_rec)
                MinMax_Set_From_MinMax_Masked_Info(chk, 0, chk->cols, &r->check_extremes, 0, 0, sel,
                                                   r->flags, chk_info, r->check_info);
            else
                MinMax_Set_From_MinMax_Masked(chk, 0, chk->cols, &r->check_extremes, 0, 0, sel, r->flags);
        } else {
            if (chk_rec)
                MinMax_Envelope_Masked_Info(chk, 0, chk->cols, &r->check_extremes, 0, 0, sel, r->flags,
                                            chk_info, r->check_info);
            else
                MinMax_Envelope_Masked(chk, 0, chk->cols, &r->check_extremes, 0, 0, sel, r->flags);
        }
    } else {
        carry_flags(sel, r->flags, n_pnt < r->n_pnt ? n_pnt : r->n_pnt, envelope);
    }
    r->has_data = 1;
    return 1;
}

// The table of leading values of a result that holds data, made at the
// first call; null without the shortcuts or for other column counts.
double* leading(NachweisResult* r, int n_lf)
{
    if (!Check_Run_Shortcuts() || n_lf <= 0 || r->extremes.cols != n_lf || !r->extremes.data) return nullptr;
    if (!r->leading) {
        const size_t count = size_t(r->extremes.rows > 0 ? r->extremes.rows : 0) * 2 * size_t(n_lf);
        r->leading = static_cast<double*>(KX_MALLOC("NachweisResult", count > 0 ? count * sizeof(double) : 1));
        if (!r->leading) return nullptr;
        MinMax_Leading_Values(&r->extremes, n_lf, r->leading);
    }
    return r->leading;
}

// The same for the check extremes, whose points without a flag have none.
double* check_leading(NachweisResult* r, int n_nw)
{
    const ResultMatrixPair& c = r->check_extremes;
    if (!Check_Run_Shortcuts() || n_nw <= 0 || c.cols != n_nw || !c.data) return nullptr;
    if (!r->check_leading) {
        const size_t count = size_t(c.rows > 0 ? c.rows : 0) * 2 * size_t(n_nw);
        r->check_leading = static_cast<double*>(KX_MALLOC("NachweisResult", count > 0 ? count * sizeof(double) : 1));
        if (!r->check_leading) return nullptr;
        MinMax_Masked_Leading_Values(&c, n_nw, r->flags, r->check_leading);
    }
    return r->check_leading;
}

// Every cell of `info` with a mark takes the kept chain it names.
void settle(ExtrInfo* info, int* marks, const ExtrInfo* kept)
{
    if (!info || !marks) return;
    ExtrInfo_Set_Cells_From_Kept(info, marks, kept);
}

// 1 when the extra cells of all points of a collective's record hold one
// and the same chain.
bool one_chain(const ExtrInfo* src, int n_pnt)
{
    if (!src || src->n_extra < 1 || n_pnt <= 0 || src->n_pnt < n_pnt) return false;
    const ExtrInfoCell* c0 = ExtrInfo_Get_Extra_Cell(src, 0, 0);
    for (int i = 1; i < n_pnt; ++i) {
        const ExtrInfoCell* c = ExtrInfo_Get_Extra_Cell(src, i, 0);
        if (c->count != c0->count || c->first != c0->first || c->last != c0->last) return false;
    }
    return true;
}

}  // namespace

int Defer_Lastkollektiv_Origins(NachweisResult* r, int n_collectives)
{
    if (!r || !r->info || n_collectives <= 0 || r->kept) return 0;
    const size_t cells = size_t(r->info->n_pnt) * size_t(r->info->cells_per_point);
    const size_t check_cells = r->check_info ? size_t(r->check_info->n_pnt) * size_t(r->check_info->cells_per_point) : 0;
    r->pending = static_cast<int*>(KX_CALLOC("NachweisResult", cells > 0 ? cells : 1, sizeof(int)));
    r->check_pending =
        r->check_info ? static_cast<int*>(KX_CALLOC("NachweisResult", check_cells > 0 ? check_cells : 1, sizeof(int)))
                      : nullptr;
    r->kept = ExtrInfo_Create(1, 0, n_collectives);
    r->n_kept = 0;
    if (!r->pending || (r->check_info && !r->check_pending) || !r->kept) {
        if (r->pending) KX_FREE("NachweisResult", r->pending);
        if (r->check_pending) KX_FREE("NachweisResult", r->check_pending);
        ExtrInfo_Free(r->kept);
        r->pending = r->check_pending = nullptr;
        r->kept = nullptr;
        return 0;
    }
    return 1;
}

void Settle_Lastkollektiv_Origins(NachweisResult* r)
{
    if (!r || !r->kept) return;
    settle(r->info, r->pending, r->kept);
    settle(r->check_info, r->check_pending, r->kept);
    if (r->pending) KX_FREE("NachweisResult", r->pending);
    if (r->check_pending) KX_FREE("NachweisResult", r->check_pending);
    ExtrInfo_Free(r->kept);
    r->pending = r->check_pending = nullptr;
    r->kept = nullptr;
    r->n_kept = 0;
}

int Merge_Extremierung_Result(const ExtremierungResult* level, NachweisResult* result)
{
    if (!level || !result) return 0;
    if (!level->has_data) return 1;
    return merge_pairs(&level->extremes, level->info, &level->check_extremes, level->check_info,
                       level->flags, level->n_pnt, result);
}

int Merge_LastkollektivGruppe_Result(const LastkollektivGruppeResult* level, NachweisResult* result)
{
    if (!level || !result) return 0;
    if (!level->has_data) return 1;
    return merge_pairs(&level->extremes, level->info, &level->check_extremes, level->check_info,
                       level->flags, level->n_pnt, result);
}

int Merge_Nachweis_Result(const NachweisResult* level, NachweisResult* result)
{
    if (!level || !result) return 0;
    if (!level->has_data) return 1;
    return merge_pairs(&level->extremes, level->info, &level->check_extremes, level->check_info,
                       level->flags, level->n_pnt, result);
}

namespace {

// Every cell of the first `rows` points (those with a word in sel, when
// given) of a record of n components without extra cells marked: the cells
// a first merge sets.
void mark_rows(int* marks, const ExtrInfo* info, int rows, const int* sel, int mark)
{
    const int per = info->cells_per_point;
    if (rows > info->n_pnt) rows = info->n_pnt;
    for (int i = 0; i < rows; ++i) {
        if (sel && !sel[i]) continue;
        for (int c = 0; c < per; ++c) marks[size_t(i) * size_t(per) + size_t(c)] = mark;
    }
}

// The first merge of a collective with the origins kept back: the values
// set as the merge that records them sets them, and the cells it would set
// marked instead.
void set_kept_back(const LastkollektivResult* level, NachweisResult* r, int mark)
{
    const int n_lf = level->values.cols, n_nw = level->check_values.cols;
    if (MinMax_Set_From_Matrix(&level->values, 0, n_lf, &r->extremes, 0, 0, 1.0, 1.0))
        mark_rows(r->pending, r->info, std::min(level->values.rows, r->extremes.rows), nullptr, mark);
    if (n_nw > 0) {
        if (MinMax_Set_From_Matrix_Masked(&level->check_values, 0, n_nw, &r->check_extremes, 0, 0, level->flags,
                                          r->flags))
            mark_rows(r->check_pending, r->check_info, std::min(level->check_values.rows, r->check_extremes.rows),
                      level->flags, mark);
    } else {
        carry_flags(level->flags, r->flags, level->n_pnt < r->n_pnt ? level->n_pnt : r->n_pnt, false);
    }
}

// The merge of a collective whose points share one chain, with the origins
// kept back: the chain kept once when any extreme takes it.  False (nothing
// done) where it does not apply.
bool merge_kept_back(const LastkollektivResult* level, NachweisResult* r)
{
    const ExtrInfo* src = level->info;
    const int n_lf = level->values.cols, n_nw = level->check_values.cols;
    if (!r->kept || !src || !r->info || r->n_kept >= r->kept->n_extra) return false;
    if ((n_nw > 0) != (r->check_info != nullptr) || !one_chain(src, level->n_pnt)) return false;
    if (r->info->n_comp != n_lf || r->info->n_extra != 0) return false;
    if (n_nw > 0 && (r->check_info->n_comp != n_nw || r->check_info->n_extra != 0)) return false;
    const int mark = r->n_kept + 1;
    if (!r->has_data) {
        if (!Check_Run_Shortcuts()) return false;
        set_kept_back(level, r, mark);
    } else {
        double* lead = leading(r, n_lf);
        double* check_lead = n_nw > 0 ? check_leading(r, n_nw) : nullptr;
        if (!lead || (n_nw > 0 && !check_lead)) return false;
        MinMax_Update_Leading_Marked(&level->values, n_lf, &r->extremes, lead, r->pending, mark);
        if (n_nw > 0)
            MinMax_Update_Masked_Leading_Marked(&level->check_values, n_nw, &r->check_extremes, check_lead,
                                                level->flags, r->flags, r->check_pending, mark);
        else
            carry_flags(level->flags, r->flags, level->n_pnt < r->n_pnt ? level->n_pnt : r->n_pnt, true);
    }
    // Kept whether or not a cell took it: cheaper than looking.
    ExtrInfo_Set_From_Cell(ExtrInfo_Get_Extra_Cell(src, 0, 0), ExtrInfo_Get_Extra_Cell(r->kept, 0, r->n_kept), 1.0);
    ++r->n_kept;
    r->has_data = 1;
    return true;
}

}  // namespace

int Merge_Lastkollektiv_Result(const LastkollektivResult* level, NachweisResult* r)
{
    if (!level || !r) return 0;
    if (!level->has_data) return 1;
    if (merge_kept_back(level, r)) return 1;
    if (r->has_data) Settle_Lastkollektiv_Origins(r);
    const bool envelope = r->has_data != 0;
    // A collective's combination is the extra cell of its point.
    const ExtrInfo* src = level->info;
    const int n_lf = level->values.cols, n_nw = level->check_values.cols;
    if (!envelope) {
        if (src && r->info)
            MinMax_Set_From_Matrix_PointInfo(&level->values, 0, n_lf, &r->extremes, 0, 0, 1.0, 1.0, src,
                                             r->info);
        else
            MinMax_Set_From_Matrix(&level->values, 0, n_lf, &r->extremes, 0, 0, 1.0, 1.0);
    } else {
        if (src && r->info)
            MinMax_Update_Leading_PointInfo(&level->values, n_lf, &r->extremes, leading(r, n_lf), src, r->info);
        else
            MinMax_Update_From_Matrix(&level->values, 0, n_lf, &r->extremes, 0, 0, 1.0, 1.0);
    }
    if (n_nw > 0) {
        const bool rec = src && r->check_info;
        if (!envelope) {
            if (rec)
                MinMax_Set_From_Matrix_Masked_PointInfo(&level->check_values, 0, n_nw, &r->check_extremes, 0,
                                                        0, level->flags, r->flags, src, r->check_info);
            else
                MinMax_Set_From_Matrix_Masked(&level->check_values, 0, n_nw, &r->check_extremes, 0, 0,
                                              level->flags, r->flags);
        } else {
            MinMax_Update_Masked_Leading_PointInfo(&level->check_values, n_nw, &r->check_extremes,
                                                   check_leading(r, n_nw), level->flags, r->flags,
                                                   rec ? src : nullptr, rec ? r->check_info : nullptr);
        }
    } else {
        carry_flags(level->flags, r->flags, level->n_pnt < r->n_pnt ? level->n_pnt : r->n_pnt, envelope);
    }
    r->has_data = 1;
    return 1;
}
