// The extremisation engine over one check group: per check its levels in a
// fixed order with the check type's hooks, the check values of every level
// through the point callbacks, the merge into the check's result and the
// hand-over to the caller's target.  The recording switch is this module's
// state.
#include "kalkextr/extr/appextr_engine.h"

#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/combine/minmax.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/extr/shortcuts.h"

#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

int g_record = 0;
const NachweisTyp_Callbacks kNoHooks{};
// The record of the last collective, emptied and used again by the next one
// of the same check.
LastkollektivResult* g_spare_collective = nullptr;

void free_spare_collective()
{
    Free_Lastkollektiv_Result(g_spare_collective);
    g_spare_collective = nullptr;
}

struct CheckSetup {
    Nachweisdaten* nwdata;
    NachweisTyp* typ;
    const NachweisTyp_Callbacks* cb;
    const NachweisTyp_PointCallbacks* pc;  // null for a point set
    const NachweisTyp_GetResult* getter;
    int n_pnt;
    int n_lf;
    int n_nw;
    int number;
};

bool setup(Nachweis* check, int index, CheckSetup* s)
{
    *s = CheckSetup{};
    if (!check) return false;
    s->number = check->header.number;
    s->nwdata = static_cast<Nachweisdaten*>(check->data);
    s->typ = s->nwdata ? s->nwdata->param : nullptr;
    if (!s->typ) return false;
    s->cb = s->typ->callbacks ? s->typ->callbacks : &kNoHooks;
    if (index < 0) {
        s->pc = s->typ->point_callbacks;
        s->getter = s->typ->get_result;
        s->n_pnt = s->typ->n_pnt;
    } else {
        const auto* set = (index < s->typ->n_point_sets && s->typ->point_sets)
                              ? static_cast<const NachweisPointSet*>(s->typ->point_sets[index])
                              : nullptr;
        s->getter = set ? set->get_result : nullptr;
        s->n_pnt = set ? set->n_pnt : 0;
    }
    if (s->n_pnt < 0) s->n_pnt = 0;
    s->n_lf = s->getter && s->getter->n_comp > 0 ? s->getter->n_comp : 0;
    s->n_nw = s->pc && s->pc->n_comp > 0 ? s->pc->n_comp : 0;
    return true;
}

// Sets (first time at the point) or updates a one-row check row into the
// check extremes at `point`, recording the combination reference when both
// sides record.
void put_check_row(double* row, int n_nw, ResultMatrixPair* chk, int point, bool first,
                   const ExtrInfoTerm* term, ExtrInfo* info)
{
    if (n_nw <= 0) return;
    ResultMatrix one{row, 1, n_nw, n_nw};
    if (term && info) {
        if (first) MinMax_Set_From_Matrix_Info(&one, 0, n_nw, chk, point, 0, 1.0, 1.0, term, term, info);
        else MinMax_Update_From_Matrix_Info(&one, 0, n_nw, chk, point, 0, 1.0, 1.0, term, term, info);
    } else {
        if (first) MinMax_Set_From_Matrix(&one, 0, n_nw, chk, point, 0, 1.0, 1.0);
        else MinMax_Update_From_Matrix(&one, 0, n_nw, chk, point, 0, 1.0, 1.0);
    }
}

// The extreme-row pass of an extremisation or an explicit-list group: the
// check values of every minimum and maximum leading row at every point that
// takes part.  `check_rows` holds per point 2 x n_lf rows of n_nw values.
void extreme_row_pass(const CheckSetup& s, const ResultMatrixPair* ext, ExtrInfo* info,
                      double* check_rows, int rows_stride, ResultMatrixPair* chk, ExtrInfo* chk_info,
                      int* flags, Extremierung* ex, const Lastkollektivgruppe* lgrp)
{
    for (int i = 0; i < ext->rows; ++i) {
        if (!Nachweis_Point_Takes_Part(s.nwdata, i)) continue;
        for (int sign = 0; sign < 2; ++sign) {
            const double* block = sign ? MinMax_Max_Row(ext, i) : MinMax_Min_Row(ext, i);
            if (!block) continue;
            for (int k = 0; k < s.n_lf; ++k) {
                double* out = check_rows + size_t(i) * rows_stride + size_t(sign * s.n_lf + k) * s.n_nw;
                ExtrInfoCell* cell = info ? ExtrInfo_Get_Cell(info, i, k, sign) : nullptr;
                const int f = s.pc->extreme_row(s.nwdata, i, k, sign, block + size_t(k) * s.n_lf, out,
                                                ex, cell);
                if (!f) continue;
                const ExtrInfoCombination comb{cell, k, sign, nullptr, lgrp ? nullptr : ex, lgrp, nullptr};
                const ExtrInfoTerm term{EXTRINFO_COMBINATION, 1.0f, 1.0f, &comb, -1};
                put_check_row(out, s.n_nw, chk, i, flags[i] == 0, chk_info ? &term : nullptr, chk_info);
                flags[i] |= f;
            }
        }
    }
    Apply_Point_Callbacks(s.nwdata, flags, chk, s.pc->per_value, s.pc->per_point);
}

