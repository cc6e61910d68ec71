// Node mode of the extremisation engine: every level of a check evaluated at
// one detail node at a time into one node record (entries with their values
// rows, check rows and flag words), the node callback of the check type on
// it, the records kept in the scratch file "temp.xtr", and then every level
// rebuilt over all nodes from that file.  Memory holds one node's data for
// all levels and one level's result over all nodes at a time.
#include "kalkextr/extr/appextr_engine.h"

#include "kalkextr/kxalloc.h"
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/combine/minmax.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kwxlib/workfile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kScratch[] = "temp.xtr";

struct Sizes {
    Nachweisdaten* nwdata;
    const NachweisTyp_Callbacks* cb;
    const NachweisTyp_PointCallbacks* pc;
    const NachweisTyp_GetResult* getter;
    int n_pnt, n_lf, n_nw;
};

const NachweisTyp_Callbacks kNoHooks{};

bool sizes_of(Nachweis* check, int index, Sizes* z)
{
    *z = Sizes{};
    z->nwdata = check ? static_cast<Nachweisdaten*>(check->data) : nullptr;
    NachweisTyp* typ = z->nwdata ? z->nwdata->param : nullptr;
    if (!typ) return false;
    z->cb = typ->callbacks ? typ->callbacks : &kNoHooks;
    z->pc = typ->point_callbacks;
    if (index < 0) {
        z->getter = typ->get_result;
        z->n_pnt = typ->n_pnt;
    } else {
        const auto* set = (index < typ->n_point_sets && typ->point_sets)
                              ? static_cast<const NachweisPointSet*>(typ->point_sets[index])
                              : nullptr;
        z->getter = set ? set->get_result : nullptr;
        z->n_pnt = set ? set->n_pnt : 0;
        z->pc = nullptr;
    }
    if (z->n_pnt < 0) z->n_pnt = 0;
    z->n_lf = z->getter && z->getter->n_comp > 0 ? z->getter->n_comp : 0;
    z->n_nw = typ->point_callbacks && typ->point_callbacks->n_comp > 0 && index < 0
                  ? typ->point_callbacks->n_comp
                  : 0;
    return true;
}

bool grow(NachweisNodeData* d, int n_entries, int n_doubles, int n_ints)
{
    if (n_entries > d->entry_capacity) {
        auto* e = static_cast<NachweisNodeEntry*>(
            std::realloc(d->entries, size_t(n_entries) * sizeof(NachweisNodeEntry)));
        if (!e) return false;
        d->entries = e;
        d->entry_capacity = n_entries;
    }
    const size_t bytes = size_t(n_doubles) * sizeof(double) + size_t(n_ints) * sizeof(int);
    if (bytes > d->buffer_size) {
        auto* b = static_cast<double*>(std::realloc(d->buffer, bytes > 0 ? bytes : 1));
        if (!b) return false;
        d->buffer = b;
        d->buffer_size = bytes;
    }
    return true;
}

// Adds every object that a term of the records refers to, so that the
// records can be written by reference index and read back.
void add_refs(ExtrInfoRefTable* refs, const ExtrInfo* info)
{
    if (!refs || !info) return;
    const int ncells = info->n_pnt * info->cells_per_point;
    for (int c = 0; c < ncells; ++c) {
        int idx = info->cells[c].first;
        for (int k = 0; k < info->cells[c].count && idx >= 0 && idx < info->capacity; ++k) {
            const ExtrInfoTerm& t = info->terms[idx];
            if (t.ref) ExtrInfo_RefTable_Add(refs, t.kind, t.ref);
            idx = t.next;
        }
    }
}

}  // namespace

