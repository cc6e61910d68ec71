// Creation and release of the engine's per-level result records.
#include "kalkextr/extr/appextr_result.h"

#include "kalkextr/kxalloc.h"

#include <cstring>
#include <vector>

namespace {

// The level records alive, in the order made, with their numbers and their
// release: what a stopped calculation leaves behind when it goes out of the
// engine through the fatal guard's exception is released from here.
struct LiveRecord {
    // Identifies the entry by address; untrack compares it but never reads through it.
    void* record;
    unsigned long number;
    void (*release)(void*);
};
// Numbers rise from front to back: new entries are appended and untrack's erase keeps the order.
// Free_Extr_Level_Records_Since relies on this when it looks only at the back.
std::vector<LiveRecord> g_live;
// Only ever counts up, so a number is not reused after its record is freed and an old mark keeps
// its meaning.
unsigned long g_next_number = 0;

void untrack(const void* r)
{
    if (!r) return;
    // Searches from the newest end, so records freed in reverse order of creation are found at the
    // first step. A record not in the list leaves it unchanged.
    for (size_t i = g_live.size(); i-- > 0;)
        if (g_live[i].record == r) {
            g_live.erase(g_live.begin() + long(i));
            return;
        }
}

// These overloads let release_erased pick the matching public Free function from the record type
// alone.
void release(NachweisResult* r) { Free_Nachweis_Result(r); }
void release(ExtremierungResult* r) { Free_Extremierung_Result(r); }
void release(LastkollektivResult* r) { Free_Lastkollektiv_Result(r); }
void release(LastkollektivGruppeResult* r) { Free_LastkollektivGruppe_Result(r); }
void release(NachweisGruppeResult* r) { Free_NachweisGruppe_Result(r); }
// Gives the release of every record type the one signature LiveRecord can store; R restores the
// type that the void pointer lost.
template <class R>
void release_erased(void* r)
{
    release(static_cast<R*>(r));
}

// A level allocation may not reach the largest block the allocator serves.
constexpr double kMaxBytes = 2147483640.0;

// Must run before the sizes are computed: a negative count converted to size_t would become a huge
// one.
int nonneg(int n) { return n > 0 ? n : 0; }

// One zeroed block of n_pnt rows of `stride` doubles followed by n_pnt flag
// words; null when it fails or would be too large.
double* alloc_block(const char* what, int n_pnt, size_t stride, int** flags)
{
    // Computed in double so that the product cannot wrap around before it is compared with the
    // limit.
    const double bytes = (8.0 * double(stride) + 4.0) * double(n_pnt);
    if (bytes > kMaxBytes) return nullptr;
    // The doubles come first, so the flag words behind them are suitably aligned. With 10 points
    // and a stride of 26 this is 2080 + 40 = 2120 bytes, and the flags start at double 260.
    const size_t n = size_t(n_pnt) * stride * sizeof(double) + size_t(n_pnt) * sizeof(int);
    // Without points the size is 0; one byte is requested instead, so that a null result keeps
    // meaning failure.
    auto* data = static_cast<double*>(KX_CALLOC(what, n > 0 ? n : 1, 1));
    if (!data) return nullptr;
    *flags = reinterpret_cast<int*>(data + size_t(n_pnt) * stride);
    return data;
}

// A view into the record's block, owning nothing. The pair's second matrix starts cols * cols
// doubles after the first, and the same cell of the next point lies `stride` doubles further on.
ResultMatrixPair pair_at(double* data, int n_pnt, int cols, size_t stride)
{
    return ResultMatrixPair{data, n_pnt, cols, int(stride), 0, cols * cols};
}

ResultMatrix matrix_at(double* data, int n_pnt, int cols, size_t stride)
{
    return ResultMatrix{data, n_pnt, cols, int(stride)};
}

template <class R>
R* alloc_header(const char* what)
{
    auto* r = static_cast<R*>(KX_MALLOC(what, sizeof(R)));
    if (r) {
        // The create functions hand a half-built record to its Free function on failure, which
        // depends on every pointer not yet set being null.
        std::memset(r, 0, sizeof *r);
        g_live.push_back({r, g_next_number++, release_erased<R>});
    }
    return r;
}

// Creates the requested records of governing combinations; 0 on failure.
int make_info(int record, ExtrInfo** info, int n_pnt, int n_comp, int n_extra)
{
    // Nothing to record counts as success; *info stays null from the zeroed header.
    if (!record) return 1;
    *info = ExtrInfo_Create(n_pnt, n_comp, n_extra);
    return *info != nullptr;
}

}  // namespace