// Puts a reference term in front of every minimum and maximum cell.
void prefix_cells(ExtrInfo* info, int n_pnt, int n_comp, int kind, const void* ref)
{
    if (!info) return;
    for (int i = 0; i < n_pnt; ++i)
        for (int sign = 0; sign < 2; ++sign)
            for (int k = 0; k < n_comp; ++k) {
                const ExtrInfoTerm t{kind, float(k), float(sign), ref, -1};
                ExtrInfo_Merge_Term(&t, ExtrInfo_Get_Cell(info, i, k, sign));
            }
}

}  // namespace

void Set_Extr_Record_Combinations(int on) { g_record = on ? 1 : 0; }
int Get_Extr_Record_Combinations() { return g_record; }

int Calc_Single_Extremierung_Result(Nachweis* check, Extremierung* ex, NachweisResult* target,
                                    ExtremierungResult** out, int index)
{
    if (out) *out = nullptr;
    CheckSetup s;
    if (!setup(check, index, &s) || !ex) return 0;
    void* user = s.cb->user;
    const int exnr = ex->header.number;
    if (s.cb->Init_Extremierung && !s.cb->Init_Extremierung(s.nwdata, check, ex, user, index)) {
        Write_Error_List("Init_Extremierung: Nachweis %d, Extremierung %d", s.number, exnr);
        return 0;
    }
    ExtremierungResult* r =
        s.getter ? Create_Extremierung_Result(s.n_pnt, s.n_lf, s.n_nw, g_record) : nullptr;
    if (!r) {
        if (s.cb->Exit_Extremierung) s.cb->Exit_Extremierung(s.nwdata, check, ex, nullptr, user, index);
        return 0;
    }
    Result_Getter_Call call{s.getter, index, 0};
    ExtremierungResultRequest req{};
    req.lastfall_result = s.getter->lastfall ? Call_Lastfall_Result_Getter : nullptr;
    req.einwirkung_result = s.getter->third ? Call_Third_Result_Getter : nullptr;
    req.user = &call;
    req.result = r->extremes;
    req.info = r->info;
    int rc = 1;
    const int ok = Calc_Extremierung_Result(ex, &req);
    if (ok && req.filled) {
        if (index == -1 && s.pc && s.pc->extreme_row)
            extreme_row_pass(s, &r->extremes, r->info, r->check_rows.data, r->check_rows.stride,
                             &r->check_extremes, r->check_info, r->flags, ex, nullptr);
        r->has_data = 1;
    }
    if (s.cb->Exit_Extremierung && !s.cb->Exit_Extremierung(s.nwdata, check, ex, r, user, index)) {
        Write_Error_List("Exit_Extremierung: Nachweis %d, Extremierung %d", s.number, exnr);
        rc = 0;
    }
    if (target) {
        prefix_cells(r->info, r->n_pnt, s.n_lf, EXTRINFO_EXTREMIERUNG_REF, ex);
        Merge_Extremierung_Result(r, target);
    }
    if (out) *out = r;
    else Free_Extremierung_Result(r);
    return rc;
}

