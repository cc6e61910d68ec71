// Merges of the per-level results of a check into the check's result.
#include "kalkextr/extr/appextr_result.h"

#include "kalkextr/combine/minmax.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/kxalloc.h"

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

}  // namespace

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

int Merge_Lastkollektiv_Result(const LastkollektivResult* level, NachweisResult* r)
{
    if (!level || !r) return 0;
    if (!level->has_data) return 1;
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
