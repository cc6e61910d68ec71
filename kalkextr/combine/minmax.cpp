// Min/max combination kernels and their recording twins.  Every member is a
// thin entry over one of a few row loops below; the recorder says what, if
// anything, is written into the destination's ExtrInfo beside each row.
#include "kalkextr/combine/minmax.h"
#include "kwxlib/cpu_features.h"

#include <cstdint>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// What a kernel records beside each written destination row.
struct Recorder {
    enum Mode { None, Terms, PointInfo, PairCells } mode = None;
    const ExtrInfoTerm* t1 = nullptr;
    const ExtrInfoTerm* t2 = nullptr;
    const ExtrInfo* sinfo = nullptr;
    ExtrInfo* dinfo = nullptr;

    bool active() const { return mode != None && dinfo; }

    // A row taken from a plain source row sp with factor number `which`.
    void matrix_row(bool add, int dp, int dc, int dsign, int which, double factor, int sp) const
    {
        if (!active()) return;
        ExtrInfoCell* cell = ExtrInfo_Get_Cell(dinfo, dp, dc, dsign);
        if (!cell) return;
        if (mode == Terms) {
            const ExtrInfoTerm* t = which == 1 ? t1 : t2;
            if (!t) return;
            if (add) ExtrInfo_Add_Single_Term(t, cell);
            else ExtrInfo_Set_Term(t, cell);
        } else if (mode == PointInfo) {
            const ExtrInfoCell* src = ExtrInfo_Get_Extra_Cell(sinfo, sp, 0);
            if (!src) return;
            if (add) ExtrInfo_Append_Cell(src, cell, factor);
            else ExtrInfo_Set_From_Cell(src, cell, factor);
        }
    }

    // A row taken from the source pair's row (sp, sc, ssign).
    void pair_row(bool add, int dp, int dc, int dsign, double factor, int sp, int sc, int ssign) const
    {
        if (!active() || !sinfo) return;
        ExtrInfoCell* cell = ExtrInfo_Get_Cell(dinfo, dp, dc, dsign);
        const ExtrInfoCell* src = ExtrInfo_Get_Cell(sinfo, sp, sc, ssign);
        if (!cell || !src) return;
        if (add) ExtrInfo_Append_Cell(src, cell, factor);
        else ExtrInfo_Set_From_Cell(src, cell, factor);
    }
};

Recorder terms(const ExtrInfoTerm* t1, const ExtrInfoTerm* t2, ExtrInfo* d)
{
    Recorder r;
    r.mode = Recorder::Terms;
    r.t1 = t1;
    r.t2 = t2;
    r.dinfo = d;
    return r;
}

Recorder cells(Recorder::Mode m, const ExtrInfo* s, ExtrInfo* d)
{
    Recorder r;
    r.mode = m;
    r.sinfo = s;
    r.dinfo = d;
    return r;
}

const Recorder k_none;

inline void put(double* d, const double* s, int n, double f)
{
    if (f == 1.0) std::memcpy(d, s, sizeof(double) * size_t(n));
    else for (int j = 0; j < n; ++j) d[j] = f * s[j];
}

inline void add(double* d, const double* s, int n, double f)
{
    for (int j = 0; j < n; ++j) d[j] += f * s[j];
}

// add over a whole block of rows, four values at a time where the processor
// has AVX2: each value multiplied and then added as above (no fused
// multiply-add), so the same bits.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void add_block_avx2(double* d, const double* s, int n, double f)
{
    const __m256d fv = _mm256_set1_pd(f);
    int j = 0;
    for (; j + 4 <= n; j += 4)
        _mm256_storeu_pd(d + j, _mm256_add_pd(_mm256_loadu_pd(d + j), _mm256_mul_pd(fv, _mm256_loadu_pd(s + j))));
    for (; j < n; ++j) d[j] += f * s[j];
}

using AddBlockFn = void (*)(double*, const double*, int, double);
AddBlockFn pick_add_block() { return Processor_Has_Avx2() ? add_block_avx2 : add; }
const AddBlockFn add_block_fn = pick_add_block();

void add_block(double* d, const double* s, int n, double f)
{
    // Blocks that overlap other than exactly go value by value in order.
    const bool overlap = d != s && d < s + n && s < d + n;
    if (overlap) add(d, s, n, f);
    else add_block_fn(d, s, n, f);
}
#else
void add_block(double* d, const double* s, int n, double f) { add(d, s, n, f); }
#endif

// Views that hold the rows, columns and planes the kernel will touch.
bool fits_matrix(const ResultMatrix* m, int c, int n)
{
    return m && m->data && n > 0 && c >= 0 && c + n <= m->cols && (m->rows <= 1 || m->stride >= m->cols);
}