NachweisResult* Create_Nachweis_Result(int n_pnt, int n_lf, int n_nw, int record)
{
    n_pnt = nonneg(n_pnt), n_lf = nonneg(n_lf), n_nw = nonneg(n_nw);
    auto* r = alloc_header<NachweisResult>("NachweisResult");
    if (!r) return nullptr;
    const size_t lf2 = size_t(n_lf) * n_lf, nw2 = size_t(n_nw) * n_nw;
    // Doubles per point: two n_lf x n_lf matrices, then two n_nw x n_nw ones. For n_lf 3 and n_nw
    // 2 that is 18 + 8 = 26, with the check extremes starting at 18.
    const size_t stride = 2 * lf2 + 2 * nw2;
    r->n_pnt = n_pnt;
    r->data = alloc_block("NachweisResult", n_pnt, stride, &r->flags);
    // Evaluation stops at the first failure, so whatever was not reached is still null when the
    // record is freed.
    if (!r->data || !make_info(record, &r->info, n_pnt, n_lf, 0) ||
        !make_info(record, &r->check_info, n_pnt, n_nw, 0)) {
        Free_Nachweis_Result(r);
        return nullptr;
    }
    r->extremes = pair_at(r->data, n_pnt, n_lf, stride);
    r->check_extremes = pair_at(r->data + 2 * lf2, n_pnt, n_nw, stride);
    return r;
}

ExtremierungResult* Create_Extremierung_Result(int n_pnt, int n_lf, int n_nw, int record)
{
    n_pnt = nonneg(n_pnt), n_lf = nonneg(n_lf), n_nw = nonneg(n_nw);
    auto* r = alloc_header<ExtremierungResult>("ExtremierungResult");
    if (!r) return nullptr;
    const size_t lf2 = size_t(n_lf) * n_lf, nw2 = size_t(n_nw) * n_nw;
    // Two sets of n_lf rows with n_nw values. For n_lf 3 and n_nw 2 these 12 doubles start at 18,
    // the check extremes at 30, and the stride is 38.
    const size_t rows = 2 * size_t(n_lf) * n_nw;
    const size_t stride = 2 * lf2 + rows + 2 * nw2;
    r->n_pnt = n_pnt;
    r->data = alloc_block("ExtremierungResult", n_pnt, stride, &r->flags);
    if (!r->data || !make_info(record, &r->info, n_pnt, n_lf, 0) ||
        !make_info(record, &r->check_info, n_pnt, n_nw, 0)) {
        Free_Extremierung_Result(r);
        return nullptr;
    }
    r->extremes = pair_at(r->data, n_pnt, n_lf, stride);
    r->check_rows = matrix_at(r->data + 2 * lf2, n_pnt, n_nw, stride);
    r->check_extremes = pair_at(r->data + 2 * lf2 + rows, n_pnt, n_nw, stride);
    return r;
}