int Fill_Nachweis_Node_Data(Nachweis* check, NachweisNodeData* d)
{
    if (!d) return 0;
    Sizes z;
    if (!sizes_of(check, -1, &z)) return 0;
    const int n_ex = Count_Extremierungen(check);
    const int n_lk = Count_Lastkollektive(check);
    const int n_gr = Count_Lastkollektivgruppen(check);
    std::vector<int> coll(size_t(n_gr > 0 ? n_gr : 0));
    int n_entries = 2 * z.n_lf * n_ex + n_lk;
    int n_group_lk = 0;
    for (int g = 0; g < n_gr; ++g) {
        coll[size_t(g)] = Count_Lastkollektivgruppe_Lastkollektive(Get_Lastkollektivgruppe(check, g));
        n_entries += 2 * z.n_lf + coll[size_t(g)];
        n_group_lk += coll[size_t(g)];
    }
    const int row = z.n_lf + z.n_nw;
    if (!grow(d, n_entries, n_entries * row, 2 * n_entries)) {
        Free_Node_Data(d);
        return 0;
    }
    d->n_entries = n_entries;
    d->n_doubles = n_entries * row;
    d->n_ints = 2 * n_entries;
    d->n_lf = z.n_lf;
    d->n_nw = z.n_nw;
    // The records of governing combinations: extremisations and groups,
    // collectives of the check and of the groups, and one more.
    if (Get_Extr_Record_Combinations()) {
        const int n_infos = n_ex + n_gr + n_lk + n_group_lk + 1;
        d->infos = static_cast<ExtrInfo**>(std::calloc(size_t(n_infos), sizeof(ExtrInfo*)));
        if (!d->infos) {
            Free_Node_Data(d);
            return 0;
        }
        d->n_infos = n_infos;
        for (int i = 0; i < n_infos; ++i) {
            const bool plain = i >= n_ex + n_gr && i < n_infos - 1;
            d->infos[i] = plain ? ExtrInfo_Create(1, 0, 1) : ExtrInfo_Create(1, z.n_lf, 0);
            if (!d->infos[i]) {
                Free_Node_Data(d);
                return 0;
            }
        }
    }
    int* ints = reinterpret_cast<int*>(d->buffer + d->n_doubles);
    int e = 0;
    auto entry = [&](int comp, int sign, const KWXParamHeader* h, void* obj, ExtrInfoCell* cell) {
        NachweisNodeEntry& en = d->entries[e];
        en.component = comp;
        en.sign = sign;
        en.number = h ? h->number : -1;
        en.id = h ? h->id : -1;
        en.ints = ints + 2 * e;
        en.values = d->buffer + size_t(e) * row;
        en.check = en.values + z.n_lf;
        en.object = obj;
        en.cell = cell;
        ++e;
    };
    auto info_at = [&](int i) { return d->infos ? d->infos[i] : nullptr; };
    for (int x = 0; x < n_ex; ++x) {
        Extremierung* ex = Get_Extremierung(check, x);
        for (int k = 0; k < z.n_lf; ++k)
            for (int sign = 0; sign < 2; ++sign)
                entry(k, sign, ex ? &ex->header : nullptr, ex, ExtrInfo_Get_Cell(info_at(x), 0, k, sign));
    }
    for (int j = 0; j < n_lk; ++j) {
        Lastkollektiv* lk = Get_Lastkollektiv(check, j);
        entry(-1, -1, lk ? &lk->header : nullptr, lk,
              ExtrInfo_Get_Extra_Cell(info_at(n_ex + n_gr + j), 0, 0));
    }
    int glk = 0;
    for (int g = 0; g < n_gr; ++g) {
        Lastkollektivgruppe* lg = Get_Lastkollektivgruppe(check, g);
        Extremierung* own = lg ? lg->extremierung : nullptr;
        for (int k = 0; k < z.n_lf; ++k)
            for (int sign = 0; sign < 2; ++sign)
                entry(k, sign, lg ? &lg->header : nullptr, own,
                      ExtrInfo_Get_Cell(info_at(n_ex + g), 0, k, sign));
        for (int j = 0; j < coll[size_t(g)]; ++j, ++glk) {
            Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(lg, j);
            entry(-1, -1, lk ? &lk->header : nullptr, lk,
                  ExtrInfo_Get_Extra_Cell(info_at(n_ex + n_gr + n_lk + glk), 0, 0));
        }
    }
    Clear_Node_Data(d);
    return 1;
}

void Clear_Node_Data(NachweisNodeData* d)
{
    if (!d || !d->buffer) return;
    std::memset(d->buffer, 0, size_t(d->n_doubles) * sizeof(double) + size_t(d->n_ints) * sizeof(int));
    for (int i = 0; i < d->n_infos; ++i) ExtrInfo_Reset(d->infos[i]);
}

void Forget_Node_Data(NachweisNodeData* d)
{
    if (d) *d = NachweisNodeData{};
}

void Free_Node_Data(NachweisNodeData* d)
{
    if (!d) return;
    std::free(d->entries);
    std::free(d->buffer);
    for (int i = 0; i < d->n_infos; ++i) ExtrInfo_Free(d->infos[i]);
    std::free(d->infos);
    Forget_Node_Data(d);
}