int Calc_Extremierung_Nachweis_Result(Nachweis* check, Extremierung* ex, NachweisResult* result,
                                      int index)
{
    CheckSetup s;
    if (!setup(check, index, &s) || !ex || !result) return 0;
    const int n_sub = Count_Unterextremierungen(ex);
    if (n_sub <= 0) {
        ExtremierungResult* r = nullptr;
        const int rc = Calc_Single_Extremierung_Result(check, ex, result, &r, index);
        Free_Extremierung_Result(r);
        return rc;
    }
    const int exnr = ex->header.number;
    NachweisResult* total = Create_Nachweis_Result(s.n_pnt, s.n_lf, s.n_nw, g_record);
    if (!total) return 0;
    void* user = s.cb->user;
    if (s.cb->Init_ExtremierungTotal && !s.cb->Init_ExtremierungTotal(s.nwdata, check, ex, user, index)) {
        Write_Error_List("Init_ExtremierungTotal: Nachweis %d, Extremierung %d", s.number, exnr);
        Free_Nachweis_Result(total);
        return 0;
    }
    int rc = 1;
    for (int j = 0; j < n_sub && rc; ++j) {
        ExtremierungResult* r = nullptr;
        rc = Calc_Single_Extremierung_Result(check, Get_Unterextremierung(ex, j), total, &r, index);
        Free_Extremierung_Result(r);
    }
    if (s.cb->Exit_ExtremierungTotal &&
        !s.cb->Exit_ExtremierungTotal(s.nwdata, check, ex, total, user, index)) {
        Write_Error_List("Exit_ExtremierungTotal: Nachweis %d, Extremierung %d", s.number, exnr);
        rc = 0;
    }
    Merge_Nachweis_Result(total, result);
    Free_Nachweis_Result(total);
    return rc;
}

namespace {

// The request for a collective's value rows into `result`: straight from
// the collective's getter when the check type has one, else combined from
// the load cases; `call` must live as long as the request.
LastkollektivResultRequest collective_request(const CheckSetup& s, Result_Getter_Call* call, const ResultMatrix& result)
{
    const bool direct = s.getter->lastkollektiv != nullptr;
    LastkollektivResultRequest req{};
    req.lastfall_result = (!direct && s.getter->lastfall) ? Call_Lastfall_Result_Getter : nullptr;
    req.lastkollektiv_result = direct ? Call_Lastkollektiv_Result_Getter : nullptr;
    req.user = call;
    req.result = result;
    req.stale = 1;
    return req;
}

}  // namespace

int Calc_Lastkollektiv_Nachweis_Result(Nachweis* check, Lastkollektiv* lk, NachweisResult* result,
                                       int index)
{
    CheckSetup s;
    if (!setup(check, index, &s) || !lk || !result) return 0;
    void* user = s.cb->user;
    const int lknr = lk->header.number;
    if (s.cb->Init_Lastkollektiv && !s.cb->Init_Lastkollektiv(s.nwdata, check, lk, user, index)) {
        Write_Error_List("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", s.number, lknr);
        return 0;
    }
    LastkollektivResult* r = nullptr;
    if (s.getter) {
        // Calc_Lastkollektiv_Result below empties the record of combinations
        // before anything enters it and clears what it does not write of
        // the values.
        r = Renew_Lastkollektiv_Result(g_spare_collective, s.n_pnt, s.n_lf, s.n_nw, g_record, 0, 0);
        g_spare_collective = nullptr;
    } else {
        free_spare_collective();
    }
    if (!r) {
        if (s.cb->Exit_Lastkollektiv) s.cb->Exit_Lastkollektiv(s.nwdata, check, lk, nullptr, user, index);
        return 0;
    }
    Result_Getter_Call call{s.getter, index, 0};
    const bool direct = s.getter->lastkollektiv != nullptr;
    LastkollektivResultRequest req = collective_request(s, &call, r->values);
    req.info = r->info;
    // The record is read by the point checks and the merge, and prefixed by
    // the collective's reference below, until the next collective resets it.
    req.share_chains = Check_Run_Shortcuts();
    int rc = Calc_Lastkollektiv_Result(lk, &req) ? 1 : 0;
    if (rc && req.filled && index == -1 && s.pc && s.pc->row) {
        if (s.pc->rows_ahead && Check_Run_Shortcuts()) s.pc->rows_ahead(s.nwdata, &r->values, lk);
        for (int i = 0; i < r->n_pnt; ++i) {
            if (!Nachweis_Point_Takes_Part(s.nwdata, i)) continue;
            const double* vals = Matrix_Row(&r->values, i);
            double* chk = r->check_values.data + size_t(i) * r->check_values.stride;
            ExtrInfoCell* cell = r->info ? ExtrInfo_Get_Extra_Cell(r->info, i, 0) : nullptr;
            r->flags[i] |= s.pc->row(s.nwdata, i, vals, chk, lk, cell);
            if (s.pc->per_value) r->flags[i] |= s.pc->per_value(s.nwdata, i, &r->flags[i], chk);
        }
    }
    // Values that could not be combined are none: the record (kept from the
    // collective before) holds nothing of this collective.
    r->has_data = rc;
    if (s.cb->Exit_Lastkollektiv && !s.cb->Exit_Lastkollektiv(s.nwdata, check, lk, r, user, index)) {
        Write_Error_List("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", s.number, lknr);
        rc = 0;
    }
    if (r->info && !direct)
        for (int i = 0; i < r->n_pnt; ++i) {
            const ExtrInfoTerm t{EXTRINFO_LASTKOLLEKTIV_REF, 1.0f, 1.0f, lk, -1};
            ExtrInfo_Merge_Term(&t, ExtrInfo_Get_Extra_Cell(r->info, i, 0));
        }
    Merge_Lastkollektiv_Result(r, result);
    if (Check_Run_Shortcuts()) g_spare_collective = r;
    else Free_Lastkollektiv_Result(r);
    return rc;
}