LastkollektivResult* Create_Lastkollektiv_Result(int n_pnt, int n_lf, int n_nw, int record)
{
    n_pnt = nonneg(n_pnt), n_lf = nonneg(n_lf), n_nw = nonneg(n_nw);
    auto* r = alloc_header<LastkollektivResult>("LastkollektivResult");
    if (!r) return nullptr;
    const size_t stride = size_t(n_lf) + n_nw;
    r->n_pnt = n_pnt;
    r->data = alloc_block("LastkollektivResult", n_pnt, stride, &r->flags);
    if (!r->data || !make_info(record, &r->info, n_pnt, 0, 1)) {
        Free_Lastkollektiv_Result(r);
        return nullptr;
    }
    r->values = matrix_at(r->data, n_pnt, n_lf, stride);
    r->check_values = matrix_at(r->data + n_lf, n_pnt, n_nw, stride);
    return r;
}

LastkollektivResult* Renew_Lastkollektiv_Result(LastkollektivResult* old, int n_pnt, int n_lf, int n_nw,
                                                int record, int clear_info, int clear_values)
{
    n_pnt = nonneg(n_pnt), n_lf = nonneg(n_lf), n_nw = nonneg(n_nw);
    // Reuse needs every size and the presence of info to match, since the block's layout depends
    // on them. A reused record keeps its number and its place in g_live, so a mark taken after its
    // creation does not cover it.
    if (old && old->n_pnt == n_pnt && old->values.cols == n_lf && old->check_values.cols == n_nw &&
        (old->info != nullptr) == (record != 0)) {
        const size_t stride = size_t(n_lf) + n_nw;
        if (clear_values) {
            // One call clears the values and the flags, as the flag words directly follow the last
            // point's row.
            std::memset(old->data, 0, size_t(n_pnt) * stride * sizeof(double) + size_t(n_pnt) * sizeof(int));
        } else {
            // The check values of every point and the flags; the values are
            // left to the caller's combination.
            if (n_nw > 0)
                for (int i = 0; i < n_pnt; ++i)
                    std::memset(old->data + size_t(i) * stride + n_lf, 0, size_t(n_nw) * sizeof(double));
            std::memset(old->flags, 0, size_t(n_pnt) * sizeof(int));
        }
        if (old->info && clear_info) ExtrInfo_Reset(old->info);
        old->has_data = 0;
        return old;
    }
    // Frees first, so both blocks never exist together. The caller's old pointer is invalid from
    // here on, even if the creation then returns null.
    Free_Lastkollektiv_Result(old);
    return Create_Lastkollektiv_Result(n_pnt, n_lf, n_nw, record);
}

LastkollektivGruppeResult* Create_LastkollektivGruppe_Result(int n_pnt, int n_lf, int n_nw,
                                                            int group_flags, int n_lk, int record)
{
    n_pnt = nonneg(n_pnt), n_lf = nonneg(n_lf), n_nw = nonneg(n_nw);
    // Without bit 0 the n_lk passed in is ignored: n_lf 3 gives 6 collectives.
    n_lk = (group_flags & 1) ? nonneg(n_lk) : 2 * n_lf;
    auto* r = alloc_header<LastkollektivGruppeResult>("LastkollektivGruppeResult");
    if (!r) return nullptr;
    const size_t lf2 = size_t(n_lf) * n_lf, nw2 = size_t(n_nw) * n_nw;
    const size_t lkv = size_t(n_lf) * n_lk, lkc = size_t(n_nw) * n_lk;
    // For n_lf 3, n_nw 2 and n_lk 6 the four parts take 18, 18, 12 and 8 doubles, so they start at
    // 0, 18, 36 and 48 of a stride of 56.
    const size_t stride = 2 * lf2 + lkv + lkc + 2 * nw2;
    r->n_pnt = n_pnt;
    r->n_lk = n_lk;
    r->group_flags = group_flags;
    r->data = alloc_block("LastkollektivGruppeResult", n_pnt, stride, &r->flags);
    if (!r->data || !make_info(record, &r->info, n_pnt, n_lf, 0) ||
        !make_info(record, &r->check_info, n_pnt, n_nw, 0)) {
        Free_LastkollektivGruppe_Result(r);
        return nullptr;
    }
    // Order in a point's row: collectives' values, extremes, collectives'
    // check values, check extremes.
    r->lk_values = matrix_at(r->data, n_pnt, n_lf, stride);
    r->extremes = pair_at(r->data + lkv, n_pnt, n_lf, stride);
    r->lk_check_values = matrix_at(r->data + lkv + 2 * lf2, n_pnt, n_nw, stride);
    r->check_extremes = pair_at(r->data + lkv + 2 * lf2 + lkc, n_pnt, n_nw, stride);
    return r;
}