int Save_Node_Data(FILE* file, NachweisNodeData* d, const ExtrInfoRefTable* refs)
{
    if (!file || !d || !d->buffer) return 0;
    const int32_t node = d->node;
    const size_t bytes = size_t(d->n_doubles) * sizeof(double) + size_t(d->n_ints) * sizeof(int);
    if (std::fwrite(&node, 4, 1, file) != 1) return 0;
    if (bytes && std::fwrite(d->buffer, 1, bytes, file) != bytes) return 0;
    for (int i = 0; i < d->n_infos; ++i)
        if (!ExtrInfo_Write_Binary(file, d->infos[i], refs)) return 0;
    return 1;
}

int Load_Node_Data(FILE* file, NachweisNodeData* d, const ExtrInfoRefTable* refs)
{
    if (!file || !d || !d->buffer) return 0;
    int32_t node;
    if (std::fread(&node, 4, 1, file) != 1) return 0;
    const size_t bytes = size_t(d->n_doubles) * sizeof(double) + size_t(d->n_ints) * sizeof(int);
    if (bytes && std::fread(d->buffer, 1, bytes, file) != bytes) return 0;
    for (int i = 0; i < d->n_infos; ++i)
        if (!ExtrInfo_Read_Binary(file, d->infos[i], refs)) return 0;
    d->node = node;
    return 1;
}

namespace {

// Phase 2 context: the scratch file, the node record and the check.
struct Pass {
    FILE* file;
    NachweisNodeData* d;
    const ExtrInfoRefTable* refs;
    Sizes z;
    Nachweis* check;
    int index;
    bool record;
};

// Calls `take` for every node record of the file, from its start.
template <class F>
void each_record(Pass& p, F take)
{
    std::rewind(p.file);
    while (Load_Node_Data(p.file, p.d, p.refs))
        if (p.d->node >= 0 && p.d->node < p.z.n_pnt) take(p.d->node);
    std::clearerr(p.file);
}

void set_comb(ExtrInfo* info, ExtrInfoCell* cell, const ExtrInfoCombination* comb)
{
    if (!info || !cell) return;
    const ExtrInfoTerm t{EXTRINFO_COMBINATION, 1.0f, 1.0f, comb, -1};
    ExtrInfo_Set_Term(&t, cell);
}

void put_row(const double* row, int n, ResultMatrixPair* dst, int node, bool first,
             const ExtrInfoCombination* comb, ExtrInfo* info)
{
    if (n <= 0) return;
    ResultMatrix one{const_cast<double*>(row), 1, n, n};
    const ExtrInfoTerm t{EXTRINFO_COMBINATION, 1.0f, 1.0f, comb, -1};
    if (info) {
        if (first) MinMax_Set_From_Matrix_Info(&one, 0, n, dst, node, 0, 1.0, 1.0, &t, &t, info);
        else MinMax_Update_From_Matrix_Info(&one, 0, n, dst, node, 0, 1.0, 1.0, &t, &t, info);
    } else {
        if (first) MinMax_Set_From_Matrix(&one, 0, n, dst, node, 0, 1.0, 1.0);
        else MinMax_Update_From_Matrix(&one, 0, n, dst, node, 0, 1.0, 1.0);
    }
}

// Fills a collective result from entry e of every node record.
void fill_collective(Pass& p, int e, LastkollektivResult* lr, Lastkollektiv* lk,
                     Lastkollektivgruppe* lg, int j)
{
    const int n_lf = p.z.n_lf, n_nw = p.z.n_nw;
    each_record(p, [&](int node) {
        const NachweisNodeEntry& en = p.d->entries[e];
        if (!en.ints[0]) return;
        std::memcpy(Matrix_Row(&lr->values, node), en.values, sizeof(double) * size_t(n_lf));
        if (lr->info) {
            const ExtrInfoCombination comb{en.cell, lg ? j : 0, lg ? -1 : 0, lg ? nullptr : lk, nullptr,
                                           lg, nullptr};
            set_comb(lr->info, ExtrInfo_Get_Extra_Cell(lr->info, node, 0), &comb);
        }
        if (en.ints[1]) {
            if (n_nw > 0)
                std::memcpy(lr->check_values.data + size_t(node) * lr->check_values.stride, en.check,
                            sizeof(double) * size_t(n_nw));
            lr->flags[node] |= en.ints[1];
        }
        lr->has_data = 1;
    });
    if (p.z.pc && p.z.pc->per_value)
        for (int i = 0; i < lr->n_pnt; ++i)
            if (Nachweis_Point_Takes_Part(p.z.nwdata, i))
                lr->flags[i] |= p.z.pc->per_value(p.z.nwdata, i, &lr->flags[i],
                                                  lr->check_values.data + size_t(i) * lr->check_values.stride);
}

void apply_points(Pass& p, int* flags, const ResultMatrixPair* chk)
{
    if (p.z.pc && (p.z.pc->per_value || p.z.pc->per_point))
        Apply_Point_Callbacks(p.z.nwdata, flags, chk, p.z.pc->per_value, p.z.pc->per_point);
}

}  // namespace