int Form_Lastkollektiv_Nachweis_Rows(Nachweis* check, Lastkollektiv* lk, int index, ResultMatrix* rows)
{
    CheckSetup s;
    if (!setup(check, index, &s) || !lk || !rows || !rows->data || !s.getter || rows->rows != s.n_pnt ||
        rows->cols != s.n_lf || rows->stride < rows->cols)
        return 0;
    // The request of the collective's row pass, without the record of
    // combinations (it does not change a value).
    Result_Getter_Call call{s.getter, index, 0};
    LastkollektivResultRequest req = collective_request(s, &call, *rows);
    return Calc_Lastkollektiv_Result(lk, &req) && req.filled && req.result.data == rows->data ? 1 : 0;
}

namespace {

// The per-collective pass of a generation rule: the check values of every
// collective j of the group from its own column block, with the collective
// hooks when the group asks for them.
int group_collective_pass(const CheckSetup& s, Nachweis* check, Lastkollektivgruppe* lgrp,
                          LastkollektivGruppeResult* r)
{
    const NachweisTyp_Callbacks* cb = s.cb;
    const bool hooks = (r->group_flags & 0x10000000) && cb->Exit_LastkollektivGruppenLastkollektiv;
    LastkollektivResult* lr = nullptr;
    int rc = 1;
    for (int j = 0; j < r->n_lk; ++j) {
        Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(lgrp, j);
        if (hooks && !lr) {
            lr = Create_Lastkollektiv_Result(s.n_pnt, s.n_lf, s.n_nw, g_record);
            if (!lr) {
                Write_Error_List("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL", s.number);
                return 0;
            }
        }
        if ((r->group_flags & 0x10000000) && cb->Init_LastkollektivGruppenLastkollektiv &&
            !cb->Init_LastkollektivGruppenLastkollektiv(s.nwdata, check, lgrp, lk, cb->user, -1))
            continue;
        if (lr) {
            std::memset(lr->data, 0, (size_t(s.n_lf) + s.n_nw) * sizeof(double) * size_t(lr->n_pnt));
            std::memset(lr->flags, 0, sizeof(int) * size_t(lr->n_pnt));
            if (lr->info) ExtrInfo_Reset(lr->info);
            lr->has_data = 1;
        }
        const ExtrInfoCombination comb{nullptr, j, -1, lk, nullptr, lgrp, nullptr};
        const ExtrInfoTerm term{0x68000000, 1.0f, 1.0f, &comb, -1};
        if (s.pc->rows_ahead && Check_Run_Shortcuts()) {
            const ResultMatrix rows{r->lk_values.data + size_t(j) * s.n_lf, r->n_pnt, s.n_lf, r->lk_values.stride};
            s.pc->rows_ahead(s.nwdata, &rows, lk);
        }
        for (int i = 0; i < r->n_pnt; ++i) {
            if (!Nachweis_Point_Takes_Part(s.nwdata, i)) continue;
            double* vals = r->lk_values.data + size_t(i) * r->lk_values.stride + size_t(j) * s.n_lf;
            double* chk = r->lk_check_values.data + size_t(i) * r->lk_check_values.stride +
                          size_t(j) * s.n_nw;
            ExtrInfoCell* lcell = (lr && lr->info) ? ExtrInfo_Get_Extra_Cell(lr->info, i, 0) : nullptr;
            int f = s.pc->row(s.nwdata, i, vals, chk, lk, lcell);
            if (f) {
                put_check_row(chk, s.n_nw, &r->check_extremes, i, r->flags[i] == 0,
                              r->check_info ? &term : nullptr, r->check_info);
            }
            if (s.pc->per_value) f |= s.pc->per_value(s.nwdata, i, &r->flags[i], chk);
            r->flags[i] |= f;
            if (lr) {
                std::memcpy(Matrix_Row(&lr->values, i), vals, sizeof(double) * size_t(s.n_lf));
                if (s.n_nw > 0)
                    std::memcpy(lr->check_values.data + size_t(i) * lr->check_values.stride, chk,
                                sizeof(double) * size_t(s.n_nw));
                lr->flags[i] |= f;
                if (lcell) ExtrInfo_Set_Term(&term, lcell);
            }
        }
        if (hooks &&
            !cb->Exit_LastkollektivGruppenLastkollektiv(s.nwdata, check, lgrp, lk, lr, cb->user, -1)) {
            Write_Error_List(
                "Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, "
                "Lastkollektiv %d",
                s.number, lgrp->header.number, lk ? lk->header.number : 0);
            rc = 0;
        }
    }
    Free_Lastkollektiv_Result(lr);
    return rc;
}

}  // namespace