NachweisGruppeResult* Create_NachweisGruppe_Result(int n_points, int n_comp, int record)
{
    n_points = nonneg(n_points), n_comp = nonneg(n_comp);
    auto* r = alloc_header<NachweisGruppeResult>("NachweisGruppeResult");
    if (!r) return nullptr;
    r->n_points = n_points;
    r->n_comp = n_comp;
    r->stride = n_comp;
    r->values = alloc_block("NachweisGruppeResult", n_points, size_t(n_comp), &r->flags);
    if (!r->values || !make_info(record, &r->info, n_points, 0, n_comp)) {
        Free_NachweisGruppe_Result(r);
        return nullptr;
    }
    return r;
}

namespace {

// Shared by the records that keep their block in `data`. check_info is passed separately because
// LastkollektivResult has no such field.
template <class R>
void free_level(const char* what, R* r, ExtrInfo* check_info)
{
    if (!r) return;
    untrack(r);
    if (r->data) KX_FREE(what, r->data);
    if (r->info) ExtrInfo_Free(r->info);
    if (check_info) ExtrInfo_Free(check_info);
    KX_FREE(what, r);
}

}  // namespace

void Free_Nachweis_Result(NachweisResult* r)
{
    // These extra tables belong to this record type alone and must go before free_level, which
    // releases the header holding their pointers.
    if (r && r->pending) KX_FREE("NachweisResult", r->pending);
    if (r && r->check_pending) KX_FREE("NachweisResult", r->check_pending);
    if (r) ExtrInfo_Free(r->kept);
    if (r && r->leading) KX_FREE("NachweisResult", r->leading);
    if (r && r->check_leading) KX_FREE("NachweisResult", r->check_leading);
    free_level("NachweisResult", r, r ? r->check_info : nullptr);
}
void Free_Extremierung_Result(ExtremierungResult* r)
{
    free_level("ExtremierungResult", r, r ? r->check_info : nullptr);
}
void Free_Lastkollektiv_Result(LastkollektivResult* r) { free_level("LastkollektivResult", r, nullptr); }
void Free_LastkollektivGruppe_Result(LastkollektivGruppeResult* r)
{
    free_level("LastkollektivGruppeResult", r, r ? r->check_info : nullptr);
}
// Written out instead of using free_level because the block's pointer is called `values` here.
void Free_NachweisGruppe_Result(NachweisGruppeResult* r)
{
    if (!r) return;
    untrack(r);
    if (r->values) KX_FREE("NachweisGruppeResult", r->values);
    if (r->info) ExtrInfo_Free(r->info);
    KX_FREE("NachweisGruppeResult", r);
}

// The mark is the number the next record will get: after records 0 to 4 it is 5, and those five
// stay untouched by a release since that mark.
unsigned long Extr_Level_Records_Mark() { return g_next_number; }

// Compares addresses only and does not read r, so null or a pointer to a record already released
// gives 0 as long as no live record has that address.
int Extr_Level_Record_Is_Since(const void* r, unsigned long mark)
{
    for (const LiveRecord& l : g_live)
        if (l.record == r) return l.number >= mark;
    return 0;
}

void Free_Extr_Level_Records_Since(unsigned long mark)
{
    // Releases the newest first and stops at the first record older than the mark. The loop
    // advances only because each Free function calls untrack, which removes the back entry.
    while (!g_live.empty() && g_live.back().number >= mark) {
        // A copy, because the entry itself is erased while its release is still running.
        const LiveRecord l = g_live.back();
        l.release(l.record);  // takes itself off the list
    }
}