int _Calc_Nachweis_Result_1(Nachweis* check, NachweisResult** out, int index)
{
    if (out) *out = nullptr;
    Sizes z;
    if (!sizes_of(check, index, &z) || !z.pc || !z.pc->node_mode || !z.getter) return 0;
    const int nr = check->header.number;
    NachweisNodeData data{};
    if (!Fill_Nachweis_Node_Data(check, &data)) {
        Write_Error_List("Fill_Nachweis_Node_Data: Nachweis %d", nr);
        return 0;
    }
    Remove_Workfile(kScratch);
    FILE* file = Open_Workfile(kScratch, "w+b");
    ExtrInfoRefTable* refs = ExtrInfo_Create_RefTable(nullptr, nullptr);
    if (!file || !refs) {
        if (file) std::fclose(file);
        ExtrInfo_Free_RefTable(refs);
        Free_Node_Data(&data);
        return 0;
    }
    auto finish = [&](int rc) {
        std::fclose(file);
        ExtrInfo_Free_RefTable(refs);
        Free_Node_Data(&data);
        return rc;
    };
    const int n_ex = Count_Extremierungen(check);
    const int n_lk = Count_Lastkollektive(check);
    const int n_gr = Count_Lastkollektivgruppen(check);
    const int n_lf = z.n_lf, n_nw = z.n_nw;
    const bool record = data.infos != nullptr;
    const bool direct = z.getter->lastkollektiv != nullptr;
    std::vector<double> tmp(size_t(2) * n_lf * n_lf + 1);
    ResultMatrixPair tmp_pair{tmp.data(), 1, n_lf, 2 * n_lf * n_lf, 0, n_lf * n_lf};
    std::vector<int> group_base(size_t(n_gr > 0 ? n_gr : 0));
    {
        int base = 2 * n_lf * n_ex + n_lk;
        for (int g = 0; g < n_gr; ++g) {
            group_base[size_t(g)] = base;
            base += 2 * n_lf + Count_Lastkollektivgruppe_Lastkollektive(Get_Lastkollektivgruppe(check, g));
        }
    }
    auto info_at = [&](int i) { return data.infos ? data.infos[i] : nullptr; };
    auto copy_extremes = [&](int base) {
        for (int k = 0; k < n_lf; ++k)
            for (int sign = 0; sign < 2; ++sign) {
                NachweisNodeEntry& en = data.entries[base + 2 * k + sign];
                const double* src = (sign ? MinMax_Max_Row(&tmp_pair, 0) : MinMax_Min_Row(&tmp_pair, 0)) +
                                    size_t(k) * n_lf;
                std::memcpy(en.values, src, sizeof(double) * size_t(n_lf));
                en.ints[0] = 1;
            }
    };

    // Phase 1: every level at one node, then the node callback.
    for (int n = 0; n < z.n_pnt; ++n) {
        const bool takes = Nachweis_Point_Takes_Part(z.nwdata, n);
        Clear_Node_Data(&data);
        data.node = n;
        Result_Getter_Call call{z.getter, index, n};
        bool any = false;
        for (int x = 0; x < n_ex; ++x) {
            std::fill(tmp.begin(), tmp.end(), 0.0);
            ExtremierungResultRequest req{};
            req.lastfall_result = z.getter->node_lastfall ? Call_Node_Lastfall_Result_Getter : nullptr;
            req.einwirkung_result = z.getter->node_third ? Call_Node_Third_Result_Getter : nullptr;
            req.user = &call;
            req.result = tmp_pair;
            req.info = info_at(x);
            if (Calc_Extremierung_Result(Get_Extremierung(check, x), &req) && req.filled) {
                copy_extremes(2 * n_lf * x);
                any = true;
            }
        }
        for (int j = 0; j < n_lk; ++j) {
            NachweisNodeEntry& en = data.entries[2 * n_lf * n_ex + j];
            LastkollektivResultRequest req{};
            req.lastfall_result =
                (!direct && z.getter->node_lastfall) ? Call_Node_Lastfall_Result_Getter : nullptr;
            req.lastkollektiv_result = direct ? Call_Node_Lastkollektiv_Result_Getter : nullptr;
            req.user = &call;
            req.result = ResultMatrix{en.values, 1, n_lf, n_lf};
            req.info = info_at(n_ex + n_gr + j);
            if (Calc_Lastkollektiv_Result(Get_Lastkollektiv(check, j), &req) && req.filled) {
                en.ints[0] = 1;
                any = true;
            }
        }
        for (int g = 0; g < n_gr; ++g) {
            Lastkollektivgruppe* lg = Get_Lastkollektivgruppe(check, g);
            const int gflags = Get_Lastkollektivgruppe_Flags(lg);
            const int n_coll = Count_Lastkollektivgruppe_Lastkollektive(lg);
            std::fill(tmp.begin(), tmp.end(), 0.0);
            LastkollektivgruppeResultRequest req{};
            req.flags = gflags;
            req.lastfall_result =
                (!direct && z.getter->node_lastfall) ? Call_Node_Lastfall_Result_Getter : nullptr;
            req.lastkollektiv_result = direct ? Call_Node_Lastkollektiv_Result_Getter : nullptr;
            req.user = &call;
            req.rows = 1;
            req.cols = n_lf;
            req.result = tmp_pair;
            req.info = info_at(n_ex + g);
            const int ok = Calc_Lastkollektivgruppe_Result(lg, &req);
            if (ok && req.filled) {
                any = true;
                const int base = group_base[size_t(g)];
                if (gflags & 1) {
                    for (int j = 0; j < n_coll; ++j) {
                        NachweisNodeEntry& en = data.entries[base + 2 * n_lf + j];
                        if (req.store)
                            std::memcpy(en.values, req.store + size_t(j) * n_lf, sizeof(double) * size_t(n_lf));
                        en.ints[0] = 1;
                        if (record && en.cell) {
                            const ExtrInfoCombination comb{nullptr, j, -1,
                                                           Get_Lastkollektivgruppe_Lastkollektiv(lg, j),
                                                           nullptr, lg, nullptr};
                            const ExtrInfoTerm t{0x68000000, 1.0f, 1.0f, &comb, -1};
                            ExtrInfo_Set_Term(&t, en.cell);
                        }
                    }
                } else {
                    copy_extremes(base);
                }
            }
            Free_Combination_Buffer(req.store);
        }
        if (!any) continue;
        if (takes) z.pc->node_mode(z.nwdata, n, &data);
        for (int i = 0; i < data.n_infos; ++i) add_refs(refs, data.infos[i]);
        if (!Save_Node_Data(file, &data, refs)) return finish(0);
    }

    NachweisResult* result = Create_Nachweis_Result(z.n_pnt, n_lf, n_nw, record);
    if (!result) return finish(0);
    if (out) *out = result;
    Pass p{file, &data, refs, z, check, index, record};
    const NachweisTyp_Callbacks* cb = z.cb;
    void* user = cb->user;
    int rc = 1;

    // Phase 2: the extremisations.
    for (int x = 0; x < n_ex; ++x) {
        Extremierung* ex = Get_Extremierung(check, x);
        const int exnr = ex ? ex->header.number : 0;
        if (cb->Init_Extremierung && !cb->Init_Extremierung(z.nwdata, check, ex, user, index)) {
            Write_Error_List("Init_Extremierung: Nachweis %d, Extremierung %d", nr, exnr);
            return finish(0);
        }
        ExtremierungResult* er = Create_Extremierung_Result(z.n_pnt, n_lf, n_nw, record);
        if (!er) {
            if (cb->Exit_Extremierung) cb->Exit_Extremierung(z.nwdata, check, ex, nullptr, user, index);
            continue;
        }
        const int base = 2 * n_lf * x;
        each_record(p, [&](int node) {
            for (int sign = 0; sign < 2; ++sign)
                for (int k = 0; k < n_lf; ++k) {
                    const NachweisNodeEntry& en = data.entries[base + 2 * k + sign];
                    if (!en.ints[0]) continue;
                    double* plane = sign ? MinMax_Max_Row(&er->extremes, node) : MinMax_Min_Row(&er->extremes, node);
                    std::memcpy(plane + size_t(k) * n_lf, en.values, sizeof(double) * size_t(n_lf));
                    const ExtrInfoCombination comb{en.cell, k, sign, nullptr, ex, nullptr, nullptr};
                    if (er->info) set_comb(er->info, ExtrInfo_Get_Cell(er->info, node, k, sign), &comb);
                    if (en.ints[1]) {
                        double* rowk = er->check_rows.data + size_t(node) * er->check_rows.stride +
                                       size_t(sign * n_lf + k) * n_nw;
                        if (n_nw > 0) std::memcpy(rowk, en.check, sizeof(double) * size_t(n_nw));
                        put_row(rowk, n_nw, &er->check_extremes, node, er->flags[node] == 0, &comb,
                                er->check_info);
                        er->flags[node] |= en.ints[1];
                    }
                    er->has_data = 1;
                }
        });
        apply_points(p, er->flags, &er->check_extremes);
        if (cb->Exit_Extremierung && !cb->Exit_Extremierung(z.nwdata, check, ex, er, user, index)) {
            Write_Error_List("Exit_Extremierung: Nachweis %d, Extremierung %d", nr, exnr);
            rc = 0;
        }
        Merge_Extremierung_Result(er, result);
        Free_Extremierung_Result(er);
    }

    // The load collectives.
    for (int j = 0; j < n_lk; ++j) {
        Lastkollektiv* lk = Get_Lastkollektiv(check, j);
        const int lknr = lk ? lk->header.number : 0;
        if (cb->Init_Lastkollektiv && !cb->Init_Lastkollektiv(z.nwdata, check, lk, user, index)) {
            Write_Error_List("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", nr, lknr);
            return finish(0);
        }
        LastkollektivResult* lr = Create_Lastkollektiv_Result(z.n_pnt, n_lf, n_nw, record);
        if (!lr) {
            if (cb->Exit_Lastkollektiv) cb->Exit_Lastkollektiv(z.nwdata, check, lk, nullptr, user, index);
            continue;
        }
        fill_collective(p, 2 * n_lf * n_ex + j, lr, lk, nullptr, 0);
        if (cb->Exit_Lastkollektiv && !cb->Exit_Lastkollektiv(z.nwdata, check, lk, lr, user, index)) {
            Write_Error_List("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", nr, lknr);
            rc = 0;
        }
        Merge_Lastkollektiv_Result(lr, result);
        Free_Lastkollektiv_Result(lr);
    }

    // The load-collective groups.
    for (int g = 0; g < n_gr; ++g) {
        Lastkollektivgruppe* lg = Get_Lastkollektivgruppe(check, g);
        const int gnr = lg ? lg->header.number : 0;
        if (cb->Init_LastkollektivGruppe && !cb->Init_LastkollektivGruppe(z.nwdata, check, lg, user, index)) {
            Write_Error_List("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nr, gnr);
            return finish(0);
        }
        const int gflags = Get_Lastkollektivgruppe_Flags(lg);
        const int n_coll = Count_Lastkollektivgruppe_Lastkollektive(lg);
        LastkollektivGruppeResult* gr =
            Create_LastkollektivGruppe_Result(z.n_pnt, n_lf, n_nw, gflags, n_coll, record);
        if (!gr) {
            if (cb->Exit_LastkollektivGruppe)
                cb->Exit_LastkollektivGruppe(z.nwdata, check, lg, nullptr, user, index);
            continue;
        }
        const int base = group_base[size_t(g)];
        const bool generation = (gflags & 1) != 0;
        if (generation && (gflags & 0x10000000) &&
            (cb->Init_LastkollektivGruppenLastkollektiv || cb->Exit_LastkollektivGruppenLastkollektiv)) {
            for (int j = 0; j < n_coll; ++j) {
                Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(lg, j);
                if (cb->Init_LastkollektivGruppenLastkollektiv &&
                    !cb->Init_LastkollektivGruppenLastkollektiv(z.nwdata, check, lg, lk, user, index))
                    continue;
                LastkollektivResult* lr = Create_Lastkollektiv_Result(z.n_pnt, n_lf, n_nw, record);
                if (lr) fill_collective(p, base + 2 * n_lf + j, lr, lk, lg, j);
                if (cb->Exit_LastkollektivGruppenLastkollektiv &&
                    !cb->Exit_LastkollektivGruppenLastkollektiv(z.nwdata, check, lg, lk, lr, user, index)) {
                    Write_Error_List("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, "
                                     "LastkollektivGruppe %d, Lastkollektiv %d",
                                     nr, gnr, lk ? lk->header.number : 0);
                    rc = 0;
                }
                Free_Lastkollektiv_Result(lr);
            }
        }
        const int n_group_entries = generation ? n_coll : 2 * n_lf;
        each_record(p, [&](int node) {
            bool first = true;
            for (int q = 0; q < n_group_entries; ++q) {
                // generation rule: collective q; explicit list: component and sign
                const int k = generation ? q : q % n_lf;
                const int sign = generation ? -1 : q / n_lf;
                const int e = generation ? base + 2 * n_lf + q : base + 2 * k + sign;
                const int block = generation ? q : sign * n_lf + k;
                const NachweisNodeEntry& en = data.entries[e];
                if (!en.ints[0]) continue;
                if (generation)
                    std::memcpy(gr->lk_values.data + size_t(node) * gr->lk_values.stride + size_t(q) * n_lf,
                                en.values, sizeof(double) * size_t(n_lf));
                const ExtrInfoCombination comb{en.cell, k, sign, nullptr, nullptr, lg, nullptr};
                put_row(en.values, n_lf, &gr->extremes, node, first, &comb, gr->info);
                first = false;
                if (en.ints[1]) {
                    double* rowq = gr->lk_check_values.data + size_t(node) * gr->lk_check_values.stride +
                                   size_t(block) * n_nw;
                    if (n_nw > 0) std::memcpy(rowq, en.check, sizeof(double) * size_t(n_nw));
                    put_row(rowq, n_nw, &gr->check_extremes, node, gr->flags[node] == 0, &comb,
                            gr->check_info);
                    gr->flags[node] |= en.ints[1];
                }
                gr->has_data = 1;
            }
        });
        apply_points(p, gr->flags, &gr->check_extremes);
        if (cb->Exit_LastkollektivGruppe && !cb->Exit_LastkollektivGruppe(z.nwdata, check, lg, gr, user, index)) {
            Write_Error_List("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nr, gnr);
            rc = 0;
        }
        Merge_LastkollektivGruppe_Result(gr, result);
        Free_LastkollektivGruppe_Result(gr);
    }
    return finish(rc);
}

int Walk_Nachweis_Levels(Nachweisgruppe* group, const Nachweis_Level_Visitor* v,
                         Nachweis_Filter_Fn filter, void* user)
{
    if (!group || !v) return 0;
    for (int c = 0; c < Count_Nachweise(group); ++c) {
        Nachweis* n = Get_Nachweis(group, c);
        if (!n || (filter && !filter(n, user))) continue;
        if (v->check_start && !v->check_start(n, v->user)) return 0;
        for (int x = 0; x < Count_Extremierungen(n); ++x)
            if (v->extremisation && !v->extremisation(n, Get_Extremierung(n, x), v->user)) return 0;
        for (int j = 0; j < Count_Lastkollektive(n); ++j)
            if (v->collective && !v->collective(n, Get_Lastkollektiv(n, j), v->user)) return 0;
        for (int g = 0; g < Count_Lastkollektivgruppen(n); ++g) {
            Lastkollektivgruppe* lg = Get_Lastkollektivgruppe(n, g);
            if (v->group_start && !v->group_start(n, lg, v->user)) return 0;
            for (int j = 0; j < Count_Lastkollektivgruppe_Lastkollektive(lg); ++j)
                if (v->group_collective &&
                    !v->group_collective(n, lg, Get_Lastkollektivgruppe_Lastkollektiv(lg, j), v->user))
                    return 0;
            if (v->group_end && !v->group_end(n, lg, v->user)) return 0;
        }
        if (v->check_end && !v->check_end(n, v->user)) return 0;
    }
    return 1;
}

static int param_word(const Nachweis* check)
{
    const Nachweisdaten* d = check ? static_cast<const Nachweisdaten*>(check->data) : nullptr;
    return (d && d->block) ? *reinterpret_cast<const int*>(d->block) : 0;
}

int Test_Nachweis_Param_Flag(const Nachweis* check) { return (param_word(check) & 0x100000) ? 1 : 0; }
int Test_Nachweis_Param_Flag_2(const Nachweis* check) { return (param_word(check) & 0x200000) ? 1 : 0; }