int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* check, Lastkollektivgruppe* lgrp,
                                             NachweisResult* result, int index)
{
    const char* fn = "Calc_LastkollektivGruppe_Nachweis_Result";
    if (!check) {
        Write_Error_List("%s: nachw == NULL", fn);
        return 0;
    }
    const int nr = check->header.number;
    if (!lgrp) {
        Write_Error_List("%s: Nachweis %d: lgrp == NULL", fn, nr);
        return 0;
    }
    if (!check->data) {
        Write_Error_List("%s: Nachweis %d: nwdata == NULL", fn, nr);
        return 0;
    }
    CheckSetup s;
    if (!setup(check, index, &s)) {
        Write_Error_List("%s: Nachweis %d: nwdata->param == NULL", fn, nr);
        return 0;
    }
    if (!result) return 0;
    void* user = s.cb->user;
    const int gnr = lgrp->header.number;
    if (s.cb->Init_LastkollektivGruppe && !s.cb->Init_LastkollektivGruppe(s.nwdata, check, lgrp, user, index)) {
        Write_Error_List("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nr, gnr);
        return 0;
    }
    const int gflags = Get_Lastkollektivgruppe_Flags(lgrp);
    const int n_lk = Count_Lastkollektivgruppe_Lastkollektive(lgrp);
    LastkollektivGruppeResult* r = nullptr;
    if (!s.getter) {
        Write_Error_List("%s: Nachweis %d: get_result == NULL", fn, nr);
    } else {
        const double bytes = (8.0 * (2.0 * s.n_lf * s.n_lf + double(s.n_lf + s.n_nw) *
                                     ((gflags & 1) ? n_lk : 2 * s.n_lf) + 2.0 * s.n_nw * s.n_nw) + 4.0) *
                             double(s.n_pnt);
        r = Create_LastkollektivGruppe_Result(s.n_pnt, s.n_lf, s.n_nw, gflags, n_lk, g_record);
        if (!r) {
            if (bytes > 2147483640.0)
                Write_Error_List("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                                 "KWXMalloc: n_pnt = %d, n = %.0f", nr, gnr, s.n_pnt, bytes);
            else
                Write_Error_List("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                                 "KWXMalloc: n_pnt = %d, n = %d", nr, gnr, s.n_pnt, int(bytes));
            Write_Error_List("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d", n_lk,
                             s.n_lf, s.n_nw);
            Write_Error_List("%s: Create_LastkollektivGruppe_Result == NULL", fn);
        }
    }
    if (!r) {
        if (s.cb->Exit_LastkollektivGruppe)
            s.cb->Exit_LastkollektivGruppe(s.nwdata, check, lgrp, nullptr, user, index);
        return 0;
    }
    Result_Getter_Call call{s.getter, index, 0};
    const bool direct = s.getter->lastkollektiv != nullptr;
    LastkollektivgruppeResultRequest req{};
    req.flags = gflags;
    req.lastfall_result = (!direct && s.getter->lastfall) ? Call_Lastfall_Result_Getter : nullptr;
    req.lastkollektiv_result = direct ? Call_Lastkollektiv_Result_Getter : nullptr;
    req.user = &call;
    req.rows = s.n_pnt;
    req.cols = s.n_lf;
    req.result = r->extremes;
    req.info = r->info;
    int rc = 1;
    int step5 = 1;
    if (!Calc_Lastkollektivgruppe_Result(lgrp, &req)) {
        Write_Error_List("Calc_LastkollektivGruppeResults: Nachweis %d, LastkollektivGruppe %d", nr, gnr);
        rc = 0;
        step5 = 0;
    }
    if (req.store && (gflags & 1))
        for (int i = 0; i < s.n_pnt; ++i)
            std::memcpy(r->lk_values.data + size_t(i) * r->lk_values.stride,
                        req.store + size_t(i) * req.store_stride, sizeof(double) * size_t(s.n_lf) * n_lk);
    Free_Combination_Buffer(req.store);
    if (step5 && index == -1 && s.pc) {
        if (!(gflags & 1) && s.pc->extreme_row) {
            // check values of the minimum rows, then the maximum rows, in the
            // area of the collectives' check values (2 x n_lf blocks); the
            // pass ends with the point callbacks
            extreme_row_pass(s, &r->extremes, r->info, r->lk_check_values.data, r->lk_check_values.stride,
                             &r->check_extremes, r->check_info, r->flags, lgrp->extremierung, lgrp);
        } else {
            if ((gflags & 1) && s.pc->row && !group_collective_pass(s, check, lgrp, r)) rc = 0;
            Apply_Point_Callbacks(s.nwdata, r->flags, &r->check_extremes, s.pc->per_value, s.pc->per_point);
        }
    }
    // A group whose values could not be combined, or whose collectives were
    // not all checked, has no results: its envelope would hold zeros.
    r->has_data = rc;
    if (s.cb->Exit_LastkollektivGruppe && !s.cb->Exit_LastkollektivGruppe(s.nwdata, check, lgrp, r, user, index)) {
        Write_Error_List("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nr, gnr);
        rc = 0;
    }
    if (!(gflags & 1)) prefix_cells(r->info, r->n_pnt, s.n_lf, EXTRINFO_GRUPPE_REF, lgrp);
    Merge_LastkollektivGruppe_Result(r, result);
    Free_LastkollektivGruppe_Result(r);
    return rc;
}

namespace {
int calc_nachweis_result(Nachweis* check, NachweisGruppeResult* target, int index);
}  // namespace

int _Calc_Nachweis_Result(Nachweis* check, NachweisGruppeResult* target, int index)
{
    const int rc = calc_nachweis_result(check, target, index);
    free_spare_collective();
    return rc;
}

namespace {

int calc_nachweis_result(Nachweis* check, NachweisGruppeResult* target, int index)
{
    CheckSetup s;
    if (!setup(check, index, &s)) return 0;
    const int nr = s.number;
    void* user = s.cb->user;
    if (s.cb->Init_Nachweis && !s.cb->Init_Nachweis(s.nwdata, check, user, index)) {
        Write_Error_List("Init_Nachweis: Nachweis %d", nr);
        return 0;
    }
    NachweisResult* result = nullptr;
    int rc = 1;
    if (s.pc && s.pc->node_mode) {
        if (!_Calc_Nachweis_Result_1(check, &result, index)) {
            Write_Error_List("_Calc_Nachweis_Result_1: Nachweis %d", nr);
            rc = 0;
        }
    } else {
        int failed = 0;
        auto need = [&]() {
            if (!result) result = Create_Nachweis_Result(s.n_pnt, s.n_lf, s.n_nw, g_record);
            return result != nullptr;
        };
        for (int j = 0; j < Count_Extremierungen(check); ++j) {
            Extremierung* ex = Get_Extremierung(check, j);
            if (!need() || !Calc_Extremierung_Nachweis_Result(check, ex, result, index)) {
                Write_Error_List("Calc_Extremierung_Nachweis_Result: Nachweis %d, Extremierung %d", nr,
                                 ex ? ex->header.number : 0);
                failed = 1;
                break;
            }
        }
        // The collectives only merge into the result one after another: the
        // origins of their extremes are copied once at the end.
        const int n_lk = Count_Lastkollektive(check);
        if (!failed && n_lk > 1 && Check_Run_Shortcuts() && need()) Defer_Lastkollektiv_Origins(result, n_lk);
        for (int j = 0; j < n_lk; ++j) {
            Lastkollektiv* lk = Get_Lastkollektiv(check, j);
            if (!need() || !Calc_Lastkollektiv_Nachweis_Result(check, lk, result, index)) {
                Write_Error_List("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, Lastkollektiv %d", nr,
                                 lk ? lk->header.number : 0);
                failed = 1;
                break;
            }
        }
        Settle_Lastkollektiv_Origins(result);
        for (int j = 0; j < Count_Lastkollektivgruppen(check); ++j) {
            Lastkollektivgruppe* g = Get_Lastkollektivgruppe(check, j);
            if (!need() || !Calc_LastkollektivGruppe_Nachweis_Result(check, g, result, index)) {
                Write_Error_List("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, LastkollektivGruppe %d",
                                 nr, g ? g->header.number : 0);
                failed = 1;
                break;
            }
        }
        if (failed) {
            Write_Error_List("_Calc_Nachweis_Result_0: Nachweis %d", nr);
            Free_Nachweis_Result(result);
            return 0;
        }
    }
    if (!result) {
        if (s.cb->Exit_Nachweis && !s.cb->Exit_Nachweis(s.nwdata, check, nullptr, user, index)) {
            Write_Error_List("Exit_Nachweis: Nachweis %d", nr);
            rc = 0;
        }
        return rc;
    }
    if (s.pc) Apply_Point_Callbacks(s.nwdata, result->flags, &result->check_extremes, s.pc->per_value,
                                    s.pc->per_point);
    if (s.cb->Exit_Nachweis && !s.cb->Exit_Nachweis(s.nwdata, check, result, user, index)) {
        Write_Error_List("Exit_Nachweis: Nachweis %d", nr);
        rc = 0;
    }
    if (target) Hand_Over_Nachweis_Result(s.nwdata, check, result, target, s.pc ? s.pc->hand_over : nullptr);
    Free_Nachweis_Result(result);
    return rc;
}

}  // namespace

int Calc_Nachweis_Result(Nachweisgruppe* group, NachweisGruppeResult* target, int index,
                         Nachweis_Filter_Fn filter, void* user, Nachweis** failed)
{
    if (failed) *failed = nullptr;
    if (!group) return 0;
    // A stop by the user unwinds through here: what the checks had made
    // goes, the kept collective record with it when it is one of them.
    struct Unwind_Release {
        unsigned long mark = Extr_Level_Records_Mark();
        int exceptions = std::uncaught_exceptions();
        ~Unwind_Release()
        {
            if (std::uncaught_exceptions() <= exceptions) return;
            if (Extr_Level_Record_Is_Since(g_spare_collective, mark)) g_spare_collective = nullptr;
            Free_Extr_Level_Records_Since(mark);
        }
    } release;
    const int n = Count_Nachweise(group);
    for (int j = 0; j < n; ++j) {
        Nachweis* check = Get_Nachweis(group, j);
        if (!check) continue;
        if (filter && !filter(check, user)) continue;
        if (!_Calc_Nachweis_Result(check, target, index)) {
            Write_Error_List("Calc_Nachweis_Result: Nachweis %d", check->header.number);
            if (failed) *failed = check;
            return 0;
        }
    }
    return 1;
}

int Apply_Target_Callback(NachweisGruppeResult* target, Target_Point_Fn callback, void* user)
{
    if (!target || !callback) return 0;
    for (int i = 0; i < target->n_points; ++i) target->flags[i] |= callback(target, i, user);
    return 1;
}

int Apply_Target_Window_Callback(const NachweisGruppeResult* source, NachweisGruppeResult* target,
                                 int first, Target_Point_Fn callback)
{
    if (!source || !target || !callback || first < 0) return 0;
    for (int i = 0; i < source->n_points && first + i < target->n_points; ++i)
        target->flags[first + i] |= callback(target, first + i, nullptr);
    return 1;
}