bool fits_pair(const ResultMatrixPair* p, int c, int n)
{
    if (!p || !p->data || n <= 0 || c < 0) return false;
    const long long need = (long long)c + (long long)n * n;
    if (p->min_offset < 0 || p->max_offset < 0) return false;
    if (p->rows > 1 || p->stride > 0)
        return p->min_offset + need <= p->stride && p->max_offset + need <= p->stride;
    return true;
}

int rows_of(int src_rows, const int dst_rows, int r0)
{
    if (r0 < 0) return 0;
    const int room = dst_rows - r0;
    return src_rows < room ? src_rows : room;
}

struct PairRow {
    double* mn;
    double* mx;
};

inline PairRow pair_row(const ResultMatrixPair* p, int r, int c)
{
    double* base = p->data + (long long)r * p->stride;
    return {base + p->min_offset + c, base + p->max_offset + c};
}

// ---- plain matrices -----------------------------------------------------------

int copy_or_add(const ResultMatrix* s, int c0, int n, ResultMatrix* d, int r0, int c1, double f,
                bool adding, const ExtrInfoTerm* t, ExtrInfo* dinfo, bool share = false)
{
    if (!fits_matrix(s, c0, n) || !fits_matrix(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    if (!(t && dinfo) && s->stride == n && d->stride == n && c0 == 0 && c1 == 0) {
        // Both views are whole contiguous blocks: one pass over all rows.
        const double* sv = s->data;
        double* dv = d->data + (long long)r0 * n;
        if (adding) add_block(dv, sv, rows * n, f);
        else put(dv, sv, rows * n, f);
        return 1;
    }
    // A combination without a cell to copy expands to the same chain in
    // every row: the rows after the first take a copy of the first one's.
    const bool same_chain = !adding && t && (t->kind & EXTRINFO_COMBINATION) && t->ref &&
                            !static_cast<const ExtrInfoCombination*>(t->ref)->cell;
    const ExtrInfoCell* first = nullptr;
    for (int i = 0; i < rows; ++i) {
        const double* sv = s->data + (long long)i * s->stride + c0;
        double* dv = d->data + (long long)(r0 + i) * d->stride + c1;
        if (adding) add(dv, sv, n, f);
        else put(dv, sv, n, f);
        if (t && dinfo) {
            if (ExtrInfoCell* cell = ExtrInfo_Get_Extra_Cell(dinfo, r0 + i, 0)) {
                if (adding) {
                    ExtrInfo_Add_Single_Term(t, cell);
                } else if (first) {
                    if (!share) {
                        ExtrInfo_Set_From_Cell(first, cell, 1.0);
                    } else if (cell->count == 0) {
                        // An empty cell of the same record has no chain to
                        // give back: it takes the first row's as it is.
                        cell->count = first->count;
                        cell->first = first->first;
                        cell->last = first->last;
                    } else {
                        ExtrInfo_Share_Cell(first, cell);
                    }
                } else {
                    if (ExtrInfo_Set_Term(t, cell) && same_chain) first = cell;
                }
            }
        }
    }
    return 1;
}

// ---- matrix into pair -----------------------------------------------------------

int set_from_matrix(const ResultMatrix* s, int c0, int n, ResultMatrixPair* d, int r0, int c1,
                    double f1, double f2, const Recorder& rec)
{
    if (!fits_matrix(s, c0, n) || !fits_pair(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    const bool plain = f1 == 1.0 && f2 == 1.0;
    for (int i = 0; i < rows; ++i) {
        const double* v = s->data + (long long)i * s->stride + c0;
        const PairRow pr = pair_row(d, r0 + i, c1);
        for (int k = 0; k < n; ++k) {
            double* mn = pr.mn + k * n;
            double* mx = pr.mx + k * n;
            if (plain) {
                put(mn, v, n, 1.0);
                put(mx, v, n, 1.0);
                rec.matrix_row(false, r0 + i, c1 + k, 1, 1, 1.0, i);
                rec.matrix_row(false, r0 + i, c1 + k, 0, 2, 1.0, i);
            } else if (f2 * v[k] > f1 * v[k]) {
                put(mn, v, n, f1);
                put(mx, v, n, f2);
                rec.matrix_row(false, r0 + i, c1 + k, 0, 1, f1, i);
                rec.matrix_row(false, r0 + i, c1 + k, 1, 2, f2, i);
            } else {
                put(mn, v, n, f2);
                put(mx, v, n, f1);
                rec.matrix_row(false, r0 + i, c1 + k, 0, 2, f2, i);
                rec.matrix_row(false, r0 + i, c1 + k, 1, 1, f1, i);
            }
        }
    }
    return 1;
}

int add_from_matrix(const ResultMatrix* s, int c0, int n, ResultMatrixPair* d, int r0, int c1,
                    double f1, double f2, const Recorder& rec)
{
    if (!fits_matrix(s, c0, n) || !fits_pair(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    for (int i = 0; i < rows; ++i) {
        const double* v = s->data + (long long)i * s->stride + c0;
        const PairRow pr = pair_row(d, r0 + i, c1);
        for (int k = 0; k < n; ++k) {
            double* mn = pr.mn + k * n;
            double* mx = pr.mx + k * n;
            if (f2 == 0.0) {
                // Only f1 counts: the row goes to the side its sign belongs to.
                const int sign = f1 * v[k] < 0 ? 0 : 1;
                add(sign ? mx : mn, v, n, f1);
                rec.matrix_row(true, r0 + i, c1 + k, sign, 1, f1, i);
            } else if (f2 * v[k] > f1 * v[k]) {
                add(mn, v, n, f1);
                add(mx, v, n, f2);
                rec.matrix_row(true, r0 + i, c1 + k, 0, 1, f1, i);
                rec.matrix_row(true, r0 + i, c1 + k, 1, 2, f2, i);
            } else {
                add(mn, v, n, f2);
                add(mx, v, n, f1);
                rec.matrix_row(true, r0 + i, c1 + k, 0, 2, f2, i);
                rec.matrix_row(true, r0 + i, c1 + k, 1, 1, f1, i);
            }
        }
    }
    return 1;
}

int update_from_matrix(const ResultMatrix* s, int c0, int n, ResultMatrixPair* d, int r0, int c1,
                       double f1, double f2, const Recorder& rec)
{
    if (!fits_matrix(s, c0, n) || !fits_pair(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    const bool plain = f1 == 1.0 && f2 == 1.0;
    for (int i = 0; i < rows; ++i) {
        const double* v = s->data + (long long)i * s->stride + c0;
        const PairRow pr = pair_row(d, r0 + i, c1);
        for (int k = 0; k < n; ++k) {
            double* mn = pr.mn + k * n;
            double* mx = pr.mx + k * n;
            if (plain) {
                if (v[k] > mx[k]) {
                    put(mx, v, n, 1.0);
                    rec.matrix_row(false, r0 + i, c1 + k, 1, 1, 1.0, i);
                }
                if (v[k] < mn[k]) {
                    put(mn, v, n, 1.0);
                    rec.matrix_row(false, r0 + i, c1 + k, 0, 2, 1.0, i);
                }
                continue;
            }
            const bool f2_high = f2 * v[k] > f1 * v[k];
            const double hi = f2_high ? f2 : f1, lo = f2_high ? f1 : f2;
            const int hi_which = f2_high ? 2 : 1, lo_which = f2_high ? 1 : 2;
            if (hi * v[k] > mx[k]) {
                put(mx, v, n, hi);
                rec.matrix_row(false, r0 + i, c1 + k, 1, hi_which, hi, i);
            }
            if (lo * v[k] < mn[k]) {
                put(mn, v, n, lo);
                rec.matrix_row(false, r0 + i, c1 + k, 0, lo_which, lo, i);
            }
        }
    }
    return 1;
}

// ---- pair into pair -------------------------------------------------------------

enum class PairOp { Set, Add, Envelope };

int pair_kernel(const ResultMatrixPair* s, int c0, int n, ResultMatrixPair* d, int r0, int c1,
                double f1, double f2, PairOp op, const Recorder& rec)
{
    if (!fits_pair(s, c0, n) || !fits_pair(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    const bool plain = f1 == 1.0 && f2 == 1.0;
    for (int i = 0; i < rows; ++i) {
        const PairRow sr = pair_row(s, i, c0);
        const PairRow dr = pair_row(d, r0 + i, c1);
        if (plain && op == PairOp::Set) {
            put(dr.mn, sr.mn, n * n, 1.0);
            put(dr.mx, sr.mx, n * n, 1.0);
            for (int k = 0; k < n; ++k) {
                rec.pair_row(false, r0 + i, c1 + k, 0, 1.0, i, c0 + k, 0);
                rec.pair_row(false, r0 + i, c1 + k, 1, 1.0, i, c0 + k, 1);
            }
            continue;
        }
        for (int k = 0; k < n; ++k) {
            const double* smn = sr.mn + k * n;
            const double* smx = sr.mx + k * n;
            double* dmn = dr.mn + k * n;
            double* dmx = dr.mx + k * n;
            if (plain && op == PairOp::Envelope) {
                if (dmn[k] > smn[k]) {
                    put(dmn, smn, n, 1.0);
                    rec.pair_row(false, r0 + i, c1 + k, 0, 1.0, i, c0 + k, 0);
                }
                if (smx[k] > dmx[k]) {
                    put(dmx, smx, n, 1.0);
                    rec.pair_row(false, r0 + i, c1 + k, 1, 1.0, i, c0 + k, 1);
                }
                continue;
            }
            ExtrFactorSelect sel = {f1, f2, 0.0, 0.0, smx, smn, nullptr, nullptr, k};
            Select_Extr_Factor(&sel);
            const int min_sign = sel.min_row == smx ? 1 : 0;
            const int max_sign = sel.max_row == smx ? 1 : 0;
            switch (op) {
            case PairOp::Set:
                put(dmn, sel.min_row, n, sel.min_factor);
                put(dmx, sel.max_row, n, sel.max_factor);
                rec.pair_row(false, r0 + i, c1 + k, 0, sel.min_factor, i, c0 + k, min_sign);
                rec.pair_row(false, r0 + i, c1 + k, 1, sel.max_factor, i, c0 + k, max_sign);
                break;
            case PairOp::Add:
                add(dmn, sel.min_row, n, sel.min_factor);
                add(dmx, sel.max_row, n, sel.max_factor);
                rec.pair_row(true, r0 + i, c1 + k, 0, sel.min_factor, i, c0 + k, min_sign);
                rec.pair_row(true, r0 + i, c1 + k, 1, sel.max_factor, i, c0 + k, max_sign);
                break;
            case PairOp::Envelope:
                if (dmn[k] > sel.min_factor * sel.min_row[k]) {
                    put(dmn, sel.min_row, n, sel.min_factor);
                    rec.pair_row(false, r0 + i, c1 + k, 0, sel.min_factor, i, c0 + k, min_sign);
                }
                if (sel.max_factor * sel.max_row[k] > dmx[k]) {
                    put(dmx, sel.max_row, n, sel.max_factor);
                    rec.pair_row(false, r0 + i, c1 + k, 1, sel.max_factor, i, c0 + k, max_sign);
                }
                break;
            }
        }
    }
    return 1;
}

// ---- masked members ---------------------------------------------------------

// The whole row of a point's extra cell 0 into one destination cell.
void record_point(const ExtrInfo* sinfo, ExtrInfo* dinfo, int sp, int dp, int dc, int dsign)
{
    if (!sinfo || !dinfo) return;
    const ExtrInfoCell* src = ExtrInfo_Get_Extra_Cell(sinfo, sp, 0);
    ExtrInfoCell* cell = ExtrInfo_Get_Cell(dinfo, dp, dc, dsign);
    if (src && cell) ExtrInfo_Set_From_Cell(src, cell, 1.0);
}

int matrix_masked(const ResultMatrix* s, int c0, int n, ResultMatrixPair* d, int r0, int c1,
                  const int* sel, int* flags, bool update, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    if (!sel || !fits_matrix(s, c0, n) || !fits_pair(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    for (int i = 0; i < rows; ++i) {
        if (!sel[i]) continue;
        const double* v = s->data + (long long)i * s->stride + c0;
        const PairRow pr = pair_row(d, r0 + i, c1);
        const bool first = !update || (flags && flags[i] == 0);
        for (int k = 0; k < n; ++k) {
            double* mn = pr.mn + k * n;
            double* mx = pr.mx + k * n;
            if (first) {
                put(mn, v, n, 1.0);
                put(mx, v, n, 1.0);
                record_point(sinfo, dinfo, i, r0 + i, c1 + k, 0);
                record_point(sinfo, dinfo, i, r0 + i, c1 + k, 1);
                continue;
            }
            if (v[k] > mx[k]) {
                put(mx, v, n, 1.0);
                record_point(sinfo, dinfo, i, r0 + i, c1 + k, 1);
            }
            if (v[k] < mn[k]) {
                put(mn, v, n, 1.0);
                record_point(sinfo, dinfo, i, r0 + i, c1 + k, 0);
            }
        }
        if (flags) flags[i] = update ? (flags[i] | sel[i]) : sel[i];
    }
    return 1;
}

void record_same_sign(const ExtrInfo* sinfo, ExtrInfo* dinfo, int sp, int sc, int dp, int dc, int sign)
{
    if (!sinfo || !dinfo) return;
    const ExtrInfoCell* src = ExtrInfo_Get_Cell(sinfo, sp, sc, sign);
    ExtrInfoCell* cell = ExtrInfo_Get_Cell(dinfo, dp, dc, sign);
    if (src && cell) ExtrInfo_Set_From_Cell(src, cell, 1.0);
}

int pair_masked(const ResultMatrixPair* s, int c0, int n, ResultMatrixPair* d, int r0, int c1,
                const int* sel, int* flags, bool envelope, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    if (!sel || !fits_pair(s, c0, n) || !fits_pair(d, c1, n)) return 0;
    const int rows = rows_of(s->rows, d->rows, r0);
    for (int i = 0; i < rows; ++i) {
        if (!sel[i]) continue;
        const PairRow sr = pair_row(s, i, c0);
        const PairRow dr = pair_row(d, r0 + i, c1);
        const bool first = !envelope || (flags && flags[i] == 0);
        if (first) {
            put(dr.mn, sr.mn, n * n, 1.0);
            put(dr.mx, sr.mx, n * n, 1.0);
            for (int k = 0; k < n; ++k) {
                record_same_sign(sinfo, dinfo, i, c0 + k, r0 + i, c1 + k, 0);
                record_same_sign(sinfo, dinfo, i, c0 + k, r0 + i, c1 + k, 1);
            }
        } else {
            for (int k = 0; k < n; ++k) {
                const double* smn = sr.mn + k * n;
                const double* smx = sr.mx + k * n;
                double* dmn = dr.mn + k * n;
                double* dmx = dr.mx + k * n;
                if (dmn[k] > smn[k]) {
                    put(dmn, smn, n, 1.0);
                    record_same_sign(sinfo, dinfo, i, c0 + k, r0 + i, c1 + k, 0);
                }
                if (smx[k] > dmx[k]) {
                    put(dmx, smx, n, 1.0);
                    record_same_sign(sinfo, dinfo, i, c0 + k, r0 + i, c1 + k, 1);
                }
            }
        }
        if (flags) flags[i] = envelope ? (flags[i] | sel[i]) : sel[i];
    }
    return 1;
}

}  // namespace

void Select_Extr_Factor(ExtrFactorSelect* s)
{
    if (!s || !s->A || !s->B) return;
    const double a = s->A[s->k], b = s->B[s->k];
    // Larger (H) and smaller (L) product of each factor, with the row it comes from.
    const double* rH1 = s->f1 >= 0 ? s->A : s->B;
    const double* rL1 = s->f1 >= 0 ? s->B : s->A;
    const double* rH2 = s->f2 >= 0 ? s->A : s->B;
    const double* rL2 = s->f2 >= 0 ? s->B : s->A;
    const double H1 = s->f1 * (s->f1 >= 0 ? a : b), L1 = s->f1 * (s->f1 >= 0 ? b : a);
    const double H2 = s->f2 * (s->f2 >= 0 ? a : b), L2 = s->f2 * (s->f2 >= 0 ? b : a);
    if (H2 <= L1) {
        s->max_factor = s->f1;
        s->max_row = rH1;
        s->min_factor = s->f2;
        s->min_row = rL2;
        return;
    }
    if (H2 > H1) {
        s->max_factor = s->f2;
        s->max_row = rH2;
    } else {
        s->max_factor = s->f1;
        s->max_row = rH1;
    }
    if (L2 <= L1) {
        s->min_factor = s->f2;
        s->min_row = rL2;
    } else {
        s->min_factor = s->f1;
        s->min_row = rL1;
    }
}

int Matrix_Copy_Factor(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1, double f)
{
    return copy_or_add(src, c0, n, dst, r0, c1, f, false, nullptr, nullptr);
}

int Matrix_Add_Factor(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1, double f)
{
    return copy_or_add(src, c0, n, dst, r0, c1, f, true, nullptr, nullptr);
}

int Matrix_Copy_Factor_Info(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1,
                            double f, const ExtrInfoTerm* t, ExtrInfo* dinfo)
{
    return copy_or_add(src, c0, n, dst, r0, c1, f, false, t, dinfo);
}

int Matrix_Add_Factor_Info(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1,
                           double f, const ExtrInfoTerm* t, ExtrInfo* dinfo)
{
    return copy_or_add(src, c0, n, dst, r0, c1, f, true, t, dinfo);
}

int Matrix_Copy_Factor_Shared_Info(const ResultMatrix* src, int c0, int n, ResultMatrix* dst, int r0, int c1,
                                   double f, const ExtrInfoTerm* t, ExtrInfo* dinfo)
{
    return copy_or_add(src, c0, n, dst, r0, c1, f, false, t, dinfo, true);
}

int MinMax_Set_From_Matrix(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2)
{
    return set_from_matrix(src, c0, n, dst, r0, c1, f1, f2, k_none);
}

int MinMax_Set_From_Matrix_Info(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                                int c1, double f1, double f2, const ExtrInfoTerm* t1,
                                const ExtrInfoTerm* t2, ExtrInfo* dinfo)
{
    return set_from_matrix(src, c0, n, dst, r0, c1, f1, f2, terms(t1, t2, dinfo));
}

int MinMax_Set_From_Matrix_PointInfo(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                     int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                     ExtrInfo* dinfo)
{
    return set_from_matrix(src, c0, n, dst, r0, c1, f1, f2, cells(Recorder::PointInfo, sinfo, dinfo));
}

int MinMax_Add_From_Matrix(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2)
{
    return add_from_matrix(src, c0, n, dst, r0, c1, f1, f2, k_none);
}

int MinMax_Add_From_Matrix_Info(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                                int c1, double f1, double f2, const ExtrInfoTerm* t1,
                                const ExtrInfoTerm* t2, ExtrInfo* dinfo)
{
    return add_from_matrix(src, c0, n, dst, r0, c1, f1, f2, terms(t1, t2, dinfo));
}

int MinMax_Update_From_Matrix(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst, int r0,
                              int c1, double f1, double f2)
{
    return update_from_matrix(src, c0, n, dst, r0, c1, f1, f2, k_none);
}

int MinMax_Update_From_Matrix_Info(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                   int r0, int c1, double f1, double f2, const ExtrInfoTerm* t1,
                                   const ExtrInfoTerm* t2, ExtrInfo* dinfo)
{
    return update_from_matrix(src, c0, n, dst, r0, c1, f1, f2, terms(t1, t2, dinfo));
}

int MinMax_Update_From_Matrix_PointInfo(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                        int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                        ExtrInfo* dinfo)
{
    return update_from_matrix(src, c0, n, dst, r0, c1, f1, f2, cells(Recorder::PointInfo, sinfo, dinfo));
}

namespace {

// Bit j set: component j (of n, at most 64) lies beyond its leading values,
// above hi or below lo (a NaN never does).
using BeyondFn = uint64_t (*)(const double* v, const double* lo, const double* hi, int n);

inline uint64_t beyond_one(const double* v, const double* lo, const double* hi, int j)
{
    return (v[j] > hi[j] || v[j] < lo[j]) ? uint64_t(1) << j : 0;
}

uint64_t beyond_plain(const double* v, const double* lo, const double* hi, int n)
{
    uint64_t mask = 0;
    int j = 0;
#if defined(__SSE2__)
    for (; j + 2 <= n; j += 2) {
        const __m128d x = _mm_loadu_pd(v + j);
        const __m128d b = _mm_or_pd(_mm_cmpgt_pd(x, _mm_loadu_pd(hi + j)), _mm_cmplt_pd(x, _mm_loadu_pd(lo + j)));
        mask |= uint64_t(_mm_movemask_pd(b)) << j;
    }
#endif
    for (; j < n; ++j) mask |= beyond_one(v, lo, hi, j);
    return mask;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) inline uint64_t beyond_four(const double* v, const double* lo, const double* hi)
{
    const __m256d x = _mm256_loadu_pd(v);
    return uint64_t(_mm256_movemask_pd(
        _mm256_or_pd(_mm256_cmp_pd(x, _mm256_loadu_pd(hi), _CMP_GT_OQ), _mm256_cmp_pd(x, _mm256_loadu_pd(lo), _CMP_LT_OQ))));
}

// Four components at a time; the last four of a count that is not a
// multiple of four are looked at again as one group ending with the count.
__attribute__((target("avx"))) uint64_t beyond_avx(const double* v, const double* lo, const double* hi, int n)
{
    if (n < 4) return beyond_plain(v, lo, hi, n);
    uint64_t mask = 0;
    int j = 0;
    for (; j + 4 <= n; j += 4) mask |= beyond_four(v + j, lo + j, hi + j) << j;
    if (j < n) mask |= beyond_four(v + n - 4, lo + n - 4, hi + n - 4) << (n - 4);
    return mask;
}

BeyondFn pick_beyond() { return __builtin_cpu_supports("avx") ? beyond_avx : beyond_plain; }
#else
BeyondFn pick_beyond() { return beyond_plain; }
#endif

const BeyondFn g_beyond = pick_beyond();

// Calls take(k), in order, for the components of v (n of them) that lie
// beyond their leading values lo/hi: for any other one take does nothing
// (a component within them is left as it is, and taking one changes no
// other's).
template <class Take>
void take_beyond(const double* v, const double* lo, const double* hi, int n, Take&& take)
{
    for (int k = 0; k < n; k += 64) {
        const int len = n - k < 64 ? n - k : 64;
        for (uint64_t m = g_beyond(v + k, lo + k, hi + k, len); m; m &= m - 1) take(k + __builtin_ctzll(m));
    }
}

}  // namespace

namespace {

// One row i of the leading-table update: a component beyond its leading
// value that also lies beyond its extreme takes the whole source row into
// the extreme's row, with record(i, k, sign); the leading value follows the
// extreme.
template <class Record>
void update_leading_row(const double* v, const PairRow& pr, double* lo, double* hi, int n, int i, Record& record)
{
    auto take = [&](int k) {
        const double x = v[k];
        if (x > hi[k]) {
            double* mx = pr.mx + k * n;
            if (x > mx[k]) {
                put(mx, v, n, 1.0);
                record(i, k, 1);
            }
            hi[k] = mx[k];
        }
        if (x < lo[k]) {
            double* mn = pr.mn + k * n;
            if (x < mn[k]) {
                put(mn, v, n, 1.0);
                record(i, k, 0);
            }
            lo[k] = mn[k];
        }
    };
    take_beyond(v, lo, hi, n, take);
}

// The leading-table update of whole rows; record(i, k, sign) for every
// destination row that takes the source row.
template <class Record>
void update_leading(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead, Record&& record)
{
    const int rows = rows_of(src->rows, dst->rows, 0);
    for (int i = 0; i < rows; ++i) {
        const double* v = src->data + (long long)i * src->stride;
        const PairRow pr = pair_row(dst, i, 0);
        double* lo = lead + (long long)i * 2 * n;
        double* hi = lo + n;
        update_leading_row(v, pr, lo, hi, n, i, record);
    }
}

// The same for the masked update.
template <class Record>
void update_masked_leading(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead, const int* sel,
                           int* flags, Record&& record)
{
    const int rows = rows_of(src->rows, dst->rows, 0);
    for (int i = 0; i < rows; ++i) {
        if (!sel[i]) continue;
        const double* v = src->data + (long long)i * src->stride;
        const PairRow pr = pair_row(dst, i, 0);
        double* lo = lead + (long long)i * 2 * n;
        double* hi = lo + n;
        if (flags && flags[i] == 0) {
            // The point's first check values: set, and the table with them.
            for (int k = 0; k < n; ++k) {
                double* mn = pr.mn + k * n;
                double* mx = pr.mx + k * n;
                put(mn, v, n, 1.0);
                put(mx, v, n, 1.0);
                record(i, k, 0);
                record(i, k, 1);
                lo[k] = mn[k];
                hi[k] = mx[k];
            }
        } else {
            update_leading_row(v, pr, lo, hi, n, i, record);
        }
        if (flags) flags[i] |= sel[i];
    }
}

// Marks the cell of (i, k, sign) in a table laid out like the cells of an
// ExtrInfo of n components without extra cells.
struct Marker {
    int* marks;
    int n;
    int mark;
    void operator()(int i, int k, int sign) const { marks[(long long)i * 2 * n + (sign == 1 ? n : 0) + k] = mark; }
};

}  // namespace

int MinMax_Update_Leading_PointInfo(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead,
                                    const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    const Recorder rec = cells(Recorder::PointInfo, sinfo, dinfo);
    if (!lead) return update_from_matrix(src, 0, n, dst, 0, 0, 1.0, 1.0, rec);
    if (!fits_matrix(src, 0, n) || !fits_pair(dst, 0, n)) return 0;
    update_leading(src, n, dst, lead, [&](int i, int k, int sign) { rec.matrix_row(false, i, k, sign, 1, 1.0, i); });
    return 1;
}

int MinMax_Update_Leading_Marked(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead, int* marks,
                                 int mark)
{
    if (!lead || !marks || !fits_matrix(src, 0, n) || !fits_pair(dst, 0, n)) return 0;
    update_leading(src, n, dst, lead, Marker{marks, n, mark});
    return 1;
}

void MinMax_Leading_Values(const ResultMatrixPair* pair, int n, double* lead)
{
    if (!pair || !pair->data || !lead) return;
    for (int i = 0; i < pair->rows; ++i) {
        const PairRow pr = pair_row(pair, i, 0);
        double* lo = lead + (long long)i * 2 * n;
        for (int k = 0; k < n; ++k) {
            lo[k] = pr.mn[k * n + k];
            lo[n + k] = pr.mx[k * n + k];
        }
    }
}

int MinMax_Set_From_MinMax(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2)
{
    return pair_kernel(src, c0, n, dst, r0, c1, f1, f2, PairOp::Set, k_none);
}

int MinMax_Set_From_MinMax_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                ExtrInfo* dinfo)
{
    return pair_kernel(src, c0, n, dst, r0, c1, f1, f2, PairOp::Set, cells(Recorder::PairCells, sinfo, dinfo));
}

int MinMax_Add_From_MinMax(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, double f1, double f2)
{
    return pair_kernel(src, c0, n, dst, r0, c1, f1, f2, PairOp::Add, k_none);
}

int MinMax_Add_From_MinMax_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                int r0, int c1, double f1, double f2, const ExtrInfo* sinfo,
                                ExtrInfo* dinfo)
{
    return pair_kernel(src, c0, n, dst, r0, c1, f1, f2, PairOp::Add, cells(Recorder::PairCells, sinfo, dinfo));
}

int MinMax_Envelope(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0, int c1,
                    double f1, double f2)
{
    return pair_kernel(src, c0, n, dst, r0, c1, f1, f2, PairOp::Envelope, k_none);
}

int MinMax_Envelope_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                         int c1, double f1, double f2, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    return pair_kernel(src, c0, n, dst, r0, c1, f1, f2, PairOp::Envelope,
                       cells(Recorder::PairCells, sinfo, dinfo));
}

int MinMax_Set_From_Matrix_Masked(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                  int r0, int c1, const int* sel, int* flags)
{
    return matrix_masked(src, c0, n, dst, r0, c1, sel, flags, false, nullptr, nullptr);
}

int MinMax_Set_From_Matrix_Masked_PointInfo(const ResultMatrix* src, int c0, int n,
                                            ResultMatrixPair* dst, int r0, int c1, const int* sel,
                                            int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    return matrix_masked(src, c0, n, dst, r0, c1, sel, flags, false, sinfo, dinfo);
}

int MinMax_Update_From_Matrix_Masked(const ResultMatrix* src, int c0, int n, ResultMatrixPair* dst,
                                     int r0, int c1, const int* sel, int* flags)
{
    return matrix_masked(src, c0, n, dst, r0, c1, sel, flags, true, nullptr, nullptr);
}

int MinMax_Update_From_Matrix_Masked_PointInfo(const ResultMatrix* src, int c0, int n,
                                               ResultMatrixPair* dst, int r0, int c1, const int* sel,
                                               int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    return matrix_masked(src, c0, n, dst, r0, c1, sel, flags, true, sinfo, dinfo);
}

int MinMax_Update_Masked_Leading_PointInfo(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead,
                                           const int* sel, int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    if (!lead) return matrix_masked(src, 0, n, dst, 0, 0, sel, flags, true, sinfo, dinfo);
    if (!sel || !fits_matrix(src, 0, n) || !fits_pair(dst, 0, n)) return 0;
    update_masked_leading(src, n, dst, lead, sel, flags,
                          [&](int i, int k, int sign) { record_point(sinfo, dinfo, i, i, k, sign); });
    return 1;
}

int MinMax_Update_Masked_Leading_Marked(const ResultMatrix* src, int n, ResultMatrixPair* dst, double* lead,
                                        const int* sel, int* flags, int* marks, int mark)
{
    if (!lead || !marks || !sel || !fits_matrix(src, 0, n) || !fits_pair(dst, 0, n)) return 0;
    update_masked_leading(src, n, dst, lead, sel, flags, Marker{marks, n, mark});
    return 1;
}

void MinMax_Masked_Leading_Values(const ResultMatrixPair* pair, int n, const int* flags, double* lead)
{
    if (!pair || !pair->data || !lead) return;
    const double inf = __builtin_inf();
    for (int i = 0; i < pair->rows; ++i) {
        const PairRow pr = pair_row(pair, i, 0);
        double* lo = lead + (long long)i * 2 * n;
        for (int k = 0; k < n; ++k) {
            const bool held = !flags || flags[i] != 0;
            lo[k] = held ? pr.mn[k * n + k] : inf;
            lo[n + k] = held ? pr.mx[k * n + k] : -inf;
        }
    }
}

int MinMax_Set_From_MinMax_Masked(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                  int r0, int c1, const int* sel, int* flags)
{
    return pair_masked(src, c0, n, dst, r0, c1, sel, flags, false, nullptr, nullptr);
}

int MinMax_Set_From_MinMax_Masked_Info(const ResultMatrixPair* src, int c0, int n,
                                       ResultMatrixPair* dst, int r0, int c1, const int* sel,
                                       int* flags, const ExtrInfo* sinfo, ExtrInfo* dinfo)
{
    return pair_masked(src, c0, n, dst, r0, c1, sel, flags, false, sinfo, dinfo);
}

int MinMax_Envelope_Masked(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst, int r0,
                           int c1, const int* sel, int* flags)
{
    return pair_masked(src, c0, n, dst, r0, c1, sel, flags, true, nullptr, nullptr);
}

int MinMax_Envelope_Masked_Info(const ResultMatrixPair* src, int c0, int n, ResultMatrixPair* dst,
                                int r0, int c1, const int* sel, int* flags, const ExtrInfo* sinfo,
                                ExtrInfo* dinfo)
{
    return pair_masked(src, c0, n, dst, r0, c1, sel, flags, true, sinfo, dinfo);
}
